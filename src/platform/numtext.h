#pragma once
// Numbers as text for the whole program: the general format with 15 significant
// digits (exponent form for very small or large values, "1E-11"), fixed patterns
// ("0.00", "0.#", "#,##0.0"), fixed-decimals formatting, rounding halves to even,
// and parsing. The program writes the decimal comma; fixed-layout files use '.'.
// Nothing else in the program formats or parses numbers on its own.
#include <QChar>
#include <QString>

namespace numtext {

// The decimal separator of the program's edit fields and messages.
inline constexpr char16_t kProgramSeparator = u',';

// General format: shortest text of at most 15 significant digits, no trailing
// zeros; exponent form ("1E-11", "1,5E20") where the plain form would need more
// than 15 digits or the value is below 1e-5 in magnitude. NaN → "NAN",
// +∞ → "INF", −∞ → "-INF"; −0 → "0".
QString FloatToStr(double value, QChar separator = kProgramSeparator);

// Pattern format: '0' a digit always shown, '#' a digit shown when significant,
// '.' the decimal point (written as `separator`), ',' thousands grouping
// (written as a blank), "E+00"/"E-00" exponent, text in quotes copied, ';' sections
// for positive;negative;zero. The shown digits round halves away from zero on the
// decimal value of the double, as the platform's pattern formatting does.
QString FormatFloat(const QString& pattern, double value, QChar separator = kProgramSeparator);

// Fixed notation with exactly `decimals` decimals (halves rounded to even on the
// decimal value of the double).
QString FixedStr(double value, int decimals, QChar separator = kProgramSeparator);

// Rounds to `decimals` decimals, halves to even (banker's rounding), as the
// program's rounding of converted field values does.
double RoundHalfEven(double value, int decimals = 0);

// Parsing. Leading and trailing blanks are ignored. `separator` is the decimal
// separator accepted; with acceptBoth, '.' and ',' are both accepted as the
// decimal separator. An exponent ("1E-5", "1e+5") is accepted. Returns false
// and leaves `out` untouched for empty or malformed text.
bool TryStrToFloat(const QString& text, double& out, QChar separator = kProgramSeparator, bool acceptBoth = false);

// Parses or returns `fallback` when the text is not a number.
double StrToFloatDef(const QString& text, double fallback, QChar separator = kProgramSeparator, bool acceptBoth = false);

}  // namespace numtext
