// The climate location cascade of the room simulation: source refresh, the
// region, country and city handlers over the EPW repository or the local
// package, the station fetch, and the restore of a project's choice.
#include "simulation/engine/climate_cascade.h"

#include "climate/climate_map.h"
#include "climate/climate_package.h"
#include "climate/epw_services.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace simulation {

namespace {

const char* const kRegionyPL[7] = {"Afryka (Region 1)", "Azja (Region 2)", "Ameryka Południowa (Region 3)",
                                   "Ameryka Płn. i Środkowa (Region 4)", "Pacyfik Południowo-Zachodni (Region 5)",
                                   "Europa (Region 6)", "Antarktyda (Region 7)"};
const char* const kRegionyEN[7] = {"Africa (Region 1)", "Asia (Region 2)", "South America (Region 3)",
                                   "North and Central America (Region 4)", "Southwest Pacific (Region 5)",
                                   "Europe (Region 6)", "Antarctica (Region 7)"};

// OdtwarzanieKaskady for the length of a restore, whatever path it takes.
struct Odtwarzanie {
    Odtwarzanie() { OdtwarzanieKaskady = true; }
    ~Odtwarzanie() { OdtwarzanieKaskady = false; }
};

QString T(int nr, const char* domyslny) { return core::TekstJezyka(nr, QString::fromUtf8(domyslny)); }

}  // namespace

