#pragma once
// The energy calculator's project file (.kze): one line
// "<window>:<kind>:<control>=<value>" per stored control of the calculator and
// its two curve windows, a unit line of ours, then the climate year in use
// ("Klimat:Meta=..." and one "Klimat:H<i>=..." per hour), CR LF, in
// Windows-1250 or UTF-8 with a byte-order mark. The parser checks every line
// before anything is applied, so a bad file changes nothing.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "energy/shared_values.h"

namespace energy {

// One control line as stored: window "Form21"/"Form41"/"Form42", kind "Edit",
// "CheckBox", "ComboBox", "RadioButton", "CheckListBox" or "Label".
struct TLiniaKZE {
    QString Okno;
    QString Rodzaj;
    QString Nazwa;
    QString Wartosc;
    bool Stan = false;             // CheckBox, RadioButton
    QList<bool> Zaznaczenia;       // CheckListBox: the ticks read, at most 24
};

// The climate meta line: hour count, location, station elevation [m], mean
// pressure [Pa], whether the hours carry their own pressure.
struct TMetaKlimatuKZE {
    int IleGodzin = 0;
    QString Lokalizacja;
    double Wysokosc = 0;
    double SrednieCisnienie = 0;
    bool CisnienieZKlimatu = false;
};

struct TProjektKZE {
    QList<TLiniaKZE> Linie;                // in file order
    std::optional<TMetaKlimatuKZE> Meta;   // the last meta line
    QList<TGodzinaKlimatu21> Godziny;      // hours 1..8760 as read (Nr = hour), X computed
    QString Jednostki;                     // "SI", "IP", or empty when the file has no unit line
};

// The unit line of ours: every reader of the format skips it (no such component).
QString LiniaJednostekKZE(bool ip);

// Parses a project. False with `blad` naming the line when a Boolean of a
// check box, radio button or hour list is neither True, False nor a number;
// the project is then empty.
bool CzytajProjektKZE(QByteArrayView bajty, TProjektKZE& projekt, QString* blad = nullptr);

// The humidity ratio of a stored hour [kg/kg] from T [°C], RH [%] and P [Pa]:
// 0 when P − pv ≤ 1.
double WilgotnoscGodzinyKZE(double t, double rh, double p);

// What the writer stores: the control lines in their declared order, the unit
// system, and the climate year when it holds hours.
struct TDaneZapisuKZE {
    QList<TLiniaKZE> Linie;
    bool IP = false;
    int IleGodzin = 0;
    QString Lokalizacja;
    double Wysokosc = 0;
    double SrednieCisnienie = 0;
    bool CisnienieZKlimatu = false;
    const TTabelaKlimatu* Klimat = nullptr;
};
// The file's bytes. The climate block only when there are hours and hour 1's
// month is above 0; a ";" of the location is written "," so the meta fields
// stay in place.
QByteArray TekstPlikuKZE(const TDaneZapisuKZE& d);

}  // namespace energy
