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
#include "physics/converters.h"
#include "dialogs/ui/point_definition_dialog.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/process_list_window.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "chart/pointer_constraints.h"
#include "chart/view.h"
#include "core/language_table.h"
#include "refresh_windows.h"
#include "mainwindow/ui/main_window.h"
#include "platform/numtext.h"
#include "platform/settings_store.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/ui/export_helpers.h"
#include "core/interface_state.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture builds the main window together with the dialogs it works with and replaces each
// question to the user by a hook: messages go to komunikaty, a file chooser answers with
// plikDoWybrania, a question with odpowiedz, and a modal window is noted in pokazane and then
// handed to dzialanie. A test sets these answers first, calls a handler or triggers a menu action,
// and then reads the chart tables, the tree and the recorded calls. Settings and data folders
// point into a temporary folder, and the global chart state is reset before each test.
class MainWindowPoints : public ::testing::Test {
protected:
    // Folders come first, then the global state, then the windows, and last the hooks on the
    // finished window. The order matters because the windows are built over these globals.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // A failed assertion here ends SetUp at once and GoogleTest skips the test body, so
        // nothing is written outside the temporary folder.
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        // The chart-style snapshot goes to the installation's data folder: a temporary one here.
        staraInstalacja = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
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
        // These flags make a click do something other than define a point. They are global, so one
        // left over from another test would silently swallow the first click.
        PominKlikniecie = PierwszyNaroznik = PrzesuwanieElementu = PoPrzeciaganiuTabeli = false;
        OpisZostalPrzesuniety = SchematPrzesuniety = PrzesuwaniePunktu = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        TForm27::Komunikat = [this](const QString& t) { komunikaty.push_back(t); };
        // The dialogs' message handler is shared by the whole program; the old one is kept and put
        // back in TearDown.
        poprzedniKomunikatDialogu = dialogs::KomunikatDialogu;
        dialogs::KomunikatDialogu = [this](const QString&, const QString& t, bool) {
            komunikaty.push_back(t);
            return true;
        };
        form25 = new TForm25;
        Form25 = form25;
        okna = std::make_unique<OknaOdswiezania>(form25);
        form25->resize(1200, 800);
        // The dialogs are built with form25 as their owner, so TearDown deletes just the main
        // window.
        Form27 = new TForm27(form25);
        Form29 = new TForm29(form25);
        Form31 = new TForm31(form25);
        Form30 = new TForm30(form25);
        Form32 = new TForm32(form25);
        Form2 = new TForm2(form25);
        Form3 = new TForm3(form25);
        Form40 = new TForm40(form25);
        form25->PodepnijPoleceniaPunktowIProjektu();
        form25->Komunikat = [this](const QString&, const QString& t) { komunikaty.push_back(t); };
        form25->Pytanie = [this](const QString&, const QString&) {
            ++pytania;
            return odpowiedz;
        };
        // An empty plikDoWybrania plays a cancelled dialog. The kind of chooser is recorded, so a
        // test can tell which one was opened, or that none was.
        form25->WybierzPlik = [this](int rodzaj, const QString&) {
            rodzaje.push_back(rodzaj);
            return plikDoWybrania;
        };
        // The name is noted even when dzialanie is empty; the window then simply counts as closed
        // without an answer.
        form25->PokazModalnie = [this](QDialog* d) {
            pokazane.push_back(d->objectName());
            if (dzialanie) dzialanie(d);
        };
    }
    // The analysis lets go of its new-chart command before the window dies. The tables are emptied
    // after that, when no window is left to show them.
    void TearDown() override
    {
        analysis::UstawNowyWykresAnalizy({});
        delete form25;
        okna.reset();
        Form25 = nullptr;
        WyczyscTabeleWykresu();
        TrybOrto = false;
        dialogs::KomunikatDialogu = poprzedniKomunikatDialogu;
        // qgetenv gives a null array for a variable that was not set, which differs from one set
        // to nothing, so the environment gets back exactly what it had.
        if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
        else qputenv("VYGRAF_DATA", staraInstalacja);
    }
    // Adds a point straight to the table, counted from 1, without a dialog and without refreshing
    // the tree or the picture; a test that needs those refreshes them itself.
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
        // The name is captured by value, because the action runs later, when the click opens the
        // dialog. FormActivate goes first, as when the dialog appears, so that the typed name is
        // the last thing written.
        dzialanie = [nazwa](QDialog*) {
            Form27->FormActivate();
            Form27->Edit1->setText(nazwa);
            Form27->Button1Click();
        };
    }
    QString sciezka(const QString& n) const { return folder.filePath(n); }

    // Every list and field New empties, each filled with something first.
    static void wypelnijOknaTabel()
    {
        // An "x" or a "1" goes into each list and field, so that finding it empty later means the
        // command emptied it.
        for (QListWidget* l : {Form31->ListBox1, Form32->ListBox1, Form32->ListBox2, Form32->ListBox3, Form32->ListBox4,
                               Form32->CheckListBox1, Form2->ListBox1, Form2->ListBox2, Form2->ListBox3,
                               Form2->CheckListBox1})
            l->addItem("x");
        for (QLineEdit* e : polaForm40()) e->setText("1");
        for (QLineEdit* e : polaForm3()) e->setText("1");
        for (QLineEdit* e : {Form30->Edit1, Form30->Edit2, Form30->Edit3}) e->setText("1");
    }
    static std::vector<QLineEdit*> polaForm40()
    {
        // Edit4 and Edit9 are not in this list, so the checks that use it say nothing about them.
        return {Form40->Edit1, Form40->Edit2, Form40->Edit3, Form40->Edit5, Form40->Edit6,
                Form40->Edit7, Form40->Edit8, Form40->Edit10, Form40->Edit11};
    }
    static std::vector<QLineEdit*> polaForm3() { return {Form3->Edit1, Form3->Edit2, Form3->Edit3, Form3->Edit4, Form3->Edit5}; }
    static void oczekujPustychList()
    {
        for (QListWidget* l : {Form31->ListBox1, Form32->ListBox1, Form32->ListBox2, Form32->ListBox3, Form32->ListBox4,
                               Form32->CheckListBox1, Form2->ListBox1, Form2->ListBox2, Form2->ListBox3,
                               Form2->CheckListBox1})
            EXPECT_EQ(l->count(), 0) << l->parent()->objectName().toStdString() << "." << l->objectName().toStdString();
        // Form3's Edit1 is missing on purpose: New empties it and Open keeps it, so each test
        // checks it for itself.
        for (QLineEdit* e : {Form30->Edit1, Form30->Edit2, Form30->Edit3, Form3->Edit2, Form3->Edit3, Form3->Edit4,
                             Form3->Edit5})
            EXPECT_TRUE(e->text().isEmpty()) << e->parent()->objectName().toStdString() << "." << e->objectName().toStdString();
    }
    // Needs empty tables, since the two points are added to what is there. It leaves the tables
    // empty again and plikDoWybrania set to the new file, so the next Open reads it back.
    void zapiszPlikDwochPunktow(const QString& p, const QString& cisnienie)
    {
        punkt("A", 20, 0.008);
        punkt("B", 30, 0.010);
        UstawieniaWykresu.Edit1 = cisnienie;
        plikDoWybrania = p;
        form25->Zapisz1Click();
        ASSERT_TRUE(QFile::exists(p));
        WyczyscTabeleWykresu();
    }

    QByteArray staraInstalacja;
    dialogs::TKomunikatDialogu poprzedniKomunikatDialogu;
    QTemporaryDir folder;
    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    // Messages from the point dialog, the other dialogs and the main window land in the same list,
    // so its size counts them together.
    std::vector<QString> komunikaty, pokazane;
    std::vector<int> rodzaje;
    int pytania = 0;
    bool odpowiedz = true;
    QString plikDoWybrania;
    std::function<void(QDialog*)> dzialanie;
};

