// Standard comfort zones: the envelope and PMV outlines, the PMV itself, the
// pressure they are computed at and the full zone table.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/standard_zones.h"
#include "chart/user_zones.h"

#include <cmath>

namespace {

class StandardZones : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu.Edit1 = QStringLiteral("101325");
        for (int i = 1; i <= MaksStref; ++i) StrefyPredefiniowane[i] = false;
    }
    void TearDown() override
    {
        UstawieniaWykresu = TUstawieniaWykresu{};
        ChartTest::TearDown();
    }
};

TEST_F(StandardZones, PmvOfTheReferenceProgram)
{
    EXPECT_NEAR(StrefaPMV(22, 22, 0.1, 60, 1.2, 0.5), -0.75, 0.01);
    // The boundary search lands where the PMV meets its target.
    const double t = TemperaturaGranicyPMV(0.5, 8, 1.2, 0.5, 0.1, 101325);
    EXPECT_NEAR(StrefaPMV(t, t, 0.1, WilgotnoscProcentowa(t, 8, 101325), 1.2, 0.5), 0.5, 1e-6);
}

TEST_F(StandardZones, HumidityHelpersAndTheirLimits)
{
    EXPECT_NEAR(XZPunktuRosy(-9, 101325), 1.7475, 5e-4);
    EXPECT_NEAR(WilgotnoscProcentowa(20, XZWilgotnosciWzglednej(20, 50, 101325), 101325), 50, 1e-9);
    EXPECT_DOUBLE_EQ(WilgotnoscProcentowa(20, 100, 101325), 100);
    EXPECT_DOUBLE_EQ(WilgotnoscProcentowa(20, 0, 101325), 0);
    // A vapour pressure above the total pressure is kept 1 Pa below it.
    EXPECT_NEAR(XZPunktuRosy(100, 50000), 621.945 * 49999, 1e-3);
}

TEST_F(StandardZones, EnvelopeOutline)
{
    const TObwiedniaTC99& rek = ObwiednieTC99[0];
    ASSERT_TRUE(DodajStrefeObwiedni(rek.Nazwa, rek.Kolor, rek.TMin, rek.TMax, rek.TRosyMin, rek.RHMin, rek.TRosyMax, rek.RHMax));
    ASSERT_EQ(IleStref, 1);
    const TStrefaUzytkownika& s = Strefy[1];
    EXPECT_TRUE(s.Widoczna);
    EXPECT_TRUE(StrefyPredefiniowane[1]);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(s.Kolor, 0x80FF80);
    ASSERT_EQ(s.Ile, 30);
    // Lower edge on the −9 °C dew point from 18 to 27 °C, then the upper edge back.
    for (int k = 1; k <= 15; ++k) {
        EXPECT_NEAR(s.Y[k], 1.7475, 5e-4);
        EXPECT_NEAR(s.X[k], 18 + (k - 1) * 9.0 / 14, 1e-9);
        EXPECT_NEAR(s.X[31 - k], s.X[k], 1e-12);
    }
    // Upper edge: 60 % where that lies below the 15 °C dew point (18 °C), else the dew point (27 °C).
    EXPECT_NEAR(s.Y[30], XZWilgotnosciWzglednej(18, 60, 101325), 1e-9);
    EXPECT_NEAR(s.Y[16], XZPunktuRosy(15, 101325), 1e-9);
}

TEST_F(StandardZones, PmvOutlineAndUnreadablePressure)
{
    UstawieniaWykresu.Edit1 = QStringLiteral("abc");
    EXPECT_DOUBLE_EQ(CisnienieStrefStandardowych(), 101325);
    UstawieniaWykresu.Edit1 = QStringLiteral("20000");
    EXPECT_DOUBLE_EQ(CisnienieStrefStandardowych(), 101325);
    UstawieniaWykresu.Edit1 = QStringLiteral("90000,5");
    EXPECT_DOUBLE_EQ(CisnienieStrefStandardowych(), 90000.5);

    UstawieniaWykresu.Edit1 = QStringLiteral("abc");
    ASSERT_TRUE(DodajStrefePMV(QString(70, QLatin1Char('N')), 0x123456, 1.2, 1.0, 0.1, 0.2));
    const TStrefaUzytkownika& s = Strefy[1];
    EXPECT_EQ(s.Nazwa.str().size(), 60);
    ASSERT_EQ(s.Ile, 30);
    // Cold edge from 12 g/kg down to 0, warm edge from 0 up to 12.
    EXPECT_DOUBLE_EQ(s.Y[1], 12);
    EXPECT_DOUBLE_EQ(s.Y[15], 0);
    EXPECT_DOUBLE_EQ(s.Y[16], 0);
    EXPECT_DOUBLE_EQ(s.Y[30], 12);
    EXPECT_NEAR(s.X[15], 21.99, 0.01);
    EXPECT_NEAR(s.X[16], 23.97, 0.01);
    EXPECT_NEAR(s.X[15], TemperaturaGranicyPMV(-0.2, 0, 1.2, 1.0, 0.1, 101325), 1e-12);
}

TEST_F(StandardZones, DeratingAndTheFullTable)
{
    const TObwiedniaTC99& a1 = ObwiednieTC99[2];
    EXPECT_DOUBLE_EQ(TMaxObwiedni(a1, true, 1500), 30);
    EXPECT_DOUBLE_EQ(TMaxObwiedni(a1, false, 1500), 32);
    EXPECT_DOUBLE_EQ(TMaxObwiedni(a1, true, 800), 32);
    EXPECT_DOUBLE_EQ(TMaxObwiedni(ObwiednieTC99[0], true, 1500), 27);  // not derated

    IleStref = MaksStref;
    WykresZmieniony = false;
    EXPECT_FALSE(DodajStrefePMV("X", 0, 1.2, 1, 0.1, 0.5));
    EXPECT_FALSE(DodajStrefeObwiedni("X", 0, 18, 27, -9, 0, 15, 60));
    EXPECT_EQ(IleStref, MaksStref);
    EXPECT_FALSE(WykresZmieniony);
}

}  // namespace
