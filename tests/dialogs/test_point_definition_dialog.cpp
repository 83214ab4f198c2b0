// The point definition dialog driven through its handlers: modes and their
// heights, the process-name tracking, the airflow fields, OK's checks and the
// process it writes, cancel, the keys and the shared volume/mass choice.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/point_commands.h"
#include "dialogs/flow_choice.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/point_definition_dialog.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// sendEvent delivers the key press synchronously, so the dialog's reaction is complete when this
// returns and a test can check it on the next line. The event can live on the stack because
// sendEvent does not take ownership.
void Klawisz(QWidget* w, int klawisz)
{
    QKeyEvent naciskanie(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QApplication::sendEvent(w, &naciskanie);
}

// Tests fill the dialog's fields, call its handlers and then read the global chart tables. The
// static message and link hooks append to komunikaty and linki, so a refusal is seen as one more
// entry.
class PointDefinitionDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables, pressure, settings and unit system are globals that outlive a test, so they
        // get known values before the dialog is built and activated.
        WyczyscTabeleWykresu();
        CisnienieBarometryczne = 101325;
        UstawieniaWykresu = TUstawieniaWykresu{};
        UstawieniaWykresu.CheckBox21 = false;  // no label-placement hint box
        StanOknaGlownego = TStanOknaGlownego{};
        core::InterfaceState::instance().setUnitSystem(0);
        WykresZmieniony = false;
        komunikaty.clear();
        // Each message line carries its number, so a test sees which one was shown.
        for (int n : kLinieKomunikatow) core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        TForm27::Komunikat = [this](const QString& t) { komunikaty.push_back(t); };
        TForm27::OtworzLink = [this](const QUrl& u) { linki.push_back(u); };
        okno = std::make_unique<TForm27>();
        okno->FormActivate();
    }
    void TearDown() override
    {
        // okno is declared before komunikaty and linki, so left to the fixture's destructor it
        // would be destroyed after the vectors that the hooks write to.
        okno.reset();
        for (int n : kLinieKomunikatow) core::TekstyJezyka[n].clear();
    }
    // SetUp fills and TearDown clears exactly these lines. A test that expects another message
    // must add its number here, or it will not see an "L" text.
    static constexpr int kLinieKomunikatow[] = {448, 968, 969, 970, 971};
    // Appends a row; the tables count from 1. Ro is written after PrzeliczPunkt so that the
    // density given here stands, because the airflow expectations depend on its exact value.
    int punkt(const QString& nazwa, double ro)
    {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = 20;
        Wykres.Punkty[n].X = 0.008;
        PrzeliczPunkt(n);
        Wykres.Punkty[n].Ro = ro;
        return n;
    }

    std::unique_ptr<TForm27> okno;
    std::vector<QString> komunikaty;
    std::vector<QUrl> linki;
};

