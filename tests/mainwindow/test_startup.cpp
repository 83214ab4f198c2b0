// Start-up and the program settings in the real windows: the 52 windows in
// their order with only the main window shown; the first activation writing the
// first-run defaults and loading them into the controls; each row's rule for a
// missing or odd value as the windows show it; write then load; the toolbox
// and map panel placement.
#include "common/news_window_closer.h"
#include "assistant/options.h"
#include "assistant/speech.h"
#include "assistant/speech_doubles.h"
#include "assistant/wake.h"
#include "calculators/ui/pressure_loss_window.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/theme.h"
#include "climate/climate_map.h"
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "mainwindow/ui/startup.h"
#include "platform/settings_store.h"
#include "selftest/batch_mode.h"
#include "core/interface_state.h"
#include "shell/ui/program_settings.h"
#include "shell/ui/shell_windows.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QHash>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include "chart/chart_file.h"
#include "chart/drawing_elements.h"
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWindow>
#include <QScreen>

#include <stdexcept>

void UstawFolderUstawienTestow();

namespace {

const QString kKlucz = QStringLiteral("Software\\VY GRAF\\SETTINGS");

class Start : public ::testing::Test {
protected:
    void SetUp() override
    {
        testhelpers::ZamykajOknoNowosci();
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        staraInstalacja = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());  // the style snapshot lands here
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        shell::wczytano_ini = false;
        PanelPunktowX = PanelPunktowY = 0;
        PlikLogo.clear();
        assistant::AsystentBezNarzedzi = true;
        assistant::GlosAI = false;
        assistant::MowaGotowa = false;
        assistant::AsystentZatwierdzajZalozenia = false;
        KoloryJasneZapamietane = false;  // no light set recorded by an earlier theme switch
        shell::UstawOdbiornikDiagnostyki([this](const QString& l) { slad << l; });
    }
    void TearDown() override
    {
        delete Form25;  // the other windows go with it
        shell::UstawOdbiornikDiagnostyki({});
        core::InterfaceState::instance().setUnitSystem(0);
        shell::wczytano_ini = false;
        CiemnyMotyw = false;
        PanelPunktowX = PanelPunktowY = 0;
        PlikLogo.clear();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        UstawFolderUstawienTestow();
        if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
        else qputenv("VYGRAF_DATA", staraInstalacja);
    }
    static void zapisz(std::initializer_list<std::pair<const char*, const char*>> wartosci)
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(kKlucz, true));
        for (const auto& [n, v] : wartosci) s.WriteString(QString::fromUtf8(n), QString::fromUtf8(v));
        ASSERT_TRUE(s.CloseKey());
    }
    static QString wartosc(const char* n)
    {
        platform::SettingsStore s;
        if (!s.OpenKeyReadOnly(kKlucz)) return QStringLiteral("<no key>");
        return s.ValueExists(QString::fromLatin1(n)) ? s.ReadString(QString::fromLatin1(n)) : QStringLiteral("<missing>");
    }
    // Start-up and the main window's first activation, as the program runs them,
    // until the start-up boxes have shown over the painted chart.
    TForm25* uruchom()
    {
        UtworzOknaProgramu();
        Form25->FormActivate();
        EXPECT_TRUE(testhelpers::CzekajAz([] { return Form25->PoczatkoweOknaPokazane(); }));
        return Form25;
    }
    static bool zaznaczone(int n) { return Form25->CheckBox(n)->isChecked(); }

    QTemporaryDir folder;
    QByteArray staraInstalacja;
    QStringList slad;
};

