// Cursor read-out and drags: the pixel to chart conversion, the state and its
// panel texts in SI and IP, the 15-ms pace, the hover tolerances, the label
// drag's stored offset and the table drag's offset.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/table_box.h"
#include "chart/view.h"
#include "physics/humid_air.h"
#include "core/interface_state.h"

#include <cmath>

namespace {

// Follows the cursor from a pixel to chart coordinates, on to the air state and its panel texts,
// and through the drags of labels, table and block diagram. Everything passes through globals, so
// the fixture fixes the view, SI units and drag flags before each test and restores the clock
// after it. A drag runs in a fixed order: a start call that reports whether something was grabbed,
// moves with the button flag set, then an end call. The same move calls without the button only
// report hovering.
class CursorReadout : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        StanOknaGlownego = TStanOknaGlownego{};
        core::InterfaceState::instance().setUnitSystem(0);
        UstawStalyWidok();
        PrzesuwanieOpisu = PrzesuwanieTabeli = false;
        // One test swaps this clock for a lambda that refers to its own local variable. The
        // original must be back before another test reads the time.
        zegar = ZegarOdczytuKursora;
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setUnitSystem(0);
        ZegarOdczytuKursora = zegar;
        // A time far in the past, so the fake clock's last reading cannot hold back the next
        // read-out.
        OstatniOdczytKursora = -1000;
        ChartTest::TearDown();
    }
    std::function<std::int64_t()> zegar;
};

TEST_F(CursorReadout, PixelsTurnIntoChartCoordinatesInBothLayouts)
{
    StanOknaGlownego.SzerokoscObrazu = 600;
    StanOknaGlownego.WysokoscObrazu = 500;
    for (int uklad : {0, 1}) {
        StanOknaGlownego.ComboBox2 = uklad;
        ZakresOsi = TZakresOsi{};
        // The view has to be rebuilt after each change of layout, size or axis range, before
        // pixels are converted.
        AktualizujWidok();
        int px, py;
        WykresNaEkran(21.5, 7.3, px, py);
        double t, x, te, xe;
        KursorNaWykres(px, py, WysokoscWykresu, t, x);
        EkranNaWykres(px, py, te, xe);
        // Going through whole pixels loses a little, hence 0.2 °C and 0.1 g/kg. The two reverse
        // conversions start from the same pixel and must agree almost exactly.
        EXPECT_NEAR(t, 21.5, 0.2) << uklad;
        EXPECT_NEAR(x, 0.0073, 0.0001) << uklad;
        EXPECT_NEAR(t, te, 1e-9) << uklad;
        // KursorNaWykres gives humidity in kg/kg and EkranNaWykres in g/kg, so one side is
        // multiplied by 1000.
        EXPECT_NEAR(1000 * x, xe, 1e-9) << uklad;
    }
    StanOknaGlownego.ComboBox2 = 0;
    ZakresOsi = TZakresOsi{40, -10, 50, 0};
    SkalaPozioma = SkalaPionowa = 10;
    double t, x;
    KursorNaWykres(20, 300, 500, t, x);  // on the x = 0 axis
    // Humidity on the axis is held at a tiny positive value instead of zero; the next test shows
    // that the dew point stays finite with it.
    EXPECT_EQ(x, 0.000001);
}

TEST_F(CursorReadout, StateAndTextsOnTheAxisAboveSaturationAndInIp)
{
    ObliczOdczytKursora(20, 0);
    EXPECT_EQ(StanBiezacy.X, 0.000001);
    EXPECT_TRUE(std::isfinite(StanBiezacy.TR));
    EXPECT_LT(StanBiezacy.RH, 0.001);

    // Air at 10 °C holds under 0.008 kg/kg at normal pressure, so 0.020 is far beyond saturation.
    // Humidity is then capped at 1 and the vapour pressure at the saturation pressure.
    ObliczOdczytKursora(10, 0.020);  // above saturation
    EXPECT_EQ(StanBiezacy.RH, 1);
    EXPECT_EQ(StanBiezacy.Pp, StanBiezacy.Ps);
    EXPECT_EQ(TekstyOdczytuKursora()[4], "100");

    ObliczOdczytKursora(25, 0.010);
    const auto si = TekstyOdczytuKursora();
    EXPECT_EQ(si[0], "10");
    EXPECT_EQ(si[1], "25");
    EXPECT_NEAR(StanBiezacy.TM, temp_mokra(0.010, 25, 101325), 0.05);
    EXPECT_LT(StanBiezacy.TM, 25);
    core::InterfaceState::instance().setUnitSystem(1);
    // Only the texts are made again, not the state, so the unit conversion must happen in this
    // step: 25 · 1.8 + 32 = 77 °F, and 0.010 · 7000 = 70 grains per pound.
    const auto ip = TekstyOdczytuKursora();
    EXPECT_EQ(ip[1], "77");
    EXPECT_EQ(ip[0], "70");
}

