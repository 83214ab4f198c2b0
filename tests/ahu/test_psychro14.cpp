/*
 * Checks the air formulas of the AHU window against fixed numbers and at the edges of their input.
 * Saturation pressure comes first, since the dew point test builds its humidity from it. Heat
 * recovery is tested over a table of flow ratios, and the two searches with ordinary air and with
 * input that has no solution.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ahu/psychro14.h"
#include "physics/humid_air.h"

namespace ahu {
namespace {

TEST(Psychro14, SaturationPressureOverWaterAndIceWithoutTheLowFloor)
{
    EXPECT_NEAR(cisnienie_nasycenia14(20), 2332.596, 5e-4);
    EXPECT_NEAR(cisnienie_nasycenia14(-10), 259.874, 5e-4);
    // No lift to −272: below the ice formula's pole it is no longer a pressure.
    EXPECT_TRUE(std::isinf(cisnienie_nasycenia14(-280)));
    EXPECT_EQ(cisnienie_nasycenia(-280), cisnienie_nasycenia(-272));
    EXPECT_TRUE(std::isnan(cisnienie_nasycenia14(NAN)));
}

TEST(Psychro14, RecoveryEffectivenessAtUnequalFlows)
{
    // With eps 0.75 the NTU is 0.75 / 0.25 = 3. At half the exhaust flow the smaller stream
    // reaches 0.8744, and the fresh air half of that, 0.43721.
    struct Przypadek {
        const char* nazwa;
        double eps, vb, va, oczekiwana;
    } przypadki[] = {
        {"half the exhaust", 0.75, 500, 1000, 0.43721},
        {"equal flows", 0.75, 1000, 1000, 0.75},
        {"eps 1 capped at 0.98 for the NTU", 1.0, 990, 1000, 0.97459},
        {"more exhaust than fresh air", 0.75, 2000, 1000, 0.87442},
        {"no fresh air: eps unchanged", 0.6, 1000, 0, 0.6},
        {"zero efficiency", 0.0, 500, 1000, 0.0},
    };
    for (const auto& p : przypadki) EXPECT_NEAR(SprawnoscOdzyskuKCW(p.eps, p.vb, p.va), p.oczekiwana, 5e-5) << p.nazwa;
}

TEST(Psychro14, DewPointAndWetBulbSearchesAreBoundedAndClose)
{
    const double p = 101325;
    const double x = wilgoc_x(0.5, cisnienie_nasycenia14(20), p);
    const double tr = punkt_rosy_p14(x, p);
    EXPECT_GT(tr, 9.2);
    EXPECT_LT(tr, 9.4);
    const double tm = temp_mokra_p14(x, 20, p);
    EXPECT_NEAR(tm, 13.7, 0.2);
    // Saturated at every step and none: the searches stop at their bounds.
    EXPECT_GT(punkt_rosy_p14(1.0, 1e8), 200.0);
    EXPECT_LT(punkt_rosy_p14(1.0, 1e8), 200.2);
    EXPECT_LT(punkt_rosy_p14(0.0, p), -39.8);
    // Even NaN input ends in a number, because the search runs between fixed bounds.
    EXPECT_TRUE(std::isnan(punkt_rosy_p14(NAN, p)) == false);
    EXPECT_NEAR(wysokosc_z_cisnienia14(1013), 0.0, 1e-9);
    EXPECT_EQ(wysokosc_z_cisnienia14(0), 0.0);
}

}  // namespace
}  // namespace ahu
