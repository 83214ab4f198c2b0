// Speed of the point recompute and of the cursor read-out over a grid of chart
// states: both run their dew-point and wet-bulb stepping searches every time
// (the read-out on every mouse move over the chart).
#include "chart/chart_document.h"

#include <benchmark/benchmark.h>

namespace {

// t from −20 to 50 °C, x from 0 to 30 g/kg, at 101325 Pa and at 85000 Pa.
struct Siatka {
    static constexpr int kT = 15, kX = 7;
    double t(int i) const { return -20 + 5.0 * i; }
    double x(int j) const { return 0.005 * j; }
};

void BM_PrzeliczPunkt(benchmark::State& state)
{
    CisnienieBarometryczne = double(state.range(0));
    const Siatka s;
    IlePunktow = MaksPunktow;
    for (auto _ : state) {
        for (int i = 0; i < Siatka::kT; ++i) {
            for (int j = 0; j < Siatka::kX; ++j) {
                TPunktWykresu& p = Wykres.Punkty[1 + (i * Siatka::kX + j) % MaksPunktow];
                p.T = s.t(i);
                p.X = s.x(j);
                PrzeliczPunkt(1 + (i * Siatka::kX + j) % MaksPunktow);
                benchmark::DoNotOptimize(p.TM);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Siatka::kT * Siatka::kX);
}
BENCHMARK(BM_PrzeliczPunkt)->Arg(101325)->Arg(85000);

void BM_ObliczWlasnosciPodKursorem(benchmark::State& state)
{
    CisnienieBarometryczne = double(state.range(0));
    const Siatka s;
    for (auto _ : state) {
        for (int i = 0; i < Siatka::kT; ++i) {
            for (int j = 0; j < Siatka::kX; ++j) {
                ObliczWlasnosciPodKursorem(s.t(i), s.x(j));
                benchmark::DoNotOptimize(WartosciPodKursorem.TM);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Siatka::kT * Siatka::kX);
}
BENCHMARK(BM_ObliczWlasnosciPodKursorem)->Arg(101325)->Arg(85000);

}  // namespace
