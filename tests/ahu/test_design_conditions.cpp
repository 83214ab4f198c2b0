// The AHU selection window's design conditions and plot, offscreen: the season
// buttons and their items, the region → country → station cascade against a
// fixture repository on a local HTTPS server, and "draw on the chart" with its guard.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "../climate/epw_repository_server.h"
#include "../climate/epw_fixture.h"
#include "../climate/fixture_files.h"
#include "ahu/chart_plot.h"
#include "ahu/selection_window_logic.h"
#include "ahu/ui/ahu_windows.h"
#include "chart/chart_document.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "platform/net/net.h"
#include "platform_archive/zip_maker.h"
#include "test_servers.h"

namespace ahu::test {
namespace {

using epwtest::Zapisz;

using epwtest::Szum;

// The certificates, the web root and the server are built once and shared by the three tests,
// because starting a server is slow and the tests only read from it. The cache folder, the window
// and the list of messages belong to a single test. The window logic also works on globals, so
// SetUp and TearDown put those back by hand.
class WarunkiKCW : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        const QString www = dir->filePath("www");
        const QString kraj = www + "/WMO_Region_6_Europe/POL_Poland/";
        // The order of the links fixes the country indices used later: Poland is 0, the Czech
        // Republic is 1. The second country has no folder here, so a test can check its name but
        // cannot choose it.
        Zapisz(www + "/WMO_Region_6_Europe/default.html",
               "<html><a href=\"POL_Poland/index.html\">Poland</a><a href=\"CZE_Czech_Republic/index.html\">x</a>");
        // The page order is deliberately not alphabetical, so that the sorting of the station list
        // can be seen.
        Zapisz(kraj + "index.html", "<a href=\"POL_WA_Warszawa.123750_TMY3.zip\"><a href=\"POL_BezEPW.zip\">"
                                    "<a href=\"POL_KR_Krakow.125660_TMY3.zip\">");
        // Coldest hour -12.5 C (twice: the first at 60 %), the largest enthalpy at 31 C.
        QByteArray rok = epwtest::Naglowek();
        // 8760 hours are 365 days of 24. Blocks of 744 hours (31 days) stand for months, so i =
        // 5000 falls in month 7, day 23, hour 9, and month 12 gets the remaining 24 days.
        for (int i = 0; i < 8760; ++i) {
            QString t = QStringLiteral("5.0"), rh = QStringLiteral("50");
            // The comma operator keeps both assignments under the if. Hours 100 and 200 tie on
            // temperature and differ in humidity, which shows which of them is taken as the
            // coldest.
            if (i == 100) t = "-12.5", rh = "60";
            if (i == 200) t = "-12.5", rh = "80";
            if (i == 5000) t = "31.0", rh = "55";
            rok += epwtest::Wiersz(1 + (i / 744) % 12, 1 + (i / 24) % 31, 1 + i % 24, t, rh, "101325");
        }
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_WA_Warszawa.123750_TMY3.zip", {{"POL_WA_Warszawa.123750_TMY3.epw", rok}}));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_KR_Krakow.125660_TMY3.zip", {{"POL_KR_Krakow.125660_TMY3.epw", rok}}));
        // An intact archive with no .epw entry inside, for the failure path of the cascade test.
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_BezEPW.zip", {{"opis.txt", Szum(3000)}}));
        Zapisz(dir->filePath("routes.json"), QJsonDocument(QJsonObject{}).toJson());
        serwer = new testservers::Serwer;
        // The server needs the pages and the certificates on disk, so it starts last.
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, www, dir->filePath("routes.json"), certs, dir->filePath("log")));
    }
    static void TearDownTestSuite()
    {
        // The server goes before the folder it serves from. After a failed setup some pointers are
        // still null, and deleting null does nothing.
        delete serwer;
        delete certs;
        delete dir;
    }
    void SetUp() override
    {
        // A new cache for each test, so that a station fetched by one test cannot spare another
        // its request.
        cache = std::make_unique<QTemporaryDir>();
        epwtest::PodepnijRepozytorium(*cache, *certs, *serwer);
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        energy::CisnienieObliczen = 101325;
        CisnienieBarometryczne = 101325;
        KlimatZDanychKCW = false;
        PlikEPWKCW.clear();
        WyczyscTabeleWykresu();
        // The labels and the window are created with glowne as parent, so TearDown deletes just
        // glowne.
        glowne = new QWidget;
        auto* l18 = new QLabel(QStringLiteral("1013"), glowne);
        l18->setObjectName("Label18");
        auto* i4 = new QLabel(glowne);
        i4->setObjectName("Image4");
        okno = new TForm14(glowne);
        Form14 = okno;
        // Messages are collected instead of shown, so no box waits for a click and the tests can
        // check number, icon and text.
        okno->PokazKomunikat = [this](const TKomunikatKCW& k) { komunikaty.push_back(k); };
        HakiOknaGlownegoKCW = {};
    }
    void TearDown() override
    {
        // The hooks set by the drawing test capture its local variables by reference. Those are
        // gone by now, so the hooks are cleared before the window is destroyed.
        HakiOknaGlownegoKCW = {};
        delete glowne;
        Form14 = nullptr;
        epwtest::OdepnijRepozytorium();
        core::InterfaceState::instance().setUnitSystem(0);
        climate::WyczyscGodzinyEPW();
        WyczyscTabeleWykresu();
    }
    QComboBox* C(const char* n) { return qobject_cast<QComboBox*>(okno->Kontrolka(QLatin1String(n))); }
    QString T(const char* n) { return okno->Kalkulator.M.Text(QLatin1String(n)); }
    // The handler is called directly after the index is set. Choosing the index that is already
    // current therefore runs it too, which the cache check relies on. Any name other than
    // ComboBox4 and ComboBox3 is treated as ComboBox2.
    void Wybierz(const char* combo, int i)
    {
        C(combo)->setCurrentIndex(i);
        if (QLatin1String(combo) == QLatin1String("ComboBox4")) okno->ComboBox4Change();
        else if (QLatin1String(combo) == QLatin1String("ComboBox3")) okno->ComboBox3Change();
        else okno->ComboBox2Change();
    }
    // The count runs over the whole suite's log, so tests compare it with an earlier reading and
    // not with a fixed number.
    int Zapytania() { return serwer->Log().count("\"GET\""); }

    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
    std::unique_ptr<QTemporaryDir> cache;
    QWidget* glowne = nullptr;
    TForm14* okno = nullptr;
    std::vector<TKomunikatKCW> komunikaty;
};

