// The main window's refresh and hover driven headless: the read-out labels under
// the pointer, the point hover's reach, the crosshair following the pointer and
// hiding on request, and a bad pressure text reported once.
#include "analysis/block_diagram_drawing.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/point_labels.h"
#include "chart/protractor.h"
#include "chart/table_box.h"
#include "chart/view.h"
#include "refresh_windows.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "core/interface_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Each test gets a fresh main window, emptied chart tables and a clock it controls. The chart
// state lives outside the window, so SetUp puts it in a known state before the window opens and
// TearDown puts it back after the window closes. Tests call the window's handlers directly and
// then read its labels, cursors and frames.
class MainWindowHover : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        OtworzOkno();
        form25->resize(1000, 760);
        // Messages are collected as "title|text", so a test can count them and compare their
        // wording.
        form25->Komunikat = [this](const QString& tytul, const QString& tekst) { komunikaty << tytul + "|" + tekst; };
        zegar = 0;
        // The clock moves on 20 ms each time it is asked, more than the 15 ms read-out limit, so
        // successive moves are all read. Starting the last read-out at -1000 lets the first move
        // through too: 20 - (-1000) = 1020 ms.
        OstatniOdczytKursora = -1000;
        ZegarOdczytuKursora = [this] { return zegar += 20; };
    }
    void TearDown() override
    {
        // The window goes first, while the clock it may ask still exists. The clock is replaced
        // next, because its lambda holds a pointer to this fixture and must not outlive it.
        ZamknijOkno();
        ZegarOdczytuKursora = [] { return std::int64_t(0); };
        BezCelownika = false;
        TrybEksportuObrazu = false;
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // The fixed view of the read-out: Mollier, 10 px per unit, TMin −10, XMin 0,
    // image height 660, 101325 Pa, protractor out of the way.
    static void WidokOdczytu()
    {
        // With these values pixel (120, 290) is 10 g/kg and 25 °C: (120 - 20 px margin) / 10 = 10,
        // and (660 - 290 - 20) / 10 - 10 = 25. Drawing the window places its own view, so this
        // must be called again after any activation or redraw and before a move that relies on
        // fixed pixels.
        StanOknaGlownego.ComboBox2 = 0;
        ZakresOsi = TZakresOsi{40, -10, 50, 0};
        SkalaPozioma = SkalaPionowa = 10;
        WysokoscWykresu = 660;
        CisnienieBarometryczne = 101325;
        ObszarKatomierza = QRect();
        PrzyciskPinezkiKatomierza = QRect();
        WskazowkaAktywna = false;
    }
    // Looks the label up by its object name and uses the result at once, so the name must belong
    // to a QLabel inside the window.
    QString etykieta(const char* nazwa) const { return form25->findChild<QLabel*>(nazwa)->text(); }

    QStringList komunikaty;
    std::int64_t zegar = 0;
};

TEST_F(MainWindowHover, ReadOutUnderThePointer)
{
    WidokOdczytu();
    form25->Image4MouseMove(Qt::NoButton, 120, 290);  // 10 g/kg, 25 °C
    // Labels 25 and 26 add up to the set pressure: 1603,4 + 99721,6 = 101325 Pa. Changing the
    // pressure in the fixed view changes these texts.
    const std::pair<const char*, const char*> oczekiwane[] = {
        {"Label2", "10"},     {"Label4", "25"},       {"Label10", "50,6"},    {"Label13", "1,177"}, {"Label16", "50,7"},
        {"Label25", "1603,4"}, {"Label26", "99721,6"}, {"Label27", "14,1"}, {"Label28", "17,9"}};
    for (const auto& [nazwa, tekst] : oczekiwane) EXPECT_EQ(etykieta(nazwa), QString(tekst)) << nazwa;
    EXPECT_EQ(StanBiezacy.T, 25);

    // The next move within 15 ms reads nothing.
    ZegarOdczytuKursora = [this] { return zegar += 5; };
    // The clock now adds only 5 ms, so this move falls inside the limit. Had it been read, x = 220
    // would give (220 - 20) / 10 = 20 and Label2 would no longer show 10.
    form25->Image4MouseMove(Qt::NoButton, 220, 290);
    EXPECT_EQ(etykieta("Label2"), QString("10"));
}

