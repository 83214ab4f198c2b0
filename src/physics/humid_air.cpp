// Humid-air properties from the Magnus saturation pressure and the ideal-gas law.
// Expressions run in extended precision (long double) and round to double on
// return; the dew-point and wet-bulb searches step a running double so that their
// results are the grid values the chart shows. The searches do not walk the grid:
// the dew point reads a table of the grid and its saturation pressures, the wet
// bulb jumps along its running sum; both bisect on the step number where the stop
// rule cannot turn back, and evaluate it exactly as the walk would.
#include "physics/humid_air.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "physics/running_sum.h"

double CisnienieBarometryczne = 101325.0;
TWartosciPodKursorem WartosciPodKursorem;

namespace {
using E = long double;

constexpr E kMagnusP0 = E(611.2);           // Pa, saturation pressure at 0 °C (the double value, so 611.2 Pa inverts to 0 °C)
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
    return double(E(x) * p / (kMolarMassRatioL * ps + E(x) * ps));
}

double wilgoc_x(double fi, double ps, double p)
{
    const E pv = E(fi) * ps;
    return double(kMolarMassRatioL * pv / (p - pv));
}

double gestosc(double x, double t, double p)
{
    const E T = E(t) + kKelvin;
    const E D = E(x) + kMolarMassRatioL;
    return double(E(p) * kMolarMassRatioL / (D * kRDryAir * T) + E(p) * x / (T * D * kRVapour));
}

double gestosc_sucha(double x, double t, double p)
{
    return double(E(p) * kMolarMassRatioL / ((E(x) + kMolarMassRatioL) * kRDryAir * (E(t) + kKelvin)));
}

double entalpia(double x, double t)
{
    return double((kCpVapour * t + kLatent0) * x + kCpAir * t);
}

double entalpia_hx(double x, double t) { return entalpia(x, t); }

static_assert(SiatkaRosy::kKrokow == kStepCap);

const SiatkaRosy& SiatkaPunktuRosy()
{
    static const std::unique_ptr<const SiatkaRosy> s = [] {
        auto g = std::make_unique<SiatkaRosy>();
        double t = -40.0;
        g->t[0] = t;
        g->ps[0] = cisnienie_nasycenia(t);
        for (int k = 1; k <= kStepCap; ++k) {
            t += 0.1;
            g->t[k] = t;
            g->ps[k] = cisnienie_nasycenia(t);
            if (!(g->ps[k] > g->ps[k - 1])) g->rosnace = false;
        }
        return std::unique_ptr<const SiatkaRosy>(std::move(g));
    }();
    return *s;
}

int KomorkaSiatki(const SiatkaRosy& g, double t)
{
    if (!(t >= g.t[0] && t <= g.t[kStepCap])) return -1;
    int j = static_cast<int>((t + 40.0) * 10.0);
    if (j > kStepCap - 1) j = kStepCap - 1;
    if (j < 0) j = 0;
    while (j > 0 && g.t[j] > t) --j;
    while (j < kStepCap - 1 && g.t[j + 1] < t) ++j;
    return j;
}

// The saturation pressure is computed in extended precision and rounded once, so
// between two grid values it lies within two spacings of them. (Grid pressures are
// positive and finite, so two spacings are two units of the bits.)
double NizejSiatki(double ps) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(ps) - 2); }
double WyzejSiatki(double ps) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(ps) + 2); }

double punkt_rosy(double x, double p)
{
    const SiatkaRosy& g = SiatkaPunktuRosy();
    // Step k ends the walk when φ < 1 or not a number, or at the cap.
    auto stop = [&](int k) {
        const double fi = wilgotnosc(x, g.ps[k], p);
        return !(fi >= 1) || k >= kStepCap;
    };
    // With x, p ≥ 0, φ = x·p / (0.621945·ps + x·ps) has a fixed numerator and a
    // denominator that never falls as ps grows, every rounding monotone; ps rises
    // along the grid. So φ never rises from step to step: once the walk would stop, it
    // would stop at every later step too, and bisection finds the first stop.
    return TemperaturaZatrzymaniaNaSiatce(g, x >= 0 && p >= 0 && g.rosnace, stop);
}

namespace {

// The wet-bulb walk in the order temp_mokra evaluates it: from t down by 0.01 to tp,
// the humidity ratio xp on the isenthalp h0 there and φ' of that air saturated.
struct MokryKrok {
    E h0;
    double p;
    E stosunek(double tp) const
    {
        const E xp = (h0 - kCpAir * tp) / (kCpVapour * tp + kLatent0);
        return xp / (xp + kMolarMassRatioL);
    }
    double fi(E r, double ps) const { return double((E(p) / E(ps)) * r); }
};

double TempMokraKrokami(double x, double t, double p)
{
    const E h0 = entalpia(x, t);
    double tp = t;
    int steps = 0;
    for (;;) {
        tp -= 0.01;
        const E ps = cisnienie_nasycenia(tp);
        const E xp = (h0 - kCpAir * tp) / (kCpVapour * tp + kLatent0);
        const double fi = double((E(p) / ps) * (xp / (xp + kMolarMassRatioL)));
        ++steps;
        if (fi >= 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return tp + 0.01;
}

}  // namespace

double temp_mokra(double x, double t, double p)
{
    // Inside these bounds the stop rule is monotone along the walk (see below);
    // outside them the walk is taken step by step.
    if (!(x >= 0 && x <= 1e3 && t >= -1000 && t <= 1e5 && p > 0)) return TempMokraKrokami(x, t, p);
    const SiatkaRosy& g = SiatkaPunktuRosy();
    const MokryKrok w{entalpia(x, t), p};
    // Step k (at tp) ends the walk when φ' ≥ 1 or not a number, or at the cap.
    // Going down, ps falls (to 0 below about −265 °C, where φ' is infinite) and the
    // humidity ratio on the isenthalp rises (numerator up, denominator down, every
    // rounding monotone; x ≥ 0 keeps it positive), so φ' = (p/ps)·xp/(xp + 0.621945)
    // never falls: once the walk would stop, it would stop at every later step.
    // φ' falls as ps rises, so the grid's pressures on either side of tp decide
    // most steps without the exponential; the rest are computed as the walk does.
    auto stop = [&](std::int64_t k, double tp) {
        if (k >= kStepCap) return true;
        const E r = w.stosunek(tp);
        const int j = g.rosnace ? KomorkaSiatki(g, tp) : -1;
        if (j >= 0) {
            if (w.fi(r, WyzejSiatki(g.ps[j + 1])) >= 1) return true;
            if (w.fi(r, NizejSiatki(g.ps[j])) < 1) return false;
        }
        const double fi = w.fi(r, cisnienie_nasycenia(tp));
        return fi >= 1 || std::isnan(fi);
    };
    return PierwszyPostoj(t, -0.01, kStepCap, stop) + 0.01;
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
    return double(kMolarMassRatioL * ps * 1000 / (E(p) - ps));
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

double CisnienieZWysokosci(double h)
{
    const E p = 1013 * std::pow(1 + 0.0065L * E(h) / 288.15L, -5.255781292873009L);
    if (!std::isfinite(p)) return 0;
    return double(p);
}

double WysokoscZCisnienia(double p)
{
    const E h = -44330.769230769234L * (1 - std::pow(E(p) / 1013, -0.19026666907849246L));
    if (!std::isfinite(h)) return 0;
    return double(h);
}
