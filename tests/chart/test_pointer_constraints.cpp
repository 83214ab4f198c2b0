// Snap, ortho and grid corrections of the pointer on a fixed Mollier view.
#include "chart_fixture.h"

#include "chart/pointer_constraints.h"
#include "physics/humid_air.h"

namespace {

class PointerConstraints : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawStalyWidok();  // px = 20 + 10 x [g/kg], py = 480 − 10 (t + 10)
        TrybSnap = TrybOrto = SkokPoSiatce = false;
        IleElementow = 0;
    }
    void TearDown() override
    {
        TrybSnap = TrybOrto = SkokPoSiatce = false;
        ChartTest::TearDown();
    }
    // An element of kind `rodzaj` between two chart pixels of this view.
    int element(int rodzaj, QPoint a, QPoint b)
    {
        double t1, x1, t2, x2;
        EkranNaWykres(a.x(), a.y(), t1, x1);
        EkranNaWykres(b.x(), b.y(), t2, x2);
        const int n = ++IleElementow;
        Elementy[n] = TElementRysunku{};
        Elementy[n].Rodzaj = rodzaj;
        Elementy[n].X1 = t1, Elementy[n].Y1 = x1, Elementy[n].X2 = t2, Elementy[n].Y2 = x2;
        return n;
    }
    static QPoint piksel(double t, double xg)
    {
        int px, py;
        WykresNaEkran(t, xg, px, py);
        return {px, py};
    }
};

TEST_F(PointerConstraints, SnapReachesTwelvePixelsBothWaysAndNoFurther)
{
    punkt("A", 10, 0.010);  // pixel (120, 280)
    struct { QPoint kursor; bool cel; } przypadki[] = {
        {{108, 268}, true}, {{132, 292}, true}, {{107, 268}, false}, {{108, 267}, false}, {{120, 293}, false}};
    for (const auto& c : przypadki) {
        int tx = -1, ty = -1;
        EXPECT_EQ(ZnajdzCelPrzyciagania(c.kursor.x(), c.kursor.y(), tx, ty), c.cel) << c.kursor.x() << "," << c.kursor.y();
        if (c.cel) {
            EXPECT_EQ(QPoint(tx, ty), QPoint(120, 280));
        }
    }
}

TEST_F(PointerConstraints, SnapTiesGoToThePointThenToTheFirstCorner)
{
    // A chart point and an element corner both 5 px away: the point wins.
    punkt("A", 18, 0.0185);  // pixel (205, 200)
    ASSERT_EQ(piksel(18, 18.5), QPoint(205, 200));
    element(3, {195, 200}, {100, 100});
    int tx, ty;
    ASSERT_TRUE(ZnajdzCelPrzyciagania(200, 200, tx, ty));
    EXPECT_EQ(QPoint(tx, ty), QPoint(205, 200));

    // Two corners (and the midpoint) at the same distance: the first corner wins.
    IlePunktow = 0;
    IleElementow = 0;
    element(2, {205, 200}, {200, 195});
    ASSERT_TRUE(ZnajdzCelPrzyciagania(200, 200, tx, ty));
    EXPECT_EQ(QPoint(tx, ty), QPoint(205, 200));

    // Texts and bubbles are no targets.
    IleElementow = 0;
    element(1, {201, 201}, {202, 202});
    element(7, {201, 201}, {202, 202});
    EXPECT_FALSE(ZnajdzCelPrzyciagania(200, 200, tx, ty));
}

TEST_F(PointerConstraints, SnappedPositionSkipsTheGrid)
{
    // 100 px per unit: 0.1 K is 10 px and 0.05 g/kg 5 px.
    ZakresOsi = TZakresOsi{40, 0, 50, 0};
    SkalaPozioma = SkalaPionowa = 100;
    punkt("A", 1.03, 0.00102);  // pixel (122, 377)
    ASSERT_EQ(piksel(1.03, 1.02), QPoint(122, 377));

    SkokPoSiatce = true;
    int px = 127, py = 383;  // (0.97 °C, 1.07 g/kg) → grid (1.0 °C, 1.05 g/kg)
    DopasujKursorRysowania(px, py, 0, 0, false, false);
    EXPECT_EQ(QPoint(px, py), QPoint(125, 380));
    EXPECT_FALSE(Przyciagnieto);

    TrybSnap = true;
    px = 127, py = 383;
    DopasujKursorRysowania(px, py, 0, 0, false, false);
    EXPECT_EQ(QPoint(px, py), QPoint(122, 377));
    EXPECT_TRUE(Przyciagnieto);
    EXPECT_EQ(PunktPrzyciagniecia, QPoint(122, 377));
}

