// The room simulation's EPW reader on any bytes: the hours held stay within
// the table, are numbered without gaps, hold only values the reader lets
// through, and every hour of the table has a positive pressure or the mean.
#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace simulation;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool ok = WczytajEPW48ZDanych(bytes);
    const int n = IleGodzinKlimatu;
    if (n < 0 || n > kGodzinRoku || ok != (n > 0) || ok != KlimatWczytany) std::abort();
    if (CisnienieZPliku && !(SrednieCisnienieKlimatu >= 30000 && SrednieCisnienieKlimatu <= 120000)) std::abort();
    for (int i = 1; i <= n; ++i) {
        const auto& g = KlimatSymulacji[i];
        if (g.Nr != i || !(g.T < 99.9) || !(g.RH >= 0 && g.RH <= 100) || g.RH != std::round(g.RH)) std::abort();
    }
    for (int i = 1; i <= kGodzinRoku; ++i) {
        const double p = CisnieniaKlimatu[i];
        if (!(p > 0) && !(p == SrednieCisnienieKlimatu || (std::isnan(p) && std::isnan(SrednieCisnienieKlimatu))))
            std::abort();
    }
    return 0;
}
