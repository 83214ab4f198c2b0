// The region → country → station cascade against a fixture repository on a
// local HTTPS server: lists, order, the cache, the failed and refused
// downloads, archive names that try to leave the cache, the CA setting and
// Esc on a silent server.
#include "epw_repository_server.h"
#include "chart/chart_settings.h"
#include "climate/climate_map.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "climate/epw_fixture.h"
#include "climate/fixture_files.h"
#include "platform/net/net.h"
#include "platform/settings_store.h"
#include "platform_archive/zip_maker.h"

#include "test_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace climate;

namespace {

using epwtest::Zapisz;

using epwtest::Szum;

class RepozytoriumEPW : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        const QString www = dir->filePath("www");
        const QString kraj = www + "/WMO_Region_6_Europe/POL_Poland/";
        Zapisz(www + "/WMO_Region_6_Europe/default.html",
               "<html><a href=\"POL_Poland/index.html\">Poland</a><a href=\"DEU_Germany/index.html\">x</a>");
        serwer = new testservers::Serwer;
        QJsonObject trasy;
        trasy["/cisza/index.html"] = QJsonObject{{"stall", true}, {"body_size", 100}};
        trasy["/bez_konca"] = QJsonObject{{"endless", true}};
        trasy["/kapanie"] = QJsonObject{{"trickle", 0.2}};
        Zapisz(dir->filePath("routes.json"), QJsonDocument(trasy).toJson());
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, www, dir->filePath("routes.json"), certs, dir->filePath("log")));
        const QString port = QString::number(serwer->Port());
        Zapisz(kraj + "index.html",
               ("<a href=\"POL_WA_Warszawa.123750_TMY3.zip\">"
                "<a href=\"https://127.0.0.1:" + port + "/WMO_Region_6_Europe/POL_Poland/POL_KR_Krakow.125660_TMY3.zip\">"
                "<a href=\"POL_Maly.zip\"><a href=\"POL_BezEPW.zip\"><a href=\"POL_Wyjscie.zip\">"
                "<a href=\"http://127.0.0.1:" + port + "/WMO_Region_6_Europe/POL_Poland/POL_Http.zip\">"
                "<a href=\"https://localhost:" + port + "/WMO_Region_6_Europe/POL_Poland/POL_Obcy.zip\">")
                   .toUtf8());
        const QByteArray rok = epwtest::Rok(8760);
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_WA_Warszawa.123750_TMY3.zip",
                                    {{"czytaj.txt", "x"}, {"sub/POL_WA_Warszawa.123750_TMY3.epw", rok}}));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_KR_Krakow.125660_TMY3.zip", {{"POL_KR_Krakow.125660_TMY3.epw", rok}}));
        Zapisz(kraj + "POL_Maly.zip", QByteArray(1000, 'z'));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_BezEPW.zip", {{"opis.txt", Szum(3000)}}));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_Wyjscie.zip", {{"link.epw", "/etc/passwd", true}, {"../x.epw", rok}}));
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
        QFile::remove(dir->filePath("log"));
    }
    void TearDown() override
    {
        epwtest::OdepnijRepozytorium();
    }
    QString Kraj() const
    {
        return QStringLiteral("https://127.0.0.1:%1/WMO_Region_6_Europe/POL_Poland/index.html").arg(serwer->Port());
    }
    static QByteArray Log() { return serwer->Log(); }

    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
    std::unique_ptr<QTemporaryDir> cache;
};

// Where the climate years come from: the user's setting, else the machine's,
// else the public repository; a link is followed only on the root's host.
TEST(AdresRepozytorium, UserSettingThenMachineSettingThenThePublicRepository)
{
    QTemporaryDir folder;
    platform::SetSettingsFolders(folder.filePath("user"), folder.filePath("machine"));
    const auto wpisz = [&](const char* kto, const QString& adres) {
        QSettings ini(folder.filePath(QString::fromLatin1(kto) + "/settings.ini"), QSettings::IniFormat);
        ini.setValue("Software/VY GRAF/SETTINGS/RepozytoriumEPW", adres);
    };
    UstawAdresRepozytoriumEPW(QString());
    const struct { const char* user; const char* machine; const char* root; } przypadki[] = {
        {"", "", "https://climate.onebuilding.org/"},
        {"", " https://lustro.example/epw/ ", "https://lustro.example/epw/"},
        {"https://moje.example/", "https://lustro.example/epw/", "https://moje.example/"},
    };
    for (const auto& c : przypadki) {
        wpisz("user", QString::fromLatin1(c.user));
        wpisz("machine", QString::fromLatin1(c.machine));
        EXPECT_EQ(AdresRepozytoriumEPW(), QString::fromLatin1(c.root)) << c.user << "|" << c.machine;
    }
    wpisz("user", QString());
    wpisz("machine", QString());
    EXPECT_TRUE(AdresWRepozytorium("https://climate.onebuilding.org/WMO_Region_6_Europe/default.html"));
    EXPECT_FALSE(AdresWRepozytorium("http://climate.onebuilding.org/WMO_Region_6_Europe/default.html"));
    EXPECT_FALSE(AdresWRepozytorium("https://climate.example.org/WMO_Region_6_Europe/default.html"));
    // A choice made in code wins over both settings.
    UstawAdresRepozytoriumEPW(testservers::kAdresBezSerwera);
    EXPECT_EQ(AdresRepozytoriumEPW(), testservers::kAdresBezSerwera);
    platform::SetSettingsFolders(QString(), QString());
}

