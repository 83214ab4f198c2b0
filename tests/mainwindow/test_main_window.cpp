// The main window frame driven headless: the refresh keeps the point picker equal
// to the chart's points, process deletion hides the flow labels, the unit
// selector and language items drive the interface state, and closing the window
// ends the event loop with status 0.
#include "chart/chart_document.h"
#include "chart/point_commands.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/drawing_elements.h"
#include "chart/direction_lines.h"
#include "chart/protractor.h"
#include "chart/view.h"
#include "assistant/session/session.h"
#include "analysis/block_diagram_state.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/cursor_readout.h"
#include "chart/point_labels.h"
#include "assistant/chart_services.h"
#include "chart/redraw.h"
#include "chart/theme.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "refresh_windows.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "energy/ui/energy_windows.h"
#include "core/interface_state.h"
#include "shell/settings_defaults.h"
#include "shell/ui/program_settings.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QHelpEvent>
#include <QScreen>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

// The settings folder every test of this program starts with (test_window_helpers.cpp).
void UstawFolderUstawienTestow();

namespace {

// Fixture that gives a test a fresh chart window and point picker over chart state that lives in
// globals. SetUp brings part of those globals to a known start before the windows are built, and
// TearDown deletes the window and clears the tables, theme and unit system. A test that alters
// other globals, such as the panel position, the selected point or the read-out clock, has to put
// them back itself.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chart tables outlive a test because they are global, so they are emptied before the
        // window is built and once more in TearDown.
        WyczyscTabeleWykresu();
        StanOknaGlownego.CheckBox10 = true;
        ResetKatomierzaPoZmianieUkladu();
        KatomierzPrzypiety = false;
        WskazowkaAktywna = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        form25 = new TForm25;
        // The global pointer is aimed at the window under test by hand, so code that reaches the
        // window through Form25 works on the same object as the test does through form25.
        Form25 = form25;
        form25->resize(1200, 800);  // the chart tests draw at a fixed size
        form31 = new TForm31(form25);
        Form31 = form31;
        okna = std::make_unique<OknaOdswiezania>(form25);
    }
    void TearDown() override
    {
        // The window goes before okna, so the destructor of okna runs when form25 already points
        // at a deleted object and must not use it.
        delete form25;  // deletes the picker too
        okna.reset();
        WyczyscTabeleWykresu();
        CiemnyMotyw = false;
        core::InterfaceState::instance().setUnitSystem(0);
    }
    // Writes one row of the 1-based point table. T is in °C and X in kg/kg, so 7 g/kg is passed as
    // 0.007, whereas WykresNaEkran takes its second value in g/kg. PrzeliczPunkt then derives the
    // remaining fields from these two.
    static void DodajPunkt(int n, const char* nazwa, double t, double x)
    {
        Wykres.Punkty[n].Nazwa = QString(nazwa);
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        PrzeliczPunkt(n);
        // The count is set to n, not incremented, so points must be added in the order 1, 2, 3.
        // Writing row 1 again after row 2 would cut the table to one point.
        IlePunktow = n;
    }
    TForm25* form25 = nullptr;
    // Owned by form25 as its parent, so it needs no delete of its own. A second delete would free
    // it twice.
    TForm31* form31 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
};

// Collects the row texts from top to bottom, so one comparison with a string list checks the
// number of rows, their names and their order.
QStringList PozycjeListy(QListWidget* lista)
{
    QStringList wynik;
    for (int i = 0; i < lista->count(); ++i) wynik << lista->item(i)->text();
    return wynik;
}

TEST_F(MainWindow, OwnsTheTwentyFlowLabelsByName)
{
    // The label's number n and its object name differ by 50: n = 1 is Label51 and n = 20 is
    // Label70. The Tag property carries n itself, not the number from the name.
    for (int n = 1; n <= 20; ++n) {
        auto* l = form25->findChild<QLabel*>(QString("Label%1").arg(50 + n));
        ASSERT_NE(l, nullptr) << n;
        EXPECT_EQ(l, form25->Etykieta(n));
        EXPECT_EQ(l->property("Tag").toInt(), n);
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->cursor().shape(), Qt::SizeAllCursor);
    }
}

TEST_F(MainWindow, HintTimingsAreInForceAndTheChartImageHasItsHint)
{
    // After the creation set-up: hints after 300 ms of rest, shown for 8 s.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
    EXPECT_EQ(CzasyPodpowiedzi.ukrycie, 8000);
    EXPECT_EQ(form25->Image1->toolTip(), QString::fromUtf8("Naciśnij w dowolnym miejscu aby zdefiniować punkt"));
    EXPECT_TRUE(form25->Image4->toolTip().isEmpty());
    // A second window keeps the one style in force.
    const QStyle* styl = QApplication::style();
    // Form25 is pointed back at the fixture's window after the second one has been built. The
    // second window is a local object, so it is gone before TearDown deletes the first.
    TForm25 drugie;
    Form25 = form25;
    EXPECT_EQ(QApplication::style(), styl);
}

TEST_F(MainWindow, TheEnergyCalculatorsHintWindowServesTheMainWindow)
{
    // Its creation: display 50 s, the next hint at once, the main window's pause kept.
    energy::TForm21 kalkulator;
    EXPECT_EQ(CzasyPodpowiedzi.ukrycie, 50000);
    EXPECT_EQ(CzasyPodpowiedzi.krotkaPauza, 1);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
    ASSERT_NE(OknoPodpowiedzi(), nullptr);
    // A main-window control's hint shows in it, wrapped.
    form25->show();
    QWidget* w = form25->Image1;
    const QPoint p = w->rect().center();
    // The event is built with both the local and the global position and sent straight to the
    // widget, so the hint appears without waiting for the 300 ms of rest.
    QHelpEvent e(QEvent::ToolTip, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
    EXPECT_TRUE(OknoPodpowiedzi()->isVisible());
    EXPECT_EQ(OknoPodpowiedzi()->Tekst(), w->toolTip());
    // The hint is wrapped to about a quarter of the available screen width, with 8 px allowed on
    // top: on an area 1920 px wide the limit is 1920 / 4 + 8 = 488 px.
    EXPECT_LE(OknoPodpowiedzi()->width(), w->screen()->availableGeometry().width() / 4 + 8);
    OknoPodpowiedzi()->Ukryj();
    form25->hide();
}

TEST_F(MainWindow, RefreshKeepsThePickerEqualToThePoints)
{
    DodajPunkt(1, "A", 20, 0.007);
    DodajPunkt(2, "B", 30, 0.010);
    form25->FormActivate();
    EXPECT_EQ(PozycjeListy(form31->ListBox1), QStringList({"A", "B"}));

    // Deletion works on the selected point, given as a 1-based row. After A is removed the picker
    // is checked for B alone, which also shows that the refresh drops old rows as well as adding
    // new ones.
    WybranyPunkt = 1;
    UsunWybranyPunkt();
    form25->FormActivate();
    EXPECT_EQ(PozycjeListy(form31->ListBox1), QStringList({"B"}));
}

TEST_F(MainWindow, WritersReachTheRefreshThroughTheEngine)
{
    DodajPunkt(1, "A", 20, 0.007);
    // The test calls the engine's redraw instead of FormActivate. The picker can fill only if that
    // call finds its way to the window's refresh.
    PrzerysujWykres();
    EXPECT_EQ(PozycjeListy(form31->ListBox1), QStringList({"A"}));
}

TEST_F(MainWindow, RefreshAddsTheFogCompanionOfASupersaturatedPoint)
{
    DodajPunkt(1, "M", 20, 0.020);  // far above saturation at 20 °C
    form25->FormActivate();
    // The refresh changes the document as well as the picture. At 20 °C and normal pressure air
    // holds roughly 15 g/kg, so 20 g/kg gets a second point, and the table grows from one row to
    // two.
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), QString("M'"));
}

