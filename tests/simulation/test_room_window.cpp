// The simulation window's handlers driven offscreen by control name: room
// geometry through the settings window, the operating and supply modes, the
// wall azimuths, the PID box and the envelope option.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/climate_state.h"
#include "simulation/engine/walls.h"

#include "core/interface_state.h"
#include "platform/numtext.h"
#include "platform/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

// Common ground for the tests below: each gets three freshly built windows that are reached
// through the same globals as in the program. Controls are looked up by object name and changed
// through their setters, so a test exercises the real signal handlers.
class OknoSymulacji : public ::testing::Test {
protected:
    QTemporaryDir dane;
    // These pointers own the windows; Form56, Form52 and Form48 only borrow them.
    std::unique_ptr<TForm56> ustawienia;
    std::unique_ptr<TForm52> profile;
    std::unique_ptr<TForm48> okno;
    // Titles of the messages raised so far, in order. The text and icon are dropped.
    QStringList komunikaty;
    // Optional hook that runs while a message would be on screen, so a test can look at the window
    // at that very moment.
    std::function<void()> przyKomunikacie;

    // The room window is built last, when the globals for the settings and profile windows are
    // already set. The wall data and the message hook are also in place before any constructor
    // runs.
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", dane.path().toUtf8());
        core::InterfaceState::instance().setUnitSystem(0);
        Walls = {};
        WallDefined = {};
        // The hook is static and captures this fixture, so TearDown has to clear it before the
        // fixture dies. It stands in for a message box that would wait for a user.
        TForm48::Komunikat48 = [this](QMessageBox::Icon, const QString& tytul, const QString&) {
            komunikaty << tytul;
            if (przyKomunikacie) przyKomunikacie();
        };
        ustawienia = std::make_unique<TForm56>();
        Form56 = ustawienia.get();
        profile = std::make_unique<TForm52>();
        Form52 = profile.get();
        okno = std::make_unique<TForm48>();
        Form48 = okno.get();
    }
    // Windows go in reverse order of creation, while the hook and the wall data still exist. The
    // globals are reset afterwards because they outlive the fixture and would carry one test's
    // climate or walls into the next.
    void TearDown() override
    {
        okno.reset();
        profile.reset();
        ustawienia.reset();
        TForm48::Komunikat48 = nullptr;
        Walls = {};
        WallDefined = {};
        for (auto& g : KlimatSymulacji) g = {};
        IleGodzinKlimatu = kGodzinRoku;
        KlimatZProjektu = KlimatWczytany = CisnienieZPliku = CisnienieZProjektu = false;
    }
    // Gives null when no child has both this name and type T. Callers dereference the result
    // directly, so the name must exist and T must match the control's class.
    template <class T = QWidget>
    T* K(const char* n) const { return okno->findChild<T*>(QString::fromLatin1(n)); }
    QString E(const char* n) const { return K<QLineEdit>(n)->text(); }
    QString Lb(const char* n) const { return K<QLabel>(n)->text(); }
    // A profile row counts as grey when the highlight list holds an entry for it; the colour is
    // not looked at.
    bool Szary(int wiersz) const
    {
        for (const TGridHighlight& h : profile->Highlights())
            if (h.Row == wiersz) return true;
        return false;
    }
};

