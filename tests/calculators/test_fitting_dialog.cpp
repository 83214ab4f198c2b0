// The fitting dialog driven end to end from the sheet, offscreen: the sheet's
// add command, the catalogue's button, the dialog's activation and what the
// user types, its add action storing the row and the totals, the checks that
// keep the dialog open, an edit rewriting its row, a save and reopen, and the
// row loader in edit mode.
#include "duct_fixture.h"

#include "calculators/duct/fitting_calculation.h"
#include "calculators/duct/fitting_record.h"
#include "calculators/ui/calculator_windows.h"
#include "core/language_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using namespace calculators;
using namespace duct;

namespace {

// Fixture that replays a whole user session without an event loop. The sheet's command calls its
// modal hook, which presses a catalogue button; that action calls the next hook, which activates
// the dialog and runs the test's own steps. The calls are nested, so the row is stored or refused
// by the time the outermost command returns.
class FittingDialogFlow : public ducttest::DuctTable {
protected:
    std::unique_ptr<TForm12> air;
    std::unique_ptr<TForm15> sheet;
    std::unique_ptr<TForm16> katalog;
    std::unique_ptr<TForm17> dialog;
    // Kind of window, title and text of the messages from the dialog. Those from the sheet are
    // collected separately, so a test can tell which of the two refused.
    std::vector<std::tuple<TForm17::Okno, QString, QString>> komunikaty;
    std::vector<QString> komunikatyArkusza;
    std::function<void()> uzytkownik;  // what the user does in the open dialog
    // The type the user clicks in the catalogue. With 0 the hook returns at once, as if the
    // catalogue had been closed without a choice.
    int typ = 0;
    // Counts the dialog's finished signals, which tells a stored or cancelled fitting from one
    // whose checks kept the dialog open.
    int zamkniecia = 0;
    int pokazania = 0;
    QTemporaryDir dir;
    // Copies of the static handlers, taken before SetUp replaces them, so that TearDown can remove
    // the lambdas that capture this fixture.
    decltype(TForm15::Komunikat) komunikat15 = TForm15::Komunikat;
    decltype(TForm15::PokazModalnie) modalnie15 = TForm15::PokazModalnie;
    decltype(TForm15::WybierzPlik) wybierz15 = TForm15::WybierzPlik;
    decltype(TForm16::PokazModalnie) modalnie16 = TForm16::PokazModalnie;
    decltype(TForm17::Komunikat) komunikat17 = TForm17::Komunikat;

    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so its state is in place for as
        // long as the windows exist.
        DuctTable::SetUp();
        TForm15::Komunikat = [this](TForm15::Okno, const QString& t) { komunikatyArkusza.push_back(t); };
        TForm17::Komunikat = [this](TForm17::Okno o, const QString& tytul, const QString& t) {
            komunikaty.emplace_back(o, tytul, t);
        };
        // The sheet shows the catalogue, whose button the user clicks; the catalogue shows the dialog.
        TForm15::PokazModalnie = [this](QDialog* d) {
            // Only the catalogue is answered. Another modal window opened by the sheet returns
            // immediately and does nothing.
            if (d == Form16 && typ) katalog->AkcjaRodzaju(typ);
        };
        TForm16::PokazModalnie = [this](QDialog*) {
            ++pokazania;
            // Activation is called by hand because the dialog is not really shown here. It has to
            // come before the user's steps, which expect the fields to be filled for the chosen
            // type.
            dialog->FormActivate();
            if (uzytkownik) uzytkownik();
        };
        air = std::make_unique<TForm12>();
        sheet = std::make_unique<TForm15>();
        katalog = std::make_unique<TForm16>();
        dialog = std::make_unique<TForm17>();
        // The windows reach one another through these globals, so they must be set before the
        // first handler is called below.
        Form12 = air.get();
        Form15 = sheet.get();
        Form16 = katalog.get();
        Form17 = dialog.get();
        air->ObliczDanePowietrza();  // shows ρ 1,199 and ν 1,5E-5
        // This takes the density from the air window, so the air data has to be calculated first.
        katalog->FormActivate();
        QObject::connect(dialog.get(), &QDialog::finished, [this] { ++zamkniecia; });
        // Starts from an empty sheet; the rows, the chosen type and the running total are globals
        // that outlive a test.
        sheet->Noweobliczenia1Click();
        RodzajKsztaltki = 0;
        SumaStratArkusza = 0;
        // Short recognisable texts for the messages and button captions the tests compare. Without
        // them a failed check could not be told from another one.
        const std::pair<int, const char*> linie[] = {{596, "Vb > Vc"}, {663, "no length"}, {664, "no flow"},
                                                     {665, "no roughness"}, {666, "Add"}, {669, "Change"}};
        for (const auto& [n, t] : linie) core::TekstyJezyka[n] = QString::fromLatin1(t);
    }
    void TearDown() override
    {
        // The windows go while the hooks are still in place, so a message sent during destruction
        // would still find a handler.
        dialog.reset();
        katalog.reset();
        sheet.reset();
        air.reset();
        TForm15::Komunikat = komunikat15;
        TForm15::PokazModalnie = modalnie15;
        TForm15::WybierzPlik = wybierz15;
        TForm16::PokazModalnie = modalnie16;
        TForm17::Komunikat = komunikat17;
        for (int n : {596, 663, 664, 665, 666, 669}) core::TekstyJezyka[n].clear();
        DuctTable::TearDown();
    }

