// The editor's projection, its inverse on the 0.1 m raster, the axis snap with
// its ties, wheel zoom at its limits, fitting the view, and the hit tests with
// their tolerances, tie-breaks and precedence.
#include "network/editor/view.h"

#include "model_fixture.h"

using namespace network;

namespace {

class EditorView : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
    }
    static int W3(double x, double y, double z)
    {
        TWezelRV w;
        w.X = x;
        w.Y = y;
        w.Z = z;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
};

TEST_F(EditorView, ProjectionAndItsInverse)
{
    struct {
        double X, Y, Z;
        int x, y;
    } rows[] = {{0, 0, 0, 120, 420}, {1, 0, 0, 160, 420}, {0, 1, 0, 148, 392}, {0, 0, 1, 120, 380}};
    for (const auto& r : rows) {
        EXPECT_EQ(EkranX(r.X, r.Y), r.x) << r.X << "," << r.Y << "," << r.Z;
        EXPECT_EQ(EkranY(r.Y, r.Z), r.y) << r.X << "," << r.Y << "," << r.Z;
    }
    double X = -1, Z = -1;
    EkranNaModel(143, 420, X, Z);
    EXPECT_DOUBLE_EQ(X, 0.6);
    EXPECT_DOUBLE_EQ(Z, 0);
    // Halves go to the even neighbour, in pixels and on the raster.
    EXPECT_EQ(ZaokraglijRV(2.5), 2);
    EXPECT_EQ(ZaokraglijRV(3.5), 4);
    EXPECT_EQ(ZaokraglijRV(-2.5), -2);
    EXPECT_EQ(EkranX(0.0625, 0), 122);   // 2.5 px
    EkranNaModel(122, 418, X, Z);        // 0.05 m each way
    EXPECT_DOUBLE_EQ(X, 0.0);
    EXPECT_DOUBLE_EQ(Z, 0.0);
}

TEST_F(EditorView, AxisSnapPicksTheLargestComponentOrDropsTheSmallestWithShift)
{
    struct {
        int dx, dy;
        bool shift;
        double dX, dY, dZ;
    } rows[] = {
        {40, -40, true, 0, 1.4, 1.0},    // X is the smallest component
        {80, -10, false, 2.0, 0, 0},
        {10, 10, false, 0.2, 0, 0},      // X ties with Z and wins; 0.25 m rounds to even
        {0, -40, false, 0, 0, 1.0},      // straight up: Z
        {30, -30, false, 0, 1.1, 0},     // along the depth axis
        {40, 0, true, 1.0, 0.7, 0},      // shift: Z is the smallest
        {0, -40, true, 0, 0.7, 1.0},     // shift: X is the smallest
    };
    for (const auto& r : rows) {
        const TPrzesuniecieRV p = PrzesuniecieOsiowe(r.dx, r.dy, r.shift);
        EXPECT_NEAR(p.dX, r.dX, 1e-12) << r.dx << "," << r.dy << " shift " << r.shift;
        EXPECT_NEAR(p.dY, r.dY, 1e-12) << r.dx << "," << r.dy << " shift " << r.shift;
        EXPECT_NEAR(p.dZ, r.dZ, 1e-12) << r.dx << "," << r.dy << " shift " << r.shift;
    }
}

TEST_F(EditorView, WheelZoomKeepsThePointUnderTheCursorAndStopsAtItsLimits)
{
    EXPECT_FALSE(ZoomKolkiem(-1, 10, 120, 800, 600));
    EXPECT_FALSE(ZoomKolkiem(10, 601, 120, 800, 600));
    EXPECT_DOUBLE_EQ(ZoomWidoku, 1);

    ASSERT_TRUE(ZoomKolkiem(200, 300, 120, 800, 600));
    EXPECT_DOUBLE_EQ(ZoomWidoku, 1.15);
    EXPECT_EQ(OffsetXWidoku, 200 - 92);   // round(80 · 1.15)
    EXPECT_EQ(OffsetYWidoku, 300 + 138);  // round(−120 · 1.15)

    for (double limit : {8.0, 0.1}) {
        ZoomWidoku = limit;
        OffsetXWidoku = 57;
        OffsetYWidoku = 333;
        ASSERT_TRUE(ZoomKolkiem(400, 250, limit > 1 ? 120 : -120, 800, 600));
        EXPECT_DOUBLE_EQ(ZoomWidoku, limit);
        EXPECT_EQ(OffsetXWidoku, 57);
        EXPECT_EQ(OffsetYWidoku, 333);
    }
}

TEST_F(EditorView, FittingCentresTheDrawing)
{
    DopasujWidok(Model, 800, 600);   // empty: nothing changes
    EXPECT_DOUBLE_EQ(ZoomWidoku, 1);
    EXPECT_EQ(OffsetXWidoku, 120);

    ZoomWidoku = 2.5;
    W3(3, 0, 2);
    DopasujWidok(Model, 800, 600);
    EXPECT_DOUBLE_EQ(ZoomWidoku, 2.5);
    EXPECT_EQ(EkranX(3, 0), 400);
    EXPECT_EQ(EkranY(0, 2), 300);

    W3(13, 0, 2);   // 10 m wide: 0.8 · 800 px
    ZoomWidoku = 1;
    DopasujWidok(Model, 800, 600);
    EXPECT_NEAR(ZoomWidoku, 1.6, 1e-12);
    EXPECT_EQ(EkranX(3, 0), 80);
    EXPECT_EQ(EkranX(13, 0), 720);
    EXPECT_EQ(EkranY(0, 2), 300);
}

