// The air along the unit hour by hour, from whole runs over one constant day:
// which section moves the air where, the caps, the clearing between runs and the
// failures that end a run.
#include <gtest/gtest.h>

#include "energy/psychro21.h"
#include "energy_fixture.h"

using namespace energy;
using energytest::Kalkulator;

namespace {

struct Dzien : Kalkulator {
    Dzien(double t, double rh) { energytest::UstawKlimat(t, rh); }
};

double T(int k, int i = 1) { return TGodz[k][i]; }
double RH(int k, int i = 1) { return RHGodz[k][i]; }
double X(int k, int i = 1) { return XGodz[k][i]; }
double xz(double fi, double t) { return wilgoc_x21(fi, cisnienie_nasycenia21(t), 101325); }

void ExpectTenSamePoint(int k, int wzor)
{
    EXPECT_DOUBLE_EQ(T(k), T(wzor)) << k;
    EXPECT_DOUBLE_EQ(RH(k), RH(wzor)) << k;
    EXPECT_DOUBLE_EQ(X(k), X(wzor)) << k;
}

}  // namespace

TEST(AirStates, HeaterOnlyRaisesPointFiveToTheSupplyTemperature)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    for (int i : {1, 24}) {
        EXPECT_DOUBLE_EQ(TGodz[0][i], 0);
        EXPECT_DOUBLE_EQ(RHGodz[0][i], 80);
        EXPECT_NEAR(XGodz[0][i], xz(0.8, 0), 1e-12);
    }
    for (int k2 = 1; k2 <= 4; ++k2) ExpectTenSamePoint(k2, 0);
    EXPECT_DOUBLE_EQ(T(5), 20);
    EXPECT_DOUBLE_EQ(X(5), X(0));
    EXPECT_LT(RH(5), 30);
    for (int k2 : {6, 7, 8, 9}) ExpectTenSamePoint(k2, 5);
}

TEST(AirStates, HeatRecoveryTakesTheSummerFormulaWhenBothSeasonsHold)
{
    // 12 °C lies between the start of cooling (10) and the end of heating (15).
    Dzien k(12, 50);
    k.okno.SetCheckBox(15, true);
    k.okno.SetCheckBox(35, true);
    k.okno.SetEditText(9, "10");
    k.okno.SetEditText(7, "30");   // winter efficiency
    k.okno.SetEditText(12, "90");  // summer efficiency
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    // Towards the summer room (24 °C) at about 90 %, not the winter one at 30 %.
    EXPECT_NEAR(T(2), 12 + 0.9 * (24 - 12), 0.5);
    EXPECT_LE(RH(2), 100);
    ExpectTenSamePoint(3, 2);
}

TEST(AirStates, EndOfHeatingHourHumidifiesWithoutHeater)
{
    // t0 = teh: the heater point needs t0 < teh, the humidifier only t0 <= teh.
    Dzien k(15, 30);
    for (int n : {15, 17}) k.okno.SetCheckBox(n, true);
    k.okno.SetRadioButton(3);  // set point Edit385 at the supply temperature
    k.okno.SetRadioButton(8);  // steam
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    ExpectTenSamePoint(5, 4);
    EXPECT_DOUBLE_EQ(T(8), 20);
    EXPECT_DOUBLE_EQ(RH(8), 50);
    EXPECT_NEAR(X(8), xz(0.5, 20), 1e-12);
    ExpectTenSamePoint(9, 5);
}

TEST(AirStates, CoolerPoints)
{
    // A dry coil: the air only cools to tss.
    {
        Dzien k(30, 20);
        k.okno.SetCheckBox(16, true);
        ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
        ASSERT_LT(X(0), xz(1, 8));
        EXPECT_DOUBLE_EQ(T(6), 16);
        EXPECT_DOUBLE_EQ(X(6), X(0));
        ExpectTenSamePoint(7, 6);
    }
    // Xdr mode with the coil line at tss already below Xdr: (tss, xcl), reheater at tss.
    {
        Dzien k(30, 50);
        for (int n : {16, 30}) k.okno.SetCheckBox(n, true);
        k.okno.SetRadioButton(11);
        k.okno.SetEditText(388, "10");
        ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
        const double xccs = xz(1, 8);
        const double xcl = xccs + (X(0) - xccs) * (16 - 8) / (30.0 - 8);
        ASSERT_LT(xcl, 0.010);
        EXPECT_DOUBLE_EQ(T(6), 16);
        EXPECT_NEAR(X(6), xcl, 1e-12);
        EXPECT_DOUBLE_EQ(T(7), 16);
        EXPECT_NEAR(X(7), X(6), 1e-15);
    }
    // Xdr mode with the line crossing Xdr above tss: the coil stops at Xdr.
    {
        Dzien k(30, 50);
        for (int n : {16, 30}) k.okno.SetCheckBox(n, true);
        k.okno.SetRadioButton(11);
        k.okno.SetEditText(8, "20");
        ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
        EXPECT_DOUBLE_EQ(X(6), 0.008);
        EXPECT_LT(T(6), 20);
        EXPECT_DOUBLE_EQ(T(7), 20);  // reheated to tss
    }
}

TEST(AirStates, SteamSetPointAboveSaturationIsCappedButNotItsHumidity)
{
    Dzien k(0, 80);
    for (int n : {15, 17}) k.okno.SetCheckBox(n, true);
    k.okno.SetRadioButton(3);
    k.okno.SetRadioButton(8);
    k.okno.SetEditText(385, "120");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(RH(8), 100);
    EXPECT_NEAR(X(8), xz(1.2, 20), 1e-12);

    // In the room-humidity mode the set point is the room's field.
    k.okno.SetRadioButton(4);
    k.okno.SetEditText(14, "45");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(RH(8), 45);
    EXPECT_NEAR(X(8), xz(0.45, 20), 1e-12);
}

TEST(AirStates, RecordHumidityAboveSaturationStaysInTheFirstTwoPoints)
{
    Dzien k(0, 100.4);
    k.okno.SetCheckBox(15, true);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(RH(0), 100.4);
    EXPECT_DOUBLE_EQ(RH(1), 100.4);
    for (int k2 = 2; k2 <= 8; ++k2) EXPECT_LE(RH(k2), 100) << k2;
}

TEST(AirStates, AShorterRunLeavesZerosAfterItsLastHour)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    k.okno.SetEditText(5, "02");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    ASSERT_DOUBLE_EQ(T(5, 48), 20);
    k.okno.SetEditText(5, "01");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(T(5, 24), 20);
    for (int k2 = 0; k2 < 10; ++k2) {
        EXPECT_EQ(T(k2, 25), 0) << k2;
        EXPECT_EQ(RH(k2, 25), 0) << k2;
        EXPECT_EQ(X(k2, 48), 0) << k2;
    }
}

TEST(AirStates, MixingNoAirEndsTheRunThroughItsGuard)
{
    Dzien k(0, 80);
    for (int n : {15, 23}) k.okno.SetCheckBox(n, true);
    k.okno.SetEditText(1, "0");
    EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Blad);
    EXPECT_EQ(k.zapis.pierwszeLinie(), QList<int>{1373});
    EXPECT_EQ(k.okno.Label[71], QStringLiteral("0"));
}
