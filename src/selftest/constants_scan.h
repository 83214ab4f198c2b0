#pragma once
// The scan of the program's own sources for a second copy of the humid-air
// constants, for derived point values read back from display fields, and for
// captions taken straight from the language table by a number that some
// language file leaves blank. It needs no window: it reads the source folder
// (the folder that holds src/physics/converters.cpp) and returns the lines of
// the result file; on an installation without sources it reports itself as
// skipped. It only reads: nothing is ever written into the source folder.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <set>

namespace selftest::stale {

// The line ready for matching: cut at the first "//" (even inside a string),
// and every character inside a string literal blanked; the quotes stay, and a
// backslash inside a literal blanks the character after it too. Block
// comments count as code.
QString UsunKomentarzINapisy(const QString& linia);

// A literal of the gas constants of dry air or water vapour, or of their ratio,
// in live code. A line with the marker "WYJATEK-STALEJ:" anywhere is admitted.
bool CzyLiteralStalej(const QString& linia);

// A display field's text() read and, on the same line, an assignment to a
// derived property of a chart point (.RH .H .Ro .Pp .Pg .TR .TM).
bool CzyPochodnaZPola(const QString& linia);

// The language-table indices a caption takes directly on this line:
// setText(, setTitle( or setWindowTitle( followed within 12 characters (an
// optional "core::" not counted) by TekstyJezyka[ with a positive literal
// index. Index 14 is left out; 0, negatives and expressions are ignored.
QStringList IndeksyNapisow(const QString& linia);

// The missing entries of one language file for these indices, in their order:
// " n@name(pozaPlikiem)" when the file is shorter than n lines, " n@name" when
// line n is blank. The bytes are read as the program reads a language file.
QString BrakiJezyka(const QString& nazwaPliku, const QByteArray& bajty, const std::set<QString>& indeksy);

// The whole suite over that source folder (empty: none was found): the lines
// of the result file, the summary "WYNIK: p/a poprawnych, trafien: h" last.
QStringList RaportZrodel(const QString& folderZrodel);

}  // namespace selftest::stale
