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
#include "network/thousand_node_network.h"

using namespace network;

namespace {

void BM_ZapiszRaportRV(benchmark::State& state)
{
    bench::SiecTysiacaWezlow();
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
