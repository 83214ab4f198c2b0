// The comparison artefacts' inputs on any bytes: the text as the command file
// "komendy_swiatowe.txt" through the scenario splitter and the load-command
// match, and the bytes as a chart file through the "wczytaj_vyc" load. A
// scenario has a command and never a '|' in its id, and two neighbours never
// share an id; a load either refuses with its exception or leaves the counts,
// the axes and the pressure within their bounds.
#include "chart_fuzz.h"

#include "chart/chart_file.h"
#include "physics/humid_air.h"
#include "selftest/comparison_artefacts.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzchart::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<selftest::TScenariuszArtefaktow> scenariusze = selftest::PodzielNaScenariusze(QString::fromUtf8(bytes));
    for (qsizetype i = 0; i < scenariusze.size(); ++i) {
        const selftest::TScenariuszArtefaktow& s = scenariusze.at(i);
        if (s.Komendy.isEmpty() || s.Id.contains(u'|')) std::abort();
        if (i > 0 && scenariusze.at(i - 1).Id == s.Id) std::abort();
        for (const QString& k : s.Komendy) {
            QString sciezka;
            if (k.isEmpty() || (selftest::KomendaWczytaniaWykresu(k, sciezka) && sciezka != sciezka.trimmed())) std::abort();
        }
    }

    fuzzchart::Empty(size > 0 ? data[0] : 0);
    try {
        selftest::WczytajWykresArtefaktuZBajtow(bytes);
    } catch (const std::runtime_error&) {
        if (IlePunktow != 0) std::abort();  // a refusal leaves the chart as it was
        return 0;
    }
    if (bytes.size() < RozmiarRekorduWykresu) std::abort();
    if (IlePunktow > MaksPunktow || IlePrzemian > MaksPrzemian || IleWspolczynnikow > MaksLiniiKierunkowych) std::abort();
    if (!(CisnienieBarometryczne > 0) || !std::isfinite(CisnienieBarometryczne)) std::abort();
    const auto& u = UstawieniaWykresu;
    for (const TUpDown* d : {&u.UpDown1, &u.UpDown2, &u.UpDown3})
        if (d->Position < d->Min || d->Position > d->Max) std::abort();
    return 0;
}
