// Program settings: the loader's per-value defaults and clamps, the writer's
// texts, and a write followed by a load restoring what was written. The store
// points at a temporary folder.
#include "shell/ui/program_settings.h"

#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "platform/settings_store.h"
#include "shell/colour_names.h"
#include "shell/settings_defaults.h"
#include "shell/ui/theme_window.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The helpers below open this key directly, so tests can plant rows for the loader and read the
// writer's raw texts.
const QString kKlucz = QStringLiteral("Software\\VY GRAF\\SETTINGS");

// Tests plant rows with zapisz, let VY_INI load them into the global settings and okno, or let
// zapisz_ini write those out and read the raw texts back with wartosc. Settings, trace and style
// snapshot all go to places owned by the fixture, and the globals start from their defaults.
class UstawieniaProgramu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        // The redirection comes before any key is opened, so the user's own settings are neither
        // read nor changed.
        platform::SetSettingsFolders(user.path(), machine.path());
        // The style snapshot goes beside the program: here a folder of the test's own.
        staraInstalacja = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", instalacja.path().toUtf8());
        // These globals outlive a test, so values loaded by the previous one would otherwise pass
        // for defaults.
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        shell::wczytano_ini = false;
        // The sink captures this, so TearDown has to detach it before slad is destroyed.
        shell::UstawOdbiornikDiagnostyki([this](const QString& l) { slad << l; });
        // The loader waits for these windows; here they have no controls of their own.
        for (const char* n : {"Form25", "Form26", "Form41", "Form42"}) {
            // The windows have no parent; the vector owns them and keeps them alive through the
            // test.
            okna.push_back(std::make_unique<QWidget>());
            okna.back()->setObjectName(n);
        }
    }
    void TearDown() override
    {
        shell::UstawOdbiornikDiagnostyki({});
        platform::SetSettingsFolders({}, {});
        // A null value means the variable was not set, so it is removed again instead of being
        // left as an empty string.
        if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
        else qputenv("VYGRAF_DATA", staraInstalacja);
    }
    // Adds or overwrites the named rows and leaves the others alone, which lets a test change a
    // few rows after a full write.
    void zapisz(std::initializer_list<std::pair<const char*, const char*>> wartosci)
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(kKlucz, true));
        for (const auto& [n, v] : wartosci) s.WriteString(QString::fromUtf8(n), QString::fromUtf8(v));
        ASSERT_TRUE(s.CloseKey());
    }
    // Returns the stored text unconverted. The two markers keep a missing key or row distinct from
    // a row that holds an empty text.
    QString wartosc(const char* n)
    {
        platform::SettingsStore s;
        if (!s.OpenKeyReadOnly(kKlucz)) return QStringLiteral("<no key>");
        return s.ValueExists(QString::fromLatin1(n)) ? s.ReadString(QString::fromLatin1(n)) : QStringLiteral("<missing>");
    }
    QTemporaryDir user, machine, instalacja;
    QByteArray staraInstalacja;
    QStringList slad;
    shell::TUstawieniaOkna okno;
    std::vector<std::unique_ptr<QWidget>> okna;
};

TEST_F(UstawieniaProgramu, PressureIsClampedAndDefaulted)
{
    // Empty or unreadable text gives 101325, while a number is clamped to 60000..120000. So "-5"
    // becomes 60000, not the default, and "95000,5" shows that a decimal comma is read.
    const struct { const char* tekst; double p; } przypadki[] = {
        {"", 101325}, {"101300", 101300}, {"50000", 60000}, {"130000", 120000},
        {"abc", 101325}, {"-5", 60000}, {"95000,5", 95000.5},
    };
    for (const auto& c : przypadki)
        EXPECT_DOUBLE_EQ(shell::CisnienieZUstawien(QString::fromLatin1(c.tekst)), c.p) << c.tekst;
}