    // The sheet's add command with the user clicking type `rodzaj` and then doing `u`.
    void Dodaj(int rodzaj, std::function<void()> u)
    {
        // Both values stay set after the call, so pressing the sheet's button again without this
        // helper would repeat the same choice and the same steps.
        typ = rodzaj;
        uzytkownik = std::move(u);
        sheet->SpeedButton1Click();
    }
    // Types the flow and presses the add button.
    std::function<void()> Przeplyw(const char* vc)
    {
        // Returns the steps instead of running them, because they may only run once the dialog is
        // active. The text is captured as a pointer and must outlive the call, as the string
        // literals used here do.
        return [this, vc] {
            dialog->Edit[2]->setText(QString::fromLatin1(vc));
            dialog->BitBtn1->click();
        };
    }
    void Edytuj(int wiersz, std::function<void()> u)
    {
        // Selecting a row from code is followed by an explicit call of the list's click handler,
        // so that the sheet knows the row before the edit command starts. The type in typ is left
        // as the last Dodaj set it.
        uzytkownik = std::move(u);
        sheet->ListBox1->setCurrentRow(wiersz);
        sheet->ListBoxClick(sheet->ListBox1);
        sheet->Edytujksztatk1Click();
    }
    QString Pole(int slot, TPoleTekstu p) const { return Ksztaltki[slot].Tekst(p); }
    // Text of the latest message, or an empty string. Used as a failure note, it tells why a
    // fitting was not stored.
    QString Ostatni() const { return komunikaty.empty() ? QString() : std::get<2>(komunikaty.back()); }
};

