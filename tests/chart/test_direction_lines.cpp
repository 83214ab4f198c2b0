// Direction lines: screen directions of eps and SHR, the eps of a direction,
// label texts, drawing with the hit test, SHR element labels and new elements.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/view.h"
#include "core/interface_state.h"

#include <QDir>
#include <QPainter>

#include <cmath>

namespace {

// Turns a process direction, given as eps or SHR, into a direction on the screen and back, and
// checks the lines and labels drawn from it. Drawing walks each line from its anchor point and
// stores the pixels in a polyline, which the hit test then searches, so drawing comes before
// hitting. Directions depend on the view, so the view is rebuilt after a change of layout or
// picture size. The fixture starts with a white 800 × 600 picture, on which later tests can find
// the drawn ink.
class DirectionLines : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        StanOknaGlownego.SzerokoscObrazu = 800;
        StanOknaGlownego.WysokoscObrazu = 600;
        AktualizujWidok();
        ObrazWykresu.fill(Qt::white);
        core::InterfaceState::instance().setUnitSystem(0);
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
};

TEST_F(DirectionLines, LabelTexts)
{
    // SHR is 1 - (2501 + 1.84 · 25) / 5000 = 0.49, written with a decimal comma.
    EXPECT_EQ(TekstOpisuLiniiKierunkowej("E1", 5000, 25), "E1  SHR=0,49 = 5000 kJ/kg");
    // With 1000 the same formula gives about -1.55. That is no valid ratio, so the label leaves
    // the SHR part out.
    EXPECT_EQ(TekstOpisuLiniiKierunkowej("E1", 1000, 25), "E1 = 1000 kJ/kg");
    EXPECT_EQ(TekstOpisuLiniiKierunkowej("", 1000, 25), "1000 kJ/kg");
    core::InterfaceState::instance().setUnitSystem(1);
    // Only the heat is converted, 5000 / 2.326 = 2149.61; the ratio has no unit and stays.
    EXPECT_EQ(TekstOpisuLiniiKierunkowej("E1", 5000, 25), "E1  SHR=0,49 = 2149,61 Btu/lb");
}

TEST_F(DirectionLines, DirectionsPointDownTheScreenAndInvertToTheirEps)
{
    double dx, dy;
    for (int uklad : {0, 1}) {
        StanOknaGlownego.ComboBox2 = uklad;
        AktualizujWidok();
        for (double eps : {-8000.0, 0.0, 2500.0, 6000.0}) {
            KierunekLiniiEpsilon(eps, dx, dy);
            // A line has no sense of its own, so the downward one of its two directions is chosen,
            // scaled to length 1.
            EXPECT_GE(dy, 0);
            EXPECT_NEAR(std::hypot(dx, dy), 1, 1e-12);
        }
        // The eps of adding vapour at constant temperature, taken at the middle of the axis: 2501
        // + 1.84 · 5 = 2510.2 for a range of -30 to 40.
        const double baza = 2501 + 1.84 * (ZakresOsi.TMin + ZakresOsi.TMax) / 2.0;
        KierunekLiniiEpsilon(baza, dx, dy);
        EXPECT_DOUBLE_EQ(EpsilonZKierunku(dx, dy), baza);
        // 100/400 of a half turn, counted from -90°, is -45°. Its tangent is -1, so the candidate
        // lies 1000 below the base value.
        const double kandydat = std::tan(100 * M_PI / 400 - M_PI / 2) * 1000 + baza;
        KierunekLiniiEpsilon(kandydat, dx, dy);
        EXPECT_DOUBLE_EQ(EpsilonZKierunku(dx, dy), kandydat);
        EXPECT_DOUBLE_EQ(EpsilonZKierunku(-dx, -dy), kandydat);  // either sense of a sloping line
    }
    // A zero vector has no direction and gives 0 instead of a division result.
    EXPECT_EQ(EpsilonZKierunku(0, 0), 0);
    StanOknaGlownego.ComboBox2 = 1;  // Carrier: a sensible process runs along t
    AktualizujWidok();
    KierunekLiniiSHR(1, dx, dy);
    EXPECT_NEAR(std::fabs(dx), 1, 1e-12);
    EXPECT_NEAR(dy, 0, 1e-12);
    // SHR 0 is purely latent: temperature stays constant, which in this layout is a vertical line.
    KierunekLiniiSHR(0, dx, dy);
    EXPECT_NEAR(dx, 0, 1e-12);

    bool wazne = true;
    // An eps this close to zero would blow up the quotient, so the result is 0 and marked invalid.
    // The flag starts as true to prove that the function clears it.
    EXPECT_EQ(ObliczSHRZEpsilon(0.5, wazne), 0);
    EXPECT_FALSE(wazne);
    EXPECT_NEAR(ObliczSHRZEpsilon(5000, wazne), 1 - (2501 + 1.84 * 5) / 5000, 1e-12);
    EXPECT_TRUE(wazne);
    // 1 - 2510.2 / 1000 is about -1.51, outside the range of a ratio.
    ObliczSHRZEpsilon(1000, wazne);
    EXPECT_FALSE(wazne);
}

