// The chart's dew-point and wet-bulb searches against their step-by-step forms, on
// the chart states of the point benchmarks (t −20..50 °C, x 0..30 g/kg, at 101325
// and 85000 Pa) and on dry, hot states where the wet-bulb walk is longest; and the
// cursor read-out, which runs both on every mouse move over the chart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "physics/humid_air.h"
#include "search_states.h"
#include "reference_searches.h"

namespace {

using bench_stany::Przebieg;
using bench_stany::Stan;

void BM_DewPoint(benchmark::State& st) { Przebieg(st, [](const Stan& s, double p) { return punkt_rosy(s.x, p); }); }
void BM_DewPoint_Reference(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return ref::punkt_rosy(s.x, p); });
}
void BM_WetBulb(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return temp_mokra(s.x, s.t, p); });
}
void BM_WetBulb_Reference(benchmark::State& st)
{
    Przebieg(st, [](const Stan& s, double p) { return ref::temp_mokra(s.x, s.t, p); });
}

// ObliczWlasnosciPodKursorem with the step-by-step searches.
void PodKursoremWzorcowo(double t, double x)
{
    const double p = CisnienieBarometryczne;
    TWartosciPodKursorem w;
    w.H = entalpia_hx(x, t);
    w.Ro = gestosc(x, t, p);
    w.Ps = cisnienie_nasycenia(t);
    w.RH = wilgotnosc(x, w.Ps, p);
    if (w.RH >= 1 || std::isnan(w.RH)) w.RH = 1;
    w.Pp = w.RH * w.Ps;
    w.Pg = p - w.Pp;
    w.TR = ref::punkt_rosy(x, p);
    w.TM = ref::temp_mokra(x, t, p);
    WartosciPodKursorem = w;
}

template <class F>
void Kursor(benchmark::State& state, F&& f)
{
    CisnienieBarometryczne = double(state.range(1));
    Przebieg(state, [&](const Stan& s, double) {
        f(s.t, s.x);
        return WartosciPodKursorem.TM;
    });
}

void BM_CursorReadout(benchmark::State& st) { Kursor(st, ObliczWlasnosciPodKursorem); }
void BM_CursorReadout_Reference(benchmark::State& st) { Kursor(st, PodKursoremWzorcowo); }

}  // namespace

#define PARY(b) BENCHMARK(b)->Args({0, 101325})->Args({0, 85000})->Args({1, 101325})
PARY(BM_DewPoint);
PARY(BM_DewPoint_Reference);
PARY(BM_WetBulb);
PARY(BM_WetBulb_Reference);
PARY(BM_CursorReadout);
PARY(BM_CursorReadout_Reference);
