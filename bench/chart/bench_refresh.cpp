// Speed of the main window's refresh as the chart engine runs it (50 points,
// 20 drawn processes, every isoline family, 1600 × 900; and at 1920 × 1080 with
// the process table, a comfort zone and the protractor), of the full redraw
// after a view change, and of one hover move: the hint of the objects under the
// pointer, the point hover and the read-out. Each refresh is measured against
// the same work with the kept background bypassed (TloWykresuBezPamieci), run
// in the same program: counters ref_ms (the reference's time per refresh) and
// x_ref (reference time / measured time).
#include "chart/chart_document.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/refresh.h"
#include "chart/view.h"

#include "bench_reference.h"

#include <benchmark/benchmark.h>

namespace {

void PelnyWykres(int szerokosc = 1600, int wysokosc = 900)
{
    WyczyscTabeleWykresu();
    UstawieniaWykresu = TUstawieniaWykresu{};
    UstawieniaWykresu.CheckBox1 = UstawieniaWykresu.CheckBox2 = UstawieniaWykresu.CheckBox3 =
        UstawieniaWykresu.CheckBox26 = true;
    UstawieniaWykresu.CheckBox9 = UstawieniaWykresu.CheckBox10 = UstawieniaWykresu.CheckBox11 = true;
    StanOknaGlownego.SzerokoscObrazu = szerokosc;
    StanOknaGlownego.WysokoscObrazu = wysokosc;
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
    ZmierzZOdniesieniem(state, [] { OdswiezWykres(); });
}
BENCHMARK(BM_OdswiezenieWykresu)->Unit(benchmark::kMillisecond);

// 1920 × 1080, 50 points, 20 processes with the process table, a comfort zone
// and the SHR/eps protractor; each refresh follows a drag step of one point.
void BM_OdswiezenieFullHD(benchmark::State& state)
{
    PelnyWykres(1920, 1080);
    StanOknaGlownego.CheckBox10 = true;  // the protractor
    UstawieniaWykresu.CheckBox17 = true;  // the process table
    IleStref = 1;
    TStrefaUzytkownika& s = Strefy[1];
    s = TStrefaUzytkownika{};
    s.Nazwa = QStringLiteral("Komfort");
    s.Widoczna = true;
    const double wierzcholki[][2] = {{20, 6}, {26, 6}, {27, 11}, {21, 12}};
    for (const auto& w : wierzcholki) {
        ++s.Ile;
        s.X[s.Ile] = w[0];
        s.Y[s.Ile] = w[1];
    }
    int krok = 0;
    ZmierzZOdniesieniem(state, [&krok] {
        TPunktWykresu& p = Wykres.Punkty[25];
        p.T = 10 + 0.01 * (krok++ % 100);
        PrzeliczPunkt(25);
        OdswiezWykres();
    });
}
BENCHMARK(BM_OdswiezenieFullHD)->Unit(benchmark::kMillisecond);

// The full redraw after a view change at 1920 × 1080: each refresh follows a
// new highest temperature, so the background is drawn anew every time.
void BM_PrzerysowaniePoZmianieWidoku(benchmark::State& state)
{
    PelnyWykres(1920, 1080);
    int krok = 0;
    ZmierzZOdniesieniem(state, [&krok] {
        UstawieniaWykresu.UpDown2.UstawPozycje(45 + 5 * (krok++ % 2));
        OdswiezWykres();
    });
}
BENCHMARK(BM_PrzerysowaniePoZmianieWidoku)->Unit(benchmark::kMillisecond);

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
