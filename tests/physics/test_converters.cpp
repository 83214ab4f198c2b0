// SI/IP converters: exact values, datum handling of absolute enthalpy, and the
// round trips (exact for single-constant pairs, 0.99999392 for the enthalpy difference).
#include "physics/converters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row per converter, called through a pointer because they share a signature. A tolerance of 0
// asks for exact equality.
struct Case { const char* name; double (*f)(double); double in; double out; double tol; };

TEST(Converters, KnownValues)
{
    // The two I2H rows fix both of its constants: 0 gives the datum 7.681, and 50 gives 50 ·
    // 0.42992 + 7.681 = 29.177.
    const Case cases[] = {
        {"T2F 0", T2F, 0, 32, 0},
        {"T2F 100", T2F, 100, 212, 0},
        {"T2F -40", T2F, -40, -40, 0},
        {"F2T 32", F2T, 32, 0, 0},
        {"F2T 212", F2T, 212, 100, 1e-12},
        {"I2H 0", I2H, 0, 7.681, 1e-12},
        {"I2H 50", I2H, 50, 29.177, 1e-12},
        {"H2I 7.681", H2I, 7.681, 0, 1e-12},
        {"PA2INHG", PA2INHG, 3386.389, 1, 1e-15},
        {"PA2INWG", PA2INWG, 249.0889, 1, 1e-15},
        {"V2CFM 1000", V2CFM, 1000, 588.58, 1e-9},
        {"CFM2V 1", CFM2V, 1, 1.69900, 1e-5},
        {"X2W 1", X2W, 1, 7, 0},
        {"W2X 7", W2X, 7, 1, 0},
        {"Q2BTU 1", Q2BTU, 1, 3412, 0},
        {"Q2KBTU 1", Q2KBTU, 1, 3.412, 1e-15},
        {"KGH2LBH 1", KGH2LBH, 1, 2.204623, 1e-15},
        {"kg2lb 1", kg2lb, 1, 2.20462262, 1e-15},
        {"lb2kg 1", lb2kg, 1, 0.45359237, 1e-15},
        {"ft2m 1", ft2m, 1, 0.3048, 1e-16},
        {"m32ft3 1", m32ft3, 1, 35.3146667, 1e-12},
        {"ft22m2 1", ft22m2, 1, 0.09290304, 1e-16},
        {"BTUlbF2JkgK 1", BTUlbF2JkgK, 1, 4186.8, 1e-12},
        {"PERM2SI 1", PERM2SI, 1, 5.72134886e-11, 1e-24},
        {"SI2PERM", SI2PERM, 5.72134886e-11, 1, 1e-15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tol == 0) EXPECT_EQ(c.f(c.in), c.out);
        else EXPECT_NEAR(c.f(c.in), c.out, c.tol);
    }
    // Ties the two pressure units together: 3386.389 / 249.0889 is about 13.595, so a wrong
    // constant in either one shows up here.
    EXPECT_NEAR(INHG2PA(1) / INWG2PA(1), 13.595, 1e-3);
}

TEST(Converters, EnthalpyDatumCancelsInDifferences)
{
    for (double a : {-20.0, 0.0, 45.478, 120.0}) {
        for (double b : {-5.0, 10.0, 60.0}) {
            // The datum is added to absolute enthalpies only, so it cancels in a difference and
            // Di2Btulb must consist of the scale alone.
            EXPECT_NEAR(I2H(a) - I2H(b), Di2Btulb(a - b), 1e-12);
        }
        EXPECT_NEAR(I2H(a) - Di2Btulb(a), 7.681, 1e-12);
    }
}

TEST(Converters, RoundTrips)
{
    using F = double (*)(double);
    // The enthalpy difference pair is left out because its two constants are not exact
    // reciprocals: 0.42992 · 2.326 = 0.99999392. It is checked separately below against that
    // product.
    const std::pair<F, F> pairs[] = {
        {T2F, F2T}, {V2CFM, CFM2V}, {Q2BTU, BTU2Q}, {Q2KBTU, KBTU2Q}, {KGH2LBH, LBH2KGH},
        {PA2INHG, INHG2PA}, {PA2INWG, INWG2PA}, {RO2D, D2RO}, {X2W, W2X}, {I2H, H2I}, {m2ft, ft2m},
        {Wm22BTUft2, BTUft22Wm2}, {SI2PERM, PERM2SI},
    };
    for (double x : {-40.0, 0.5, 1.0, 21.3, 101325.0}) {
        // The tolerance grows with the value but never falls below 1e-12: for 101325 it is about
        // 1e-7, while for 0.5 it stays at 1e-12.
        for (auto [there, back] : pairs) EXPECT_NEAR(back(there(x)), x, 1e-12 * std::max(1.0, std::fabs(x)));
        EXPECT_NEAR(Btulb2Di(Di2Btulb(x)), 0.99999392 * x, 1e-12 * std::max(1.0, std::fabs(x)));
    }
}

TEST(Converters, NanPassesThrough)
{
    // NaN never compares equal, even to itself, so the result has to be tested with isnan.
    EXPECT_TRUE(std::isnan(T2F(NAN)));
    EXPECT_TRUE(std::isnan(SI2PERM(NAN)));
}

}  // namespace
