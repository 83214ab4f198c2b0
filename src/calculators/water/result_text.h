#pragma once
// What the two water calculators share about their numbers: a value the
// floating-point unit would have refused, named by its error message, and a
// result shown rounded to its decimals.
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <QString>

#include <cmath>

namespace water {

// True for a finite value; otherwise false with the general error message's
// text (a NaN is an invalid operation, an infinity a division by zero).
inline bool Skonczona(double v, QString& blad)
{
    if (std::isfinite(v)) return true;
    blad = std::isnan(v) ? numtext::BladOperacjiBezWartosci() : numtext::BladDzieleniaPrzezZero();
    return false;
}

// The value rounded to `miejsca` decimals (halves to even), in its shortest form.
inline QString Pokaz(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

}  // namespace water
