// The annual chart in use, as arithmetic: the middle-button pan and its double
// press, the hour read-out in SI and IP, the wheel's scroll step and the window
// fitted to a work area.
#include <gtest/gtest.h>

#include "energy/annual_chart_controls.h"
#include "energy/shared_values.h"
#include "energy_fixture.h"

using namespace energy;

namespace {

// The view, pan and last-press state is global, so it is set before each test and put back
// afterwards, even when an assertion leaves the test early. With a plot 1000 px wide, a view of
// 100 hours has 10 px per hour.
struct Przebieg {
    Przebieg()
    {
        energytest::ResetujWspolne();
        energytest::UstawKlimat(5, 50);
        WynikiGotowe = true;
        UstawCalyRok();
        WykresLewaKrawedz = 66;
        WykresSzerokosc = 1000;
        PrzesuwanieWykresu = false;
        OstatnieKlikniecieCzas = 0;
    }
    ~Przebieg()
    {
        energytest::ResetujWspolne();
        UstawCalyRok();
        PrzesuwanieWykresu = false;
        OstatnieKlikniecieCzas = 0;
    }
};

}  // namespace

TEST(AnnualChartPan, DragMovesTheViewWithinTheYear)
{
    Przebieg p;
    // Dragging 500 to 600 is 100 px, or 10 hours, so 1000 becomes 990. At either end the view is
    // shifted back rather than cut: 8600 + 100 would end at 8799, so it stops at 8661..8760 and
    // keeps its 100 hours.
    const struct {
        const char* znaczenie;
        int od, doGodz, startX, x;
        int oczekOd, oczekDo;
    } kPrzypadki[] = {
        {"drag right by a tenth of the plot: ten hours earlier", 1000, 1099, 500, 600, 990, 1089},
        {"drag left: later hours", 1000, 1099, 500, 300, 1020, 1119},
        {"past the start: held at hour 1", 50, 149, 0, 1000, 1, 100},
        {"past the end: held at the last hour", 8600, 8699, 1000, 0, 8661, 8760},
        {"the whole year shown: no change", 1, 8760, 500, 900, 1, 8760},
    };
    for (const auto& k : kPrzypadki) {
        PierwszaGodzinaWykresu = k.od;
        OstatniaGodzinaWykresu = k.doGodz;
        EXPECT_FALSE(WcisniecieSrodkowe21(1000, k.startX, 50, 500)) << k.znaczenie;
        EXPECT_TRUE(PrzesuwanieWykresu);
        PrzesunWidokWykresu(k.x);
        EXPECT_EQ(PierwszaGodzinaWykresu, k.oczekOd) << k.znaczenie;
        EXPECT_EQ(OstatniaGodzinaWykresu, k.oczekDo) << k.znaczenie;
        KoniecPrzesuwania21();
        EXPECT_FALSE(PrzesuwanieWykresu);
        // Each case presses at tick 1000, and the first two at the same point, so a remembered
        // press would turn the next one into a double press.
        OstatnieKlikniecieCzas = 0;
    }
}

TEST(AnnualChartPan, DoublePressShowsTheWholeYearAndAThirdStartsAPan)
{
    Przebieg p;
    // Both limits are inclusive: 500 ticks and 4 px on each axis still count. The last row needs
    // unsigned 32-bit subtraction: 0x10 - 0xFFFFFF00 wraps to 0x110, which is 272 ticks.
    const struct {
        const char* znaczenie;
        std::uint32_t t1, t2;
        int x2, y2;
        bool calyRok;
    } kPrzypadki[] = {
        {"within the interval and 4 px", 1000, 1500, 104, 96, true},
        {"a tick later than the interval", 1000, 1501, 100, 100, false},
        {"5 px away", 1000, 1100, 105, 100, false},
        {"across the tick counter's wrap", 0xFFFFFF00u, 0x10u, 100, 100, true},
    };
    for (const auto& k : kPrzypadki) {
        PierwszaGodzinaWykresu = 2000;
        OstatniaGodzinaWykresu = 2099;
        OstatnieKlikniecieCzas = 0;
        EXPECT_FALSE(WcisniecieSrodkowe21(k.t1, 100, 100, 500)) << k.znaczenie;
        EXPECT_EQ(WcisniecieSrodkowe21(k.t2, k.x2, k.y2, 500), k.calyRok) << k.znaczenie;
        EXPECT_EQ(PierwszaGodzinaWykresu == 1 && OstatniaGodzinaWykresu == 8760, k.calyRok) << k.znaczenie;
        // A second press that fails the test for a double press starts a pan of its own, while a
        // completed one leaves no pan running.
        EXPECT_EQ(PrzesuwanieWykresu, !k.calyRok) << k.znaczenie;
    }
    // After a completed double press the next press starts a pan again.
    EXPECT_FALSE(WcisniecieSrodkowe21(0x20u, 100, 100, 500));
    // The press at 0x20 came only 16 ticks after the last one and at the same point, so the
    // completed double press must have forgotten its time.
    EXPECT_TRUE(PrzesuwanieWykresu);
    // The pan remembers the first hour in view at the press, here 1 because the double press had
    // just restored the whole year.
    EXPECT_EQ(PrzesuwanieStartOd, 1);
}

