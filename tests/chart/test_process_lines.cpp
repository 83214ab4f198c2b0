// Process lines: pen colours, the stored curves read by the flow animation, the
// straight lines of the redraw, and the fog and ice markers.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/process_lines.h"
#include "chart/view.h"

#include <limits>

namespace {

// Settings, window state and stored curves are globals shared by the tests, so each test starts
// from defaults, the fixed view and no curve points. The pixel positions quoted below hold only
// for that view.
class ProcessLines : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        UstawStalyWidok();
        IlePunktowKrzywej.wyczysc();
    }
};

TEST_F(ProcessLines, PenColourIsTheOwnOrTheDefault)
{
    // Colours are stored plus one, which leaves 0 free to mean "no colour of its own"; black is
    // therefore stored as 1. Process numbers outside the table, such as 0 and 21, fall back to the
    // default colour instead of being read.
    KoloryPrzemian[2] = 0x0000FF + 1;
    EXPECT_EQ(KolorPrzemiany(2), 0x0000FF);
    EXPECT_EQ(KolorPrzemiany(1), UstawieniaWykresu.ColorBox5);
    EXPECT_EQ(KolorPrzemiany(0), UstawieniaWykresu.ColorBox5);
    EXPECT_EQ(KolorPrzemiany(21), UstawieniaWykresu.ColorBox5);
}

TEST_F(ProcessLines, PointsAlongAStoredCurve)
{
    int px, py, x0, y0, x1, y1;
    PunktNaKrzywejPrzemiany(3, px, py, 0.5, x0, y0, x1, y1);  // nothing stored
    // With no curve the position is the origin, but the segment still runs from (0, 0) to (1, 0).
    // Its length is not zero, so a direction can be taken from it.
    EXPECT_EQ(QList<int>({px, py, x0, y0, x1, y1}), QList<int>({0, 0, 0, 0, 1, 0}));

    KrzywePrzemian[3][0] = QPoint(0, 0);
    KrzywePrzemian[3][1] = QPoint(30, 40);
    KrzywePrzemian[3][2] = QPoint(30, 100);
    IlePunktowKrzywej[3] = 3;
    // The first segment is 50 px long (30 across, 40 down) and the second 60 px, together 110.
    // Fractions are measured along this length, not by point number.
    EXPECT_DOUBLE_EQ(DlugoscKrzywejPrzemiany(3), 110);
    EXPECT_EQ(DlugoscKrzywejPrzemiany(0), 0);

    PunktNaKrzywejPrzemiany(3, px, py, 0, x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py, x0, y0, x1, y1}), QList<int>({0, 0, 0, 0, 30, 40}));
    PunktNaKrzywejPrzemiany(3, px, py, 1, x0, y0, x1, y1);
    // At the very end the last real segment is returned, so the direction stays defined there too.
    EXPECT_EQ(QList<int>({px, py, x0, y0, x1, y1}), QList<int>({30, 100, 30, 40, 30, 100}));
    PunktNaKrzywejPrzemiany(3, px, py, 0.5, x0, y0, x1, y1);  // 55 px: 5 px into the second segment
    EXPECT_EQ(QList<int>({px, py}), QList<int>({30, 45}));
    // A fraction that is not a number counts as 0, and one above 1, as in the next call, is held
    // at the end of the curve.
    PunktNaKrzywejPrzemiany(3, px, py, std::numeric_limits<double>::quiet_NaN(), x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py}), QList<int>({0, 0}));
    PunktNaKrzywejPrzemiany(3, px, py, 7, x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py}), QList<int>({30, 100}));
}

TEST_F(ProcessLines, StraightLinesWithArrowheads)
{
    punkt("A", 10, 0.005);   // pixel (70, 280), below saturation all the way
    punkt("B", 30, 0.005);   // pixel (70, 80)
    przemiana("A", "B");
    przemiana("A", "GONE");
    // A leftover curve from an earlier redraw. Drawing the process as a straight line must reset
    // the count, or the animation would go on following the old curve.
    IlePunktowKrzywej[1] = 5;
    KoloryPrzemian[1] = 0xFF0000 + 1;  // blue
    RysujLiniePrzemian();
    EXPECT_EQ(IlePunktowKrzywej[1], 0);
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 200)), QColor(0, 0, 255));
    // Six pixels before the end the green arrowhead covers the blue line. With CheckBox8 off, as
    // below, the same pixel shows the line itself.
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 86)), QColor(0, 128, 0));  // arrowhead at the end

    ObrazWykresu.fill(Qt::white);
    UstawieniaWykresu.CheckBox8 = false;
    RysujLiniePrzemian();
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 86)), QColor(0, 0, 255));
}

