#pragma once
// What the analysis engine reads of the assistant beside the room types
// (room_types.h) and the card's number text (task_card/card_text.h): the task
// card with the room type the conversation settled on, and the mascot's event
// quips. The card's fields and the quip file come with their own work; until
// then the card holds only the room type and a quip request is only recorded.
#include <QString>
#include <QStringList>

#include <memory>

namespace assistant {

// The assistant's task card; the engine reads only the room type (-1: none recorded).
struct TKartaZadania {
    int TypObiektu = -1;
};
// The card exists once the assistant has started; empty in a run without one.
extern std::unique_ptr<TKartaZadania> KartaZadania;

// Shows the next quip of an event section ("analiza_ok", "optymalizacja",
// "porownanie") in the speech bubble. Until the quip file is read, the section
// names asked for are kept in order for callers and tests.
void PokazKomentarzZdarzenia(const QString& sekcja);
const QStringList& KomentarzeZdarzen();
void WyczyscKomentarzeZdarzen();

}  // namespace assistant
