#pragma once
// The lines of the local climate package: each data line of a package file is
// stored scrambled with its country's name as the key. The scheme reflects
// every printable ASCII character (32..126) about a key value that changes
// along the line, so one routine both scrambles and descrambles and the
// result stays one printable line; other characters are kept.
// A file is two header lines, then one line per hour of the year; a plain
// data line is tokens separated by runs of blanks: hour number, month, day,
// hour of the day, t [°C], RH [%] and x [kg/kg], numbers with "." decimals.
// Both readers of the package (the energy calculator's and the room
// simulation's) take their tokens from here.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace climate {

// The plain line of a scrambled one (and the scrambled line of a plain one).
QString OdszyfrujLinieKlimatu(const QString& linia, const QString& klucz);

inline constexpr int kLiniiNaglowkaPakietu = 2;
inline constexpr int kGodzinPakietu = 8760;
// Tokens a data line needs for its hour: number, month, day, hour, t and RH.
inline constexpr int kTokenowGodzinyPakietu = 6;

// A plain data line split at runs of blanks.
QStringList TokenyLiniiKlimatu(const QString& linia);

// The data lines of a package file's bytes (Windows-1250; lines end in LF or
// CR LF): the header lines skipped, at most kGodzinPakietu lines, each
// descrambled with `klucz` and split into tokens, in file order.
std::vector<QStringList> TokenyPakietuKlimatu(const QByteArray& dane, const QString& klucz);

// The file holds a whole year: kGodzinPakietu data lines, each with at least
// kTokenowGodzinyPakietu tokens. A shorter file or line would leave hours at
// 0 °C and 0 % that a calculation takes for real weather.
bool PelnyRokPakietu(const std::vector<QStringList>& linie);

// Token `n` (from 1) of a line; empty past its end.
QString TokenPakietu(const QStringList& tokeny, int n);
// A number token, "." read as the program's decimal comma: false (and `v`
// untouched) when it is not a number.
bool LiczbaPakietu(const QString& token, double& v);
// A whole-number token (optional sign, decimal digits): false when it is not one.
bool CalkowitaPakietu(const QString& token, int& v);

enum class TOdczytPakietu { Przeczytany, BrakPliku, BladOdczytu };
// The bytes of a package file: BrakPliku when no regular file is there,
// BladOdczytu when it cannot be read or is larger than kMaksPlikuPakietu.
TOdczytPakietu CzytajPlikPakietu(const QString& plik, QByteArray& dane);

}  // namespace climate