TEST_F(UstawieniaProgramu, FirstRunDefaultsLoad)
{
    // The defaults are stored as rows first, so the load reads 101300 here, not the 101325 used
    // when the pressure row is missing.
    ASSERT_TRUE(shell::ZapiszDomyslneUstawienia());
    shell::VY_INI(false, okno);
    EXPECT_EQ(UstawieniaWykresu.Edit1, QStringLiteral("101300"));
    EXPECT_EQ(StanOknaGlownego.CisnienieHPa, 1013);
    EXPECT_NEAR(shell::WysokoscNPM, 0.0, 1.0);
    EXPECT_TRUE(UstawieniaWykresu.CheckBox1 && UstawieniaWykresu.CheckBox2 && UstawieniaWykresu.CheckBox3);
    EXPECT_TRUE(UstawieniaWykresu.RadioButton2);
    EXPECT_FALSE(UstawieniaWykresu.RadioButton1);
    EXPECT_EQ(okno.jezyk, 2);
    EXPECT_EQ(okno.uklad, 0);
    EXPECT_EQ(okno.jedn, 0);
    EXPECT_EQ(UstawieniaWykresu.ColorBox5, KolorRGB(255, 0, 0));
    EXPECT_EQ(UstawieniaWykresu.ColorBox6, KolorRGB(255, 0, 255));
    EXPECT_TRUE(shell::wczytano_ini);
    EXPECT_FALSE(shell::TrwaWczytywanieUstawien);
}

TEST_F(UstawieniaProgramu, KeyWithOnlyLanguageTakesEachRowsMissingDefault)
{
    // The key exists but holds one row, so the other settings take their missing-row defaults.
    // Some differ from the first-run set: CheckBox1 is off here and on there.
    zapisz({{"JEZYK", "5"}});
    shell::VY_INI(false, okno);
    const auto& u = UstawieniaWykresu;
    EXPECT_EQ(u.Edit1, QStringLiteral("101325"));
    // 101325 / 100 is 1013.25, held as 1013.
    EXPECT_EQ(StanOknaGlownego.CisnienieHPa, 1013);
    EXPECT_EQ(u.UpDown1.Position, -30);
    EXPECT_EQ(u.UpDown2.Position, 35);
    EXPECT_EQ(u.UpDown3.Position, 20);
    // The copy of the temperature range has to agree with UpDown1 and UpDown2 after a load.
    EXPECT_EQ(KopiaZakresuT.Dolna, -30);
    EXPECT_EQ(KopiaZakresuT.Gorna, 35);
    EXPECT_FALSE(u.CheckBox1 || u.CheckBox4 || u.CheckBox9 || u.CheckBox19);
    EXPECT_TRUE(u.CheckBox31);
    EXPECT_TRUE(u.CheckBox21);
    EXPECT_TRUE(u.RadioButton5);
    EXPECT_FALSE(u.RadioButton6);
    EXPECT_EQ(u.ColorBox5, KolorRGB(0, 0, 128));
    EXPECT_EQ(u.ColorBox6, KolorRGB(128, 0, 128));
    EXPECT_EQ(u.ColorBox7, KolorRGB(128, 0, 0));
    EXPECT_EQ(u.Edit9, QStringLiteral("2"));
    EXPECT_EQ(u.Edit10, QStringLiteral("4"));
    // UpDown8 follows the number in Edit10; the write test shows the same pair at 7.
    EXPECT_EQ(u.UpDown8.Position, 4);
    EXPECT_EQ(u.Edit2, QStringLiteral("15"));
    EXPECT_TRUE(StanOknaGlownego.CheckBox1);
    EXPECT_EQ(okno.jezyk, 5);
}

TEST_F(UstawieniaProgramu, PressureRowsAndBadColourGoOn)
{
    // The pressure is below the lower limit and CBOX3 is not a colour, while the remaining rows
    // are valid and must still take effect.
    zapisz({{"pb", "50000"}, {"CBOX3", "xyz"}, {"CBOX4", "clMaroon"}, {"XG", "200"}, {"YG", "150"},
            {"ANIMUJ", "0"}, {"CB31", "0"}, {"UKLAD", "1"}});
    shell::VY_INI(false, okno);
    EXPECT_EQ(UstawieniaWykresu.Edit1, QStringLiteral("60000"));
    // The clamped value is used: 60000 / 100 = 600.
    EXPECT_EQ(StanOknaGlownego.CisnienieHPa, 600);
    EXPECT_EQ(UstawieniaWykresu.ColorBox3, KolorRGB(0, 0, 255));
    EXPECT_EQ(UstawieniaWykresu.ColorBox4, KolorRGB(128, 0, 0));
    EXPECT_EQ(okno.panelPunktowX, 200);
    EXPECT_EQ(okno.panelPunktowY, 150);
    EXPECT_FALSE(StanOknaGlownego.CheckBox1);
    EXPECT_FALSE(UstawieniaWykresu.CheckBox31);
    EXPECT_EQ(StanOknaGlownego.ComboBox2, 1);
    // One exception line is expected in the trace, and the load still ends with its OK line.
    EXPECT_TRUE(slad.filter(QStringLiteral("VY_INI: WYJATEK w glownym odczycie: ")).size() == 1);
    EXPECT_TRUE(slad.contains(QStringLiteral("VY_INI: UKLAD z rejestru = [1]")));
    EXPECT_EQ(slad.last(), QStringLiteral("VY_INI: ZAKONCZONE OK, uklad=1"));
}

