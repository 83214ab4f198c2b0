#pragma once
// The interface language table: the texts of the loaded language file by line
// number, 1..5000, and the look-up that falls back to a default written at the
// call. Nothing loads a language file yet, so every line is empty and every
// look-up gives its default; the loader will fill the table in place.
#include <QString>

namespace core {

// Number of lines the table holds; lines after this one are never read.
inline constexpr int IleTekstowJezyka = 5000;

// Line n of the loaded language file at index n (1..IleTekstowJezyka), exactly
// as it stands; empty when the file is shorter or nothing is loaded. Index 0 is
// unused. Readers that take a fixed line directly get it without a default.
extern QString TekstyJezyka[IleTekstowJezyka + 1];

// The text of line `id`, with each backslash-n pair turned into CR LF; the
// default when `id` is outside 1..IleTekstowJezyka or the line holds nothing but
// blanks and control characters.
QString TekstJezyka(int id, const QString& domyslny);

}  // namespace core
