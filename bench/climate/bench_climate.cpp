// Speed of the annual frequency map: the grid counted over 8760 hours against
// a plain count of the same cells in an ordered map (the reference form kept
// here), and a 1600 × 900 map redraw with the kept cell bitmap against the
// same redraw rebuilding the bitmap each time (counters ref_ms and x_ref).
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/view.h"
#include "climate/climate_map.h"
#include "climate/epw_fixture.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "climate/frequency_map.h"
#include "physics/humid_air.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <map>

namespace {

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

// A year of hours over the whole chart, the map on at 1600 × 900.
void Przygotuj()
{
    using namespace climate;
    WczytajEPWZDanych(epwtest::Rok(8760, [](int i) {
        return 8 - 12 * std::cos(2 * M_PI * (i / 24.0 - 15) / 365) + 5 * std::sin(2 * M_PI * (i % 24 - 9) / 24.0);
    }));
    PlikKlimatu = PlikEPW = QStringLiteral("/bench.epw");
    MapaKlimatuWczytana = true;
    RodzajMapyKlimatu = 1;
    StanOknaGlownego.CheckBox9 = true;
    UstawieniaWykresu.CheckBox33 = false;
    ZakresOsi = TZakresOsi{40, -30, 35, 0};
    SzerokoscWykresu = 1600;
    WysokoscWykresu = 900;
    SkalaPozioma = 1540.0 / 35;
    SkalaPionowa = 840.0 / 70;
    UstawRozmiarObrazuWykresu(1600, 900);
    ObrazWykresu.fill(Qt::white);
}

// The reference count: each hour's cell looked up in an ordered map.
int SiatkaOdniesienia()
{
    using namespace climate;
    std::map<std::pair<int, int>, int> komorki;
    const double p = 101325, T0 = ZakresOsi.TMin;
    for (int h = 1; h <= IleGodzinEPW; ++h) {
        const double ps = cisnienie_nasycenia(GodzinyEPW[h].T), phi = GodzinyEPW[h].RH / 100;
        const double x = std::max(0.0, 1000 * kMolarMassRatio * phi * ps / (p - phi * ps));
        ++komorki[{int(std::trunc((GodzinyEPW[h].T - T0) / 1.0)), int(std::trunc(x / 0.5))}];
    }
    return int(komorki.size());
}

void BM_SiatkaMapy(benchmark::State& state)
{
    Przygotuj();
    const double start = CpuMs();
    for (auto _ : state) {
        climate::SiatkaMapyAktualna = false;
        climate::ZbudujSiatkeMapy();
        benchmark::DoNotOptimize(climate::MaksKomorkiMapy);
    }
    const double zmierzony = (CpuMs() - start) / double(state.iterations());
    const double s2 = CpuMs();
    for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(SiatkaOdniesienia());
    const double odniesienie = (CpuMs() - s2) / 20;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
}
BENCHMARK(BM_SiatkaMapy)->Unit(benchmark::kMicrosecond);

void BM_MapaPrzerysowanie(benchmark::State& state)
{
    Przygotuj();
    climate::RysujMapeCzestosci();
    const double start = CpuMs();
    for (auto _ : state) climate::RysujMapeCzestosci();
    const double zmierzony = (CpuMs() - start) / double(state.iterations());
    const double s2 = CpuMs();
    for (int i = 0; i < 10; ++i) {
        climate::BitmapaMapyAktualna = false;
        climate::RysujMapeCzestosci();
    }
    const double odniesienie = (CpuMs() - s2) / 10;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
}
BENCHMARK(BM_MapaPrzerysowanie)->Unit(benchmark::kMillisecond);

}  // namespace
