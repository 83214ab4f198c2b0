// The energy calculator window, offscreen, driven through its controls by name:
// the schedule's linked, filled and copied airflows, the day boxes, the period
// clamps, the climate source and pickers against a fixture repository on a
// local HTTPS server, the pressure field after a balance run, and the run's
// worker with its cancel.
#include "../climate/epw_repository_server.h"
#include "energy/ui/energy_windows.h"
#include "energy/ui/pie_chart.h"
#include "energy/annual_chart.h"

#include <qcustomplot.h>
#include "energy/balance.h"
#include "energy/climate_year.h"
#include "energy/co2_factors.h"
#include "energy/scheme.h"
#include "energy/shared_values.h"
#include "climate/climate_package.h"
#include "climate/epw_services.h"
#include "climate/epw_fixture.h"
#include "climate/fixture_files.h"
#include "climate/package_fixture.h"
#include "climate/ui/climate_download_dialog.h"
#include "core/interface_state.h"
#include "platform/paths.h"
#include "platform/net/net.h"
#include "platform_archive/zip_maker.h"
#include "energy_fixture.h"

#include "test_servers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "shell/ui/guided_tour.h"

#include <gtest/gtest.h>

using namespace energy;

namespace {

struct Okno {
    Okno()
    {
        WywiewZaNawiewem.fill(false);
        KlimatWczytany = false;
        CisnienieZKlimatu21 = false;
        TForm21::Komunikat = [this](QWidget*, const TKomunikat& k) { komunikaty << k.Linie.value(0); };
        w = std::make_unique<TForm21>();
    }
    ~Okno()
    {
        w.reset();
        TForm21::Komunikat = nullptr;
        WywiewZaNawiewem.fill(false);
    }
    template <class T = QWidget>
    T* K(const QString& nazwa) const
    {
        T* k = w->findChild<T*>(nazwa);
        EXPECT_NE(k, nullptr) << nazwa.toStdString();
        return k;
    }
    QLineEdit* E(int n) const { return K<QLineEdit>(QStringLiteral("Edit%1").arg(n)); }
    QString T(int n) const { return E(n)->text(); }
    void Klik(const QString& nazwa) const { K<QAbstractButton>(nazwa)->click(); }
    void Wpisz(int n, const QString& tekst) const
    {
        E(n)->clear();
        QTest::keyClicks(E(n), tekst);
    }
    std::unique_ptr<TForm21> w;
    QList<int> komunikaty;
};

}  // namespace

TEST(OknoKZE, LinkedDayExhaustFollowsItsSupplyAsTyped)
{
    Okno o;
    o.Klik("SpeedButton10");  // Wednesday linked
    EXPECT_TRUE(WywiewZaNawiewem[3]);
    EXPECT_FALSE(o.E(250)->isEnabled());
    EXPECT_FALSE(o.E(273)->isEnabled());
    EXPECT_TRUE(o.E(226)->isEnabled());
    EXPECT_EQ(o.T(258), "1000");  // untouched until a supply field changes

    const std::pair<const char*, const char*> wpisy[] = {{"750", "750"}, {"abc", "abc"}, {"1.5", "1,5"}};
    for (const auto& [wpis, wynik] : wpisy) {
        o.Wpisz(90, QString::fromLatin1(wpis));
        EXPECT_EQ(o.T(90), QString::fromLatin1(wynik));
        EXPECT_EQ(o.T(258), QString::fromLatin1(wynik));
    }
    // A code write runs the same rule; the four fields without a change handler
    // follow on a key release only.
    o.E(100)->setText("620");
    EXPECT_EQ(o.T(268), "620");

    o.Klik("SpeedButton10");  // separate again
    EXPECT_FALSE(WywiewZaNawiewem[3]);
    EXPECT_TRUE(o.E(250)->isEnabled());
    o.Wpisz(90, "800");
    EXPECT_EQ(o.T(258), "1,5");

    // Monday: Edit35 has no change handler but follows on its key release.
    o.Klik("SpeedButton1");
    o.E(35)->setText("300");
    EXPECT_EQ(o.T(203), "1000");
    QTest::keyClick(o.E(35), Qt::Key_End);
    EXPECT_EQ(o.T(203), "300");
}

TEST(OknoKZE, FillButtonsCopyTheFirstHour)
{
    Okno o;
    o.E(178)->setText("400");
    o.E(346)->setText("350");
    o.E(180)->setText("x");
    o.Klik("SpeedButton9");  // Sunday
    for (int n = 179; n <= 201; ++n) EXPECT_EQ(o.T(n), "400") << n;
    for (int n = 347; n <= 369; ++n) EXPECT_EQ(o.T(n), "350") << n;
    EXPECT_EQ(o.T(177), "1000");  // Saturday keeps its airflows

    // A linked day: each supply hour copies into its exhaust first, then the exhaust
    // hours take the 00:00 exhaust value.
    o.Klik("SpeedButton2");
    o.E(226)->setText("90");
    o.E(58)->setText("500");  // Edit58's change handler copies it into Edit226 ...
    o.E(226)->setText("90");  // ... so the 00:00 exhaust is set again afterwards
    o.Klik("SpeedButton4");
    for (int h = 1; h < 24; ++h) {
        EXPECT_EQ(o.T(58 + h), "500") << h;
        EXPECT_EQ(o.T(226 + h), "90") << h;
    }
}

