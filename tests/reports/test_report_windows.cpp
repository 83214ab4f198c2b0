// The report header dialog driven headless: its designed texts, the report of
// each code, the screen given back as it was, and the close box running
// nothing.
#include "ahu/ui/ahu_windows.h"
#include "calculators/ui/calculator_windows.h"
#include "calculators/ui/pressure_loss_window.h"
#include "core/interface_state.h"
#include "energy/ui/energy_windows.h"
#include "mainwindow/refresh_windows.h"
#include "mainwindow/ui/startup.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"
#include "reports/ui/report_windows.h"
#include "simulation/ui/simulation_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace reports;

namespace {

// Runs the report header dialog against the windows it serves, all built on the main window that
// SetUp opens first. SetUp then replaces the dialog's message, pause and report hooks with
// recorders, and a test sets KodRaportu, presses the button and compares the counts from
// Wywolania() with what that code should run. The code, the header fields, the units and the
// language are shared by the whole program, so TearDown resets them for the next test.
class ReportHeader : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        OtworzOkno();
        ahu::Form14 = new ahu::TForm14(form25);
        energy::Form21 = new energy::TForm21(form25);
        calculators::Form15 = new calculators::TForm15(form25);
        simulation::Form48 = new simulation::TForm48(form25);
        Form38 = new TForm38(form25);
        // Has to come before the assignments below, so that the test's own hooks are the ones left
        // in place.
        PodepnijOknoRaportu(*Form38);
        Form38->Komunikat = [this](const QString& tytul, const QString& tekst) { komunikaty << tytul + "|" + tekst; };
        Form38->Czekaj = [this](int ms) {
            pauzy << ms;
            // Tells later whether the dialog was on screen at the moment of the pause; the flag
            // starts as true, so false also proves that a pause took place.
            widocznyWPauzie = Form38->isVisible();
        };
        Form38->RaportWykresu = [this](bool ip) { raportyWykresu << ip; };
        // The AHU window's own report is tested with that window; here only that code 14 reaches it.
        Form38->RaportKCW = [this](QWidget*) { ++raportyKCW; };
        // The duct sheet's workbooks land in a folder of the test's and open nowhere.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        calculators::TForm15::Komunikat = [](calculators::TForm15::Okno, const QString&) {};
        calculators::TForm15::OtworzDokument = [](const QUrl&) {};
        // The energy and room workbooks open nowhere either.
        OtworzDokument = [](const QString&) {};
    }
    void TearDown() override
    {
        qputenv("TMPDIR", staryTmp);
        calculators::TForm15::Komunikat = komunikat15;
        calculators::TForm15::OtworzDokument = otworz15;
        OtworzDokument = otworzDokument;
        ZamknijOkno();
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        NaglowekRaportu = {};
        KodRaportu = 0;
    }
    // How many times each report ran: 14, 21, 48, 151, 152.
    std::vector<int> Wywolania() const
    {
        // Only the first count is kept by the test, because that report is replaced. The others
        // are the windows' own counters.
        return {raportyKCW, energy::Form21->WywolaniaCreateRaportKZE,
                simulation::Form48->WywolaniaCreateRaportfem, calculators::Form15->WywolaniaRaportuDP,
                calculators::Form15->WywolaniaRaportuDB};
    }
    QTemporaryDir tmp;
    QByteArray staryTmp = qgetenv("TMPDIR");
    // Member initialisers run before SetUp, so these hold the hooks as they were before the test
    // replaced them.
    decltype(calculators::TForm15::Komunikat) komunikat15 = calculators::TForm15::Komunikat;
    decltype(calculators::TForm15::OtworzDokument) otworz15 = calculators::TForm15::OtworzDokument;
    decltype(OtworzDokument) otworzDokument = OtworzDokument;
    QStringList komunikaty;
    QList<int> pauzy;
    QList<bool> raportyWykresu;
    int raportyKCW = 0;
    bool widocznyWPauzie = true;
};

TEST_F(ReportHeader, DesignedTextsAndTheFieldsAreTheSharedHeader)
{
    EXPECT_EQ(Form38->windowTitle(), "Raport data");
    EXPECT_EQ(Form38->findChild<QLabel*>("Label1")->text(), "PROJECT TILTLE:");
    EXPECT_EQ(Form38->findChild<QLabel*>("Label2")->text(), "INVESTOR:");
    EXPECT_EQ(Form38->findChild<QLabel*>("Label3")->text(), "DESIGNER:");
    EXPECT_GE(Form38->minimumWidth(), 619);
    Form38->findChild<QLineEdit*>("Edit1")->setText("Hala");
    Form38->findChild<QLineEdit*>("Edit3")->setText("Jan");
    EXPECT_EQ(NaglowekRaportu.Projekt, "Hala");
    EXPECT_EQ(NaglowekRaportu.Projektant, "Jan");
    // A PDF export's answer shows in the field when the dialog opens again.
    NaglowekRaportu.Inwestor = "Firma";
    // The header was changed behind the dialog's back, so the field is right only if showing the
    // dialog reads it again.
    Form38->show();
    EXPECT_EQ(Form38->Edit2->text(), "Firma");
    Form38->hide();
}

