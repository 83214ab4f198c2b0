// The arithmetic of the chart's gestures: pan limits and the ranges after a pan,
// the double middle press and the fit to the points, the process and element
// drag ends, the rubber band's end, the Shift + right toggle, and the drawing
// panel's width, colour, font and text-editor commands.
#include "chart/chart_gestures.h"

#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/point_commands.h"
#include "chart/user_zones.h"
#include "chart_fixture.h"

#include <QString>

namespace {

// Checks the functions behind the chart's mouse gestures and drawing commands by calling them with
// pixel values and reading back the shared globals. No window is involved: the redraw hook only
// counts calls and notes OdswiezanieWidoku at that moment. SetUp returns the settings, the
// selection and the view to fixed values before each test, since the tested functions keep their
// state in globals that outlive a test. At 10 px per unit the expected numbers can be worked out
// by hand. Table entries count from 1, so 0 stands for nothing selected.
class Gestures : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Copies the flag while the redraw is running; once the gesture has returned the flag is
        // down again, so a later check could not tell that it was ever set.
        ChartHooks.przerysuj = [this] {
            ++odswiezenia;
            widokPodczasOdswiezania = OdswiezanieWidoku;
        };
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        WidokPowiekszony = OdswiezanieWidoku = false;
        // A middle press remembered from an earlier test could otherwise pair with the first one
        // made here.
        ZapomnijNacisniecieSrodkowe();
        KolorRysowania = 255;
        GruboscRysowania = 2;
        WybranyElement = WybranyPunkt = WybranaPrzemiana = WybranyWspolczynnik = WybranaStrefa = 0;
        WyczyscZaznaczenie();
        PominKlikniecie = false;
        UstawStalyWidok();  // Mollier, TMin −10, TMax 40, XMin 0, XMax 50, 10 px per unit
    }
    int odswiezenia = 0;
    bool widokPodczasOdswiezania = false;
};

// The pan works in two steps: the drag is limited first, then the limited distance is turned into
// new axis ranges. From −10 only 50 degrees are left down to −60, which is 500 px, so −600 comes
// back as −500.
TEST_F(Gestures, PanStopsAtMinusSixtyKeepingTheSpanAndSmallPansChangeNothing)
{
    // Dragging down shows lower temperatures: −10 − 60 would pass −60.
    const QPoint d = OgraniczPrzesuniecieWidoku(0, -600);
    EXPECT_EQ(d, QPoint(0, -500));
    ASSERT_TRUE(ZakonczPrzesuwanieWidoku(d.x(), d.y()));
    // Both ends move by the same 50 degrees, −10 to −60 and 40 to −10, so the span stays 50 and
    // the scale does not change.
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, -60);
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, -10);
    EXPECT_EQ(KopiaZakresuT.Dolna, -60);
    EXPECT_EQ(KopiaZakresuT.Gorna, -10);
    EXPECT_TRUE(WidokPowiekszony);
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_TRUE(widokPodczasOdswiezania);
    EXPECT_FALSE(OdswiezanieWidoku);

    const auto przed = UstawieniaWykresu.UpDown1.Position;
    // Two pixels each way do not count as a pan: the call returns false, and neither the range nor
    // the redraw count moves.
    EXPECT_FALSE(ZakonczPrzesuwanieWidoku(2, -2));
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, przed);
    EXPECT_EQ(odswiezenia, 1);
}

TEST_F(Gestures, PanLimitsAndRangesInBothLayouts)
{
    // Mollier: x across. A drag to the right cannot show x below 0.
    EXPECT_EQ(OgraniczPrzesuniecieWidoku(100, 0).x(), 0);
    EXPECT_EQ(OgraniczPrzesuniecieWidoku(-5000, 0).x(), -1500);  // XMax 50 → at most 200
    // 100 px to the left adds 10 g/kg to both ends of x, and 50 px down adds 5 K to both ends of
    // t.
    TZakresPoPrzesunieciu z = ZakresPoPrzesunieciu(-100, 50);
    EXPECT_DOUBLE_EQ(z.XMin, 10);
    EXPECT_DOUBLE_EQ(z.XMax, 60);
    EXPECT_DOUBLE_EQ(z.TMin, -5);
    EXPECT_DOUBLE_EQ(z.TMax, 45);
    // Beyond the upper limits the ranges come back with their spans.
    z = ZakresPoPrzesunieciu(-2000, 2000);
    EXPECT_DOUBLE_EQ(z.XMax, 200);
    EXPECT_DOUBLE_EQ(z.XMin, 150);
    EXPECT_DOUBLE_EQ(z.TMax, 200);
    EXPECT_DOUBLE_EQ(z.TMin, 150);

    StanOknaGlownego.ComboBox2 = 1;  // Carrier: t across, x upward
    EXPECT_EQ(OgraniczPrzesuniecieWidoku(1000, 0).x(), 500);   // TMin −10 → −60
    EXPECT_EQ(OgraniczPrzesuniecieWidoku(0, -100).y(), 0);     // XMin 0
    // With the axes swapped, 100 px to the right lowers t by 10 K and 30 px down raises x by 3
    // g/kg.
    z = ZakresPoPrzesunieciu(100, 30);
    EXPECT_DOUBLE_EQ(z.TMin, -20);
    EXPECT_DOUBLE_EQ(z.XMin, 3);
}

