// The pool window and the water-surface window driven through their handlers:
// every control by objectName with its start text, the calculation from the
// button and from each input's change, the marks of the governing flow, the
// attraction boxes, the pool kinds after the relabelling, the report file and
// its dialog, the wheel, and the chart picture hidden while a window is open.
#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation_window_fixture.h"
#include "core/language_table.h"
#include "platform/qstring_print.h"
#include "shell/ui/image_cache.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>

using namespace calculators;

namespace {

// Reads the window by control name, as a user would see it. The results and the marks are compared
// as texts, so an empty field and a missing mark are expected values of their own.
class PoolWindow : public OknoWentylacji<TForm18> {
protected:
    QString Tekst(const char* nazwa) const
    {
        auto* e = okno->findChild<QLineEdit*>(QString::fromLatin1(nazwa));
        // A missing control gives "?" and not an empty text, so it cannot pass for an emptied
        // result.
        return e ? e->text() : QStringLiteral("?");
    }
    QStringList Wyniki() const
    {
        QStringList w;
        // The sequence matches the result list of the engine's test, so the same eleven expected
        // texts can be used for the window.
        for (const char* n : {"Edit30", "Edit31", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26",
                              "Edit27", "Edit32"})
            w << Tekst(n);
        return w;
    }
    QString Znacznik() const
    {
        // isVisibleTo asks whether the label would be visible if the window were, so the marks can
        // be checked without showing it.
        const bool l60 = okno->Label60->isVisibleTo(okno.get()), l61 = okno->Label61->isVisibleTo(okno.get());
        // Two marks at once get a word of their own, so that a mark which was not taken down fails
        // the comparison.
        return l60 && l61 ? QStringLiteral("both") : l60 ? QStringLiteral("V") : l61 ? QStringLiteral("Vo") : QString();
    }
    static void Przewin(QWidget* w, int delta)
    {
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and passes through event filters, so a window that intercepts
        // the wheel over its controls is tested the same way as with a real mouse.
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(PoolWindow, EveryControlStartsWithItsDesignText)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("OBLICZANIE BASENÓW WG. VDI 2089"));
    // Edit32 starts with 15, although the start data calculate to 7. It is a design text that the
    // first calculation replaces, not a result.
    const std::pair<const char*, const char*> pola[] = {
        {"Edit1", "312,5"}, {"Edit2", "28"},  {"Edit3", "30"},  {"Edit4", "52,66"}, {"Edit5", "101300"},
        {"Edit28", "30"},   {"Edit29", "45"}, {"Edit18", "0,15"}, {"Edit16", "0"},  {"Edit17", "25"},
        {"Edit19", "0"},    {"Edit30", ""},   {"Edit31", ""},   {"Edit20", ""},     {"Edit27", ""},
        {"Edit32", "15"}};
    for (const auto& [n, t] : pola) EXPECT_EQ(Tekst(n), QString::fromUtf8(t)) << n;
    EXPECT_TRUE(okno->Edit30->isReadOnly());
    EXPECT_TRUE(okno->Edit31->isReadOnly());
    EXPECT_FALSE(okno->Edit24->isReadOnly());
    // The pool kind shows its first entry's text with nothing chosen.
    EXPECT_EQ(okno->ComboBox1->count(), 4);
    EXPECT_EQ(okno->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(okno->ComboBox1->placeholderText(), QStringLiteral("PRYWATNY"));
    EXPECT_EQ(okno->ComboBox1->itemText(1), QStringLiteral("PŁYWACKI"));
    EXPECT_TRUE(okno->ComboBox2->isEditable());
    EXPECT_EQ(okno->ComboBox2->count(), 7);
    EXPECT_EQ(okno->ComboBox2->currentText(), QStringLiteral("1"));
    const char* atrakcje[] = {"Dzika rzeka", "Gejzer powietrzny denny", "Gejzer wodny denny", "Grzybek", "Kurtyna wodna",
                              "Leżanka do masażu", "Maszyna pływacka", "Zjeżdżalnia", "Wanna do hydromasażu", "Natrysk"};
    // Box and count are tied by their numbers: CheckBox1 goes with Edit6 and CheckBox10 with
    // Edit15. The count stays locked at 0 until its box is ticked.
    for (int i = 0; i < 10; ++i) {
        auto* b = okno->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i + 1));
        auto* e = okno->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 6));
        // Both pointers are used just below, so a missing control has to end the test here.
        ASSERT_TRUE(b && e) << i;
        EXPECT_EQ(b->text(), QString::fromUtf8(atrakcje[i]));
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(e->text(), QStringLiteral("0"));
        EXPECT_FALSE(e->isEnabled());
    }
    // The labels beside an input are named after it, with Symbol for its sign and Jednostka for
    // its unit, so a label attached to the wrong field is found by name.
    SprawdzPodpisy({{"GroupBox1", "DANE"},           {"GroupBox2", "LUSTRO BASENU"},   {"GroupBox3", "ATRAKCJE WODNE"},
                    {"GroupBox4", "MOKRE POSADZKI"}, {"GroupBox6", "NAWIEW NA OKNA"},  {"GroupBox5", "WYNIKI OBLICZEŃ"},
                    {"Label60", "<--Ilość wymiarująca"}, {"Label61", "<--Ilość wymiarująca"}, {"Button1", "OBLICZ"},
                    {"Button2", "EKSPORTUJ WYNIKI"}, {"BitBtn1", "Zamknij"},       {"SymbolEdit1", "Fl"},
                    {"JednostkaEdit1", "m2"},        {"SymbolEdit5", "po"},        {"JednostkaEdit18", "m/s"},
                    {"SymbolEdit16", "Fmp"},         {"SymbolComboBox2", "Hs"},    {"JednostkaEdit6", "mb"},
                    {"JednostkaEdit7", "szt."},      {"JednostkaEdit14", "m2"},    {"SymbolEdit24", "V"},
                    {"JednostkaEdit25", "m3/h"},     {"SymbolEdit32", "E"},        {"JednostkaEdit27", "kW"}});
    EXPECT_EQ(okno->Label61->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(okno->Label60->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Label61->isVisibleTo(okno.get()));
    // The memo receives the report text on export and is not meant to be seen.
    EXPECT_FALSE(okno->Memo1->isVisibleTo(okno.get()));
    auto* naglowek = okno->findChild<TImage*>(QStringLiteral("Image1"));
    ASSERT_TRUE(naglowek);
    EXPECT_FALSE(naglowek->pixmap().isNull());
    // Every control the relabelling names is there.
    for (const char* n : {"Label1", "Label34", "Label2", "Label4", "Label37", "Label52", "Label56", "Label57", "Label62",
                          "Label24", "Label25", "Label31", "Label32", "Label64", "Label66", "Label11", "Label13", "Label33",
                          "Label38", "Label39", "Label40", "Label41", "Label42", "Label68"})
        EXPECT_TRUE(okno->findChild<QLabel*>(QString::fromLatin1(n))) << n;
}

