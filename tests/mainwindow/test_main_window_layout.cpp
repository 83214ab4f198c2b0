// The main window's layout at the common screen sizes, in both chart layouts:
// the floating panels inside the client area above the option strip, clear of
// one another and of the axis titles; the option strip in one row below the
// chart; remembered places outside a smaller window pulled in without being
// rewritten.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class MainWindowLayout : public ::testing::TestWithParam<std::tuple<QSize, int>> {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        UstawieniaWykresu.CheckBox18 = true;  // the comfort-field bar shown
        PanelPunktowX = PanelPunktowY = 0;
        form25 = new TForm25;
        okna = std::make_unique<OknaOdswiezania>(form25);
    }
    void TearDown() override
    {
        delete form25;
        okna.reset();
        Form25 = nullptr;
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
        form25->resize(ekran.width(), ekran.height() - 70);
        form25->show();
        for (int n : {2, 7, 8}) form25->CheckBox(n)->setChecked(true);
        form25->ComboBox2->setCurrentIndex(uklad);
        form25->ComboBox2Change();
        form25->FormActivate();
        QCoreApplication::processEvents();  // the layouts' pending requests
    }
    std::vector<QWidget*> Panele() const
    {
        return {form25->GroupBox3, form25->Panel4, form25->Panel5, form25->GroupBox7, form25->GroupBox4};
    }
    // The client area above the strip, and the strip itself.
    QRect Powyzej() const { return QRect(QPoint(0, 0), QSize(form25->centralWidget()->width(), PasekOpcji()->y())); }
    QWidget* PasekOpcji() const { return form25->findChild<QWidget*>("PasekOpcji"); }

    QTemporaryDir folder;
    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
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
    const auto panele = Panele();
    for (size_t i = 0; i < panele.size(); ++i) {
        QWidget* p = panele[i];
        ASSERT_TRUE(p->isVisibleTo(form25)) << p->objectName().toStdString();
        const QRect g = p->geometry();
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_TRUE(Powyzej().contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        EXPECT_FALSE(g.intersects(tytulPionowy));
        EXPECT_FALSE(g.intersects(tytulPoziomy));
        for (size_t j = i + 1; j < panele.size(); ++j)
            EXPECT_FALSE(g.intersects(panele[j]->geometry())) << panele[j]->objectName().toStdString();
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
    Otworz(QSize(1280, 720), 1);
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

}  // namespace
