// The main window's view commands driven headless through its handlers: the
// axis buttons and items, the wheel over the chart and over the point tree,
// the layout switch with a chart picture, and the double click on the chart.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/process_animation.h"
#include "chart/side_panels.h"
#include "chart/chart_pictures.h"
#include "platform/settings_store.h"
#include "chart/redraw.h"
#include "chart/point_commands.h"
#include "chart/view.h"
#include "chart/view_commands.h"
#include "core/interface_state.h"
#include "dialogs/ui/point_data_dialog.h"
#include "mainwindow/ui/main_window.h"
#include "refresh_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTimer>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

class MainWindowView : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        core::InterfaceState::instance().setLanguageNumber(2);
        WidokPowiekszony = false;
        CzasOstatniegoPowiekszenia.reset();
        PaneleBoczne = {};
        OtworzOkno();
        form25->resize(1200, 800);
        form25->Komunikat = [](const QString&, const QString&) {};
        StanOknaGlownego.CheckBox10 = false;
        form25->show();
        form25->FormActivate();
    }
    void TearDown() override
    {
        ZamknijOkno();
        WyczyscTabeleWykresu();
        PunktPodKursorem = 0;
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // The chart's ranges as the settings hold them, then a redraw.
    void widok(int tMin, int tMax, int xMin, int xMax)
    {
        UstawZakresyOsiDoPunktow(false);
        UstawieniaWykresu.UpDown1.UstawPozycje(tMin);
        UstawieniaWykresu.UpDown2.UstawPozycje(tMax);
        UstawieniaWykresu.UpDown3.UstawPozycje(xMax);
        ZakresOsi.XMin = xMin;
        WidokPowiekszony = true;
        form25->FormActivate();
    }
    QPoint wCentralnym(QPoint obraz) const { return form25->Image1->mapTo(form25->centralWidget(), obraz); }
};

}  // namespace

TEST_F(MainWindowView, AxisButtonsAndItemsChangeTheirRange)
{
    auto* xPlus = form25->findChild<QPushButton*>("Button6");
    auto* dolnyTMinus = form25->findChild<QPushButton*>("Button9");
    ASSERT_TRUE(xPlus && dolnyTMinus);
    EXPECT_TRUE(xPlus->isVisible());
    EXPECT_EQ(xPlus->text(), "X+");
    widok(-55, 40, 0, 170);
    for (int i = 0; i < 7; ++i) xPlus->click();
    EXPECT_EQ(UstawieniaWykresu.UpDown3.Position, 200);
    EXPECT_EQ(ZakresOsi.XMax, 200);
    dolnyTMinus->click();
    dolnyTMinus->click();
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, -60);
    EXPECT_TRUE(WidokPowiekszony);
    // the menu items are enabled and run the same commands
    QAction* ttt2 = form25->findChild<QAction*>("ttt2");
    ASSERT_TRUE(ttt2);
    EXPECT_TRUE(ttt2->isEnabled());
    ttt2->trigger();
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 35);
    QAction* xxxx2 = form25->findChild<QAction*>("XXXX2");
    ASSERT_TRUE(xxxx2);
    xxxx2->trigger();
    EXPECT_EQ(UstawieniaWykresu.UpDown3.Position, 195);
    // the fit from the pop-up's parked item
    QAction* fit = form25->findChild<QAction*>("Defaultsize1");
    ASSERT_TRUE(fit);
    fit->trigger();
    EXPECT_EQ(ZakresOsi, (TZakresOsi{50, -30, 25, 0}));
    EXPECT_FALSE(WidokPowiekszony);
}

