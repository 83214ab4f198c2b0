// The chart's background pass: the values of each isoline family, labels,
// titles and ticks in both unit systems, the climate-map cell, and offscreen
// renders of the empty chart in both layouts, units and themes (saved as PNG
// files beside the test for a person to look at).
#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/redraw.h"
#include "chart/direction_lines.h"
#include "chart/process_lines.h"
#include "chart/protractor.h"
#include "chart/table_box.h"
#include "chart/point_labels.h"

#include <QStandardItemModel>
#include "chart/theme.h"
#include "chart/view.h"
#include "chart/process_kinds.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "core/interface_state.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Sets an axis range, layout and unit system through the chart's global settings, runs single
// drawing routines or the whole redraw, and checks the values they choose or the pixels they
// leave. Label and line positions are tested by comparing ink boxes in the image with boxes worked
// out here from the same physics and fonts. Settings must be in place and the view updated before
// anything is drawn or converted to pixels, because the scales come from them. Units, theme and
// tables are process-wide, so the fixture resets them around the tests.
int Rnd(double v) { return int(std::nearbyint(v)); }

// Takes °C and g/kg, so callers multiply a kg/kg value by 1000. The result depends on the layout
// and axis range in force, which means zakres has to be called first.
QPoint P(double t, double xg)
{
    int px = 0, py = 0;
    WykresNaEkranOgraniczony(t, xg, px, py);
    return {px, py};
}

// Bounding box of every pixel that is not white.
QRect Tusz(const QImage& obraz)
{
    // Starts as a null rectangle, which a union simply replaces with the first pixel found. A
    // white image therefore returns an empty box, and tests read that as nothing drawn.
    QRect r;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if ((obraz.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) r |= QRect(x, y, 1, 1);
    return r;
}

// Ink box of a text written with its top-left corner at (x, y) in the chart's
// label font of the given height.
QRect TuszTekstu(int x, int y, const QString& tekst, int wysokosc)
{
    const QFontMetrics fm(CzcionkaWykresu("Tahoma", wysokosc));
    // Font metrics measure from the baseline, while the chart places text by its top-left corner.
    // Adding the ascent moves the box from one to the other.
    return fm.tightBoundingRect(tekst).translated(x, y + fm.ascent());
}

// The labels of one isoline: drawn straight on the chart image while the line
// itself waits on the open drawing pass.
QRect OpisyIzolinii(const std::function<void()>& rysuj)
{
    // The grid pass is run for the image and scales it sets up; its ink is wiped on the next line
    // so that it does not count as label.
    RysujSiatkeWykresu();
    ObrazWykresu.fill(Qt::white);
    RozpocznijWarstweGDIPlus();
    rysuj();
    // Measured while the pass is still open. Closing it first would add the isoline to the image
    // and stretch the box far beyond the label.
    const QRect r = Tusz(ObrazWykresu);
    ZakonczWarstweGDIPlus();
    return r;
}

// Compares just the left and top edges, with one pixel of slack for the smoothing of letter edges;
// co names the case in a failure message.
void PorownajNaroznik(const QRect& jest, const QRect& oczekiwany, const char* co)
{
    EXPECT_NEAR(jest.left(), oczekiwany.left(), 1) << co;
    EXPECT_NEAR(jest.top(), oczekiwany.top(), 1) << co;
}

class ChartRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartHooks = ChartViewHooks{};
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        // Fixes the picture at 1000 × 700, the size that the full render later expects back.
        StanOknaGlownego.SzerokoscObrazu = 1000;
        StanOknaGlownego.WysokoscObrazu = 700;
        ZakresOsi = TZakresOsi{};
        WidokPowiekszony = OdswiezanieWidoku = false;
        CisnienieBarometryczne = 101325;
        jednostki(0);
    }
    // SetUp does not reset the theme, so it has to happen here. TearDown also runs after a fatal
    // assertion, which keeps a dark render that stopped halfway from colouring the next test.
    void TearDown() override
    {
        jednostki(0);
        UstawKoloryWykresuMotywu(false);
        CiemnyMotyw = false;
    }
    // 0 selects SI and 1 selects IP units. The setting lives in a singleton and outlasts the test.
    static void jednostki(int i) { core::InterfaceState::instance().setUnitSystem(i); }
    // Setting the positions alone is not enough: AktualizujWidok carries them into the axis range
    // and scales. Tests call this again after switching ComboBox2, because the axes then swap
    // places.
    static void zakres(int tMin, int tMax, int xMax)
    {
        UstawieniaWykresu.UpDown1.Position = tMin;
        UstawieniaWykresu.UpDown2.Position = tMax;
        UstawieniaWykresu.UpDown3.Position = xMax;
        AktualizujWidok();
    }
};

