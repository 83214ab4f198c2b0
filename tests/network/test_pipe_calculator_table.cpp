// The pipe calculator window's captions and hints, its fit to the screen and
// pictures, and its segment table: remembering, deleting, the unit switch of
// the rows, the table file and the PDF and workbook exports read back.
#include "network/ui/pipe_calculator_window.h"

#include "core/interface_state.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"
#include "shell/ui/image_cache.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// googletest finds this overload by argument-dependent lookup, so a failed comparison of two
// QStrings prints readable text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace network;

namespace {

// Runs a program to its end and returns its standard output as UTF-8. The checks are EXPECT and
// not ASSERT because an ASSERT can't be used in a function that returns a value. After a timeout
// of 60 s or a non-zero exit code the test is marked failed, but the caller still gets whatever
// was printed.
QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Hands the workbook to the Python script named by VY_XLSX_LAYOUT and parses the JSON it prints.
// The interpreter in /usr/bin is taken first, and the plain name is left to the search path
// otherwise. Output that isn't a JSON object gives an empty object, so the caller's checks fail on
// missing values instead of crashing.
QJsonObject CzytajSkoroszyt(const QString& plik)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStringLiteral("python3");
    return QJsonDocument::fromJson(Uruchom(python, {QStringLiteral(VY_XLSX_LAYOUT), plik}).toUtf8()).object();
}

// Runs the real window without dialogs: the static hooks of TForm57 are replaced by lambdas that
// record into okna and otwarte and answer from odpowiedz and plikCsv. A test sets those two
// members before it presses a button and reads the lists afterwards. The lambdas capture this, so
// they must not be called once the fixture is gone.
class Form57Table : public ::testing::Test {
protected:
    struct Okno {
        TForm57::Okno rodzaj;
        QString tekst;
    };
    // Messages pile up over the whole test, so a test that counts them clears the list before the
    // action it looks at.
    QList<Okno> okna;
    // The answer given to each question of the window: true accepts, false refuses.
    bool odpowiedz = true;
    QStringList otwarte;
    QTemporaryDir dir;
    // Taken while the fixture is being constructed, which is before SetUp puts its own lambdas in,
    // so TearDown can give the earlier hooks back.
    decltype(TForm57::WybierzPlikCsv) staryWybor = TForm57::WybierzPlikCsv;
    decltype(TForm57::OtworzDokument) stareOtwieranie = TForm57::OtworzDokument;
    QString plikCsv;

    void SetUp() override
    {
        // Without a valid folder the file tests have nowhere to write. The ASSERT leaves SetUp at
        // once, and f then stays null.
        ASSERT_TRUE(dir.isValid());
        Jezyk(true);
        core::InterfaceState::instance().setUnitSystem(0);
        TForm57::PokazOkno = [this](TForm57::Okno r, const QString& t) {
            okna.append({r, t});
            return odpowiedz;
        };
        TForm57::OtworzDokument = [this](const QString& p) { otwarte << p; };
        TForm57::WybierzPlikCsv = [this](bool, QWidget*) { return plikCsv; };
        // Built last, so the language, the units and the hooks are already in place when the
        // constructor runs.
        f = std::make_unique<TForm57>();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the state it was built with still hold.
        f.reset();
        core::InterfaceState::instance().setUnitSystem(0);
        TForm57::WybierzPlikCsv = staryWybor;
        TForm57::OtworzDokument = stareOtwieranie;
    }
    static void Jezyk(bool polski) { core::InterfaceState::instance().setLanguageNumber(polski ? 1 : 2); }
    // Reads a cell with the window's own number reader, so the tests understand the text just as
    // the window does.
    static double V(const QString& t) { return TForm57::CzytajLiczbe57(t, -1e9); }
    // Chooses a fluid by its index and not by its place in the list: the item data holds the index
    // plus one, so Wybierz(31) looks for the entry with data 32. The handler is called explicitly
    // because setCurrentIndex emits no change signal when the entry is already current. A missing
    // entry fails the test but leaves only this helper, so the caller goes on with the old fluid.
    void Wybierz(int indeks)
    {
        const int poz = f->ComboBox1->findData(indeks + 1);
        ASSERT_GE(poz, 0) << indeks;
        f->ComboBox1->setCurrentIndex(poz);
        f->ComboBox1Change();
    }
    // Row 0 holds the headers, and segments start at row 1. Columns 1 to 26 carry the data.
    QString K(int w, int k) const { return f->KomorkaTabeli57(w, k); }
    // Calculates before it stores, because the row is filled from the results on the form. In
    // sizing mode the second click stores nothing.
    void Zapamietaj(const QString& nazwa)
    {
        f->Edit27->setText(nazwa);
        f->SpeedButton1Click();
        f->SpeedButton2Click();
    }
    QList<QString> Komunikaty() const
    {
        QList<QString> l;
        for (const Okno& o : okna) l << o.tekst;
        return l;
    }

