// Step-by-step dew point (0.1 K up from −40 °C) and wet bulb (0.01 K down from t),
// each step evaluating the saturation pressure afresh, as the program had them.
#include "reference_searches.h"

#include <cmath>

#include "physics/humid_air.h"

namespace ref {

namespace {
using E = long double;
constexpr int kStepCap = 20001;
}  // namespace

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
        const E xp = (h0 - 1.005L * tp) / (1.84L * tp + 2501.0L);
        const double fi = double((E(p) / ps) * (xp / (xp + 0.621945L)));
        ++steps;
        if (fi >= 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return tp + 0.01;
}

}  // namespace ref
