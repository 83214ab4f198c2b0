// The duct heat loss and gain window driven through its handlers: start texts
// and visibility by objectName, a calculation into the result fields, the two
// condensation warnings with their pictures and boxes, the duct-kind switch
// (also without its picture files), bad input that keeps the results, the
// scheme and hidden chart buttons, help line 19, the wheel and the screen fit.
#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation_window_fixture.h"
#include "core/language_table.h"
#include "energy/ui/energy_windows.h"
#include "shell/ui/image_cache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace calculators;

namespace {

// Fixture that swaps two static hooks of the forms for recorders: a modal dialog leaves its
// objectName in pokazane and a help request its line number in pomoc, so neither opens anything
// during a test.
class DuctHeatWindow : public OknoWentylacji<TForm24> {
protected:
    // Both hooks are saved when the fixture object is constructed, before SetUp replaces them, so
    // TearDown can put the same values back.
    decltype(TForm15::PokazModalnie) modalnie0 = TForm15::PokazModalnie;
    decltype(TForm24::PomocWideo) pomoc0 = TForm24::PomocWideo;
    std::vector<QString> pokazane;
    std::vector<int> pomoc;

    void SetUp() override
    {
        OknoWentylacji<TForm24>::SetUp();
        TForm15::PokazModalnie = [this](QDialog* d) { pokazane.push_back(d->objectName()); };
        TForm24::PomocWideo = [this](int linia) { pomoc.push_back(linia); };
        // A language table whose lines read "L<number>".
        QByteArray tabela;
        for (int i = 1; i <= 1400; ++i) tabela += "L" + QByteArray::number(i) + "\r\n";
        core::WczytajBajtyJezyka(tabela, QStringLiteral("pl.lng"));
    }
    void TearDown() override
    {
        // The language table and the hooks are shared by the whole test program. The lambdas
        // capture this fixture, so they must be gone before it is destroyed.
        core::WczytajBajtyJezyka({}, QStringLiteral("pl.lng"));
        TForm15::PokazModalnie = modalnie0;
        TForm24::PomocWideo = pomoc0;
        OknoWentylacji<TForm24>::TearDown();
    }
    // A field that is not found reads as "?", so a wrong name fails as a text mismatch and not as
    // a null pointer.
    QString Tekst(const char* nazwa) const
    {
        auto* e = okno->findChild<QLineEdit*>(QString::fromLatin1(nazwa));
        return e ? e->text() : QStringLiteral("?");
    }
    // Joins the fifteen result fields in the order of this list, which is not the numeric order of
    // their names; expected strings must follow it.
    QString Wyniki() const
    {
        QStringList w;
        for (const char* n : {"Edit19", "Edit15", "Edit16", "Edit17", "Edit20", "Edit14", "Edit18", "Edit21", "Edit23",
                              "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29"})
            w << Tekst(n);
        return w.join(' ');
    }
};

// Nothing is calculated here, so Edit14, a result field, has to be empty.
TEST_F(DuctHeatWindow, StartsRoundWithItsTextsAndHiddenWarnings)
{
    const std::pair<const char*, const char*> teksty[] = {
        {"Edit1", "20"},   {"Edit11", "50"},   {"Edit2", "-20"}, {"Edit12", "100"},    {"Edit3", "1000"},
        {"Edit4", "58"},   {"Edit5", "1"},     {"Edit6", "0,04"}, {"Edit7", "50"},     {"Edit13", "101300"},
        {"Edit22", "0,5"}, {"Edit8", "1"},     {"Edit9", "250"}, {"Edit10", "250"},    {"Edit14", ""}};
    for (const auto& [nazwa, tekst] : teksty) EXPECT_EQ(Tekst(nazwa), QString::fromUtf8(tekst)) << nazwa;
    SprawdzPodpisy({{"GroupBox2", "DANE WEJŚCIOWE OGÓLNE"}, {"GroupBox1", "GEOMETRIA PRZEWODU"},
                    {"GroupBox3", "WYNIK OBLICZEŃ"}, {"GroupBox5", "WYKROPLENIE - POCZĄTEK KANAŁU"},
                    {"GroupBox6", "WYKROPLENIE - KONIEC KANAŁU"}, {"Button1", "Oblicz"},
                    {"Button2", "Schemat obliczeniowy"}, {"SpeedButton1", "HELP"}, {"BitBtn1", "Zamknij"}});
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    // The size label is the one beside the size field, and B labels side B.
    EXPECT_EQ(okno->LabelWymiar->buddy(), okno->Edit9);
    EXPECT_EQ(okno->LabelB->buddy(), okno->Edit10);
    EXPECT_EQ(okno->LabelB->text(), "B");
    EXPECT_EQ(okno->LabelWymiar->text(), "d");
    // The window is not shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would appear once its window does.
    EXPECT_FALSE(okno->Edit10->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->LabelB->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Image3->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Image4->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->SpeedButton2->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->Edit14->toolTip(), "KOŃCOWA TEMPERATURA POWIETRZA W KANALE");
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) EXPECT_FALSE(e->toolTip().isEmpty()) << e->objectName().toStdString();
}

