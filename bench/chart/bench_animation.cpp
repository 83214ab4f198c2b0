// Speed of one process-animation tick with 20 drawn processes on a 1600 × 900
// chart (the ends looked up, the phase moved, the old squares restored and the
// markers drawn) against the reference of the same run: the same tick restoring
// the whole chart from its copy, as a tick without its squares would; and of one
// wheel zoom step with its redraw against the redraw alone. Counters ref_ms (the
// reference's CPU time [ms]) and x_ref (reference time / measured time).
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/process_animation.h"
#include "chart/redraw.h"
#include "chart/refresh.h"
#include "chart/view.h"
#include "chart/view_commands.h"

#include <QPainter>
#include <QPixmap>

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

// 21 points in a rising row and 20 processes joining neighbours.
void Wykres1600Z20Przemianami()
{
    WyczyscTabeleWykresu();
    UstawieniaWykresu = TUstawieniaWykresu{};
    StanOknaGlownego.SzerokoscObrazu = 1600;
    StanOknaGlownego.WysokoscObrazu = 900;
    KrokiOdswiezania = TKrokiOdswiezania{};
    ChartHooks.przerysuj = [] { OdswiezWykres(); };
    IlePunktow = 21;
    for (int i = 1; i <= 21; ++i) {
        Wykres.Punkty[i].Nazwa = QStringLiteral("P%1").arg(i);
        Wykres.Punkty[i].T = -5 + 2.0 * i;
        Wykres.Punkty[i].X = 0.002 + 0.0008 * i;
        PrzeliczPunkt(i);
    }
    IlePrzemian = 20;
    for (int j = 1; j <= 20; ++j) {
        TPrzemianaWykresu& p = Wykres.Przemiany[j];
        p.Nazwa = QStringLiteral("P%1-P%2").arg(j).arg(j + 1);
        p.Punkt1 = QStringLiteral("P%1").arg(j);
        p.Punkt2 = QStringLiteral("P%1").arg(j + 1);
        p.Rysuj = true;
        p.V = 1000;
    }
    OdswiezWykres();
    StanAnimacji = TStanAnimacji{};
}

void TaktAnimacji()
{
    UstalKonceAnimacji();
    PrzesunFazeAnimacji(1000000, std::nullopt);
    benchmark::DoNotOptimize(RysujKropkiAnimacji(ObrazWykresu, KopiaObrazuWykresu, false, 0xFF0000, 0xFFFFFF));
}

void Zmierz(benchmark::State& state, const std::function<void()>& krok, const std::function<void()>& odniesienie)
{
    krok();
    const double start = CzasCpuMs();
    for (auto _ : state) krok();
    const double zmierzony = (CzasCpuMs() - start) / double(state.iterations());
    const int powtorzenia = 5;
    odniesienie();
    const double startOdniesienia = CzasCpuMs();
    for (int k = 0; k < powtorzenia; ++k) odniesienie();
    const double czasOdniesienia = (CzasCpuMs() - startOdniesienia) / powtorzenia;
    state.counters["ref_ms"] = czasOdniesienia;
    state.counters["x_ref"] = zmierzony > 0 ? czasOdniesienia / zmierzony : 0;
}

void BM_TaktAnimacji(benchmark::State& state)
{
    Wykres1600Z20Przemianami();
    Zmierz(state, TaktAnimacji, [] {
        // The whole chart back from its copy before the markers.
        {
            QPainter p(&ObrazWykresu);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, KopiaObrazuWykresu);
        }
        for (int j = 1; j <= MaksPrzemian; ++j) StanAnimacji.Narysowana[j] = false;
        TaktAnimacji();
        benchmark::DoNotOptimize(QPixmap::fromImage(ObrazWykresu).cacheKey());
    });
}
BENCHMARK(BM_TaktAnimacji)->Unit(benchmark::kMicrosecond);

void BM_KrokPowiekszenia(benchmark::State& state)
{
    Wykres1600Z20Przemianami();
    std::int64_t czas = 0;
    int i = 0;
    Zmierz(
        state,
        [&] {
            // In and out by turns, so that the view stays about the same size.
            czas += 100;
            PowiekszKolkiem(800, 450, (i++ % 2) ? -120 : 120, false, czas);
        },
        [] { OdswiezWykres(); });
}
BENCHMARK(BM_KrokPowiekszenia)->Unit(benchmark::kMillisecond);

}  // namespace
