// Speed of the CO2 room run without its charts: 10^6 steps of the profile
// mode (every step looks up its hour's windows) and of the constant mode.
#include "simulation/engine/co2_room.h"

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

}  // namespace