// The unit switch rewrites the read-out of the last pointer place at once: the
// numbers never stand in the old system under the new units.
TEST_F(MainWindowHover, UnitSwitchShowsTheLastReadOutInTheNewUnitsWithoutAMove)
{
    WidokOdczytu();
    // Switching before any pointer move must leave the labels empty instead of converting a place
    // that was never read.
    EXPECT_TRUE(form25->UstawUkladJednostek(1));
    EXPECT_EQ(etykieta("Label25"), QString()) << "no read-out yet: nothing to show";
    EXPECT_TRUE(form25->UstawUkladJednostek(0));

    WidokOdczytu();  // the switch's redraw placed the view for the window
    form25->Image4MouseMove(Qt::NoButton, 120, 290);  // 10 g/kg, 25 °C
    ASSERT_EQ(etykieta("Label25"), QString("1603,4"));
    ASSERT_TRUE(form25->UstawUkladJednostek(1));
    // The same place in the other units: 10 g/kg becomes 70 grains per pound, 25 °C becomes 77 °F,
    // and Label16 keeps 50,7. The conversion has to start from the unrounded value: the shown 17,9
    // °C would give 64,2, while Label28 expects 64,3.
    const std::pair<const char*, const char*> ip[] = {
        {"Label2", "70"},       {"Label4", "77"},        {"Label10", "29,4"}, {"Label13", "0,073"}, {"Label16", "50,7"},
        {"Label25", "0,4735"}, {"Label26", "29,4478"}, {"Label27", "57,4"}, {"Label28", "64,3"}};
    for (const auto& [nazwa, tekst] : ip)
        EXPECT_EQ(etykieta(nazwa).toStdString(), std::string(tekst)) << nazwa;
    EXPECT_EQ(etykieta("Label29"), QString("inHg"));

    // Switching back must give the first texts again, so no rounding from the other system may
    // stay in the stored read-out.
    ASSERT_TRUE(form25->UstawUkladJednostek(0));
    EXPECT_EQ(etykieta("Label25"), QString("1603,4"));
    EXPECT_EQ(etykieta("Label13"), QString("1,177"));
}

TEST_F(MainWindowHover, PointHoverReachesExactlyItsTolerances)
{
    // Offsets are in kg/kg and °C. The limits themselves still count as a hit, on both sides:
    // 0.00015 kg/kg is 0.15 g/kg, or 1.5 px in the fixed view, and 0.3 °C is 3 px. The two misses
    // each break one limit while the other offset is zero, so both axes are checked separately.
    struct { double dx, dt; bool punkt; } przypadki[] = {
        {0.00015, 0.3, true}, {-0.00015, -0.3, true}, {0.0002, 0, false}, {0, 0.31, false}};
    for (const auto& c : przypadki) {
        WidokOdczytu();
        IlePunktow = 1;
        Wykres.Punkty[1].Nazwa = "A";
        Wykres.Punkty[1].X = 0.010 + c.dx;
        Wykres.Punkty[1].T = 25 + c.dt;
        PrzeliczPunkt(1);
        // Both results are cleared before each move, otherwise a hit from the previous case could
        // pass for a hit in this one.
        form25->PokazanyKursorWlasny = 0;
        PunktPodKursorem = 0;
        form25->Image4MouseMove(Qt::NoButton, 120, 290);
        EXPECT_EQ(form25->PokazanyKursorWlasny == 2, c.punkt) << c.dx << " " << c.dt;
        EXPECT_EQ(PunktPodKursorem, c.punkt ? 1 : 0) << c.dx << " " << c.dt;
        EXPECT_EQ(form25->Edytujpunkt2->isEnabled(), c.punkt);
    }
    // The left button held over the point starts the point move.
    PrzesuwaniePunktu = false;
    // The last case left the point 0.31 °C away, out of reach, so it is put exactly under the
    // pointer before the button is held.
    Wykres.Punkty[1].X = 0.010;
    Wykres.Punkty[1].T = 25;
    form25->Image4MouseMove(Qt::LeftButton, 120, 290);
    EXPECT_TRUE(PrzesuwaniePunktu);
    EXPECT_EQ(WybranyPunkt, 1);
    PrzesuwaniePunktu = false;
}

