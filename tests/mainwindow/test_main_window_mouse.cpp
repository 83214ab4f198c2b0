// The chart surface's mouse and drawing tools driven headless through the main
// window's handlers: element drags with their undo, the pan and the fit, the
// rubber band, zones, and the tools with their cancel, dialogs and editor.
#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_elements.h"
#include "chart/point_commands.h"
#include "chart/pointer_constraints.h"
#include "chart/protractor.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "refresh_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Calls the window's mouse handlers directly with pixel positions and checks the global chart
// state they leave behind. Since drags, tools, selection and zones all live in globals, SetUp
// resets them before opening the window, and TearDown clears them again after closing it.
class MainWindowMouse : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        UstawieniaWykresu = TUstawieniaWykresu{};
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        StanGestow = TStanGestow{};
        RodzajNarzedzia = 0;
        PierwszyNaroznik = PrzesuwanieElementu = PominKlikniecie = false;
        WybranyElement = WybranyPunkt = WybranaPrzemiana = WybranyWspolczynnik = WybranaStrefa = 0;
        WyczyscZaznaczenie();
        ZapomnijNacisniecieSrodkowe();
        // The pointer constraints are off because the tests compare results with the exact
        // coordinates of a pixel.
        TrybSnap = TrybOrto = SkokPoSiatce = false;
        KolorRysowania = 255;
        GruboscRysowania = 2;
        WidokPowiekszony = false;
        OtworzOkno();
        form25->resize(1200, 800);
        form25->Komunikat = [](const QString&, const QString&) {};
        zegar = 10000;
        // Press intervals are measured with this clock, in milliseconds, so a test chooses between
        // a double press and two single ones by adding to zegar. The lambda captures the fixture,
        // which is why TearDown replaces it.
        ZegarOdczytuKursora = [this] { return zegar; };
        StanOknaGlownego.CheckBox10 = false;
        KatomierzWidoczny = false;
        form25->FormActivate();
        // Cleared last, so that opening and activating the window cannot leave the flag set and a
        // later true comes from the test's own action.
        WykresZmieniony = false;
    }
    void TearDown() override
    {
        ZamknijOkno();
        ZegarOdczytuKursora = [] { return std::int64_t(0); };
        RodzajNarzedzia = 0;
        PierwszyNaroznik = PrzesuwanieElementu = false;
        StanGestow = TStanGestow{};
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        IleStref = 0;
        RysowanieStrefy = false;
        IleWierzcholkowStrefy = 0;
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // Converts chart coordinates to a pixel, so tests need not know the scale. The result is in
    // whole pixels, so converting it back may not give exactly the same t and x.
    static QPoint Piksel(double t, double x)
    {
        int px = 0, py = 0;
        WykresNaEkran(t, x, px, py);
        return {px, py};
    }
    void nacisnij(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        form25->Image4MouseDown(b, k, p.x(), p.y());
    }
    void pusc(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        form25->Image4MouseUp(b, k, p.x(), p.y());
    }
    // The left button counts as held by default, which means a drag; pass Qt::NoButton for a
    // pointer that only hovers.
    void przesun(QPoint p, Qt::MouseButtons b = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier)
    {
        form25->Image4MouseMove(b, k, p.x(), p.y());
    }
    std::int64_t zegar = 0;
};

// ---- drags -------------------------------------------------------------------------

