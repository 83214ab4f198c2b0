// The air balance window driven through its handlers: the start layout by
// objectName, the panels and lists that the radio buttons show, the three
// calculations into the result fields, the messages of empty fields, a bad
// count that keeps the last one, and the chart picture hidden while open.
#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation_window_fixture.h"
#include "core/language_table.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <vector>

using namespace calculators;

namespace {

class AirBalanceWindow : public OknoWentylacji<TForm7> {
protected:
    bool Widoczny(const char* nazwa)
    {
        auto* w = okno->findChild<QWidget*>(QString::fromLatin1(nazwa));
        EXPECT_TRUE(w) << nazwa;
        return w && w->isVisibleTo(okno.get());
    }
    QStringList Wyniki() { return {okno->Edit7->text(), okno->Edit8->text(), okno->Edit9->text()}; }
    void Wymiary(const char* l, const char* w, const char* h)
    {
        okno->Edit4->setText(QString::fromUtf8(l));
        okno->Edit5->setText(QString::fromUtf8(w));
        okno->Edit6->setText(QString::fromUtf8(h));
    }
};

TEST_F(AirBalanceWindow, StartsWithTheAirChangePanelAndItsDesignTexts)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Kalkulator bilansu powietrza"));
    EXPECT_TRUE(okno->RadioButton2->isChecked());
    EXPECT_TRUE(okno->RadioButton4->isChecked());
    for (const char* n : {"GroupBox1", "RadioButton1", "RadioButton2", "RadioButton6", "GroupBox3", "GroupBox5",
                          "RadioButton4", "RadioButton5", "ListBox1", "Image1", "Label7", "Label8", "Label9", "Edit4",
                          "Edit5", "Edit6", "Button3", "GroupBox6", "Edit7", "Edit8", "Edit9", "BitBtn2"})
        EXPECT_TRUE(Widoczny(n)) << n;
    for (const char* n : {"GroupBox2", "GroupBox7", "ListBox2", "ComboBox1", "Edit1", "Edit2", "Label4", "Button1",
                          "Button5", "CheckBox1", "Edit3", "Edit15"})
        EXPECT_FALSE(Widoczny(n)) << n;
    SprawdzPodpisy({
        {"GroupBox1", "Wybierz sposób określania ilości powietrza wentylacyjnego"},
        {"RadioButton2", "Na podstawie zalecanej ilośći wymian powietrza wentylacyjnego dla danego typu pomieszeń"},
        {"RadioButton1", "Na podstawie ilości osób użytkujących dane pomieszczenie (ilości higieniczne)"},
        {"RadioButton6", "Wymogi dotyczące ilości powietrza wentylacyjnego stawiane przez Polską Normę PN-83/B-03430"},
        {"GroupBox2", "Wymiarowanie na podstawie ilości ludzi użytkujących pomieszczenie (ilości higieniczne)"},
        {"Label2", "Sprecyzuj, czy osoby są palące czy niepalące, mieszanie"},
        {"Label1", "Podaj liczbę osób użytkujących dane pomieszczenie"},
        {"GroupBox3", "Wymiarowanie na podstawie zalecanej ilości wymian powietrza dla danego typu pomieszczeń"},
        {"GroupBox5", "Rodzaj pomieszczenia"},
        {"RadioButton4", "Pomieszczenia przemysłowe"},
        {"RadioButton5", "Obiekty użyteczności publicznej"},
        {"Label7", "Długość pomieszczenia/budynku         L"},
        {"Label8", "Szerokość pomieszczenia/budynku   W"},
        {"Label9", "Wysokość pomieszczenia/budynku    H"},
        {"Button1", "Oblicz"},
        {"Button3", "Oblicz"},
        {"Button5", "Oblicz"},
        {"GroupBox7", "Wymogi dotyczące ilości powietrza wentylacyjnego zdefiniowane w PN-83/B-03430"},
        {"Label5", "Wybierz warianty, które najlepiej opisują twoje mieszkanie:"},
        {"Label6", "Ilość pomieszczeń"},
        {"CheckBox1", "Kuchnia z oknem zewnętrznym, wyposażona w kuchnię gazową lub węglową"},
        {"CheckBox4", "Kuchnia bez okna zewnętrznego lub aneks kuchenny wyposażoną w kuchnię elektryczną"},
        {"CheckBox5", "Łaźienka (z ustępem lub bez)"},
        {"GroupBox6", "Wynik"},
    });
    EXPECT_EQ(okno->ListBox1->count(), 29);
    EXPECT_EQ(okno->ListBox2->count(), 13);
    EXPECT_EQ(okno->ListBox1->currentRow(), -1);
    EXPECT_EQ(okno->ListBox1->item(4)->text(), QStringLiteral("WARSZTATY"));
    EXPECT_EQ(okno->ListBox2->item(9)->text(), QStringLiteral("KOŚCIOŁY"));
    EXPECT_EQ(okno->ComboBox1->currentText(), QStringLiteral("Niepalące"));
    EXPECT_EQ(okno->ComboBox1->count(), 3);
    EXPECT_EQ(okno->findChild<QLabel*>("Label3")->text(), QStringLiteral("Niepalące"));
    EXPECT_EQ(okno->findChild<QLabel*>("Label4")->text(), QStringLiteral("Palące"));
    EXPECT_EQ(okno->CheckBox[6]->text(), QStringLiteral("Pisuar"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(okno->EditLiczby[i]->isEnabled());
        EXPECT_TRUE(okno->EditLiczby[i]->text().isEmpty());
    }
    EXPECT_EQ(okno->EditLiczby[0]->objectName(), QStringLiteral("Edit3"));
    EXPECT_EQ(okno->EditLiczby[1]->objectName(), QStringLiteral("Edit10"));
    for (QLineEdit* e : {okno->Edit7, okno->Edit8, okno->Edit9}) EXPECT_TRUE(e->isReadOnly());
    EXPECT_EQ(okno->Edit9->toolTip(), QStringLiteral("Uśredniona wydajność wentylatora"));
    EXPECT_EQ(okno->BitBtn2->text(), QStringLiteral("Zamknij"));
}

TEST_F(AirBalanceWindow, RadioButtonsAndTheComboShowTheirPanelsListsAndCounts)
{
    struct Krok {
        void (TForm7::*handler)();
        const char *widoczne, *ukryte;
    };
    const Krok kroki[] = {
        {&TForm7::RadioButton1Click, "GroupBox2", "GroupBox3 GroupBox7"},
        {&TForm7::RadioButton6Click, "GroupBox7", "GroupBox2 GroupBox3"},
        {&TForm7::RadioButton2Click, "GroupBox3", "GroupBox2 GroupBox7"},
        {&TForm7::RadioButton5Click, "ListBox2", "ListBox1"},
        {&TForm7::RadioButton4Click, "ListBox1", "ListBox2"},
    };
    for (const Krok& k : kroki) {
        (okno.get()->*k.handler)();
        for (const QString& n : QString::fromLatin1(k.widoczne).split(u' ')) EXPECT_TRUE(Widoczny(qPrintable(n))) << qPrintable(n);
        for (const QString& n : QString::fromLatin1(k.ukryte).split(u' ')) EXPECT_FALSE(Widoczny(qPrintable(n))) << qPrintable(n);
    }
    okno->RadioButton1Click();
    const struct {
        int indeks;
        bool niepalacy, palacy;
    } pary[] = {{1, false, true}, {2, true, true}, {0, true, false}};
    for (const auto& p : pary) {
        okno->ComboBox1->setCurrentIndex(p.indeks);
        EXPECT_EQ(Widoczny("Edit1"), p.niepalacy);
        EXPECT_EQ(Widoczny("Label3"), p.niepalacy);
        EXPECT_EQ(Widoczny("Edit2"), p.palacy);
        EXPECT_EQ(Widoczny("Label4"), p.palacy);
    }
}

TEST_F(AirBalanceWindow, OccupantsNeedTheirCountsAndFillAllThreeResults)
{
    core::TekstyJezyka[421] = QStringLiteral("obie liczby");
    okno->ComboBox1->setCurrentIndex(2);
    okno->Edit1->setText(QStringLiteral("5"));
    okno->Button1Click();
    ASSERT_EQ(komunikaty, std::vector<QString>{QStringLiteral("obie liczby")});
    EXPECT_EQ(Wyniki(), QStringList({"", "", ""}));
    okno->Edit2->setText(QStringLiteral("3"));
    okno->Button1Click();
    EXPECT_EQ(Wyniki(), QStringList({"300", "300", "300"}));
    okno->Edit2->setText(QStringLiteral("x"));
    okno->Button1Click();
    EXPECT_EQ(bledy, std::vector<QString>{QStringLiteral("'x' is not a valid integer value")});
    EXPECT_EQ(Wyniki(), QStringList({"300", "300", "300"}));
    core::TekstyJezyka[421].clear();
}

TEST_F(AirBalanceWindow, AirChangesUseTheSelectedRowOfTheShownList)
{
    okno->ListBox1->setCurrentRow(4);
    okno->ListBox2->setCurrentRow(0);  // as a language refill of the hidden list does
    okno->ListBox2->setCurrentRow(-1);
    Wymiary("10", "8", "4");
    okno->Button3Click();
    EXPECT_EQ(Wyniki(), QStringList({"960", "1920", "1440"}));

    okno->RadioButton5->setChecked(true);
    okno->RadioButton5Click();
    okno->Button3Click();  // no public room type chosen yet
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_FALSE(komunikaty[0].isEmpty());
    EXPECT_EQ(Wyniki(), QStringList({"960", "1920", "1440"}));
    okno->ListBox2->setCurrentRow(9);
    Wymiary("20", "10", "8");
    okno->Button3Click();
    EXPECT_EQ(Wyniki(), QStringList({"2400", "6400", "4400"}));

    okno->RadioButton4->setChecked(true);
    okno->RadioButton4Click();
    okno->ListBox1->setCurrentRow(0);
    Wymiary("2,5", "3", "2,5");
    okno->Button3Click();
    EXPECT_EQ(Wyniki(), QStringList({"28,125", "56,25", "42,1875"}));
}

TEST_F(AirBalanceWindow, EmptyOrBadDimensionsKeepTheResults)
{
    core::TekstyJezyka[423] = QStringLiteral("szerokość");
    okno->ListBox1->setCurrentRow(4);
    Wymiary("10", "8", "4");
    okno->Button3Click();
    Wymiary("10", "", "4");
    okno->Button3Click();
    Wymiary("10", "8", "");
    okno->Button3Click();
    Wymiary("10", "8", "4.5");
    okno->Button3Click();
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(zAnulowaniem, std::vector<bool>(2, true));
    EXPECT_EQ(komunikaty[0], QStringLiteral("szerokość"));
    // The height has a line of its own with a default in either language.
    EXPECT_TRUE(komunikaty[1] == QStringLiteral("Podaj wysokość pomieszczenia.") ||
                komunikaty[1] == QStringLiteral("Enter the height of the room."))
        << komunikaty[1].toStdString();
    EXPECT_EQ(bledy, std::vector<QString>{QStringLiteral("'4.5' is not a valid floating point value")});
    EXPECT_EQ(Wyniki(), QStringList({"960", "1920", "1440"}));
    EXPECT_EQ(okno->Edit6->text(), QStringLiteral("4.5"));
    core::TekstyJezyka[423].clear();
}

TEST_F(AirBalanceWindow, FlatCountsFollowTheTickedBoxes)
{
    okno->RadioButton6Click();
    okno->CheckBox[0]->click();  // gas kitchen
    EXPECT_TRUE(okno->EditLiczby[0]->isEnabled());
    okno->EditLiczby[0]->setText(QStringLiteral("1"));
    okno->CheckBox[4]->click();  // bathroom
    okno->EditLiczby[4]->setText(QStringLiteral("1"));
    okno->Button5Click();
    EXPECT_EQ(Wyniki(), QStringList({"120", "120", "120"}));

    okno->CheckBox[0]->click();
    EXPECT_FALSE(okno->EditLiczby[0]->isEnabled());
    EXPECT_TRUE(okno->EditLiczby[0]->text().isEmpty());
    okno->Button5Click();
    EXPECT_EQ(Wyniki(), QStringList({"50", "50", "50"}));

    // An emptied field keeps its count; a text that is not a whole number too.
    okno->EditLiczby[4]->setText(QStringLiteral("2"));
    okno->EditLiczby[4]->clear();
    okno->EditLiczby[4]->setText(QStringLiteral("1,5"));
    EXPECT_EQ(bledy, std::vector<QString>{QStringLiteral("'1,5' is not a valid integer value")});
    EXPECT_EQ(okno->LiczbyMieszkania()[4], 2);
    okno->Button5Click();
    EXPECT_EQ(okno->Edit7->text(), QStringLiteral("100"));
}

TEST_F(AirBalanceWindow, HidesTheChartPictureWhileOpenAndEscapeCloses)
{
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->show();
    EXPECT_TRUE(obraz->isHidden());
    EXPECT_GE(okno->height(), 520);
    const QSize rozmiar = okno->size();
    okno->RadioButton6Click();
    okno->RadioButton1Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->size(), rozmiar);  // the same window for every mode
    okno->FormKeyPress(QChar(27));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(obraz->isHidden());
}

}  // namespace
