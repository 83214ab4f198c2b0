// The process animation's engine: timer interval, phase, colour mixing, the
// flow labels' texts and places, and the markers painted square by square.
#include "chart/process_animation.h"

#include "chart/chart_settings.h"
#include "chart/process_lines.h"
#include "chart_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The table fits pozycja / 5 with the fraction cut, held at 10 or more: 55 gives 11, 54 gives 10
// and 0 is raised to 10. At 399 the result is 79, while 400 gives an empty optional instead of 80,
// so a caller has to handle "no interval" as well as a number.
TEST(ProcessAnimation, TimerIntervalFromTheSlider)
{
    const struct {
        int pozycja;
        std::optional<int> interwal;
    } przypadki[] = {{200, 40}, {0, 10}, {54, 10}, {55, 11}, {399, 79}, {400, std::nullopt}};
    for (const auto& p : przypadki) EXPECT_EQ(InterwalAnimacji(p.pozycja), p.interwal) << p.pozycja;
}

// One tick adds 0.012, so 83 ticks reach 0.996 and the 84th would reach 1.008. The phase then
// restarts at exactly 0; the excess 0.008 is not carried over, which is why the last check can
// compare with 0.0 directly.
TEST(ProcessAnimation, PhaseWrapsAfter84Ticks)
{
    double faza = 0;
    for (int i = 1; i <= 83; ++i) faza = NastepnaFazaAnimacji(faza);
    EXPECT_GT(faza, 0.99);
    EXPECT_EQ(NastepnaFazaAnimacji(faza), 0.0);
}

// Each channel is mixed by itself as a + (b − a)·t and then rounded. For red towards white at
// 0.65, green and blue become 0.65 · 255 = 165.75, so 166. The last row fixes the rounding of
// exact halves: 0.5 goes to 0 and 1.5 goes to 2, where rounding halves up would give 1 and 2.
TEST(ProcessAnimation, ColourMixing)
{
    const int czerwony = KolorRGB(255, 0, 0), bialy = KolorRGB(255, 255, 255);
    const struct {
        const char* nazwa;
        int a, b;
        double t;
        int wynik;
    } przypadki[] = {
        {"0.65 towards white", czerwony, bialy, 0.65, KolorRGB(255, 166, 166)},
        {"0.4 towards white", czerwony, bialy, 0.4, KolorRGB(255, 102, 102)},
        {"no number counts as 0", czerwony, bialy, std::numeric_limits<double>::quiet_NaN(), czerwony},
        {"below 0 held", czerwony, bialy, -3, czerwony},
        {"above 1 held", czerwony, bialy, 7, bialy},
        {"halves to even", KolorRGB(1, 3, 0), 0, 0.5, KolorRGB(0, 2, 0)},
    };
    for (const auto& p : przypadki) EXPECT_EQ(MieszajKolory(p.a, p.b, p.t), p.wynik) << p.nazwa;
}

