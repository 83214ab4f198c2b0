// The coil calculator's stepped scans along the SHR line: cooling that removes
// 5 g/kg (kind 6, steps of 1e-8 kg/kg) and condensing drying that removes 2 g/kg
// (kind 11, steps of 1e-7 kg/kg); the reference finds the same end state on the
// same line by halving (cooling) or directly from the removed water (drying).
#include <benchmark/benchmark.h>

#include "dialogs/coil_processes.h"
#include "physics/humid_air.h"

namespace {

constexpr double kP = 101325, kV = 1000, kShr = 0.75;

dialogs::TStanStartu Start()
{
    dialogs::TStanStartu s;
    s.t1 = 30;
    s.x1 = wilgoc_x(0.5, cisnienie_nasycenia(30), kP);
    s.h1 = entalpia(s.x1, s.t1);
    s.ro1 = gestosc(s.x1, s.t1, kP);
    return s;
}

dialogs::TLinia LiniaSHR(const dialogs::TStanStartu& s, double shr)
{
    dialogs::TLinia l;
    l.rodzaj = dialogs::TLiniaPrzemiany::SHR;
    l.s = s;
    l.p = kP;
    l.shr = shr;
    return l;
}

void BM_ChlodzenieSHR5gkg(benchmark::State& state)
{
    const auto s = Start();
    const double tKonca = dialogs::TemperaturaNaLinii(LiniaSHR(s, kShr), s.x1 - 0.005);
    for (auto _ : state) benchmark::DoNotOptimize(dialogs::ChlodzenieSHRMoc(s, kP, kV, kShr, tKonca).wartosc);
}

void BM_ChlodzenieSHR5gkg_Reference(benchmark::State& state)
{
    const auto s = Start();
    const auto l = LiniaSHR(s, kShr);
    const double tKonca = dialogs::TemperaturaNaLinii(l, s.x1 - 0.005);
    for (auto _ : state) {
        double a = 0, b = s.x1;
        for (int i = 0; i < 60; ++i) {
            const double m = (a + b) / 2;
            (dialogs::TemperaturaNaLinii(l, m) > tKonca ? b : a) = m;
        }
        const double t = dialogs::TemperaturaNaLinii(l, b);
        benchmark::DoNotOptimize(wilgotnosc(b, cisnienie_nasycenia(t), kP) + entalpia(b, t));
    }
}

void BM_OsuszanieSHR2gkg(benchmark::State& state)
{
    const auto s = Start();
    const double mw = s.ro1 * kV * 0.002;
    for (auto _ : state) benchmark::DoNotOptimize(dialogs::OsuszanieSHRWilgotnosc(s, kP, kV, kShr, mw).wartosc);
}

void BM_OsuszanieSHR2gkg_Reference(benchmark::State& state)
{
    const auto s = Start();
    const auto l = LiniaSHR(s, kShr);
    for (auto _ : state) {
        const double x = s.x1 - 0.002;
        benchmark::DoNotOptimize(wilgotnosc(x, cisnienie_nasycenia(dialogs::TemperaturaNaLinii(l, x)), kP));
    }
}

}  // namespace

BENCHMARK(BM_ChlodzenieSHR5gkg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChlodzenieSHR5gkg_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OsuszanieSHR2gkg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OsuszanieSHR2gkg_Reference)->Unit(benchmark::kMicrosecond);
