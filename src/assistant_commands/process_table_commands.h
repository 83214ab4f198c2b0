#pragma once
// The interpreter's families on the process table: whether a number means a
// process or a point, editing a process chosen by number, ends or name,
// re-anchoring one end, airflows and deleting a process (its points stay).
#include "assistant_commands/command_analysis.h"

namespace assistant {

// The conditions of families 20, 21, 22, 23, 27 and 30.
bool WarunekNumerCzyNazwa(const RozbiorPolecenia& r);
bool WarunekEdycjaPrzemianyNr(const RozbiorPolecenia& r);
bool WarunekKtoraPrzemiana(const RozbiorPolecenia& r);
bool WarunekZaczepKoncaPrzemiany(const RozbiorPolecenia& r);
bool WarunekPrzeplywPrzemiany(const RozbiorPolecenia& r);
bool WarunekUsunPrzemiane(const RozbiorPolecenia& r);

bool PolecenieNumerCzyNazwa(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieEdycjaPrzemianyNr(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieKtoraPrzemiana(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieZaczepKoncaPrzemiany(RozbiorPolecenia& r, bool MoznaLLM);
bool PoleceniePrzeplywPrzemiany(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieUsunPrzemiane(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