TEST_F(PointDefinitionDialog, ModeTwoBuildsTheProcessFromTheLastPointAndConvertsTheAirflow)
{
    // The two densities differ so that the start point shows in the airflow: 1000 m³/h from B
    // gives 1000 × 1.2 = 1200 kg/h, while X would give 1100.
    punkt("X", 1.1);
    punkt("B", 1.2);
    okno->FormActivate();
    okno->Edit1->setText("A");
    okno->RadioButton2->setChecked(true);
    // isHidden reads the group's own flag. The test never calls show on the dialog, and isVisible
    // would be false for a child of a window that is not shown.
    EXPECT_FALSE(okno->GroupBox2->isHidden());
    EXPECT_EQ(okno->ComboBox1->currentText(), "B");
    EXPECT_EQ(okno->Edit2->text(), "B - A");
    okno->Edit1->setText("AB");
    EXPECT_EQ(okno->Edit2->text(), "B - AB");
    okno->Edit1->setText("A");

    // One typed value fills the other three fields: mass flow in Edit4, the same volume in CFM in
    // Edit5 and the mass in lb/h in Edit6. Edit3 must keep its text, so the conversion may not
    // write back into its source.
    okno->Edit3->setText("1000");
    EXPECT_EQ(okno->Edit4->text(), "1200");
    EXPECT_EQ(okno->Edit5->text(), "588,58");
    EXPECT_EQ(okno->Edit6->text(), "2645,5476");
    EXPECT_EQ(okno->Edit3->text(), "1000");

    okno->ComboBox1->setEditText("X");  // mode 2 starts at the last point whatever the combo shows
    okno->Button1Click();
    EXPECT_TRUE(okno->Zaakceptowany);
    EXPECT_TRUE(WykresZmieniony);
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "B - A");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), "B");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), "A");
    EXPECT_EQ(Wykres.Przemiany[1].V, 1000);
    EXPECT_TRUE(Wykres.Przemiany[1].Rysuj);
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(PointDefinitionDialog, ModeThreeChecksNameProcessNameAndVolumeBeforeAccepting)
{
    punkt("B", 1.2);
    punkt("C", 1.2);
    okno->FormActivate();
    okno->RadioButton3->setChecked(true);
    // Mode 3 offers every point in the table and starts at the first one, B, unlike mode 2, which
    // shows the last.
    EXPECT_EQ(okno->ComboBox1->count(), 2);
    EXPECT_EQ(okno->ComboBox1->currentText(), "B");
    okno->Edit1->setText("A");
    EXPECT_EQ(okno->Edit2->text(), "B - A");
    okno->ComboBox1->setCurrentIndex(1);
    // The handler is called directly, so the check does not depend on which combo box signal it is
    // connected to.
    okno->ComboBox1Change();
    EXPECT_EQ(okno->Edit2->text(), "C - A");

    // Both names are valid here, which leaves the zero airflow as the only reason to refuse. The
    // tables and the change flag must stay untouched.
    okno->Edit3->setText("0");
    okno->Button1Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "L971");
    EXPECT_FALSE(okno->Zaakceptowany);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_FALSE(WykresZmieniony);

    okno->Edit2->clear();
    okno->Edit3->setText("500");
    okno->Button1Click();
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1], "L969");

    // The point's name is tested before the airflow.
    okno->Edit2->setText("C - A");
    okno->Edit1->clear();
    okno->Edit3->setText("0");
    okno->Button1Click();
    ASSERT_EQ(komunikaty.size(), 3u);
    EXPECT_EQ(komunikaty[2], "L970");
    okno->Edit1->setText("A");
    okno->Edit3->setText("500");
    EXPECT_EQ(IlePrzemian, 0);

    // Clearing and retyping the point's name runs the process-name tracking, so the expected name
    // is put in explicitly before the click that should succeed.
    okno->Edit2->setText("C - A");
    okno->Button1Click();
    EXPECT_TRUE(okno->Zaakceptowany);
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), "C");
    EXPECT_EQ(Wykres.Przemiany[1].V, 500);
}

TEST_F(PointDefinitionDialog, NameTestsAndLimits)
{
    punkt("B", 1.2);
    okno->FormActivate();
    okno->Edit1->setText("B");
    okno->Button1Click();
    // Messages pile up through the whole test, so each refusal raises the expected count by one
    // and its text is read at the last index.
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "L448");
    EXPECT_FALSE(okno->Zaakceptowany);

    // Mode 2 with no name would write a process ending at no point.
    okno->Edit1->clear();
    okno->RadioButton2->setChecked(true);
    okno->Button1Click();
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1], "L970");
    EXPECT_EQ(IlePrzemian, 0);

    // Twenty processes: the message and nothing written.
    IlePrzemian = 20;
    for (int i = 1; i <= 20; ++i) Wykres.Przemiany[i].Nazwa = QStringLiteral("p%1").arg(i);
    okno->Edit1->setText("A");
    okno->Button1Click();
    EXPECT_EQ(komunikaty.size(), 3u);
    EXPECT_FALSE(okno->Zaakceptowany);
    EXPECT_EQ(IlePrzemian, 20);

    // Mode 1 with an empty name closes accepted; the caller adds nothing.
    okno->RadioButton1->setChecked(true);
    okno->Edit1->clear();
    okno->Button1Click();
    EXPECT_TRUE(okno->Zaakceptowany);
}