// The label normally stands 22 px right of the marker and 16 px below it, plus the drag offset. At
// x = 540 it would end at 540 + 22 + 80 = 642, beyond the 600 px image, so it moves to the left
// side. At y = 470 it would end at 526, beyond 500, so it moves above. A large negative drag is
// held at (2, 2).
TEST(ProcessAnimation, FlowLabelFlipsAtTheRightAndBottomEdges)
{
    const QRect obraz(0, 0, 600, 500);
    const QSize klient(620, 560), etykieta(80, 40);
    const struct {
        const char* nazwa;
        int x, y, dx, dy;
        QPoint wynik;
    } przypadki[] = {
        {"beside the marker", 100, 100, 0, 0, {122, 116}},
        {"with the user's drag offset", 100, 100, 30, -20, {152, 96}},
        {"right edge: on the left", 540, 100, 0, 0, {540 - 22 - 80, 116}},
        {"bottom edge: above", 100, 470, 0, 0, {122, 470 - 16 - 40}},
        {"held inside at the top left", 0, 0, -200, -200, {2, 2}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PolozenieEtykietyPrzeplywu(obraz, klient, p.x, p.y, 22, 16, p.dx, p.dy, etykieta), p.wynik) << p.nazwa;
    // a window narrower than the image limits the right side as well
    EXPECT_EQ(PolozenieEtykietyPrzeplywu(obraz, QSize(300, 560), 250, 100, 22, 16, 0, 0, etykieta).x(), 250 - 22 - 80);
}

namespace {

// Fixture with two images: `kopia` is the clean chart and `obraz` the one the markers are painted
// on. Both start identical, so whatever differs after a tick was painted by that tick, and
// whatever was erased must match `kopia` again.
class AnimationMarkers : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        StanOknaGlownego = TStanOknaGlownego{};
        UstawStalyWidok();  // 10 px per unit: (t, x) → (20 + 10x, 480 − 10(t + 10))
        StanAnimacji = TStanAnimacji{};
        // Stored curves are global and outlive a test. With no curve points the markers run on the
        // straight line between the end points, which the expected pixels below rely on.
        for (int j = 1; j <= MaksPrzemian; ++j) IlePunktowKrzywej[j] = 0;
        // the chart as the refresh left it: a pattern, so that any stray pixel shows
        kopia = QImage(600, 500, QImage::Format_RGB32);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 600; ++x) kopia.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        obraz = kopia.copy();
    }
    std::vector<QRect> tick()
    {
        // The order matters: the process ends are looked up first, then the phase advances, and
        // only then are the markers painted. A test therefore sets `Faza` one step (0.012) before
        // the position it wants to see. The empty optional means no zoom step has happened, so the
        // phase is not held.
        UstalKonceAnimacji();
        PrzesunFazeAnimacji(100000, std::nullopt);
        return RysujKropkiAnimacji(obraz, kopia, false, KolorRGB(0, 0, 255), KolorRGB(255, 255, 255));
    }
    // The image equals the copy outside the given rectangles.
    bool pozaProstokatamiJakKopia(const std::vector<QRect>& r) const
    {
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 600; ++x) {
                bool wewnatrz = false;
                // QRect::contains counts the border pixels as inside, so a returned rectangle has
                // to cover its painted square to the last row and column.
                for (const QRect& q : r) wewnatrz = wewnatrz || q.contains(x, y);
                if (!wewnatrz && obraz.pixel(x, y) != kopia.pixel(x, y)) return false;
            }
        return true;
    }
    QImage kopia, obraz;
};

}  // namespace

TEST_F(AnimationMarkers, FlowLabelTextInSiAndIp)
{
    punkt("A", 20, 0.008);
    punkt("B", 30, 0.008);
    const int j = przemiana("A", "B", 1000);
    // These texts are set by hand and come out unchanged in both unit systems; only the suffix
    // switches between kW and BTU/h. Just the airflow is converted here (1000 m³/h is 589 cfm), so
    // the stored results must already be in the system the label is asked for.
    WynikiPrzemian[j].Qt = QStringLiteral("3,4");
    WynikiPrzemian[j].Qs = QStringLiteral("3,4");
    WynikiPrzemian[j].Ql = QStringLiteral("0");
    WynikiPrzemian[j].W = QStringLiteral("0");
    // The flags stand in the order V, Qt, Qs, Ql, Wt. An empty initialiser, used further down,
    // turns on all five.
    TTekstyPrzeplywu tylkoV{true, false, false, false, false};
    const QString nazwa = TekstEtykietyPrzeplywu(j, {false, false, false, false, false}, false);
    ASSERT_FALSE(nazwa.isEmpty());
    EXPECT_FALSE(nazwa.contains(QChar(13)));
    EXPECT_EQ(TekstEtykietyPrzeplywu(j, tylkoV, true), nazwa + QChar(13) + QStringLiteral("V=589cfm"));
    EXPECT_EQ(TekstEtykietyPrzeplywu(j, {}, false),
              QStringList({nazwa, "V=1000m³/h", "Qt=3,4kW", "Qs=3,4kW", "Ql=0kW", "Wt=0kg/h"}).join(QChar(13)));
    EXPECT_EQ(TekstEtykietyPrzeplywu(j, {false, true, false, false, true}, true),
              QStringList({nazwa, "Qt=3,4BTU/h", "Wt=0lb/h"}).join(QChar(13)));
}

