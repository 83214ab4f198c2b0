#pragma once
// What a request text asks for, read from fixed phrase lists.
#include <QString>

namespace assistant {

// The text asks for an analysis or a design ("zrob analize", "dobierz system"):
// its lower case (Polish letters kept) holds one of the phrases.
bool CzyProsbaOAnalize(const QString& tekst);

}  // namespace assistant
