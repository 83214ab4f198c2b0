// The AHU selection window offscreen, driven by objectName: controls and
// captions, the comma hook, key-release calculation, sizing, units, pressure,
// the cooler and recovery handlers and the results dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QComboBox>

#include "ahu/kcw_project.h"
#include "ahu/selection_window_logic.h"
#include "ahu/ui/ahu_windows.h"
#include "core/interface_state.h"
#include "energy/shared_values.h"

namespace ahu::test {
namespace {

// A key let go over a field, as typing ends it.
void PuscKlawisz(QWidget* w, int klawisz)
{
    // Only the release is sent, with no press before it, so the field's text stays as it was and
    // whatever follows comes from the release handler alone.
    QKeyEvent e(QEvent::KeyRelease, klawisz, Qt::NoModifier);
    // sendEvent delivers at once, so the handlers have finished when this returns and the event
    // can live on the stack.
    QCoreApplication::sendEvent(w, &e);
}

// Each test gets a fresh main widget and window, with one calculation already done and messages
// collected in a vector instead of shown.
class OknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Units and language are shared by the whole process, so they are set before the window is
        // built and reads them.
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        // Differs on purpose from the 1013 hPa in Label18 below, so a test can tell when the
        // window has taken over the main window's pressure.
        energy::CisnienieObliczen = 101325;
        glowne = new QWidget;
        // The window looks for these two children of its parent: Label18 holds the pressure text
        // and Image4 is the overlay it hides.
        auto* l18 = new QLabel(QStringLiteral("1013"), glowne);
        l18->setObjectName("Label18");
        auto* i4 = new QLabel(glowne);
        i4->setObjectName("Image4");
        okno = new TForm14(glowne);
        // The global pointer must name this window, because the results dialog test reads the
        // calculator through it.
        Form14 = okno;
        // Tests count the messages here and read their titles.
        okno->PokazKomunikat = [this](const TKomunikatKCW& k) { komunikaty.push_back(k); };
        okno->Kalkulator.Button1Click();
    }
    void TearDown() override
    {
        // The window was constructed with this widget as its parent and goes with it, so it must
        // not be deleted separately.
        delete glowne;
        // Set back after the window is gone, so no live window reacts to the switch.
        core::InterfaceState::instance().setUnitSystem(0);
    }
    QLineEdit* E(int n) { return okno->Edit(n); }
    template <class T = QWidget>
    T* K(const char* n)
    {
        // The cast gives null for a missing control and for one of another type, so a lookup
        // checks the widget class as well as the name.
        return qobject_cast<T*>(okno->Kontrolka(QLatin1String(n)));
    }
    // Calculations run by f: each of the five passes of a calculation writes the
    // intake airflow Edit1, which is blanked after each write so every pass shows.
    int Obliczenia(const std::function<void()>& f)
    {
        // The window's own change callback is kept and called first, so the widgets still follow
        // the model while the passes are counted.
        auto stary = okno->Kalkulator.M.PoZmianie;
        int przebiegi = 0;
        okno->Kalkulator.M["Edit1"].Text.clear();
        okno->Kalkulator.M.PoZmianie = [&](const QString& n) {
            stary(n);
            if (n == QLatin1String("Edit1") && !okno->Kalkulator.M.Text("Edit1").isEmpty()) {
                ++przebiegi;
                okno->Kalkulator.M["Edit1"].Text.clear();
            }
        };
        f();
        // The counting callback refers to locals of this function, so it has to be replaced before
        // the function returns.
        okno->Kalkulator.M.PoZmianie = stary;
        // Ten writes make 2 calculations; the integer division drops an incomplete one, so 7
        // writes would count as 1.
        return przebiegi / 5;
    }

    QWidget* glowne = nullptr;
    TForm14* okno = nullptr;
    std::vector<TKomunikatKCW> komunikaty;
};