TEST_F(DirectionLines, LinesAreDrawnThroughTheirPointsAndCanBeHit)
{
    punkt("R", 25, 0.010);
    // The first two values lie on either side of the switch between the two ways of walking a
    // line; the others are a steeper line and one with negative eps.
    for (double eps : {2552.5, 2552.6, 5000.0, -3000.0}) {
        IleWspolczynnikow = 1;
        Wykres.Wspolczynniki[1].Nazwa = "E1";
        Wykres.Wspolczynniki[1].Wartosc = eps;
        Wykres.Wspolczynniki[1].PunktPrzeciecia = "R";
        Wykres.Wspolczynniki[1].Rysuj = true;
        WybranyWspolczynnik = 1;
        RysujLinieKierunkowe();
        ASSERT_GE(PolilinieKierunkowe[1].size(), 2u) << eps;
        int px, py;
        // The anchor is the one place the line must pass through whatever its slope.
        WykresNaEkran(25, 10, px, py);
        EXPECT_EQ(ZnajdzLinieKierunkowaPodKursorem(px, py), 1) << eps;
    }
    EXPECT_EQ(ZnajdzLinieKierunkowaPodKursorem(5, 5), 0);
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "missing";
    RysujLinieKierunkowe();
    // A line whose anchor is gone must lose its old pixels, or the hit test would still find it.
    EXPECT_TRUE(PolilinieKierunkowe[1].empty());
    ObrazWykresu.save(QDir::currentPath() + "/chart_direction_line.png");
}

TEST_F(DirectionLines, AnchorsFarOffTheChartDrawInFewSteps)
{
    // Far anchors would walk in 0.00001 kg/kg steps for ever (or, where a step
    // no longer changes x, without end); each walk stops after 0.4 kg/kg.
    for (double x : {1e12, -5.0, 3.0}) {
        // Resetting the count lets the point be added again under the same name at the next
        // position.
        IlePunktow = 0;
        punkt("F", 25, x);
        IleWspolczynnikow = 1;
        Wykres.Wspolczynniki[1].Nazwa = "E1";
        Wykres.Wspolczynniki[1].Wartosc = 5000;
        Wykres.Wspolczynniki[1].PunktPrzeciecia = "F";
        Wykres.Wspolczynniki[1].Rysuj = true;
        RysujLinieKierunkowe();
        // 0.4 / 0.00001 makes 40000 steps for each of the two walks, with 2 more points allowed.
        EXPECT_LE(PolilinieKierunkowe[1].size(), 80002u) << x;
    }
}

TEST_F(DirectionLines, NewElementsAndSHRLabels)
{
    KolorRysowania = 0x123456;
    // Both ends have humidity 8, so the change in humidity is zero: the case in which eps has no
    // finite value.
    const int n = DodajElementRysunku(2, 20, 8, 25, 8);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(Elementy[1].Kolor, 0x123456);
    EXPECT_EQ(Elementy[1].Czcionka.str(), "Tahoma");
    EXPECT_FALSE(Elementy[1].Podkreslenie);
    Elementy[1].Tekst = "SHR";
    DodajElementRysunku(2, 25, 10, 18, 7);
    Elementy[2].Tekst = "SHR";
    EXPECT_NO_THROW(RysujOpisyLiniiSHR());
    // Only the count is raised. That is enough to make the table look full, and 0 then means that
    // nothing was added.
    IleElementow = MaksElementow;
    EXPECT_EQ(DodajElementRysunku(2, 0, 0, 1, 1), 0);
    KolorRysowania = 255;
}

