// The main window's layout at the common screen sizes, in both chart layouts:
// the floating panels inside the client area above the option strip, clear of
// one another and of the axis titles; the option strip in one row below the
// chart; remembered places outside a smaller window pulled in without being
// rewritten. The menus tell the truth: the ticked language item is the
// interface language and the captions are in it, no item without a caption,
// a command without its window disabled with a hint.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/panel_places.h"
#include "chart/protractor.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

class MainWindowLayout : public ZOknemGlownym<::testing::TestWithParam<std::tuple<QSize, int>>> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        UstawieniaWykresu.CheckBox18 = true;  // the comfort-field bar shown
        PanelPunktowX = PanelPunktowY = 0;
        OtworzOkno();
    }
    void TearDown() override
    {
        ZamknijOkno();
        PanelPunktowX = PanelPunktowY = 0;
        PozycjaMapyMollier = PozycjaMapyCarrier = QPoint(-1, -1);
        PrzybornikPrzesuniety = false;
        StanOknaGlownego.ComboBox2 = 0;
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
    }
    // The window as the program opens it on a screen of this size (the screen
    // less 70 px), every floating panel shown, in the chosen layout.
    void Otworz(QSize ekran, int uklad)
    {
        // Two processes, so that the chart draws its process table (on the
        // wider screens: at 1280 px the table does not fit beside every bar).
        if (ekran.width() > 1280) DodajPrzemiany();
        form25->resize(ekran.width(), ekran.height() - 70);
        form25->show();
        for (int n : {2, 7, 8}) form25->CheckBox(n)->setChecked(true);
        form25->ComboBox2->setCurrentIndex(uklad);
        form25->ComboBox2Change();
        form25->FormActivate();
        QCoreApplication::processEvents();  // the layouts' pending requests
        form25->FormActivate();             // as the resize timer's refresh does
    }
    static void DodajPrzemiany()
    {
        const struct { const char* nazwa; double t, x; } punkty[] = {{"A", 20, 0.007}, {"B", 30, 0.007}, {"C", 12, 0.008}};
        for (int n = 1; n <= 3; ++n) {
            Wykres.Punkty[n].Nazwa = QString(punkty[n - 1].nazwa);
            Wykres.Punkty[n].T = punkty[n - 1].t;
            Wykres.Punkty[n].X = punkty[n - 1].x;
            PrzeliczPunkt(n);
        }
        IlePunktow = 3;
        for (int n = 1; n <= 2; ++n) {
            Wykres.Przemiany[n].Nazwa = QString(n == 1 ? "A-B" : "B-C");
            Wykres.Przemiany[n].Punkt1 = QString(n == 1 ? "A" : "B");
            Wykres.Przemiany[n].Punkt2 = QString(n == 1 ? "B" : "C");
        }
        IlePrzemian = 2;
    }
    std::vector<QWidget*> Panele() const
    {
        std::vector<QWidget*> p{form25->GroupBox3, form25->Panel4, form25->Panel5, form25->GroupBox4,
                                form25->GroupBox1, form25->GroupBox2, form25->GroupBox8,
                                form25->findChild<QWidget*>("Panel1"), form25->findChild<QWidget*>("Panel2")};
        if (form25->CheckBox(2)->isChecked()) p.push_back(form25->GroupBox7);
        return p;
    }
    // The client area above the strip, and the strip itself.
    QRect Powyzej() const { return QRect(QPoint(0, 0), QSize(form25->centralWidget()->width(), PasekOpcji()->y())); }
    QWidget* PasekOpcji() const { return form25->findChild<QWidget*>("PasekOpcji"); }

};