TEST(OknoKZE, DayBoxesSelectAllAndCopy)
{
    Okno o;
    auto* wtorek = o.K<QCheckBox>("CheckBox2");
    EXPECT_FALSE(o.K("CheckListBox2")->isEnabled());
    wtorek->setChecked(true);
    EXPECT_TRUE(o.K("CheckListBox2")->isEnabled());
    EXPECT_TRUE(o.K("CheckBox9")->isEnabled());
    wtorek->setChecked(false);
    EXPECT_FALSE(o.K("CheckListBox2")->isEnabled());
    EXPECT_FALSE(o.K("CheckBox9")->isEnabled());
    for (int n : {58, 81, 226, 249}) EXPECT_FALSE(o.E(n)->isEnabled()) << n;
    EXPECT_TRUE(o.E(57)->isEnabled());

    // Friday's select-all box ticks and clears its hours.
    o.K<QCheckBox>("CheckBox5")->setChecked(true);
    auto* piatek = o.K<QListWidget>("CheckListBox5");
    o.K<QCheckBox>("CheckBox42")->setChecked(true);
    for (int h = 0; h < 24; ++h) EXPECT_EQ(piatek->item(h)->checkState(), Qt::Checked);
    o.K<QCheckBox>("CheckBox42")->setChecked(false);
    for (int h = 0; h < 24; ++h) EXPECT_EQ(piatek->item(h)->checkState(), Qt::Unchecked);

    // Copying from an unticked day changes nothing, not even the next day's box.
    o.E(34)->setText("111");
    o.Klik("Button2");
    EXPECT_FALSE(o.K<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(o.T(58), "1000");

    // Monday onto a linked Tuesday: 24 ticks and 48 airflows, the copied exhaust last.
    o.K<QCheckBox>("CheckBox1")->setChecked(true);
    auto* poniedzialek = o.K<QListWidget>("CheckListBox1");
    auto* wtorekGodziny = o.K<QListWidget>("CheckListBox2");
    for (int h = 0; h < 24; ++h) {
        poniedzialek->item(h)->setCheckState(h % 3 ? Qt::Checked : Qt::Unchecked);
        wtorekGodziny->item(h)->setCheckState(h % 3 ? Qt::Unchecked : Qt::Checked);
        o.E(34 + h)->setText(QString::number(100 + h));
        o.E(202 + h)->setText(QString::number(200 + h));
    }
    o.Klik("SpeedButton2");
    o.Klik("Button2");
    EXPECT_TRUE(wtorek->isChecked());
    EXPECT_TRUE(o.K("CheckListBox2")->isEnabled());
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(wtorekGodziny->item(h)->checkState(), poniedzialek->item(h)->checkState()) << h;
        EXPECT_EQ(o.T(58 + h), QString::number(100 + h)) << h;
        EXPECT_EQ(o.T(226 + h), QString::number(200 + h)) << h;
    }
}

TEST(OknoKZE, PeriodClampsAndTwoDigits)
{
    Okno o;
    EXPECT_EQ(o.T(3), "01");
    EXPECT_EQ(o.T(6), "12");
    o.w->UpDown[2]->Klik(1);
    o.w->UpDown[2]->Klik(1);  // March
    for (int i = 0; i < 40; ++i) o.w->UpDown[1]->Klik(1);  // stops at 31
    EXPECT_EQ(o.w->UpDown[1]->Position(), 31);
    EXPECT_EQ(o.T(3), "31");
    o.w->UpDown[2]->Klik(1);  // April
    EXPECT_EQ(o.T(3), "30");
    EXPECT_EQ(o.T(4), "04");
    o.w->UpDown[1]->Klik(1);  // 31 April is 30
    EXPECT_EQ(o.T(3), "30");
    o.w->UpDown[2]->Klik(-1);  // March keeps the 30th
    EXPECT_EQ(o.T(3), "30");
    o.w->UpDown[1]->Klik(1);
    o.w->UpDown[2]->Klik(-1);  // February
    EXPECT_EQ(o.T(3), "28");
    EXPECT_EQ(o.T(4), "02");
    for (int i = 0; i < 23; ++i) o.w->UpDown[1]->Klik(-1);
    EXPECT_EQ(o.T(3), "05");
    o.w->UpDown[4]->Klik(1);  // stop month stays December
    EXPECT_EQ(o.T(6), "12");
}

TEST(OknoKZE, ScheduleFieldsFollowTheAirflowMode)
{
    Okno o;
    EXPECT_TRUE(o.E(34)->isHidden());
    EXPECT_TRUE(o.K("SpeedButton1")->isHidden());
    o.K<QRadioButton>("RadioButton2")->setChecked(true);
    EXPECT_FALSE(o.E(34)->isHidden());
    EXPECT_FALSE(o.E(369)->isHidden());
    EXPECT_FALSE(o.K("Label220")->isHidden());
    EXPECT_FALSE(o.K("SpeedButton9")->isHidden());
    EXPECT_FALSE(o.K("SpeedButton14")->isHidden());
    o.K<QRadioButton>("RadioButton1")->setChecked(true);
    EXPECT_TRUE(o.E(200)->isHidden());
    EXPECT_EQ(o.T(200), "1000");
    EXPECT_TRUE(o.K("SpeedButton14")->isHidden());
}

TEST(OknoKZE, CityChoiceEndsTheProjectYear)
{
    Okno o;
    auto* miasto = o.K<QComboBox>("ComboBox1");
    miasto->addItems({"WARSZAWA", "KRAKOW"});
    miasto->setCurrentIndex(1);
    KlimatWczytany = true;
    o.w->ComboBox1Change();
    EXPECT_EQ(o.K<QLabel>("Label166")->text(), "KRAKOW");
    EXPECT_FALSE(KlimatWczytany);
}

