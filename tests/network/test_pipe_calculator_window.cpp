// The pipe calculator window, headless and driven through its handlers: the
// fresh state, the flow-kind and mode switches, the unit switch, the fluid
// questions and notices, failing checks, and the calculator's self-test walk
// (cases A to H) with its numeric checks.
#include "network/ui/pipe_calculator_window.h"

#include "network/calculator/pipe_loss.h"
#include "network/ui/network_editor_window.h"
#include "core/interface_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in the global
// namespace beside QString and not in the anonymous one below. With it a failed comparison prints
// the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace network;

namespace {

// Owns one window per test and catches the message windows it raises. The static hook PokazOkno is
// replaced by a lambda that appends to okna and answers from odpowiedz, so a check does not wait
// for a user and the tests can look at which windows came up, in what order and with what text.
class Form57Test : public ::testing::Test {
protected:
    struct Okno {
        TForm57::Okno rodzaj;
        QString tekst;
    };
    // Grows through the whole test. A test that counts the windows of a later step clears the list
    // or notes its size before that step.
    QList<Okno> okna;
    bool odpowiedz = true;   // answer to questions

    void SetUp() override
    {
        // Language and unit system are shared by the whole process, so both are set before the
        // window is built. The Polish texts and SI numbers expected below depend on 1 and 0.
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        // Installed before the constructor runs, so a window raised during construction is
        // recorded too; the fresh-window test relies on this when it expects okna to be empty. The
        // answer is the same for every kind of window, although only a question gives it a
        // meaning.
        TForm57::PokazOkno = [this](TForm57::Okno r, const QString& t) {
            okna.append({r, t});
            return odpowiedz;
        };
        f = std::make_unique<TForm57>();
    }
    void TearDown() override
    {
        // The window is destroyed before the units are put back, so the reset cannot reach a live
        // one. Only the units are restored here: a test that changes the language has to put it
        // back itself.
        f.reset();
        core::InterfaceState::instance().setUnitSystem(0);
    }

    // A blank or unreadable field yields def, which should be a value that fails the check at
    // hand. The default of -1e9 suits equalities and lower bounds; an upper bound needs a large
    // one, as in V(f->Edit32, 1e9) ≤ 150.001, or a blank field would pass.
    static double V(QLineEdit* e, double def = -1e9) { return TForm57::CzytajLiczbe57(e->text(), def); }
    // Asks for the widget's own hidden flag, because isVisible() is false for every child of a
    // window that has not been shown, and these tests do not show it.
    static bool Widoczne(QWidget* w) { return !w->isHidden(); }

    // The item data hold the table index plus one, so entry 31 is looked up as 32 and the position
    // in the list does not matter when gases are filtered out. The change handler is called by
    // hand. A failed ASSERT leaves only this helper, not the test that called it.
    void Wybierz(int indeks)
    {
        const int poz = f->ComboBox1->findData(indeks + 1);
        ASSERT_GE(poz, 0) << indeks;
        f->ComboBox1->setCurrentIndex(poz);
        f->ComboBox1Change();
    }
    // As the self-test picks: from the second item on, the first table entry
    // that is no steam and whose gas flag is the one wanted.
    void WybierzPlynTestu(bool gaz)
    {
        // The handler runs once, after the loop, so the entries passed on the way raise no
        // question or steam notice. Without a match the last item stays selected.
        for (int i = 1; i < f->ComboBox1->count(); ++i) {
            f->ComboBox1->setCurrentIndex(i);
            const int k = f->IndeksPlynu57();
            if (k != 0 && !CzyPara57(k) && f->FFluids[k].IsCompressible == gaz) break;
        }
        f->ComboBox1Change();
    }
    // Returns the error texts in the order shown. Callers read value(0), which gives an empty
    // string when there was no error and so does not fail on an empty list.
    QStringList Bledy() const
    {
        QStringList l;
        for (const Okno& o : okna)
            if (o.rodzaj == TForm57::Okno::Blad) l << o.tekst;
        return l;
    }

