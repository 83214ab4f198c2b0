#pragma once
// Polish letters put back into Polish text written in plain ASCII, as the
// assistant's own messages are: for the chat log of the Polish interface and
// for the Polish voice.
#include <QString>

namespace assistant {

// Runs of ASCII letters are words; each word found (case ignored) in the
// word list is replaced by its Polish spelling in the word's case pattern.
// Every other character is copied as it is.
QString PrzywrocDiakrytyki(const QString& tekst);

// The replacement in the case pattern of the word: all upper case when the
// word has no lower-case letter, a capital first letter when the word begins
// with one, else unchanged.
QString DopasujWielkoscLiter(const QString& slowo, const QString& zamiennik);

}  // namespace assistant
