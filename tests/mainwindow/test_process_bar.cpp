// The process bar and the coil calculator window driven headless: each button's
// set-up of the calculator, the dialog's fields and messages, DRAW PROCESS with
// the code stamped on the new end point, and the kind kept through the point
// data dialog's own picker.
#include "chart/chart_document.h"
#include "chart/point_commands.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "mainwindow/ui/main_window.h"
#include "platform/numtext.h"
#include "physics/humid_air.h"
#include "refresh_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Fills in the humid-air calculator, the mixing window and the point dialogs from code and checks
// what they leave in the chart tables, in the message list and in their own fields. No window
// waits for input: the modal-show and message hooks are replaced, so a click on a bar button runs
// a scripted action in place of the dialog's event loop and then returns to the test. The script
// in dzialanie must therefore be set before the click. The windows, the tables and the hooks are
// globals, so each test builds them afresh and undoes them afterwards. PrintTo makes googletest
// show a QString as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ProcessBar : public ::testing::Test {
protected:
    // The settings folders, chart tables, units and texts are set before the main window is built,
    // so its constructor already finds the test's values.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        // User and machine settings both go below this test's temporary folder, so one test's
        // stored choices do not reach the next.
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        WyczyscTabeleWykresu();
        WykresZmieniony = false;
        CisnienieBarometryczne = 101325;
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        // Each text becomes its own number, so "L1284" in a check means table entry 1284 whatever
        // the language. The upper bound 2712 is the highest entry a test expects: the 2709 hint of
        // SpeedButton10 plus 3.
        for (int n = 1000; n <= 2712; ++n) core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        poprzedni = dialogs::KomunikatDialogu;
        // Messages are collected instead of shown, and the answer is true at once. A test can then
        // check the latest text or that none came.
        dialogs::KomunikatDialogu = [this](const QString&, const QString& t, bool) {
            komunikaty.push_back(t);
            return true;
        };
        form25 = new TForm25;
        Form25 = form25;
        okna = std::make_unique<OknaOdswiezania>(form25);
        Form29 = new TForm29(form25);
        Form30 = new TForm30(form25);
        Form3 = new TForm3(form25);
        Form10 = new TForm10(form25);
        Form40 = new TForm40(form25);
        // Stands in for showing a dialog: it notes the object name, then the picking mode, then
        // runs the script if there is one. The mode is copied before the script runs because the
        // script may change it. An empty script acts as a dialog closed without pressing anything.
        form25->PokazModalnie = [this](QDialog* d) {
            pokazane.push_back(d->objectName());
            rodzajWOknie = dialogs::TrybWyboruPunktu;
            if (dzialanie) dzialanie(d);
        };
        // The point table counts from 1, so the pre-increment puts "A" in slot 1 and the first
        // point a test adds lands in slot 2.
        TPunktWykresu& a = Wykres.Punkty[++IlePunktow];
        a.Nazwa = "A";
        a.T = 26;
        // The content is derived from 50 % relative humidity at 26 degrees and 101325 Pa, which is
        // why loading "A" later shows "26" and "50".
        a.X = wilgoc_x(0.5, cisnienie_nasycenia(26), 101325);
        PrzeliczWlasnosciPunktu(a, 101325);
    }
    void TearDown() override
    {
        // The window is deleted while okna, which was built from it, still exists. The other forms
        // have no delete of their own here.
        delete form25;
        okna.reset();
        Form25 = nullptr;
        WyczyscTabeleWykresu();
        for (QString& s : core::TekstyJezyka) s.clear();
        dialogs::KomunikatDialogu = poprzedni;
        // This hook belongs to the class, not to one window, so a replacement left by a test would
        // stay in force for the following ones.
        TForm40::PokazModalnie = [](QDialog* d) { d->exec(); };
    }
    // The assertion returns from this helper only. A missing button is reported and not
    // dereferenced, but the calling test runs on.
    void klik(const char* przycisk)
    {
        auto* b = form25->findChild<QToolButton*>(QString::fromLatin1(przycisk));
        ASSERT_NE(b, nullptr) << przycisk;
        b->click();
    }
    // The calculator as a user fills it: start "A", the given value, then DRAW PROCESS.
    void rysuj(const QString& dana, const QString& koniec = QStringLiteral("2"))
    {
        // Nothing is filled in here: the lambda waits in dzialanie for the next click. It holds
        // copies of both texts because the arguments may be gone by then.
        dzialanie = [dana, koniec](QDialog*) {
            Form40->Edit1->setText("A");
            // Setting the text only names the start point; this call reads its values into the
            // calculator before the drawing.
            Form40->WczytajPunktStartu();
            Form40->Edit9->setText(koniec);
            Form40->Edit5->setText(dana);
            Form40->Edit14->setText("10");
            Form40->Button4Click();
        };
    }

    QTemporaryDir folder;
    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    dialogs::TKomunikatDialogu poprzedni;
    std::vector<QString> komunikaty, pokazane;
    std::function<void(QDialog*)> dzialanie;
    int rodzajWOknie = 0;
};