TEST_F(CursorReadout, ReadOutsOutsideDragsComeAtMostOnceInFifteenMilliseconds)
{
    std::int64_t teraz = 1000;
    // The clock captures the variable by reference, so adding to it moves time forward without
    // waiting.
    ZegarOdczytuKursora = [&] { return teraz; };
    OstatniOdczytKursora = 0;
    EXPECT_TRUE(CzasNaOdczytKursora(false));
    teraz += 14;
    EXPECT_FALSE(CzasNaOdczytKursora(false));
    EXPECT_TRUE(CzasNaOdczytKursora(true));  // a drag reads out on every move
    // The time is now 1029: 15 ms after the drag's read-out at 1014 and 29 ms after the one at
    // 1000, so the limit itself already counts as due.
    teraz += 15;
    EXPECT_TRUE(CzasNaOdczytKursora(false));
}

TEST_F(CursorReadout, HoverTolerances)
{
    punkt("A", 20, 0.008);
    bool naZewnatrz = false;
    // Off by 0.2 °C and 0.0001 kg/kg: still a hit. At 0.0002 kg/kg the point is lost and the flag
    // is raised.
    EXPECT_EQ(ZnajdzPunktDoOdczytu(20.2, 0.0081, naZewnatrz), 1);
    EXPECT_FALSE(naZewnatrz);
    EXPECT_EQ(ZnajdzPunktDoOdczytu(20, 0.0082, naZewnatrz), 0);
    EXPECT_TRUE(naZewnatrz);
    // The flag is still true from the call before, so the function has to clear it itself.
    EXPECT_EQ(ZnajdzPunktDoOdczytu(20.4, 0.008, naZewnatrz), 0);
    EXPECT_FALSE(naZewnatrz);  // near in x, far in t: nothing changes
}

TEST_F(CursorReadout, LabelDraggedThirtyPixelsStoresItsOffset)
{
    const int n = punkt("A", 20, 0.008);
    // Drawing fills the label rectangles that the grab below is tested against.
    RysujPunktyWykresu();
    const TProstokat r = ProstokatyOpisow[n];
    ASSERT_LT(r.Left, r.Right);
    int px, py;
    PunktNaEkran(Wykres.Punkty[n], px, py);
    const QImage przed = ObrazWykresu.copy();
    // Grabbed 2 px inside the corner and moved to 32 px, so the label travels 30 px wherever
    // inside it the cursor took hold.
    ASSERT_TRUE(RozpocznijPrzesuwanieOpisu(r.Left + 2, r.Top + 2));
    bool nad = false;
    EXPECT_TRUE(PrzesunOpisPunktu(r.Left + 32, r.Top + 2, true, nad));
    EXPECT_TRUE(OpisZostalPrzesuniety);
    EXPECT_TRUE(CzyTrwaPrzeciaganie());
    ZakonczPrzesuwanieOpisu();
    EXPECT_EQ(ObrazWykresu, przed);  // the XOR frame is gone
    // The stored offset runs from the point's pixel to the label's left top corner, not from the
    // old label place.
    EXPECT_EQ(Wykres.Punkty[n].OpisDX, r.Left - px + 30);
    EXPECT_EQ(Wykres.Punkty[n].OpisDY, r.Top - py);
    EXPECT_TRUE(Wykres.Punkty[n].OpisPrzesuniety);
    // A label with its own offset no longer has a named position, so that text is emptied.
    EXPECT_TRUE(Wykres.Punkty[n].PolozenieOpisu.str().isEmpty());

    EXPECT_TRUE(PrzesunOpisPunktu(r.Left + 2, r.Top + 2, false, nad));
    EXPECT_TRUE(nad);
    EXPECT_FALSE(RozpocznijPrzesuwanieOpisu(0, 0));
}

TEST_F(CursorReadout, TableDragAddsToItsOffset)
{
    // The frame is set by hand, so the drag can be tested without drawing a table.
    ObszaryTabeli.ramka = TProstokat{100, 100, 300, 200};
    PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
    bool nad = false;
    EXPECT_TRUE(PrzesunTabeleLubDiagram(150, 150, false, nad));
    EXPECT_TRUE(nad);
    ASSERT_TRUE(RozpocznijPrzesuwanieTabeli(150, 150));
    // The moves add up: +20 and +10 across give 30, -10 and +5 down give -5. Each step must count
    // from the previous cursor position or arrive at the same sum.
    PrzesunTabeleLubDiagram(170, 140, true, nad);
    PrzesunTabeleLubDiagram(180, 145, true, nad);
    ZakonczPrzesuwanieTabeli();
    EXPECT_EQ(PrzesuniecieTabeliX, 30);
    EXPECT_EQ(PrzesuniecieTabeliY, -5);
    EXPECT_FALSE(PrzesuwanieTabeli);
    // The offsets and areas are globals and would shift the table in later tests.
    PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
    ObszaryTabeli = TObszaryTabeli{};
}

