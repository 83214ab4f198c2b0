// The energy calculator's guided tour, headless: the first showing and its
// switch, the nine steps' counters, buttons and frames, the frame following
// its target when the scroll box scrolls, and Esc ending a running tour.
#include "energy/ui/energy_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy_fixture.h"
#include "platform/settings_store.h"
#include "shell/ui/guided_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace energy;

namespace {

// Drives a real calculator window and checks its tour after each action. SetUp sends the settings
// to a temporary folder and replaces the language lines with their own numbers before it builds
// the window; TearDown undoes this, window first. Pokaz shows the window, T() reaches its tour,
// Tiki moves the frame along without waiting, and Obejmuje gives the rectangle the frame should
// reach. Showing the window starts a tour while the don't-show switch is off, so tests that start
// one themselves set that switch first.
class Form21Tour : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetSettingsFolders(dir.path() + "/user", dir.path() + "/machine");
        energytest::ResetujWspolne();
        TForm21::Komunikat = [](QWidget*, const TKomunikat&) {};
        core::InterfaceState::instance().setLanguageNumber(1);
        // Each line names itself, so a test sees which line a control shows.
        for (int n = kOd; n <= kDo; ++n) {
            zapamietane[n - kOd] = core::TekstyJezyka[n];
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        }
        w = std::make_unique<TForm21>();
        w->resize(1200, 800);
    }
    void TearDown() override
    {
        // The window goes first, while its message handler and the marked texts are still in
        // place.
        w.reset();
        TForm21::Komunikat = nullptr;
        energytest::ResetujWspolne();
        for (int n = kOd; n <= kDo; ++n) core::TekstyJezyka[n] = zapamietane[n - kOd];
        platform::SetSettingsFolders(QString(), QString());
    }
    void Pokaz()
    {
        w->show();
        // Delivers the events that showing the window has posted, so the assertions see their
        // effect.
        QApplication::processEvents();
    }
    // Dereferences the window's pointer, so a tour must have been created before the call.
    shell::TPrzewodnik& T() { return *w->Samouczek21; }
    void Tiki(int n)
    {
        // Calls the timer's handler directly, which makes the frame's movement independent of real
        // time.
        for (int i = 0; i < n; ++i) w->Sam21TimerTimer();
    }
    QRect Obejmuje(QWidget* c) const
    {
        const QPoint p = c->mapTo(w.get(), QPoint(0, 0));
        // Window coordinates with 6 px added on each side: an 80 × 20 control at (100, 50) gives
        // (94, 44) and 92 × 32.
        return QRect(p.x() - 6, p.y() - 6, c->width() + 12, c->height() + 12);
    }

    static constexpr int kOd = 2729, kDo = 2892;
    QTemporaryDir dir;
    QString zapamietane[kDo - kOd + 1];
    std::unique_ptr<TForm21> w;
};

TEST_F(Form21Tour, FirstShowingStartsItOnceAndUntickingStartsItAgain)
{
    ASSERT_FALSE(CzyNiePokazywacSamouczka21());
    Pokaz();
    ASSERT_TRUE(w->Samouczek21);
    EXPECT_TRUE(CzyNiePokazywacSamouczka21());
    EXPECT_EQ(T().Krok(), 1);
    EXPECT_EQ(T().Licznik()->text(), "1 / 8");
    w->Sam21PominClick();
    w->hide();
    Pokaz();
    EXPECT_EQ(T().Krok(), 0);

    // The button starts the tour although the switch says not to show it; the switch governs just
    // the start on showing.
    w->SpeedButton15Click();
    ASSERT_EQ(T().Krok(), 1);
    T().Chk()->click();
    EXPECT_FALSE(CzyNiePokazywacSamouczka21());
    w->Sam21PominClick();
    w->hide();
    Pokaz();
    EXPECT_EQ(T().Krok(), 1);
}

