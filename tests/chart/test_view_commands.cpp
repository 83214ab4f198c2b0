// The view commands: the axis buttons' ±5 steps with their limits, and the
// wheel zoom's spans, limits, pointer anchoring and its 14 ms step gate.
#include "chart/view_commands.h"

#include "chart/chart_settings.h"
#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace {

class ViewCommands : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        StanOknaGlownego.SzerokoscObrazu = 800;
        StanOknaGlownego.WysokoscObrazu = 600;
        WidokPowiekszony = OdswiezanieWidoku = false;
        CzasOstatniegoPowiekszenia.reset();
        // A redraw brings the view (ranges and scales) up to date from the up-downs.
        ChartHooks.przerysuj = [this] {
            ++odswiezenia;
            widokPodczasOdswiezania = OdswiezanieWidoku;
            AktualizujWidok();
        };
    }
    // A view of t tMin..tMax °C and x xMin..xMax g/kg in the present layout.
    static void widok(int tMin, int tMax, int xMin, int xMax)
    {
        UstawZakresyOsiDoPunktow(false);
        UstawieniaWykresu.UpDown1.UstawPozycje(tMin);
        UstawieniaWykresu.UpDown2.UstawPozycje(tMax);
        UstawieniaWykresu.UpDown3.UstawPozycje(xMax);
        ZakresOsi.XMin = xMin;
        WidokPowiekszony = true;
        AktualizujWidok();
    }
    int odswiezenia = 0;
    bool widokPodczasOdswiezania = false;
};

}  // namespace

TEST(AxisCommands, EachStepStopsAtItsLimit)
{
    using P = TPolecenieOsi;
    struct Przypadek {
        const char* nazwa;
        P polecenie;
        TZakresUpDown przed;
        int razy;
        TZakresUpDown po;
    } przypadki[] = {
        {"X+ seven times from 170 stops at 200", P::ZwiekszX, {-30, 40, 170}, 7, {-30, 40, 200}},
        {"X- from 10 gives 5", P::ZmniejszX, {-30, 40, 10}, 1, {-30, 40, 5}},
        {"X- at 5 stays", P::ZmniejszX, {-30, 40, 5}, 1, {-30, 40, 5}},
        {"T+ stops at 200", P::ZwiekszTMax, {-30, 190, 35}, 3, {-30, 200, 35}},
        {"T- stops at 0", P::ZmniejszTMax, {-30, 7, 35}, 2, {-30, 0, 35}},
        {"lower T+ stops at 0", P::ZwiekszTMin, {-7, 40, 35}, 2, {0, 40, 35}},
        {"lower T- from -55 gives -60", P::ZmniejszTMin, {-55, 40, 35}, 1, {-60, 40, 35}},
        {"lower T- at -60 stays", P::ZmniejszTMin, {-60, 40, 35}, 1, {-60, 40, 35}},
    };
    for (const Przypadek& p : przypadki) {
        TZakresUpDown z = p.przed;
        for (int i = 0; i < p.razy; ++i) z = PoPoleceniuOsi(p.polecenie, z);
        EXPECT_EQ(z, p.po) << p.nazwa;
    }
}

TEST_F(ViewCommands, AxisCommandSetsTheUpDownMarksTheViewAndRedraws)
{
    widok(-55, 40, 0, 30);
    WidokPowiekszony = false;
    WykonajPolecenieOsi(TPolecenieOsi::ZmniejszTMin);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, -60);
    WykonajPolecenieOsi(TPolecenieOsi::ZwiekszTMin);
    WykonajPolecenieOsi(TPolecenieOsi::ZwiekszTMin);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, -50);
    // the designed range of the up-down (up to -5) does not hold back the step to 0
    widok(-5, 40, 0, 30);
    WykonajPolecenieOsi(TPolecenieOsi::ZwiekszTMin);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, 0);
    EXPECT_TRUE(WidokPowiekszony);
    EXPECT_EQ(odswiezenia, 4);
}

