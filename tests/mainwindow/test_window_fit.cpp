// Every window of the program on a 1280 × 720 screen (an offscreen screen of
// that size): shown, each lies inside the screen's available area and each of
// its controls can be reached, inside the window or in a scroll area of it.
// Also the fitting routine itself on a window taller than the screen, and a
// window placed off the screen coming back.
#include "dialogs/ui/dialog_support.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "network/ui/network_editor_window.h"
#include "platform/settings_store.h"
#include "shell/ui/news_window.h"
#include "common/news_window_closer.h"
#include "common/tours_shown.h"
#include "shell/ui/window_fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Before the shared main makes the application: the offscreen screen of 1280 × 720.
const bool kEkran = [] {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VY_SCREEN_CONFIG, 1);
    return true;
}();

QRect Obszar() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window's controls that can be neither seen nor scrolled to: shown,
// outside the window's rectangle, and in no scroll area of the window.
QStringList NiedostepneKontrolki(QWidget* okno)
{
    QStringList poza;
    const QRect wnetrze = okno->rect();
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || w->width() <= 0 || w->height() <= 0) continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
        bool wPrzewijaniu = false;
        for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p)) wPrzewijaniu = true;
        if (wPrzewijaniu) continue;
        const QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
        if (!wnetrze.contains(r.center()))
            poza << QString("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return poza;
}

class WindowFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        testhelpers::TouryJuzPokazane();
        ASSERT_EQ(Obszar().size(), QSize(1280, 720));
        UstawWygladAplikacji(*qApp);  // with the filter that fits the windows
    }
    QTemporaryDir folder;
};

// Closes the news window start-up shows, as a user would, while it is on.
class ZamykaczStartowy : public QObject {
public:
    bool wlaczony = true;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (wlaczony && e->type() == QEvent::Show && o->objectName() == QLatin1String("Form19"))
            if (auto* d = qobject_cast<QDialog*>(o)) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        return false;
    }
};

TEST_F(WindowFit, EveryWindowOfTheProgramOpensInsideTheScreenWithItsControlsReachable)
{
    ZamykaczStartowy zamykacz;
    qApp->installEventFilter(&zamykacz);
    SamouczekPrzyStarcie = false;
    UtworzOknaProgramu();
    // The news window's notices and its question to the network stay out of this.
    shell::Form19->Komunikat = [](const QString&, const QString&) {};
    shell::Form19->SprawdzInternet = [] { return false; };
    Form25->FormActivate();
    ASSERT_TRUE(testhelpers::CzekajAz([] { return Form25->PoczatkoweOknaPokazane(); }));
    zamykacz.wlaczony = false;
    // A window's own notices on showing (the point library's "no library yet")
    // are answered at once: this test looks at places, not at messages.
    const dialogs::TKomunikatDialogu komunikat = dialogs::KomunikatDialogu;
    dialogs::KomunikatDialogu = [](const QString&, const QString&, bool) { return true; };
    std::vector<QWidget*> okna;
    for (const QString& nazwa : KolejnoscTworzeniaOkien)
        okna.push_back(nazwa == "Form25" ? Form25 : Form25->findChild<QWidget*>(nazwa, Qt::FindDirectChildrenOnly));
    // The network editor is made when its window is asked for.
    auto* edytor = new network::TForm60(Form25);
    okna.push_back(edytor);
    for (QWidget* okno : okna) {
        ASSERT_NE(okno, nullptr);
        const std::string nazwa = okno->objectName().toStdString();
        okno->show();
        QApplication::processEvents();
        EXPECT_TRUE(Obszar().contains(okno->frameGeometry()))
            << nazwa << " at " << okno->frameGeometry().x() << "," << okno->frameGeometry().y() << " "
            << okno->frameGeometry().width() << "x" << okno->frameGeometry().height();
        EXPECT_EQ(NiedostepneKontrolki(okno).join("; ").toStdString(), "") << nazwa;
        if (okno != Form25) okno->close();
    }
    dialogs::KomunikatDialogu = komunikat;
    delete Form25;
}

