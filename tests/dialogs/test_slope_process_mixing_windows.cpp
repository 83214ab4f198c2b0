// The slope-line definition and list windows, the process list and the mixing
// point dialog driven offscreen through their handlers, with the chart tables as
// fixture and the message boxes, the save dialog and the opener recorded.
#include "chart/chart_document.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/view.h"

#include <QStandardItemModel>
#include "dialogs/flow_choice.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/slope_lines.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/process_list_window.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "platform/numtext.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace dialogs;

// GoogleTest finds this overload through QString's own namespace, the global one, so it stands
// outside the unnamed namespace below. A failed comparison then prints readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The windows share global tables and global form pointers, so each test gets a fresh set of both.
// The fixture owns the windows and records what they ask of the outside: messages in komunikaty
// and redraw requests in odswiezenia.
class Windows : public ::testing::Test {
protected:
    // Puts the shared values, texts and hooks in place first and builds the windows last, so a
    // constructor that reads any of them sees the start state and not the remains of an earlier
    // test.
    void SetUp() override
    {
        komunikaty.clear();
        odswiezenia = 0;
        ChartHooks = ChartViewHooks{};
        // Stands in for the chart redraw and only counts the requests, so a test can tell that a
        // handler asked for one.
        ChartHooks.przerysuj = [this] { ++odswiezenia; };
        WyczyscTabeleWykresu();
        AutomatPrzeplywu = automat{};
        CisnienieBarometryczne = 101325;
        WykresZmieniony = false;
        EdycjaWspolczynnika = false;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        WyborPrzeplywu::instancja().UstawObjetosc(true);
        // Each text row gets its own number as content, so a recorded message such as "L1548"
        // tells which row the dialog took.
        for (int n : {270, 271, 272, 448, 463, 464, 470, 471, 472, 1258, 1546, 1548})
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        // Records "title: text" and answers true at once, so no message box waits for a user. The
        // third argument is ignored.
        KomunikatDialogu = [this](const QString& t, const QString& s, bool) {
            komunikaty.push_back(t + ": " + s);
            return true;
        };
        TrybWyboruPunktu = 0;
        WybieranyPunkt1 = WybieranyPunkt2 = WybieranyPunktLinii = false;
        form2 = std::make_unique<TForm2>();
        form3 = std::make_unique<TForm3>();
        form10 = std::make_unique<TForm10>();
        form30 = std::make_unique<TForm30>();
        form31 = std::make_unique<TForm31>();
        form32 = std::make_unique<TForm32>();
        // These globals are plain aliases of the windows held above; ownership stays with the
        // unique_ptr members.
        Form2 = form2.get();
        Form3 = form3.get();
        Form10 = form10.get();
        Form30 = form30.get();
        Form31 = form31.get();
        Form32 = form32.get();
    }
    // The windows go first, in the reverse order of their creation, while the hooks and texts they
    // may use are still in place.
    void TearDown() override
    {
        form32.reset();
        form31.reset();
        form30.reset();
        form10.reset();
        form3.reset();
        form2.reset();
        ChartHooks = ChartViewHooks{};
        core::InterfaceState::instance().setUnitSystem(0);
        // Clears the whole table and not just the rows filled in SetUp, so texts set by any other
        // route do not reach the next test.
        for (QString& s : core::TekstyJezyka) s.clear();
    }
    // Appends a point and returns its index. The tables count from 1, hence the increment before
    // use. X is in kg/kg, so 0.008 means 8 g/kg.
    static int Punkt(const QString& nazwa, double t, double x, double ro = 0)
    {
        const int n = ++IlePunktow;
        TPunktWykresu& p = Wykres.Punkty[n];
        p = TPunktWykresu{};
        p.Nazwa = nazwa;
        p.T = t;
        p.X = x;
        PrzeliczWlasnosciPunktu(p, CisnienieBarometryczne);
        // Set after the property calculation so that the given density stands. With the default 0
        // the calculated one is kept.
        if (ro > 0) p.Ro = ro;
        return n;
    }
    // Appends a process that refers to its end points by name, so both names should match points
    // added with Punkt.
    static void Przemiana(const QString& nazwa, const QString& a, const QString& b, double V)
    {
        TPrzemianaWykresu& p = Wykres.Przemiany[++IlePrzemian];
        p.Nazwa = nazwa;
        p.Punkt1 = a;
        p.Punkt2 = b;
        p.Rysuj = true;
        p.V = V;
    }
    // The heat and moisture gains q and w are kept as text, with a decimal comma as typed, while
    // the slope e is a number.
    static void Linia(const QString& nazwa, const QString& punkt, double e, const QString& q = {},
                      const QString& w = {})
    {
        TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[++IleWspolczynnikow];
        l.Nazwa = nazwa;
        l.PunktPrzeciecia = punkt;
        l.Wartosc = e;
        l.Rysuj = true;
        l.ZyskiCiepla = q;
        l.ZyskiWilgoci = w;
    }

    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm10> form10;
    std::unique_ptr<TForm30> form30;
    std::unique_ptr<TForm31> form31;
    std::unique_ptr<TForm32> form32;
    std::vector<QString> komunikaty;
    int odswiezenia = 0;
};

