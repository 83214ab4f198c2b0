// Segment resistances with sizing and the thermal pass over a synthetic water
// network of 1,000 segments (a main of 100 segments, each main node feeding a
// branch of 9 segments that ends at an outlet). References in the same run: the
// resistances without sizing (sizes kept), and the bare per-segment arithmetic
// of the heat loss without the walk along the flow. Counters: ref_us (the
// reference's CPU time per call [µs]) and x_ref (reference / measured CPU time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/sizing.h"
#include "network/engine/thermal.h"

using namespace network;

namespace {

constexpr int kMagistrala = 100, kGalaz = 9;
constexpr double kOdbiornik = 0.2;   // [m³/h] per outlet

void Siec(KontekstObliczen& k)
{
    Model = TModelRV{};
    TWezelRV zr;
    zr.Rodzaj = rwZrodlo;
    Wezly.append(zr);
    auto odcinek = [](int a, int b, double qM3h) {
        TOdcinekRV o;
        o.W1 = a;
        o.W2 = b;
        o.Kier1do2 = true;
        o.Q = qM3h;
        o.KolankaDod = 1;
        Odcinki.append(o);
    };
    for (int i = 0; i < kMagistrala; ++i) {
        TWezelRV w;
        w.X = (i + 1) * 5.0;
        Wezly.append(w);
        const int m = Wezly.size() - 1;
        odcinek(i == 0 ? 0 : m - kGalaz - 1, m, (kMagistrala - i) * kOdbiornik);
        int poprz = m;
        for (int j = 0; j < kGalaz; ++j) {
            TWezelRV b;
            b.X = w.X + (j % 2) * 0.5;
            b.Y = (j + 1) * 3.0;
            b.Z = (j == kGalaz - 1) ? 1.0 : 0.0;
            if (j == kGalaz - 1) b.Rodzaj = rwOdplyw;
            Wezly.append(b);
            odcinek(poprz, Wezly.size() - 1, kOdbiornik);
            poprz = Wezly.size() - 1;
        }
    }
    // A balancing valve and a kvs fitting on every branch's first segment.
    for (int s = 0; s < Odcinki.size(); s += kGalaz + 1) {
        TOdcinekRV& o = Odcinki[s + 1];
        o.Zawor = zwRegulacyjny;
        o.ZetaZaworu = 2;
        o.Arm[0].TypStraty = 1;
        o.Arm[0].Wartosc = 2.5;
        o.IleArm = 1;
    }
    k = KontekstObliczen{};
    DopasujKontekst(k);
    for (int s = 0; s < Odcinki.size(); ++s) k.q[s] = Odcinki[s].Q / 3600;
    UstalRoleOdcinkow();
}

double CpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e6 * double(t.tv_sec) + 1e-3 * double(t.tv_nsec);
}

// Times `krok` in the benchmark loop, then `odniesienie` as often (5..200 times).
void ZmierzZOdniesieniem(benchmark::State& state, const std::function<void()>& krok,
                         const std::function<void()>& odniesienie)
{
    const double start = CpuUs();
    for (auto _ : state) krok();
    const double zmierzony = (CpuUs() - start) / double(state.iterations());
    const int ile = int(std::clamp<benchmark::IterationCount>(state.iterations(), 5, 200));
    const double startRef = CpuUs();
    for (int i = 0; i < ile; ++i) odniesienie();
    const double ref = (CpuUs() - startRef) / ile;
    state.counters["ref_us"] = ref;
    state.counters["x_ref"] = zmierzony > 0 ? ref / zmierzony : 0;
    state.SetItemsProcessed(state.iterations() * Odcinki.size());
}

void BM_OporyZDoborem(benchmark::State& state)
{
    KontekstObliczen k;
    Siec(k);
    ZmierzZOdniesieniem(
        state,
        [&] {
            OporyOdcinkow(true, k);
            benchmark::DoNotOptimize(k.R.data());
        },
        [&] {
            OporyOdcinkow(false, k);
            benchmark::DoNotOptimize(k.R.data());
        });
}
BENCHMARK(BM_OporyZDoborem)->Unit(benchmark::kMicrosecond);

void UstawTermike(bool dobor)
{
    TermikaWlaczona = true;
    TemperaturaCzynnika = 70;
    DobierzIzolacje = dobor;
    KryteriumIzolacji = 0;
    DopuszczalnaStrata = 15;
    GruboscIzolacji = 30;
}

// Each segment's loss and end temperature alone, in index order, from the fluid
// temperature, with no walk, mixing or insulation choice.
double TermikaOdcinkamiBezPrzejscia()
{
    const double lambda = PobierzIzolacje(MaterialIzolacji).Lambda;
    double suma = 0;
    for (const TOdcinekRV& o : Odcinki) {
        const double R = OporCieplnyRury(AlfaPowierzchni, lambda, GruboscIzolacji / 1000, o.Dh);
        const double W = o.Q / 3600 * GestoscPlynu * CieploWlasciwe;
        suma += W * (TemperaturaCzynnika -
                     TemperaturaKoncaOdcinka(W, R, o.Dlug, TemperaturaOtoczenia, TemperaturaCzynnika));
    }
    return suma;
}

// Argument 1: with the insulation thickness chosen for every segment.
void BM_PoliczTermike(benchmark::State& state)
{
    KontekstObliczen k;
    Siec(k);
    OporyOdcinkow(true, k);
    UstawTermike(state.range(0) != 0);
    ZmierzZOdniesieniem(
        state,
        [] {
            PoliczTermike();
            benchmark::DoNotOptimize(SumaStratCiepla);
        },
        [] { benchmark::DoNotOptimize(TermikaOdcinkamiBezPrzejscia()); });
}
BENCHMARK(BM_PoliczTermike)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
