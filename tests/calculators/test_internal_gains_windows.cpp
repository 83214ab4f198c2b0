// The windows of gains from people and from hot surfaces driven through their
// handlers: every control with its start text, the worked cases into the
// result fields, the field and up-down handlers, the messages of bad input,
// the type pictures and labels, the manual button, the chart picture, and the
// language's refill of the lists.
#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation_window_fixture.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "shell/ui/image_cache.h"
#include "shell/ui/language_apply.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

using namespace calculators;

namespace {

// --- gains from people ------------------------------------------------------------------

class PeopleWindow : public OknoWentylacji<TForm13> {
protected:
    QStringList Wyniki() const
    {
        return {okno->Edit4->text(), okno->Edit5->text(), okno->Edit7->text(), okno->Edit6->text()};
    }
    void Wybierz(int aktywnosc)
    {
        okno->ComboBox1->setCurrentIndex(aktywnosc);
        okno->ComboBox1Change();
    }
};

TEST_F(PeopleWindow, StartsWithItsDesignTextsAndNothingChosen)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Zyski ciepła od ludzi"));
    ASSERT_EQ(okno->ComboBox1->count(), 9);
    EXPECT_EQ(okno->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(okno->ComboBox1->itemText(0), QStringLiteral("Odpoczynek w postawie siedzącej"));
    EXPECT_EQ(okno->ComboBox1->itemText(7), QStringLiteral("Obsługa  w restauracji, praca bardzo aktywna - Praca ciężka"));
    EXPECT_EQ(QStringList({okno->Edit1->text(), okno->Edit2->text(), okno->Edit3->text()}),
              QStringList({"20", "1", "1"}));
    EXPECT_EQ(okno->UpDown1->Position(), 200);
    EXPECT_EQ(okno->UpDown2->Position(), 1);
    EXPECT_EQ(okno->UpDown3->Position(), 100);
    EXPECT_EQ(Wyniki(), QStringList({"", "", "", ""}));
    SprawdzPodpisy({{"GroupBox1", "DANE WEJŚCIOWE"},
                    {"Label1", "AKTYWNOŚĆ"},
                    {"Label2", "TEMPERATURA POWIETRZA"},
                    {"Label3", "ILOŚĆ LUDZI"},
                    {"Label4", "WSPÓŁCZYNNIK JEDNOCZESNOŚCI"},
                    {"GroupBox2", "WYNIKI"},
                    {"Label5", "CIEPŁO CAŁKOWITE"},
                    {"Label6", "CIEPŁO SUCHE"},
                    {"Label22", "CIEPŁO MOKRE"},
                    {"Label7", "WILGOĆ CAŁKOWITA"},
                    {"Label12", "Qc"},
                    {"Label19", "kg/h"},
                    {"Button1", "Oblicz"},
                    {"BitBtn1", "Zamknij"}});
    EXPECT_FALSE(okno->Image1->pixmap().isNull());
    EXPECT_TRUE(okno->findChild<QGroupBox*>(QStringLiteral("GroupBox3")));
}

TEST_F(PeopleWindow, ActivityAndTemperatureGiveTheTableCases)
{
    Wybierz(0);
    EXPECT_EQ(Wyniki(), QStringList({"114,5", "86,1", "28,4", "0,04"}));
    const struct {
        const char *t, *Qc, *Qs;
    } przypadki[] = {{"21,5", "115", "80,2"}, {"14", "112,4", "95,6"}, {"30", "116,1", "39,9"}, {"23", "115,6", "74,4"}};
    for (const auto& p : przypadki) {
        okno->Edit1->setText(QString::fromLatin1(p.t));
        EXPECT_EQ(okno->Edit4->text(), QString::fromLatin1(p.Qc)) << p.t;
        EXPECT_EQ(okno->Edit5->text(), QString::fromLatin1(p.Qs)) << p.t;
    }
    // A typed temperature beyond the up-down's range is used as typed; the up-down stops at its end.
    EXPECT_EQ(okno->UpDown1->Position(), 230);
    okno->Edit1->setText(QStringLiteral("40"));
    EXPECT_EQ(okno->UpDown1->Position(), 290);
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("-26,1"));
    EXPECT_TRUE(bledy.empty());
}