TEST_F(OknoSymulacji, RoomDimensionsFillTheAreasTheWindowAndTheVolume)
{
    // The first half relies on the wall-area setting being on by default; with it off the areas
    // would not follow the dimensions.
    ASSERT_TRUE(ustawienia->findChild<QCheckBox*>("CheckBox8")->isChecked());
    K<QLineEdit>("Edit5")->setText("5");
    K<QLineEdit>("Edit6")->setText("4");
    K<QLineEdit>("Edit7")->setText("3");
    // With 5, 4 and 3 typed in, the areas are 5×3=15, 4×3=12 and 5×4=20, each on two surfaces, and
    // the volume is 5×4×3=60. Fractions are expected with a decimal comma.
    const std::pair<const char*, const char*> oczekiwane[] = {{"Edit26", "15"}, {"Edit27", "15"}, {"Edit28", "12"},
                                                              {"Edit29", "12"}, {"Edit30", "20"}, {"Edit31", "20"},
                                                              {"Edit32", "0,4"}, {"Edit36", "0,4"}, {"Edit91", "60"}};
    for (const auto& [pole, tekst] : oczekiwane) EXPECT_EQ(E(pole), tekst) << pole;
    EXPECT_EQ(Lb("Label205"), "A=5m");
    EXPECT_EQ(Lb("Label204"), "H=3m");
    EXPECT_EQ(Lb("Label218"), QString::fromUtf8("Vi=60m³"));
    // A dimension that is no number updates its label and nothing else.
    ustawienia->findChild<QCheckBox*>("CheckBox8")->setChecked(false);
    K<QLineEdit>("Edit7")->setText("x");
    EXPECT_EQ(Lb("Label204"), "H=xm");
    // Still 5×4×3 from the last valid height.
    EXPECT_EQ(E("Edit91"), "60");
    // Without the wall-area setting, the walls keep what the user typed.
    K<QLineEdit>("Edit26")->setText("7");
    // The volume follows the new height, 5×4×2=40, even though the wall areas no longer do.
    K<QLineEdit>("Edit7")->setText("2");
    EXPECT_EQ(E("Edit26"), "7");
    EXPECT_EQ(E("Edit91"), "40");
}