TEST_F(MainWindowPoints, ClickNamedAAddsAPointAtTheReadOutState)
{
    // The new point takes its state from the read-out set here, not from the pixel passed to the
    // click, so the test can choose T and X freely.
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
    // The tree and the picker list are refreshed by the click itself; the test does not ask for
    // it.
    EXPECT_EQ(ListaPunktowForm31, QStringList{"A"});
    // With a point to start from, the direction-line list can be opened.
    EXPECT_TRUE(form25->Wspkierunkowyprzemiany1->isEnabled());
    // The layer that takes the mouse must still be there once the point has been added, or the
    // next click would have nowhere to go.
    EXPECT_FALSE(form25->Image4->isHidden());

    // Cancel, or OK with an empty name, adds nothing.
    dzialanie = [](QDialog*) {
        Form27->FormActivate();
        Form27->Edit1->setText("B");
        // A name is already typed when Cancel comes, so it is the button and not an empty field
        // that keeps the point out.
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
    // With a tool chosen, the click belongs to the tool. The value is put back to 0 so that the
    // last click of the test meets the limit and not this rule.
    RodzajNarzedzia = 1;
    form25->Image1Click(QPoint(400, 300));
    RodzajNarzedzia = 0;
    EXPECT_TRUE(pokazane.empty());

    // The table is filled to its 50 points. The limit is checked before the dialog opens, so the
    // user does not fill it in for nothing.
    for (int i = 1; i <= 50; ++i) punkt(QStringLiteral("P%1").arg(i), 20, 0.008);
    form25->Image1Click(QPoint(400, 300));
    EXPECT_TRUE(pokazane.empty());
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Osiagnieto maksymalna liczbe punktow (50).");
}

TEST_F(MainWindowPoints, ModeTwoProcessAndItsEndPointAppearTogether)
{
    punkt("B", 20, 0.008);
    // Set by hand after the point was worked out, to get round figures: a flow of 1000 times 1.2
    // gives the 1200 expected in Edit4.
    Wykres.Punkty[1].Ro = 1.2;
    ObliczOdczytKursora(30, 0.008);
    dzialanie = [](QDialog*) {
        Form27->FormActivate();
        Form27->Edit1->setText("A");
        Form27->RadioButton2->setChecked(true);
        // Typing the flow fills the other fields at once, before OK is pressed. They are compared
        // as text, with the decimal comma the program writes.
        Form27->Edit3->setText("1000");
        EXPECT_EQ(Form27->Edit4->text(), "1200");
        EXPECT_EQ(Form27->Edit5->text(), "588,58");
        EXPECT_EQ(Form27->Edit6->text(), "2645,5476");
        Form27->Button1Click();
    };
    form25->Image1Click(QPoint(400, 300));
    ASSERT_EQ(IlePunktow, 2);
    ASSERT_EQ(IlePrzemian, 1);
    // The name runs from the starting point to the new one, in the same order as Punkt1 and
    // Punkt2.
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "B - A");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), "B");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), "A");

    // Mode 3 with volume 0: the message, then the close box adds nothing.
    dzialanie = [](QDialog*) {
        Form27->FormActivate();
        Form27->Edit1->setText("C");
        Form27->RadioButton3->setChecked(true);
        Form27->Edit3->setText("0");
        // OK with a flow of 0 gives the message and leaves the dialog open. The action then ends,
        // which counts as closing the box, so neither the point nor the process may remain.
        Form27->Button1Click();
    };
    form25->Image1Click(QPoint(400, 300));
    // Exactly one, so the accepted dialog before it gave no message.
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
    // For a release Qt reports the buttons still held, hence NoButton here and LeftButton for the
    // press.
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, form25->Image4->mapToGlobal(p), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form25->Image4, &wcisniecie);
    QApplication::sendEvent(form25->Image4, &puszczenie);
    EXPECT_EQ(IlePunktow, 0);  // the click comes after the release handler
    // sendEvent delivers at once, while the click waits in the event queue until it is processed.
    // No point lies under the pointer here, so there is no double-click time to sit out.
    QApplication::processEvents();
    EXPECT_EQ(IlePunktow, 1);
}

