// The orifice and damper sizing window driven through its handlers: the start
// layout by objectName, the prompts and results each choice shows, the worked
// cases into Label11/Label12, the empty-field messages with the prompt's text,
// bad input that keeps the results, and the wheel.
#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation_window_fixture.h"
#include "core/language_table.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <vector>

using namespace calculators;

namespace {

class OrificeWindow : public OknoWentylacji<TForm8> {
protected:
    QStringList Widoczne()
    {
        QStringList w;
        for (const char* n : {"Label5", "Label15", "Label7", "Edit4", "Label9", "Label16", "Label10", "Label17",
                              "Label11", "Label12", "Label13", "Image1", "Image2"}) {
            auto* k = okno->findChild<QWidget*>(QString::fromLatin1(n));
            EXPECT_TRUE(k) << n;
            if (k && k->isVisibleTo(okno.get())) w << QString::fromLatin1(n);
        }
        return w;
    }
    void Dane(const char* dp, const char* v, const char* a, const char* b = "")
    {
        okno->Edit1->setText(QString::fromLatin1(dp));
        okno->Edit2->setText(QString::fromLatin1(v));
        okno->Edit3->setText(QString::fromLatin1(a));
        okno->Edit4->setText(QString::fromLatin1(b));
    }
    void Wybierz(QRadioButton* r)
    {
        r->click();
    }
};

TEST_F(OrificeWindow, StartsCircularOrificeWithItsDesignTexts)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Dobór elementów regulacyjnych"));
    EXPECT_EQ(Widoczne(), QStringList({"Label5", "Label9", "Label11", "Label13", "Image1"}));
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("0"));
    EXPECT_EQ(okno->Label13->text(), QStringLiteral("mm"));
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("1,2"));
    for (QLineEdit* e : {okno->Edit1, okno->Edit2, okno->Edit3, okno->Edit4}) EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(okno->Edit2->toolTip(), QStringLiteral("Podaj przepływ, który chcesz otrzymać"));
    EXPECT_TRUE(okno->RadioButton4->isChecked());
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    SprawdzPodpisy({
        {"Label1", "Podaj cisnienie do zdławienia"},
        {"Label3", "Podaj przepływ w regulowanym obiegu"},
        {"Label19", "Gęstość powietrza"},
        {"Label5", "Podaj srednicę przewodu"},
        {"Label15", "Podaj wymiar boku A"},
        {"Label7", "Podaj wymiar boku B"},
        {"GroupBox1", "  Przekrój kanału wentylacyjnego"},
        {"RadioButton4", "Okrągły"},
        {"RadioButton5", "Prostokątny"},
        {"GroupBox2", "GroupBox2"},
        {"RadioButton1", "Kryza osiowosymetryczna"},
        {"RadioButton2", "Przepustnica jednopłaszczyznowa"},
        {"Label9", "Srednica kryzy wynosi"},
        {"Label16", "Dlugosc boku A kryzy wynosi"},
        {"Label10", "Dlugosc boku B kryzy wynosi"},
        {"Label17", "Kąt otwarcia przepustnicy"},
        {"Button1", "Oblicz"},
        {"BitBtn2", "Zamknij"},
    });
}

TEST_F(OrificeWindow, EachChoiceShowsItsPromptsResultsUnitAndPicture)
{
    struct Wybor {
        QRadioButton* TForm8::*przekroj;
        QRadioButton* TForm8::*element;
        const char* widoczne;
        const char* jednostka;
    };
    const Wybor wybory[] = {
        {&TForm8::RadioButton5, &TForm8::RadioButton1,
         "Label15 Label7 Edit4 Label16 Label10 Label11 Label12 Label13 Image1", "mm"},
        {&TForm8::RadioButton5, &TForm8::RadioButton2, "Label15 Label7 Edit4 Label17 Label11 Label13 Image2", "deg"},
        {&TForm8::RadioButton4, &TForm8::RadioButton2, "Label5 Label17 Label11 Label13 Image2", "deg"},
        {&TForm8::RadioButton4, &TForm8::RadioButton1, "Label5 Label9 Label11 Label13 Image1", "mm"},
    };
    for (const Wybor& w : wybory) {
        okno->Label11->setText(QStringLiteral("7"));
        okno->Label12->setText(QStringLiteral("8"));
        Wybierz(okno.get()->*w.przekroj);
        Wybierz(okno.get()->*w.element);
        EXPECT_EQ(Widoczne().join(u' '), QString::fromLatin1(w.widoczne));
        EXPECT_EQ(okno->Label13->text(), QString::fromLatin1(w.jednostka));
        EXPECT_TRUE(okno->Label11->text().isEmpty());
        EXPECT_TRUE(okno->Label12->text().isEmpty());
    }
}

TEST_F(OrificeWindow, SizesTheWorkedCases)
{
    Dane("100", "1000", "250");
    okno->Button1Click();
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("166"));
    Wybierz(okno->RadioButton2);
    okno->Button1Click();
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("34"));

    Wybierz(okno->RadioButton5);
    Wybierz(okno->RadioButton1);
    Dane("50", "2000", "500", "300");
    okno->Button1Click();
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("324"));
    EXPECT_EQ(okno->Label12->text(), QStringLiteral("194"));
    Wybierz(okno->RadioButton2);
    okno->Button1Click();
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("36"));
    EXPECT_TRUE(okno->Label12->text().isEmpty());
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_TRUE(bledy.empty());
}

TEST_F(OrificeWindow, EmptyFieldsNameThePromptAndBadInputKeepsTheResults)
{
    Dane("", "1000", "250");
    okno->Button1Click();  // no language applied: the prompt's design text
    core::TekstyJezyka[427] = QStringLiteral("przepływ?");
    Dane("100", "", "250");
    okno->Button1Click();
    Wybierz(okno->RadioButton5);
    Dane("100", "1000", "500", "");
    okno->Button1Click();
    core::TekstyJezyka[427].clear();
    ASSERT_EQ(komunikaty.size(), 3u);
    EXPECT_EQ(zAnulowaniem, std::vector<bool>(3, false));
    EXPECT_EQ(komunikaty[0], QStringLiteral("Podaj cisnienie do zdławienia"));
    EXPECT_EQ(komunikaty[1], QStringLiteral("przepływ?"));
    EXPECT_EQ(komunikaty[2], QStringLiteral("Podaj wymiar boku B"));

    Wybierz(okno->RadioButton4);
    Dane("100", "1000", "250");
    okno->Button1Click();
    ASSERT_EQ(okno->Label11->text(), QStringLiteral("166"));
    Dane("100", "0", "250");
    okno->Button1Click();
    okno->Edit5->setText(QStringLiteral("x"));
    Dane("100", "1000", "250");
    okno->Button1Click();
    EXPECT_EQ(bledy, std::vector<QString>({QStringLiteral("Floating point division by zero"),
                                           QStringLiteral("'x' is not a valid floating point value")}));
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("166"));
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("x"));
}

TEST_F(OrificeWindow, WheelScrollsByAThirdOfTheDeltaAndTheChartPictureReturnsOnClose)
{
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->show();
    EXPECT_TRUE(obraz->isHidden());
    okno->resize(okno->width(), 150);
    QScrollBar* pasek = okno->ScrollBox1->verticalScrollBar();
    QCoreApplication::processEvents();
    ASSERT_GT(pasek->maximum(), 40);
    okno->FormMouseWheel(-120);
    EXPECT_EQ(pasek->value(), 40);
    okno->FormMouseWheel(100);  // -33, toward zero
    EXPECT_EQ(pasek->value(), 7);
    okno->BitBtn2->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(obraz->isHidden());
}

}  // namespace
