// The room simulation window's guided tour, headless: the first showing with
// the example project, the question before the example replaces typed inputs,
// a project left open, the hidden climate group of CONST, the ten steps'
// buttons, F1 / F11, and the shipped example itself.
//
// VY_WRITE_EXAMPLE_FEM=<path> makes ExampleProjectIsAnOfficeInProfileModeWithTwoWalls
// write the example with the program's own project writer first (how
// data/example.fem was made).
#include "simulation/engine/walls.h"
#include "simulation/engine/wall_definition.h"
#include "simulation/ui/simulation_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"
#include "platform/settings_store.h"
#include "shell/ui/guided_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

const QString kPrzykladZrodlowy = QStringLiteral(VY_SOURCE_DATA "/example.fem");

// Each test gets a fresh set of windows, settings and wall tables. The windows belong to the
// unique_ptr members, while Form48, Form52 and Form56 are plain global pointers to the same
// objects and own nothing. The two hooks write into pytania and komunikaty, so a test reads there
// what a user would have been asked or told.
class Form48Tour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings go to a temporary folder, so the flag that suppresses the tour starts unset in
        // each test and the user's own settings stay untouched.
        platform::SetSettingsFolders(dir.path() + "/user", dir.path() + "/machine");
        staryData = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        // The wall tables and the project path are globals shared by the whole process. They are
        // emptied before the window is built, so nothing from an earlier test counts as a defined
        // wall or an open project.
        Walls = {};
        WallDefined = {};
        SciezkaProjektuFEM.clear();
        TForm48::Komunikat48 = [this](QMessageBox::Icon, const QString& tytul, const QString& tekst) {
            komunikaty << tytul + "|" + tekst;
        };
        // The question is answered by odpowiedz, which is false (No) until a test changes it. Each
        // question is also recorded, so a test can tell "not asked" from "asked and refused".
        TForm48::PytanieSamouczka48 = [this](const QString& t) {
            pytania << t;
            return odpowiedz;
        };
        // Form56 and Form52 are built and published before the room window, and TearDown destroys
        // the three in the opposite order, so the room window never outlives the two others.
        ustawienia = std::make_unique<TForm56>();
        Form56 = ustawienia.get();
        profile = std::make_unique<TForm52>();
        Form52 = profile.get();
        okno = std::make_unique<TForm48>();
        Form48 = okno.get();
        okno->resize(1300, 850);
    }
    void TearDown() override
    {
        // The windows go first, while the hooks and globals they may still use are in place. The
        // hooks capture this fixture, so they must be cleared before it is destroyed.
        okno.reset();
        profile.reset();
        ustawienia.reset();
        Form48 = nullptr;
        Form52 = nullptr;
        Form56 = nullptr;
        TForm48::Komunikat48 = nullptr;
        TForm48::PytanieSamouczka48 = nullptr;
        Walls = {};
        WallDefined = {};
        SciezkaProjektuFEM.clear();
        qputenv("VYGRAF_DATA", staryData);
        platform::SetSettingsFolders(QString(), QString());
    }
    // The installation holds the example.
    void ZPrzykladem() { ASSERT_TRUE(QFile::copy(kPrzykladZrodlowy, dir.filePath("example.fem"))); }
    void Pokaz()
    {
        // show() alone leaves posted events waiting; processing them here lets the work of the
        // first showing finish before a test looks at the result.
        okno->show();
        QApplication::processEvents();
    }
    // Dereferences the guide without a check, so it may be called only once the window has created
    // it.
    shell::TPrzewodnik& T() { return *okno->Samouczek48; }
    // Returns null when no child has both this name and this type; callers that use the result
    // directly rely on the name being right.
    template <class W = QWidget>
    W* K(const char* n) const { return okno->findChild<W*>(QString::fromLatin1(n)); }
    int Zdefiniowane() const { return int(std::count(WallDefined.begin(), WallDefined.end(), true)); }
    // Calls the timer's handler directly, so the animation advances by a known number of ticks
    // instead of by elapsed time. Fourteen ticks complete one glide.
    void Tiki(int n)
    {
        for (int i = 0; i < n; ++i) okno->Sam48TimerTimer();
    }

    // Declared first and therefore destroyed last among these members, so the folder is still
    // there while the others are destroyed.
    QTemporaryDir dir;
    QByteArray staryData;
    std::unique_ptr<TForm56> ustawienia;
    std::unique_ptr<TForm52> profile;
    std::unique_ptr<TForm48> okno;
    QStringList pytania, komunikaty;
    bool odpowiedz = false;
};

