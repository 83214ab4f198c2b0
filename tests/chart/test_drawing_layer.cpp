// The drawing layer: the overlay's dirty rectangle, blending and clearing, the
// aliased fallback, XOR figures, arrowheads, bubble outlines and margins.
#include "chart/drawing_layer.h"
#include "chart/theme.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Runs the drawing code against global state: a white 200 × 150 image, a layer bitmap and two
// rectangles, one for the pass in progress and one for the last blend. A pass is opened, figures
// go into the layer, and closing blends them into the image and hands the current rectangle over
// to the last one, which the next opening uses for clearing. With no pass open, lines go straight
// to the image, as the XOR figures, previews and margins do. The globals outlive a test, so a pass
// is closed both before and after it.
class DrawingLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A pass still open from before must end first, while the images it works on still exist.
        ZakonczWarstweGDIPlus();
        ObrazWykresu = QImage();
        BitmapaWarstwy = QImage();
        OstatniObszarWarstwy = TObszar{};
        ObszarWarstwy = TObszar{};
        TloPodgladuRysowania = QImage();
        UstawRozmiarObrazuWykresu(200, 150);
        ObrazWykresu.fill(Qt::white);
    }
    void TearDown() override { ZakonczWarstweGDIPlus(); }
    // Counts the pixels that are not white outside poza. The default null rectangle contains no
    // point, so then the whole image counts; the result means ink only on an image filled with
    // white.
    static int Zmienione(const QImage& obraz, const QRect& poza = QRect())
    {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) != qRgb(255, 255, 255) && !poza.contains(x, y)) ++n;
        return n;
    }
};

TEST_F(DrawingLayer, PassCollectsTheDirtyRectangleAndBlendsExactlyThatBlock)
{
    RozpocznijWarstweGDIPlus();
    ASSERT_TRUE(GrafikaWarstwy);
    RysujLinieWarstwy(10, 10, 50, 20, 0x000000, 2);
    // At width 2 the box of the line's ends grows by 5 on each side: 10 - 5 = 5, 50 + 5 = 55, 20 +
    // 5 = 25.
    EXPECT_EQ(ObszarWarstwy, (TObszar{5, 5, 55, 25, true}));
    EXPECT_EQ(Zmienione(ObrazWykresu), 0);  // nothing reaches the image before the end

    ZakonczWarstweGDIPlus();
    EXPECT_FALSE(GrafikaWarstwy);
    EXPECT_EQ(OstatniObszarWarstwy, (TObszar{5, 5, 55, 25, true}));
    EXPECT_GT(Zmienione(ObrazWykresu), 0);
    // TObszar's right and bottom edges are inclusive, while QRect takes a size: 5..55 is 51
    // columns and 5..25 is 21 rows.
    EXPECT_EQ(Zmienione(ObrazWykresu, QRect(5, 5, 51, 21)), 0);

    // The next pass clears exactly the block blended last.
    BitmapaWarstwy.setPixel(100, 100, 0xFF00FF00u);
    RozpocznijWarstweGDIPlus();
    for (int y = 5; y <= 25; ++y)
        for (int x = 5; x <= 55; ++x) ASSERT_EQ(BitmapaWarstwy.pixel(x, y), 0u) << x << "," << y;
    // This pixel lies outside the old block; wiping the whole bitmap would have removed it.
    EXPECT_EQ(BitmapaWarstwy.pixel(100, 100), 0xFF00FF00u);
    EXPECT_FALSE(OstatniObszarWarstwy.jest);
    // Starting again while open changes nothing; the first end closes.
    RysujLinieWarstwy(0, 0, 1, 1, 0, 1);
    RozpocznijWarstweGDIPlus();
    // The rectangle of the line drawn above must survive the second opening, or that line would be
    // left out of the blend.
    EXPECT_TRUE(ObszarWarstwy.jest);
}

TEST_F(DrawingLayer, DirtyAreaSpansEverythingDrawn)
{
    RozpocznijWarstweGDIPlus();
    RysujLinieWarstwy(2, 3, 6, 8, 0, 1);
    const QPoint lamana[3] = {{150, 120}, {160, 130}, {170, 125}};
    RysujLamanaWarstwy(lamana, 3, 0, 1);
    // At width 1 the margin is 4. The line gives the left and top edges, the polyline the others:
    // 170 + 4 and 130 + 4.
    EXPECT_EQ(ObszarWarstwy, (TObszar{2 - 4, 3 - 4, 174, 134, true}));
    RysujElipseWarstwy(10, 10, 0, 5, 0, 1);  // no width: nothing
    RysujLamanaWarstwy(lamana, 1, 0, 1);      // one point: nothing
    EXPECT_EQ(ObszarWarstwy, (TObszar{-2, -1, 174, 134, true}));
    ZakonczWarstweGDIPlus();
    EXPECT_EQ(OstatniObszarWarstwy, (TObszar{0, 0, 174, 134, true}));  // clipped to the image
}

