#pragma once
// The annual energy balance of an air-handling unit: for every hour of the period
// that the week schedule admits, what each section (frost protection, heat
// recovery, mixing, heater, cooler, reheater, humidifier, adiabatic cooler, fans)
// does to the air and how much energy, water and CO2 it costs, with annual totals.
// A run works on a private copy of the calculator's state, so a window can run it
// off the UI thread with progress and cancel and write it back when it ends.
#include <atomic>
#include <functional>
#include <memory>

#include "energy/calculator_state.h"
#include "energy/psychro21.h"

namespace energy {

// Results of the last run, written back by ZakonczBilans.
extern TTabeleGodzinowe TabeleGodzinowe21;
extern TSumyRoczne SumyRoczne21;
extern TDaneWejsciowe WejscieBilansu21;
extern TStanObliczen StanObliczen21;
extern TBilansMiesieczny BilansMiesieczny21;
extern TSeriaStanow TGodz, RHGodz, XGodz;
extern TWykresyKolowe WykresyKolowe21;

enum class TWynikPrzebiegu {
    Zakonczony,  // the run reached its end (results shown)
    Zatrzymany,  // a check stopped it with its message
    Przerwany,   // cancelled between hours; ends like a stopped run, silently
    Blad         // a failure inside the run's guard: labels "0" and line 1373
};

// What a run needs from its caller. The lookup, progress and cancel are used on
// the thread that runs ObliczBilans.
struct TUslugiBilansu {
    TTekstJezyka Tekst = TekstDomyslny;           // language lines
    QString FolderDanych;                          // installation data; empty: the resolved one
    std::function<void(int i, int ile)> Postep;    // after hour i of ile
    const std::atomic<bool>* Anuluj = nullptr;     // checked before every hour
    TWyszukiwania21 Wyszukiwania;                  // frost limit and wet bulb
    // The air-state series are recorded; a benchmark weighs the run without them.
    bool SerieStanow = true;
};

// Copies the window models, the shared values and the last results (UI thread).
std::unique_ptr<TDaneKalkulatora> PrzygotujBilans(const TForm21Model& okno, const TFormKrzywejModel& okno41,
                                                  const TFormKrzywejModel& okno42);
// Runs the balance on the copy; touches nothing else (any thread).
TWynikPrzebiegu ObliczBilans(TDaneKalkulatora& d, const TUslugiBilansu& uslugi);
// Writes the run's results, shared values and window changes back and shows its
// messages (UI thread).
void ZakonczBilans(TDaneKalkulatora& d, TForm21Model& okno, TFormKrzywejModel& okno41,
                   TFormKrzywejModel& okno42, IRaportBilansu* raport);

// The run as the calculate button makes it: the stage texts around ObliczBilans and
// a failure that escapes the run turned into its report among the run's messages
// (any thread, as ObliczBilans).
TWynikPrzebiegu PrzeprowadzBilans(TDaneKalkulatora& d, const TUslugiBilansu& uslugi);

// The calculate button "OBLICZENIA": the three steps above in one go, with the
// report of a failure that escapes the run.
TWynikPrzebiegu Button1Click(TForm21Model& okno, TFormKrzywejModel& okno41, TFormKrzywejModel& okno42,
                             const TUslugiBilansu& uslugi, IRaportBilansu* raport);

// a / b as the original computed it with floating-point traps on: EBladObliczen
// ("EZeroDivide", "EInvalidOp", "EOverflow") for a zero divisor or a non-finite
// result of finite operands, the failure the trap raised.
double Dziel(double a, double b);

// The 17 result labels the guard sets to "0".
extern const int kEtykietyWynikow[17];

}  // namespace energy