// The window of the constant-RH candidate, both ends: saturated air (φ0 = 1)
// keeps it, a trace of humidity or supersaturation does not.
TEST(PointerConstraintsWindow, ConstantRhCandidateFromJustAboveATenthPerMilleToSaturation)
{
    const struct { double fi0; bool jest; } przypadki[] = {
        {0.0005, false}, {0.001, false}, {0.0011, true}, {0.5, true}, {1.0, true}, {1.0000001, false}, {NAN, false}};
    for (const auto& c : przypadki) EXPECT_EQ(OrtoMaLinieStalejWilgotnosci(c.fi0), c.jest) << c.fi0;
}

TEST_F(PointerConstraints, OrthoOffersConstantRhOnlyForARealHumidity)
{
    const double p = CisnienieBarometryczne;
    // Anchor just under saturation at 20 °C, pointer on its RH line at 10 °C:
    // the constant-RH line through the anchor is the nearest candidate.
    const QPoint a(piksel(20, 1000 * wilgoc_x(1, cisnienie_nasycenia(20), p)).x() - 1, piksel(20, 0).y());
    double t0, x0;
    EkranNaWykres(a.x(), a.y(), t0, x0);
    const double fi0 = wilgotnosc(x0 / 1000, cisnienie_nasycenia(t0), p);
    ASSERT_GT(fi0, 0.98);
    ASSERT_LE(fi0, 1);
    const QPoint k = piksel(10, 1000 * wilgoc_x(fi0, cisnienie_nasycenia(10), p));
    int px = k.x(), py = k.y();
    WyrownajOrto(px, py, a.x(), a.y());
    EXPECT_LE(std::abs(px - k.x()), 1);
    EXPECT_EQ(py, k.y());

    // φ0 = 0.0005: no RH line; the pointer goes to the nearer of the vertical and
    // horizontal lines (here horizontal: 1000 px per g/kg across, 1 px per K up).
    ZakresOsi = TZakresOsi{100, 0, 5, 0};
    SkalaPozioma = 1000;
    SkalaPionowa = 1;
    const QPoint a2 = piksel(80, 1000 * wilgoc_x(0.0005, cisnienie_nasycenia(80), p));
    const QPoint k2 = piksel(20, 1000 * wilgoc_x(0.0005, cisnienie_nasycenia(20), p));
    ASSERT_GT(std::abs(k2.x() - a2.x()), std::abs(k2.y() - a2.y()));
    px = k2.x(), py = k2.y();
    WyrownajOrto(px, py, a2.x(), a2.y());
    EXPECT_EQ(QPoint(px, py), QPoint(k2.x(), a2.y()));
}

TEST_F(PointerConstraints, OrthoNeverGoesBelowZeroHumidity)
{
    // The isenthalp through (0 °C, 3 g/kg) reaches 40 °C below x = 0: its
    // candidate sits on x = 0 and is the nearest.
    const QPoint a = piksel(0, 3);
    int px = piksel(40, 0.2).x(), py = piksel(40, 0.2).y();
    WyrownajOrto(px, py, a.x(), a.y());
    double t, x;
    EkranNaWykres(px, py, t, x);
    EXPECT_EQ(px, 20);
    EXPECT_NEAR(t, 40, 0.11);
}

TEST_F(PointerConstraints, NoOrthoBeforeTheFirstCornerAndElementDragAnchors)
{
    int px = 150, py = 333;
    DopasujKursorRysowania(px, py, 100, 100, false, true);
    EXPECT_EQ(QPoint(px, py), QPoint(150, 333));
    DopasujKursorRysowania(px, py, 100, 100, true, true);
    EXPECT_NE(QPoint(px, py), QPoint(150, 333));

    // Dragging the second end of a line: the anchor is its first corner, so a
    // pointer near the first corner's row lands on that row.
    element(2, {100, 300}, {200, 200});
    WybranyElement = 1;
    CzescPrzeciaganegoElementu = 2;
    px = 250, py = 302;
    WyrownajOrtoElementu(px, py, false);
    EXPECT_EQ(QPoint(px, py), QPoint(250, 302));  // neither Shift nor ortho
    WyrownajOrtoElementu(px, py, true);
    EXPECT_EQ(py, 300);
    WybranyElement = 5;  // not an element: nothing
    px = 250, py = 302;
    WyrownajOrtoElementu(px, py, true);
    EXPECT_EQ(QPoint(px, py), QPoint(250, 302));
    WybranyElement = 0;
}

}  // namespace
