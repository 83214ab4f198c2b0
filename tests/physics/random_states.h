#pragma once
// Random humid-air states and a parallel loop for the tests that compare a fast
// search with its step-by-step reference bit for bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace vytest {

// The full million in an optimised build; the sanitizer and debug builds, several
// times slower, check a smaller sample of the same distribution.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
inline constexpr int kLiczbaStanow = 1'000'000;
#else
inline constexpr int kLiczbaStanow = 20'000;
#endif

inline bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Draws t −60..200 °C, x 0..1 kg/kg (half uniformly, half evenly in log from
// 1e-7, where real air lies), p 60 000..120 000 Pa. About one value in fifty is a
// special one instead: NaN, ±∞, ±0, negative, or far outside the range.
class Losowanie {
public:
    explicit Losowanie(std::uint64_t ziarno) : g_(ziarno) {}

    double u(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    double t() { return specjalna(u(-60, 200), {-1000.0, 1e5, -273.15, -272.0}); }
    double x()
    {
        const double v = u(0, 1) < 0.5 ? u(0, 1) : std::pow(10.0, u(-7, 0));
        return specjalna(v, {-0.001, -0.7, 1e3, 1e-300});
    }
    double p() { return specjalna(u(60000, 120000), {-101325.0, 1e-30, 1e9, 30000.0}); }
    // Plain draws for the other inputs of a routine.
    double uczciwie(double a, double b) { return u(a, b); }

private:
    double specjalna(double v, std::initializer_list<double> daleko)
    {
        if (u(0, 1) >= 0.02) return v;
        const double inf = std::numeric_limits<double>::infinity();
        std::vector<double> s = {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 0.0, -0.0};
        s.insert(s.end(), daleko.begin(), daleko.end());
        return s[std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(g_)];
    }
    std::mt19937_64 g_;
};

// Runs f(i) for i in [0, n) on up to four threads (the machine is shared).
template <class F>
void Rownolegle(int n, F&& f)
{
    const int w = std::clamp<int>(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    std::vector<std::thread> watki;
    for (int k = 0; k < w; ++k)
        watki.emplace_back([&, k] {
            for (int i = k; i < n; i += w) f(i);
        });
    for (std::thread& t : watki) t.join();
}

}  // namespace vytest
