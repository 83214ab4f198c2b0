// The fitting catalogue and the fitting dialog driven through their handlers:
// each button lays the dialog out for its type (fields, defaults, lists, tag,
// name, captions), the modal show is intercepted, the catalogue takes its
// density from the basic air data, and the dialog's own plain actions.
#include "calculators/duct/fitting_record.h"
#include "calculators/ui/calculator_windows.h"
#include "core/language_table.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>
#include <vector>

using namespace calculators;

namespace {

// Fixture that owns the air data window, the catalogue and the dialog, and points the globals
// Form12, Form16 and Form17 at them. With the modal show replaced by a counter, a catalogue action
// returns as soon as the dialog is laid out, so a test can read its fields straight away.
class Catalogue : public ::testing::Test {
protected:
    std::unique_ptr<TForm12> air;
    std::unique_ptr<TForm16> katalog;
    std::unique_ptr<TForm17> dialog;
    int pokazane = 0;
    std::vector<QString> bledy;
    // The static handlers are copied while the fixture is constructed, before SetUp replaces them.
    // TearDown puts the copies back, since the replacements capture this fixture and must not
    // outlive it.
    decltype(TForm16::PokazModalnie) pokaz0 = TForm16::PokazModalnie;
    decltype(TForm15::Komunikat) komunikat0 = TForm15::Komunikat;

    void SetUp() override
    {
        // Form17 is read when the hook runs, not when it is installed, so the comparison holds
        // although the dialog is created further down.
        TForm16::PokazModalnie = [this](QDialog* d) {
            EXPECT_EQ(d, Form17);
            ++pokazane;
        };
        TForm15::Komunikat = [this](TForm15::Okno, const QString& t) { bledy.push_back(t); };
        air = std::make_unique<TForm12>();
        katalog = std::make_unique<TForm16>();
        dialog = std::make_unique<TForm17>();
        Form12 = air.get();
        Form16 = katalog.get();
        Form17 = dialog.get();
        // The chosen type and the edit flag are globals shared between tests, so both start from
        // "nothing chosen, not editing" here.
        duct::RodzajKsztaltki = 0;
        duct::EdycjaKsztaltki = false;
    }
    void TearDown() override
    {
        dialog.reset();
        katalog.reset();
        air.reset();
        TForm16::PokazModalnie = pokaz0;
        TForm15::Komunikat = komunikat0;
        // The language table is global too. Clearing these lines keeps the captions written by one
        // test out of the next one.
        for (int n : {1214, 1225, 1227}) core::TekstyJezyka[n].clear();
    }

    // Finds a child by its object name. The check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value; a missing name is reported before the
    // null pointer goes back to the caller.
    template <typename T>
    T* D(const QString& nazwa) const
    {
        T* w = dialog->findChild<T*>(nazwa);
        EXPECT_TRUE(w) << nazwa.toStdString();
        return w;
    }
    QLineEdit* E(int n) const { return D<QLineEdit>(QStringLiteral("Edit%1").arg(n)); }
    QComboBox* C(int n) const { return D<QComboBox>(QStringLiteral("ComboBox%1").arg(n)); }
    QLabel* Lb(int n) const { return D<QLabel>(QStringLiteral("Label%1").arg(n)); }
    static QStringList Items(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    // Calls the handler behind the buttons with a type number, which is not the same as a button
    // number: type 2 sits on SpeedButton3.
    void Typ(int rodzaj) { katalog->AkcjaRodzaju(rodzaj); }
    // What a type writes or shows in the dialog, to compare two runs.
    QStringList Stan() const
    {
        // One string per widget in findChildren order, with the window title last. The order is
        // the same for two runs over one dialog, so comparing the lists compares the widgets
        // pairwise.
        QStringList s;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            // The weight follows the length as it is written over the last fitting's sizes;
            // the dialog's activation computes it again from the final fields.
            if (w->objectName() == QStringLiteral("Edit24")) continue;
            // isHidden() tells what the layout asked for. isVisible() would be false for the
            // children here, because the dialog itself is not shown.
            QString t = w->objectName() + (w->isHidden() ? QStringLiteral(":h:") : QStringLiteral(":v:"));
            if (auto* e = qobject_cast<QLineEdit*>(w)) t += e->text();
            // Both the chosen text and the item list go in, because a type may rewrite one and
            // leave the other as it was.
            if (auto* c = qobject_cast<QComboBox*>(w)) t += c->currentText() + u'|' + Items(c).join(u';');
            if (auto* l = qobject_cast<QLabel*>(w)) t += l->text();
            if (auto* r = qobject_cast<QRadioButton*>(w)) t += r->isChecked() ? u'1' : u'0';
            s << t;
        }
        s << dialog->windowTitle();
        return s;
    }
};

TEST_F(Catalogue, ButtonsFollowTheirRowsAndTypesMapToButtonNumbers)
{
    EXPECT_EQ(katalog->windowTitle(), QStringLiteral("KSZTAŁTKI"));
    // ASSERT stops the test at a missing button, since SpeedButton pointers are used further down.
    for (int n = 1; n <= 40; ++n) ASSERT_TRUE(katalog->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(n))) << n;
    EXPECT_EQ(TForm16::PrzyciskRodzaju(2), 3);
    EXPECT_EQ(TForm16::PrzyciskRodzaju(9), 17);
    EXPECT_EQ(TForm16::PrzyciskRodzaju(26), 33);
    // The round trip over 1 to 40 proves that no two types share a button and that the two
    // conversions are inverses.
    for (int r = 1; r <= 40; ++r) EXPECT_EQ(TForm16::RodzajPrzycisku(TForm16::PrzyciskRodzaju(r)), r);
    EXPECT_TRUE(katalog->BitBtn1->isHidden());
    EXPECT_TRUE(katalog->Button1->isHidden());
    EXPECT_EQ(katalog->BitBtn2->text(), QStringLiteral("ANULUJ"));
    // A click is the button's action: type 2 from SpeedButton3.
    katalog->SpeedButton[3]->click();
    // The click goes through both steps: the button number is turned into a type, and the dialog
    // is asked for once.
    EXPECT_EQ(duct::RodzajKsztaltki, 2);
    EXPECT_EQ(pokazane, 1);
}

