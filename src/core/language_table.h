#pragma once
// The interface language table: the texts of the loaded language file by line
// number, 1..5000, the loader of a language file (UTF-8 with or without its
// mark, else the code page of the language), and the look-up that falls back
// to a default written at the call.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// Number of lines the table holds; lines after this one are never read.
inline constexpr int IleTekstowJezyka = 5000;

// Line n of the loaded language file at index n (1..IleTekstowJezyka), exactly
// as it stands; empty when the file is shorter or nothing is loaded. Index 0 is
// unused. Readers that take a fixed line directly get it without a default.
extern QString TekstyJezyka[IleTekstowJezyka + 1];

// File name (no folder, lower case, "de.lng") of the last language file loaded
// successfully; empty until one is. A failed load keeps it.
extern QString KodJezyka;

// The text of line `id`, with each backslash-n pair turned into CR LF; the
// default when `id` is outside 1..IleTekstowJezyka or the line holds nothing but
// blanks and control characters.
QString TekstJezyka(int id, const QString& domyslny);

// Line `od + i` of a block of lines read in a loop (a list of names, from `od`
// to `doLinii`), looked up as TekstJezyka does; the default outside the block.
QString TekstJezykaZakresu(int od, int doLinii, int i, const QString& domyslny);

// The 21 interface languages by number 1..21 (the number the settings store):
// the two-letter code that names the file ("pl", "en", ... "tr"); empty outside.
QString KodJezykaNumer(int numer);
// The language file of language `numer` in the installation data folder
// (code + ".lng", matched without regard to case); empty outside 1..21.
QString PlikJezyka(int numer);

// Loads a language file: the table is emptied first (also when the load fails);
// false for a missing, unreadable or empty file. On success the lines go to the
// table (lines after 5000 dropped) and KodJezyka names the file.
bool WczytajPlikJezyka(const QString& plik);
// The decoding and splitting of a file's bytes into the table, as the loader
// does after reading them; `nazwaPliku` picks the code page. Empties the table
// first; false (and the table empty) for no bytes. KodJezyka is not touched.
bool WczytajBajtyJezyka(QByteArrayView bajty, const QString& nazwaPliku);

// True when the bytes are UTF-8 as the loader accepts it: lead bytes 110xxxxx,
// 1110xxxx, 11110xxx with 1, 2, 3 continuation bytes 10xxxxxx, each sequence
// ending inside the data; overlong forms, surrogates and F5..F7 pass.
bool CzyPoprawneUTF8(QByteArrayView bajty);
// Code page of a language file without UTF-8, by its name (folder ignored, any
// case): pl, cz, sk, hu, si, hr 1250; lt, lv, ee 1257; tr 1254; else 1252.
int StronaKodowaJezyka(const QString& nazwaPliku);

}  // namespace core