TEST_F(OknoSymulacji, OperatingModesSwitchFieldsLabelsAndProfileRows)
{
    K<QLineEdit>("Edit12")->setText("500");
    EXPECT_EQ(E("Edit103"), "500");  // the extract airflow follows the supply
    EXPECT_EQ(Lb("Label209"), QString::fromUtf8("Vs=500m³/h"));
    // The window is not shown in this test, so isVisible would be false for every control.
    // isHidden reports the control's own hide flag and works without showing the window.
    ASSERT_TRUE(K("GroupBox8")->isHidden());
    ASSERT_TRUE(K("SpeedButton1")->isHidden());

    K<QRadioButton>("RadioButton2")->setChecked(true);  // PROFIL
    // Comparing the whole list also proves that the switch raised exactly one message.
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF INFO"});
    EXPECT_FALSE(K("SpeedButton1")->isHidden());
    EXPECT_FALSE(K("GroupBox8")->isHidden());
    EXPECT_TRUE(K("GroupBox21")->isHidden());
    // In a profile mode these constants give way to values over time, which is why the labels
    // checked next read f(t) instead of a number.
    for (const char* n : {"Edit11", "Edit12", "Edit13", "Edit72", "Edit103", "Edit93", "Edit10", "Edit14", "Edit44"})
        EXPECT_FALSE(K(n)->isEnabled()) << n;
    EXPECT_EQ(Lb("Label209"), "Vs=f(t)");
    EXPECT_EQ(Lb("Label210"), "Vs=f(t)");
    EXPECT_EQ(Lb("Label223"), "Qg=f(t)");
    EXPECT_TRUE(Szary(17));
    EXPECT_TRUE(Szary(18));
    EXPECT_FALSE(Szary(1));

    // Heat recovery in a profile mode ungreys its rows; unticked it writes Vex 0.
    K<QCheckBox>("CheckBox7")->setChecked(true);
    EXPECT_TRUE(K("GroupBox20")->isEnabled());
    EXPECT_FALSE(Szary(17));
    // This replaces the 500 that the extract field had copied from the supply, and greys the
    // recovery rows again.
    K<QCheckBox>("CheckBox7")->setChecked(false);
    EXPECT_EQ(E("Edit103"), "0");
    EXPECT_TRUE(Szary(18));

    // PROFIL+ KLIMAT shows the climate group, checks the envelope and computes the period.
    K<QCheckBox>("CheckBox4")->setChecked(false);
    // The envelope was unticked just before, so finding it ticked afterwards shows that the mode
    // itself sets it, together with the moisture option.
    K<QRadioButton>("RadioButton31")->setChecked(true);
    EXPECT_FALSE(K("GroupBox21")->isHidden());
    EXPECT_TRUE(K<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_TRUE(K<QCheckBox>("CheckBox5")->isChecked());
    // The figure equals 364 × 86400, the number of seconds in 364 days.
    EXPECT_EQ(E("Edit21"), "31449600");

    // Back to CONST: the fields and their values return.
    K<QRadioButton>("RadioButton1")->setChecked(true);
    EXPECT_TRUE(K("GroupBox8")->isHidden());
    EXPECT_TRUE(K("Edit12")->isEnabled());
    // The 500 typed at the start has survived both profile modes.
    EXPECT_EQ(Lb("Label210"), QString::fromUtf8("Vs=500m³/h"));
    // Heat recovery is still unticked here, yet no row is grey: the greying applies in the profile
    // modes only.
    EXPECT_TRUE(profile->Highlights().isEmpty());
}

// All cases run in one window, each starting from the state the previous one left. The order
// therefore tests showing as well as hiding: RadioButton33 hides Edit95 and RadioButton35 must
// bring it back, and RadioButton17 must restore the recovery group hidden by the two modes before
// it.
TEST_F(OknoSymulacji, SupplyModesShowTheirTargetsAndTheirPidBox)
{
    K<QRadioButton>("RadioButton2")->setChecked(true);
    // One row per supply mode: the button, then whether the tsd series, the target fields, Edit95,
    // Edit113, the recovery group and the PID box show, and last how many messages the switch
    // raises.
    struct Przypadek {
        const char* przycisk;
        bool tsd, cele, rh, sat, odzysk, pid;
        int komunikaty;
    } przypadki[] = {
        {"RadioButton18", true, true, true, false, true, true, 1},
        {"RadioButton33", false, true, false, false, true, true, 1},
        {"RadioButton35", true, true, true, false, true, true, 0},
        {"RadioButton32", false, false, false, false, false, false, 1},
        {"RadioButton34", false, false, false, true, false, false, 1},
        {"RadioButton17", false, false, false, false, true, false, 1},
    };
    for (const auto& p : przypadki) {
        // Drops the message of the profile switch or of the previous case, so the count belongs to
        // this mode alone.
        komunikaty.clear();
        K<QRadioButton>(p.przycisk)->setChecked(true);
        SCOPED_TRACE(p.przycisk);
        EXPECT_EQ(komunikaty.size(), p.komunikaty);
        EXPECT_EQ(okno->SeriaTsdAktywna, p.tsd);
        // The flag and the plotted series are checked separately because they must agree.
        EXPECT_EQ(okno->SeriaNr48(4)->visible(), p.tsd);
        EXPECT_EQ(!K("Edit84")->isHidden(), p.cele);
        EXPECT_EQ(!K("Edit112")->isHidden(), p.cele);
        EXPECT_EQ(!K("Edit95")->isHidden(), p.rh);
        EXPECT_EQ(!K("Edit113")->isHidden(), p.sat);
        EXPECT_EQ(!K("GroupBox20")->isHidden(), p.odzysk);
        EXPECT_EQ(!K("CheckBox6")->isHidden(), p.pid);
    }
    EXPECT_FALSE(okno->TiltRB35());
}

TEST_F(OknoSymulacji, PidBoxComesBeforeItsFieldsAndTheEnvelopeClearsMoisture)
{
    // Starts as true so that the test fails if the hook never runs.
    bool poleWidoczneWCzasieKomunikatu = true;
    // Samples the field from inside the message, which proves the order: message first, fields
    // afterwards.
    przyKomunikacie = [&] { poleWidoczneWCzasieKomunikatu = !K("Edit86")->isHidden(); };
    K<QCheckBox>("CheckBox6")->setChecked(true);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_FALSE(poleWidoczneWCzasieKomunikatu);
    EXPECT_FALSE(K("Edit86")->isHidden());
    EXPECT_FALSE(K("Edit89")->isHidden());
    K<QCheckBox>("CheckBox6")->setChecked(false);
    EXPECT_TRUE(K("Edit87")->isHidden());
    // Still one message, so hiding the fields raises none.
    EXPECT_EQ(komunikaty.size(), 1);

    // Unticking the envelope must also untick moisture and hide the five groups.
    K<QCheckBox>("CheckBox4")->setChecked(false);
    EXPECT_FALSE(K<QCheckBox>("CheckBox5")->isChecked());
    for (const char* g : {"GroupBox14", "GroupBox19", "GroupBox3", "GroupBox4", "GroupBox7"}) EXPECT_TRUE(K(g)->isHidden()) << g;
    K<QCheckBox>("CheckBox5")->setChecked(true);  // cannot be on without the envelope
    EXPECT_FALSE(K<QCheckBox>("CheckBox5")->isChecked());
}

TEST_F(OknoSymulacji, AnAzimuthRelabelsOnlyItsWall)
{
    K<QRadioButton>("RadioButton10")->setChecked(true);  // S wall turned to SE
    // Index 1 is the S wall, the one this button turns.
    EXPECT_EQ(okno->AzymutyScian48[1], "SE");
    for (const char* n : {"Label56", "Label67", "Label98", "Label83", "Label142", "Label154"})
        EXPECT_TRUE(Lb(n).endsWith("(SE)")) << n;
    EXPECT_TRUE(K<QGroupBox>("GroupBox15")->title().endsWith("SE\""));
    // The W wall serves as the witness that the other labels keep their direction.
    EXPECT_EQ(Lb("Label60"), "Aw(W)");
    EXPECT_EQ(K<QGroupBox>("GroupBox17")->title(), QString::fromUtf8("PRZEGRODA \"W\""));
}

TEST_F(OknoSymulacji, ShowingMarksWorkUnsavedAndManualOpensItsLanguage)
{
    // Cleared by hand, so only showing the window can set it again.
    PracaNiezapisana48 = false;
    okno->show();
    EXPECT_TRUE(PracaNiezapisana48);
    QString otwarty;
    // Catches the path instead of opening a viewer. The lambda refers to a local variable, so it
    // is removed before the test returns.
    TForm48::OtworzPlik48 = [&](const QString& p) { otwarty = p; };
    core::InterfaceState::instance().setLanguageNumber(2);
    okno->BitBtn8Click();
    EXPECT_TRUE(otwarty.endsWith("FEM_USER_MANUAL_EN.pdf"));
    core::InterfaceState::instance().setLanguageNumber(1);
    okno->BitBtn8Click();
    EXPECT_TRUE(otwarty.endsWith("FEM_USER_MANUAL_PL.pdf"));
    TForm48::OtworzPlik48 = nullptr;
    // The interface state is a singleton shared with the other tests, so the language goes back to
    // 0.
    core::InterfaceState::instance().setLanguageNumber(0);
    okno->hide();
}

// Fills the project with recognisable values, saves it, wipes part of the memory, loads the file
// and saves again. A value lost or altered on either path makes the two files differ.
TEST_F(OknoSymulacji, ProjectSavedOpenedAndSavedAgainIsTheSameFile)
{
    // A climate year held in the project, and three defined elements.
    IleGodzinKlimatu = 30;
    LokalizacjaKlimatu = "Warszawa, Polska";
    SzerokoscKlimatu = 52.17;
    WysokoscKlimatu = 106;
    SrednieCisnienieKlimatu = 100123;
    CisnienieZPliku = true;
    for (int h = 1; h <= 30; ++h) {
        // For h = 30 this gives 1, day 1+29/24=2, hour 1+29%24=6, temperature -1.5+10=8.5 and
        // humidity 90. With pressure 100030, these are the figures the saved H30 line must
        // contain.
        KlimatSymulacji[h] = {h, 1, 1 + (h - 1) / 24, 1 + (h - 1) % 24, -1.5 + h / 3.0, 60.0 + h, 0};
        CisnieniaKlimatu[h] = 100000 + h;
    }
    // The gaps between the indices show whether elements return to their own places rather than
    // being packed together.
    for (int k : {0, 2, 4}) {
        WallDefined[std::size_t(k)] = true;
        Walls[std::size_t(k)].IsExternal = true;
        UstawWartosciPowierzchni(Walls[std::size_t(k)], k);
        Walls[std::size_t(k)].Layers[0] = {true, 16, 0.24, 0.14, 1000, 500, 4e-12};
        // Runs once the surface values and the layer are in, because it works from them.
        CalcWallEquivalents(Walls[std::size_t(k)]);
    }
    okno->Kaskada.ComboBox4.wybierz(5);
    okno->Kaskada.ComboBox3.pozycje = QStringList{"Polska"};
    okno->Kaskada.ComboBox3.wybierz(0);
    okno->Kaskada.ComboBox2.pozycje = QStringList{"Warszawa", "Krakow"};
    okno->Kaskada.ComboBox2.wybierz(1);
    // Carries the cascade's lists and choices over to the window's own combo boxes, where the
    // saved Krakow is expected.
    okno->PokazListyKlimatu();

    // Every control away from its design state, in creation order as a user would.
    int i = 0;
    for (const OknoFEM& o : okno->RejestrProjektu48().okna)
        for (const KontrolkaFEM& k : o.kontrolki) {
            // Counts controls of every kind, so each edit gets a number of its own, such as 1.25
            // for a first control, and two swapped fields would be noticed.
            ++i;
            if (k.rodzaj == KontrolkaFEM::Rodzaj::Edit) k.ustawTekst(numtext::FloatToStr(i + 0.25));
            else if (k.rodzaj == KontrolkaFEM::Rodzaj::CheckBox) k.zaznacz(!k.zaznaczony());
            else if (k.rodzaj == KontrolkaFEM::Rodzaj::CheckListBox)
                for (int p = 0; p < k.pozycje().size(); p += 2) k.zaznaczPozycje(p, !k.pozycje()[p]);
            else if (k.rodzaj == KontrolkaFEM::Rodzaj::StringGrid)
                for (int r = 1; r < k.wiersze(); ++r) k.ustawKomorke(r, r % k.kolumny(), QStringLiteral("c%1").arg(r));
        }
    // Radio buttons are left out of the loop and chosen here by name, so the resulting modes are
    // known.
    for (const char* r : {"RadioButton2", "RadioButton18", "RadioButton10", "RadioButton13", "RadioButton4"})
        K<QRadioButton>(r)->setChecked(true);
    // Set outright, because the loop has only inverted the ticks; the saved CheckBox2=False
    // depends on it.
    for (int n = 2; n <= 6; ++n) ustawienia->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n))->setChecked(false);
    okno->ZastosujDaneEPW48(false);  // pressure, altitude and latitude of the climate year
    // The loop writes arbitrary numbers into edits, so the defined elements get their computed U
    // in the fields again.
    for (int k : {0, 2, 4}) okno->PoleU(k)->setText(numtext::FloatToStr(Walls[std::size_t(k)].U));

    QTemporaryDir d;
    const QString a = d.filePath("a.fem"), b = d.filePath("b.fem");
    ASSERT_TRUE(okno->ZapiszProjekt48(a));
    EXPECT_FALSE(PracaNiezapisana48);
    EXPECT_TRUE(okno->windowTitle().endsWith("  -  " + a));
    // With the walls and the hour count wiped, the second file can only get them from what loading
    // restored.
    Walls = {};
    WallDefined = {};
    IleGodzinKlimatu = kGodzinRoku;
    okno->WczytajProjekt48(a);
    EXPECT_TRUE(KlimatZProjektu);
    ASSERT_TRUE(okno->ZapiszProjekt48(b));
    QFile fa(a), fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    const QByteArray ba = fa.readAll(), bb = fb.readAll();
    const QList<QByteArray> la = ba.split('\n'), lb = bb.split('\n');
    // Going line by line names the first difference. The full comparison after it catches extra
    // lines, which the shorter length leaves out here.
    for (int n = 0; n < std::min(la.size(), lb.size()); ++n) ASSERT_EQ(la[n], lb[n]) << "line " << n + 1;
    EXPECT_EQ(ba, bb);
    EXPECT_TRUE(ba.contains("Form52:StringGrid:StringGrid1:R2=["));
    // Two files could match while both lacked data, so samples from each window, the walls and the
    // climate are looked for as well.
    for (const char* l : {"Form56:CheckBox:CheckBox2=False", "Form52:CheckListBox:CheckListBox2=[0;1;0;1", "Form52:Edit:Edit17=",
                          "Form48:ComboBox:ComboBox2=Krakow", "Form48:RadioButton:RadioButton10=True", "Walls:Meta:4=1;1;1;0",
                          "Klimat:Dane:H30=1;2;6;8.5;90;100030"})
        EXPECT_TRUE(ba.contains(l)) << l;

    // Opening a file that does not exist changes nothing.
    okno->WczytajProjekt48(d.filePath("none.fem"));
    // The second save made b the current project, and the failed opening must leave it so.
    EXPECT_EQ(SciezkaProjektuFEM, b);
}

