#pragma once
// What the analysis engine reads of the assistant beside the room types
// (room_types.h) and the card's number text (task_card/card_text.h): the task
// card (task_card/card.h) with the room type the conversation settled on, and
// the mascot's event quips.
#include "assistant/task_card/card.h"

#include <QString>
#include <QStringList>

namespace assistant {

// Shows the next quip of an event section ("analiza_ok", "optymalizacja",
// "porownanie") in the speech bubble (nothing when the section has none). The
// section names asked for are also kept in order for callers and tests.
void PokazKomentarzZdarzenia(const QString& sekcja);
const QStringList& KomentarzeZdarzen();
void WyczyscKomentarzeZdarzen();

}  // namespace assistant
