// The interface language and the unit system in the real windows: the language
// items load their file and relabel every window (the assignment table's names
// all exist, the composite texts), the SI/IP switch converts every calculator
// window and refuses a field it cannot read, and the start-up brings the last
// run's language and units back.
#include "common/news_window_closer.h"
#include "assistant/options.h"
#include "ahu/ui/ahu_windows.h"
#include "calculators/ui/calculator_windows.h"
#include "chart/chart_settings.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "dialogs/ui/cooling_by_shr_window.h"
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "physics/humid_air.h"
#include "platform/settings_store.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/program_settings.h"
#include "shell/ui/unit_switch.h"
#include "shell/ui/window_lookup.h"
#include "simulation/ui/simulation_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

// Builds the real windows over a temporary settings and data folder, drives them through menu
// items, the unit combo box and the first activation, and reads the outcome back from controls
// found by window and object name. The base fixture creates the windows but leaves them
// unactivated; one derived fixture activates them at once on an empty store, the other first
// writes stored settings and field values, because that activation is what loads the settings.
// Language table, interface state, chart settings, pressure and hooks are process-wide, so set-up
// and tear-down both put them back to SI and language 1. Messages, errors and trace lines are
// collected in lists instead of being shown.
void UstawFolderUstawienTestow();

// Texts readable in the failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using shell::KontrolkaOkna;

