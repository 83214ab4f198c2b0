// Drawing elements: adding and deleting with their selection flags, the text
// size by the shown span, bubble boxes, the hit test of each kind, the rubber
// band in window and crossing mode, automatic point bubbles, the white page,
// and renders in both themes.
#include "chart/chart_fixture.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/redraw.h"
#include "chart/theme.h"
#include "chart/view.h"

#include <QDir>
#include <QFontMetrics>

namespace {

// Exercises the table of drawn elements and what depends on it: selection, hit test, rubber band,
// bubbles and rendering. Elements count from 1, and adding returns the new index or 0 when the
// table is full. Selection flags sit in separate tables under the same indexes, so deleting has to
// shift both together. The fixture clears the selection before and after each test and sets a
// fixed view, which lets tests place elements by pixel.
class DrawingElements : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        TrybBialejKartki = false;
        WyczyscZaznaczenie();
        WybranyElement = 0;
        UstawStalyWidok();
    }
    void TearDown() override
    {
        WyczyscZaznaczenie();
        TrybBialejKartki = false;
        ChartTest::TearDown();
    }
    // An element between two pixels of the test layout.
    static int element(int rodzaj, int px1, int py1, int px2, int py2)
    {
        // Reverses the fixed view, in which 10 px make 1 °C or 1 g/kg, humidity 0 lies at pixel 20
        // across and -10 °C at pixel 480 down. Pixel (120, 380) thus becomes 10 g/kg and 0 °C.
        // Temperature goes first in each pair.
        return DodajElementRysunku(rodzaj, -10 + (480 - py1) / 10.0, (px1 - 20) / 10.0, -10 + (480 - py2) / 10.0,
                                   (px2 - 20) / 10.0);
    }
    static int bubbles(const QString& tekst)
    {
        int n = 0;
        // The condition counts as 0 or 1, so this sums the bubbles whose text matches exactly.
        for (int i = 1; i <= IleElementow; ++i) n += Elementy[i].Rodzaj == 7 && Elementy[i].Tekst == tekst;
        return n;
    }
};

TEST_F(DrawingElements, AddingStopsAtTwoHundredAndDeletingMovesFlags)
{
    KolorRysowania = 0x00FF00;
    GruboscRysowania = 5;
    for (int i = 1; i <= 199; ++i) ASSERT_EQ(DodajElementRysunku(2, 0, 0, 1, 1), i);
    EXPECT_EQ(DodajElementRysunku(3, 1, 2, 3, 4), 200);
    EXPECT_EQ(Elementy[200].Kolor, 0x00FF00);
    EXPECT_EQ(Elementy[200].Grubosc, 5);
    EXPECT_EQ(Elementy[200].Czcionka.str(), "Tahoma");
    EXPECT_FALSE(Elementy[200].Podkreslenie);
    // A full copy of the table, to show that the refused addition changes no entry.
    const auto przed = Elementy;
    EXPECT_EQ(DodajElementRysunku(2, 0, 0, 1, 1), 0);
    EXPECT_EQ(IleElementow, 200);
    EXPECT_TRUE(Elementy == przed);
    KolorRysowania = 255;
    GruboscRysowania = 2;

    WyczyscTabeleWykresu();
    // The line width doubles as a name tag here: element i gets width i, so it can be recognised
    // after the shift.
    for (int i = 1; i <= 5; ++i) Elementy[DodajElementRysunku(2, i, 0, i, 1)].Grubosc = i;
    ZaznaczoneElementy[4] = ZaznaczoneElementy[5] = true;
    // The flags were written directly, so the count of selected items has to be brought up to
    // date.
    PoliczZaznaczone();
    WybranyElement = 5;
    // Elements 4 and 5 move to 3 and 4. Their flags and the current element, 5, must move along,
    // and the freed place 5 is emptied.
    UsunElementRysunku(3);
    EXPECT_EQ(IleElementow, 4);
    EXPECT_EQ(WybranyElement, 4);
    EXPECT_EQ(Elementy[3].Grubosc, 4);
    EXPECT_TRUE(ZaznaczoneElementy[3] && ZaznaczoneElementy[4]);
    EXPECT_FALSE(ZaznaczoneElementy[5]);
    EXPECT_EQ(Elementy[5].Rodzaj, 0);
    EXPECT_EQ(IleZaznaczonych, 2);
    // Element 4 is now the current one; once it is deleted, nothing is current.
    UsunElementRysunku(4);
    EXPECT_EQ(WybranyElement, 0);
    UsunElementRysunku(9);  // out of range: nothing
    EXPECT_EQ(IleElementow, 3);
}