// Opening the window leaves the results empty, so the design texts do not calculate themselves;
// the button does it with the same eleven texts as the engine test.
TEST_F(PoolWindow, OpeningComputesNothingAndTheButtonGivesTheWorkedHall)
{
    okno->show();
    EXPECT_EQ(Tekst("Edit20"), QString());
    okno->Button1->click();
    EXPECT_EQ(Wyniki(), QStringList({"14", "11,92", "24,3", "0", "0", "24,3", "10124,1", "0", "17,2", "-3,9", "7"}));
    EXPECT_EQ(Znacznik(), QStringLiteral("V"));
    okno->ComboBox1->setCurrentIndex(1);
    // The handler is called directly, so the result does not depend on which signal of the combo
    // box is connected to it.
    okno->ComboBox1Change();
    EXPECT_EQ(Tekst("Edit32"), QStringLiteral("21"));
    EXPECT_EQ(Tekst("Edit20"), QStringLiteral("72,8"));
    EXPECT_TRUE(bledy.empty());
}

// The language table is global, so the five entries are changed for this test and put back at its
// end. The checks in between are EXPECT and not ASSERT: an ASSERT would return early and leave the
// English texts for the tests that follow.
TEST_F(PoolWindow, RelabellingRefillsThePoolKindsWithAFifth)
{
    const QString stare[5] = {core::TekstyJezyka[1657], core::TekstyJezyka[1658], core::TekstyJezyka[1659],
                              core::TekstyJezyka[1660], core::TekstyJezyka[1661]};
    const char* nowe[5] = {"PRIVATE", "SPORTS", "LEISURE", "WITH ATTRACTIONS", "WITH WAVES"};
    for (int i = 0; i < 5; ++i) core::TekstyJezyka[1657 + i] = QString::fromLatin1(nowe[i]);
    // A kind is chosen first so that the reset to -1 by the refill can be observed.
    okno->ComboBox1->setCurrentIndex(2);
    okno->WypelnijRodzajeBasenu();
    EXPECT_EQ(okno->ComboBox1->count(), 5);
    EXPECT_EQ(okno->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(okno->ComboBox1->placeholderText(), QStringLiteral("PRIVATE"));
    // The fifth kind exists only after the refill; the engine answers index 4 with 50.
    okno->ComboBox1->setCurrentIndex(4);
    okno->ComboBox1Change();
    EXPECT_EQ(Tekst("Edit32"), QStringLiteral("50"));
    for (int i = 0; i < 5; ++i) core::TekstyJezyka[1657 + i] = stare[i];
}

// The button is not pressed here: changing the height or the length recalculates by itself. 60 m
// at 200 per metre is 12000, above the hall's 10124,1, so the mark moves to Vo.
TEST_F(PoolWindow, GlazingAirMarksTheLargerFlow)
{
    okno->ComboBox2->setEditText(QStringLiteral("2"));
    okno->Edit19->setText(QStringLiteral("60"));
    EXPECT_EQ(Tekst("Edit25"), QStringLiteral("12000"));
    EXPECT_EQ(Znacznik(), QStringLiteral("Vo"));
    // Each mark stands beside its own flow.
    okno->show();
    // Lets the layout settle first; positions read before that would not be the final ones.
    QCoreApplication::processEvents();
    // Vertical centre in window coordinates, so widgets with different parents can be compared.
    // The 4 pixels allow for label and field of different heights.
    const auto srodek = [](QWidget* w) { return w->mapTo(w->window(), w->rect().center()).y(); };
    EXPECT_NEAR(srodek(okno->Label61), srodek(okno->Edit25), 4);
    // The length is still 60, so the empty height alone removes the glazing air and hands the mark
    // back to V.
    okno->ComboBox2->setEditText(QString());
    EXPECT_EQ(Tekst("Edit25"), QStringLiteral("0"));
    EXPECT_EQ(Znacznik(), QStringLiteral("V"));
    QCoreApplication::processEvents();
    EXPECT_NEAR(srodek(okno->Label60), srodek(okno->Edit24), 4);
    okno->ComboBox2->setEditText(QStringLiteral("2,5"));
    okno->Edit19->setText(QStringLiteral("1"));
    EXPECT_EQ(Tekst("Edit25"), QStringLiteral("225"));
}

// Ticking unlocks the count but adds nothing while it is 0; a count of 2 then gives 2 · 3 = 6 and
// a total of 24,3 + 6 = 30,3. Unticking locks the field and also sets it back to 0, so ticking
// again starts from nothing.
TEST_F(PoolWindow, AnAttractionCountsOnlyWhileTicked)
{
    QCheckBox* grzybek = okno->CheckBox[3];
    // The box at index 3 belongs to Edit9, by the same offset of six as in the design test.
    QLineEdit* ile = okno->findChild<QLineEdit*>(QStringLiteral("Edit9"));
    grzybek->click();
    EXPECT_TRUE(ile->isEnabled());
    EXPECT_EQ(Tekst("Edit21"), QStringLiteral("0"));
    ile->setText(QStringLiteral("2"));
    EXPECT_EQ(Tekst("Edit21"), QStringLiteral("6"));
    EXPECT_EQ(Tekst("Edit23"), QStringLiteral("30,3"));
    grzybek->click();
    EXPECT_FALSE(ile->isEnabled());
    EXPECT_EQ(ile->text(), QStringLiteral("0"));
    EXPECT_EQ(Tekst("Edit21"), QStringLiteral("0"));
}

// While typing, an unreadable number is normal, so the window empties what can no longer be right
// and stays quiet. Pressing the button is a request for an answer, and there the same text brings
// a message.
TEST_F(PoolWindow, HalfTypedNumberEmptiesTheResultsQuietlyAndTheButtonNamesTheField)
{
    okno->Button1Click();
    okno->Edit1->setText(QStringLiteral("-"));
    // Eight of the eleven results are cleared, and the mark goes with them.
    for (const char* n : {"Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27"})
        EXPECT_EQ(Tekst(n), QString()) << n;
    EXPECT_EQ(Tekst("Edit30"), QStringLiteral("14"));  // the moisture contents and E stay
    EXPECT_EQ(Tekst("Edit32"), QStringLiteral("7"));
    EXPECT_EQ(Znacznik(), QString());
    EXPECT_TRUE(bledy.empty());
    okno->Edit1->setText(QStringLiteral("-5"));  // a negative area gives a negative V: the glazing air governs
    EXPECT_EQ(Znacznik(), QStringLiteral("Vo"));
    // The next readable text fills the results again without the button.
    okno->Edit1->setText(QStringLiteral("5"));
    EXPECT_FALSE(Tekst("Edit20").isEmpty());
    EXPECT_EQ(Znacznik(), QStringLiteral("V"));
    okno->Edit1->setText(QStringLiteral("abc"));
    EXPECT_TRUE(bledy.empty());
    okno->Button1->click();
    // bledy[0] is read below, so the test must stop if nothing was reported. The message has to
    // carry the typed text, the control's name and the field's description.
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_TRUE(bledy[0].contains(QStringLiteral("'abc'")));
    EXPECT_TRUE(bledy[0].contains(QStringLiteral("Edit1")));
    EXPECT_TRUE(bledy[0].contains(QStringLiteral("Powierzchnia lustra wody")));
}

// Unlike unreadable text, a calculation that fails reports at once, even from a change of input,
// and keeps the previous results and mark.
TEST_F(PoolWindow, SupplyAirAsMoistAsTheHallShowsTheErrorAndChangesNothing)
{
    okno->Button1Click();
    const QStringList przed = Wyniki();
    // Both temperatures are 30 °C in the start data, so equal humidity makes the moisture contents
    // equal and the divisor zero.
    okno->Edit29->setText(QStringLiteral("52,66"));  // supply at the hall's state
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0], QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(Wyniki(), przed);
    EXPECT_EQ(Znacznik(), QStringLiteral("V"));
}