TEST_F(FittingDialogFlow, ARoundDuctIsAppendedAndTheSheetsTotalsFollow)
{
    Dodaj(1, Przeplyw("300"));
    // Checked first, since a refused fitting would otherwise show up as a row of wrong fields.
    ASSERT_TRUE(komunikaty.empty()) << Ostatni().toStdString();
    ASSERT_EQ(IleKsztaltek, 1);
    EXPECT_EQ(zamkniecia, 1);
    // A stored fitting gives up the chosen type, whereas a refused one keeps it for another
    // attempt.
    EXPECT_EQ(RodzajKsztaltki, 0);
    // Φ100, 300 m³/h: 10,611 m/s; default length 2000; Re 70 738, 2442 steps to λ 0.02442:
    // 0.02442·20·1.199·10.611²/2 = 32.96 Pa; steel 0,63 mm of Φ100 × 2 m: 2.89 kg.
    const struct { TPoleTekstu pole; const char* tekst; } pola[] = {
        {pole::Lp, "0"}, {pole::Nazwa, "PROSTKA_OKRĄGŁA"}, {pole::Znacznik, "TUBE*"}, {pole::Dlugosc, "2000"},
        {pole::Srednica1, "100"}, {pole::PrzeplywC, "300"}, {pole::PredkoscC, "10,611"}, {pole::PredkoscB, "0"},
        {pole::Zeta, "0"}, {pole::StrataLiniowa, "32,96"}, {pole::StrataMiejscowa, "0"},
        {pole::StrataCalkowita, "32,96"}, {pole::SrednicaHydr1, "100"}, {pole::Rodzaj, "1"},
        {pole::Material, "Stal ocynk"}, {pole::Chropowatosc, "0,15"}, {pole::Masa, "2,9"},
        {pole::GruboscScianki, "0,63"}, {pole::Tlumienie(0), "-0,2"}, {pole::Tlumienie(7), "-0,5"},
        {pole::SzumWlasny(3), "40,2"}};
    for (const auto& p : pola) EXPECT_EQ(Pole(0, p.pole), QString::fromUtf8(p.tekst)) << p.tekst;
    EXPECT_EQ(sheet->Edit1->text(), QStringLiteral("32,96"));
    EXPECT_EQ(sheet->Sumy[1]->text(), QStringLiteral("2,9"));
    // Sumy[2] to Sumy[9] hold the attenuation of octaves 0 to 7, which is why the first octave's
    // -0,2 appears at index 2.
    EXPECT_EQ(sheet->Sumy[2]->text(), QStringLiteral("-0,2"));
    EXPECT_EQ(sheet->findChild<QListWidget*>(QStringLiteral("ListBox2"))->item(0)->text(),
              QString::fromUtf8("PROSTKA_OKRĄGŁA"));

    // A second duct adds to the running total.
    Dodaj(1, Przeplyw("300"));
    // Numbering starts at 0, so the second row has the number 1 while the count is 2.
    EXPECT_EQ(IleKsztaltek, 2);
    EXPECT_EQ(Pole(1, pole::Lp), QStringLiteral("1"));
    EXPECT_EQ(sheet->Edit1->text(), QStringLiteral("65,92")) << "the shown 32,96 plus 32,9646";
    EXPECT_EQ(sheet->Sumy[1]->text(), QStringLiteral("5,8"));

    // Saved and opened again, the rows are the same bytes.
    const QString plik = dir.filePath(QStringLiteral("kanal.moh"));
    // One path serves both saving and opening, as the hook ignores its arguments. TearDown puts
    // the real file choice back.
    TForm15::WybierzPlik = [plik](TForm15*, bool) { return plik; };
    // Copies are needed because the next step but one empties the rows they are compared with.
    const TRekordKsztaltki pierwszy = Ksztaltki[0], drugi = Ksztaltki[1];
    sheet->Zapiszobliczenia1Click();
    sheet->Noweobliczenia1Click();
    // An empty sheet between saving and opening proves that the two rows come from the file and
    // not from memory.
    ASSERT_EQ(IleKsztaltek, 0);
    sheet->Otwrzobliczenia1Click();
    ASSERT_EQ(IleKsztaltek, 2);
    EXPECT_EQ(Ksztaltki[0], pierwszy);
    EXPECT_EQ(Ksztaltki[1], drugi);
    EXPECT_EQ(sheet->Edit1->text(), QStringLiteral("65,92"));
}

