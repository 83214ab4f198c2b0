// The wall window driven through its handlers: the U shown while typing, a
// material choice, confirmation into the element records and the room window's
// U field, the activation refresh, units, and presets with their messages.
#include "simulation/engine/wall_definition.h"
#include "simulation/engine/wall_presets.h"
#include "simulation/engine/walls.h"
#include "simulation/ui/simulation_windows.h"
#include "simulation/ui/wall_definition_window.h"

#include "core/interface_state.h"
#include "platform/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

// Runs the wall window's handlers on real widgets and compares its fields with the global records.
// A test picks an element with CurrentWall, fills rows through Wiersz or directly, and calls a
// button handler; results land in Walls and WallDefined, in the room window reached through
// Form48, and in presets in the settings store. Messages, questions and the name prompt go to
// hooks that work on the fixture's fields. CurrentWall has to be set before a row is filled,
// because a material choice writes into that element at once.
class WallWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TForm48> okno48;
    std::unique_ptr<TForm55> okno;
    // Messages in the order they were raised; an empty list proves that a handler stayed silent.
    QStringList komunikaty;
    QString nazwa;         // the answer of the name prompt
    bool tak = true;       // the answer of a question
    // Texts of the questions asked; the length shows how often the user was asked, whatever tak
    // answered.
    QStringList pytania;

    void SetUp() override
    {
        // Comes before the windows are built, so that presets are looked up in the temporary
        // folder and not in the user's own settings.
        platform::SetSettingsFolders(dir.filePath("user"), dir.filePath("machine"));
        core::InterfaceState::instance().setUnitSystem(0);
        // These globals outlive a test, so what an earlier one stored must be emptied here.
        Walls = {};
        WallDefined = {};
        CurrentWall = 0;
        okno48 = std::make_unique<TForm48>();
        // The wall window reaches the room window's U fields and captions through this global,
        // which does not own it.
        Form48 = okno48.get();
        okno = std::make_unique<TForm55>();
        TForm55::Komunikat55 = [this](const QString& t) { komunikaty << t; };
        TForm55::Pytanie55 = [this](const QString& t) {
            pytania << t;
            return tak;
        };
        // Returning true means the prompt was accepted; nazwa is passed on as typed, with its
        // spaces and slashes.
        TForm55::PodajTekst55 = [this](const QString&, const QString&, QString& t) {
            t = nazwa;
            return true;
        };
    }
    void TearDown() override
    {
        // The wall window goes first, while Form48 still points to a living object.
        okno.reset();
        okno48.reset();
        Form48 = nullptr;
        core::InterfaceState::instance().setUnitSystem(0);
        platform::SetSettingsFolders({}, {});
        Walls = {};
        WallDefined = {};
        CurrentWall = 0;
    }

    // Row k: a material row and a thickness typed in the display unit.
    void Wiersz(int k, int material, const QString& d)
    {
        // The choice comes first: its handler fills the row's properties from the material table
        // and writes them to Layers[k - 1] of CurrentWall. Column 0, the thickness, is not filled
        // by it and is typed afterwards.
        okno->Lista(k)->setCurrentIndex(material);
        okno->ComboBoxChange(k);
        okno->Pole(k, 0)->setText(d);
    }
};

}  // namespace

TEST_F(WallWindow, TheUShownCountsEveryRowWithThicknessAndConductivity)
{
    struct P { int element; bool zewn; const char *d, *lambda, *u; };
    // External floor: Rsi 0 and Rse 0.04 give 1 / (0.2 / 1.5 + 0.04) = 5.769. Internal wall: 0.13
    // on both sides gives 1 / (0.1 / 0.77 + 0.26) = 2.565.
    const P tabela[] = {{5, true, "0,2", "1,5", "5,769"}, {0, false, "0,1", "0,77", "2,565"}};
    for (const P& p : tabela) {
        CurrentWall = p.element;
        // Clearing also selects the external option, so the radio button has to be set after it.
        okno->ClearWallForm();
        (p.zewn ? okno->RadioButton1 : okno->RadioButton2)->setChecked(true);
        okno->Edit1->setText(QString::fromLatin1(p.d));
        okno->Edit2->setText(QString::fromLatin1(p.lambda));  // no material chosen: still counted
        // No handler is called here: changing the text is enough to refresh the U.
        EXPECT_EQ(okno->Edit26->text(), QString::fromLatin1(p.u));
        EXPECT_EQ(okno->Label11->text(), QStringLiteral("W/m2K"));
    }
}

