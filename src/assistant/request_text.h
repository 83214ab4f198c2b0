#pragma once
// How the assistant reads a request: the text simplification used for every
// comparison, the interpreter's tokenizer, the tolerant number reader, the
// parameter keywords, quoted text, process-kind and colour words, the chart
// pressure, the assistant's language code, the English-to-catalogue word
// translation and the unit-system switch driven by the units a line shows.
#include <QString>
#include <QStringList>

namespace assistant {

// Removes every "&", lower-cases, turns "-" into a blank unless zostawMyslniki,
// and folds the nine Polish letters to ASCII (ą→a, ć→c, ę→e, ł→l, ń→n, ó→o,
// ś→s, ź→z, ż→z).
QString UproscTekst(const QString& s, bool zostawMyslniki = false);

// One of the nine Polish letters folded to its ASCII letter (lower case only); any
// other character as it is.
QChar ZlozLitere(QChar c);

// Appends the words of the text to `slowa`: lower case, Polish letters folded,
// a comma between two digits read as a decimal point, split at tab, blank and
// ! ( ) , : ; = ?, trailing points cut from words of two or more characters.
void PodzielNaSlowa(const QString& tekst, QStringList& slowa);

// Reads a number with "." as the decimal point and no locale: the whole text,
// else the text without its trailing non-digits, else its leading digits and
// points. "21.5C" → 21.5, "1e3" → 1000, "21,5" → 21; "-5,5", "abc", "inf" → false.
bool OdczytajLiczbe(const QString& tekst, double& liczba);

// Kinds of parameter keywords.
enum RodzajParam {
    rpBrak = 0, rpT = 1, rpRH = 2, rpX = 3, rpH = 4, rpNazwa = 5, rpPrzeplyw = 6, rpSHR = 7, rpEps = 8,
    rpMoc = 9, rpWilgoc = 10, rpTsc = 11, rpTmokry = 12, rpTrosy = 13, rpPunkt1 = 14, rpPunkt2 = 15
};
// The parameter kind 0..15 of a word (compared exactly; the tokenizer's words are lower case).
int RodzajParametru(const QString& slowo);

// The text between the first opening quote (" ' „) and the next closing quote
// (" ' ” „) or the end, trimmed; empty when there is no opening quote or it is
// the last character.
QString TekstWCudzyslowie(const QString& tekst);

// The process type codes ("GRZANIE", "OSUSZ_KOND", ...) named by the words of
// the text, each followed by "|".
QString KodyRodzajowZeSlow(const QString& tekst);

// Colour words and "#RRGGBB" texts as colour numbers R + 256·G + 65536·B.
bool KolorZeSlowa(const QString& slowo, int& kolor);
bool KolorZTekstu(const QString& tekst, int& kolor);

// The chart's barometric pressure [Pa]; 101325 when the stored one is not a
// number or lies outside 30000..120000 Pa.
double PodajCisnienieWykresu();

// The assistant's two-letter language code: the self-test's forced code, else
// the first two letters of the loaded language file's code, else "en".
QString PodajKodJezyka();

// The line with the English phrases and command words replaced by the words of
// the Polish command catalogue; text in double quotes is left as it is.
QString PrzetlumaczAngielskieSlowa(const QString& linia);

// True when the text holds a Fahrenheit temperature: an "F" or "f" (not the
// first character, not followed by a letter or digit) right after a digit, or
// after "o"/"O"/"°" that follows a digit. 70F, 70°F, 70oF count; 70 F does not.
bool CzyJestTemperaturaF(const QString& tekst);

// Switches the chart to IP (or back to SI) when the line shows units of that
// system only, and says so in the chat. Errors of the switch are swallowed.
void WykryjJednostkiIP(const QString& linia);

}  // namespace assistant