TEST(OknoKZE, LocalPackageOrItsInstaller)
{
    QTemporaryDir dane;
    qputenv("XDG_DATA_HOME", dane.path().toUtf8());
    bool zapytano = false;
    TFormPobierzKlimat::Pytanie = [&](const QString&, const QString&) { zapytano = true; return false; };
    {
        Okno o;
        o.K<QRadioButton>("RadioButton13")->setChecked(true);
        EXPECT_TRUE(zapytano);
        EXPECT_TRUE(o.K<QRadioButton>("RadioButton12")->isChecked());
        EXPECT_FALSE(o.K("ComboBox9")->isHidden());
    }
    const QString kraj = climate::FolderKlimatuUzytkownika() + "/POLSKA";
    ASSERT_TRUE(QDir().mkpath(kraj));
    QFile(kraj + "/WARSZAWA.txt").open(QIODevice::WriteOnly);
    QDir().mkpath(climate::FolderKlimatuUzytkownika() + "/NIEMCY");
    {
        Okno o;
        CisnienieZKlimatu21 = true;
        o.K<QRadioButton>("RadioButton13")->setChecked(true);
        EXPECT_TRUE(o.K("ComboBox9")->isHidden());
        EXPECT_TRUE(o.K("Label322")->isHidden());
        auto* kraje = o.K<QComboBox>("ComboBox6");
        EXPECT_EQ(kraje->count(), 2);
        EXPECT_FALSE(o.E(374)->isReadOnly());
        kraje->setCurrentIndex(kraje->findText("POLSKA"));
        o.w->ComboBox6Change();
        EXPECT_EQ(o.K<QComboBox>("ComboBox1")->itemText(0), "WARSZAWA");
        EXPECT_GT(o.w->WywolaniaOdswiezInfoCO2, 0);
        // A country text that leads out of the package lists no cities.
        kraje->setEditText("../POLSKA");
        o.w->ComboBox6Change();
        EXPECT_EQ(o.K<QComboBox>("ComboBox1")->count(), 0);
    }
    TFormPobierzKlimat::Pytanie = [](const QString&, const QString&) { return false; };
}

TEST(OknoKZE, EnergySourcesWriteTheirFactors)
{
    Okno o;
    WskaznikiKrajow.clear();
    ASSERT_TRUE(ParsujWskaznikiCSV("Entity,Code,Year,co2_intensity\nPoland,POL,2023,614.52\n"));
    auto* grzanie = o.K<QComboBox>("ComboBox2");
    auto* chlodzenie = o.K<QComboBox>("ComboBox3");
    EXPECT_EQ(grzanie->count(), 19);
    EXPECT_EQ(chlodzenie->count(), 20);
    EXPECT_EQ(grzanie->currentText(), "WYBIERZ");
    o.w->ComboBox2Change(1);
    EXPECT_EQ(o.T(376), "235,8");
    o.w->ComboBox3Change(kIndeksSieci);
    EXPECT_EQ(o.T(377), "337,93");  // no country chosen
    EXPECT_TRUE(o.K<QLabel>("EtykietaZrodlaCO2")->text().startsWith("Wskazniki emisji dla energii elektrycznej: "));
    o.w->ComboBox3Change(19);  // the empty last item
    EXPECT_EQ(o.T(377), "337,93");
    // The grid row follows the country of the climate location.
    o.K<QComboBox>("ComboBox6")->setEditText("POL_Poland");
    o.w->ComboBox3Change(kIndeksSieci);
    EXPECT_EQ(o.T(377), "614,52");
    EXPECT_TRUE(o.K<QLabel>("EtykietaZrodlaCO2")->text().endsWith("Poland 2023: 614,52 g CO₂/kWh"));
    // Typing into a list chooses nothing: "0".
    QTest::keyClicks(o.K<QComboBox>("ComboBox5")->lineEdit(), "x");
    EXPECT_EQ(o.T(379), "0");
    WskaznikiKrajow.clear();
}

// The pickers and the balance against a fixture repository.
class OknoRepozytorium : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        const QString www = dir->filePath("www");
        const QString kraj = www + "/WMO_Region_6_Europe/POL_Poland/";
        QDir().mkpath(kraj);
        QDir().mkpath(www + "/WMO_Region_1_Africa");
        QFile f(www + "/WMO_Region_6_Europe/default.html");
        f.open(QIODevice::WriteOnly);
        f.write("<a href=\"POL_Poland/index.html\">P</a><a href=\"DEU_Germany/index.html\">D</a>");
        f.close();
        QFile s(kraj + "index.html");
        s.open(QIODevice::WriteOnly);
        s.write("<a href=\"POL_WA_Warszawa.123750_TMY3.zip\"><a href=\"POL_KR_Krakow.125660_TMY3.zip\">"
                "<a href=\"POL_XX_Krakow.125660_TMY3.zip\">");
        s.close();
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_WA_Warszawa.123750_TMY3.zip",
                                    {{"POL_WA_Warszawa.123750_TMY3.epw", epwtest::Rok(8760)}}));
        serwer = new testservers::Serwer;
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, www, QString(), certs, dir->filePath("log")));
    }
    static void TearDownTestSuite()
    {
        delete serwer;
        delete certs;
        delete dir;
    }
    void SetUp() override
    {
        cache = std::make_unique<QTemporaryDir>();
        epwtest::PodepnijRepozytorium(*cache, *certs, *serwer);
        energytest::ResetujWspolne();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    void TearDown() override
    {
        epwtest::OdepnijRepozytorium();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    static void Wybierz(QComboBox* c, int i, const std::function<void()>& zmiana)
    {
        c->setCurrentIndex(i);
        zmiana();
    }
    // A heater-only unit over 1 January, every day and hour ticked.
    static void UstawDzienGrzania(Okno& o)
    {
        energytest::UstawPelneDane(o.w->Model);
        o.w->Model.SetCheckBox(15, true);
        for (int d = 1; d <= 7; ++d) {
            o.K<QCheckBox>(QStringLiteral("CheckBox%1").arg(d))->setChecked(true);
            o.w->ZaznaczWszystkie(d)->setChecked(true);
        }
        o.E(5)->setText("01");
        o.E(6)->setText("01");
    }
    // Places of a local climate package for Poland, each a year at one
    // temperature and 80 % RH, in the user's climate folder.
    static void ZapiszPakietPolski(std::initializer_list<std::pair<QString, QString>> miejsca)
    {
        const QString folder = climate::FolderKlimatuUzytkownika();
        for (const auto& [miasto, t] : miejsca)
            epwtest::Zapisz(folder + "/POLSKA/" + miasto + ".txt",
                            pakiettest::Plik(pakiettest::Rok(t, QStringLiteral("80")), "POLSKA"));
    }
    // A heating day on the local package's place `miasto`; the place picker.
    static QComboBox* DzienGrzaniaWPakiecie(Okno& o, const QString& miasto)
    {
        UstawDzienGrzania(o);
        o.K<QRadioButton>("RadioButton13")->setChecked(true);
        auto* kraje = o.K<QComboBox>("ComboBox6");
        Wybierz(kraje, kraje->findText("POLSKA"), [&] { o.w->ComboBox6Change(); });
        auto* miasta = o.K<QComboBox>("ComboBox1");
        Wybierz(miasta, miasta->findText(miasto), [&] { o.w->ComboBox1Change(); });
        return miasta;
    }
    // Waits for the balance started by the button.
    static void Czekaj(Okno& o)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !o.w->ObliczeniaTrwaja(); }, 60000));
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
    std::unique_ptr<QTemporaryDir> cache;
};

