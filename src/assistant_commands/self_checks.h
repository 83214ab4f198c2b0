#pragma once
// The program's own checks after a model reply's command lines have run:
// physics of the drawn processes, the energy balance, a quiet verification by
// the model, and the trial-analysis loop. Until they are built, the balance and
// verification checks do not act and the trial step does nothing; each check
// returns true when it acted (it then sent the model its message and the
// reply's handling ends).
#include <QString>

namespace assistant {

// FIX-PHYSICS over the executed lines: once per user request, when the reply
// ran commands and a drawn process breaks its physics (no balance repair
// pending, no trial, not in the golden-set test), the model gets the measured
// violation, the user's request and the executed lines.
bool SamokontrolaFizyki(const QString& komendy);
// FIX-BALANCE; clears the balance flag whether it acts or not.
bool SamokontrolaBilansu();
// VERIFY over the executed lines.
bool SamokontrolaWeryfikacji(const QString& komendy);
// AGENT-STEP: feedback on a trial analysis computed in memory.
void KrokAgenta();

}  // namespace assistant
