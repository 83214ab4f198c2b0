// The energy calculator's own psychrometrics, curve lookup and efficiency correction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "energy/psychro21.h"
#include "physics/humid_air.h"

using namespace energy;

TEST(Psychro21, SaturationPressureUsesWaterAtZeroAndHasNoLowerFloor)
{
    EXPECT_DOUBLE_EQ(cisnienie_nasycenia21(0), 611.2);
    EXPECT_NEAR(cisnienie_nasycenia21(-10), 611.2 * std::exp(22.46 * -10 / (272.62 - 10)), 1e-9);
    // The chart's routine floors at −272 °C (0 Pa); this one keeps the formula.
    EXPECT_NE(cisnienie_nasycenia21(-280), cisnienie_nasycenia(-280));
}

TEST(Psychro21, WetBulbOfSaturatedAirIsItsTemperatureAndOfDryAirLower)
{
    const double p = 101325;
    const double xs = wilgoc_x21(1.0, cisnienie_nasycenia21(20), p);
    EXPECT_NEAR(temp_mokra21(xs, 20, p), 20.0, 1e-9);
    const double x = wilgoc_x21(0.5, cisnienie_nasycenia21(30), p);
    EXPECT_NEAR(temp_mokra21(x, 30, p), 22.0, 0.2);
}

TEST(Psychro21, EfficiencyCorrectionForUnequalFlows)
{
    struct Wiersz { double eta, vexh, vsup, oczekiwane, tol; const char* znaczenie; };
    const Wiersz wiersze[] = {
        {0.8, 1000, 1000, 0.8, 1e-12, "balanced flows keep the efficiency"},
        {0.8, 500, 1000, 0.463711, 1e-6, "less exhaust: eps(C=0.5) * R"},
        {0.8, 1000, 500, 0.927421, 1e-6, "less supply: eps(C=0.5)"},
        {0.8, 999.5, 1000, 0.8 * 0.9995, 1e-12, "C above 0.999: eta, scaled by R below 1"},
        {0.0, 500, 1000, 0.0, 0, "no recovery stays 0"},
        {0.8, 0.005, 1000, 0.8, 0, "a flow at or below 0.01 leaves eta as it is"},
        {std::numeric_limits<double>::quiet_NaN(), 1000, 1000, 1.0, 0, "not a number becomes 1"},
    };
    for (const Wiersz& w : wiersze)
        EXPECT_NEAR(KorektaSprawnosci21(w.eta, w.vexh, w.vsup), w.oczekiwane, w.tol) << w.znaczenie;
    // Above 0.98 the number of transfer units is taken at 0.98.
    EXPECT_DOUBLE_EQ(KorektaSprawnosci21(0.99, 1000, 500), KorektaSprawnosci21(0.98, 1000, 500));
}

TEST(Psychro21, FrostLimitIsWhereTheExhaustLeavesAtZero)
{
    const double tfr = granica_szronu21(20, 0.0072422, 0.8, 1200, 1200, 0.001, 101325);
    EXPECT_NEAR(tfr, -16.053, 0.001);
    EXPECT_NEAR(temp_wyrzutu21(tfr, 20, 0.0072422, 0.8, 1200, 1200, 0.001, 101325), 0.0, 1e-6);
    // A dry, hot room with a modest exchanger never freezes.
    EXPECT_DOUBLE_EQ(granica_szronu21(70, 0.001, 0.5, 1000, 1000, 0.001, 101325), -60.0);
    EXPECT_DOUBLE_EQ(granica_szronu21(20, 0.007, 0.8, 1000, 0, 0.001, 101325), -60.0);
    EXPECT_DOUBLE_EQ(temp_wyrzutu21(-10, 21, 0.007, 0.0, 1000, 1000, 0.001, 101325), 21.0);
}

TEST(Psychro21, CurveLookup)
{
    TKrzywa grz{};
    TKrzywa chl{};
    for (int k = 0; k < kPunktowKrzywej; ++k) {
        grz[k] = {-30.0 + 5 * k, 30.0 - k};
        chl[k] = {40.0 - 2 * k, 12.0 + 0.8 * k};
    }
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(grz, -25), 29.0);   // at a point: its value
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(grz, -27.5), 29.5);
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(grz, 20), 20.0);
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(grz, 21), kPozaKrzywa);
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(grz, -31), kPozaKrzywa);
    EXPECT_DOUBLE_EQ(OdczytajKrzywaMalejaca21(chl, 38), 12.8);
    EXPECT_DOUBLE_EQ(OdczytajKrzywaMalejaca21(chl, 41), kPozaKrzywa);
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(chl, 30), kPozaKrzywa);  // a falling curve read as rising
    // The first covering segment wins where two segments meet.
    TKrzywa skok = grz;
    skok[2] = {-20, 100};
    skok[3] = {-20, 0};
    EXPECT_DOUBLE_EQ(OdczytajKrzywa21(skok, -20), 100.0);
    // Two points at one temperature, read exactly there: 0/0, which the run reports.
    TKrzywa dwa = grz;
    dwa[1] = {-30, 29};
    EXPECT_TRUE(std::isnan(OdczytajKrzywa21(dwa, -30)));
}