TEST_F(WarunkiKCW, SeasonButtonsAndUserValues)
{
    WynikiKCW.Vs = -1;  // a calculation would overwrite it
    okno->Kalkulator.M.SetRadio(2);
    okno->RadioButton2Click();
    EXPECT_EQ(T("Edit23"), "24");
    EXPECT_EQ(T("Edit25"), "55");
    EXPECT_EQ(WynikiKCW.Vs, -1);
    okno->Kalkulator.M.SetRadio(1);
    okno->RadioButton1Click();
    EXPECT_EQ(T("Edit23"), "20");
    EXPECT_EQ(T("Edit25"), "40");
    // The same button gives 20 in SI and 68 in IP: 20 × 1.8 + 32. The outdoor values below follow
    // suit, -20 °C as -4 and 32 °C as 89,6.
    core::InterfaceState::instance().setUnitSystem(1);
    okno->RadioButton1Click();
    EXPECT_EQ(T("Edit23"), "68");
    okno->DOWOLNE1Click();
    EXPECT_EQ(T("Edit2"), "-4");
    EXPECT_EQ(T("Edit4"), "100");
    okno->DOWOLNE2Click();
    EXPECT_EQ(T("Edit2"), "89,6");
    core::InterfaceState::instance().setUnitSystem(0);
    okno->DOWOLNE2Click();
    EXPECT_EQ(T("Edit2"), "32");
    EXPECT_EQ(T("Edit4"), "50");
    EXPECT_FALSE(okno->Kalkulator.M["ComboBox4"].Enabled);
    EXPECT_TRUE(qobject_cast<QGroupBox*>(okno->Kontrolka("GroupBox13"))->title().endsWith("PODANE  PRZEZ UŻYTKOWNIAKA"));

    // Climate data with no location: the three-line hint, nothing computed.
    WynikiKCW.Vs = -1;
    komunikaty.clear();
    okno->WGMIASTA1Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Tekst.count("\r\n"), 2);
    EXPECT_EQ(WynikiKCW.Vs, -1);
    // The switch to climate data holds even though nothing was computed, and the region list is
    // open again for choosing a location.
    EXPECT_TRUE(KlimatZDanychKCW);
    EXPECT_TRUE(okno->Kalkulator.M["ComboBox4"].Enabled);
}