TEST_F(ReportHeader, EachCodeRunsItsReport)
{
    const struct {
        int kod;
        std::vector<int> oczekiwane;
    } przypadki[] = {
        {14, {1, 0, 0, 0, 0}}, {21, {0, 1, 0, 0, 0}}, {48, {0, 0, 1, 0, 0}},
        {151, {0, 0, 0, 1, 0}}, {152, {0, 0, 0, 0, 1}}, {7, {0, 0, 0, 0, 0}},
    };
    for (const auto& p : przypadki) {
        // Zeroed for each case, or the counts would add up. The messages and pauses are left to
        // grow, which gives six of each after the loop.
        raportyKCW = energy::Form21->WywolaniaCreateRaportKZE = 0;
        simulation::Form48->WywolaniaCreateRaportfem = 0;
        calculators::Form15->WywolaniaRaportuDP = calculators::Form15->WywolaniaRaportuDB = 0;
        KodRaportu = p.kod;
        Form38->findChild<QPushButton*>("BitBtn1")->click();
        EXPECT_EQ(Wywolania(), p.oczekiwane) << p.kod;
        // Code 7 has no report, yet the dialog still ends as accepted.
        EXPECT_EQ(Form38->result(), QDialog::Accepted) << p.kod;
    }
    EXPECT_TRUE(raportyWykresu.isEmpty());
    EXPECT_EQ(komunikaty.size(), 6);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF INFO|"));
    EXPECT_EQ(pauzy, QList<int>(6, 500));
    EXPECT_FALSE(widocznyWPauzie);

    // Code 25 follows the unit selector.
    KodRaportu = 25;
    // The selector is at 0 here, so the chart report gets false; after the change to 1 it gets
    // true.
    Form38->BitBtn1Click();
    core::InterfaceState::instance().setUnitSystem(1);
    Form38->BitBtn1Click();
    EXPECT_EQ(raportyWykresu, (QList<bool>{false, true}));
}

TEST_F(ReportHeader, SectionsBarAndAnimationEndAsTheyWere)
{
    KodRaportu = 14;
    for (bool pasek : {false, true})
        for (bool animacja : {false, true}) {
            form25->CheckBox(2)->setChecked(pasek);
            ahu::Form14->CheckBox17->setChecked(animacja);
            // Both start as true, so the checks below fail if the pause never happens.
            bool pasekWRaporcie = true, animacjaWRaporcie = true;
            // Looks at the two boxes in the middle of the run. It refers to variables of this
            // pass, so it is set anew in each one.
            Form38->Czekaj = [&](int) {
                pasekWRaporcie = form25->CheckBox(2)->isChecked();
                animacjaWRaporcie = ahu::Form14->CheckBox17->isChecked();
            };
            Form38->BitBtn1Click();
            // Off during the run whatever was set before; the next two checks want the earlier
            // state back.
            EXPECT_FALSE(pasekWRaporcie);
            EXPECT_FALSE(animacjaWRaporcie);
            EXPECT_EQ(form25->CheckBox(2)->isChecked(), pasek);
            EXPECT_EQ(ahu::Form14->CheckBox17->isChecked(), animacja);
            // isHidden() reads the picture's own flag, so it does not matter whether the main
            // window is on screen.
            EXPECT_FALSE(form25->Image4->isHidden());
        }
}

TEST_F(ReportHeader, TheCloseBoxRunsNothing)
{
    // A code with a report, so a run started by the close box would show in the counts.
    KodRaportu = 14;
    Form38->show();
    Form38->close();
    EXPECT_EQ(Wywolania(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_FALSE(Form38->isVisible());
}

TEST_F(ReportHeader, OtherWindowsReachTheDialogThroughTheHelpers)
{
    auto stary = UruchomDialogRaportu;
    int pokazano = 0;
    // Answers at once, where a real modal dialog would wait for a user who is not there.
    UruchomDialogRaportu = [&](QDialog& d) {
        EXPECT_EQ(&d, Form38);
        ++pokazano;
        return int(QDialog::Accepted);
    };
    PokazNaglowekRaportu(21);
    EXPECT_EQ(KodRaportu, 21);
    EXPECT_EQ(pokazano, 1);
    UruchomDialogRaportu = stary;
}

}  // namespace