TEST_F(WallWindow, AMaterialChoiceWritesItsLayerAtOnceAndCancelKeepsIt)
{
    CurrentWall = 2;
    // Typed before the material is chosen, to show that the choice leaves the thickness field
    // alone.
    okno->Edit11->setText(QStringLiteral("0,25"));
    okno->Lista(3)->setCurrentIndex(14);  // silicate block: λ 1, c 900, ρ 1900
    okno->ComboBoxChange(3);
    EXPECT_EQ(okno->Edit12->text(), QStringLiteral("1"));
    EXPECT_EQ(okno->Edit13->text(), QStringLiteral("900"));
    EXPECT_EQ(okno->Edit14->text(), QStringLiteral("1900"));
    EXPECT_EQ(okno->Edit15->text(), QStringLiteral("3E-12"));
    EXPECT_EQ(okno->Edit11->text(), QStringLiteral("0,25"));
    // Row 3 of the form is Layers[2]: rows count from 1, layers from 0.
    EXPECT_EQ(Walls[2].Layers[2].lambda, 1.0);
    EXPECT_EQ(Walls[2].Layers[2].d, 0.0);  // the thickness waits for confirmation
    EXPECT_FALSE(WallDefined[2]);
    // Cancel does not roll back the layer already written, nor does it mark the element as
    // defined.
    okno->BitBtn2Click();
    EXPECT_EQ(Walls[2].Layers[2].MaterialIdx, 14);
    EXPECT_FALSE(WallDefined[2]);
    // Row 0 clears the layer's properties to "0".
    okno->Lista(3)->setCurrentIndex(0);
    okno->ComboBoxChange(3);
    EXPECT_EQ(okno->Edit12->text(), QStringLiteral("0"));
    EXPECT_FALSE(Walls[2].Layers[2].Enabled);
}

TEST_F(WallWindow, OkStoresTheElementAndWritesItsUUnrounded)
{
    CurrentWall = 1;
    okno->ClearWallForm();
    Wiersz(1, 9, QStringLiteral("0,1"));
    Wiersz(2, 7, QStringLiteral("0,15"));
    okno->BitBtn1Click();
    ASSERT_TRUE(WallDefined[1]);
    EXPECT_EQ(Walls[1].Layers[1].d, 0.15);
    // 0.12987 + 3.75 + 0.17 = 4.04987 m2K/W, so U is about 0.2469; 0.17 is Rsi 0.13 plus Rse 0.04
    // of an external wall.
    EXPECT_NEAR(Walls[1].U, 1 / (0.1 / 0.77 + 0.15 / 0.04 + 0.17), 1e-12);
    // Exact equality holds because the field carries the shortest text that reads back to the same
    // double, not the three decimals shown in the wall window.
    EXPECT_EQ(LiczbaZPola55(okno48->Edit38->text()), Walls[1].U);
    EXPECT_EQ(okno48->SpeedButton17->text(), QStringLiteral("DEFINIUJ PRZEGRODĘ"));
    EXPECT_NE(okno48->SpeedButton18->text(), okno48->SpeedButton17->text());  // line 2118
    // A form with no enabled layer undefines the element.
    okno->ClearWallForm();
    // With the lists at row 0 no layer is enabled, so confirming withdraws the earlier definition
    // and resets the room window's field.
    okno->BitBtn1Click();
    EXPECT_FALSE(WallDefined[1]);
    EXPECT_EQ(okno48->Edit38->text(), QStringLiteral("0"));
}

TEST_F(WallWindow, InImperialUnitsFieldsAreFeetAndTheUIsInBtu)
{
    // The window was built in system 0, so the feet label below has to be set after construction.
    core::InterfaceState::instance().setUnitSystem(1);
    CurrentWall = 0;
    okno->FormShow();
    EXPECT_EQ(okno->Label2->text(), QStringLiteral("d [ft]"));
    Wiersz(1, 9, QStringLiteral("1"));
    okno->BitBtn1Click();
    EXPECT_EQ(Walls[0].Layers[0].d, 0.3048);
    // The conductivity goes to the display unit and back, 0.77 to about 0.4449 and again to 0.77,
    // so the last bits may differ.
    EXPECT_NEAR(Walls[0].Layers[0].lambda, 0.77, 1e-15);
    const double U = Walls[0].U;
    // The room window gets the converted U in full, while Edit26 below shows it rounded to three
    // decimals.
    EXPECT_EQ(LiczbaZPola55(okno48->Edit37->text()), U * 0.1761101838);
    EXPECT_EQ(okno->Edit26->text(), TekstU55(U, true));
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("Btu/(h ft2 F)"));
}