// The arguments are times in milliseconds. The limit is inclusive: 1500 − 1000 = 500 still makes a
// pair, while 2101 − 1600 = 501 does not. A completed pair is forgotten, so a third quick press
// starts a new one instead of fitting again.
TEST_F(Gestures, SecondMiddlePressWithinHalfASecondFitsTheView)
{
    EXPECT_FALSE(DrugieNacisniecieSrodkowe(1000));
    EXPECT_TRUE(DrugieNacisniecieSrodkowe(1500));
    EXPECT_FALSE(DrugieNacisniecieSrodkowe(1600));  // the pair was used up
    EXPECT_FALSE(DrugieNacisniecieSrodkowe(2101));

    punkt("A", 36.4, 0.002);
    punkt("B", -12, 0.001);
    WidokPowiekszony = true;
    DopasujZakresDoPunktowWykresu();
    // The axes do not shrink to the points: 36.4 °C and 2 g/kg still give upper ends of 50 and 25.
    // Only point C pushes them out, to 47 + 5 = 52 and 28 + 5 = 33.
    EXPECT_EQ(ZakresOsi, (TZakresOsi{50, -30, 25, 0}));
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 50);
    EXPECT_FALSE(WidokPowiekszony);
    punkt("C", 47, 0.028);
    DopasujZakresDoPunktowWykresu();
    EXPECT_EQ(ZakresOsi.TMax, 52);
    EXPECT_EQ(ZakresOsi.XMax, 33);
    EXPECT_EQ(UstawieniaWykresu.UpDown3.Position, 33);
}

// The pixel shift is converted once and added to each end point. X is stored in kg/kg while the
// axis runs in g/kg, hence 0.005 for 5 g/kg.
TEST_F(Gestures, ProcessDragMovesBothPointsOnceAndKeepsXAtLeastZero)
{
    const int a = punkt("A", 20, 0.002);
    const int b = punkt("B", 30, 0.010);
    const int n = przemiana("A", "B");
    // 50 px left is −5 g/kg, 30 px up is +3 K (10 px per unit).
    ASSERT_TRUE(PrzesunPrzemianeOPiksele(n, {200, 200}, {-50, -30}));
    EXPECT_NEAR(Wykres.Punkty[a].T, 23, 1e-9);
    // The limit at zero works per point: A loses only its 2 g/kg while B loses the full 5, so the
    // slope of the process changes.
    EXPECT_EQ(Wykres.Punkty[a].X, 0);  // 2 − 5 g/kg
    EXPECT_NEAR(Wykres.Punkty[b].T, 33, 1e-9);
    EXPECT_NEAR(Wykres.Punkty[b].X, 0.005, 1e-12);
    // Enthalpy is derived from T and X, so it has to follow the move; the old value would belong
    // to the old position.
    EXPECT_NEAR(Wykres.Punkty[b].H, 1.005 * 33 + 0.005 * (2501 + 1.84 * 33), 0.2);
    EXPECT_TRUE(WykresZmieniony);

    const int c = punkt("C", 10, 0.004);
    // Both ends name the same point. It must rise by 1 K for the 10 px, not by 2.
    const int m = przemiana("C", "C");
    ASSERT_TRUE(PrzesunPrzemianeOPiksele(m, {100, 100}, {0, -10}));
    EXPECT_NEAR(Wykres.Punkty[c].T, 11, 1e-9);
    EXPECT_FALSE(PrzesunPrzemianeOPiksele(m, {100, 100}, {0, 0}));
    // No process has number 9, so the call refuses it and returns false.
    EXPECT_FALSE(PrzesunPrzemianeOPiksele(9, {100, 100}, {5, 0}));
}

