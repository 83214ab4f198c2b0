// The shared guided tour: the panel's place beside a target (a table of
// targets), the glide's easing and rounding, the pulse colours, and on a plain
// window the frame's re-glide after its target moved, clicks that pass
// through the frame's bars, and what a window's step and layout may change:
// the second frame over an area, the panel clear of the second target or
// centred, its own text, Next's caption and width, and the colours.
#include "shell/ui/guided_tour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

using shell::TKrokPrzewodnika;
using shell::TPrzewodnik;
using shell::TUkladPrzewodnika;

namespace {

TEST(GuidedTourPlace, PanelBesideLeftBelowOrCentredAndClamped)
{
    // The gap to the target is 18 px and the margin to the area 8 px. On the right: 20 + 100 + 18
    // = 138. On the left: 900 - 18 - 560 = 322. Clamped: 1000 - 560 - 8 = 432 across and 700 - 200
    // - 8 = 492 down. In the small area at the end the centre would be -30, -25, but the far limit
    // is applied last: 500 - 560 - 8 = -68 and 150 - 200 - 8 = -58.
    const QSize obszar(1000, 700), panel(560, 200);
    struct Przypadek {
        const char* nazwa;
        bool jestCel;
        QRect cel;
        QPoint miejsce;
    } przypadki[] = {
        {"room on the right: beside it", true, {20, 100, 100, 40}, {138, 100}},
        {"at the right edge: at its left, 578 px before it", true, {900, 100, 80, 40}, {322, 100}},
        {"no room either side: below it at +18", true, {300, 100, 400, 40}, {300, 158}},
        {"below it but past the right: clamped 8 px in", true, {500, 100, 450, 40}, {432, 158}},
        {"near the bottom: clamped 8 px above it", true, {900, 650, 80, 40}, {322, 492}},
        {"at the top left and wide: clamped to 8, 8", true, {2, -30, 700, 10}, {8, 8}},
        {"no target: centred", false, {}, {220, 250}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(TPrzewodnik::MiejscePanelu(p.jestCel ? &p.cel : nullptr, panel, obszar), p.miejsce) << p.nazwa;
    // An area narrower and lower than the panel: the far edges win.
    EXPECT_EQ(TPrzewodnik::MiejscePanelu(nullptr, panel, QSize(500, 150)), QPoint(-68, -58));
}

TEST(GuidedTourGlide, SmoothstepOverFourteenTicksRoundedHalfToEven)
{
    // With t = tick / 14 the share of the way is t * t * (3 - 2t). Tick 1 of 0 to 1000 gives
    // 14.58, so 15; tick 13 mirrors it with 985.42, so 985. Tick 7 is exactly half, which is where
    // the rounding of ties shows.
    struct Przypadek {
        int start, cel, licznik, wynik;
    } przypadki[] = {
        {0, 100, 0, 0}, {0, 100, 7, 50}, {0, 100, 14, 100}, {100, 0, 7, 50},
        {0, 1, 7, 0},   // 0.5 goes to the even 0
        {0, 3, 7, 2},   // 1.5 goes to the even 2
        {0, 1000, 1, 15}, {0, 1000, 13, 985},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(TPrzewodnik::Posrednio(p.start, p.cel, p.licznik), p.wynik) << p.start << "->" << p.cel << " @" << p.licznik;
}

TEST(GuidedTourPulse, RedAtThirtyOrangeAtSixty)
{
    // Only green changes, by 5 for each tick away from 30: 15 ticks away give 75, 29 give 145 and
    // 30 give 150.
    EXPECT_EQ(TPrzewodnik::KolorPulsu(30), QColor(255, 0, 0));
    EXPECT_EQ(TPrzewodnik::KolorPulsu(60), QColor(255, 150, 0));
    EXPECT_EQ(TPrzewodnik::KolorPulsu(45), QColor(255, 75, 0));
    EXPECT_EQ(TPrzewodnik::KolorPulsu(1), QColor(255, 145, 0));
}

// A window of 1000 x 700 with a tour of three steps, of which only step 2 has a target. The step
// function copies `krok` each time it is asked, so what a test changes there counts from the next
// PokazKrok on.
class GuidedTourWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno = std::make_unique<QWidget>();
        okno->resize(1000, 700);
        cel = new QPushButton(QStringLiteral("cel"), okno.get());
        cel->setGeometry(100, 100, 120, 40);
        TUkladPrzewodnika u;
        u.Kroki = 3;
        drugi = new QPushButton(QStringLiteral("drugi"), okno.get());
        drugi->setGeometry(100, 300, 200, 40);
        // Hidden explicitly, because showing the window would otherwise show this child with it.
        drugi->hide();
        tour = new TPrzewodnik(okno.get(), u, [this](int n) {
            TKrokPrzewodnika k = krok;
            k.Tytul = 2900 + n;
            if (n == 2) k.Cel = cel;
            return k;
        });
        okno->show();
        // Lets the window be shown and laid out before a test asks for positions or visibility.
        QApplication::processEvents();
    }
    // Drives the animation by hand, so a test needs no waiting and knows exactly how far a glide
    // has come.
    void Tiki(int n)
    {
        for (int i = 0; i < n; ++i) tour->Takt();
    }
    std::unique_ptr<QWidget> okno;
    QPushButton* cel = nullptr;
    QPushButton* drugi = nullptr;
    TKrokPrzewodnika krok;   // what the window's table adds to every step
    TPrzewodnik* tour = nullptr;
};

TEST_F(GuidedTourWindow, FrameGlidesAfterItsTargetMoved)
{
    tour->PokazKrok(2);
    ASSERT_TRUE(tour->RamkaPokazana());
    // The target's 100, 100, 120 x 40 grown by 6 px on each side.
    EXPECT_EQ(tour->ProstokatRamki(), QRect(94, 94, 132, 52));
    cel->move(300, 100);   // as a scroll would move it
    Tiki(7);
    // The target moved by 200 px, so after 7 of 14 ticks the frame has gone 100: from 94 to 194.
    EXPECT_EQ(tour->ProstokatRamki(), QRect(194, 94, 132, 52));   // halfway
    Tiki(7);
    EXPECT_EQ(tour->ProstokatRamki(), QRect(294, 94, 132, 52));
    // Bar 0 is the top edge and bar 3 the right one, each 5 px thick: 294 + 132 - 5 = 421.
    EXPECT_EQ(tour->Ramka()[0]->geometry(), QRect(294, 94, 132, 5));
    EXPECT_EQ(tour->Ramka()[3]->geometry(), QRect(421, 94, 5, 52));
}

TEST_F(GuidedTourWindow, HiddenTargetHidesTheFrameAndCentresThePanel)
{
    cel->hide();
    // A target that is hidden counts as no target, so the panel goes where a step without one puts
    // it.
    tour->PokazKrok(2);
    EXPECT_FALSE(tour->RamkaPokazana());
    for (QFrame* e : tour->Ramka()) EXPECT_TRUE(e->isHidden());
    EXPECT_EQ(tour->Panel()->pos(), TPrzewodnik::MiejscePanelu(nullptr, tour->Panel()->size(), okno->size()));
}

TEST_F(GuidedTourWindow, ClickOnAButtonUnderAFrameBarReachesTheButton)
{
    int klikniecia = 0;
    QObject::connect(cel, &QPushButton::clicked, [&] { ++klikniecia; });
    tour->PokazKrok(2);
    // The bars lie 6 px outside the button; one laid over it must still let
    // the click through.
    QFrame* gorna = tour->Ramka()[0];
    gorna->setGeometry(100, 100, 120, 5);
    // childAt passes over widgets that are transparent for the mouse, so it finds the button only
    // if the bar is one of them.
    QWidget* podKursorem = okno->childAt(110, 102);
    EXPECT_EQ(podKursorem, cel);
    // The click goes to the window and not to the button, so Qt itself has to find the receiver,
    // as with a real mouse.
    QTest::mouseClick(okno->windowHandle(), Qt::LeftButton, {}, QPoint(110, 102));
    EXPECT_EQ(klikniecia, 1);
}

TEST_F(GuidedTourWindow, LastStepClosesAndEscEndsARunningTour)
{
    // Step 3 is the last by `Kroki`, so there is nothing left to count or skip. Next closes the
    // tour from here, and step 0 means that none is running.
    tour->PokazKrok(3);
    EXPECT_TRUE(tour->Licznik()->isHidden());
    EXPECT_TRUE(tour->BtnPomin()->isHidden());
    EXPECT_TRUE(tour->BtnWstecz()->isHidden());
    tour->Dalej();
    EXPECT_EQ(tour->Krok(), 0);
    EXPECT_TRUE(tour->Panel()->isHidden());
    EXPECT_FALSE(tour->Klawisz(Qt::Key_Escape));   // not running: the window's own
    // True means that the tour has used the key. F11 starts it at step 1, and only then does Esc
    // belong to it.
    EXPECT_TRUE(tour->Klawisz(Qt::Key_F11));
    EXPECT_EQ(tour->Krok(), 1);
    EXPECT_TRUE(tour->Klawisz(Qt::Key_Escape));
    EXPECT_EQ(tour->Krok(), 0);
}

TEST_F(GuidedTourWindow, SecondFrameOverATargetOrAnAreaAndThePanelBesideOrCentred)
{
    const QRect obszar(600, 400, 100, 50);
    const struct {
        const char* nazwa;
        bool drugiWidoczny, obokDrugiego, wysrodkuj;
        QRect drugiObszar;
        QRect drugaRamka;   // empty: hidden
        int panelX;         // -1: centred
    } przypadki[] = {
        {"no second target, no area: hidden", false, false, false, {}, {}, 238},
        {"the area, 6 px wider", false, false, false, obszar, {594, 394, 112, 62}, 238},
        {"a visible second target wins over the area", true, false, false, obszar, {94, 294, 212, 52}, 238},
        {"the panel clear of the second target", true, true, false, {}, {94, 294, 212, 52}, 318},
        {"a hidden second target does not push it", false, true, false, {}, {}, 238},
        {"centred although framed", false, false, true, {}, {}, -1},
    };
    for (const auto& p : przypadki) {
        // Each row sets every option again, because the step and the layout are shared by all
        // rows.
        drugi->setVisible(p.drugiWidoczny);
        krok.Drugi = drugi;
        krok.DrugiObszar = p.drugiObszar;
        krok.Wysrodkuj = p.wysrodkuj;
        tour->Uklad().ObokDrugiego = p.obokDrugiego;
        // Each row starts from a closed tour, as the positions are checked at once, with no ticks
        // for a glide from the row before.
        tour->Zamknij();
        tour->PokazKrok(2);
        EXPECT_TRUE(tour->RamkaPokazana()) << p.nazwa;
        const QFrame* gorna = tour->RamkaDruga()[0];
        EXPECT_EQ(gorna->isHidden(), p.drugaRamka.isEmpty()) << p.nazwa;
        if (!p.drugaRamka.isEmpty()) {
            EXPECT_EQ(gorna->geometry(), QRect(p.drugaRamka.topLeft(), QSize(p.drugaRamka.width(), 5))) << p.nazwa;
            // The top bar fixes the left edge and the width, and the right bar must end at the
            // same edge.
            EXPECT_EQ(tour->RamkaDruga()[3]->geometry().right(), p.drugaRamka.right()) << p.nazwa;
        }
        const QPoint srodek = TPrzewodnik::MiejscePanelu(nullptr, tour->Panel()->size(), okno->size());
        EXPECT_EQ(tour->Panel()->x(), p.panelX < 0 ? srodek.x() : p.panelX) << p.nazwa;
    }
}

TEST_F(GuidedTourWindow, OwnTextNextButtonAndColoursOfAStep)
{
    // A carriage return alone is the line break in a step's text, and two of them leave an empty
    // line.
    krok.Tresc = QStringLiteral("a\rb\r\rc");
    krok.LiniaDalej = 2735;
    krok.SzerokoscDalej = 190;
    // Turns each text number into a visible label, so the checks see which number was asked for:
    // 2900 + 2 for the title.
    tour->Uklad().Linia = [](int n) { return QStringLiteral("L%1").arg(n); };
    tour->PokazKrok(2);
    EXPECT_EQ(tour->Tytul()->text(), "L2902");
    EXPECT_EQ(tour->Tekst()->text(), "a\nb\n\nc");
    EXPECT_EQ(tour->BtnDalej()->text(), "L2735");
    // Next ends 16 px before the edge of the 560 px panel: 206 = 190 + 16. Back takes 98 = 90 + 8
    // to the left of it.
    EXPECT_EQ(tour->BtnDalej()->geometry(), QRect(560 - 206, tour->BtnDalej()->y(), 190, 32));
    EXPECT_EQ(tour->BtnWstecz()->x(), 560 - 206 - 98);   // 8 px before Next
    // The last step keeps its own closing button.
    tour->PokazKrok(3);
    // The step still asks for 2735 and 190 px, but the last one ignores both. Its 130 px button
    // keeps the same margin: 146 = 130 + 16.
    EXPECT_EQ(tour->BtnDalej()->text(), "L2732");
    EXPECT_EQ(tour->BtnDalej()->geometry().x(), 560 - 146);
    EXPECT_EQ(tour->BtnDalej()->width(), 130);
    // Colours changed between steps take effect at the next one.
    const auto kolor = [](const QWidget* w, QPalette::ColorRole r) { return w->palette().color(r); };
    tour->Uklad().KolorTla = QColor(0x34, 0x34, 0x34);
    tour->Uklad().KolorTekstu = Qt::white;
    tour->Uklad().KolorLicznika = QColor(0xC0, 0xC0, 0xC0);
    tour->PokazKrok(1);
    EXPECT_EQ(kolor(tour->Panel(), QPalette::Window), QColor(0x34, 0x34, 0x34));
    EXPECT_EQ(kolor(tour->Tytul(), QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(kolor(tour->Chk(), QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(kolor(tour->Licznik(), QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(GuidedTourWindow, APanelFollowsAResizedAreaUnlessTheWindowKeepsItsPlace)
{
    for (const bool zaRozmiarem : {true, false}) {
        tour->Uklad().ZaRozmiarem = zaRozmiarem;
        tour->Zamknij();
        okno->resize(1000, 700);
        QApplication::processEvents();
        tour->PokazKrok(1);
        const QPoint przed = tour->Panel()->pos();
        okno->resize(800, 600);
        QApplication::processEvents();
        // Fourteen ticks are a whole glide, so the panel has arrived if it was going to move at
        // all.
        Tiki(14);
        const QPoint srodek = TPrzewodnik::MiejscePanelu(nullptr, tour->Panel()->size(), okno->size());
        EXPECT_EQ(tour->Panel()->pos(), zaRozmiarem ? srodek : przed) << zaRozmiarem;
    }
}

}  // namespace
