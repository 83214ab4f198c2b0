#pragma once
// The fixed table of 14 room types: the words that recognise each in a
// request, its band of air changes per hour, its usual section layout and a
// design note in Polish and English.
#include <QString>

namespace assistant {

struct TTypObiektu {
    QString Nazwa;    // Polish name
    QString NazwaEn;  // English name
    QString Slowa;    // recognition words, each between "|"; lower case, no Polish letters
    double AchMin = 0, AchTyp = 0, AchMax = 0;  // air changes [1/h]: lower, typical, upper
    QString Uklad;    // usual sections, as words of an analysis command
    QString Uwaga, UwagaEn;
};

// 14.
int LiczbaTypowObiektow();
// A copy of row 0..13; an empty row outside.
TTypObiektu TypObiektuNr(int nr);
// The row whose word occurs first (rows in order, then words in order, plain
// substring of the folded sentence); −1 when none.
int TypObiektuZeSlow(const QString& zdanie);
// The bands as one paragraph for the model.
QString OpisPasmWymian();

// The text in lower case with the nine Polish letters folded, character by
// character, so that every position keeps its character's place.
QString BezPolskichZnakow(const QString& tekst);

}  // namespace assistant
