// The simulation's wet-bulb and dew-point searches against their step-by-step
// forms, bit for bit, over a million random states (a smaller sample in sanitizer
// builds) and the edge states.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "physics/humid_air.h"
#include "physics/random_states.h"
#include "reference48.h"
#include "simulation/engine/routines.h"

using vytest::Rozbieznosci;
using vytest::TeSameBity;

namespace {

using ref::PunktRosyKrokami;
using ref::TempMokraKrokami;

double Ps(double t) { return simulation::CisnienieNasycenia48(t); }
using PamiecMarszu = vytest::PamiecMarszu<Ps>;

std::string Opis(const char* co, double t, double x, double p)
{
    std::ostringstream s;
    s.precision(17);
    s << co << " t=" << t << " x=" << x << " p=" << p;
    return s.str();
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(SimulationSearches, DewPointEqualsTheWalkForRandomStates)
{
    PamiecMarszu siatka;  // the dew-point walk always starts at −40
    {
        auto odczyt = siatka.odczyt();
        PunktRosyKrokami(1e9, 1e12, odczyt);  // φ stays ≥ 1: walks the whole grid once
    }
    Rozbieznosci r;
    vytest::Rownolegle(vytest::kLiczbaStanow / 1000, [&](int grupa) {
        vytest::Losowanie l(2000 + grupa);
        PamiecMarszu kopia = siatka;  // each thread reads its own copy
        for (int i = 0; i < 1000; ++i) {
            const double x = l.x(), p = l.p();
            auto odczyt = kopia.odczyt();
            if (!TeSameBity(PunktRosyKrokami(x, p, odczyt), simulation::PunktRosy48(x, p)))
                r.dodaj(Opis("dew", 0, x, p));
        }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(SimulationSearches, WetBulbEqualsTheWalkForRandomStates)
{
    // A thousand states share each start temperature, so that the walk's saturation
    // pressures are computed once per start.
    Rozbieznosci r;
    vytest::Rownolegle(vytest::kLiczbaStanow / 1000, [&](int grupa) {
        vytest::Losowanie l(6000 + grupa);
        const double t = l.t();
        PamiecMarszu marsz;
        for (int i = 0; i < 1000; ++i) {
            const double x = l.x(), p = l.p();
            auto odczyt = marsz.odczyt();
            if (!TeSameBity(TempMokraKrokami(x, t, p, odczyt), simulation::TempMokra48(x, t, p)))
                r.dodaj(Opis("wet", t, x, p));
        }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(SimulationSearches, EdgeStatesEqualTheWalk)
{
    // Grid values, the bounds of the bisected range and just outside them, the
    // floors and clamps, saturation to the last bit, the caps, and inputs that are
    // not numbers.
    const std::vector<double> ts = {-60,  -40.0,  -39.9, -40.05, -0.0, 0.0,     0.005, 0.015, 1960.1, 200,  -272,
                                    -272.5, -1000, -1000.01, 1e5, 1e5 + 0.01, 1e15, kNaN,  kInf,  -kInf};
    std::vector<double> xs = {0.0,  -0.0, 1e-300, 1e-12, 0.0072, 0.5,       1,    1e3,  1e3 + 1e-9, 1e9,
                              1e300, -0.001, -kMolarMassRatio, -0.7, kNaN, kInf, -kInf};
    const std::vector<double> ps = {60000, 101325, 120000, 0.0, -0.0, -1, 1e-30, 1e-320, 1e12, kNaN, kInf, -kInf};
    for (double t : {-30.0, 20.0, 99.0})
        for (double p : {60000.0, 101325.0}) {
            const double xs0 = simulation::WilgocZRH48(t, 100.0, p);
            for (double x : {xs0, std::nextafter(xs0, 0.0), std::nextafter(xs0, 1.0)}) xs.push_back(x);
        }
    Rozbieznosci r;
    for (double x : xs)
        for (double p : ps)
            if (!TeSameBity(PunktRosyKrokami(x, p, Ps), simulation::PunktRosy48(x, p))) r.dodaj(Opis("dew", 0, x, p));
    vytest::Rownolegle(static_cast<int>(ts.size()), [&](int i) {
        const double t = ts[i];
        PamiecMarszu marsz;
        for (double x : xs)
            for (double p : ps) {
                auto odczyt = marsz.odczyt();
                if (!TeSameBity(TempMokraKrokami(x, t, p, odczyt), simulation::TempMokra48(x, t, p)))
                    r.dodaj(Opis("wet", t, x, p));
            }
    });
    EXPECT_TRUE(r.wynik());
}