TEST_F(Form48Tour, FirstShowingLoadsTheExampleUnaskedAndStartsOnce)
{
    ZPrzykladem();
    ASSERT_FALSE(CzyNiePokazywacSamouczka48());
    Pokaz();
    EXPECT_TRUE(CzyNiePokazywacSamouczka48());
    ASSERT_TRUE(okno->Samouczek48);
    EXPECT_EQ(T().Krok(), 1);
    // The counter runs to 9 although there are ten steps, because the closing tenth step hides it.
    EXPECT_EQ(T().Licznik()->text(), "1 / 9");
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(komunikaty.size(), 1) << "the example's PROFIL mode tells about itself, as any PROFIL project does";
    EXPECT_TRUE(K<QRadioButton>("RadioButton2")->isChecked()) << "the example runs in PROFIL";
    EXPECT_EQ(Zdefiniowane(), 2);
    EXPECT_TRUE(SciezkaProjektuFEM.isEmpty()) << "the example is never saved over";
    Tiki(14);
    // A null target asks for the panel's place when no frame is shown. The position is compared
    // only after a full glide, since before that the panel may still be on its way.
    EXPECT_EQ(T().Panel()->pos(), shell::TPrzewodnik::MiejscePanelu(nullptr, T().Panel()->size(), okno->size()));

    // Step 0 means that no tour is running. The flag was set by the first showing, so hiding and
    // showing the window again must not start the tour, while the button still does.
    okno->Sam48PominClick();
    okno->hide();
    Pokaz();
    EXPECT_EQ(T().Krok(), 0);
    okno->SpeedButton31Click();
    ASSERT_EQ(T().Krok(), 1);
    // The click turns the flag from true back to false, and the next showing must then start the
    // tour by itself.
    T().Chk()->click();
    EXPECT_FALSE(CzyNiePokazywacSamouczka48());
    okno->Sam48PominClick();
    okno->hide();
    Pokaz();
    EXPECT_EQ(T().Krok(), 1);
}

