// Speed of the interpreter's bounded walks at their longest, each a whole
// command line on a one-point chart: the water humidifier walking the start
// enthalpy from a hot dry state towards saturation, the wet-bulb search with a
// target above the dry bulb (x runs up to 0.2 kg/kg), and the condensing SHR
// walk down from 30 g/kg.
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "core/interface_state.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

void Linia(benchmark::State& state, double t, double x, const char* linia)
{
    core::InterfaceState::instance().setLanguageNumber(1);
    core::InterfaceState::instance().setUnitSystem(0);
    CisnienieBarometryczne = 101325;
    assistant::LiniaOdUzytkownika = true;
    const QString tekst = QString::fromLatin1(linia);
    for (auto _ : state) {
        state.PauseTiming();
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        IlePunktow = 1;
        Wykres.Punkty[1].Nazwa = "P1";
        Wykres.Punkty[1].T = t;
        Wykres.Punkty[1].X = x;
        PrzeliczPunkt(1);
        assistant::WyczyscSesje();
        state.ResumeTiming();
        benchmark::DoNotOptimize(assistant::AsystentWykonajLokalnie(tekst, false));
    }
    assistant::LiniaOdUzytkownika = false;
}

void BM_NawilzanieWoda(benchmark::State& state) { Linia(state, 240, 0, "nawilz P1 rh=100 woda"); }
void BM_SzukanieTemperaturyMokrej(benchmark::State& state) { Linia(state, 30, 0.007, "zmien P1 wbt=40"); }
void BM_OsuszanieSHR(benchmark::State& state) { Linia(state, 40, 0.030, "osusz P1 rh=100 shr=0.99"); }

}  // namespace

BENCHMARK(BM_NawilzanieWoda)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzukanieTemperaturyMokrej)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OsuszanieSHR)->Unit(benchmark::kMillisecond);
