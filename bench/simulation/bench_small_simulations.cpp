// Speed of the small room runs without their charts: 10^6 steps of the CO2
// run in the profile mode (every step looks up its hour's windows) and in the
// constant mode, and 10^6 steps of the overpressure run (a leak law of two
// powers and a root each step).
#include "simulation/engine/co2_room.h"
#include "simulation/engine/room_overpressure.h"

#include <benchmark/benchmark.h>

using namespace simulation;

namespace {

void BM_CO2Run(benchmark::State& state)
{
    const bool profil = state.range(0) != 0;
    // An office day: two people 8..16 from minute 15, ventilation 7..18.
    const ProfilCO2 p = CzytajProfilCO2([](int s, int w, int h) -> QString {
        if (s == 0) return w == 1 ? (h >= 8 && h < 16 ? "2" : "0") : w == 2 ? "15" : "60";
        return w == 1 ? (h >= 7 && h < 18 ? "120" : "0") : w == 2 ? "0" : "60";
    });
    const double e1 = EmisjaCO2Osoby(WspolczynnikMET(4));
    const std::int64_t n = 1'000'000;
    const double dt = 10, v = 350, cs = 786;
    for (auto _ : state) {
        double c = 786;
        for (std::int64_t i = 0; i <= n; ++i) {
            const double t = double(i) * dt;
            double vs = 50, e = e1;
            if (profil) {
                const ObsadaCO2 o = ObsadaProfilu(p, t);
                vs = o.vs;
                e = o.n * e1;
            }
            c += KrokCO2(c, cs, vs, e, v, dt);
        }
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_CO2Run)->Arg(0)->Arg(1)->ArgNames({"profil"})->Unit(benchmark::kMillisecond);

void BM_OverpressureRun(benchmark::State& state)
{
    // The designed room, run for 1000 s at 1 ms: the leaks flow from the first step on.
    WejscieNadcisnienia w;
    const std::int64_t n = LiczbaKrokowNadcisnienia(1000, w.dt);
    for (auto _ : state) {
        SymulacjaNadcisnienia s(w);
        for (std::int64_t i = 0; i <= n; ++i) benchmark::DoNotOptimize(s.Krok());
        benchmark::DoNotOptimize(s.Cisnienie());
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_OverpressureRun)->Unit(benchmark::kMillisecond);

}  // namespace
