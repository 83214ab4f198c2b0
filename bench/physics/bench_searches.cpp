// The chart's dew-point and wet-bulb searches against their step-by-step forms, on
// the chart states of the point benchmarks (t −20..50 °C, x 0..30 g/kg, at 101325
// and 85000 Pa) and on dry, hot states where the wet-bulb walk is longest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "physics/humid_air.h"

namespace {

using E = long double;
constexpr int kStepCap = 20001;

// ---- the step-by-step forms, as the program had them

double PunktRosyKrokami(double x, double p)
{
    double t = -40.0;
    int steps = 0;
    for (;;) {
        t += 0.1;
        const double fi = wilgotnosc(x, cisnienie_nasycenia(t), p);
        ++steps;
        if (fi < 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return t;
}

double TempMokraKrokami(double x, double t, double p)
{
    const E h0 = entalpia(x, t);
    double tp = t;
    int steps = 0;
    for (;;) {
        tp -= 0.01;
        const E ps = cisnienie_nasycenia(tp);
        const E xp = (h0 - 1.005L * tp) / (1.84L * tp + 2501.0L);
        const double fi = double((E(p) / ps) * (xp / (xp + 0.621945L)));
        ++steps;
        if (fi >= 1 || std::isnan(fi) || steps >= kStepCap) break;
    }
    return tp + 0.01;
}

struct Stan {
    double t, x;
};

// Arg 0: the chart grid (15 × 7 states); arg 1: dry hot air, 60..200 °C at 1..5 g/kg.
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
    const double p = state.range(1);
    for (auto _ : state)
        for (const Stan& s : stany) benchmark::DoNotOptimize(f(s, p));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stany.size()));
}

void BM_DewPoint(benchmark::State& st) { Przebieg(st, [](const Stan& s, double p) { return punkt_rosy(s.x, p); }); }
void BM_DewPoint_Reference(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return PunktRosyKrokami(s.x, p); });
}
void BM_WetBulb(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return temp_mokra(s.x, s.t, p); });
}
void BM_WetBulb_Reference(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return TempMokraKrokami(s.x, s.t, p); });
}

}  // namespace

#define PARY(b) BENCHMARK(b)->Args({0, 101325})->Args({0, 85000})->Args({1, 101325})
PARY(BM_DewPoint);
PARY(BM_DewPoint_Reference);
PARY(BM_WetBulb);
PARY(BM_WetBulb_Reference);
