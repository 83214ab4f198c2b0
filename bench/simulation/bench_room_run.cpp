// Speed of the room simulation run, in simulated seconds per wall-clock second,
// each step with its results accounting (status, exceedance log, extremes,
// peaks, totals, the seasonal summary): a CONST day at dt = 10 s with every
// option on, and a PROFIL+KLIMAT year at dt = 100 s over a synthetic climate; the same year with the envelope at full
// load (six two-layer elements with windows, sun and thermal bridges) and, as
// the reference of the same run, with the envelope switched off.
#include "simulation/engine/room_run.h"
#include "simulation/engine/routines.h"

#include "platform/numtext.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace simulation;

namespace {

std::shared_ptr<const ClimateCopy> SyntheticYear()
{
    auto k = std::make_shared<ClimateCopy>();
    k->godziny.resize(kGodzinRoku + 1);
    k->cisnienia.resize(kGodzinRoku + 1);
    for (int i = 1; i <= kGodzinRoku; ++i) {
        auto& g = k->godziny[std::size_t(i)];
        const int dzien = (i - 1) / 24 + 1;
        int mies = 1;
        while (mies < 12 && dzien > DzienRoku48(mies + 1, 0)) ++mies;
        g.Nr = i;
        g.Miesiac = mies;
        g.Dzien = dzien - DzienRoku48(mies, 0);
        g.Godzina = (i - 1) % 24 + 1;
        // A mild seasonal and daily swing.
        g.T = 8 - 12 * std::cos(6.2832 * dzien / 365) + 5 * std::sin(6.2832 * (i % 24) / 24);
        g.RH = 70 - 20 * std::sin(6.2832 * (i % 24) / 24);
        k->cisnienia[std::size_t(i)] = 100500 + 800 * std::sin(6.2832 * i / 200);
    }
    k->wczytany = true;
    k->cisnienieZPliku = true;
    return k;
}

RunSnapshot Room()
{
    RunSnapshot m = DomyslnaMigawka();
    m.klimat = SyntheticYear();
    for (int k = 0; k < kLiczbaPrzegrod; ++k) {
        auto& w = m.walls[std::size_t(k)];
        w.IsExternal = k != 5;
        UstawWartosciPowierzchni(w, k);
        w.Layers[0] = {true, 16, 0.24, 0.14, 1000, 500, 4e-12};
        w.Layers[1] = {true, 27, 0.015, 0.35, 1090, 850, 4e-12};
        m.wallDefined[std::size_t(k)] = true;
    }
    auto set = [&m](const char* n, const char* v) { m.teksty.insert(QString::fromLatin1(n), QString::fromLatin1(v)); };
    set("Edit91", "150");
    for (const char* n : {"Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31"}) set(n, "20");
    set("Edit12", "300");
    set("Edit103", "300");
    set("Edit17", "500");
    set("Edit90", "75");
    set("Edit92", "50");
    set("Edit93", "20");
    set("Edit10", "1,5");
    set("Edit14", "0,3");
    for (int i = 1; i <= 7; ++i) m.zaznaczone.insert(QStringLiteral("CheckBox%1").arg(i), true);
    m.mostkiWlaczone = true;
    m.siatkaProfilu.resize(19);
    const char* wiersze[19] = {"", "1", "0,2", "0,5", "0,1", "0,3", "300", "16", "60", "50",
                               "28", "25", "25", "25", "25", "25", "18", "20", "300"};
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 25; ++c) m.siatkaProfilu[r].append(QString::fromLatin1(wiersze[r]));
    return m;
}

void Wybierz(RunSnapshot& m, std::initializer_list<int> grupa, int nr)
{
    for (int g : grupa) m.zaznaczone.insert(QStringLiteral("RadioButton%1").arg(g), g == nr);
}

void Uruchom(benchmark::State& state, RunSnapshot m, double Tt)
{
    for (auto _ : state) {
        RoomSimulationRun run(m, RunCallbacks{});
        run.run();
        benchmark::DoNotOptimize(run.gotoweRekordy());
        if (run.wynik().wynik != RunResult::Finished) state.SkipWithError(("run did not finish: " + std::to_string(int(run.wynik().wynik)) + " at " + std::to_string(run.gotoweRekordy())).c_str());
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(Tt * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ConstDayAllOptions(benchmark::State& state)
{
    RunSnapshot m = Room();
    Wybierz(m, {1, 2, 31}, 1);
    Wybierz(m, {17, 18, 32, 33, 34, 35}, 18);
    m.teksty["Edit4"] = "10";
    m.teksty["Edit21"] = "86400";
    Uruchom(state, m, 86400);
}
BENCHMARK(BM_ConstDayAllOptions)->Unit(benchmark::kMillisecond);

void BM_ProfileClimateYear(benchmark::State& state)
{
    RunSnapshot m = Room();
    Wybierz(m, {1, 2, 31}, 31);
    Wybierz(m, {17, 18, 32, 33, 34, 35}, 35);
    // The seasonal balance is computed with the steady-state control: the PID
    // gains of the day case would oscillate at a 100 s step.
    m.zaznaczone["CheckBox6"] = false;
    m.teksty["Edit4"] = "100";
    m.teksty["Edit21"] = "31536000";
    Uruchom(state, m, 31536000);
}
BENCHMARK(BM_ProfileClimateYear)->Unit(benchmark::kMillisecond)->Iterations(1);

RunSnapshot RokKlimatu(bool obudowa)
{
    RunSnapshot m = Room();
    Wybierz(m, {1, 2, 31}, 31);
    Wybierz(m, {17, 18, 32, 33, 34, 35}, 35);
    m.zaznaczone["CheckBox6"] = false;
    m.zaznaczone["CheckBox4"] = obudowa;
    m.zaznaczone["CheckBox5"] = obudowa;
    m.teksty["Edit4"] = "100";
    m.teksty["Edit21"] = "31536000";
    for (const char* n : {"Edit32", "Edit33", "Edit34", "Edit35", "Edit36"}) m.teksty[QString::fromLatin1(n)] = "4";
    m.teksty["Edit74"] = "52";
    return m;
}

// Envelope on: every step six Crank–Nicolson element steps, the sun on four
// walls, the roof and five windows, and the bridges.
void BM_ProfileClimateYearEnvelope(benchmark::State& state)
{
    Uruchom(state, RokKlimatu(true), 31536000);
}
BENCHMARK(BM_ProfileClimateYearEnvelope)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reference: the same year with the envelope (and its moisture buffers) off.
void BM_ProfileClimateYearNoEnvelope(benchmark::State& state)
{
    Uruchom(state, RokKlimatu(false), 31536000);
}
BENCHMARK(BM_ProfileClimateYearNoEnvelope)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