    std::unique_ptr<TForm57> f;
};

TEST_F(Form57Test, ControlsCarryTheirNames)
{
    // findChild searches by object name, so this fails if a control loses its name even though the
    // member pointer still works.
    for (const char* n : {"Edit1", "Edit34", "Label65", "ComboBox1", "RadioButton7", "SpeedButton10", "BitBtn1",
                          "StringGrid1", "GroupBox4"})
        EXPECT_NE(f->findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(f->objectName(), "Form57");
    EXPECT_EQ(f->StringGrid1->columnCount(), 27);
}

TEST_F(Form57Test, FreshWindowShowsNaturalGas)
{
    EXPECT_EQ(f->IndeksPlynu57(), 6);
    EXPECT_EQ(f->ComboBox1->currentText(), "Gaz ziemny");
    EXPECT_TRUE(f->FUserFluidIsGas);
    EXPECT_DOUBLE_EQ(V(f->Edit1), 0.72);
    EXPECT_DOUBLE_EQ(V(f->Edit2), 1.1e-05);
    // Compared as text because the three decimals and the comma are part of the expectation. The
    // engine tests expect the same 483.399 from StalaGazowaPlynu57 for entry 6.
    EXPECT_EQ(f->Edit26->text(), "483,399");
    EXPECT_DOUBLE_EQ(V(f->Edit9), 1.1);
    EXPECT_EQ(f->Edit11->text(), "1,0");
    EXPECT_DOUBLE_EQ(V(f->Edit3), 1000);
    EXPECT_DOUBLE_EQ(V(f->Edit4), 100);
    EXPECT_DOUBLE_EQ(V(f->Edit5), 100);
    EXPECT_DOUBLE_EQ(V(f->Edit7), 0.05);
    EXPECT_DOUBLE_EQ(V(f->Edit10), 20);
    EXPECT_DOUBLE_EQ(V(f->Edit13), 1);
    EXPECT_EQ(f->Edit8->text(), "0");
    EXPECT_TRUE(f->Edit15->isReadOnly());
    EXPECT_TRUE(Widoczne(f->Edit26));
    EXPECT_TRUE(Widoczne(f->Edit22));
    EXPECT_EQ(f->Edit16->palette().color(QPalette::Base), QColor(224, 242, 255));
    EXPECT_TRUE(okna.isEmpty());
}

TEST_F(Form57Test, NumbersReadLeniently)
{
    struct Row { const char* t; double v; };
    // Comma and dot both work as the decimal sign and outer blanks are dropped. A text with both
    // signs, such as 1.234,5, is not taken as a grouped number: it yields the default 7, like
    // letters or a blank.
    const Row rows[] = {{"1,5", 1.5}, {"1.5", 1.5}, {" 2 ", 2}, {"abc", 7}, {"", 7}, {"1.234,5", 7}};
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(TForm57::CzytajLiczbe57(r.t, 7), r.v) << r.t;
    TForm57::WpiszLiczbe57(f->Edit27, 15, 1.0 / 3);
    EXPECT_EQ(f->Edit27->text(), "0,333333333333333");
}

TEST_F(Form57Test, VacuumFlowAndBackRestoresTheInletPressureText)
{
    // The trailing zero is deliberate. Only a saved text can bring back 2,3450; a number read and
    // written again would lose the zero.
    f->Edit9->setText("2,3450");
    f->Edit24->setText("999");
    f->RadioButton5->setChecked(true);
    // Vacuum flow starts at atmospheric pressure, so the inlet field takes over the text of
    // Edit13, and the old result in Edit24 is cleared.
    EXPECT_EQ(f->Edit9->text(), f->Edit13->text());
    EXPECT_EQ(f->Edit33->text(), "0");
    EXPECT_TRUE(f->Edit24->text().isEmpty());
    for (QLineEdit* e : {f->Edit12, f->Edit28, f->Edit31, f->Edit32})   // zeroed, not emptied again
        EXPECT_EQ(e->text(), "0") << e->objectName().toStdString();
    EXPECT_EQ(f->Label55->text(), "Podciśnienie początkowe p₁(g)");
    f->RadioButton3->setChecked(true);
    EXPECT_EQ(f->Edit9->text(), "2,3450");
    EXPECT_EQ(f->Label55->text(), "Ciśnienie względne początkowe p₁(g)");

    // With no atmospheric pressure to copy, the inlet falls back to 1.01325 bar(a).
    f->Edit13->clear();
    f->RadioButton5->setChecked(true);
    EXPECT_DOUBLE_EQ(V(f->Edit9), 1.01325);
}

TEST_F(Form57Test, LengthAndCriterionKeepTheirOwnTexts)
{
    // Edit4 serves two quantities: the pipe length when calculating and the permitted unit loss
    // when sizing. Each mode gets its own text back, so the field goes 100, 150, then 120 as
    // typed, 100 again and finally 120.
    f->RadioButton7->setChecked(true);
    EXPECT_EQ(f->Edit4->text(), "150");
    EXPECT_TRUE(f->Label5->text().contains("jednostkowy"));
    EXPECT_EQ(f->SpeedButton1->text(), "Dobierz --->");
    f->Edit4->setText("120");
    f->RadioButton6->setChecked(true);
    EXPECT_EQ(f->Edit4->text(), "100");
    EXPECT_EQ(f->SpeedButton1->text(), "Oblicz --->");
    f->RadioButton7->setChecked(true);
    EXPECT_EQ(f->Edit4->text(), "120");
}

TEST_F(Form57Test, GravityFlowPicksTheFirstLiquidAndListsNoGases)
{
    // The window starts with a gas, which cannot flow by gravity, so the switch itself moves the
    // selection to entry 31 and says so.
    f->RadioButton4->setChecked(true);
    EXPECT_EQ(f->IndeksPlynu57(), 31);
    ASSERT_FALSE(okna.isEmpty());
    EXPECT_EQ(okna.last().tekst, "Przepływ grawitacyjny jest dostępny tylko dla cieczy. Wybrano pierwszą ciecz z listy.");
    EXPECT_EQ(f->ComboBox1->count(), 46);   // entry 0 and the 45 liquids
    // Item data 1 means table entry 0, so the user's fluid stays on offer after the gases are
    // filtered out.
    EXPECT_EQ(f->ComboBox1->itemData(0).toInt(), 1);
    for (int i = 1; i < f->ComboBox1->count(); ++i)
        EXPECT_FALSE(f->FFluids[f->ComboBox1->itemData(i).toInt() - 1].IsCompressible);
    // Sizing and the rectangular conduit are not available in gravity flow, and the flow rate
    // turns read-only because it is now calculated from slope and filling.
    EXPECT_FALSE(f->RadioButton7->isEnabled());
    EXPECT_FALSE(f->RadioButton2->isEnabled());
    EXPECT_TRUE(f->Edit3->isReadOnly());
    EXPECT_TRUE(f->Edit4->isHidden());
    EXPECT_EQ(f->Edit33->text(), "0");   // the filling must be typed again after a switch

    // The filling is still 0 here, so the calculation stops with message 4. A zero is refused,
    // while a blank is replaced by the layout call below.
    f->SpeedButton1Click();
    EXPECT_EQ(Bledy().value(0), TekstKomunikatu57(4, true));
    f->Edit33->clear();   // blank filling and slope are laid out as 50 % and 1 %
    f->Edit8->clear();
    f->UstawUklad57();
    EXPECT_EQ(f->Edit33->text(), "50");
    EXPECT_EQ(f->Edit8->text(), "1");

    f->RadioButton3->setChecked(true);   // gases come back, the liquid stays selected
    // 76 is the 46 entries of the gravity list plus the 30 that were filtered out.
    EXPECT_EQ(f->ComboBox1->count(), 76);
    EXPECT_EQ(f->IndeksPlynu57(), 31);
}

TEST_F(Form57Test, UserFluidQuestionDecidesGasOrLiquid)
{
    odpowiedz = true;
    Wybierz(0);
    // A yes brings two windows, the question and then a notice about the gas mode. The no further
    // down brings the question alone.
    ASSERT_GE(okna.size(), 2);
    EXPECT_EQ(okna[0].rodzaj, TForm57::Okno::Pytanie);
    EXPECT_TRUE(okna[0].tekst.startsWith("Czy wykonać obliczenia dla płynu ściśliwego (gaz)?\r\n\r\nTAK  = płyn"));
    EXPECT_TRUE(okna[1].tekst.startsWith("Wybrano tryb: PARAMETRY PŁYNU UŻYTKOWNIKA – GAZ."));
    EXPECT_TRUE(f->CzyGaz57());
    EXPECT_TRUE(f->Edit10->isHidden());
    EXPECT_TRUE(f->Edit11->isHidden());
    EXPECT_TRUE(f->Edit26->isHidden());
    f->RadioButton5->setChecked(true);   // a user gas keeps vacuum flow possible
    EXPECT_EQ(f->IndeksPlynu57(), 0);

    f->RadioButton3->setChecked(true);
    // Cleared so that the size checked at the end counts only the windows of the second choice.
    okna.clear();
    f->Edit26->setText("300");
    odpowiedz = false;
    Wybierz(0);
    EXPECT_FALSE(f->CzyGaz57());
    // The 300 typed above must go, since the gas constant has no use for a liquid.
    EXPECT_TRUE(f->Edit26->text().isEmpty());
    EXPECT_EQ(okna.size(), 1);
}

TEST_F(Form57Test, ActivationAsksThePendingUserFluidQuestion)
{
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findData(1));   // entry 0, chosen without the handler
    odpowiedz = false;
    // Picking entry 0 without the handler leaves the question open. Activation asks it and sets
    // FAskedUserFluidMode, so the second activation stays silent.
    f->FormActivate();
    ASSERT_FALSE(okna.isEmpty());
    EXPECT_EQ(okna[0].rodzaj, TForm57::Okno::Pytanie);
    EXPECT_TRUE(f->FAskedUserFluidMode);
    EXPECT_FALSE(f->CzyGaz57());
    okna.clear();
    f->FormActivate();
    EXPECT_TRUE(okna.isEmpty());
}

TEST_F(Form57Test, RectangularConduitShowsSideBAndGravityForcesCircular)
{
    EXPECT_TRUE(f->Edit6->isHidden());
    f->RadioButton2->setChecked(true);
    EXPECT_FALSE(f->Edit6->isHidden());
    WybierzPlynTestu(false);
    f->RadioButton4->setChecked(true);
    EXPECT_TRUE(f->RadioButton1->isChecked());
    EXPECT_TRUE(f->Edit6->isHidden());
    // The button is disabled in gravity flow, so the handler is called directly to show that it
    // refuses the rectangle by itself as well.
    f->RadioButton2Click();
    EXPECT_TRUE(f->RadioButton1->isChecked());
}

TEST_F(Form57Test, SteamNoticeOncePerSteamSelection)
{
    // The repeated choice of steam 5 gives no second notice. Going to liquid 31 and back to a
    // steam counts as a new selection, which makes two notices in all.
    Wybierz(5);
    Wybierz(5);
    ASSERT_EQ(okna.size(), 1);
    EXPECT_TRUE(okna[0].tekst.contains("[kg/h]"));
    EXPECT_TRUE(f->Edit10->text().isEmpty());   // Tsat is written there by the calculation
    EXPECT_TRUE(f->Edit10->isHidden());
    Wybierz(31);
    Wybierz(4);
    EXPECT_EQ(okna.size(), 2);
    EXPECT_DOUBLE_EQ(V(f->Edit10), 180);
}

TEST_F(Form57Test, SaturatedSteamCalculationWritesTsat)
{
    // Same inlet pressure, 3 bar(a), and mass flow as the saturated steam case of the engine
    // tests, so Tsat 133.55 °C and density 1.598 must agree with it.
    Wybierz(5);
    f->Edit9->setText("3");
    f->Edit3->setText("500");
    f->SpeedButton1Click();
    EXPECT_TRUE(Bledy().isEmpty()) << Bledy().value(0).toStdString();
    EXPECT_DOUBLE_EQ(V(f->Edit10), 133.55);
    EXPECT_NEAR(V(f->Edit21), 1.598, 1e-3);
}

TEST_F(Form57Test, FailingCheckKeepsOnlyTheValuesShownBeforeIt)
{
    WybierzPlynTestu(false);
    // A zero diameter passes the fluid laws and fails at the geometry, so density (Edit21) and
    // viscosity (Edit31) are already on display while the later results are not. The 9 put into
    // Edit28 proves that old results are wiped.
    f->Edit5->setText("0");
    f->Edit28->setText("9");
    f->SpeedButton1Click();
    ASSERT_EQ(Bledy().size(), 1);
    EXPECT_EQ(Bledy()[0], "Błędna geometria przewodu / kanału.");
    EXPECT_DOUBLE_EQ(V(f->Edit21), 999.496);
    EXPECT_FALSE(f->Edit31->text().isEmpty());
    EXPECT_TRUE(f->Edit15->text().isEmpty());
    EXPECT_TRUE(f->Edit24->text().isEmpty());
    EXPECT_TRUE(f->Edit28->text().isEmpty());
}

// A failing calculation after a successful one leaves no result of the earlier
// one in any result field (the working μ included), whatever stops it.
TEST_F(Form57Test, FailingCalculationLeavesNoEarlierResult)
{
    // One way to fail: uklad sets up a case that must succeed, blad then changes one input, and
    // komunikat is the number of the message expected from the second run.
    struct Row {
        const char* nazwa;
        std::function<void(TForm57&)> uklad;    // the case that calculates
        std::function<void(TForm57&)> blad;     // the change that makes it fail
        int komunikat;
    };
    const Row rows[] = {
        {"sizing without a criterion",
         [](TForm57& f) { f.RadioButton7->setChecked(true); },
         [](TForm57& f) { f.Edit4->setText("0"); }, 12},
        {"gravity flow without a filling",
         [](TForm57& f) {
             f.RadioButton4->setChecked(true);
             f.Edit5->setText("200");
             f.Edit8->setText("1");
             f.Edit33->setText("50");
         },
         [](TForm57& f) { f.Edit33->setText("0"); }, 4},
        {"the outlet below atmosphere",
         [](TForm57& f) { f.Edit3->setText("50"); f.Edit9->setText("6"); },
         [](TForm57& f) { f.Edit9->setText("1"); }, 16},
    };
    for (const Row& r : rows) {
        // A new window for each row keeps the mode and typed values of the row before from leaking
        // in.
        f = std::make_unique<TForm57>();
        // Taken from this row's window: the previous one is gone.
        const QList<QLineEdit*> wyniki = {f->Edit12, f->Edit14, f->Edit15, f->Edit16, f->Edit17, f->Edit18, f->Edit19,
                                          f->Edit20, f->Edit22, f->Edit23, f->Edit24, f->Edit25, f->Edit28, f->Edit29,
                                          f->Edit30, f->Edit32, f->Edit34};
        okna.clear();
        WybierzPlynTestu(false);
        r.uklad(*f);
        f->SpeedButton1Click();
        // The first run has to succeed and fill the fields, otherwise empty fields after the
        // second run would prove nothing.
        ASSERT_TRUE(Bledy().isEmpty()) << r.nazwa << ": " << Bledy().value(0).toStdString();
        ASSERT_FALSE(f->Edit31->text().isEmpty()) << r.nazwa;
        r.blad(*f);
        f->SpeedButton1Click();
        EXPECT_EQ(Bledy().value(0), TekstKomunikatu57(r.komunikat, true)) << r.nazwa;
        // Messages 12 and 4 come from checks made before any value is shown, so even density and
        // viscosity are blank. Message 16 needs the finished pressure drop, so the values shown on
        // the way to it remain.
        if (r.komunikat == 16) {
            // The working ρ and μ of this calculation were shown before its check.
            EXPECT_DOUBLE_EQ(V(f->Edit21), 999.496) << r.nazwa;
            EXPECT_FALSE(f->Edit31->text().isEmpty()) << r.nazwa;
        } else {
            EXPECT_TRUE(f->Edit21->text().isEmpty()) << r.nazwa;
            EXPECT_TRUE(f->Edit31->text().isEmpty()) << r.nazwa;
        }
        for (QLineEdit* e : wyniki) {
            if (r.komunikat == 16 && e == f->Edit15) continue;   // F is shown before that check
            EXPECT_TRUE(e->text().isEmpty()) << r.nazwa << " " << e->objectName().toStdString();
        }
    }
}

TEST_F(Form57Test, OverflowShowsTheFloatingPointError)
{
    WybierzPlynTestu(false);
    // In the 100 mm pipe the velocity is about 3.5e198 m/s. Its square passes the largest double,
    // near 1.8e308, while the fluid properties are already out.
    f->Edit3->setText("1e200");   // the velocity head overflows
    f->SpeedButton1Click();
    ASSERT_EQ(Bledy().size(), 1);
    EXPECT_EQ(Bledy()[0], "Invalid floating point operation.");
    EXPECT_DOUBLE_EQ(V(f->Edit21), 999.496);   // shown before the overflow
    EXPECT_TRUE(f->Edit16->text().isEmpty());
    EXPECT_TRUE(f->Edit24->text().isEmpty());
}

TEST_F(Form57Test, UnreadableFieldsReadAsTheirDefaults)
{
    WybierzPlynTestu(false);
    // The fallback leaves 0.01325 bar above the atmospheric 1 bar, far less than 1000 m³/h of
    // water loses in 100 m of this pipe.
    f->Edit9->setText("abc");   // p1 → 1.01325 bar(a): the outlet drops below atmosphere
    f->SpeedButton1Click();
    EXPECT_EQ(Bledy().value(0), TekstKomunikatu57(16, true));
}

TEST_F(Form57Test, MachWarningComesBeforeTheResults)
{
    WybierzPlynTestu(true);
    f->Edit3->setText("5000");
    f->Edit4->setText("1");
    f->Edit5->setText("50");
    f->Edit9->setText("2");
    // A planted old result: without it the field would be blank anyway and the check inside the
    // hook would pass even if nothing had been cleared.
    f->Edit24->setText("1");
    bool wynikiPuste = false;
    // The fixture's hook is kept and called from the new one, so okna still records the warning.
    // The new hook looks at the result fields at the very moment the warning appears, which is the
    // only time the order can be seen.
    const auto zapis = TForm57::PokazOkno;
    TForm57::PokazOkno = [&](TForm57::Okno r, const QString& t) {
        if (r == TForm57::Okno::Ostrzezenie) wynikiPuste = f->Edit24->text().isEmpty() && f->Edit16->text().isEmpty();
        return zapis(r, t);
    };
    f->SpeedButton1Click();
    EXPECT_TRUE(wynikiPuste);
    ASSERT_FALSE(okna.isEmpty());
    EXPECT_EQ(okna.last().rodzaj, TForm57::Okno::Ostrzezenie);
    EXPECT_TRUE(okna.last().tekst.startsWith("Ostrzeżenie: liczba Macha wynosi Ma = ") ||
                okna.last().tekst.startsWith("Uwaga: liczba Macha wynosi Ma = "));
    EXPECT_FALSE(f->Edit24->text().isEmpty());
}

TEST_F(Form57Test, UnitSwitchRoundTripAndResultsInIp)
{
    WybierzPlynTestu(false);
    f->Edit3->setText("50");
    f->Edit9->setText("6");
    f->SpeedButton1Click();
    // Edit12 keeps its unit in both systems, so its text must stay the same through the switch and
    // through a new calculation.
    const QString kpa = f->Edit12->text();
    struct Pole { QLineEdit* e; double si; };
    // SI values taken before the switch, inputs and results together. The order matters: pola[9]
    // is Edit24, whose value is used again below.
    const QList<Pole> pola = {{f->Edit1, V(f->Edit1)}, {f->Edit2, V(f->Edit2)},   {f->Edit3, V(f->Edit3)},
                              {f->Edit4, V(f->Edit4)}, {f->Edit5, V(f->Edit5)},   {f->Edit7, V(f->Edit7)},
                              {f->Edit9, V(f->Edit9)}, {f->Edit10, V(f->Edit10)}, {f->Edit13, V(f->Edit13)},
                              {f->Edit24, V(f->Edit24)}, {f->Edit28, V(f->Edit28)}, {f->Edit32, V(f->Edit32)}};
    core::InterfaceState::instance().setUnitSystem(1);
    // The new unit system takes effect in the window when it is activated; 6 bar then reads about
    // 87.02 psi and 20 °C reads 68 °F.
    f->FormActivate();
    EXPECT_NEAR(V(f->Edit9), 6 * 14.503773800722, 1e-9);
    EXPECT_NEAR(V(f->Edit10), 68, 1e-9);
    EXPECT_EQ(f->Edit12->text(), kpa);
    EXPECT_EQ(f->Label46->text(), "psi(a)");

    // A calculation in IP writes the same results, converted.
    const double dpSi = pola[9].si;
    f->SpeedButton1Click();
    // The pressure drop turns from pascals into inches of water: about 29765 Pa becomes about
    // 119.5.
    EXPECT_NEAR(V(f->Edit24), dpSi * 0.00401463075975562, 1e-6);
    EXPECT_EQ(f->Edit12->text(), kpa);

    core::InterfaceState::instance().setUnitSystem(0);
    f->FormActivate();
    // The tolerance is relative for values above 1 and 1e-9 flat below that, so rounding in two
    // conversions is accepted but a lost digit in a field is not.
    for (const Pole& p : pola) EXPECT_NEAR(V(p.e), p.si, 1e-9 * std::max(1.0, std::fabs(p.si))) << p.e->objectName().toStdString();
}

// The length field's other-mode text and the gravity results convert as the
// quantity they hold; percentages keep their text.
TEST_F(Form57Test, UnitSwitchOfTheOtherModesLengthAndGravityResults)
{
    f->RadioButton7->setChecked(true);   // the criterion 150 Pa/m; the length 100 m kept aside
    core::InterfaceState::instance().setUnitSystem(1);
    f->FormActivate();
    // The IP criterion counts per 100 ft, which is 30.48 m, so 150 Pa/m becomes about 18.35 inches
    // of water.
    EXPECT_NEAR(V(f->Edit4), 150 * 0.00401463075975562 * 30.48, 1e-9);
    f->RadioButton6->setChecked(true);
    // The length was kept aside during the switch and must have been converted there too: 100 m is
    // about 328.08 ft.
    EXPECT_NEAR(V(f->Edit4), 100 * 3.28083989501312, 1e-9);
    core::InterfaceState::instance().setUnitSystem(0);
    f->FormActivate();

    WybierzPlynTestu(false);
    f->RadioButton4->setChecked(true);
    f->Edit5->setText("200");
    f->Edit8->setText("1");
    f->Edit33->setText("50");
    f->SpeedButton1Click();
    ASSERT_TRUE(Bledy().isEmpty());
    const double ls = V(f->Edit29), dh = V(f->Edit32);
    // The engine gives 86.97 m³/h for this case and the field shows l/s, hence the division by
    // 3.6.
    EXPECT_NEAR(ls, 86.97 / 3.6, 0.01);
    core::InterfaceState::instance().setUnitSystem(1);
    f->FormActivate();
    // Litres per second go back to m³/h first and then to GPM, about 383. Edit32 holds a hydraulic
    // diameter in this mode and a unit loss in pressure flow, so its conversion has to follow the
    // flow kind.
    EXPECT_NEAR(V(f->Edit29), ls * 3.6 * 4.4028675393, 1e-9);
    EXPECT_NEAR(V(f->Edit32), dh / 25.4, 1e-9);
    EXPECT_EQ(f->Edit33->text(), "50");
    EXPECT_EQ(f->Edit8->text(), "1");
    EXPECT_EQ(f->Label56->text(), "GPM");
}

TEST_F(Form57Test, SteamFlowConvertsOnceAsAMassFlow)
{
    Wybierz(4);
    f->Edit3->setText("1000");
    core::InterfaceState::instance().setUnitSystem(1);
    f->FormActivate();
    // 1000 kg/h is 2204.62 lb/h. A second conversion, or one made as a volume flow, would miss
    // this number.
    EXPECT_NEAR(V(f->Edit3), 2204.62262184878, 1e-9);
}

TEST_F(Form57Test, ManualButtonOpensTheManualOfTheLanguage)
{
    QStringList otwarte;
    const auto poprzedni = TForm57::OtworzDokument;
    // Takes the place of the opener, so no document viewer starts and the requested path can be
    // checked.
    TForm57::OtworzDokument = [&](const QString& p) { otwarte << p; };
    f->SpeedButton8Click();
    core::InterfaceState::instance().setLanguageNumber(2);
    f->SpeedButton8Click();
    // Language and opener are put back before the assertion, which would leave the test on
    // failure.
    core::InterfaceState::instance().setLanguageNumber(1);
    TForm57::OtworzDokument = poprzedni;
    ASSERT_EQ(otwarte.size(), 2);
    EXPECT_TRUE(otwarte[0].endsWith("/RUROVIA_User_Manual_PL.pdf", Qt::CaseInsensitive)) << otwarte[0].toStdString();
    EXPECT_TRUE(otwarte[1].endsWith("/RUROVIA_User_Manual_EN.pdf", Qt::CaseInsensitive));
}

TEST_F(Form57Test, EditorButtonOpensAndClearsTheEditorWindow)
{
    bool widziany = false;
    // The click runs the editor in an event loop of its own and returns when the window closes.
    // The zero timer has to be queued first: it fires inside that loop, notes that Form60 exists
    // and closes it.
    QTimer::singleShot(0, [&] {
        widziany = Form60 != nullptr;
        if (Form60) Form60->reject();
    });
    f->SpeedButton10Click();
    EXPECT_TRUE(widziany);
    EXPECT_EQ(Form60, nullptr);
}

// The calculator's self-test walk in SI, cases A to H.
TEST_F(Form57Test, SelfTestWalkAtoH)
{
    // A
    EXPECT_TRUE(f->RadioButton3->isChecked());
    // One window goes through all the cases, so their order matters: texts typed in one case come
    // back in a later one.
    EXPECT_TRUE(f->RadioButton6->isChecked());
    EXPECT_TRUE(f->RadioButton7->isEnabled());
    EXPECT_TRUE(Widoczne(f->Edit5) && Widoczne(f->Edit8) && Widoczne(f->Edit33));
    EXPECT_TRUE(f->SpeedButton2->isEnabled());
    WybierzPlynTestu(false);
    EXPECT_EQ(f->IndeksPlynu57(), 31);
    f->Edit3->setText("50");
    f->Edit4->setText("100");
    f->Edit5->setText("100");
    f->Edit8->setText("5");
    f->Edit9->setText("6");
    f->SpeedButton1Click();
    EXPECT_FALSE(f->Edit24->text().isEmpty());
    EXPECT_FALSE(f->Edit32->text().isEmpty());
    EXPECT_FALSE(f->Edit28->text().isEmpty());
    // The same water case as in the engine tests: about 29765 Pa of friction plus 7814 Pa for a
    // local loss coefficient of 5.
    EXPECT_NEAR(V(f->Edit24), 37579, 5);

    // B
    f->RadioButton7->setChecked(true);
    EXPECT_TRUE(f->CzyDobor57());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Edit5, f->Edit8, f->Edit33, f->Edit28,
                       f->Edit34})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f->SpeedButton2->isEnabled());
    EXPECT_FALSE(f->RadioButton2->isEnabled());
    EXPECT_TRUE(f->Label5->text().contains("jednostkowy"));
    EXPECT_TRUE(f->Label24->text().contains("rednica"));
    EXPECT_EQ(f->Label42->text(), "Pa/m");
    EXPECT_EQ(f->Label36->text(), "mm");
    f->Edit4->setText("150");
    f->Edit3->setText("50");
    f->SpeedButton1Click();
    // The next diameter of the series; the engine test finds 114.6 mm as the exact one for these
    // inputs.
    EXPECT_DOUBLE_EQ(V(f->Edit24), 125);
    EXPECT_LE(V(f->Edit32, 1e9), 150.001);
    EXPECT_LE(V(f->Edit14, 1e9), 125 + 1e-6);
    EXPECT_FALSE(f->Edit16->text().isEmpty());

    // C
    WybierzPlynTestu(true);
    EXPECT_EQ(f->IndeksPlynu57(), 1);
    f->Edit3->setText("500");
    f->Edit4->setText("150");
    f->SpeedButton1Click();
    EXPECT_GT(V(f->Edit24, 0), 0);
    EXPECT_LE(V(f->Edit32, 1e9), 150.001);
    EXPECT_FALSE(f->Edit22->text().isEmpty());

    // D
    f->FAskedSteamFlowInfo = true;
    // With the flag set beforehand, choosing steam 5 through the handler must add no window. The
    // loop moves the list without calling the handler.
    for (int i = 1; i < f->ComboBox1->count(); ++i) {
        f->ComboBox1->setCurrentIndex(i);
        if (f->IndeksPlynu57() == 5) break;
    }
    const int przedD = okna.size();
    f->ComboBox1Change();
    EXPECT_EQ(okna.size(), przedD);   // no notice
    f->Edit3->setText("1000");
    f->Edit4->setText("150");
    f->SpeedButton1Click();
    EXPECT_GT(V(f->Edit24, 0), 0);
    EXPECT_LE(V(f->Edit32, 1e9), 150.001);

    // E
    WybierzPlynTestu(true);
    // Vacuum flow allows sizing of a gas, so the mode chosen in case B survives the switch.
    f->RadioButton5->setChecked(true);
    EXPECT_TRUE(f->RadioButton7->isEnabled());
    EXPECT_TRUE(f->CzyDobor57());
    f->Edit3->setText("200");
    f->Edit4->setText("120");
    f->SpeedButton1Click();
    EXPECT_GT(V(f->Edit24, 0), 0);
    EXPECT_LE(V(f->Edit32, 1e9), 120.001);

    // E2
    f->RadioButton6->setChecked(true);
    EXPECT_TRUE(f->Label5->text().contains("ugo"));
    EXPECT_TRUE(Widoczne(f->Edit5));
    EXPECT_TRUE(Widoczne(f->Edit28));
    // The length typed in case A returns after three cases that used the field for the criterion.
    EXPECT_EQ(f->Edit4->text().trimmed(), "100");
    f->Edit5->setText("100");
    f->Edit3->setText("200");
    f->SpeedButton1Click();
    EXPECT_FALSE(f->Edit24->text().isEmpty());
    EXPECT_GT(V(f->Edit28, -1), 0);

    // F
    f->RadioButton7->setChecked(true);
    // The criterion typed in case E, not the 150 of the earlier cases.
    EXPECT_EQ(f->Edit4->text().trimmed(), "120");

    // G
    f->RadioButton3->setChecked(true);
    WybierzPlynTestu(false);
    // Sizing is still on from case F, so the switch to gravity has to turn it off as well as
    // disable it.
    f->RadioButton4->setChecked(true);
    EXPECT_FALSE(f->RadioButton7->isEnabled());
    EXPECT_TRUE(f->RadioButton6->isChecked());
    EXPECT_TRUE(f->Edit4->isHidden());
    EXPECT_TRUE(Widoczne(f->Edit5));
    EXPECT_TRUE(f->Label8->text().contains("Spadek ruroci"));
    f->Edit5->setText("200");
    f->Edit8->setText("1");
    f->Edit33->setText("50");
    f->Edit10->setText("20");   // the steam case left Tsat in the temperature field
    f->SpeedButton1Click();
    EXPECT_FALSE(f->Edit29->text().isEmpty());
    EXPECT_FALSE(f->Edit32->text().isEmpty());
    EXPECT_NEAR(V(f->Edit29), 24.16, 0.01);   // l/s
    // Half filled, the section is half the circle and so is the wetted perimeter, so 4·F/P equals
    // the full diameter of 200 mm.
    EXPECT_NEAR(V(f->Edit32), 200, 1e-6);      // Dh in mm

    // H
    f->RadioButton3->setChecked(true);
    EXPECT_TRUE(f->RadioButton7->isEnabled());
    EXPECT_TRUE(Widoczne(f->Edit4) && Widoczne(f->Edit5));
    EXPECT_FALSE(f->CzyDobor57());

    // Covers the whole walk: okna is not cleared between the cases.
    EXPECT_TRUE(Bledy().isEmpty()) << Bledy().value(0).toStdString();
}

}  // namespace