TEST_F(RepozytoriumEPW, RegionCountryAndStationLists)
{
    TListaEPW kraje;
    ASSERT_EQ(PobierzKrajeEPW(5, kraje), 0);
    EXPECT_EQ(kraje.pozycje, QStringList({"POL Poland", "DEU Germany"}));
    EXPECT_EQ(kraje.adresy[0], Kraj());

    TListaEPW stacje;
    ASSERT_EQ(PobierzStacjeEPW(kraje.adresy[0], stacje), 0);
    EXPECT_EQ(stacje.pozycje, QStringList({"POL_BezEPW", "POL_Http", "POL_KR_Krakow.125660_TMY3", "POL_Maly",
                                           "POL_Obcy", "POL_WA_Warszawa.123750_TMY3", "POL_Wyjscie"}));
    EXPECT_TRUE(stacje.adresy[2].endsWith("/POL_KR_Krakow.125660_TMY3.zip"));

    UstawAdresRepozytoriumEPW(testservers::kAdresBezSerwera);
    EXPECT_EQ(PobierzKrajeEPW(5, kraje), 2420);
    EXPECT_EQ(PobierzStacjeEPW(Kraj(), stacje), 2421) << "a page off the repository's host and port is not fetched";
}

TEST_F(RepozytoriumEPW, StationFetchedOnceThenFromTheCache)
{
    const QString adres = Kraj().replace("index.html", "POL_WA_Warszawa.123750_TMY3.zip");
    ASSERT_EQ(WczytajStacjeEPW("POL_WA_Warszawa.123750_TMY3", adres), 0);
    EXPECT_EQ(IleGodzinEPW, 8760);
    EXPECT_TRUE(MapaKlimatuWczytana);
    EXPECT_FALSE(SiatkaMapyAktualna);
    EXPECT_EQ(PlikKlimatu, FolderEPW() + "POL_WA_Warszawa.123750_TMY3.epw");
    EXPECT_EQ(MiastoMapyKlimatu, "POL_WA_Warszawa.123750_TMY3");
    EXPECT_EQ(QDir(FolderEPW()).entryList(QDir::Files), QStringList({"POL_WA_Warszawa.123750_TMY3.epw"}))
        << "the archive is deleted once the year is out";
    EXPECT_TRUE(Log().contains("Warszawa"));

    QFile::remove(dir->filePath("log"));
    IleGodzinEPW = 0;
    ASSERT_EQ(WczytajStacjeEPW("POL_WA_Warszawa.123750_TMY3", adres), 0);
    EXPECT_EQ(IleGodzinEPW, 8760);
    EXPECT_TRUE(Log().isEmpty()) << "a cached station needs no request";
    EXPECT_TRUE(WczytajZapisanyEPW("POL_WA_Warszawa.123750_TMY3"));
    EXPECT_FALSE(WczytajZapisanyEPW("../POL_WA_Warszawa.123750_TMY3"));
}

