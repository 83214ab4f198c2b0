// The chart pictures' arithmetic: the fit of an inserted picture, the cascade
// and the 50-picture limit, the chart anchor in both layouts, the handles and
// the handle resize, zoom with its per-picture sources after a delete, copy of
// a resized picture, the undo rebuild and the photo reader's limits.
#include "chart/chart_file.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/flow_labels.h"
#include "chart_fixture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QObject>

namespace {

// Checks the life of a picture on the chart: inserting, anchoring, resizing, zooming, copying,
// deleting and rebuilding. A picture has a full-size source in the bitmap cache, a scaled bitmap
// for its present size and an anchor in chart units, and the tests follow how these stay in step.
// Hooks stand in for the window: one returns a bare QObject as the control and records the number
// asked for, one counts how often the handles are hidden, one collects warnings. The tables are
// global, so TearDown empties them.
class ChartPictures : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawStalyWidok();
        StanOknaGlownego.ComboBox2 = 0;
        ChartHooks.utworzObraz = [this](int n) -> QObject* {
            utworzone.push_back(n);
            return new QObject;
        };
        ChartHooks.ukryjUchwytyObrazu = [this] { ++ukryciaUchwytow; };
        ChartHooks.ostrzezenieObrazu = [this](const QString& t) { ostrzezenia << t; };
    }
    void TearDown() override
    {
        WyczyscTabeleWykresu();
        StanOknaGlownego.ComboBox2 = 0;
        ChartTest::TearDown();
    }
    static QImage kolor(int w, int h, QColor c)
    {
        QImage obraz(w, h, QImage::Format_RGB32);
        obraz.fill(c);
        return obraz;
    }
    // Encodes the picture in memory, so the reader gets real file bytes without touching the disk.
    static QByteArray plik(const QImage& obraz, const char* format)
    {
        QByteArray dane;
        QBuffer b(&dane);
        b.open(QIODevice::WriteOnly);
        QImageWriter(&b, format).write(obraz);
        return dane;
    }
    std::vector<int> utworzone;
    int ukryciaUchwytow = 0;
    QStringList ostrzezenia;
};