TEST_F(MainWindow, ProcessDeletionHidesEveryFlowLabel)
{
    DodajPunkt(1, "A", 20, 0.007);
    DodajPunkt(2, "B", 30, 0.007);
    // A process refers to its end points by name and not by row, so these strings must match the
    // names given to DodajPunkt.
    Wykres.Przemiany[1].Nazwa = QString("A-B");
    Wykres.Przemiany[1].Punkt1 = QString("A");
    Wykres.Przemiany[1].Punkt2 = QString("B");
    IlePrzemian = 1;
    // A child widget reports isVisible() only while its window is shown. Without this line the
    // final checks would pass even if the deletion hid nothing.
    form25->show();
    for (int n = 1; n <= 20; ++n) form25->Etykieta(n)->show();
    WybranaPrzemiana = 1;
    UsunWybranaPrzemiane();
    for (int n = 1; n <= 20; ++n) EXPECT_FALSE(form25->Etykieta(n)->isVisible()) << n;
}

TEST_F(MainWindow, FlowLabelsFollowTheTheme)
{
    // Setting the flag by itself does not recolour the labels. The window has to be told through
    // UstawWygladEtykietAnimacji after each change of the flag.
    CiemnyMotyw = true;
    form25->UstawWygladEtykietAnimacji();
    EXPECT_EQ(form25->Etykieta(1)->palette().color(QPalette::Window), QColor(70, 70, 70));
    EXPECT_EQ(form25->Etykieta(1)->palette().color(QPalette::WindowText), QColor(Qt::white));
    CiemnyMotyw = false;
    form25->UstawWygladEtykietAnimacji();
    EXPECT_EQ(form25->Etykieta(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Qt paints a child widget's Window colour only when autoFillBackground is on, so without it
    // the colours checked above would be set but the background would not be seen.
    EXPECT_TRUE(form25->Etykieta(1)->autoFillBackground());
}

TEST_F(MainWindow, UnitSelectorAndLanguageItemsDriveTheInterfaceState)
{
    auto& stan = core::InterfaceState::instance();
    form25->ComboBox3->setCurrentIndex(1);
    EXPECT_EQ(stan.unitSystem(), 0) << "setting the index from code runs no change handler";
    // The handler is called by hand because a change of index from code does not run it. It
    // carries the index into the interface state: 1 switches to IP units and 0 switches back.
    form25->ComboBox3Change();
    EXPECT_TRUE(stan.ip());
    form25->ComboBox3->setCurrentIndex(0);
    form25->ComboBox3Change();
    EXPECT_FALSE(stan.ip());

    // Unlike the unit selector, this call changes the interface state at once and needs no
    // separate handler. The two language items exclude each other: choosing one clears the tick of
    // the other.
    form25->ZaznaczJezyk(2);
    EXPECT_EQ(stan.languageNumber(), 2);
    EXPECT_FALSE(core::CzyPolski());
    EXPECT_FALSE(form25->Polski1->isChecked());
    form25->ZaznaczJezyk(1);
    EXPECT_TRUE(core::CzyPolski());
    EXPECT_FALSE(form25->Angielski1->isChecked());
}

TEST_F(MainWindow, RefreshDrawsTheChartAtTheWindowSizeAndShowsIt)
{
    form25->resize(1000, 700);
    form25->show();  // the layout places the menu bar and the client area
    // Showing the window only queues part of the layout work. The events are processed here so
    // that the client area has its final size before the refresh measures it.
    QApplication::processEvents();
    form25->FormActivate();
    // The client area lies below the menu bar: the image is 20 px narrower and
    // 60 px lower than it, not than the whole window.
    const QSize klient = form25->centralWidget()->size();
    ASSERT_LT(klient.height(), 700);
    EXPECT_EQ(klient.width(), 1000);
    // With a menu bar 24 px high, for example, a window of 1000 x 700 leaves a client area of 1000
    // x 676 and an image of 980 x 616. The drawn image, the widget and its pixmap must agree, or
    // mouse positions would not match the picture.
    EXPECT_EQ(ObrazWykresu.size(), klient - QSize(20, 60));
    EXPECT_EQ(form25->Image1->size(), klient - QSize(20, 60));
    EXPECT_EQ(form25->Image1->pixmap().size(), klient - QSize(20, 60));
    EXPECT_TRUE(KopiaObrazuWykresuWazna);
    // That image fits: the resize pause's tick does not redraw.
    const int przed = form25->LicznikPrzerysowan;
    form25->RozmiarTimerTick();
    EXPECT_EQ(form25->LicznikPrzerysowan, przed);
    // A picture is written to the working directory only when the variable is set, so an ordinary
    // run leaves no file behind.
    if (qEnvironmentVariableIsSet("VYGRAF_SCREENSHOTS")) form25->grab().save("main_window.png");
}

TEST_F(MainWindow, LayoutSelectorSwitchesTheChartLayout)
{
    form25->ComboBox2->setCurrentIndex(1);
    form25->ComboBox2Change();
    EXPECT_EQ(StanOknaGlownego.ComboBox2, 1);
    // Going back to 0 checks the other direction and also leaves the first layout in
    // StanOknaGlownego, a global that the fixture does not reset by name.
    form25->ComboBox2->setCurrentIndex(0);
    form25->ComboBox2Change();
    EXPECT_EQ(StanOknaGlownego.ComboBox2, 0);
}

TEST_F(MainWindow, ThemeMenuItemsAndButtonSwitchTheTheme)
{
    form25->DarkMode1->trigger();
    EXPECT_TRUE(CiemnyMotyw);
    EXPECT_EQ(form25->Etykieta(1)->palette().color(QPalette::Window), QColor(70, 70, 70));
    form25->LightMode1->trigger();
    EXPECT_FALSE(CiemnyMotyw);
    // The button toggles, while the two menu items each set a fixed theme. The test therefore
    // starts the clicks from light, and the second click has to bring light back.
    form25->SpeedButtonMotyw->click();
    EXPECT_TRUE(CiemnyMotyw);
    form25->SpeedButtonMotyw->click();
    EXPECT_FALSE(CiemnyMotyw);
}

TEST_F(MainWindow, ClosingTheWindowEndsTheLoopWithStatusZero)
{
    form25->show();
    // The timer fires inside exec(), so the window closes while the loop is running. If closing
    // did not end the loop, exec() would not return. Passing form25 as the context cancels the
    // timer should the window be destroyed first.
    QTimer::singleShot(50, form25, [this] { form25->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindow, ClosingWritesTheThemeChosenSinceTheLastWrite)
{
    // Both values are written in turn. The second pass has to replace the 1 stored by the first
    // with a 0, so a leftover value cannot satisfy it.
    for (const bool ciemny : {true, false}) {
        (ciemny ? form25->DarkMode1 : form25->LightMode1)->trigger();
        form25->show();
        form25->close();
        // A new store object is opened for each pass, so the value is read back through the
        // settings and not from the window or the theme flag.
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKeyReadOnly(QString::fromLatin1(shell::KluczUstawien)));
        EXPECT_EQ(s.ReadString("DARKMODE"), ciemny ? "1" : "0");
    }
}

TEST_F(MainWindow, ProtractorHoverSetsTheNeedleCursorAndHint)
{
    // The protractor's area, centre and handles are filled in when the chart is drawn, so the
    // refresh has to come before any of them is read.
    form25->FormActivate();
    ASSERT_FALSE(ObszarKatomierza.isEmpty());
    const QPoint c = KatomierzSrodek;
    QWidget* obraz = form25->Image4;  // the overlay takes the pointer's moves
    EXPECT_TRUE(obraz->hasMouseTracking());

    // A point 30 px below the centre lies on the dial but outside the needle's dead zone, which is
    // why the needle switches on here, while a point 2 px from the centre later gives the moving
    // cursor instead.
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, c.x(), c.y() + 30);  // on the dial
    EXPECT_TRUE(WskazowkaAktywna);
    EXPECT_EQ(obraz->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(obraz->toolTip().startsWith("KATOMIERZ SHR / EPSILON\r\n")) << obraz->toolTip().toStdString();

    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, PrzyciskPinezkiKatomierza.center().x(), PrzyciskPinezkiKatomierza.center().y());
    EXPECT_TRUE(obraz->toolTip().startsWith("Pinezka - odpieta"));

    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, 30, 30);  // far from it
    EXPECT_FALSE(WskazowkaAktywna);
    EXPECT_EQ(form25->PokazanyKursorWlasny, 1);  // the needle's cross gives way to the chart's own cursor
    EXPECT_TRUE(obraz->toolTip().isEmpty());

    // Selected by a click at the centre (inside the needle's dead zone): the
    // corner handles show the sizing arrows and the dial the four-way arrow.
    form25->Image1MouseDown(Qt::LeftButton, c.x(), c.y() + 2);
    form25->Image1MouseUp(c.x(), c.y() + 2);
    EXPECT_FALSE(KatomierzPrzesuwany);
    // The handles are indexed by corner: 2 is the lower right and 3 the lower left. Their sizing
    // arrows lie on opposite diagonals, so mixing up the indexes would show the wrong cursor.
    const QPoint prawyDolny = UchwytyKatomierza[2].center();
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, prawyDolny.x(), prawyDolny.y());
    EXPECT_EQ(UchwytKatomierzaPodKursorem, 2);
    EXPECT_EQ(obraz->cursor().shape(), Qt::SizeFDiagCursor);
    const QPoint lewyDolny = UchwytyKatomierza[3].center();
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, lewyDolny.x(), lewyDolny.y());
    EXPECT_EQ(obraz->cursor().shape(), Qt::SizeBDiagCursor);
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, c.x(), c.y() + 2);
    EXPECT_EQ(obraz->cursor().shape(), Qt::SizeAllCursor);

    // Dragging a handle resizes the dial; letting go redraws it at the new radius.
    form25->Image1MouseDown(Qt::LeftButton, prawyDolny.x(), prawyDolny.y());
    EXPECT_TRUE(KatomierzSkalowany);
    // The target lies twice as far from the centre as the handle does. The radius follows that
    // ratio, so the starting 95 px becomes 2 * 95 = 190, with 2 px left for rounding.
    const QPoint dalej = c + 2 * (prawyDolny - c);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, dalej.x(), dalej.y());
    form25->Image1MouseUp(dalej.x(), dalej.y());
    EXPECT_FALSE(KatomierzSkalowany);
    EXPECT_NEAR(KatomierzPromien, 190, 2);
}