TEST_F(FittingDialogFlow, FailedChecksKeepTheDialogOpenAndStoreNothing)
{
    struct Case { int rodzaj; const char *dlugosc, *vc; const char* komunikat; TForm17::Okno okno; };
    // An empty flow and a plain "0" are stopped by the flow check and give an information window.
    // "0,0" passes that check and fails in the arithmetic, which gives an error window. Type 2 has
    // its length hidden, so its empty length brings no length message and the calculation is
    // reached as well.
    const Case cases[] = {
        {1, "2000", "", "no flow", TForm17::Okno::Informacja},
        {1, "2000", "0", "no flow", TForm17::Okno::Informacja},
        {1, "", "300", "no length", TForm17::Okno::Informacja},
        {1, "2000", "0,0", "Floating point division by zero", TForm17::Okno::Blad},
        {2, "", "0,0", "Invalid floating point operation", TForm17::Okno::Blad},
    };
    for (const Case& c : cases) {
        // The messages are cleared per case because exactly one is expected from each attempt.
        komunikaty.clear();
        // Capturing by reference is enough, as the steps run before Dodaj returns and the case is
        // still alive.
        Dodaj(c.rodzaj, [&] {
            dialog->Edit[1]->setText(QString::fromLatin1(c.dlugosc));
            dialog->Edit[2]->setText(QString::fromLatin1(c.vc));
            dialog->BitBtn1->click();
        });
        ASSERT_EQ(komunikaty.size(), 1u) << c.komunikat;
        EXPECT_EQ(std::get<0>(komunikaty[0]), c.okno) << c.komunikat;
        EXPECT_EQ(std::get<2>(komunikaty[0]), QString::fromLatin1(c.komunikat));
        EXPECT_EQ(IleKsztaltek, 0) << c.komunikat;
        EXPECT_EQ(zamkniecia, 0) << "the dialog stays open: " << c.komunikat;
        // The type survives a refusal, so the user can correct the field and press the button
        // again in the same dialog.
        EXPECT_EQ(RodzajKsztaltki, c.rodzaj);
    }
    // The list still holds the last case, an arithmetic error. Its title differs from the one that
    // the field checks use further down.
    EXPECT_EQ(std::get<1>(komunikaty[0]), QStringLiteral("VY GRAF"));

    // The roughness check, and a tee whose branch carries more than the main.
    komunikaty.clear();
    Dodaj(1, [this] {
        dialog->Edit[6]->clear();
        Przeplyw("300")();
    });
    EXPECT_EQ(Ostatni(), QStringLiteral("no roughness"));
    EXPECT_EQ(std::get<1>(komunikaty.back()), QStringLiteral("VY GRAF info"));
    Dodaj(4, [this] {
        // The roughness cleared in the previous attempt is written back, so the tee is left with
        // one fault: a branch flow of 600 against a main flow of 500.
        dialog->Edit[6]->setText(QStringLiteral("0,15"));
        dialog->Edit[9]->setText(QStringLiteral("600"));
        Przeplyw("500")();
    });
    EXPECT_EQ(Ostatni(), QStringLiteral("Vb > Vc"));
    EXPECT_EQ(IleKsztaltek, 0);
    EXPECT_EQ(sheet->Edit1->text(), QStringLiteral("0"));
}

TEST_F(FittingDialogFlow, AFullSheetRefusesTheAdd)
{
    Dodaj(1, Przeplyw("300"));
    ASSERT_EQ(IleKsztaltek, 1);
    // The count is raised directly instead of adding hundreds of rows. Only the first slot really
    // holds a fitting.
    IleKsztaltek = MaksKsztaltek;
    // The sheet refuses at its own button; the dialog refuses too when reached another way.
    sheet->SpeedButton1Click();
    EXPECT_EQ(komunikatyArkusza.size(), 1u);
    // The earlier add has reset the type to 0, so one is chosen again before the dialog's own
    // button is tried. That way its refusal comes from the full sheet.
    RodzajKsztaltki = 1;
    dialog->BitBtn1Click();
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_TRUE(Ostatni().contains(QStringLiteral("500")));
    EXPECT_EQ(IleKsztaltek, MaksKsztaltek);
    // The count returns to the one row that exists, before the windows and the base fixture are
    // torn down.
    IleKsztaltek = 1;
}

