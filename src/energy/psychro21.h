#pragma once
// The energy calculator's own humid-air routines, the piecewise-linear lookup of
// the heating and cooling curves, the correction of heat-recovery efficiency for
// unequal flows, and the two bisections that find the exhaust temperature behind
// the exchanger and the outdoor temperature at which the exchanger starts to freeze.
// Units: t [°C], x [kg/kg], p and ps [Pa], φ as a fraction, h [kJ/kg dry air],
// cp [kJ/(kg K)], mass flows [kg/h], volume flows [m³/h].
// No routine checks its arguments; a zero denominator yields its IEEE value and
// the balance run checks what it divides.
#include <array>

namespace energy {

// One point of a supply-temperature curve: outdoor te [°C], supply t [°C].
struct TPunktKrzywej {
    double te = 0;
    double t = 0;
};
inline constexpr int kPunktowKrzywej = 11;
using TKrzywa = std::array<TPunktKrzywej, kPunktowKrzywej>;

// Value a curve lookup returns when no segment covers the temperature.
inline constexpr double kPozaKrzywa = 1000.0;

// t → ps [Pa], Magnus; the water formula for t ≥ 0 and for NaN, ice below 0; no floor.
double cisnienie_nasycenia21(double t);
// x, ps, p → φ (fraction), not limited to 1.
double wilgotnosc21(double x, double ps, double p);
// φ (fraction), ps, p → x [kg/kg].
double wilgoc_x21(double fi, double ps, double p);
// x, t, p → density of humid air [kg/m³].
double gestosc21(double x, double t, double p);
// x, t → h [kJ/kg dry air].
double entalpia21(double x, double t);
// x → cp = 1.005 + 1.84 x [kJ/(kg K)].
double cieplo_wlasciwe21(double x);
// x, t, p → wet bulb [°C], stepping down 0.01 K from t − 0.01 along the isenthalp.
double temp_mokra21(double x, double t, double p);
// Exhaust temperature [°C] behind the exchanger for outdoor t_out [°C], room
// t_room [°C] and x_room [kg/kg], efficiency η (fraction), supply and exhaust mass
// flows [kg/h], outdoor x_out [kg/kg], pressure p [Pa]: 60 halvings on [−60, t_room + 1].
double temp_wyrzutu21(double t_out, double t_room, double x_room, double eta, double m_sup,
                      double m_exh, double x_out, double p);
// Outdoor temperature [°C] at which the exhaust leaves the exchanger at 0 °C
// (50 halvings on [−60, t_room]); −60 when there is no frost risk at all.
double granica_szronu21(double t_room, double x_room, double eta, double m_sup, double m_exh,
                        double x_out, double p);
// The searches a balance run calls, taken from the run's services: a benchmark or
// a test can run a year on other forms of the same routines (their step-by-step
// references) and compare.
struct TWyszukiwania21 {
    double (*GranicaSzronu)(double t_room, double x_room, double eta, double m_sup, double m_exh, double x_out,
                            double p) = granica_szronu21;
    double (*TempMokra)(double x, double t, double p) = temp_mokra21;
};
// Recovery efficiency η (fraction) corrected for exhaust V_exh and supply V_sup
// flows [m³/h] by the counter-flow ε-NTU relation; limited to 0..1, NaN → 1.
double KorektaSprawnosci21(double eta, double V_exh, double V_sup);
// Supply temperature [°C] of a curve with rising outdoor temperatures at t [°C];
// kPozaKrzywa when no segment covers t (the first covering segment wins).
double OdczytajKrzywa21(const TKrzywa& krzywa, double t);
// The same for a curve whose outdoor temperatures fall from point to point.
double OdczytajKrzywaMalejaca21(const TKrzywa& krzywa, double t);

}  // namespace energy