TEST_F(Start, CreatesTheWindowsInOrderWithOnlyTheMainWindowShown)
{
    UtworzOknaProgramu();
    const QStringList oczekiwane = {
        "Form25", "Form19", "Form1",  "Form2",  "Form3",  "Form5",  "Form6",  "Form7",  "Form8",  "Form9",  "Form10",
        "Form11", "Form12", "Form13", "Form14", "Form15", "Form16", "Form17", "Form18", "Form20", "Form21", "Form22",
        "Form23", "Form24", "Form26", "Form27", "Form29", "Form30", "Form31", "Form32", "Form33", "Form34", "Form35",
        "Form38", "Form39", "Form40", "Form41", "Form42", "Form43", "Form44", "Form46", "Form47", "Form48", "Form49",
        "Form50", "Form51", "Form52", "Form53", "Form55", "Form56", "Form57", "Form58"};
    EXPECT_EQ(KolejnoscTworzeniaOkien, oczekiwane);
    int widoczne = 0;
    for (const QString& nazwa : KolejnoscTworzeniaOkien) {
        QWidget* okno = nazwa == "Form25" ? Form25 : Form25->findChild<QWidget*>(nazwa, Qt::FindDirectChildrenOnly);
        ASSERT_NE(okno, nullptr) << nazwa.toStdString();
        EXPECT_TRUE(okno->isWindow()) << nazwa.toStdString();
        widoczne += okno->isVisible();
    }
    EXPECT_EQ(widoczne, 1);
    EXPECT_TRUE(Form25->isVisible());
    EXPECT_EQ(static_cast<QWidget*>(Form26), Form25->findChild<QDialog*>("Form26"));
    EXPECT_EQ(energy::Form41->Edit[23]->objectName(), "Edit23");
    EXPECT_EQ(energy::Form42->Edit[12]->objectName(), "Edit12");
    EXPECT_TRUE(Form25->Zakocz1->shortcut().isEmpty());

    // The program's own texts: the windows not built yet carry no caption of
    // their own, the news window its own.
    for (const char* nazwa : {"Form17", "Form38", "Form43", "Form55"}) {
        auto* okno = Form25->findChild<QWidget*>(nazwa, Qt::FindDirectChildrenOnly);
        ASSERT_NE(okno, nullptr) << nazwa;
        // Built: their captions are checked below.
        if (okno->objectName() == u"Form38") continue;
        EXPECT_TRUE(okno->windowTitle().isEmpty()) << nazwa;
    }
    EXPECT_EQ(Form25->findChild<QWidget*>("Form41")->windowTitle(), "HEATING CURVE");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form42")->windowTitle(), "COOLING CURVE");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form44")->windowTitle(), "CHARTS");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form19")->windowTitle(), "CO NOWEGO");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form1")->windowTitle(), "O PROGRAMIE");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form6")->windowTitle(), "AKTUALIZACJA PROGRAMU");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form46")->windowTitle(), QString::fromUtf8("FORMULARZ ZGŁOSZENIOWY"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form38")->windowTitle(), "Raport data");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form7")->windowTitle(), "Kalkulator bilansu powietrza");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form33")->windowTitle(), "SCHEMAT OBLICZENIOWY");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form8")->windowTitle(), QString::fromUtf8("Dobór elementów regulacyjnych"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form53")->windowTitle(), "Definicja zmiennych czasowych");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form49")->windowTitle(),
              QString::fromUtf8("Symulacja MES dynamiki osiągania nadciśnienia w pomieszczeniu"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form22")->windowTitle(), "KALKULATOR AKUSTYCZNY");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form34")->windowTitle(), QString::fromUtf8("SUMOWANIE ŹRÓDEŁ HAŁASU"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form21")->windowTitle(),
              QString::fromUtf8("KALKULATOR ZUŻYCIA ENERGII PRZEZ CENTRALĘ WENTYLACYJNĄ"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form52")->windowTitle(), "Definicja zmiennych czasowych");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form12")->windowTitle(), QString::fromUtf8("Dane podstawowe obliczeń"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form16")->windowTitle(), QString::fromUtf8("KSZTAŁTKI"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form14")->windowTitle(), "CENTRALE WENTYLACYJNE");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form20")->windowTitle(), "WYNIKI");
    EXPECT_EQ(Form25->findChild<QWidget*>("Form13")->windowTitle(), QString::fromUtf8("Zyski ciepła od ludzi"));
    EXPECT_EQ(Form25->findChild<QWidget*>("Form51")->windowTitle(), QString::fromUtf8("ZYSKI CIEPŁA OD GORĄCYCH POWIERZCHNI"));
    EXPECT_EQ(Form25->ComboBox2->itemText(0), "MOLLIER");
    EXPECT_EQ(Form25->ComboBox2->itemText(1), "CARRIER");
    auto* opcje = Form25->findChild<QMenu*>("Opcje1");
    ASSERT_NE(opcje, nullptr);
    EXPECT_EQ(opcje->title(), "Opcje...");
    const std::pair<QAction*, const char*> pozycje[] = {
        {Form25->AsystentGlos1, "Asystent mowi glosem"},
        {Form25->AsystentWake1, "Nasluch: \"ok vy\""},
        {Form25->AsystentGlosAI1, "Glos AI (naturalny)"},
        {Form25->AsystentWeryf1, "Asystent sprawdza swoj wynik (cicho)"},
        {Form25->AsystentPotw1, "Pytaj przed kasowaniem (asystent)"},
        {Form25->AsystentOpinia1, "Druga opinia dla trudnych analiz"},
        {Form25->AsystentPamiec1, "Pamiec polecen (bez pytania modelu)"},
        {Form25->AsystentZalozenia1, "Zatwierdzaj zalozenia przed rysowaniem (domyslnie: licze od razu)"},
        {Form25->AsystentLokalne1, "Rozumienie doboru bez modelu"},
        {Form25->AsystentTools1, "Narzedzia AI (eksperymentalne)"}};
    for (const auto& [pozycja, podpis] : pozycje) {
        EXPECT_EQ(pozycja->text(), QString::fromUtf8(podpis)) << pozycja->objectName().toStdString();
        EXPECT_TRUE(opcje->actions().contains(pozycja)) << pozycja->objectName().toStdString();
        EXPECT_TRUE(pozycja->isCheckable());
    }
    // The main window's refresh finds its controls by name; the AHU window's
    // controls of the same names (hidden Button1, GroupBox1, ...) stay as they are.
    {
        auto* kcw = Form25->findChild<QWidget*>("Form14", Qt::FindDirectChildrenOnly);
        QHash<QString, bool> ukryte;
        for (const char* n : {"Button1", "GroupBox1", "GroupBox2", "GroupBox4", "Image5", "Label41", "Label72"})
            if (auto* w = kcw->findChild<QWidget*>(n)) ukryte[n] = w->isHidden();
        ASSERT_TRUE(ukryte.value("Button1"));
        Form25->FormActivate();
        for (auto it = ukryte.cbegin(); it != ukryte.cend(); ++it)
            EXPECT_EQ(kcw->findChild<QWidget*>(it.key())->isHidden(), it.value()) << it.key().toStdString();
    }
}

TEST_F(Start, TheToolsMenuShowsThePressureLossSheetModallyWithoutTheChartPicture)
{
    UtworzOknaProgramu();
    QDialog* pokazane = nullptr;
    bool obrazWidoczny = true;
    Form25->PokazModalnie = [&](QDialog* d) {
        pokazane = d;
        d->show();
        obrazWidoczny = Form25->Image4->isVisible();
        d->reject();
    };
    ASSERT_NE(Form25->Kalkulatorstratcinienia1, nullptr);
    EXPECT_EQ(Form25->Kalkulatorstratcinienia1->text(), QStringLiteral("Kalkulator strat ciśnienia"));
    Form25->Kalkulatorstratcinienia1->trigger();
    EXPECT_EQ(pokazane, calculators::Form15);
    EXPECT_FALSE(obrazWidoczny);
    EXPECT_TRUE(Form25->Image4->isVisible());

    // The main window's redraw sets its own labels and panels, not the sheet's of the same names.
    Form25->FormActivate();
    EXPECT_EQ(calculators::Form15->findChild<QLabel*>("Label18")->text(), "[mm]");
    EXPECT_EQ(calculators::Form15->findChild<QLabel*>("Label19")->text(), "Strata całkowita");
    EXPECT_FALSE(calculators::Form15->GroupBox1->isHidden());
}