TEST_F(OknoRepozytorium, RegionCountryAndStationPickers)
{
    Okno o;
    auto* region = o.K<QComboBox>("ComboBox9");
    auto* kraje = o.K<QComboBox>("ComboBox6");
    auto* stacje = o.K<QComboBox>("ComboBox1");
    ASSERT_EQ(region->count(), 7);
    EXPECT_EQ(region->itemText(5), QString::fromUtf8("Europa (Region 6)"));
    KlimatWczytany = true;
    Wybierz(region, 5, [&] { o.w->ComboBox9Change(); });
    EXPECT_FALSE(KlimatWczytany);
    EXPECT_EQ(kraje->count(), 2);
    EXPECT_EQ(kraje->itemText(0), "POL Poland");
    EXPECT_EQ(kraje->currentIndex(), -1);
    Wybierz(kraje, 0, [&] { o.w->ComboBox6Change(); });
    // Ordered by the cleaned names; equal names together, by their link index.
    EXPECT_EQ(stacje->count(), 3);
    EXPECT_EQ(stacje->itemText(0), "POL_KR_Krakow.125660_TMY3");
    EXPECT_EQ(stacje->itemText(1), "POL_XX_Krakow.125660_TMY3");
    EXPECT_EQ(stacje->itemText(2), "POL_WA_Warszawa.123750_TMY3");
    ASSERT_TRUE(LinkiStacjiEPW21);
    EXPECT_TRUE(LinkiStacjiEPW21->at(2).endsWith("/POL_Poland/POL_WA_Warszawa.123750_TMY3.zip"));
    const int odswiezenia = o.w->WywolaniaOdswiezInfoCO2;
    EXPECT_GT(odswiezenia, 0);
    EXPECT_TRUE(o.komunikaty.isEmpty());

    // A country page that fails: 2421, an empty station picker, no common tail.
    Wybierz(kraje, 1, [&] { o.w->ComboBox6Change(); });
    EXPECT_EQ(o.komunikaty, QList<int>{2421});
    EXPECT_EQ(stacje->count(), 0);
    EXPECT_EQ(o.w->WywolaniaOdswiezInfoCO2, odswiezenia);

    // A region page that fails: 2440 and empty pickers.
    Wybierz(region, 0, [&] { o.w->ComboBox9Change(); });
    EXPECT_EQ(o.komunikaty, (QList<int>{2421, 2440}));
    EXPECT_EQ(kraje->count(), 0);
    EXPECT_EQ(stacje->count(), 0);

    // In English the regions are English; a language change keeps the choice.
    core::InterfaceState::instance().setLanguageNumber(2);
    o.w->WypelnijRegiony21();
    EXPECT_EQ(region->itemText(5), "Europe (Region 6)");
    EXPECT_EQ(region->currentIndex(), 0);
}

TEST_F(OknoRepozytorium, TheBalanceLoadsTheStationOffTheUiThread)
{
    Okno o;
    UstawDzienGrzania(o);
    auto* stacje = o.K<QComboBox>("ComboBox1");

    // No station chosen: the run stops after box 2452.
    o.Klik("Button1");
    Czekaj(o);
    EXPECT_EQ(o.komunikaty, QList<int>{2452});
    EXPECT_FALSE(WynikiGotowe);

    Wybierz(o.K<QComboBox>("ComboBox9"), 5, [&] { o.w->ComboBox9Change(); });
    Wybierz(o.K<QComboBox>("ComboBox6"), 0, [&] { o.w->ComboBox6Change(); });
    Wybierz(stacje, 2, [&] { o.w->ComboBox1Change(); });
    EXPECT_EQ(o.K<QLabel>("Label166")->text(), "POL_WA_Warszawa.123750_TMY3");
    o.komunikaty.clear();
    o.Klik("Button1");
    EXPECT_TRUE(o.w->ObliczeniaTrwaja());
    Czekaj(o);
    EXPECT_TRUE(o.komunikaty.isEmpty()) << o.komunikaty.value(0);
    EXPECT_TRUE(WynikiGotowe);
    EXPECT_EQ(IleGodzinKlimatu21, kGodzinRoku);
    EXPECT_TRUE(o.E(374)->isReadOnly());
    EXPECT_EQ(o.T(374), "101325");
    EXPECT_EQ(o.E(374)->toolTip(), QString("Cisnienie pobierane z pliku klimatycznego, godzina po godzinie."));

    // A cancelled run ends without results.
    WynikiGotowe = false;
    o.E(6)->setText("12");
    o.E(5)->setText("31");
    o.Klik("Button1");
    o.w->findChild<QProgressDialog*>("PostepObliczen21")->findChild<QPushButton*>()->click();
    Czekaj(o);
    EXPECT_FALSE(WynikiGotowe);
    EXPECT_TRUE(o.komunikaty.isEmpty());
}

