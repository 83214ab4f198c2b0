#pragma once
// The energy calculator's searches in the form the program had before they were
// made fast: the wet bulb walking down 0.01 K at a time, the exhaust bisection
// evaluating every probe, the frost limit running an exhaust bisection per probe.
// The tests compare the program with them bit for bit and the benchmarks time the
// program against them; they are kept out of the program.
#include "energy/psychro21.h"

namespace ref21 {

// The wet-bulb walk taking each step's saturation pressure from ps, so that a test
// repeating walks from the same start can reuse the values already computed.
template <class Ps>
double temp_mokra21_z(double x, double t, double p, Ps&& ps)
{
    const double h0 = energy::entalpia21(x, t);
    double tp = t;
    while (tp > -273.15) {
        tp -= 0.01;
        const double xp = (h0 - 1.005 * tp) / (1.84 * tp + 2501.0);
        const double fi = p / ps(tp) * xp / (xp + 0.621945);
        if (!(fi < 1.0)) break;
    }
    return tp + 0.01;
}

double temp_mokra21(double x, double t, double p);
double temp_wyrzutu21(double t_out, double t_room, double x_room, double eta, double m_sup, double m_exh,
                      double x_out, double p);
double granica_szronu21(double t_room, double x_room, double eta, double m_sup, double m_exh, double x_out,
                        double p);

}  // namespace ref21
