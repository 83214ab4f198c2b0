// Humid-air, heat recovery, calendar and unit routines of the room simulation.
// The psychrometrics share the Magnus forms and constants of the chart's routines;
// the wet-bulb and dew-point searches step on fixed grids as the charts show them.
#include "simulation/engine/routines.h"

#include "physics/humid_air.h"

#include <algorithm>
#include <cmath>

namespace simulation {

namespace {
constexpr double kMolarRatio = 0.621945;  // M_water / M_dry air
constexpr int kMaxKrokowSzukania = 20001;
}  // namespace

double CisnienieNasycenia48(double t)
{
    return cisnienie_nasycenia(t);
}

double WilgocZRH48(double t, double RH, double p)
{
    const double pv = CisnienieNasycenia48(t) * RH / 100.0;
    return kMolarRatio * pv / (p - pv);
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

double TempMokra48(double x, double t, double p)
{
    const double h = 1.005 * t + x * (2501.0 + 1.84 * t);
    double tk = t;
    for (int i = 0; i < kMaxKrokowSzukania; ++i) {
        tk -= 0.01;
        const double xk = (h - 1.005 * tk) / (2501.0 + 1.84 * tk);
        const double rh = p / CisnienieNasycenia48(tk) * xk / (xk + kMolarRatio);
        if (rh >= 1.0) break;
    }
    return tk + 0.01;
}

double PunktRosy48(double x, double p)
{
    double t = -40.0;
    for (int i = 0; i < kMaxKrokowSzukania; ++i) {
        t += 0.1;
        const double rh = x * p / (CisnienieNasycenia48(t) * (kMolarRatio + x));
        if (rh < 1.0) break;
    }
    return t;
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
