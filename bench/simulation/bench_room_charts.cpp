// The room simulation window's result charts over one year at dt = 100 s
// (314,497 records): adding the records in the series timer's batches to all
// 44 series, the offscreen replot of Chart4 with its 12 series, and Chart4's
// CSV export. References in the same run: the replot with adaptive sampling
// off (counter x_full: our time over that), and the CSV table written with the
// C library's "%.6f" and a comma put in afterwards (counter x_printf).
#include "simulation/engine/result_csv.h"
#include "simulation/ui/simulation_windows.h"

#include "common/gui_main.h"
#include "common/smoke.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace simulation;

namespace {

constexpr std::int64_t kRekordy = 314497;  // a year at dt = 100 s, plus the last step
constexpr std::int64_t kPartia = 2000;      // records per timer tick

std::array<double, 44> Wiersz(std::int64_t i)
{
    std::array<double, 44> v{};
    const double t = double(i) * 100;
    for (int s = 0; s < 44; ++s) v[std::size_t(s)] = 10 * std::sin(t / 86400 * 6.2832 + s) + s;
    return v;
}

std::unique_ptr<TForm48> okno;

TForm48& Okno()
{
    if (!okno) {
        vybench::PrzedKoncemAplikacji([] { okno.reset(); });  // a window goes before the application
        okno = std::make_unique<TForm48>();
        okno->resize(1600, 1000);
        okno->show();
    }
    return *okno;
}

void Wypelnij(TForm48& o)
{
    o.WyczyscSerie48();
    o.RezerwujSerie48(kRekordy);
    for (std::int64_t od = 0; od < kRekordy; od += kPartia)
        o.DopiszWiersze48(od, std::min(kRekordy, od + kPartia), [](std::int64_t i) { return double(i + 1) * 100; },
                          Wiersz);
}

void BM_DopiszRokPartiami(benchmark::State& state)
{
    TForm48& o = Okno();
    for (auto _ : state) {
        Wypelnij(o);
        benchmark::DoNotOptimize(o.SeriaNr48(44)->dataCount());
    }
    state.counters["records"] = double(kRekordy);
    state.counters["ns_per_record"] =
        benchmark::Counter(double(kRekordy), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DopiszRokPartiami)->Unit(benchmark::kMillisecond)->Iterations(vybench::Iteracje(3));

double Replot(QCustomPlot* w)
{
    const auto t0 = std::chrono::steady_clock::now();
    w->replot(QCustomPlot::rpImmediateRefresh);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ReplotChart4(benchmark::State& state)
{
    TForm48& o = Okno();
    if (o.SeriaNr48(11)->dataCount() != kRekordy) Wypelnij(o);
    QCustomPlot* w = o.WykresNr48(3);
    // Reference: every point drawn.
    for (int s = 0; s < w->graphCount(); ++s) w->graph(s)->setAdaptiveSampling(false);
    const double pelne = Replot(w);
    for (int s = 0; s < w->graphCount(); ++s) w->graph(s)->setAdaptiveSampling(true);
    double nasze = 0;
    int ile = 0;
    for (auto _ : state) {
        nasze += Replot(w);
        ++ile;
    }
    state.counters["points"] = double(w->graphCount()) * double(kRekordy);
    state.counters["x_full"] = pelne > 0 ? nasze / ile / pelne : 0;
}
BENCHMARK(BM_ReplotChart4)->Unit(benchmark::kMillisecond);

// Chart4's series read the way the exporter reads them.
struct Chart4 : SerieWykresuCSV {
    QCustomPlot* w;
    explicit Chart4(QCustomPlot* wykres) : w(wykres) {}
    int liczbaSerii() const override { return w->graphCount(); }
    std::int64_t liczbaPunktow(int s) const override { return w->graph(s)->dataCount(); }
    double x(int s, std::int64_t i) const override { return (w->graph(s)->data()->constBegin() + i)->key; }
    double y(int s, std::int64_t i) const override { return (w->graph(s)->data()->constBegin() + i)->value; }
    QString tytul(int s) const override { return w->graph(s)->name(); }
    bool xDaty() const override { return false; }
};

QByteArray TabelaPrintf(const SerieWykresuCSV& w)
{
    QByteArray b("\xEF\xBB\xBF" "Czas sekundy [s]");
    for (int s = 0; s < w.liczbaSerii(); ++s) b += ';' + w.tytul(s).toUtf8();
    b += "\r\n";
    char bufor[64];
    const std::int64_t n = w.liczbaPunktow(0);
    for (std::int64_t i = 0; i < n; ++i) {
        std::snprintf(bufor, sizeof bufor, "%.6f", w.x(0, i));
        b += bufor;
        for (int s = 0; s < w.liczbaSerii(); ++s) {
            std::snprintf(bufor, sizeof bufor, ";%.6f", w.y(s, i));
            b += bufor;
        }
        b += "\r\n";
    }
    b.replace('.', ',');
    return b;
}

void BM_EksportCSVChart4(benchmark::State& state)
{
    TForm48& o = Okno();
    if (o.SeriaNr48(11)->dataCount() != kRekordy) Wypelnij(o);
    const Chart4 serie(o.WykresNr48(3));
    QTemporaryDir katalog;
    const QString plik = QDir(katalog.path()).filePath(QStringLiteral("Wyniki_Bilans.csv"));
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(TabelaPrintf(serie).size());
    const double odniesienie = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double nasze = 0;
    int ile = 0;
    for (auto _ : state) {
        t0 = std::chrono::steady_clock::now();
        EksportujWykresCSV48(&serie, plik, QStringLiteral("Czas sekundy [s]"), nullptr);
        nasze += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++ile;
    }
    state.counters["bytes"] = double(QFileInfo(plik).size());
    state.counters["x_printf"] = odniesienie > 0 ? nasze / ile / odniesienie : 0;
}
BENCHMARK(BM_EksportCSVChart4)->Unit(benchmark::kMillisecond)->Iterations(vybench::Iteracje(2));

}  // namespace
