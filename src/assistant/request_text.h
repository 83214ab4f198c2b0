#pragma once
// Text simplification used for comparing request words and names.
#include <QString>

namespace assistant {

// Removes every "&", lower-cases, turns "-" into a blank unless zostawMyslniki,
// and folds the nine Polish letters to ASCII (ą→a, ć→c, ę→e, ł→l, ń→n, ó→o,
// ś→s, ź→z, ż→z).
QString UproscTekst(const QString& s, bool zostawMyslniki = false);

}  // namespace assistant