TEST_F(MainWindowHover, CrosshairFollowsThePointerAndHidesOnRequest)
{
    // Activation sizes the chart surface and sets its own scales, so the fixed view has to come
    // after it.
    form25->FormActivate();
    ASSERT_GT(form25->Image4->width(), 300);
    WidokOdczytu();
    form25->Image4MouseMove(Qt::NoButton, 100, 50);
    // The move only gives the pointer place; the lines are checked after a timer tick. Every later
    // step in this test keeps the same order of change, then tick.
    form25->Timer1Timer();
    ASSERT_NE(form25->LiniaCelownikaPozioma, nullptr);
    QFrame* poziomo = form25->LiniaCelownikaPozioma;
    QFrame* pionowo = form25->LiniaCelownikaPionowa;
    // The lines lie right under the pointer, so they have to let mouse events through, or they
    // would take the moves meant for the chart.
    EXPECT_TRUE(poziomo->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(poziomo->isHidden());
    // The pointer place is relative to the chart, the frames' geometry to their parent, hence the
    // offset by Image1's corner. The horizontal line takes its y from the pointer and spans the
    // full width; the vertical one does the reverse.
    EXPECT_EQ(poziomo->geometry(), QRect(form25->Image1->x(), form25->Image1->y() + 50, form25->Image4->width(), 1));
    EXPECT_EQ(pionowo->geometry(), QRect(form25->Image1->x() + 100, form25->Image1->y(), 1, form25->Image4->height()));

    form25->Image4MouseMove(Qt::NoButton, 210, 80);
    form25->Timer1Timer();
    EXPECT_EQ(poziomo->y(), form25->Image1->y() + 80);
    EXPECT_EQ(pionowo->x(), form25->Image1->x() + 210);

    // No move happens between these ticks: the tick alone must hide the lines, and show them again
    // once the flag is cleared.
    BezCelownika = true;
    form25->Timer1Timer();
    EXPECT_TRUE(poziomo->isHidden());
    EXPECT_TRUE(pionowo->isHidden());
    BezCelownika = false;
    form25->Timer1Timer();
    EXPECT_FALSE(poziomo->isHidden());

    form25->Image4MouseLeave();
    form25->Timer1Timer();
    EXPECT_TRUE(poziomo->isHidden());
}

// The pan and the export hide the lines at the next tick, with the pointer
// still; so does a pointer beyond the surface.
TEST_F(MainWindowHover, CrosshairHidesInThePanTheExportAndOutsideTheSurface)
{
    form25->FormActivate();
    WidokOdczytu();
    form25->Image4MouseMove(Qt::NoButton, 100, 50);
    form25->Timer1Timer();
    QFrame* poziomo = form25->LiniaCelownikaPozioma;
    QFrame* pionowo = form25->LiniaCelownikaPionowa;
    ASSERT_NE(poziomo, nullptr);
    ASSERT_FALSE(poziomo->isHidden());

    // Pointers to the flags let one loop set and clear each of them. Clearing the flag and seeing
    // the line return shows that this flag hid it, and leaves a visible line for the next row.
    const struct { const char* nazwa; bool* flaga; } ukrywajace[] = {
        {"pan", &form25->PrzesuwanieWidoku}, {"export", &TrybEksportuObrazu}};
    for (const auto& u : ukrywajace) {
        *u.flaga = true;
        form25->Timer1Timer();
        EXPECT_TRUE(poziomo->isHidden()) << u.nazwa;
        EXPECT_TRUE(pionowo->isHidden()) << u.nazwa;
        *u.flaga = false;
        form25->Timer1Timer();
        EXPECT_FALSE(poziomo->isHidden()) << u.nazwa;
    }

    // Columns run from 0 to width - 1, so x = width is the first place outside. The row height - 1
    // used next is the last one inside, and there the line must come back.
    form25->Image4MouseMove(Qt::NoButton, form25->Image4->width(), 50);
    form25->Timer1Timer();
    EXPECT_TRUE(poziomo->isHidden());
    form25->Image4MouseMove(Qt::NoButton, 100, form25->Image4->height() - 1);
    form25->Timer1Timer();
    EXPECT_FALSE(poziomo->isHidden());
}

// Pictures sit at their chart places: Mollier with the 20 px left margin,
// Carrier from the left edge of the image without it.
TEST_F(MainWindowHover, PicturesTakeTheirChartPlacesInBothLayouts)
{
    // The label is the window's child and is deleted with it. The picture table only points to it,
    // which is why the entry is emptied at the end of the test.
    auto* obraz = new QLabel(form25);
    obraz->resize(16, 16);
    Obrazy[1].Jest = true;
    Obrazy[1].Granice = QRect(0, 0, 16, 16);
    Obrazy[1].Obraz = obraz;
    Obrazy[1].X = 0.010;  // [kg/kg]
    Obrazy[1].Y = 20;     // [°C]
    IleObrazow = 1;
    for (int uklad : {0, 1}) {
        // The layout is set both in the stored state and in the combo box, so the two agree when
        // activation lays out the chart.
        StanOknaGlownego.ComboBox2 = uklad;
        form25->ComboBox2->setCurrentIndex(uklad);
        form25->FormActivate();
        ASSERT_GT(SkalaPozioma, 0);
        const TZakresOsi& z = ZakresOsi;
        // X is stored in kg/kg but the axis counts g/kg, so 0.010 enters as 10. With XMin 0 and 10
        // px per unit, Mollier gives 100 + 20 = 120 px. Carrier has temperature across: with TMin
        // -10 the left edge is (20 + 10) * 10 = 300 px.
        const int lewa = uklad == 0 ? int(std::nearbyint((10 - z.XMin) * SkalaPozioma)) + 20
                                    : int(std::nearbyint((20 - z.TMin) * SkalaPozioma));
        // Heights are counted upwards from the bottom with a 20 px margin in both layouts, then
        // turned into image rows, which count downwards.
        const int gora = uklad == 0 ? OdwrocYWykresu(int(std::nearbyint((20 - z.TMin) * SkalaPionowa)) + 20)
                                    : OdwrocYWykresu(int(std::nearbyint((10 - z.XMin) * SkalaPionowa)) + 20);
        // The label is placed in the window's coordinates, so the chart place is mapped from
        // Image1 to the window before comparing.
        EXPECT_EQ(obraz->pos(), form25->Image1->mapTo(form25, QPoint(lewa, gora))) << uklad;
    }
    IleObrazow = 0;
    Obrazy[1] = TObrazNaWykresie{};
}

TEST_F(MainWindowHover, BadPressureTextGivesOneMessageAndTheChartAtTheLastPressure)
{
    UstawieniaWykresu.Edit1 = "101325";
    form25->FormActivate();
    EXPECT_EQ(form25->Label38->text(), " -2,1 m");
    UstawieniaWykresu.Edit1 = "abc";
    // Activated twice with the same bad text: the second time must add no message. The good
    // pressure read before it has to stay in force, and the chart must still be drawn.
    form25->FormActivate();
    form25->FormActivate();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|"));
    EXPECT_EQ(CisnienieBarometryczne, 101325);
    EXPECT_FALSE(form25->Image1->pixmap().isNull());
    EXPECT_EQ(form25->windowTitle(), TytulPliku);  // language line 105 stays empty until the language files come
}

TEST_F(MainWindowHover, HintsAndCursorsOverAProcessAndTheTable)
{
    StanOknaGlownego.CheckBox10 = false;  // no protractor in the way
    form25->CheckBox10->setChecked(false);
    IlePunktow = 2;
    // The points differ only in temperature, 20 and 30 °C at the same 0.008 kg/kg, which is what
    // makes the hint say heating. The process refers to them by name, so the names must match.
    Wykres.Punkty[1].Nazwa = "A";
    Wykres.Punkty[1].T = 20, Wykres.Punkty[1].X = 0.008;
    Wykres.Punkty[2].Nazwa = "B";
    Wykres.Punkty[2].T = 30, Wykres.Punkty[2].X = 0.008;
    PrzeliczPunkt(1);
    PrzeliczPunkt(2);
    IlePrzemian = 1;
    Wykres.Przemiany[1].Nazwa = "A-B";
    Wykres.Przemiany[1].Punkt1 = "A";
    Wykres.Przemiany[1].Punkt2 = "B";
    Wykres.Przemiany[1].Rysuj = true;
    Wykres.Przemiany[1].V = 1000;
    form25->FormActivate();
    core::InterfaceState::instance().setLanguageNumber(2);  // English texts whatever the settings loaded

    int ax, ay, bx, by;
    // Screen places are taken after activation, because they depend on the scales it sets. The
    // middle lies 5 °C from either end, well beyond the 0.3 °C point reach, so the hover meets the
    // process and not a point.
    PunktNaEkran(Wykres.Punkty[1], ax, ay);
    PunktNaEkran(Wykres.Punkty[2], bx, by);
    const QPoint srodek((ax + bx) / 2, (ay + by) / 2);
    form25->Image4MouseMove(Qt::NoButton, srodek.x(), srodek.y());
    const QString hint = form25->Image4->toolTip();
    EXPECT_TRUE(hint.startsWith("A-B\r\nV=1000")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("detected: heating"));
    EXPECT_EQ(form25->PokazanyKursor, Qt::SizeAllCursor);

    const QRect pin = ObszaryTabeli.pinezka.qrect();
    ASSERT_FALSE(pin.isEmpty());
    form25->Image4MouseMove(Qt::NoButton, pin.center().x(), pin.center().y());
    EXPECT_TRUE(form25->Image4->toolTip().startsWith("Pin - released")) << form25->Image4->toolTip().toStdString();
    EXPECT_EQ(form25->PokazanyKursor, Qt::ArrowCursor);

    // A block of the AHU diagram comes first with its caption.
    analysis::ObszaryBlokow = {{pin, QStringLiteral("HC1"), 4, 0, QStringLiteral("B")}};
    form25->Image4MouseMove(Qt::NoButton, pin.center().x(), pin.center().y());
    EXPECT_EQ(form25->Image4->toolTip(), "HC1" + analysis::OpiszStanPunktu("B"));
    analysis::ObszaryBlokow.clear();

    // Over a diagram block the arrow cursor wins over the process under it.
    analysis::ObszaryBlokow = {{QRect(srodek - QPoint(10, 10), QSize(20, 20)), QStringLiteral("HC1"), 4, 0, QString()}};
    form25->Image4MouseMove(Qt::NoButton, srodek.x(), srodek.y());
    EXPECT_EQ(form25->PokazanyKursor, Qt::ArrowCursor);
    analysis::ObszaryBlokow.clear();
    form25->Image4MouseMove(Qt::NoButton, srodek.x() + 1, srodek.y());
    EXPECT_EQ(form25->PokazanyKursor, Qt::SizeAllCursor);

    // The read-out's cursor table: Shift over an object offers the multi-drag
    // copy cursor; the map legend (no tool) the four arrows.
    form25->Image4MouseMove(Qt::NoButton, Qt::ShiftModifier, srodek.x(), srodek.y());
    EXPECT_EQ(form25->PokazanyKursor, Qt::DragCopyCursor);
    // The legend covers x 40 to 99 and y 40 to 69, so (60, 50) is inside. After the rectangle is
    // emptied, the same pixel must no longer give the four arrows.
    StanOknaGlownego.ProstokatLegendy = QRect(40, 40, 60, 30);
    form25->Image4MouseMove(Qt::NoButton, 60, 50);
    EXPECT_EQ(form25->PokazanyKursor, Qt::SizeAllCursor);
    StanOknaGlownego.ProstokatLegendy = QRect();
    form25->Image4MouseMove(Qt::NoButton, 60, 50);
    EXPECT_NE(form25->Image4->cursor().shape(), Qt::SizeAllCursor);
}

// A shown window: the pointer swept over the whole chart, in both layouts,
// both unit systems and both themes, with and without points, never ends the
// program; over the logo in the point panel the cursor is the pointing hand.
TEST_F(MainWindowHover, BlockDiagramButtonsAndBlocksGiveTheirHintsAndCursors)
{
    StanOknaGlownego.CheckBox10 = false;
    form25->CheckBox10->setChecked(false);
    UstawieniaWykresu.CheckBox17 = false;  // no process table over the panel
    IlePunktow = 3;
    const char* nazwy[] = {"A", "B", "C"};
    // The tables count from 1 while the names array counts from 0. Points A, B and C get 10, 20
    // and 30 °C, and the two processes below join them as A-B and B-C.
    for (int i = 1; i <= 3; ++i) {
        Wykres.Punkty[i].Nazwa = nazwy[i - 1];
        Wykres.Punkty[i].T = 10.0 * i, Wykres.Punkty[i].X = 0.005;
        PrzeliczPunkt(i);
    }
    IlePrzemian = 2;
    for (int n = 1; n <= 2; ++n) {
        Wykres.Przemiany[n].Punkt1 = nazwy[n - 1];
        Wykres.Przemiany[n].Punkt2 = nazwy[n];
        Wykres.Przemiany[n].Nazwa = QString(nazwy[n - 1]) + "-" + nazwy[n];
        Wykres.Przemiany[n].Rysuj = true;
    }
    form25->FormActivate();
    core::InterfaceState::instance().setLanguageNumber(2);  // English texts whatever the settings loaded
    ASSERT_FALSE(ProstokatSchematu.isEmpty());
    // The list counts from 0 and the table below reads its element 1, so the size has to be right
    // before going on.
    ASSERT_EQ(analysis::ObszaryBlokow.size(), 3u);

    // The rectangles are copied here, so the table must be built after the activation that draws
    // the diagram. The block has to stay the last row: its empty hint matches any text, and its
    // full tooltip is compared after the loop, while the pointer still rests on it.
    const struct {
        QRect obszar;
        const char* hint;
        Qt::CursorShape kursor;
    } przypadki[] = {
        {IkonaPinezkiSchematu, "Diagram pin - released", Qt::ArrowCursor},
        {UchwytRozmiaruSchematu, "Diagram handle - drag", Qt::SizeFDiagCursor},
        {IkonaZwijaniaSchematu, "Diagram auto-hide", Qt::ArrowCursor},
        {analysis::ObszaryBlokow[1].prostokat, "", Qt::ArrowCursor},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.hint);
        ASSERT_FALSE(c.obszar.isEmpty());
        form25->Image4MouseMove(Qt::NoButton, c.obszar.center().x(), c.obszar.center().y());
        EXPECT_TRUE(form25->Image4->toolTip().startsWith(c.hint)) << form25->Image4->toolTip().toStdString();
        EXPECT_EQ(form25->PokazanyKursor, c.kursor);
    }
    // The block: its description, then its process.
    EXPECT_EQ(form25->Image4->toolTip(), analysis::ObszaryBlokow[1].podpis + analysis::OpiszPrzemiane(1));

    SchematZwiniety = true;
    // The handle of the folded diagram has a place only after a redraw with the flag set.
    form25->FormActivate();
    ASSERT_FALSE(UchwytZwinietegoSchematu.isEmpty());
    form25->Image4MouseMove(Qt::NoButton, UchwytZwinietegoSchematu.center().x(), UchwytZwinietegoSchematu.center().y());
    EXPECT_EQ(form25->PokazanyKursor, Qt::PointingHandCursor);
    SchematZwiniety = false;
}

