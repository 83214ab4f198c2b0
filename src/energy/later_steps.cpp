// The annual chart's step of a balance run: the temperature extremes of the year.
#include "energy/later_steps.h"

#include <algorithm>

namespace energy {

TEkstremaWykresu EkstremaRoku21(const TDaneKalkulatora& d)
{
    TEkstremaWykresu e;
    if (!d.WynikiGotowe) return e;
    const int n = std::min(d.IleGodzinWykresu, kGodzinRoku);
    for (int h = 1; h <= n; ++h) {
        const double t = d.Klimat[h].T;
        if (!e.Sa) {
            e.Sa = true;
            e.TMin = e.TMax = t;
        } else {
            if (t < e.TMin) e.TMin = t;
            if (t > e.TMax) e.TMax = t;
        }
    }
    return e;
}

}  // namespace energy
