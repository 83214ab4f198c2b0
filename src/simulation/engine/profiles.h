#pragma once
// Hourly profiles of the room simulation: the people gains of one person by
// activity and room temperature (a table of six temperatures, interpolated
// linearly), the people and lighting outputs of the profile window as texts,
// and the profile text file (one line per grid row, cells joined by ";").
// Gains [W] and [kW], moisture [kg/h], temperatures [°C], areas [m²].

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace simulation {

struct TZyskOsoby {
    double S = 0;  // sensible gain of one person [W]
    double M = 0;  // moisture gain of one person [kg/h]
};

inline constexpr int kLiczbaAktywnosci = 9;
// Room temperatures of the table's columns [°C].
extern const std::array<double, 6> PeopleGainTemps;
// Rows: the nine activities of the activity list; columns: PeopleGainTemps.
extern const std::array<std::array<TZyskOsoby, 6>, kLiczbaAktywnosci> PeopleGainTable;

// The per-person values in force: filled by choosing an activity here or in
// the gains-from-people calculator (the last choice counts). Zeros until an
// activity is chosen, so that no people gains are assumed.
extern std::array<TZyskOsoby, 6> TablicaZyskowOsoby;
// Copies row `aktywnosc` (0..8) of PeopleGainTable into TablicaZyskowOsoby;
// nothing outside 0..8.
void WybierzAktywnosc48(int aktywnosc);

// One person at t [°C] from a six-column table: linear between the columns
// around t, the 26..29 segment extended above 29 °C, the 15 °C values at or
// below 15 °C.
TZyskOsoby ZyskOsoby48(const std::array<TZyskOsoby, 6>& tablica, double t);

// The profile window's people outputs from its persons and room temperature
// fields (temperature in °F for IP): the fields of rows 3 and 4 and the two
// result labels, "0" when either field is not a number.
struct WynikZyskowOsob {
    QString Edit14, Edit15;      // row 3 [kW | kBtu/h], row 4 [kg/h | lb/h]
    QString zyskJawny, zyskWilgoci;  // labels: W | Btu/h, kg/h | lb/h
};
WynikZyskowOsob UpdatePeopleGains48(const QString& osoby, const QString& temperatura, bool ip,
                                    const std::array<TZyskOsoby, 6>& tablica = TablicaZyskowOsoby);

// The lighting outputs from the ceiling area (m² | ft²) and the unit power
// (W/m² | Btu/(h ft²)): the label and the field of row 5; "0" for a field that
// is not a number.
struct WynikOswietlenia {
    QString etykieta, Edit18;
};
WynikOswietlenia UpdateLightingGain48(const QString& powierzchnia, const QString& moc, bool ip);

// The profile file: every grid row (header included) as its cells joined by
// ";", CR LF after each, UTF-8 without a byte-order mark.
QByteArray ZapiszProfil48(const QVector<QStringList>& wiersze);
// The rows of a profile file: a byte-order mark is honoured, else UTF-8 when
// the bytes are UTF-8, else Windows-1250; lines end with CR LF, LF or CR; each
// is split at every ";" with empty pieces kept.
QVector<QStringList> WczytajProfil48(const QByteArray& dane);

}  // namespace simulation
