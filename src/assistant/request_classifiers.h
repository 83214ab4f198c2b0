#pragma once
// What a request or a model answer is, read from fixed phrase lists and one
// trigram comparison: a new analysis or design, a request for data, an offer
// of more help, a claim that an action was done, the same question again.
#include <QString>
#include <QStringList>

namespace assistant {

// The shared-trigram ratio of the last question comparison that counted
// (both sides long enough); read by the simulated-conversation test.
extern double PodobienstwoPytan;

// The text asks for an analysis or a design ("zrob analize", "dobierz system"):
// its lower case (Polish letters kept) holds one of the phrases.
bool CzyProsbaOAnalize(const QString& tekst);
// The text is a new design task: an analysis phrase, or more than 140
// characters naming both a room and a system.
bool CzyNoweZlecenieDoboru(const QString& tekst);
// The model asks the user for data ("podaj ", "please provide").
bool CzyProsbaODane(const QString& tekst);
// The model offers more help ("czy chcesz", "would you like").
bool CzyOfertaModelu(const QString& tekst);
// The text reads like the program's own confirmation of a performed action;
// compared folded, so "Usunięto" matches "usunieto".
bool CzyPotwierdzenieWykonania(const QString& tekst);

// Digits and a-z stay; every run of anything else becomes one blank; trimmed.
QString OczyscDoTrojek(const QString& tekst);
// Adds every 3-character piece of the cleaned text to the list, which stays
// sorted and free of duplicates.
void DodajTrojkiZnakow(const QString& tekst, QStringList& lista);
// The question is the same as the earlier one: more than 11 distinct trigrams
// on each side (folded texts) and at least 40 % of the question's trigrams
// found in the earlier one. Stores PodobienstwoPytan when both are long enough.
bool CzyToSamoPytanie(const QString& wczesniejsze, const QString& pytanie);

}  // namespace assistant