// Replaces the two static hooks, the file choice and the opening of the document, so a test can
// run an export without a dialog or another program. They belong to the class and outlive the
// window, so TearDown has to put them back.
class PoolReportWindow : public PoolWindow {
protected:
    QTemporaryDir katalog;
    QString plik;
    std::vector<QUrl> otwarte;
    // Taken when the fixture is constructed, before SetUp overwrites the hooks.
    decltype(TForm18::WybierzPlikRaportu) wybierz0 = TForm18::WybierzPlikRaportu;
    decltype(TForm18::OtworzDokument) otworz0 = TForm18::OtworzDokument;
    void SetUp() override
    {
        PoolWindow::SetUp();
        plik = katalog.filePath(QStringLiteral("basen.txt"));
        // The path is read when the hook is called, so a test can change plik after SetUp; an
        // empty path plays the cancelled dialog.
        TForm18::WybierzPlikRaportu = [this](TForm18*) { return plik; };
        TForm18::OtworzDokument = [this](const QUrl& u) { otwarte.push_back(u); };
    }
    void TearDown() override
    {
        TForm18::WybierzPlikRaportu = wybierz0;
        TForm18::OtworzDokument = otworz0;
        PoolWindow::TearDown();
    }
};

// Follows one export to its end: the bytes in the file, the memo's text and the document handed
// over for opening.
TEST_F(PoolReportWindow, WritesTheWholeReportInWindows1250AndOpensIt)
{
    QWidget glowne;
    ObrazGlownego(glowne);
    // The title of the main window becomes the report's third line.
    glowne.setWindowTitle(QStringLiteral("VY GRAF - hala.vyc"));
    // Exporting to another folder must leave the working folder as it was; the report dialog
    // starts there.
    const QString folder = QDir::currentPath();
    okno->CheckBox[3]->click();
    okno->Button1Click();
    okno->Button2Click();
    EXPECT_EQ(QDir::currentPath(), folder);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("\r\n\r\n   VY GRAF - hala.vyc\r\n"));
    // The literal is split because C is a hexadecimal digit: written in one piece, the escape
    // would take in the letters after it.
    EXPECT_TRUE(b.contains("   DANE WEJ\x8C" "CIOWE:\r\n"));
    EXPECT_TRUE(b.contains("312,5           m2\r\n"));
    EXPECT_TRUE(b.contains("     GRZYBEK"));
    EXPECT_FALSE(b.contains("DZIKA RZEKA"));
    EXPECT_TRUE(b.endsWith("7          \r\n"));
    // Equal counts mean that no line ends in a bare line feed.
    EXPECT_EQ(b.count("\r\n"), b.count("\n"));
    EXPECT_TRUE(okno->Memo1->toPlainText().contains(QStringLiteral("WYNIKI OBLICZEŃ:")));
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0], QUrl::fromLocalFile(plik));
}