TEST_F(WindowFit, ATallWindowGetsAScrollAreaAndAWindowOffTheScreenComesBack)
{
    QDialog okno;
    okno.setObjectName("Wysokie");
    auto* uklad = new QVBoxLayout(&okno);
    QPushButton* ostatni = nullptr;
    for (int i = 0; i < 40; ++i) {
        ostatni = new QPushButton(QString("Przycisk %1").arg(i), &okno);
        ostatni->setObjectName(QString("Przycisk%1").arg(i));
        ostatni->setMinimumHeight(30);
        uklad->addWidget(ostatni);
    }
    okno.move(-300, 500);
    okno.show();
    QApplication::processEvents();
    EXPECT_TRUE(Obszar().contains(okno.frameGeometry()));
    // The controls are all still there, by name, now inside the scroll area.
    auto* przewijanie = okno.findChild<QScrollArea*>(kPrzewijanieOkna);
    ASSERT_NE(przewijanie, nullptr);
    EXPECT_EQ(okno.findChild<QPushButton*>("Przycisk39"), ostatni);
    EXPECT_TRUE(przewijanie->widget()->isAncestorOf(ostatni));
    EXPECT_TRUE(ostatni->isVisible());
    EXPECT_TRUE(przewijanie->verticalScrollBar()->isVisible());
    przewijanie->ensureWidgetVisible(ostatni);
    QApplication::processEvents();
    const QRect r(ostatni->mapTo(&okno, QPoint(0, 0)), ostatni->size());
    EXPECT_TRUE(okno.rect().contains(r));

    // Shown again after being moved off the screen: back inside, wrapped only once.
    okno.hide();
    okno.move(1500, 900);
    okno.show();
    QApplication::processEvents();
    EXPECT_TRUE(Obszar().contains(okno.frameGeometry()));
    EXPECT_EQ(okno.findChildren<QScrollArea*>().size(), 1);

    // A window that fits keeps its content as it was.
    QDialog male;
    auto* u = new QVBoxLayout(&male);
    u->addWidget(new QPushButton("OK", &male));
    male.show();
    QApplication::processEvents();
    EXPECT_EQ(male.findChild<QScrollArea*>(), nullptr);
}

// A self-test's result box: the text scrolls inside the box where it must,
// and the box with its OK button lies inside the screen. Forty lines would fit
// the screen unwrapped, but the box wraps lines this long at its usual width,
// and then they do not; 150 lines fit in no way.
TEST_F(WindowFit, AMessageBoxTallerThanTheScreenScrollsItsTextAndKeepsItsButtonInView)
{
    for (const int ile : {40, 150}) {
        SCOPED_TRACE(ile);
        QStringList linie;
        for (int i = 0; i < ile; ++i)
            linie << QString("[OK]   analiza system zima odzysk=50 nagrzewnica nawiew v=28000 zyski q=-50, wiersz %1").arg(i);
        const QString tekst = linie.join("\r\n");
        QMessageBox okno(QMessageBox::Information, "VY GRAF - test", tekst, QMessageBox::Ok);
        okno.show();
        QApplication::processEvents();
        EXPECT_TRUE(Obszar().contains(okno.frameGeometry()))
            << okno.frameGeometry().width() << "x" << okno.frameGeometry().height();
        QAbstractButton* ok = okno.button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        const QRect r(ok->mapTo(&okno, QPoint(0, 0)), ok->size());
        EXPECT_TRUE(okno.rect().contains(r)) << r.y() << " of " << okno.height();
        for (QWidget* p = ok->parentWidget(); p && p != &okno; p = p->parentWidget())
            EXPECT_EQ(qobject_cast<QScrollArea*>(p), nullptr) << "the button scrolls with the text";
        // The whole text is there, in a scroll area that shows a good part of it
        // and scrolls to the rest.
        auto* etykieta = okno.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(etykieta, nullptr);
        EXPECT_EQ(etykieta->text(), tekst);
        auto* przewijanie = okno.findChild<QScrollArea*>(kPrzewijanieOkna);
        ASSERT_NE(przewijanie, nullptr);
        EXPECT_EQ(przewijanie->widget(), etykieta);
        EXPECT_GT(przewijanie->height(), Obszar().height() / 2);
        EXPECT_TRUE(etykieta->height() <= przewijanie->viewport()->height() ||
                    przewijanie->verticalScrollBar()->isVisible());
        if (ile == 150) {
            EXPECT_TRUE(przewijanie->verticalScrollBar()->isVisible());
        }
        // Enter presses OK, as in any box.
        QTest::keyClick(&okno, Qt::Key_Return);
        EXPECT_FALSE(okno.isVisible());
    }
}

}  // namespace
