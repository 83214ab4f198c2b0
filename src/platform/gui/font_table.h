#pragma once
// The one table of fonts: the font names the program was designed with and
// the fonts of the system that stand for them.
#include <QString>

namespace platform {

// The family drawn for one of the program's font names ("Segoe UI", "Tahoma",
// "MS Sans Serif", "Trebuchet MS" → DejaVu Sans; "Arial" → Liberation Sans; "Consolas", "Courier New" → DejaVu Sans Mono; any other name
// stays as it is).
QString RodzinaCzcionki(const QString& nazwa);

}  // namespace platform
