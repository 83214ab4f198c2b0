// The room acoustic calculator, its help window, the source sum and the level
// at a distance driven through their handlers; the sheet's copy into the
// calculator; the help video through the shared routine.
#include "calculators/duct/fitting_record.h"
#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation_window_fixture.h"
#include "core/interface_state.h"
#include "dialogs/ui/dialog_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace calculators;

namespace {

QStringList Teksty(const TPolaPasm& pola)
{
    QStringList t;
    for (QLineEdit* e : pola) t << e->text();
    return t;
}

void Wpisz(const TPolaPasm& pola, const QStringList& t)
{
    for (size_t k = 0; k < 8; ++k) pola[k]->setText(t[qsizetype(k)]);
}

class AcousticCalculator : public OknoWentylacji<TForm22> {
protected:
    std::vector<QDialog*> pokazane;
    decltype(TForm22::PokazModalnie) modalnie0 = TForm22::PokazModalnie;
    std::unique_ptr<TForm23> pomoc;
    std::unique_ptr<TForm34> suma;
    std::unique_ptr<TForm35> odleglosc;

    void SetUp() override
    {
        OknoWentylacji<TForm22>::SetUp();
        Form22 = okno.get();
        pomoc = std::make_unique<TForm23>();
        suma = std::make_unique<TForm34>();
        odleglosc = std::make_unique<TForm35>();
        Form23 = pomoc.get();
        Form34 = suma.get();
        Form35 = odleglosc.get();
        TForm22::PokazModalnie = [this](QDialog* d) {
            pokazane.push_back(d);
            if (d) d->setProperty("memo", d->findChild<QWidget*>("Memo1") && d->findChild<QWidget*>("Memo1")->isVisibleTo(d));
        };
    }
    void TearDown() override
    {
        TForm22::PokazModalnie = modalnie0;
        pomoc.reset();
        suma.reset();
        odleglosc.reset();
        OknoWentylacji<TForm22>::TearDown();
    }
    QStringList Wyniki() const
    {
        QStringList w = Teksty(okno->LwA) + Teksty(okno->LpA);
        for (QLineEdit* e : {okno->Edit9, okno->Edit74, okno->Edit42, okno->Edit51, okno->Edit72, okno->Edit73}) w << e->text();
        return w;
    }
    // The office: a fan through a silencer and a duct run, room 6 × 5 × 3 m.
    void Biuro(const char* znak = "")
    {
        okno->Edit52->setText("6");
        okno->Edit53->setText("5");
        okno->Edit54->setText("3");
        okno->Edit55->setText("2");
        okno->ComboBox1->setCurrentIndex(2);
        okno->ComboBox2->setEditText("2");
        const QString z = QString::fromLatin1(znak);
        Wpisz(okno->Zrodlo, {"75", "78", "80", "77", "74", "70", "66", "60"});
        Wpisz(okno->TlumikTlumienie, QStringList({"5", "8", "12", "18", "22", "20", "15", "12"}).replaceInStrings(QRegularExpression("^"), z));
        Wpisz(okno->TlumikSzum, {"10", "12", "15", "14", "12", "10", "8", "6"});
        Wpisz(okno->KanalyTlumienie, QStringList(8, z + "1"));
        Wpisz(okno->KanalySzum, {"20", "22", "24", "22", "20", "18", "15", "10"});
        Wpisz(okno->Nawiewnik, {"30", "32", "34", "33", "31", "28", "24", "20"});
    }
};

}  // namespace

