// Humid-air properties from the Magnus saturation pressure and the ideal-gas law.
// Expressions run in extended precision (long double) and round to double on
// return; the dew-point and wet-bulb searches step a running double so that their
// results are the grid values the chart shows.
#include "physics/humid_air.h"

#include <cmath>

double CisnienieBarometryczne = 101325.0;
TWartosciPodKursorem WartosciPodKursorem;

namespace {
using E = long double;

constexpr E kMagnusP0 = E(611.2);           // Pa, saturation pressure at 0 °C (the double value, so 611.2 Pa inverts to 0 °C)
constexpr E kMolarRatio = 0.621945L;        // water vapour / dry air
constexpr E kRDryAir = 287.042L;            // J/(kg·K)
constexpr E kRVapour = 461.524L;            // J/(kg·K)
constexpr E kKelvin = 273.15L;              // K
constexpr E kCpAir = 1.005L;                // kJ/(kg·K)
constexpr E kCpVapour = 1.84L;              // kJ/(kg·K)
constexpr E kLatent0 = 2501.0L;             // kJ/kg at 0 °C
constexpr int kStepCap = 20001;             // steps of the dew-point and wet-bulb searches
}  // namespace

double cisnienie_nasycenia(double t)
{
    E tt = t;
    if (std::isnan(t) || t <= -272.0) tt = -272.0L;
    if (tt >= 0) return double(kMagnusP0 * std::exp(17.62L * tt / (243.12L + tt)));
    return double(kMagnusP0 * std::exp(22.46L * tt / (272.62L + tt)));
}

double wilgotnosc(double x, double ps, double p)
{
    return double(E(x) * p / (kMolarRatio * ps + E(x) * ps));
}

double wilgoc_x(double fi, double ps, double p)
{
    const E pv = E(fi) * ps;
    return double(kMolarRatio * pv / (p - pv));
}

double gestosc(double x, double t, double p)
{
    const E T = E(t) + kKelvin;
    const E D = E(x) + kMolarRatio;
    return double(E(p) * kMolarRatio / (D * kRDryAir * T) + E(p) * x / (T * D * kRVapour));
}

double gestosc_sucha(double x, double t, double p)
{
    return double(E(p) * kMolarRatio / ((E(x) + kMolarRatio) * kRDryAir * (E(t) + kKelvin)));
}

double entalpia(double x, double t)
{
    return double((kCpVapour * t + kLatent0) * x + kCpAir * t);
}

double entalpia_hx(double x, double t) { return entalpia(x, t); }

double punkt_rosy(double x, double p)
{
    double t = -40.0;
    int steps = 0;
    for (;;) {
        t += 0.1;
        const double fi = wilgotnosc(x, cisnienie_nasycenia(t), p);
        ++steps;
        if (fi < 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return t;
}

double temp_mokra(double x, double t, double p)
{
    const E h0 = entalpia(x, t);
    double tp = t;
    int steps = 0;
    for (;;) {
        tp -= 0.01;
        const E ps = cisnienie_nasycenia(tp);
        const E xp = (h0 - kCpAir * tp) / (kCpVapour * tp + kLatent0);
        const double fi = double((E(p) / ps) * (xp / (xp + kMolarRatio)));
        ++steps;
        if (fi >= 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return tp + 0.01;
}

double WyznaczTempRosyBisekcja(double x, double p)
{
    double lo = -40.0, hi = 90.0;
    for (int i = 0; i < 60; ++i) {
        const double m = (lo + hi) / 2;
        const double xs = wilgoc_x(1, cisnienie_nasycenia(m), p);
        if (x > xs || std::isunordered(x, xs)) lo = m;
        else hi = m;
    }
    return (lo + hi) / 2;
}

double WyznaczTempRosyZCisnieniaPary(double pv)
{
    if (pv < 0.001 || std::isnan(pv)) pv = 0.001;
    E L = std::log(E(pv) / kMagnusP0);
    if (L < 0) return double(272.62L * L / (22.46L - L));
    if (L > 17.619L || std::isnan(L)) L = 17.619L;
    return double(243.12L * L / (17.62L - L));
}

double ObliczXNasyceniaGkg(double t, double p)
{
    if (!(p > 0)) p = 101325.0;
    double ps = cisnienie_nasycenia(t);
    if (ps > p - 100 || std::isunordered(ps, p - 100)) ps = p - 100;
    return double(kMolarRatio * ps * 1000 / (E(p) - ps));
}

double InterpolujLiniowo(double x1, double y1, double x2, double y2, double x)
{
    return double(E(y1) + (E(x) - x1) / (E(x2) - x1) * (E(y2) - y1));
}

void ObliczWlasnosciPodKursorem(double t, double x)
{
    const double p = CisnienieBarometryczne;
    TWartosciPodKursorem w;
    w.H = entalpia_hx(x, t);
    w.Ro = gestosc(x, t, p);
    w.Ps = cisnienie_nasycenia(t);
    w.RH = wilgotnosc(x, w.Ps, p);
    if (w.RH >= 1 || std::isnan(w.RH)) w.RH = 1;
    w.Pp = w.RH * w.Ps;
    w.Pg = p - w.Pp;
    w.TR = punkt_rosy(x, p);
    w.TM = temp_mokra(x, t, p);
    WartosciPodKursorem = w;
}

double WysokoscZCisnienia(double p)
{
    const E h = -44330.769230769234L * (1 - std::pow(E(p) / 1013, -0.19026666907849246L));
    if (!std::isfinite(h)) return 0;
    return double(h);
}