TEST_F(MainWindowMouse, ElementEndGoesExactlyToTheReleaseAndUndoBringsItBack)
{
    // Kind 2 from (10, 5) to (20, 10). The press below lands on its first end, so only X1 and Y1
    // may change.
    const int e = DodajElementRysunku(2, 10, 5, 20, 10);
    form25->FormActivate();
    const int cofniecia = IleCofniec;
    const QPoint koniec = Piksel(10, 5);
    // A press without a move changes nothing and records no undo step.
    nacisnij(koniec);
    EXPECT_TRUE(PrzesuwanieElementu);
    pusc(koniec);
    EXPECT_EQ(IleCofniec, cofniecia);
    EXPECT_EQ(Elementy[e].X1, 10);

    // One pixel off still grabs the end, and the checks below show that this offset is not carried
    // over: the end lands on the release pixel itself.
    nacisnij(koniec + QPoint(1, 1));  // a little off the end
    const QPoint cel = koniec + QPoint(40, -30);
    przesun(cel);
    pusc(cel);
    double t = 0, x = 0;
    // The expected value comes from the release pixel through the inverse conversion, which allows
    // an exact comparison instead of one with a tolerance.
    EkranNaWykres(cel.x(), cel.y(), t, x);
    EXPECT_DOUBLE_EQ(Elementy[e].X1, t);
    EXPECT_DOUBLE_EQ(Elementy[e].Y1, x);
    EXPECT_EQ(Elementy[e].X2, 20);
    EXPECT_TRUE(WykresZmieniony);
    // Press, move and release together make one undo step, so a single undo restores the element.
    EXPECT_EQ(IleCofniec, cofniecia + 1);
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(Elementy[e].Rodzaj, 2);  // shown again, not the kind of the drag's passing refresh
    EXPECT_EQ(Elementy[e].X1, 10);
    EXPECT_EQ(Elementy[e].Y1, 5);
}

TEST_F(MainWindowMouse, RubberBandSelectsWhatLiesInside)
{
    double t1, x1, t2, x2;
    // The element is built from pixels (150, 150) and (250, 170), so it lies wholly inside the
    // band drawn from (100, 100) to (300, 200) at any chart scale.
    EkranNaWykres(150, 150, t1, x1);
    EkranNaWykres(250, 170, t2, x2);
    const int e = DodajElementRysunku(2, t1, x1, t2, x2);
    form25->FormActivate();
    nacisnij({100, 100});
    ASSERT_TRUE(StanGestow.ramka);
    przesun({200, 150});
    przesun({300, 200});
    pusc({300, 200});
    EXPECT_TRUE(ZaznaczoneElementy[e]);
    EXPECT_EQ(IleZaznaczonych, 1);
    // A click in empty space clears it; with Shift it stays.
    nacisnij({100, 100});
    // A release 3 and 4 pixels from the press still counts as a click. Shift is passed only with
    // the release, so it is the release that decides whether the selection stays.
    pusc({103, 104}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(IleZaznaczonych, 1);
    nacisnij({100, 100});
    pusc({103, 104});
    EXPECT_EQ(IleZaznaczonych, 0);
}

TEST_F(MainWindowMouse, ShiftRightTogglesAPointWithoutAMenu)
{
    IlePunktow = 1;
    Wykres.Punkty[1].Nazwa = "A";
    Wykres.Punkty[1].T = 20;
    // The table holds X at a thousandth of the axis unit: 0.008 here is found at 8 on the chart,
    // as the press below shows.
    Wykres.Punkty[1].X = 0.008;
    PrzeliczPunkt(1);
    form25->FormActivate();
    int menu = 0;
    // Counts the requests for a menu instead of opening one.
    form25->PokazMenu = [&menu](QMenu*, QPoint) { ++menu; };
    nacisnij(Piksel(20, 8), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(ZaznaczonePunkty[1]);
    EXPECT_TRUE(form25->PominMenuKontekstowe);
    EXPECT_EQ(menu, 0);
}

TEST_F(MainWindowMouse, PanStopsAtMinusSixtySmallPansChangeNothingAndADoublePressFits)
{
    const int tmin = UstawieniaWykresu.UpDown1.Position, tmax = UstawieniaWykresu.UpDown2.Position;
    nacisnij({500, 300}, Qt::MiddleButton);
    ASSERT_TRUE(form25->PrzesuwanieWidoku);
    // A move of 1 and 2 pixels is too small to pan, so neither the range nor the zoom flag
    // changes.
    przesun({501, 302}, Qt::MiddleButton);
    pusc({501, 302}, Qt::MiddleButton);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, tmin);
    EXPECT_FALSE(WidokPowiekszony);

    // Keeps this press from pairing with the previous middle press as a double press.
    zegar += 1000;
    nacisnij({500, 100}, Qt::MiddleButton);
    przesun({500, 100 - 5000}, Qt::MiddleButton);  // upward: colder air comes into view
    pusc({500, 100 - 5000}, Qt::MiddleButton);
    EXPECT_FALSE(form25->PrzesuwanieWidoku);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, -60);
    // At the limit the whole range stops, not just its lower end: the upper end becomes -60 +
    // (tmax - tmin), so the scale is kept.
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position - UstawieniaWykresu.UpDown1.Position, tmax - tmin);
    EXPECT_TRUE(WidokPowiekszony);
    EXPECT_FALSE(OdswiezanieWidoku);

    zegar += 1000;
    nacisnij({500, 300}, Qt::MiddleButton);
    pusc({500, 300}, Qt::MiddleButton);
    // 300 ms after the previous press at the same spot makes a double press, which fits the view
    // on the press itself, with no release needed.
    zegar += 300;
    nacisnij({500, 300}, Qt::MiddleButton);
    EXPECT_FALSE(WidokPowiekszony);
    EXPECT_EQ(ZakresOsi.TMin, -30);
    EXPECT_EQ(ZakresOsi.TMax, 50);
    EXPECT_EQ(ZakresOsi.XMax, 25);
}