// ---- definition dialog --------------------------------------------------------------

TEST_F(Windows, GainsGiveEpsAndAKeyInEpsEmptiesThem)
{
    form3->show();
    form3->Edit4->setText("5");
    form3->Edit5->setText("0,0005");
    // The slope is heat gain over moisture gain: 5 / 0.0005 = 10000.
    EXPECT_EQ(form3->Edit2->text(), "10000");
    // A real key event is sent because setText raises none, and it is typing in the slope field
    // that empties the gains.
    QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QApplication::sendEvent(form3->Edit2, &klawisz);
    EXPECT_TRUE(form3->Edit4->text().isEmpty());
    EXPECT_TRUE(form3->Edit5->text().isEmpty());
    form3->Edit6->setText("36");
    // The hourly gain is turned into a gain per second: 36 / 3600 = 0.01.
    EXPECT_EQ(form3->Edit5->text(), "0,01");
    form3->reject();

    // A fresh opening shows the moisture gains per hour beside the typed ones.
    form3->Edit5->setText("0,0005");
    core::InterfaceState::instance().setUnitSystem(1);
    form3->show();
    // 0.0005 per second times 3600 gives 1.8 per hour. The factor is the same for kilograms and
    // pounds.
    EXPECT_EQ(form3->Edit6->text(), "1,8");
    EXPECT_EQ(form3->Label4->text(), "Btu/h");
    EXPECT_EQ(form3->Label5->text(), "lb/s");
    form3->reject();
}

TEST_F(Windows, ShrModeComputesEpsAndRefusesAboveOne)
{
    Punkt("P", 24, 0.008);
    form3->show();
    form3->RadioButton2->setChecked(true);
    EXPECT_FALSE(form3->Edit2->isEnabled());
    EXPECT_TRUE(form3->Edit9->isEnabled());
    form3->Edit9->setText("0,8");  // no crossing point yet
    EXPECT_EQ(komunikaty, std::vector<QString>{"VY GRAF INFO: L1548"});
    form3->Edit3->setText("P");
    form3->Edit9->setText("0,8");
    form3->Edit9->setText("0,8");
    komunikaty.clear();
    // QLineEdit signals a change only when the text differs, so a new value is typed here. The
    // messages were cleared just before, which leaves the refusal of 1,2 as the only one in the
    // later comparison.
    form3->Edit9->setText("0,7");
    // The vapour enthalpy at the crossing point's 24 degrees is divided by the latent share 1 -
    // 0.7: 2545.16 / 0.3 = 8483.87, shown as 8484.
    EXPECT_EQ(form3->Edit2->text(), numtext::FloatToStr(numtext::RoundHalfEven((2501 + 1.84 * 24) / 0.3, 0)));
    form3->Edit9->setText("1,2");
    EXPECT_EQ(komunikaty, std::vector<QString>{"VY GRAF INFO: L1546"});
    EXPECT_TRUE(form3->Edit9->text().isEmpty());
    form3->Edit9->setText("0,7");
    form3->Edit1->setText("A");
    form3->Button1Click();
    ASSERT_EQ(IleWspolczynnikow, 1);
    // In this mode the stored name carries the ratio in front of the typed name "A".
    EXPECT_EQ(Wykres.Wspolczynniki[1].Nazwa.str(), "SHR=0,7 A");
    EXPECT_FALSE(form3->isVisible());
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_GE(odswiezenia, 1);
    EXPECT_TRUE(form3->CheckBox1->isChecked());
}

