#pragma once
// The program's general error message for numbers, worded as users know it
// from the program's whole history: a text that is not a number, a division by
// zero, and an operation without a value (0/0, the logarithm of a non-positive
// number). One wording for every window and engine.
#include <QString>

namespace numtext {

inline QString BladKonwersjiLiczby(const QString& text)
{
    return QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value");
}

inline QString BladDzieleniaPrzezZero() { return QStringLiteral("Floating point division by zero"); }

inline QString BladOperacjiBezWartosci() { return QStringLiteral("Invalid floating point operation"); }

}  // namespace numtext
