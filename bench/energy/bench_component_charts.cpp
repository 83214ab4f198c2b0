// The component charts window's activation offscreen: six series of 8760
// hours rebuilt from the hourly state series and the three charts replotted.
// The reference in the same run fills the same six series point by point, as a
// chart fed hour by hour would: counter x_punktami is its time over ours.
#include "energy/balance.h"
#include "energy/shared_values.h"
#include "energy/ui/component_charts_window.h"

#include "common/smoke.h"

#include <benchmark/benchmark.h>


#include <qcustomplot.h>

#include <chrono>
#include <cmath>

using namespace energy;

namespace {

void UstawSerie()
{
    for (int k = 0; k < kPunktowStanu; ++k)
        for (int h = 1; h <= kGodzinRoku; ++h) {
            TGodz[k][h] = 8 - 16 * std::cos(2 * M_PI * h / 8760.0) + k;
            RHGodz[k][h] = 60 + 20 * std::sin(2 * M_PI * h / 24.0);
            XGodz[k][h] = 0.006 + 0.0001 * k;
        }
}

double Punktami(TForm44& okno)
{
    const auto start = std::chrono::steady_clock::now();
    QCPGraph* const g[6] = {okno.Series1, okno.Series2, okno.LineSeries1, okno.Series4, okno.LineSeries2, okno.Series3};
    const TSeriaStanow* z[3] = {&TGodz, &RHGodz, &XGodz};
    for (int j = 0; j < 6; ++j) {
        g[j]->data()->clear();
        const int k = j % 2 == 0 ? TrybWykresuSkladnika : 0;
        for (int h = 1; h <= kGodzinRoku; ++h) g[j]->addData(h, (*z[j / 2])[k][h] * (j >= 4 ? 1000 : 1));
    }
    for (QCustomPlot* w : {okno.Chart1, okno.Chart2, okno.Chart3}) {
        w->rescaleAxes();
        w->replot();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AktywacjaWykresowSkladnika(benchmark::State& state)
{
    UstawSerie();
    TrybWykresuSkladnika = 5;
    TForm44 okno;
    okno.resize(1000, 760);
    double nasze = 0, odniesienie = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        okno.FormActivate();
        for (QCustomPlot* w : {okno.Chart1, okno.Chart2, okno.Chart3}) w->replot();
        nasze += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        odniesienie += Punktami(okno);
        state.ResumeTiming();
    }
    state.counters["points"] = 6.0 * okno.Series1->dataCount();
    state.counters["x_punktami"] = nasze > 0 ? odniesienie / nasze : 0;
}
BENCHMARK(BM_AktywacjaWykresowSkladnika)->Unit(benchmark::kMillisecond)->Iterations(vybench::Iteracje(20));

}  // namespace