TEST_F(WallWindow, ActivationReplacesUnconfirmedEdits)
{
    CurrentWall = 0;
    okno->ClearWallForm();
    Wiersz(1, 9, QStringLiteral("0,1"));
    okno->BitBtn1Click();
    okno->FormShow();  // LoadWall: unused rows show "0"
    EXPECT_EQ(okno->Edit6->text(), QStringLiteral("0"));
    // Three edits without OK: a thickness, a heat capacity and the internal option. Activation
    // must take them back from Walls[0].
    okno->Edit1->setText(QStringLiteral("0,5"));
    okno->Edit3->setText(QStringLiteral("999"));
    okno->RadioButton2->setChecked(true);
    okno->FormActivate();
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("0,1"));
    EXPECT_EQ(okno->Edit3->text(), QStringLiteral("840"));
    EXPECT_EQ(okno->Edit6->text(), QString());  // zeros empty
    EXPECT_EQ(okno->ComboBox1->currentIndex(), 9);
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    // An undefined element: external chosen, lists at row 0, typed text kept.
    CurrentWall = 3;
    okno->Edit1->setText(QStringLiteral("0,3"));
    okno->ComboBox1->setCurrentIndex(5);
    okno->RadioButton2->setChecked(true);
    // There is no record to reload here, so activation resets the choices but leaves typed numbers
    // in place.
    okno->FormActivate();
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("0,3"));
    EXPECT_EQ(okno->ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(okno->RadioButton1->isChecked());
}

TEST_F(WallWindow, ClearEmptiesTheFormAndTouchesNoRecord)
{
    CurrentWall = 0;
    Wiersz(1, 9, QStringLiteral("0,1"));
    okno->BitBtn1Click();
    okno->RadioButton2->setChecked(true);
    okno->SpeedButton1Click();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(okno->Lista(k)->currentIndex(), 0);
        for (int q = 0; q < 5; ++q) EXPECT_EQ(okno->Pole(k, q)->text(), QStringLiteral("0"));
    }
    // The surface resistances alone would give 1 / 0.17 = 5,882, but a cleared form shows a plain
    // zero.
    EXPECT_EQ(okno->Edit26->text(), QStringLiteral("0"));
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    EXPECT_TRUE(WallDefined[0]);
}

TEST_F(WallWindow, ARoofPresetLoadedIntoAWallKeepsTheRoofsSurfaceValuesUntilOk)
{
    // Element 4 is the roof, with an inner coefficient of 10 and Rsi 0.10, against 7.7 and 0.13
    // for a wall.
    CurrentWall = 4;
    Wiersz(1, 36, QStringLiteral("0,2"));
    Wiersz(2, 5, QStringLiteral("0,12"));
    nazwa = QStringLiteral(" Dach ");
    // Saving stores the element first and then the preset; the spaces around the name are trimmed.
    okno->SpeedButton2Click();
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_EQ(okno->ComboBox6->currentText(), QStringLiteral("Dach"));
    EXPECT_EQ(NazwyPresetowScian(), QStringList{QStringLiteral("Dach")});

    CurrentWall = 0;
    okno->ClearWallForm();
    okno->ComboBox6->setEditText(QStringLiteral("Dach"));
    // Loading copies the whole record into CurrentWall, roof flag and surface values included, and
    // defines the element without OK.
    okno->SpeedButton3Click();
    ASSERT_TRUE(komunikaty.isEmpty());
    EXPECT_TRUE(WallDefined[0]);
    EXPECT_TRUE(Walls[0].IsRoof);
    EXPECT_EQ(Walls[0].alpha_zi, 10.0);
    EXPECT_EQ(Walls[0].Rsi, 0.10);
    EXPECT_EQ(Walls[0].U, Walls[4].U);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("0,2"));
    EXPECT_EQ(okno->ComboBox2->currentIndex(), 5);
    EXPECT_EQ(LiczbaZPola55(okno48->Edit37->text()), Walls[0].U);
    // OK rebuilds the record from the form for element 0, so the surface values are those of a
    // wall again.
    okno->BitBtn1Click();
    EXPECT_FALSE(Walls[0].IsRoof);
    EXPECT_EQ(Walls[0].alpha_zi, 7.7);
    EXPECT_EQ(Walls[0].Rsi, 0.13);
}

