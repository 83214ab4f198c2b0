#pragma once
// Colour texts of the settings: the platform's colour names (the sixteen basic
// colours, four extra ones and the system colours) both ways, any other colour
// as "$" and eight hex digits of its 0x00BBGGRR value.
#include <QString>

namespace shell {

// The name of a colour, or "$00BBGGRR" for a colour without a name.
QString KolorNaTekst(int kolor);
// A colour name, "$" with hex digits or a decimal integer; false (kolor
// untouched) for a text that is none of these.
bool TekstNaKolor(const QString& tekst, int& kolor);

}  // namespace shell
