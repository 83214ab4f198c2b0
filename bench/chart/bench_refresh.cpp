// Speed of the main window's refresh as the chart engine runs it (50 points,
// 20 drawn processes, every isoline family, 1600 × 900) and of one hover move:
// the hint of the objects under the pointer, the point hover and the read-out.
#include "chart/chart_document.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/refresh.h"
#include "chart/view.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void PelnyWykres()
{
    WyczyscTabeleWykresu();
    UstawieniaWykresu = TUstawieniaWykresu{};
    UstawieniaWykresu.CheckBox1 = UstawieniaWykresu.CheckBox2 = UstawieniaWykresu.CheckBox3 =
        UstawieniaWykresu.CheckBox26 = true;
    UstawieniaWykresu.CheckBox9 = UstawieniaWykresu.CheckBox10 = UstawieniaWykresu.CheckBox11 = true;
    StanOknaGlownego.SzerokoscObrazu = 1600;
    StanOknaGlownego.WysokoscObrazu = 900;
    KrokiOdswiezania = TKrokiOdswiezania{};
    IlePunktow = 50;
    for (int i = 1; i <= 50; ++i) {
        Wykres.Punkty[i].Nazwa = QStringLiteral("P%1").arg(i);
        Wykres.Punkty[i].T = -10 + 0.9 * i;
        Wykres.Punkty[i].X = 0.001 + 0.0003 * i;
        PrzeliczPunkt(i);
    }
    IlePrzemian = 20;
    for (int i = 1; i <= 20; ++i) {
        TPrzemianaWykresu& p = Wykres.Przemiany[i];
        p.Nazwa = QStringLiteral("P%1-P%2").arg(2 * i - 1).arg(2 * i);
        p.Punkt1 = Wykres.Punkty[2 * i - 1].Nazwa;
        p.Punkt2 = Wykres.Punkty[2 * i].Nazwa;
        p.Rysuj = true;
        p.V = 1000;
    }
}

void BM_OdswiezenieWykresu(benchmark::State& state)
{
    PelnyWykres();
    for (auto _ : state) OdswiezWykres();
}
BENCHMARK(BM_OdswiezenieWykresu)->Unit(benchmark::kMillisecond);

void BM_RuchKursora(benchmark::State& state)
{
    PelnyWykres();
    OdswiezWykres();
    int krok = 0;
    for (auto _ : state) {
        const int x = 300 + (krok++ % 400), y = 450;
        benchmark::DoNotOptimize(HintWykresu(x, y, TKontekstHintu{}));
        double t = 0, xk = 0;
        KursorNaWykres(x, y, WysokoscWykresu, t, xk);
        bool naZewnatrz = false;
        if (ZnajdzPunktDoOdczytu(t, xk, naZewnatrz) == 0) {
            ObliczOdczytKursora(t, xk);
            benchmark::DoNotOptimize(TekstyOdczytuKursora());
        }
    }
}
BENCHMARK(BM_RuchKursora)->Unit(benchmark::kMicrosecond);

}  // namespace

// The chart's texts need a GUI application object; the offscreen platform
// serves without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
