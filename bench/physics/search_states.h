#pragma once
// The air states the search benchmarks walk: the chart grid (t −20..50 °C, x 0..30
// g/kg) and dry, hot air (60..200 °C at 1..5 g/kg), and the loop that runs one search
// over them at the benchmark's pressure [Pa].
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_stany {

struct Stan {
    double t, x;  // [°C], [kg/kg]
};

// Arg 0: the chart grid (15 × 7 states); arg 1: dry hot air, 60..200 °C at 1..5 g/kg.
inline std::vector<Stan> Stany(int zestaw)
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

// Runs f(state, p) over the set state.range(0) at the pressure state.range(1).
template <class F>
void Przebieg(benchmark::State& state, F&& f)
{
    const std::vector<Stan> stany = Stany(static_cast<int>(state.range(0)));
    const double p = static_cast<double>(state.range(1));
    for (auto _ : state)
        for (const Stan& s : stany) benchmark::DoNotOptimize(f(s, p));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stany.size()));
}

}  // namespace bench_stany