TEST_F(MainWindow, ProtractorClickOnTheDialLaysAnShrLineAndLogsIt)
{
    // The session is emptied first so that the last log entry, checked at the end, can come only
    // from this test's click.
    assistant::WyczyscSesje();
    form25->FormActivate();
    const QPoint c = KatomierzSrodek;
    // The move has to precede the press, since it is the hover that activates the needle. The
    // offset (20, 40) is about 45 px from the centre, clear of the dead zone and well inside the
    // 95 px dial.
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, c.x() + 20, c.y() + 40);
    ASSERT_TRUE(WskazowkaAktywna);
    form25->Image1MouseDown(Qt::LeftButton, c.x() + 20, c.y() + 40);
    int linie = 0;
    // The element table is 1-based, so the loop includes IleElementow. The condition is a bool
    // that adds 1 for a line element labelled SHR, and exactly one such line may result from one
    // press.
    for (int i = 1; i <= IleElementow; ++i) linie += Elementy[i].Rodzaj == 2 && Elementy[i].Tekst == "SHR";
    EXPECT_EQ(linie, 1);
    ASSERT_FALSE(assistant::LogAsystenta().isEmpty());
    EXPECT_EQ(assistant::LogAsystenta().last().first, "KATOMIERZ");
    EXPECT_FALSE(WskazowkaAktywna);
}

TEST_F(MainWindow, ProtractorContextMenuPinsAndHides)
{
    form25->FormActivate();
    const QPoint c = KatomierzSrodek;
    QMenu* menu = nullptr;
    // The hook takes the place of showing the menu, which would wait for the user. The pointer is
    // used after MenuElementowRysunku has returned, so the menu must still exist then.
    form25->PokazMenu = [&menu](QMenu* m, QPoint) { menu = m; };
    // Returns the first item's text for a right-click position, or an empty string when no menu or
    // an empty one comes. Clearing the pointer first keeps a menu from an earlier call from being
    // taken for the new one.
    const auto pierwsza = [&](QPoint p) {
        menu = nullptr;
        form25->MenuElementowRysunku(p.x(), p.y());
        return menu && !menu->actions().isEmpty() ? menu->actions()[0]->text() : QString();
    };
    EXPECT_FALSE(pierwsza({30, 30}).contains("katomierz"));

    EXPECT_EQ(pierwsza(c + QPoint(0, 30)), "Przypnij katomierz do wykresu (pinezka)");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[1]->text(), "Ukryj katomierz");
    menu->actions()[0]->trigger();
    EXPECT_TRUE(KatomierzPrzypiety);

    // The menu is built anew on each call, so the language is changed between two calls and the
    // same position then gives the texts in English, now with the item for unpinning.
    core::InterfaceState::instance().setLanguageNumber(2);
    EXPECT_EQ(pierwsza(c + QPoint(0, 30)), "Unpin the protractor from the chart");
    EXPECT_EQ(menu->actions()[1]->text(), "Hide the protractor");
    menu->actions()[1]->trigger();
    EXPECT_FALSE(form25->CheckBox10->isChecked());
    EXPECT_FALSE(StanOknaGlownego.CheckBox10);
    EXPECT_TRUE(ObszarKatomierza.isEmpty());
    EXPECT_FALSE(pierwsza(c + QPoint(0, 30)).contains("protractor"));

    // Ticking this box from code is enough: its change is handled at once and the dial's area is
    // filled again, unlike the selectors, whose handlers the tests call by hand.
    form25->CheckBox10->setChecked(true);  // ticking it shows the dial again
    EXPECT_FALSE(ObszarKatomierza.isEmpty());
    KatomierzPrzypiety = false;
}

TEST_F(MainWindow, LayoutChangeResetsTheProtractorButKeepsThePin)
{
    // The radius and position are set away from their defaults so that the reset can be seen.
    // Afterwards the radius is 95 and the position (-1, -1), while the pin, a choice separate from
    // the placing, stays.
    KatomierzPromien = 200;
    KatomierzPolozenie = QPoint(300, 300);
    KatomierzPrzypiety = true;
    form25->ComboBox2->setCurrentIndex(1);
    form25->ComboBox2Change();
    EXPECT_EQ(KatomierzPromien, 95);
    EXPECT_EQ(KatomierzPolozenie, QPoint(-1, -1));
    EXPECT_TRUE(KatomierzPrzypiety);
    KatomierzPrzypiety = false;
}

TEST_F(MainWindow, FogAndIceMarkersFollowTheCursor)
{
    form25->FormActivate();
    // Each row holds a temperature in °C, a moisture content in g/kg and the markers expected
    // there. At normal pressure saturation is near 7.6 g/kg at 10 °C and 2.5 g/kg at -5 °C, so the
    // first two rows lie beyond it, one above and one below freezing. The third, 5 g/kg at 20 °C,
    // is unsaturated and shows neither marker.
    struct {
        double t, xg;
        bool mgla, lod;
    } przypadki[] = {{10, 12, true, false}, {-5, 4, false, true}, {20, 5, false, false}};
    for (const auto& c : przypadki) {
        int px = 0, py = 0;
        WykresNaEkran(c.t, c.xg, px, py);
        form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, px, py);
        // isHidden() is asked instead of isVisible() because the window is not shown in this test,
        // and isVisible() would be false for both markers whatever the code did.
        EXPECT_EQ(!form25->Image2->isHidden(), c.mgla) << c.t;
        EXPECT_EQ(!form25->Image3->isHidden(), c.lod) << c.t;
    }
    EXPECT_EQ(form25->Image2->toolTip(), QString::fromUtf8("OBSZAR MGŁY"));
    EXPECT_EQ(form25->Image3->toolTip(), QString::fromUtf8("OBSZAR LODU/SZRONU"));
    int px = 0, py = 0;
    // The last row of the table left the fog marker off. The cursor goes back into the fog area
    // first, so that the leave handler has something to hide.
    WykresNaEkran(10, 12, px, py);
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, px, py);
    form25->Image1MouseLeave();
    EXPECT_TRUE(form25->Image2->isHidden());
}