TEST(AnnualChartReadout, HourTemperatureHumidityAndTickedSeries)
{
    Przebieg p;
    GodzinyKlimatu21[100].T = -3.125;
    GodzinyKlimatu21[100].RH = 87.35;
    TabeleGodzinowe21.EhU[100] = 1.0;
    TabeleGodzinowe21.EafU[100] = 0.2345;  // Eh(u) counts the frost-protection heater
    // Filled although its box stays clear, so that a missing label 64 below can only come from the
    // tick.
    TabeleGodzinowe21.EcU[100] = 0.5;
    TabeleGodzinowe21.WodaAC[100] = 2.0;
    TabeleGodzinowe21.CO2[100] = 0.0025;  // 2.5 kg
    std::array<bool, kSeriiWykresu> z{};
    z[0] = z[6] = z[9] = true;

    // The result maps label numbers to texts. Label 61 adds both heaters, 1.0 + 0.2345 = 1.2345,
    // and shows 1,23.
    auto si = OdczytGodzinyWykresu(100, false, z);
    EXPECT_EQ(si[5], QStringLiteral("100"));
    EXPECT_EQ(si[6], QStringLiteral("-3,125"));  // unrounded
    EXPECT_EQ(si[54], QStringLiteral("87,35"));
    EXPECT_EQ(si[61], QStringLiteral("1,23"));
    EXPECT_EQ(si[134], QStringLiteral("2"));
    EXPECT_EQ(si[237], QStringLiteral("2,5"));
    // count() is used because operator[] would insert an empty entry.
    EXPECT_EQ(si.count(64), 0u) << "an unticked box's label keeps its text";

    auto ip = OdczytGodzinyWykresu(100, true, z);
    // -3.125 × 1.8 + 32 = 26.375, again without rounding.
    EXPECT_EQ(ip[6], QStringLiteral("26,375"));
    EXPECT_EQ(ip[54], QStringLiteral("87,35"));
    EXPECT_EQ(ip[61], QStringLiteral("4212"));   // 1.2345 kW × 3412, whole
    EXPECT_EQ(ip[134], QStringLiteral("4"));     // 2 kg → 4.4 lb
    EXPECT_EQ(ip[237], QStringLiteral("2"));     // CO2 stays in kg, 2.5 to even
}

TEST(AnnualChartWindow, WheelStepAndFitToTheWorkArea)
{
    // The position moves by half the delta, truncated towards zero: 121 moves 60, 3 moves 1 and -1
    // moves nothing.
    const struct {
        int delta, oczek;
    } kKolko[] = {{120, 140}, {-120, 260}, {121, 140}, {-1, 200}, {3, 199}};
    for (const auto& k : kKolko) EXPECT_EQ(PozycjaPoKolku(200, k.delta), k.oczek) << k.delta;

    // A window is shrunk only where it exceeds the area less 20 px; 1250 fits within 1280 - 20 =
    // 1260. Centring counts from the area's own corner: 1920 + (1280 - 1250) / 2 = 1935 and 40 +
    // (984 - 820) / 2 = 122.
    const struct {
        const char* znaczenie;
        QRect okno, obszar, oczek;
    } kOkna[] = {
        {"too large: work area less 20 px, centred", {0, 0, 2000, 1500}, {0, 0, 1920, 1080}, {10, 10, 1900, 1060}},
        {"small: only centred", {5, 5, 800, 600}, {0, 0, 1920, 1080}, {560, 240, 800, 600}},
        {"second monitor with a task bar", {0, 0, 1250, 820}, {1920, 40, 1280, 984}, {1935, 122, 1250, 820}},
    };
    for (const auto& k : kOkna) EXPECT_EQ(DopasujDoObszaru21(k.okno, k.obszar), k.oczek) << k.znaczenie;
    EXPECT_EQ(NazwaZrzutuKZE(7), QStringLiteral("KZE7.jpg"));
}