TEST_F(PeopleWindow, BeforeAnyPickEveryResultIsNought)
{
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"0", "0", "0", "0"}));
    // A pick that is no activity (the list emptied of a choice) keeps the rows of nothing.
    okno->ComboBox1->setCurrentIndex(-1);
    okno->ComboBox1Change();
    EXPECT_EQ(Wyniki(), QStringList({"0", "0", "0", "0"}));
}

TEST_F(PeopleWindow, TextsThatDoNotConvertAreSilentInFieldsAndNamedByTheButton)
{
    Wybierz(0);
    okno->Edit1->setText(QStringLiteral("-"));
    EXPECT_EQ(okno->UpDown1->Position(), 200);
    EXPECT_EQ(Wyniki(), QStringList({"114,5", "86,1", "28,4", "0,04"}));
    EXPECT_TRUE(bledy.empty());
    // The pick of another activity cannot calculate either, and says nothing.
    Wybierz(1);
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("86,1"));
    EXPECT_TRUE(bledy.empty());

    okno->Edit1->setText(QStringLiteral("abc"));
    okno->Button1->click();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0], QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("86,1"));
    // The rows of the last pick were taken all the same.
    okno->Edit1->setText(QStringLiteral("20"));
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("90,7"));
}

TEST_F(PeopleWindow, UpDownsWriteTheirFieldsAndFieldsMoveTheirUpDowns)
{
    Wybierz(0);
    okno->UpDown1->Klik(1);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("20,1"));
    EXPECT_EQ(okno->UpDown1->Position(), 201);

    okno->Edit1->setText(QStringLiteral("20"));
    okno->Edit3->setText(QStringLiteral("0,5"));
    EXPECT_EQ(okno->UpDown3->Position(), 50);
    EXPECT_EQ(Wyniki(), QStringList({"57,3", "43", "14,2", "0,02"}));
    okno->UpDown3->Klik(-1);
    EXPECT_EQ(okno->Edit3->text(), QStringLiteral("0,49"));

    okno->Edit3->setText(QStringLiteral("1"));
    okno->UpDown2->Klik(1);
    EXPECT_EQ(okno->Edit2->text(), QStringLiteral("2"));
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("172,2"));
    okno->Edit2->setText(QStringLiteral("2,5"));
    EXPECT_EQ(okno->UpDown2->Position(), 2);  // rounded half to even
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("215,2"));  // 215,25: a half, to even
    // The up-downs stop at their ends.
    okno->Edit3->setText(QStringLiteral("1"));
    okno->UpDown3->Klik(1);
    EXPECT_EQ(okno->Edit3->text(), QStringLiteral("1"));
}

TEST_F(PeopleWindow, OpeningHidesTheChartPictureAndClosingShowsIt)
{
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->show();
    EXPECT_TRUE(obraz->isHidden());
    okno->BitBtn1->click();
    EXPECT_FALSE(obraz->isHidden());
    EXPECT_FALSE(okno->isVisible());
}

// --- gains from hot surfaces ------------------------------------------------------------

class HotSurfaceWindow : public OknoWentylacji<TForm51> {
protected:
    QStringList Wyniki() const { return {okno->Edit7->text(), okno->Edit8->text(), okno->Edit9->text()}; }
    void Typ(int pozycja)
    {
        okno->ComboBox1->setCurrentIndex(pozycja);
        okno->ComboBox1Change();
    }
    QString Widoczny() const
    {
        QString w;
        for (TImage* i : {okno->Image1, okno->Image2, okno->Image3, okno->Image4})
            if (!i->isHidden()) w += i->objectName();
        return w;
    }
};

