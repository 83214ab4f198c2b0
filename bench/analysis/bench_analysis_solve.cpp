// The analysis solver at its two costly points: one supply pass over the
// longest chain (24 sections, every kind three times), and the worst full
// solve (two recoveries, a mixing box holding the room RH and a free heater
// meeting the gains at a given airflow: 150 search passes). The reference in
// the same run is the smallest job of each kind: a pass over one heater, and
// the summer coil solve that needs one search pass; the counters "vs_*" are
// the ratios of the two, "passes" the search passes of the solve. A third case
// spends the counted budgets of the rules that restart the solve.
#include <benchmark/benchmark.h>

#include <chrono>

#include "analysis/analyzer.h"
#include "analysis/clean_state.h"
#include "analysis/context.h"
#include "analysis/last_analysis.h"
#include "analysis/new_chart.h"
#include "analysis/solver.h"
#include "analysis/variants.h"
#include "assistant/session/session.h"
#include "assistant/thinking_animation.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

using namespace analysis;

namespace {

TKontekstAnalizy Lancuch(int ile)
{
    TKontekstAnalizy k;
    k.TZew = 30;
    k.XZew = 0.012;
    k.HZew = entalpia_hx(k.XZew, k.TZew);
    k.TPom = 24;
    k.XPom = 0.008;
    k.HPom = entalpia_hx(k.XPom, k.TPom);
    k.RhPomieszczenia = wilgotnosc(k.XPom, cisnienie_nasycenia(k.TPom), 101325.0);
    k.TWywiewuPrzedOdzyskiem = k.TPom;
    k.XWywiewuPrzedOdzyskiem = k.XPom;
    k.VNawiew = k.VWywiew = k.VCzerpni = k.VWyrzutu = 5000;
    k.IleSekcji = ile;
    const int rodzaje[] = {kNagrzewnica, kOdzysk, kChlodnica, kWentylator, kGwc, kNawilzacz, kMieszanie, kOsuszacz};
    for (int i = 1; i <= ile; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        s.Rodzaj = ile == 1 ? kNagrzewnica : rodzaje[(i - 1) % 8];
        switch (s.Rodzaj) {
        case kNagrzewnica: s[Par::Delta] = 2; break;
        case kOdzysk: s[Par::EtaOdzysku] = 0.7; break;
        case kChlodnica: s[Par::TSc] = 8; s[Par::Bf] = 0.1; break;
        case kNawilzacz: s[Par::Mw] = 5; s.Para = true; break;
        case kOsuszacz: s[Par::X] = 6; break;
        default: break;
        }
    }
    return k;
}

double CzasPrzejscia(TKontekstAnalizy wzor, int powtorzen)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < powtorzen; ++i) {
        TKontekstAnalizy k = wzor;
        PrzejscieNawiewu(k);
        benchmark::DoNotOptimize(k.TNawiewu);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / powtorzen;
}

void BM_PrzejscieNawiewu24(benchmark::State& state)
{
    CisnienieBarometryczne = 101325.0;
    const TKontekstAnalizy wzor = Lancuch(kMaksSekcji);
    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        TKontekstAnalizy k = wzor;
        PrzejscieNawiewu(k);
        benchmark::DoNotOptimize(k.TNawiewu);
        ++n;
    }
    const double nasz = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
    state.counters["vs_one_heater"] = nasz / CzasPrzejscia(Lancuch(1), 2000);
}
BENCHMARK(BM_PrzejscieNawiewu24)->Unit(benchmark::kMicrosecond);

void Czysto()
{
    analysis::WyczyscStanAnalizy();
    core::InterfaceState::instance().setLanguageNumber(1);
    core::InterfaceState::instance().setUnitSystem(0);
}

double Rozwiaz(const QString& polecenie, int& przejscia)
{
    Czysto();
    TKontekstAnalizy k;
    const auto t0 = std::chrono::steady_clock::now();
    AnalizaSystemuWKontekscie(polecenie, k);
    przejscia = k.PrzejsciaSzukania;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Times the command on a clean program state in every iteration; the counters
// come from the last run. Returns its time relative to the one-pass summer solve.
template <typename Liczniki>
double Wzgledem(benchmark::State& state, const QString& polecenie, Liczniki liczniki)
{
    const QString najmniejsze = QStringLiteral(
        "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    double nasz = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Czysto();
        state.ResumeTiming();
        TKontekstAnalizy k;
        const auto t0 = std::chrono::steady_clock::now();
        AnalizaSystemuWKontekscie(polecenie, k);
        nasz += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        liczniki(k);
        ++n;
    }
    double ref = 0;
    int refPrzejscia = 0;
    for (int i = 0; i < 20; ++i)
        ref += Rozwiaz(najmniejsze, refPrzejscia);
    return (nasz / n) / (ref / 20);
}

void BM_NajgorszeRozwiazanie(benchmark::State& state)
{
    const QString najgorsze = QStringLiteral(
        "analiza system lato odzysk=70 odzysk=60 mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 "
        "pomieszczenie t=24 rh=50 nawiew v=3000");
    state.counters["vs_one_pass_solve"] = Wzgledem(state, najgorsze, [&state](const TKontekstAnalizy& k) {
        state.counters["passes"] = k.PrzejsciaSzukania;
        state.counters["recoveries"] = k.IleOdzyskow;
    });
}
BENCHMARK(BM_NajgorszeRozwiazanie)->Unit(benchmark::kMillisecond);

// The rules after each solve at their counted limits: a coil before a water
// humidifier re-targeted six times at an airflow raised to vmin, then a free
// heater before them corrected six times. The reference is the same one-pass
// summer solve; "restarts" counts the solves after the first.
void BM_BudzetyRestartow(benchmark::State& state)
{
    const QString budzety = QStringLiteral(
        "analiza system lato nagrzewnica chlodnica t=14 nawilzacz woda zyski q=3 mw=0.3 pomieszczenie t=24 rh=50 "
        "vmin=1000");
    state.counters["vs_one_solve"] = Wzgledem(state, budzety, [&state](const TKontekstAnalizy& k) {
        state.counters["restarts"] = k.Solver.Restarty;
        state.counters["retargets"] = k.Solver.PowtorzeniaNarzuconego;
        state.counters["corrections"] = k.Solver.PoprawkiNagrzewnicy;
    });
}
BENCHMARK(BM_BudzetyRestartow)->Unit(benchmark::kMillisecond);

}  // namespace