// Cancelling is not an error, so it leaves no file, no message and nothing opened. A failed write
// is one, and gives exactly one message.
TEST_F(PoolReportWindow, CancelOrAFailedWriteOpensNothing)
{
    plik.clear();
    okno->Button2Click();
    EXPECT_TRUE(QDir(katalog.path()).isEmpty());
    EXPECT_TRUE(otwarte.empty());
    EXPECT_TRUE(bledy.empty());
    // The folder brak does not exist, so the file cannot be created.
    plik = katalog.filePath(QStringLiteral("brak/basen.txt"));
    okno->Button2Click();
    EXPECT_TRUE(otwarte.empty());
    EXPECT_EQ(bledy.size(), 1u);
}

TEST_F(PoolWindow, ReportDialogSavesTxtInTheCurrentFolderAndAsksBeforeReplacing)
{
    // The pointer deletes the dialog at the end of the test, while its parent window still exists.
    // Qt then removes it from the parent's children, so it is not deleted twice.
    std::unique_ptr<QFileDialog> d(TForm18::UtworzDialogRaportu(okno.get()));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    // With the native dialog these settings would depend on the desktop.
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Tabela przemian *.txt (*.txt)")});
    EXPECT_EQ(d->directory().absolutePath(), QDir::current().absolutePath());
}

