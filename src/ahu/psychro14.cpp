// Humid-air routines of the AHU selection calculator, by Magnus' formula and
// bounded stepping searches; the counterflow effectiveness for unequal flows.
#include "ahu/psychro14.h"

#include <cmath>

#include "energy/shared_values.h"
#include "physics/humid_air.h"

namespace ahu {

double cisnienie_nasycenia14(double t) { return cisnienie_nasycenia_double(t); }

double temp_mokra_p14(double x, double t, double p)
{
    const double h0 = entalpia(x, t);
    double tm = t;
    // Above 200 °C nothing saturates below the saturation pressure at 200 °C (which
    // lies far above any working pressure), so an absurd temperature starts its walk
    // there instead of stepping down for ever.
    if (tm > 200 && std::isfinite(tm) && p < cisnienie_nasycenia14(200)) tm = 200 + std::fmod(tm - 200, 0.01);
    for (;;) {
        tm -= 0.01;
        const double xm = wilgoc_z_entalpii(h0, tm);
        const double rh = p / cisnienie_nasycenia14(tm) * xm / (xm + kMolarMassRatio);
        if (!(rh < 1) || tm < -100) break;
    }
    return tm + 0.01;
}

double temp_mokra14(double x, double t) { return temp_mokra_p14(x, t, energy::CisnienieObliczen); }

double punkt_rosy_p14(double x, double p)
{
    double t = -40;
    double rh;
    do {
        t += 0.1;
        rh = wilgotnosc(x, cisnienie_nasycenia14(t), p);
    } while (rh >= 1 && t <= 200);
    return t;
}

double punkt_rosy14(double x) { return punkt_rosy_p14(x, energy::CisnienieObliczen); }

double wysokosc_z_cisnienia14(double p)
{
    const double h = 44330.769 * (std::pow(1013 / p, 0.1902667) - 1);
    return std::isfinite(h) ? h : 0;
}

double SprawnoscOdzyskuKCW(double eps, double vb, double va)
{
    if (!(eps > 0) || va <= 0.01 || vb <= 0.01) return eps;
    const double r = vb / va;
    const double cr = (r > 1 || std::isnan(r)) ? 1 / r : r;
    double e;
    if (cr > 0.999) {
        e = eps;
    } else {
        const double ep = eps > 0.98 ? 0.98 : eps;
        const double ntu = ep / (1 - ep);
        const double E = std::exp(-ntu * (1 - cr));
        e = (1 - E) / (1 - cr * E);
    }
    if (r < 1) e *= r;
    if (e > 1 || std::isnan(e)) e = 1;
    if (e < 0) e = 0;
    return e;
}

double SprawnoscOdzyskuWilgociKCW(double eps, double vb, double va) { return SprawnoscOdzyskuKCW(eps, vb, va); }

}  // namespace ahu
