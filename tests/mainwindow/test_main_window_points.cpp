// The main window's chart click, point commands and project commands driven
// headless through their handlers, with the modal windows and file dialogs
// answered by the test.
#include "analysis/new_chart.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_layer.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "dialogs/flow_choice.h"
#include "dialogs/ui/TForm27.h"
#include "dialogs/ui/TForm29.h"
#include "dialogs/ui/TForm31.h"
#include "refresh_windows.h"
#include "mainwindow/ui/TForm25.h"
#include "platform/numtext.h"
#include "platform/settings_store.h"
#include "shell/interface_state.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainWindowPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        UstawieniaWykresu.CheckBox21 = false;
        StanOknaGlownego = TStanOknaGlownego{};
        AutomatPrzeplywu = automat{};
        PlikWykresu.clear();
        TytulPliku = " - noname.vyc";
        WykresZmieniony = false;
        EdytowanyPunkt = 0;
        RodzajNarzedzia = 0;
        PominKlikniecie = PierwszyNaroznik = PrzesuwanieElementu = PoPrzeciaganiuTabeli = false;
        OpisZostalPrzesuniety = SchematPrzesuniety = PrzesuwaniePunktu = false;
        shell::InterfaceState::instance().setLanguageNumber(1);
        shell::InterfaceState::instance().setUnitSystem(0);
        TForm27::Komunikat = [this](const QString& t) { komunikaty.push_back(t); };
        form25 = new TForm25;
        Form25 = form25;
        okna = std::make_unique<OknaOdswiezania>(form25);
        form25->resize(1200, 800);
        Form27 = new TForm27(form25);
        Form29 = new TForm29(form25);
        Form31 = new TForm31(form25);
        form25->PodepnijPoleceniaPunktowIProjektu();
        form25->Komunikat = [this](const QString&, const QString& t) { komunikaty.push_back(t); };
        form25->Pytanie = [this](const QString&, const QString&) {
            ++pytania;
            return odpowiedz;
        };
        form25->WybierzPlik = [this](int rodzaj, const QString&) {
            rodzaje.push_back(rodzaj);
            return plikDoWybrania;
        };
        form25->PokazModalnie = [this](QDialog* d) {
            pokazane.push_back(d->objectName());
            if (dzialanie) dzialanie(d);
        };
    }
    void TearDown() override
    {
        analysis::UstawNowyWykresAnalizy({});
        delete form25;
        okna.reset();
        Form25 = nullptr;
        WyczyscTabeleWykresu();
    }
    static void punkt(const QString& nazwa, double t, double x)
    {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        PrzeliczPunkt(n);
    }
    // The point definition dialog as a user fills it: the name, then OK.
    void nazwijPunkt(const QString& nazwa)
    {
        dzialanie = [nazwa](QDialog*) {
            Form27->FormActivate();
            Form27->Edit1->setText(nazwa);
            Form27->Button1Click();
        };
    }
    QString sciezka(const QString& n) const { return folder.filePath(n); }

    QTemporaryDir folder;
    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    std::vector<QString> komunikaty, pokazane;
    std::vector<int> rodzaje;
    int pytania = 0;
    bool odpowiedz = true;
    QString plikDoWybrania;
    std::function<void(QDialog*)> dzialanie;
};

TEST_F(MainWindowPoints, ClickNamedAAddsAPointAtTheReadOutState)
{
    ObliczOdczytKursora(24, 0.009);
    nazwijPunkt("A");
    form25->Image1Click(QPoint(400, 300));
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(pokazane, std::vector<QString>{"Form27"});
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "A");
    EXPECT_EQ(Wykres.Punkty[1].T, StanBiezacy.T);
    EXPECT_TRUE(NowyPunkt);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(DrzewoPunktow().rowCount(), 1);
    EXPECT_EQ(ListaPunktowForm31, QStringList{"A"});
    EXPECT_TRUE(form25->Wspkierunkowyprzemiany1->isEnabled());
    EXPECT_FALSE(form25->Image4->isHidden());

    // Cancel, or OK with an empty name, adds nothing.
    dzialanie = [](QDialog*) {
        Form27->FormActivate();
        Form27->Edit1->setText("B");
        Form27->BitBtn2Click();
    };
    form25->Image1Click(QPoint(400, 300));
    nazwijPunkt("");
    form25->Image1Click(QPoint(400, 300));
    EXPECT_EQ(IlePunktow, 1);
}

TEST_F(MainWindowPoints, SwallowedClicksOpenNoDialog)
{
    for (bool* flaga : {&PominKlikniecie, &OpisZostalPrzesuniety, &SchematPrzesuniety}) {
        *flaga = true;
        form25->Image1Click(QPoint(400, 300));
    }
    RodzajNarzedzia = 1;
    form25->Image1Click(QPoint(400, 300));
    RodzajNarzedzia = 0;
    EXPECT_TRUE(pokazane.empty());

    for (int i = 1; i <= 50; ++i) punkt(QStringLiteral("P%1").arg(i), 20, 0.008);
    form25->Image1Click(QPoint(400, 300));
    EXPECT_TRUE(pokazane.empty());
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Osiagnieto maksymalna liczbe punktow (50).");
}