TEST_F(AcousticCalculator, StartLayoutNamesCaptionsAndStartTexts)
{
    EXPECT_EQ(okno->windowTitle(), "KALKULATOR AKUSTYCZNY");
    SprawdzPodpisy({{"GroupBox2", "PARAMETRY OPISUJĄCE POMIESZCZENIE"},
                    {"GroupBox3", "PARAMETRY OPISUJĄCE ŹRÓDŁO HAŁASU"},
                    {"GroupBox4", "PARAMETRY OPISUJĄCE ELEMENTY TŁUMIĄCE"},
                    {"GroupBox6", "POZIOM MOCY AKUSTYCZNEJ NAWIEWNIKA/WYWIEWNIKA"},
                    {"GroupBox5", "WYNIKI"},
                    {"RadioButton1", "Poziom mocy akustycznej Lw, [dB]"},
                    {"RadioButton2", "Poziom mocy akustycznej Lwa, [dB(A)]"},
                    {"Label53", "Poziom mocy akustycznej"},
                    {"Label21", "tłumiennosc tłumika [dB]"},
                    {"Label22", "szumy tłumika [dB]"},
                    {"Label23", "tłumiennosc kanałów [dB]"},
                    {"Label63", "szumy kanałów [dB]"},
                    {"Label62", "Sound power lewel [dB(A)]"},
                    {"Button5", "Oblicz"},
                    {"Button1", "Sumowanie źródeł dzwięku"},
                    {"Button2", "Poziom hałasu w odległosci"},
                    {"Button3", "?"},
                    {"Button4", "?"},
                    {"BitBtn1", "Zamknij"}});
    for (const char* n : {"Label35", "Label36", "Label37", "Label41", "Label38", "Label39", "Label1", "Label11",
                          "Label20", "Label52", "SpeedButton2", "Image1"})
        EXPECT_TRUE(okno->findChild<QWidget*>(n)) << n;
    const std::pair<const char*, const char*> start[] = {{"Edit52", "3"}, {"Edit53", "4"}, {"Edit54", "3"}, {"Edit55", "1,5"}};
    for (const auto& [n, t] : start) EXPECT_EQ(okno->findChild<QLineEdit*>(n)->text(), t) << n;
    EXPECT_EQ(okno->ComboBox1->currentText(), "0,05");
    EXPECT_EQ(okno->ComboBox1->count(), 5);
    EXPECT_TRUE(okno->ComboBox1->isEditable());
    EXPECT_EQ(okno->ComboBox2->currentText(), "1");
    EXPECT_EQ(okno->ComboBox2->count(), 4);
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    // Every band and result field starts at "0"; the totals and results are not for typing.
    for (int n : {1, 8, 9, 10, 17, 20, 27, 29, 36, 56, 63, 64, 71, 74, 18, 19, 28, 37, 41, 42, 43, 50, 51, 72, 73})
        EXPECT_EQ(okno->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->text(), "0") << n;
    for (int n : {9, 74, 18, 19, 28, 37, 38, 39, 40, 41, 42, 43, 50, 51, 72, 73})
        EXPECT_FALSE(okno->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->isEnabled()) << n;
    EXPECT_EQ(okno->KanalySzum[0]->objectName(), "Edit71");
    EXPECT_EQ(okno->KanalySzum[7]->objectName(), "Edit64");
    EXPECT_EQ(okno->LwA[2]->objectName(), "Edit28");
    // The ticked unit names the source row.
    okno->RadioButton2->click();
    EXPECT_EQ(okno->Label53->text(), okno->RadioButton2->text());
    okno->RadioButton1->click();
    EXPECT_EQ(okno->Label53->text(), okno->RadioButton1->text());
}

TEST_F(AcousticCalculator, CalculationWritesTheWorkedExamples)
{
    okno->Button5->click();
    EXPECT_EQ(Wyniki(), QStringList({"0", "0,3", "1,4", "4", "6", "6,8", "6,8", "5,3", "0,8", "1,1", "2,1", "4,7", "6,8",
                                     "7,5", "7,5", "6", "9", "9", "13,6", "14,3", "0", "15"}));
    const QStringList biuro = {"43,2", "53", "58", "55", "51", "50", "51", "46", "36,6", "46,5", "51,4",
                               "48,4", "44,5", "43,4", "44,4", "39,4", "84,5", "39,7", "62", "55,4", "52", "51"};
    for (const char* znak : {"", "-"}) {
        Biuro(znak);
        okno->Button5Click();
        EXPECT_EQ(Wyniki(), biuro) << "losses signed '" << znak << "'";
    }
    // Entered in dB(A), the source is not weighted again.
    okno->RadioButton2->click();
    okno->Button5Click();
    EXPECT_EQ(okno->Edit9->text(), "84,5");
    EXPECT_NE(okno->Edit42->text(), "62");
    EXPECT_TRUE(bledy.empty());
}