TEST_F(MainWindow, AnUndoStepClearsTheBlockDiagram)
{
    // The history starts empty and gets one state with A and one with A and B, which gives the
    // undo a single step to go back. It is cleared again at the end so that later tests do not
    // step into these states.
    WyczyscCofanie();
    DodajPunkt(1, "A", 20, 0.007);
    RejestrujStanDoCofniecia();
    DodajPunkt(2, "B", 30, 0.010);
    RejestrujStanDoCofniecia();
    // The diagram's count, name and analysis number are given values that differ from the cleared
    // ones, so that their disappearance can be put down to the undo step.
    analysis::IleBlokowSchematu = 3;
    analysis::NazwaUkladuSchematu = QStringLiteral("OA-SA");
    analysis::NumerAnalizy = 2;
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(analysis::IleBlokowSchematu, 0);
    EXPECT_TRUE(analysis::NazwaUkladuSchematu.isEmpty());
    EXPECT_EQ(analysis::NumerAnalizy, 0);
    // The cast asks whether a callback has been installed at all. It comes before the call, so a
    // hook that was not set shows up as such.
    EXPECT_TRUE(static_cast<bool>(ChartHooks.wczytajZapisanyEPW));
    EXPECT_FALSE(ChartHooks.wczytajZapisanyEPW("Warszawa"));
    EXPECT_TRUE(static_cast<bool>(ChartHooks.odswiezListeStref));
    WyczyscCofanie();
}

// Adds the zone tools' surroundings to the window fixture. The message, question, text and file
// dialogs are replaced with callbacks that record what was asked and answer from the fields below,
// so nothing waits for a user. Entries are stored as the dialog's texts joined by a bar, title
// first.
class MainWindowZones : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        IleStref = 0;
        // The predefined flags are kept apart from the zone count, so resetting IleStref does not
        // clear them. A flag left over from another test would keep a zone in that slot from being
        // dragged.
        for (int i = 1; i <= MaksStref; ++i) StrefyPredefiniowane[i] = false;
        form25->Komunikat = [this](const QString& tytul, const QString& tekst) { komunikaty << tytul + "|" + tekst; };
        form25->Pytanie = [this](const QString& tytul, const QString& tekst) {
            pytania << tytul + "|" + tekst;
            return odpowiedz;
        };
        // On entry tekst holds the name offered by the program, which is recorded before it is
        // replaced. A null nazwa plays a cancelled dialog, while an empty but non-null string
        // would count as an accepted answer.
        form25->PodajTekst = [this](const QString& tytul, const QString& etykieta, QString& tekst) {
            pytania << tytul + "|" + etykieta + "|" + tekst;
            if (!nazwa.isNull()) tekst = nazwa;
            return !nazwa.isNull();
        };
        form25->WybierzPlikStrefy = [this](bool, const QString& proponowana) {
            proponowany = proponowana;
            return plik;
        };
        // The first draw comes after the dialogs have been replaced, so a message raised during it
        // would be recorded instead of opening a box.
        form25->FormActivate();
    }
    // Clears the zone list and any half-drawn zone, then calls the base version. Without that call
    // the window would stay alive, since this override takes the place of the base TearDown.
    void TearDown() override
    {
        IleStref = 0;
        RysowanieStrefy = false;
        IleWierzcholkowStrefy = 0;
        MainWindow::TearDown();
    }
    // Clicks the chart at the pixel of (t [°C], x [g/kg]).
    void kliknij(double t, double x, Qt::MouseButton przycisk = Qt::LeftButton)
    {
        int px, py;
        // The moisture content is in g/kg here, not in the kg/kg of the point table. Press and
        // release happen on the same pixel, so the chart sees a click and not a drag.
        WykresNaEkran(t, x, px, py);
        form25->Image1MouseDown(przycisk, px, py);
        form25->Image1MouseUp(px, py);
    }
    QStringList komunikaty, pytania;
    // The answer given to yes/no questions. It starts as yes, so a test sets it to false only when
    // it wants to refuse.
    bool odpowiedz = true;
    // A null nazwa means the name question is cancelled, plik is the path returned by the file
    // dialog for saving and loading alike, and proponowany keeps the file name the program
    // offered.
    QString nazwa, plik, proponowany;
};

TEST_F(MainWindowZones, ZoneToolAsksANameOnlyFromThreeVertices)
{
    form25->SpeedButton32Click();
    EXPECT_TRUE(RysowanieStrefy);
    EXPECT_TRUE(assistant::DymkiAsystenta().last().startsWith("Narzedzie STREFA"));
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(QString::fromUtf8("Strefa komfortu|Klikaj kolejne narożniki strefy.")));
    kliknij(20, 5);
    kliknij(25, 5);
    kliknij(0, 0, Qt::RightButton);  // two vertices: closed without a question
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(IleStref, 0);
    EXPECT_FALSE(RysowanieStrefy);

    form25->SpeedButton32Click();
    kliknij(20, 5);
    kliknij(25, 5);
    kliknij(22, 10);
    // The name is set only now, after the third vertex, because the question is asked when the
    // zone is closed. Three vertices are the first number that leads to it.
    nazwa = QStringLiteral("Biuro");
    form25->ZakonczRysowanieStrefy();
    ASSERT_EQ(pytania.size(), 1);
    // The recorded entry is title, label and offered name, so this also checks the default the
    // user would see in the box.
    EXPECT_EQ(pytania[0], QString::fromUtf8("Strefa komfortu|Podaj nazwę strefy:|Moja strefa"));
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Ile, 3);
    ASSERT_EQ(form25->CheckListBox1->count(), 1);
    EXPECT_EQ(form25->CheckListBox1->item(0)->text(), "Biuro");
    EXPECT_EQ(form25->CheckListBox1->item(0)->checkState(), Qt::Checked);

    // Changing the check state makes the list emit its change signal, so the zone is hidden
    // without a separate handler call.
    form25->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);  // the tick hides the zone
    EXPECT_FALSE(Strefy[1].Widoczna);

    // A zone of two vertices is listed (and can be ticked) though never drawn.
    ASSERT_EQ(WczytajStrefeZTekstu("VYSTREFA1\r\nLine\t255\t2\t20.0,5.0 22.0,6.0\r\n"), TWynikWczytaniaStrefy::Dodana);
    form25->OdswiezListeStref();
    ASSERT_EQ(form25->CheckListBox1->count(), 2);
    EXPECT_EQ(form25->CheckListBox1->item(1)->text(), "Line");
}

