// The range check before a double from outside becomes an integer: the
// comparison against 2^63 bounds what converts at all, the integer comparison
// then holds the caller's exact limits, which a double may not represent.
#include "platform/whole_number.h"

#include <cmath>

namespace platform {

bool TryWholeNumber(double value, long long lo, long long hi, long long& out)
{
    constexpr double kGranica = 9223372036854775808.0;  // 2^63
    if (!(value >= -kGranica && value < kGranica) || std::trunc(value) != value) return false;
    const long long v = static_cast<long long>(value);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace platform