// A double click on a point edits that point; a single click there still defines
// a new point, once the double-click time has passed without a second press.
TEST_F(MainWindowPoints, DoubleClickOnAPointEditsItAndASingleClickThereDefinesANewOne)
{
    punkt("A", 20, 0.008);
    punkt("B", 25, 0.010);
    // The picture must be drawn before PunktNaEkran can turn the point into a pixel.
    form25->FormActivate();
    int bx = 0, by = 0;
    PunktNaEkran(Wykres.Punkty[2], bx, by);
    const QPointF p(bx, by);
    // Makes sure that the pixel really hits point 2; otherwise the double click below would prove
    // nothing.
    ASSERT_EQ(ZnajdzPunktPodKursorem(bx, by), 2);
    PunktPodKursorem = 2;  // as the hover over the point records it
    const auto wyslij = [&](QEvent::Type typ, Qt::MouseButtons wcisniete) {
        QMouseEvent e(typ, p, form25->Image4->mapToGlobal(p), Qt::LeftButton, wcisniete, Qt::NoModifier);
        QApplication::sendEvent(form25->Image4, &e);
    };
    QString nazwa;
    dzialanie = [&](QDialog* d) {
        if (d == Form29) nazwa = Form29->Edit1->text();
    };
    // Set to the wrong value first, so that the false expected later must come from the edit
    // command.
    NowyPunkt = true;
    // The order in which Qt reports a double click: press, release, then a double-click event in
    // place of the second press, and its release.
    wyslij(QEvent::MouseButtonPress, Qt::LeftButton);
    wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
    wyslij(QEvent::MouseButtonDblClick, Qt::LeftButton);
    wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_FALSE(form25->OdlozoneKlikniecie->isActive());  // the waiting click is dropped
    EXPECT_EQ(pokazane, std::vector<QString>{"Form29"});
    EXPECT_EQ(nazwa, "B");
    EXPECT_EQ(EdytowanyPunkt, 2);
    EXPECT_FALSE(NowyPunkt);
    EXPECT_EQ(IlePunktow, 2);

    // One click on the point: the point definition dialog follows the wait.
    pokazane.clear();
    nazwijPunkt("C");
    wyslij(QEvent::MouseButtonPress, Qt::LeftButton);
    wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
    // The click on a point is held back by a timer, since a second press may still follow; until
    // it runs out no dialog opens.
    EXPECT_TRUE(form25->OdlozoneKlikniecie->isActive());
    EXPECT_TRUE(pokazane.empty());
    // The double-click time depends on the system, so the test looks every 10 ms and gives up
    // after 500 rounds, about 5 seconds, instead of waiting a fixed time.
    for (int i = 0; i < 500 && pokazane.empty(); ++i) QTest::qWait(10);
    EXPECT_EQ(pokazane, std::vector<QString>{"Form27"});
    EXPECT_EQ(IlePunktow, 3);
}

