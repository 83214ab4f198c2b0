// The zone list file reader (.vyz) on any bytes, then the zones drawn and the
// list written back, which must read again to the same list.
#include "chart_fuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzchart::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzchart::Empty(size > 0 ? data[size - 1] : 0);
    WczytajStrefyOstatnieZTekstu(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (IleStref < 0 || IleStref > MaksStref) std::abort();
    fuzzchart::Draw();
    const QByteArray tekst = TekstStrefOstatnich();
    const int ile = IleStref;
    WczytajStrefyOstatnieZTekstu(tekst);
    if (ile > 0 && (IleStref != ile || TekstStrefOstatnich() != tekst)) std::abort();
    return 0;
}
