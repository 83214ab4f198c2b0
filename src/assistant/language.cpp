// Picks the Polish or the English text of a message by the interface language.
#include "assistant/language.h"

#include "core/interface_state.h"

namespace assistant {

QString WybierzTekstJezyka(const QString& polski, const QString& angielski)
{
    return core::CzyPolski() ? polski : angielski;
}

}  // namespace assistant
