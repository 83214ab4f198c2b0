// Speed of the cursor read-out (state, wet-bulb search in 0.01 K steps and the
// nine panel texts) at a hot and a frosty cursor position.
#include "chart/cursor_readout.h"
#include "physics/humid_air.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OdczytKursora(benchmark::State& state)
{
    CisnienieBarometryczne = 101325;
    const double t = double(state.range(0));
    const double x = t > 0 ? 0.020 : 0.0005;
    for (auto _ : state) {
        ObliczOdczytKursora(t, x);
        benchmark::DoNotOptimize(TekstyOdczytuKursora());
    }
}
BENCHMARK(BM_OdczytKursora)->Arg(60)->Arg(-20);

}  // namespace

BENCHMARK_MAIN();
