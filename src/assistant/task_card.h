#pragma once
// What the analysis engine reads of the assistant beside the room types
// (room_types.h) and the card's number text (task_card/card_text.h): the task
// card (task_card/card.h) with the room type the conversation settled on, and
// the mascot's event quips. The quip file comes with its own work; until then
// a quip request is only recorded.
#include "assistant/task_card/card.h"

#include <QString>
#include <QStringList>

namespace assistant {

// Shows the next quip of an event section ("analiza_ok", "optymalizacja",
// "porownanie") in the speech bubble. Until the quip file is read, the section
// names asked for are kept in order for callers and tests.
void PokazKomentarzZdarzenia(const QString& sekcja);
const QStringList& KomentarzeZdarzen();
void WyczyscKomentarzeZdarzen();

}  // namespace assistant