TEST_F(MainWindowPoints, ModeTwoProcessAndItsEndPointAppearTogether)
{
    punkt("B", 20, 0.008);
    Wykres.Punkty[1].Ro = 1.2;
    ObliczOdczytKursora(30, 0.008);
    dzialanie = [](QDialog*) {
        Form27->FormActivate();
        Form27->Edit1->setText("A");
        Form27->RadioButton2->setChecked(true);
        Form27->Edit3->setText("1000");
        EXPECT_EQ(Form27->Edit4->text(), "1200");
        EXPECT_EQ(Form27->Edit5->text(), "588,58");
        EXPECT_EQ(Form27->Edit6->text(), "2645,5476");
        Form27->Button1Click();
    };
    form25->Image1Click(QPoint(400, 300));
    ASSERT_EQ(IlePunktow, 2);
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "B - A");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), "B");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), "A");

    // Mode 3 with volume 0: the message, then the close box adds nothing.
    dzialanie = [](QDialog*) {
        Form27->FormActivate();
        Form27->Edit1->setText("C");
        Form27->RadioButton3->setChecked(true);
        Form27->Edit3->setText("0");
        Form27->Button1Click();
    };
    form25->Image1Click(QPoint(400, 300));
    EXPECT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(IlePrzemian, 1);
}

TEST_F(MainWindowPoints, ReleaseOnTheChartRunsTheClickAfterTheReleaseHandler)
{
    ObliczOdczytKursora(24, 0.009);
    nazwijPunkt("A");
    const QPointF p(400, 300);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, form25->Image4->mapToGlobal(p), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, form25->Image4->mapToGlobal(p), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form25->Image4, &wcisniecie);
    QApplication::sendEvent(form25->Image4, &puszczenie);
    EXPECT_EQ(IlePunktow, 0);  // the click comes after the release handler
    QApplication::processEvents();
    EXPECT_EQ(IlePunktow, 1);
}

TEST_F(MainWindowPoints, TreeSelectsTheLastPointOfItsNameAndEditFillsThePointDialog)
{
    punkt("A", 20, 0.008);
    punkt("B", 25.125, 0.0101234);
    punkt("B", 30, 0.012);
    form25->OdswiezListyPunktow();
    form25->TreeView1->setCurrentIndex(DrzewoPunktow().index(0, 0, DrzewoPunktow().index(1, 0)));
    EXPECT_EQ(form25->NazwaPunktuZDrzewa(), "B");
    form25->TreeView1Click();
    EXPECT_EQ(EdytowanyPunkt, 3);
    form25->TreeView1->setCurrentIndex({});
    form25->TreeView1Click();
    EXPECT_EQ(EdytowanyPunkt, 3);

    // Edit point 2 (chosen in the tree), and pick another label side in the dialog.
    Wykres.Punkty[2].Nazwa = "C";
    Wykres.Punkty[2].PolozenieOpisu = "_G";
    form25->OdswiezListyPunktow();
    form25->TreeView1->setCurrentIndex(DrzewoPunktow().index(1, 0));
    const auto pole = [](const char* n) { return Form29->findChild<QLineEdit*>(n); };
    QStringList widziane;
    dzialanie = [&](QDialog*) {
        for (const char* n : {"Edit1", "Edit2", "Edit3", "Edit5"})
            if (pole(n)) widziane << pole(n)->text();
        Wykres.Punkty[2].PolozenieOpisu = "_L";
    };
    form25->TreeView1DblClick();
    EXPECT_EQ(EdytowanyPunkt, 2);
    EXPECT_FALSE(NowyPunkt);
    EXPECT_EQ(pokazane, std::vector<QString>{"Form29"});
    if (pole("Edit2")) {
        const TPunktWykresu& p = Wykres.Punkty[2];
        EXPECT_EQ(widziane, (QStringList{"C", numtext::FloatToStr(numtext::RoundHalfEven(1000 * p.X, 2)), "25,12",
                                         numtext::FloatToStr(numtext::RoundHalfEven(p.Ro, 4))}));
    }
    EXPECT_TRUE(Wykres.Punkty[2].OpisPrzesuniety);
}

TEST_F(MainWindowPoints, DeleteFromTheTreeShiftsPointsAndRebuildsTheTree)
{
    for (int i = 1; i <= 5; ++i) punkt(QStringLiteral("P%1").arg(i), 10 + i, 0.006);
    form25->OdswiezListyPunktow();
    EdytowanyPunkt = 3;
    form25->Usupunkt1Click();
    EXPECT_EQ(IlePunktow, 4);
    EXPECT_EQ(Wykres.Punkty[3].Nazwa.str(), "P4");
    EXPECT_EQ(DrzewoPunktow().rowCount(), 4);
    EXPECT_EQ(ListaPunktowForm31.size(), 4);
    EdytowanyPunkt = 9;
    form25->Usupunkt1Click();
    EXPECT_EQ(IlePunktow, 4);
}