TEST_F(DuctHeatWindow, CalculatesTheStartTextsAndTheRectangularDuct)
{
    okno->Button1Click();
    // Read in the order of Wyniki(): Edit19 is 5,66, Edit15 is 21,65, Edit14 is 19,98 and Edit18
    // is -6,46.
    EXPECT_EQ(Wyniki(), "5,66 21,65 5,66 0,2056 1,2 19,98 -6,46 9,3 -20 18,48 18,48 -15,87 18,46 18,46 -15,87");
    EXPECT_TRUE(bledy.empty());

    // The size field keeps its 250 and now serves as side A beside B 250. The first result drops
    // from 5,66 to 4,44, as 1000 m³/h through 0.25 × 0.25 m gives 0.27778 / 0.0625 = 4.444 m/s.
    okno->RadioButton2->click();
    EXPECT_EQ(okno->LabelWymiar->text(), "A");
    EXPECT_TRUE(okno->Edit10->isVisibleTo(okno.get()));
    okno->Button1Click();
    EXPECT_EQ(Tekst("Edit19") + ' ' + Tekst("Edit15") + ' ' + Tekst("Edit17") + ' ' + Tekst("Edit14") + ' ' +
                  Tekst("Edit18"),
              "4,44 18,06 0,6747 19,92 -26,96");
}

// Outside first, then inside; each shows its picture and says its own line.
TEST_F(DuctHeatWindow, CondensationWarningsShowTheirPictureAndLine)
{
    // Edit2 is now warmer than Edit1, the reverse of the start texts, and Edit7 is 0. This gives
    // the first warning alone; comparing the whole vector also proves that no second message came.
    okno->Edit1->setText("10");
    okno->Edit2->setText("30");
    okno->Edit12->setText("70");
    okno->Edit7->setText("0");
    okno->Button1Click();
    EXPECT_EQ(bledy, std::vector<QString>{"L1332"});
    EXPECT_TRUE(okno->Image3->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Image4->isVisibleTo(okno.get()));

    // Messages accumulate in bledy, so the first one is cleared. The fields keep their texts as
    // well, which is why Edit12 and Edit7 get their start values back.
    bledy.clear();
    okno->Edit1->setText("25");
    okno->Edit11->setText("90");
    okno->Edit2->setText("-20");
    okno->Edit12->setText("100");
    okno->Edit7->setText("50");
    okno->Button1Click();
    EXPECT_EQ(bledy, std::vector<QString>{"L1333"});
    // Image3 was left visible by the previous calculation, so this one has to hide it as well as
    // show Image4.
    EXPECT_FALSE(okno->Image3->isVisibleTo(okno.get()));
    EXPECT_TRUE(okno->Image4->isVisibleTo(okno.get()));

    // A switch of the duct kind hides them again.
    okno->RadioButton2->click();
    EXPECT_FALSE(okno->Image4->isVisibleTo(okno.get()));
}

// A good calculation comes first, because unchanged results prove something only when the fields
// are already filled.
TEST_F(DuctHeatWindow, BadInputShowsTheErrorAndKeepsTheResults)
{
    okno->Button1Click();
    const QString przed = Wyniki();
    okno->Edit9->setText("0");
    okno->Button1Click();
    // The size is made valid again before the next bad text, so the second error can come only
    // from Edit3.
    okno->Edit9->setText("250");
    okno->Edit3->setText("abc");
    okno->Button1Click();
    EXPECT_EQ(bledy, std::vector<QString>({QStringLiteral("Floating point division by zero"),
                                           QStringLiteral("'abc' is not a valid floating point value")}));
    EXPECT_EQ(Wyniki(), przed);
    // The rejected text stays in its field and is not replaced by a default.
    EXPECT_EQ(Tekst("Edit3"), "abc");
}

// The duct kind's pictures change, the window's layout does not.
TEST_F(DuctHeatWindow, SwitchingTheDuctKindKeepsTheLayout)
{
    okno->show();
    // Pending layout events have to run before the size hint is read, here and again after the
    // switch.
    QCoreApplication::processEvents();
    const QSize tresc = okno->ScrollBox1->widget()->minimumSizeHint();
    okno->RadioButton2->click();
    SharpenFormImages(okno.get());
    QCoreApplication::processEvents();
    // The content may need less width after the switch but not more; the two picture areas below
    // keep exact sizes.
    EXPECT_LE(okno->ScrollBox1->widget()->minimumSizeHint().width(), tresc.width());
    EXPECT_EQ(okno->Image1->size(), QSize(170, 165));
    EXPECT_EQ(okno->Image2->size(), QSize(250, 130));
}

