#pragma once
// Properties of humid air: Magnus saturation pressure over water and ice, humidity
// ratio, density, enthalpy, dew point and wet bulb by the stepping searches whose
// grids the chart shows, and the property set of one chart state.
// Units everywhere: t [°C], x [kg/kg] (ObliczXNasyceniaGkg: g/kg), pressures [Pa],
// relative humidity as a fraction, h [kJ/kg dry air], density [kg/m³].
// No argument is checked beyond the clamps each routine states; a zero
// denominator yields its IEEE value and the caller checks the result.

#include <array>
#include <cmath>

// Ratio of the molar masses of water vapour and dry air, M_w / M_da =
// 18.015268 / 28.966 (g/mol) / (g/mol) [-], ASHRAE Handbook Fundamentals (2017),
// ch. 1, eq. (20). The routines here compute with the extended value; everyone
// else with its double, which is the same number rounded once.
inline constexpr long double kMolarMassRatioL = 0.621945L;
inline constexpr double kMolarMassRatio = double(kMolarMassRatioL);
static_assert(kMolarMassRatio == 0.621945, "the extended ratio must round to the double literal");

// The chart's working pressure [Pa]; the only global these routines read
// (ObliczWlasnosciPodKursorem). Set by the chart's redraw from the settings.
extern double CisnienieBarometryczne;

// The property set of the state under the cursor, written only by
// ObliczWlasnosciPodKursorem, and only after all eight values are computed.
struct TWartosciPodKursorem {
    double H = 0;   // enthalpy [kJ/kg]
    double Ro = 0;  // density [kg/m³]
    double Ps = 0;  // saturation pressure [Pa]
    double RH = 0;  // relative humidity [fraction, at most 1]
    double Pp = 0;  // vapour partial pressure [Pa]
    double Pg = 0;  // dry-air partial pressure [Pa]
    double TR = 0;  // dew point [°C]
    double TM = 0;  // wet bulb [°C]
};
extern TWartosciPodKursorem WartosciPodKursorem;

// t [°C] → ps [Pa]; NaN or t ≤ −272 is floored to −272 (giving 0 Pa).
double cisnienie_nasycenia(double t);
// t [°C] → ps [Pa] by the same Magnus forms (over ice below 0 °C, else over
// water), evaluated in double precision and without the floor: the form the
// calculators' own saturation routines use. NaN gives NaN.
inline double cisnienie_nasycenia_double(double t)
{
    if (t < 0) return 611.2 * std::exp(22.46 * t / (272.62 + t));
    return 611.2 * std::exp(17.62 * t / (243.12 + t));
}
// x [kg/kg], ps [Pa], p [Pa] → φ [fraction], not clipped (above 1 when supersaturated).
double wilgotnosc(double x, double ps, double p);
// φ [fraction], ps [Pa], p [Pa] → x [kg/kg].
double wilgoc_x(double fi, double ps, double p);
// x [kg/kg], t [°C], p [Pa] → density of humid air [kg/m³].
double gestosc(double x, double t, double p);
// x [kg/kg], t [°C], p [Pa] → dry-air part of the density [kg dry air/m³].
double gestosc_sucha(double x, double t, double p);
// x [kg/kg], t [°C] → h [kJ/kg dry air].
double entalpia(double x, double t);
double entalpia_hx(double x, double t);
// The isenthalp h = 1.005·t + x·(2501 + 1.84·t) solved in double precision:
// h [kJ/kg dry air], t [°C] → x [kg/kg], and h, x [kg/kg] → t [°C].
inline double wilgoc_z_entalpii(double h, double t) { return (h - 1.005 * t) / (2501 + 1.84 * t); }
inline double temperatura_z_entalpii(double h, double x) { return (h - 2501 * x) / (1.005 + 1.84 * x); }
// x [kg/kg], p [Pa] → dew point [°C] on the 0.1 K grid upward from −40 (first grid
// value above the dew point; −39.9 at least, about 1960.1 at the step cap).
double punkt_rosy(double x, double p);
// x [kg/kg], t [°C], p [Pa] → wet bulb [°C] on the 0.01 K grid downward from t
// along the isenthalp (t itself for saturated air, t − 200 at the step cap).
double temp_mokra(double x, double t, double p);

// The dew-point search's grid, for every search that walks the same running double
// with the same saturation routine: t[k] is −40 after k additions of 0.1 and ps[k]
// = cisnienie_nasycenia(t[k]), k = 0 .. kKrokow. Built once, on first use, by that
// routine; read-only afterwards.
struct SiatkaRosy {
    static constexpr int kKrokow = 20001;
    std::array<double, kKrokow + 1> t, ps;
    bool rosnace = true;  // ps strictly rising along the grid (checked, not assumed)
};
const SiatkaRosy& SiatkaPunktuRosy();

// The grid temperature where a dew-point walk from −40 by 0.1 stops: the first step
// k ≥ 1 for which stop(k) holds (stop must hold at k = kKrokow, the cap). Where
// `monotonna` says that once the walk would stop it would stop at every later step,
// bisection finds that step; otherwise the steps are scanned in order.
template <class Stop>
double TemperaturaZatrzymaniaNaSiatce(const SiatkaRosy& g, bool monotonna, Stop stop)
{
    if (monotonna) {
        int lo = 0, hi = SiatkaRosy::kKrokow;  // step lo does not stop (0: none taken), step hi does
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (stop(mid)) hi = mid;
            else lo = mid;
        }
        return g.t[hi];
    }
    int k = 1;
    while (!stop(k)) ++k;
    return g.t[k];
}
// The grid cell [t[j], t[j+1]] that holds t, or −1 outside the grid.
int KomorkaSiatki(const SiatkaRosy& g, double t);
// Two spacings below / above a grid pressure: for t in the cell [t[j], t[j+1]],
// NizejSiatki(ps[j]) ≤ cisnienie_nasycenia(t) ≤ WyzejSiatki(ps[j + 1]).
double NizejSiatki(double ps);
double WyzejSiatki(double ps);
// x [kg/kg], p [Pa] → dew point [°C] by 60 halvings of [−40, 90].
double WyznaczTempRosyBisekcja(double x, double p);
// pv [Pa] → dew point [°C], inverse Magnus (pv floored at 0.001 Pa).
double WyznaczTempRosyZCisnieniaPary(double pv);
// t [°C], p [Pa] → saturation humidity ratio [g/kg]; p ≤ 0 means 101325,
// ps is capped at p − 100.
double ObliczXNasyceniaGkg(double t, double p);
// y on the line through (x1, y1) and (x2, y2) at x; no guard for x2 = x1.
double InterpolujLiniowo(double x1, double y1, double x2, double y2, double x);
// Fills WartosciPodKursorem for (t [°C], x [kg/kg]) at CisnienieBarometryczne.
void ObliczWlasnosciPodKursorem(double t, double x);

// Altitude above sea level [m] of a barometric pressure p [hPa]; 0 where the
// formula fails (p zero, negative or not a number).
double WysokoscZCisnienia(double p);
// Barometric pressure [hPa] at an altitude h [m] above sea level, the exact
// inverse of WysokoscZCisnienia; 0 where the formula fails.
double CisnienieZWysokosci(double h);