TEST_P(MainWindowLayout, PanelsInsideApartAndOffTheAxisTitlesStripInOneRowBelowTheChart)
{
    const auto [ekran, uklad] = GetParam();
    Otworz(ekran, uklad);
    const QRect obraz = form25->Image1->geometry();
    ASSERT_EQ(obraz.size(), QSize(form25->centralWidget()->width() - 20, form25->centralWidget()->height() - 60));

    // Axis titles where the chart writes them (image pixels = client pixels).
    const QRect tytulPionowy(60, 0, 250, 34);
    const QRect tytulPoziomy(obraz.width() - 110, obraz.height() - 45, 130, 45);
    const QRect tabela = StanOknaGlownego.ProstokatTabeli.translated(obraz.topLeft());
    ASSERT_EQ(tabela.isEmpty(), IlePrzemian == 0);
    const QRect katomierz = ObszarKatomierza.translated(obraz.topLeft());
    ASSERT_FALSE(katomierz.isEmpty());
    const auto panele = Panele();
    for (size_t i = 0; i < panele.size(); ++i) {
        QWidget* p = panele[i];
        ASSERT_TRUE(p->isVisibleTo(form25)) << p->objectName().toStdString();
        const QRect g = p->geometry();
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_TRUE(Powyzej().contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        EXPECT_FALSE(g.intersects(tytulPionowy));
        EXPECT_FALSE(g.intersects(tytulPoziomy));
        EXPECT_LE(g.bottom(), obraz.bottom() - 22);  // the bottom axis's tick labels stay free
        for (size_t j = i + 1; j < panele.size(); ++j)
            EXPECT_FALSE(g.intersects(panele[j]->geometry())) << panele[j]->objectName().toStdString();
        // The drawing toolbox lies off the chart's air states; on the smallest
        // screen in Carrier, where the fog side is the point panel's, it keeps
        // at least most of itself off them.
        if (p == form25->Panel5) {
            const long long naWykresie = TMaskaWykresu(obraz.size(), obraz.topLeft()).Pokrycie(g);
            if (ekran.width() > 1280) EXPECT_EQ(naWykresie, 0);
            else EXPECT_LE(naWykresie, g.width() * g.height() / 6);
        }
        // The process table and the protractor stay readable.
        EXPECT_FALSE(g.intersects(tabela)) << "process table " << tabela.x() << "," << tabela.y();
        // (At 1280 px, with every bar shown, there is no room left for it.)
        if (ekran.width() > 1280) {
            EXPECT_FALSE(g.intersects(katomierz)) << "protractor " << katomierz.x() << "," << katomierz.y();
        }
        // Nothing of the panel's own is cut off.
        if (p->layout()) {
            EXPECT_GE(g.height(), p->minimumSizeHint().height());
            EXPECT_GE(g.width(), p->minimumSizeHint().width());
        }
    }

    // The strip: below the chart, inside the client area, every control shown
    // in one row, none cut at the right.
    QWidget* pasek = PasekOpcji();
    EXPECT_GE(pasek->y(), obraz.bottom() + 1);
    EXPECT_LE(pasek->geometry().bottom(), form25->centralWidget()->height() - 1);
    std::vector<QWidget*> kontrolki;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11}) kontrolki.push_back(form25->CheckBox(n));
    kontrolki.insert(kontrolki.end(), {form25->UpDown1, form25->Label38, form25->Label71});
    const int srodek = kontrolki.front()->geometry().center().y();
    int prawa = -1;
    for (QWidget* k : kontrolki) {
        SCOPED_TRACE(k->objectName().toStdString());
        EXPECT_EQ(k->parentWidget(), pasek);
        EXPECT_TRUE(k->isVisibleTo(form25));
        EXPECT_NEAR(k->geometry().center().y(), srodek, 2);
        EXPECT_GT(k->x(), prawa);  // left to right, no overlap
        EXPECT_GE(k->width(), k->minimumSizeHint().width());
        prawa = k->geometry().right();
    }
    EXPECT_LE(prawa, pasek->width() - 1);
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLayouts, MainWindowLayout,
                         ::testing::Combine(::testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440)),
                                            ::testing::Values(0, 1)));

// A point panel remembered at a place of a larger screen is shown inside the
// smaller window; the remembered place stays for the larger screen.
TEST_F(MainWindowLayout, ARememberedPlaceOutsideASmallerWindowIsShownInsideAndKept)
{
    Otworz(QSize(1280, 800), 1);
    PanelPunktowX = 2300;
    PanelPunktowY = 1200;
    form25->FormActivate();
    EXPECT_TRUE(Powyzej().contains(form25->GroupBox3->geometry()));
    EXPECT_EQ(PanelPunktowX, 2300);
    EXPECT_EQ(PanelPunktowY, 1200);
    // The Carrier default place holds where nothing is remembered.
    PanelPunktowX = PanelPunktowY = 0;
    form25->ComboBox2Change();
    EXPECT_EQ(form25->GroupBox3->pos(), QPoint(50, 160));
}

