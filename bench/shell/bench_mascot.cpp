// Speed of the mascot: one frame of every pose in both themes (the tours draw
// one every 25 ms on the UI thread), against the reference of the least a
// frame costs: filling the 52 × 52 bitmap and drawing one disc.
#include "chart/theme.h"
#include "shell/mascot.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_KlatkaMaskotki(benchmark::State& state)
{
    CiemnyMotyw = state.range(0) != 0;
    QImage obraz;
    int takt = 0;
    for (auto _ : state) {
        for (int stan = 0; stan <= 21; ++stan) RysujMaskote(obraz, 0xFFFFFF, takt, takt % 3, takt % 5 == 0, stan);
        ++takt;
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 22);
    CiemnyMotyw = false;
}
BENCHMARK(BM_KlatkaMaskotki)->Arg(0)->Arg(1);

void BM_Odniesienie(benchmark::State& state)
{
    QImage obraz(52, 52, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int stan = 0; stan <= 21; ++stan) {
            obraz.fill(Qt::white);
            QPainter p(&obraz);
            p.setBrush(QColor(255, 215, 0));
            p.drawEllipse(QRect(11, 11, 29, 29));
        }
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 22);
}
BENCHMARK(BM_Odniesienie);

}  // namespace
