/*
 * Keeps the requested event sections in a list in call order, repeats and sections without a quip
 * included, and shows a section's quip in the speech bubble.
 */
#include "assistant/task_card.h"

#include "assistant/chart_services.h"
#include "assistant/mascot_timer.h"

namespace assistant {

namespace {

QStringList& Komentarze()
{
    static QStringList lista;
    return lista;
}

}  // namespace

void PokazKomentarzZdarzenia(const QString& sekcja)
{
    Komentarze() << sekcja;
    const QString tekst = PodajKomentarz(sekcja);
    if (!tekst.isEmpty()) PokazDymekAsystenta(tekst);
}
const QStringList& KomentarzeZdarzen()
{
    return Komentarze();
}
void WyczyscKomentarzeZdarzen()
{
    Komentarze().clear();
}

}  // namespace assistant
