// The HTML report of a calculated installation of 1,000 nodes (a main of 40
// nodes, each feeding a branch of 24 nodes ending in a receiver, with a ball
// valve on every branch) written into a temporary folder: the 1800 × 1100
// picture, its PNG and Base64, the page and the save. Reference in the same
// run: the picture with its PNG alone (counter x_picture: the whole report's
// time over that), so the cost of the tables and the file stands out.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>

#include "network/editor/calculation_report.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"

using namespace network;

namespace {

int DodajWezel(double x, double y, TRodzajWezla r = rwWezel, double q = 0)
{
    TWezelRV w;
    w.X = x;
    w.Y = y;
    w.Rodzaj = r;
    w.Przeplyw = q;
    Wezly.append(w);
    return Wezly.size() - 1;
}

int DodajOdcinek(int a, int b)
{
    TOdcinekRV o;
    o.W1 = a;
    o.W2 = b;
    Odcinki.append(o);
    return Odcinki.size() - 1;
}

void Siec()
{
    Model = TModelRV{};
    int poprzedni = -1;
    for (int m = 0; m < 40; ++m) {
        const int w = DodajWezel(10.0 * m, 0, m == 0 ? rwZrodlo : rwWezel);
        if (poprzedni >= 0) DodajOdcinek(poprzedni, w);
        poprzedni = w;
        int p = w;
        for (int g = 1; g <= 24; ++g) {
            const int b = DodajWezel(10.0 * m, 1.0 * g, g == 24 ? rwOdplyw : rwWezel, g == 24 ? 0.5 : 0);
            const int s = DodajOdcinek(p, b);
            if (g == 1) WstawArm(s, arZawKulowy);
            p = b;
        }
    }
    ObliczInstalacje();
}

void BM_ZapiszRaportRV(benchmark::State& state)
{
    Siec();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("raport.html"));
    double raport = 0, obraz = 0;
    bool ok = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ok = ZapiszRaportRV(plik) && ok;
        const auto t1 = std::chrono::steady_clock::now();
        const QByteArray png = ObrazRaportuPNG({});
        const auto t2 = std::chrono::steady_clock::now();
        raport += std::chrono::duration<double>(t1 - t0).count();
        obraz += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(png.data());
    }
    if (!ok) state.SkipWithError("the report was not written");
    state.counters["nodes"] = Wezly.size();
    state.counters["kB"] = QFileInfo(plik).size() / 1024.0;
    state.counters["x_picture"] = obraz > 0 ? raport / obraz : 0;
}
BENCHMARK(BM_ZapiszRaportRV)->Unit(benchmark::kMillisecond);

}  // namespace