// A year of the local package runs on the worker as a station's does, and a
// cancelled run leaves the year and results of the run before it.
TEST_F(OknoRepozytorium, TheBalanceReadsTheLocalPackageAndACancelKeepsTheOldResults)
{
    ZapiszPakietPolski({{"WARSZAWA", "0"}, {"ZAKOPANE", "-15"}});
    Okno o;
    auto* miasta = DzienGrzaniaWPakiecie(o, "WARSZAWA");
    o.Klik("Button1");
    Czekaj(o);
    EXPECT_TRUE(o.komunikaty.isEmpty()) << o.komunikaty.value(0);
    EXPECT_TRUE(WynikiGotowe);
    EXPECT_EQ(IleGodzinKlimatu21, kGodzinRoku);
    EXPECT_EQ(LokalizacjaKlimatu21, QStringLiteral("WARSZAWA, POLSKA"));
    const double EhU = SumyRoczne21.EhU;
    EXPECT_GT(EhU, 0);
    // The results on screen: the group's heat line and the pies.
    const QString Eh = o.K<QLabel>("Label71")->text();
    EXPECT_NE(Eh, QStringLiteral("0"));
    EXPECT_EQ(o.w->GroupBox3->findChild<QLabel*>("Label71"), o.K<QLabel>("Label71"));
    auto* pierwszy = o.K<TWykresKolowy>("Chart1");
    ASSERT_EQ(pierwszy->Seria().size(), 4);
    EXPECT_DOUBLE_EQ(pierwszy->Seria()[0].Wartosc, EhU);

    // A colder place over the whole year, cancelled from the progress dialog.
    Wybierz(miasta, miasta->findText("ZAKOPANE"), [&] { o.w->ComboBox1Change(); });
    o.E(6)->setText("12");
    o.E(5)->setText("31");
    o.Klik("Button1");
    o.w->findChild<QProgressDialog*>("PostepObliczen21")->findChild<QPushButton*>()->click();
    Czekaj(o);
    EXPECT_TRUE(o.komunikaty.isEmpty());
    EXPECT_TRUE(WynikiGotowe);
    EXPECT_DOUBLE_EQ(SumyRoczne21.EhU, EhU);
    EXPECT_EQ(LokalizacjaKlimatu21, QStringLiteral("WARSZAWA, POLSKA"));
    EXPECT_EQ(o.K<QLabel>("Label71")->text(), Eh);
    EXPECT_DOUBLE_EQ(pierwszy->Seria()[0].Wartosc, EhU);
    EXPECT_DOUBLE_EQ(GodzinyKlimatu21[1].T, 0);
}

// A run that ends at once, after a run whose progress the dialog showed: once
// the run has ended the progress dialog is gone, and it does not come back on
// its own.
TEST_F(OknoRepozytorium, AQuickRunAfterAFullOneLeavesNoProgressDialog)
{
    ZapiszPakietPolski({{"WARSZAWA", "0"}});
    Okno o;
    auto* miasta = DzienGrzaniaWPakiecie(o, "WARSZAWA");
    o.Klik("Button1");
    Czekaj(o);
    ASSERT_TRUE(WynikiGotowe);
    auto* postep = o.w->findChild<QProgressDialog*>("PostepObliczen21");
    ASSERT_NE(postep, nullptr);
    EXPECT_FALSE(postep->isVisible());

    // No place chosen: the run stops at its first check.
    Wybierz(miasta, -1, [&] { o.w->ComboBox1Change(); });
    o.komunikaty.clear();
    o.Klik("Button1");
    Czekaj(o);
    EXPECT_FALSE(o.komunikaty.isEmpty());
    QTest::qWait(100);  // past the dialog's own show timer
    EXPECT_FALSE(postep->isVisible());
}

TEST(OknoKZE, AirflowSummaryAndSite)
{
    Okno o;
    o.Wpisz(27, "30");
    EXPECT_EQ(o.T(28), "700");
    EXPECT_DOUBLE_EQ(UdzialRecyrkulacji, 0.3);
    EXPECT_EQ(o.K<QLabel>("Label320")->text(), QString("Voa=700m³/h"));
    EXPECT_EQ(o.K<QLabel>("Label309")->text(), QString("Vrec=300m³/h"));
    EXPECT_TRUE(o.komunikaty.isEmpty());

    o.E(1)->setText("500");
    o.komunikaty.clear();
    o.Wpisz(27, "60");
    EXPECT_EQ(o.T(28), "-100");
    EXPECT_TRUE(o.komunikaty.contains(1652));
    EXPECT_EQ(o.K<QLabel>("Label320")->text(), QString("Voa=440m³/h"));  // from "6", before the "0"

    // An emptied supply field: the conversion error.
    o.komunikaty.clear();
    o.E(1)->clear();
    EXPECT_EQ(o.komunikaty, QList<int>{0});

    CisnienieObliczen = 1;
    o.Wpisz(375, "1000");
    EXPECT_NEAR(CisnienieObliczen, 90093.27, 0.005);
    EXPECT_EQ(o.T(374), "90093");
    o.Wpisz(374, "90000");
    EXPECT_EQ(o.T(375), "1008,9");
    EXPECT_NEAR(CisnienieObliczen, 90093.27, 0.005);
}
// --- The system scheme ------------------------------------------------------------

namespace {

// The window with its curve and component chart windows; modal windows and
// links recorded instead of shown.
struct OknoSchematu : Okno {
    OknoSchematu()
    {
        Form41 = &f41;
        Form42 = &f42;
        Form44 = &f44;
        TForm21::PokazModalnie = [this](QDialog* d) {
            pokazane << d->objectName();
            if (d == &f44) f44.FormActivate();
        };
        TForm21::OtworzAdres = [this](const QUrl& u) { otwarte << u.toString(); };
        TForm21::Komunikat = [this](QWidget*, const TKomunikat& k) {
            komunikaty << k.Linie.value(0);
            pokazane << QStringLiteral("box%1").arg(k.Linie.value(0));
            edit2PrzyOknie = E(2)->isEnabled();
        };
    }
    ~OknoSchematu()
    {
        w.reset();
        Form41 = nullptr;
        Form42 = nullptr;
        Form44 = nullptr;
        TForm21::PokazModalnie = [](QDialog* d) { d->exec(); };
        TForm21::OtworzAdres = nullptr;
    }
    QCheckBox* Box(int n) const { return K<QCheckBox>(QStringLiteral("CheckBox%1").arg(n)); }
    bool Widac(const QString& nazwa) const { return K(nazwa)->isVisibleTo(w.get()); }
    int Top(const QString& nazwa) const { return K(nazwa)->y(); }
    QString Podpis(const QString& nazwa) const { return K<QLabel>(nazwa)->text(); }
    TForm41 f41;
    TForm42 f42;
    TForm44 f44;
    QStringList pokazane, otwarte;
    bool edit2PrzyOknie = true;
};

}  // namespace

