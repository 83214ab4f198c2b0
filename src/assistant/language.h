#pragma once
// The language of the assistant's messages: every message is built as a Polish
// and an English text and one of them is shown.
#include <QString>

namespace assistant {

// The Polish text while the Polish interface is on, else the English one.
QString WybierzTekstJezyka(const QString& polski, const QString& angielski);

}  // namespace assistant
