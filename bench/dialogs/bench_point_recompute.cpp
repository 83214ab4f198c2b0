// One point's recompute (PrzeliczPunkt: saturation pressure, humidity, enthalpy,
// density, partial pressures, wet bulb and dew point) over the chart states of
// the point benchmarks, t −20..50 °C and x 0..30 g/kg at 101325 and 85000 Pa;
// the reference is the same recompute on the step-by-step searches the program had.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chart/chart_document.h"
#include "physics/humid_air.h"
#include "reference_searches.h"

namespace {

struct Siatka {
    static constexpr int kT = 15, kX = 7;
    static double t(int i) { return -20 + 5.0 * i; }
    static double x(int j) { return 0.005 * j; }
};

// PrzeliczWlasnosciPunktu with the step-by-step searches.
void PrzeliczWzorcowo(TPunktWykresu& pt, double p)
{
    const double ps = cisnienie_nasycenia(pt.T);
    double rh = wilgotnosc(pt.X, ps, p);
    if (!std::isfinite(rh) || rh > 1) rh = 1;
    pt.RH = rh;
    pt.H = entalpia(pt.X, pt.T);
    pt.Ro = gestosc(pt.X, pt.T, p);
    pt.Pp = rh * ps;
    pt.Pg = p - pt.Pp;
    pt.TM = ref::temp_mokra(pt.X, pt.T, p);
    pt.TR = ref::punkt_rosy(pt.X, p);
}

template <class F>
void Punkty(benchmark::State& state, F&& przelicz)
{
    CisnienieBarometryczne = double(state.range(0));
    IlePunktow = MaksPunktow;
    for (auto _ : state) {
        for (int i = 0; i < Siatka::kT; ++i)
            for (int j = 0; j < Siatka::kX; ++j) {
                const int n = 1 + (i * Siatka::kX + j) % MaksPunktow;
                TPunktWykresu& p = Wykres.Punkty[n];
                p.T = Siatka::t(i);
                p.X = Siatka::x(j);
                przelicz(n, p);
                benchmark::DoNotOptimize(p.TM);
            }
    }
    state.SetItemsProcessed(state.iterations() * Siatka::kT * Siatka::kX);
}

void BM_PrzeliczPunkt(benchmark::State& state)
{
    Punkty(state, [](int n, TPunktWykresu&) { PrzeliczPunkt(n); });
}

void BM_PrzeliczPunkt_Reference(benchmark::State& state)
{
    Punkty(state, [](int, TPunktWykresu& p) { PrzeliczWzorcowo(p, CisnienieBarometryczne); });
}

}  // namespace

BENCHMARK(BM_PrzeliczPunkt)->Arg(101325)->Arg(85000);
BENCHMARK(BM_PrzeliczPunkt_Reference)->Arg(101325)->Arg(85000)->Unit(benchmark::kMicrosecond);