TEST(SchematKZE, CoolerReheaterAndHeatingGroup)
{
    OknoSchematu o;
    EXPECT_TRUE(o.Widac("Edit380"));
    EXPECT_EQ(o.w->ObrazSchematu(9), "cc1.bmp");
    o.Box(16)->click();  // CC off: DR follows, its fields go
    EXPECT_FALSE(o.Box(30)->isChecked());
    EXPECT_FALSE(o.Widac("Edit380"));
    EXPECT_FALSE(o.Widac("GroupBox13"));
    EXPECT_FALSE(o.Widac("Edit8"));
    EXPECT_FALSE(o.E(13)->isEnabled());
    EXPECT_EQ(o.w->ObrazSchematu(9), "sarrow.bmp");
    EXPECT_EQ(o.w->ObrazSchematu(10), "sarrow.bmp");
    o.Box(30)->click();  // DR cannot stay ticked without CC
    EXPECT_FALSE(o.Box(30)->isChecked());
    EXPECT_FALSE(o.Widac("Edit388"));

    o.Box(16)->click();
    o.Box(30)->click();
    o.Box(15)->click();  // HC off, DR on: the heating results and the two fields stay
    EXPECT_FALSE(o.Widac("Edit22"));
    EXPECT_TRUE(o.E(22)->isEnabled());
    EXPECT_TRUE(o.E(10)->isEnabled());
    EXPECT_FALSE(o.E(2)->isEnabled());
    EXPECT_TRUE(o.Widac("Label71"));
    o.Box(30)->click();
    o.Box(36)->click();  // and AF alone keeps them too
    EXPECT_FALSE(o.Widac("Label71"));
    EXPECT_FALSE(o.E(22)->isEnabled());

    o.Box(18)->click();  // SF off, RF on: the fan results and price stay
    EXPECT_FALSE(o.Widac("Edit1"));
    EXPECT_TRUE(o.Widac("Label110"));
    EXPECT_TRUE(o.E(19)->isEnabled());
    o.Box(19)->click();
    EXPECT_FALSE(o.Widac("Label110"));
    EXPECT_FALSE(o.E(19)->isEnabled());
    EXPECT_EQ(o.w->ObrazSchematu(6), "rarrow.bmp");
    EXPECT_TRUE(o.komunikaty.isEmpty());
}

TEST(SchematKZE, HeatRecoveryOffAndExchangerTypes)
{
    OknoSchematu o;
    const struct {
        const char* radio;
        int l320;
        const char *l341, *obraz2;
    } typy[] = {{"RadioButton6", 165, "EHA", "rek2.bmp"}, {"RadioButton7", 165, "EHA", "rek3.bmp"},
                {"RadioButton5", 38, "OA", "rek1.bmp"}};
    for (const auto& t : typy) {
        o.Klik(t.radio);
        EXPECT_EQ(o.Top("Label320"), t.l320) << t.radio;
        EXPECT_EQ(o.Podpis("Label341"), t.l341) << t.radio;
        EXPECT_EQ(o.w->ObrazSchematu(2), t.obraz2) << t.radio;
    }
    // Moisture recovery: R → CF gives "0" and locks it, back to R unlocks it with "0".
    o.Klik("RadioButton6");
    o.Wpisz(15, "25");
    o.Klik("RadioButton5");
    EXPECT_EQ(o.T(15), "0");
    EXPECT_FALSE(o.E(15)->isEnabled());
    o.Klik("RadioButton6");
    EXPECT_EQ(o.T(15), "0");
    EXPECT_TRUE(o.E(15)->isEnabled());

    o.Klik("RadioButton5");
    o.Box(35)->click();  // HR off: AF goes, the scheme without recovery
    EXPECT_FALSE(o.Box(36)->isChecked());
    EXPECT_EQ(o.Podpis("Label341"), "EHA");
    EXPECT_EQ(o.Podpis("Label342"), "OA");
    EXPECT_EQ(o.Top("Label320"), 165);
    EXPECT_EQ(o.Top("Label321"), 38);
    EXPECT_EQ(o.Top("Label339"), 131);
    EXPECT_EQ(o.Top("Label340"), 75);
    EXPECT_EQ(o.Top("Image15"), 110);
    EXPECT_EQ(o.w->ObrazSchematu(2), "srarrow.bmp");
    EXPECT_EQ(o.w->ObrazSchematu(15), "sarrow.bmp");
    EXPECT_FALSE(o.Widac("Edit7"));
    o.Box(36)->click();  // AF cannot stay ticked without HR
    EXPECT_FALSE(o.Box(36)->isChecked());
}

TEST(SchematKZE, MissingPicturesLeaveTheirPlaceEmpty)
{
    QTemporaryDir pusty;
    qputenv("VYGRAF_DATA", pusty.path().toUtf8());
    {
        OknoSchematu o;
        o.Box(35)->click();
        EXPECT_FALSE(o.Box(36)->isChecked());
        EXPECT_EQ(o.Podpis("Label341"), "EHA");
        EXPECT_EQ(o.Top("Label320"), 165);
        EXPECT_EQ(o.w->ObrazSchematu(2), "");
        EXPECT_TRUE(o.K<QLabel>("Image2")->pixmap().isNull());
    }
    qunsetenv("VYGRAF_DATA");
}

