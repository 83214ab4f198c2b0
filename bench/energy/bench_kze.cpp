// The energy project file with a whole climate year: writing the text of a
// calculator's controls and 8760 hours, and parsing it back. The reference in
// the same run is the floor any reader pays, decoding the same bytes and
// splitting them into lines: counter x_podzial is our parse's time over it.
#include "energy/kze_project.h"

#include "common/smoke.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

using namespace energy;

namespace {

TDaneZapisuKZE Dane()
{
    static TTabelaKlimatu klimat{};
    for (int h = 1; h <= kGodzinRoku; ++h)
        klimat[h] = TGodzinaKlimatu21{h, 1 + (h - 1) / 730, 1 + ((h - 1) / 24) % 28, 1 + (h - 1) % 24,
                                      8 - 16 * std::cos(2 * M_PI * h / 8760.0), 70, 0, 0, 0, 100000.0 + h % 50};
    TDaneZapisuKZE d;
    for (int n = 1; n <= 400; ++n)
        d.Linie << TLiniaKZE{QStringLiteral("Form21"), QStringLiteral("Edit"), QStringLiteral("Edit%1").arg(n), QStringLiteral("1000"), false, {}};
    d.IleGodzin = kGodzinRoku;
    d.Lokalizacja = QStringLiteral("WARSZAWA, POLSKA");
    d.SrednieCisnienie = 100000;
    d.Klimat = &klimat;
    return d;
}

void BM_ZapisKZE(benchmark::State& state)
{
    const TDaneZapisuKZE d = Dane();
    qsizetype bajty = 0;
    for (auto _ : state) bajty = TekstPlikuKZE(d).size();
    state.counters["bytes"] = double(bajty);
}
BENCHMARK(BM_ZapisKZE)->Unit(benchmark::kMillisecond)->Iterations(vybench::Iteracje(20));

void BM_OdczytKZE(benchmark::State& state)
{
    const QByteArray plik = TekstPlikuKZE(Dane());
    double nasze = 0, podzial = 0;
    qsizetype godzin = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        TProjektKZE p;
        CzytajProjektKZE(plik, p);
        godzin = p.Godziny.size();
        nasze += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(QString::fromLatin1(plik).split(QStringLiteral("\r\n")).size());
        podzial += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
    }
    state.counters["hours"] = double(godzin);
    state.counters["x_podzial"] = podzial > 0 ? nasze / podzial : 0;
}
BENCHMARK(BM_OdczytKZE)->Unit(benchmark::kMillisecond)->Iterations(vybench::Iteracje(20));

}  // namespace

