// The AHU selection calculation that runs on every key-up: five passes with all
// eight sections on, the room balance sizing the airflow. The reference in the same
// run is the smallest calculation the window can ask for (the re-heater alone); the
// counter "vs_reheater_only" is the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>

#include "ahu/calculator.h"
#include "core/interface_state.h"
#include "energy/shared_values.h"

namespace {

void Wypelnij(ahu::TKalkulatorKCW& f, bool wszystkie)
{
    energy::CisnienieObliczen = 101325;
    f.UstawSekcje();
    const std::pair<const char*, const char*> pola[] = {
        {"Edit2", "-15"}, {"Edit4", "85"},  {"Edit16", "5000"}, {"Edit22", "5000"}, {"Edit17", "22"},
        {"Edit23", "24"}, {"Edit25", "45"}, {"Edit34", "75"},   {"Edit35", "60"},   {"Edit36", "30"},
        {"Edit70", "18"}, {"Edit51", "8"},  {"Edit50", "16"},   {"Edit87", "6"},    {"Edit96", "30"},
        {"Edit100", "10"}, {"Edit77", "15"}, {"Edit78", "9"},   {"Edit66", "50"},   {"Edit59", "20"},
        {"Edit60", "2"}};
    for (const auto& [n, t] : pola) f.M.SetText(n, QString::fromLatin1(t));
    if (!wszystkie)
        for (const char* w : {"CheckBox1", "CheckBox2", "CheckBox22", "CheckBox13", "CheckBox24", "CheckBox23", "CheckBox4"})
            f.M.SetChecked(w, false);
    f.M.SetRadio(4);
    f.M.SetChecked("CheckBox15", true);
}

double CzasReferencji(int powtorzen)
{
    ahu::TKalkulatorKCW f;
    Wypelnij(f, false);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < powtorzen; ++i) f.Button1Click();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / powtorzen;
}

void BM_Button1ClickAllSections(benchmark::State& state)
{
    ahu::TKalkulatorKCW f;
    Wypelnij(f, true);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        f.Button1Click();
        benchmark::DoNotOptimize(ahu::WynikiKCW.Vs);
    }
    const double czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    state.counters["vs_reheater_only"] = czas / CzasReferencji(50);
}
BENCHMARK(BM_Button1ClickAllSections)->Unit(benchmark::kMicrosecond);

void BM_Button1ClickReheaterOnly(benchmark::State& state)
{
    ahu::TKalkulatorKCW f;
    Wypelnij(f, false);
    for (auto _ : state) {
        f.Button1Click();
        benchmark::DoNotOptimize(ahu::WynikiKCW.Vs);
    }
}
BENCHMARK(BM_Button1ClickReheaterOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
