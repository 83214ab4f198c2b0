// The energy calculator's EPW reader on any bytes: the accepted rows stay within
// the year, are numbered without gaps, hold only values the reader lets through,
// keep the schedule columns, and the answer matches the row count.
#include "energy/calculator_state.h"
#include "energy/climate_year.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace energy;
    static TDaneKalkulatora d;
    d.Klimat[1].Vs = 1234;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool ok = WczytajEPW21(d, bytes);
    const int n = d.IleGodzinKlimatu;
    if (n < 0 || n > kGodzinRoku || ok != (n >= 8000) || d.Klimat[1].Vs != 1234) std::abort();
    if (d.CisnienieZKlimatu != (n > 0)) std::abort();
    for (int i = 1; i <= n; ++i) {
        const TGodzinaKlimatu21& g = d.Klimat[i];
        if (g.Nr != i || !(g.T < 99.9) || !(g.RH >= 0 && g.RH <= 100) || !(g.P >= 30000 && g.P <= 120000) ||
            !(g.X >= 0) || std::isnan(g.X))
            std::abort();
    }
    if (n > 0 && !(d.SrednieCisnienieKlimatu >= 30000 && d.SrednieCisnienieKlimatu <= 120000)) std::abort();
    return 0;
}