TEST_F(AnimationMarkers, ATickPaintsOnlyTheMarkersSquares)
{
    punkt("A", 10, 0.010);   // (120, 280)
    punkt("B", 20, 0.020);   // (220, 180)
    przemiana("A", "B");
    // 0.488 + 0.012 = 0.5, half way from (120, 280) to (220, 180), which is (170, 230).
    StanAnimacji.Faza = 0.488;  // the next tick stands at 0.5: (170, 230)
    const std::vector<QRect> pierwsze = tick();
    ASSERT_EQ(pierwsze.size(), 1u);
    EXPECT_TRUE(StanAnimacji.Narysowana[1]);
    EXPECT_EQ(StanAnimacji.OstatniaKropka[1], QPoint(170, 230));
    EXPECT_EQ(obraz.pixel(170, 230), qRgb(255, 255, 255));  // the dot's white centre
    EXPECT_NE(obraz.pixel(174, 230), kopia.pixel(174, 230));  // the blue disc
    EXPECT_TRUE(pozaProstokatamiJakKopia(pierwsze));
    // the next tick erases the old square and paints the new one only
    const std::vector<QRect> drugie = tick();
    // The erased square comes first in the list and the new one second. At phase 0.512 the marker
    // has moved little more than a pixel each way, so the two overlap; comparing everything
    // outside the new square alone proves that the rest of the old one was restored.
    ASSERT_EQ(drugie.size(), 2u);
    EXPECT_EQ(drugie[0], pierwsze[0]);
    EXPECT_TRUE(pozaProstokatamiJakKopia({drugie[1]}));
    EXPECT_NE(StanAnimacji.OstatniaKropka[1], QPoint(170, 230));
}

TEST_F(AnimationMarkers, NoMarkerNearTheEdgeForAHiddenProcessOrUnknownPoints)
{
    punkt("A", -10, 0.0005);  // (25, 480): within 26 px of the left and bottom edges
    punkt("B", 20, 0.020);
    punkt("C", 10, 0.010);
    przemiana("A", "B");
    const int ukryta = przemiana("C", "B");
    Wykres.Przemiany[ukryta].Rysuj = false;
    przemiana("C", "NIEMA");
    // 0.994 + 0.012 passes 1 and wraps to 0. This puts the first process's marker exactly on A,
    // inside the edge margin; later in its run it would be far enough from the edge to be painted.
    // The other two stay unpainted because one is hidden and the other has no end point named
    // "NIEMA".
    StanAnimacji.Faza = 1 - 0.006;  // the next tick wraps to 0: every marker on its start
    const std::vector<QRect> r = tick();
    EXPECT_TRUE(r.empty());
    for (int j = 1; j <= 3; ++j) EXPECT_FALSE(StanAnimacji.Narysowana[j]) << j;
    EXPECT_EQ(StanAnimacji.FazyPrzemian[ukryta], 0.0);
    EXPECT_FALSE(StanAnimacji.KonceZnalezione[3]);
    EXPECT_EQ(obraz, kopia);
}

TEST_F(AnimationMarkers, MarkersStandStillFor250msAfterAZoomStep)
{
    StanAnimacji.Faza = 0.5;
    // 1249 − 1000 is 249 ms, still within the pause, so the phase stays and the result is false.
    // At exactly 250 ms it moves again, by one normal step without catching up.
    EXPECT_FALSE(PrzesunFazeAnimacji(1249, 1000));
    EXPECT_EQ(StanAnimacji.Faza, 0.5);
    EXPECT_TRUE(PrzesunFazeAnimacji(1250, 1000));
    EXPECT_DOUBLE_EQ(StanAnimacji.Faza, 0.512);
}

TEST_F(AnimationMarkers, TheArrowFollowsTheDirection)
{
    punkt("A", 10, 0.010);
    punkt("B", 10, 0.030);  // to the right: (120, 280) → (320, 280)
    przemiana("A", "B");
    StanAnimacji.Faza = 0.488;
    // Spelled out instead of calling tick(), which always asks for dots; the `true` below selects
    // arrows. At phase 0.5 the arrow is centred on (220, 280).
    UstalKonceAnimacji();
    PrzesunFazeAnimacji(100000, std::nullopt);
    const std::vector<QRect> r = RysujKropkiAnimacji(obraz, kopia, true, KolorRGB(0, 0, 255), KolorRGB(255, 255, 255));
    ASSERT_EQ(r.size(), 1u);
    // the tip lies 17 px ahead (right), the tail 17 px behind
    EXPECT_EQ(obraz.pixel(220 + 15, 280), qRgb(0, 0, 255));
    EXPECT_EQ(obraz.pixel(220 - 10, 281), qRgb(0, 0, 255));
    EXPECT_EQ(obraz.pixel(220, 280 - 20), kopia.pixel(220, 260));
}
