#pragma once
// The interpreter's chart-look families: isolines and the content of point
// labels, hiding and showing points and processes, deleting drawing elements,
// comfort zones and fields, point label colour, the drawing modes (ortho, snap,
// grid step) and the process animation's speed. The main window's comfort-field
// picker, zone file button and animation slider are reached through hooks the
// window sets; an empty hook leaves that control alone.
#include "assistant_commands/command_analysis.h"

#include <QStringList>

#include <functional>

namespace assistant {

struct TStylWykresuHooks {
    // The texts of the comfort-field picker's items in order; item 0 is "none".
    std::function<QStringList()> polaKomfortu;
    // Select item i of the picker and run its change handler (0 switches the fields off).
    std::function<void(int i)> wybierzPoleKomfortu;
    // The "load zone from file" button.
    std::function<void()> wczytajStrefeZPliku;
    // The animation speed slider (a higher position is slower, the maximum
    // stops): read its range and position; false when there is none.
    std::function<bool(int& min, int& max, int& pozycja)> suwakAnimacji;
    // Set the slider's position and time the animation from it.
    std::function<void(int pozycja)> ustawSuwakAnimacji;
};
extern TStylWykresuHooks StylWykresuHooks;

// The conditions of families 26, 31 and 34.
bool WarunekWidocznosciPunktow(const RozbiorPolecenia& r);
bool WarunekUsunElementy(const RozbiorPolecenia& r);
bool WarunekKoloruEtykiet(const RozbiorPolecenia& r);

// Families 25, 26, 31, 33, 34, 39 and 40.
bool PolecenieIzolinieIEtykiety(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieWidocznoscPunktowIPrzemian(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieUsunElementyRysunku(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieStrefyKomfortu(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieKolorEtykietPunktow(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieOrtoSnapSkok(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieAnimacja(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
