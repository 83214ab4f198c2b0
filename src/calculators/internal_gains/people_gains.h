#pragma once
// Heat and moisture given off by the people in a room: sensible heat and
// moisture per person from a table by activity at six air temperatures,
// interpolated linearly in temperature (the end segments extrapolated), times
// the number of people and a simultaneity factor; the latent heat follows from
// the moisture.
#include <QString>

#include <array>

namespace gains {

inline constexpr int kWezlyLudzi = 6;
// Temperature nodes of the table [°C].
inline constexpr std::array<double, kWezlyLudzi> kTemperaturyWezlow = {15, 18, 20, 23, 26, 29};

// Per person at each node: sensible heat S [W] and moisture L [kg/h].
struct TWierszLudzi {
    std::array<double, kWezlyLudzi> S{};
    std::array<double, kWezlyLudzi> L{};
};

// One activity: its list text (UTF-8, the Polish design text) and its rows.
struct TAktywnosc {
    const char* nazwa;
    TWierszLudzi wiersz;
};

// In the order of the window's list; the list position selects the row.
extern const std::array<TAktywnosc, 9> kAktywnosci;

// Heat of vaporisation the moisture carries away [kJ/kg].
inline constexpr double kCieploParowania = 2556.2;

struct TZyskiLudzi {
    double Qc = 0;  // total heat [W]
    double Qs = 0;  // sensible heat [W]
    double Qm = 0;  // latent heat [W]
    double Wc = 0;  // moisture [kg/h]
};

// Per-person sensible heat [W] and moisture [kg/h] at air temperature t [°C]:
// the segment ends at the first node from the second on at or above t (the
// last above 29 °C), and the line through its two nodes is followed, also
// beyond 15 and 29 °C.
void NaOsobe(const TWierszLudzi& wiersz, double t, double& s, double& l);

// The room's gains for n people [-] at simultaneity f [-] and air t [°C].
TZyskiLudzi ZyskiOdLudzi(const TWierszLudzi& wiersz, double t, double n, double f);

// The calculation over the field texts (decimal comma), converted in the
// order n, f, t; on a text that does not convert `blad` holds the general
// error message and nothing is computed. The results are written as the window
// shows them: Qc, Qs, Qm with one decimal, Wc with seven, halves to even,
// shortest form.
struct TWynikLudzi {
    bool policzony = false;
    QString blad;
    QString Qc, Qs, Qm, Wc;
};
TWynikLudzi ObliczZyskiLudzi(const TWierszLudzi& wiersz, const QString& t, const QString& n, const QString& f);

}  // namespace gains