TEST(SchematKZE, BetaChartButtons)
{
    OknoSchematu o;
    for (int n : PrzyciskiWykresu()) EXPECT_TRUE(o.K(QStringLiteral("BitBtn%1").arg(n))->isHidden()) << n;
    o.Box(41)->click();
    EXPECT_EQ(o.komunikaty, QList<int>{1647});
    EXPECT_TRUE(o.Widac("BitBtn7"));
    EXPECT_TRUE(o.Widac("BitBtn11"));
    EXPECT_TRUE(o.Widac("BitBtn9"));
    EXPECT_FALSE(o.Widac("BitBtn17"));  // AC is not ticked
    o.Box(20)->click();
    EXPECT_TRUE(o.Widac("BitBtn17"));
    o.Box(23)->click();  // MA off hides its button
    EXPECT_FALSE(o.Widac("BitBtn9"));

    // Each button gives the component chart window its mode.
    const std::pair<int, int> tryby[] = {{7, 0}, {16, 1}, {8, 2}, {10, 4}, {11, 5}, {12, 6}, {13, 7}, {15, 8}, {17, 9}};
    for (const auto& [przycisk, tryb] : tryby) {
        o.pokazane.clear();
        o.Klik(QStringLiteral("BitBtn%1").arg(przycisk));
        EXPECT_EQ(TrybWykresuSkladnika, tryb) << przycisk;
        EXPECT_EQ(o.f44.Tryb, tryb) << przycisk;
        EXPECT_EQ(o.pokazane, QStringList{"Form44"}) << przycisk;
    }
    o.Box(41)->click();
    EXPECT_EQ(o.komunikaty, (QList<int>{1647, 1647}));
    for (int n : PrzyciskiWykresu()) EXPECT_FALSE(o.Widac(QStringLiteral("BitBtn%1").arg(n))) << n;
}

TEST(SchematKZE, ModesCurvesMixingAndUpDowns)
{
    OknoSchematu o;
    // VAV: its box on every click, also when already selected; CAV none.
    o.Klik("RadioButton2");
    o.Klik("RadioButton2");
    o.Klik("RadioButton1");
    EXPECT_EQ(o.komunikaty, (QList<int>{1389, 1389}));

    // A supply temperature from its curve: the field off before the box, then the window.
    o.pokazane.clear();
    o.Box(21)->click();
    EXPECT_FALSE(o.edit2PrzyOknie);
    EXPECT_EQ(o.pokazane, (QStringList{"box1382", "Form41"}));
    o.Box(21)->click();
    EXPECT_TRUE(o.E(2)->isEnabled());
    o.Box(22)->click();
    EXPECT_FALSE(o.E(8)->isEnabled());
    EXPECT_EQ(o.pokazane, (QStringList{"box1382", "Form41", "box1383", "Form42"}));

    // The mixing chamber off: no recirculation, the last run's nominal supply airflow.
    WejscieBilansu21.VsNom = 0;
    o.Wpisz(27, "30");
    o.Box(23)->click();
    EXPECT_EQ(o.T(27), "0");
    EXPECT_FALSE(o.E(27)->isEnabled());
    EXPECT_EQ(o.T(28), "0");  // before any run
    EXPECT_EQ(o.w->ObrazSchematu(5), "srarrow.bmp");
    EXPECT_FALSE(o.Widac("Label309"));
    o.Box(23)->click();
    WejscieBilansu21.VsNom = 1250;
    o.Wpisz(27, "30");
    o.Box(23)->click();
    EXPECT_EQ(o.T(28), "1250");
    o.Box(23)->click();  // on again: both stay
    EXPECT_EQ(o.T(27), "0");
    EXPECT_EQ(o.T(28), "1250");
    EXPECT_TRUE(o.E(27)->isEnabled());
    EXPECT_EQ(o.w->ObrazSchematu(5), "rec.bmp");
    WejscieBilansu21.VsNom = 0;

    // Dehumidification: the chosen mode's field.
    EXPECT_FALSE(o.E(380)->isEnabled());
    o.Klik("RadioButton10");
    EXPECT_TRUE(o.E(380)->isEnabled());
    EXPECT_FALSE(o.E(388)->isEnabled());

    // The percentage up-downs write whole numbers.
    const std::tuple<int, int, int, const char*> kroki[] = {
        {5, 7, 1, "81"}, {6, 12, -1, "69"}, {8, 25, 1, "81"}, {9, 18, -1, "64"}, {10, 21, 1, "66"}};
    for (const auto& [u, e, krok, tekst] : kroki) {
        o.w->UpDown[u]->Klik(krok);
        EXPECT_EQ(o.T(e), tekst) << u;
    }
    // The recirculation up-down steps the share and updates the summary.
    o.w->UpDown[11]->SetPosition(29);
    o.w->UpDown[11]->Klik(1);
    EXPECT_EQ(o.T(27), "30");
    EXPECT_EQ(o.K<QLabel>("Label309")->text(), QString("Vrec=300m³/h"));

    // The end of heating and the start of cooling reach the curve windows as typed.
    o.Wpisz(22, "12.5");
    EXPECT_EQ(o.T(22), "12,5");
    EXPECT_EQ(o.f41.Edit[26]->text(), "12,5");
    EXPECT_EQ(o.f41.Edit[11]->text(), "12,5");
    o.Wpisz(9, "21");
    EXPECT_EQ(o.f42.Edit[26]->text(), "21");
    EXPECT_EQ(o.f42.Edit[11]->text(), "21");
}

