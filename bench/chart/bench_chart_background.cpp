// Speed of the chart's background pass (grid, isolines on the drawing layer,
// margins, axis labels) on a 1600 × 900 image in both layouts, and of the
// relative-humidity walk alone, which dominates it.
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/redraw.h"
#include "chart/view.h"

#include <QGuiApplication>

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
    for (auto _ : state) RysujWykres();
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

}  // namespace

// The chart's texts need a GUI application object; the offscreen platform
// serves without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
