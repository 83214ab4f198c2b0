#pragma once
// The interpreter's air-treatment families: from a chart point they compute the
// outlet of a heater, a cooler (sensible, to saturation, on the coil line to its
// surface temperature, by capacity, adiabatic), a humidifier (steam or water) or
// a dehumidifier (condensing or sorption), or the mixture of two points, and put
// the outlet with its process(es) on the chart. Each answers in the chat and
// returns true when it handled the line; a hint asking for what is missing is
// declined instead (false, no reply) while the line may go to the model.
#include "assistant_commands/command_analysis.h"

namespace assistant {

// "ogrzej P1 do 30", "ochlodz P1 do 12 tsc=7", "ochlodz P1 q=50 v=1000 tsc=7",
// "ochlodz P1 do 20 adiabatycznie": the outlet with code GRZANIE, CHLODZENIE or
// CHL_ADIAB, the process to it and, on the coil line, the point ADP.
bool PolecenieGrzanieChlodzenie(RozbiorPolecenia& r, bool MoznaLLM);
// "nawilz P1 do x=10 [woda]", "nawilz P1 mw=10 v=2000", "osusz P1 do x=5
// [sorpcyjnie]", "osusz P1 rh=80 shr=0.7": the outlet with code NAWILZ_PARA,
// NAWILZ_WODA, OSUSZ_KOND or OSUSZ_SORP and the process to it.
bool PolecenieNawilzanieOsuszanie(RozbiorPolecenia& r, bool MoznaLLM);
// "zmieszaj P1 P2 30 70 [nazwa=MIX] [v=1000]": the mixed point (code MIESZANIE)
// and the two processes to it with the shares of the airflow.
bool PolecenieMieszanie(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
