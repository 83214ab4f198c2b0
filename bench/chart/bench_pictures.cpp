// Speed of the undo rebuild of 50 chart pictures, each a 1000 × 800 photo
// shown at 300 × 240 px: every picture is redrawn from its full-size source in
// the bitmap cache. The reference of the same run is the rebuild without the
// cache: each picture decoded again from the PNG the chart file keeps, then
// drawn. Counters ref_ms (the reference's CPU time [ms]) and x_ref (reference
// time / measured time).
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_pictures.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <ctime>
#include <vector>

namespace {

double CzasCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

QImage Zdjecie(int i)
{
    QImage obraz(1000, 800, QImage::Format_RGB32);
    obraz.fill(QColor(40 + i * 4, 90, 200 - i * 3));
    QPainter p(&obraz);
    p.setPen(Qt::white);
    for (int k = 0; k < 40; ++k) p.drawLine(0, 20 * k, 1000, 800 - 20 * k);
    return obraz;
}

void BM_OdtworzenieObrazowZCofania(benchmark::State& state)
{
    WyczyscTabeleWykresu();
    WyczyscBitmapyObrazow();
    std::vector<TStanObrazu> stany;
    std::vector<QString> pliki;  // the pictures as the chart file keeps them
    for (int i = 0; i < MaksObrazow; ++i) {
        const QImage z = Zdjecie(i);
        stany.push_back({true, QRect(10 * i, 8 * i, 300, 240), ZapamietajBitmapeObrazu(z), 0.001 * i, double(i)});
        pliki.push_back(BitmapaDoBase64(z));
    }
    const double start = CzasCpuMs();
    for (auto _ : state) {
        OdtworzObrazyWykresu(stany.data(), int(stany.size()));
        benchmark::DoNotOptimize(Obrazy[MaksObrazow].Bitmapa.constBits());
    }
    const double zmierzony = (CzasCpuMs() - start) / double(state.iterations());
    if (IleObrazow != MaksObrazow) state.SkipWithError("not every picture was rebuilt");

    const double startOdniesienia = CzasCpuMs();
    for (int i = 0; i < MaksObrazow; ++i) {
        const QImage z = Base64DoBitmapy(pliki[size_t(i)]);
        const QImage pokazany = PrzeskalujBitmape(z, 300, 240);
        benchmark::DoNotOptimize(pokazany.constBits());
    }
    const double odniesienie = CzasCpuMs() - startOdniesienia;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
    WyczyscTabeleWykresu();
    WyczyscBitmapyObrazow();
}
BENCHMARK(BM_OdtworzenieObrazowZCofania)->Unit(benchmark::kMillisecond);

}  // namespace