TEST_F(MainWindowPoints, TreeSelectsTheLastPointOfItsNameAndEditFillsThePointDialog)
{
    punkt("A", 20, 0.008);
    punkt("B", 25.125, 0.0101234);
    punkt("B", 30, 0.012);
    form25->OdswiezListyPunktow();
    // This is the first child of the second row, a line below the point's name, so the name has to
    // be taken from its parent.
    form25->TreeView1->setCurrentIndex(DrzewoPunktow().index(0, 0, DrzewoPunktow().index(1, 0)));
    EXPECT_EQ(form25->NazwaPunktuZDrzewa(), "B");
    form25->TreeView1Click();
    // Points 2 and 3 are both called B; the search ends on the later one.
    EXPECT_EQ(EdytowanyPunkt, 3);
    form25->TreeView1->setCurrentIndex({});
    // With nothing chosen in the tree, the point picked before stays.
    form25->TreeView1Click();
    EXPECT_EQ(EdytowanyPunkt, 3);

    // Edit point 2 (chosen in the tree), and pick another label side in the dialog.
    TPunktWykresu& p2 = Wykres.Punkty[2];
    // The new name makes point 2 the only C, so its tree row leads to it without doubt.
    p2.Nazwa = "C";
    p2.PolozenieOpisu = "_G";
    p2.NaPrzemianie = true;
    p2.Przemiana = "A - C";
    Wykres.Przemiany[1].Nazwa = "A - C";
    Wykres.Przemiany[1].Punkt1 = "A";
    Wykres.Przemiany[1].Punkt2 = "C";
    IlePrzemian = 1;
    form25->OdswiezListyPunktow();
    form25->TreeView1->setCurrentIndex(DrzewoPunktow().index(1, 0));
    QStringList widziane;
    bool przemiana = false, wspolczynnik = false, gora = false;
    // Reads the dialog while it counts as open, which is when the fields hold what the user would
    // see.
    const auto zobacz = [&] {
        widziane = QStringList{Form29->Edit1->text(), Form29->Edit2->text(), Form29->Edit3->text(),
                               Form29->ComboBox1->currentText(), Form29->ComboBox2->currentText()};
        przemiana = Form29->CheckBox1->isChecked();
        wspolczynnik = Form29->CheckBox2->isChecked();
        gora = Form29->RadioButton5->isChecked();
    };
    dzialanie = [&](QDialog*) {
        zobacz();
        // Changes the label side from "_G" to "_L" as the dialog would. The command compares the
        // placement before and after, and the difference is what sets OpisPrzesuniety.
        Wykres.Punkty[2].PolozenieOpisu = "_L";
    };
    NowyPunkt = true;
    form25->TreeView1DblClick();
    EXPECT_EQ(EdytowanyPunkt, 2);
    EXPECT_FALSE(NowyPunkt);
    EXPECT_EQ(pokazane, std::vector<QString>{"Form29"});
    // Formats as the dialog does, rounding halves to the even digit: 25.125 is an exact half, so
    // it reads 25,12 and not 25,13.
    const auto liczba = [](double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v, 2)); };
    EXPECT_EQ(widziane.mid(0, 4), (QStringList{"C", liczba(1000 * p2.X), "25,12", "A - C"}));
    EXPECT_TRUE(przemiana);
    EXPECT_FALSE(wspolczynnik);
    EXPECT_TRUE(gora);
    EXPECT_TRUE(Wykres.Punkty[2].OpisPrzesuniety);

    // In IP units the inputs show grains per pound and °F. The point under the
    // point cursor wins over the tree, and an unchanged placement sets no flag.
    core::InterfaceState::instance().setUnitSystem(1);
    form25->PokazanyKursorWlasny = 2;
    // The tree row still stands on point 2, so an edit of point 3 can come only from the point
    // under the cursor.
    PunktPodKursorem = 3;
    dzialanie = [&](QDialog*) { zobacz(); };
    form25->TreeView1DblClick();
    // Back to SI before the checks; what the dialog showed is already kept in widziane.
    core::InterfaceState::instance().setUnitSystem(0);
    EXPECT_EQ(EdytowanyPunkt, 3);
    const TPunktWykresu& p3 = Wykres.Punkty[3];
    EXPECT_EQ(widziane.mid(0, 3), (QStringList{"B", liczba(X2W(p3.X) * 1000), liczba(T2F(p3.T))}));
    // 30 × 1.8 + 32 = 86 pins the converter down as well, since the comparison above uses the same
    // function on both sides.
    EXPECT_EQ(liczba(T2F(p3.T)), "86");
    EXPECT_FALSE(Wykres.Punkty[3].OpisPrzesuniety);
}

TEST_F(MainWindowPoints, DeleteFromTheTreeShiftsPointsAndRebuildsTheTree)
{
    for (int i = 1; i <= 5; ++i) punkt(QStringLiteral("P%1").arg(i), 10 + i, 0.006);
    form25->OdswiezListyPunktow();
    EdytowanyPunkt = 3;
    // Deleting number 3 of five moves P4 and P5 down one place, so P4 is now number 3 and the tree
    // has four rows.
    form25->Usupunkt1Click();
    EXPECT_EQ(IlePunktow, 4);
    EXPECT_EQ(Wykres.Punkty[3].Nazwa.str(), "P4");
    EXPECT_EQ(DrzewoPunktow().rowCount(), 4);
    EXPECT_EQ(ListaPunktowForm31.size(), 4);
    // A number beyond the four points left: the command must leave the table alone.
    EdytowanyPunkt = 9;
    form25->Usupunkt1Click();
    EXPECT_EQ(IlePunktow, 4);
}

