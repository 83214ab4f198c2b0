// The calculator window's annual chart in use, offscreen, through its controls by
// name: the statistics labels, the ELEMENTY WYKRESU ticks, wheel zoom and
// scrolling, F11 and Esc, the middle-button pan and double press, the read-out,
// the read-outs the component boxes show and hide, and the capture.
#include "energy/ui/energy_windows.h"
#include "energy/annual_chart.h"
#include "energy/annual_chart_controls.h"
#include "energy/shared_values.h"
#include "core/screenshot_counter.h"
#include "energy_fixture.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "shell/ui/guided_tour.h"

#include <gtest/gtest.h>

using namespace energy;

namespace {

// A window with a finished run over a year at 5 °C and a 900 × 400 chart.
struct OknoWykresu {
    // The hooks are set before the window exists, and they capture this, so the destructor must
    // clear them. WynikiGotowe is set by hand in place of a calculation. The last call draws the
    // chart at its new size, which gives GodzinaZPiksela a current hour range and width to work
    // from: 900 px leaves a plot of 760.
    OknoWykresu()
    {
        energytest::ResetujWspolne();
        TForm21::Komunikat = [](QWidget*, const TKomunikat&) {};
        // The window's clock is the zegar field, so a test decides how much time lies between two
        // presses.
        TForm21::ZegarMs = [this] { return zegar; };
        TForm21::OtworzAdres = [this](const QUrl& u) { otwarte << u.toLocalFile(); };
        // Records title and text joined by a bar and answers with odpowiedzOK, so no box waits for
        // a user.
        TForm21::PytanieOKAnuluj = [this](QWidget*, const QString& tytul, const QString& tekst) {
            pytania << tytul + QStringLiteral("|") + tekst;
            return odpowiedzOK;
        };
        w = std::make_unique<TForm21>();
        energytest::UstawKlimat(5, 50);
        WynikiGotowe = true;
        UstawCalyRok();
        wykres = K<QCustomPlot>("Image1");
        wykres->resize(900, 400);
        w->OdswiezWykresRoczny();
    }
    ~OknoWykresu()
    {
        // The window is destroyed while its hooks still work; they are emptied afterwards because
        // they point into this object.
        w.reset();
        TForm21::Komunikat = nullptr;
        TForm21::ZegarMs = nullptr;
        TForm21::OtworzAdres = nullptr;
        TForm21::PytanieOKAnuluj = nullptr;
        energytest::ResetujWspolne();
        UstawCalyRok();
        // The pan and the time of the last press are shared by all windows. Left as they were, a
        // press in one test could count as the first half of a double press in the next.
        KoniecPrzesuwania21();
        OstatnieKlikniecieCzas = 0;
    }
    template <class T = QWidget>
    T* K(const QString& nazwa) const
    {
        // Finds a control by object name and type; a wrong name or type fails the test with the
        // name in the message.
        T* k = w->findChild<T*>(nazwa);
        EXPECT_NE(k, nullptr) << nazwa.toStdString();
        return k;
    }
    QString L(int n) const { return K<QLabel>(QStringLiteral("Label%1").arg(n))->text(); }
    // Asks whether the control would be visible if the window were, so it also works in tests that
    // never show the window.
    bool Widac(const QString& nazwa) const { return K(nazwa)->isVisibleTo(w.get()); }
    // One wheel notch (away from the user when `dalej`) at `p` in `cel`'s coordinates.
    static void Kolko(QWidget* cel, QPoint p, bool dalej, Qt::KeyboardModifiers m = {})
    {
        // One notch is an angle delta of 120, given here as vertical movement with no pixel delta.
        QWheelEvent e(p, cel->mapToGlobal(p), QPoint(), QPoint(0, dalej ? 120 : -120), Qt::NoButton, m,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(cel, &e);
    }
    // b is the button that caused the event and wcisniete the buttons held after it. A move
    // therefore passes NoButton with the held button, and a release passes the button with
    // NoButton held.
    static void Mysz(QWidget* cel, QEvent::Type typ, Qt::MouseButton b, Qt::MouseButtons wcisniete, QPoint p)
    {
        QMouseEvent e(typ, p, cel->mapToGlobal(p), b, wcisniete, Qt::NoModifier);
        QApplication::sendEvent(cel, &e);
    }
    std::unique_ptr<TForm21> w;
    QCustomPlot* wykres = nullptr;
    std::uint32_t zegar = 1000;
    // False stands for Cancel, the answer until a test changes it.
    bool odpowiedzOK = false;
    QStringList otwarte, pytania;
};

}  // namespace

TEST(WykresRocznyWUzyciu, StatisticsLabelsAndTheChartBoxes)
{
    OknoWykresu o;
    GodzinyKlimatu21[10].T = 7.25;
    o.w->OdswiezWykresRoczny();
    // 7.25 lies exactly between 7.2 and 7.3, and the label shows the even digit, with a decimal
    // comma. The other hours stay at 5, which is shown without decimals.
    EXPECT_EQ(o.L(23), QStringLiteral("7,2"));
    EXPECT_EQ(o.L(24), QStringLiteral("5"));
    EXPECT_TRUE(o.Widac("Label23"));
    EXPECT_TRUE(o.Widac("Label46"));
    EXPECT_EQ(o.L(26), QStringLiteral("C"));
    // The ticks are read at each redraw: ECO2 off leaves one series fewer.
    const int przed = o.wykres->graphCount();
    o.K<QCheckBox>("ElementWykresu9")->setChecked(false);
    EXPECT_EQ(o.wykres->graphCount(), przed) << "ticking a box redraws nothing";
    o.w->OdswiezWykresRoczny();
    EXPECT_EQ(o.wykres->graphCount(), przed - 1);
    // Buttons right-aligned above the chart, the whole-year one first.
    auto* rok = o.K<QToolButton>("PrzyciskCalyRok");
    auto* pelny = o.K<QToolButton>("PrzyciskPelnyEkran");
    EXPECT_EQ(rok->text(), QStringLiteral("CALY ROK"));
    EXPECT_TRUE(pelny->text().endsWith(QStringLiteral(" (F11)")));
    EXPECT_EQ(rok->size(), QSize(128, 20));
    EXPECT_TRUE(rok->autoRaise());
}

TEST(WykresRocznyWUzyciu, WheelZoomsAboutTheHourUnderThePointerAndScrollsElsewhere)
{
    OknoWykresu o;
    // 190 px is a quarter of the 760 px plot, so the pointer is off centre. A zoom about the
    // middle of the chart would shift the hour under it by several hundred and fail the check
    // below.
    const QPoint p(66 + 190, 100);
    const int godzina = GodzinaZPiksela(p.x());
    OknoWykresu::Kolko(o.wykres, p, true);
    // One notch keeps about 74 per cent of the span: 8760 hours become 6489.
    EXPECT_EQ(OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1, 6489);
    // The tolerance covers rounding to whole hours and pixels; at this zoom one pixel is about 8.5
    // hours.
    EXPECT_NEAR(GodzinaZPiksela(p.x()), godzina, 5);
    // About nineteen notches at that rate would bring 6489 hours down to 24, so forty run well
    // into the lower limit.
    for (int i = 0; i < 40; ++i) OknoWykresu::Kolko(o.wykres, p, true);
    EXPECT_EQ(OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1, 24) << "zoom marks stop at a day";
    o.K<QToolButton>("PrzyciskCalyRok")->click();
    EXPECT_EQ(PierwszaGodzinaWykresu, 1);
    EXPECT_EQ(OstatniaGodzinaWykresu, 8760);

    // Outside the chart the page scrolls by half the wheel's delta, sideways with Shift.
    o.w->resize(700, 500);
    o.w->show();
    auto* box = o.K<QScrollArea>("ScrollBox1");
    QScrollBar* v = box->verticalScrollBar();
    QScrollBar* h = box->horizontalScrollBar();
    v->setValue(200);
    OknoWykresu::Kolko(box->viewport(), QPoint(5, 5), true);
    // Half of the delta 120 is 60, so 200 becomes 140, and the opposite notch brings it back.
    EXPECT_EQ(v->value(), 140);
    OknoWykresu::Kolko(box->viewport(), QPoint(5, 5), false);
    EXPECT_EQ(v->value(), 200);
    ASSERT_TRUE(h->isVisible()) << "the page is wider than 700 px";
    h->setValue(100);
    OknoWykresu::Kolko(box->viewport(), QPoint(5, 5), true, Qt::ShiftModifier);
    EXPECT_EQ(h->value(), 40);
    EXPECT_EQ(v->value(), 200);
    // Before any results the wheel over the chart changes nothing and does not scroll.
    WynikiGotowe = false;
    OknoWykresu::Kolko(o.wykres, p, true);
    // The span is still the whole year set by the button above, and the page has not taken the
    // notch either.
    EXPECT_EQ(OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1, 8760);
    EXPECT_EQ(v->value(), 200);
    o.w->hide();
}

TEST(WykresRocznyWUzyciu, FullScreenOpensWithF11AndClosesWithEscOrF11)
{
    OknoWykresu o;
    o.w->show();
    QTest::keyClick(o.w.get(), Qt::Key_F11);
    auto* forma = o.K("FormaPelnyEkran");
    auto* obraz = o.K<QCustomPlot>("ObrazPelnyEkran");
    ASSERT_TRUE(forma->isVisible());
    EXPECT_TRUE(forma->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_GT(obraz->graphCount(), 3) << "drawn when shown";
    // A notch over the full-screen plot zooms both pictures.
    o.wykres->clearGraphs();
    OknoWykresu::Kolko(obraz, QPoint(obraz->width() / 2, obraz->height() / 2), true);
    EXPECT_EQ(OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1, 6489);
    // The small chart was emptied just before the notch, so its series can only come from a redraw
    // caused by the wheel over the other plot.
    EXPECT_GT(o.wykres->graphCount(), 3);
    // Both pictures share this width, and the one drawn last sets it. The order matters because
    // pixels are turned into hours with it.
    EXPECT_EQ(WykresSzerokosc, obraz->width() - 140) << "the full-screen plot drawn last";
    QTest::keyClick(forma, Qt::Key_Escape);
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(o.w->isVisible()) << "Esc closes only the full screen";
    o.K<QToolButton>("PrzyciskPelnyEkran")->click();
    EXPECT_TRUE(forma->isVisible());
    // The same pointer after closing and reopening shows that the form is hidden and reused, not
    // built again.
    EXPECT_EQ(o.K("FormaPelnyEkran"), forma) << "created once";
    QTest::keyClick(forma, Qt::Key_F11);
    EXPECT_FALSE(forma->isVisible());
    // F1 starts the tour.
    if (o.w->Samouczek21) o.w->ZamknijSamouczek21();
    // Showing the window may have started a tour already. Any such tour was closed above, so step
    // 1 below comes from F1.
    QTest::keyClick(o.w.get(), Qt::Key_F1);
    ASSERT_TRUE(o.w->Samouczek21);
    EXPECT_EQ(o.w->Samouczek21->Krok(), 1);
    o.w->ZamknijSamouczek21();
    o.w->hide();
}

TEST(WykresRocznyWUzyciu, MiddleButtonPansAndADoublePressShowsTheYear)
{
    OknoWykresu o;
    PierwszaGodzinaWykresu = 1000;
    OstatniaGodzinaWykresu = 1759;  // one hour per pixel of the 760-px plot
    o.w->OdswiezWykresRoczny();
    OknoWykresu::Mysz(o.wykres, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {400, 100});
    EXPECT_EQ(o.wykres->cursor().shape(), Qt::PointingHandCursor);
    OknoWykresu::Mysz(o.wykres, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {476, 100});
    // A drag of 76 px to the right at one hour per pixel moves the range 76 hours back: 1000
    // becomes 924 and 1759 becomes 1683, with the span kept.
    EXPECT_EQ(PierwszaGodzinaWykresu, 924);
    EXPECT_EQ(OstatniaGodzinaWykresu, 1683);
    OknoWykresu::Mysz(o.wykres, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {476, 100});
    EXPECT_EQ(o.wykres->cursor().shape(), Qt::ArrowCursor);
    OknoWykresu::Mysz(o.wykres, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {300, 100});
    EXPECT_EQ(PierwszaGodzinaWykresu, 924) << "no pan after the release";

    // The left button does not pan; a second middle press close by shows the year.
    OknoWykresu::Mysz(o.wykres, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 100});
    EXPECT_FALSE(PrzesuwanieWykresu);
    // Puts the clock four seconds past the first middle press, so the next one counts as a new
    // single press.
    o.zegar = 5000;
    OknoWykresu::Mysz(o.wykres, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {300, 100});
    o.zegar += 100;
    // Qt reports the second of two quick presses as a double-click event, not as a press, so the
    // window has to handle both types. This one comes 100 ms later and 2 px away.
    OknoWykresu::Mysz(o.wykres, QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, {302, 99});
    EXPECT_EQ(PierwszaGodzinaWykresu, 1);
    EXPECT_EQ(OstatniaGodzinaWykresu, 8760);
    // The double press also ends the pan that its first press began.
    EXPECT_EQ(o.wykres->cursor().shape(), Qt::ArrowCursor);
    o.zegar += 100;
    // This press is just as close in time and place to the second as that was to the first. A pan
    // shows that the pair was used up and does not chain.
    OknoWykresu::Mysz(o.wykres, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {302, 99});
    EXPECT_TRUE(PrzesuwanieWykresu) << "a third press starts a pan";
}

TEST(WykresRocznyWUzyciu, ReadOutUnderThePointerAndTheComponentBoxes)
{
    OknoWykresu o;
    WynikiGotowe = false;
    OknoWykresu::Mysz(o.wykres, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {300, 100});
    // Without results each of the three labels holds a single dash.
    EXPECT_EQ(o.L(5) + o.L(6) + o.L(54), QStringLiteral("---"));
    WynikiGotowe = true;
    // Test values go into the hour that x = 300 maps to, so they must be what the read-out shows
    // for that pixel.
    const int h = GodzinaZPiksela(300);
    GodzinyKlimatu21[h].T = 12.5;
    TabeleGodzinowe21.EcU[h] = 0.125;
    // A marker text: if the read-out wrote to this label in spite of its unticked box, the x would
    // be gone.
    o.K<QLabel>("Label61")->setText(QStringLiteral("x"));
    o.K<QCheckBox>("ElementWykresu0")->setChecked(false);
    OknoWykresu::Mysz(o.wykres, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {300, 100});
    EXPECT_EQ(o.L(5), QString::number(h));
    EXPECT_EQ(o.L(6), QStringLiteral("12,5"));
    EXPECT_EQ(o.L(54), QStringLiteral("50"));
    // 0.125 is a tie at two decimals and, like 7.25 above, is shown with the even digit.
    EXPECT_EQ(o.L(64), QStringLiteral("0,12"));
    EXPECT_EQ(o.L(61), QStringLiteral("x")) << "an unticked box's read-out keeps its text";

    // Unticking CC hides the read-out Ec(u) with its caption; ticking shows them again.
    auto* cc = o.K<QCheckBox>("CheckBox16");
    EXPECT_TRUE(o.Widac("Label64"));
    // click() acts as a user would and emits clicked as well as changing the state.
    cc->click();
    EXPECT_FALSE(o.Widac("Label64"));
    EXPECT_FALSE(o.Widac("Label65"));
    cc->click();
    EXPECT_TRUE(o.Widac("Label64"));
    EXPECT_TRUE(o.Widac("Label65"));
    EXPECT_FALSE(o.Widac("Label134")) << "AC starts unticked";
}

TEST(WykresRocznyWUzyciu, CaptureWritesNumberedJpegsAndAsks)
{
    OknoWykresu o;
    o.w->resize(800, 600);
    // The counter is shared and may already be above zero, so the expected file names are worked
    // out from its present value.
    const int n = core::LicznikZrzutow() + 1;
    o.K<QPushButton>("BitBtn14")->click();  // Cancel: nothing opened
    const QString plik = FolderTymczasowy21() + QStringLiteral("KZE%1.jpg").arg(n);
    ASSERT_EQ(o.pytania.size(), 1);
    EXPECT_TRUE(o.pytania[0].startsWith(QStringLiteral("VY GRAF INFO|")));
    EXPECT_TRUE(o.pytania[0].contains(plik));
    EXPECT_TRUE(o.otwarte.isEmpty());
    QImage obraz;
    ASSERT_TRUE(obraz.load(plik, "JPG"));
    // Loading the picture back shows that it is a complete JPEG of the whole window, not just a
    // file with the right name.
    EXPECT_EQ(obraz.size(), o.w->size());
    o.odpowiedzOK = true;
    o.w->BitBtn14Click();
    const QString drugi = FolderTymczasowy21() + QStringLiteral("KZE%1.jpg").arg(n + 1);
    EXPECT_TRUE(QFile::exists(drugi));
    EXPECT_EQ(o.otwarte, QStringList{drugi});
    // Both captures counted, the cancelled one included: the answer decides about opening, not
    // about writing.
    EXPECT_EQ(core::LicznikZrzutow(), n + 1);
    // The captures lie in the calculator's own temporary folder, which outlives the test, so they
    // are deleted by hand.
    QFile::remove(plik);
    QFile::remove(drugi);
}