TEST_F(MainWindowHover, PointerSweptOverTheShownWindowNeverCrashesAndTheLogoShowsTheHand)
{
    // The window has to be really shown, since the logo is later checked with isVisible, which is
    // false for a child of a hidden window.
    form25->show();
    for (const bool punkty : {false, true}) {
        // The first pass runs with empty tables in the light theme, the second with one point in
        // the dark theme. Each pass goes through two layouts and two unit systems, which makes
        // eight sweeps.
        WyczyscTabeleWykresu();
        if (punkty) form25->DarkMode1Click();
        else form25->LightMode1Click();
        if (punkty) {
            IlePunktow = 1;
            Wykres.Punkty[1].Nazwa = "A";
            Wykres.Punkty[1].T = 22, Wykres.Punkty[1].X = 0.008;
            PrzeliczPunkt(1);
        }
        for (const int uklad : {0, 1})
            for (const int jednostki : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "points and dark theme " << punkty << " layout " << uklad << " units "
                                                << jednostki);
                // A combo box reports no change when it already has the index asked for, so the
                // handlers are called directly and run in every combination.
                form25->ComboBox2->setCurrentIndex(uklad);
                form25->ComboBox2Change();
                form25->ComboBox3->setCurrentIndex(jednostki);
                form25->ComboBox3Change();
                QWidget* nakladka = form25->Image4;
                // The steps keep the sweep short while still crossing the whole surface: an
                // overlay 820 px wide gets 20 columns, from x = 0 to 779. The fixture's clock lets
                // none of these moves fall under the read-out limit.
                for (int y = 0; y < nakladka->height(); y += 37)
                    for (int x = 0; x < nakladka->width(); x += 41) {
                        QMouseEvent ruch(QEvent::MouseMove, QPointF(x, y), nakladka->mapToGlobal(QPointF(x, y)),
                                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        // sendEvent delivers at once and does not take the event over, so an event
                        // on the stack is enough and its effects are complete when the call
                        // returns.
                        QApplication::sendEvent(nakladka, &ruch);
                    }
                ASSERT_TRUE(form25->Image5->isVisible());
                // The events go to the overlay, so the logo's centre is carried through global
                // coordinates into the overlay's own.
                const QPoint logo = form25->Image4->mapFromGlobal(form25->Image5->mapToGlobal(form25->Image5->rect().center()));
                QMouseEvent ruch(QEvent::MouseMove, QPointF(logo), form25->Image5->mapToGlobal(QPointF(0, 0)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(nakladka, &ruch);
                EXPECT_EQ(form25->PokazanyKursor, Qt::PointingHandCursor);
            }
    }
    // The last pass ended in the dark theme, so the light one is put back before the window
    // closes.
    form25->LightMode1Click();
}

}  // namespace
