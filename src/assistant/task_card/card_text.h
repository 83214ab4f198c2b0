#pragma once
// The numeric fields of an analysis command ("analiza system lato chlodnica
// t=10 ..."): every name followed by "=" and a number. A field's key is the
// name alone for a plain key or before any section word, else the last section
// word ("chlodnica", from its second occurrence "chlodnica#2"), "." and the name.
#include <QString>
#include <QStringList>

namespace assistant {

// The number of a text: trimmed, "," read as ".", no locale; NaN when empty or unreadable.
double CzytajLiczbeKarty(const QString& tekst);
// "?" for NaN; the integer within 0.0005 of one ("20", "-30"); else two
// decimals with "." and the trailing zeros and point removed ("19.9").
QString FormatujLiczbeKarty(double wartosc);
// One line key=value per field of the command, the first occurrence of a key only.
void PolaKomendy(const QString& komenda, QStringList& lista);
// The command with the value of that field replaced and nothing else changed;
// empty when the field is not in the command or the value is NaN.
QString PodmienPoleKomendy(const QString& komenda, const QString& klucz, double wartosc);

}  // namespace assistant
