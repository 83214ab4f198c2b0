// The data sheet's input dialog, offscreen and driven through its controls:
// what it shows (captions by the Polish flag, the values, the COP label, one
// radio group per source entry) and what OK and Cancel store.
#include "data_sheet_fixture.h"
#include "reports/ui/data_sheet_dialog.h"
#include "reports/ui/export_helpers.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace reports;

namespace {

// The dialog is started through the replaceable function UruchomDialogRaportu. Each test puts in a
// lambda that reads and sets the controls by object name and returns the dialog's result code, so
// no event loop waits for a user.
class DataSheetDialog : public DataSheetTest {
protected:
    // The lambdas capture locals of the test body by reference, so the old function must be back
    // before anything else opens a dialog. The data sheet's settings are globals as well and
    // return to their defaults.
    void TearDown() override
    {
        UruchomDialogRaportu = stary;
        NazwaSystemu.clear();
        SprezNawiewu = 400;
        SprezWywiewu = 300;
        SprawnoscNawiewu = SprawnoscWywiewu = 65;
        DataSheetTest::TearDown();
    }
    // Read when the fixture object is built, before a test body can replace the function.
    std::function<int(QDialog&)> stary = UruchomDialogRaportu;
};

TEST_F(DataSheetDialog, ShowsTheValuesAndStoresThemOnOk)
{
    ZrodlaKarty[0] = {"CC", 3, 1, 2.5};
    ZrodlaKarty[1] = {"HC", 4, 2, 3.0};
    ZrodlaKarty[2] = {"HU", 5, 0, 3.0};
    IleZrodelKarty = 3;
    NazwaSystemu = "AHU-1";
    QString tytul, cop, nazwa, sprez, grupa;
    bool wybrane = false, domyslny = false;
    // Texts and states are copied into locals while the dialog is open, and most checks follow
    // after it has closed.
    UruchomDialogRaportu = [&](QDialog& d) {
        tytul = d.windowTitle();
        cop = d.findChild<QLabel*>("LabelWsp1")->text();
        nazwa = d.findChild<QLineEdit*>("EditNazwaSystemu")->text();
        sprez = d.findChild<QLineEdit*>("EditSprezNawiewu")->text();
        grupa = d.findChild<QGroupBox*>("GroupBoxZrodla0")->title();
        // The radio names hold the entry's index and then the choice, so "RadioZrodla1_2" is
        // choice 2 of HC. The check on choice 0 makes sure that a stored choice replaces the first
        // button.
        wybrane = d.findChild<QRadioButton*>("RadioZrodla0_1")->isChecked() &&
                  d.findChild<QRadioButton*>("RadioZrodla1_2")->isChecked() &&
                  !d.findChild<QRadioButton*>("RadioZrodla1_0")->isChecked();
        domyslny = d.findChild<QPushButton*>("ButtonOK")->isDefault();
        EXPECT_EQ(d.findChild<QLineEdit*>("EditWsp2"), nullptr);  // no factor for a humidifier
        EXPECT_GE(d.minimumWidth(), 680);
        d.findChild<QLineEdit*>("EditProjekt")->setText(" Hala 2 ");
        // These values lie outside the limits on purpose: 6000 Pa is stored as 5000, 3 % as 5 and
        // a factor of 20 as 12. The fields accept them, and the limits apply when OK stores the
        // values.
        d.findChild<QLineEdit*>("EditSprezNawiewu")->setText("6000");
        d.findChild<QLineEdit*>("EditSprawnoscWywiewu")->setText("3");
        d.findChild<QLineEdit*>("EditWsp0")->setText("20");
        // Buttons exclude each other within one entry's group, so setting HC to 3 and HU to 1
        // leaves the other entries' choices alone.
        d.findChild<QRadioButton*>("RadioZrodla1_3")->setChecked(true);
        d.findChild<QRadioButton*>("RadioZrodla2_1")->setChecked(true);
        return int(QDialog::Accepted);
    };
    QString projekt = "Hala", etap, inwestor = "Inw", projektant;
    EXPECT_TRUE(PytajDaneKartyDoborowej(projekt, etap, inwestor, projektant, true, 0));
    EXPECT_EQ(tytul, "Karta doborowa systemu wentylacyjnego - dane do raportu PDF");
    EXPECT_EQ(cop, "COP przy t = 0,0 oC (freon / pompa ciepla):");
    EXPECT_EQ(nazwa, "AHU-1");
    EXPECT_EQ(sprez, "400");
    EXPECT_EQ(grupa, " CHLODNICA CC - rodzaj zrodla chlodu ");
    EXPECT_TRUE(wybrane);
    EXPECT_TRUE(domyslny);
    EXPECT_EQ(projekt, "Hala 2");
    EXPECT_EQ(inwestor, "Inw");
    EXPECT_DOUBLE_EQ(SprezNawiewu, 5000);
    EXPECT_DOUBLE_EQ(SprawnoscWywiewu, 5);
    EXPECT_DOUBLE_EQ(ZrodlaKarty[0].Wsp, 12);
    EXPECT_EQ(ZrodlaKarty[1].Wyb, 3);
    EXPECT_EQ(ZrodlaKarty[2].Wyb, 1);
}

TEST_F(DataSheetDialog, CancelStoresNothingAndNoEntryShowsItsLabel)
{
    IleZrodelKarty = 0;
    QString brak, cop, anuluj;
    UruchomDialogRaportu = [&](QDialog& d) {
        // The label is looked up with a null check, so a missing label fails the text comparison
        // below instead of crashing inside the lambda.
        auto* l = d.findChild<QLabel*>("LabelBrakZrodel");
        brak = l ? l->text() : QString();
        anuluj = d.findChild<QPushButton*>("ButtonAnuluj")->text();
        d.findChild<QLineEdit*>("EditProjekt")->setText("Changed");
        d.findChild<QLineEdit*>("EditSprezNawiewu")->setText("100");
        d.findChild<QLineEdit*>("EditNazwaSystemu")->setText("X");
        return int(QDialog::Rejected);
    };
    QString projekt = "Hala", etap, inwestor, projektant;
    EXPECT_FALSE(PytajDaneKartyDoborowej(projekt, etap, inwestor, projektant, false, 12.34));
    EXPECT_EQ(brak, "The system has no heating, cooling or humidifier sections.");
    EXPECT_EQ(anuluj, "Cancel");
    // Both kinds of target are checked: the strings passed by reference and the globals. The
    // dialog must write to neither before it is accepted.
    EXPECT_EQ(projekt, "Hala");
    EXPECT_DOUBLE_EQ(SprezNawiewu, 400);
    EXPECT_TRUE(NazwaSystemu.isEmpty());

    // The COP label in English with the given temperature.
    ZrodlaKarty[0] = {"HC", 4, 0, 3.0};
    IleZrodelKarty = 1;
    UruchomDialogRaportu = [&](QDialog& d) {
        cop = d.findChild<QLabel*>("LabelWsp0")->text();
        return int(QDialog::Rejected);
    };
    // -12.25 is an exact tie and goes to the even digit, -12,2. The label number follows the
    // entry's index, so the single heating coil owns "LabelWsp0".
    PytajDaneKartyDoborowej(projekt, etap, inwestor, projektant, false, -12.25);
    EXPECT_EQ(cop, "COP at t = -12,2 oC (DX / heat pump):");
}

}  // namespace
