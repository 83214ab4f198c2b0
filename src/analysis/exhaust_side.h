#pragma once
// The exhaust air's path through the recuperator drawn on request ("rysuj
// wywiew"): the discharge point EHA, a point after the exhaust-side sections
// when there are any, and the processes from the room point RA through them,
// carrying the stored exhaust airflow at the density of their start points.

#include <QString>

namespace analysis {

// Draws the exhaust side of the last analysis with heat recovery and answers
// through the assistant. False only when the EHA point was refused; true also
// when nothing could be drawn and the reply said why.
bool RysujStroneWywiewna();

// The request asks for the exhaust side: on its folded form, "wywiew" with one
// of the drawing words and none of the analysis words.
bool JestProsbaOStroneWywiewna(const QString& uproszczony);

}  // namespace analysis