TEST_F(MainWindowMouse, ZonesAreDraggedUnlessPredefinedAndTakeAtMostFortyCorners)
{
    // One zone with three corners; the first, 20.0,5.0, is the one followed below as X[1] and
    // Y[1].
    ASSERT_EQ(WczytajStrefeZTekstu("VYSTREFA1\r\nA\t32768\t3\t20.0,5.0 22.0,6.0 21.0,8.0\r\n"), TWynikWczytaniaStrefy::Dodana);
    form25->FormActivate();
    // A zone is grabbed by its label. The position is read after FormActivate and moved 3 pixels
    // inwards to fall within the label.
    const QPoint etykieta = PolozeniaEtykietStref[1] + QPoint(3, 3);
    ASSERT_EQ(ZnajdzStrefePodKursorem(etykieta.x(), etykieta.y()), 1);
    // A predefined zone can still be selected, but the press starts no drag, so its corners stay
    // put.
    StrefyPredefiniowane[1] = true;
    nacisnij(etykieta);
    EXPECT_EQ(WybranaStrefa, 1);
    EXPECT_EQ(PrzesuwanaStrefa, 0);
    pusc(etykieta);
    EXPECT_EQ(Strefy[1].X[1], 20);

    StrefyPredefiniowane[1] = false;
    const int cofniecia = IleCofniec;
    nacisnij(etykieta);
    EXPECT_EQ(PrzesuwanaStrefa, 1);
    EXPECT_EQ(IleCofniec, cofniecia);  // the refresh without the zone recorded nothing
    double t0, x0, t1, x1;
    EkranNaWykres(etykieta.x(), etykieta.y(), t0, x0);
    EkranNaWykres(etykieta.x() + 30, etykieta.y() - 20, t1, x1);
    przesun(etykieta + QPoint(30, -20));
    pusc(etykieta + QPoint(30, -20));
    // The zone moves by the difference between the two converted pixels, not to the pointer, so
    // the place where the label was grabbed does not matter. The tolerance covers rounding in the
    // additions.
    EXPECT_NEAR(Strefy[1].X[1], 20 + (t1 - t0), 1e-9);
    EXPECT_NEAR(Strefy[1].Y[1], 5 + (x1 - x0), 1e-9);
    EXPECT_TRUE(Strefy[1].Widoczna);
    EXPECT_TRUE(WykresZmieniony);

    form25->SpeedButton32Click();
    // The presses run from x = 200 to x = 400 in steps of 5, all at different points; the
    // forty-first adds no corner.
    for (int i = 0; i < 41; ++i) nacisnij({200 + i * 5, 300});
    EXPECT_EQ(IleWierzcholkowStrefy, 40);
}

// ---- drawing tools ---------------------------------------------------------------------