TEST_F(AcousticCalculator, BadInputNamesTheFieldAndImpossibleRoomsKeepTheSoundPower)
{
    okno->Edit55->setText("abc");
    okno->Button5Click();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_TRUE(bledy[0].startsWith("Edit55")) << bledy[0].toStdString();
    EXPECT_TRUE(bledy[0].contains("'abc'"));
    EXPECT_EQ(Wyniki(), QStringList(22, "0"));
    EXPECT_EQ(okno->Edit55->text(), "abc");

    // α = 1 divides by zero: the totals and Lw(A) are written, Lp(A) and the ratings are not.
    okno->Edit55->setText("1,5");
    okno->ComboBox1->setEditText("1");
    okno->Button5Click();
    ASSERT_EQ(bledy.size(), 2u);
    EXPECT_EQ(bledy[1], "Floating point division by zero");
    EXPECT_EQ(okno->Edit9->text(), "9");
    EXPECT_EQ(okno->Edit74->text(), "9");
    EXPECT_EQ(okno->Edit42->text(), "13,6");
    EXPECT_EQ(okno->Edit51->text(), "0");
    EXPECT_EQ(okno->Edit73->text(), "0");
}

TEST_F(AcousticCalculator, ButtonsOpenTheirWindowsWheelScrollsAndTheChartPictureHides)
{
    okno->Button1->click();
    okno->Button2->click();
    okno->Button3->click();
    ASSERT_EQ(pokazane.size(), 3u);
    EXPECT_EQ(pokazane[0], Form34);
    EXPECT_EQ(pokazane[1], Form35);
    EXPECT_EQ(pokazane[2], Form23);
    EXPECT_TRUE(Form23->property("memo").toBool());
    EXPECT_FALSE(Form23->Image1->isVisibleTo(Form23));
    okno->Button4->click();
    EXPECT_FALSE(Form23->property("memo").toBool());
    EXPECT_TRUE(Form23->Image1->isVisibleTo(Form23));
    EXPECT_TRUE(Form23->Memo1->toPlainText().contains("Typowe współczynnii pochłaniania"));
    EXPECT_TRUE(Form23->Memo1->toPlainText().contains("0,05"));

    // Shown, it takes the size of its content up to the screen: all of it fits when the screen does.
    okno->show();
    const QSize tresc = okno->ScrollBox->widget()->sizeHint();
    const QSize ekran = okno->screen()->availableGeometry().size();
    EXPECT_GE(okno->height(), std::min(tresc.height(), int(ekran.height() * 0.95)));
    EXPECT_LE(okno->height(), ekran.height());
    EXPECT_GE(okno->width(), std::min(tresc.width(), int(ekran.width() * 0.95)));
    okno->hide();

    // 40 pixels a notch; a third of the delta, truncated towards zero.
    okno->show();
    okno->resize(400, 200);
    QScrollBar* pasek = okno->ScrollBox->verticalScrollBar();
    pasek->setValue(0);
    okno->FormMouseWheel(-120);
    EXPECT_EQ(pasek->value(), 40);
    okno->FormMouseWheel(100);
    EXPECT_EQ(pasek->value(), 40 - 33);
    okno->hide();

    QWidget glowne;
    QWidget* obraz = ObrazGlownego(glowne);
    okno->FormActivate();
    EXPECT_FALSE(obraz->isVisible());
    okno->FormClose();
    EXPECT_TRUE(obraz->isVisible());
}

