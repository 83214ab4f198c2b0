#pragma once
// The test command runs every benchmark once under the sanitizers with
// VY_BENCH_SMOKE set, to see that it still runs; a benchmark that fixes its own
// iteration count asks for it through Iteracje, so that run stays short.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace vybench {

// `n` when timed, 1 in the test command's run.
inline benchmark::IterationCount Iteracje(benchmark::IterationCount n)
{
    return std::getenv("VY_BENCH_SMOKE") ? 1 : n;
}

}  // namespace vybench
