#pragma once
// Standard comfort zones added to the chart as user zones: the ASHRAE TC 9.9
// envelopes for IT equipment (dew-point and relative-humidity limits between two
// dry-bulb temperatures) and the PMV comfort zones of ASHRAE 55 and EN 16798-1
// (Fanger's model, bounded by the air temperatures where |PMV| reaches a limit).
#include <QString>

#include <array>

// One data-centre envelope.
struct TObwiedniaTC99 {
    const char* Nazwa;
    double TMin, TMax;          // dry-bulb limits [°C]
    double TRosyMin, RHMin;     // lower dew point [°C], lower RH [%] (0 = none)
    double TRosyMax, RHMax;     // upper dew point [°C], upper RH [%]
    int Kolor;                  // fill colour 0x00BBGGRR
    double Derating;            // metres of altitude per kelvin taken off TMax; 0 = none
    int Edycja;                 // 2015, 2021, or 0 for both editions
};
extern const std::array<TObwiedniaTC99, 9> ObwiednieTC99;

// One EN 16798-1 category.
struct TKategoriaEN16798 {
    const char* Nazwa;          // "I", "II", "III"
    const char* PPD;            // "< 6%" ...
    double LimitPMV;            // |PMV| limit
};
extern const std::array<TKategoriaEN16798, 3> KategorieEN16798;

// Humidity helpers: t, td [°C], rh [%], p [Pa] → x [g/kg]; and back to rh [%]
// limited to 0..100. The vapour pressure is kept at least 1 Pa below p.
double XZWilgotnosciWzglednej(double t, double rh, double p);
double XZPunktuRosy(double td, double p);
double WilgotnoscProcentowa(double t, double x, double p);

// Predicted mean vote: air ta and radiant tr [°C], air speed [m/s], rh [%],
// metabolic rate [met], clothing [clo]; no external work.
double StrefaPMV(double ta, double tr, double speed, double rh, double met, double clo);
// The air temperature [°C] in 10..40 where the PMV (ta = tr, humidity ratio x
// [g/kg] at pressure p [Pa]) reaches `target`, by 60 halvings.
double TemperaturaGranicyPMV(double target, double x, double met, double clo, double speed, double p);

// The pressure of the zone computations [Pa]: the chart settings' pressure
// field, 101325 when it does not read or is below 30000.
double CisnienieStrefStandardowych();

// Append a predefined zone (30 vertices, shown, name cut to 60, WykresZmieniony
// set). False, with nothing added, when the zone table is full.
bool DodajStrefeObwiedni(const QString& nazwa, int kolor, double tmin, double tmax, double tdmin, double rhmin,
                         double tdmax, double rhmax);
bool DodajStrefePMV(const QString& nazwa, int kolor, double met, double clo, double speed, double limit);

// Upper temperature [°C] of an envelope at an elevation [m]: TMax, reduced by
// (elevation − 900)/Derating when derating is asked for, the envelope has a
// rate and the elevation exceeds 900 m.
double TMaxObwiedni(const TObwiedniaTC99& o, bool derating, double wysokosc);