TEST_F(FittingDialogFlow, DefaultLengthWallThicknessAndMassFollowTheFields)
{
    Dodaj(13, [this] {
        // The change handler runs after every box, as it would for a user who fills in one
        // dimension after another. The length and thickness checked below therefore come from the
        // final set of four.
        for (auto [n, t] : {std::pair{8, "500"}, {9, "300"}, {4, "400"}, {5, "200"}}) {
            dialog->ComboBox[n]->setEditText(QString::fromLatin1(t));
            dialog->ComboWymiaruChange();
        }
        EXPECT_EQ(dialog->Edit[1]->text(), QStringLiteral("700"));
        EXPECT_EQ(dialog->Edit[11]->text(), QStringLiteral("0,75"));
        // Decimal points typed become commas; the material fills in its defaults and the mass follows.
        dialog->Edit[12]->setText(QStringLiteral("2.5"));
        // No handler is called here: the replacement of the point happens while the text is being
        // set.
        EXPECT_EQ(dialog->Edit[12]->text(), QStringLiteral("2,5"));
        // Kept for the comparison after the material change. Only the fact that the mass moved is
        // checked, since the density drops from 7350 to 1430.
        const QString masa = dialog->Edit[24]->text();
        dialog->ComboBox[3]->setCurrentIndex(1);
        dialog->ComboBox3Change();
        EXPECT_EQ(dialog->Edit[6]->text(), QStringLiteral("0,007"));
        EXPECT_EQ(dialog->Edit[13]->text(), QStringLiteral("1430"));
        EXPECT_NE(dialog->Edit[24]->text(), masa);
        dialog->BitBtn2->click();
    });
    EXPECT_EQ(IleKsztaltek, 0);
    // A round duct Φ200 × 1000 of 0,63 mm steel weighs 2.9 kg, with 50 mm of wool 4.4 kg.
    Dodaj(1, [this] {
        dialog->CheckBox1->setChecked(false);
        // The dialog is the same object as in the step before, so the material and the insulation
        // are returned to steel and 0 before anything is weighed.
        dialog->ComboBox[3]->setCurrentIndex(0);
        dialog->ComboBox3Change();
        dialog->Edit[12]->setText(QStringLiteral("0"));
        dialog->ComboBox[1]->setEditText(QStringLiteral("200"));
        dialog->ComboWymiaruChange();
        dialog->Edit[1]->setText(QStringLiteral("1000"));
        // About π · 0.2 m · 1 m · 0.00063 m · 7350 kg/m³, which is 2.9 kg. The field is already up
        // to date after the length is typed, with no further call.
        EXPECT_EQ(dialog->Edit[24]->text(), QStringLiteral("2,9"));
        dialog->Edit[12]->setText(QStringLiteral("50"));
        EXPECT_EQ(dialog->Edit[24]->text(), QStringLiteral("4,4"));
        dialog->BitBtn2->click();
    });
    // The swirl diffuser and the roof fan have no body: 0 rather than the last fitting's mass.
    for (int rodzaj : {39, 40})
        Dodaj(rodzaj, [this, rodzaj] {
            // Read straight after activation, before anything is typed, so the value is what
            // opening the dialog itself left there.
            EXPECT_EQ(dialog->Edit[24]->text(), QStringLiteral("0")) << rodzaj;
            dialog->BitBtn2->click();
        });
}

TEST_F(FittingDialogFlow, ASilencerIsStoredWithNegativeAttenuation)
{
    Dodaj(21, [this] {
        // Typed as positive numbers for the eight octaves, in Edit16 to Edit23.
        const char* tl[] = {"5", "10", "15", "20", "25", "25", "20", "15"};
        for (int k = 0; k < 8; ++k) dialog->Edit[16 + k]->setText(QString::fromLatin1(tl[k]));
        // A dimension change keeps the typed row.
        dialog->ComboBox[1]->setEditText(QStringLiteral("160"));
        dialog->ComboWymiaruChange();
        // Edit20 is the fifth octave, typed as 25. A recalculation started by the new diameter
        // must not overwrite a silencer's own figures.
        EXPECT_EQ(dialog->Edit[20]->text(), QStringLiteral("25"));
        EXPECT_EQ(dialog->Edit[25]->text(), QStringLiteral("0"));
        Przeplyw("300")();
    });
    ASSERT_EQ(IleKsztaltek, 1) << Ostatni().toStdString();
    QStringList zapisane;
    for (int k = 0; k < 8; ++k) zapisane << Pole(0, pole::Tlumienie(k));
    // The sign is turned on storing, so that a silencer adds up with the other rows, whose
    // attenuation is negative too.
    EXPECT_EQ(zapisane.join(u' '), QStringLiteral("-5 -10 -15 -20 -25 -25 -20 -15"));
    EXPECT_EQ(sheet->Sumy[2]->text(), QStringLiteral("-5"));
    EXPECT_EQ(sheet->Sumy[9]->text(), QStringLiteral("-15"));
}