TEST_F(Form21Tour, NineStepsWithTheirCountersButtonsAndFrames)
{
    UstawSamouczek21NiePokazuj(true);
    Pokaz();
    // The groups the window names its own way stand for the steps' names.
    const char* cele[9] = {nullptr, "DaneOgolne", "GrupaSchematu", "Harmonogram", "Button1", "GroupBox3", "Image1", "BitBtn2", nullptr};
    UruchomSamouczek21(w.get());
    int ramki = 0;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(T().Krok(), n);
        EXPECT_EQ(T().Tytul()->text(), QStringLiteral("L%1").arg(QList<int>{2862, 2865, 2869, 2872, 2875, 2877, 2881, 2887, 2890}[n - 1]));
        // The ninth step stands outside the count, which is why the counter ends at 8 and is
        // hidden here.
        EXPECT_EQ(T().Licznik()->isHidden(), n == 9);
        if (n < 9) {
            EXPECT_EQ(T().Licznik()->text(), QStringLiteral("%1 / 8").arg(n));
        }
        EXPECT_EQ(T().BtnPomin()->isHidden(), n == 9);
        EXPECT_EQ(!T().BtnWstecz()->isHidden() && T().BtnWstecz()->isEnabled(), n > 1 && n < 9);
        EXPECT_EQ(T().BtnDalej()->text(), n == 9 ? "L2732" : "L2729");
        QWidget* cel = cele[n - 1] ? w->findChild<QWidget*>(QString::fromLatin1(cele[n - 1])) : nullptr;
        // Steps 1 and 9 have no target, and a target the window does not show gets no frame
        // either.
        EXPECT_EQ(T().RamkaPokazana(), shell::TPrzewodnik::Widoczny(cel));
        if (T().RamkaPokazana()) {
            // Fourteen ticks are enough for the frame to finish its move; its rectangle is
            // compared after that.
            Tiki(14);
            EXPECT_EQ(T().ProstokatRamki(), Obejmuje(cel));
        }
        ramki += T().RamkaPokazana();
        T().BtnDalej()->click();
    }
    // Without this count the loop would also pass if no target were visible and no frame ever
    // appeared.
    EXPECT_GE(ramki, 5) << "steps 2 to 7 frame the groups, the button and the chart";
    EXPECT_EQ(T().Krok(), 0);
    EXPECT_TRUE(T().Panel()->isHidden());
}

TEST_F(Form21Tour, FrameFollowsItsTargetWhenTheScrollBoxScrolls)
{
    UstawSamouczek21NiePokazuj(true);
    w->resize(1000, 500);   // less than the page: the scroll box scrolls
    Pokaz();
    QScrollBar* pasek = w->ScrollBox1->verticalScrollBar();
    ASSERT_GT(pasek->maximum(), 0);
    // The first step whose target the window shows.
    const char* cele[9] = {nullptr, "DaneOgolne", "GrupaSchematu", "Harmonogram", "Button1", "GroupBox3", "Image1", "BitBtn2", nullptr};
    QWidget* cel = nullptr;
    // Stops at the first framed step, with cel still naming that step's target. The null test
    // comes first because T() needs an existing tour.
    for (int n = 2; n <= 8 && (!w->Samouczek21 || !T().RamkaPokazana()); ++n) {
        w->PokazKrokSamouczka21(n);
        cel = w->findChild<QWidget*>(QString::fromLatin1(cele[n - 1]));
    }
    ASSERT_TRUE(T().RamkaPokazana());
    Tiki(14);
    const QRect przed = T().ProstokatRamki();
    // Moves by 40 in whichever direction has room: 200 becomes 160, while 30 goes up towards 70.
    pasek->setValue(pasek->value() > 40 ? pasek->value() - 40 : pasek->value() + 40);
    QApplication::processEvents();
    // Proves that the target really moved; otherwise a frame that stayed put would pass the last
    // check.
    ASSERT_NE(Obejmuje(cel), przed);
    Tiki(14);
    EXPECT_EQ(T().ProstokatRamki(), Obejmuje(cel));
}

TEST_F(Form21Tour, EndOfTheTourPutsTheScrollBoxBack)
{
    UstawSamouczek21NiePokazuj(true);
    w->resize(700, 450);   // the page is wider and taller than the view
    Pokaz();
    QScrollBar* pion = w->ScrollBox1->verticalScrollBar();
    QScrollBar* poziom = w->ScrollBox1->horizontalScrollBar();
    ASSERT_GT(pion->maximum(), 0);
    UruchomSamouczek21(w.get());
    // Eight clicks lead from step 1 to step 9, leaving the tour still running.
    for (int n = 1; n < 9; ++n) w->Sam21DalejClick();
    EXPECT_EQ(poziom->value(), 0) << "the steps scroll up and down only";
    EXPECT_NE(pion->value(), 0) << "the later steps' targets lie further down";
    w->Sam21DalejClick();   // step 9's button ends the tour
    EXPECT_EQ(T().Krok(), 0);
    EXPECT_EQ(pion->value(), 0);
    EXPECT_EQ(poziom->value(), 0);
}

TEST_F(Form21Tour, EscEndsARunningTourAndLeavesTheWindowOpen)
{
    UstawSamouczek21NiePokazuj(true);
    Pokaz();
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_EQ(T().Krok(), 1);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(T().Krok(), 0);
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
