#pragma once
// The interpreter's chart set-up families: the layout, the unit system, the
// climate map's grid, kind, visibility, station list and city, clearing the
// chart, the four file commands and the barometric pressure. They set the same
// main-window controls a user would, through hooks the main window sets; an
// empty hook falls back to the window state the chart engine reads.
#include "assistant_commands/command_analysis.h"

#include <QStringList>

#include <functional>

namespace assistant {

struct TUstawieniaWidokuHooks {
    // Select the layout item (0 Mollier, 1 Carrier) and run its change handler.
    std::function<void(int pozycja)> ukladWykresu;
    // The items of the climate-map kind list, in order, as the window shows them.
    std::function<QStringList()> rodzajeMapy;
    // Select a map-kind item and run its change handler.
    std::function<void(int pozycja)> wybierzRodzajMapy;
    // Tick or untick "show map".
    std::function<void(bool)> pokazMape;
    // Select the unit-system item (0 SI, 1 IP) and run its change handler,
    // which converts every window before the unit state changes.
    std::function<void(int pozycja)> ukladJednostek;
};
extern TUstawieniaWidokuHooks UstawieniaWidokuHooks;

// Families 10..19, installed in the family table.
bool PolecenieUkladWykresu(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieJednostki(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieSiatkaMapy(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieMapaKlimatu(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieWyczyscWykres(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieZapiszObraz(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieZapiszProjekt(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieOtworzProjekt(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieEksportPunktow(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieCisnienie(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