TEST_F(MainWindowMouse, TextToolEditorEscapeAndEmptyFinish)
{
    form25->SpeedButton25Click();
    EXPECT_EQ(RodzajNarzedzia, 1);
    EXPECT_EQ(OstatnieNarzedzie, 25);
    // One press creates the element, ends the tool and opens the editor. The element therefore
    // exists before it has any text, and Escape has to remove it again.
    nacisnij({400, 300});
    ASSERT_EQ(IleElementow, 1);
    EXPECT_EQ(RodzajNarzedzia, 0);
    ASSERT_TRUE(form25->EdytorTekstu && !form25->EdytorTekstu->isHidden());
    EXPECT_EQ(form25->EdytorTekstu->pos(), form25->Image1->pos() + QPoint(400, 300));
    form25->EdytorTekstuElementuEsc();
    EXPECT_EQ(IleElementow, 0);
    EXPECT_TRUE(form25->EdytorTekstu->isHidden());

    form25->SpeedButton25Click();
    nacisnij({400, 300});
    form25->EdytorTekstu->setPlainText("Hot\nair");
    zegar += 500;
    nacisnij({600, 500});  // a press after 400 ms finishes the edit
    ASSERT_EQ(IleElementow, 1);
    // The editor's line feed is stored in the element as a carriage return.
    EXPECT_EQ(Elementy[1].Tekst.str(), "Hot\rair");
    EXPECT_TRUE(PominKlikniecie);

    form25->SpeedButton25Click();
    nacisnij({300, 300});
    // This is the second element; after it goes, the count of 1 is the "Hot" one from above.
    form25->EdytorTekstu->setPlainText("");
    form25->ZakonczEdycjeTekstuElementu();
    EXPECT_EQ(IleElementow, 1);  // the empty text took its element away
}

TEST_F(MainWindowMouse, BubbleEditorOpensBelowRightOfItsCorner)
{
    form25->SpeedButton33Click();
    nacisnij({300, 400});
    EXPECT_TRUE(PierwszyNaroznik);
    nacisnij({420, 300});
    ASSERT_EQ(IleElementow, 1);
    EXPECT_EQ(Elementy[1].Rodzaj, 7);
    ASSERT_TRUE(form25->EdytorTekstu && !form25->EdytorTekstu->isHidden());
    // The place is worked out from the element's stored second corner, converted back to a pixel,
    // and not from the press position.
    const QPoint rog = Piksel(Elementy[1].X2, Elementy[1].Y2);
    EXPECT_EQ(form25->EdytorTekstu->pos(), form25->Image1->pos() + rog + QPoint(12, 12));
}

TEST_F(MainWindowMouse, RightPressCancelsAfterTheFirstCornerAndShowsTheMenuBefore)
{
    // Counts menus across both right presses: the first opens one and keeps the tool, the second
    // drops the started shape and must leave the count at 1.
    int menu = 0;
    form25->PokazMenu = [&menu](QMenu*, QPoint) { ++menu; };
    form25->SpeedButton28Click();
    nacisnij({300, 300}, Qt::RightButton);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(RodzajNarzedzia, 3);
    nacisnij({300, 300});
    EXPECT_TRUE(PierwszyNaroznik);
    // No button is held between the two corners, since the shape is placed by two separate presses
    // and not by a drag.
    przesun({350, 340}, Qt::NoButton);
    nacisnij({350, 340}, Qt::RightButton);
    EXPECT_FALSE(PierwszyNaroznik);
    EXPECT_EQ(RodzajNarzedzia, 0);
    EXPECT_EQ(IleElementow, 0);
    EXPECT_EQ(menu, 1);

    // With 200 elements the tool ends and adds nothing.
    IleElementow = MaksElementow;
    // Elements are numbered from 1, so the last valid index is MaksElementow itself.
    for (int i = 1; i <= MaksElementow; ++i) Elementy[i].Rodzaj = 3;
    form25->SpeedButton28Click();
    nacisnij({300, 300});
    nacisnij({320, 330});
    EXPECT_EQ(IleElementow, MaksElementow);
    EXPECT_EQ(RodzajNarzedzia, 0);
}

TEST_F(MainWindowMouse, ShapeToolAddsTheElementWithTheDrawingDefaults)
{
    // Colour and width are chosen before the tool, because the element takes them over when its
    // second corner is placed.
    KolorRysowania = 0x00AA00;
    form25->ComboBox7->setCurrentText("4");
    form25->ComboBox7Change();
    form25->SpeedButton37Click();
    nacisnij({300, 300});
    nacisnij({400, 250});
    ASSERT_EQ(IleElementow, 1);
    EXPECT_EQ(Elementy[1].Rodzaj, 2);
    EXPECT_EQ(Elementy[1].Tekst.str(), "SHR");
    EXPECT_EQ(Elementy[1].RozmiarCzcionki, 12);
    EXPECT_EQ(Elementy[1].Kolor, 0x00AA00);
    EXPECT_EQ(Elementy[1].Grubosc, 4);
    EXPECT_EQ(WybranyElement, 1);
    // The flag serves one element only: once that is added, the next shape does not inherit it.
    EXPECT_FALSE(LiniaSHR);
}