TEST_F(DrawingElements, TextSizeFollowsTheTemperatureSpan)
{
    // The factor is 80 / span, kept between 1 and 4: a span of 40 doubles 14 to 28, 20 gives 56,
    // and 10 would give 112 but stops at 56. A span of 100 does not shrink the text.
    const struct { int span, rozmiar; } przypadki[] = {{80, 14}, {100, 14}, {40, 28}, {20, 56}, {10, 56}};
    for (const auto& c : przypadki) {
        ZakresOsi.TMin = 0;
        ZakresOsi.TMax = c.span;
        EXPECT_EQ(RozmiarTekstuElementu(14), c.rozmiar) << c.span;
    }
}

TEST_F(DrawingElements, AnEmptyBubbleIsSixtyFourPixelsWideAndOneLineHigh)
{
    const int n = element(7, 100, 300, 200, 200);
    TElementRysunku& e = Elementy[n];
    e.RozmiarCzcionki = 14;
    const QRect r = RysujDymekKomentarza(e, 100, 300, 200, 200);
    // 14 pt is about 19 px at 96 dpi (14 · 96 / 72 = 18.7).
    const int h = QFontMetrics(CzcionkaWykresu("Tahoma", 19)).height();
    EXPECT_EQ(r.right() - r.left(), 64);
    // One text line plus 24 px of margin. A carriage return starts a second line, which adds just
    // one more line height.
    EXPECT_EQ(r.bottom() - r.top(), h + 24);
    e.Tekst = QString("one\rtwo");
    const QRect dwie = RysujDymekKomentarza(e, 100, 300, 200, 200);
    EXPECT_EQ(dwie.bottom() - dwie.top(), 2 * h + 24);
}

TEST_F(DrawingElements, HitTestByKind)
{
    // The expected part of the element: 0 for a miss, 1 and 2 for the handles at its first and
    // second end, 3 for the body.
    struct Przypadek { int x, y, czesc; };
    // Ellipse 100 × 50 with its box at (100, 100)–(200, 150).
    element(4, 100, 100, 200, 150);
    int czesc = 0;
    // The centre is a miss because only the outline can be grabbed. The last two places lie off
    // the curve, near the corners of the box, where the handles take over.
    for (const Przypadek& c : {Przypadek{150, 125, 0}, {200, 125, 3}, {150, 100, 3}, {101, 101, 1}, {199, 150, 2}}) {
        const int n = ZnajdzElementPodKursorem(c.x, c.y, czesc);
        EXPECT_EQ(czesc, c.czesc) << c.x << "," << c.y;
        EXPECT_EQ(n, c.czesc ? 1 : 0) << c.x << "," << c.y;
    }
    // A 4-px-wide ellipse has no body, only its handles.
    WyczyscTabeleWykresu();
    element(4, 300, 100, 304, 300);
    EXPECT_EQ(ZnajdzElementPodKursorem(302, 200, czesc), 0);
    EXPECT_EQ(ZnajdzElementPodKursorem(300, 100, czesc), 1);
    // A rectangle: its outline within width + 4, not its middle.
    WyczyscTabeleWykresu();
    element(3, 100, 100, 300, 200);
    // The top edge is at 100 and the width is 2, so 2 + 4 = 6 px still count: 106 hits and 107
    // does not.
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 106, czesc), 1);
    EXPECT_EQ(czesc, 3);
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 107, czesc), 0);
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 150, czesc), 0);
    // A text: 240 px to the right, 44 px down, 84 px with one CR.
    WyczyscTabeleWykresu();
    // A text uses only its first point, so the second pair is irrelevant.
    const int t = element(1, 100, 100, 0, 0);
    // 340 is 240 px right of the start and still hits. Further down, 145 is 45 px below and
    // misses, while with two lines the limit moves to 184.
    EXPECT_EQ(ZnajdzElementPodKursorem(340, 120, czesc), t);
    EXPECT_EQ(ZnajdzElementPodKursorem(341, 120, czesc), 0);
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 145, czesc), 0);
    Elementy[t].Tekst = QString("a\rb");
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 184, czesc), t);
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 185, czesc), 0);
    // A bubble: a fixed area from its box's corner (px2, py2).
    WyczyscTabeleWykresu();
    element(7, 50, 400, 200, 200);
    // The area runs from 6 px before the corner to 180 px right and 90 px below it, limits
    // included. Only hit or miss is compared here, not the part.
    for (const Przypadek& c : {Przypadek{194, 194, 3}, {380, 290, 3}, {381, 250, 0}, {250, 291, 0}})
        EXPECT_EQ(ZnajdzElementPodKursorem(c.x, c.y, czesc) != 0, c.czesc != 0) << c.x << "," << c.y;
    // The newest element wins.
    element(2, 150, 250, 250, 250);
    EXPECT_EQ(ZnajdzElementPodKursorem(200, 250, czesc), 2);
    // A segment of zero length is treated as a point, with no division by its length.
    EXPECT_DOUBLE_EQ(OdlegloscOdOdcinkaPikseli(0, 5, 0, 0, 0, 0), 5);
    // Beyond the end the distance is taken to the end point (10, 0), not to the extended line.
    EXPECT_DOUBLE_EQ(OdlegloscOdOdcinkaPikseli(15, 4, 0, 0, 10, 0), std::hypot(5, 4));
}

