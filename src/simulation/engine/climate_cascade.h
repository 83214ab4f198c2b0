#pragma once
// The location cascade of the room simulation's climate: the region, country
// and city lists with their link lists, fed by the online EPW repository or by
// the local climate package, the choice handlers, the fetch of a station's
// EPW, and the restore of a project's climate choice. The window binds its
// three combo boxes to the lists here and supplies the few things that belong
// to it (boxes, the busy cursor, the pressure fields, the location fields)
// through callbacks; everything else, the tests drive without a window.
#include <QString>
#include <QStringList>

#include <functional>

namespace simulation {

// One combo box: its items, the selected index (−1 none) and its text.
struct ListaKaskady {
    QStringList pozycje;
    int indeks = -1;
    QString tekst;
    bool edytowalna = true;  // accepts typing (the region list does not)

    void wyczysc()
    {
        pozycje.clear();
        indeks = -1;
        tekst.clear();
    }
    // The list's own search: the first item equal to `t`, any case; −1 none.
    int znajdz(const QString& t) const;
    void wybierz(int i)
    {
        indeks = i >= 0 && i < pozycje.size() ? i : -1;
        if (indeks >= 0) tekst = pozycje[indeks];
    }
};

// Selects the item equal to `tekst` (any case); without one, an editable list
// shows the text and a drop-down list has no selection.
void UstawComboTekst48(ListaKaskady& lista, const QString& tekst);

class KaskadaKlimatu48 {
public:
    ListaKaskady ComboBox4{{}, -1, {}, false};  // region (a drop-down list)
    ListaKaskady ComboBox3;  // country
    ListaKaskady ComboBox2;  // city or station
    QStringList AdresyKrajow;   // one country page per country item
    QStringList AdresyStacji;   // one ".zip" per city item
    bool zrodloLokalne = false;  // RadioButton22 (else RadioButton21)

    // The window's side.
    std::function<void(const QString&)> ostrzezenie;   // warning box "VY GRAF"
    std::function<void(const QString&)> informacja;    // information box "VY GRAF"
    std::function<void(const QString&)> bladOgolny;    // the application's error report
    std::function<void(bool)> kursorZajety;            // busy cursor on/off
    std::function<void(bool)> pokazRegion;             // the region row shown or hidden
    std::function<void()> UstawPoleCisnienia;
    std::function<void(bool)> ZastosujDaneEPW48;       // the location into the fields
    std::function<void(double)> ustawSzerokosc;        // hemisphere and latitude [°]
    std::function<void()> listyZmienione;              // the combo boxes follow the lists

    // The region names in the interface language (Polish or English defaults).
    bool polski = false;

    void WypelnijRegiony48();
    void PokazUkryjRegion48();
    void OdswiezZrodloKlimatu();
    void ComboBox4Change();
    void ComboBox3Change();
    void ComboBox2Change();
    bool PobierzEPWDlaLokalizacji48();
    // Region index by the list's search, else by the Polish, English or folder names; −1.
    int IndeksRegionuEPW48(const QString& region) const;
    void OdtworzKaskadeZSieci48(const QString& region, const QString& kraj, const QString& miasto);
    void OdtworzKaskadeKlimatu(const QString& region, const QString& kraj, const QString& miasto);

    void ListujKrajeKlimatu48(const QString& folder);
    void ListujMiastaKlimatu48(const QString& folder);
    // Reads the local package's file of the chosen country and city (nothing
    // when the opened project held its climate year or the package lacks it).
    void WczytajWybranyKlimatLokalny48();

private:
    void wiadomosc(const QString& t) const;
    void zajety(bool z) const;
    void zmiana() const;
    // The package file of the chosen country and city, only for names the
    // package folder lists; empty otherwise.
    QString plikPakietu(const QString& kraj, const QString& miasto) const;
    bool wczytajLokalny(const QString& kraj, const QString& miasto);
};

// The file name of a station archive taken from its address: the part after
// the last "/" when it is a plain name of letters, digits, ".", "_", "-" ending
// ".zip"; empty otherwise.
QString NazwaArchiwumStacji48(const QString& adres);

}  // namespace simulation
