#pragma once
// The interpreter's slope-line (epsilon and SHR) families: showing and hiding
// lines, deleting, renaming, moving and changing them, their colour and label
// size (the points' label size too), adding a line through a point, and the
// SHR protractor.
#include "assistant_commands/command_analysis.h"

namespace assistant {

// ε [kJ/kg] of a line with that SHR at the anchor temperature t [°C]; a
// vertical line (SHR within 0.001 of 1) gets 1 500 000.
double EpsilonZSHR(double shr, double t);

// The conditions of families 24 and 35.
bool WarunekWidocznosciLinii(const RozbiorPolecenia& r);
bool WarunekKoloruLinii(const RozbiorPolecenia& r);

// Families 24, 28, 29, 35, 36 (the label sizes of lines and of points, with the
// size hint), 37 and 38.
bool PolecenieWidocznoscLiniiKierunkowych(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieUsunLinieKierunkowe(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieZmienLinieKierunkowa(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieKolorLiniiKierunkowej(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieRozmiaryEtykiet(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieDodajLinieKierunkowa(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieKatomierz(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
