// The pipe calculator's guided tour, headless: the first showing and its
// switch, the seven steps' counters, buttons and frames, the frame around the
// button groups of steps 3 and 6, and F1 / F11 taken from any control.
#include "network/ui/pipe_calculator_window.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/settings_store.h"
#include "shell/ui/guided_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace network;

namespace {

// Shows the real window with its settings in a temporary folder and its texts replaced by their
// own numbers. The tour is then driven through its buttons and through direct calls of its timer
// handler.
class Form57Tour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new folder for each test means that no mark of an earlier showing exists, and the
        // user's own settings are left alone. It is set before the window is made.
        platform::SetSettingsFolders(dir.path() + "/user", dir.path() + "/machine");
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        // Each line names itself, so a test sees which line a control shows.
        for (int n = 2729; n <= 2948; ++n) {
            zapamietane[n - 2729] = core::TekstyJezyka[n];
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        }
        TForm57::PokazOkno = [](TForm57::Okno, const QString&) { return false; };
        f = std::make_unique<TForm57>();
        f->resize(1100, 760);
    }
    void TearDown() override
    {
        // The window is destroyed before the shared texts are put back, since they outlive this
        // fixture and serve other tests.
        f.reset();
        for (int n = 2729; n <= 2948; ++n) core::TekstyJezyka[n] = zapamietane[n - 2729];
    }
    void Pokaz()
    {
        // Work the window puts off until after its showing runs in processEvents, so the tour's
        // first step is there when this returns.
        f->show();
        QApplication::processEvents();
    }
    shell::TPrzewodnik& T() { return *f->Samouczek57; }
    // The rectangle the frame must enclose: the controls grown by 6 px.
    QRect Obejmuje(std::initializer_list<QWidget*> w) const
    {
        QRect r;
        for (QWidget* c : w) {
            // The controls may sit in different parents, so their corners are first mapped to the
            // window. A control at (100, 50) of 80 × 24 px gives the rectangle (94, 44) of 92 ×
            // 36. Uniting with the initial empty rectangle simply yields the first control's.
            const QPoint p = c->mapTo(f.get(), QPoint(0, 0));
            r = r.united(QRect(p.x() - 6, p.y() - 6, c->width() + 12, c->height() + 12));
        }
        return r;
    }
    // Calls the timer handler directly, so a glide moves on without waiting for real time.
    void Tiki(int n)
    {
        for (int i = 0; i < n; ++i) f->Sam57TimerTimer();
    }

    QTemporaryDir dir;
    QString zapamietane[2948 - 2729 + 1];
    std::unique_ptr<TForm57> f;
};

TEST_F(Form57Tour, FirstShowingStartsItOnceAndTheBoxWritesWhatItShows)
{
    ASSERT_FALSE(CzyNiePokazywacSamouczka57());
    Pokaz();
    EXPECT_TRUE(CzyNiePokazywacSamouczka57());   // "1" whatever the user does next
    ASSERT_EQ(T().Krok(), 1);
    EXPECT_FALSE(T().Panel()->isHidden());
    EXPECT_FALSE(T().RamkaPokazana());
    Tiki(14);   // the window fitted after its showing: the panel glides to the centre
    EXPECT_EQ(T().Panel()->pos(), shell::TPrzewodnik::MiejscePanelu(nullptr, T().Panel()->size(), f->size()));
    EXPECT_TRUE(T().Chk()->isChecked());
    EXPECT_EQ(T().Chk()->text(), "L2734");

    f->Sam57PominClick();
    f->hide();
    Pokaz();
    EXPECT_EQ(T().Krok(), 0);   // the second showing starts nothing

    // The button starts the tour even though the mark says it has been shown. The mark governs
    // just the automatic start.
    f->SpeedButton9Click();
    ASSERT_EQ(T().Krok(), 1);
    T().Chk()->click();   // unticked: "0", the next showing starts it again
    EXPECT_FALSE(CzyNiePokazywacSamouczka57());
    f->Sam57PominClick();
    f->hide();
    Pokaz();
    EXPECT_EQ(T().Krok(), 1);
    EXPECT_TRUE(CzyNiePokazywacSamouczka57());
}

