#pragma once
// Random humid-air states, a parallel loop, a record of mismatches and a memory of
// one walk's saturation pressures, for the tests that compare a fast search with
// its step-by-step reference bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vytest {

// The full million in an optimised build; the sanitizer and debug builds, several
// times slower, check a smaller sample of the same distribution.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
inline constexpr int kLiczbaStanow = 1'000'000;
#else
inline constexpr int kLiczbaStanow = 10'000;
#endif

inline bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Draws t −60..200 °C, x 0..1 kg/kg (half uniformly, half evenly in log from
// 1e-7, where real air lies), p 60 000..120 000 Pa. About one value in fifty is a
// special one instead: NaN, ±∞, ±0, negative, or far outside the range.
class Losowanie {
public:
    explicit Losowanie(std::uint64_t ziarno) : g_(ziarno) {}

    double u(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    // daleka: the special temperature far above the range (a walk down from it
    // takes about 100 steps a kelvin).
    double t(double daleka = 1e5) { return specjalna(u(-60, 200), {-1000.0, daleka, -273.15, -272.0}); }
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

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// A state t, x, p to the last bit, for a mismatch's report.
inline std::string Opis(double t, double x, double p)
{
    std::ostringstream s;
    s.precision(17);
    s << "t=" << t << " x=" << x << " p=" << p;
    return s.str();
}

// The first few mismatches of a comparison, from any thread.
class Rozbieznosci {
public:
    void dodaj(const std::string& s)
    {
        std::lock_guard<std::mutex> l(m_);
        if (++ile_ <= 10) pierwsze_.push_back(s);
    }
    ::testing::AssertionResult wynik() const
    {
        if (ile_ == 0) return ::testing::AssertionSuccess();
        auto r = ::testing::AssertionFailure() << ile_ << " mismatches, first:";
        for (const std::string& s : pierwsze_) r << "\n  " << s;
        return r;
    }

private:
    std::mutex m_;
    int ile_ = 0;
    std::vector<std::string> pierwsze_;
};

// The saturation pressures along one walk, computed by ps(t) the first time a step
// is reached and handed out in order after that: a walk repeated from the same
// start passes the same running values, so a reference walk repeated for many
// states of one start costs the exponentials once.
template <double (*Ps)(double)>
class PamiecMarszu {
public:
    struct Odczyt {
        PamiecMarszu& m;
        std::size_t k = 0;
        double operator()(double t)
        {
            if (k < m.t_.size() && TeSameBity(m.t_[k], t)) return m.ps_[k++];
            const double v = Ps(t);
            if (k == m.t_.size()) {
                m.t_.push_back(t);
                m.ps_.push_back(v);
            }
            ++k;
            return v;
        }
    };
    Odczyt odczyt() { return Odczyt{*this}; }

private:
    std::vector<double> t_, ps_;
};

}  // namespace vytest