TEST_F(HotSurfaceWindow, StartsWithItsDesignTextsAndTheFirstEntries)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("ZYSKI CIEPŁA OD GORĄCYCH POWIERZCHNI"));
    ASSERT_EQ(okno->ComboBox1->count(), 4);
    ASSERT_EQ(okno->ComboBox2->count(), 7);
    EXPECT_EQ(okno->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(okno->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(okno->ComboBox1->itemText(3), QStringLiteral("Cylinder poziomy"));
    EXPECT_EQ(okno->ComboBox2->itemText(6), QStringLiteral("Beton, cegła, tynk"));
    const std::vector<std::pair<QLineEdit*, const char*>> pola = {
        {okno->Edit1, "1"}, {okno->Edit2, "1"}, {okno->Edit3, "100"}, {okno->Edit4, "20"}, {okno->Edit5, "0,5"},
        {okno->Edit6, "0,95"}, {okno->Edit7, "0"}, {okno->Edit8, "0"}, {okno->Edit9, "0"}};
    for (const auto& [pole, tekst] : pola) EXPECT_EQ(pole->text(), QString::fromUtf8(tekst)) << pole->objectName().toStdString();
    EXPECT_EQ(okno->Edit5->toolTip(),
              QStringLiteral("PRĘDKOŚĆ RUCHU POWIETRZA W POMIESZCZENIU (DLA KONWEKCJI SWOBODNEJ WPISZ wi=0m/s)"));
    EXPECT_EQ(okno->Edit2->toolTip(), QStringLiteral("SZEROKOŚĆ/ŚREDNICA"));
    EXPECT_EQ(okno->ComboBox1->toolTip(), QStringLiteral("TYP POWIERZCHNI"));
    SprawdzPodpisy({{"GroupBox1", "DANE WEJŚCIOWE"},
                    {"Label1", "TYPE"},
                    {"Label3", "L"},
                    {"Label4", "W"},
                    {"Label5", "ts"},
                    {"Label6", "ti"},
                    {"Label7", "wi"},
                    {"Label8", "ε"},
                    {"GroupBox2", "WYNIKI"},
                    {"Label14", "Qk"},
                    {"Button1", "OBLICZ"},
                    {"Button2", "PODSTAWY TEORETYCZNE"}});
    EXPECT_EQ(Widoczny(), QStringLiteral("Image1"));
    EXPECT_TRUE(okno->BitBtn1->isHidden());
}

TEST_F(HotSurfaceWindow, CalculationGivesTheWorkedCases)
{
    okno->Button1->click();
    EXPECT_EQ(Wyniki(), QStringList({"218,73", "646,54", "865,26"}));
    okno->Edit5->setText(QStringLiteral("0"));
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"320,71", "646,54", "967,25"}));
    Typ(1);
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"306,92", "646,54", "953,46"}));
    Typ(2);
    okno->Edit2->setText(QStringLiteral("0,1"));
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"174,46", "203,11", "377,57"}));
    // Colder than the room: both gains are losses.
    Typ(0);
    okno->Edit2->setText(QStringLiteral("1"));
    okno->Edit3->setText(QStringLiteral("10"));
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"-24,88", "-51,56", "-76,45"}));
    okno->Edit3->setText(QStringLiteral("20"));
    okno->Button1Click();
    EXPECT_EQ(okno->Edit7->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(bledy.empty());
}

TEST_F(HotSurfaceWindow, TypeShowsItsPictureAndNamesTheSecondDimension)
{
    const struct {
        int typ;
        const char *obraz, *wymiar;
    } przypadki[] = {{2, "Image3", "d"}, {3, "Image4", "d"}, {1, "Image2", "W"}, {0, "Image1", "W"}};
    for (const auto& p : przypadki) {
        Typ(p.typ);
        EXPECT_EQ(Widoczny(), QString::fromLatin1(p.obraz)) << p.typ;
        EXPECT_EQ(okno->Label4->text(), QString::fromLatin1(p.wymiar)) << p.typ;
    }
    // A typed text chooses no type: no picture, "W", and results of nought.
    okno->ComboBox1->setEditText(QStringLiteral("rura"));
    okno->ComboBox1Change();
    EXPECT_EQ(Widoczny(), QString());
    EXPECT_EQ(okno->Label4->text(), QStringLiteral("W"));
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"0,00", "0,00", "0,00"}));
}

TEST_F(HotSurfaceWindow, ColourWritesItsEmissivityExceptTheLast)
{
    const struct {
        int kolor;
        const char* eps;
    } przypadki[] = {{2, "0,05"}, {6, "0,05"}, {4, "0,85"}, {3, "0,9"}, {0, "0,95"}};
    for (const auto& p : przypadki) {
        okno->ComboBox2->setCurrentIndex(p.kolor);
        okno->ComboBox2Change();
        EXPECT_EQ(okno->Edit6->text(), QString::fromLatin1(p.eps)) << p.kolor;
    }
}

