// Benchmarks that end each way the smoke run must tell apart; the smoke run's
// own test picks one with a filter. Built only for that test.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

void BM_Spokojny(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(++n);
}
BENCHMARK(BM_Spokojny)->Arg(1)->Arg(1000);

void BM_ZBledem(benchmark::State& state)
{
    for (auto _ : state) {
        state.SkipWithError("the year did not finish");
        break;
    }
}
BENCHMARK(BM_ZBledem);

void BM_Upadek(benchmark::State& state)
{
    for (auto _ : state) std::abort();
}
BENCHMARK(BM_Upadek);

// A read one past the end of a heap block: AddressSanitizer stops the program.
void BM_PozaBlokiem(benchmark::State& state)
{
    std::vector<int> v(4, 1);
    volatile std::size_t i = v.size();
    for (auto _ : state) benchmark::DoNotOptimize(v.data()[i]);
}
BENCHMARK(BM_PozaBlokiem);

}  // namespace