// The bar moves by a third of the wheel's delta, in whole steps: -120 gives 40, -60 another 20,
// and +30 takes 10 back. Over a combo box the wheel would normally change the entry; here it must
// scroll instead.
TEST_F(PoolWindow, WheelAnywhereScrollsTheInputsAndChangesNoChoice)
{
    // Kept low so that the inputs do not fit and the bar has a range.
    okno->resize(900, 300);
    okno->show();
    QCoreApplication::processEvents();
    QScrollBar* pasek = okno->ScrollBox1->verticalScrollBar();
    // With less range the bar would stop at its end and the values below would fail for the wrong
    // reason.
    ASSERT_GT(pasek->maximum(), 100);
    okno->FormMouseWheel(-120);
    EXPECT_EQ(pasek->value(), 40);
    Przewin(okno->ComboBox2, -60);
    EXPECT_EQ(pasek->value(), 60);
    EXPECT_EQ(okno->ComboBox2->currentText(), QStringLiteral("1"));
    Przewin(okno->Edit24, 30);
    EXPECT_EQ(pasek->value(), 50);
    okno->FormMouseWheel(-2);  // less than a third of a step: no move
    EXPECT_EQ(pasek->value(), 50);
}

// reject is what Escape calls in a Qt dialog, so closing by that route must bring the picture back
// as well.
TEST_F(PoolWindow, HidesTheChartPictureWhileOpenAndEscapeCloses)
{
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->show();
    // isHidden looks at the widget's own state. The main window is not shown in this test, so
    // isVisible would be false in either case.
    EXPECT_TRUE(obraz->isHidden());
    okno->reject();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(obraz->isHidden());
}

// The window keeps its inputs and results in arrays, so this fixture works by position, in the
// same order as the engine.
class WaterSurfaceWindow : public OknoWentylacji<TForm11> {
protected:
    void Dane(std::initializer_list<const char*> t)
    {
        int i = 0;
        // Texts go in from the first input on; a shorter list leaves the remaining fields as they
        // are, and a longer one would run past the inputs.
        for (const char* s : t) okno->Dane[i++]->setText(QString::fromLatin1(s));
    }
    QStringList Wyniki() const
    {
        QStringList w;
        for (QLineEdit* e : okno->Wyniki) w << e->text();
        return w;
    }
};

