// The readers of the variant and two-season commands on any text: the season
// split, the comparison's cost keys and currency, and the label and number
// readers. No crash; the folded copy keeps every position and the season parts
// are pieces of the text.
#include "analysis/two_season.h"
#include "analysis/variants.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (analysis::UproscTekstSezonow(tekst).size() != tekst.size())
        std::abort();
    const analysis::TCzesciSezonow c = analysis::RozdzielSezony(tekst);
    if (c.Jest && (!tekst.contains(c.Lato) || !tekst.contains(c.Zima)))
        std::abort();
    const analysis::TDaneKosztow k = analysis::CzytajDaneKosztow(tekst);
    if (k.Waluta.size() > 6)
        std::abort();
    if (analysis::UsunPrzyrostkiNumerow(tekst).size() > tekst.size())
        std::abort();
    (void)analysis::TekstNaLiczbe(tekst);
    (void)analysis::MaPrzyrostekNumeru(tekst);
    return 0;
}