TEST_F(ChartRender, LowHumidityLinesFollowTheTemperatureRange)
{
    UstawieniaWykresu.CheckBox1 = false;
    struct {
        int tMax;
        std::vector<double> linie;
    } przypadki[] = {{54, {0.05}}, {55, {0.05, 0.04, 0.03}}, {80, {0.05, 0.04, 0.03, 0.02, 0.01}}};
    // With CheckBox1 off just the low lines remain. 54 and 55 °C sit on either side of the step at
    // which 4 % and 3 % join in.
    for (const auto& c : przypadki) {
        zakres(-10, c.tMax, 20);
        EXPECT_EQ(WartosciWilgotnosci(), c.linie) << c.tMax;
    }
    UstawieniaWykresu.CheckBox1 = true;
    zakres(-10, 40, 20);
    EXPECT_EQ(WartosciWilgotnosci().size(), 11u);
    // 100 % stands at index 9 of 11 values, so one more line follows the ten round ones.
    EXPECT_EQ(WartosciWilgotnosci()[9], 1.0);
}

TEST_F(ChartRender, EnthalpyLinesInSiAndIp)
{
    // The step depends on the width of the temperature range: 15 degrees gives 1, 16 to 40 gives
    // 2, and 41 gives 5. The rows sit directly at those limits.
    struct {
        int tMin, tMax;
        double krok;
    } kroki[] = {{0, 15, 1}, {0, 16, 2}, {0, 40, 2}, {-1, 40, 5}};
    for (const auto& c : kroki) {
        zakres(c.tMin, c.tMax, 20);
        const auto w = WartosciEntalpii();
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[1] - w[0], c.krok) << c.tMax - c.tMin;
    }
    zakres(-10, 40, 20);
    const auto si = WartosciEntalpii();
    // The range of 50 degrees gives a step of 5, and from −10 to 265 that makes 275 / 5 + 1 = 56
    // lines.
    ASSERT_EQ(si.size(), 56u);
    EXPECT_EQ(si.front(), -10);
    EXPECT_EQ(si.back(), 265);
    EXPECT_EQ(OpisEntalpii(-10), "-10 kJ/kg");

    jednostki(1);
    const auto ip = WartosciEntalpii();
    // In IP the lines fall on round Btu/lb figures but the values stay in kJ/kg. From −10 to 120
    // in steps of 2 there are 130 / 2 + 1 = 66.
    ASSERT_EQ(ip.size(), 66u);
    EXPECT_DOUBLE_EQ(ip.front(), H2I(-10));
    EXPECT_DOUBLE_EQ(ip.back(), H2I(120));
    EXPECT_EQ(OpisEntalpii(ip.front()), "-10 Btu/lb");
    // Index 20 is −10 + 20 × 2 = 30, which also checks the conversion back for the label.
    EXPECT_EQ(OpisEntalpii(ip[20]), "30 Btu/lb");
}

TEST_F(ChartRender, DensityAndWetBulbValues)
{
    zakres(-10, 40, 20);
    // The lines start one step inside the axis: −5 is the first although the range begins at −10,
    // while the upper end, 40, is included.
    EXPECT_EQ(WartosciTermometruMokrego(), (std::vector<double>{-5, 0, 5, 10, 15, 20, 25, 30, 35, 40}));
    const auto r = WartosciGestosci();
    ASSERT_GE(r.size(), 3u);
    // A tolerance is needed because 0.02 has no exact binary form and the difference of two
    // densities carries rounding.
    EXPECT_NEAR(r[1] - r[0], 0.02, 1e-12);
    EXPECT_EQ(OpisGestosci(1.2), QString::fromUtf8("1,2 kg/m³"));
    jednostki(1);
    EXPECT_EQ(OpisGestosci(1.2), QString::fromUtf8("0,075 lb/ft³"));
}