TEST_F(MainWindowPoints, NewAsksWhenChangedAndEmptiesEverything)
{
    punkt("A", 20, 0.008);
    form25->OdswiezListyPunktow();
    WykresZmieniony = true;
    // The answer is no, so New must ask once and then keep the point.
    odpowiedz = false;
    form25->Nowy1Click();
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(IlePunktow, 1);

    odpowiedz = true;
    dialogs::WyborPrzeplywu::instancja().UstawObjetosc(false);
    // The File menu's item with its short-cut runs the command.
    auto* plik = form25->findChild<QMenu*>("PLIK1");
    ASSERT_NE(plik, nullptr);
    EXPECT_TRUE(plik->actions().contains(form25->Nowy1));
    EXPECT_EQ(form25->Nowy1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(form25->Zapisz1->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    // Run through the action, which also shows that the menu item is connected to the command.
    form25->Nowy1->trigger();
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(DrzewoPunktow().rowCount(), 0);
    EXPECT_TRUE(ListaPunktowForm31.isEmpty());
    EXPECT_EQ(TytulPliku, " - noname.vyc");
    EXPECT_TRUE(Form27->RadioButton8->isChecked());
    EXPECT_FALSE(WykresZmieniony);

    // The analysis empties the chart through the same command.
    punkt("A", 20, 0.008);
    // Cleared so that the analysis meets an unchanged chart and no question is due.
    WykresZmieniony = false;
    analysis::NowyWykresAnalizy();
    EXPECT_EQ(IlePunktow, 0);
}

TEST_F(MainWindowPoints, SaveAsOpenAndSaveThroughTheMenuCommands)
{
    punkt("A", 20, 0.008);
    punkt("B", 30, 0.010);
    // An unusual pressure, so that it can be recognised after it has gone through the file.
    UstawieniaWykresu.Edit1 = "90000";
    WykresZmieniony = true;
    plikDoWybrania = sciezka("p.vyc");
    form25->Zapisz1Click();
    EXPECT_EQ(rodzaje, std::vector<int>{1});
    EXPECT_TRUE(QFile::exists(plikDoWybrania));
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_TRUE(form25->windowTitle().endsWith(" - " + plikDoWybrania));

    form25->Nowy1Click();
    // Set to another value before opening, so the 90000 below must have been read from the file.
    CisnienieBarometryczne = 101325;
    form25->Otwrz1Click();
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(CisnienieBarometryczne, 90000);
    // The box shows hundreds of pascals: 90000 / 100 = 900.
    EXPECT_EQ(form25->UpDown1->value(), 900);
    EXPECT_EQ(DrzewoPunktow().rowCount(), 2);
    EXPECT_EQ(PlikWykresu, plikDoWybrania);

    // Save without a dialog; a pressure field of 0 is stored as 101300 Pa.
    UstawieniaWykresu.Edit1 = "0";
    WykresZmieniony = true;
    form25->ZaClick();
    // The two choosers counted are those of Save as and Open. The chart has a file name by now, so
    // Save asks for none.
    EXPECT_EQ(rodzaje.size(), 2u);
    EXPECT_FALSE(WykresZmieniony);

    // A cancelled open changes nothing.
    plikDoWybrania.clear();
    form25->Otwrz1Click();
    EXPECT_EQ(IlePunktow, 2);

    // A broken file: the message, empty tables and an unnamed chart.
    QFile zly(sciezka("zly.vyc"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    // A hundred x characters are no chart file, which leads the command down its failure path
    // after a file has been chosen.
    zly.write(QByteArray(100, 'x'));
    zly.close();
    plikDoWybrania = zly.fileName();
    form25->Otwrz1Click();
    EXPECT_EQ(IlePunktow, 0);
    // The old name must go too, or the next Save would write an empty chart over the file opened
    // before.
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
    // With a process in the table the caption lines are left out, so the written file must match
    // the screen pixel for pixel.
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
    // The list has 20 lines with text for these two points; blank lines are dropped before
    // counting.
    EXPECT_EQ(linie.size(), 20);
    // The recorded kinds show which chooser each command opened: 2 for the picture, twice, and 3
    // for the point list.
    EXPECT_EQ(rodzaje, (std::vector<int>{2, 2, 3}));
}

TEST_F(MainWindowPoints, WithoutAPrinterPrintingWritesAPdfTheUserNames)
{
    punkt("A", 20, 0.008);
    form25->FormActivate();
    // Without a printer the command turns to the file chooser, recorded as kind 4.
    form25->JestDrukarka = [] { return false; };
    komunikaty.clear();
    // Cancelled: nothing is written and nothing is said.
    plikDoWybrania.clear();
    form25->Drukuj1Click();
    EXPECT_EQ(rodzaje, (std::vector<int>{4}));
    EXPECT_TRUE(komunikaty.empty());
    // Named: one PDF page holding the chart, and no failure told.
    plikDoWybrania = sciezka("wykres.pdf");
    form25->Drukuj1Click();
    QFile f(plikDoWybrania);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The line end is part of the searched text, so the "/Type /Pages" entry of the page tree is
    // not counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);
    EXPECT_GT(pdf.size(), 10000);  // the chart's picture, not an empty page
    // The streamed text is evaluated only when the check fails, that is, when the list does hold a
    // message.
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front().toStdString();
    // A folder that takes no file: the reason is told.
    plikDoWybrania = sciezka("brak/wykres.pdf");
    // The folder "brak" was never made, so the file cannot be opened for writing and the user has
    // to be told.
    form25->Drukuj1Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty.front().contains("brak/wykres.pdf")) << komunikaty.front().toStdString();
    EXPECT_FALSE(QFile::exists(plikDoWybrania));
}

TEST_F(MainWindowPoints, WithoutASpreadsheetProgramTheReportIsWrittenAndItsPlaceTold)
{
    punkt("A", 20, 0.008);
    // These handlers are shared by the program, so the old ones are kept and put back at the end
    // of the test.
    const auto aplikacja = platform::DomyslnaAplikacja;
    // An empty name means that no program is set for the file, which leads to telling the place
    // instead of opening the workbook.
    platform::DomyslnaAplikacja = [](const QString&) { return QString(); };
    const auto menu = reports::PokazMenuEksportu;
    // Picks the first entry of the export menu without showing it; value(0) gives null if the menu
    // is empty.
    reports::PokazMenuEksportu = [](QMenu& m, const QPoint&) { return m.actions().value(0); };
    const QByteArray staryTmp = qgetenv("TMPDIR");
    // On Unix Qt takes its temporary folder from TMPDIR, so the report lands in the test's own
    // folder, where it can be counted and is cleaned away.
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
    // The button goes on to the report header whatever the desktop has.
    reports::KodRaportu = 0;
    komunikaty.clear();
    ASSERT_NE(form25->BitBtn16, nullptr);
    form25->BitBtn16Click();
    // The button leaves its report code for the header window; the workbook is not written until
    // the header is confirmed.
    EXPECT_EQ(reports::KodRaportu, 25);
    EXPECT_TRUE(komunikaty.empty());
    // The header's OK writes the workbook and says where it is.
    form25->CreateRaportSI(nullptr);
    const QStringList pliki = QDir(folder.path()).entryList({"VY_GRAF_RAPORT-*.xlsx"}, QDir::Files);
    ASSERT_EQ(pliki.size(), 1);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty.front().contains(QDir(folder.path()).filePath(pliki.front())))
        << komunikaty.front().toStdString();
    if (staryTmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", staryTmp);
    reports::PokazMenuEksportu = menu;
    platform::DomyslnaAplikacja = aplikacja;
}

TEST_F(MainWindowPoints, NewPointTakesTheAutomaticLabelPlaceNotThePresetOne)
{
    // The settings' default side is "above"; with nothing around, the
    // automatic placement puts the label to the right.
    UstawieniaWykresu.RadioButton1 = UstawieniaWykresu.RadioButton2 = UstawieniaWykresu.RadioButton4 = false;
    UstawieniaWykresu.RadioButton3 = true;
    ObliczOdczytKursora(24, 0.009);
    QString wDialogu;
    dzialanie = [&wDialogu](QDialog*) {
        // Read before FormActivate, which shows the side preset in the dialog when it opens. The
        // "_P" stored in the point afterwards is the automatic choice replacing it.
        wDialogu = Form27->KodOpisu();
        Form27->FormActivate();
        Form27->Edit1->setText("A");
        Form27->Button1Click();
    };
    form25->Image1Click(QPoint(400, 300));
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(wDialogu, "_G");
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "_P");
}

TEST_F(MainWindowPoints, PointDragDropsOnceWhereTheOrthoPreviewShowsIt)
{
    punkt("A", 20, 0.008);
    punkt("B", 25, 0.010);
    form25->FormActivate();
    // A scale of zero would mean that the chart was not drawn, and the pixel conversions below
    // would have no meaning.
    ASSERT_NE(SkalaPozioma, 0);
    int ax = 0, ay = 0;
    PunktNaEkran(Wykres.Punkty[2], ax, ay);
    // 40 px across and 4 px up is mostly a sideways move, so the ortho mode has something to
    // straighten.
    const int x = ax + 40, y = ay - 4;
    // The place the preview shows for this pointer with ortho on, and the raw one.
    int px = x, py = y;
    WyrownajOrto(px, py, ax, ay);
    // If both places were the same, the test could not tell a straightened drop from a raw one.
    ASSERT_NE(QPoint(px, py), QPoint(x, y));
    double tOrto = 0, xOrto = 0, tSurowe = 0, xSurowe = 0;
    KursorNaWykres(px, py, ObrazWykresu.height(), tOrto, xOrto);
    KursorNaWykres(x, y, ObrazWykresu.height(), tSurowe, xSurowe);
    // Kept to show that the drop changes the place and not the name.
    const TPunktWykresu przed = Wykres.Punkty[2];

    TrybOrto = true;
    PrzesuwaniePunktu = true;
    WybranyPunkt = PrzesuwanyPunkt = 2;
    WykresZmieniony = false;
    form25->KlikPoPrzesunieciuPunktu = true;  // as the release filter notes it
    // The release does the drop and converts the straightened pixel, so the stored values equal
    // tOrto and xOrto exactly, with no tolerance.
    form25->Image1MouseUp(x, y);
    EXPECT_EQ(Wykres.Punkty[2].T, tOrto);
    EXPECT_EQ(Wykres.Punkty[2].X, xOrto);
    EXPECT_NE(Wykres.Punkty[2].T, tSurowe);
    EXPECT_FALSE(PrzesuwaniePunktu);

    // The click of that release moves nothing again and names no point, but it
    // runs the suppression rules and marks the chart changed.
    const TPunktWykresu upuszczony = Wykres.Punkty[2];
    // The read-out now stands somewhere else, so a second move made by the click would show up in
    // T and X.
    ObliczOdczytKursora(30, 0.012);
    OpisZostalPrzesuniety = true;
    // This click meets the flag of a moved label and uses it up. The note about the drag is then
    // set again, so the next click is once more the one that follows a release.
    form25->Image1Click(QPoint(x, y));
    EXPECT_FALSE(OpisZostalPrzesuniety);
    form25->KlikPoPrzesunieciuPunktu = true;
    form25->Image1Click(QPoint(x, y));
    EXPECT_TRUE(pokazane.empty());
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[2].T, upuszczony.T);
    EXPECT_EQ(Wykres.Punkty[2].X, upuszczony.X);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), przed.Nazwa.str());
    EXPECT_FALSE(form25->KlikPoPrzesunieciuPunktu);

    // A click that ends the move mode itself moves the point being moved to the read-out state.
    PrzesuwaniePunktu = true;
    PrzesuwanyPunkt = 1;
    // Two different numbers, so that the test can tell which one is used: the point being moved
    // counts, not the selected one.
    WybranyPunkt = 2;
    form25->Image1Click(QPoint(x, y));
    EXPECT_EQ(Wykres.Punkty[1].T, StanBiezacy.T);
    EXPECT_EQ(Wykres.Punkty[2].T, upuszczony.T);
    EXPECT_FALSE(PrzesuwaniePunktu);
    EXPECT_TRUE(pokazane.empty());
}

