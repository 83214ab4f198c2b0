// The energy project reader (.kze) on any bytes, apart from the windows a
// project is applied to (the window tests drive that): a parse either fails
// whole or gives lines of the three windows and hours within the year, and the
// lines written out again read back to the same project.
#include <cstdlib>

#include "energy/kze_project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    energy::TProjektKZE p;
    QString blad;
    if (!energy::CzytajProjektKZE(bajty, p, &blad)) {
        if (!p.Linie.isEmpty() || !p.Godziny.isEmpty() || p.Meta || blad.isEmpty()) std::abort();
        return 0;
    }
    for (const energy::TLiniaKZE& l : p.Linie) {
        if (l.Okno != "Form21" && l.Okno != "Form41" && l.Okno != "Form42") std::abort();
        if (l.Zaznaczenia.size() > 24) std::abort();
        if (l.Wartosc.contains(u'\r') || l.Wartosc.contains(u'\n')) std::abort();
        if (!l.Wartosc.isValidUtf16() || !l.Nazwa.isValidUtf16()) return 0;
    }
    for (const energy::TGodzinaKlimatu21& g : p.Godziny) {
        if (g.Nr < 1 || g.Nr > energy::kGodzinRoku) std::abort();
    }
    // The control lines written again read back the same.
    energy::TDaneZapisuKZE d;
    for (energy::TLiniaKZE l : p.Linie) {
        // A check list's stored text is its ticks; the rest of a longer list is not read.
        if (l.Rodzaj == "CheckListBox" && l.Wartosc.split(u',').size() > 24) continue;
        d.Linie << l;
    }
    energy::TProjektKZE znow;
    if (!energy::CzytajProjektKZE(energy::TekstPlikuKZE(d), znow)) std::abort();
    if (znow.Linie.size() != d.Linie.size()) std::abort();
    for (qsizetype i = 0; i < d.Linie.size(); ++i) {
        const energy::TLiniaKZE &a = d.Linie[i], &b = znow.Linie[i];
        if (a.Okno != b.Okno || a.Rodzaj != b.Rodzaj || a.Stan != b.Stan || a.Zaznaczenia != b.Zaznaczenia) std::abort();
    }
    return 0;
}