int ListaKaskady::znajdz(const QString& t) const
{
    for (int i = 0; i < pozycje.size(); ++i)
        if (pozycje[i].compare(t, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void UstawComboTekst48(ListaKaskady& lista, const QString& tekst)
{
    const int i = lista.znajdz(tekst);
    if (i >= 0) {
        lista.wybierz(i);
        return;
    }
    lista.indeks = -1;
    lista.tekst = lista.edytowalna ? tekst : QString();
}

QString NazwaArchiwumStacji48(const QString& adres)
{
    const QString n = adres.mid(adres.lastIndexOf(QLatin1Char('/')) + 1);
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z0-9._-]+\\.zip$"), QRegularExpression::CaseInsensitiveOption);
    return wzor.match(n).hasMatch() && platform::IsPlainFileName(n) ? n : QString();
}

void KaskadaKlimatu48::wiadomosc(const QString& t) const
{
    if (ostrzezenie) ostrzezenie(t);
}
void KaskadaKlimatu48::zajety(bool z) const
{
    if (kursorZajety) kursorZajety(z);
}
void KaskadaKlimatu48::zmiana() const
{
    if (listyZmienione) listyZmienione();
}

void KaskadaKlimatu48::WypelnijRegiony48()
{
    const int indeks = ComboBox4.indeks;
    ComboBox4.wyczysc();
    ComboBox4.pozycje = climate::NazwyRegionowEPW(polski);
    ComboBox4.wybierz(indeks);
    zmiana();
}

void KaskadaKlimatu48::PokazUkryjRegion48()
{
    if (pokazRegion) pokazRegion(!zrodloLokalne);
}

void KaskadaKlimatu48::OdswiezZrodloKlimatu()
{
    PokazUkryjRegion48();
    if (KlimatZProjektu) {
        CisnienieZPliku = CisnienieZProjektu;
    } else {
        KlimatWczytany = false;
        CisnienieZPliku = false;
    }
    if (UstawPoleCisnienia) UstawPoleCisnienia();
    ComboBox3.wyczysc();
    ComboBox2.wyczysc();
    AdresyKrajow.clear();
    AdresyStacji.clear();
    if (!zrodloLokalne) {
        if (ComboBox4.pozycje.isEmpty()) WypelnijRegiony48();
        zmiana();
        if (ComboBox4.indeks >= 0) ComboBox4Change();
    } else {
        ListujKrajeKlimatu48(climate::FolderPakietuKlimatu());
    }
    zmiana();
}

void KaskadaKlimatu48::ComboBox4Change()
{
    if (zrodloLokalne) return;
    ComboBox3.wyczysc();
    ComboBox2.wyczysc();
    AdresyKrajow.clear();
    AdresyStacji.clear();
    if (ComboBox4.indeks >= 0) {
        zajety(true);
        climate::TListaEPW lista;
        const int r = climate::PobierzKrajeEPW(ComboBox4.indeks, lista);
        zajety(false);
        if (r == 0) {
            AdresyKrajow = lista.adresy;
            ComboBox3.pozycje = lista.pozycje;
        } else if (r > 0) {
            zmiana();
            wiadomosc(T(2440, "Nie udalo sie pobrac listy krajow z repozytorium plikow EPW.\r\n"
                              "Sprawdz polaczenie z internetem."));
        }
    }
    zmiana();
}

void KaskadaKlimatu48::ComboBox3Change()
{
    if (!OdtwarzanieKaskady) KlimatZProjektu = false;
    if (zrodloLokalne) {
        const QString folder = climate::FolderPakietuKlimatu();
        if (QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(ComboBox3.tekst))
            ListujMiastaKlimatu48(QDir(folder).filePath(ComboBox3.tekst));
        zmiana();
        return;
    }
    ComboBox2.wyczysc();
    AdresyStacji.clear();
    const int i = ComboBox3.indeks;
    if (i >= 0 && i < AdresyKrajow.size()) {
        zajety(true);
        climate::TListaEPW lista;
        const int r = climate::PobierzStacjeEPW(AdresyKrajow[i], lista);
        zajety(false);
        if (r == 0) {
            AdresyStacji = lista.adresy;
            ComboBox2.pozycje = lista.pozycje;
        } else if (r > 0) {
            zmiana();
            wiadomosc(T(2421, "Nie udalo sie pobrac listy lokalizacji."));
        }
    }
    zmiana();
}

QString KaskadaKlimatu48::plikPakietu(const QString& kraj, const QString& miasto) const
{
    const QDir folder(climate::FolderPakietuKlimatu());
    if (kraj.isEmpty() || !folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(kraj)) return {};
    const QDir k(folder.filePath(kraj));
    const QString nazwa = miasto + QStringLiteral(".txt");
    if (miasto.isEmpty() || !k.entryList(QDir::Files).contains(nazwa)) return {};
    return k.filePath(nazwa);
}

bool KaskadaKlimatu48::wczytajLokalny(const QString& kraj, const QString& miasto)
{
    const QString plik = plikPakietu(kraj, miasto);
    if (plik.isEmpty() || !WczytajKlimatLokalny48(plik, kraj)) {
        if (informacja) informacja(core::TekstJezyka(1403, QString()));
        return false;
    }
    return true;
}

void KaskadaKlimatu48::WczytajWybranyKlimatLokalny48()
{
    const QString plik = plikPakietu(ComboBox3.tekst, ComboBox2.tekst);
    if (!plik.isEmpty()) WczytajKlimatLokalny48(plik, ComboBox3.tekst);
}

void KaskadaKlimatu48::ComboBox2Change()
{
    if (!OdtwarzanieKaskady) KlimatZProjektu = false;
    if (zrodloLokalne) {
        const QString kraj = ComboBox3.tekst, miasto = ComboBox2.tekst;
        wczytajLokalny(kraj, miasto);
        IleGodzinKlimatu = kGodzinRoku;
        if (UstawPoleCisnienia) UstawPoleCisnienia();
        try {
            const double lat = PobierzSzerokoscGeo48(KluczGeokodowania(), kraj, CzescPrzedMyslnikiem48(miasto),
                                                     core::TekstJezyka(2089, QString()));
            if (ustawSzerokosc) ustawSzerokosc(lat);
        } catch (const BladGeokodowania& e) {
            if (bladOgolny) bladOgolny(e.tekst);
        }
        return;
    }
    if (PobierzEPWDlaLokalizacji48() && ZastosujDaneEPW48) ZastosujDaneEPW48(!OdtwarzanieKaskady);
}

bool KaskadaKlimatu48::PobierzEPWDlaLokalizacji48()
{
    const int i = ComboBox2.indeks;
    if (i < 0 || i >= AdresyStacji.size()) {
        wiadomosc(T(2452, "Nie wybrano lokalizacji."));
        return false;
    }
    const QString adres = AdresyStacji[i];
    const QString nazwa = NazwaArchiwumStacji48(adres);
    const QString folder = climate::FolderEPW();
    zajety(true);
    const QString archiwum = folder + nazwa;
    bool anulowano = false;
    if (nazwa.isEmpty() || (!QFileInfo(archiwum).isFile() &&
                            (!climate::AdresWRepozytorium(adres) || !climate::PobierzPlikZSieci(adres, archiwum, &anulowano)))) {
        zajety(false);
        if (!anulowano) wiadomosc(T(2502, "Nie udalo sie pobrac pliku klimatycznego."));
        return false;
    }
    QString epw;
    if (!climate::RozpakujEPW(archiwum, folder, epw)) {
        zajety(false);
        wiadomosc(T(2503, "Nie udalo sie rozpakowac pliku EPW z archiwum."));
        return false;
    }
    if (!WczytajEPW48(epw)) {
        zajety(false);
        wiadomosc(T(2424, "Nie udalo sie odczytac danych z pliku EPW."));
        return false;
    }
    SciezkaEPW48 = epw;
    zajety(false);
    return true;
}

int KaskadaKlimatu48::IndeksRegionuEPW48(const QString& region) const
{
    const int i = ComboBox4.znajdz(region);
    if (i >= 0) return i;
    for (int k = 0; k < 7; ++k)
        if (region.compare(QString::fromUtf8(kRegionyPL[k]), Qt::CaseInsensitive) == 0 ||
            region.compare(QString::fromUtf8(kRegionyEN[k]), Qt::CaseInsensitive) == 0 ||
            region.compare(QString::fromLatin1(climate::RegionyEPW[k]), Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

void KaskadaKlimatu48::OdtworzKaskadeZSieci48(const QString& region, const QString& kraj, const QString& miasto)
{
    const int r = IndeksRegionuEPW48(region);
    if (r < 0 || r >= ComboBox4.pozycje.size()) return;
    ComboBox4.wybierz(r);
    ComboBox4Change();
    const int k = ComboBox3.znajdz(kraj);
    if (k < 0) return;
    ComboBox3.wybierz(k);
    ComboBox3Change();
    const int m = ComboBox2.znajdz(miasto);
    if (m < 0) return;
    ComboBox2.wybierz(m);
    zmiana();
    PobierzEPWDlaLokalizacji48();
}

void KaskadaKlimatu48::OdtworzKaskadeKlimatu(const QString& region, const QString& kraj, const QString& miasto)
{
    PokazUkryjRegion48();
    if (kraj.trimmed().isEmpty() && miasto.trimmed().isEmpty() && SciezkaEPWProjektu.trimmed().isEmpty() &&
        !KlimatZProjektu)
        return;
    {
        Odtwarzanie straz;
        if (ComboBox4.pozycje.isEmpty()) WypelnijRegiony48();
        UstawComboTekst48(ComboBox4, region);
        UstawComboTekst48(ComboBox3, kraj);
        UstawComboTekst48(ComboBox2, miasto);
        zmiana();
        if (KlimatZProjektu) {
            KlimatWczytany = true;
            CisnienieZPliku = CisnienieZProjektu;
            if (UstawPoleCisnienia) UstawPoleCisnienia();
            if (ZastosujDaneEPW48) ZastosujDaneEPW48(false);
            return;
        }
        if (!zrodloLokalne) {
            const QString sciezka = SciezkaEPWProjektu.trimmed();
            if (!KlimatWczytany && !sciezka.isEmpty() && QFileInfo(sciezka).isFile() && WczytajEPW48(sciezka))
                SciezkaEPW48 = sciezka;
            if (!KlimatWczytany) WczytajEPWZPamieci48(miasto);
            if (!KlimatWczytany) OdtworzKaskadeZSieci48(region, kraj, miasto);
            if (KlimatWczytany && ZastosujDaneEPW48) ZastosujDaneEPW48(false);
        } else {
            const QString folder = climate::FolderPakietuKlimatu();
            ListujKrajeKlimatu48(folder);
            UstawComboTekst48(ComboBox3, kraj);
            if (!kraj.trimmed().isEmpty() &&
                QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(kraj)) {
                ListujMiastaKlimatu48(QDir(folder).filePath(kraj));
                UstawComboTekst48(ComboBox2, miasto);
            }
            const QString plik = plikPakietu(kraj, miasto);
            if (!plik.isEmpty()) {
                WczytajKlimatLokalny48(plik, kraj);
                IleGodzinKlimatu = kGodzinRoku;
                if (UstawPoleCisnienia) UstawPoleCisnienia();
            }
        }
        zmiana();
    }
    if (KlimatWczytany) return;
    const QString n = QStringLiteral("\r\n");
    wiadomosc(QStringLiteral("Nie udalo sie odtworzyc danych klimatycznych zapisanych w projekcie.") + n + n +
              QStringLiteral("Zapisana lokalizacja:") + n + QStringLiteral("   region: ") + region + n +
              QStringLiteral("   kraj:   ") + kraj + n + QStringLiteral("   miasto: ") + miasto + n +
              QStringLiteral("   plik:   ") + SciezkaEPWProjektu + n + n +
              QStringLiteral("Sprawdzono: sciezke z projektu, pamiec podreczna i pobranie z internetu.") + n +
              QStringLiteral("Ten projekt nie zawiera WBUDOWANYCH danych klimatycznych (sekcja Klimat:Dane) -") + n +
              QStringLiteral("zostal zapisany starsza wersja programu. Wybierz lokalizacje i ZAPISZ projekt") + n +
              QStringLiteral("ponownie: od tej pory caly rok godzinowy bedzie przechowywany w samym pliku."));
}

void KaskadaKlimatu48::ListujKrajeKlimatu48(const QString& folder)
{
    const QDir d(folder);
    if (folder.isEmpty() || !d.exists()) return;
    ComboBox3.wyczysc();
    ComboBox3.pozycje = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    zmiana();
}

void KaskadaKlimatu48::ListujMiastaKlimatu48(const QString& folder)
{
    const QDir d(folder);
    if (folder.isEmpty() || !d.exists()) return;
    ComboBox2.wyczysc();
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Unsorted)) ComboBox2.pozycje << f.completeBaseName();
    zmiana();
}

}  // namespace simulation