TEST_F(MainWindowZones, DeleteSaveAndLoadThroughTheToolbox)
{
    QTemporaryDir katalog;
    // The path is inside a temporary folder and no file exists there yet. The save below creates
    // it and the later load reads the same file back.
    plik = katalog.filePath("zone.vys");
    form25->BitBtn29->click();  // nothing selected
    form25->BitBtnZapiszStrefeClick();
    // Deleting and saving without a selection each give a message. The two are spelled
    // differently, one without Polish letters, so each text has to match exactly.
    ASSERT_EQ(komunikaty.size(), 2);
    EXPECT_EQ(komunikaty[0], "VY GRAF|Najpierw zaznacz strefe na liscie.");
    EXPECT_EQ(komunikaty[1], QString::fromUtf8("Zapis strefy|Najpierw zaznacz strefę na liście."));

    ASSERT_EQ(WczytajStrefeZTekstu("VYSTREFA1\r\nA\t32768\t3\t20.0,5.0 22.0,6.0 21.0,8.0\r\n"), TWynikWczytaniaStrefy::Dodana);
    form25->OdswiezListeStref();
    // List rows count from 0 and zones from 1, so row 0 selects zone 1.
    form25->CheckListBox1->setCurrentRow(0);
    EXPECT_EQ(WybranaStrefa, 1);
    form25->BitBtnZapiszStrefeClick();
    EXPECT_EQ(proponowany, "A.vys");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is compared byte by byte: a UTF-8 byte order mark, the header line, then
    // tab-separated fields with the coordinates written to six decimals. The hexadecimal escape
    // ends at the letter V, which is no hexadecimal digit, so the header can follow it directly in
    // the literal.
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBFVYSTREFA1\r\nA\t32768\t3\t20.000000,5.000000"));
    f.close();

    // The same click is made twice with different answers. Refusing must leave the zone in place,
    // and agreeing must remove it from both the table and the list.
    odpowiedz = false;
    form25->BitBtn29->click();
    EXPECT_EQ(pytania.last(), "VY GRAF|Usunac strefe \"A\"?");
    EXPECT_EQ(IleStref, 1);
    odpowiedz = true;
    form25->BitBtn29->click();
    EXPECT_EQ(IleStref, 0);
    EXPECT_EQ(form25->CheckListBox1->count(), 0);

    form25->BitBtnWczytajStrefeClick();
    EXPECT_EQ(IleStref, 1);
    EXPECT_EQ(form25->CheckListBox1->count(), 1);
    QFile zly(katalog.filePath("bad.vys"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("not a zone\r\n");
    zly.close();
    plik = zly.fileName();
    // Earlier messages are dropped so that the list can be compared as a whole. The rejected file
    // must give one message and leave the zone loaded before it untouched.
    komunikaty.clear();
    form25->BitBtnWczytajStrefeClick();
    EXPECT_EQ(komunikaty, QStringList{QString::fromUtf8("Wczytaj strefę|To nie jest plik strefy komfortu.")});
    EXPECT_EQ(IleStref, 1);
}

TEST_F(MainWindowZones, DraggingAZoneByItsNameMovesIt)
{
    ASSERT_EQ(WczytajStrefeZTekstu("VYSTREFA1\r\nA\t32768\t4\t20.0,5.0 26.0,5.0 26.0,10.0 20.0,10.0\r\n"),
              TWynikWczytaniaStrefy::Dodana);
    // The refresh draws the zone and thereby stores where its name lies. The offset (3, 5) then
    // lands inside the name, which is the part the zone is picked up by.
    form25->FormActivate();
    const QPoint e = PolozeniaEtykietStref[1] + QPoint(3, 5);
    EXPECT_EQ(ZnajdzStrefePodKursorem(e.x(), e.y()), 1);
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, e.x(), e.y());
    EXPECT_TRUE(form25->Image4->toolTip().startsWith("Strefa komfortu - zlap za nazwe"));
    form25->Image1MouseDown(Qt::LeftButton, e.x(), e.y());
    EXPECT_EQ(PrzesuwanaStrefa, 1);
    EXPECT_TRUE(Strefy[1].Widoczna);
    double t0, x0, t1, x1;
    // Both pixels are converted to chart values and their difference is the expected shift. A move
    // of 40 px sideways may change both values, so each is checked: the first vertex goes from
    // (20, 5) to (20 + t1 - t0, 5 + x1 - x0).
    EkranNaWykres(e.x(), e.y(), t0, x0);
    EkranNaWykres(e.x() + 40, e.y(), t1, x1);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, e.x() + 40, e.y());
    form25->Image1MouseUp(e.x() + 40, e.y());
    EXPECT_EQ(PrzesuwanaStrefa, 0);
    EXPECT_NEAR(Strefy[1].X[1], 20 + (t1 - t0), 1e-9);
    EXPECT_NEAR(Strefy[1].Y[1], 5 + (x1 - x0), 1e-9);

    // A predefined zone is only selected.
    StrefyPredefiniowane[1] = true;
    form25->FormActivate();
    const QPoint p = PolozeniaEtykietStref[1] + QPoint(3, 5);
    form25->Image1MouseDown(Qt::LeftButton, p.x(), p.y());
    // The value 0 means that no zone is being dragged. The press on a predefined zone still
    // reaches it, as the selection shows.
    EXPECT_EQ(PrzesuwanaStrefa, 0);
    EXPECT_EQ(WybranaStrefa, 1);
}

TEST_F(MainWindow, CursorReadOutFillsThePanelAtMostOnceInFifteenMilliseconds)
{
    core::InterfaceState::instance().setUnitSystem(0);
    DodajPunkt(1, "A", 20, 0.008);
    form25->FormActivate();
    // The clock is replaced so that the test decides how much time passes between moves. The new
    // one refers to a local variable, so the original must be put back before the test ends.
    const auto zegar = ZegarOdczytuKursora;
    std::int64_t teraz = 100000;
    ZegarOdczytuKursora = [&] { return teraz; };
    int px, py;
    WykresNaEkran(25, 10, px, py);
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, px, py);
    auto* t = form25->findChild<QLabel*>("Label4");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), TekstyOdczytuKursora()[1]);
    EXPECT_NEAR(StanBiezacy.T, 25, 0.2);
    const QString pierwszy = t->text();
    WykresNaEkran(30, 12, px, py);
    // Only 10 ms have passed since the last read-out, less than the required 15, so the move is
    // ignored. The next step brings the gap to 25 ms and the panel is filled again.
    teraz += 10;
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, px, py);
    EXPECT_EQ(t->text(), pierwszy);  // too soon
    teraz += 15;
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, px, py);
    EXPECT_NE(t->text(), pierwszy);

    // Over the point: no read-out, the point's menu items come on, the left button starts a drag.
    int ax, ay;
    // The position is taken from the stored point instead of from chart values, so the cursor
    // meets the very pixel the point is placed at.
    PunktNaEkran(Wykres.Punkty[1], ax, ay);
    teraz += 20;
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, ax, ay);
    EXPECT_TRUE(form25->Edytujpunkt2->isEnabled());
    EXPECT_EQ(PunktPodKursorem, 1);
    teraz += 20;
    // The drag starts from a move with the left button held over the point; no press handler is
    // called first.
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, ax, ay);
    EXPECT_TRUE(PrzesuwaniePunktu);
    EXPECT_EQ(WybranyPunkt, 1);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, ax + 30, ay);  // the preview follows, the panel reads on
    form25->Image1MouseUp(ax + 30, ay);
    EXPECT_FALSE(PrzesuwaniePunktu);
    teraz += 20;
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, 30, 30);
    EXPECT_FALSE(form25->Edytujpunkt2->isEnabled());
    ZegarOdczytuKursora = zegar;
    // The last read-out's time was taken from the replaced clock. It is set back before 0 so that
    // the next test's first move is not measured against that time.
    OstatniOdczytKursora = -1000;
    WybranyPunkt = 0;
}

TEST_F(MainWindow, DraggingAPointLabelThroughTheChartHandlers)
{
    DodajPunkt(1, "A", 20, 0.008);
    form25->FormActivate();
    // The label's rectangle comes from the last drawing, so the refresh has to come first. An
    // empty rectangle would leave nothing to grab.
    const TProstokat r = ProstokatyOpisow[1];
    ASSERT_LT(r.Left, r.Right);
    int px, py;
    PunktNaEkran(Wykres.Punkty[1], px, py);
    form25->Image1MouseDown(Qt::LeftButton, r.Left + 2, r.Top + 2);
    EXPECT_TRUE(PrzesuwanieOpisu);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, r.Left + 32, r.Top + 2);
    form25->Image1MouseUp(r.Left + 32, r.Top + 2);
    EXPECT_FALSE(PrzesuwanieOpisu);
    // OpisDX is the distance from the point's pixel to the label's left edge. The grab at Left + 2
    // and the release at Left + 32 make a shift of 30: if the edge was 10 px right of the point,
    // it ends 40 px right of it.
    EXPECT_EQ(Wykres.Punkty[1].OpisDX, r.Left - px + 30);
    EXPECT_TRUE(Wykres.Punkty[1].OpisPrzesuniety);
}

