#include "reference_searches.h"

#include "simulation/engine/routines.h"

namespace ref {

namespace {
constexpr double kMolarRatio = 0.621945;
constexpr int kMaxKrokow = 20001;
}  // namespace

double TempMokra48(double x, double t, double p)
{
    const double h = 1.005 * t + x * (2501.0 + 1.84 * t);
    double tk = t;
    for (int i = 0; i < kMaxKrokow; ++i) {
        tk -= 0.01;
        const double xk = (h - 1.005 * tk) / (2501.0 + 1.84 * tk);
        const double rh = p / simulation::CisnienieNasycenia48(tk) * xk / (xk + kMolarRatio);
        if (rh >= 1.0) break;
    }
    return tk + 0.01;
}

double PunktRosy48(double x, double p)
{
    double t = -40.0;
    for (int i = 0; i < kMaxKrokow; ++i) {
        t += 0.1;
        const double rh = x * p / (simulation::CisnienieNasycenia48(t) * (kMolarRatio + x));
        if (rh < 1.0) break;
    }
    return t;
}

}  // namespace ref
