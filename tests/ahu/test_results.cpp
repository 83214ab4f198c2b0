// Results display: formatting, kept fields and the results window content.
#include <cmath>

#include "ahu_fixture.h"

namespace ahu::test {
namespace {

TEST(AhuFormat, ResultFormatting)
{
    EXPECT_EQ(FormatujWynikKCW(NAN), "-");
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_EQ(FormatujWynikKCW(0.125), "0,12");
    EXPECT_EQ(FormatujWynikKCW(2.5), "2,5");
    EXPECT_FALSE(FolderTymczasowy14().isEmpty());
}

TEST_F(AhuTest, TemperatureFieldReading)
{
    EXPECT_EQ(CzytajTemperature14("  "), 0);
    EXPECT_EQ(CzytajTemperature14("abc"), 0);
    EXPECT_EQ(CzytajTemperature14(" 21,5 "), 21.5);
    core::InterfaceState::instance().setUnitSystem(1);
    // In IP the field is read as Fahrenheit: (50 - 32) / 1.8 = 10.
    EXPECT_DOUBLE_EQ(CzytajTemperature14("50"), 10);
}

TEST_F(AhuTest, CoolerWithZeroTotalKeepsItsShr)
{
    Wlacz("CheckBox13");
    // Edit2 and Edit50 are both 20, so the cooler has nothing to do. SHR is a share of the total,
    // which cannot be formed from a total of 0, so the typed value stays.
    Wpisz({{"Edit2", "20"}, {"Edit4", "50"}, {"Edit51", "10"}, {"Edit50", "20"}, {"Edit69", "0,77"}});
    f.Button1Click();
    EXPECT_EQ(WynikiKCW.CC1Calkowita, 0);
    EXPECT_EQ(T("Edit69"), "0,77");
    EXPECT_FALSE(T("Edit21").isEmpty());  // the rest is written
}

TEST_F(AhuTest, NonFiniteResultFailsTheCalculation)
{
    Wlacz("CheckBox3");
    // A good calculation first, so that the empty field at the end proves the old results were
    // wiped.
    f.Button1Click();
    ASSERT_FALSE(T("Edit21").isEmpty());
    // 1e308 still fits in a double, but multiplying it by more than about 1.8 overflows to
    // infinity.
    Wpisz({{"Edit16", "1e308"}, {"Edit22", "1e308"}});
    f.Button1Click();
    EXPECT_EQ(OstatniBladKCW, "wyjatek ogolny w wyznaczaniu danych (Button1Click)");
    EXPECT_TRUE(T("Edit21").isEmpty());
}

TEST_F(AhuTest, ResultsWindowContentFollowsSwitchesAndUnits)
{
    Wlacz("CheckBox1");
    Wlacz("CheckBox3");
    Wpisz({{"Edit34", "75"}});
    f.Button1Click();
    auto grupy = f.TrescWynikowKCW();
    for (const auto& g : grupy) {
        // Two sections are on: their rows must all be filled, and the rows of the other groups all
        // empty.
        const bool pelna = g.Napis == "REKUPERATOR" || g.Napis == "NAGRZEWNICA WTÓRNA";
        for (const auto& w : g.Wiersze) EXPECT_EQ(!w.Tekst.isEmpty(), pelna) << qPrintable(g.Napis + " " + w.Napis);
    }
    EXPECT_EQ(grupy[6].Wiersze[0].Tekst, T("Edit21"));
    EXPECT_EQ(grupy[0].Wiersze[0].Tekst, "75");

    // No new calculation is needed: the content takes units and language at the time of the call.
    core::InterfaceState::instance().setUnitSystem(1);
    core::InterfaceState::instance().setLanguageNumber(2);
    grupy = f.TrescWynikowKCW();
    EXPECT_EQ(grupy[0].Napis, "REKUPERATOR");  // stays Polish
    EXPECT_EQ(grupy[6].Napis, "RE-HEATER");
    EXPECT_EQ(grupy[6].Wiersze[0].Jednostka, "Btu/h");
    EXPECT_EQ(grupy[7].Wiersze[0].Jednostka, "lb/h");
    EXPECT_EQ(grupy[4].Wiersze[3].Jednostka, "F");
    EXPECT_EQ(grupy[4].Wiersze[4].Jednostka, "CFM");
}

}  // namespace
}  // namespace ahu::test
