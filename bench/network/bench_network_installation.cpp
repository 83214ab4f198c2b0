// The whole-installation calculation with balancing by diameters and automatic
// regulation on, over a branched water network of 200 nodes (a main of 20 nodes,
// each feeding a branch of 9 nodes ending in a receiver that needs 20 kPa), and
// the installation file written and read back for a model of 1,000 nodes of the
// same kind. References in the same run: one plain network solve of the same
// 200-node network (counter x_solve: the calculation's time over it), and the
// file's bytes written and read through the same QSaveFile/QFile without
// building or parsing them (x_io: our time over that).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/network_file.h"
#include "network/engine/network_solve.h"
#include "network/engine/sizing.h"
#include "network/engine/solver.h"

using namespace network;

namespace {

int DodajWezel(double x, double y, TRodzajWezla r = rwWezel, double q = 0)
{
    TWezelRV w;
    w.X = x;
    w.Y = y;
    w.Rodzaj = r;
    w.Przeplyw = q;
    if (r == rwOdplyw) {
        w.PwlZadane = true;
        w.Pwl = 20000;
    }
    Wezly.append(w);
    return Wezly.size() - 1;
}

void DodajOdcinek(int a, int b)
{
    TOdcinekRV o;
    o.W1 = a;
    o.W2 = b;
    Odcinki.append(o);
}

// `glowne` main nodes 10 m apart, each with a branch of `galaz` nodes 4 m apart
// whose last node is a receiver of 1 m³/h; the first main node is the source.
void Grzebien(int glowne, int galaz)
{
    Model = TModelRV{};
    TrwaBalansowanie = false;
    TrwaAutoRegulacja = false;
    int poprzedni = -1;
    for (int m = 0; m < glowne; ++m) {
        const int w = DodajWezel(10.0 * m, 0, m == 0 ? rwZrodlo : rwWezel);
        if (poprzedni >= 0) DodajOdcinek(poprzedni, w);
        poprzedni = w;
        int p = w;
        for (int g = 1; g <= galaz; ++g) {
            const int b = DodajWezel(10.0 * m, 4.0 * g, g == galaz ? rwOdplyw : rwWezel, g == galaz ? 1.0 : 0);
            DodajOdcinek(p, b);
            p = b;
        }
    }
}

void BM_ObliczInstalacje(benchmark::State& state)
{
    // The reference: one plain solve of the same network.
    Grzebien(20, 9);
    const TModelRV czysty = Model;
    double odniesienie = 0;
    constexpr int kPowtorzen = 5;
    for (int i = 0; i < kPowtorzen; ++i) {
        Model = czysty;
        const auto t0 = std::chrono::steady_clock::now();
        if (!PoliczSiec()) {
            state.SkipWithError(KomunikatObliczen.toStdString().c_str());
            return;
        }
        odniesienie += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    odniesienie /= kPowtorzen;

    double nasz = 0;
    int elementy = 0, zwezone = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Model = czysty;
        BalansowanieSrednicami = true;
        RegulacjaAuto = true;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!ObliczInstalacje()) state.SkipWithError(KomunikatObliczen.toStdString().c_str());
        nasz += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    for (int s = 0; s < Odcinki.size(); ++s) {
        elementy += IndeksElementuAutoRegulacji(s) >= 0;
        zwezone += Odcinki[s].DNzBalansu;
    }
    nasz /= std::max<double>(1, state.iterations());
    state.counters["nodes"] = Wezly.size();
    state.counters["ref_solve_us"] = odniesienie;
    state.counters["x_solve"] = odniesienie > 0 ? nasz / odniesienie : 0;
    state.counters["reg_elements"] = elementy;
    state.counters["narrowed"] = zwezone;
}
BENCHMARK(BM_ObliczInstalacje)->Unit(benchmark::kMillisecond);

// Writes and reads the 1,000-node model; the reference moves the same bytes
// through the same file calls only.
void BM_PlikRV(benchmark::State& state)
{
    Grzebien(100, 9);
    if (!PoliczSiec()) {
        state.SkipWithError(KomunikatObliczen.toStdString().c_str());
        return;
    }
    const TModelRV model = Model;
    // A folder of this run: the smoke run and the timed run may go at once.
    const QTemporaryDir katalog;
    if (!katalog.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const QString plik = katalog.filePath(QStringLiteral("vy_bench_installation.rve"));
    const QString surowy = katalog.filePath(QStringLiteral("vy_bench_installation.raw"));
    const QByteArray obraz = ObrazPlikuRV();

    double nasz = 0, odniesienie = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Model = model;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        ZapiszPlikRV(plik);
        if (!WczytajPlikRV(plik)) state.SkipWithError("the file was not read back");
        nasz += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();

        t0 = std::chrono::steady_clock::now();
        QSaveFile z(surowy);
        if (z.open(QIODevice::WriteOnly)) {
            z.write(obraz);
            z.commit();
        }
        QFile c(surowy);
        if (c.open(QIODevice::ReadOnly)) benchmark::DoNotOptimize(c.readAll());
        odniesienie += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["nodes"] = Wezly.size();
    state.counters["bytes"] = obraz.size();
    state.counters["x_io"] = odniesienie > 0 ? nasz / odniesienie : 0;
}
BENCHMARK(BM_PlikRV)->Unit(benchmark::kMillisecond);

}  // namespace