TEST_F(Windows, OkRefusalKeepsTheDialogOpenAndAPickedPointStays)
{
    Punkt("P", 24, 0.008);
    form31->ListBox1->addItems({"P"});
    form3->show();
    form3->Edit1->setText("E");
    // Only the name has been given so far, so OK must refuse and leave the dialog on screen.
    form3->Button1Click();
    EXPECT_EQ(komunikaty, std::vector<QString>{"VY GRAF INFO: L271"});
    EXPECT_TRUE(form3->isVisible());
    // Queued before the picker is opened, since a zero timer fires as soon as an event loop runs,
    // be it inside Button2Click or in the processEvents call after it.
    QTimer::singleShot(0, form31.get(), [this] {
        form31->ListBox1->setCurrentRow(0);
        form31->BitBtn1Click();
    });
    form3->Button2Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form3->Edit3->text(), "P");
    // The name typed before the pick must survive the trip to the picker.
    EXPECT_EQ(form3->Edit1->text(), "E");
    form3->Edit2->setText("5000");
    form3->Button1Click();
    EXPECT_EQ(Wykres.Wspolczynniki[1].PunktPrzeciecia.str(), "P");
    EXPECT_EQ(Wykres.Wspolczynniki[1].Wartosc, 5000);
}

// ---- slope-line list ----------------------------------------------------------------

TEST_F(Windows, ListSelectsOneRowInAllColumnsTogglesAndDeletes)
{
    Punkt("P", 24, 0.008);
    Linia("E1", "P", 1234.567);
    Linia("E2", "P", 5000);
    KoloryWspolczynnikow[2] = 0x123456 + 1;
    form2->show();
    ASSERT_EQ(form2->ListBox1->count(), 2);
    EXPECT_EQ(form2->ListBox2->item(0)->text(), "1234,57");
    EXPECT_EQ(form2->CheckListBox1->item(0)->text(), "line");
    // Rows count from 0 and lines from 1, so row 1 becomes EdytowanyWspolczynnik 2.
    form2->ListBoxClick(1);
    for (QListWidget* l : {form2->ListBox1, form2->ListBox2, form2->ListBox3, form2->CheckListBox1})
        EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(EdytowanyWspolczynnik, 2);
    form2->CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Wykres.Wspolczynniki[2].Rysuj);
    form2->ListBoxClick(0);
    form2->Usu1Click();
    EXPECT_EQ(IleWspolczynnikow, 1);
    // Deleting the first line moves E2 down to index 1, and its colour has to follow it.
    EXPECT_EQ(Wykres.Wspolczynniki[1].Nazwa.str(), "E2");
    EXPECT_EQ(KoloryWspolczynnikow[1], 0x123456 + 1);
    EXPECT_EQ(form2->ListBox1->count(), 1);
    // No row selected: nothing is deleted.
    form2->ListBox1->clearSelection();
    form2->Usu1Click();
    EXPECT_EQ(IleWspolczynnikow, 1);
    form2->accept();
}

TEST_F(Windows, EditFillsTheDefinitionInIpUnitsAndAFailedClickSkipsOneDoubleClick)
{
    core::InterfaceState::instance().setUnitSystem(1);
    Punkt("P", 24, 0.008);
    Linia("E1", "P", 10000, "5", "0,0005");
    form2->show();
    form2->ListBoxClick(0);
    // Row -1 stands for a click that hits no row. It cancels the next double click only; the
    // second one further down opens the dialog.
    form2->ListBoxClick(-1);
    form2->ListBoxDblClick();  // after the failed click: nothing
    EXPECT_FALSE(form3->isVisible());
    QString q, w, nazwa;
    // Must be queued before the double click: ListBoxDblClick returns only after the definition
    // dialog is done, so the fields are read and OK is pressed from within its event loop.
    QTimer::singleShot(0, form3.get(), [&] {
        q = form3->Edit4->text();
        w = form3->Edit5->text();
        nazwa = form3->Edit1->text();
        form3->Edit1->setText("E9");
        form3->Button1Click();
    });
    form2->ListBoxDblClick();
    double btu = 0, lbs = 0;
    ASSERT_TRUE(numtext::TryStrToFloat(q, btu)) << q.toStdString();
    ASSERT_TRUE(numtext::TryStrToFloat(w, lbs)) << w.toStdString();
    EXPECT_NEAR(btu, Q2BTU(5), 1e-3);
    // Compared as a ratio because the value is only about 0.0011, where an absolute tolerance
    // would say little. The kg to lb factor is the same per second as per hour.
    EXPECT_NEAR(lbs / KGH2LBH(0.0005), 1, 1e-5);
    EXPECT_EQ(nazwa, "E1");
    // Editing overwrites the line in place, so the count stays at one although the name changes.
    EXPECT_EQ(IleWspolczynnikow, 1);
    EXPECT_EQ(Wykres.Wspolczynniki[1].Nazwa.str(), "E9");
    double kw = 0;
    ASSERT_TRUE(numtext::TryStrToFloat(Wykres.Wspolczynniki[1].ZyskiCiepla.str(), kw));
    // The table keeps SI values: 5 kW was shown in Btu/h and comes back as 5 kW, apart from
    // rounding.
    EXPECT_NEAR(kw, 5, 1e-6);
    EXPECT_EQ(form2->ListBox1->item(0)->text(), "E9");  // the list rebuilt itself
    form2->accept();
}