TEST_F(MainWindowPoints, AddPointClearsThePointDialogAndPresetsItsLabelSideQuietly)
{
    for (QLineEdit* e : {Form29->Edit1, Form29->Edit2, Form29->Edit3, Form29->Edit4, Form29->Edit5, Form29->Edit6,
                         Form29->Edit7, Form29->Edit8, Form29->Edit9, Form29->Edit10, Form29->Edit11})
        e->setText("9");
    UstawieniaWykresu.RadioButton1 = UstawieniaWykresu.RadioButton2 = UstawieniaWykresu.RadioButton3 = false;
    UstawieniaWykresu.RadioButton4 = true;  // left
    bool cichoPodczasUstawiania = false;
    // Catches the value of the filling flag at the very moment the button changes. It must be up
    // then, so that handlers can tell a preset from a user's choice.
    QObject::connect(Form29->RadioButton6, &QRadioButton::toggled, Form29,
                     [&](bool on) { if (on) cichoPodczasUstawiania = WypelnianieDanychPunktu; });
    NowyPunkt = false;
    form25->Dodajpunkt2->trigger();
    EXPECT_TRUE(NowyPunkt);
    EXPECT_EQ(pokazane, std::vector<QString>{"Form29"});
    for (QLineEdit* e : {Form29->Edit1, Form29->Edit2, Form29->Edit3, Form29->Edit4, Form29->Edit5, Form29->Edit6,
                         Form29->Edit7, Form29->Edit8, Form29->Edit9, Form29->Edit10, Form29->Edit11})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    // The settings' RadioButton4 corresponds to the dialog's RadioButton6: the two windows number
    // their sides differently.
    EXPECT_TRUE(Form29->RadioButton6->isChecked());
    EXPECT_TRUE(cichoPodczasUstawiania);
    EXPECT_FALSE(WypelnianieDanychPunktu);
}