// Holds the windows in the state before their first activation. Derived fixtures decide when
// FormActivate runs, since what is stored and typed before that moment determines what the start
// does.
class OknaProgramu : public ::testing::Test {
protected:
    void SetUp() override
    {
        testhelpers::ZamykajOknoNowosci();
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        // The language files written by PlikJezyka go into this same folder, so a test controls
        // which languages exist: an item whose file was not written takes the missing-file path.
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        // Cleared so that the first activation of this test loads the settings, even though an
        // earlier test in the same process has already done so.
        shell::wczytano_ini = false;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        // This receiver and the hooks below capture the fixture, so TearDown has to replace them
        // before the fixture object goes away.
        shell::UstawOdbiornikDiagnostyki([this](const QString& l) { slad << l; });
        UtworzOknaProgramu();
        // Both arguments are kept in one string, first|second, so one comparison checks the
        // heading and the text of a message together.
        Form25->Komunikat = [this](const QString& t, const QString& k) { komunikaty << t + "|" + k; };
        shell::JednostkiHooks.pokazBlad = [this](const QString& t, const QString& k) { bledy << t + "|" + k; };
        shell::JednostkiHooks.zmienUkladJednostekKCW = [this](bool naIP) { kierunkiKCW << naIP; };
        // The AHU window's and the fitting dialog's fields the switch and the
        // relabelling reach, until those windows hold them.
        for (const char* n : {"Edit2", "Edit50", "Edit51", "Edit17", "Edit23", "Edit16", "Edit22", "Edit59", "Edit60",
                              "Edit40"})
            Dodaj<QLineEdit>(ahu::Form14, n);
        Dodaj<QLabel>(ahu::Form14, "Label118");
        Dodaj<QCheckBox>(ahu::Form14, "CheckBox5");
        Dodaj<QLabel>(ahu::Form14, "Label60");
        Dodaj<QGroupBox>(ahu::Form14, "GroupBox1");
        // Three placeholder entries against the two that the relabelling supplies: a count of 2
        // afterwards proves that the list was rebuilt and not appended to.
        Dodaj<QComboBox>(ahu::Form14, "ComboBox1")->addItems({"a", "b", "c"});
        Dodaj<QLineEdit>(calculators::Form17, "Edit6");
    }
    void TearDown() override
    {
        delete Form25;
        shell::UstawOdbiornikDiagnostyki({});
        shell::JednostkiHooks = {};
        shell::JezykHooks = {};
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        for (QString& l : core::TekstyJezyka) l.clear();
        core::KodJezyka.clear();
        shell::wczytano_ini = false;
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        // The pressure is a global that CompositeTextsAndKeptChoices changes; left at 101300 it
        // would alter the height caption in later tests.
        CisnienieBarometryczne = 101325;
        UstawFolderUstawienTestow();
        qunsetenv("VYGRAF_DATA");
    }
    // The window becomes the Qt parent and so owns the new control; the object name is what
    // KontrolkaOkna later finds it by.
    template <class T>
    static T* Dodaj(QWidget* okno, const char* nazwa)
    {
        auto* w = new T(okno);
        w->setObjectName(nazwa);
        return w;
    }
    // A missing control is reported with its window and name, but the null pointer is still
    // returned because EXPECT_NE does not stop the test. Tekst checks for it; callers that use the
    // result directly rely on the control existing.
    template <class T = QLineEdit>
    static T* K(const char* okno, const char* nazwa)
    {
        T* t = KontrolkaOkna<T>(okno, nazwa);
        EXPECT_NE(t, nullptr) << okno << "." << nazwa;
        return t;
    }
    // The text of a field, or the caption of any other control.
    static QString Tekst(const char* okno, const char* nazwa)
    {
        QObject* o = K<QObject>(okno, nazwa);
        if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
        // A null control has already been recorded as a failure by K, so an empty string is enough
        // here.
        return o ? shell::Podpis(o) : QString();
    }
    // A language file whose line n reads "L<n>", with the lines given replaced.
    void PlikJezyka(const char* nazwa, std::initializer_list<std::pair<int, const char*>> linie,
                    std::initializer_list<int> bez = {})
    {
        QStringList t;
        for (int n = 1; n <= 2800; ++n) t << QStringLiteral("L%1").arg(n);
        for (const auto& [n, tekst] : linie) t[n - 1] = QString::fromUtf8(tekst);
        // Runs after the replacements, so a line named in both lists ends up empty. The line
        // itself stays in the file, which keeps the numbering of those after it.
        for (int n : bez) t[n - 1].clear();
        QFile f(folder.filePath(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t.join("\r\n").toUtf8());
    }
    // Selects the unit system, 0 for SI and 1 for IP, and calls the change handler directly, so
    // the switch runs whether or not setting the index triggers it.
    void Przelacz(int indeks)
    {
        Form25->ComboBox3->setCurrentIndex(indeks);
        Form25->ComboBox3Change();
    }

    QTemporaryDir folder;
    QStringList slad, komunikaty, bledy;
    QList<bool> kierunkiKCW;
};

// The program after its first activation (the settings loaded: English, SI).
class JezykIJednostki : public OknaProgramu {
protected:
    void SetUp() override
    {
        testhelpers::ZamykajOknoNowosci();
        OknaProgramu::SetUp();
        Form25->FormActivate();
        // A start can itself report a direction to this hook, as the stored IP test shows;
        // clearing the list leaves just the switches a test makes.
        kierunkiKCW.clear();
    }
};

TEST_F(JezykIJednostki, EveryNameOfTheTablesExistsInTheLiveWindows)
{
    for (const auto& p : shell::PrzypisaniaOknaGlownego())
        EXPECT_NE(KontrolkaOkna<QObject>(Form25, p.kontrolka), nullptr) << p.kontrolka.toStdString();
    // The other windows' rows.
    for (const auto& p : shell::PrzypisaniaInnychOkien()) {
        QWidget* okno = shell::OknoProgramu(p.okno);
        ASSERT_NE(okno, nullptr) << p.okno.toStdString();
        // A row with no control name, or with the window's own name, addresses the window itself,
        // so there is no child to look for.
        if (p.kontrolka.isEmpty() || p.kontrolka == p.okno) continue;
        EXPECT_NE(KontrolkaOkna<QObject>(okno, p.kontrolka), nullptr)
            << p.okno.toStdString() << "." << p.kontrolka.toStdString();
    }
    // The language submenu lists FI before NO.
    QStringList kolejnosc;
    // Menu order and language number differ here: FI is stored as number 11 but stands tenth in
    // the menu. mid(8, 4) takes the ninth to twelfth entries.
    for (QAction* a : Form25->findChild<QMenu*>("Jzyk1")->actions()) kolejnosc << a->text();
    EXPECT_EQ(kolejnosc.mid(8, 4), (QStringList{"SE", "FI", "NO", "DK"}));
}

TEST_F(JezykIJednostki, LanguageItemLoadsItsFileAndRelabelsOrSaysTheFileIsMissing)
{
    // Written in capitals while the code expected below is de.lng, so the item has to find the
    // file whatever the case of its name.
    PlikJezyka("DE.lng", {{2, "Datei"}, {55, "Hilfe"}});
    const int przed = Form25->LicznikPrzerysowan;
    // Set beforehand so that the check below proves the relabelling drops the flag, and not that
    // it was false all along.
    assistant::KatalogKontrolekGotowy = true;
    Form25->findChild<QAction*>("DE1")->trigger();
    // The tick is exclusive: of the 21 items just number 3, at index 2 of the array, may be
    // checked.
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Form25->JezykiMenu[size_t(i - 1)]->isChecked(), i == 3) << i;
    EXPECT_EQ(Form25->findChild<QMenu*>("PLIK1")->title(), "Datei");
    EXPECT_EQ(Form25->findChild<QMenu*>("Pomoc1")->title(), "Hilfe");
    EXPECT_EQ(core::KodJezyka, "de.lng");
    EXPECT_EQ(core::InterfaceState::instance().languageNumber(), 3);
    EXPECT_FALSE(assistant::KatalogKontrolekGotowy);
    // Relabelling many controls must still cost a single redraw.
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed + 1);
    EXPECT_TRUE(komunikaty.isEmpty());

    // No file: the message, and the ticks, texts and table stay.
    Form25->findChild<QAction*>("FR1")->trigger();
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF INFO|THE FILE WITH THE CHOSEN LANGUAGE IS NOT FOUND"});
    EXPECT_TRUE(Form25->findChild<QAction*>("DE1")->isChecked());
    EXPECT_FALSE(Form25->findChild<QAction*>("FR1")->isChecked());
    EXPECT_EQ(Form25->findChild<QMenu*>("PLIK1")->title(), "Datei");
    EXPECT_EQ(core::TekstyJezyka[2], "Datei");
}