TEST_F(MainWindowView, WheelZoomsOverTheChartAndScrollsThePointTree)
{
    widok(0, 60, 0, 30);
    int px = 0, py = 0;
    WykresNaEkran(20, 10, px, py);
    // the floating panels stand aside, so the chart lies under the pointer
    for (QWidget* panel : {static_cast<QWidget*>(form25->GroupBox3), static_cast<QWidget*>(form25->Panel4),
                           static_cast<QWidget*>(form25->Panel5)})
        panel->hide();
    ASSERT_TRUE(form25->FormMouseWheel(Qt::NoModifier, wCentralnym({px, py}), 120));
    EXPECT_EQ(ZakresOsi.TMax - ZakresOsi.TMin, 54);
    EXPECT_EQ(ZakresOsi.XMax - ZakresOsi.XMin, 27);
    int px2 = 0, py2 = 0;
    WykresNaEkran(20, 10, px2, py2);
    EXPECT_NEAR(px2, px, 1);
    EXPECT_NEAR(py2, py, 1);

    // over the point tree the wheel scrolls the tree three lines and leaves the view
    QTreeView* drzewo = form25->TreeView1;
    ASSERT_TRUE(drzewo);
    form25->GroupBox3->show();
    form25->GroupBox3->raise();
    ASSERT_TRUE(drzewo->isVisible());
    for (int i = 1; i <= 12; ++i) {
        IlePunktow = i;
        Wykres.Punkty[i].Nazwa = QString::number(i);
        Wykres.Punkty[i].T = 20;
        Wykres.Punkty[i].X = 0.008;
        PrzeliczPunkt(i);
    }
    form25->OdswiezListyPunktow();
    drzewo->expandAll();
    QCoreApplication::processEvents();
    ASSERT_GT(drzewo->verticalScrollBar()->maximum(), 3);
    const TZakresOsi przed = ZakresOsi;
    CzasOstatniegoPowiekszenia.reset();
    const QPoint srodek = drzewo->viewport()->mapTo(form25->centralWidget(), drzewo->viewport()->rect().center());
    const int pozycja = drzewo->verticalScrollBar()->value();
    ASSERT_TRUE(form25->FormMouseWheel(Qt::NoModifier, srodek, -120));
    EXPECT_EQ(drzewo->verticalScrollBar()->value(), pozycja + 3);
    EXPECT_EQ(ZakresOsi, przed);
}

TEST_F(MainWindowView, DoubleClickEditsATextABubbleOrThePointUnderThePointer)
{
    const int tekst = DodajElementRysunku(1, 10, 10, 10, 10);
    Elementy[tekst].Tekst = QStringLiteral("Air");
    const int dymek = DodajElementRysunku(7, 0, 5, 20, 20);
    Elementy[dymek].Tekst = QStringLiteral("Note");
    form25->FormActivate();
    int px = 0, py = 0;
    // a text not under the pointer, but recorded by the hover
    form25->TekstowyElementPodKursorem = tekst;
    form25->Image1DblClick(5, 5);
    ASSERT_TRUE(form25->EdytorTekstu && !form25->EdytorTekstu->isHidden());
    WykresNaEkran(10, 10, px, py);
    EXPECT_EQ(form25->EdytorTekstu->pos(), form25->Image1->pos() + QPoint(px - 2, py - 2));
    // a second double click while the editor is open does nothing
    form25->TekstowyElementPodKursorem = dymek;
    form25->Image1DblClick(5, 5);
    EXPECT_EQ(form25->EdytorTekstu->pos(), form25->Image1->pos() + QPoint(px - 2, py - 2));
    form25->ZakonczEdycjeTekstuElementu();
    form25->Image1DblClick(5, 5);
    WykresNaEkran(20, 20, px, py);
    EXPECT_EQ(form25->EdytorTekstu->pos(), form25->Image1->pos() + QPoint(px + 12, py + 12));
    EXPECT_EQ(WybranyElement, dymek);
    form25->ZakonczEdycjeTekstuElementu();

    // nothing hovered: nothing opens; a hovered point opens the point data dialog
    form25->TekstowyElementPodKursorem = 0;
    QDialog* pokazane = nullptr;
    form25->PokazModalnie = [&pokazane](QDialog* d) { pokazane = d; };
    form25->Image1DblClick(5, 5);
    EXPECT_EQ(pokazane, nullptr);
    IlePunktow = 1;
    Wykres.Punkty[1].Nazwa = QStringLiteral("A");
    Wykres.Punkty[1].T = 20;
    Wykres.Punkty[1].X = 0.008;
    PrzeliczPunkt(1);
    PunktPodKursorem = 1;
    form25->Image1DblClick(5, 5);
    EXPECT_EQ(pokazane, static_cast<QDialog*>(Form29));
    EXPECT_EQ(EdytowanyPunkt, 1);
    EXPECT_FALSE(NowyPunkt);
}