TEST_F(Catalogue, ElbowsShowTheirKindsAndKeepTheLengthHidden)
{
    // A leftover length that the type must overwrite. The field is hidden afterwards, so a stale
    // 777 would not be seen by the user.
    E(1)->setText(QStringLiteral("777"));
    Typ(2);
    EXPECT_TRUE(E(1)->isHidden());
    EXPECT_EQ(E(1)->text(), QStringLiteral("0"));
    // Index 0 and index -1 are both accepted, as the dialog reads "no choice" as item 0.
    EXPECT_LE(C(10)->currentIndex(), 0);
    EXPECT_FALSE(C(10)->isHidden());
    EXPECT_EQ(C(6)->currentText(), QStringLiteral("90"));
    EXPECT_EQ(Items(C(7)), QStringList({"0,5", "0,75", "1,0", "1,5", "2,0", "2,5"}));
    EXPECT_EQ(C(7)->currentText(), QStringLiteral("1,0"));
    EXPECT_EQ(pokazane, 1);

    // Type 11 follows type 2 on the same dialog, so this also shows that ComboBox10 is hidden
    // again when ComboBox11 takes its place.
    Typ(11);
    EXPECT_TRUE(E(1)->isHidden());
    EXPECT_TRUE(C(10)->isHidden());
    EXPECT_FALSE(C(11)->isHidden());
    EXPECT_EQ(Items(C(11)), QStringList({"ŁUK", "KOLANO"}));
    EXPECT_EQ(C(11)->currentIndex(), 0);
    EXPECT_EQ(Items(C(6)), QStringList({"30", "45", "60", "90"}));
}

TEST_F(Catalogue, AngleListsAreRefilledByTheTypesThatGiveThem)
{
    Typ(19);
    QStringList dziesiatki;
    // Eleven items, 10 to 110 in steps of 10, against the four or two that other types give.
    for (int a = 10; a <= 110; a += 10) dziesiatki << QString::number(a);
    EXPECT_EQ(Items(C(6)), dziesiatki);
    EXPECT_EQ(C(6)->currentText(), QStringLiteral("90"));
    EXPECT_TRUE(C(6)->isEnabled());
    // Run before type 1 on purpose: the short list "0", "15" is easy to tell apart, so the next
    // step shows that a type without a list of its own inherits the previous one.
    Typ(5);
    EXPECT_EQ(Items(C(6)), QStringList({"0", "15"}));
    EXPECT_EQ(C(6)->currentText(), QStringLiteral("15"));
    Typ(1);   // gives no angle list: the list stays, the angle is written "0"
    EXPECT_EQ(Items(C(6)), QStringList({"0", "15"}));
    EXPECT_EQ(C(6)->currentText(), QStringLiteral("0"));
}