TEST_F(ProcessBar, EachCalculatorButtonSetsItsKindTextsAndUnits)
{
    // One row for each button. podpowiedz5 is the hint entry of Edit5, and Edit8 takes the entry 3
    // higher; radio1 is the first of two neighbouring entries, so 1292 gives "L1292" and "L1293"
    // on the two radio buttons.
    struct Row {
        const char* przycisk;
        int rodzaj;
        bool g5, g6;
        int tytul, podpowiedz5, radio1;
        const char* label8;
        const char* label10si;
        const char* label10ip;
        const char* label15si;
        const char* label15ip;
    } rows[] = {
        {"SpeedButton2", 5, false, false, 1284, 2676, 1292, "t2", "Qh-->", "Qh-->", "°C", "oF"},
        {"SpeedButton4", 6, true, false, 1285, 2680, 1298, "tc", "Qc-->", "Qt-->", "°C", "oF"},
        {"SpeedButton3", 3, false, true, 1286, 2686, 1296, "BF", "tc-->", "tc-->", "kW", "BTU/h"},
        {"SpeedButton5", 7, false, false, 1287, 2691, 1294, "t2", "h-->", "h-->", "°C", "oF"},
        {"SpeedButton7", 9, false, false, 1288, 2695, 1300, "mw", "RH2-->", "RH2-->", "kg/h", "lb/h"},
        {"SpeedButton8", 8, false, false, 1289, 2699, 1300, "mw", "RH2-->", "RH2-->", "kg/h", "lb/h"},
        {"SpeedButton9", 11, true, false, 1290, 2703, 1300, "mw", "RH2-->", "RH2-->", "kg/h", "lb/h"},
        {"SpeedButton10", 10, false, false, 1291, 2709, 1300, "mw", "RH2-->", "RH2-->", "kg/h", "lb/h"},
    };
    // The whole table runs once in each unit system, since the labels are chosen when a button is
    // clicked. Label10 differs between the two only for SpeedButton4.
    for (bool ip : {false, true}) {
        form25->ComboBox3->setCurrentIndex(ip ? 1 : 0);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.przycisk) + (ip ? " IP" : " SI"));
            // Leftover text goes in first, so the empty fields checked below prove that the click
            // cleared them.
            Form40->Edit5->setText("x");
            Form40->Edit10->setText("x");
            klik(r.przycisk);
            EXPECT_EQ(rodzajWOknie, r.rodzaj);
            // The dialog is never really shown, so isVisible would be false for both groups.
            // isVisibleTo tells whether the group would appear together with its dialog.
            EXPECT_EQ(Form40->GroupBox5->isVisibleTo(Form40), r.g5);
            EXPECT_EQ(Form40->GroupBox6->isVisibleTo(Form40), r.g6);
            EXPECT_EQ(Form40->windowTitle(), QStringLiteral("L%1").arg(r.tytul));
            EXPECT_EQ(Form40->Edit5->toolTip(), QStringLiteral("L%1").arg(r.podpowiedz5));
            EXPECT_EQ(Form40->Edit8->toolTip(), QStringLiteral("L%1").arg(r.podpowiedz5 + 3));
            EXPECT_EQ(Form40->RadioButton1->text(), QStringLiteral("L%1").arg(r.radio1));
            EXPECT_EQ(Form40->RadioButton2->text(), QStringLiteral("L%1").arg(r.radio1 + 1));
            EXPECT_EQ(Form40->Label8->text(), QString::fromUtf8(r.label8));
            EXPECT_EQ(Form40->Label10->text(), QString::fromUtf8(ip ? r.label10ip : r.label10si));
            EXPECT_EQ(Form40->Label15->text(), QString::fromUtf8(ip ? r.label15ip : r.label15si));
            EXPECT_EQ(Form40->Label7->text(), ip ? QStringLiteral("cfm") : QString::fromUtf8("m³/h"));
            EXPECT_TRUE(Form40->Edit5->text().isEmpty());
            EXPECT_TRUE(Form40->Edit10->text().isEmpty());
        }
    }
    // Kind 6: the SHR and coil hints; kind 3 only the bypass coil's.
    form25->ComboBox3->setCurrentIndex(0);
    klik("SpeedButton4");
    EXPECT_EQ(Form40->Edit12->toolTip(), "L2684");
    EXPECT_EQ(Form40->Edit14->toolTip(), "");
    EXPECT_EQ(Form40->Label12->text(), "Qc");
}