// ---- process animation ------------------------------------------------------------

TEST_F(MainWindowView, SliderSetsTheAnimationTimer)
{
    ASSERT_TRUE(form25->TrackBar1 && form25->Timer2);
    const struct {
        int pozycja;
        bool dziala;
        int interwal;
    } przypadki[] = {{200, true, 40}, {30, true, 10}, {400, false, 0}, {399, true, 79}};
    for (const auto& p : przypadki) {
        form25->TrackBar1->setValue(p.pozycja);
        EXPECT_EQ(form25->Timer2->isActive(), p.dziala) << p.pozycja;
        if (p.dziala) {
            EXPECT_EQ(form25->Timer2->interval(), p.interwal) << p.pozycja;
        }
    }
}

TEST_F(MainWindowView, ATickShowsTheFlowLabelAndPaintsTheMarkerOnly)
{
    form25->TrackBar1->setValue(kKoniecSuwakaAnimacji);  // ticks only when the test runs them
    core::InterfaceState::instance().setUnitSystem(1);
    IlePunktow = 2;
    for (int i : {1, 2}) {
        Wykres.Punkty[i].Nazwa = i == 1 ? QStringLiteral("A") : QStringLiteral("B");
        Wykres.Punkty[i].T = i == 1 ? 10 : 25;
        Wykres.Punkty[i].X = 0.006;
        PrzeliczPunkt(i);
    }
    IlePrzemian = 2;
    Wykres.Przemiany[1].Nazwa = QStringLiteral("A-B");
    Wykres.Przemiany[1].Punkt1 = QStringLiteral("A");
    Wykres.Przemiany[1].Punkt2 = QStringLiteral("B");
    Wykres.Przemiany[1].Rysuj = true;
    Wykres.Przemiany[1].V = 1000;
    Wykres.Przemiany[2] = Wykres.Przemiany[1];
    Wykres.Przemiany[2].Nazwa = QStringLiteral("B-A");
    Wykres.Przemiany[2].Rysuj = false;
    for (int n : {4, 5, 6, 11}) form25->CheckBox(n)->setChecked(false);
    form25->CheckBox(3)->setChecked(true);
    form25->CheckBox(1)->setChecked(true);
    form25->FormActivate();
    ASSERT_TRUE(KopiaObrazuWykresuAktualna);
    StanAnimacji = TStanAnimacji{};
    StanAnimacji.Faza = 0.488;
    form25->Timer2Timer();

    QLabel* etykieta = form25->Etykieta(1);
    EXPECT_TRUE(etykieta->isVisible());
    EXPECT_TRUE(etykieta->text().endsWith(QChar(10) + QStringLiteral("V=589cfm"))) << etykieta->text().toStdString();
    EXPECT_EQ(etykieta->text().count(QChar(10)), 1);
    EXPECT_FALSE(form25->Etykieta(2)->isVisible());  // a hidden process: no label
    ASSERT_TRUE(StanAnimacji.Narysowana[1]);
    EXPECT_FALSE(StanAnimacji.Narysowana[2]);
    EXPECT_NE(form25->KluczObrazuAnimacji, 0);
    // the chart image differs from the refresh's copy only inside the marker's square
    const QPoint m = StanAnimacji.OstatniaKropka[1];
    const QRect kwadrat(m - QPoint(26, 26), m + QPoint(26, 26));
    int roznePoza = 0, rozneWewnatrz = 0;
    for (int y = 0; y < ObrazWykresu.height(); ++y)
        for (int x = 0; x < ObrazWykresu.width(); ++x)
            if (ObrazWykresu.pixel(x, y) != KopiaObrazuWykresu.pixel(x, y)) ++(kwadrat.contains(x, y) ? rozneWewnatrz : roznePoza);
    EXPECT_EQ(roznePoza, 0);
    EXPECT_GT(rozneWewnatrz, 0);
    // the label stands beside the marker, right and below, in window pixels
    EXPECT_EQ(etykieta->pos(), form25->Image1->mapTo(form25->centralWidget(), m + QPoint(28, 22)));

    // A unit switch gives a shown label its new units at once, also while the animation is paused.
    StanOknaGlownego.BezAnimacji = true;
    const int przed = form25->ComboBox3->currentIndex();
    ASSERT_TRUE(form25->UstawUkladJednostek(przed > 0 ? 0 : 1));
    EXPECT_TRUE(etykieta->text().endsWith(core::CzyIP() ? QStringLiteral("V=589cfm") : QStringLiteral("V=1000m³/h")))
        << etykieta->text().toStdString();
    ASSERT_TRUE(form25->UstawUkladJednostek(przed));
    EXPECT_TRUE(etykieta->text().endsWith(core::CzyIP() ? QStringLiteral("V=589cfm") : QStringLiteral("V=1000m³/h")))
        << etykieta->text().toStdString();
    StanOknaGlownego.BezAnimacji = false;

    // F5's pause leaves everything still; unticking hides the labels
    const double faza = StanAnimacji.Faza;
    StanOknaGlownego.BezAnimacji = true;
    form25->Timer2Timer();
    EXPECT_EQ(StanAnimacji.Faza, faza);
    StanOknaGlownego.BezAnimacji = false;
    form25->CheckBox(1)->setChecked(false);
    EXPECT_FALSE(etykieta->isVisible());
    EXPECT_FALSE(UstawieniaWykresu.CheckBox20);
    core::InterfaceState::instance().setUnitSystem(0);
}