TEST_F(RepozytoriumEPW, FailedAndRefusedStations)
{
    const auto adres = [&](const char* nazwa) { return Kraj().replace("index.html", QString(nazwa) + ".zip"); };
    EXPECT_EQ(WczytajStacjeEPW("POL_Maly", adres("POL_Maly")), 2422);
    EXPECT_EQ(WczytajStacjeEPW("POL_BezEPW", adres("POL_BezEPW")), 2423);
    EXPECT_TRUE(QDir(FolderEPW()).entryList(QDir::Files).isEmpty()) << "no small file, no archive left";

    ASSERT_EQ(WczytajStacjeEPW("POL_Wyjscie", adres("POL_Wyjscie")), 0) << "../x.epw lands as x.epw";
    EXPECT_EQ(PlikKlimatu, FolderEPW() + "x.epw");
    EXPECT_FALSE(QFile::exists(QDir(FolderEPW()).filePath("../x.epw")));
    EXPECT_FALSE(QFileInfo(FolderEPW() + "link.epw").isSymLink());

    QFile::remove(dir->filePath("log"));
    const QString port = QString::number(serwer->Port());
    EXPECT_EQ(WczytajStacjeEPW("POL_Http", "http://127.0.0.1:" + port + "/WMO_Region_6_Europe/POL_Poland/POL_Http.zip"),
              2422);
    EXPECT_EQ(WczytajStacjeEPW("POL_Obcy", "https://localhost:" + port + "/WMO_Region_6_Europe/POL_Poland/POL_Obcy.zip"),
              2422);
    EXPECT_EQ(WczytajStacjeEPW("../POL_WA", adres("POL_WA_Warszawa.123750_TMY3")), 2422);
    EXPECT_TRUE(Log().isEmpty()) << "refused addresses and names are never requested";
}

// Pages and station archives are bounded: an endless body, a trickle and an
// archive a byte over its cap fail and leave no file; one exactly at the cap arrives.
TEST_F(RepozytoriumEPW, EndlessTricklingAndOversizedDownloadsFail)
{
    const platform::net::Granice tekst = platform::net::GraniceTekstu, archiwum = platform::net::GraniceArchiwum;
    platform::net::GraniceTekstu.calkowityMs = 1500;
    platform::net::GraniceArchiwum.calkowityMs = 1500;
    const QString baza = QStringLiteral("https://127.0.0.1:%1").arg(serwer->Port());
    for (const char* sciezka : {"/bez_konca", "/kapanie"}) {
        QString t = "x";
        EXPECT_FALSE(PobierzTekstZSieci(baza + sciezka, t)) << sciezka;
        EXPECT_TRUE(t.isEmpty());
    }
    const QString zip = baza + "/WMO_Region_6_Europe/POL_Poland/POL_KR_Krakow.125660_TMY3.zip";
    const qint64 rozmiar = QFileInfo(dir->filePath("www/WMO_Region_6_Europe/POL_Poland/POL_KR_Krakow.125660_TMY3.zip")).size();
    const struct {
        QString adres;
        qint64 maks;
        bool ok;
    } przypadki[] = {
        {baza + "/bez_konca", kMaksArchiwumEPW, false},
        {baza + "/kapanie", kMaksArchiwumEPW, false},
        {zip, rozmiar - 1, false},
        {zip, rozmiar, true},
    };
    const QString plik = cache->filePath("pobrane/stacja.zip");
    for (const auto& p : przypadki) {
        EXPECT_EQ(PobierzPlikZSieci(p.adres, plik, nullptr, p.maks), p.ok) << p.adres.toStdString() << " " << p.maks;
        EXPECT_EQ(QFileInfo(plik).size(), p.ok ? rozmiar : 0);
        QFile::remove(plik);
        EXPECT_TRUE(QDir(cache->filePath("pobrane")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    platform::net::GraniceTekstu = tekst;
    platform::net::GraniceArchiwum = archiwum;
}

TEST_F(RepozytoriumEPW, UnknownCaFailsTheCaSettingPasses)
{
    platform::net::UstawPlikCA(QString());
    TListaEPW kraje;
    EXPECT_EQ(PobierzKrajeEPW(5, kraje), 2420);
    platform::net::UstawPlikCA(certs->ca);
    EXPECT_EQ(PobierzKrajeEPW(5, kraje), 0);
}

TEST_F(RepozytoriumEPW, EscOnASilentServerEndsTheStepSilently)
{
    QTimer::singleShot(300, [] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &esc);
    });
    QElapsedTimer zegar;
    zegar.start();
    TListaEPW stacje;
    EXPECT_EQ(PobierzStacjeEPW(QStringLiteral("https://127.0.0.1:%1/cisza/index.html").arg(serwer->Port()), stacje), -1);
    EXPECT_LT(zegar.elapsed(), 2000);
}

TEST_F(RepozytoriumEPW, AFailedReadKeepsTheMapOffTheWrongFile)
{
    Zapisz(FolderEPW() + "Krotki.epw", epwtest::Rok(7999));
    SiatkaMapyAktualna = true;
    EXPECT_EQ(WczytajStacjeEPW("Krotki", "https://127.0.0.1:1/x.zip"), 2424);
    EXPECT_FALSE(SiatkaMapyAktualna);
    EXPECT_EQ(PlikEPW, "");
}

}  // namespace
