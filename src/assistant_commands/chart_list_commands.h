#pragma once
// The interpreter's families that join points, list the chart's points and
// processes in the chat and delete points or processes. Each answers in the
// chat and returns true when it handled the line.
#include "assistant_commands/command_analysis.h"

namespace assistant {

// "polacz P1 P2": the process P1-P2 with the request's airflow.
bool PoleceniePolaczPunkty(RozbiorPolecenia& r, bool MoznaLLM);
// "lista przemian": one chat line per process with its airflow.
bool PolecenieListaPrzemian(RozbiorPolecenia& r, bool MoznaLLM);
// "lista punktow": one chat line per point with t, rh and (SI) x.
bool PolecenieListaPunktow(RozbiorPolecenia& r, bool MoznaLLM);
// "usun p1 p7", "usun punkt P1", "usun wszystkie punkty", "usun wszystkie
// przemiany". A model's line deletes only with the user's consent.
bool PolecenieUsunPunkty(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