TEST_F(FittingDialogFlow, AnEditRewritesItsRowInPlace)
{
    for (int i = 0; i < 3; ++i) Dodaj(1, Przeplyw("300"));
    ASSERT_EQ(IleKsztaltek, 3);
    // Taken before the edit, because the new total is worked out from this shown and rounded
    // figure.
    const QString przed = sheet->Edit1->text();
    Edytuj(1, [this] {
        EXPECT_EQ(dialog->BitBtn1->text(), QStringLiteral("Change"));
        EXPECT_FALSE(dialog->CheckBox1->isChecked());
        EXPECT_EQ(dialog->Edit[2]->text(), QStringLiteral("300")) << "the row's values, not the defaults";
        dialog->Edit[1]->setText(QStringLiteral("1000"));
        dialog->BitBtn1->click();
    });
    EXPECT_EQ(IleKsztaltek, 3);
    EXPECT_EQ(Pole(1, pole::Lp), QStringLiteral("1"));
    EXPECT_EQ(Pole(1, pole::Dlugosc), QStringLiteral("1000"));
    // Half the length gives half the loss: 32.9646 / 2 = 16.4823, stored as 16,48.
    EXPECT_EQ(Pole(1, pole::StrataCalkowita), QStringLiteral("16,48"));
    // The row after the edited one keeps its length, so the edit neither shifted nor overwrote its
    // neighbour.
    EXPECT_EQ(Pole(2, pole::Dlugosc), QStringLiteral("2000"));
    EXPECT_EQ(przed, QStringLiteral("98,88"));
    // The old row's stored loss is taken off and the new unrounded one is added: 98.88 - 32.96 +
    // 16.4823 = 82.4023. Rounded to two places it is shown without the trailing zero.
    EXPECT_EQ(sheet->Edit1->text(), QStringLiteral("82,4")) << "98,88 - 32,96 + 16,4823";
    EXPECT_FALSE(EdycjaKsztaltki);
}

TEST_F(FittingDialogFlow, AnEditedGrilleKeepsItsAdditionalLossInPa)
{
    Dodaj(9, [this] {
        // The first button selects a loss in Pa and opens Edit7; it has to be pressed before the
        // value is typed for the loss to be taken from that field.
        dialog->RadioButton[1]->click();
        dialog->Edit[7]->setText(QStringLiteral("7,5"));
        Przeplyw("300")();
    });
    ASSERT_EQ(IleKsztaltek, 1) << Ostatni().toStdString();
    EXPECT_EQ(Pole(0, pole::StrataDodatkowa), QStringLiteral("7,5"));
    Edytuj(0, [this] {
        // The button must come back together with the number. With the other one checked, 7,5
        // would no longer be the loss in use.
        EXPECT_TRUE(dialog->RadioButton[1]->isChecked());
        EXPECT_EQ(dialog->Edit[7]->text(), QStringLiteral("7,5"));
        dialog->BitBtn2->click();
    });
}