// ---- side panels, pins and layout ------------------------------------------------

TEST_F(MainWindowView, AnUnpinnedPanelFoldsToABarAfterEightTicksAndComesBack)
{
    auto* pin = form25->findChild<QToolButton*>("PinPanelu1");
    ASSERT_TRUE(pin);
    EXPECT_FALSE(pin->isChecked());  // nothing stored: pinned
    QGroupBox* panel = form25->GroupBox3;
    // the point panel in the right half of the window
    panel->move(form25->centralWidget()->width() - panel->width() - 40, 100);
    const QRect miejsce = panel->geometry();
    QPoint wskaznik(-10000, -10000);
    QWidget* fokus = nullptr;
    form25->PozycjaWskaznikaPinow = [&wskaznik] { return wskaznik; };
    form25->FokusPinow = [&fokus] { return fokus; };
    form25->TimerPinow->stop();
    pin->click();
    EXPECT_FALSE(PaneleBoczne[1].Przypiety);
    // the keyboard focus in an edit of it keeps it open; in its list it does not
    auto* pole = new QLineEdit(panel);
    fokus = pole;
    for (int i = 0; i < 12; ++i) form25->PinPaneluTimerTimer();
    EXPECT_TRUE(panel->isVisible());
    fokus = form25->TreeView1;
    for (int i = 0; i < 7; ++i) form25->PinPaneluTimerTimer();
    EXPECT_TRUE(panel->isVisible());
    form25->PinPaneluTimerTimer();
    EXPECT_FALSE(panel->isVisible());
    QFrame* belka = form25->BelkiPaneli[1];
    ASSERT_TRUE(belka && belka->isVisible());
    EXPECT_EQ(belka->geometry().right(), miejsce.right());
    EXPECT_EQ(form25->EtykietyBelek[1]->text(), QStringLiteral("«"));
    // the pointer on the bar brings it back where it was
    wskaznik = belka->mapToGlobal(QPoint(5, 5));
    form25->PinPaneluTimerTimer();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(belka->isVisible());
    EXPECT_EQ(panel->geometry(), miejsce);
    // the choice is stored for the next start
    platform::SettingsStore r;
    ASSERT_TRUE(r.OpenKeyReadOnly("Software\\VY GRAF"));
    EXPECT_EQ(r.ReadString("PIN_PANEL_1_GB3"), "0");
}

