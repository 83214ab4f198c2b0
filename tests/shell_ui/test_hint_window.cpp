// The program's hint window: the wrapped rectangle, the hints of any widget
// taken to it, the short pause to the next control's hint and the display time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include "shell/ui/hint_window.h"

namespace {

QString DlugaPodpowiedz(int znakow)
{
    QString t;
    while (t.size() < znakow) t += QStringLiteral("powietrze ");
    return t.left(znakow);
}

void WyslijPodpowiedz(QWidget* w)
{
    const QPoint srodek = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, srodek, w->mapToGlobal(srodek));
    QApplication::sendEvent(w, &e);
}

struct Okno {
    Okno()
    {
        auto* uklad = new QVBoxLayout(&w);
        a = new QPushButton(QStringLiteral("A"), &w);
        b = new QPushButton(QStringLiteral("B"), &w);
        bezPodpowiedzi = new QPushButton(QStringLiteral("C"), &w);
        for (QWidget* k : {a, b, bezPodpowiedzi}) uklad->addWidget(k);
        a->setToolTip(DlugaPodpowiedz(300));
        b->setToolTip(QStringLiteral("B hint"));
        w.setToolTip(QStringLiteral("window hint"));
        w.show();
        InstalujOknoPodpowiedzi();
        zapisane = CzasyPodpowiedzi;
        CzasyPodpowiedzi = {true, 0, 50000, 1};
        ZastosujCzasyPodpowiedzi();
    }
    ~Okno()
    {
        OknoPodpowiedzi()->Ukryj();
        CzasyPodpowiedzi = zapisane;
        ZastosujCzasyPodpowiedzi();
    }
    QWidget w;
    QPushButton *a, *b, *bezPodpowiedzi;
    TCzasyPodpowiedzi zapisane;
};

}  // namespace

TEST(OknoPodpowiedzi, CalcHintRectWrapsToAQuarterOfTheWidth)
{
    TMyHintWindow okno;
    const QRect r = okno.CalcHintRect(1920, DlugaPodpowiedz(300));
    EXPECT_LE(r.width(), 480 + 8);
    EXPECT_GT(r.width(), 400);
    EXPECT_GE(r.height(), 3 * okno.fontMetrics().height());  // several lines
    EXPECT_EQ(r.topLeft(), QPoint(-4, -4));
    // A short hint keeps its own width and one line.
    const QRect krotka = okno.CalcHintRect(1920, QStringLiteral("OK"));
    EXPECT_EQ(krotka.height(), okno.fontMetrics().height() + 8);
    EXPECT_LT(krotka.width(), 60);
}

TEST(OknoPodpowiedzi, AnyWidgetsHintShowsWrappedAndTheNextFollowsAtOnce)
{
    Okno o;
    TMyHintWindow* okno = OknoPodpowiedzi();
    ASSERT_NE(okno, nullptr);
    WyslijPodpowiedz(o.a);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->Tekst(), o.a->toolTip());
    const int ekran = QGuiApplication::screenAt(o.a->mapToGlobal(QPoint()))->availableGeometry().width();
    EXPECT_LE(okno->width(), ekran / 4 + 8);
    EXPECT_GT(okno->height(), 2 * okno->fontMetrics().height());

    // A control without a hint shows its window's.
    WyslijPodpowiedz(o.bezPodpowiedzi);
    EXPECT_EQ(okno->Tekst(), "window hint");

    // The pointer moving onto another control while a hint shows: its hint follows.
    WyslijPodpowiedz(o.a);
    QMouseEvent ruch(QEvent::MouseMove, QPointF(3, 3), o.b->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(o.b, &ruch);
    QTRY_COMPARE(okno->Tekst(), QStringLiteral("B hint"));
    EXPECT_TRUE(okno->isVisible());

    // A key hides it.
    QTest::keyClick(o.b, Qt::Key_Space);
    EXPECT_FALSE(okno->isVisible());
}

TEST(OknoPodpowiedzi, TimingsGoThroughTheStyleAndTheHintWindow)
{
    Okno o;
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 50000);
    // The display time in force when the hint shows.
    CzasyPodpowiedzi.ukrycie = 30;
    WyslijPodpowiedz(o.b);
    EXPECT_TRUE(OknoPodpowiedzi()->isVisible());
    QTRY_VERIFY(!OknoPodpowiedzi()->isVisible());
    // Hints off: none shows.
    CzasyPodpowiedzi.wlaczone = false;
    WyslijPodpowiedz(o.b);
    EXPECT_FALSE(OknoPodpowiedzi()->isVisible());
}