// ---- process list ---------------------------------------------------------------------

TEST_F(Windows, ProcessListCaptionsFollowUnitsLanguageAndTheFlowChoice)
{
    Punkt("A", 20, 0.005, 1.2);
    Punkt("B", 30, 0.005);
    Przemiana("AB", "A", "B", 3600);
    form32->show();
    // 3600 m3/h at 1.2 kg/m3 is 1.2 kg/s; warmed by 10 K at about 1 kJ/(kg K), that gives 12 kW.
    EXPECT_EQ(form32->ListBox4->item(0)->text(), "12");
    EXPECT_EQ(form32->ListBox6->item(0)->text(), "0");
    EXPECT_EQ(form32->ListBox7->item(0)->text(), "3600");
    EXPECT_EQ(form32->Label16->text(), "V [m3/h]");
    EXPECT_EQ(form32->CheckListBox1->item(0)->text(), "linia");
    form32->accept();
    core::InterfaceState::instance().setUnitSystem(1);
    core::InterfaceState::instance().setLanguageNumber(2);
    WyborPrzeplywu::instancja().UstawMase();
    form32->show();
    EXPECT_EQ(form32->Label9->text(), " SEN.HEAT");
    EXPECT_EQ(form32->Label7->text(), "    [BTU/h]");
    EXPECT_EQ(form32->Label14->text(), "    [lb/h]");
    EXPECT_EQ(form32->Label16->text(), "m [lb/h]");
    // The stored volume flow is shown as mass with the density of point A: 3600 * 1.2 = 4320 kg/h,
    // then converted to lb/h.
    EXPECT_EQ(form32->ListBox7->item(0)->text(),
              numtext::FloatToStr(numtext::RoundHalfEven(KGH2LBH(3600 * 1.2), 1)));
    form32->accept();
}

TEST_F(Windows, ProcessRowHighlightsOnTheChartAndIsThePickedProcess)
{
    StanOknaGlownego = TStanOknaGlownego{};
    ZakresOsi = TZakresOsi{};
    SzerokoscWykresu = 400;
    WysokoscWykresu = 300;
    // The view is updated after the axis range and the chart size are set, and before any point is
    // mapped to the screen.
    AktualizujWidok();
    ObrazWykresu = QImage(SzerokoscWykresu, WysokoscWykresu, QImage::Format_RGB32);
    ObrazWykresu.fill(Qt::white);
    Punkt("A", 0, 0.005);
    Punkt("B", 30, 0.005);
    Przemiana("AB", "A", "B", 1000);
    Przemiana("BA", "B", "A", 1000);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The mapping takes moisture in g/kg, so 5 here is the 0.005 of the points.
    WykresNaEkranOgraniczony(0, 5, x1, y1);
    WykresNaEkranOgraniczony(30, 5, x2, y2);
    const QPoint srodek((x1 + x2) / 2, (y1 + y2) / 2);
    form32->show();
    form32->ListBoxClick(0);
    EXPECT_EQ(WybranaPrzemiana, 1);
    EXPECT_EQ(form32->ListBox7->currentRow(), 0);
    EXPECT_EQ(ObrazWykresu.pixelColor(srodek), QColor(Qt::yellow));
    form32->ListBoxClick(1);
    EXPECT_EQ(WybranaPrzemiana, 2);
    // Both processes cover the same pixels, so the yellow would be lost if the old highlight were
    // taken back after the new one was drawn.
    EXPECT_EQ(ObrazWykresu.pixelColor(srodek), QColor(Qt::yellow));  // the same segment, now process 2
    form32->Usuprzemian1Click();
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_EQ(form32->ListBox1->count(), 1);
    form32->accept();
}

