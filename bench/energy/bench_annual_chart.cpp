// The energy calculator's annual chart over a whole year of results at
// 1600 × 600 px: its content (one value per pixel column), and content plus the
// offscreen QCustomPlot replot, for the whole year and a week zoomed in. The
// reference in the same run is the content drawn hour by hour (a plot as wide as
// the year): counter x_godzinowo is its time over ours.
#include "energy/annual_chart.h"
#include "energy/balance.h"
#include "energy/shared_values.h"
#include "energy/ui/annual_chart_view.h"

#include "common/smoke.h"

#include <benchmark/benchmark.h>


#include <qcustomplot.h>

#include <chrono>
#include <cmath>

using namespace energy;

namespace {

// A year of finished results: a seasonal and daily temperature swing, heat in the
// cold hours, cooling in the warm ones, fans always, some CO2.
void UstawRok()
{
    for (int h = 1; h <= kGodzinRoku; ++h) {
        const double t = 8 - 16 * std::cos(2 * M_PI * (h - 480) / 8760.0) + 5 * std::sin(2 * M_PI * (h % 24 - 9) / 24.0);
        GodzinyKlimatu21[h] = TGodzinaKlimatu21{h, 1 + (h - 1) / 744, 1 + ((h - 1) / 24) % 28, 1 + (h - 1) % 24, t, 70,
                                                0, 0, 0, 100000};
        TabeleGodzinowe21.EhU[h] = TabeleGodzinowe21.EhE[h] = std::max(0.0, 15 - t) * 0.4;
        TabeleGodzinowe21.EcU[h] = TabeleGodzinowe21.EcE[h] = std::max(0.0, t - 20) * 0.5;
        TabeleGodzinowe21.EfU[h] = TabeleGodzinowe21.EfE[h] = 1.2;
        TabeleGodzinowe21.CO2[h] = 0.0004;
    }
    IleGodzinKlimatu21 = IleGodzinWykresu = kGodzinRoku;
    CisnienieObliczen = 100000;
    WynikiGotowe = true;
}

TForm21Model& Skladniki()
{
    static TForm21Model m = [] {
        TForm21Model o;
        for (int b : {15, 16, 18, 19}) o.SetCheckBox(b, true);
        return o;
    }();
    return m;
}

TWejscieWykresu Wejscie(int W, int H)
{
    TWejscieWykresu we;
    we.W = W;
    we.H = H;
    we.Okno = &Skladniki();
    we.SzerokoscTekstu = [](const QString& t) { return 5 * int(t.size()); };
    return we;
}

// The view: 0 the whole year, 1 a week in May.
void Widok(int rodzaj)
{
    PierwszaGodzinaWykresu = rodzaj ? 3000 : 1;
    OstatniaGodzinaWykresu = rodzaj ? 3167 : kGodzinRoku;
}

template <class F>
double Sekundy(F&& f, int ile)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < ile; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / ile;
}

void BM_TrescWykresu(benchmark::State& state)
{
    UstawRok();
    const TWejscieWykresu we = Wejscie(1600, 600);
    for (auto _ : state) {
        Widok(int(state.range(0)));
        const TTrescWykresu c = PoliczWykresRoczny(we);
        benchmark::DoNotOptimize(c.KolumnaMax.data());
    }
    // The same content with a column per hour.
    const TWejscieWykresu godzinowo = Wejscie(kGodzinRoku + 140, 600);
    const int ile = int(vybench::Iteracje(5));
    const double nasze = Sekundy([&] { Widok(int(state.range(0))); PoliczWykresRoczny(we); }, ile);
    const double wzor = Sekundy([&] { Widok(int(state.range(0))); PoliczWykresRoczny(godzinowo); }, ile);
    state.counters["x_godzinowo"] = nasze > 0 ? wzor / nasze : 0;
}
BENCHMARK(BM_TrescWykresu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RysujWykres(benchmark::State& state)
{
    UstawRok();
    QCustomPlot wykres;
    wykres.resize(1600, 600);
    const TWejscieWykresu we = Wejscie(1600, 600);
    for (auto _ : state) {
        Widok(int(state.range(0)));
        RysujWykresRoczny(&wykres, PoliczWykresRoczny(we));
    }
    state.counters["graphs"] = wykres.graphCount();
}
BENCHMARK(BM_RysujWykres)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(vybench::Iteracje(10));

}  // namespace