TEST_F(MainWindowPoints, NewAsksWhenChangedAndEmptiesEverything)
{
    punkt("A", 20, 0.008);
    form25->OdswiezListyPunktow();
    WykresZmieniony = true;
    odpowiedz = false;
    form25->Nowy1Click();
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(IlePunktow, 1);

    odpowiedz = true;
    dialogs::WyborPrzeplywu::instancja().UstawObjetosc(false);
    // The File menu's item with its short-cut runs the command.
    auto* plik = form25->findChild<QMenu*>("Plik1");
    ASSERT_NE(plik, nullptr);
    EXPECT_TRUE(plik->actions().contains(form25->Nowy1));
    EXPECT_EQ(form25->Nowy1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(form25->Zapisz1->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    form25->Nowy1->trigger();
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(DrzewoPunktow().rowCount(), 0);
    EXPECT_TRUE(ListaPunktowForm31.isEmpty());
    EXPECT_EQ(TytulPliku, " - noname.vyc");
    EXPECT_TRUE(Form27->RadioButton8->isChecked());
    EXPECT_FALSE(WykresZmieniony);

    // The analysis empties the chart through the same command.
    punkt("A", 20, 0.008);
    WykresZmieniony = false;
    analysis::NowyWykresAnalizy();
    EXPECT_EQ(IlePunktow, 0);
}

TEST_F(MainWindowPoints, SaveAsOpenAndSaveThroughTheMenuCommands)
{
    punkt("A", 20, 0.008);
    punkt("B", 30, 0.010);
    UstawieniaWykresu.Edit1 = "90000";
    WykresZmieniony = true;
    plikDoWybrania = sciezka("p.vyc");
    form25->Zapisz1Click();
    EXPECT_EQ(rodzaje, std::vector<int>{1});
    EXPECT_TRUE(QFile::exists(plikDoWybrania));
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_TRUE(form25->windowTitle().endsWith(" - " + plikDoWybrania));

    form25->Nowy1Click();
    CisnienieBarometryczne = 101325;
    form25->Otwrz1Click();
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(CisnienieBarometryczne, 90000);
    EXPECT_EQ(form25->UpDown1->value(), 900);
    EXPECT_EQ(DrzewoPunktow().rowCount(), 2);
    EXPECT_EQ(PlikWykresu, plikDoWybrania);

    // Save without a dialog; a pressure field of 0 is stored as 101300 Pa.
    UstawieniaWykresu.Edit1 = "0";
    WykresZmieniony = true;
    form25->ZaClick();
    EXPECT_EQ(rodzaje.size(), 2u);
    EXPECT_FALSE(WykresZmieniony);

    // A cancelled open changes nothing.
    plikDoWybrania.clear();
    form25->Otwrz1Click();
    EXPECT_EQ(IlePunktow, 2);

    // A broken file: the message, empty tables and an unnamed chart.
    QFile zly(sciezka("zly.vyc"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write(QByteArray(100, 'x'));
    zly.close();
    plikDoWybrania = zly.fileName();
    form25->Otwrz1Click();
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_TRUE(PlikWykresu.isEmpty());
    EXPECT_EQ(komunikaty.size(), 1u);
}

TEST_F(MainWindowPoints, SaveAsImageAndPointListExport)
{
    punkt("A", 20, 0.008);
    punkt("B", 30, 0.010);
    form25->OdswiezListyPunktow();
    form25->FormActivate();
    plikDoWybrania = sciezka("w.bmp");
    form25->Zapiszjakoobraz1Click();
    const QImage zapisany(plikDoWybrania);
    ASSERT_FALSE(zapisany.isNull());
    // Without processes the file carries the caption lines; the screen after the refresh does not.
    const QImage ekran = ObrazWykresu.convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(zapisany.convertToFormat(QImage::Format_RGB32), ekran);
    Wykres.Przemiany[1].Nazwa = "A-B";
    Wykres.Przemiany[1].Punkt1 = "A";
    Wykres.Przemiany[1].Punkt2 = "B";
    IlePrzemian = 1;
    form25->FormActivate();
    plikDoWybrania = sciezka("z.bmp");
    form25->Zapiszjakoobraz1Click();
    EXPECT_EQ(QImage(plikDoWybrania).convertToFormat(QImage::Format_RGB32),
              ObrazWykresu.convertToFormat(QImage::Format_RGB32));

    plikDoWybrania = sciezka("l.txt");
    form25->Eksportujwartocipunktwdoplikutxt1Click();
    QFile f(plikDoWybrania);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(linie.size(), 20);
    EXPECT_EQ(rodzaje, (std::vector<int>{2, 2, 3}));
}

}  // namespace
