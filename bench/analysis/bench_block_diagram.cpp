// Speed of the block diagram at the end of a redraw: 1600 x 900, eight process
// chains on the chart (two of them analysed systems with recovery and their
// exhaust rows), each loaded and drawn as its own panel. Measured as the whole
// refresh with the diagram against the same refresh without it, in the same
// run: counters ref_ms (the refresh without the diagram [ms]) and x_ref
// (that time / the time with the diagram).
#include "analysis/block_diagram_drawing.h"
#include "analysis/block_diagram_state.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/refresh.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

void Punkt(const QString& nazwa, double t, double x, const char* kod)
{
    ++IlePunktow;
    TPunktWykresu& p = Wykres.Punkty[IlePunktow];
    p.Nazwa = nazwa;
    p.T = t;
    p.X = x;
    p.KodPrzemiany = kod;
    PrzeliczPunkt(IlePunktow);
}

void Przemiana(const QString& a, const QString& b)
{
    ++IlePrzemian;
    TPrzemianaWykresu& p = Wykres.Przemiany[IlePrzemian];
    p.Nazwa = a + u'-' + b;
    p.Punkt1 = a;
    p.Punkt2 = b;
    p.Rysuj = true;
    p.V = 2000;
}

// Two analysed systems of four processes and six hand-drawn chains of two: 20 processes.
void OsiemLancuchow()
{
    WyczyscTabeleWykresu();
    UstawieniaWykresu = TUstawieniaWykresu{};
    StanOknaGlownego.SzerokoscObrazu = 1600;
    StanOknaGlownego.WysokoscObrazu = 900;
    analysis::ZapisaneUklady.clear();
    for (const QString& s : {QString(), QStringLiteral("_2")}) {
        const char* kody[] = {"", "ODZYSK", "CHLODZENIE", "GRZANIE", "NAWIEW"};
        const char* nazwy[] = {"OA", "HR", "CC", "HC", "RA"};
        for (int i = 0; i < 5; ++i) Punkt(nazwy[i] + s, 5 * i, 0.004, kody[i]);
        for (int i = 0; i < 4; ++i) Przemiana(nazwy[i] + s, nazwy[i + 1] + s);
        analysis::TZapisanyUklad u;
        u.Klucz = s;
        u.NawiewnoWywiewny = u.Odzysk = u.SekcjeWywiewu = true;
        u.IleSekcjiWywiewu = 1;
        u.RodzajeWywiewu[0] = 4;
        u.PrzeplywWywiewu = u.PrzeplywWyrzutu = u.PrzeplywCzerpni = 1900;
        analysis::ZapisaneUklady.push_back(u);
    }
    for (int c = 1; c <= 6; ++c) {
        const QString a = QStringLiteral("A%1").arg(c), b = QStringLiteral("B%1").arg(c), d = QStringLiteral("C%1").arg(c);
        Punkt(a, 2 * c, 0.006, "");
        Punkt(b, 2 * c + 4, 0.006, "GRZANIE");
        Punkt(d, 2 * c + 8, 0.006, "NAWIEW");
        Przemiana(a, b);
        Przemiana(b, d);
        if (IlePrzemian >= MaksPrzemian) break;
    }
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

void BM_OdswiezenieZeSchematem(benchmark::State& state)
{
    OsiemLancuchow();
    KrokiOdswiezania = TKrokiOdswiezania{};
    KrokiOdswiezania.rysujSchematBlokowy = [] { analysis::RysujSchematBlokowy(); };
    OdswiezWykres();
    if (analysis::ZbudujLancuchyPrzemian() != 8 || analysis::ObszaryBlokow.empty()) {
        state.SkipWithError("the chart does not give eight drawn chains");
        return;
    }
    const double start = CpuMs();
    for (auto _ : state) OdswiezWykres();
    const double zmierzony = (CpuMs() - start) / double(state.iterations());

    KrokiOdswiezania.rysujSchematBlokowy = nullptr;
    const int powtorzenia = int(std::clamp<benchmark::IterationCount>(state.iterations(), 5, 30));
    OdswiezWykres();
    const double startOdniesienia = CpuMs();
    for (int i = 0; i < powtorzenia; ++i) OdswiezWykres();
    const double odniesienie = (CpuMs() - startOdniesienia) / powtorzenia;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
    KrokiOdswiezania = TKrokiOdswiezania{};
}
BENCHMARK(BM_OdswiezenieZeSchematem)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The diagram alone on the finished picture: where its share of the refresh goes.
void BM_SamSchemat(benchmark::State& state)
{
    OsiemLancuchow();
    KrokiOdswiezania = TKrokiOdswiezania{};
    OdswiezWykres();
    for (auto _ : state) analysis::RysujSchematBlokowy();
    state.counters["bloki"] = double(analysis::ObszaryBlokow.size());
}
BENCHMARK(BM_SamSchemat)->Unit(benchmark::kMillisecond);

}  // namespace