    std::unique_ptr<TForm57> f;
};

// ---- captions and hints ----

TEST_F(Form57Table, CaptionsAndHintsByLanguageUnitsFlowKindModeAndFluid)
{
    struct Przypadek {
        const char* opis;
        bool polski, ip;
        int plyn;          // fluid index; 0 answered as a gas
        int rodzaj;        // 0 pressure, 1 gravity, 2 vacuum
        bool dobor;
        // A list of pairs and not a map, so one control may be named several times, as Edit4 is
        // with its four criteria. Captions must match in full, while a hint only has to contain
        // the text.
        QList<std::pair<const char*, QString>> podpisy;   // captions
        QList<std::pair<const char*, QString>> podpowiedzi;   // hints (contained)
    } przypadki[] = {
        {"PL SI water, pressure drop", true, false, 31, 0, false,
         {{"Label55", "Ciśnienie względne początkowe p₁(g)"}, {"SpeedButton1", "Oblicz --->"}, {"Label41", "m³/h"},
          {"Usuodcinek1", "Usuń odcinek"}},
         {{"Edit3", "Rzeczywisty przepływ objętościowy Q."}, {"Edit10", "Temperatura robocza płynu [°C]."},
          {"Edit7", "• Chropowatość bezwzględna ε [mm]. Typowe wartości:\n• stal nowa 0,05;"},
          {"Edit8", "Δp = ζ · (ρ · v² / 2)\n\nTypowe wartości ζ:"}}},
        {"PL SI natural gas, vacuum", true, false, 6, 2, false,
         {{"Label55", "Podciśnienie początkowe p₁(g)"}, {"Label57", "Podciśnienie końcowe p₂(g)"}, {"Label41", "Nm³/h"}},
         {{"Edit1", "Gęstość w warunkach normalnych. Dla gazów: gęstość odniesiona do pn i Tn."},
          {"Edit16", "Dla gazów: prędkość pozorna wyznaczona z Qn"}}},
        {"EN SI water, sizing", false, false, 31, 0, true,
         {{"SpeedButton1", "Size --->"}, {"Label5", "Max. pressure drop per unit length Δp/L"}, {"Label42", "Pa/m"}},
         {{"Edit4", "• heating / chilled water: 100 - 250 Pa/m;"}, {"Edit4", "• compressed air: 50 - 100 Pa/m;"},
          {"Edit4", "• steam: 100 - 300 Pa/m;"}, {"Edit4", "• natural gas (installations): 50 - 150 Pa/m."},
          {"SpeedButton2", "Saving segments is available in the pressure drop calculation mode."},
          {"Edit24", "Selected internal diameter - the smallest of the series"}}},
        {"PL IP water, sizing", true, true, 31, 0, true,
         {{"SpeedButton1", "Dobierz --->"}, {"Label42", "inH₂O/100 ft"}},
         {{"Edit4", "Kryterium doboru: maksymalny jednostkowy spadek ciśnienia [inH₂O/100 ft].\n"},
          {"Edit4", "12,237 - 30,591 inH₂O/100 ft;"}, {"Edit4", "6,118 - 12,237"}, {"Edit4", "12,237 - 36,71 "},
          {"Edit4", "6,118 - 18,355 inH₂O/100 ft."}}},
        {"EN IP superheated steam", false, true, 4, 0, false,
         {{"Label41", "lb/h"}, {"Label13", "kPa ="}, {"Label4", "Steam mass flow rate ṁ"}, {"SpeedButton9", "Tutorial"}},
         {{"Edit3", "Steam mass flow rate [lb/h]. The program automatically calculates volumetric flow rate."},
          {"Edit10", "Superheated steam temperature [°C]."}}},
        {"PL SI dry saturated steam", true, false, 5, 0, false, {{"Label41", "kg/h"}},
         {{"Edit3", "Strumień masy pary [kg/h]."}, {"Edit10", "Temperatura nasycenia [°C] wyznaczana automatycznie"}}},
        {"PL SI user gas", true, false, 0, 0, false, {{"Label2", "Gęstość rzeczywista ρ"}},
         {{"Edit1", "Gęstość rzeczywista gazu w warunkach pracy w rurociągu."}}},
        {"PL SI water, gravity", true, false, 31, 1, false,
         {{"Label55", "Wydajność grawitacyjna Q"}, {"Label56", "l/s"}, {"Label17", "Prędkość przepływu v"},
          {"Label21", "Gęstość robocza ρ"}, {"Label8", "Spadek rurociągu i"}, {"SpeedButton1", "Oblicz --->"}},
         {{"Edit8", "Spadek rurociągu i [%], np. 1 oznacza 1%."},
          {"Edit29", "Obliczona wydajność przepływu grawitacyjnego metodą Darcy-Weisbacha [l/s]."},
          {"Edit32", "Średnica hydrauliczna Dh = 4A/Pzw."}}},
        {"EN IP water, gravity", false, true, 31, 1, false, {{"Label56", "GPM"}, {"Label58", "ft"}},
         {{"Edit29", "[GPM]."}, {"Edit28", "Pressure drop per unit length resulting from hydraulic slope."}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        okna.clear();
        // Language and units are set before the window is made, so it is built in the state of the
        // case. A fresh window each time keeps the choices of one case out of the next.
        Jezyk(p.polski);
        core::InterfaceState::instance().setUnitSystem(p.ip ? 1 : 0);
        f = std::make_unique<TForm57>();
        f->FormActivate();
        (p.rodzaj == 2 ? f->RadioButton5 : p.rodzaj == 1 ? f->RadioButton4 : f->RadioButton3)->setChecked(true);
        // Comes after the flow kind, since switching to gravity chooses a liquid by itself and
        // would replace a fluid chosen earlier.
        Wybierz(p.plyn);
        if (p.dobor) f->RadioButton7->setChecked(true);
        // A second activation after all the choices, so the texts are checked as they stand once
        // the window has been refreshed in its final state.
        f->FormActivate();
        for (const auto& [nazwa, tekst] : p.podpisy) {
            // Searched as a QObject because Usuodcinek1 is a menu action and not a widget. Labels,
            // buttons and actions alike have a "text" property, so one lookup serves them all.
            QObject* o = f->findChild<QObject*>(QString::fromLatin1(nazwa));
            ASSERT_NE(o, nullptr) << nazwa;
            const QString jest = o->property("text").toString();
            EXPECT_EQ(jest, tekst) << nazwa;
        }
        for (const auto& [nazwa, tekst] : p.podpowiedzi) {
            const QString jest = f->findChild<QWidget*>(QString::fromLatin1(nazwa))->toolTip();
            EXPECT_TRUE(jest.contains(tekst)) << nazwa << ": " << jest.toStdString();
            // The hints span several lines, and their breaks must be a bare line feed without a
            // carriage return.
            EXPECT_FALSE(jest.contains(QChar('\r'))) << nazwa;
        }
        // The hint on SpeedButton2 explains why saving is unavailable, so it belongs to sizing
        // alone and must be empty in the other cases.
        if (!p.dobor) {
            EXPECT_TRUE(f->SpeedButton2->toolTip().isEmpty());
        }
    }
}

TEST_F(Form57Table, VacuumAndSizingCaptionsComeBack)
{
    // No FormActivate is called in this test, so each radio button has to renew the captions
    // through its own signal, both on the way in and on the way back.
    f->RadioButton5->setChecked(true);
    EXPECT_EQ(f->Label55->text(), "Podciśnienie początkowe p₁(g)");
    f->RadioButton3->setChecked(true);
    EXPECT_EQ(f->Label55->text(), "Ciśnienie względne początkowe p₁(g)");
    EXPECT_EQ(f->Label57->text(), "Ciśnienie względne końcowe p₂(g)");
    f->RadioButton7->setChecked(true);
    EXPECT_EQ(f->SpeedButton1->text(), "Dobierz --->");
    EXPECT_FALSE(f->SpeedButton2->toolTip().isEmpty());
    f->RadioButton6->setChecked(true);
    EXPECT_EQ(f->SpeedButton1->text(), "Oblicz --->");
    EXPECT_TRUE(f->SpeedButton2->toolTip().isEmpty());
}

// ---- window ----

TEST_F(Form57Table, ScreenFitByWindowSizeAndWorkArea)
{
    // Plenty of room: the size is kept and the window centred, x = (1920 - 1000) / 2 = 460 and y =
    // (1080 - 700) / 2 = 190.
    const auto a = TForm57::DopasowanieDoEkranu57({1000, 700}, {0, 0, 1920, 1080});
    EXPECT_FALSE(a.maksymalizuj);
    EXPECT_EQ(a.geometria, QRect(460, 190, 1000, 700));
    // The window would fit into 1010 px, but not with 10 px left free on each side. The width is
    // cut to 1010 - 20 = 990 and x becomes 10, while the height, which has room, stays at 700.
    const auto b = TForm57::DopasowanieDoEkranu57({1000, 700}, {0, 0, 1010, 1080});
    EXPECT_FALSE(b.maksymalizuj);
    EXPECT_EQ(b.geometria, QRect(10, 190, 990, 700));
    // An area of 990 px is narrower than the window's 1000, so it is maximised instead of being
    // cut further.
    EXPECT_TRUE(TForm57::DopasowanieDoEkranu57({1000, 700}, {0, 0, 990, 1080}).maksymalizuj);
    // A work area that does not start at the corner (a panel on the left).
    EXPECT_EQ(TForm57::DopasowanieDoEkranu57({100, 100}, {50, 0, 300, 300}).geometria, QRect(150, 100, 100, 100));
}

TEST_F(Form57Table, PipePictureForPressureAndVacuumGravityPictureForGravity)
{
    ASSERT_FALSE(f->Image1->pixmap().isNull());
    ASSERT_FALSE(f->Image2->pixmap().isNull());
    f->FormActivate();
    // The window is never shown here, so isVisible would be false for both pictures. isHidden
    // tells which of them was hidden explicitly.
    EXPECT_FALSE(f->Image1->isHidden());
    EXPECT_TRUE(f->Image2->isHidden());
    // Activation renders the picture at the control's size.
    EXPECT_EQ(f->Image1->pixmap().size(), f->Image1->size());
    EXPECT_NE(ImageCacheEntry(f->Image1), nullptr);
    f->RadioButton4->setChecked(true);
    EXPECT_TRUE(f->Image1->isHidden());
    EXPECT_FALSE(f->Image2->isHidden());
    f->RadioButton5->setChecked(true);
    EXPECT_FALSE(f->Image1->isHidden());
    EXPECT_TRUE(f->Image2->isHidden());
}

// ---- table ----

TEST_F(Form57Table, RememberingChainsTheOutletToTheNextInlet)
{
    // An empty table is the header and one blank row. Saving A brings the count to three, B takes
    // the blank third row without a change, and C, finding no blank row, adds a fourth.
    EXPECT_EQ(f->WierszeTabeli57(), 2);
    EXPECT_EQ(K(0, 1), "Nazwa");
    EXPECT_EQ(K(0, 5), "ρ(N) [kg/m3]");   // natural gas
    EXPECT_TRUE(K(0, 0).isEmpty());
    f->Edit9->setText("6");
    Zapamietaj("A");
    EXPECT_EQ(f->WierszeTabeli57(), 3);
    EXPECT_EQ(K(1, 1), "A");
    EXPECT_EQ(K(1, 2), "Gaz ziemny");
    EXPECT_EQ(K(1, 24), "6");
    // Columns 24 and 25 are the inlet and outlet pressure. The outlet is compared as text with
    // Edit28, so the table holds exactly what the form shows.
    const QString p2 = K(1, 25);
    EXPECT_FALSE(p2.isEmpty());
    EXPECT_EQ(p2, f->Edit28->text());
    EXPECT_EQ(f->Edit9->text(), p2);   // the next segment starts at the outlet
    Zapamietaj("B");
    EXPECT_EQ(K(2, 24), p2);
    EXPECT_FALSE(K(2, 25).isEmpty());
    EXPECT_TRUE(okna.isEmpty()) << okna.value(0).tekst.toStdString();
    EXPECT_EQ(f->WierszeTabeli57(), 3);
    Zapamietaj("C");
    EXPECT_EQ(f->WierszeTabeli57(), 4);

    // An empty row in the middle is filled first.
    for (int k = 1; k < 27; ++k) f->UstawKomorkeTabeli57(2, k, QString());
    Zapamietaj("D");
    EXPECT_EQ(K(2, 1), "D");
    // D went into the emptied row 2, so the count stays at four and C keeps its place in row 3.
    EXPECT_EQ(f->WierszeTabeli57(), 4);

    // Nothing in sizing mode.
    f->RadioButton7->setChecked(true);
    // The handler is called directly, so the refusal must come from the handler itself and not
    // just from the state of the button.
    f->SpeedButton2Click();
    EXPECT_EQ(f->WierszeTabeli57(), 4);
}

TEST_F(Form57Table, GravityRowLeavesThePressureColumnsEmpty)
{
    f->RadioButton4->setChecked(true);   // the first liquid is chosen
    f->Edit33->setText("50");            // the filling, zeroed by the switch
    f->Edit8->setText("1");              // the slope
    f->Edit9->setText("2,5");
    Zapamietaj("G");
    EXPECT_EQ(K(1, 3), "Grawitacyjny");
    EXPECT_EQ(K(0, 3), "Tryb");
    // In gravity flow the discharge is a result, so column 7 is compared with the calculated
    // Edit29. Column 12 takes the filling from Edit33.
    EXPECT_FALSE(K(1, 7).isEmpty());
    EXPECT_EQ(K(1, 7), f->Edit29->text());
    EXPECT_EQ(K(1, 12), f->Edit33->text());
    for (int k : {4, 10, 14, 24, 25, 26}) EXPECT_TRUE(K(1, k).isEmpty()) << k;
    // A gravity row has no outlet pressure to pass on, so the inlet field keeps what was typed.
    EXPECT_EQ(f->Edit9->text(), "2,5");
}

TEST_F(Form57Table, DeletingAskFirstAndKeepsAtLeastThreeRows)
{
    Zapamietaj("A");
    ASSERT_EQ(f->WierszeTabeli57(), 3);
    // The header is refused before any question is asked, so no message may be recorded.
    f->UsunWiersz57(0);   // the header row
    EXPECT_TRUE(okna.isEmpty());
    odpowiedz = false;
    f->UsunWiersz57(1);
    EXPECT_EQ(K(1, 1), "A");
    ASSERT_EQ(okna.size(), 1);
    EXPECT_EQ(okna[0].tekst, "Czy na pewno chcesz usunąć zaznaczony wiersz?");
    odpowiedz = true;
    f->UsunWiersz57(1);
    // The table already has three rows, so deleting empties the row and doesn't shorten the table.
    EXPECT_EQ(f->WierszeTabeli57(), 3);
    EXPECT_TRUE(K(1, 1).isEmpty());
    EXPECT_EQ(K(0, 1), "Nazwa");

    // In a longer table the rows below move up, the count drops, and the
    // pop-up menu item deletes the selected row too.
    for (const char* n : {"A", "B", "C", "D"}) Zapamietaj(n);
    // A and B fill the two blank rows left by the deletion, then C and D each add one: header plus
    // four segments makes five.
    ASSERT_EQ(f->WierszeTabeli57(), 5);
    f->WybierzWiersz57(2);
    f->Usuodcinek1->trigger();
    EXPECT_EQ(f->WierszeTabeli57(), 4);
    EXPECT_EQ(K(1, 1), "A");
    EXPECT_EQ(K(2, 1), "C");
    EXPECT_EQ(K(3, 1), "D");
    // Row 3 is the last one. Once it is gone the selected number would point past the end, so the
    // selection has to step back to 2.
    f->WybierzWiersz57(3);
    f->SpeedButton3Click();
    EXPECT_EQ(f->WierszeTabeli57(), 3);
    EXPECT_EQ(f->WybranyWiersz57(), 2);   // the selection moves to the last row
    // The new language reaches the window at the next activation. The question is then refused, so
    // its wording is checked without losing a row.
    Jezyk(false);
    f->FormActivate();
    okna.clear();
    odpowiedz = false;
    f->SpeedButton3Click();
    EXPECT_EQ(Komunikaty().value(0), "Are you sure you want to delete the selected row?");

    // odpowiedz is still false here, so emptying the table doesn't depend on that answer. The
    // result is the smallest table, with its header in the current language.
    f->SpeedButton7Click();
    EXPECT_EQ(f->WierszeTabeli57(), 2);
    EXPECT_TRUE(K(1, 1).isEmpty());
    EXPECT_EQ(K(0, 1), "Name");
}

TEST_F(Form57Table, UnitSwitchGivesEachRowItsValuesBack)
{
    // Three rows of different kinds, because column 7 means something else in each: gas volume in
    // row 1, steam mass in row 2, gravity discharge in row 3.
    Zapamietaj("gas");
    Wybierz(4);
    Zapamietaj("steam");
    f->RadioButton4->setChecked(true);
    f->Edit33->setText("50");
    f->Edit8->setText("1");
    Zapamietaj("gravity");
    // A copy of the cell texts, kept to compare against after the units have gone there and back.
    const QList<TWierszTabeli57> si = f->Tabela57();
    ASSERT_EQ(si[3][3], "Grawitacyjny");

    core::InterfaceState::instance().setUnitSystem(1);
    f->FormActivate();
    // The discharge goes from l/s to m³/h by 3.6 and on to GPM by 4.4028675393, about 15.85 in
    // all. The tolerance is relative, one part in 10⁹ of the cell's own value. Each row must be
    // converted by its own kind and not by the mode now on screen.
    EXPECT_NEAR(V(K(3, 7)), V(si[3][7]) * 3.6 * 4.4028675393, 1e-9 * V(K(3, 7)));   // l/s → GPM
    EXPECT_NEAR(V(K(2, 7)), V(si[2][7]) * 2.20462262184878, 1e-9 * V(K(2, 7)));    // kg/h → lb/h
    EXPECT_NEAR(V(K(1, 7)), V(si[1][7]) * 35.3146667214886, 1e-9 * V(K(1, 7)));   // m³/h → ft³/h
    EXPECT_EQ(K(3, 8), si[3][8]);   // the slope keeps its text
    // Gravity is still the chosen mode, and the shared header shows its unit even though rows 1
    // and 2 hold ft³/h and lb/h.
    EXPECT_EQ(K(0, 7), "Q [GPM]");

    core::InterfaceState::instance().setUnitSystem(0);
    f->FormActivate();
    const QList<TWierszTabeli57> znowu = f->Tabela57();
    for (int w = 1; w < 4; ++w)
        for (int k = 1; k < 27; ++k) {
            // Names and untouched cells match as text and are skipped. Numbers may differ in the
            // last digits after two conversions: the limit is 1e-9 of the value, but not less than
            // 1e-9, so 250 may be off by 2.5e-7 and 0.5 by 1e-9.
            if (si[w][k] == znowu[w][k]) continue;
            const double a = V(si[w][k]);
            EXPECT_NEAR(V(znowu[w][k]), a, 1e-9 * std::max(1.0, std::fabs(a))) << w << "," << k;
        }
}

// ---- table file ----

TEST_F(Form57Table, TableFileRoundTripWithSymbolsAndSemicolons)
{
    // The name contains the field separator, so it comes back whole only if the writer quotes it
    // and the reader respects the quotes.
    Zapamietaj("a;b");
    f->UstawWierszeTabeli57(4);   // row 3 blank
    plikCsv = dir.filePath("t.csv");
    f->SpeedButton5Click();
    QFile plik(plikCsv);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray bajty = plik.readAll();
    // One line end for each of the four rows, the last included. A blank row is still written in
    // full: 26 fields need 25 semicolons.
    EXPECT_EQ(bajty.count("\r\n"), 4);
    EXPECT_TRUE(bajty.endsWith(QByteArray(25, ';') + "\r\n"));

    const QList<TWierszTabeli57> przed = f->Tabela57();
    f->SpeedButton7Click();
    // The file carries columns 1 to 26, so a mark in column 0 shows that opening leaves that
    // column alone.
    f->UstawKomorkeTabeli57(1, 0, "zero");
    f->SpeedButton6Click();
    EXPECT_EQ(f->WierszeTabeli57(), 4);
    EXPECT_EQ(K(1, 0), "zero");   // column 0 is not touched
    for (int w = 0; w < 4; ++w)
        for (int k = 1; k < 27; ++k) EXPECT_EQ(K(w, k), przed[w][k]) << w << "," << k;
    EXPECT_EQ(K(0, 5), "ρ(N) [kg/m3]");
    EXPECT_EQ(K(1, 1), "a;b");
    EXPECT_TRUE(okna.isEmpty());
}

TEST_F(Form57Table, OpeningTakesTwentySixFieldsAndIgnoresAOneLineFile)
{
    // Writes raw bytes, so a test controls the encoding and line ends exactly. A failed ASSERT
    // leaves just the lambda, not the test.
    auto zapisz = [&](const QByteArray& tresc) {
        plikCsv = dir.filePath("r.csv");
        QFile p(plikCsv);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
        p.write(tresc);
    };
    // Thirty numbered fields, so the value of a cell tells which field it came from: column 26
    // must hold "26", and fields 27 to 30 are dropped.
    QByteArray dlugi;
    for (int i = 1; i <= 30; ++i) dlugi += QByteArray::number(i) + (i < 30 ? ";" : "");
    zapisz("h1;h2\r\n" + dlugi + "\r\nx;\"y\"\r\n");
    f->SpeedButton6Click();
    ASSERT_EQ(f->WierszeTabeli57(), 3);
    EXPECT_EQ(K(0, 1), "h1");
    // The first line replaces the header row as well, and columns the line doesn't reach are
    // emptied instead of keeping the old captions.
    EXPECT_TRUE(K(0, 3).isEmpty());
    EXPECT_EQ(K(1, 26), "26");
    EXPECT_EQ(K(2, 2), "y");
    EXPECT_TRUE(K(2, 26).isEmpty());

    // Windows-1250 without a mark.
    zapisz("Nazwa;P\xB3yn\r\nodcinek \xB3\xF3\xBF;\r\n");
    // A lone B3 byte is not valid UTF-8, so the reader has to fall back to Windows-1250, where it
    // is "ł".
    f->SpeedButton6Click();
    EXPECT_EQ(K(0, 2), "Płyn");
    EXPECT_EQ(K(1, 1), "odcinek łóż");

    zapisz("jedna;linia\r\n");
    f->SpeedButton6Click();
    // A file with a header line and no rows is ignored silently: the two rows of the previous file
    // remain and no message appears.
    EXPECT_EQ(K(1, 1), "odcinek łóż");
    EXPECT_EQ(f->WierszeTabeli57(), 2);
    EXPECT_TRUE(okna.isEmpty());
}

TEST_F(Form57Table, UnreadableOrUnwritableFileShowsTheErrorAndChangesNothing)
{
    Zapamietaj("A");
    // This file was never created, so opening fails. One error naming the file is expected, and
    // the table must stay as it was.
    plikCsv = dir.filePath("brak.csv");
    f->SpeedButton6Click();
    ASSERT_EQ(okna.size(), 1);
    EXPECT_EQ(okna[0].rodzaj, TForm57::Okno::Blad);
    EXPECT_TRUE(okna[0].tekst.contains("brak.csv")) << okna[0].tekst.toStdString();
    EXPECT_EQ(K(1, 1), "A");
    EXPECT_EQ(f->WierszeTabeli57(), 3);

    // A folder in the way of the file: the write fails and the folder stays.
    okna.clear();
    plikCsv = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(plikCsv));
    f->SpeedButton5Click();
    ASSERT_EQ(okna.size(), 1);
    EXPECT_EQ(okna[0].rodzaj, TForm57::Okno::Blad);
    EXPECT_TRUE(okna[0].tekst.contains("folder")) << okna[0].tekst.toStdString();
    EXPECT_TRUE(QFileInfo(plikCsv).isDir());
    // A cancelled dialog does nothing.
    okna.clear();
    // An empty path is what the hook returns for a cancelled dialog. Neither saving nor opening
    // may treat it as an error.
    plikCsv.clear();
    f->SpeedButton5Click();
    f->SpeedButton6Click();
    EXPECT_TRUE(okna.isEmpty());
}

// ---- exports ----

class Form57Export : public Form57Table {
protected:
    // These copies are also taken at construction, before SetUp replaces the hooks, and TearDown
    // puts them back before the base fixture removes the window.
    decltype(reports::UruchomDialogRaportu) staryDialog = reports::UruchomDialogRaportu;
    decltype(reports::OtworzDokument) stareOtwieraniePdf = reports::OtworzDokument;
    decltype(reports::PauzaPlikuPdf) staraPauza = reports::PauzaPlikuPdf;
    decltype(reports::PokazMenuEksportu) stareMenu = reports::PokazMenuEksportu;
    QString plikPdf;
    int dialogi = 0;

    void SetUp() override
    {
        // The base goes first because it builds the window. The language is changed after that, so
        // the activation is needed to bring the headers into English.
        Form57Table::SetUp();
        Jezyk(false);
        f->FormActivate();
        plikPdf = dir.filePath("raport.pdf");
        // Stands in for running the save dialog: it checks the suggested file name, points the
        // dialog at plikPdf and reports acceptance. The counter lets a test prove that no dialog
        // was opened.
        reports::UruchomDialogRaportu = [this](QDialog& d) {
            ++dialogi;
            auto* okno = qobject_cast<QFileDialog*>(&d);
            EXPECT_TRUE(okno && okno->selectedFiles().value(0).contains("VY-GRAF_straty_cisnienia_"));
            okno->setDirectory(dir.path());
            okno->selectFile(plikPdf);
            return int(QDialog::Accepted);
        };
        // Fills the same list as the window's own opening hook, so otwarte shows an opened
        // document whichever of the two was used.
        reports::OtworzDokument = [this](const QString& p) { otwarte << p; };
        reports::PauzaPlikuPdf = [](int) {};
    }
    void TearDown() override
    {
        reports::UruchomDialogRaportu = staryDialog;
        reports::OtworzDokument = stareOtwieraniePdf;
        reports::PauzaPlikuPdf = staraPauza;
        reports::PokazMenuEksportu = stareMenu;
        Form57Table::TearDown();
    }
    // Data only in rows 1 and 5, "1,5" and "1.5" among it.
    void Wiersze1i5()
    {
        // Six rows are the header and five segments. Rows 2 to 4 stay blank, which shows whether
        // an export keeps the gap between the filled rows.
        f->UstawWierszeTabeli57(6);
        f->UstawKomorkeTabeli57(1, 1, "alpha");
        f->UstawKomorkeTabeli57(1, 7, "1,5");
        f->UstawKomorkeTabeli57(1, 8, "1.5");
        f->UstawKomorkeTabeli57(5, 1, "omega");
        f->UstawKomorkeTabeli57(5, 26, "-2,25");
    }
    // Answers the export menu with the item at a position counted from 1: 1 is the workbook and 2
    // the PDF.
    void Wybor(int ktory)
    {
        reports::PokazMenuEksportu = [ktory](QMenu& menu, const QPoint&) { return menu.actions().at(ktory - 1); };
    }
};

TEST_F(Form57Export, EmptyTableExportsNothing)
{
    for (int ktory : {1, 2}) {
        okna.clear();
        Wybor(ktory);
        f->SpeedButton4Click();
        EXPECT_EQ(Komunikaty(), QList<QString>{"No data to export."}) << ktory;
    }
    // The check for data comes before the choice of a file, so the save dialog must not have run
    // for either export.
    EXPECT_EQ(dialogi, 0);
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_FALSE(QFile::exists(plikPdf));
}

TEST_F(Form57Export, PdfHoldsTheTitleHeadersAndRowsOneToFiveInLandscape)
{
    Wiersze1i5();
    Wybor(2);
    f->SpeedButton4Click();
    ASSERT_TRUE(QFile::exists(plikPdf)) << Komunikaty().join("|").toStdString();
    EXPECT_EQ(otwarte, QStringList{plikPdf});
    const QString tekst = Uruchom("pdftotext", {"-raw", plikPdf, "-"});
    EXPECT_TRUE(tekst.contains("Pressure loss calculations"));
    EXPECT_TRUE(tekst.contains("alpha"));
    EXPECT_TRUE(tekst.contains("omega"));
    EXPECT_TRUE(tekst.contains("-2,25"));
    // Headers may be broken over several lines in their narrow cells. White space is removed from
    // both sides, so "ρ(N) [kg/m3]" is compared as "ρ(N)[kg/m3]".
    const QString zwarty = QString(tekst).remove(QRegularExpression("\\s"));
    for (int k = 1; k < 27; ++k) {
        const QString h = QString(K(0, k)).remove(QRegularExpression("\\s"));
        EXPECT_TRUE(zwarty.contains(h)) << h.toStdString();
    }
    const QString info = Uruchom("pdfinfo", {plikPdf});
    const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    // A landscape page is wider than it is high, and pdfinfo prints the width first.
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

TEST_F(Form57Export, WorkbookHoldsRowsOneToFiveAsATableWithNumbersAndTexts)
{
    Wiersze1i5();
    Wybor(1);
    f->SpeedButton4Click();
    ASSERT_EQ(otwarte.size(), 1) << Komunikaty().join("|").toStdString();
    const QString plik = otwarte[0];
    EXPECT_EQ(QFileInfo(plik).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(plik).fileName().startsWith("VY_GRAF_Dane-"));
    EXPECT_EQ(Komunikaty(), QList<QString>{"Excel export completed."});
    const QJsonObject w = CzytajSkoroszyt(plik);
    // Removed as soon as it has been read, because the ASSERT below may leave the test and the
    // file lies outside the fixture's own folder.
    QFile::remove(plik);
    EXPECT_EQ(w["sheet"].toString(), "Dane");
    EXPECT_EQ(w["freeze"].toString(), "A2");
    const QJsonArray tabele = w["tables"].toArray();
    ASSERT_EQ(tabele.size(), 1);
    // Table columns 1 to 26 become A to Z, and table row n becomes sheet row n + 1. The header and
    // rows 1 to 5 thus fill A1:Z6, blank rows included.
    EXPECT_EQ(tabele[0].toObject()["ref"].toString(), "A1:Z6");
    EXPECT_EQ(tabele[0].toObject()["style"].toString(), "TableStyleMedium2");
    const QJsonObject c = w["cells"].toObject();
    EXPECT_EQ(c["A1"].toObject()["value"].toString(), "Name");
    EXPECT_TRUE(c["A1"].toObject()["bold"].toBool());
    EXPECT_EQ(c["A2"].toObject()["value"].toString(), "alpha");
    // Column 7 of row 1 lands in G2. The text "1,5", with a decimal comma, is stored as the number
    // 1.5, while "1.5" beside it in H2 stays text.
    EXPECT_EQ(c["G2"].toObject()["type"].toString(), "float");
    EXPECT_DOUBLE_EQ(c["G2"].toObject()["value"].toDouble(), 1.5);
    EXPECT_EQ(c["H2"].toObject()["type"].toString(), "str");
    EXPECT_EQ(c["H2"].toObject()["value"].toString(), "1.5");
    EXPECT_EQ(c["A6"].toObject()["value"].toString(), "omega");
    EXPECT_DOUBLE_EQ(c["Z6"].toObject()["value"].toDouble(), -2.25);
    EXPECT_EQ(c["A6"].toObject()["h"].toString(), "center");
    EXPECT_EQ(w["heights"].toObject()["1"].toDouble(), 22);
}

TEST_F(Form57Export, WorkbookThatCannotBeWrittenIsReported)
{
    Wiersze1i5();
    // The temporary folder is a file: nothing can be created in it.
    const QByteArray stary = qgetenv("TMPDIR");
    const QString zamiastFolderu = dir.filePath("plik");
    QFile(zamiastFolderu).open(QIODevice::WriteOnly);
    qputenv("TMPDIR", QFile::encodeName(zamiastFolderu));
    f->EksportujExcel57();
    // The variable belongs to the whole process, so it is put back before the checks. An ASSERT
    // that left earlier would hand the unusable folder to later tests.
    if (stary.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", stary);
    ASSERT_EQ(okna.size(), 1);
    EXPECT_EQ(okna[0].rodzaj, TForm57::Okno::Blad);
    EXPECT_TRUE(okna[0].tekst.startsWith("Excel export error: ")) << okna[0].tekst.toStdString();
    EXPECT_TRUE(otwarte.isEmpty());
}

}  // namespace