TEST_F(JezykIJednostki, CompositeTextsAndKeptChoices)
{
    PlikJezyka("pl.lng", {{161, "RYSUJ"}, {225, "\""}, {1232, "H ="}}, {2123});
    CisnienieBarometryczne = 101300;
    K<QLineEdit>("Form14", "Edit40")->setText("OA2");
    K<QLineEdit>("Form17", "Edit6")->setText("0,09");
    Form25->ComboBox6->setCurrentIndex(1);
    K<QRadioButton>("Form48", "RadioButton9")->setChecked(true);
    K<QComboBox>("Form14", "ComboBox1")->setCurrentIndex(1);
    Form25->findChild<QAction*>("Polski1")->trigger();

    // Direct lines: the AHU window's title, a group box, a rebuilt list that
    // keeps the choice the user made.
    EXPECT_EQ(ahu::Form14->windowTitle(), "L122");
    EXPECT_EQ(K<QGroupBox>("Form14", "GroupBox1")->title(), "L124");
    QComboBox* lista = K<QComboBox>("Form14", "ComboBox1");
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(lista->currentText(), "L142");
    EXPECT_EQ(lista->toolTip(), "L1510");

    // The height is counted from 101300 Pa, which gives 0 m. The later 101325 Pa is 25 Pa higher
    // and gives -2,1 m, about 12 Pa per metre.
    EXPECT_EQ(Form25->Label38->text(), "H = 0 m");
    EXPECT_EQ(Form25->findChild<QLabel*>("Label44")->text(), QString::fromUtf8("L72 [kg/m³]"));
    QComboBox* picker = Form25->ComboBox1;
    EXPECT_EQ(picker->count(), 4);
    // Nothing is selected, yet the box shows L1117. That text is a heading and not the chosen
    // entry, so it is read through TekstListy instead of currentText.
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_EQ(shell::TekstListy(picker), "L1117");
    EXPECT_EQ(picker->itemText(1), "L2364");
    EXPECT_EQ(shell::PozycjaASHRAE55, 1);
    EXPECT_EQ(shell::PozycjaTC99, 3);
    // The test files hold no such text, so this caption comes from the code and not from a
    // language line. It reads ADP after the second change below.
    EXPECT_EQ(Tekst("Form14", "Label118"), "tccs");
    EXPECT_EQ(K<QCheckBox>("Form14", "CheckBox5")->text(), "RYSUJ \"OA2\"");
    EXPECT_EQ(K<QGroupBox>("Form48", "GroupBox15")->title(), "L1990 \"S\"");
    EXPECT_EQ(K<QWidget>("Form48", "Edit39")->toolTip(), K<QWidget>("Form48", "Edit37")->toolTip());
    // Seven lines joined by CR LF with none at the end, whereas the hint of Chart2 below does end
    // in CR LF.
    EXPECT_EQ(K<QWidget>("Form48", "Edit37")->toolTip(), "L1907\r\nL1908\r\nL1909\r\nL1910\r\nL1911\r\nL1912\r\nL1913");
    EXPECT_EQ(K<QWidget>("Form48", "Chart2")->toolTip(), "L1811\r\nL1812\r\nL1813\r\n");
    for (int n : {1, 42}) EXPECT_EQ(shell::Podpis(K<QLabel>("Form56", QString("Panel%1").arg(n).toLatin1())), "");
    EXPECT_EQ(shell::Podpis(K<QWidget>("Form53", "TrackBar2")), "");
    EXPECT_EQ(K<QWidget>("Form53", "TrackBar2")->toolTip(), "L2299");
    EXPECT_EQ(K<QWidget>("Form53", "TrackBar49")->toolTip(), "L2305");
    EXPECT_EQ(shell::TytulWykresu(K<QWidget>("Form48", "Chart7")), "L2015");
    // The user's choices survive: the map kind and the typed roughness.
    EXPECT_EQ(Form25->ComboBox6->currentIndex(), 1);
    EXPECT_EQ(Form25->ComboBox6->itemText(2), "L2668");
    EXPECT_EQ(Tekst("Form17", "Edit6"), "0,09");
    EXPECT_EQ(K<QWidget>("Form17", "Edit6")->toolTip(), "L671");

    // Another language, standard pressure, IP units.
    PlikJezyka("en.lng", {{1232, "H ="}});
    CisnienieBarometryczne = 101325;
    UstawieniaWykresu.Edit1 = "101325";
    // Just the index is changed here, without the direct handler call of Przelacz. The relabelling
    // that follows has to join the IP unit to the density caption.
    Form25->ComboBox3->setCurrentIndex(1);
    Form25->findChild<QAction*>("Angielski1")->trigger();
    EXPECT_EQ(Form25->Label38->text(), "H = -2,1 m");
    EXPECT_EQ(Form25->findChild<QLabel*>("Label44")->text(), "L72 [lb/ft3]");
    EXPECT_EQ(Tekst("Form14", "Label118"), "ADP");
    // Every one of the 44 colour panels, the last two included.
    for (int n : {1, 7, 42, 43, 44})
        EXPECT_EQ(K<QLabel>("Form56", QStringLiteral("Panel%1").arg(n).toLatin1().constData())->text(), "L2123") << n;
}