// The inputs a user would reuse survive a second click, while Edit6 and Edit11, which the
// calculation fills, are emptied so that no old result stands beside new input.
TEST_F(ProcessBar, ReopeningKeepsStartAirflowAndShr)
{
    klik("SpeedButton4");
    Form40->Edit1->setText("A");
    Form40->Edit4->setText("2500");
    Form40->Edit12->setText("80");
    Form40->Edit6->setText("9");
    Form40->Edit11->setText("9");
    klik("SpeedButton4");
    EXPECT_EQ(Form40->Edit1->text(), "A");
    EXPECT_EQ(Form40->Edit4->text(), "2500");
    EXPECT_EQ(Form40->Edit12->text(), "80");
    EXPECT_EQ(Form40->Edit6->text(), "");
    EXPECT_EQ(Form40->Edit11->text(), "");
}

TEST_F(ProcessBar, DrawProcessAddsEndPointStampedWithTheKindsCode)
{
    // The script comes before the click that runs it. Heating "A" from 26 to 30 adds point 2 and
    // one process, named from the start and end names as "A-2".
    rysuj("30");
    klik("SpeedButton2");
    ASSERT_EQ(IlePunktow, 2);
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa, QStringView(u"A-2"));
    EXPECT_EQ(Wykres.Punkty[2].KodPrzemiany, QStringView(u"GRZANIE"));
    EXPECT_TRUE(komunikaty.empty());

    // Starts from "A" again with end name "3", so this is the second process and the third point.
    rysuj("2", "3");
    klik("SpeedButton7");
    ASSERT_EQ(IlePunktow, 3);
    EXPECT_EQ(Wykres.Punkty[3].KodPrzemiany, QStringView(u"NAWILZ_PARA"));

    // The end name taken: line 1000 and nothing added.
    rysuj("40", "3");
    klik("SpeedButton5");
    EXPECT_EQ(IlePunktow, 3);
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_EQ(komunikaty.back(), "L1000");

    // Cancel adds and stamps nothing.
    dzialanie = nullptr;
    // Without a script the dialog closes at once. The count of 2 covers the refused drawing above
    // as well: only the two successful ones added a process.
    klik("SpeedButton3");
    EXPECT_EQ(IlePrzemian, 2);
}

// Both incoming points are "A" with equal amounts, and still two processes are drawn, one for each
// input. The code is stamped on the mixed point, which takes slot 2.
TEST_F(ProcessBar, MixingStampsItsProcesses)
{
    dzialanie = [](QDialog*) {
        Form10->Edit1->setText("M");
        Form10->Edit2->setText("A");
        Form10->Edit3->setText("A");
        Form10->Edit4->setText("100");
        Form10->Edit5->setText("100");
        Form10->CheckBox1->setChecked(true);
        Form10->Button1Click();
    };
    klik("SpeedButton6");
    EXPECT_EQ(rodzajWOknie, 2);
    ASSERT_EQ(IlePrzemian, 2);
    EXPECT_EQ(Wykres.Punkty[2].KodPrzemiany, QStringView(u"MIESZANIE"));
}

TEST_F(ProcessBar, OtherButtonsOpenTheirDialogs)
{
    // The form starts with the opposite of what is expected, so the checks show that the click
    // resets it.
    Form30->Edit1->setText("x");
    Form30->CheckBox1->setChecked(false);
    klik("SpeedButton24");
    EXPECT_EQ(pokazane.back(), "Form30");
    EXPECT_EQ(Form30->Edit1->text(), "");
    EXPECT_TRUE(Form30->CheckBox1->isChecked());
    klik("SpeedButton11");
    EXPECT_EQ(pokazane.back(), "Form3");
    klik("SpeedButton1");
    EXPECT_EQ(pokazane.back(), "Form29");
}