TEST_F(Catalogue, OctaveCaptionsRowsAndGroupsFollowTheType)
{
    // Recognisable texts stand in for the translations, so the label shows which table line the
    // type took. They have to be set before the actions, which copy them into the dialog.
    core::TekstyJezyka[1214] = QStringLiteral("line 1214");
    core::TekstyJezyka[1225] = QStringLiteral("line 1225");
    core::TekstyJezyka[1227] = QStringLiteral("line 1227");
    for (int r = 1; r <= 40; ++r) {
        SCOPED_TRACE(r);
        Typ(23);   // a fan before, so the caption must be written back
        Typ(r);
        const char* linia = (r == 21 || r == 22) ? "line 1227" : (r == 23 || r == 24 || r == 40) ? "line 1214" : "line 1225";
        EXPECT_EQ(Lb(17)->text(), QString::fromLatin1(linia));
        // Edit33 and its label Label59 are shown together and only for these three types.
        const bool lw = r == 9 || r == 18 || r == 39;
        EXPECT_EQ(!E(33)->isHidden(), lw);
        EXPECT_EQ(!Lb(59)->isHidden(), lw);
        EXPECT_EQ(!D<QGroupBox>("GroupBox2")->isHidden(), r == 23 || r == 24 || r == 40);
        // The button's tool tip is the source of both the window title and the name field. The
        // type has to be converted to its button number first, or the tip of a neighbouring
        // fitting would be compared.
        const QString podpowiedz = katalog->SpeedButton[TForm16::PrzyciskRodzaju(r)]->toolTip();
        EXPECT_FALSE(podpowiedz.isEmpty());
        EXPECT_EQ(dialog->windowTitle(), podpowiedz);
        EXPECT_EQ(E(4)->text(), podpowiedz);
        // Fields the catalogue never hides.
        for (int n : {2, 3, 4, 5, 7, 10, 16, 25, 24}) EXPECT_FALSE(E(n)->isHidden()) << n;
        // Ten types hide the check box. A type added to the catalogue has to be placed on one side
        // or the other of this list.
        EXPECT_EQ(!D<QCheckBox>("CheckBox1")->isHidden(), r != 2 && r != 4 && r != 6 && r != 9 && r != 11 && r != 13 &&
                                                                r != 15 && r != 18 && r != 20 && r != 32);
    }
    // Two actions per pass, the fan and the type itself, over 40 types make 80 requests to show
    // the dialog.
    EXPECT_EQ(pokazane, 80);
}

TEST_F(Catalogue, TagsLossesAndSymbolsAreWrittenAsTheTableGives)
{
    struct Case { int rodzaj; const char* tag; };
    const Case tagi[] = {{1, "TUBE*"}, {36, "RECF"}, {26, "RECTFD*"}, {39, "SR*"}, {7, "SR*"}, {40, "FAN_C"},
                         {38, "RECRB"}, {21, "SILANCER_C"}};
    for (const Case& c : tagi) {
        Typ(c.rodzaj);
        EXPECT_EQ(E(5)->text(), QString::fromLatin1(c.tag)) << c.rodzaj;
    }
    // The order 4, 1, 2 matters: the tee writes β, the straight duct leaves it standing, and the
    // elbow replaces it with α. Without the tee just before it, the check after type 1 would prove
    // nothing.
    Typ(4);
    EXPECT_EQ(Lb(14)->text(), QStringLiteral("β"));
    EXPECT_EQ(C(12)->currentIndex(), 0);
    EXPECT_EQ(C(13)->currentIndex(), 0);
    EXPECT_EQ(C(1)->currentText(), QStringLiteral("160"));
    EXPECT_EQ(C(8)->currentText(), QStringLiteral("0")) << "a side the tee does not give";
    Typ(1);
    EXPECT_EQ(Lb(14)->text(), QStringLiteral("β")) << "a straight duct leaves the angle symbol";
    Typ(2);
    EXPECT_EQ(Lb(14)->text(), QStringLiteral("α"));

    Typ(27);   // damper: ζ 0.19
    // The radio button decides which loss field is open: button 2 enables Edit10 and closes Edit7,
    // button 1 does the reverse.
    EXPECT_TRUE(dialog->RadioButton[2]->isChecked());
    EXPECT_EQ(E(10)->text(), QStringLiteral("0,19"));
    EXPECT_TRUE(E(10)->isEnabled());
    EXPECT_FALSE(E(7)->isEnabled());
    Typ(31);   // heater: 50 Pa
    EXPECT_TRUE(dialog->RadioButton[1]->isChecked());
    EXPECT_EQ(E(7)->text(), QStringLiteral("50"));
    // The damper's 0,19 was in this field a moment ago, so the zero shows that the heater clears
    // the loss it does not use.
    EXPECT_EQ(E(10)->text(), QStringLiteral("0"));
    EXPECT_FALSE(E(10)->isEnabled());

    // Type 4 wrote 160 into this box earlier. A typed 999 that survives type 13 shows that this
    // type does not touch the box at all.
    C(1)->setEditText(QStringLiteral("999"));
    Typ(13);
    EXPECT_EQ(C(1)->currentText(), QStringLiteral("999")) << "the rectangular tee leaves the first diameter";
}

