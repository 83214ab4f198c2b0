#include "assistant/task_card.h"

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
