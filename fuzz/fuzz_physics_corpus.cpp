// The physics corpus and the engine's summary line on any bytes: the text read
// as "testy_fizyka.txt" (lines, modes, scenarios, the trial and the drawn
// command of each), and every line of it judged as a summary line in both
// modes, with the values the judge reads, as the result lines it gives.
#include "selftest/drawn_invariants.h"
#include "selftest/physics_corpus.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QStringList linie = selftest::LinieKorpusuFizyki(tekst);
    if (selftest::LiczbaScenariuszyFizyki(linie) > linie.size()) std::abort();
    for (const QString& l : linie) {
        const QString t = l.trimmed();
        if (selftest::RodzajLiniiKorpusu(t) == selftest::TLiniaKorpusu::Scenariusz) {
            // A scenario always runs as a trial, and is drawn without its trial word.
            if (!selftest::KomendaProbna(t).contains(QLatin1String("probny"), Qt::CaseInsensitive)) std::abort();
            selftest::ScenariuszNaWykres(t);
        }
        for (const char* klucz : {"tnaw_c", "tpom_c", "zyski_q_kw", "zyski_mw_kgh", "xnaw_gkg", "xpom_gkg", "rh_cel_pct",
                                  "rh_uzyskane_pct"})
            selftest::WartoscZPodsumowania(l, QLatin1String(klucz));
        for (const bool odpornosc : {false, true}) {
            selftest::TWejscieOcenyFizyki w;
            w.Podsumowanie = l;
            w.Odpornosc = odpornosc;
            w.Komenda = t;
            w.Odpowiedz = t;
            const selftest::TOcenaFizyki o = selftest::OcenScenariuszFizyki(w);
            // Every finding of a judged summary closes with "; ".
            if (!l.isEmpty() && !o.Blad.isEmpty() && !o.Blad.endsWith(QLatin1String("; "))) std::abort();
            const QStringList wynik = selftest::LinieScenariuszaFizyki(t, o, l);
            if (wynik.size() < o.Info.size() + 1) std::abort();
        }
    }
    return 0;
}