// Of two points with one name the later one is the process's end, as in the table.
TEST_F(ProcessLines, ADuplicateNameTakesTheLastPoint)
{
    punkt("A", 10, 0.005);   // pixel (70, 280)
    punkt("B", 30, 0.005);   // pixel (70, 80)
    punkt("A", 20, 0.005);   // pixel (70, 180)
    przemiana("A", "B");
    KoloryPrzemian[1] = 0xFF0000 + 1;  // blue
    RysujLiniePrzemian();
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 130)), QColor(0, 0, 255));
    // The line starts at the later A, at row 180. Row 230 would be blue only if the first A, at
    // row 280, had been used.
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 230)), QColor(Qt::white));
}

TEST_F(ProcessLines, FogAndIceMarkers)
{
    const auto piksel = [](double t, double xg) {
        int px, py;
        WykresNaEkran(t, xg, px, py);
        return QPoint(px, py);
    };
    const double xs10 = ObliczXNasyceniaNadWodaGkg(10, 101325);
    const double xsLod = ObliczXNasyceniaNadWodaLodemGkg(-5, 101325);
    EXPECT_NEAR(xs10, 7.618, 0.001);
    EXPECT_LT(xsLod, ObliczXNasyceniaNadWodaGkg(-5, 101325));  // less over ice than over water
    // A pressure of 0 stands for the standard 101325 Pa.
    EXPECT_EQ(ObliczXNasyceniaNadWodaGkg(20, 0), ObliczXNasyceniaNadWodaGkg(20, 101325));

    // 1 g/kg is 10 px in this view, so rounding to whole pixels cannot carry the pointer across
    // the saturation curve.
    QPoint p = piksel(10, xs10 + 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    EXPECT_TRUE(StanOknaGlownego.Image2Widoczny);
    EXPECT_FALSE(StanOknaGlownego.Image3Widoczny);
    p = piksel(10, xs10 - 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny);
    // Below freezing the limit is saturation over ice, and the ice marker replaces the fog marker;
    // the two are not shown together.
    p = piksel(-5, xsLod + 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    EXPECT_TRUE(StanOknaGlownego.Image3Widoczny);
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny);
    // Outside the plotted area neither shows.
    PokazZnacznikiMglyILodu(10, 100);
    // Pixel 10 lies left of the axis at pixel 20, where the humidity would be −1 g/kg.
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny || StanOknaGlownego.Image3Widoczny);
    p = piksel(10, xs10 + 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    UkryjZnacznikiMglyILodu();
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny);
}