TEST_F(MainWindowPoints, NewEmptiesTheListsAndFieldsOfThePointAndProcessWindows)
{
    punkt("A", 20, 0.008);
    form25->OdswiezListyPunktow();
    wypelnijOknaTabel();
    Form29->Edit1->setText("A");
    form25->Nowy1Click();
    oczekujPustychList();
    EXPECT_TRUE(Form29->Edit1->text().isEmpty());
    for (QLineEdit* e : polaForm40()) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    // Checked apart, because the shared helper leaves this field out.
    EXPECT_TRUE(Form3->Edit1->text().isEmpty());
}

TEST_F(MainWindowPoints, OpenEmptiesTheListsButKeepsTheCoilFieldsAndTheFirstDirectionLineField)
{
    zapiszPlikDwochPunktow(sciezka("o.vyc"), "101325");
    // Filled between saving and opening, so that the Open command alone has to empty them.
    wypelnijOknaTabel();
    form25->Otwrz1Click();
    ASSERT_EQ(IlePunktow, 2);
    // The picker list holds the opened points again, nothing of the old ones.
    EXPECT_EQ(ListaPunktowForm31, (QStringList{"A", "B"}));
    EXPECT_TRUE(Form31->ListBox1->findItems("x", Qt::MatchExactly).isEmpty());
    // The picker list rightly holds the opened points again, so it is emptied by hand before the
    // helper checks the others.
    Form31->ListBox1->clear();
    oczekujPustychList();
    for (QLineEdit* e : polaForm40()) EXPECT_EQ(e->text(), "1") << e->objectName().toStdString();
    EXPECT_EQ(Form3->Edit1->text(), "1");
}