TEST_F(OknoTest, EveryModelControlExistsWithCaptions)
{
    for (const QString& n : KontrolkiKCW()) EXPECT_NE(okno->Kontrolka(n), nullptr) << n.toStdString();
    // Both tables are asked for with false, the metric captions, which match unit system 0 chosen
    // in SetUp.
    for (const auto& t : {PodpisyJednostekKCW(false), PodpisyJednostekStarszychKCW(false)})
        for (const auto& [n, tekst] : t) {
            auto* l = K<QLabel>(n.toLatin1().constData());
            ASSERT_NE(l, nullptr) << n.toStdString();
            EXPECT_EQ(l->text(), tekst);
        }
    // These are searched in the widget tree by objectName, so they need not be controls of the
    // model.
    for (const char* n : {"ScrollBox1", "GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7",
                          "GroupBox8", "GroupBox10", "GroupBox12", "GroupBox13", "GroupBox14", "GroupBox15",
                          "GroupBox16", "GroupBox17", "Button1", "Button2", "SpeedButton3", "SpeedButton4",
                          "SpeedButton6", "BitBtn3", "BitBtn7", "BitBtn8", "BitBtn9", "Image1", "Image3", "Image4",
                          "Image9", "Label146", "Label118", "Label151", "r"})
        EXPECT_NE(okno->findChild<QWidget*>(n), nullptr) << n;
    // The common base class lets one loop cover check boxes, radio buttons and a push button.
    for (const char* n : {"CheckBox1", "CheckBox13", "RadioButton3", "RadioButton4", "RadioButton5", "Button2"})
        EXPECT_FALSE(K<QAbstractButton>(n)->text().isEmpty()) << n;
    EXPECT_EQ(K<QGroupBox>("GroupBox3")->title(), "REKUPERATOR");
    // isHidden tells an explicit hide apart from a parent that is not shown yet; isVisible would
    // be false here for every child.
    EXPECT_TRUE(K("Button1")->isHidden());
    okno->show();
    okno->FormActivate();
    // Checked again because showing and activating the window must not bring the button back.
    EXPECT_TRUE(K("Button1")->isHidden());
    okno->hide();
    EXPECT_FALSE(K<QComboBox>("ComboBox2")->isEnabled());
    EXPECT_EQ(K<QComboBox>("ComboBox4")->count(), 7);
    // Language: the cooling-point label and the region names follow it.
    EXPECT_EQ(K<QLabel>("Label118")->text(), "tccs");
    // The captions are read straight after the switch, with no event processing between, so the
    // window has to change them within this call.
    core::InterfaceState::instance().setLanguageNumber(2);
    EXPECT_EQ(K<QLabel>("Label118")->text(), "ADP");
    EXPECT_EQ(K<QComboBox>("ComboBox4")->itemText(5), "Europe (Region 6)");
    EXPECT_TRUE(E(101)->toolTip().startsWith("Coil bypass factor"));
    core::InterfaceState::instance().setLanguageNumber(1);
    EXPECT_EQ(K<QComboBox>("ComboBox4")->itemText(5), "Europa (Region 6)");
    // The section boxes stand at their design X positions, left to right.
    EXPECT_LT(K("GroupBox3")->x(), K("GroupBox4")->x());
    EXPECT_LT(K("GroupBox6")->x(), K("GroupBox10")->x());
}

TEST_F(OknoTest, CommaHookAndKeyRelease)
{
    QLineEdit* e = E(50);
    e->setFocus();
    // The hook also acts on text set from code: the point becomes a comma, the cursor stands after
    // the last character and the model receives the comma form.
    e->setText("1.5");
    EXPECT_EQ(e->text(), "1,5");
    EXPECT_EQ(e->cursorPosition(), 3);
    EXPECT_EQ(okno->Kalkulator.M.Text("Edit50"), "1,5");
    // Typing into Edit16 from code calculates nothing; a key release does.
    EXPECT_EQ(Obliczenia([&] { E(16)->setText("1200"); }), 0);
    EXPECT_EQ(Obliczenia([&] { PuscKlawisz(E(16), Qt::Key_0); }), 1);
    // A release over Edit4 runs two calculations, where the other fields here run one.
    EXPECT_EQ(Obliczenia([&] { PuscKlawisz(E(4), Qt::Key_0); }), 2);
    EXPECT_EQ(Obliczenia([&] {
                  E(34)->setText("150");
                  PuscKlawisz(E(34), Qt::Key_0);
              }),
              1);
    // The share was limited to 100 during the key release, since setting the text alone calculates
    // nothing.
    EXPECT_EQ(E(34)->text(), "100");
    EXPECT_EQ(Obliczenia([&] {
                  E(34)->setText("abc");
                  PuscKlawisz(E(34), Qt::Key_C);
              }),
              1);
    // Text that is no number is left as typed, although the calculation still ran.
    EXPECT_EQ(E(34)->text(), "abc");
    // Edit2 hands its text to the regeneration inlet.
    E(2)->setText("-5");
    PuscKlawisz(E(2), Qt::Key_5);
    EXPECT_EQ(E(98)->text(), "-5");
    // The regeneration share sets the regeneration airflow.
    E(16)->setText("1000");
    // No key release is needed here, the text change is enough: 25 % of 1000 is 250.
    E(96)->setText("25");
    EXPECT_EQ(E(99)->text(), "250");
}