TEST_F(MainWindowView, GroupBoxPlacesComeBackAtTheNextStart)
{
    QGroupBox* grupa = form25->GroupBox4;
    WykresZmieniony = false;
    const QPoint start = grupa->mapToGlobal(QPoint(5, 5));
    form25->GBUniwersalnyMouseDown(grupa, start);
    const QPoint cel(form25->centralWidget()->width() - 20, 300);  // partly off the window
    form25->GBUniwersalnyMouseMove(grupa, Qt::LeftButton, start + (cel - grupa->pos()));
    form25->GBUniwersalnyMouseUp(grupa);
    EXPECT_EQ(grupa->pos(), cel);
    EXPECT_TRUE(WykresZmieniony);  // closing asks about saving the chart
    form25->FormActivate();
    EXPECT_EQ(grupa->pos(), cel);  // the refresh leaves the place alone
    form25->ZapiszPolozeniaGrup();
    {
        platform::SettingsStore r;
        ASSERT_TRUE(r.OpenKey("Software\\VY GRAF", true));
        r.WriteString("GB_7_X", "5000");  // wholly outside any window
        r.WriteString("GB_7_Y", "40");
        r.CloseKey();
    }
    ZamknijOkno();
    OtworzOkno();
    form25->resize(1200, 800);
    form25->show();
    form25->FormActivate();
    EXPECT_EQ(form25->GroupBox4->pos(), cel);
    const QRect paleta = form25->GroupBox7->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), form25->centralWidget()->size()).contains(paleta.topLeft()));
    EXPECT_LE(paleta.left(), form25->centralWidget()->width() - paleta.width());
}

TEST_F(MainWindowView, ASectionPictureLandsUnderItsButton150pxBelowThePalette)
{
    ASSERT_TRUE(Form26);
    form25->CheckBox(2)->setChecked(true);
    EXPECT_TRUE(form25->GroupBox7->isVisible());
    form25->GroupBox7->move(300, 120);
    form25->GroupBox7->setProperty("PolozenieZapamietane", true);
    QImage zdjecie(100, 70, QImage::Format_RGB32);
    zdjecie.fill(Qt::red);
    Form26->Zdjecia[1]->setPixmap(QPixmap::fromImage(zdjecie));
    auto* chlodnica = form25->findChild<QToolButton*>("SpeedButton13");
    ASSERT_TRUE(chlodnica);
    EXPECT_EQ(chlodnica->property("NazwaObrazu").toString(), QString::fromUtf8("CHŁODNICA"));
    const int przed = IleObrazow;
    chlodnica->click();
    ASSERT_EQ(IleObrazow, przed + 1);
    const QPoint oczekiwane = form25->Image1->mapFrom(form25->centralWidget(), QPoint(300 + chlodnica->x(), 120 + 150));
    EXPECT_EQ(Obrazy[IleObrazow].Granice, QRect(oczekiwane, QSize(100, 70)));
    chlodnica->click();  // twice: a second picture at the same place
    ASSERT_EQ(IleObrazow, przed + 2);
    EXPECT_EQ(Obrazy[IleObrazow].Granice.topLeft(), oczekiwane);
    // the palette's "X" hides it through its check box
    form25->findChild<QPushButton*>("BitBtn21")->click();
    EXPECT_FALSE(form25->CheckBox(2)->isChecked());
    EXPECT_FALSE(form25->GroupBox7->isVisible());
}