TEST_F(UstawieniaProgramu, SecondLoadReturnsAtOnce)
{
    zapisz({{"Torgup", "60"}});
    shell::VY_INI(false, okno);
    // 45 is in neither the store nor the defaults, so a second read would overwrite it and be
    // noticed.
    UstawieniaWykresu.UpDown2.UstawPozycje(45);
    shell::VY_INI(shell::wczytano_ini, okno);
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 45);
    EXPECT_EQ(slad.last(), QStringLiteral("VY_INI: pominiete (juz wczytano)"));
}

// Whatever ends the reading, the load completes and the trace names the
// exception's class readably. The trace sink throws from inside the reading.
TEST_F(UstawieniaProgramu, AnyExceptionInTheReadingIsTracedAndTheLoadCompletes)
{
    // The counter spans both loads: the first throws an int, the second a std::runtime_error.
    int rzut = 0;
    shell::UstawOdbiornikDiagnostyki([this, &rzut](const QString& l) {
        slad << l;
        // Other trace lines pass, so the throw happens partway through the reading and the closing
        // line can still be recorded.
        if (!l.startsWith("VY_INI: UKLAD z rejestru")) return;
        if (rzut++ == 0) throw 42;
        throw std::runtime_error("boom");
    });
    // An int carries no message, so its line stops after "int: ". The contains check compares
    // whole lines, trailing space included.
    for (const char* oczekiwane : {"VY_INI: WYJATEK w glownym odczycie: int: ",
                                   "VY_INI: WYJATEK w glownym odczycie: std::runtime_error: boom"}) {
        slad.clear();
        // The previous load set this flag; clearing it proves that the next load sets it again
        // after an exception.
        shell::wczytano_ini = false;
        shell::VY_INI(false, okno);
        EXPECT_TRUE(shell::wczytano_ini);
        EXPECT_FALSE(shell::TrwaWczytywanieUstawien);
        EXPECT_TRUE(slad.contains(QString::fromLatin1(oczekiwane))) << slad.join('\n').toStdString();
        EXPECT_TRUE(slad.last().startsWith("VY_INI: ZAKONCZONE OK"));
    }
}

