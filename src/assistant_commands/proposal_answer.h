#pragma once
// The user's answer to a pending proposal: an analysis command the model based
// on values the user never gave, shown as assumptions and kept until the user
// accepts it (optionally with corrections such as "przyjmij wymiany=25"),
// rejects it, or says something else. Accepted values become the user's
// locked requirements on the task card.
#include <QString>

namespace assistant {

// list: words each followed by "|", with one "|" in front of the first; true
// when some non-empty word w occurs in text as " " + w + " " (text is the
// folded reply padded with one blank at each end).
bool CzySlowoZListy(const QString& lista, const QString& tekst);

// -1 reject, 1 accept, 0 not an answer to the proposal; poprawki gets the
// key=value corrections of the reply, separated by single blanks.
int OcenOdpowiedzNaPropozycje(const QString& odpowiedz, QString& poprawki);

// The proposal answer of the dispatcher's first step: true when the line
// rejected or accepted the proposal (the accepted command is then run), or a
// model's acceptance was refused by the guard (the proposal stays pending);
// false when the line goes on through the dispatcher (a new design task has
// then dropped the proposal without a word).
bool OdpowiedzNaPropozycje(const QString& linia, bool zModelu);

}  // namespace assistant