TEST(WheelZoom, StepTable)
{
    struct Przypadek {
        const char* nazwa;
        TZakresOsi przed;  // TMax, TMin, XMax, XMin
        double t, x;
        bool przyblizenie, ctrl;
        std::optional<TZakresOsi> po;
    } przypadki[] = {
        {"60 x 30 one notch in keeps the point at a third", {60, 0, 30, 0}, 20, 10, true, false, TZakresOsi{56, 2, 28, 1}},
        {"with Ctrl 48 x 24", {60, 0, 30, 0}, 20, 10, true, true, TZakresOsi{52, 4, 26, 2}},
        {"out by 1.111", {54, 0, 27, 0}, 0, 0, false, false, TZakresOsi{60, 0, 30, 0}},
        {"3 x 3 does not zoom in", {23, 20, 8, 5}, 21, 6, true, false, std::nullopt},
        {"3 x 3 still zooms out (+1 when rounding hides it)", {23, 20, 8, 5}, 20, 5, false, false, TZakresOsi{24, 20, 9, 5}},
        {"4 x 4 in: rounding hides 3.6, one unit less", {24, 20, 9, 5}, 20, 5, true, false, TZakresOsi{23, 20, 8, 5}},
        {"out at -60 shifts instead of passing it", {0, -60, 30, 0}, -50, 0, false, false, TZakresOsi{7, -60, 33, 0}},
        {"a pointer beyond the view counts as its edge", {60, 0, 30, 0}, 100, -5, true, false, TZakresOsi{60, 6, 27, 0}},
        {"out at the top shifts below 200", {200, 100, 200, 150}, 200, 200, false, false, TZakresOsi{200, 89, 200, 144}},
        {"the temperature span stops at 260", {200, -60, 30, 0}, 0, 0, false, true, TZakresOsi{200, -60, 38, 0}},
        {"an empty span counts as 1 (and widens to 3)", {10, 10, 5, 5}, 10, 5, false, false, TZakresOsi{13, 10, 8, 5}},
    };
    for (const Przypadek& p : przypadki) {
        const std::optional<TZakresOsi> po = KrokPowiekszenia(p.przed, p.t, p.x, p.przyblizenie, p.ctrl);
        ASSERT_EQ(po.has_value(), p.po.has_value()) << p.nazwa;
        if (po) {
            EXPECT_EQ(*po, *p.po) << p.nazwa;
        }
    }
}

TEST_F(ViewCommands, WheelZoomKeepsThePointUnderThePointerAndSkipsEventsWithin14ms)
{
    widok(0, 60, 0, 30);
    int px = 0, py = 0;
    WykresNaEkran(20, 10, px, py);
    ASSERT_TRUE(PowiekszKolkiem(px, py, 120, false, 1000));
    EXPECT_EQ(ZakresOsi.TMax - ZakresOsi.TMin, 54);
    EXPECT_EQ(ZakresOsi.XMax - ZakresOsi.XMin, 27);
    EXPECT_TRUE(WidokPowiekszony);
    EXPECT_TRUE(widokPodczasOdswiezania);
    EXPECT_FALSE(OdswiezanieWidoku);
    int px2 = 0, py2 = 0;
    WykresNaEkran(20, 10, px2, py2);
    EXPECT_NEAR(px2, px, 1);
    EXPECT_NEAR(py2, py, 1);
    // a second event 14 ms later is swallowed; 15 ms later it zooms
    EXPECT_FALSE(PowiekszKolkiem(px, py, 120, false, 1014));
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_TRUE(PowiekszKolkiem(px, py, -120, true, 1015));
    EXPECT_EQ(odswiezenia, 2);
}

TEST(PictureMirror, LayoutSwitchAndBackRestoresThePlace)
{
    const struct {
        QRect r;
        int W, H;
        QPoint odbite;
    } przypadki[] = {
        {{100, 200, 80, 60}, 1000, 1000, {730, 830}},   // square screen: the centre's offsets swap and turn
        {{960 - 40, 540 - 30, 80, 60}, 1920, 1080, {920, 510}},  // the centre stays
        {{1150, 400, 100, 100}, 1600, 1200, {950, 250}},  // scaled to a 4:3 screen
    };
    for (const auto& p : przypadki) {
        const QPoint o = PolozenieOdbite(p.r, p.W, p.H);
        EXPECT_EQ(o, p.odbite);
        EXPECT_EQ(PolozenieOdbite(QRect(o, p.r.size()), p.W, p.H), p.r.topLeft());
    }
}