TEST_F(MainWindow, ADroppedPointTakesTheChartStateUnderTheCursor)
{
    DodajPunkt(1, "A", 20, 0.008);
    form25->FormActivate();
    // The changed mark is lowered after the set-up, so that finding it raised later points to the
    // drop.
    WykresZmieniony = false;
    const auto zegar = ZegarOdczytuKursora;
    std::int64_t teraz = 200000;
    ZegarOdczytuKursora = [&] { return teraz; };
    int ax, ay, bx, by;
    PunktNaEkran(Wykres.Punkty[1], ax, ay);
    WykresNaEkran(26, 11, bx, by);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, ax, ay);
    ASSERT_TRUE(PrzesuwaniePunktu);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, bx, by);
    // The redraws are counted from here, after the moves, so only the one caused by the release
    // can raise the number.
    const int przed = form25->LicznikPrzerysowan;
    form25->Image1MouseUp(bx, by);
    EXPECT_FALSE(PrzesuwaniePunktu);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_GT(form25->LicznikPrzerysowan, przed);
    double t, x;
    // The expected state is computed with a conversion from the same pixel, which is why exact
    // equality is asked for. The looser checks that follow tie it to the intended 26 °C and 11
    // g/kg, within the error of whole pixels.
    KursorNaWykres(bx, by, ObrazWykresu.height(), t, x);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].T, t);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].X, x);
    EXPECT_NEAR(Wykres.Punkty[1].T, 26, 0.2);
    EXPECT_NEAR(Wykres.Punkty[1].X, 0.011, 0.0002);
    // The derived fields are those of a point entered at the drop.
    DodajPunkt(2, "B", t, x);
    // Point 2 was entered with the same T and X, so equal enthalpy, humidity and the other derived
    // field show that the drop recalculated the point and did not just move it.
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].H, Wykres.Punkty[2].H);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].RH, Wykres.Punkty[2].RH);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].TR, Wykres.Punkty[2].TR);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "A");

    // Escape drops the drag and leaves the point where it was.
    IlePunktow = 1;
    form25->FormActivate();
    PunktNaEkran(Wykres.Punkty[1], ax, ay);
    teraz += 20;
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, ax, ay);
    ASSERT_TRUE(PrzesuwaniePunktu);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, ax + 50, ay);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form25, &esc);
    EXPECT_FALSE(PrzesuwaniePunktu);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].T, t);
    ZegarOdczytuKursora = zegar;
    OstatniOdczytKursora = -1000;
    WybranyPunkt = 0;
}

TEST_F(MainWindowZones, EnterClosesAndEscapeCancelsTheZoneTool)
{
    form25->SpeedButton32Click();
    kliknij(20, 5);
    kliknij(25, 5);
    kliknij(22, 10);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key event is sent straight to the window, so the test does not depend on which widget
    // has the keyboard focus.
    QApplication::sendEvent(form25, &esc);
    EXPECT_FALSE(RysowanieStrefy);
    EXPECT_EQ(IleWierzcholkowStrefy, 0);
    EXPECT_EQ(IleStref, 0);
    EXPECT_TRUE(pytania.isEmpty());
    kliknij(20, 5);  // the tool is off: no vertex
    EXPECT_EQ(IleWierzcholkowStrefy, 0);

    form25->SpeedButton32Click();
    kliknij(20, 5);
    kliknij(25, 5);
    kliknij(22, 10);
    nazwa = QStringLiteral("Sala");
    // Both the main Enter key and the one on the numeric keypad are sent. The first closes the
    // zone and asks for its name; the second must not ask again.
    for (int klawisz : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QKeyEvent enter(QEvent::KeyPress, klawisz, Qt::NoModifier);
        QApplication::sendEvent(form25, &enter);
    }
    EXPECT_FALSE(RysowanieStrefy);
    ASSERT_EQ(pytania.size(), 1);  // the second Enter finds no tool
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Nazwa.str(), "Sala");
    // The return value tells whether the key was used. With no tool running, Escape is left for
    // others.
    EXPECT_FALSE(form25->FormKeyDown(Qt::Key_Escape));  // nothing left to cancel
}