TEST_F(ChartRender, TitlesAndTicksPerLayoutAndUnits)
{
    zakres(-10, 40, 20);
    // The IP wording is not simply swapped with the axes: temperature is "DB" on the vertical axis
    // but "DBT" on the horizontal one.
    struct {
        int uklad, jednostki;
        const char* poziomy;
        const char* pionowy;
    } tytuly[] = {{0, 0, "X [g/kg]", "t (DBT) [°C]"},
                  {0, 1, "W [gr/lb]", "DB [°F]"},
                  {1, 0, "t (DBT) [°C]", "X [g/kg]"},
                  {1, 1, "DBT [°F]", "W [gr/lb]"}};
    for (const auto& c : tytuly) {
        StanOknaGlownego.ComboBox2 = c.uklad;
        jednostki(c.jednostki);
        EXPECT_EQ(TytulOsiPoziomej(), QString::fromUtf8(c.poziomy));
        EXPECT_EQ(TytulOsiPionowej(), QString::fromUtf8(c.pionowy));
    }
    // The loop ends in IP units, so SI has to be chosen again before the tick labels are read.
    jednostki(0);
    // The second argument is the tick's number and not its value: tick 1 is −10 + 5 = −5 °C, which
    // is 23 °F.
    EXPECT_EQ(OpisPodzialki(true, 1), QString::fromUtf8("-5°C"));
    EXPECT_EQ(OpisPodzialki(false, 3), "3 g/kg");
    jednostki(1);
    EXPECT_EQ(OpisPodzialki(true, 1), QString::fromUtf8("23°F"));
    // A pound holds 7000 grains, so 3 g/kg is 0.003 × 7000 = 21 gr/lb.
    EXPECT_EQ(OpisPodzialki(false, 3), "21 gr/lb");
}