TEST_F(AcousticCalculator, HelpVideoOpensTheFifthLineOfTheLanguagesListOrSaysOffline)
{
    const auto sonda0 = dialogs::SondaInternetuPomocy;
    const auto pobierz0 = dialogs::PobierzListePomocy;
    const auto otworz0 = dialogs::OtworzLinkPomocy;
    const auto komunikat0 = dialogs::KomunikatDialogu;
    std::vector<QString> tytuly, otwarte, zdalne;
    dialogs::KomunikatDialogu = [&](const QString& tytul, const QString&, bool) {
        tytuly.push_back(tytul);
        return true;
    };
    dialogs::OtworzLinkPomocy = [&](const QUrl& u) { otwarte.push_back(u.toString()); };
    QByteArray lista;
    dialogs::PobierzListePomocy = [&](const QString& zdalny, const QString& lokalny) {
        zdalne.push_back(zdalny);
        QFile f(lokalny);
        return f.open(QIODevice::WriteOnly) && f.write(lista) == lista.size();
    };
    struct Przypadek {
        const char* nazwa;
        bool online;
        const char* lista;
        int jezyk;
        const char* otwarte;  // empty: the offline box
    } const przypadki[] = {
        {"offline", false, "", 1, ""},
        {"Polish list, https on the fifth line", true, "a\nb\nc\nd\nhttps://example.org/akustyka\n", 1,
         "https://example.org/akustyka"},
        {"a one-line list", true, "https://example.org/jedna\n", 1, ""},
        {"English list", true, "a\r\nb\r\nc\r\nd\r\nhttps://example.org/acoustics\r\n", 2, "https://example.org/acoustics"},
        {"a fifth line that is no web link", true, "a\nb\nc\nd\nfile:///etc/passwd\n", 1, ""},
    };
    const int jezyk0 = core::InterfaceState::instance().languageNumber();
    for (const auto& p : przypadki) {
        tytuly.clear();
        otwarte.clear();
        zdalne.clear();
        lista = p.lista;
        const bool online = p.online;
        dialogs::SondaInternetuPomocy = [online] { return online; };
        core::InterfaceState::instance().setLanguageNumber(p.jezyk);
        okno->SpeedButton2->click();
        if (*p.otwarte) {
            EXPECT_EQ(otwarte, std::vector<QString>{p.otwarte}) << p.nazwa;
            EXPECT_TRUE(tytuly.empty()) << p.nazwa;
            EXPECT_EQ(zdalne.at(0), p.jezyk == 1 ? "/Linki/link_YoutubePL.txt" : "/Linki/link_YoutubeEN.txt") << p.nazwa;
        } else {
            EXPECT_TRUE(otwarte.empty()) << p.nazwa;
            EXPECT_EQ(tytuly, std::vector<QString>{"VY GRAF INFO"}) << p.nazwa;
        }
        if (!p.online) {
            EXPECT_TRUE(zdalne.empty()) << p.nazwa;
        }
    }
    core::InterfaceState::instance().setLanguageNumber(jezyk0);
    dialogs::SondaInternetuPomocy = sonda0;
    dialogs::PobierzListePomocy = pobierz0;
    dialogs::OtworzLinkPomocy = otworz0;
    dialogs::KomunikatDialogu = komunikat0;
}

namespace {
using NoiseSum = OknoWentylacji<TForm34>;
using LevelAtDistance = OknoWentylacji<TForm35>;
}  // namespace

TEST_F(NoiseSum, SumsEightSourcesAndKeepsTheResultOnABadField)
{
    EXPECT_EQ(okno->windowTitle(), "SUMOWANIE ŹRÓDEŁ HAŁASU");
    SprawdzPodpisy({{"GroupBox3", "SUMOWANIE ŹRÓDEŁ HAŁASU"}, {"Label1", "Nr źródła"}, {"Button1", "Oblicz"}});
    EXPECT_FALSE(okno->Edit9->isEnabled());
    struct Przypadek {
        std::array<const char*, 8> poziomy;
        const char* suma;
    } const przypadki[] = {
        {{"0", "0", "0", "0", "0", "0", "0", "0"}, "9"},
        {{"80", "0", "0", "0", "0", "0", "0", "0"}, "80"},
        {{"80", "80", "0", "0", "0", "0", "0", "0"}, "83"},
    };
    for (const auto& p : przypadki) {
        for (size_t i = 0; i < 8; ++i) okno->Zrodla[i]->setText(p.poziomy[i]);
        okno->Button1->click();
        EXPECT_EQ(okno->Edit9->text(), p.suma);
    }
    okno->Zrodla[3]->setText("8O");
    okno->Button1Click();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_TRUE(bledy[0].startsWith("Edit4")) << bledy[0].toStdString();
    EXPECT_EQ(okno->Edit9->text(), "83");
}

