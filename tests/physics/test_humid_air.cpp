// Humid-air routines: sample values, clamps and NaN rules, and the grid values of
// the dew-point and wet-bulb searches that the chart displays.
#include "physics/humid_air.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double P0 = 101325.0;
constexpr double X50 = 0.0072422;  // 50 % at 20 °C, 101325 Pa

TEST(SaturationPressure, MagnusOverWaterAndIce)
{
    EXPECT_DOUBLE_EQ(cisnienie_nasycenia(0.0), 611.2);
    EXPECT_DOUBLE_EQ(cisnienie_nasycenia(-0.0), 611.2);
    EXPECT_NEAR(cisnienie_nasycenia(20), 2332.596, 5e-4);
    EXPECT_NEAR(cisnienie_nasycenia(-10), 259.874, 5e-4);
    EXPECT_NEAR(cisnienie_nasycenia(100), 103844.9, 0.1);
    for (double t : {double(NAN), -272.0, -300.0}) EXPECT_EQ(cisnienie_nasycenia(t), 0.0) << t;
}

TEST(HumidityRatio, RoundTripWithRelativeHumidity)
{
    const double ps = cisnienie_nasycenia(20);
    const double x = wilgoc_x(0.5, ps, P0);
    EXPECT_NEAR(x, 0.0072422, 5e-8);
    EXPECT_NEAR(wilgotnosc(x, ps, P0), 0.5, 1e-14);
    EXPECT_GT(wilgotnosc(0.02, ps, P0), 1.0) << "supersaturation is not clipped";
}

TEST(DensityAndEnthalpy, SampleValues)
{
    EXPECT_NEAR(entalpia(0.01, 20), 45.478, 1e-12);
    EXPECT_EQ(entalpia(0, 0), 0.0);
    EXPECT_EQ(entalpia_hx(0.01, 20), entalpia(0.01, 20));
    EXPECT_NEAR(gestosc(0, 0, P0), 1.29232, 5e-6);
    EXPECT_NEAR(gestosc(X50, 20, P0), 1.19891, 5e-6);
    EXPECT_NEAR(gestosc_sucha(X50, 20, P0), 1.19029, 5e-6);
}

TEST(DewPoint, SteppingGridAndBisection)
{
    EXPECT_NEAR(punkt_rosy(X50, P0), 9.3, 1e-9);
    EXPECT_NEAR(punkt_rosy(0, P0), -39.9, 1e-12);
    EXPECT_NEAR(WyznaczTempRosyBisekcja(X50, P0), 9.255, 5e-4);
    EXPECT_EQ(WyznaczTempRosyBisekcja(0, P0), -40.0 + 130.0 / std::ldexp(1.0, 61));
    EXPECT_NEAR(WyznaczTempRosyBisekcja(1, P0), 86.58, 5e-3);
    EXPECT_NEAR(WyznaczTempRosyBisekcja(NAN, P0), 90.0, 1e-12);
    const double pv = X50 * P0 / (kMolarMassRatio + X50);
    EXPECT_NEAR(WyznaczTempRosyZCisnieniaPary(pv), 9.255, 5e-4);
}

TEST(DewPoint, StepCapOfTheUpwardSearch)
{
    // Air so wet that it stays saturated over the whole grid stops at the cap.
    EXPECT_NEAR(punkt_rosy(1e9, 1e12), -40 + 20001 * 0.1, 1e-6);
}

TEST(DewPoint, FromVapourPressure)
{
    EXPECT_NEAR(WyznaczTempRosyZCisnieniaPary(0), -101.505, 5e-4);
    EXPECT_NEAR(WyznaczTempRosyZCisnieniaPary(NAN), -101.505, 5e-4);
    EXPECT_EQ(WyznaczTempRosyZCisnieniaPary(611.2), 0.0);
    EXPECT_NEAR(WyznaczTempRosyZCisnieniaPary(100), -20.334, 5e-4);
    EXPECT_TRUE(std::isfinite(WyznaczTempRosyZCisnieniaPary(1e300)));
}

TEST(WetBulb, StepsDownTheIsenthalp)
{
    EXPECT_NEAR(temp_mokra(X50, 20, P0), 13.73, 5e-3);
    const double xs = wilgoc_x(1, cisnienie_nasycenia(20), P0);
    EXPECT_NEAR(temp_mokra(xs, 20, P0), 20.0, 1e-9);
    // The result is a grid value: t minus a whole number of 0.01 K steps.
    const double tm = temp_mokra(X50, 20, P0);
    EXPECT_NEAR((20 - tm) * 100, std::round((20 - tm) * 100), 1e-6);
}

