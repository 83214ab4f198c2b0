// The hand-on steps of a balance run in their least form: nothing kept for the
// series, sums, display and pies; the chart's temperature extremes over the year.
#include "energy/later_steps.h"

#include <algorithm>

namespace energy {

void WyczyscSerieStanow21(TDaneKalkulatora&) {}
void ZapiszPunktZero21(TDaneKalkulatora&, const TStanGodziny&) {}
void ZapiszPunktyGodziny21(TDaneKalkulatora&, const TStanGodziny&) {}
void PoliczSumyMiesieczne21(TDaneKalkulatora&) {}
void PokazWyniki21(TDaneKalkulatora&) {}
void WypelnijWykresyKolowe21(TDaneKalkulatora&) {}

TEkstremaWykresu OdswiezWykresRoczny(const TDaneKalkulatora& d)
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
