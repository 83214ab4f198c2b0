// The editor's drawing of a calculated installation of 1,000 nodes (a main of
// 40 nodes, each feeding a branch of 24 nodes ending in a receiver, with a ball
// valve on every branch) on a 1600 × 900 picture at a view that shows it all.
// Reference in the same run: the same picture holding only the bare pipe lines
// and node discs drawn straight with QPainter (counter x_bare: the drawing's
// time over that), so the cost of labels, symbols and texts stands out.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>

#include "network/editor/installation_drawing.h"
#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/thousand_node_network.h"

using namespace network;

namespace {

void BezLabeli(QPainter& p, int W, int H)
{
    p.fillRect(0, 0, W, H, Qt::white);
    p.setPen(QPen(kolory::Rura, 3));
    for (const TOdcinekRV& o : Odcinki) {
        const TWezelRV &a = Wezly[o.W1], &b = Wezly[o.W2];
        p.drawLine(EkranX(a.X, a.Y), EkranY(a.Y, a.Z), EkranX(b.X, b.Y), EkranY(b.Y, b.Z));
    }
    p.setPen(Qt::black);
    p.setBrush(kolory::Wezel);
    for (const TWezelRV& w : Wezly) p.drawEllipse(EkranX(w.X, w.Y) - 6, EkranY(w.Y, w.Z) - 6, 12, 12);
    p.setBrush(Qt::NoBrush);
}

void BM_RysujInstalacje(benchmark::State& state)
{
    bench::SiecTysiacaWezlow();
    DopasujWidok(Model, 1600, 900);
    QImage obraz(1600, 900, QImage::Format_RGB32);
    TStanRysunkuRV stan;
    TProstokatyRysunku prostokaty;
    double nasz = 0, odniesienie = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            QPainter p(&obraz);
            TPlotnoQt c(p);
            RysujInstalacje(c, 1600, 900, Model, stan, prostokaty);
        }
        const auto t1 = std::chrono::steady_clock::now();
        {
            QPainter p(&obraz);
            BezLabeli(p, 1600, 900);
        }
        const auto t2 = std::chrono::steady_clock::now();
        nasz += std::chrono::duration<double>(t1 - t0).count();
        odniesienie += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(prostokaty.EtykW.data());
    }
    state.counters["nodes"] = Wezly.size();
    state.counters["x_bare"] = odniesienie > 0 ? nasz / odniesienie : 0;
}
BENCHMARK(BM_RysujInstalacje)->Unit(benchmark::kMillisecond);

}  // namespace