// The smaller of the two ratios is used for both sides and never exceeds 1. For 1000 × 500 in 300
// × 200 that is min(0.3, 0.4) = 0.3, giving 300 × 150. For 10 × 15 in 3 × 100 it is 0.3 again, and
// 15 · 0.3 = 4.5 becomes 4.
TEST_F(ChartPictures, InsertFitsIntoItsBoxNeverEnlargingAndRoundsHalvesToEven)
{
    const struct {
        int w, h, maxW, maxH, oczW, oczH;
    } przypadki[] = {
        {1000, 500, 300, 200, 300, 150},  // a large photo
        {100, 50, 300, 200, 100, 50},     // a small one stays as it is
        {840, 320, 420, 320, 420, 160},   // an AHU screenshot
        {10, 15, 3, 100, 3, 4},           // 4.5 goes to the even 4
        {1000, 1, 10, 10, 10, 1},         // never below 1 px
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(RozmiarWstawianegoObrazu(p.w, p.h, p.maxW, p.maxH), QSize(p.oczW, p.oczH)) << p.w << "x" << p.h;
}

TEST_F(ChartPictures, InsertAppendsAnchoredControlsUpToFiftyThenWarns)
{
    // An empty image is refused with 0, the number that no picture has.
    EXPECT_EQ(WstawObrazNaWykres(QImage(), 300, 200, 40, 40), 0);
    for (int i = 0; i < MaksObrazow; ++i) {
        const int n = WstawObrazNaWykres(kolor(1000, 500, Qt::red), 300, 200, 40 + 20 * i, 40 + 20 * i);
        ASSERT_EQ(n, i + 1);
    }
    // Picture 2 comes from i = 1, hence its corner at 40 + 20 = 60.
    EXPECT_EQ(Obrazy[2].Granice, QRect(60, 60, 300, 150));
    EXPECT_EQ(Obrazy[2].Bitmapa.size(), QSize(300, 150));
    EXPECT_EQ(BitmapaObrazu(IndeksBitmapy[2]).size(), QSize(1000, 500));  // the full-size source is cached
    EXPECT_EQ(int(utworzone.size()), MaksObrazow);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(WybranyObraz, 0);
    EXPECT_GT(ukryciaUchwytow, 0);
    EXPECT_TRUE(ostrzezenia.isEmpty());

    WykresZmieniony = false;
    // With the table full the insert gives 0, warns once and leaves both the count and the changed
    // flag alone.
    EXPECT_EQ(WstawObrazNaWykres(kolor(10, 10, Qt::red), 300, 200, 0, 0), 0);
    EXPECT_EQ(IleObrazow, MaksObrazow);
    EXPECT_FALSE(WykresZmieniony);
    ASSERT_EQ(ostrzezenia.size(), 1);
    EXPECT_TRUE(ostrzezenia[0].contains("50"));
}

// The anchor keeps humidity in kg/kg in X and temperature in Y, in both layouts. In Mollier the
// corner (120, 80) gives x = (120 − 20) / 10 = 10 g/kg, stored as 0.01, and t = −10 + 400 / 10 =
// 30 °C.
TEST_F(ChartPictures, AnchorKeepsThePictureOverItsChartPointInBothLayouts)
{
    for (int uklad : {0, 1}) {
        WyczyscTabeleWykresu();
        StanOknaGlownego.ComboBox2 = uklad;
        // The zoom at the end of the first pass changes the axis range and the scales, so the
        // second pass has to set the fixed view again.
        UstawStalyWidok();
        const int n = WstawObrazNaWykres(kolor(50, 40, Qt::green), 300, 200, 120, 80);
        ASSERT_EQ(n, 1);
        if (uklad == 0) {
            EXPECT_DOUBLE_EQ(Obrazy[n].X, ((120 - 20) / 10.0 + 0) / 1000);
            EXPECT_DOUBLE_EQ(Obrazy[n].Y, -10 + (500 - 20 - 80) / 10.0);
        } else {
            // Carrier: the temperature axis has no 20 px margin.
            EXPECT_DOUBLE_EQ(Obrazy[n].Y, -10 + 120 / 10.0);
            EXPECT_DOUBLE_EQ(Obrazy[n].X, ((500 - 20 - 80) / 10.0 + 0) / 1000);
        }
        EXPECT_EQ(PolozenieObrazu(Obrazy[n].X, Obrazy[n].Y), QPoint(120, 80)) << uklad;
        // A zoom: the same chart point is elsewhere on the screen.
        double t = 0, x = 0;
        EkranNaWykres(120, 80, t, x);
        // Changes the view without touching the picture, so the new position can come only from
        // the stored anchor.
        ZakresOsi.TMin = -20;
        SkalaPozioma = SkalaPionowa = 20;
        int px = 0, py = 0;
        WykresNaEkran(t, x, px, py);
        // In Carrier the picture's left edge maps without the chart's 20 px
        // margin: (2 − (−20)) · 20 px, where the chart's own point lies 20 px off.
        EXPECT_EQ(PolozenieObrazu(Obrazy[n].X, Obrazy[n].Y), QPoint(uklad == 0 ? px : 440, py)) << uklad;
    }
    EXPECT_EQ(IndeksObrazu(Obrazy[1].Obraz), 1);
    // An unknown control gives 0, which is no picture.
    EXPECT_EQ(IndeksObrazu(nullptr), 0);
}

// The handles run clockwise from the top left corner. The array counts them from 0 and the resize
// from 1, so u[4] is handle 5, the bottom right one. Each is an 8 px square centred on its point:
// 100 − 4 = 96.
TEST_F(ChartPictures, HandlesSitAroundThePictureAndResizeKeepsThirtyPixels)
{
    const QRect g(100, 50, 200, 100);
    const auto u = UchwytyObrazuWokol(g);
    EXPECT_EQ(u[1].topLeft(), QPoint(196, 46));
    EXPECT_EQ(u[4].topLeft(), QPoint(296, 146));
    EXPECT_EQ(u[0], QRect(96, 46, 8, 8));
    EXPECT_EQ(u[7].topLeft(), QPoint(96, 96));
    EXPECT_EQ(RamkaObrazuWokol(g), QRect(99, 49, 202, 102));

    const struct {
        int uchwyt, dx, dy;
        QRect oczekiwane;
    } przypadki[] = {
        {1, 500, 500, QRect(270, 120, 30, 30)},   // far right and down: right and bottom edges kept
        {1, -10, -20, QRect(90, 30, 210, 120)},
        {5, 10, 20, QRect(100, 50, 210, 120)},
        {5, -500, -500, QRect(100, 50, 30, 30)},
        {2, 40, 30, QRect(100, 80, 200, 70)},     // a top handle moves only the top
        {4, -10, 99, QRect(100, 50, 190, 100)},   // a side handle only the width
        {7, 20, 10, QRect(120, 50, 180, 110)},
        {8, 300, 0, QRect(270, 50, 30, 100)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(GraniceZUchwytu(p.uchwyt, g, p.dx, p.dy), p.oczekiwane) << p.uchwyt << " " << p.dx << "," << p.dy;
}

// Each step adds 5 px to the width and takes the height from the source's proportions. Scaling
// from the source each time keeps rounding from piling up: 110 · 50 / 100 = 55, while the already
// scaled 105 × 52 would give 54.
TEST_F(ChartPictures, ZoomUsesEachPicturesOwnSourceAfterADelete)
{
    const QColor kolory[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) WstawObrazNaWykres(kolor(100, 50, kolory[i]), 300, 200, 10 * i, 10 * i);
    SkalujWszystkieObrazy(5);
    EXPECT_EQ(Obrazy[3].Granice.size(), QSize(105, 52));  // 105 · 50 / 100 = 52.5 goes to the even 52
    WybranyObraz = 2;
    UsunZaznaczonyObraz();
    ASSERT_EQ(IleObrazow, 2);
    // Deleting picture 2 moves the blue one down into its place. Its source must move along, or
    // the next zoom would paint the deleted green picture there, and the slot left free at the end
    // must be emptied.
    EXPECT_EQ(ZrodlaSkalowania[2].pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(ZrodlaSkalowania[3].isNull());
    SkalujWszystkieObrazy(5);
    EXPECT_EQ(Obrazy[2].Granice.width(), 110);
    EXPECT_EQ(Obrazy[2].Granice.height(), 55);  // from the 100 × 50 source, not from the 105 × 52 picture
    EXPECT_EQ(Obrazy[2].Bitmapa.pixelColor(50, 25), QColor(Qt::blue));
    // "-" leaves pictures of 35 px or less alone and never goes under 30.
    Obrazy[1].Granice.setSize(QSize(35, 80));
    SkalujWszystkieObrazy(-5);
    EXPECT_EQ(Obrazy[1].Granice.size(), QSize(35, 80));
}

TEST_F(ChartPictures, CopyOfAResizedPictureIsDrawnAfreshFromTheCache)
{
    QImage zrodlo(200, 100, QImage::Format_RGB32);
    // Neighbouring pixels differ, so scaling once and scaling twice give different results; a
    // single colour would hide that. The remainder keeps the sum, up to 298, within the range of a
    // colour channel.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) zrodlo.setPixelColor(x, y, QColor(x, y, (x + y) % 256));
    const int n = WstawObrazNaWykres(zrodlo, 100, 100, 50, 60);
    // The insert had made it 100 × 50. The new size deliberately has other proportions, and the
    // call below redraws the bitmap to match the new bounds.
    Obrazy[n].Granice = QRect(50, 60, 140, 90);
    OdswiezObrazZPamieci(n);
    WybranyObraz = n;
    WykresZmieniony = false;
    const int k = KopiujObraz(n);
    ASSERT_EQ(k, 2);
    EXPECT_EQ(Obrazy[k].Granice, QRect(60, 70, 140, 90));
    // The copy equals the original scaled once to 140 × 90, so it was not made from a reduced
    // bitmap.
    EXPECT_EQ(Obrazy[k].Bitmapa, PrzeskalujBitmape(zrodlo, 140, 90));
    // The copy lies 10 px further right and down, and its anchor has to agree with those shifted
    // bounds.
    EXPECT_EQ(PolozenieObrazu(Obrazy[k].X, Obrazy[k].Y), QPoint(60, 70));
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(WybranyObraz, 0);
    // Without a cached source there is nothing to copy.
    IndeksBitmapy[1] = 0;
    EXPECT_EQ(KopiujObraz(1), 0);
    EXPECT_EQ(IleObrazow, 2);
}

TEST_F(ChartPictures, UndoRebuildMakesControlsInOrderAndForgetsSelectionAndZoom)
{
    for (int i = 0; i < 3; ++i) WstawObrazNaWykres(kolor(40, 40, Qt::red), 300, 200, 10 * i, 0);
    SkalujWszystkieObrazy(5);
    WybranyObraz = 2;
    ZaznaczoneObrazy[1] = true;
    // Each entry holds whether the picture existed, its bounds, its number in the bitmap cache and
    // its X and Y anchor. The middle one did not exist, so it is skipped and the third entry
    // becomes picture 2.
    const TStanObrazu stany[] = {{true, QRect(5, 6, 30, 20), IndeksBitmapy[3], 0.003, 7},
                                 {false, QRect(1, 1, 30, 20), IndeksBitmapy[1], 0.001, 1},
                                 {true, QRect(7, 8, 40, 30), IndeksBitmapy[1], 0.001, 9}};
    // Drops the numbers from the inserts above, so that only the controls made by the rebuild are
    // compared.
    utworzone.clear();
    OdtworzObrazyWykresu(stany, 3);
    ASSERT_EQ(IleObrazow, 2);
    EXPECT_EQ(utworzone, (std::vector<int>{1, 2}));
    EXPECT_EQ(Obrazy[1].Granice, QRect(5, 6, 30, 20));
    EXPECT_EQ(Obrazy[2].Y, 9);
    EXPECT_NE(Obrazy[1].Obraz, nullptr);
    // The numbers now belong to other pictures, so a selection, a mark or a zoom source kept from
    // before would point at the wrong one.
    EXPECT_EQ(WybranyObraz, 0);
    EXPECT_FALSE(ZaznaczoneObrazy[1]);
    EXPECT_TRUE(ZrodlaSkalowania[1].isNull());
}

TEST_F(ChartPictures, ChartFileGivesEachRestoredPictureItsControl)
{
    WstawObrazNaWykres(kolor(40, 30, Qt::red), 300, 200, 100, 100);
    WstawObrazNaWykres(kolor(20, 10, Qt::blue), 300, 200, 200, 150);
    const QByteArray bajty = BajtyPlikuWykresu(101325);
    // Empties the tables after the bytes are made, so the pictures found later can come only from
    // the loaded file.
    WyczyscTabeleWykresu();
    utworzone.clear();
    ASSERT_TRUE(WczytajWykresZBajtow(bajty));
    ASSERT_EQ(IleObrazow, 2);
    EXPECT_EQ(utworzone, (std::vector<int>{1, 2}));
    EXPECT_EQ(PolozenieObrazu(Obrazy[2].X, Obrazy[2].Y), QPoint(200, 150));
}

TEST_F(ChartPictures, PhotoReaderTakesBmpJpegPngWithinItsLimits)
{
    const QImage obraz = kolor(64, 32, Qt::yellow);
    for (const char* format : {"PNG", "BMP", "JPEG"})
        EXPECT_EQ(WczytajZdjecie(plik(obraz, format)).size(), QSize(64, 32)) << format;
    // One pixel too wide but only two high and one bit deep: it breaks the side limit while taking
    // little memory.
    QImage szeroki(MaksBokZdjecia + 1, 2, QImage::Format_Mono);
    szeroki.fill(0);
    EXPECT_TRUE(WczytajZdjecie(plik(szeroki, "PNG")).isNull());
    EXPECT_TRUE(WczytajZdjecie(QByteArray()).isNull());
    EXPECT_TRUE(WczytajZdjecie("not a picture at all").isNull());
    // Forty bytes hold the PNG signature and the header with the dimensions but no complete pixel
    // data, so a readable header alone must not produce a picture.
    EXPECT_TRUE(WczytajZdjecie(plik(obraz, "PNG").left(40)).isNull());  // a cut file
}

}  // namespace