// Ctrl+A in a field selects its text and the key release keeps the selection,
// so typing replaces the value instead of being appended to it.
TEST_F(OknoTest, SelectAllSurvivesTheKeyReleaseAndTypingReplaces)
{
    QLineEdit* e = E(4);
    e->setFocus();
    e->setText("100");
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(e, &ctrlA);
    // The release still carries Ctrl. A handler that rewrote the field's text at this point would
    // drop the selection.
    QKeyEvent puscA(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(e, &puscA);
    EXPECT_EQ(e->selectedText(), "100");
    // The 9 replaces the selected 100 and the 0 follows it, giving 90; with the selection lost the
    // field would read 10090.
    for (const char* c : {"9", "0"}) {
        QKeyEvent k(QEvent::KeyPress, c[0] == '9' ? Qt::Key_9 : Qt::Key_0, Qt::NoModifier, QString::fromLatin1(c));
        QCoreApplication::sendEvent(e, &k);
        // The release after each key runs the field's handler between the two digits, so it must
        // not disturb the text or the cursor either.
        PuscKlawisz(e, k.key());
    }
    EXPECT_EQ(e->text(), "90");
    EXPECT_EQ(okno->Kalkulator.M.Text("Edit4"), "90");
}

TEST_F(OknoTest, DraggingASectionBoxReordersTheChain)
{
    // HC2 dragged far left takes the first slot; the recovery moves to HC2's slot.
    QWidget* hc2 = K("GroupBox6");
    // x is local to the box; the global position is worked out again for each event from where the
    // box stands at that moment.
    auto mysz = [&](QEvent::Type t, int x, Qt::MouseButtons b) {
        QMouseEvent e(t, QPointF(x, 5), hc2->mapToGlobal(QPointF(x, 5)), Qt::LeftButton, b, Qt::NoModifier);
        QCoreApplication::sendEvent(hc2, &e);
    };
    mysz(QEvent::MouseButtonPress, 20, Qt::LeftButton);
    // The drag is as long as HC2's own design X, 1209, which carries the box past the first slot
    // at 233.
    mysz(QEvent::MouseMove, 20 - okno->Skaluj(1209), Qt::LeftButton);
    // Qt reports the buttons still held after the event, hence none on a release.
    mysz(QEvent::MouseButtonRelease, 20 - okno->Skaluj(1209), Qt::NoButton);
    EXPECT_EQ(hc2->x(), okno->Skaluj(233));
    EXPECT_EQ(K("GroupBox3")->x(), okno->Skaluj(1209));
    // The calculator's order has to follow the boxes: its first entry is now the dragged section.
    EXPECT_EQ(okno->Kalkulator.KolejnoscSekcjiKCW()[0], 7);
}

TEST_F(OknoTest, ScalingAndFitting)
{
    okno->FDpiScale = 1.5;
    EXPECT_EQ(okno->Skaluj(160), 240);
    okno->FDpiScale = 0.5;
    // Half a pixel comes out as 1, so a scaled size of 1 does not vanish.
    EXPECT_EQ(okno->Skaluj(1), 1);
    okno->FDpiScale = 1;
    const QRect obszar(0, 0, 1024, 600);
    okno->DopasujDoEkranu(obszar);
    // The width the window frame adds around the client area; the frame has to fit on the screen
    // too.
    const int bw = okno->frameGeometry().width() - okno->width();
    EXPECT_LE(okno->width(), 1024 - bw);
    EXPECT_GE(okno->width(), 640);
    EXPECT_GE(okno->height(), 480);
    EXPECT_GE(okno->frameGeometry().left(), 0);
    EXPECT_GE(okno->frameGeometry().top(), 0);
    // One pixel of tolerance, because integer centres of odd and even widths cannot always
    // coincide.
    EXPECT_LE(std::abs(okno->frameGeometry().center().x() - obszar.center().x()), 1);
    EXPECT_EQ(okno->maximumWidth(), 1024);
    EXPECT_EQ(okno->maximumHeight(), 600);
}

TEST_F(OknoTest, UnitSwitchConvertsFieldsAndLabels)
{
    E(2)->setText("20");
    E(16)->setText("1000");
    E(87)->setText("1");
    E(99)->setText("1000");
    core::InterfaceState::instance().setUnitSystem(1);
    // The conversion after a unit switch waits in the event queue, so the fields are read only
    // once pending events have run.
    QCoreApplication::processEvents();
    // 20 °C is 20 * 1.8 + 32 = 68 °F, 1000 m³/h is 588,58 cfm and 1 g/kg is 7 gr/lb.
    EXPECT_EQ(E(2)->text(), "68");
    EXPECT_EQ(E(16)->text(), "588,58");
    EXPECT_EQ(E(87)->text(), "7");
    EXPECT_EQ(E(99)->text(), "588,58");
    EXPECT_EQ(K<QLabel>("Label229")->text(), "gr/lb");
    EXPECT_EQ(K<QLabel>("Label58")->text(), "cfm");
    core::InterfaceState::instance().setUnitSystem(0);
    QCoreApplication::processEvents();
    // Switching back must restore the starting texts exactly, with no rounding left over from
    // 588,58.
    EXPECT_EQ(E(2)->text(), "20");
    EXPECT_EQ(E(16)->text(), "1000");
    EXPECT_EQ(E(87)->text(), "1");
    EXPECT_EQ(K<QLabel>("Label229")->text(), "g/kg");
    EXPECT_EQ(K<QLabel>("Label58")->text(), "m³/h");
    // A switch that converts the window itself calls ZmienUkladJednostekKCW at once: no second conversion.
    core::InterfaceState::instance().setUnitSystem(1);
    okno->ZmienUkladJednostekKCW(true);
    QCoreApplication::processEvents();
    // The direct call turns Edit87 into 7 but leaves Edit2 alone. Had the queued conversion run as
    // well, Edit2 would read 68.
    EXPECT_EQ(E(2)->text(), "20");
    EXPECT_EQ(E(87)->text(), "7");
    EXPECT_EQ(K<QLabel>("Label229")->text(), "gr/lb");
}

TEST_F(OknoTest, HandlersOfCoolersRecoveryAndPressure)
{
    K<QRadioButton>("RadioButton13")->setChecked(true);
    EXPECT_FALSE(E(80)->isReadOnly());
    EXPECT_TRUE(E(53)->isReadOnly());
    // A value other than 0, so the zeroing by RadioButton9 below can be seen.
    E(35)->setText("70");
    K<QRadioButton>("RadioButton9")->setChecked(true);
    EXPECT_TRUE(E(35)->isHidden());
    EXPECT_TRUE(K("Label114")->isHidden());
    EXPECT_EQ(E(35)->text(), "0");
    EXPECT_FALSE(K<QRadioButton>("RadioButton5")->isChecked());
    // CC1 off hides its box and shows its placeholders.
    K<QCheckBox>("CheckBox13")->setChecked(false);
    EXPECT_TRUE(K("GroupBox5")->isHidden());
    EXPECT_FALSE(K("Image10")->isHidden());
    // Activation takes the pressure from the main window.
    okno->FormActivate();
    // 1013 hPa from Label18 times 100, no longer the 101325 of SetUp.
    EXPECT_DOUBLE_EQ(energy::CisnienieObliczen, 101300);
    EXPECT_TRUE(K<QLabel>("Label146")->text().startsWith("pb=1013 hPa"));
    // The chart's overlay is hidden while the window is up and back when it goes, however it closes.
    auto* i4 = glowne->findChild<QWidget*>("Image4", Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(i4->isHidden());
    okno->show();
    EXPECT_TRUE(NiezapisanyKCW);
    // Leaving through reject must also restore the overlay and stop the timer.
    okno->reject();
    EXPECT_FALSE(i4->isHidden());
    EXPECT_FALSE(okno->Timer1->isActive());
}

TEST_F(OknoTest, ResultsDialogShowsTheEnginesContent)
{
    // Queued before the click, because the click returns only when the results dialog has closed;
    // the checks run in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        ASSERT_NE(Form20, nullptr);
        EXPECT_TRUE(Form20->isVisible());
        auto* e = Form20->findChild<QLineEdit*>("Edit3");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), Form14->Kalkulator.M.Text("Edit28"));
        EXPECT_FALSE(e->text().isEmpty());
        EXPECT_EQ(Form20->findChild<QLabel*>("Label14")->text(), "kW");
        // Closes the dialog so that the click below can return.
        Form20->reject();
    });
    K<QAbstractButton>("Button2")->click();
}