TEST_F(ProcessLines, WetCoolingCoilCurve)
{
    const int s = punkt("S", 26, 0.0105);
    const int e = punkt("E", 13, 0.0090);
    Wykres.Punkty[e].KodPrzemiany = "CHLODZENIE";
    // On success the curve is stored under process number 1, where the animation reads it. It must
    // begin and end exactly on the pixels of S and E, or the marker would miss the points drawn on
    // the chart.
    ASSERT_TRUE(RysujKrzywaChlodzenia(1, Wykres.Punkty[s], Wykres.Punkty[e], 0, 2));
    const int ile = IlePunktowKrzywej[1];
    ASSERT_GE(ile, 3);
    ASSERT_LE(ile, MaksPunktowKrzywej);
    int sx, sy, ex, ey;
    WykresNaEkranOgraniczony(26, 10.5, sx, sy);
    WykresNaEkranOgraniczony(13, 9.0, ex, ey);
    EXPECT_EQ(KrzywePrzemian[1][0], QPoint(sx, sy));
    EXPECT_EQ(KrzywePrzemian[1][size_t(ile - 1)], QPoint(ex, ey));
    for (int k = 1; k < ile; ++k) {
        // Mollier: x runs across; the coil never gains moisture.
        EXPECT_LE(KrzywePrzemian[1][size_t(k)].x(), KrzywePrzemian[1][size_t(k - 1)].x()) << k;
        double t, xg;
        EkranNaWykres(KrzywePrzemian[1][size_t(k)].x(), KrzywePrzemian[1][size_t(k)].y(), t, xg);
        EXPECT_LE(xg, ObliczXNasyceniaGkg(t, 101325) + 0.2) << k;  // within a pixel of saturation
    }

    // Heating codes, a knee too close to the end, or curves switched off: no coil.
    Wykres.Punkty[e].KodPrzemiany = "GRZANIE";
    EXPECT_FALSE(RysujKrzywaChlodzenia(1, Wykres.Punkty[s], Wykres.Punkty[e], 0, 2));
    // The cooling code is put back so that the next two refusals come from the temperature and the
    // setting, not from the code.
    Wykres.Punkty[e].KodPrzemiany = "CHLODZENIE";
    TPunktWykresu blisko = Wykres.Punkty[e];
    // Only 0.05 K below the start, which leaves no room for the bend of a coil curve.
    blisko.T = 25.95;
    EXPECT_FALSE(RysujKrzywaChlodzenia(1, Wykres.Punkty[s], blisko, 0, 2));
    UstawieniaWykresu.CheckBox31 = false;
    EXPECT_FALSE(RysujKrzywaChlodzenia(1, Wykres.Punkty[s], Wykres.Punkty[e], 0, 2));
}

TEST_F(ProcessLines, LinesAboveSaturationFollowTheCurve)
{
    // Just touching saturation: the straight line stays.
    TPunktWykresu a{}, b{};
    a.T = 20;
    // The saturation function works in g/kg and the point stores kg/kg, hence the division. An
    // excess of 0.001 g/kg is within tolerance, and false tells the caller to draw the straight
    // line.
    a.X = (ObliczXNasyceniaGkg(20, 101325) + 0.001) / 1000;
    b.T = 30;
    b.X = a.X;
    EXPECT_FALSE(RysujPrzemianePrzyNasyceniu(1, a, b, 0, 2));

    // A supersaturated start is moved onto the curve along its wet bulb.
    a.T = 20;
    // 20 g/kg at 20 °C is well above saturation (a little under 15 g/kg), so the curve's first
    // point is not the pixel of the given state but the saturated one at its wet-bulb temperature.
    a.X = 0.020;
    b.T = 5;
    b.X = 0.004;
    ASSERT_TRUE(RysujPrzemianePrzyNasyceniu(1, a, b, 0, 2));
    const double tw = temp_mokra(a.X, a.T, 101325);
    int px, py;
    WykresNaEkranOgraniczony(tw, ObliczXNasyceniaGkg(tw, 101325), px, py);
    EXPECT_EQ(KrzywePrzemian[1][0], QPoint(px, py));
    EXPECT_LE(IlePunktowKrzywej[1], 91);
}

TEST_F(ProcessLines, TranslucentPolygonBlendsWithTheChart)
{
    const QPolygon kwadrat{QPoint(100, 100), QPoint(140, 100), QPoint(140, 140), QPoint(100, 140)};
    WypelnijWielokatPrzezroczyscie(kwadrat, 0x0000FF, 128);  // red at half strength over white
    const QColor srodek(ObrazWykresu.pixel(120, 120));
    EXPECT_EQ(srodek.red(), 255);
    // Half of the white shows through, 255 · (1 − 128/255) = 127 in green and blue, while red is
    // 255 in both layers and stays full.
    EXPECT_NEAR(srodek.green(), 127, 2);
    EXPECT_EQ(QColor(ObrazWykresu.pixel(150, 120)), QColor(Qt::white));
    // Nothing left of the axis margin.
    ObrazWykresu.fill(Qt::white);
    WypelnijWielokatPrzezroczyscie(QPolygon{QPoint(0, 0), QPoint(10, 0), QPoint(10, 10)}, 0x0000FF, 255);
    EXPECT_EQ(QColor(ObrazWykresu.pixel(5, 2)), QColor(Qt::white));
    // Nothing is compared here: an empty polygon only has to return without failing.
    WypelnijWielokatPrzezroczyscie(QPolygon(), 0, 255);
}

}  // namespace
