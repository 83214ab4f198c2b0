// The one-zone file reader (.vys) on any bytes, then the zones drawn; the
// zone read is written back and read again to the same zone.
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (WczytajStrefeZTekstu(bytes) != TWynikWczytaniaStrefy::Dodana) return 0;
    if (IleStref != 1) std::abort();
    fuzzchart::Draw();
    const TStrefaUzytkownika zapisana = Strefy[1];
    const QByteArray tekst = TekstPlikuStrefy(1);
    IleStref = 0;
    if (WczytajStrefeZTekstu(tekst) != TWynikWczytaniaStrefy::Dodana) std::abort();
    if (Strefy[1].Nazwa != zapisana.Nazwa || Strefy[1].Kolor != zapisana.Kolor || Strefy[1].Ile != zapisana.Ile)
        std::abort();
    return 0;
}
