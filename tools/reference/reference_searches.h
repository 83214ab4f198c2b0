#pragma once
// The chart's dew-point and wet-bulb searches in the step-by-step form the program
// had: the tests compare the program with them bit for bit and the benchmarks time
// the program against them. They are kept out of the program.
#include <cmath>

#include "physics/humid_air.h"

namespace ref {

inline constexpr int kStepCap = 20001;

// Dew point: 0.1 K up from −40 °C; wet bulb: 0.01 K down from t. Each step takes the
// saturation pressure from ps, so that a test repeating walks from the same start
// can reuse the values it has already computed.
template <class Ps>
double punkt_rosy_z(double x, double p, Ps&& ps)
{
    double t = -40.0;
    int steps = 0;
    for (;;) {
        t += 0.1;
        const double fi = wilgotnosc(x, ps(t), p);
        ++steps;
        if (fi < 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return t;
}

template <class Ps>
double temp_mokra_z(double x, double t, double p, Ps&& ps)
{
    using E = long double;
    const E h0 = entalpia(x, t);
    double tp = t;
    int steps = 0;
    for (;;) {
        tp -= 0.01;
        const E s = ps(tp);
        const E xp = (h0 - 1.005L * tp) / (1.84L * tp + 2501.0L);
        const double fi = double((E(p) / s) * (xp / (xp + 0.621945L)));
        ++steps;
        if (fi >= 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return tp + 0.01;
}

// The same walks, each step evaluating the saturation pressure afresh.
double punkt_rosy(double x, double p);
double temp_mokra(double x, double t, double p);

}  // namespace ref