TEST_F(WarunkiKCW, CascadeFetchesCachesAndReports)
{
    Wybierz("ComboBox4", 5);
    ASSERT_EQ(C("ComboBox3")->count(), 2);
    EXPECT_EQ(C("ComboBox3")->itemText(1), "CZE Czech Republic");
    Wybierz("ComboBox3", 0);
    // Sorted, the list reads POL_BezEPW, POL_KR, POL_WA. Index 2 is therefore Warsaw and index 0
    // the archive without an EPW file.
    ASSERT_EQ(C("ComboBox2")->count(), 3);
    EXPECT_EQ(C("ComboBox2")->itemText(1), "POL_KR_Krakow.125660_TMY3");  // by display name
    EXPECT_EQ(KrajKCW, "POL Poland");

    // The season has to be set before the station is chosen, because it decides which extreme goes
    // into the fields: winter takes the coldest hour.
    okno->Kalkulator.M.SetRadio(1);  // winter
    komunikaty.clear();
    const int przed = Zapytania();
    Wybierz("ComboBox2", 2);
    EXPECT_EQ(Zapytania(), przed + 1);
    EXPECT_EQ(T("Edit2"), "-12,5");
    // Of the two hours at -12.5 °C the earlier one wins, with 60 % and not 80 %.
    EXPECT_EQ(T("Edit4"), "60,0");
    ASSERT_FALSE(komunikaty.empty());
    // The message names both extremes, whatever season is selected.
    EXPECT_TRUE(komunikaty.back().Tekst.contains("-12,5 C  przy 60% RH"));
    EXPECT_TRUE(komunikaty.back().Tekst.contains("31,0 C  przy 55% RH"));
    EXPECT_TRUE(komunikaty.back().Tytul.startsWith("VY GRAF - "));
    EXPECT_EQ(LokalizacjaKCW, "POL_WA_Warszawa.123750_TMY3");
    EXPECT_TRUE(PlikEPWKCW.endsWith("POL_WA_Warszawa.123750_TMY3.epw"));
    // The archive is removed once unpacked; the .epw file is what stays in the cache.
    EXPECT_FALSE(QFile::exists(climate::FolderEPW() + "POL_WA_Warszawa.123750_TMY3.zip"));

    // From the cache: no request.
    Wybierz("ComboBox2", 2);
    EXPECT_EQ(Zapytania(), przed + 1);

    // An archive without an EPW file is deleted and reported; the fields stay.
    komunikaty.clear();
    Wybierz("ComboBox2", 0);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Linia, 2423);
    EXPECT_EQ(komunikaty[0].Ikona, TIkonaKCW::Ostrzezenie);
    EXPECT_FALSE(QFile::exists(climate::FolderEPW() + "POL_BezEPW.zip"));
    EXPECT_EQ(T("Edit2"), "-12,5");

    // A fresh window whose region a project set without its handler: opening the
    // station list rebuilds both lists and selects the names chosen last.
    delete okno;
    okno = new TForm14(glowne);
    okno->PokazKomunikat = [this](const TKomunikatKCW& k) { komunikaty.push_back(k); };
    C("ComboBox4")->setCurrentIndex(5);
    okno->ComboBox2DropDown();
    EXPECT_EQ(C("ComboBox3")->currentText(), "POL Poland");
    // The failed choice of POL_BezEPW did not replace the remembered station.
    EXPECT_EQ(C("ComboBox2")->currentText(), "POL_WA_Warszawa.123750_TMY3");

    // The server is gone: the warning, the fields as they were.
    climate::UstawAdresRepozytoriumEPW(testservers::kAdresBezSerwera);
    komunikaty.clear();
    const QString t2 = T("Edit2");
    Wybierz("ComboBox4", 5);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Linia, 2440);
    // The country list is emptied even though the download failed, so no entries of an earlier
    // region remain to be chosen.
    EXPECT_EQ(C("ComboBox3")->count(), 0);
    EXPECT_EQ(T("Edit2"), t2);
}

TEST_F(WarunkiKCW, DrawOnTheChartAfterTheGuard)
{
    int nowe = 0, cisnienia = 0, zrzuty = 0;
    HakiOknaGlownegoKCW.nowyWykres = [&] {
        ++nowe;
        WyczyscTabeleWykresu();
    };
    HakiOknaGlownegoKCW.cisnienie = [&](bool) { ++cisnienia; };
    HakiOknaGlownegoKCW.wstawZrzut = [&](const QImage& z) { zrzuty += !z.isNull(); };

    // A heater asked for less than the air reaching it: the guard stops the plot.
    TKalkulatorKCW& k = okno->Kalkulator;
    // With the other sections off, the outdoor air reaches the heater unchanged, so Edit2 at 22
    // against Edit17 at 18 is a heater that would have to cool.
    for (const char* w : {"CheckBox1", "CheckBox2", "CheckBox22", "CheckBox13", "CheckBox24", "CheckBox23", "CheckBox4"})
        k.M.SetChecked(QLatin1String(w), false);
    k.M.SetChecked("CheckBox3", true);
    k.M.SetText("Edit2", "22");
    k.M.SetText("Edit4", "40");
    k.M.SetText("Edit17", "18");
    // The guard judges calculated states, so the calculation has to run before the drawing button.
    k.Button1Click();
    okno->show();
    komunikaty.clear();
    okno->BitBtn3Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Ikona, TIkonaKCW::Blad);
    EXPECT_TRUE(komunikaty[0].Tekst.contains("- Nagrzewnica CHLODZI: t 22 C -> 18 C"));
    // The guard comes before the new chart: a refused drawing leaves the current chart alone and
    // the window open for correction.
    EXPECT_EQ(nowe, 0);
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_TRUE(okno->isVisible());

    // A sound heater: new chart, points and processes, the window's picture, the pressure twice, closed.
    k.M.SetText("Edit17", "30");
    k.Button1Click();
    k.M.SetChecked("CheckBox18", true);
    komunikaty.clear();
    okno->BitBtn3Click();
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(nowe, 1);
    EXPECT_EQ(cisnienia, 2);
    EXPECT_EQ(zrzuty, 1);
    EXPECT_GE(IlePunktow, 3);
    EXPECT_GE(IlePrzemian, 2);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace ahu::test