TEST_F(WallWindow, UnusableNamesAndMissingPresetsSaveNothingAndSayWhy)
{
    CurrentWall = 0;
    Wiersz(1, 9, QStringLiteral("0,1"));
    // Two names with a slash and one that is blank after trimming; none of them may reach the
    // store.
    for (const char* n : {"a/b", "a\\b", "  "}) {
        nazwa = QString::fromLatin1(n);
        okno->SpeedButton2Click();
    }
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_TRUE(NazwyPresetowScian().isEmpty());
    EXPECT_EQ(okno->ComboBox6->count(), 0);
    EXPECT_TRUE(WallDefined[0]);  // the element itself was stored

    okno->ComboBox6->setEditText(QStringLiteral("a/b"));
    okno->SpeedButton3Click();
    okno->ComboBox6->setEditText(QStringLiteral("brak"));
    okno->SpeedButton3Click();
    // Both messages come from loading, as the three refused saves added none.
    ASSERT_EQ(komunikaty.size(), 2);
    EXPECT_TRUE(komunikaty[1].endsWith(QStringLiteral("brak")));
    EXPECT_EQ(Walls[0].Layers[0].MaterialIdx, 9);
}

TEST_F(WallWindow, AFailedWriteShowsTheMessageAndListsNothing)
{
    // A plain file stands where a folder is needed, so the settings folder cannot be created below
    // it and the write fails.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::SetSettingsFolders(dir.filePath("blocker/user"), dir.filePath("machine"));
    CurrentWall = 0;
    Wiersz(1, 9, QStringLiteral("0,1"));
    nazwa = QStringLiteral("P");
    okno->SpeedButton2Click();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0], QStringLiteral("Could not save the wall preset."));
    EXPECT_EQ(okno->ComboBox6->findText(QStringLiteral("P")), -1);
    okno->FormActivate();  // the refill from the store does not bring it back either
    EXPECT_EQ(okno->ComboBox6->findText(QStringLiteral("P")), -1);
}

TEST_F(WallWindow, DeleteAsksAndRemovesOnYesOnly)
{
    CurrentWall = 0;
    Wiersz(1, 9, QStringLiteral("0,1"));
    nazwa = QStringLiteral("Sciana");
    okno->SpeedButton2Click();
    // The preset just saved is selected, and deletion acts on the selected one.
    ASSERT_EQ(okno->ComboBox6->currentIndex(), 0);
    tak = false;
    okno->SpeedButton4Click();
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_EQ(NazwyPresetowScian().size(), 1);
    tak = true;
    okno->SpeedButton4Click();
    EXPECT_TRUE(NazwyPresetowScian().isEmpty());
    EXPECT_EQ(okno->ComboBox6->count(), 0);
    EXPECT_EQ(okno->ComboBox6->currentIndex(), -1);
    okno->SpeedButton4Click();  // nothing selected: no question
    // Still the two questions from the clicks with a preset selected.
    EXPECT_EQ(pytania.size(), 2);
}

TEST_F(WallWindow, TheRoomWindowsButtonOpensTheWallWindowForItsElement)
{
    Form55 = okno.get();
    // Queued before the click, because a window that runs its own event loop would keep the click
    // from returning; the loop delivers this call and Cancel closes the window.
    QMetaObject::invokeMethod(
        okno.get(), [this] { okno->BitBtn2Click(); }, Qt::QueuedConnection);
    okno48->SpeedButtonPrzegrodyClick(3);
    EXPECT_EQ(CurrentWall, 3);
    EXPECT_TRUE(okno->windowTitle().endsWith(QStringLiteral("W")));
    EXPECT_EQ(okno48->findChild<QPushButton*>(QStringLiteral("SpeedButton22"))->text(),
              QStringLiteral("DEFINIUJ PRZEGRODĘ"));
    EXPECT_TRUE(okno48->findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->isChecked());
    EXPECT_EQ(okno48->findChild<QLineEdit*>(QStringLiteral("Edit41"))->text(), QStringLiteral("0,15"));
    // Lookup goes by object name, so renaming a widget's object breaks it even if the member keeps
    // its name.
    for (const char* n : {"ComboBox6", "Edit25", "Edit26", "Label11", "RadioButton2", "SpeedButton4", "BitBtn2"})
        EXPECT_NE(okno->findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
}