TEST_F(JezykIJednostki, SwitchConvertsEveryWindowForthAndBack)
{
    const struct {
        const char* okno;
        const char* pole;
        const char* si;
        // The expected text includes the rounding of its field: 21,5 °C gives 21,5 * 1,8 + 32 =
        // 70,7, and 1000 in an air flow field gives 588,58.
        const char* ip;
        // The way back starts from the rounded IP text, so it need not restore the first value:
        // 101300 becomes 29,9 and returns as 101253, and 0,2 becomes 0,035 and returns as 0,199.
        // Empty fields stay empty, and the two abc fields listed here are left alone without
        // stopping the switch.
        const char* wraca;
    } pola[] = {
        {"Form14", "Edit2", "20", "68", "20"},
        {"Form14", "Edit17", "21,5", "70,7", "21,5"},
        {"Form14", "Edit16", "1000", "588,58", "1000"},
        {"Form14", "Edit50", "", "", ""},
        {"Form21", "Edit374", "101300", "29,9", "101253"},
        {"Form21", "Edit17", "1000", "4,01", "998,8"},
        {"Form21", "Edit20", "", "", ""},
        {"Form48", "Edit16", "900", "56,187", "900"},
        {"Form48", "Edit50", "1E-11", "0,175", "1E-11"},
        {"Form48", "Edit37", "0,2", "0,035", "0,199"},
        {"Form48", "Edit91", "1", "35,315", "1"},
        {"Form48", "Edit2", "22", "71,6", "22"},
        {"Form48", "Edit5", "abc", "abc", "abc"},
        {"Form52", "Edit4", "abc", "abc", "abc"},
        {"Form52", "Edit7", "", "", ""},
        {"Form52", "Edit3", "100", "58,858", "100"},
    };
    K<QCheckBox>("Form56", "CheckBox1")->setChecked(false);  // the volume as typed, not from the sides
    for (const auto& p : pola) K(p.okno, p.pole)->setText(p.si);
    // Row 18, column 24, counted from zero, checks that the conversion reaches far into the grid
    // and not just its first cells.
    K<QTableWidget>("Form52", "StringGrid1")->item(18, 24)->setText("1000");
    K("Form48", "Edit110")->setText("12");
    K("Form40", "Edit2")->setText("5");
    K("Form39", "Edit12")->setText("5");
    const int przed = Form25->LicznikPrzerysowan;

    Przelacz(1);
    for (const auto& p : pola) EXPECT_EQ(Tekst(p.okno, p.pole), p.ip) << p.okno << "." << p.pole;
    EXPECT_TRUE(core::CzyIP());
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed + 1);
    EXPECT_EQ(kierunkiKCW, QList<bool>{true});
    EXPECT_EQ(K<QTableWidget>("Form52", "StringGrid1")->item(18, 24)->text(), "588,58");
    // These three fields are cleared by the switch, not converted, so no number in the old unit
    // stays on display.
    EXPECT_EQ(Tekst("Form48", "Edit110"), "");
    EXPECT_EQ(Tekst("Form40", "Edit2"), "");
    EXPECT_EQ(Tekst("Form39", "Edit12"), "");
    // The two chart settings get a fixed pair for each system, 2 and 2 in IP, 1 and 0,5 in SI.
    // They are not converted: 0,5 comes back exactly.
    EXPECT_EQ(UstawieniaWykresu.Edit14, "2");
    EXPECT_EQ(UstawieniaWykresu.Edit15, "2");
    EXPECT_EQ(Form25->Label71->text(), QString::fromUtf8("WBT [°F]"));
    EXPECT_EQ(Tekst("Form14", "Label60"), "F");
    EXPECT_EQ(K<QLabel>("Form41", "Label3")->text(), "te [oF]");
    EXPECT_EQ(K<QLabel>("Form52", "Label54")->text(), "cfm");
    // The lighting field's handler ran in the new system.
    EXPECT_EQ(K<QLabel>("Form52", "Label39")->text(), "[kBtu/h]");
    EXPECT_EQ(shell::NazwaSerii(K<QWidget>("Form48", "Chart7"), 5), "Xi=f(t) [gr/lb]");

    Przelacz(0);
    for (const auto& p : pola) EXPECT_EQ(Tekst(p.okno, p.pole), p.wraca) << p.okno << "." << p.pole;
    EXPECT_FALSE(core::CzyIP());
    EXPECT_EQ(kierunkiKCW, (QList<bool>{true, false}));
    EXPECT_EQ(UstawieniaWykresu.Edit14, "1");
    EXPECT_EQ(UstawieniaWykresu.Edit15, "0,5");
    EXPECT_EQ(K<QLabel>("Form48", "Label18")->text(), QString::fromUtf8("kg/m³"));
    EXPECT_TRUE(bledy.isEmpty());

    // A room volume computed from the room's sides is not converted.
    K<QCheckBox>("Form56", "CheckBox1")->setChecked(true);
    Przelacz(1);
    // The way back left 1 in this field; a conversion would have made it 35,315 as in the first
    // switch.
    EXPECT_EQ(Tekst("Form48", "Edit91"), "1");
}