TEST_F(LevelAtDistance, LevelForEachDirectivityAndBadFieldsKeepTheResult)
{
    EXPECT_EQ(okno->Edit1->text(), "");
    EXPECT_EQ(okno->Edit2->text(), "");
    EXPECT_EQ(okno->Label9->text(), "0");
    SprawdzPodpisy({{"Label10", "Label10"}, {"Label11", "Label11"}, {"Label12", "Label12"}});
    // Empty fields: the box names the first, the result stays.
    okno->Button1->click();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_TRUE(bledy[0].startsWith("Edit1"));
    EXPECT_EQ(okno->Label9->text(), "0");
    struct Przypadek {
        const char *Lw, *R;
        int radio;  // 0..3: Q 1, 2, 4, 8
        const char* Lp;
    } const przypadki[] = {{"80", "1", 0, "69"}, {"80", "1", 3, "78"}, {"80", "2", 1, "66"}};
    for (const auto& p : przypadki) {
        okno->Edit1->setText(p.Lw);
        okno->Edit2->setText(p.R);
        okno->Kierunkowosc[size_t(p.radio)]->click();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(okno->Obrazy[size_t(k)]->isVisibleTo(okno.get()), k == p.radio) << k;
        okno->Button1Click();
        EXPECT_EQ(okno->Label9->text(), p.Lp);
    }
    okno->Edit2->setText("0");
    okno->Button1Click();
    ASSERT_EQ(bledy.size(), 2u);
    EXPECT_TRUE(bledy[1].startsWith("Edit2"));
    EXPECT_EQ(okno->Label9->text(), "66");
}

namespace {

class SheetCopy : public AcousticCalculator {
protected:
    std::unique_ptr<TForm15> arkusz;
    decltype(TForm15::PokazModalnie) modalnieArkusza0 = TForm15::PokazModalnie;
    int otwarcia = 0;
    void SetUp() override
    {
        duct::ZerujTabeleKsztaltek();
        AcousticCalculator::SetUp();
        arkusz = std::make_unique<TForm15>();
        TForm15::PokazModalnie = [this](QDialog* d) { otwarcia += d == Form22; };
    }
    void TearDown() override
    {
        TForm15::PokazModalnie = modalnieArkusza0;
        arkusz.reset();
        AcousticCalculator::TearDown();
        duct::ZerujTabeleKsztaltek();
    }
    static void Slot(int i, const char* rodzaj, const char* znacznik, const QStringList& tlumienie,
                     const QStringList& szum = QStringList(8, "0"), bool mocWdB = true)
    {
        using namespace duct;
        TRekordKsztaltki& r = Ksztaltki[i];
        r.UstawTekst(pole::Lp, QString::number(i));
        r.UstawTekst(pole::Rodzaj, rodzaj);
        r.UstawTekst(pole::Znacznik, znacznik);
        for (int k = 0; k < 8; ++k) {
            r.UstawTekst(pole::Tlumienie(k), tlumienie[k]);
            r.UstawTekst(pole::SzumWlasny(k), szum[k]);
        }
        r.UstawFlage(pole::MocWdB, mocWdB);
        IleKsztaltek = std::max(IleKsztaltek, i + 1);
    }
};

}  // namespace

TEST_F(SheetCopy, DuctFanAndSilencerFillTheCalculatorWhichOpensWithoutCalculating)
{
    const QStringList fan = {"80", "78", "75", "72", "70", "66", "63", "60"};
    const QStringList tlumik = {"5", "8", "12", "18", "22", "20", "15", "12"};
    const QStringList tlumikSzum = {"10", "12", "15", "14", "12", "10", "8", "6"};
    Slot(0, "1", "TUBE*", QStringList(8, "1"), {"3", "2", "1", "0", "0", "0", "0", "0"});
    Slot(1, "23", "FAN_C", fan, QStringList(8, "0"), false);
    Slot(2, "21", "SILANCER_C", tlumik, tlumikSzum);
    okno->Nawiewnik[0]->setText("7");
    arkusz->SpeedButton3->click();
    EXPECT_EQ(otwarcia, 1);
    EXPECT_EQ(Teksty(okno->KanalyTlumienie), QStringList(8, "1"));
    EXPECT_EQ(Teksty(okno->Zrodlo), fan);
    EXPECT_TRUE(okno->RadioButton2->isChecked());
    EXPECT_EQ(okno->Label53->text(), okno->RadioButton2->text());
    EXPECT_EQ(Teksty(okno->TlumikTlumienie), tlumik);
    EXPECT_EQ(Teksty(okno->TlumikSzum), tlumikSzum);
    EXPECT_EQ(Teksty(okno->KanalySzum), tlumikSzum);
    // No terminal in the sheet: the row keeps what it held; nothing was calculated.
    EXPECT_EQ(okno->Nawiewnik[0]->text(), "7");
    EXPECT_EQ(okno->Edit9->text(), "0");
    EXPECT_EQ(okno->Edit73->text(), "0");
}