TEST_F(MainWindowZones, TheOverlayCarriesTheChartsMouseWork)
{
    ASSERT_NE(form25->Image4, nullptr);
    EXPECT_EQ(form25->Image4->parentWidget(), form25->Image1);
    // The overlay is a child of the chart image and covers it exactly, so a position on one is the
    // same position on the other and needs no conversion.
    EXPECT_EQ(form25->Image4->geometry(), form25->Image1->rect());
    EXPECT_TRUE(form25->Image4->toolTip().isEmpty());
    EXPECT_TRUE(form25->Image4->pixmap().isNull());
    // The chart shows through the overlay.
    form25->show();
    // Grabbing the image also paints its children. If the overlay painted anything of its own at
    // the centre, this pixel would differ from the chart's.
    const QImage zrzut = form25->Image1->grab().toImage();
    EXPECT_EQ(zrzut.pixel(zrzut.width() / 2, zrzut.height() / 2),
              ObrazWykresu.pixel(ObrazWykresu.width() / 2, ObrazWykresu.height() / 2));

    form25->SpeedButton32Click();
    EXPECT_EQ(form25->Image4->cursor().shape(), Qt::CrossCursor);
    int px, py;
    WykresNaEkran(20, 5, px, py);
    // Real mouse events are sent to the overlay here instead of calling the handlers, so the path
    // from the overlay to the chart's mouse work is covered too.
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, QPointF(px, py), form25->Image4->mapToGlobal(QPointF(px, py)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form25->Image4, &wcisniecie);
    EXPECT_EQ(IleWierzcholkowStrefy, 1);
    QMouseEvent dwuklik(QEvent::MouseButtonDblClick, QPointF(px, py), form25->Image4->mapToGlobal(QPointF(px, py)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form25->Image4, &dwuklik);
    EXPECT_FALSE(RysowanieStrefy);
}

TEST_F(MainWindowZones, TheDeleteButtonIsFoundOnThePointDialogWhenTheWindowLacksIt)
{
    // The window's own button is renamed so that a search by object name fails there and has to go
    // on to the point dialog.
    form25->BitBtn29->setObjectName("BitBtn29Stary");
    auto dialog = std::make_unique<TForm29>();
    Form29 = dialog.get();
    // The button belongs to the dialog as its parent and is deleted together with it, so it needs
    // no delete here.
    auto* przycisk = new QPushButton(QStringLiteral("Usun"), dialog.get());
    przycisk->setObjectName("BitBtn29");
    form25->PodepnijPrzyciskUsunStrefe();
    EXPECT_EQ(przycisk->toolTip(), "Usun");
    przycisk->click();
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF|Najpierw zaznacz strefe na liscie."});

    // A component of that name that is no button is left alone.
    przycisk->setObjectName("Inny");
    auto* etykieta = new QLabel(dialog.get());
    etykieta->setObjectName("BitBtn29");
    form25->PodepnijPrzyciskUsunStrefe();
    EXPECT_TRUE(etykieta->toolTip().isEmpty());
    dialog.reset();
    // Destroying the dialog also clears the global pointer, so no later search can follow it to a
    // deleted object.
    EXPECT_EQ(Form29, nullptr);
}

// The program's own chart cursors come from the installation data folder; an
// empty folder leaves the cross far from points and the arrow over them.
TEST_F(MainWindow, OwnChartCursorsFromTheDataFolderWithTheirFallbacks)
{
    DodajPunkt(1, "A", 20, 0.008);
    form25->FormActivate();
    ASSERT_TRUE(form25->MaKursorWlasny1);  // the shipped vy.cur
    EXPECT_EQ(form25->KursorWlasny1.shape(), Qt::BitmapCursor);
    EXPECT_EQ(form25->KursorWlasny1.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(form25->KursorWlasny1.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(form25->KursorWlasny2.shape(), Qt::BitmapCursor);

    const auto zegar = ZegarOdczytuKursora;
    std::int64_t teraz = 300000;
    ZegarOdczytuKursora = [&] { return teraz; };
    // Each move comes 20 ms after the one before, more than the 15 ms limit, so none is ignored as
    // too early.
    auto ruch = [&](int x, int y) {
        teraz += 20;
        form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, x, y);
    };
    int ax, ay, fx, fy;
    PunktNaEkran(Wykres.Punkty[1], ax, ay);
    WykresNaEkran(30, 15, fx, fy);
    ruch(fx, fy);
    EXPECT_EQ(form25->Image4->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(form25->Image4->cursor().hotSpot(), QPoint(15, 15));
    ruch(ax, ay);
    // Both cursors are bitmap cursors, so the shape alone could not tell them apart. The pictures
    // are compared instead.
    EXPECT_EQ(form25->Image4->cursor().pixmap().toImage(), form25->KursorWlasny2.pixmap().toImage());

    // The switch overrides cursors that are loaded. It is tried before the data folder is emptied,
    // so the cross here cannot come from missing files.
    BezWlasnychKursorow = true;
    ruch(fx, fy);
    EXPECT_EQ(form25->Image4->cursor().shape(), Qt::CrossCursor);
    BezWlasnychKursorow = false;

    QTemporaryDir pusty;
    // The data folder is pointed at an empty directory just for the reload. Loading has to give up
    // the first cursor and replace the second with the plain arrow.
    qputenv("VYGRAF_DATA", pusty.path().toUtf8());
    form25->WczytajKursoryProgramu();
    qunsetenv("VYGRAF_DATA");
    EXPECT_FALSE(form25->MaKursorWlasny1);
    EXPECT_EQ(form25->KursorWlasny2.shape(), Qt::ArrowCursor);
    ruch(fx, fy);
    EXPECT_EQ(form25->Image4->cursor().shape(), Qt::CrossCursor);
    form25->PrzywrocKursorWykresu();
    // The attribute tells whether a widget has a cursor of its own. With no tool active it is
    // removed, so the overlay takes its parent's; the text tool then sets the I-beam.
    EXPECT_FALSE(form25->Image4->testAttribute(Qt::WA_SetCursor));
    RodzajNarzedzia = 1;
    form25->PrzywrocKursorWykresu();
    EXPECT_EQ(form25->Image4->cursor().shape(), Qt::IBeamCursor);
    RodzajNarzedzia = 0;
    ZegarOdczytuKursora = zegar;
    OstatniOdczytKursora = -1000;
}

TEST_F(MainWindowZones, TheZoneToolDrawsOneRubberLineFromTheLastVertex)
{
    form25->SpeedButton32Click();
    EXPECT_EQ(OstatnieNarzedzie, 32);
    kliknij(20, 5);
    // The picture is copied after the first vertex but before any rubber line, so it serves as the
    // clean base for the expected result.
    const QImage czysty = ObrazWykresu.copy();
    int vx, vy, ax, ay, bx, by;
    WykresNaEkran(20, 5, vx, vy);
    WykresNaEkran(28, 9, ax, ay);
    WykresNaEkran(15, 12, bx, by);
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, ax, ay);
    EXPECT_NE(ObrazWykresu, czysty);
    form25->Image4MouseMove(Qt::NoButton, Qt::NoModifier, bx, by);  // the first line is erased
    QImage oczekiwany = ObrazWykresu.copy();
    // RysujLinieXOR draws into the global chart image, so the images change places: the real
    // picture is set aside, the clean copy gets one line from the vertex to the last position, and
    // the second swap puts the real picture back. Had the first line stayed, the two would differ.
    std::swap(ObrazWykresu, oczekiwany);
    ObrazWykresu = czysty.copy();
    RysujLinieXOR(vx, vy, bx, by);
    std::swap(ObrazWykresu, oczekiwany);
    EXPECT_EQ(ObrazWykresu, oczekiwany);

    RodzajNarzedzia = 3;
    form25->ZakonczRysowanieStrefy();
    EXPECT_EQ(RodzajNarzedzia, 0);  // closing leaves no drawing tool
}

TEST_F(MainWindowZones, AClickOnTheCurrentListRowSelectsItsZoneAgain)
{
    ASSERT_EQ(WczytajStrefeZTekstu("VYSTREFA1\r\nA\t32768\t3\t20.0,5.0 22.0,6.0 21.0,8.0\r\n"), TWynikWczytaniaStrefy::Dodana);
    form25->OdswiezListeStref();
    form25->CheckListBox1->setCurrentRow(0);
    ASSERT_EQ(WybranaStrefa, 1);
    WybranaStrefa = 0;  // e.g. cleared on the chart
    // The list reports a change of row only when the row really changes. A click on the row that
    // is already current must therefore be handled through the click signal, which is emitted here
    // by hand.
    emit form25->CheckListBox1->itemClicked(form25->CheckListBox1->item(0));
    EXPECT_EQ(WybranaStrefa, 1);
}

TEST_F(MainWindow, ALabelLetGoInPlaceBecomesPlacedWithOneRedraw)
{
    DodajPunkt(1, "A", 20, 0.008);
    form25->FormActivate();
    // Both flags are lowered after the set-up, so that the label's own mark can be seen to rise
    // while the chart's changed mark stays down.
    Wykres.Punkty[1].OpisPrzesuniety = false;
    WykresZmieniony = false;
    const TProstokat r = ProstokatyOpisow[1];
    int px, py;
    PunktNaEkran(Wykres.Punkty[1], px, py);
    form25->Image1MouseDown(Qt::LeftButton, r.Left + 2, r.Top + 2);
    ASSERT_TRUE(PrzesuwanieOpisu);
    const int przed = form25->LicznikPrzerysowan;
    form25->Image1MouseUp(r.Left + 2, r.Top + 2);
    // Press and release are on the same pixel. The release still stores the label's present offset
    // as its own placing, at the cost of exactly one redraw.
    EXPECT_EQ(form25->LicznikPrzerysowan, przed + 1);
    EXPECT_TRUE(Wykres.Punkty[1].OpisPrzesuniety);
    EXPECT_EQ(Wykres.Punkty[1].OpisDX, r.Left - px);
    EXPECT_EQ(Wykres.Punkty[1].OpisDY, r.Top - py);
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "");
    EXPECT_FALSE(WykresZmieniony);  // nothing moved
    EXPECT_EQ(PrzesuwanyOpis, 0);
}

TEST_F(MainWindow, TheChartSeesThePanelsWhereTheyAre)
{
    // A process, so that the refresh draws the process table.
    DodajPunkt(1, "A", 20, 8);
    DodajPunkt(2, "B", 30, 8);
    Wykres.Przemiany[1].Nazwa = QString("A-B");
    Wykres.Przemiany[1].Punkt1 = QString("A");
    Wykres.Przemiany[1].Punkt2 = QString("B");
    IlePrzemian = 1;
    form25->ComboBox2->setCurrentIndex(1);  // Carrier: the table starts below the point panel
    form25->FormActivate();
    // The point panel is given a place of its own. After that the chart is refreshed twice, so the
    // second pass works with the rectangles the first one left.
    PanelPunktowX = 300;
    PanelPunktowY = 120;
    form25->FormActivate();
    form25->FormActivate();
    EXPECT_EQ(StanOknaGlownego.ProstokatGroupBox3, form25->GroupBox3->geometry());
    EXPECT_EQ(StanOknaGlownego.ProstokatPanel5, form25->Panel5->geometry());
    const QRect g = form25->GroupBox3->geometry();
    // In this layout the table starts at x = 50 and 80 px below the panel. A panel with its top at
    // 120 and a height of 200, for example, puts the table at y = 400.
    EXPECT_EQ(PolozenieDomyslneTabeli, QPoint(50, g.top() + g.height() + 80));
    form25->CheckBox(8)->setChecked(false);  // the toolbox hidden by its box
    form25->FormActivate();
    // A hidden toolbox is reported as an empty rectangle, so nothing on the chart has to give way
    // to it.
    EXPECT_TRUE(StanOknaGlownego.ProstokatPanel5.isEmpty());
    // The protractor keeps clear of the point panel where it really lies.
    EXPECT_FALSE(KatomierzWidoczny && ObszarKatomierza.intersects(form25->GroupBox3->geometry()) &&
                 !CzyPaneleZaslaniajaKatomierz(KatomierzSrodek.x(), KatomierzSrodek.y()));
    // The panel position, the layout and the toolbox box are put back here, because TearDown has
    // no step for them.
    PanelPunktowX = PanelPunktowY = 0;
    form25->ComboBox2->setCurrentIndex(0);
    form25->CheckBox(8)->setChecked(true);
}

TEST_F(MainWindow, AClickOnADirectionLineSelectsIt)
{
    DodajPunkt(1, "R", 25, 0.010);
    IleWspolczynnikow = 1;
    // The coefficient is tied to its point by name, like a process, and Rysuj must be set for its
    // line to be drawn and picked.
    Wykres.Wspolczynniki[1].Nazwa = QString("E1");
    Wykres.Wspolczynniki[1].Wartosc = 5000;
    Wykres.Wspolczynniki[1].PunktPrzeciecia = QString("R");
    Wykres.Wspolczynniki[1].Rysuj = true;
    StanOknaGlownego.CheckBox10 = false;  // no protractor in the way
    form25->CheckBox10->setChecked(false);
    form25->FormActivate();
    const std::vector<QPoint>& linia = PolilinieKierunkowe[1];
    ASSERT_GE(linia.size(), 2u);
    int rx, ry;
    PunktNaEkran(Wykres.Punkty[1], rx, ry);
    QPoint q;
    for (const QPoint& v : linia)
        if (std::hypot(v.x() - rx, v.y() - ry) > 40 && v.x() > 30 && v.y() > 30 && ZnajdzLinieKierunkowaPodKursorem(v.x(), v.y()) == 1) {
            q = v;
            break;
        }
    // A null point is (0, 0) and means that no vertex passed. A vertex that did pass has both
    // coordinates above 30, so the two cannot be confused.
    ASSERT_FALSE(q.isNull());
    // The point is selected first so that the click can be seen to move the selection from it to
    // the coefficient.
    WybranyPunkt = 1;
    const int przed = form25->LicznikPrzerysowan;
    form25->Image1MouseDown(Qt::LeftButton, q.x(), q.y());
    form25->Image1MouseUp(q.x(), q.y());
    EXPECT_EQ(WybranyWspolczynnik, 1);
    EXPECT_EQ(WybranyPunkt, 0);
    EXPECT_GT(form25->LicznikPrzerysowan, przed);

    // Empty chart: the pick is dropped.
    form25->Image1MouseDown(Qt::LeftButton, 5, 5);
    EXPECT_EQ(WybranyWspolczynnik, 0);
}

// The whole chart (grid, isolines, points) with a zone, shapes, a text and a
// bubble, drawn by the window's redraw in both themes and saved for a look.
TEST_F(MainWindowZones, FullChartRendersWithZonesAndElementsInBothThemes)
{
    DodajPunkt(1, "A", 22, 0.008);
    form25->FormActivate();
    int zx, zy;
    WykresNaEkran(23, 9, zx, zy);
    // The colour is taken before the zone exists. The spot at 23 °C and 9 g/kg lies inside the
    // zone added next, which spans 20 to 26 °C and 5 to 12 g/kg.
    const QRgb bezStrefy = ObrazWykresu.pixel(zx, zy);
    ASSERT_EQ(WczytajStrefeZTekstu("VYSTREFA1\r\nBiuro\t32768\t4\t20.0,5.0 26.0,5.0 26.0,12.0 20.0,12.0\r\n"),
              TWynikWczytaniaStrefy::Dodana);
    DodajElementRysunku(2, 5, 2, 15, 6);
    DodajElementRysunku(3, 30, 4, 35, 8);
    DodajElementRysunku(4, 0, 10, 8, 14);
    // The function returns the new element's index, which is needed to give it a text. Start and
    // end are the same point, as a text is placed at a single spot.
    const int t = DodajElementRysunku(1, 35, 12, 35, 12);
    Elementy[t].Tekst = QString("Uwaga");
    const int b = DodajElementRysunku(7, 10, 14, 10, 14);
    // The carriage return separates the two lines of the bubble's text.
    Elementy[b].Tekst = QString("Komentarz\rdwie linie");
    for (bool ciemny : {false, true}) {
        if (ciemny) form25->DarkMode1Click();
        else form25->LightMode1Click();
        form25->FormActivate();
        EXPECT_NE(ObrazWykresu.pixel(zx, zy), bezStrefy) << ciemny;  // the zone's translucent fill
        EXPECT_EQ(ZnajdzStrefePodKursorem(PolozeniaEtykietStref[1].x() + 3, PolozeniaEtykietStref[1].y() + 5), 1);
        EXPECT_TRUE(ObrazWykresu.save(QDir::currentPath() +
                                      (ciemny ? "/main_window_zones_elements_dark.png" : "/main_window_zones_elements_light.png")));
    }
    form25->LightMode1Click();
}

TEST_F(MainWindow, SettingsWrittenAndLoadedComeBackIntoTheWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The settings go to a temporary folder, so the first load finds none and has to fall back on
    // the defaults.
    platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
    // Keeps the earlier value for the end of the test. A null array means the variable was not
    // set, which is different from being set to nothing, and the last lines rely on that
    // difference.
    const QByteArray staraInstalacja = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", folder.path().toUtf8());  // the style snapshot lands here
    // The flag makes the loader work once per run. Clearing it here, and again further down, plays
    // the start of a new run within one test.
    shell::wczytano_ini = false;
    // The loader waits for the chart settings dialog and the curve windows
    // (the fixture made them).

    // First run: the defaults are written and loaded (Mollier, SI, English).
    form25->WczytajUstawienia();
    EXPECT_TRUE(shell::wczytano_ini);
    EXPECT_EQ(form25->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(form25->ComboBox3->currentIndex(), 0);
    EXPECT_TRUE(form25->findChild<QAction*>("Angielski1")->isChecked());
    EXPECT_EQ(UstawieniaWykresu.Edit1, QString("101300"));

    // The selectors are changed without their handlers, so the values expected in the store are
    // those shown by the controls.
    form25->ComboBox2->setCurrentIndex(1);
    form25->ComboBox3->setCurrentIndex(1);
    form25->ZaznaczJezyk(1);
    PanelPunktowX = 200;
    PanelPunktowY = 150;
    form25->ZapiszUstawienia();
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKeyReadOnly("Software\\VY GRAF\\SETTINGS"));
        EXPECT_EQ(s.ReadString("UKLAD"), QString("1"));
        EXPECT_EQ(s.ReadString("JEDN"), QString("1"));
        EXPECT_EQ(s.ReadString("JEZYK"), QString("1"));
        EXPECT_EQ(s.ReadString("XG"), QString("200"));
    }

    // A second load in the same run changes nothing.
    form25->ComboBox2->setCurrentIndex(0);
    form25->WczytajUstawienia();
    EXPECT_EQ(form25->ComboBox2->currentIndex(), 0);

    // The next run takes them back without the selectors' change handlers.
    shell::wczytano_ini = false;
    // The panel position, unit system and language are moved away from what was saved, so that the
    // values checked after the load can come only from the store.
    PanelPunktowX = PanelPunktowY = 0;
    form25->ComboBox3->setCurrentIndex(0);
    core::InterfaceState::instance().setUnitSystem(0);
    form25->ZaznaczJezyk(2);
    form25->WczytajUstawienia();
    EXPECT_EQ(form25->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(StanOknaGlownego.ComboBox2, 1);
    EXPECT_EQ(form25->ComboBox3->currentIndex(), 1);
    // The program-wide unit system follows the stored selector.
    EXPECT_EQ(core::InterfaceState::instance().unitSystem(), 1);
    EXPECT_TRUE(form25->Polski1->isChecked());
    EXPECT_EQ(PanelPunktowX, 200);
    EXPECT_EQ(PanelPunktowY, 150);

    PanelPunktowX = PanelPunktowY = 0;
    StanOknaGlownego.ComboBox2 = 0;
    UstawieniaWykresu = TUstawieniaWykresu{};
    // The settings folder goes back to the one shared by the tests before the temporary folder is
    // removed at the end of this function.
    UstawFolderUstawienTestow();
    if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
    else qputenv("VYGRAF_DATA", staraInstalacja);
}

}  // namespace