TEST_F(EditorView, HitTestsAndTheirTieBreaks)
{
    const int a = W3(0, 0, 0);    // (120, 420)
    const int b = W3(0.2, 0, 0);  // (128, 420)
    const int c = W3(10, 0, 0);   // (520, 420)
    EXPECT_EQ(WezelPod(Model, 127, 420), a);   // both within 9 px: the earlier wins
    EXPECT_EQ(WezelPod(Model, 137, 420), b);
    EXPECT_EQ(WezelPod(Model, 120, 430), -1);

    const int s = Rura(a, c);     // 400 px long
    double t = 0;
    EXPECT_EQ(OdcinekPod(Model, 135, 424, t), -1);   // 4 px off, within the first 5 %
    EXPECT_EQ(OdcinekPod(Model, 320, 424, t), s);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(OdcinekPod(Model, 320, 427, t), -1);   // 7 px off
    EXPECT_DOUBLE_EQ(UlamekNaOdcinku(Model, s, 121, 420), 0.04);
    EXPECT_DOUBLE_EQ(UlamekNaOdcinku(Model, 99, 121, 420), 0.5);

    // A second segment 8 px higher: its fitting 3 px from the click, the first one's 5 px.
    const int d = W3(0, 0, 0.2), e = W3(10, 0, 0.2);  // y = 412
    const int s2 = Rura(d, e);
    Odcinki[s].IleArm = 1;
    Odcinki[s].Arm[0].Pozycja = 0.5;                  // (320, 420)
    Odcinki[s2].IleArm = 2;
    Odcinki[s2].Arm[0].Pozycja = 0.1;                 // (160, 412)
    Odcinki[s2].Arm[1].Pozycja = 0.5;                 // (320, 412)
    int os = -1, ok = -1;
    ASSERT_TRUE(ArmaturaPod(Model, 320, 415, os, ok));
    EXPECT_EQ(os, s2);
    EXPECT_EQ(ok, 1);
    ASSERT_TRUE(ArmaturaPod(Model, 320, 418, os, ok));
    EXPECT_EQ(os, s);
    EXPECT_FALSE(ArmaturaPod(Model, 320, 400, os, ok));       // exactly 12 px from the nearer
    EXPECT_TRUE(ArmaturaPod(Model, 320, 401, os, ok));

    // A segment that points outside the node table is never hit.
    TOdcinekRV zly;
    zly.W1 = 0;
    zly.W2 = 77;
    zly.IleArm = 1;
    Odcinki.prepend(zly);
    EXPECT_EQ(OdcinekPod(Model, 320, 424, t), 1);
    EXPECT_DOUBLE_EQ(UlamekNaOdcinku(Model, 0, 320, 424), 0.5);

    TProstokatyRysunku r;
    r.Not = {{10, 10, 50, 30}, {40, 20, 90, 40}, {}};
    EXPECT_EQ(NotatkaPod(r, 45, 25), 1);   // the topmost, drawn last
    EXPECT_EQ(NotatkaPod(r, 50, 15), -1);  // right edge is outside
    EXPECT_EQ(NotatkaPod(r, 0, 0), -1);    // the empty rectangle is never hit
    r.EtykW = {{100, 100, 150, 120}};
    r.EtykO = {{100, 100, 150, 120}, {200, 200, 210, 210}};
    int ew = 0, eo = 0;
    ASSERT_TRUE(EtykietaPod(r, 120, 110, ew, eo));
    EXPECT_EQ(ew, 0);
    EXPECT_EQ(eo, -1);
    ASSERT_TRUE(EtykietaPod(r, 205, 205, ew, eo));
    EXPECT_EQ(ew, -1);
    EXPECT_EQ(eo, 1);
}

TEST_F(EditorView, PrecedenceOfTheHandlers)
{
    const int a = W3(0, 0, 0), b = W3(10, 0, 0);
    const int s = Rura(a, b);
    Odcinki[s].IleArm = 1;
    Odcinki[s].Arm[0].Pozycja = 0.5;     // (320, 420)
    TProstokatyRysunku r;
    r.Not = {{300, 400, 340, 440}};
    r.EtykW = {{110, 410, 130, 430}, {}};

    EXPECT_EQ(TrafienieWskazania(Model, r, 320, 420, false).Cel, TCelRV::Notatka);
    EXPECT_EQ(TrafienieWskazania(Model, r, 120, 420, false).Cel, TCelRV::EtykietaWezla);
    r.Not.clear();
    EXPECT_EQ(TrafienieWskazania(Model, r, 320, 420, false).Cel, TCelRV::Armatura);
    EXPECT_EQ(TrafienieWskazania(Model, r, 320, 420, true).Cel, TCelRV::Odcinek);   // a palette kind waits
    EXPECT_EQ(TrafienieWskazania(Model, r, 600, 100, false).Cel, TCelRV::Nic);
    const TTrafienieRV split = TrafienieRysowania(Model, 220, 420);
    EXPECT_EQ(split.Cel, TCelRV::Odcinek);
    EXPECT_DOUBLE_EQ(split.t, 0.25);
    EXPECT_EQ(TrafienieRysowania(Model, 518, 421).Cel, TCelRV::Wezel);
    EXPECT_EQ(TrafienieDwukliku(Model, r, 320, 420, true).Cel, TCelRV::KoniecTrasy);
    EXPECT_EQ(TrafienieDwukliku(Model, r, 320, 420, false).Cel, TCelRV::Armatura);
    EXPECT_EQ(TrafienieNajechania(Model, 520, 420).Cel, TCelRV::Wezel);
    EXPECT_EQ(TrafieniePrawegoPrzycisku(Model, 220, 420).Cel, TCelRV::MenuArmatury);
    Odcinki[s].IleArm = 0;
    const TTrafienieRV menu = TrafieniePrawegoPrzycisku(Model, 220, 420);
    EXPECT_EQ(menu.Cel, TCelRV::MenuKartki);
    EXPECT_EQ(menu.Indeks, s);
}

}  // namespace
