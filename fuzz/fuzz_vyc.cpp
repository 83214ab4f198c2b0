// The chart project reader (.vyc) on any bytes: the record in either layout
// and the trailer. A chart that loads is saved; the saved bytes must load
// again and save to the same bytes. The reader is fuzzed apart from the
// drawing (the zone targets and the chart tests draw what files feed).
#include "chart_fuzz.h"

#include "chart/chart_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzchart::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzchart::Empty(size > 0 ? data[0] : 0);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!WczytajWykresZBajtow(bytes)) return 0;
    const QByteArray zapis = BajtyPlikuWykresu(Wykres.Cisnienie);
    fuzzchart::Empty(size > 0 ? data[0] : 0);
    if (!WczytajWykresZBajtow(zapis)) std::abort();
    if (BajtyPlikuWykresu(Wykres.Cisnienie) != zapis) std::abort();
    return 0;
}
