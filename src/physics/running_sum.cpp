// Repeated addition of a fixed step without the loop. Inside one binade of t (all
// doubles there are multiples of one spacing u) the rounded sum t + krok is t + D,
// where D is krok rounded to a multiple of u, as long as the exact sum stays in the
// binade and krok is not exactly halfway between two multiples of u (then the
// parity of t would decide). So a run of m such steps is t + m·D, exact. Steps that
// leave the binade, halfway steps and values near zero are taken one by one.
#include "physics/running_sum.h"

#include <bit>
#include <cmath>

namespace {
constexpr std::int64_t k2do52 = std::int64_t(1) << 52;
constexpr std::int64_t k2do53 = std::int64_t(1) << 53;
constexpr std::uint64_t kMantysa = (std::uint64_t(1) << 52) - 1;

// 2^(w − 1023) from its biased exponent w (1 .. 2046).
double PotegaDwojki(std::int64_t w) { return std::bit_cast<double>(std::uint64_t(w) << 52); }
}  // namespace

double PoKrokach(double t, double krok, std::int64_t n)
{
    while (n > 0) {
        const std::uint64_t bity = std::bit_cast<std::uint64_t>(t);
        const std::int64_t pole = static_cast<std::int64_t>((bity >> 52) & 0x7ff);  // biased exponent
        // Near zero (down to the subnormals) the binades are too narrow for a run; NaN
        // and infinities (pole 0x7ff) are left to the addition itself.
        if (pole < 124 || pole == 0x7ff || !std::isfinite(krok)) {
            t += krok;
            --n;
            continue;
        }
        // |t| = A·u with u = 2^(pole − 1075), A in [2^52, 2^53).
        const std::int64_t A = static_cast<std::int64_t>((bity & kMantysa) | (kMantysa + 1));
        const double q = krok * PotegaDwojki(2098 - pole);  // krok / u, exact (or huge)
        // q rounded to the nearest integer; a step of a binade or more, or one exactly
        // halfway between two spacings (where the parity of t decides), goes singly.
        if (!(std::fabs(q) < 0x1p52)) {
            t += krok;
            --n;
            continue;
        }
        std::int64_t Q = static_cast<std::int64_t>(q);  // toward zero
        const double reszta = std::fabs(q - static_cast<double>(Q));  // exact
        if (reszta == 0.5) {
            t += krok;
            --n;
            continue;
        }
        if (reszta > 0.5) Q += q > 0 ? 1 : -1;
        const std::int64_t Qa = Q < 0 ? -Q : Q;
        const bool kuZeru = (t > 0) != (krok > 0);
        std::int64_t m;
        if (Qa == 0) {
            // krok is below half a spacing: t does not move, as long as the exact sum
            // stays in the binade (|q| < 1/2 units of room needed).
            m = (kuZeru ? A - k2do52 : k2do53 - 1 - A) >= 1 ? n : 0;
        } else {
            // After j + 1 steps the exact sum has |.| = A ∓ j·Qa ∓ |q|, |q| < Qa + 1/2:
            // keep it inside [2^52, 2^53 − 1] units.
            const std::int64_t zapas = kuZeru ? A - k2do52 - 1 : k2do53 - 2 - A;
            m = zapas > 0 ? zapas / Qa : 0;
            if (m > n) m = n;
        }
        if (m <= 0) {
            t += krok;
            --n;
            continue;
        }
        const double u = PotegaDwojki(pole - 52);
        t += static_cast<double>(m) * (static_cast<double>(Q) * u);  // m·D and the sum are exact
        n -= m;
    }
    return t;
}