TEST_F(JezykIJednostki, AFieldThatIsNoNumberStopsTheSwitchBeforeAnythingChanges)
{
    // Tries a switch to IP that must be refused and checks that nothing moved. It expects the
    // program in SI and leaves it there, so it can run again with another bad value.
    const auto sprawdz = [this](const char* opis) {
        SCOPED_TRACE(opis);
        K("Form48", "Edit2")->setText("22");
        // A switch that goes through clears this field, so a surviving 5 shows that the refusal
        // came before the clearing as well.
        K("Form40", "Edit2")->setText("5");
        bledy.clear();
        const int przed = Form25->LicznikPrzerysowan;
        Przelacz(1);
        EXPECT_EQ(bledy.size(), 1);
        // The combo box already stood at 1 when the handler ran; the refusal has to put it back so
        // that it agrees with the system in force.
        EXPECT_EQ(Form25->ComboBox3->currentIndex(), 0);
        EXPECT_FALSE(core::CzyIP());
        EXPECT_EQ(Tekst("Form48", "Edit2"), "22");
        EXPECT_EQ(Tekst("Form40", "Edit2"), "5");
        EXPECT_EQ(Form25->LicznikPrzerysowan, przed);
        EXPECT_TRUE(kierunkiKCW.isEmpty());
    };
    K("Form14", "Edit2")->setText("abc");
    sprawdz("AHU field");
    // The message must name both the text and the field, or the user could not find the offending
    // entry among so many windows.
    EXPECT_TRUE(bledy.first().contains("abc") && bledy.first().contains("Form14.Edit2")) << bledy.first().toStdString();
    // An empty field is acceptable here while an empty grid cell is not. Emptying this one leaves
    // the cell as the sole cause of the second refusal.
    K("Form14", "Edit2")->clear();
    K<QTableWidget>("Form52", "StringGrid1")->item(3, 5)->setText("");
    sprawdz("empty grid cell");

    // Code callers switch only on a change.
    K<QTableWidget>("Form52", "StringGrid1")->item(3, 5)->setText("0");
    EXPECT_TRUE(Form25->UstawUkladJednostek(1));
    EXPECT_EQ(Tekst("Form48", "Edit2"), "71,6");
    // Asking for the system already in force succeeds without converting again; a second pass
    // would turn 71,6 into 160,88.
    EXPECT_TRUE(Form25->UstawUkladJednostek(1));
    EXPECT_EQ(Tekst("Form48", "Edit2"), "71,6");
    // The unit system set from elsewhere (the assistant) runs the switch too.
    core::InterfaceState::instance().setUnitSystem(0);
    EXPECT_EQ(Form25->ComboBox3->currentIndex(), 0);
    // The change of state alone must move the combo box and convert the fields: (71,6 - 32) / 1,8
    // = 22.
    EXPECT_EQ(Tekst("Form48", "Edit2"), "22");
}