TEST(SchematKZE, HelpVideoTourAndLogos)
{
    OknoSchematu o;
    const auto sonda = TForm21::SondaInternetu21;
    const auto ftp = TForm21::PobierzPlikFTP21;
    bool polaczenie = false;
    QString lista;
    QString lokalny;
    TForm21::SondaInternetu21 = [&] { return polaczenie; };
    TForm21::PobierzPlikFTP21 = [&](const QString& zdalny, const QString& plik) {
        EXPECT_TRUE(zdalny.startsWith("/Linki/link_Youtube"));
        lokalny = plik;
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        f.write(lista.toUtf8());
        return true;
    };
    o.Klik("BitBtn3");  // no connection
    EXPECT_EQ(o.komunikaty, QList<int>{296});
    EXPECT_TRUE(lokalny.isEmpty());

    polaczenie = true;
    lista = "1\n2\n3\nhttps://example.org/kze\n5\n";
    o.Klik("BitBtn3");
    EXPECT_EQ(o.otwarte, QStringList{"https://example.org/kze"});
    EXPECT_TRUE(lokalny.startsWith(platform::KatalogTemp()));
    EXPECT_FALSE(QFile::exists(lokalny));
    for (const char* zla : {"1\n2\n3\n\n", "1\n2\n3\nfile:///etc/passwd\n"}) {
        lista = zla;
        o.komunikaty.clear();
        o.Klik("BitBtn3");
        EXPECT_EQ(o.komunikaty, QList<int>{296}) << zla;
        EXPECT_EQ(o.otwarte.size(), 1) << zla;
    }
    TForm21::SondaInternetu21 = sonda;
    TForm21::PobierzPlikFTP21 = ftp;

    if (o.w->Samouczek21) o.w->ZamknijSamouczek21();
    o.Klik("SpeedButton15");
    ASSERT_TRUE(o.w->Samouczek21);
    EXPECT_EQ(o.w->Samouczek21->Krok(), 1);
    o.w->ZamknijSamouczek21();

    o.otwarte.clear();
    QTest::mouseClick(o.K("Image3"), Qt::LeftButton);
    QTest::mouseClick(o.K("Image4"), Qt::LeftButton);
    ASSERT_EQ(o.otwarte.size(), 2);
    for (const QString& u : o.otwarte) EXPECT_TRUE(u.startsWith("https://")) << u.toStdString();
}

TEST(WynikiKZE, CurrencyLabelsFollowTheCountry)
{
    Okno o;
    auto* kraj = o.K<QComboBox>("ComboBox6");
    const auto waluty = [&] {
        QStringList l;
        for (int n : kEtykietyWaluty) l << o.K<QLabel>(QStringLiteral("Label%1").arg(n))->text();
        return l;
    };
    EXPECT_EQ(waluty(), QStringList(13, QStringLiteral("XXX")));
    // A price's currency stands beside its own unit.
    for (int pole : {10, 11, 16, 19, 387, 386, 26}) {
        QLabel* kod = o.K<QLabel>(QStringLiteral("Label%1").arg(EtykietaWalutyCeny(pole)));
        QStringList obok;
        for (QLabel* l : kod->parentWidget()->findChildren<QLabel*>())
            if (l != kod) obok << l->text();
        EXPECT_EQ(obok, QStringList{pole == 26 ? QStringLiteral("/m³") : QStringLiteral("/kWh")}) << pole;
    }
    const std::pair<const char*, const char*> wiersze[] = {
        {"POLAND", "PLN"}, {"united_kingdom.", "GBP"}, {"ATLANTIS", "GBP"}, {"POL Poland", "PLN"}, {"POL_Poland", "PLN"}};
    for (const auto& [tekst, kod] : wiersze) {
        kraj->setEditText(QString::fromLatin1(tekst));
        o.w->UstawWaluteKraju();
        EXPECT_EQ(waluty(), QStringList(13, QString::fromLatin1(kod))) << tekst;
    }
}

TEST(WynikiKZE, PiesDrawEvenWithoutValuesAndRenderAtTheirSize)
{
    Okno o;
    for (TSeriaKolowa& s : WykresyKolowe21) {
        s.clear();
        for (int i = 0; i < 4; ++i) s << TPunktKolowy{QStringLiteral("p%1").arg(i), 0xFF0000, 0};
    }
    o.w->PokazWykresyKolowe();
    auto* wykres = o.K<TWykresKolowy>("Chart1");
    wykres->resize(320, 200);
    const auto czerwone = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return n;
    };
    QImage pusty = wykres->Obraz();
    EXPECT_EQ(pusty.size(), QSize(320, 200));
    const int legenda = czerwone(pusty);  // the legend's squares only
    EXPECT_GT(legenda, 0);

    WykresyKolowe21[0][0].Wartosc = 3;
    WykresyKolowe21[0][1] = TPunktKolowy{QStringLiteral("b"), 0x0000FF, 1};
    o.w->PokazWykresyKolowe();
    const QImage pelny = wykres->Obraz();
    EXPECT_GT(czerwone(pelny), legenda + 1000);  // three quarters of the disc
    for (TSeriaKolowa& s : WykresyKolowe21) s.clear();
}

TEST(WykresRocznyKZE, PlotAreaAndSeriesInTableOrder)
{
    Okno o;
    energytest::UstawKlimat(5, 50);
    WynikiGotowe = true;
    UstawCalyRok();
    for (int b : {15, 16, 17, 18, 19, 20, 30, 36}) o.K<QCheckBox>(QStringLiteral("CheckBox%1").arg(b))->setChecked(false);
    for (int b : {15, 16, 18}) o.K<QCheckBox>(QStringLiteral("CheckBox%1").arg(b))->setChecked(true);
    auto* wykres = o.K<QCustomPlot>("Image1");
    wykres->resize(900, 400);
    o.w->OdswiezWykresRoczny();
    EXPECT_EQ(wykres->axisRect()->rect(), QRect(66, 26, 760, 318));
    // Band (lowest, highest), middle line, then Eh(u), Ec(u), Ef(u) and ECO2.
    ASSERT_EQ(wykres->graphCount(), 7);
    const QRgb kolory[] = {0xFFE6463C, 0xFF005AC0, 0xFF404040, 0xFFDFD502};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wykres->graph(3 + i)->pen().color().rgba(), kolory[i]) << i;
    EXPECT_EQ(wykres->graph(0)->dataCount(), 760);
    EXPECT_EQ(o.w->Model.Label[23], QStringLiteral("5"));

    // Without results the chart shows its notice and no graph.
    WynikiGotowe = false;
    o.w->OdswiezWykresRoczny();
    EXPECT_EQ(wykres->graphCount(), 0);
    ASSERT_EQ(wykres->itemCount(), 1);
    energytest::ResetujWspolne();
}