TEST_F(DrawingElements, RubberBandWindowAndCrossing)
{
    // The first line lies wholly within the band used below; the second sticks out on the right,
    // at 320.
    const int a = element(2, 120, 120, 280, 180);
    const int b = element(2, 120, 120, 320, 180);
    // Dragged from left to right the band takes only what lies wholly inside; from right to left
    // it also takes what it merely crosses.
    ZaznaczWProstokacie(100, 100, 300, 200, false);
    EXPECT_TRUE(ZaznaczoneElementy[a]);
    EXPECT_FALSE(ZaznaczoneElementy[b]);
    EXPECT_EQ(IleZaznaczonych, 1);
    ZaznaczWProstokacie(300, 200, 100, 100, false);
    EXPECT_TRUE(ZaznaczoneElementy[a] && ZaznaczoneElementy[b]);

    // Points (hidden too) and drawn processes; Shift keeps what was selected.
    punkt("H", -10 + (480 - 400) / 10.0, (400 - 20) / 10.0 / 1000);
    Wykres.Punkty[1].Ukryty = true;
    punkt("K", -10 + (480 - 420) / 10.0, (420 - 20) / 10.0 / 1000);
    Wykres.Przemiany[przemiana("H", "K")].Rysuj = false;
    WyczyscZaznaczenie();
    ZaznaczoneElementy[a] = true;
    PoliczZaznaczone();
    // The last argument stands for Shift. The hidden point is taken, but the process that is not
    // drawn is left out.
    ZaznaczWProstokacie(380, 380, 450, 450, true);
    EXPECT_TRUE(ZaznaczonePunkty[1] && ZaznaczonePunkty[2]);
    EXPECT_FALSE(ZaznaczonePrzemiany[1]);
    EXPECT_TRUE(ZaznaczoneElementy[a]);
    Wykres.Przemiany[1].Rysuj = true;
    ZaznaczWProstokacie(380, 380, 450, 450, false);
    EXPECT_TRUE(ZaznaczonePrzemiany[1]);
    EXPECT_FALSE(ZaznaczoneElementy[a]);
    // Two points and their process; the line selected earlier was dropped because Shift was not
    // held.
    EXPECT_EQ(IleZaznaczonych, 3);
    PrzelaczZaznaczenieElementu(b);
    EXPECT_EQ(IleZaznaczonych, 4);
}