// Leaves the windows unactivated after set-up, so a test can still write language files and spoil
// a value before Uruchom performs the start.
class StartJezykaIJednostek : public OknaProgramu {
protected:
    // Stores the given settings, fills four fields with known values and then activates the main
    // window. The order matters: the activation reads the store and works on the fields as it
    // finds them.
    void Uruchom(std::initializer_list<std::pair<const char*, const char*>> wartosci)
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey("Software\\VY GRAF\\SETTINGS", true));
        for (const auto& [n, v] : wartosci) s.WriteString(QString::fromUtf8(n), QString::fromUtf8(v));
        // The key is closed before the activation, so the start opens the store afresh with the
        // values already written.
        ASSERT_TRUE(s.CloseKey());
        K("Form14", "Edit17")->setText("20");
        K("Form14", "Edit16")->setText("1000");
        K("Form21", "Edit374")->setText("101300");
        K("Form40", "Edit2")->setText("5");
        Form25->FormActivate();  // the first activation loads the settings
    }
};

TEST_F(StartJezykaIJednostek, StoredLanguageIsTickedAndAppliedWhenItsFileLoads)
{
    Uruchom({{"JEZYK", "3"}, {"JEDN", "0"}});
    // A stored language is ticked even though its file is absent. This differs from choosing a
    // menu item, where a missing file leaves the old tick in place.
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Form25->JezykiMenu[size_t(i - 1)]->isChecked(), i == 3) << i;
    EXPECT_EQ(Form25->findChild<QMenu*>("PLIK1")->title(), "File");  // no de.lng: the designed texts
    // JEDN 0: nothing converted, the SI labels.
    EXPECT_EQ(Tekst("Form14", "Edit17"), "20");
    EXPECT_EQ(Tekst("Form48", "Edit2"), "22");
    EXPECT_EQ(Form25->Label71->text(), QString::fromUtf8("WBT [°C]"));
    EXPECT_EQ(K<QLabel>("Form41", "Label3")->text(), QString::fromUtf8("te [°C]"));
    // The start clears this field even when nothing is converted.
    EXPECT_EQ(Tekst("Form40", "Edit2"), "");
    EXPECT_TRUE(kierunkiKCW.isEmpty());
}

