// Humid-air, heat recovery, calendar and unit routines of the room simulation.
// The psychrometrics share the Magnus forms and constants of the chart's routines;
// the wet-bulb and dew-point searches step on fixed grids as the charts show them.
// The searches find the walk's stopping step without walking: the dew point reads
// the chart's table of its grid, the wet bulb jumps along its running sum; both
// bisect where the stop rule cannot turn back and evaluate it as the walk would.
#include "simulation/engine/routines.h"

#include "physics/humid_air.h"
#include "physics/running_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace simulation {

namespace {
constexpr int kMaxKrokowSzukania = 20001;
}  // namespace

double CisnienieNasycenia48(double t)
{
    return cisnienie_nasycenia(t);
}

double WilgocZRH48(double t, double RH, double p)
{
    const double pv = CisnienieNasycenia48(t) * RH / 100.0;
    return kMolarMassRatio * pv / (p - pv);
}

double WilgotnoscWzgledna48(double t, double x, double p)
{
    return 100.0 * wilgotnosc(x, CisnienieNasycenia48(t), p);
}

double GestoscPowietrza48(double t, double x, double p)
{
    return gestosc(x, t, p);
}

double CieploWlasciwe48(double x)
{
    return 1005.0 + 1840.0 * x;
}

namespace {

// The wet-bulb walk's humidity ratio on the isenthalp h at tk and the stop rule's
// φ' with the saturation pressure ps, in the walk's order of operations.
double WilgocNaIzentalpie(double h, double tk) { return wilgoc_z_entalpii(h, tk); }
double FiMokre(double p, double ps, double xk) { return p / ps * xk / (xk + kMolarMassRatio); }

double TempMokraKrokami(double x, double t, double p)
{
    const double h = 1.005 * t + x * (2501.0 + 1.84 * t);
    double tk = t;
    for (int i = 0; i < kMaxKrokowSzukania; ++i) {
        tk -= 0.01;
        if (FiMokre(p, CisnienieNasycenia48(tk), WilgocNaIzentalpie(h, tk)) >= 1.0) break;
    }
    return tk + 0.01;
}

// The dew-point walk's φ at the saturation pressure ps, in the walk's order.
double FiRosy(double x, double p, double ps) { return x * p / (ps * (kMolarMassRatio + x)); }

}  // namespace

double TempMokra48(double x, double t, double p)
{
    // Inside these bounds the stop rule is monotone along the walk (see below);
    // outside them the walk is taken step by step.
    if (!(x >= 0 && x <= 1e3 && t >= -1000 && t <= 1e5 && p > 0)) return TempMokraKrokami(x, t, p);
    const SiatkaRosy& g = SiatkaPunktuRosy();
    const double h = 1.005 * t + x * (2501.0 + 1.84 * t);
    // Step k (at tk) ends the walk when φ' ≥ 1, or at the cap. Why it never turns
    // back inside the bounds: the walk stays above −1200.01 °C, where 2501 + 1.84 tk
    // ≥ 292 > 0, and x ≥ 0 puts h at or above 1.005 t, so the numerator of xk is
    // positive and grows by 0.01005 a step (its roundings are far smaller), the
    // denominator falls: xk rises by a relative 5e-11 or more (numerators stay below
    // 1.9e8) and stays below 2300, so xk/(xk + 0.621945) rises by a relative 1.4e-14
    // or more, thirty times what its three roundings can take back. Going down ps
    // never rises (the exponent moves by 4e-9 a step or more, far above its
    // extended-precision rounding, and is 0 once it underflows near −265 °C), so
    // p/ps never falls (p > 0). Where φ' ≥ 1 every product is far from underflow,
    // so φ' ≥ 1 at step k implies φ' ≥ 1 at step k + 1; φ' is never NaN (xk > 0).
    // φ' never rises with ps, so the shared dew-point grid's bounds on either side
    // of tk decide most steps without the exponential; the rest are computed as
    // the walk does.
    auto stop = [&](std::int64_t k, double tk) {
        if (k >= kMaxKrokowSzukania) return true;
        const double xk = WilgocNaIzentalpie(h, tk);
        const int j = g.rosnace ? KomorkaSiatki(g, tk) : -1;
        if (j >= 0) {
            if (FiMokre(p, WyzejSiatki(g.ps[j + 1]), xk) >= 1.0) return true;
            if (FiMokre(p, NizejSiatki(g.ps[j]), xk) < 1.0) return false;
        }
        return FiMokre(p, CisnienieNasycenia48(tk), xk) >= 1.0;
    };
    return PierwszyPostoj(t, -0.01, kMaxKrokowSzukania, stop) + 0.01;
}

double PunktRosy48(double x, double p)
{
    // The walk from −40 by 0.1 passes the shared dew-point grid: the same running
    // double, and CisnienieNasycenia48 is the routine the grid was built with.
    const SiatkaRosy& g = SiatkaPunktuRosy();
    static_assert(SiatkaRosy::kKrokow == kMaxKrokowSzukania);
    // Step k ends the walk when φ < 1 (not when φ is not a number), or at the cap.
    auto stop = [&](int k) { return FiRosy(x, p, g.ps[k]) < 1.0 || k >= kMaxKrokowSzukania; };
    // With x, p ≥ 0 the numerator x·p is fixed and the denominator ps·(0.621945
    // + x) never falls as ps rises along the grid, every rounding monotone: φ
    // never rises. It is NaN at every step or at none that could stop (0·∞ in
    // the numerator; ∞/∞ only after φ = ∞), so once the walk would stop it would
    // stop at every later step, and bisection finds the first stop.
    return TemperaturaZatrzymaniaNaSiatce(g, x >= 0 && p >= 0 && g.rosnace, stop);
}