TEST_F(Windows, ExportWritesTheLinesWithCrLfAndOpensTheFile)
{
    Punkt("ABCDEF", 20, 0.005, 1.2);
    Punkt("B", 30, 0.005);
    Przemiana("AB", "ABCDEF", "B", 3600);
    // The fixture writes points straight into the table, so the point tree is rebuilt from it by
    // hand before the export reads it.
    DrzewoPunktow().clear();
    WypelnijDrzewoPunktow(IlePunktow);
    QTemporaryDir d;
    const QString plik = d.filePath("lista.txt");
    QString filtr, otwarty;
    // Keeps the offered filter and suffix and returns a path in the temporary folder, so no dialog
    // opens.
    TForm32::SaveDialog1 = [&](QWidget*, const QString& f, const QString& r) {
        filtr = f + "|" + r;
        return plik;
    };
    TForm32::OtworzPlik = [&](const QString& p) { otwarty = p; };
    const QString katalog = QDir::currentPath();
    form32->show();
    form32->Button2Click();
    EXPECT_EQ(filtr, "Tabela przemian (*.txt)|txt");
    EXPECT_EQ(otwarty, plik);
    // The export must leave the working directory as it found it.
    EXPECT_EQ(QDir::currentPath(), katalog);
    QFile f(plik);
    // Opened without the Text flag, so Qt does not translate line ends and the CR characters can
    // be checked.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(tekst.contains("\r\n   Pb= 1013,25hPa\r\n"));
    EXPECT_TRUE(tekst.contains("ABCDEF  B        3600"));
    EXPECT_TRUE(tekst.contains("\r\n     ABCDEF\r\n"));  // the point tree part
    // Looks for a line feed that follows anything but a carriage return.
    EXPECT_FALSE(tekst.contains(QRegularExpression("[^\r]\n")));
    form32->accept();
}

// ---- mixing -----------------------------------------------------------------------------

TEST_F(Windows, MixingShowsTheResultLiveAndOkAddsThePoint)
{
    Punkt("A", 20, 0.005, 1.20);
    Punkt("B", 30, 0.010, 1.16);
    form10->show();
    form10->Edit2->setText("A");
    form10->Edit3->setText("B");
    form10->Edit4->setText("1000");
    form10->Edit5->setText("1000");
    // The flows are volumes, so the mean is weighted by density: (1.2 * 20 + 1.16 * 30) / 2.36 =
    // 24.92 degrees and (1.2 * 5 + 1.16 * 10) / 2.36 = 7.46 g/kg.
    EXPECT_EQ(form10->Edit6->text(), "24,92");
    EXPECT_EQ(form10->Edit7->text(), "7,46");
    form10->Edit5->setText("0");
    // With no flow from B the mixture is simply point A.
    EXPECT_EQ(form10->Edit6->text(), "20");
    form10->Edit4->setText("0");
    form10->Edit1->setText("M");
    // With both flows zero there is no mixture to compute. OK reports the floating point error,
    // adds no point and keeps the dialog open for correction.
    form10->Button1Click();
    EXPECT_EQ(komunikaty, std::vector<QString>{"VY GRAF: Invalid floating point operation"});
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_TRUE(form10->isVisible());
    form10->Edit4->setText("1000");
    form10->Edit5->setText("1000");
    form10->CheckBox1->setChecked(true);
    form10->Button1Click();
    EXPECT_FALSE(form10->isVisible());
    ASSERT_EQ(IlePunktow, 3);
    EXPECT_EQ(IleMieszan, 1);
    EXPECT_EQ(IlePrzemian, 2);
    EXPECT_GE(odswiezenia, 1);
    // A new opening starts empty.
    form10->show();
    EXPECT_TRUE(form10->Edit2->text().isEmpty());
    form10->reject();
}

}  // namespace
