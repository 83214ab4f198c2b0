// Chart view: pixel conversions in both layouts, the redraw's range rules, the
// fit of the axes to the points, and the engine's share of the redraw.
#include "chart/chart_fixture.h"
#include "chart/redraw.h"
#include "chart/view.h"

#include <limits>
#include <stdexcept>

namespace {

class ChartView : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        KopiaZakresuT = TKopiaZakresuT{};
        ZakresOsi = TZakresOsi{};
        WidokPowiekszony = OdswiezanieWidoku = false;
        ZapamietanyWidok = TZapamietanyWidok{};
    }
    // Mollier, TMin −10, XMin 0, sH = sV = 10, H = 500.
    void ukladTestowy(int uklad)
    {
        StanOknaGlownego.ComboBox2 = uklad;
        ZakresOsi.TMin = -10;
        ZakresOsi.XMin = 0;
        SkalaPozioma = SkalaPionowa = 10;
        WysokoscWykresu = 500;
    }
};

TEST_F(ChartView, ChartAndPixelConvertBothWaysInBothLayouts)
{
    int px = 0, py = 0;
    double t = 0, x = 0;
    ukladTestowy(0);
    WykresNaEkran(20, 8, px, py);
    EXPECT_EQ(px, 100);
    EXPECT_EQ(py, 180);
    EkranNaWykres(100, 180, t, x);
    EXPECT_EQ(t, 20);
    EXPECT_EQ(x, 8);

    ukladTestowy(1);
    WykresNaEkran(20, 8, px, py);
    EXPECT_EQ(px, 320);
    EXPECT_EQ(py, 400);
    EkranNaWykres(320, 400, t, x);
    EXPECT_EQ(t, 20);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(OdwrocYWykresu(100), 400);
}

TEST_F(ChartView, HalvesRoundToEvenAndFarPointsAreLimitedOnlyOnRequest)
{
    ukladTestowy(0);
    SkalaPozioma = 1;
    int px = 0, py = 0;
    WykresNaEkran(-10, 12.5, px, py);
    EXPECT_EQ(px, 32);
    WykresNaEkran(-10, 13.5, px, py);
    EXPECT_EQ(px, 34);

    SkalaPozioma = 10;
    WykresNaEkran(5000, 5000, px, py);
    EXPECT_EQ(px, 20 + 50000);
    EXPECT_EQ(py, 500 - 20 - 50100);
    WykresNaEkranOgraniczony(5000, 5000, px, py);
    EXPECT_EQ(px, 20 + 32000);
    EXPECT_EQ(py, 500 - 32020);
    WykresNaEkranOgraniczony(-5000, 5000, px, py, false);  // Carrier given by the caller
    EXPECT_EQ(px, 20 - 32000);
    EXPECT_EQ(py, 500 - 32020);
    EXPECT_EQ(OgraniczPiksel(-40000), -32000);

    WykresNaEkran(1e300, std::numeric_limits<double>::quiet_NaN(), px, py);  // no overflow, no trap
}

TEST(PixelRounding, NearestWithHalvesToEvenAndEveryDoubleSafe)
{
    const double inf = std::numeric_limits<double>::infinity();
    const int granica = std::numeric_limits<int>::max();
    const struct {
        double v;
        int px;
    } przypadki[] = {
        {2.5, 2},   {3.5, 4},         {-2.5, -2},        {-0.4, 0},          {1e9, 1000000000},
        {inf, granica}, {-inf, -granica}, {1e300, granica}, {-1e300, -granica}, {2147483647.4, granica},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : przypadki) EXPECT_EQ(RndPx(c.v), c.px) << c.v;
}

TEST_F(ChartView, RedrawWidensTheRangesToHoldThePoints)
{
    struct {
        double t;
        int gornaPrzed, gornaPo;
    } przypadki[] = {{37, 35, 45}, {35.0, 30, 45}, {25.0, 20, 25}, {19, 20, 20}};
    for (const auto& c : przypadki) {
        IlePunktow = 0;
        punkt("A", c.t, 0.005);
        UstawieniaWykresu.UpDown2.Position = c.gornaPrzed;
        AktualizujWidok();
        EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, c.gornaPo) << c.t;
        EXPECT_EQ(ZakresOsi.TMax, c.gornaPo) << c.t;
    }

    IlePunktow = 0;
    punkt("Z", -33, 0.048);
    AktualizujWidok();
    EXPECT_EQ(ZakresOsi.TMin, -35);
    EXPECT_EQ(ZakresOsi.XMax, 55);

    // Zoomed: the ranges stay as chosen.
    const int tMax = ZakresOsi.TMax;
    WidokPowiekszony = true;
    punkt("H", 120, 0.005);
    AktualizujWidok();
    EXPECT_EQ(ZakresOsi.TMax, tMax);
}

TEST_F(ChartView, RangeCorrectionsAndScales)
{
    UstawieniaWykresu.UpDown1.Position = 30;
    UstawieniaWykresu.UpDown2.Position = 25;
    StanOknaGlownego.SzerokoscObrazu = 860;
    StanOknaGlownego.WysokoscObrazu = 660;
    AktualizujWidok();
    EXPECT_EQ(ZakresOsi.TMin, 30);
    EXPECT_EQ(ZakresOsi.TMax, 33);
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 33);
    EXPECT_EQ(SzerokoscWykresu, 860);
    EXPECT_DOUBLE_EQ(SkalaPozioma, 800.0 / 35);  // Mollier: x across
    EXPECT_DOUBLE_EQ(SkalaPionowa, 600.0 / 3);

    ZakresOsi.XMin = 40;  // not below XMax − 1
    StanOknaGlownego.ComboBox2 = 1;
    AktualizujWidok();
    EXPECT_EQ(ZakresOsi.XMin, 0);
    EXPECT_DOUBLE_EQ(SkalaPozioma, 800.0 / 3);  // Carrier: t across
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Min, -60);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Max, 197);
}

