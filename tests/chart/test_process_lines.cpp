// Process lines: pen colours, the stored curves read by the flow animation, the
// straight lines of the redraw, and the fog and ice markers.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/process_lines.h"
#include "chart/view.h"

#include <limits>

namespace {

class ProcessLines : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        ZakresOsi = TZakresOsi{40, -10, 50, 0};
        SkalaPozioma = SkalaPionowa = 10;
        SzerokoscWykresu = 600;
        WysokoscWykresu = 500;
        UstawRozmiarObrazuWykresu(600, 500);
        ObrazWykresu.fill(Qt::white);
        IlePunktowKrzywej.wyczysc();
    }
};

TEST_F(ProcessLines, PenColourIsTheOwnOrTheDefault)
{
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
    EXPECT_EQ(QList<int>({px, py, x0, y0, x1, y1}), QList<int>({0, 0, 0, 0, 1, 0}));

    KrzywePrzemian[3][0] = QPoint(0, 0);
    KrzywePrzemian[3][1] = QPoint(30, 40);
    KrzywePrzemian[3][2] = QPoint(30, 100);
    IlePunktowKrzywej[3] = 3;
    EXPECT_DOUBLE_EQ(DlugoscKrzywejPrzemiany(3), 110);
    EXPECT_EQ(DlugoscKrzywejPrzemiany(0), 0);

    PunktNaKrzywejPrzemiany(3, px, py, 0, x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py, x0, y0, x1, y1}), QList<int>({0, 0, 0, 0, 30, 40}));
    PunktNaKrzywejPrzemiany(3, px, py, 1, x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py, x0, y0, x1, y1}), QList<int>({30, 100, 30, 40, 30, 100}));
    PunktNaKrzywejPrzemiany(3, px, py, 0.5, x0, y0, x1, y1);  // 55 px: 5 px into the second segment
    EXPECT_EQ(QList<int>({px, py}), QList<int>({30, 45}));
    PunktNaKrzywejPrzemiany(3, px, py, std::numeric_limits<double>::quiet_NaN(), x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py}), QList<int>({0, 0}));
    PunktNaKrzywejPrzemiany(3, px, py, 7, x0, y0, x1, y1);
    EXPECT_EQ(QList<int>({px, py}), QList<int>({30, 100}));
}

TEST_F(ProcessLines, StraightLinesWithArrowheads)
{
    punkt("A", 0, 0.005);    // pixel (70, 380)
    punkt("B", 20, 0.005);   // pixel (70, 180)
    przemiana("A", "B");
    przemiana("A", "GONE");
    IlePunktowKrzywej[1] = 5;
    KoloryPrzemian[1] = 0xFF0000 + 1;  // blue
    RysujLiniePrzemian();
    EXPECT_EQ(IlePunktowKrzywej[1], 0);
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 300)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 186)), QColor(0, 128, 0));  // arrowhead at the end

    ObrazWykresu.fill(Qt::white);
    UstawieniaWykresu.CheckBox8 = false;
    RysujLiniePrzemian();
    EXPECT_EQ(QColor(ObrazWykresu.pixel(70, 186)), QColor(0, 0, 255));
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
    EXPECT_EQ(ObliczXNasyceniaNadWodaGkg(20, 0), ObliczXNasyceniaNadWodaGkg(20, 101325));

    QPoint p = piksel(10, xs10 + 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    EXPECT_TRUE(StanOknaGlownego.Image2Widoczny);
    EXPECT_FALSE(StanOknaGlownego.Image3Widoczny);
    p = piksel(10, xs10 - 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny);
    p = piksel(-5, xsLod + 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    EXPECT_TRUE(StanOknaGlownego.Image3Widoczny);
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny);
    // Outside the plotted area neither shows.
    PokazZnacznikiMglyILodu(10, 100);
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny || StanOknaGlownego.Image3Widoczny);
    p = piksel(10, xs10 + 1);
    PokazZnacznikiMglyILodu(p.x(), p.y());
    UkryjZnacznikiMglyILodu();
    EXPECT_FALSE(StanOknaGlownego.Image2Widoczny);
}

}  // namespace