TEST_F(Start, FirstStartWritesTheDefaultsAndLoadsThem)
{
    uruchom();
    EXPECT_EQ(wartosc("JEZYK"), "2");
    EXPECT_EQ(UstawieniaWykresu.Edit1, "101300");
    EXPECT_EQ(Form25->UpDown1->value(), 1013);
    EXPECT_TRUE(Form25->Label38->text().endsWith(" 0 m")) << Form25->Label38->text().toStdString();
    EXPECT_TRUE(UstawieniaWykresu.CheckBox1 && UstawieniaWykresu.CheckBox2 && UstawieniaWykresu.CheckBox3);
    EXPECT_TRUE(UstawieniaWykresu.RadioButton2);
    EXPECT_TRUE(Form25->Angielski1->isChecked());
    EXPECT_EQ(Form25->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(Form25->ComboBox3->currentIndex(), 0);
    EXPECT_EQ(Form26->Edit4->text(), "40");
    // The loader's closing steps: the news window once, speech allowed, maximised.
    EXPECT_TRUE(shell::wczytano_ini);
    EXPECT_FALSE(shell::TrwaWczytywanieUstawien);
    EXPECT_EQ(shell::Form19->IlePokazan, 1);
    EXPECT_TRUE(assistant::MowaGotowa);
    EXPECT_TRUE(Form25->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(slad.first(), "VY_INI: START wczytywania ustawien");
    EXPECT_TRUE(slad.contains("VY_INI: ZAKONCZONE OK, uklad=0"));

    // Any later activation leaves the settings alone.
    slad.clear();
    Form25->ComboBox2->setCurrentIndex(1);
    Form25->WczytajUstawienia();
    EXPECT_EQ(Form25->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(slad, QStringList{"VY_INI: pominiete (juz wczytano)"});
    EXPECT_EQ(shell::Form19->IlePokazan, 1);
}

TEST_F(Start, AKeyHoldingOnlyTheLanguageTakesEachRowsMissingDefault)
{
    zapisz({{"JEZYK", "5"}});
    uruchom();
    EXPECT_EQ(wartosc("pb"), "<missing>");  // an existing key is not given the defaults
    EXPECT_EQ(UstawieniaWykresu.Edit1, "101325");
    EXPECT_EQ(Form25->UpDown1->value(), 1013);
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 35);
    EXPECT_EQ(Form26->Edit4->text(), "35");
    EXPECT_FALSE(UstawieniaWykresu.CheckBox1 || UstawieniaWykresu.CheckBox9 || UstawieniaWykresu.CheckBox19);
    EXPECT_TRUE(UstawieniaWykresu.CheckBox31);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(zaznaczone(n)) << n;
    EXPECT_TRUE(assistant::AsystentBezNarzedzi);
    EXPECT_FALSE(Form25->AsystentTools1->isChecked());
    EXPECT_TRUE(assistant::GlosAI);
    EXPECT_TRUE(Form25->AsystentGlosAI1->isChecked());
    // No map-panel value: both panels' boxes ticked and both panels shown.
    EXPECT_TRUE(zaznaczone(7) && zaznaczone(8));
    EXPECT_TRUE(Form25->Panel4->isVisible());
    EXPECT_TRUE(Form25->Panel5->isVisible());
    EXPECT_TRUE(zaznaczone(9));
    EXPECT_TRUE(Form25->findChild<QAction*>("FR1")->isChecked());
}

// The voice settings tick their items, and a stored wake option starts the
// listener before speech is allowed: nothing is said at start-up.
TEST_F(Start, VoiceSettingsAndTheListenerStartSilently)
{
    TDubleMowy duble;
    assistant::MowaGotowa = false;
    static bool gotowaPrzyStarcie;
    gotowaPrzyStarcie = false;
    struct WejscieCiche final : platform::speech::IWejscieNasluchu {
        bool Start(std::function<void(const QByteArray&)>, QString*) override
        {
            gotowaPrzyStarcie = assistant::MowaGotowa;
            return true;
        }
        void Stop() override {}
    };
    assistant::UtworzWejscieNasluchu = [] { return std::make_unique<WejscieCiche>(); };
    const struct {
        const char* glos;
        const char* wake;
        const char* glosAI;  // nullptr: missing
        bool glosOn, wakeOn, glosAIOn;
    } wiersze[] = {
        {"1", "1", nullptr, true, true, true},
        {"0", "0", "", false, false, true},  // an empty value is the cloud's "on"
        {"2", "yes", "0", false, false, false},
        {"1", "0", "1", true, false, true},
        {"0", "1", "0", false, true, false},  // the local voice would speak at once
    };
    for (const auto& w : wiersze) {
        delete Form25;
        {
            platform::SettingsStore s;
            ASSERT_TRUE(s.OpenKey(kKlucz, true));
            s.DeleteValue(QStringLiteral("ASYSTENTGLOSAI"));
            ASSERT_TRUE(s.CloseKey());
        }
        zapisz({{"ASYSTENTGLOS", w.glos}, {"ASYSTENTWAKE", w.wake}});
        if (w.glosAI) zapisz({{"ASYSTENTGLOSAI", w.glosAI}});
        shell::wczytano_ini = false;
        assistant::MowaGotowa = false;
        uruchom();
        EXPECT_EQ(assistant::GlosAsystenta, w.glosOn) << w.glos;
        EXPECT_EQ(Form25->AsystentGlos1->isChecked(), w.glosOn) << w.glos;
        EXPECT_EQ(assistant::NasluchAsystenta, w.wakeOn) << w.wake;
        EXPECT_EQ(Form25->AsystentWake1->isChecked(), w.wakeOn) << w.wake;
        EXPECT_EQ(assistant::NasluchAktywny, w.wakeOn) << w.wake;
        EXPECT_EQ(assistant::GlosAI, w.glosAIOn) << (w.glosAI ? w.glosAI : "missing");
        EXPECT_EQ(Form25->AsystentGlosAI1->isChecked(), w.glosAIOn);
        EXPECT_TRUE(assistant::MowaGotowa);
        EXPECT_TRUE(assistant::PoWybudzeniu) << "the wake callback is installed";
        EXPECT_FALSE(gotowaPrzyStarcie) << "the listener starts before speech is allowed";
        EXPECT_TRUE(ZapisMowy().powiedziane.isEmpty()) << "the listener starts silently";
        assistant::WylaczNasluch();
    }
    assistant::UtworzWejscieNasluchu = [] { return platform::speech::WejscieMikrofonu(); };
    assistant::GlosAsystenta = assistant::NasluchAsystenta = false;
}

TEST_F(Start, PressureIsClampedIntoTheSelectorsRange)
{
    const struct { const char* pb; const char* edit; int hpa; } przypadki[] = {
        {"50000", "60000", 600}, {"130000", "120000", 1200}, {"abc", "101325", 1013}, {"95000", "95000", 950}};
    for (const auto& c : przypadki) {
        zapisz({{"pb", c.pb}});
        shell::wczytano_ini = false;
        uruchom();
        EXPECT_EQ(UstawieniaWykresu.Edit1, c.edit) << c.pb;
        EXPECT_EQ(Form25->UpDown1->value(), c.hpa) << c.pb;
        delete Form25;
    }
}

// The language the start ticks is the language the program speaks: a first
// start and a key without a language take English; a number that names no
// language keeps the designed Polish tick, and Polish it is.
TEST_F(Start, StartLanguageIsTickedAndSpoken)
{
    struct Jezyk0 {
        ~Jezyk0() { core::InterfaceState::instance().setLanguageNumber(0); }
    } jezyk0;
    const struct {
        const char* nazwa;
        const char* jezyk;  // nullptr: no key at all; "": a key without JEZYK
        const char* pozycja;
        int numer;
    } przypadki[] = {
        {"first start", nullptr, "Angielski1", 2},
        {"key without a language", "", "Angielski1", 2},
        {"language 0", "0", "Polski1", 1},
        {"language 22", "22", "Polski1", 1},
        {"Polish stored", "1", "Polski1", 1},
        {"German stored", "3", "DE1", 3},
    };
    int n = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const QString u = folder.path() + QStringLiteral("/jezyk%1").arg(++n);
        platform::SetSettingsFolders(u + "/user", u + "/machine");
        core::InterfaceState::instance().setLanguageNumber(c.numer == 1 ? 2 : 1);  // the opposite of the expected
        if (c.jezyk && *c.jezyk) zapisz({{"JEZYK", c.jezyk}});
        else if (c.jezyk) zapisz({{"pb", "101325"}});
        shell::wczytano_ini = false;
        uruchom();
        int zaznaczonych = 0;
        for (QAction* a : Form25->JezykiMenu) zaznaczonych += a->isChecked();
        EXPECT_EQ(zaznaczonych, 1);
        EXPECT_TRUE(Form25->findChild<QAction*>(QString::fromLatin1(c.pozycja))->isChecked());
        EXPECT_EQ(core::InterfaceState::instance().languageNumber(), c.numer);
        EXPECT_EQ(core::CzyPolski(), c.numer == 1);
        delete Form25;
    }
}

TEST_F(Start, AssistantMapAndPanelRows)
{
    zapisz({{"ASYSTENTZALOZENIA", "1"}, {"MAPAUKRYTA", "1"}, {"XG", "200"}, {"YG", "150"}, {"ASYSTENTTOOLS", "1"},
            {"MAPAKLIMATUPANEL", "0"}, {"PRZYBORNIKWIDOCZNY", "0"}, {"WTETYKIETY", "1"}, {"BELT", "0"}});
    uruchom();
    EXPECT_FALSE(assistant::AsystentZatwierdzajZalozenia);  // without the current program's mark
    EXPECT_FALSE(Form25->AsystentZalozenia1->isChecked());
    EXPECT_FALSE(assistant::AsystentBezNarzedzi);
    EXPECT_TRUE(Form25->AsystentTools1->isChecked());
    EXPECT_FALSE(zaznaczone(9));
    EXPECT_FALSE(zaznaczone(7));
    EXPECT_FALSE(Form25->Panel4->isVisible());
    EXPECT_FALSE(zaznaczone(8));
    EXPECT_FALSE(Form25->Panel5->isVisible());
    EXPECT_TRUE(zaznaczone(11));
    EXPECT_FALSE(zaznaczone(2));
    EXPECT_FALSE(Form25->GroupBox7->isVisible());  // the section bar follows its box
    Form25->showNormal();
    Form25->resize(1200, 800);
    QApplication::processEvents();
    Form25->FormActivate();
    EXPECT_EQ(Form25->GroupBox3->pos(), QPoint(200, 150));

    delete Form25;
    zapisz({{"ASYSTENTZALOZENIAW", "2"}, {"MAPAWIDOCZNA", "1"}});
    shell::wczytano_ini = false;
    uruchom();
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_TRUE(zaznaczone(9));  // the newer value wins over the older inverted one
}

TEST_F(Start, AColourThatIsNoColourTakesItsDefaultAndReadingGoesOn)
{
    zapisz({{"CBOX3", "xyz"}, {"CBOX4", "clMaroon"}, {"ASYSTENTGLOS", "1"}, {"ANIMUJ", "0"}});
    uruchom();
    EXPECT_EQ(UstawieniaWykresu.ColorBox3, KolorRGB(0, 0, 255));
    EXPECT_EQ(slad.filter("VY_INI: WYJATEK w glownym odczycie: EConvertError").size(), 1);
    EXPECT_TRUE(slad.filter("VY_INI: WYJATEK w glownym odczycie: ").first().contains("xyz"));
    // The rows after it still load.
    EXPECT_EQ(UstawieniaWykresu.ColorBox4, KolorRGB(128, 0, 0));
    EXPECT_TRUE(assistant::GlosAsystenta);
    EXPECT_FALSE(zaznaczone(1));
    assistant::GlosAsystenta = false;
}

TEST_F(Start, CurvePointsAreShownInTheStoredUnitSystem)
{
    zapisz({{"JEDN", "1"}, {"HC1", "20"}, {"HC2", "abc"}, {"HC23", "-5,5"}, {"CC13", "0"}, {"HC12", "99"}});
    uruchom();
    EXPECT_EQ(energy::Form41->Edit[1]->text(), "68");
    EXPECT_EQ(energy::Form41->Edit[2]->text(), "-25");  // not a number in IP: left as it was, and traced
    EXPECT_EQ(energy::Form41->Edit[23]->text(), "22,1");
    EXPECT_EQ(energy::Form42->Edit[13]->text(), "32");
    EXPECT_TRUE(slad.filter("VY_INI: WYJATEK w glownym odczycie: ").first().contains("abc"));
    EXPECT_EQ(Form25->ComboBox3->currentIndex(), 1);
    // The calculators read the program-wide system: it must be IP as well, or
    // they take the Fahrenheit curve points for Celsius.
    EXPECT_TRUE(core::CzyIP());

    delete Form25;
    zapisz({{"JEDN", "0"}, {"HC2", "abc"}});
    shell::wczytano_ini = false;
    uruchom();
    EXPECT_EQ(energy::Form41->Edit[1]->text(), "20");  // SI: as stored
    EXPECT_EQ(energy::Form41->Edit[2]->text(), "abc");
    EXPECT_FALSE(core::CzyIP());

    // A stored system the selector cannot hold leaves it unselected, which is
    // SI: the curve points stay as stored and the program is in SI.
    delete Form25;
    zapisz({{"JEDN", "2"}, {"HC1", "20"}});
    shell::wczytano_ini = false;
    uruchom();
    EXPECT_EQ(Form25->ComboBox3->currentIndex(), -1);
    EXPECT_EQ(energy::Form41->Edit[1]->text(), "20");
    EXPECT_FALSE(core::CzyIP());
}

TEST_F(Start, WriteThenLoadRestoresTheWindowsValues)
{
    uruchom();
    Form25->UpDown1->setValue(950);
    Form25->CheckBox(3)->setChecked(false);
    Form25->CheckBox(11)->setChecked(true);
    Form25->CheckBox(9)->setChecked(false);
    Form25->AsystentPotw1->setChecked(false);
    Form25->AsystentPotw1Click();  // writes the settings
    Form25->AsystentZalozenia1->setChecked(true);
    Form25->AsystentZalozenia1Click();
    Form25->ComboBox8->setCurrentIndex(5);
    Form25->ComboBox4->setEditText(QString::fromUtf8("Polska"));
    Form25->ComboBox5->setEditText(QString::fromUtf8("Łódź"));
    Form25->ComboBox6->setCurrentIndex(2);
    // The comfort field picked on the bar is the one stored and described.
    Form25->ComboBox1->addItems({"A", "B", "C"});
    Form25->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(StanOknaGlownego.ComboBox1, 2);
    Form25->ZapiszUstawienia();
    EXPECT_EQ(wartosc("POLE KOMFORTU"), "2");
    {
        QFile styl(folder.filePath("vy-graf-wykres.json"));
        ASSERT_TRUE(styl.open(QIODevice::ReadOnly));
        EXPECT_TRUE(styl.readAll().contains("\"poleKomfortu\": 2,"));
    }
    EXPECT_EQ(wartosc("pb"), "95000");
    EXPECT_EQ(wartosc("ASYSTENTZALOZENIAW"), "2");
    EXPECT_EQ(wartosc("KLIMATREGION"), "5");
    EXPECT_EQ(wartosc("PRZYBORNIKPANEL5"), "0");  // not dragged: no position
    EXPECT_EQ(wartosc("PRZYBORNIKPANEL5X"), "<missing>");

    delete Form25;
    shell::wczytano_ini = false;
    assistant::AsystentPotwierdzanie = true;
    assistant::AsystentZatwierdzajZalozenia = false;
    uruchom();
    EXPECT_EQ(Form25->UpDown1->value(), 950);
    EXPECT_EQ(UstawieniaWykresu.Edit1, "95000");
    EXPECT_FALSE(zaznaczone(3));
    EXPECT_TRUE(zaznaczone(11));
    EXPECT_FALSE(zaznaczone(9));
    EXPECT_FALSE(assistant::AsystentPotwierdzanie);
    EXPECT_FALSE(Form25->AsystentPotw1->isChecked());
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_EQ(Form25->ComboBox8->currentIndex(), 5);
    EXPECT_EQ(Form25->ComboBox4->currentText(), "Polska");
    EXPECT_EQ(Form25->ComboBox5->currentText(), QString::fromUtf8("Łódź"));
    EXPECT_EQ(KrajMapyKlimatu, "Polska");
    EXPECT_EQ(Form25->ComboBox6->currentIndex(), 2);

    // A toolbox dragged by hand writes its place.
    Form25->Panel5MouseMove(7, 3);
    Form25->ZapiszUstawienia();
    EXPECT_EQ(wartosc("PRZYBORNIKPANEL5"), "1");
    EXPECT_EQ(wartosc("PRZYBORNIKPANEL5X"), QString::number(Form25->Panel5->x()));
}

TEST_F(Start, ClimateMapPanelPlacement)
{
    uruchom();
    Form25->showNormal();
    Form25->resize(1200, 800);
    QApplication::processEvents();
    // Carrier, no remembered map place, point panel at left 3: the map panel
    // goes right of it, or to 5 where that would stick out.
    Form25->ComboBox2->setCurrentIndex(1);
    PozycjaMapyCarrier = QPoint(-1, -1);
    Form25->Panel4->show();
    Form25->GroupBox3->move(3, 40);
    UstawPanelMapy();
    EXPECT_EQ(Form25->Panel4->x(), Form25->GroupBox3->geometry().right() + 1 + 10);
    EXPECT_EQ(Form25->Panel4->y(), 40);
    EXPECT_EQ(Form25->Panel5->pos(), QPoint(Form25->Panel4->x(), Form25->Panel4->geometry().bottom() + 1 + 6));
    Form25->GroupBox3->resize(Form25->centralWidget()->width() - 20, Form25->GroupBox3->height());
    UstawPanelMapy();
    EXPECT_EQ(Form25->Panel4->x(), 5);
    // A remembered place wins; a toolbox moved by hand stays where it was put.
    PozycjaMapyCarrier = QPoint(300, 200);
    PrzybornikPrzesuniety = true;
    const QPoint przybornik = Form25->Panel5->pos();
    UstawPanelMapy();
    EXPECT_EQ(Form25->Panel4->pos(), QPoint(300, 200));
    EXPECT_EQ(Form25->Panel5->pos(), przybornik);
    // A point panel wider than the window ends at left 2; its remembered
    // place stays until the user moves it.
    Form25->GroupBox3->resize(Form25->centralWidget()->width() + 50, Form25->GroupBox3->height());
    const int zapamietanaX = PanelPunktowX;
    UtrzymajPaneleWOknie();
    EXPECT_EQ(Form25->GroupBox3->x(), 2);
    EXPECT_EQ(PanelPunktowX, zapamietanaX);
    PrzybornikPrzesuniety = false;
    PozycjaMapyCarrier = QPoint(-1, -1);
}

TEST_F(Start, UnwritableProgramFolderStillStoresTheSettings)
{
    // A file where the program's folder should be: the style file cannot go there.
    const QString zamiastFolderu = folder.filePath("plik");
    QFile f(zamiastFolderu);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("VYGRAF_DATA", zamiastFolderu.toUtf8());
    uruchom();
    Form25->UpDown1->setValue(990);
    EXPECT_NO_THROW(Form25->ZapiszUstawienia());
    EXPECT_EQ(wartosc("pb"), "99000");
}

}  // namespace