TEST_F(ProcessBar, CalculatorFieldsMessagesAndDefineNew)
{
    // Kind 5 is set directly, without a bar button, so the calculator's methods can be called one
    // by one with no dialog open.
    dialogs::TrybWyboruPunktu = 5;
    Form40->PrzygotujRodzaj(5, false);
    // No start point yet.
    Form40->Edit5->setText("30");
    // Button3 calculates. The exact count of one shows that a missing start point gives a single
    // message.
    Form40->Button3Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty.back(), dialogs::KomunikatBrakPunktuStartu());

    Form40->Edit1->setText("A");
    Form40->WczytajPunktStartu();
    EXPECT_EQ(Form40->Edit2->text(), "26");
    EXPECT_EQ(Form40->Edit3->text(), "50");
    // Edit5 still holds "30" from the refused attempt, so only the start point was lacking. In
    // this direction the end temperature in Edit11 repeats the given value.
    Form40->Button3Click();
    EXPECT_FALSE(Form40->Edit6->text().isEmpty());
    EXPECT_EQ(Form40->Edit11->text(), "30");

    // A message leaves every field as it was.
    const QString q = Form40->Edit6->text();
    Form40->Edit5->setText("abc");
    Form40->Button3Click();
    EXPECT_EQ(komunikaty.back(), "L1328");
    EXPECT_EQ(Form40->Edit6->text(), q);

    // Second direction: Edit5 off and emptied, Edit7 on.
    Form40->RadioButton2->click();
    EXPECT_FALSE(Form40->Edit5->isEnabled());
    EXPECT_TRUE(Form40->Edit7->isEnabled());
    EXPECT_TRUE(Form40->Edit5->text().isEmpty());
    EXPECT_FALSE(Form40->RadioButton1->isChecked());
    // The second pair of radio buttons switches Edit12 and Edit13 independently of the first. Both
    // pairs are then set back, because the later calculations enter their value in Edit5.
    Form40->RadioButton4->click();
    EXPECT_FALSE(Form40->Edit12->isEnabled());
    EXPECT_TRUE(Form40->Edit13->isEnabled());
    Form40->RadioButton1->click();
    Form40->RadioButton3->click();

    // DEFINE NEW: the point data dialog's own picker changes the mode; the kind stays.
    TForm40::PokazModalnie = [](QDialog*) { dialogs::TrybWyboruPunktu = 4; };
    Form40->Button2Click();
    EXPECT_EQ(dialogs::TrybWyboruPunktu, 5);
    EXPECT_TRUE(NowyPunkt);
    // Calculating again shows that the calculator still works as kind 5 after the picker set the
    // mode to 4: the given 35 comes back in Edit11.
    Form40->Edit5->setText("35");
    Form40->Button3Click();
    EXPECT_EQ(Form40->Edit11->text(), "35");

    // A point defined there becomes the start at once, as LOAD POINT makes it.
    TForm40::PokazModalnie = [](QDialog*) {
        Form29->RadioButton3->setChecked(true);
        Form29->Edit1->setText("NEW");
        // The field numbers differ between the dialogs: the 30 typed in Edit3 here appears in the
        // calculator's Edit2.
        Form29->Edit3->setText("30");
        Form29->Edit2->setText("10");
        Form29->Button1Click();
    };
    const int przed = IlePunktow;
    Form40->Button2Click();
    ASSERT_EQ(IlePunktow, przed + 1);
    EXPECT_EQ(Form40->Edit1->text(), "NEW");
    EXPECT_EQ(Form40->Edit2->text(), "30");
    // The point stores relative humidity as a fraction and the field shows percent with at most
    // two decimals, so 0.5 would read "50". The expected text is taken from the stored point, not
    // from a fixed number.
    EXPECT_EQ(Form40->Edit3->text(), numtext::FloatToStr(numtext::RoundHalfEven(Wykres.Punkty[IlePunktow].RH * 100, 2)));
    // The 35 entered earlier is still in Edit5, so this calculation runs from the new start at 30
    // without loading it by hand.
    Form40->Button3Click();
    EXPECT_EQ(Form40->Edit11->text(), "35");
    EXPECT_EQ(Form40->Edit2->text(), "30");
}

}  // namespace