// Shrinking the window pushes panels aside; enlarging it again brings every
// one back to its place. A panel the user dragged, even over the axis ticks,
// stays where it was let go through the refreshes of an undo.
TEST_F(MainWindowLayout, PanelsComeBackAfterAShrinkAndStayWhereTheUserPutThem)
{
    Otworz(QSize(1920, 1080), 0);
    const auto panele = Panele();
    std::vector<QPoint> przed;
    for (QWidget* p : panele) przed.push_back(p->pos());
    form25->resize(1000, 600);
    form25->FormActivate();
    int przesuniete = 0;
    for (size_t i = 0; i < panele.size(); ++i) przesuniete += panele[i]->pos() != przed[i];
    EXPECT_GT(przesuniete, 0);
    form25->resize(1920, 1010);
    form25->FormActivate();
    for (size_t i = 0; i < panele.size(); ++i) EXPECT_EQ(panele[i]->pos(), przed[i]) << panele[i]->objectName().toStdString();

    // The point panel dragged down onto the bottom axis's tick labels.
    QGroupBox* punkty = form25->GroupBox3;
    const QPoint chwyt = punkty->mapToGlobal(QPoint(20, 5));
    const int wDol = form25->Image1->geometry().bottom() - 10 - punkty->geometry().bottom();
    form25->GBUniwersalnyMouseDown(punkty, chwyt);
    form25->GBUniwersalnyMouseMove(punkty, Qt::LeftButton, chwyt + QPoint(-40, wDol));
    form25->GBUniwersalnyMouseUp(punkty);
    const QPoint puszczony = punkty->pos();
    for (int i = 0; i < 3; ++i) {
        form25->Cofnij1Click();
        form25->FormActivate();
        EXPECT_EQ(punkty->pos(), puszczony) << i;
    }
}

class MainWindowMenus : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        OtworzOkno();
    }
    void TearDown() override
    {
        ZamknijOkno();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // Every command of the menu bar's menus and their submenus, depth first.
    std::vector<QAction*> Pozycje() const
    {
        std::vector<QAction*> wynik;
        std::function<void(QMenu*)> zbierz = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                wynik.push_back(a);
                if (a->menu()) zbierz(a->menu());
            }
        };
        for (QAction* a : form25->menuBar()->actions()) {
            wynik.push_back(a);
            if (a->menu()) zbierz(a->menu());
        }
        return wynik;
    }

};

// The language set from outside the menu (the settings, the tour): its item is
// the one ticked, and the captions speak it; every item has a caption in both.
TEST_F(MainWindowMenus, TheTickedLanguageIsTheInterfaceLanguageAndNoItemLacksACaption)
{
    const struct { int jezyk; const char* zaznaczony; const char* plik; const char* punkty; } przypadki[] = {
        {1, "Polski1", "Plik", "Punkty"}, {2, "Angielski1", "File", "Points"}, {3, "DE1", "File", "Points"},
        {1, "Polski1", "Plik", "Punkty"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zaznaczony);
        core::InterfaceState::instance().setLanguageNumber(p.jezyk);
        int zaznaczone = 0;
        for (QAction* a : form25->JezykiMenu) zaznaczone += a->isChecked();
        EXPECT_EQ(zaznaczone, 1);
        EXPECT_TRUE(form25->findChild<QAction*>(p.zaznaczony)->isChecked());
        EXPECT_EQ(form25->findChild<QMenu*>("PLIK1")->title(), QString::fromUtf8(p.plik));
        EXPECT_EQ(form25->findChild<QMenu*>("Dodajpunkt1")->title(), QString::fromUtf8(p.punkty));
        for (QAction* a : Pozycje()) EXPECT_FALSE(a->text().trimmed().isEmpty()) << a->objectName().toStdString();
    }
}