TEST_F(Form57Tour, SevenStepsWithTheirCountersButtonsAndFrames)
{
    // Marks the tour as already shown, so that Pokaz doesn't start it and the test chooses the
    // moment itself.
    UstawSamouczek57NiePokazuj(true);
    Pokaz();
    struct Krok {
        int n;
        const char* licznik;   // nullptr: no counter
        bool wstecz;
        bool ramka;
        const char* dalej;
        const char* tytul;
    } kroki[] = {
        {1, "1 / 6", false, false, "L2729", "L2929"}, {2, "2 / 6", true, true, "L2729", "L2932"},
        {3, "3 / 6", true, true, "L2729", "L2935"},   {4, "4 / 6", true, true, "L2729", "L2939"},
        {5, "5 / 6", true, true, "L2729", "L2941"},   {6, "6 / 6", true, true, "L2729", "L2943"},
        {7, nullptr, false, false, "L2732", "L2946"},
    };
    f->UruchomSamouczek57();
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.n);
        ASSERT_EQ(T().Krok(), k.n);
        EXPECT_EQ(T().Tytul()->text(), k.tytul);
        EXPECT_EQ(!T().Licznik()->isHidden(), k.licznik != nullptr);
        if (k.licznik) {
            EXPECT_EQ(T().Licznik()->text(), k.licznik);
        }
        EXPECT_EQ(T().BtnPomin()->isHidden(), k.licznik == nullptr);
        EXPECT_EQ(!T().BtnWstecz()->isHidden() && T().BtnWstecz()->isEnabled(), k.wstecz);
        EXPECT_EQ(T().RamkaPokazana(), k.ramka);
        for (QFrame* e : T().Ramka()) EXPECT_EQ(!e->isHidden(), k.ramka);
        EXPECT_EQ(T().BtnDalej()->text(), k.dalej);
        // QRect::bottom() is the last pixel inside, so 1 is added to get the edge. Below the check
        // box 58 px must remain, whatever the length of the step's text.
        EXPECT_EQ(T().Panel()->height(), T().Chk()->geometry().bottom() + 1 + 58);
        const QRect p = T().Panel()->geometry();
        EXPECT_TRUE(p.left() >= 8 && p.top() >= 8 && p.right() + 1 <= f->width() - 8 && p.bottom() + 1 <= f->height() - 8);
        // Moves on to the next step, so the passes depend on each other. The ASSERT on the number
        // stops the test if one goes astray.
        T().BtnDalej()->click();
    }
    EXPECT_EQ(T().Krok(), 0);   // step 7's button closes
    EXPECT_TRUE(T().Panel()->isHidden());

    f->PokazKrokSamouczka57(3);
    T().BtnWstecz()->click();
    EXPECT_EQ(T().Krok(), 2);
}

TEST_F(Form57Tour, FramesOfStepsThreeAndSixEncloseTheirButtonGroups)
{
    UstawSamouczek57NiePokazuj(true);
    Pokaz();
    f->PokazKrokSamouczka57(3);
    EXPECT_EQ(T().ProstokatRamki(), Obejmuje({f->SpeedButton1, f->SpeedButton2, f->SpeedButton3}));
    EXPECT_FALSE(T().Panel()->geometry().intersects(Obejmuje({f->SpeedButton1, f->SpeedButton2, f->SpeedButton3})))
        << "the panel covers a framed button";
    f->PokazKrokSamouczka57(6);   // glides there from step 3's frame
    // Coming from step 3 the frame moves gradually. It has to arrive before its rectangle is
    // measured.
    Tiki(14);
    EXPECT_EQ(T().ProstokatRamki(),
              Obejmuje({f->SpeedButton5, f->SpeedButton6, f->SpeedButton7, f->SpeedButton4}));
    EXPECT_EQ(T().Ramka()[1]->geometry().bottom() + 1, T().ProstokatRamki().bottom() + 1);
}

TEST_F(Form57Tour, F1AndF11StartTheTourFromAnyControlAndAreConsumed)
{
    UstawSamouczek57NiePokazuj(true);
    Pokaz();
    // Counts the key presses that reach the control. It returns false, so it never stops an event
    // itself.
    struct Licznik : QObject {
        int klawisze = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress) ++klawisze;
            return false;
        }
    } licznik;
    f->Edit3->installEventFilter(&licznik);
    for (Qt::Key klawisz : {Qt::Key_F1, Qt::Key_F11}) {
        // Ends the tour started by the previous key, so step 1 must come from the key now pressed.
        f->Sam57PominClick();
        QTest::keyClick(f->Edit3, klawisz);
        EXPECT_EQ(T().Krok(), 1) << klawisz;
    }
    EXPECT_EQ(licznik.klawisze, 0);
    QTest::keyClick(f->Edit3, Qt::Key_Escape);   // ends the tour, the window stays
    EXPECT_EQ(T().Krok(), 0);
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f->Edit3, Qt::Key_A);
    // Escape was pressed as well, yet the count is 1: the tour took Escape, and A was let through
    // to the field once the tour had ended.
    EXPECT_EQ(licznik.klawisze, 1);
}

}  // namespace
