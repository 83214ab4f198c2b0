// Main-window frame helpers: the comma hook on typed, pasted and set text with
// the field's own handler still running, Ctrl+X taken off menu items, controls
// kept inside their window, fitted pictures and the temporary folder.
#include "mainwindow/ui/main_window.h"
#include "shell/ui/window_helpers.h"
#include "refresh_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QResizeEvent>
#include <QSpinBox>
#include <QStandardPaths>

#include "platform/settings_store.h"

// No test of this program reads or writes the developer's own settings or zone
// list: the settings store and the data folders point at a temporary folder.
void UstawFolderUstawienTestow()
{
    static QTemporaryDir folder;
    platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
}

namespace {

class FolderyTestowe : public ::testing::Environment {
public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        UstawFolderUstawienTestow();
    }
};
const auto* const kFolderyTestowe = ::testing::AddGlobalTestEnvironment(new FolderyTestowe);

void Wpisz(QLineEdit* pole, const QString& tekst)
{
    for (const QChar c : tekst) {
        QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pole, &wcisniety);
    }
}

TEST(WindowHelpers, CommaHookRunsBeforeTheFieldsOwnHandler)
{
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    QStringList widziane;
    QObject::connect(pole, &QLineEdit::textChanged, [&](const QString& t) { widziane << t; });
    PodepnijPrzecinekWPolach(&okno);
    Wpisz(pole, "12.5");
    EXPECT_EQ(pole->text(), "12,5");
    ASSERT_FALSE(widziane.isEmpty());  // the field's own handler still runs
    for (const QString& t : widziane) EXPECT_FALSE(t.contains(u'.')) << t.toStdString();
    pole->clear();
    pole->insert("1.2.3");  // as a paste
    EXPECT_EQ(pole->text(), "1,2,3");
    pole->setText("3.5");  // from code: changed right after
    EXPECT_EQ(pole->text(), "3,5");
}

TEST(WindowHelpers, CommaHookLeavesTheTextOfComboAndSpinBoxesAlone)
{
    QWidget okno;
    auto* lista = new QComboBox(&okno);
    lista->setEditable(true);
    auto* licznik = new QSpinBox(&okno);
    licznik->setRange(0, 2000);
    PodepnijPrzecinekWPolach(&okno);
    lista->setEditText("St. Louis");
    EXPECT_EQ(lista->currentText(), "St. Louis");
    licznik->setValue(1013);
    EXPECT_EQ(licznik->value(), 1013);
    EXPECT_EQ(licznik->text(), "1013");
}

