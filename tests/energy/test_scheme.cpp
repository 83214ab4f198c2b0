// The scheme's tables: exchanger layouts, chart modes, the fresh-air text
// without mixing and the help-video link of the energy calculator.
#include "energy/scheme.h"

#include <gtest/gtest.h>

using namespace energy;

// Compares what the scheme functions return with literal tables, so no window is created. A layout
// is a plain structure of picture names, label texts and top positions, a chart mode is looked up
// by button number, and the fresh-air flow comes back as ready text.
TEST(SchematKZE, ExchangerLayouts)
{
    struct Wiersz {
        const char* nazwa;
        TUkladSchematu u;
        bool zero, wlaczone;
        const char *obraz2, *obraz16, *l341, *l342;
        int l320, l321, l339, l340, i15, b16, b7;
    };
    // CF is the mirror of the other rows: the label texts and the tops of each label pair change
    // places, as with 38 and 165. Only R enables Edit15, and there it is not set to zero.
    const Wiersz tabela[] = {
        {"CF", UkladWymiennika(TTypWymiennika::CF), true, false, "rek1.bmp", "ai1.bmp", "OA", "EHA", 38, 165, 75, 131, 58, 83, 83},
        {"R", UkladWymiennika(TTypWymiennika::R), false, true, "rek2.bmp", "aex1.bmp", "EHA", "OA", 165, 38, 131, 75, 110, 135, 135},
        {"GL", UkladWymiennika(TTypWymiennika::GL), true, false, "rek3.bmp", "aex1.bmp", "EHA", "OA", 165, 38, 131, 75, 110, 135, 135},
        // Without heat recovery: the buttons and the moisture field stay where they are.
        {"none", UkladBezOdzysku(), false, false, "srarrow.bmp", "aex1.bmp", "EHA", "OA", 165, 38, 131, 75, 110, -1, -1},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.nazwa);
        EXPECT_EQ(w.u.Edit15Zero, w.zero);
        EXPECT_EQ(w.u.Edit15Wlaczone, w.wlaczone);
        EXPECT_EQ(w.u.Image2, w.obraz2);
        EXPECT_EQ(w.u.Image16, w.obraz16);
        EXPECT_EQ(w.u.Label341, w.l341);
        EXPECT_EQ(w.u.Label342, w.l342);
        // The seven tops are compared as one array, so both lists must keep the same order.
        EXPECT_EQ((std::array{w.u.TopLabel320, w.u.TopLabel321, w.u.TopLabel339, w.u.TopLabel340, w.u.TopImage15,
                              w.u.TopBitBtn16, w.u.TopBitBtn7}),
                  (std::array{w.l320, w.l321, w.l339, w.l340, w.i15, w.b16, w.b7}));
    }
}

TEST(SchematKZE, ChartButtonModes)
{
    // The modes do not follow the button numbers: 16 gives mode 1, between 7 and 8. Numbers
    // without a chart, such as 14 and 0, give -1.
    const std::pair<int, int> tabela[] = {{7, 0},  {16, 1}, {8, 2},  {9, 3},  {10, 4},  {11, 5},
                                          {12, 6}, {13, 7}, {15, 8}, {17, 9}, {14, -1}, {0, -1}};
    for (const auto& [przycisk, tryb] : tabela) EXPECT_EQ(TrybPrzyciskuWykresu(przycisk), tryb) << przycisk;
    // Ten buttons match the ten rows above with a mode from 0 to 9.
    EXPECT_EQ(PrzyciskiWykresu().size(), 10);
}

TEST(SchematKZE, FreshAirWithoutMixing)
{
    EXPECT_EQ(PrzeplywBezMieszania21(0, false), "0");
    EXPECT_EQ(PrzeplywBezMieszania21(1234.5, false), "1234,5");
    // Only the first six characters are compared, so digits after 588,58 do not matter here.
    EXPECT_EQ(PrzeplywBezMieszania21(1000, true).left(6), "588,58");  // cfm
}

