#pragma once
// Where a stepping search stands after n steps: the value of a running double after
// n repetitions of `t += krok`, found binade by binade instead of step by step; and
// the first step of such a walk at which a stop rule that never turns back holds.
#include <cstdint>

// t after n additions of krok, each rounded to double as the loop rounds it
// (bit-identical to the loop for every t, krok and n ≥ 0; NaN and infinities pass
// through as the loop would leave them).
double PoKrokach(double t, double krok, std::int64_t n);

// The walk t_k = PoKrokach(t, krok, k), k = 1, 2, ...: returns t_K for the first K
// with stop(K, t_K). stop must be monotone along the walk (once true, true at every
// later step) and true by step kMax. Starts at step `okolo` (a guess of K, 1 when
// there is none) and probes ever farther steps from there (1, 2, 4, ... away) until
// K is bracketed, then bisects; an exact guess costs two probes.
template <class Stop>
double PierwszyPostoj(double t, double krok, std::int64_t kMax, Stop&& stop, std::int64_t okolo = 1)
{
    std::int64_t lo = 0, hi = 0;  // step lo does not stop (0: none taken), step hi does
    double tLo = t, tHi = t;
    const std::int64_t k0 = okolo < 1 ? 1 : (okolo > kMax ? kMax : okolo);
    const double t0 = PoKrokach(t, krok, k0);
    if (stop(k0, t0)) {
        hi = k0;
        tHi = t0;
        for (std::int64_t skok = 1; hi > 1; skok *= 2) {
            const std::int64_t k = hi - skok > 0 ? hi - skok : 0;
            const double tk = k > 0 ? PoKrokach(t, krok, k) : t;
            if (k == 0 || !stop(k, tk)) {
                lo = k;
                tLo = tk;
                break;
            }
            hi = k;
            tHi = tk;
        }
    } else {
        lo = k0;
        tLo = t0;
        for (std::int64_t skok = 1;; skok *= 2) {
            const std::int64_t k = kMax - lo > skok ? lo + skok : kMax;
            const double tk = PoKrokach(tLo, krok, k - lo);
            if (stop(k, tk)) {
                hi = k;
                tHi = tk;
                break;
            }
            lo = k;
            tLo = tk;
        }
    }
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        const double tm = PoKrokach(tLo, krok, mid - lo);
        if (stop(mid, tm)) {
            hi = mid;
            tHi = tm;
        } else {
            lo = mid;
            tLo = tm;
        }
    }
    return tHi;
}