TEST_F(DrawingLayer, ResizedImageGetsAFreshTransparentLayer)
{
    RozpocznijWarstweGDIPlus();
    RysujLinieWarstwy(10, 10, 50, 20, 0, 2);
    ZakonczWarstweGDIPlus();
    // Clearing the last blended block would not reach this pixel; it goes because the new size
    // brings a new bitmap.
    BitmapaWarstwy.setPixel(150, 140, 0xFFFF0000u);
    UstawRozmiarObrazuWykresu(300, 160);
    RozpocznijWarstweGDIPlus();
    EXPECT_EQ(BitmapaWarstwy.size(), QSize(300, 160));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 300; ++x) ASSERT_EQ(BitmapaWarstwy.pixel(x, y), 0u);
}

TEST_F(DrawingLayer, WithoutAPassThinLinesDrawOnePixelWide)
{
    RysujLinieWarstwy(10, 30, 50, 30, 0x000000, 0.4f);
    int wKolumnie = 0;
    for (int y = 0; y < 150; ++y)
        if (ObrazWykresu.pixel(30, y) != qRgb(255, 255, 255)) ++wKolumnie;
    EXPECT_EQ(wKolumnie, 1);
    UstawRozmiarObrazuWykresu(0, 0);
    RozpocznijWarstweGDIPlus();  // an empty image: no pass
    EXPECT_FALSE(GrafikaWarstwy);
}

TEST_F(DrawingLayer, XorFiguresDrawnTwiceRestoreThePixels)
{
    QPainter(&ObrazWykresu).fillRect(QRect(30, 30, 60, 40), QColor(12, 200, 99));
    const QImage przed = ObrazWykresu.copy();
    RysujProstokatXOR(QRect(20, 20, 80, 60));
    EXPECT_NE(ObrazWykresu, przed);
    RysujProstokatXOR(QRect(20, 20, 80, 60));
    EXPECT_EQ(ObrazWykresu, przed);
    PlotnoWykresu.kolorPiora = 0x0000FF;
    // XOR cancels only when both strokes use the same geometry and the same pen colour.
    RysujLinieXOR(5, 140, 190, 10);
    RysujLinieXOR(5, 140, 190, 10);
    EXPECT_EQ(ObrazWykresu, przed);
    RysujProstokatXOR(QRect());  // empty: nothing
    EXPECT_EQ(ObrazWykresu, przed);
}

TEST_F(DrawingLayer, ArrowheadAndBubbleGeometry)
{
    // The tip is the line's end; the base lies 14 back along it, at 100 - 14 = 86, with corners 6
    // to either side.
    EXPECT_EQ(TrojkatGrotu({0, 0}, {100, 0}, 14, 6), (QPolygon{QPoint(100, 0), QPoint(86, 6), QPoint(86, -6)}));
    // A line of no length has no direction, so the result is empty.
    EXPECT_TRUE(TrojkatGrotu({5, 5}, {5, 5}, 14, 6).isEmpty());

    const TKsztaltDymka k = RysujKsztaltDymka(100, 100, 110, 100, 0, 1, false);
    // The points are only 10 apart across and level with each other, so 60 by 30 does not come
    // from their distance but from a minimum size.
    EXPECT_EQ(k.prawa - k.lewa, 60);
    EXPECT_EQ(k.dol - k.gora, 30);
    const TKsztaltDymka d = RysujKsztaltDymka(-7, -3, 100, 200, 0, 1, true);
    EXPECT_EQ(d.lewa, 46);  // (−7 + 100) div 2 truncates toward zero
    EXPECT_EQ(d.gora, 98);
}

TEST_F(DrawingLayer, PreviewNeedsTheBackgroundCopy)
{
    const QImage przed = ObrazWykresu.copy();
    // With no background copy to restore from, the preview leaves the image alone.
    RysujPodgladKsztaltu(2, 10, 10, 100, 100, 0, 2);
    EXPECT_EQ(ObrazWykresu, przed);

    TloPodgladuRysowania = QImage(200, 150, QImage::Format_RGB32);
    TloPodgladuRysowania.fill(Qt::yellow);
    RysujPodgladKsztaltu(1, 10, 10, 100, 100, 0, 2);  // text: only the background
    EXPECT_EQ(ObrazWykresu.pixel(50, 50), qRgb(255, 255, 0));
    RysujPodgladKsztaltu(3, 10, 10, 100, 100, 0x0000FF, 1);
    EXPECT_EQ(ObrazWykresu.pixel(10, 50), qRgb(255, 0, 0));
}

TEST_F(DrawingLayer, MarginsTakeTheChartBackground)
{
    ObrazWykresu.fill(Qt::blue);
    WypelnijMarginesyWykresu();
    // The left strip stops before column 20 and row 130, and the bottom one starts at row 131, so
    // row 130 (150 - 20) keeps its old colour.
    EXPECT_EQ(ObrazWykresu.pixel(19, 129), KolorQt(KolorTlaWykresu).rgb());
    EXPECT_EQ(ObrazWykresu.pixel(20, 5), QColor(Qt::blue).rgb());
    EXPECT_EQ(ObrazWykresu.pixel(19, 130), QColor(Qt::blue).rgb());
    EXPECT_EQ(ObrazWykresu.pixel(199, 131), KolorQt(KolorTlaWykresu).rgb());
    EXPECT_EQ(ObrazWykresu.pixel(100, 130), QColor(Qt::blue).rgb());
    // Chart colours carry red in the low byte, ARGB carries it above green and blue, so the two
    // ends swap.
    EXPECT_EQ(KolorARGB(0x0000FF, 255), 0xFFFF0000u);
}

}  // namespace
