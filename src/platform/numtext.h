#pragma once
// Numbers as text for the whole program: the general format with 15 significant
// digits (exponent form for very small or large values, "1E-11"), fixed patterns
// ("0.00", "0.#", "#,##0.0", "0.000E+00"), fixed-decimals formatting, rounding
// halves to even, and parsing. The program writes the decimal comma; fixed-layout
// files use '.'. Nothing else in the program formats or parses numbers on its own.
//
// Every formatter first turns the double into its decimal value (18 significant
// digits, correctly rounded) and rounds that; the text never depends on the
// process locale.
#include <QChar>
#include <QString>

namespace numtext {

// The decimal separator of the program's edit fields and messages.
inline constexpr char16_t kProgramSeparator = u',';

// General format: shortest text of at most 15 significant digits (halves of the
// 16th digit rounded away from zero), no trailing zeros; exponent form ("1E-11",
// "1,5E20", "1,82E-5": 'E', a '-' only for negative exponents, no leading zeros)
// where the plain form would need more than 15 integer digits or the magnitude
// is below 0.0001. NaN → "NAN", +∞ → "INF", −∞ → "-INF"; −0 → "0".
QString FloatToStr(double value, QChar separator = kProgramSeparator);

// General format with at most `precision` (1..18) significant digits; the
// exponent form is used from `precision` + 1 integer digits on, as above.
QString FloatToStrGeneral(double value, int precision, QChar separator = kProgramSeparator);

// Fixed notation with exactly `decimals` (0..18) decimals after first rounding
// to `precision` (1..18) significant digits, halves away from zero ("22,0" for
// 22 with one decimal). A value with more integer digits than `precision` is
// written in the general exponent form instead. A value that rounds to zero
// carries no minus sign.
QString FloatToStrFixed(double value, int precision, int decimals, QChar separator = kProgramSeparator);

// Exponent notation "d,ddE+dd": `precision` (1..18) significant digits (trailing
// zeros kept), 'E', the exponent's sign always, at least `exponentDigits` (0..4)
// exponent digits. 0 → "0,00E+00" for precision 3, 2 exponent digits.
QString FloatToStrExponent(double value, int precision, int exponentDigits, QChar separator = kProgramSeparator);

// Pattern format: '0' a digit always shown, '#' a digit shown when significant,
// '.' the decimal point (written as `separator`, left out when no decimal
// follows), ',' thousands grouping (written as a blank), "E+00"/"E-00" exponent
// (at least as many exponent digits as zeros; '+' writes the sign always, '-'
// only for negative exponents), text in single or double quotes copied, other
// characters copied, ';' sections for positive;negative;zero (a negative value
// in its own section is written without minus sign; the zero section serves
// values that round to zero). The shown digits round halves away from zero on
// the decimal value of the double. An empty pattern gives the general format.
// A value that rounds to zero carries no minus sign.
QString FormatFloat(const QString& pattern, double value, QChar separator = kProgramSeparator);

// Fixed notation with exactly `decimals` decimals (0..18) of
// RoundHalfEven(value, decimals): halves go to even as the rounding of the
// program's fields does, so FixedStr(0.125, 2) is "0,12" and FixedStr(2.5, 0)
// is "2". A value that rounds to zero carries no minus sign.
QString FixedStr(double value, int decimals, QChar separator = kProgramSeparator);

// Rounds to `decimals` decimals, halves to even (banker's rounding), as the
// program's rounding of converted field values does: the value is multiplied by
// 10^decimals in extended precision, rounded to the nearest integer with ties
// to even and scaled back
// (0.125 → 0.12 at 2 decimals; 2.675, stored just below, → 2.67). Negative
// `decimals` round to a multiple of 10^-decimals (25 → 20, 35 → 40 at -1).
// NaN and infinities are returned as they are; a value too large to have a
// fraction at that scale is returned unchanged.
double RoundHalfEven(double value, int decimals = 0);

// Parsing. Leading and trailing blanks are ignored. `separator` is the decimal
// separator accepted; with acceptBoth, '.' and ',' are both accepted as the
// decimal separator. An optional sign and an exponent ("1E-5", "1e+5") are
// accepted; thousands separators, "NAN", "INF", hexadecimal and values out of
// the double range are not. Returns false and leaves `out` untouched for empty
// or malformed text.
bool TryStrToFloat(const QString& text, double& out, QChar separator = kProgramSeparator, bool acceptBoth = false);

// Parses or returns `fallback` when the text is not a number.
double StrToFloatDef(const QString& text, double fallback, QChar separator = kProgramSeparator, bool acceptBoth = false);

}  // namespace numtext