TEST_F(Gestures, ElementDragSetsAnEndExactlyOrShiftsTheWhole)
{
    // In an element X1 and X2 hold the temperature and Y1 and Y2 the humidity in g/kg, whichever
    // way the axes lie.
    const int e = DodajElementRysunku(2, 0, 10, 10, 20);
    double t = 0, x = 0;
    EkranNaWykres(123, 207, t, x);
    // Mode 1 puts the first end exactly where the pointer was released, so the values are compared
    // without a tolerance; the other end stays.
    ASSERT_TRUE(ZakonczPrzeciaganieElementu(e, 1, 0, 10, 123, 207));
    EXPECT_DOUBLE_EQ(Elementy[e].X1, t);
    EXPECT_DOUBLE_EQ(Elementy[e].Y1, x);
    EXPECT_DOUBLE_EQ(Elementy[e].X2, 10);
    // The whole element: the difference from the press point on both ends.
    double t0 = 0, x0 = 0;
    EkranNaWykres(300, 300, t0, x0);
    // Mode 3 moves both ends by the same difference: 20 px right is +2 g/kg and 10 px up is +1 K,
    // so the second end goes from (10, 20) to (11, 22).
    ASSERT_TRUE(ZakonczPrzeciaganieElementu(e, 3, t0, x0, 320, 290));
    EXPECT_NEAR(Elementy[e].X2, 11, 1e-9);
    EXPECT_NEAR(Elementy[e].Y2, 22, 1e-9);
    EXPECT_NEAR(Elementy[e].X1, t + 1, 1e-9);
    EXPECT_FALSE(ZakonczPrzeciaganieElementu(5, 1, 0, 0, 1, 1));
}

TEST_F(Gestures, RubberBandWindowAndCrossingAndSmallBands)
{
    // A line wholly inside (100,100)-(300,200), one sticking out to the right.
    double t1, x1, t2, x2, t3, x3, t4, x4;
    EkranNaWykres(150, 150, t1, x1);
    EkranNaWykres(250, 160, t2, x2);
    EkranNaWykres(280, 150, t3, x3);
    EkranNaWykres(380, 150, t4, x4);
    const int wewnatrz = DodajElementRysunku(2, t1, x1, t2, x2);
    const int wystaje = DodajElementRysunku(2, t3, x3, t4, x4);
    // Dragged from left to right, the band takes only what lies wholly inside it. Dragged from
    // right to left over the same area, it also takes the line that merely crosses its edge.
    EXPECT_EQ(ZakonczRamkeZaznaczenia({100, 100}, {300, 200}, false), TKoniecRamki::Zaznaczono);
    EXPECT_TRUE(ZaznaczoneElementy[wewnatrz]);
    EXPECT_FALSE(ZaznaczoneElementy[wystaje]);
    EXPECT_TRUE(PominKlikniecie);
    EXPECT_EQ(ZakonczRamkeZaznaczenia({300, 200}, {100, 100}, false), TKoniecRamki::Zaznaczono);
    EXPECT_TRUE(ZaznaczoneElementy[wewnatrz]);
    EXPECT_TRUE(ZaznaczoneElementy[wystaje]);
    EXPECT_EQ(IleZaznaczonych, 2);
    // 6 px is a click: it clears unless Shift is held.
    EXPECT_EQ(ZakonczRamkeZaznaczenia({100, 100}, {106, 106}, true), TKoniecRamki::Nic);
    EXPECT_EQ(IleZaznaczonych, 2);
    EXPECT_EQ(ZakonczRamkeZaznaczenia({100, 100}, {106, 106}, false), TKoniecRamki::Wyczyszczono);
    EXPECT_EQ(IleZaznaczonych, 0);
}

TEST_F(Gestures, ShiftRightTogglesThePointUnderThePointer)
{
    const int a = punkt("A", 20, 0.010);
    int px = 0, py = 0;
    // The screen position is taken from the chart's own mapping, so the pointer hits the point
    // exactly; (5, 5) has nothing under it.
    WykresNaEkran(20, 10, px, py);
    ASSERT_TRUE(PrzelaczZaznaczeniePodKursorem(px, py));
    EXPECT_TRUE(ZaznaczonePunkty[a]);
    EXPECT_EQ(IleZaznaczonych, 1);
    ASSERT_TRUE(PrzelaczZaznaczeniePodKursorem(px, py));
    EXPECT_FALSE(ZaznaczonePunkty[a]);
    EXPECT_FALSE(PrzelaczZaznaczeniePodKursorem(5, 5));
}