TEST_F(Catalogue, TheSameButtonTwiceGivesTheSameStateAndTheRoundGrilleKeepsItsOctaves)
{
    for (int r : {2, 4, 13, 19, 29, 39}) {
        Typ(r);
        // Running a type twice must change nothing: whatever the action reads from the dialog has
        // to give the same result after its own writes.
        const QStringList raz = Stan();
        Typ(r);
        EXPECT_EQ(Stan(), raz) << r;
    }
    // The sound power row is never computed: the round grille keeps it, other types clear it.
    E(40)->setText(QStringLiteral("7"));
    Typ(9);
    EXPECT_EQ(E(40)->text(), QStringLiteral("7"));
    Typ(1);
    EXPECT_EQ(E(40)->text(), QStringLiteral("0"));
}

TEST_F(Catalogue, EscapeClosesTheCatalogueAloneAndAMissingPictureStillOpensTheDialog)
{
    // A marker value that differs from the initial 0, so that a reset by Escape would show up.
    duct::RodzajKsztaltki = 7;
    katalog->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    // sendEvent delivers the key before it returns, so the window's state can be checked on the
    // next line without an event loop.
    QCoreApplication::sendEvent(katalog.get(), &esc);
    EXPECT_FALSE(katalog->isVisible());
    EXPECT_EQ(duct::RodzajKsztaltki, 7);
    EXPECT_EQ(pokazane, 0);

    Typ(1);
    EXPECT_FALSE(dialog->Image1->pixmap().isNull()) << "the shipped picture";
    // An empty data directory means that no picture can be found for the second run of the same
    // type.
    QTemporaryDir pusty;
    // The old value is put back before the checks and before the temporary directory goes away. An
    // empty result is restored by unsetting, because qgetenv gives the same empty array for a
    // variable that is not set.
    const QByteArray dane0 = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", pusty.path().toLocal8Bit());
    Typ(1);
    if (dane0.isEmpty()) qunsetenv("VYGRAF_DATA"); else qputenv("VYGRAF_DATA", dane0);
    // The first run left a picture in place, so a null pixmap shows that the old one is removed
    // rather than kept beside the wrong fitting.
    EXPECT_TRUE(dialog->Image1->pixmap().isNull());
    EXPECT_EQ(pokazane, 2);
    EXPECT_TRUE(bledy.empty());
}

TEST_F(Catalogue, DensityFollowsTheBasicAirData)
{
    // This fills the air window's fields; the catalogue's activation then reads the density from
    // Edit4 as text.
    air->BitBtn1Click();
    katalog->FormActivate();
    EXPECT_DOUBLE_EQ(GestoscPowietrzaKsztaltki, 1.199);
    air->Edit4->setText(QStringLiteral("abc"));
    // A text that is not a number yields one message and leaves the previous density in force, so
    // later calculations still have a usable value.
    katalog->FormActivate();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0], QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_DOUBLE_EQ(GestoscPowietrzaKsztaltki, 1.199);
}