TEST_F(StartJezykaIJednostek, StoredIpConvertsTheDesignedValuesWithTheStartsDecimals)
{
    // Has to exist before Uruchom, because the activation inside it loads the language.
    PlikJezyka("de.lng", {{2, "Datei"}});
    Uruchom({{"JEZYK", "3"}, {"JEDN", "1"}});
    EXPECT_EQ(Form25->findChild<QMenu*>("PLIK1")->title(), "Datei");
    EXPECT_EQ(Tekst("Form14", "Edit17"), "68");
    // The start converts fewer fields than the switch does: this flow keeps 1000 and the pressure
    // in Form21 keeps 101300, where a switch gives 588,58 and 29,9.
    EXPECT_EQ(Tekst("Form14", "Edit16"), "1000");
    EXPECT_EQ(Tekst("Form48", "Edit2"), "71,6");
    // Three decimals are kept at the start, as 101300 Pa / 3386,39 = 29,914 shows; the switch
    // writes Form21's pressure with one.
    EXPECT_EQ(Tekst("Form48", "Edit1"), "29,914");
    EXPECT_EQ(UstawieniaWykresu.Edit14, "2");
    EXPECT_EQ(UstawieniaWykresu.Edit15, "2");
    EXPECT_EQ(Tekst("Form21", "Edit374"), "101300");
    EXPECT_EQ(K<QLabel>("Form21", "Label47")->text(), "Btu/lb");
    EXPECT_EQ(K<QLabel>("Form41", "Label3")->text(), "te [oF]");
    EXPECT_EQ(K<QLabel>("Form48", "Label198")->text(), QString::fromUtf8("ft³"));
    EXPECT_EQ(Tekst("Form40", "Edit2"), "");
    EXPECT_EQ(kierunkiKCW, QList<bool>{true});
    EXPECT_TRUE(core::CzyIP());
}

TEST_F(StartJezykaIJednostek, AnUnreadableDesignedValueStartsInSi)
{
    // One empty cell is enough to make the conversion at the start fail.
    K<QTableWidget>("Form52", "StringGrid1")->item(7, 3)->setText("");
    Uruchom({{"JEDN", "1"}});
    // Just the fixed beginning of the trace line is compared, since the rest depends on the
    // exception. The failure is traced and the activation still finishes.
    EXPECT_TRUE(std::any_of(slad.begin(), slad.end(), [](const QString& l) {
        return l.startsWith("VY_INI: WYJATEK w koncowce (jezyk/jednostki): ");
    }));
    EXPECT_EQ(Form25->ComboBox3->currentIndex(), 0);
    EXPECT_FALSE(core::CzyIP());
    // Still the value typed before the start, not 68, so the failed conversion has left this field
    // unconverted.
    EXPECT_EQ(Tekst("Form14", "Edit17"), "20");
    EXPECT_EQ(Form25->Label71->text(), QString::fromUtf8("WBT [°C]"));
}

}  // namespace
