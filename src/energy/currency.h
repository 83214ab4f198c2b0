#pragma once
// The currency of the chosen country: a table of 227 countries (names in capitals)
// with the ISO 4217 code of the currency their prices are typed in.
#include <QString>

namespace energy {

// The code for a country text ("POLAND", "POL Poland", "POL_Poland",
// "united_kingdom."): an optional leading three-letter code dropped, then the name
// normalised and compared with each normalised row; the first equal row's code,
// or an empty text when no row is equal.
QString WalutaKraju(const QString& kraj);

// Rows of the table and the code of row i (0 .. IleWalut() - 1).
int IleWalut();
QString KrajWaluty(int i);
QString KodWaluty(int i);

}  // namespace energy