TEST_F(MainWindowPoints, AFileStoredWithZeroPressureOpensShowingTheWorkingPressure)
{
    zapiszPlikDwochPunktow(sciezka("zero.vyc"), "0");  // Save as keeps the 0
    form25->Otwrz1Click();
    ASSERT_EQ(IlePunktow, 2);
    // The 0 from the file is not taken over: the working pressure is kept and also put into the
    // settings field, so the two agree.
    EXPECT_EQ(CisnienieBarometryczne, 101325);
    EXPECT_EQ(UstawieniaWykresu.Edit1, "101325");  // the settings' pressure field
    // 101325 / 100 is 1013.25, which the whole-number box shows as 1013.
    EXPECT_EQ(form25->UpDown1->value(), 1013);
}

TEST_F(MainWindowPoints, FailedOrCancelledOpenDoesNotRefreshTheWindow)
{
    zapiszPlikDwochPunktow(sciezka("ok.vyc"), "101325");
    QFile zly(sciezka("zly.vyc"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write(QByteArray(100, 'x'));
    zly.close();

    // The redraw count is taken after the save, so just the three opens are measured against it.
    int przed = form25->LicznikPrzerysowan;
    plikDoWybrania.clear();
    form25->Otwrz1Click();
    EXPECT_EQ(form25->LicznikPrzerysowan, przed);
    EXPECT_TRUE(komunikaty.empty());

    plikDoWybrania = zly.fileName();
    form25->Otwrz1Click();
    EXPECT_EQ(form25->LicznikPrzerysowan, przed);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_FALSE(komunikaty[0].isEmpty());

    plikDoWybrania = sciezka("ok.vyc");
    form25->Otwrz1Click();
    // A good file does raise the count, which shows that the two equal readings above mean
    // something.
    EXPECT_GT(form25->LicznikPrzerysowan, przed);
}

TEST_F(MainWindowPoints, CancelledSaveAsStillWritesTheSettingsAndTheCaption)
{
    // A marker in the language table makes the first part of the caption recognisable. It is taken
    // out again before the checks, so that a failed one cannot leave it behind.
    core::TekstyJezyka[105] = "L105";
    plikDoWybrania.clear();
    form25->setWindowTitle("x");
    const QString ustawienia = platform::SettingsFile(platform::SettingsRoot::CurrentUser);
    // Guards the removal below: only a file inside the temporary folder may be deleted.
    ASSERT_TRUE(ustawienia.startsWith(folder.path()));
    // Removed first, so that its presence afterwards shows that the cancelled command wrote it.
    QFile::remove(ustawienia);
    form25->Zapisz1Click();
    core::TekstyJezyka[105].clear();
    EXPECT_EQ(form25->windowTitle(), "L105 - noname.vyc");
    EXPECT_TRUE(QFile::exists(ustawienia));
    EXPECT_EQ(rodzaje, std::vector<int>{1});
}

TEST_F(MainWindowPoints, FileDialogsStartWhereTheCommandSaysAndTheFolderIsPutBack)
{
    // Falls back to the home folder when the system names no documents folder, the same place the
    // commands are expected to start from.
    const QString dokumenty = [] {
        const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return d.isEmpty() ? QDir::homePath() : d;
    }();
    ASSERT_TRUE(QDir(folder.path()).mkdir("tu"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("gdzie"));
    // The canonical path has its symbolic links resolved; a temporary folder reached through a
    // link might otherwise differ from what currentPath reports.
    const QString tu = QDir(folder.filePath("tu")).canonicalPath();
    const QString biezacyPrzed = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tu));
    std::vector<QString> poczatki;
    // Notes the starting folder, then changes the current one as a file dialog may do, and returns
    // an empty name as Cancel would. Each command therefore has to put the folder back even when
    // nothing was chosen.
    form25->WybierzPlik = [&](int, const QString& start) {
        poczatki.push_back(start);
        QDir::setCurrent(folder.filePath("gdzie"));  // the dialog wanders off
        return QString();
    };
    form25->Otwrz1Click();
    EXPECT_EQ(QDir::currentPath(), tu);
    form25->Zapisz1Click();
    EXPECT_EQ(QDir::currentPath(), tu);
    form25->Zapiszjakoobraz1Click();
    EXPECT_EQ(QDir::currentPath(), tu);
    form25->Eksportujwartocipunktwdoplikutxt1Click();
    EXPECT_EQ(QDir::currentPath(), tu);
    // Put back before the last check, so that the program does not stay in a folder about to be
    // removed.
    QDir::setCurrent(biezacyPrzed);
    // Open and Save as start in Documents; the picture and the export where the program stands.
    EXPECT_EQ(poczatki, (std::vector<QString>{dokumenty, dokumenty, tu, tu}));
}

TEST_F(MainWindowPoints, AFailedSaveShowsItsReasonAndTheChartStaysChanged)
{
    punkt("A", 20, 0.008);
    std::vector<QString> tytuly;
    // Replaces the fixture's hook to keep the title as well as the text.
    form25->Komunikat = [&](const QString& tytul, const QString& tekst) {
        tytuly.push_back(tytul);
        komunikaty.push_back(tekst);
    };
    // The folders do not exist, so writing fails, while a set name keeps Save from asking for one.
    PlikWykresu = folder.filePath("no/such/folder/p.vyc");
    WykresZmieniony = true;
    form25->ZaClick();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty[0].contains("p.vyc"));
    EXPECT_EQ(tytuly, std::vector<QString>{"VY GRAF"});
    // The flag must survive a failed save, or New could throw the chart away without asking.
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_TRUE(rodzaje.empty());
}

}  // namespace