TEST(ChartSettings, AxisUpDownsStartWithTheDialogsDesignedRanges)
{
    const TUstawieniaWykresu u;
    struct { const TUpDown& ud; int min, max, pos; } przypadki[] = {
        {u.UpDown1, -60, -5, -30}, {u.UpDown2, 0, 200, 40}, {u.UpDown3, 5, 200, 35}};
    for (const auto& c : przypadki) {
        EXPECT_EQ(c.ud.Min, c.min);
        EXPECT_EQ(c.ud.Max, c.max);
        EXPECT_EQ(c.ud.Position, c.pos);
    }
}

TEST_F(ChartView, FitToPoints)
{
    int przerysowania = 0;
    bool odswiezanie = false;
    ChartHooks.przerysuj = [&] {
        ++przerysowania;
        odswiezanie = OdswiezanieWidoku;
    };
    struct {
        double t1, t2;
        int tMin, tMax;
    } przypadki[] = {{22.3, 31.0, 20, 33}, {10, 10, 8, 13}, {199, 199.5, 197, 200}};
    for (const auto& c : przypadki) {
        IlePunktow = 0;
        ZapamietanyWidok.wazny = false;
        punkt("A", c.t1, 0.005);
        punkt("B", c.t2, 0.010);
        DopasujOsieDoPunktow();
        EXPECT_EQ(ZakresOsi.TMin, c.tMin) << c.t1;
        EXPECT_EQ(ZakresOsi.TMax, c.tMax) << c.t1;
        EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, c.tMax);
    }
    EXPECT_EQ(przerysowania, 3);
    EXPECT_TRUE(odswiezanie);
    EXPECT_FALSE(OdswiezanieWidoku);
    EXPECT_TRUE(WidokPowiekszony);
    EXPECT_EQ(ZakresOsi.XMin, 3);   // 5 − 2
    EXPECT_EQ(ZakresOsi.XMax, 12);  // 10 + 2
}

TEST_F(ChartView, FitAndRestore)
{
    AktualizujWidok();  // the first redraw gives the up-downs their working ranges
    const TZakresOsi przed = ZakresOsi;
    punkt("A", 22.3, 0.005);
    DopasujOsieDoPunktow();  // one named point: nothing
    EXPECT_TRUE(ZakresOsi == przed);
    EXPECT_FALSE(ZapamietanyWidok.wazny);
    PrzywrocZakresOsi();
    EXPECT_TRUE(ZakresOsi == przed);

    punkt("B", 31.0, 0.008);
    DopasujOsieDoPunktow();
    EXPECT_FALSE(ZakresOsi == przed);
    EXPECT_EQ(KopiaZakresuT.Dolna, 20);
    PrzywrocZakresOsi();
    EXPECT_TRUE(ZakresOsi == przed);
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 40);
    EXPECT_EQ(KopiaZakresuT.Dolna, -30);
    EXPECT_FALSE(WidokPowiekszony);
    EXPECT_FALSE(ZapamietanyWidok.wazny);
}

TEST_F(ChartView, RefreshClearsItsFlagWhenTheRedrawThrows)
{
    ChartHooks.przerysuj = [] { throw std::runtime_error("redraw failed"); };
    EXPECT_THROW(OdswiezWidok(), std::runtime_error);
    EXPECT_FALSE(OdswiezanieWidoku);
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.005);
    EXPECT_NO_THROW(DopasujOsieDoPunktow());
    EXPECT_FALSE(OdswiezanieWidoku);
}

TEST_F(ChartView, EngineShareOfTheRedraw)
{
    int mgly = 0;
    ChartHooks.uzupelnijPunktyMgly = [&] { ++mgly; };
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.010);
    punkt("M", 0, 0);
    Mieszania[1] = TMieszanie{"M", "A", "B", 1000, 1000};
    IleMieszan = 1;
    przemiana("A", "B", 1000);
    UstawieniaWykresu.Edit1 = "90000";
    PrzeliczWykresPrzedRysowaniem();
    EXPECT_EQ(CisnienieBarometryczne, 90000);
    EXPECT_GT(Wykres.Punkty[3].T, 20);
    EXPECT_EQ(mgly, 1);
    EXPECT_EQ(ListaPunktowForm31, (QStringList{"A", "B", "M"}));

    for (const char* tekst : {"-5", "0"}) {
        UstawieniaWykresu.Edit1 = tekst;
        UstawCisnienieZUstawien();
        EXPECT_EQ(CisnienieBarometryczne, 101325) << tekst;
    }
    UstawieniaWykresu.Edit1 = "95000";
    UstawCisnienieZUstawien();
    UstawieniaWykresu.Edit1 = "abc";
    UstawCisnienieZUstawien();
    EXPECT_EQ(CisnienieBarometryczne, 95000);
}

}  // namespace
