#pragma once
// The interpreter's first nine families: the program language, the tutorial,
// the AHU, energy, room-simulation and pressure-drop calculator windows, the
// bad-interpretation report, undo and help. The windows are reached through
// hooks the main window sets (each may stay empty: tests, no window).
#include "assistant_commands/command_analysis.h"

#include <QString>

#include <functional>

namespace assistant {

struct TOknaAsystentaHooks {
    // Runs the language item of the main menu with that object name ("DE1").
    std::function<void(const QString& pozycja)> wybierzJezyk;
    std::function<void()> samouczek;          // TForm25.SamouczekMenuClick
    std::function<void()> kalkulatorCentrali;  // TForm14, modal
    std::function<void()> kalkulatorEnergii;   // TForm21, unsaved flag set, modal
    std::function<void()> symulacja;           // TForm48, unsaved flag set, modal
    std::function<void()> kalkulatorStrat;     // TForm25.Button3Click
};
extern TOknaAsystentaHooks OknaAsystentaHooks;

// The object name of the language item a word names ("niemiecki" → "DE1"),
// empty when none; the word is compared whole, as PodzielNaSlowa gives it.
QString ZnajdzPozycjeJezyka(const QString& slowo);

// Families 1..9, installed in the family table.
bool PolecenieJezykProgramu(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieSamouczek(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieOknoKalkulatoraCentrali(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieOknoKalkulatoraEnergii(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieOknoSymulacji(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieKalkulatorStrat(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieZglosZlaInterpretacje(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieCofnij(RozbiorPolecenia& r, bool MoznaLLM);
bool PoleceniePomoc(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
