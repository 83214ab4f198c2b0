#pragma once
// The assistant's voice as answers reach it. The synthesis comes with its own
// work; until then each call is kept, in order, so that callers and tests can
// read what would have been spoken and in which language.
#include <QList>
#include <QPair>
#include <QString>

namespace assistant {

// Speaks the text in the language of the two-letter code.
void MowTekst(const QString& tekst, const QString& kodJezyka);

// The (text, code) pairs received since the last WyczyscMowe.
const QList<QPair<QString, QString>>& WypowiedzianeTeksty();
void WyczyscMowe();

}  // namespace assistant