TEST_F(ChartRender, ClimateCellIsCutAtSaturation)
{
    zakres(-10, 40, 20);
    EXPECT_TRUE(WielokatKomorkiMapy(true, 10, 12, 15, 16, 101325).isEmpty());  // all above saturation
    // At 20 °C saturation lies far above 3 g/kg, so the cell is not cut and keeps its four
    // corners.
    EXPECT_EQ(WielokatKomorkiMapy(true, 20, 22, 2, 3, 101325).size(), 4);
    // Saturation crosses this cell: it is below the top of 12 g/kg at 10 °C and above it at 20 °C.
    // The curved part of the edge brings the extra points, nine in total.
    const QPolygon cut = WielokatKomorkiMapy(false, 10, 20, 6, 12, 101325);
    ASSERT_EQ(cut.size(), 9);
    // The upper edge follows saturation: at t = 10 °C it is 7.66 g/kg, not the cell top 12.
    int px = 0, py = 0;
    WykresNaEkranOgraniczony(10, ObliczXNasyceniaGkg(10, 101325), px, py, false);
    EXPECT_EQ(cut.last(), QPoint(px, py));
    QImage obraz(100, 100, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setBrush(Qt::red);
    RysujKomorkeMapy(p, true, 10, 12, 15, 16, 101325);  // nothing to fill; no failure
}

TEST_F(ChartRender, GridIsTheSameInBothUnitSystems)
{
    zakres(-10, 40, 20);
    RysujSiatkeWykresu();
    // A separate copy is needed because the next call draws into ObrazWykresu again.
    const QImage si = ObrazWykresu.copy();
    jednostki(1);
    RysujSiatkeWykresu();
    // Equal images also mean that the grid pass writes no unit text, since °C and °F labels would
    // differ.
    EXPECT_EQ(ObrazWykresu, si);
}

TEST_F(ChartRender, EmptyChartRendersInEveryLayoutUnitAndTheme)
{
    const QString folder = QDir::currentPath();
    for (bool ciemny : {false, true}) {
        UstawKoloryWykresuMotywu(ciemny);
        CiemnyMotyw = ciemny;
        for (int uklad : {0, 1}) {
            for (int j : {0, 1}) {
                StanOknaGlownego.ComboBox2 = uklad;
                jednostki(j);
                // Cleared before each render, so the check for true below proves that RysujWykres
                // itself refreshed the stored copy.
                KopiaObrazuWykresuAktualna = false;
                PrzeliczWykresPrzedRysowaniem();
                RysujWykres();
                ASSERT_EQ(ObrazWykresu.size(), QSize(1000, 700));
                EXPECT_TRUE(KopiaObrazuWykresuAktualna);
                EXPECT_EQ(KopiaObrazuWykresu, ObrazWykresu);
                const QString plik = QStringLiteral("%1/chart_%2_%3_%4.png")
                                         .arg(folder, uklad ? "carrier" : "mollier", j ? "ip" : "si",
                                              ciemny ? "dark" : "light");
                EXPECT_TRUE(ObrazWykresu.save(plik)) << plik.toStdString();
            }
        }
    }
}

TEST_F(ChartRender, APressureTextThatIsNotANumberKeepsTheLastValidPressure)
{
    UstawieniaWykresu.Edit1 = "95000";
    // Makes 95000 the last valid pressure. It differs from the 101325 set in SetUp, so falling
    // back to that default would be noticed.
    PrzeliczWykresPrzedRysowaniem();
    UstawieniaWykresu.Edit1 = "abc";
    EXPECT_NO_THROW({
        PrzeliczWykresPrzedRysowaniem();
        RysujWykres();
    });
    EXPECT_EQ(CisnienieBarometryczne, 95000);
    UstawieniaWykresu.Edit6 = "x";  // a width that is not a number draws 1 px wide
    EXPECT_NO_THROW(RysujIzolinie());
}

TEST_F(ChartRender, RelativeHumidityLabelSitsWhereTheLineLeavesTheChart)
{
    // Mollier, leaving through the right edge: the label is pulled back to W − 35.
    zakres(-10, 40, 20);
    // At 50 % the line reaches 20 g/kg at roughly 37 °C, below the 40 °C top, so it goes out
    // through the side.
    QRect r = OpisyIzolinii([] { RysujLinieStalejWilgotnosci(0.5); });
    ASSERT_FALSE(r.isEmpty());
    // Letters do not begin exactly at the text origin. The left edge of the ink box drawn at 0
    // adds that small offset to W − 35.
    EXPECT_NEAR(r.left(), SzerokoscWykresu - 35 + TuszTekstu(0, 0, "50%", 15).left(), 1);
    // Mollier, leaving through the top: the label's top is at y = 1.
    zakres(-10, 40, 35);
    // With the axis widened to 35 g/kg the same line reaches 40 °C at about 23.5 g/kg and goes out
    // through the top instead.
    r = OpisyIzolinii([] { RysujLinieStalejWilgotnosci(0.5); });
    EXPECT_NEAR(r.top(), TuszTekstu(0, 1, "50%", 15).top(), 1);

    // Carrier: half a degree left of the walk's last point and 2 px below it.
    // At 50 % the walk (steps of 0.05 g/kg from TMin's saturation line) stops
    // on its first step at or past XMax + 1 = 21 g/kg.
    StanOknaGlownego.ComboBox2 = 1;
    zakres(-10, 40, 20);
    r = OpisyIzolinii([] { RysujLinieStalejWilgotnosci(0.5); });
    const double p = 101325;
    // The walk is repeated with the same step and start, because its last point overshoots 21 g/kg
    // by a fraction of a step. Using 21 itself would put the expected label slightly off.
    double x = wilgoc_x(0.5, cisnienie_nasycenia(-10), p);
    while (1000 * x < 21) x += 0.00005;
    // The vapour pressure divided by 0.5 is the saturation pressure at the air's own temperature,
    // so the dew-point function returns the dry-bulb temperature. For x = 0.021 that is about 3309
    // / 0.5 = 6618 Pa, close to 38 °C.
    const double t = WyznaczTempRosyZCisnieniaPary(x * p / (0.5 * (kMolarMassRatio + x)));
    const int ox = 20 + Rnd((t - ZakresOsi.TMin - 0.5) * SkalaPozioma);
    // Screen y grows downward, so moisture is subtracted from the chart height. Rnd takes exact
    // halves to the even neighbour under the default rounding mode.
    const int oy = WysokoscWykresu + 2 - Rnd((1000 * x - ZakresOsi.XMin) * SkalaPionowa);
    PorownajNaroznik(r, TuszTekstu(ox, oy, "50%", 15), "carrier");
}

TEST_F(ChartRender, EnthalpyLineRunsThirtyPixelsPastSaturationWithItsLabelBeyond)
{
    StanOknaGlownego.ComboBox2 = 1;  // Carrier: the line climbs to the upper left
    zakres(-10, 40, 20);
    const double h = 50, p = 101325;
    // Solves h = 1.005 t + x (2501 + 1.84 t) for x, giving kg/kg. At t = h / 1.005 the moisture is
    // zero, which is the dry end of the line.
    const auto xt = [h](double t) { return (h - 1.005 * t) / (2501 + 1.84 * t); };
    double lo = -10, hi = h / 1.005;  // saturated below, dry above
    // Bisection that keeps lo at or above saturation and hi below it. Sixty halvings of a range of
    // about 60 degrees go beyond what a double can tell apart, so lo ends on the saturation curve.
    for (int i = 0; i < 60; ++i) {
        const double m = (lo + hi) / 2;
        (wilgotnosc(xt(m), cisnienie_nasycenia(m), p) >= 1 ? lo : hi) = m;
    }
    const QPoint a = P(h / 1.005, 0), s = P(lo, 1000 * xt(lo));
    const double dl = std::hypot(s.x() - a.x(), s.y() - a.y());
    // The unit vector from the dry end to saturation. It is reused for the 30 px overrun and the 6
    // px label gap, so both follow the line's slope.
    const double ux = (s.x() - a.x()) / dl, uy = (s.y() - a.y()) / dl;
    const QPoint koniec = s + QPoint(Rnd(30 * ux), Rnd(30 * uy));

    RysujSiatkeWykresu();
    ObrazWykresu.fill(Qt::white);
    RozpocznijWarstweGDIPlus();
    RysujLinieStalejEntalpii(h);
    // During an open pass the label goes straight to the image and the line to BitmapaWarstwy, so
    // the two can be measured apart. Both readings have to be taken before the pass is closed.
    const QRect opis = Tusz(ObrazWykresu);
    QRect linia;  // what the line put on the drawing pass
    // Alpha above 127 leaves out the faint smoothing at the line's edges, which would otherwise
    // widen the box.
    for (int y = 0; y < BitmapaWarstwy.height(); ++y)
        for (int x = 0; x < BitmapaWarstwy.width(); ++x)
            if (qAlpha(BitmapaWarstwy.pixel(x, y)) > 127) linia |= QRect(x, y, 1, 1);
    ZakonczWarstweGDIPlus();

    ASSERT_FALSE(linia.isEmpty());
    EXPECT_NEAR(linia.left(), koniec.x(), 2);
    EXPECT_NEAR(linia.top(), koniec.y(), 2);
    EXPECT_EQ(linia.right(), ObrazWykresu.width() - 1);  // starts beyond the right edge at 49.75 °C
    // The label's text box ends 6 px beyond the line's end, up and to the left.
    const QString tekst = OpisEntalpii(h);
    const QFontMetrics fm(CzcionkaWykresu("Tahoma", 15));
    // The end of the gap is the lower right corner of the text box, so width and height are taken
    // off to get the top-left corner that TuszTekstu expects.
    const QPoint kotwica = koniec + QPoint(Rnd(6 * ux), Rnd(6 * uy)) - QPoint(fm.horizontalAdvance(tekst), fm.height());
    PorownajNaroznik(opis, TuszTekstu(kotwica.x(), kotwica.y(), tekst, 15), "enthalpy label");
}

TEST_F(ChartRender, DensityLabelsInBothLayouts)
{
    const double rho = 1.2, p = 101325;
    // The temperature of dry air at this density, from the gas law with 462 × kMolarMassRatio as
    // the gas constant. For 1.2 kg/m³ it is about 20.7 °C, and that end of the line anchors the
    // label.
    const double t0 = p / (462 * rho * kMolarMassRatio) - 273.15;
    zakres(-10, 40, 20);
    QRect r = OpisyIzolinii([rho] { RysujLinieStalejGestosci(rho); });
    // In Mollier the label stands at x = 30 and 26 px above the dry end. In Carrier it stands 5 px
    // to the right of it, close to the bottom edge.
    PorownajNaroznik(r, TuszTekstu(30, P(t0, 0).y() - 26, OpisGestosci(rho), 15), "mollier");
    StanOknaGlownego.ComboBox2 = 1;
    zakres(-10, 40, 20);
    r = OpisyIzolinii([rho] { RysujLinieStalejGestosci(rho); });
    PorownajNaroznik(r, TuszTekstu(P(t0, 0).x() + 5, WysokoscWykresu - 51, OpisGestosci(rho), 15), "carrier");
}

TEST_F(ChartRender, WetBulbLineAtOrAboveTheChartPressureDrawsNothing)
{
    zakres(-10, 40, 20);
    RysujSiatkeWykresu();
    ObrazWykresu.fill(Qt::white);
    // No recalculation runs between this line and the drawing, so the routine has to read the
    // pressure from the field itself.
    UstawieniaWykresu.Edit1 = "2000";  // below the saturation pressure at 20 °C
    RysujLinieTermometruMokrego(20);
    EXPECT_TRUE(Tusz(ObrazWykresu).isEmpty());
    UstawieniaWykresu.Edit1 = "101325";
    // The same call at normal pressure does draw, which shows that the empty image above came from
    // the pressure and not from the setup.
    RysujLinieTermometruMokrego(20);
    EXPECT_FALSE(Tusz(ObrazWykresu).isEmpty());
}

TEST_F(ChartRender, CanvasCarriesTheGridsAndAxesFontAndTheThemesTextColour)
{
    UstawKoloryWykresuMotywu(true);
    zakres(-10, 40, 20);
    RysujSiatkeWykresu();
    EXPECT_EQ(PlotnoWykresu.wysokoscCzcionki, 15);
    // A marker colour, so the check after RysujIzolinie passes only if that routine sets the text
    // colour itself.
    PlotnoWykresu.kolorCzcionki = 0x123456;
    RysujIzolinie();
    EXPECT_EQ(PlotnoWykresu.kolorCzcionki, KolorTekstuWykresu);
    RysujOpisyOsi();
    // The axis labels leave a font of 13 where the grid left 15. Later drawing inherits this
    // canvas state, so the order of the passes matters.
    EXPECT_EQ(PlotnoWykresu.wysokoscCzcionki, 13);
    EXPECT_EQ(PlotnoWykresu.kolorPiora, KolorTekstuWykresu);
    PlotnoWykresu.kolorCzcionki = 0x123456;
    UstawAutomatycznyStrumienPowietrza();
    EXPECT_EQ(PlotnoWykresu.kolorCzcionki, 0xFFFFFF);
}

TEST_F(ChartRender, XorLineDrawnTwiceLeavesTheImageAsItWas)
{
    zakres(-10, 40, 20);
    PrzeliczWykresPrzedRysowaniem();
    RysujWykres();
    const QImage przed = ObrazWykresu.copy();
    RysujLinieXOR(50, 60, 400, 300);
    // Guards the last check: a routine that draws nothing would also leave the image as it was.
    EXPECT_NE(ObrazWykresu, przed);
    RysujLinieXOR(50, 60, 400, 300);
    EXPECT_EQ(ObrazWykresu, przed);
}

TEST_F(ChartRender, TableBoxSpreadsTheTitleWidthAndStaysInsideTheImage)
{
    zakres(-10, 40, 20);
    RysujSiatkeWykresu();
    SkalaTabeli = 1;
    TabelaPrzypieta = false;
    PlotnoWykresu.wysokoscCzcionki = 12;
    const std::array<QString, 9> naglowki{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    const std::array<QString, 9> puste{};
    const QString tytul = "A rather long title of the process table";
    RysujTabeleNaWykresie(naglowki, puste, puste, {}, tytul, "", "", "", 100, 300, 15, 9);
    const TObszaryTabeli& o = ObszaryTabeli;
    // The title sets the least width: its advance in bold 19 px type plus a margin of 24 px on
    // both sides.
    const int potrzebna = QFontMetrics(CzcionkaWykresu("Tahoma", 19, true)).horizontalAdvance(tytul) + 2 * 24;
    EXPECT_EQ(o.ramka.Right - o.ramka.Left, potrzebna);
    // Each column's own width (header in bold + 16 px), the shortfall spread
    // equally, the remainder to the last column.
    std::array<int, 9> wlasna{};
    int suma = 0;
    for (int i = 0; i < 9; ++i) suma += wlasna[size_t(i)] = QFontMetrics(CzcionkaWykresu("Tahoma", 12, true)).horizontalAdvance(naglowki[size_t(i)]) + 16;
    // The spreading rule applies only when the columns together are narrower than the title, so
    // the loop below would test nothing useful otherwise.
    ASSERT_LT(suma, potrzebna);
    // A shortfall of 100 px, for example, gives 100 / 9 = 11 to a column and the remaining 1 to
    // the last, which gets 12. The widths then add up exactly to the frame.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(o.kolumny[size_t(i)].Right - o.kolumny[size_t(i)].Left,
                  wlasna[size_t(i)] + (potrzebna - suma) / 9 + (i == 8 ? (potrzebna - suma) % 9 : 0))
            << i;
    EXPECT_EQ(o.ramka.Left, 90);
    // The pin is a 14 × 14 px square near the top right corner, and the resize handle a 12 × 12
    // one in the bottom right corner. Both follow the frame wherever it ends up.
    EXPECT_EQ(o.pinezka, (TProstokat{o.ramka.Right - 21, o.ramka.Top + 2, o.ramka.Right - 7, o.ramka.Top + 16}));
    EXPECT_EQ(o.uchwytRozmiaru, (TProstokat{o.ramka.Right - 12, o.ramka.Bottom - 12, o.ramka.Right, o.ramka.Bottom}));
    // The handle of the folded table must be empty while the table is open.
    EXPECT_EQ(o.uchwytZwinietej, TProstokat{});
    EXPECT_EQ(StanOknaGlownego.ProstokatTabeli, o.ramka.qrect());

    // Taller than the image and not pinned: its top ends at 4.
    std::vector<TWierszTabeli> wiersze(60);
    RysujTabeleNaWykresie(naglowki, puste, puste, wiersze, tytul, "sub", "l1", "", 100, 300, 15, 9);
    EXPECT_EQ(ObszaryTabeli.ramka.Top, 4);
    TabelaPrzypieta = true;
    RysujTabeleNaWykresie(naglowki, puste, puste, wiersze, tytul, "sub", "l1", "", 100, 300, 15, 9);
    // A pinned table keeps the place derived from the given y, here 300 − 104 = 196, and is not
    // moved to fit the image.
    EXPECT_EQ(ObszaryTabeli.ramka.Top, 300 - 30 - 12 - 26 - 18 - 18);
    // SetUp does not reset this flag, so leaving it on would pin the table in later tests.
    TabelaPrzypieta = false;
    ObrazWykresu.save(QDir::currentPath() + "/chart_table_box.png");
}

TEST_F(ChartRender, ChartWithPointsRenders)
{
    const struct {
        const char* nazwa;
        double t, x;
    } punkty[] = {{"OA", -5, 0.002}, {"MA", 12, 0.006}, {"HC", 24, 0.006}, {"RA", 24, 0.0093}, {"SA", 18, 0.0092}};
    for (const auto& p : punkty) {
        // The tables count from 1, so the counter is raised first and its new value is the slot.
        // PrzeliczPunkt needs T and X in place.
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = p.nazwa;
        Wykres.Punkty[n].T = p.t;
        Wykres.Punkty[n].X = p.x;
        PrzeliczPunkt(n);
    }
    UstawieniaWykresu.CheckBox9 = UstawieniaWykresu.CheckBox11 = true;
    Wykres.Punkty[5].Kolor = 0x00AA00 + 1;
    Wykres.Punkty[5].KodPrzemiany = "CHLODZENIE";
    Wykres.Punkty[5].X = 0.0085;
    Wykres.Punkty[5].T = 13;
    // T and X of SA were changed after its first calculation, so its derived values have to be
    // worked out again.
    PrzeliczPunkt(5);
    const char* przemiany[][2] = {{"OA", "MA"}, {"MA", "HC"}, {"RA", "SA"}};
    for (const auto& pr : przemiany) {
        const int n = ++IlePrzemian;
        Wykres.Przemiany[n].Nazwa = QString(pr[0]) + "-" + pr[1];
        // Processes refer to points by name, so these texts must match names entered above.
        Wykres.Przemiany[n].Punkt1 = pr[0];
        Wykres.Przemiany[n].Punkt2 = pr[1];
        Wykres.Przemiany[n].Rysuj = true;
        Wykres.Przemiany[n].V = 3000;
    }
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "E1";
    Wykres.Wspolczynniki[1].Wartosc = 8000;
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "RA";
    Wykres.Wspolczynniki[1].Rysuj = true;
    PrzeliczWykresPrzedRysowaniem();
    RysujWykres();
    EXPECT_EQ(ProstokatyOpisow[1].Left != ProstokatyOpisow[1].Right, true);
    // Nothing here fills the point tree directly, so its five top rows, one per point, have to
    // come from the recalculation or the redraw.
    EXPECT_EQ(DrzewoPunktow().rowCount(), 5);
    ObrazWykresu.save(QDir::currentPath() + "/chart_points.png");
}

TEST_F(ChartRender, HeatingWetCoolingDirectionLinesAndProtractorRenderInBothLayouts)
{
    // HC keeps the moisture of OA, which makes it pure heating. SA loses water, from 10.5 to 9.0
    // g/kg, and ends close to saturation, which makes it wet cooling.
    const struct {
        const char* nazwa;
        double t, x;
        const char* kod;
    } punkty[] = {{"OA", 2, 0.004, ""}, {"HC", 22, 0.004, "GRZANIE"}, {"RA", 26, 0.0105, ""}, {"SA", 13, 0.0090, "CHLODZENIE"}};
    for (const auto& p : punkty) {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = p.nazwa;
        Wykres.Punkty[n].T = p.t;
        Wykres.Punkty[n].X = p.x;
        Wykres.Punkty[n].KodPrzemiany = p.kod;
        PrzeliczPunkt(n);
    }
    const char* przemiany[][2] = {{"OA", "HC"}, {"RA", "SA"}};
    for (const auto& pr : przemiany) {
        const int n = ++IlePrzemian;
        Wykres.Przemiany[n].Nazwa = QString(pr[0]) + "-" + pr[1];
        Wykres.Przemiany[n].Punkt1 = pr[0];
        Wykres.Przemiany[n].Punkt2 = pr[1];
        Wykres.Przemiany[n].Rysuj = true;
        Wykres.Przemiany[n].V = 5000;
    }
    // E2 has a negative value, so lines of both signs are drawn in both layouts.
    const struct { const char* nazwa; double eps; const char* punkt; } linie[] = {{"E1", 8000, "RA"}, {"E2", -4000, "HC"}};
    IleWspolczynnikow = 2;
    for (int i = 1; i <= 2; ++i) {
        // The local array counts from 0 and the chart table from 1, hence i − 1.
        Wykres.Wspolczynniki[i].Nazwa = linie[i - 1].nazwa;
        Wykres.Wspolczynniki[i].Wartosc = linie[i - 1].eps;
        Wykres.Wspolczynniki[i].PunktPrzeciecia = linie[i - 1].punkt;
        Wykres.Wspolczynniki[i].Rysuj = true;
    }
    StanOknaGlownego.CheckBox10 = true;
    StanOknaGlownego.GroupBox3Widoczny = StanOknaGlownego.Panel4Widoczny = StanOknaGlownego.Panel5Widoczny = false;
    for (int uklad : {0, 1}) {
        StanOknaGlownego.ComboBox2 = uklad;
        PrzeliczWykresPrzedRysowaniem();
        RysujWykres();
        EXPECT_EQ(IlePunktowKrzywej[1], 0) << "heating is drawn straight, with no stored curve";
        // The heating check before it expects zero stored points in both rounds, so the second
        // layout must not inherit a curve from the first.
        EXPECT_GT(IlePunktowKrzywej[2], 2) << "wet cooling is a coil curve";
        // Two points are the least that make a visible line, whichever way the axes lie.
        EXPECT_GE(PolilinieKierunkowe[1].size(), 2u);
        EXPECT_GE(PolilinieKierunkowe[2].size(), 2u);
        EXPECT_FALSE(ObszarKatomierza.isEmpty());
        const QString plik = QDir::currentPath() + (uklad ? "/chart_processes_carrier.png" : "/chart_processes_mollier.png");
        EXPECT_TRUE(ObrazWykresu.save(plik)) << plik.toStdString();
    }
}

}  // namespace
