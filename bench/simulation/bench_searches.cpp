// The room simulation's wet-bulb and dew-point searches against their step-by-step
// forms, on room and outdoor states (t −20..50 °C, x 0..30 g/kg, at 101325 and
// 85000 Pa) and on dry, hot states where the wet-bulb walk is longest.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "reference_searches.h"
#include "simulation/engine/routines.h"

namespace {

struct Stan {
    double t, x;
};

// Arg 0: the grid of room and outdoor states (15 × 7); arg 1: dry hot air,
// 60..200 °C at 1..5 g/kg.
std::vector<Stan> Stany(int zestaw)
{
    std::vector<Stan> s;
    if (zestaw == 0) {
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 7; ++j) s.push_back({-20 + 5.0 * i, 0.005 * j});
    } else {
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 5; ++j) s.push_back({60 + 10.0 * i, 0.001 * (j + 1)});
    }
    return s;
}

template <class F>
void Przebieg(benchmark::State& state, F&& f)
{
    const std::vector<Stan> stany = Stany(static_cast<int>(state.range(0)));
    const double p = static_cast<double>(state.range(1));
    for (auto _ : state)
        for (const Stan& s : stany) benchmark::DoNotOptimize(f(s, p));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stany.size()));
}

void BM_SimDewPoint(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return simulation::PunktRosy48(s.x, p); });
}
void BM_SimDewPoint_Reference(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return ref::PunktRosy48(s.x, p); });
}
void BM_SimWetBulb(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return simulation::TempMokra48(s.x, s.t, p); });
}
void BM_SimWetBulb_Reference(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return ref::TempMokra48(s.x, s.t, p); });
}

}  // namespace

#define PARY(b) BENCHMARK(b)->Args({0, 101325})->Args({0, 85000})->Args({1, 101325})
PARY(BM_SimDewPoint);
PARY(BM_SimDewPoint_Reference);
PARY(BM_SimWetBulb);
PARY(BM_SimWetBulb_Reference);