TEST(SteppingSearches, ResultsAreRunningSumsOfTheStep)
{
    // The displayed values are the running double after repeated addition of 0.1
    // (dew point) or subtraction of 0.01 (wet bulb), which differs in the last
    // bits from start + k · step.
    double rosa = -40.0;
    for (int k = 0; k < 493; ++k) rosa += 0.1;
    EXPECT_EQ(punkt_rosy(X50, P0), rosa);
    EXPECT_NE(rosa, -40.0 + 493 * 0.1);

    double mokry = 20.0;
    for (int k = 0; k < 628; ++k) mokry -= 0.01;
    EXPECT_EQ(temp_mokra(X50, 20, P0), mokry + 0.01);
}

TEST(SteppingSearches, StopRulesAndCaps)
{
    const struct {
        const char* name;
        double result, expected;
    } cases[] = {
        {"dew point: NaN x ends the search after one step", punkt_rosy(NAN, P0), -39.9},
        {"dew point: dry air stops after one step", punkt_rosy(-0.001, P0), -39.9},
        {"wet bulb: NaN x returns t", temp_mokra(NAN, 20, P0), 20.0},
        {"wet bulb: supersaturated air returns t", temp_mokra(0.03, 20, P0), 20.0},
        {"wet bulb: never saturated stops 200 K below t", temp_mokra(0, 20, 1e-30), 20.0 - 200.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.result, c.expected, 1e-6) << c.name;
}

TEST(SaturationHumidityRatio, CapsAndDefaults)
{
    EXPECT_NEAR(ObliczXNasyceniaGkg(20, P0), 14.6551, 5e-5);
    EXPECT_EQ(ObliczXNasyceniaGkg(20, 0), ObliczXNasyceniaGkg(20, P0));
    EXPECT_EQ(ObliczXNasyceniaGkg(20, NAN), ObliczXNasyceniaGkg(20, P0));
    EXPECT_NEAR(ObliczXNasyceniaGkg(100, P0), 629563.83, 5e-3);
    EXPECT_NEAR(ObliczXNasyceniaGkg(150, P0), 629563.83, 5e-3);
}

TEST(Interpolation, Line)
{
    EXPECT_DOUBLE_EQ(InterpolujLiniowo(0, 10, 10, 20, 5), 15);
    EXPECT_DOUBLE_EQ(InterpolujLiniowo(0, 10, 10, 20, 20), 30);
    EXPECT_FALSE(std::isfinite(InterpolujLiniowo(1, 1, 1, 2, 3))) << "x2 = x1 is the caller's to check";
}

TEST(CursorValues, StoredTogetherAndClipped)
{
    CisnienieBarometryczne = P0;
    ObliczWlasnosciPodKursorem(20, X50);
    const auto& w = WartosciPodKursorem;
    EXPECT_NEAR(w.RH, 0.5, 1e-5);
    EXPECT_NEAR(w.H, entalpia(X50, 20), 1e-12);
    EXPECT_NEAR(w.Pp + w.Pg, P0, 1e-9);
    EXPECT_NEAR(w.TR, 9.3, 1e-9);
    EXPECT_NEAR(w.TM, temp_mokra(X50, 20, P0), 1e-12);

    ObliczWlasnosciPodKursorem(20, 0.03);  // above saturation
    EXPECT_EQ(w.RH, 1.0);
    EXPECT_EQ(w.Pp, w.Ps);

    // No saturation pressure below −272 °C: RH = 0/0 is NaN and stored as 1.
    ObliczWlasnosciPodKursorem(-300, 0);
    EXPECT_EQ(w.Ps, 0.0);
    EXPECT_EQ(w.RH, 1.0);
    EXPECT_EQ(w.Pp, 0.0);
    EXPECT_EQ(w.Pg, P0);
    EXPECT_NEAR(w.TR, -39.9, 1e-12);
}

TEST(Altitude, FromPressure)
{
    EXPECT_NEAR(WysokoscZCisnienia(1013), 0.0, 1e-9);
    EXPECT_NEAR(WysokoscZCisnienia(900), 1008.9, 0.05);
    EXPECT_NEAR(WysokoscZCisnienia(950), 544.9, 0.05);
    EXPECT_EQ(WysokoscZCisnienia(0), 0.0);
    EXPECT_EQ(WysokoscZCisnienia(-5), 0.0);
    EXPECT_EQ(WysokoscZCisnienia(NAN), 0.0);
}

TEST(Altitude, PressureFromAltitudeIsTheInverse)
{
    EXPECT_NEAR(CisnienieZWysokosci(0), 1013.0, 1e-9);
    // 1000 m: 90093 Pa, which gives back 1000.0 m to one decimal.
    EXPECT_EQ(std::nearbyint(CisnienieZWysokosci(1000) * 100), 90093.0);
    EXPECT_NEAR(WysokoscZCisnienia(90093.0 / 100), 1000.0, 0.05);
    for (double h : {-300.0, 0.0, 544.9, 2500.0}) EXPECT_NEAR(WysokoscZCisnienia(CisnienieZWysokosci(h)), h, 1e-6) << h;
    // Beyond the formula's reach (the base of the power turns negative).
    EXPECT_EQ(CisnienieZWysokosci(-50000), 0.0);
}

}  // namespace