double wilgotnosc48(double x, double ps, double p) { return wilgotnosc(x, ps, p); }
double gestosc48(double x, double t, double p) { return gestosc(x, t, p); }
double entalpia48(double x, double t) { return entalpia(x, t); }

double InterpolujLiniowo48(double x, double x0, double y0, double x1, double y1)
{
    // Coinciding ends happen in ordinary use (air entering the coil exactly at the
    // cooler surface state); the straight line then degenerates to its start.
    if (x1 == x0) return y0;
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

double SkutecznoscOdzysku48(double eps0, double flowA, double flowB)
{
    if (!(eps0 > 0) || !(flowA > 1e-9) || !(flowB > 1e-9)) return eps0;
    const double r = flowA / flowB;
    const double Cr = r <= 1 ? r : 1 / r;
    double eps;
    if (Cr <= 0.999) {
        const double e0 = std::min(eps0, 0.98);
        const double ntu = e0 / (1 - e0);
        const double E = std::exp(-ntu * (1 - Cr));
        eps = (1 - E) / (1 - Cr * E);
    } else {
        eps = eps0;
    }
    if (r < 1) eps *= r;
    if (eps > 1) eps = 1;
    if (eps < 0) eps = 0;
    return eps;
}

namespace {
// Shared by the temperature and the humidity ratio: the fresh share passes the
// exchanger, the recirculated share is room air; the mix is by mass.
double PoOdzysku(double p, double ti, double xi, double Vs, double Vex, double eta, double rec,
                 double zewn, double wewn)
{
    const double rho = GestoscPowietrza48(ti, xi, p);
    const double m = Vs * rho / 3600.0;
    const double o = Vex * rho / 3600.0;
    const double mr = std::min(m, o * rec);
    const double mf = m - mr;
    if (!(mf > 0)) return wewn;
    const double eps = std::clamp(SkutecznoscOdzysku48(eta, o, mf), 0.0, 1.0);
    const double za = zewn + (wewn - zewn) * eps;
    return (mf * za + mr * wewn) / m;
}
}  // namespace

double TemperaturaPoOdzysku48(double p, double te, double /*xe*/, double ti, double xi, double Vs,
                              double Vex, double eta_t, double /*eta_m*/, double rec)
{
    return PoOdzysku(p, ti, xi, Vs, Vex, eta_t, rec, te, ti);
}

double WilgocPoOdzysku48(double p, double /*te*/, double xe, double ti, double xi, double Vs,
                         double Vex, double /*eta_t*/, double eta_m, double rec)
{
    return PoOdzysku(p, ti, xi, Vs, Vex, eta_m, rec, xe, xi);
}

int DniMiesiaca48(int month)
{
    switch (month) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    default: return 0;
    }
}

bool PoprawnaData48(int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DniMiesiaca48(month);
}

int DzienRoku48(int month, int day)
{
    static constexpr int kPrzed[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (month < 1 || month > 12) return 1;
    return day + kPrzed[month - 1];
}

double m2ft_48(double x) { return x / 0.3048; }
double ft2m_48(double x) { return x * 0.3048; }
double m32ft3_48(double x) { return x * 35.3146667; }
double ft32m3_48(double x) { return x * 0.0283168466; }
double U_IP2SI_48(double x) { return x * 5.67826334; }
double JkgK2BTUlbF_48(double x) { return x * 0.0002388459; }
double BTUlbF2JkgK_48(double x) { return x * 4186.8; }
double SI2PERM_48(double x) { return x / 5.72134886e-11; }
double PERM2SI_48(double x) { return x * 5.72134886e-11; }
double kg2lb_48(double x) { return x * 2.20462262; }
double lb2kg_48(double x) { return x * 0.45359237; }
double m22ft2_48(double x) { return x * 10.76391042; }
double ft22m2_48(double x) { return x * 0.09290304; }

double KrokWyposazenia48(double ti, double dt, double alfa, double Ca, double rhoa, double ma,
                         double& teq)
{
    if (!(rhoa > 0) || !(ma > 0) || !(Ca > 0)) return 0;
    const double V = ma / rhoa;
    if (!(V > 0)) return 0;
    const double L = std::cbrt(V);
    if (!(L > 0)) return 0;
    const double A = 6 * L * L;
    const double f = alfa * A * dt / (ma * Ca);
    teq = (teq + f * ti) / (1 + f);
    return alfa * A * (teq - ti);
}

double WilgocRownowagowa48(const QString& typ, double RH)
{
    if (typ == QLatin1String("wyposazenie")) return RH / 100.0 * 0.05;
    return RH / 100.0 * 0.015;
}

double MasaWarstw48(const TWallData& element, double area)
{
    double m = 0;
    for (const TWallLayer& w : element.Layers)
        if (w.Enabled && w.d > 0 && w.ro > 0) m += w.ro * w.d * area;
    return m;
}

double GestoscWarstwyWewn48(const TWallData& element)
{
    double ro = 0;
    for (const TWallLayer& w : element.Layers)
        if (w.Enabled && w.d > 0 && w.ro > 0) ro = w.ro;
    return ro;
}

}  // namespace simulation
