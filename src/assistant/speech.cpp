// The voice as a record of what it was asked to say.
#include "assistant/speech.h"

namespace assistant {

namespace {
QList<QPair<QString, QString>>& Mowa()
{
    static QList<QPair<QString, QString>> lista;
    return lista;
}
}  // namespace

void MowTekst(const QString& tekst, const QString& kodJezyka) { Mowa().append({tekst, kodJezyka}); }
const QList<QPair<QString, QString>>& WypowiedzianeTeksty() { return Mowa(); }
void WyczyscMowe() { Mowa().clear(); }

}  // namespace assistant