TEST_F(UstawieniaProgramu, WriteThenLoadRestoresEveryValue)
{
    auto& u = UstawieniaWykresu;
    // The values chosen here differ from the missing-row defaults wherever the two can be
    // compared, such as -20 against -30, so a row lost on the way shows up.
    u.UpDown1.UstawPozycje(-20);
    u.UpDown2.UstawPozycje(55);
    u.UpDown3.UstawPozycje(30);
    u.CheckBox2 = false;
    u.CheckBox12 = true;
    u.CheckBox31 = false;
    u.CheckBox21 = false;
    u.RadioButton1 = false;
    u.RadioButton4 = true;
    u.RadioButton5 = true;
    u.RadioButton6 = false;
    u.ColorBox3 = 0x123456;
    u.Edit10 = QStringLiteral("7");
    u.Edit2 = QStringLiteral("18");
    // The stored pressure comes from this field: 987 * 100 is written as 98700 and returns to
    // Edit1 in that form.
    StanOknaGlownego.CisnienieHPa = 987;
    StanOknaGlownego.ComboBox2 = 1;
    StanOknaGlownego.CheckBox1 = false;
    // A separate struct goes to the writer, so okno can get these values only through the store.
    shell::TUstawieniaOkna zapisane;
    zapisane.panelPunktowX = 40;
    zapisane.panelPunktowY = 70;
    zapisane.uklad = 1;
    zapisane.jedn = 1;
    zapisane.jezyk = 9;
    shell::zapisz_ini(zapisane);
    EXPECT_EQ(slad.first(), QStringLiteral("zapisz_ini: START, ComboBox2(uklad)=1"));
    EXPECT_EQ(wartosc("pb"), QStringLiteral("98700"));
    // A colour without a name is stored as $ and eight hex digits; named ones are stored as names,
    // such as clRed.
    EXPECT_EQ(wartosc("CBOX3"), QStringLiteral("$00123456"));
    EXPECT_EQ(wartosc("CB2"), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(instalacja.filePath(QStringLiteral("vy-graf-wykres.json"))));

    // The globals go back to defaults so that the load has to supply the values. The reference u
    // still refers to the same object and sees the result.
    UstawieniaWykresu = TUstawieniaWykresu{};
    StanOknaGlownego = TStanOknaGlownego{};
    shell::VY_INI(false, okno);
    EXPECT_EQ(u.UpDown1.Position, -20);
    EXPECT_EQ(u.UpDown2.Position, 55);
    EXPECT_EQ(u.UpDown3.Position, 30);
    EXPECT_FALSE(u.CheckBox2);
    EXPECT_TRUE(u.CheckBox12);
    EXPECT_FALSE(u.CheckBox31);
    EXPECT_FALSE(u.CheckBox21);
    EXPECT_TRUE(u.RadioButton4);
    EXPECT_FALSE(u.RadioButton1);
    EXPECT_TRUE(u.RadioButton5);
    EXPECT_EQ(u.ColorBox3, 0x123456);
    EXPECT_EQ(u.Edit10, QStringLiteral("7"));
    EXPECT_EQ(u.UpDown8.Position, 7);
    EXPECT_EQ(u.Edit2, QStringLiteral("18"));
    EXPECT_EQ(u.Edit1, QStringLiteral("98700"));
    EXPECT_EQ(StanOknaGlownego.CisnienieHPa, 987);
    EXPECT_FALSE(StanOknaGlownego.CheckBox1);
    EXPECT_EQ(okno.panelPunktowX, 40);
    EXPECT_EQ(okno.panelPunktowY, 70);
    EXPECT_EQ(okno.uklad, 1);
    EXPECT_EQ(okno.jedn, 1);
    EXPECT_EQ(okno.jezyk, 9);
}

TEST_F(UstawieniaProgramu, DarkThemeKeepsTheLightSetUnderTheLightNames)
{
    // Red is the low byte in these colour values: 0x0000FF is clRed and 0x00FFFF is clYellow.
    UstawieniaWykresu.ColorBox1 = 0x0000FF;  // light set as the boxes hold it
    shell::zapisz_ini(okno);
    EXPECT_EQ(wartosc("DARKMODE"), QStringLiteral("0"));
    EXPECT_EQ(wartosc("CBOX1"), QStringLiteral("clRed"));

    // CBOX1 is not among these rows, so the clRed from the first write is still there when the
    // dark theme loads.
    zapisz({{"DARKMODE", "1"}, {"CBOX1D", "clYellow"}});
    shell::VY_INI(false, okno);
    EXPECT_TRUE(CiemnyMotyw);
    EXPECT_EQ(KoloryCiemne[1], 0x00FFFF);
    // With the dark theme on, the boxes hold the dark set. CBOX1D must come from them and CBOX1
    // from the remembered light set, or the light colours would be lost.
    shell::zapisz_ini(okno);
    EXPECT_EQ(wartosc("DARKMODE"), QStringLiteral("1"));
    EXPECT_EQ(wartosc("CBOX1D"), QStringLiteral("clYellow"));
    ASSERT_TRUE(KoloryJasneZapamietane);
    EXPECT_EQ(wartosc("CBOX1"), QStringLiteral("clRed"));
    // The theme is global, so later tests need the light one back.
    UstawKoloryMotywu(false);
}

