// The dew-point and wet-bulb searches against their step-by-step forms, bit for bit,
// over a million random states (a smaller sample in sanitizer builds) and the edge
// states; the running sum of a fixed step against the loop it replaces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "physics/random_states.h"
#include "physics/humid_air.h"
#include "physics/running_sum.h"
#include "reference_searches.h"

using vytest::TeSameBity;

namespace {

double Ps(double t) { return cisnienie_nasycenia(t); }

using PamiecMarszu = vytest::PamiecMarszu<Ps>;
using vytest::Rozbieznosci;

using vytest::kInf;
using vytest::kNaN;
using vytest::Opis;

}  // namespace

TEST(RunningSum, MatchesTheLoopAcrossBinadesZeroAndHalfwaySteps)
{
    vytest::Losowanie los(7);
    const double kroki[] = {0.01, -0.01, 0.1, -0.1, 1e-17, -3e-16, 0.25, 1.0 / 3};
    Rozbieznosci r;
    const int ile = vytest::kLiczbaStanow / 50;
    for (int i = 0; i < ile; ++i) {
        double t;
        switch (i % 5) {
        case 0: t = los.uczciwie(-300, 300); break;
        case 1: t = los.uczciwie(-1, 1); break;  // across zero and the narrow binades
        case 2: t = std::ldexp(1.0, static_cast<int>(los.uczciwie(-8, 12))) * (i % 2 ? 1 : -1); break;
        case 3: t = std::nextafter(std::ldexp(1.0, static_cast<int>(los.uczciwie(-6, 10))), 0.0); break;
        default: t = los.uczciwie(-1e17, 1e17); break;
        }
        const double krok = i % 7 == 6 ? los.uczciwie(-2, 2) : kroki[i % 8];
        const std::int64_t n = static_cast<std::int64_t>(los.uczciwie(0, 30000));
        double petla = t;
        for (std::int64_t k = 0; k < n; ++k) petla += krok;
        const double szybko = PoKrokach(t, krok, n);
        if (!TeSameBity(petla, szybko)) {
            std::ostringstream s;
            s.precision(17);
            s << "t=" << t << " krok=" << krok << " n=" << n << ": " << petla << " vs " << szybko;
            r.dodaj(s.str());
        }
    }
    for (double t : {kNaN, kInf, -kInf, 0.0, -0.0, 1e-320, -1e-320})
        for (double krok : {0.01, -0.01, kNaN, kInf})
            for (std::int64_t n : {0, 1, 5, 1000}) {
                double petla = t;
                for (std::int64_t k = 0; k < n; ++k) petla += krok;
                if (!TeSameBity(petla, PoKrokach(t, krok, n))) r.dodaj("special t/krok");
            }
    EXPECT_TRUE(r.wynik());
}

TEST(SteppingSearches, DewPointEqualsTheWalkForRandomStates)
{
    PamiecMarszu siatka;  // the dew-point walk always starts at −40
    {
        auto odczyt = siatka.odczyt();
        ref::punkt_rosy_z(1e9, 1e12, odczyt);  // walks the whole grid once
    }
    const int ile = vytest::kLiczbaStanow;
    Rozbieznosci r;
    vytest::Rownolegle(ile / 1000, [&](int grupa) {
        vytest::Losowanie l(1000 + grupa);
        PamiecMarszu kopia = siatka;  // each thread reads its own copy
        for (int i = 0; i < 1000; ++i) {
            const double x = l.x(), p = l.p();
            auto odczyt = kopia.odczyt();
            const double ref = ref::punkt_rosy_z(x, p, odczyt);
            const double szybko = punkt_rosy(x, p);
            if (!TeSameBity(ref, szybko)) r.dodaj(Opis(0, x, p));
        }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(SteppingSearches, WetBulbEqualsTheWalkForRandomStates)
{
    // A thousand states share each start temperature, so that the walk's saturation
    // pressures are computed once per start.
    const int grup = vytest::kLiczbaStanow / 1000;
    Rozbieznosci r;
    vytest::Rownolegle(grup, [&](int grupa) {
        vytest::Losowanie l(5000 + grupa);
        const double t = l.t();
        PamiecMarszu marsz;
        for (int i = 0; i < 1000; ++i) {
            const double x = l.x(), p = l.p();
            auto odczyt = marsz.odczyt();
            const double ref = ref::temp_mokra_z(x, t, p, odczyt);
            const double szybko = temp_mokra(x, t, p);
            if (!TeSameBity(ref, szybko)) r.dodaj(Opis(t, x, p));
        }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(SteppingSearches, EdgeStatesEqualTheWalk)
{
    // Grid values, the floors and clamps, saturation to the last bit, the caps, and
    // inputs that are not numbers.
    const std::vector<double> ts = {-60, -40.0, -39.9, -40.05, -0.0, 0.0, 0.005, 0.015, 1960.1, 200, -272, -272.5,
                                    -1000, 1e5, 1e15, kNaN, kInf, -kInf};
    std::vector<double> xs = {0.0, -0.0, 1e-300, 1e-12, 0.0072, 0.5, 1, 1e3, 1e9, -0.001, -kMolarMassRatio, kNaN, kInf, -kInf};
    const std::vector<double> ps = {60000, 101325, 0.0, -1, 1e-30, 1e12, kNaN, kInf};
    for (double t : {-30.0, 20.0, 99.0})
        for (double p : {60000.0, 101325.0}) {
            const double xs0 = wilgoc_x(1, cisnienie_nasycenia(t), p);
            for (double x : {xs0, std::nextafter(xs0, 0.0), std::nextafter(xs0, 1.0)}) xs.push_back(x);
        }
    Rozbieznosci r;
    for (double x : xs)
        for (double p : ps)
            if (!TeSameBity(ref::punkt_rosy(x, p), punkt_rosy(x, p))) r.dodaj("dew " + Opis(0, x, p));
    vytest::Rownolegle(static_cast<int>(ts.size()), [&](int i) {
        const double t = ts[i];
        PamiecMarszu marsz;
        for (double x : xs)
            for (double p : ps) {
                auto odczyt = marsz.odczyt();
                if (!TeSameBity(ref::temp_mokra_z(x, t, p, odczyt), temp_mokra(x, t, p)))
                    r.dodaj("wet " + Opis(t, x, p));
            }
    });
    EXPECT_TRUE(r.wynik());
}