TEST_F(PointDefinitionDialog, ProcessModesNeedAPointAndSetTheHeights)
{
    UstawieniaWykresu.CheckBox19 = false;
    okno->FormActivate();
    // The heights are given for 96 dpi and scaled by the screen: at 144 dpi s is 1.5 and 297
    // becomes qRound(445.5) = 446.
    const double s = okno->logicalDpiY() / 96.0;
    EXPECT_EQ(okno->height(), qRound(297 * s));
    // With an empty table there is no start point, so the choice is answered with a message and
    // the dialog falls back to mode 1.
    okno->RadioButton2->setChecked(true);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "L968");
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    EXPECT_TRUE(okno->GroupBox2->isHidden());

    punkt("B", 1.2);
    okno->RadioButton3->setChecked(true);
    EXPECT_EQ(okno->height(), qRound(437 * s));
    EXPECT_EQ(okno->Button1->y(), qRound(400 * s));
    // Leaving a process mode empties the process name and the point list as well as restoring the
    // height, so nothing of the process stays behind.
    okno->RadioButton1->setChecked(true);
    EXPECT_EQ(okno->height(), qRound(297 * s));
    EXPECT_TRUE(okno->Edit2->text().isEmpty());
    EXPECT_EQ(okno->ComboBox1->count(), 0);

    // The setting is changed before FormActivate, after which mode 1 is 70 units taller: 367
    // instead of 297.
    UstawieniaWykresu.CheckBox19 = true;
    okno->FormActivate();
    EXPECT_EQ(okno->height(), qRound(367 * s));
}

TEST_F(PointDefinitionDialog, ActivationClearsTheNameAndFlagAndPicksTheUnitFields)
{
    punkt("B", 1.2);
    okno->Edit1->setText("Q");
    okno->Zaakceptowany = true;
    core::InterfaceState::instance().setUnitSystem(1);
    okno->FormActivate();
    EXPECT_TRUE(okno->Edit1->text().isEmpty());
    EXPECT_FALSE(okno->Zaakceptowany);
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    EXPECT_FALSE(okno->Edit3->isEnabled());
    EXPECT_TRUE(okno->Edit5->isEnabled());
    okno->Edit3->setText("1000");  // not the IP field: nothing converted
    EXPECT_NE(okno->Edit4->text(), "1200");
    // In IP the CFM field is the source: 588.58 CFM gives 1000 m³/h, and B's density of 1.2 makes
    // that 1200 kg/h.
    okno->Edit5->setText("588,58");
    EXPECT_EQ(okno->Edit3->text(), "1000");
    EXPECT_EQ(okno->Edit4->text(), "1200");
}

TEST_F(PointDefinitionDialog, VolumeOrMassIsOneChoiceOfTheProgram)
{
    auto& wybor = dialogs::WyborPrzeplywu::instancja();
    // The choice is a single instance that outlives the dialog and the test, so it is set to
    // volume before the switch to mass is tried.
    wybor.UstawObjetosc(true);
    okno->RadioButton9->setChecked(true);
    EXPECT_FALSE(wybor.Objetosc());
    EXPECT_FALSE(StanOknaGlownego.Form27RadioButton8);
    // The other direction: a change made outside the dialog reaches its radio button without
    // another activation.
    wybor.UstawObjetosc(true);
    EXPECT_TRUE(okno->RadioButton8->isChecked());
}