TEST_F(MainWindowMouse, WidthColourAndFontCommands)
{
    // Widths are held between 1 and 30: 45 becomes 30 and 0 becomes 1. Text that is no number also
    // gives 1, and spaces around a number are ignored.
    const struct { const char* tekst; int grubosc; } szerokosci[] = {{"45", 30}, {"0", 1}, {"abc", 1}, {" 6 ", 6}};
    for (const auto& c : szerokosci) {
        form25->ComboBox7->setCurrentText(c.tekst);
        form25->ComboBox7Change();
        EXPECT_EQ(GruboscRysowania, c.grubosc) << c.tekst;
    }

    IlePunktow = 2;
    Wykres.Punkty[1].Nazwa = "A";
    Wykres.Punkty[2].Nazwa = "B";
    Wykres.Punkty[1].T = 20;
    Wykres.Punkty[2].T = 25;
    IlePrzemian = 1;
    Wykres.Przemiany[1].Nazwa = "P";
    Wykres.Przemiany[1].Punkt1 = "A";
    Wykres.Przemiany[1].Punkt2 = "B";
    // A process colour is stored one higher than its value. The dialog must therefore be offered
    // 0x00FF00, and its answer 0x0000FF is stored as 0x0000FF + 1.
    KoloryPrzemian[1] = 0x00FF00 + 1;
    WybranaPrzemiana = 1;
    int pokazany = -1;
    // The parameter works both ways: it brings the current colour in and takes the chosen one out,
    // and returning true accepts the choice.
    form25->WyborKoloru = [&](int& k) {
        pokazany = k;
        k = 0x0000FF;
        return true;
    };
    form25->SpeedButton31Click();
    EXPECT_EQ(pokazany, 0x00FF00);
    EXPECT_EQ(KoloryPrzemian[1], 0x0000FF + 1);

    // With no process selected the chosen colour only becomes the drawing default, so the chart
    // does not count as changed.
    WybranaPrzemiana = 0;
    WykresZmieniony = false;
    form25->SpeedButton31Click();
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(KolorRysowania, 0x0000FF);
    // Unlike the drawing colour above, an accepted font size marks the chart as changed.
    form25->WyborCzcionki = [](QFont& f) {
        f.setPointSize(20);
        return true;
    };
    form25->SpeedButton30Click();
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(RozmiarCzcionkiRysowania, 20);
}

TEST_F(MainWindowMouse, ADoublePressOnATextEditsItASlowOneDragsIt)
{
    // A text element has a single anchor, so both of its corners are the same point.
    const int e = DodajElementRysunku(1, 10, 10, 10, 10);
    Elementy[e].Tekst = "Note";
    form25->FormActivate();
    const QPoint p = Piksel(10, 10) + QPoint(4, 4);
    int czesc = 0;
    // Confirms that the pixel really hits the text, so a later failure points to the timing of the
    // presses and not to a miss.
    ASSERT_EQ(ZnajdzElementPodKursorem(p.x(), p.y(), czesc), e);
    nacisnij(p);
    pusc(p);
    // 700 ms is too long for a double press, so the second press begins a drag. The third comes
    // 300 ms after the second and opens the editor instead.
    zegar += 700;
    nacisnij(p);
    EXPECT_TRUE(PrzesuwanieElementu);
    // The editor pointer may still be null before its first use, so it is tested before
    // isHidden().
    EXPECT_FALSE(form25->EdytorTekstu && !form25->EdytorTekstu->isHidden());
    pusc(p);
    zegar += 300;
    nacisnij(p);
    ASSERT_TRUE(form25->EdytorTekstu && !form25->EdytorTekstu->isHidden());
    EXPECT_EQ(form25->EdytorTekstu->toPlainText(), "Note");
    EXPECT_FALSE(PrzesuwanieElementu);
}

}  // namespace
