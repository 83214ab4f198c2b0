// The annual chart's view: axis steps, zoom about an hour and the hour under a pixel.
#include <gtest/gtest.h>

#include "energy/annual_chart.h"
#include "energy/shared_values.h"

using namespace energy;

namespace {

struct Widok {
    Widok(int od, int doGodz)
    {
        IleGodzinWykresu = kGodzinRoku;
        WynikiGotowe = true;
        PierwszaGodzinaWykresu = od;
        OstatniaGodzinaWykresu = doGodz;
    }
    ~Widok()
    {
        WynikiGotowe = false;
        UstawCalyRok();
    }
};

}  // namespace

TEST(AnnualChart, TidyAxisSteps)
{
    const struct {
        int n;
        double zakres, krok;
    } wiersze[] = {{5, 1, 0.2}, {6, 0.5, 0.1}, {5, 0, 1}, {0, 10, 1}, {6, 37, 10}, {5, 1200, 500}, {6, 12, 2}};
    for (const auto& w : wiersze) EXPECT_DOUBLE_EQ(LadnyKrokOsi(w.n, w.zakres), w.krok) << w.n << " " << w.zakres;
}

TEST(AnnualChart, ZoomAboutAnHour)
{
    const struct {
        const char* znaczenie;
        int od, doGodz, godzina;
        bool przybliz;
        int noweOd, noweDo;
    } wiersze[] = {
        {"whole year in at its middle", 1, 8760, 4380, true, 1136, 7624},
        {"whole year in at the first hour", 1, 8760, 1, true, 1, 6489},
        {"whole year in at the last hour", 1, 8760, 8760, true, 2272, 8760},
        {"100 hours in", 1001, 1100, 1001, true, 1001, 1074},
        {"24 hours stay 24", 101, 124, 110, true, 101, 124},
        {"out past the year", 1000, 8000, 5000, false, 1, 8760},
    };
    for (const auto& w : wiersze) {
        Widok v(w.od, w.doGodz);
        ASSERT_TRUE(ZmienWidokWykresu(w.godzina, w.przybliz)) << w.znaczenie;
        EXPECT_EQ(PierwszaGodzinaWykresu, w.noweOd) << w.znaczenie;
        EXPECT_EQ(OstatniaGodzinaWykresu, w.noweDo) << w.znaczenie;
    }
    // Repeated zooms stop at a day and at the year; the hour keeps its place.
    Widok v(1, 8760);
    for (int k = 0; k < 40; ++k) ZmienWidokWykresu(3000, true);
    EXPECT_EQ(OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1, 24);
    EXPECT_TRUE(PierwszaGodzinaWykresu <= 3000 && 3000 <= OstatniaGodzinaWykresu);
    for (int k = 0; k < 40; ++k) ZmienWidokWykresu(3000, false);
    EXPECT_EQ(PierwszaGodzinaWykresu, 1);
    EXPECT_EQ(OstatniaGodzinaWykresu, 8760);

    WynikiGotowe = false;
    EXPECT_FALSE(ZmienWidokWykresu(3000, true));
}

TEST(AnnualChart, HourUnderAPixel)
{
    Widok v(1, 24);
    WykresLewaKrawedz = 66;
    WykresSzerokosc = 46;
    const std::pair<int, int> wiersze[] = {{67, 1}, {71, 3}, {66, 1}, {112, 24}, {0, 1}, {500, 24}};
    for (const auto& [x, h] : wiersze) EXPECT_EQ(GodzinaZPiksela(x), h) << x;
    WykresSzerokosc = 0;
    EXPECT_EQ(GodzinaZPiksela(80), 1);
    WykresSzerokosc = 1;
}

TEST(AnnualChart, ArgbColour)
{
    EXPECT_EQ(KolorArgb(0xE6463C, 255), 0xFFE6463Cu);
    EXPECT_EQ(KolorArgb(0x5A5A5A, 0x5A), 0x5A5A5A5Au);
}