TEST_F(PointDefinitionDialog, CancelAndKeys)
{
    punkt("B", 1.2);
    NowyPunkt = true;
    okno->Edit1->setText("A");
    Klawisz(okno->Edit1, Qt::Key_Return);
    EXPECT_TRUE(okno->Zaakceptowany);
    // Activation clears the acceptance left by Return, so the false after Escape belongs to this
    // second session.
    okno->FormActivate();
    okno->Edit1->setText("A");
    Klawisz(okno->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(okno->Zaakceptowany);
    EXPECT_FALSE(NowyPunkt);
}

TEST_F(PointDefinitionDialog, LabelRadiosGiveTheirCodes)
{
    const std::pair<QRadioButton*, const char*> tabela[] = {
        {okno->RadioButton4, "_D"}, {okno->RadioButton5, "_P"}, {okno->RadioButton6, "_G"}, {okno->RadioButton7, "_L"}};
    for (const auto& [r, kod] : tabela) {
        r->setChecked(true);
        EXPECT_EQ(okno->KodOpisu(), kod);
        // Selecting "_D" in between makes the next call move the selection, except in the first
        // row, where the code is "_D" itself.
        okno->UstawKodOpisu("_D");
        okno->UstawKodOpisu(kod);
        EXPECT_TRUE(r->isChecked());
    }
}

TEST_F(PointDefinitionDialog, HelpWithoutTheLinkListOpensNothing)
{
    // Online, but the list never arrives: the no-connection box, nothing opened.
    const auto sonda0 = dialogs::SondaInternetuPomocy;
    // These hooks are shared by the program, so the old ones are kept and put back straight after
    // the click, before any check.
    const auto pobierz0 = dialogs::PobierzListePomocy;
    const auto komunikat0 = dialogs::KomunikatDialogu;
    std::vector<QString> tytuly, zdalne;
    dialogs::SondaInternetuPomocy = [] { return true; };
    dialogs::PobierzListePomocy = [&zdalne](const QString& zdalny, const QString&) {
        zdalne.push_back(zdalny);
        return false;
    };
    dialogs::KomunikatDialogu = [&tytuly](const QString& tytul, const QString&, bool) {
        tytuly.push_back(tytul);
        return true;
    };
    okno->BitBtn1Click();
    dialogs::SondaInternetuPomocy = sonda0;
    dialogs::PobierzListePomocy = pobierz0;
    dialogs::KomunikatDialogu = komunikat0;
    EXPECT_TRUE(linki.empty());
    // The point dialogs' videos are on the Polish list whatever the language.
    EXPECT_EQ(zdalne, std::vector<QString>{"/Linki/link_YoutubePL.txt"});
    EXPECT_EQ(tytuly, std::vector<QString>{"VY GRAF INFO"});
}

TEST_F(PointDefinitionDialog, HelpLinkIsOnlyAWebAddressOnTheEighthLine)
{
    QTemporaryDir d;
    // Writes filler lines and then the tested text as line eight, ended with CR LF so that the
    // carriage return has to be stripped from the link. With linii = 7 the address is left out and
    // the file ends before an eighth line.
    const auto lista = [&](const QByteArray& osma, int linii = 8) {
        QFile f(d.filePath("l.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i < linii; ++i) f.write("line\n");
        if (linii >= 8) f.write(osma + "\r\n");
        f.close();
        return TForm27::LinkPomocy(f.fileName());
    };
    EXPECT_EQ(lista("https://www.youtube.com/watch?v=abc"), QUrl("https://www.youtube.com/watch?v=abc"));
    EXPECT_EQ(lista("http://example.org/help"), QUrl("http://example.org/help"));
    EXPECT_TRUE(lista("file:///etc/passwd").isEmpty());
    EXPECT_TRUE(lista("calc.exe").isEmpty());
    EXPECT_TRUE(lista("javascript:alert(1)").isEmpty());
    EXPECT_TRUE(lista("https://example.org", 7).isEmpty());
    EXPECT_TRUE(TForm27::LinkPomocy(d.filePath("missing.txt")).isEmpty());
}

}  // namespace
