#pragma once
// Measures a chart step against the same step with the kept background bypassed
// (TloWykresuBezPamieci), in the same program run: the counters ref_ms (the
// reference's time per step [ms]) and x_ref (reference time / measured time).
#include "chart/redraw.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

inline void ZmierzZOdniesieniem(benchmark::State& state, const std::function<void()>& krok)
{
    using Zegar = std::chrono::steady_clock;
    const auto ms = [](Zegar::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    krok();  // the first step fills what later ones keep
    const Zegar::time_point start = Zegar::now();
    for (auto _ : state) krok();
    const double zmierzony = ms(Zegar::now() - start) / double(state.iterations());
    TloWykresuBezPamieci = true;
    const int powtorzenia = int(std::clamp<benchmark::IterationCount>(state.iterations(), 5, 30));
    krok();
    const Zegar::time_point startOdniesienia = Zegar::now();
    for (int i = 0; i < powtorzenia; ++i) krok();
    const double odniesienie = ms(Zegar::now() - startOdniesienia) / powtorzenia;
    TloWykresuBezPamieci = false;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
}