// A command shown but not enabled says why; the comfort-zone menu, whose
// items are chosen from the comfort-field bar instead, is not shown empty.
TEST_F(MainWindowMenus, DisabledCommandsSayWhyAndNoMenuIsShownEmpty)
{
    IlePunktow = 1;
    Wykres.Punkty[1].Nazwa = "A";
    form25->FormActivate();
    for (QAction* a : Pozycje()) {
        if (!a->isVisible() || a->menu()) continue;
        SCOPED_TRACE(a->objectName().toStdString());
        if (!a->isEnabled() && a->property("VyNiegotowe").toBool()) {
            EXPECT_FALSE(a->toolTip().isEmpty());
        }
    }
    // The direction-line list and the process list open with a point on the chart.
    for (const char* nazwa : {"Wspkierunkowyprzemiany1", "Listaprzemian1"}) {
        auto* a = form25->findChild<QAction*>(nazwa);
        EXPECT_TRUE(a->isEnabled()) << nazwa;
    }
    for (QAction* a : form25->menuBar()->actions()) {
        if (!a->menu() || !a->isVisible()) continue;
        bool cos = false;
        for (QAction* b : a->menu()->actions()) cos |= b->isVisible() && !b->isSeparator();
        EXPECT_TRUE(cos) << a->menu()->objectName().toStdString();
        EXPECT_TRUE(a->menu()->toolTipsVisible()) << a->menu()->objectName().toStdString();
    }
    EXPECT_FALSE(form25->findChild<QMenu*>("Polekomfortu1")->menuAction()->isVisible());
    WyczyscTabeleWykresu();
}

// The placeholders of parts not built yet stay hidden though the stored
// settings show their bars (they once lay over the chart's upper left corner).
TEST_F(MainWindowLayout, NoPlaceholderShows)
{
    Otworz(QSize(1280, 720), 0);
    int zastepcze = 0;
    for (QWidget* w : form25->centralWidget()->findChildren<QWidget*>()) {
        if (!w->property("VyNiegotowe").toBool()) continue;
        ++zastepcze;
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_GT(zastepcze, 0);
}

// The buttons beside the menus (the simulations' F.E.M. and the feedback button)
// both show and cover no menu title: a second corner widget once lay over "Plik".
TEST_F(MainWindowMenus, TheClimatePanelsCloseButtonLiesOverNoneOfItsControls)
{
    form25->resize(1280, 720);
    form25->show();
    form25->Panel4->show();
    QCoreApplication::processEvents();
    auto* x = form25->Panel4->findChild<QWidget*>("SpeedButton34");
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->isVisible());
    EXPECT_TRUE(form25->Panel4->rect().contains(x->geometry()));
    for (QWidget* w : form25->Panel4->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == x || !w->isVisible()) continue;
        EXPECT_FALSE(w->geometry().intersects(x->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(MainWindowMenus, TheCornerButtonsShowAndCoverNoMenu)
{
    form25->resize(1280, 800);
    form25->show();
    QCoreApplication::processEvents();
    QMenuBar* pasek = form25->menuBar();
    for (const char* nazwa : {"BitBtn24", "BitBtn18"}) {
        SCOPED_TRACE(nazwa);
        auto* przycisk = form25->findChild<QWidget*>(nazwa);
        ASSERT_NE(przycisk, nullptr);
        EXPECT_TRUE(przycisk->isVisible());
        const QRect miejsce(przycisk->mapTo(pasek, QPoint(0, 0)), przycisk->size());
        for (QAction* a : pasek->actions()) {
            if (!a->isVisible()) continue;
            EXPECT_FALSE(pasek->actionGeometry(a).intersects(miejsce)) << a->text().toStdString();
        }
    }
    // A caption that grows after the strip was placed (the language's longer
    // text) gets its room: the button is as wide as it asks, inside the bar.
    auto* blad = form25->findChild<QPushButton*>("BitBtn18");
    ASSERT_NE(blad, nullptr);
    blad->setText("REPORT A FAULT OR A SUGGESTION");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GE(blad->width(), blad->sizeHint().width());
    const QRect miejsce(blad->mapTo(pasek, QPoint(0, 0)), blad->size());
    EXPECT_TRUE(pasek->rect().contains(miejsce));
}

}  // namespace