TEST_F(OknoTest, SaveAndOpenThroughTheButtons)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("a.kcw");
    // Replaces the file choice for both saving and opening, so both buttons use the same path.
    okno->WybierzPlik = [&](bool) { return plik; };
    // Raised by hand so that its clearing by the save can be seen.
    NiezapisanyKCW = true;
    K<QAbstractButton>("SpeedButton3")->click();
    EXPECT_FALSE(NiezapisanyKCW);
    EXPECT_TRUE(okno->windowTitle().endsWith(" - " + plik));
    // Changed after the save, so opening has to bring back the saved -20.
    E(2)->setText("7");
    K<QAbstractButton>("SpeedButton4")->click();
    EXPECT_EQ(E(2)->text(), "-20");
    // A bad line: a message, nothing changed.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is valid and the second is not. Edit2 becoming 3 would mean lines are applied
    // before the whole file has been checked.
    f.write("Form14:Edit:Edit2=3\r\nForm14:CheckBox:CheckBox1=maybe\r\n");
    f.close();
    K<QAbstractButton>("SpeedButton4")->click();
    // Exactly one message in all, so the save and the first opening raised none.
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Tytul, "VY GRAF");
    EXPECT_EQ(E(2)->text(), "-20");
}

}  // namespace
}  // namespace ahu::test
