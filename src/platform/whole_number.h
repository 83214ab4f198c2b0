#pragma once
// Whole numbers taken from outside input (files, downloads, model replies):
// a double is converted to an integer type only after it is known to be a
// whole number within the range the caller allows.

namespace platform {

// `value` as a whole number within [lo, hi]: false, `out` untouched, for NaN,
// infinities, fractions and values outside the range.
bool TryWholeNumber(double value, long long lo, long long hi, long long& out);

}  // namespace platform