TEST_F(WaterSurfaceWindow, EveryControlStartsWithItsDesignText)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("ZYSKI OD POW. WODY (NAWROCKI, LIPSKA)"));
    // Edit1 to Edit6 are the inputs and Edit7 to Edit22 the sixteen results. The pressure in Edit4
    // is the one field with a start text.
    for (int n = 1; n <= 22; ++n) {
        auto* e = okno->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->text(), n == 4 ? QStringLiteral("101300") : QString()) << n;
        EXPECT_FALSE(e->toolTip().isEmpty()) << n;
    }
    EXPECT_EQ(okno->findChild<QLineEdit*>(QStringLiteral("Edit9"))->toolTip(),
              QStringLiteral("Temperatura punktu rosy powietrza w pomieszczeniu"));
    SprawdzPodpisy({{"GroupBox1", "DANE OBLICZENIOWE"}, {"GroupBox2", "WYNIKI"}, {"Button1", "OBLICZ"},
                    {"BitBtn1", "Zamknij"}, {"SymbolEdit1", "F ="}, {"SymbolEdit3", "fi ="}, {"JednostkaEdit4", "Pa"},
                    {"SymbolEdit7", "tmo ="}, {"SymbolEdit8", "υpc ="}, {"SymbolEdit13", "α ="},
                    {"SymbolEdit15", "σ ="}, {"SymbolEdit19", "ρ ="}, {"JednostkaEdit20", "W"},
                    {"JednostkaEdit16", "kg/s"}});
}

// In contrast to the pool window, typing does not calculate here. After the water is changed to 40
// the old 27,47 stays until the button is pressed, so shown results may belong to earlier inputs.
TEST_F(WaterSurfaceWindow, ComputesOnlyOnItsButton)
{
    Dane({"100", "30", "60", "101300", "28", "0,15"});
    EXPECT_EQ(okno->Wyniki[0]->text(), QString());
    okno->Button1->click();
    EXPECT_EQ(Wyniki(), QStringList({"23,75", "27,47", "21,4", "3656", "4233,7", "98759,8", "6,31", "0,022",
                                     "5,1555E-8", "0,0056783091", "16", "71,04", "1,15", "-1597,345", "14488,447",
                                     "12891,102"}));
    okno->Dane[4]->setText(QStringLiteral("40"));
    EXPECT_EQ(okno->Wyniki[1]->text(), QStringLiteral("27,47"));
    okno->Button1Click();
    EXPECT_EQ(okno->Wyniki[1]->text(), QStringLiteral("37,97"));
    EXPECT_EQ(okno->Wyniki[7]->text(), QStringLiteral("0,025784375"));
    EXPECT_TRUE(bledy.empty());
}

// The first calculation fills the results so that their clearing can be seen. Unreadable text
// empties all sixteen, including those that do not depend on the area.
TEST_F(WaterSurfaceWindow, EmptyInputEmptiesAllResultsAndIsNamed)
{
    Dane({"100", "30", "60", "101300", "28", "0,15"});
    okno->Button1Click();
    okno->Dane[0]->clear();
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList(16, QString()));
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_TRUE(bledy[0].contains(QStringLiteral("Edit1")));
    EXPECT_TRUE(bledy[0].contains(QStringLiteral("Powierzchnia lustra wody")));
}

// The second way to fail: these inputs can be read but the room cannot be solved, so the message
// appears and the earlier results stay in place.
TEST_F(WaterSurfaceWindow, UnsolvableRoomShowsTheErrorAndKeepsTheResults)
{
    Dane({"100", "30", "60", "101300", "28", "0,15"});
    okno->Button1Click();
    const QStringList przed = Wyniki();
    Dane({"100", "-40", "60", "0", "28", "0,15"});
    okno->Button1Click();
    EXPECT_EQ(bledy.size(), 1u);
    EXPECT_EQ(Wyniki(), przed);
}

TEST_F(WaterSurfaceWindow, WheelScrollsTheWindowAndTheChartPictureHidesWhileOpen)
{
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    // Low enough for the content to need scrolling, while the width stays as designed.
    okno->resize(okno->width(), 250);
    okno->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(obraz->isHidden());
    QScrollBar* pasek = okno->Przewijanie->verticalScrollBar();
    ASSERT_GT(pasek->maximum(), 100);
    // The same third of the delta as in the pool window: -240 gives 80, and the 120 back leaves
    // 40.
    okno->FormMouseWheel(-240);
    EXPECT_EQ(pasek->value(), 80);
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Sent to an input field, to show that the wheel scrolls the window from there too.
    QCoreApplication::sendEvent(okno->Dane[2], &e);
    EXPECT_EQ(pasek->value(), 40);
    okno->reject();
    EXPECT_FALSE(obraz->isHidden());
}

}  // namespace