TEST_F(DrawingElements, PointBubblesPlacedReplacedAndStyled)
{
    ZakresOsi = TZakresOsi{40, -10, 20, 0};
    punkt("P", 20, 0.008);
    DodajDymekPunktu("P", "note", 1, 1);
    ASSERT_EQ(IleElementow, 1);
    // The offset is a share of the axis range: 8 °C is 16 % of the 50 °C shown.
    EXPECT_DOUBLE_EQ(Elementy[1].X2, 28);
    EXPECT_DOUBLE_EQ(Elementy[1].Y2, 8);
    EXPECT_EQ(Elementy[1].Znacznik, 777);
    EXPECT_TRUE(Elementy[1].Podkreslenie);
    EXPECT_EQ(Elementy[1].Grubosc, 2);

    DodajDymekPunktu("P", "other", 0, 1);
    // The shift is 2.2 % of each range, 1.1 °C and 0.44 g/kg, towards the middle of the chart: 20
    // - 1.1 and 8 + 0.44.
    EXPECT_NEAR(Elementy[2].X2, 18.9, 1e-12);
    EXPECT_NEAR(Elementy[2].Y2, 8.44, 1e-12);
    punkt("C", 15, 0.010);  // the centre of the ranges
    DodajDymekPunktu("C", "centre", 0, 1);
    // At the middle itself the temperature is not above the centre, so the shift goes upwards: 15
    // + 1.1.
    EXPECT_NEAR(Elementy[3].X2, 16.1, 1e-12);

    // A bubble the user drew with that text hands its style to the new one.
    Elementy[1].Czcionka = "Arial";
    Elementy[1].RozmiarCzcionki = 20;
    Elementy[1].Pogrubienie = Elementy[1].Kursywa = true;
    Elementy[1].Kolor = 0x0000FF;
    // The old bubble with this text is replaced, not joined by a second one, and the new one goes
    // to the end of the table.
    DodajDymekPunktu("P", "note", 1, 1);
    EXPECT_EQ(bubbles("note"), 1);
    const TElementRysunku& e = Elementy[IleElementow];
    EXPECT_EQ(e.Czcionka.str(), "Arial");
    EXPECT_EQ(e.RozmiarCzcionki, 20);
    EXPECT_TRUE(e.Pogrubienie && e.Kursywa);
    EXPECT_EQ(e.Kolor, 0x0000FF);

    // The names must match exactly; a text over 120 characters is stored cut and never found again.
    DodajDymekPunktu("p", "x", 0, 1);
    DodajDymekPunktu(" ", "x", 0, 1);
    const int ile = IleElementow;
    const QString dlugi(130, u'a');
    DodajDymekPunktu("P", dlugi, 0, 1);
    DodajDymekPunktu("P", dlugi, 0, 1);
    EXPECT_EQ(IleElementow, ile + 2);

    // The climate map's remembered style for its text.
    StylDymkowEkstremow[1] = TStylDymka{"Winter", 0x808080, "Arial", 9, true, false};
    // No bubble with this text exists yet, so the style can only come from the remembered entry.
    DodajDymekPunktu("P", "Winter", 0, 1);
    EXPECT_EQ(Elementy[IleElementow].Kolor, 0x808080);
    EXPECT_EQ(Elementy[IleElementow].RozmiarCzcionki, 9);
    StylDymkowEkstremow[1] = TStylDymka{};
}

