#pragma once
// Measures a chart step against the same step with the kept background bypassed
// (TloWykresuBezPamieci), in the same program run: the counters ref_ms (the
// reference's CPU time per step [ms]) and x_ref (reference CPU time / measured
// CPU time). CPU time, as the benchmark's CPU column, keeps the ratio steady
// on a machine shared with other work.
#include "chart/redraw.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

inline void ZmierzZOdniesieniem(benchmark::State& state, const std::function<void()>& krok)
{
    const auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
    };
    krok();  // the first step fills what later ones keep
    const double start = cpuMs();
    for (auto _ : state) krok();
    const double zmierzony = (cpuMs() - start) / double(state.iterations());
    TloWykresuBezPamieci = true;
    const int powtorzenia = int(std::clamp<benchmark::IterationCount>(state.iterations(), 5, 30));
    krok();
    const double startOdniesienia = cpuMs();
    for (int i = 0; i < powtorzenia; ++i) krok();
    const double odniesienie = (cpuMs() - startOdniesienia) / powtorzenia;
    TloWykresuBezPamieci = false;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
}