// Only the dialog is needed here. gtest builds a new fixture for each test, so the initial values
// are read from a dialog that no catalogue action has touched.
class FittingDialog : public ::testing::Test {
protected:
    std::unique_ptr<TForm17> dialog = std::make_unique<TForm17>();
    static QStringList Items(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
};

TEST_F(FittingDialog, HasItsControlsWithTheirInitialTextsAndLists)
{
    struct Case { const char* nazwa; const char* tekst; };
    const Case edits[] = {{"Edit1", "0"}, {"Edit15", "50"}, {"Edit2", "0"}, {"Edit9", "0"}, {"Edit6", "0,15"},
                          {"Edit11", "0,63"}, {"Edit13", "7350"}, {"Edit12", "0"}, {"Edit14", "37"}, {"Edit33", "0"}};
    for (const Case& c : edits) EXPECT_EQ(dialog->findChild<QLineEdit*>(c.nazwa)->text(), QString::fromUtf8(c.tekst)) << c.nazwa;
    for (int n = 16; n <= 40; ++n)
        if (n != 24) { EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))) << n; }
    for (const char* n : {"Edit3", "Edit8", "Edit6", "Edit10"}) EXPECT_FALSE(dialog->findChild<QLineEdit*>(n)->isEnabled()) << n;
    for (int n = 1; n <= 14; ++n) {
        auto* c = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n));
        ASSERT_TRUE(c) << n;
        EXPECT_TRUE(c->isEditable()) << n;
        // These six boxes share a list of 42 sizes. Boxes 1 and 8 begin at 80 and the other four
        // at 50, while the last item, 8000, and the preset 100 are common to them.
        if (n == 1 || n == 2 || n == 4 || n == 5 || n == 8 || n == 9) {
            EXPECT_EQ(c->count(), 42) << n;
            EXPECT_EQ(c->itemText(0), (n == 1 || n == 8) ? QStringLiteral("80") : QStringLiteral("50")) << n;
            EXPECT_EQ(c->itemText(41), QStringLiteral("8000"));
            EXPECT_EQ(c->currentText(), QStringLiteral("100"));
        }
    }
    // Empty until something fills it, which is why the next test adds its own items first.
    EXPECT_EQ(dialog->ComboBox[10]->count(), 0);
    EXPECT_EQ(dialog->ComboBox[3]->currentText(), QStringLiteral("Stal ocynk"));
    EXPECT_EQ(dialog->ComboBox[13]->itemText(1), QStringLiteral("ŁĄCZENIE STRUG"));
    EXPECT_EQ(dialog->Label[16]->text(), QStringLiteral("Φ1"));
    EXPECT_EQ(dialog->Label[27]->text(), QStringLiteral("ζ   [-] "));
    // Three buttons are checked at the same time, so they must stay in separate exclusive groups.
    EXPECT_TRUE(dialog->RadioButton[1]->isChecked());
    EXPECT_TRUE(dialog->RadioButton[3]->isChecked());
    EXPECT_TRUE(dialog->RadioButton[5]->isChecked());
    EXPECT_TRUE(dialog->GroupBox2->isHidden());
    EXPECT_TRUE(dialog->Button1->isHidden());
    for (QLabel* s : dialog->ImageTrojnika) EXPECT_TRUE(s->isHidden());
    EXPECT_TRUE(dialog->findChild<QLabel*>("Label29"));
    EXPECT_TRUE(dialog->findChild<QLabel*>("Label48"));
    EXPECT_TRUE(dialog->findChild<QLabel*>("Label67"));
}

TEST_F(FittingDialog, ElbowKindRadioButtonsAndClosing)
{
    // The texts do not matter, as the handler works from the index; four items are enough to
    // select index 2.
    dialog->ComboBox[10]->addItems({"a", "b", "c", "d"});
    dialog->ComboBox[10]->setCurrentIndex(2);
    dialog->ComboBox10Change();
    // The third kind offers four values instead of six, yet 1,0 remains the preset.
    EXPECT_EQ(Items(dialog->ComboBox[7]), QStringList({"0,75", "1,0", "1,5", "2,0"}));
    EXPECT_EQ(dialog->ComboBox[7]->currentText(), QStringLiteral("1,0"));
    dialog->ComboBox[10]->setCurrentIndex(-1);   // no choice reads as item 0
    dialog->ComboBox10Change();
    EXPECT_EQ(dialog->ComboBox[7]->count(), 6);
    EXPECT_FALSE(dialog->Image1->pixmap().isNull());

    // click() runs the same path as a user's press, including the handler that swaps the enabled
    // field.
    dialog->RadioButton[2]->click();
    EXPECT_FALSE(dialog->Edit[7]->isEnabled());
    EXPECT_TRUE(dialog->Edit[10]->isEnabled());
    dialog->RadioButton[1]->click();
    EXPECT_TRUE(dialog->Edit[7]->isEnabled());
    EXPECT_FALSE(dialog->Edit[10]->isEnabled());

    // The flag is raised by hand because leaving the dialog without storing has to lower it. The
    // row loader acts only while it is set, so a leftover flag would carry over to the next
    // fitting.
    duct::EdycjaKsztaltki = true;
    dialog->show();
    dialog->BitBtn2->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(duct::EdycjaKsztaltki);
    duct::EdycjaKsztaltki = true;
    dialog->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(dialog.get(), &esc);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(duct::EdycjaKsztaltki);
    // Type 0 means that nothing has been chosen, so activation has nothing to lay out.
    duct::RodzajKsztaltki = 0;
    dialog->show();
    dialog->FormActivate();
    EXPECT_FALSE(dialog->isVisible()) << "no type chosen: the dialog closes";
}

}  // namespace