TEST_F(OknoSymulacji, TheLauncherShowsTheRoomWindowModally)
{
    TForm47 wybor;
    EXPECT_EQ(wybor.windowTitle(), "HVAC NUMERICAL FEM METHODS ");
    bool modalne = false;
    // Queued before the click, because the click does not return while the modal window is open.
    // The timer fires inside that window's event loop, takes the sample and closes it.
    QTimer::singleShot(0, [&] {
        modalne = okno->isVisible() && okno->isModal();
        okno->reject();
    });
    wybor.findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_TRUE(modalne);
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(OknoSymulacji, ActivationShowsExportsByTheSettingAndGlyphsByTheElements)
{
    QTemporaryDir ustawieniaUzytkownika;
    // Points the settings at an empty folder, so the first activation finds no EA value and the
    // user's own settings stay untouched.
    platform::SetSettingsFolders(ustawieniaUzytkownika.path(), ustawieniaUzytkownika.path() + "/m");
    okno->FormActivate();
    EXPECT_TRUE(K("SpeedButton24")->isHidden());
    {
        // The block ends the store's life before the window is activated again and reads the
        // setting.
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey("Software\\TERVALIS_SIMULATOR", true));
        s.WriteInteger("EA", 1);
    }
    WallDefined[0] = true;
    // Blanked first, so an icon found later must come from the activation.
    okno->SpeedButton17->setIcon(QIcon());
    okno->FormActivate();
    EXPECT_FALSE(K("SpeedButton24")->isHidden());
    EXPECT_FALSE(K("SpeedButton30")->isHidden());
    EXPECT_FALSE(okno->SpeedButton17->icon().isNull());
    // Without the pictures the buttons keep the glyphs they have.
    QTemporaryDir pusty;
    // A local copy of the variable that hides the fixture's folder of the same name. It is put
    // back at the end, since the environment is shared by the whole process.
    const QByteArray dane = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", pusty.path().toUtf8());
    okno->SpeedButton18->setIcon(QIcon());
    okno->FormActivate();
    // The icon was blanked and no pictures can be found, so it has to stay blank.
    EXPECT_TRUE(okno->SpeedButton18->icon().isNull());
    if (dane.isEmpty()) qunsetenv("VYGRAF_DATA");
    else qputenv("VYGRAF_DATA", dane);
    platform::SetSettingsFolders(QString(), QString());
}

}  // namespace
