#pragma once
// Two readings of downloaded station text: the data set's year in a station
// item's name, and the station elevation in an EPW file's LOCATION line.
#include <QString>

#include <optional>

namespace climate {

// The largest group of exactly four digits, between non-digits (or the ends),
// whose value lies in 1950..2100; 0 when there is none ("KATOWICE 2021" → 2021).
int RokWNazwieStacji(const QString& tekst);

// The elevation [m] of an EPW file's first line: only when the line, upper-cased,
// begins with "LOCATION"; its tenth comma field, trimmed, "." as the decimal
// point. Nothing when the line is not that or the field is no finite number.
std::optional<double> WysokoscStacjiZLinii(const QString& pierwszaLinia);

// The same from the file's first line; nothing when it cannot be read.
std::optional<double> WysokoscStacjiZPliku(const QString& plik);

}  // namespace climate
