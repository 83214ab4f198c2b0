#pragma once
// The assistant's own interpreter of plain-language chart commands in Polish
// and English: the pending clear question, protocol lines, English words, the
// input gate, the unit switch, analysis commands, then the word analysis and
// the first command family whose condition holds.
#include <QString>

namespace assistant {

// The question whether to clear the whole chart waits for the user's answer.
extern bool CzekaNaPotwierdzenieCzyszczenia;
// The last analysis command that ran to its end (trial runs and refusals excluded).
extern QString OstatniaKomendaAnalizy;

// Interprets one line. True = handled (performed, or answered with a message or
// a hint); false = not handled, the caller routes the line elsewhere. MoznaLLM:
// the line is the user's own and a chat key exists, so a line only half
// understood may go to the model.
bool AsystentWykonajLokalnie(const QString& linia, bool MoznaLLM);

}  // namespace assistant