TEST_F(CursorReadout, BlockDiagramDragMovesItsOffsetAndReportsTheDrag)
{
    ProstokatSchematu = QRect(100, 100, 120, 60);
    SchematZwiniety = false;
    PrzesuniecieSchematuX = PrzesuniecieSchematuY = 0;
    bool nad = false;
    EXPECT_TRUE(PrzesunTabeleLubDiagram(150, 120, false, nad));
    EXPECT_TRUE(nad);  // the size-all cursor over the diagram
    const QImage przed = ObrazWykresu.copy();
    ASSERT_TRUE(RozpocznijPrzesuwanieSchematu(150, 120));
    EXPECT_TRUE(CzyTrwaPrzeciaganie());
    // From (150, 120) through (175, 110) to (180, 112): +25 and +5 give 30, -10 and +2 give -8.
    EXPECT_TRUE(PrzesunTabeleLubDiagram(175, 110, true, nad));
    EXPECT_TRUE(PrzesunTabeleLubDiagram(180, 112, true, nad));
    EXPECT_EQ(PrzesuniecieSchematuX, 30);
    EXPECT_EQ(PrzesuniecieSchematuY, -8);
    EXPECT_TRUE(SchematPrzesuniety);
    ZakonczPrzesuwanieSchematu();
    EXPECT_FALSE(PrzesuwanieSchematu);
    EXPECT_FALSE(CzyTrwaPrzeciaganie());
    EXPECT_EQ(ObrazWykresu, przed);  // every XOR frame erased

    // A collapsed or absent diagram is neither dragged nor hovered.
    SchematZwiniety = true;
    EXPECT_FALSE(RozpocznijPrzesuwanieSchematu(150, 120));
    EXPECT_FALSE(PrzesunTabeleLubDiagram(150, 120, false, nad));
    SchematZwiniety = false;
    // A null rectangle stands for a diagram that is not on the chart.
    ProstokatSchematu = QRect();
    EXPECT_FALSE(RozpocznijPrzesuwanieSchematu(150, 120));
    PrzesuniecieSchematuX = PrzesuniecieSchematuY = 0;
    SchematPrzesuniety = false;
}

// The first drawn process that ends at the dragged point names the other end;
// when that point does not exist no line is drawn, whatever later processes say.
TEST_F(CursorReadout, PointDragPreviewTakesTheFirstProcessOfThePoint)
{
    Wykres.Punkty[1].Nazwa = QString("A");
    Wykres.Punkty[1].T = 20;
    Wykres.Punkty[1].X = 0.008;
    Wykres.Punkty[2].Nazwa = QString("B");
    Wykres.Punkty[2].T = 10;
    Wykres.Punkty[2].X = 0.004;
    IlePunktow = 2;
    Wykres.Przemiany[1].Nazwa = QString("P1");
    Wykres.Przemiany[1].Punkt1 = QString("A");
    // No point is called Z, so the first process matches A but has no other end to draw to.
    Wykres.Przemiany[1].Punkt2 = QString("Z");
    Wykres.Przemiany[1].Rysuj = true;
    Wykres.Przemiany[2].Nazwa = QString("P2");
    Wykres.Przemiany[2].Punkt1 = QString("B");
    Wykres.Przemiany[2].Punkt2 = QString("A");
    Wykres.Przemiany[2].Rysuj = true;
    IlePrzemian = 2;
    PunktPodKursorem = 1;
    // The preview is drawn over this saved picture, so one preview leaves no trace in the next and
    // the images can be compared.
    KopiaObrazuWykresu = ObrazWykresu.copy();
    KopiaObrazuWykresuAktualna = true;
    int sx, sy;
    PunktNaEkran(Wykres.Punkty[1], sx, sy);
    RysujPodgladPrzesuwaniaPunktu(300, 300);
    const QImage zPrzemianami = ObrazWykresu.copy();
    // The reference picture: the same target with the line to the other end switched off.
    RysujPodgladLiniiPunktu(300, 300, false, 0, 0, sx, sy);
    EXPECT_EQ(zPrzemianami, ObrazWykresu);

    Wykres.Przemiany[1].Rysuj = false;  // now the second process decides: the line to B
    RysujPodgladPrzesuwaniaPunktu(300, 300);
    EXPECT_NE(ObrazWykresu, zPrzemianami);
    // The saved picture belongs to this test's chart, so it must no longer pass for current.
    KopiaObrazuWykresuAktualna = false;
    PunktPodKursorem = 0;
}

}  // namespace
