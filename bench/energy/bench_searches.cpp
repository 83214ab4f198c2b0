// The energy calculator's wet bulb and frost limit against the forms the program
// had, on the states a balance run gives them: outdoor air of 26..40 °C at 20..70 %
// for the wet bulb (the adiabatic cooler's hours), and units that freeze (room
// 18..24 °C at 30..60 %, recovery 50..90 %, unequal flows) for the frost limit.
#include <benchmark/benchmark.h>

#include <vector>

#include "energy/psychro21.h"
#include "reference21.h"

using namespace energy;

namespace {

struct Powietrze {
    double t, x, p;
};

std::vector<Powietrze> Zewnetrzne()
{
    std::vector<Powietrze> s;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 6; ++j) {
            const double t = 26 + i, p = 101325 - 200.0 * j;
            s.push_back({t, wilgoc_x21(0.2 + 0.1 * j, cisnienie_nasycenia21(t), p), p});
        }
    return s;
}

struct Jednostka {
    double t_room, x_room, eta, m_sup, m_exh, x_out, p;
};

std::vector<Jednostka> Jednostki()
{
    std::vector<Jednostka> s;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 3; ++k) {
                const double t = 18 + i, p = 100000 + 300.0 * k;
                s.push_back({t, wilgoc_x21(0.3 + 0.1 * j, cisnienie_nasycenia21(t), p), 0.5 + 0.1 * j, 4000,
                             4000 - 500.0 * k, 0.0005 * (k + 1), p});
            }
    return s;
}

template <class F>
void MokryTermometr(benchmark::State& state, F&& f)
{
    const std::vector<Powietrze> s = Zewnetrzne();
    for (auto _ : state)
        for (const Powietrze& a : s) benchmark::DoNotOptimize(f(a.x, a.t, a.p));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(s.size()));
}

template <class F>
void GranicaSzronu(benchmark::State& state, F&& f)
{
    const std::vector<Jednostka> s = Jednostki();
    for (auto _ : state)
        for (const Jednostka& j : s)
            benchmark::DoNotOptimize(f(j.t_room, j.x_room, j.eta, j.m_sup, j.m_exh, j.x_out, j.p));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(s.size()));
}

void BM_TempMokra21(benchmark::State& s) { MokryTermometr(s, temp_mokra21); }
void BM_TempMokra21_Reference(benchmark::State& s) { MokryTermometr(s, ref21::temp_mokra21); }
void BM_GranicaSzronu21(benchmark::State& s) { GranicaSzronu(s, granica_szronu21); }
void BM_GranicaSzronu21_Reference(benchmark::State& s) { GranicaSzronu(s, ref21::granica_szronu21); }

}  // namespace

BENCHMARK(BM_TempMokra21);
BENCHMARK(BM_TempMokra21_Reference);
BENCHMARK(BM_GranicaSzronu21);
BENCHMARK(BM_GranicaSzronu21_Reference)->Unit(benchmark::kMillisecond);