TEST_F(Form48Tour, LaterStartsAskFirstAndNoKeepsTheTypedInputs)
{
    ZPrzykladem();
    // With the flag set beforehand, showing the window neither starts the tour nor loads the
    // example, so the window stays in CONST mode with its own inputs.
    UstawSamouczek48NiePokazuj(true);
    Pokaz();
    ASSERT_TRUE(K<QRadioButton>("RadioButton1")->isChecked());
    K<QLineEdit>("Edit91")->setText("123");
    odpowiedz = false;
    // The key goes to an input field and not to the window, so the shortcut has to work while the
    // user is typing. Answering No refuses only the example; the tour itself still starts.
    QTest::keyClick(K<QLineEdit>("Edit91"), Qt::Key_F1);
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_EQ(T().Krok(), 1);
    EXPECT_EQ(K<QLineEdit>("Edit91")->text(), "123");
    EXPECT_TRUE(K<QRadioButton>("RadioButton1")->isChecked());

    okno->Sam48PominClick();
    odpowiedz = true;
    QTest::keyClick(K<QLineEdit>("Edit91"), Qt::Key_F11);
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(T().Krok(), 1);
    EXPECT_TRUE(K<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(Zdefiniowane(), 2);
}

TEST_F(Form48Tour, OpenProjectIsNotReplacedByTheExample)
{
    ZPrzykladem();
    UstawSamouczek48NiePokazuj(true);
    Pokaz();
    const QString moj = dir.filePath("moj.fem");
    // Saving makes moj.fem the open project, and that is what suppresses the question here. The 77
    // is typed after the save, so it exists only in the window.
    ASSERT_TRUE(okno->ZapiszProjekt48(moj));
    K<QLineEdit>("Edit91")->setText("77");
    okno->SpeedButton31Click();
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(T().Krok(), 1);
    EXPECT_EQ(SciezkaProjektuFEM, moj);
    EXPECT_EQ(K<QLineEdit>("Edit91")->text(), "77");
}

TEST_F(Form48Tour, ConstModeHidesTheClimateGroupSoStepTwoHasNoFrame)
{
    UstawSamouczek48NiePokazuj(true);
    Pokaz();
    ASSERT_TRUE(K<QRadioButton>("RadioButton1")->isChecked());
    ASSERT_TRUE(K("GroupBox21"));
    EXPECT_FALSE(shell::TPrzewodnik::Widoczny(K("GroupBox21")));
    // Jumps straight to step 2 without passing step 1. Its target is hidden, so the frame's edges
    // must stay hidden and the panel must settle at its frameless place.
    okno->PokazKrokSamouczka48(2);
    EXPECT_FALSE(T().RamkaPokazana());
    for (QFrame* e : T().Ramka()) EXPECT_TRUE(e->isHidden());
    Tiki(14);
    EXPECT_EQ(T().Panel()->pos(), shell::TPrzewodnik::MiejscePanelu(nullptr, T().Panel()->size(), okno->size()));
}

TEST_F(Form48Tour, TenStepsFramesAndTheLastButtonEnds)
{
    UstawSamouczek48NiePokazuj(true);
    Pokaz();
    okno->SpeedButton31Click();
    EXPECT_FALSE(T().BtnWstecz()->isEnabled());
    int ramki = 0;
    // Each pass checks step n and then presses the forward button, so the next pass expects n + 1.
    // The press made at step 10 ends the tour, which leaves step 0 and a hidden panel after the
    // loop.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(T().Krok(), n);
        EXPECT_EQ(T().Licznik()->isHidden(), n == 10);
        EXPECT_EQ(T().BtnPomin()->isHidden(), n == 10);
        EXPECT_EQ(T().BtnWstecz()->isHidden(), n == 10);
        ramki += T().RamkaPokazana();
        if (n == 7) {
            // START with STOP, PAUZA and WZNÓW inside one frame.
            Tiki(14);
            // Read only after the 14 ticks above, because until then the frame may still be
            // gliding from the previous step's target.
            const QRect r = T().ProstokatRamki();
            for (const char* b : {"BitBtn6", "BitBtn7", "BitBtn4", "BitBtn5"}) {
                QWidget* w = K(b);
                // Button positions are relative to their parents; they are mapped to the window
                // because the frame's rectangle is in window coordinates.
                const QRect g(w->mapTo(okno.get(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(r.contains(g)) << b;
            }
        }
        if (n == 9) {
            EXPECT_FALSE(T().RamkaDruga()[0]->isHidden()) << "ZAPISZ has the second frame";
        }
        T().BtnDalej()->click();
    }
    EXPECT_GE(ramki, 4);
    EXPECT_EQ(T().Krok(), 0);
    EXPECT_TRUE(T().Panel()->isHidden());
}

TEST_F(Form48Tour, FrameGlidesAfterItsTargetWhenTheWindowScrolls)
{
    UstawSamouczek48NiePokazuj(true);
    // The window is made small so that the scroll box has something to scroll; the check of
    // maximum() below confirms it.
    okno->resize(900, 500);
    Pokaz();
    auto* s = K<QScrollArea>("ScrollBox1");
    ASSERT_TRUE(s);
    QScrollBar* pasek = s->verticalScrollBar();
    ASSERT_GT(pasek->maximum(), 0);
    okno->PokazKrokSamouczka48(7);
    T().Timer()->stop();   // the test gives the ticks
    ASSERT_TRUE(T().RamkaPokazana());
    Tiki(14);
    const QRect przed = T().ProstokatRamki();
    // Scrolls 60 units towards the side that has room: from 200 to 140, but from 40 to 100.
    pasek->setValue(pasek->value() > 60 ? pasek->value() - 60 : pasek->value() + 60);
    QApplication::processEvents();
    Tiki(7);
    const QRect wPolowie = T().ProstokatRamki();
    Tiki(7);
    const QRect po = T().ProstokatRamki();
    // Without a real move the halfway check below would pass trivially.
    ASSERT_NE(po, przed);
    // Seven of the fourteen ticks must cover exactly half the way: a frame going from top 300 to
    // 360 stands at 330.
    EXPECT_EQ(wPolowie.top(), przed.top() + (po.top() - przed.top()) / 2);
    QWidget* start = K("BitBtn6");
    // The frame's top lies 6 pixels above the higher of the two buttons: with tops at 406 and 400
    // it is at 394.
    EXPECT_EQ(po.topLeft().y(), std::min(start->mapTo(okno.get(), QPoint(0, 0)).y(),
                                         K("BitBtn7")->mapTo(okno.get(), QPoint(0, 0)).y()) - 6);
}

// The shipped example: an office room in PROFIL mode with two elements defined.
TEST_F(Form48Tour, ExampleProjectIsAnOfficeInProfileModeWithTwoWalls)
{
    const QByteArray cel = qgetenv("VY_WRITE_EXAMPLE_FEM");
    if (!cel.isEmpty()) {
        K<QRadioButton>("RadioButton2")->setChecked(true);
        // A 5 × 4 m office, 3 m high, with 180 m³/h of supply air.
        K<QLineEdit>("Edit5")->setText("5");
        K<QLineEdit>("Edit6")->setText("4");
        K<QLineEdit>("Edit7")->setText("3");
        K<QLineEdit>("Edit12")->setText("180");
        // Builds one element from pairs of material number and thickness in metres. The row array
        // holds five entries and i is not checked, so a list may have at most five layers; unused
        // rows stay zero.
        const auto warstwy = [](int element, std::initializer_list<std::pair<int, double>> lista) {
            std::array<WierszWarstwy55, 5> wiersze{};
            int i = 0;
            for (const auto& [material, d] : lista) {
                TWallData w{};
                WybierzMaterial55(w, 0, material);
                // A scratch wall serves only to look up the material: its layer 0 receives the
                // properties, which are then copied into the row beside the thickness from the
                // list.
                const TWallLayer& l = w.Layers[0];
                wiersze[size_t(i++)] = {material, d, l.lambda, l.c, l.ro, l.delta};
            }
            bool zdefiniowana = false;
            Walls[size_t(element)] = ZbudujPrzegrode55(element, true, wiersze, zdefiniowana);
            WallDefined[size_t(element)] = zdefiniowana;
        };
        // South wall: cement render, insulation, hollow block, gypsum plaster.
        warstwy(1, {{26, 0.015}, {2, 0.15}, {12, 0.25}, {27, 0.015}});
        // Roof: membrane, mineral wool, reinforced concrete slab.
        warstwy(4, {{34, 0.005}, {7, 0.2}, {36, 0.2}});
        for (int k : {1, 4}) okno->PoleU(k)->setText(numtext::FloatToStr(Walls[size_t(k)].U));
        ASSERT_TRUE(okno->ZapiszProjekt48(QString::fromLocal8Bit(cel)));
        // The walls and the mode are set back after saving, so the checks below can pass only if
        // loading the file restores them.
        Walls = {};
        WallDefined = {};
        K<QRadioButton>("RadioButton1")->setChecked(true);
    }
    const QString plik = cel.isEmpty() ? kPrzykladZrodlowy : QString::fromLocal8Bit(cel);
    ASSERT_TRUE(QFile::exists(plik));
    okno->WczytajProjekt48(plik);
    EXPECT_TRUE(K<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(Zdefiniowane(), 2);
    EXPECT_TRUE(WallDefined[1] && WallDefined[4]);
    EXPECT_EQ(K<QLineEdit>("Edit5")->text(), "5");
    EXPECT_GT(Walls[1].U, 0.1);
    EXPECT_LT(Walls[1].U, 0.4);
}

}  // namespace
