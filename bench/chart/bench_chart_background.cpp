// Speed of the chart's background pass (grid, isolines on the drawing layer,
// margins, axis labels) on a 1600 × 900 image in both layouts, drawn afresh
// each time, of the relative-humidity walk alone, which dominates it, of the
// label layout pass with 50 points and 20 drawn processes, of the undo change
// detector on a full chart, and of a full redraw with 20 coil curves and 19
// direction lines (with the kept background, against the same redraw drawing
// it afresh: counters ref_ms and x_ref).
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/redraw.h"
#include "chart/view.h"
#include "chart/point_labels.h"
#include "chart/undo.h"

#include "bench_reference.h"

#include <benchmark/benchmark.h>

namespace {

void PrzygotujWidok(int uklad)
{
    StanOknaGlownego.ComboBox2 = uklad;
    StanOknaGlownego.SzerokoscObrazu = 1600;
    StanOknaGlownego.WysokoscObrazu = 900;
    AktualizujWidok();
}

void BM_TloWykresu(benchmark::State& state)
{
    PrzygotujWidok(int(state.range(0)));
    TloWykresuBezPamieci = true;
    for (auto _ : state) RysujWykres();
    TloWykresuBezPamieci = false;
}
BENCHMARK(BM_TloWykresu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LiniaWilgotnosci(benchmark::State& state)
{
    PrzygotujWidok(int(state.range(0)));
    for (auto _ : state) {
        RozpocznijWarstweGDIPlus();
        RysujLinieStalejWilgotnosci(0.5);
        ZakonczWarstweGDIPlus();
    }
}
BENCHMARK(BM_LiniaWilgotnosci)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 50 points spread over the chart and 20 drawn processes between them.
void PelnyWykres()
{
    IlePunktow = MaksPunktow;
    for (int i = 1; i <= MaksPunktow; ++i) {
        TPunktWykresu& p = Wykres.Punkty[i];
        p.Nazwa = QStringLiteral("P%1").arg(i);
        p.T = -20 + (i * 7) % 60;
        p.X = 0.0005 * ((i * 13) % 30);
        PrzeliczPunkt(i);
    }
    IlePrzemian = MaksPrzemian;
    for (int i = 1; i <= MaksPrzemian; ++i) {
        TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        pr.Punkt1 = Wykres.Punkty[i].Nazwa;
        pr.Punkt2 = Wykres.Punkty[i + 20].Nazwa;
        pr.Nazwa = pr.Punkt1.str() + QStringLiteral("-") + pr.Punkt2.str();
        pr.Rysuj = true;
    }
    for (int i = 1; i <= MaksElementow; ++i) Elementy[i].Rodzaj = 2;
    IleElementow = MaksElementow;
}

void BM_UkladOpisow(benchmark::State& state)
{
    PrzygotujWidok(0);
    PelnyWykres();
    for (auto _ : state) RysujOpisyPunktow();
}
BENCHMARK(BM_UkladOpisow)->Unit(benchmark::kMillisecond);

void BM_PelnePrzerysowanie(benchmark::State& state)
{
    PrzygotujWidok(0);
    PelnyWykres();
    // Wet cooling everywhere, so every process is drawn as a coil curve.
    for (int i = 21; i <= 40; ++i) {
        Wykres.Punkty[i].T = Wykres.Punkty[i - 20].T - 8;
        Wykres.Punkty[i].X = Wykres.Punkty[i - 20].X * 0.8;
        Wykres.Punkty[i].KodPrzemiany = "CHLODZENIE";
        PrzeliczPunkt(i);
    }
    IleWspolczynnikow = 19;
    for (int i = 1; i <= 19; ++i) {
        Wykres.Wspolczynniki[i].Nazwa = QStringLiteral("E%1").arg(i);
        Wykres.Wspolczynniki[i].Wartosc = 1000.0 * i - 5000;
        Wykres.Wspolczynniki[i].PunktPrzeciecia = Wykres.Punkty[i].Nazwa;
        Wykres.Wspolczynniki[i].Rysuj = true;
    }
    ZmierzZOdniesieniem(state, [] {
        PrzeliczWykresPrzedRysowaniem();
        RysujWykres();
    });
}
BENCHMARK(BM_PelnePrzerysowanie)->Unit(benchmark::kMillisecond);

void BM_DetektorCofania(benchmark::State& state)
{
    PelnyWykres();
    RejestrujStanDoCofniecia();
    for (auto _ : state) RejestrujStanDoCofniecia();
}
BENCHMARK(BM_DetektorCofania)->Unit(benchmark::kMicrosecond);

}  // namespace