TEST_F(FittingDialogFlow, TheRowLoaderSelectsTeeItemsByTheirWordsOnlyInEditMode)
{
    // The row is written straight into the table, past the dialog, so the stored words can be
    // chosen freely.
    ducttest::Ksztaltka(0, QStringLiteral("Trójnik"), QStringLiteral("5"));
    Ksztaltki[0].UstawTekst(pole::Rodzaj, QStringLiteral("4"));
    Ksztaltki[0].UstawTekst(pole::Przelot, QStringLiteral("BRANCH"));
    Ksztaltki[0].UstawTekst(pole::Strugi, QStringLiteral("CONVERTING"));
    Ksztaltki[0].UstawTekst(pole::PrzeplywB, QStringLiteral("120"));
    // The list is rebuilt from the table first, as the row can be selected only once the sheet
    // shows it.
    sheet->RefreshAfterDataChange();
    sheet->ListBox1->setCurrentRow(0);
    sheet->ListBoxClick(sheet->ListBox1);
    // Takes the index as well as the text of each box, since an editable box can show a word
    // without having that item selected.
    const auto stan = [this] {
        QStringList s;
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>()) s << e->objectName() + u'=' + e->text();
        for (QComboBox* c : dialog->findChildren<QComboBox*>())
            s << c->objectName() + u'=' + c->currentText() + u'#' + QString::number(c->currentIndex());
        return s;
    };
    const QStringList poczatek = stan();
    WczytajKsztaltkeDoOkna();
    EXPECT_EQ(stan(), poczatek) << "without the edit flag nothing changes";

    EdycjaKsztaltki = true;
    WczytajKsztaltkeDoOkna();
    // The row stores fixed words and the box shows its own: BRANCH selects item 1, ODGAŁĘŹIENIE,
    // and CONVERTING selects item 1 of the next box.
    EXPECT_EQ(dialog->ComboBox[12]->currentIndex(), 1);
    EXPECT_EQ(dialog->ComboBox[12]->currentText(), QString::fromUtf8("ODGAŁĘŹIENIE"));
    EXPECT_EQ(dialog->ComboBox[13]->currentIndex(), 1);
    EXPECT_EQ(dialog->Edit[9]->text(), QStringLiteral("120"));
    EXPECT_EQ(dialog->Edit[4]->text(), QString::fromUtf8("Trójnik"));
    const QStringList raz = stan();
    WczytajKsztaltkeDoOkna();
    EXPECT_EQ(stan(), raz) << "twice equals once";

    // An unknown word leaves no item selected but is still shown, which works because the box is
    // editable.
    Ksztaltki[0].UstawTekst(pole::Przelot, QStringLiteral("branch"));
    WczytajKsztaltkeDoOkna();
    EXPECT_EQ(dialog->ComboBox[12]->currentIndex(), -1) << "the words are exact and case-sensitive";
    EXPECT_EQ(dialog->ComboBox[12]->currentText(), QStringLiteral("branch"));
    // The test raised this global itself, without a dialog action that would lower it again.
    EdycjaKsztaltki = false;
}

TEST_F(FittingDialogFlow, AFlowLeftThatIsNotANumberEndsTheCatalogueAction)
{
    // The text is left in the field before the catalogue is used. The type's action reads it while
    // laying out the dialog, so the failure comes before the dialog would be shown.
    dialog->Edit[2]->setText(QStringLiteral("12a"));
    // nullptr becomes an empty function, which the hook skips, so the dialog is activated and
    // nothing is typed.
    Dodaj(1, nullptr);
    EXPECT_EQ(pokazania, 0) << "the dialog does not open";
    EXPECT_EQ(Ostatni(), QStringLiteral("'12a' is not a valid floating point value"));
    dialog->Edit[2]->setText(QStringLiteral("12"));
    Dodaj(1, nullptr);
    // The same action works once the number is valid, so the earlier failure left nothing behind
    // that blocks it.
    EXPECT_EQ(pokazania, 1);
}

TEST_F(FittingDialogFlow, AnEmptyBranchFlowIsStoredAsZero)
{
    Dodaj(4, [this] {
        // Unlike the main flow, which is refused when empty, a missing branch flow counts as no
        // flow: the tee is stored with 0 for both the branch flow and its velocity.
        dialog->Edit[9]->clear();
        Przeplyw("300")();
    });
    ASSERT_EQ(IleKsztaltek, 1) << Ostatni().toStdString();
    EXPECT_EQ(Pole(0, pole::PrzeplywB), QStringLiteral("0"));
    EXPECT_EQ(Pole(0, pole::PredkoscB), QStringLiteral("0"));
}

}  // namespace
