#pragma once
// The program's own checks after a model reply's command lines have run:
// physics of the drawn processes, the energy balance (the heater corrected
// locally when it can be), a quiet verification by the model, and the
// trial-analysis loop. Each check returns true when it acted (it then answered
// or sent the model its message, and the reply's handling ends); each acts at
// most once per user request, the trial loop gives at most four feedbacks.
#include <QString>

namespace assistant {

// FIX-PHYSICS over the executed lines: once per user request, when the reply
// ran commands and a drawn process breaks its physics (no balance repair
// pending, no trial, not in the golden-set test), the model gets the measured
// violation, the user's request and the executed lines.
bool SamokontrolaFizyki(const QString& komendy);
// FIX-BALANCE: the engine's energy guard failed on the executed analysis. The
// heater outlet is set to the required supply temperature and the command run
// again when the command allows it; otherwise the model gets the guard's hint.
// Clears the engine's flag whether it acts or not.
bool SamokontrolaBilansu();
// VERIFY over the executed lines: with the option ticked, a batch of at least
// two lines and no analysis gets one quiet second look by the model.
bool SamokontrolaWeryfikacji(const QString& komendy);
// AGENT-STEP: feedback on a trial analysis computed in memory, counted
// against three trials; a fifth trial result gets the limit reply.
void KrokAgenta();

// The analysis command with the heater outlet set to t, one decimal with "."
// (the last heater's "t=" replaced, or " t=" added after the heater word);
// empty when the command has no heater, or an adiabatic (water) humidifier
// follows the heater, whose outlet must then be set higher by the model.
QString UstawTNagrzewnicyWKomendzie(const QString& komenda, double t);

}  // namespace assistant
