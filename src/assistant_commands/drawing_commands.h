#pragma once
// The interpreter's drawing families: a comment bubble at a point, drawing
// elements (text, line, rectangle, arrow, circle, ellipse) in chart coordinates
// or between two points, moving points, a process's ends or the last element
// of a kind, the colour of processes, and the width and colour of elements.
// Element coordinates: X temperature [°C], Y humidity ratio [g/kg]; a request
// in IP gives °F and gr/lb.
#include "assistant_commands/command_analysis.h"

#include <QString>

namespace assistant {

// The text of a comment bubble: the quoted part of the typed line; else the
// line as typed from the first of the unrecognised words (`nierozpoznane`,
// folded, blank-separated) that is no leading filler word ("napisz", "tekst",
// "with", ...), trimmed, with trailing ".", ",", "!" and "?" taken off. The
// word is found in a copy of the line folded one character for one (lower
// case, "-" and the word separators as blanks, Polish letters to ASCII), so
// the text keeps the typed letters and case. Always a trimmed part of the
// line; empty when there is no text.
QString TekstChmurki(const QString& linia, const QString& nierozpoznane);

// Families 32, 43, 48, 49 and 50.
bool PolecenieChmurkaPunktu(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieElementyRysunku(RozbiorPolecenia& r, bool MoznaLLM);
bool PoleceniePrzesun(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieKolorPrzemiany(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieGruboscIKolorElementu(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
