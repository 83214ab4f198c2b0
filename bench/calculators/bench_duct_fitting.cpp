// The duct fitting calculation on the add button: the stepped friction factor
// at a usual duct's Reynolds number (about 2200 steps) and at a low one near
// the step bound (close to 10⁶ steps), against Colebrook solved by Newton's
// method in the same run (counter "vs_newton"); and one whole add of a
// rectangular tee, combining branch, with its table read from the calc folder,
// against the table read alone (counter "vs_table_read").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "calculators/duct/air_data.h"
#include "calculators/duct/fitting_calculation.h"
#include "calculators/duct/loss_tables.h"

namespace {

constexpr double kKD = 0.00015 / 0.2;

// Colebrook's λ by Newton's method on x = 1/√λ: the exact form the stepping approximates.
double ColebrookNewton(double Re, double kD)
{
    double x = 8;
    for (int i = 0; i < 50; ++i) {
        const double a = 2.51 * x / Re + 0.2695 * kD;
        const double f = x + 2 * std::log10(a);
        const double df = 1 + 2 / (a * std::log(10.0)) * 2.51 / Re;
        const double dx = f / df;
        x -= dx;
        if (std::abs(dx) < 1e-14 * x) break;
    }
    return 1 / (x * x);
}

template <typename F>
double Sekundy(F&& f, int powtorzen)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < powtorzen; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / powtorzen;
}

void BM_FrictionStepped(benchmark::State& state)
{
    const double Re = static_cast<double>(state.range(0)) / 100;
    long kroki = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(duct::WspolczynnikTarcia(Re, kKD, &kroki));
    const double czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    state.counters["steps"] = static_cast<double>(kroki);
    state.counters["vs_newton"] = czas / Sekundy([&] { benchmark::DoNotOptimize(ColebrookNewton(Re, kKD)); }, 2000);
}
// Re 66 667 (D 0.2 m, 5 m/s, ν 1.5e-5) and Re 1.2, whose crossing lies just below λ = 10.
BENCHMARK(BM_FrictionStepped)->Arg(6666667)->Arg(120)->Unit(benchmark::kMicrosecond);

duct::TPolaKsztaltki Trojnik()
{
    duct::TPolaKsztaltki p;
    p.dlugosc = QStringLiteral("700");
    p.wymiarA = QStringLiteral("500");
    p.wymiarB = QStringLiteral("300");
    p.wymiarC = QStringLiteral("400");
    p.wymiarD = QStringLiteral("200");
    p.srednica1 = p.srednica2 = QStringLiteral("0");
    p.kat = QStringLiteral("90");
    p.rd = QStringLiteral("1,0");
    p.wymiarE = QStringLiteral("0");
    p.przeplywC = QStringLiteral("3000");
    p.przeplywB = QStringLiteral("1000");
    p.chropowatosc = QStringLiteral("0,15");
    p.strataDodatkowa = QStringLiteral("0");
    p.przelot = 1;
    p.strugi = 1;
    return p;
}

void BM_AddRectangularTee(benchmark::State& state)
{
    duct::ZerujTabeleKsztaltek();
    duct::LepkoscObliczen = 1.5e-5;
    const duct::TPolaKsztaltki p = Trojnik();
    const auto dodaj = [&p] {
        duct::RodzajKsztaltki = 13;
        duct::ObliczPredkosciKsztaltki(13, p, 1.2);
        duct::UstawWartosciDodawania(13, p);
        duct::WartosciKsztaltki.rho = 1.2;
        duct::TSumaArkusza suma{QStringLiteral("0"), -1};
        duct::ObliczZetaKsztaltki(13, p, suma);
        duct::ZapiszKsztaltke(duct::Ksztaltki[0], 0, 13, p);
    };
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        dodaj();
        benchmark::DoNotOptimize(duct::WartosciKsztaltki.dpCal);
    }
    const double czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    state.counters["vs_table_read"] =
        czas / Sekundy([] { duct::WczytajTabeleStrat(QStringLiteral("TR_O_90ST_LS_PROSTOKAT.txt")); }, 200);
}
BENCHMARK(BM_AddRectangularTee)->Unit(benchmark::kMicrosecond);

}  // namespace