namespace {

TEST_F(Start, AMainWindowOnItsOwnLeavesTheSettingsAlone)
{
    TForm25 okno;
    okno.FormActivate();
    EXPECT_EQ(wartosc("JEZYK"), "<no key>");
    EXPECT_FALSE(shell::wczytano_ini);
    EXPECT_TRUE(okno.Image1->pixmap().isNull());  // no settings window yet: nothing is drawn
}

TEST_F(Start, MapPanelBoxWritesOnlyOutsideTheLoad)
{
    zapisz({{"MAPAKLIMATUPANEL", "0"}});
    uruchom();
    EXPECT_EQ(wartosc("MAPAKLIMATUPANEL"), "0");
    EXPECT_EQ(wartosc("ANIMUJ"), "<missing>");  // unticking the box during the load wrote nothing
    climate::RodzajMapyKlimatu = 2;
    Form25->CheckBox(7)->setChecked(true);
    EXPECT_EQ(wartosc("MAPAKLIMATUPANEL"), "1");
    EXPECT_TRUE(Form25->Panel4->isVisible());
    EXPECT_TRUE(UstawieniaWykresu.CheckBox23);
    Form25->CheckBox(7)->setChecked(false);
    EXPECT_FALSE(Form25->Panel4->isVisible());
    EXPECT_EQ(climate::RodzajMapyKlimatu, 0);
    EXPECT_FALSE(climate::SiatkaMapyAktualna);
}

TEST_F(Start, FrameUtilities)
{
    uruchom();
    int w = 0, h = 0;
    GetCurrentMonitorDimensions(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // The smoothing factor stays in 1..8; at 1 the pass leaves the chart as drawn.
    Form25->UstawWygladzanieAA(0);
    EXPECT_EQ(Form25->FAAUpscale, 1);
    Form25->UstawWygladzanieAA(12);
    EXPECT_EQ(Form25->FAAUpscale, 8);
    Form25->UstawWygladzanieAA(1);
    const QImage przed = ObrazWykresu;
    Form25->WygladzWykresAA();
    EXPECT_EQ(ObrazWykresu, przed);
    // The screen strip reaches the clipboard and the view comes back from the export.
    QGuiApplication::clipboard()->clear();
    KopiujEkranDoSchowka();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_FALSE(TrybEksportuObrazu);
    // The region list in the interface language, keeping the chosen region.
    Form25->ComboBox8->setCurrentIndex(3);
    WypelnijRegionyEPW();
    EXPECT_EQ(Form25->ComboBox8->count(), 7);
    EXPECT_EQ(Form25->ComboBox8->currentIndex(), 3);
    EXPECT_EQ(Form25->ComboBox8->itemText(5), "Europe (Region 6)");
}

TEST_F(Start, PanelsAfterALayoutChangeAndDrags)
{
    uruchom();
    Form25->showNormal();
    Form25->resize(1200, 800);
    QApplication::processEvents();
    Form25->Panel4->show();
    Form25->GroupBox3->move(600, 100);
    // Mollier: the map panel left of the point panel, the toolbox under it.
    Form25->ComboBox2->setCurrentIndex(0);
    PrzybornikPrzesuniety = true;
    UlozPanelePoZmianieUkladu();
    EXPECT_FALSE(PrzybornikPrzesuniety);
    EXPECT_EQ(Form25->Panel4->pos(), QPoint(600 - Form25->Panel4->width() - 10, 100));
    EXPECT_EQ(Form25->Panel5->pos(), QPoint(Form25->Panel4->x(), 100 + Form25->Panel4->height() + 6));
    // Carrier with the map hidden: the toolbox right of the point panel.
    Form25->ComboBox2->setCurrentIndex(1);
    Form25->Panel4->hide();
    UlozPanelePoZmianieUkladu();
    EXPECT_EQ(Form25->Panel5->pos(), QPoint(600 + Form25->GroupBox3->width() + 10, 100));
    // Dragging the map panel remembers its place for the layout; dragging the
    // toolbox marks it as placed by hand.
    Form25->Panel4->show();
    Form25->Panel4->move(100, 100);
    PozycjaMapyCarrier = QPoint(-1, -1);
    Form25->Panel4MouseMove(20, 10);
    EXPECT_EQ(PozycjaMapyCarrier, QPoint(120, 110));
    EXPECT_EQ(PozycjaMapyMollier, QPoint(-1, -1));
    Form25->Panel5MouseMove(5, 5);
    EXPECT_TRUE(PrzybornikPrzesuniety);
    // A layout change forgets both remembered places and the hand placement.
    Form25->ComboBox2->setCurrentIndex(0);
    Form25->ComboBox2Change();
    EXPECT_EQ(PozycjaMapyCarrier, QPoint(-1, -1));
    EXPECT_FALSE(PrzybornikPrzesuniety);
}

TEST(BatchMode, OnlyATestSwitchAsTheFirstArgument)
{
    const struct { QStringList argumenty; bool testowy; } przypadki[] = {
        {{"vy"}, false},
        {{"vy", "/testfizyki"}, true},
        {{"vy", "  /TestSwiatowe ", "flash"}, true},
        {{"vy", "/artefakty"}, true},
        {{"vy", "/inny"}, false},
        {{"vy", "chart.vyc", "/testfizyki"}, false},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(selftest::CzyTrybTestowy(c.argumenty), c.testowy) << c.argumenty.join(' ').toStdString();
}

TEST_F(Start, DpiChangeRedrawsUnlessTheWindowIsGoing)
{
    uruchom();
    const int przed = Form25->LicznikPrzerysowan;
    Form25->PoZmianieDpiMonitora(96, 144);
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed + 1);
    Form25->Niszczenie = true;
    Form25->PoZmianieDpiMonitora(144, 96);
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed + 1);
    Form25->Niszczenie = false;
}

TEST_F(Start, FirstRunDefaultsThatCannotBeStoredAreReportedAndTheLoadGoesOn)
{
    QFile f(folder.filePath("plik"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    platform::SetSettingsFolders(folder.filePath("plik/user"), folder.filePath("plik/machine"));
    UtworzOknaProgramu();
    QStringList komunikaty;
    Form25->Komunikat = [&komunikaty](const QString& tytul, const QString& tekst) { komunikaty << tytul + "|" + tekst; };
    Form25->FormActivate();
    EXPECT_TRUE(komunikaty.isEmpty()) << "the message waits, as the news window does, for the painted chart";
    ASSERT_TRUE(testhelpers::CzekajAz([] { return Form25->PoczatkoweOknaPokazane(); }));
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|")) << komunikaty[0].toStdString();
    // Every value read as missing: the controls show the defaults.
    EXPECT_TRUE(shell::wczytano_ini);
    EXPECT_EQ(Form25->UpDown1->value(), 1013);
    Form25->FormActivate();  // reported once, not at every redraw
    EXPECT_EQ(komunikaty.size(), 1);
}

TEST_F(Start, OneDpiChangeGivesOneRedrawAfterScreenChanges)
{
    uruchom();
    QApplication::processEvents();
    QWindow* okno = Form25->windowHandle();
    ASSERT_NE(okno, nullptr);
    QScreen* ekran = okno->screen();
    ASSERT_NE(ekran, nullptr);
    int przed = Form25->LicznikPrzerysowan;
    emit okno->screenChanged(ekran);  // moved twice: each move redraws
    emit okno->screenChanged(ekran);
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed + 2);
    przed = Form25->LicznikPrzerysowan;
    emit ekran->logicalDotsPerInchChanged(144);
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed + 1);
    // The window left for no screen: the old screen's changes no longer redraw.
    emit okno->screenChanged(nullptr);
    przed = Form25->LicznikPrzerysowan;
    emit ekran->logicalDotsPerInchChanged(96);
    EXPECT_EQ(Form25->LicznikPrzerysowan, przed);
}

TEST_F(Start, SettingsThatCannotBeStoredAreReported)
{
    uruchom();
    QStringList komunikaty;
    Form25->Komunikat = [&komunikaty](const QString& tytul, const QString& tekst) { komunikaty << tytul + "|" + tekst; };
    // The settings folder lies under a plain file: nothing can be written there.
    QFile f(folder.filePath("plik"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    platform::SetSettingsFolders(folder.filePath("plik/user"), folder.filePath("plik/machine"));
    QFile::remove(folder.filePath("vy-graf-wykres.json"));
    Form25->ZapiszUstawienia();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|The program settings could not be saved.")) << komunikaty[0].toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("vy-graf-wykres.json")));  // nor the style snapshot
}

TEST_F(Start, FirstActivationRunsEachDutyOnceAndRestoresTheDialog)
{
    // The photo bar hidden by the settings, shown again by the dialog's own stored switch.
    zapisz({{"JEZYK", "2"}, {"BELT", "0"}, {"CB_CheckBox28", "TRUE"}});
    // A refresh asked for while the settings load runs (the news window closing).
    bool zagniezdzony = false;
    shell::UstawOdbiornikDiagnostyki([&](const QString& l) {
        slad << l;
        if (l.startsWith("VY_INI: ZAKONCZONE OK") && !zagniezdzony) {
            zagniezdzony = true;
            Form25->FormActivate();
        }
    });
    UtworzOknaProgramu();
    // The pictures' pop-up menu with a delete item of its own.
    QMenu* menu = Form25->PopupMenu5;
    ASSERT_NE(menu, nullptr);
    QAction* usun = menu->addAction("Delete");
    usun->setObjectName("USUNELEMENT1");
    Form25->FormActivate();
    Form25->FormActivate();
    ASSERT_TRUE(testhelpers::CzekajAz([] { return Form25->PoczatkoweOknaPokazane(); }));
    EXPECT_TRUE(zagniezdzony);
    EXPECT_EQ(Form25->centralWidget()->findChildren<QLabel*>("AsystentMaskotka").size(), 1);
    EXPECT_EQ(shell::Form19->IlePokazan, 1);
    EXPECT_TRUE(Form26->CheckBox(28)->isChecked());
    EXPECT_TRUE(Form25->CheckBox(2)->isChecked());
    EXPECT_TRUE(Form25->GroupBox7->isVisible());
    EXPECT_TRUE(Form25->KontrolkiUstawienOdtworzone);
    // The delete item found in any letter case runs the delete handler: the selected element goes.
    IleElementow = 1;
    Elementy[1] = TElementRysunku{};
    Elementy[1].Rodzaj = 2;
    WybranyElement = 1;
    usun->trigger();
    EXPECT_EQ(IleElementow, 0);
}

TEST_F(Start, TheFirstShowFollowsTheCommandLine)
{
    // A chart at 90000 Pa with a point, 19 slope lines and the airflow link.
    WyczyscTabeleWykresu();
    Wykres.Punkty[1].Nazwa = "P1";
    Wykres.Punkty[1].T = 20;
    Wykres.Punkty[1].X = 0.008;
    IlePunktow = 1;
    for (int i = 1; i <= 19; ++i) Wykres.Wspolczynniki[i].Nazwa = QStringLiteral("L%1").arg(i);
    IleWspolczynnikow = 19;
    AutomatPrzeplywu = automat{QStringLiteral("PR1"), QStringLiteral("L3"), true};
    const QString wykres = folder.filePath("chart.vyc");
    ASSERT_TRUE(ZapiszPlikWykresu(wykres, 90000));
    QFile stary(folder.filePath("old.vyc"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write(QByteArray(RozmiarRekorduWykresuStarego, '\0'));
    stary.close();
    WyczyscTabeleWykresu();
    AutomatPrzeplywu = automat{};

    const auto pokaz = [&](const QStringList& argumenty) {
        // The window's own first show (queued by its show event) runs while the
        // start-up boxes wait for the painted chart: it sees the same arguments.
        ArgumentyStartu = argumenty;
        shell::wczytano_ini = false;
        UtworzOknaProgramu();
        SamouczekPrzyStarcie = true;
        StartGotowy = false;
        TytulPliku = " - noname.vyc";
        Wykres.Punkty[1].Nazwa = "OLD";
        IlePunktow = 1;
        const int przed = Form25->LicznikPrzerysowan;
        Form25->FormShow(argumenty);
        const int przerysowania = Form25->LicznikPrzerysowan - przed;
        // The tour of a plain start shows after the news window, over the painted chart.
        if (argumenty.isEmpty()) {
            EXPECT_TRUE(testhelpers::CzekajAz([] { return Form25->PoczatkoweOknaPokazane(); }));
        }
        SamouczekPrzyStarcie = false;
        return przerysowania;
    };
    const auto zamknij = [] {
        Form25->ZakonczSamouczek();
        delete Form25;
    };

    EXPECT_GT(pokaz({}), 0);
    EXPECT_EQ(Form25->KrokSamouczka, 1);  // no argument: the tour
    EXPECT_EQ(Form25->TimerTestowWsadowych, nullptr);
    zamknij();

    pokaz({"/testfizyki"});
    ASSERT_NE(Form25->TimerTestowWsadowych, nullptr);
    EXPECT_EQ(Form25->TimerTestowWsadowych->interval(), 1000);
    EXPECT_TRUE(Form25->TimerTestowWsadowych->isActive());
    EXPECT_EQ(TytulPliku, " - /testfizyki");
    EXPECT_TRUE(StartGotowy);
    EXPECT_EQ(IlePunktow, 1);  // no chart read
    EXPECT_EQ(Form25->KrokSamouczka, 0);
    zamknij();

    EXPECT_GT(pokaz({"/x"}), 0);
    EXPECT_EQ(TytulPliku, " - /x");
    EXPECT_FALSE(StartGotowy);
    EXPECT_EQ(Form25->KrokSamouczka, 0);
    zamknij();

    EXPECT_EQ(pokaz({"*.vyc"}), 0);  // no explicit refresh
    EXPECT_EQ(Form25->KrokSamouczka, 0);
    zamknij();

    EXPECT_EQ(pokaz({folder.filePath("missing.vyc")}), 0);
    EXPECT_EQ(IlePunktow, 0);  // an empty chart
    EXPECT_EQ(TytulPliku, " - noname.vyc");
    EXPECT_EQ(Form25->KrokSamouczka, 0);
    zamknij();

    EXPECT_EQ(pokaz({stary.fileName()}), 0);  // the older layout is left to Open
    EXPECT_EQ(IlePunktow, 0);
    zamknij();

    EXPECT_GT(pokaz({wykres}), 0);
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "P1");
    EXPECT_EQ(IleWspolczynnikow, 19);
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, "PR1");
    EXPECT_TRUE(AutomatPrzeplywu._check);
    // Drawn at its own pressure, not the settings' 101300.
    EXPECT_DOUBLE_EQ(CisnienieBarometryczne, 90000);
    EXPECT_EQ(UstawieniaWykresu.Edit1(), "90000");
    EXPECT_EQ(Form25->UpDown1->value(), 900);
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(TytulPliku, " - " + wykres);
    EXPECT_EQ(Form25->KrokSamouczka, 0);
    zamknij();
    WyczyscTabeleWykresu();
    AutomatPrzeplywu = automat{};
    ArgumentyStartu.clear();
}

// The program's own start, with nothing called by hand: the main window shows,
// lays out and paints its chart, and only then the news window opens over it;
// the guided tour follows once the news window is closed.
TEST_F(Start, TheChartIsPaintedBeforeTheNewsWindowAndTheTourAfterIt)
{
    struct Podglad : QObject {
        bool wykresNamalowany = false;
        bool wykresPodNowosciami = false;
        bool panelNaWykresie = false;
        int krokSamouczkaPodNowosciami = -1;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (!Form25) return false;
            if (e->type() == QEvent::Paint && o == Form25->Image1 && !Form25->Image1->pixmap().isNull())
                wykresNamalowany = true;
            if (e->type() == QEvent::Show && o == shell::Form19) {
                wykresPodNowosciami = wykresNamalowany;
                const QRect wykres(Form25->Image1->mapTo(Form25, QPoint()), Form25->Image1->size());
                const QRect panel(Form25->GroupBox3->mapTo(Form25, QPoint()), Form25->GroupBox3->size());
                panelNaWykresie = Form25->GroupBox3->isVisible() && wykres.contains(panel);
                krokSamouczkaPodNowosciami = Form25->KrokSamouczka;
            }
            return false;
        }
    } podglad;
    qApp->installEventFilter(&podglad);
    ArgumentyStartu.clear();
    SamouczekPrzyStarcie = true;
    UtworzOknaProgramu();
    EXPECT_FALSE(Form25->PoczatkoweOknaPokazane());
    const bool pokazane = testhelpers::CzekajAz([] { return Form25->PoczatkoweOknaPokazane(); });
    qApp->removeEventFilter(&podglad);
    SamouczekPrzyStarcie = false;
    ASSERT_TRUE(pokazane);
    EXPECT_EQ(shell::Form19->IlePokazan, 1);
    EXPECT_TRUE(podglad.wykresPodNowosciami) << "the news window opened before the chart was painted";
    EXPECT_TRUE(podglad.panelNaWykresie) << "the point panel was not laid out on the chart under the news window";
    EXPECT_EQ(podglad.krokSamouczkaPodNowosciami, 0);
    EXPECT_EQ(Form25->KrokSamouczka, 1);
    Form25->ZakonczSamouczek();
}

}  // namespace

// Without a session runtime folder the program makes its own private one (so
// the platform does not warn), and removes it at the end; a session's folder
// is used as it is.
TEST(KatalogRuntime, APrivateFolderOnlyWhereTheSessionGivesNone)
{
    const QByteArray byl = qgetenv("XDG_RUNTIME_DIR");
    const bool ustawiony = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString katalog = UstawKatalogRuntime();
    ASSERT_FALSE(katalog.isEmpty());
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(katalog));
    const QFileInfo info(katalog);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // Set now: a second call keeps it and makes nothing.
    EXPECT_TRUE(UstawKatalogRuntime().isEmpty());
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(katalog));
    UsunKatalogRuntime(katalog);
    EXPECT_FALSE(QFileInfo::exists(katalog));
    if (ustawiony) qputenv("XDG_RUNTIME_DIR", byl);
    else qunsetenv("XDG_RUNTIME_DIR");
}

