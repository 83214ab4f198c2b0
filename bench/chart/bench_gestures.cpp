// Speed of one pan move (the limited offset and the chart shifted over the
// background) and of one shape-preview move (the saved chart copied back and
// the shape drawn) on a 1600 × 900 chart, each against the reference of the
// same run: a full refresh, which every move would cost without the saved
// image. Counters ref_ms (the refresh's CPU time [ms]) and x_ref (reference
// time / measured time).
#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/refresh.h"
#include "chart/view.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

namespace {

double CzasCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

void Wykres1600()
{
    WyczyscTabeleWykresu();
    UstawieniaWykresu = TUstawieniaWykresu{};
    StanOknaGlownego.SzerokoscObrazu = 1600;
    StanOknaGlownego.WysokoscObrazu = 900;
    KrokiOdswiezania = TKrokiOdswiezania{};
    IlePunktow = 20;
    for (int i = 1; i <= 20; ++i) {
        Wykres.Punkty[i].Nazwa = QStringLiteral("P%1").arg(i);
        Wykres.Punkty[i].T = -5 + 2.0 * i;
        Wykres.Punkty[i].X = 0.002 + 0.0005 * i;
        PrzeliczPunkt(i);
    }
    OdswiezWykres();
    TloPodgladuRysowania = ObrazWykresu.copy();
}

void ZmierzWzgledemOdswiezenia(benchmark::State& state, const std::function<void(int)>& ruch)
{
    int i = 0;
    const double start = CzasCpuMs();
    for (auto _ : state) ruch(i++);
    const double zmierzony = (CzasCpuMs() - start) / double(state.iterations());
    const int powtorzenia = 5;
    const double startOdniesienia = CzasCpuMs();
    for (int k = 0; k < powtorzenia; ++k) OdswiezWykres();
    const double odniesienie = (CzasCpuMs() - startOdniesienia) / powtorzenia;
    state.counters["ref_ms"] = odniesienie;
    state.counters["x_ref"] = zmierzony > 0 ? odniesienie / zmierzony : 0;
}

void BM_RuchPrzesuwaniaWidoku(benchmark::State& state)
{
    Wykres1600();
    ZmierzWzgledemOdswiezenia(state, [](int i) {
        const QPoint d = OgraniczPrzesuniecieWidoku(40 + i % 7, -30 - i % 5);
        ObrazWykresu = ObrazPrzesunietegoWidoku(TloPodgladuRysowania, d);
        benchmark::DoNotOptimize(ObrazWykresu.constBits());
    });
}
BENCHMARK(BM_RuchPrzesuwaniaWidoku)->Unit(benchmark::kMicrosecond);

void BM_RuchPodgladuKsztaltu(benchmark::State& state)
{
    Wykres1600();
    ZmierzWzgledemOdswiezenia(state, [](int i) {
        RysujPodgladKsztaltu(3, 400, 300, 700 + i % 11, 520 + i % 13, 0x0000FF, 2);
        benchmark::DoNotOptimize(ObrazWykresu.constBits());
    });
}
BENCHMARK(BM_RuchPodgladuKsztaltu)->Unit(benchmark::kMicrosecond);

}  // namespace