// The write stops at the first value it cannot store, so the order decides
// which set survives: the present theme's boxes first in both themes.
TEST_F(UstawieniaProgramu, ColourRowsComeInTheWritersOrderForEachTheme)
{
    const bool ciemny = CiemnyMotyw, zapamietane = KoloryJasneZapamietane;
    // Boxes are numbered from 1 and element 0 is a filler, so the first row takes its colour from
    // element 1.
    const int pudelka[6] = {0, 0x0000FF, 0x008000, 0xFF0000, 0x800000, 0x0000FF};
    // The rows are built anew on each call, so the result follows the theme flags as they stand at
    // that moment.
    const auto nazwy = [&pudelka] {
        QStringList n;
        for (const auto& w : shell::WierszeKolorow(pudelka)) n << w.first;
        return n;
    };
    const QStringList jasne = {"CBOX1", "CBOX2", "CBOX3", "CBOX4", "CBOX5"};
    const QStringList ciemne = {"CBOX1D", "CBOX2D", "CBOX3D", "CBOX4D", "CBOX5D"};

    CiemnyMotyw = false;
    EXPECT_EQ(nazwy(), jasne + ciemne);
    EXPECT_EQ(shell::WierszeKolorow(pudelka).front().second, "clRed");  // from the boxes
    // Five rows of the present theme come first, so index 5 is the first row of the other set,
    // here CBOX1D.
    EXPECT_EQ(shell::WierszeKolorow(pudelka)[5].second, shell::KolorNaTekst(KoloryCiemne[1]));

    CiemnyMotyw = true;
    KoloryJasneZapamietane = false;
    // With no remembered light set, no light rows are produced, so the ones already stored are not
    // overwritten.
    EXPECT_EQ(nazwy(), ciemne);
    KoloryJasneZapamietane = true;
    EXPECT_EQ(nazwy(), ciemne + jasne);
    // In the dark theme index 5 is CBOX1, taken from the remembered light colours.
    EXPECT_EQ(shell::WierszeKolorow(pudelka)[5].second, shell::KolorNaTekst(KoloryJasne[1]));

    CiemnyMotyw = ciemny;
    KoloryJasneZapamietane = zapamietane;
}

TEST_F(UstawieniaProgramu, StyleSnapshotFollowsTheSettings)
{
    auto& u = UstawieniaWykresu;
    u.ColorBox1 = KolorRGB(255, 0, 0);
    u.UpDown4.UstawPozycje(1);
    u.ColorBox4 = KolorRGB(0, 0, 128);    // clNavy
    u.ColorBox5 = KolorRGB(128, 0, 0);    // clMaroon
    // Each position counts as half a unit: 3 gives krokT 1.5 and 1 gives krokX 0.5.
    u.UpDown11.UstawPozycje(3);
    u.UpDown12.UstawPozycje(1);
    // The three buttons exclude one another, so the first two are cleared by hand; the third gives
    // the position "G".
    u.RadioButton1 = false;
    u.RadioButton2 = false;
    u.RadioButton3 = true;
    StanOknaGlownego.CisnienieHPa = 1013;
    okno.uklad = 1;
    // The checks below pick lines by their index from 0, so adding or moving a line in the
    // snapshot shifts them.
    const QStringList linie = QString::fromUtf8(TekstStyluWykresuJson(shell::StylWykresuZUstawien(okno)))
                                  .split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 30);
    EXPECT_EQ(linie[3], QStringLiteral("  \"uklad\": \"carrier\","));
    EXPECT_EQ(linie[5], QStringLiteral("  \"cisnienie\": 101300,"));
    EXPECT_EQ(linie[9], QStringLiteral("    \"rh\":        { \"widoczna\": true, \"kolor\": \"#FF0000\", \"grubosc\": 1 },"));
    // The snapshot writes red, green, blue as hex: KolorRGB(0, 0, 128) becomes #000080.
    EXPECT_TRUE(linie[13].contains(QStringLiteral("\"#000080\""))) << linie[13].toStdString();
    EXPECT_TRUE(linie[14].contains(QStringLiteral("\"#800000\""))) << linie[14].toStdString();
    EXPECT_EQ(linie[21], QStringLiteral("    \"polozenie\": \"G\","));
    EXPECT_TRUE(linie[26].contains(QStringLiteral("\"krokT\": 1.5, \"krokX\": 0.5"))) << linie[26].toStdString();
    EXPECT_EQ(linie[27], QStringLiteral("  \"poleKomfortu\": -1,"));
}

TEST_F(UstawieniaProgramu, NoTickedLanguageWritesNoLanguage)
{
    // okno is passed as constructed, with no language chosen. The JEZYK row must then be left out
    // altogether, while other rows are still written.
    shell::zapisz_ini(okno);
    EXPECT_EQ(wartosc("JEZYK"), QStringLiteral("<missing>"));
    EXPECT_EQ(wartosc("ANIMACJASTRZALKA"), QStringLiteral("1"));
}

}  // namespace