TEST_F(DuctHeatWindow, MissingPictureStillSwitchesTheDuctKind)
{
    // An empty folder as the data folder means that no picture file is found. The variable is set
    // back right after the click, so the later switch to the round duct runs with the earlier
    // value.
    QTemporaryDir pusty;
    const QByteArray dane0 = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", pusty.path().toUtf8());
    okno->RadioButton2->click();
    qputenv("VYGRAF_DATA", dane0);
    EXPECT_EQ(okno->LabelWymiar->text(), "A");
    EXPECT_TRUE(okno->Edit10->isVisibleTo(okno.get()));
    EXPECT_TRUE(okno->Image1->pixmap().isNull());
    // A missing picture leaves an empty pixmap and raises no message; labels and fields switch all
    // the same.
    EXPECT_TRUE(bledy.empty());
    okno->RadioButton1->click();
    EXPECT_EQ(okno->LabelWymiar->text(), "d");
    EXPECT_FALSE(okno->Edit10->isVisibleTo(okno.get()));
}

TEST_F(DuctHeatWindow, SchemeChartsAndHelpButtons)
{
    // The handlers work on these global form pointers, so the forms have to exist before the
    // clicks. The test owns them and deletes them at the end.
    Form33 = new TForm33;
    energy::Form44 = new energy::TForm44;
    // Tryb is read before the clicks and compared afterwards, since opening the charts from this
    // window must leave it as it was.
    const int tryb = energy::Form44->Tryb;
    okno->Button2->click();
    // This button is hidden in the window, so its handler is called directly.
    okno->SpeedButton2Click();
    okno->SpeedButton1->click();
    EXPECT_EQ(pokazane, std::vector<QString>({"Form33", "Form44"}));
    EXPECT_EQ(energy::Form44->Tryb, tryb);
    EXPECT_EQ(pomoc, std::vector<int>{19});
    EXPECT_EQ(Form33->windowTitle(), "SCHEMAT OBLICZENIOWY");
    EXPECT_TRUE(Form33->findChild<QPushButton*>("BitBtn1"));
    delete Form33;
    delete energy::Form44;
}

TEST_F(DuctHeatWindow, WheelScrollsByAThirdOfTheDeltaAndTheChartPictureReturnsOnClose)
{
    // The main widget is never shown, so isVisible() would be false for the picture throughout.
    // isHidden() reports its own hidden flag, which is set when the window opens and cleared when
    // it closes.
    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->show();
    EXPECT_TRUE(obraz->isHidden());
    // A height of 150 forces a scroll range. The range must exceed 40, or the bar would clamp the
    // value expected after the first wheel step.
    okno->resize(okno->width(), 150);
    QScrollBar* pasek = okno->ScrollBox1->verticalScrollBar();
    QCoreApplication::processEvents();
    ASSERT_GT(pasek->maximum(), 40);
    // A negative delta scrolls down: -120 / 3 moves the bar from 0 to 40.
    okno->FormMouseWheel(-120);
    EXPECT_EQ(pasek->value(), 40);
    okno->FormMouseWheel(100);  // -33, toward zero
    EXPECT_EQ(pasek->value(), 7);
    okno->BitBtn1->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(obraz->isHidden());
}

// The geometry comes from a static function of size and screen, so no window is needed.
TEST(DuctHeatWindowFit, LargerThanTheScreenTakesItsSizeAndIsCentred)
{
    const QRect ekran(0, 0, 1280, 720);
    // Centred both ways: (1280 - 900) / 2 = 190 and (720 - 600) / 2 = 60.
    EXPECT_EQ(TForm24::GeometriaNaEkranie24({900, 600}, ekran), QRect(190, 60, 900, 600));
    // Each direction is handled by itself: the height is cut to 720 and starts at 0, while the
    // width still fits and stays centred.
    EXPECT_EQ(TForm24::GeometriaNaEkranie24({900, 1000}, ekran), QRect(190, 0, 900, 720));
    // When both exceed the screen, the result is the screen rectangle with its own origin, here
    // 100, 30 and not 0, 0.
    EXPECT_EQ(TForm24::GeometriaNaEkranie24({1500, 1000}, QRect(100, 30, 1280, 690)), QRect(100, 30, 1280, 690));
}

}  // namespace