TEST_F(HotSurfaceWindow, TextThatIsNotANumberIsNamedAndKeepsTheResults)
{
    okno->Button1Click();
    okno->Edit3->setText(QStringLiteral("abc"));
    okno->Button1Click();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0], QStringLiteral("'abc' is not a valid floating point value (Edit3)"));
    EXPECT_EQ(Wyniki(), QStringList({"218,73", "646,54", "865,26"}));
    // A result without value (a plate of no size) ends it without a word.
    okno->Edit3->setText(QStringLiteral("100"));
    okno->Edit1->setText(QStringLiteral("0"));
    okno->Edit2->setText(QStringLiteral("0"));
    okno->Button1Click();
    EXPECT_EQ(bledy.size(), 1u);
    EXPECT_EQ(Wyniki(), QStringList({"218,73", "646,54", "865,26"}));
}

TEST_F(HotSurfaceWindow, ManualOfTheLanguageOpensWhenItIsInstalled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray dane0 = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", folder.path().toUtf8());
    const int jezyk0 = core::InterfaceState::instance().languageNumber();
    const auto otworz0 = TForm15::OtworzDokument;
    std::vector<QString> otwarte;
    TForm15::OtworzDokument = [&](const QUrl& u) { otwarte.push_back(u.toLocalFile()); };

    for (int jezyk : {1, 2}) {
        core::InterfaceState::instance().setLanguageNumber(jezyk);
        okno->Button2->click();
    }
    EXPECT_TRUE(otwarte.empty());
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[0], QStringLiteral("Nie znaleziono podręcznika podstaw teoretycznych w folderze instalacji programu."));
    EXPECT_EQ(komunikaty[1], QStringLiteral("The manual of the theoretical basis is not in the program's installation folder."));

    // Names are matched without regard to case.
    for (const char* nazwa : {"SHG_MANUAL_PL.pdf", "shg_manual_en.PDF"}) {
        QFile f(folder.filePath(QString::fromLatin1(nazwa)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (int jezyk : {1, 2}) {
        core::InterfaceState::instance().setLanguageNumber(jezyk);
        okno->Button2Click();
    }
    EXPECT_EQ(otwarte, (std::vector<QString>{folder.filePath("SHG_MANUAL_PL.pdf"), folder.filePath("shg_manual_en.PDF")}));
    EXPECT_EQ(komunikaty.size(), 2u);

    TForm15::OtworzDokument = otworz0;
    core::InterfaceState::instance().setLanguageNumber(jezyk0);
    if (dane0.isEmpty())
        qunsetenv("VYGRAF_DATA");
    else
        qputenv("VYGRAF_DATA", dane0);
}

TEST_F(HotSurfaceWindow, OpeningLeavesTheChartPictureAlone)
{
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->show();
    EXPECT_FALSE(obraz->isHidden());
    okno->reject();
    EXPECT_FALSE(obraz->isHidden());
}

// --- the language -----------------------------------------------------------------------

TEST(InternalGainsLanguage, RefillKeepsThePeopleRowsAndSelectsTheFirstSurfaceEntries)
{
    auto ludzie = std::make_unique<TForm13>();
    auto powierzchnie = std::make_unique<TForm51>();
    ludzie->ComboBox1->setCurrentIndex(0);
    ludzie->ComboBox1Change();
    powierzchnie->ComboBox1->setCurrentIndex(2);
    powierzchnie->ComboBox2->setCurrentIndex(2);
    powierzchnie->ComboBox2Change();
    ASSERT_TRUE(core::WczytajPlikJezyka(core::PlikJezyka(2)));
    shell::ZastosujJezyk();

    EXPECT_EQ(ludzie->ComboBox1->count(), 9);
    EXPECT_EQ(ludzie->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(ludzie->ComboBox1->itemText(0), core::TekstyJezyka[532]);
    ludzie->Button1Click();
    EXPECT_EQ(ludzie->Edit5->text(), QStringLiteral("86,1"));  // the rows of the last pick
    EXPECT_EQ(powierzchnie->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(powierzchnie->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(powierzchnie->ComboBox2->itemText(6), core::TekstyJezyka[2086]);
    EXPECT_EQ(powierzchnie->Edit6->text(), QStringLiteral("0,05"));
    // The manual button keeps its own caption; the close caption goes to the close button.
    EXPECT_EQ(powierzchnie->Button2->text(), QStringLiteral("THEORETICAL BASIS"));
    EXPECT_EQ(powierzchnie->BitBtn1->text(), QStringLiteral("CLOSE"));
    core::WczytajPlikJezyka(QString());
}

}  // namespace
