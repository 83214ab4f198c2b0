#pragma once
// The interpreter's families that edit what is on the chart: change a point's
// state from any of t, x, rh, h, wet bulb and dew point, rename a point with
// every reference to it, rename a process, and anchor a point to a process or a
// slope line or let it go. Each answers in the chat and returns true when it
// handled the line.
#include "assistant_commands/command_analysis.h"

namespace assistant {

// Process k takes a new name: the points anchored to it and the airflow link
// that sizes it follow.
void NazwijPrzemiane(int k, const QString& nowa);

// "odczep P3": the point moves freely again.
bool PolecenieOdczepPunkt(RozbiorPolecenia& r, bool MoznaLLM);
// "zaczep P3 P1 P2", "zaczep P3 NAWIEW", "zaczep P3 E1": the point placed on
// the process (by temperature, by x on an isothermal one, within its ends) or
// on the slope line at its temperature, and kept there.
bool PolecenieZaczepPunkt(RozbiorPolecenia& r, bool MoznaLLM);
// "zmien punkt": which point and what can be changed.
bool PolecenieKtoryPunktZmienic(RozbiorPolecenia& r, bool MoznaLLM);
// "zmien P2 t=40", "zmien P5 wbt=18", "zmien P5 nazwa=p_3 [t=30]",
// "zmien przemiana P1 P2 nazwa=nawiew".
bool PolecenieZmienPunktLubPrzemiane(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