TEST_F(DrawingElements, WhitePageHidesMarkedBubblesAndRendersInBothThemes)
{
    element(2, 100, 100, 300, 200);
    element(3, 320, 60, 480, 160);
    element(4, 60, 260, 200, 340);
    element(5, 250, 400, 400, 300);
    const int t = element(1, 80, 380, 0, 0);
    Elementy[t].Tekst = QString("Text\rtwo lines");
    Elementy[t].Kolor = 0x800000;
    punkt("P", 10, 0.025);
    DodajDymekPunktu("P", "Automatic bubble", 2, 1);
    const int d = element(7, 420, 420, 450, 250);
    Elementy[d].Tekst = QString("User bubble");
    WybranyElement = 1;
    // One element is current and another selected, so both kinds of marking appear in the saved
    // pictures.
    ZaznaczoneElementy[3] = true;
    PoliczZaznaczone();
    for (bool ciemny : {false, true}) {
        // The theme's colours and the dark flag are separate globals, so both are switched here
        // and both put back afterwards.
        UstawKoloryWykresuMotywu(ciemny);
        CiemnyMotyw = ciemny;
        ObrazWykresu.fill(ciemny ? Qt::black : Qt::white);
        RysujElementyRysunku();
        EXPECT_TRUE(ObrazWykresu.save(QDir::currentPath() + (ciemny ? "/chart_elements_dark.png" : "/chart_elements_light.png")));
    }
    UstawKoloryWykresuMotywu(false);
    CiemnyMotyw = false;

    // On the white page the marked bubble goes and comes back.
    const auto obraz = [](bool bialy) {
        TrybBialejKartki = bialy;
        ObrazWykresu.fill(Qt::white);
        RysujElementyRysunku();
        return ObrazWykresu.copy();
    };
    const QImage zwykly = obraz(false), bialy = obraz(true);
    EXPECT_NE(zwykly, bialy);
    const int n = IleElementow;
    // Runs backwards because each deletion moves the later elements down; going forwards would
    // skip the one after a deleted bubble.
    for (int i = n; i >= 1; --i)
        if (Elementy[i].Znacznik == 777) UsunElementRysunku(i);
    // With the marked bubbles really deleted, the normal page must equal the white page drawn
    // earlier. This shows that the white page leaves out those bubbles and changes nothing else.
    EXPECT_EQ(obraz(false), bialy);
    TrybBialejKartki = false;
}

// Selection marks keep inside the GDI bounds: right and bottom edges excluded.
TEST_F(DrawingElements, SelectionMarksStayInsideTheirBounds)
{
    // The point is added but not drawn, so the marks are the only pixels that can differ later.
    const int k = punkt("K", 20, 0.020);
    ZaznaczonePunkty[k] = true;
    PoliczZaznaczone();
    int px, py;
    PunktNaEkran(Wykres.Punkty[k], px, py);
    const QImage przed = ObrazWykresu.copy();
    RysujElementyRysunku();
    // Grows to enclose each changed pixel. A null rectangle at the end would mean that no mark was
    // drawn, which would let the limits below pass for nothing.
    QRect zmiany;
    for (int y = 0; y < przed.height(); ++y)
        for (int x = 0; x < przed.width(); ++x)
            if (przed.pixel(x, y) != ObrazWykresu.pixel(x, y)) zmiany |= QRect(x, y, 1, 1);
    ASSERT_FALSE(zmiany.isEmpty());
    // Nine pixels each way with the far edges left out: from 9 before the point to 8 after it.
    EXPECT_GE(zmiany.left(), px - 9);
    EXPECT_GE(zmiany.top(), py - 9);
    EXPECT_LE(zmiany.right(), px + 8);
    EXPECT_LE(zmiany.bottom(), py + 8);
}

TEST_F(DrawingElements, AHiddenPictureIsNeitherBandedNorMarked)
{
    // A plain object with a visible property is enough, since the selection and drawing ask the
    // picture's control for that property.
    QObject kontrolka;
    kontrolka.setProperty("visible", false);
    Obrazy[1].Jest = true;
    // The picture lies wholly inside the band, so only its visibility can keep it from being
    // selected.
    Obrazy[1].Granice = QRect(150, 150, 40, 30);
    Obrazy[1].Obraz = &kontrolka;
    ZaznaczWProstokacie(100, 100, 300, 300, false);
    EXPECT_FALSE(ZaznaczoneObrazy[1]);
    kontrolka.setProperty("visible", true);
    ZaznaczWProstokacie(100, 100, 300, 300, false);
    EXPECT_TRUE(ZaznaczoneObrazy[1]);

    kontrolka.setProperty("visible", false);  // selected, then hidden: no frame
    const QImage przed = ObrazWykresu.copy();
    RysujElementyRysunku();
    // Four pixels outside the picture's corner, where a selection frame would leave a trace.
    EXPECT_EQ(ObrazWykresu.pixel(146, 146), przed.pixel(146, 146));
    EXPECT_EQ(ObrazWykresu, przed);
    // The entry points to a local object, so it must be emptied before that object is destroyed.
    Obrazy[1] = TObrazNaWykresie{};
}

}  // namespace