TEST(WindowHelpers, CtrlXIsTakenOffTheExitItem)
{
    TForm25 okno;
    ASSERT_NE(okno.Zakocz1, nullptr);
    EXPECT_TRUE(okno.Zakocz1->shortcut().isEmpty());
    QMenu menu;
    QMenu* pod = menu.addMenu("sub");
    QAction* gleboko = pod->addAction("deep");
    gleboko->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* inny = pod->addAction("other");
    inny->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    UsunSkrotCtrlX(menu.menuAction());
    EXPECT_TRUE(gleboko->shortcut().isEmpty());
    EXPECT_EQ(inny->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    UsunSkrotCtrlX(nullptr);
}

TEST(WindowHelpers, ControlsStayInsideTheirWindow)
{
    QWidget okno;
    okno.resize(300, 200);
    auto* panel = new QWidget(&okno);
    panel->resize(100, 50);
    struct { QPoint od; QSize rozmiar; QPoint wynik; } przypadki[] = {
        {{290, 190}, {100, 50}, {198, 148}}, {{-20, -5}, {100, 50}, {2, 2}}, {{10, 10}, {400, 50}, {2, 10}}};
    for (const auto& c : przypadki) {
        panel->resize(c.rozmiar);
        panel->move(c.od);
        UtrzymajKontrolkeWOknie(panel);
        EXPECT_EQ(panel->pos(), c.wynik);
    }
    panel->hide();
    panel->move(500, 500);
    UtrzymajKontrolkeWOknie(panel);  // hidden: left alone
    EXPECT_EQ(panel->pos(), QPoint(500, 500));
}

TEST(WindowHelpers, PicturesAreFittedKeepingTheirProportions)
{
    QImage obraz(400, 100, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    EXPECT_EQ(ObrazDopasowany(obraz, {200, 200}).size(), QSize(200, 50));
    EXPECT_EQ(ObrazDopasowany(QImage(1000, 1, QImage::Format_RGB32), {10, 10}).size(), QSize(10, 1));

    QTemporaryDir katalog;
    const QString plik = katalog.filePath("logo.png");
    ASSERT_TRUE(obraz.save(plik));
    QLabel etykieta;
    etykieta.resize(200, 200);
    WczytajObrazDopasowany(&etykieta, katalog.filePath("missing.png"));
    EXPECT_TRUE(etykieta.pixmap().isNull());
    WczytajObrazDopasowany(&etykieta, plik);
    EXPECT_EQ(etykieta.pixmap().size(), QSize(200, 50));
    EXPECT_TRUE(KatalogTemp().endsWith(QDir::separator()));
}

void Czekaj(int ms)
{
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(WindowHelpers, ABurstOfResizesGivesOneRedrawAfterThePause)
{
    TForm25 okno;
    OknaOdswiezania okna(&okno);
    okno.show();  // a hidden window does not redraw after a resize
    QApplication::processEvents();
    okno.FormActivate();
    Czekaj(400);
    // The pause is a single 250-ms shot that every size event restarts. The
    // burst runs without the event loop and the checks follow the timer, not
    // the clock, so a slow machine cannot make the test see an early tick.
    ASSERT_NE(okno.TimerRozmiaru, nullptr);
    EXPECT_TRUE(okno.TimerRozmiaru->isSingleShot());
    EXPECT_EQ(okno.TimerRozmiaru->interval(), 250);
    const int przed = okno.LicznikPrzerysowan;
    for (int i = 0; i < 5; ++i) {
        okno.resize(900 + 10 * i, 700);
        QResizeEvent e(okno.size(), QSize(900, 700));
        QApplication::sendEvent(&okno, &e);
        EXPECT_TRUE(okno.TimerRozmiaru->isActive());
    }
    EXPECT_EQ(okno.LicznikPrzerysowan, przed);
    QElapsedTimer zegar;
    zegar.start();
    while (okno.TimerRozmiaru->isActive() && zegar.elapsed() < 5000) Czekaj(20);
    Czekaj(20);
    EXPECT_EQ(okno.LicznikPrzerysowan, przed + 1);
    QResizeEvent e(okno.size(), okno.size());  // the image already fits: no redraw
    QApplication::sendEvent(&okno, &e);
    zegar.restart();
    while (okno.TimerRozmiaru->isActive() && zegar.elapsed() < 5000) Czekaj(20);
    Czekaj(20);
    EXPECT_EQ(okno.LicznikPrzerysowan, przed + 1);
}

TEST(WindowHelpers, PointPanelDefaultPlaceAndRememberedPlace)
{
    TForm25 okno;
    OknaOdswiezania okna(&okno);
    okno.show();  // the panels' parent takes the window's size
    QApplication::processEvents();
    PanelPunktowX = PanelPunktowY = 0;
    okno.ComboBox2->setCurrentIndex(1);
    okno.ComboBox2Change();
    EXPECT_EQ(okno.GroupBox3->pos(), QPoint(50, 160));
    EXPECT_EQ(PanelPunktowX, 50);
    PanelPunktowX = 200;
    PanelPunktowY = 150;
    okno.FormActivate();
    EXPECT_EQ(okno.GroupBox3->pos(), QPoint(200, 150));
    PanelPunktowX = PanelPunktowY = 0;
}

TEST(WindowHelpers, LogoShownFittedAndItsNameKeptEvenWhenMissing)
{
    TForm25 okno;
    QTemporaryDir katalog;
    QImage obraz(400, 100, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    const QString plik = katalog.filePath("logo.png");
    ASSERT_TRUE(obraz.save(plik));
    okno.UstawLogo(plik);
    EXPECT_EQ(PlikLogo, plik);
    EXPECT_EQ(okno.Image5->pixmap().size(), QSize(120, 30));
    okno.UstawLogo(katalog.filePath("missing.png"));
    EXPECT_EQ(PlikLogo, katalog.filePath("missing.png"));
    EXPECT_EQ(okno.Image5->pixmap().size(), QSize(120, 30));  // the picture stays
    PlikLogo.clear();
}

}  // namespace