TEST_F(Gestures, WidthBoxReadsAnIntegerWithinOneToThirty)
{
    // Numbers outside the range are pulled to the nearer limit, and text that is not a number
    // gives back the second argument, here 2.
    const struct { const char* tekst; int wynik; } przypadki[] = {{"45", 30}, {"0", 1}, {" 7 ", 7}, {"abc", 2}, {"", 2}};
    for (const auto& c : przypadki) EXPECT_EQ(GruboscZTekstu(c.tekst, 2), c.wynik) << c.tekst;
    const int e = DodajElementRysunku(3, 0, 0, 1, 1);
    // With nothing selected the width is kept only for drawing later elements: the existing one
    // stays at 2 and the chart does not count as changed.
    ZastosujGrubosc(5);
    EXPECT_EQ(GruboscRysowania, 5);
    EXPECT_EQ(Elementy[e].Grubosc, 2);
    EXPECT_FALSE(WykresZmieniony);
    WybranyElement = e;
    ZastosujGrubosc(6);
    EXPECT_EQ(Elementy[e].Grubosc, 6);
    EXPECT_TRUE(WykresZmieniony);
}

TEST_F(Gestures, ColourDialogPresetAndWhereTheColourGoes)
{
    punkt("A", 20, 0.010);
    punkt("B", 25, 0.010);
    przemiana("A", "B");
    // A process colour is stored one higher than its value, so black is kept as 1 and stays
    // distinct from 0. Reading must subtract the one and writing must add it.
    KoloryPrzemian[1] = 0x00FF00 + 1;
    WybranaPrzemiana = 1;
    EXPECT_EQ(KolorDlaDialogu(), 0x00FF00);
    ZastosujKolor(0x0000FF);
    EXPECT_EQ(KoloryPrzemian[1], 0x0000FF + 1);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(KolorRysowania, 255);

    // Without a selected process the colour goes to the drawing colour and its copy, and the chart
    // stays unmarked.
    WybranaPrzemiana = 0;
    WykresZmieniony = false;
    ZastosujKolor(0x123456);
    EXPECT_EQ(KolorRysowania, 0x123456);
    EXPECT_EQ(KopiaKoloruRysowania, 0x123456);
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(KolorDlaDialogu(), 0x123456);
}

TEST_F(Gestures, FontMarksTheChartEvenWithNothingSelected)
{
    ZastosujCzcionke("DejaVu Sans", 18, 0x00AA00, true, false);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(CzcionkaRysowania, "DejaVu Sans");
    EXPECT_EQ(RozmiarCzcionkiRysowania, 18);
    const int tekst = DodajElementRysunku(1, 0, 0, 0, 0);
    const int linia = DodajElementRysunku(2, 0, 0, 1, 1);
    ZaznaczoneElementy[tekst] = ZaznaczoneElementy[linia] = true;
    // The flags were set directly, so the count of selected items has to be brought up to date
    // before the command.
    PoliczZaznaczone();
    ZastosujCzcionke("Liberation Serif", 10, 0x0000AA, false, true);
    EXPECT_EQ(Elementy[tekst].Czcionka.str(), "Liberation Serif");
    EXPECT_TRUE(Elementy[tekst].Kursywa);
    EXPECT_EQ(Elementy[linia].Kolor, 0x0000AA);
    // The line takes the new colour but keeps the font it received when it was added.
    EXPECT_EQ(Elementy[linia].Czcionka.str(), "DejaVu Sans");
}

TEST_F(Gestures, EditorTextIsStoredOrDeletesAnEmptyElement)
{
    // Line breaks at the end are cut and those inside become a single \r. Longer text is cut to
    // 120 characters.
    EXPECT_EQ(TekstElementuZEdytora("a\r\nb\r\n\r\n"), "a\rb");
    EXPECT_EQ(TekstElementuZEdytora(QString(130, 'x')).size(), 120);
    const int e = DodajElementRysunku(1, 0, 0, 0, 0);
    ZapiszTekstElementu(e, "Hello\r\n");
    EXPECT_EQ(Elementy[e].Tekst.str(), "Hello");
    // Only a line break was typed, so nothing is left after the cut and the element is removed
    // instead of being stored empty.
    ZapiszTekstElementu(e, "\r\n");
    EXPECT_EQ(IleElementow, 0);
}

}  // namespace