namespace {

// Throws from its event handler, as a handler whose work fails midway would.
class Rzucajacy : public QObject {
public:
    int Zdarzenia = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++Zdarzenia;
        if (Zdarzenia == 1) throw std::runtime_error("Nie mozna zapisac pliku karta.pdf");
        if (Zdarzenia == 2) throw 7;  // not an exception class
        return true;
    }
};

}  // namespace

// An exception that leaves an event handler shows its message in the error box
// and the program goes on: the next event is delivered as usual.
TEST(DomyslnaObslugaWyjatkow, AnExceptionFromAHandlerShowsItsMessageAndTheProgramGoesOn)
{
    QStringList pokazane;
    const auto stary = PokazWyjatek;
    PokazWyjatek = [&](const QString& t) { pokazane << t; };
    Rzucajacy o;
    auto dostarcz = [&] {
        QEvent e(QEvent::User);
        return DostarczBezWyjatku([&] { return QCoreApplication::instance()->notify(&o, &e); });
    };
    EXPECT_FALSE(dostarcz());
    EXPECT_FALSE(dostarcz());
    EXPECT_TRUE(dostarcz());
    EXPECT_EQ(o.Zdarzenia, 3);
    EXPECT_EQ(pokazane, QStringList({"Nie mozna zapisac pliku karta.pdf", "Unknown exception."}));
    PokazWyjatek = stary;
}