// Finds the smallest rectangle around the pixels that are not white, ignoring alpha. It starts
// from a null rectangle, which uniting replaces with the first pixel found, so a blank picture
// gives a null result.
QRect Tusz(const QImage& obraz)
{
    QRect r;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if ((obraz.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) r |= QRect(x, y, 1, 1);
    return r;
}

TEST_F(DirectionLines, TheBranchSlopeDecidesHowTheLineIsWalked)
{
    // Through 25 °C the line of eps ≈ 2552.5 is nearly a constant-temperature
    // line. The lower-slope walk towards higher humidity stops at once (its
    // temperature is already above the top end's), so the line ends at its
    // point; the higher-slope walk runs on to the top of the chart.
    punkt("R", 25, 0.010);
    int ax, ay;
    WykresNaEkran(25, 10, ax, ay);
    // A difference of 0.1 in eps is enough to change the way the line is walked.
    struct { double eps; bool doGory; } przypadki[] = {{2552.5, false}, {2552.6, true}};
    for (const auto& c : przypadki) {
        IleWspolczynnikow = 1;
        Wykres.Wspolczynniki[1].Nazwa = "E1";
        Wykres.Wspolczynniki[1].Wartosc = c.eps;
        Wykres.Wspolczynniki[1].PunktPrzeciecia = "R";
        Wykres.Wspolczynniki[1].Rysuj = true;
        RysujLinieKierunkowe();
        ASSERT_GE(PolilinieKierunkowe[1].size(), 2u);
        // The walk ends with the last pixel stored, so this is the end towards higher humidity.
        const QPoint ostatni = PolilinieKierunkowe[1].back();
        int gx, gy;
        WykresNaEkran(25, ZakresOsi.XMax, gx, gy);  // Mollier: humidity across
        if (c.doGory) EXPECT_NEAR(ostatni.x(), gx, 3) << c.eps;
        else EXPECT_NEAR(ostatni.x(), ax, 2) << c.eps;
    }
}

TEST_F(DirectionLines, APurelySensibleShrElementReadsShrOneRotatedLeftOfTheLine)
{
    const int n = DodajElementRysunku(2, 10, 8, 30, 8);  // Mollier: constant x is vertical
    ASSERT_EQ(n, 1);
    Elementy[1].Tekst = "SHR";
    Elementy[1].RozmiarCzcionki = 0;  // 12 by default
    ObrazWykresu.fill(Qt::white);
    RysujOpisyLiniiSHR();
    const QImage jest = ObrazWykresu.copy();
    int x1, y1, x2, y2;
    WykresNaEkran(10, 8, x1, y1);
    WykresNaEkran(30, 8, x2, y2);
    // The expected label is placed beside a vertical line, so this must hold before the pictures
    // are compared.
    ASSERT_EQ(x1, x2);

    ObrazWykresu.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read for the comparison.
        QPainter p(&ObrazWykresu);
        const TPlotnoWykresu zapamietane = PlotnoWykresu;
        // 12 · 96 / 72 = 16 px. The canvas settings are global, so the saved copy goes back right
        // after the text is drawn.
        PlotnoWykresu.wysokoscCzcionki = 16;  // 12 pt
        // The label stands 12 px left of the line, a quarter of the line's height below its upper
        // end, turned by 90°.
        RysujTekstObrocony(p, x1 - 12, std::min(y1, y2) + std::abs(y2 - y1) / 4, "SHR=1.00", 90, 0x000000, 1, true);
        PlotnoWykresu = zapamietane;
    }
    EXPECT_EQ(jest, ObrazWykresu);
    const QRect r = Tusz(jest);
    EXPECT_GT(r.height(), 2 * r.width());  // reads upward
    EXPECT_LT(r.right(), x1);              // left of the line
}

}  // namespace
