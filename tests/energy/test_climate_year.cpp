// The calculator's EPW climate year: the reader's row rules and results, the
// country and station lists of the repository pages, the pressure field's
// text, and the station loader against a fixture repository on a local HTTPS
// server (cache, download, archive without EPW, names that try to leave the cache).
#include "../climate/epw_repository_server.h"
#include "energy/balance.h"
#include "energy/climate_year.h"
#include "climate/epw_services.h"
#include "climate/epw_fixture.h"
#include "climate/fixture_files.h"
#include "core/interface_state.h"
#include "platform/net/net.h"
#include "platform_archive/zip_maker.h"
#include "energy_fixture.h"

#include "test_servers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace energy;

namespace {

// Row i gets hour 1 + i % 24 and day 1 + (i / 24) % 28, all in January, so i = 25 is day 2, hour
// 2. From i = 672 on the dates repeat, so the counts below come from the rows, not from distinct
// dates.
QByteArray Wiersze(int n, const QString& t = "5.0", const QString& rh = "50", const QString& p = "101325")
{
    QByteArray d;
    for (int i = 0; i < n; ++i) d += epwtest::Wiersz(1, 1 + (i / 24) % 28, 1 + i % 24, t, rh, p);
    return d;
}

using epwtest::Zapisz;

}  // namespace

TEST(EpwRok21, RowCountDecidesTheAnswerButTheRowsStayEitherWay)
{
    // One object serves the whole test, so each read also has to replace what the previous one
    // left in it.
    TDaneKalkulatora d;
    // One row short of the 8000 that the next read passes with. The answer is false, yet count,
    // mean pressure, place and altitude are all filled.
    EXPECT_FALSE(WczytajEPW21(d, epwtest::Naglowek() + Wiersze(7999, "5.0", "50", "100000")));
    EXPECT_EQ(d.IleGodzinKlimatu, 7999);
    EXPECT_EQ(d.IleGodzinWykresu, 7999);
    EXPECT_TRUE(d.CisnienieZKlimatu);
    // Every row carries 100000 Pa, so the mean must be exactly that and not the standard 101325.
    EXPECT_DOUBLE_EQ(d.SrednieCisnienieKlimatu, 100000);
    EXPECT_EQ(d.LokalizacjaKlimatu, QStringLiteral("Warszawa, POL"));
    EXPECT_DOUBLE_EQ(d.WysokoscStacji, 106);

    EXPECT_TRUE(WczytajEPW21(d, epwtest::Naglowek() + Wiersze(8000)));
    // A leap year keeps its first 8760 accepted rows.
    EXPECT_TRUE(WczytajEPW21(d, epwtest::Naglowek() + Wiersze(8784)));
    EXPECT_EQ(d.IleGodzinKlimatu, kGodzinRoku);
    // Hours are numbered from 1, so the last one sits at index kGodzinRoku itself and not one
    // before it.
    EXPECT_EQ(d.Klimat[kGodzinRoku].Nr, kGodzinRoku);

    // A file that ends inside its header, or none at all, after a good year:
    // nothing of that year stays, its chart hours included.
    for (const bool plik : {false, true}) {
        ASSERT_TRUE(WczytajEPW21(d, epwtest::Naglowek() + Wiersze(8000)));
        // The argument's type picks the reader: a QString is a path to open, a QByteArray is the
        // file's content. The content given here stops after two header lines.
        EXPECT_FALSE(plik ? WczytajEPW21(d, QStringLiteral("/nonexistent/x.epw"))
                          : WczytajEPW21(d, QByteArray("LOCATION,A,B,C\r\nX\r\n")));
        EXPECT_EQ(d.IleGodzinKlimatu, 0);
        EXPECT_EQ(d.IleGodzinWykresu, 0);
        EXPECT_FALSE(d.CisnienieZKlimatu);
        EXPECT_DOUBLE_EQ(d.SrednieCisnienieKlimatu, 0);
        EXPECT_EQ(d.Klimat[1].Nr, 0);
        // Hour 8000 was the last row of the good year and held 5.0 °C. A zero here shows that the
        // whole range is cleared, not only its start.
        EXPECT_DOUBLE_EQ(d.Klimat[8000].T, 0);
    }
}

TEST(EpwRok21, RowRules)
{
    // RH and P are the values expected after the read, not those in the text. They are compared
    // only when przyjety is true.
    struct Wiersz {
        const char* nazwa;
        const char *t, *rh, *p;
        bool przyjety;
        double RH, P;
    };
    // Temperature and humidity decide whether a row is accepted, while a bad pressure never drops
    // it. Humidity of 100.5 is cut to 100, but 999 and negative values refuse the row. A pressure
    // that is empty, zero or above 120000 becomes 101325, and both limits, 30000 and 120000, are
    // kept as they are.
    const Wiersz wiersze[] = {
        {"ordinary", "20.0", "50", "101325", true, 50, 101325},
        {"missing temperature code", "99.9", "50", "101325", false, 0, 0},
        {"temperature not a number", "x", "50", "101325", false, 0, 0},
        {"missing humidity code", "20", "999", "101325", false, 0, 0},
        {"negative humidity", "20", "-0.1", "101325", false, 0, 0},
        {"humidity above 100", "20", "100.5", "101325", true, 100, 101325},
        {"pressure missing", "20", "50", "", true, 50, 101325},
        {"pressure zero", "20", "50", "0", true, 50, 101325},
        {"lowest pressure kept", "20", "50", "30000", true, 50, 30000},
        {"highest pressure kept", "20", "50", "120000", true, 50, 120000},
        {"pressure too high", "20", "50", "120001", true, 50, 101325},
    };
    for (const Wiersz& w : wiersze) {
        // A fresh object for each case, so that an accepted row must land at hour 1 and nothing of
        // the case before can pass for it.
        TDaneKalkulatora d;
        // The returned answer is ignored, because a single row is far below the count a year
        // needs. The row count tells whether the row was taken.
        WczytajEPW21(d, epwtest::Naglowek() + epwtest::Wiersz(3, 4, 5, w.t, w.rh, w.p));
        ASSERT_EQ(d.IleGodzinKlimatu, w.przyjety ? 1 : 0) << w.nazwa;
        // A refused row leaves no hour to compare.
        if (!w.przyjety) continue;
        const TGodzinaKlimatu21& g = d.Klimat[1];
        EXPECT_EQ(g.Nr, 1) << w.nazwa;
        EXPECT_EQ(g.Miesiac, 3) << w.nazwa;
        EXPECT_EQ(g.Dzien, 4) << w.nazwa;
        EXPECT_EQ(g.Godzina, 5) << w.nazwa;
        EXPECT_DOUBLE_EQ(g.RH, w.RH) << w.nazwa;
        EXPECT_DOUBLE_EQ(g.P, w.P) << w.nazwa;
    }
}

TEST(EpwRok21, HumidityRatioBlankLinesAndTheScheduleColumns)
{
    TDaneKalkulatora d;
    // Vs and Vex are set before the read because they do not come from the EPW. The read fills the
    // same records and has to leave these two alone.
    d.Klimat[1].Vs = 1200;
    d.Klimat[1].Vex = 900;
    d.Klimat[2].T = 7;
    // Blank text, with and without spaces, stands between the two rows. It must neither count as
    // an hour nor end the read. The second row's 99.0 °C lies just under the 99.9 code that
    // refuses a row.
    const QByteArray dane = epwtest::Naglowek() + epwtest::Wiersz(1, 1, 1, "20", "50", "101325") + "\r\n   \r\n" +
                            epwtest::Wiersz(1, 1, 2, "99.0", "100", "30000");
    WczytajEPW21(d, dane);
    ASSERT_EQ(d.IleGodzinKlimatu, 2);
    // At 20 °C the saturation pressure is about 2337 Pa, so half of it is 1168 Pa and 0.622 · 1168
    // / (101325 − 1168) gives about 0.00725 kg/kg.
    EXPECT_NEAR(d.Klimat[1].X, 0.0072559, 5e-8);
    // Boiling water at a low pressure: p − φ·ps is below 1 Pa.
    EXPECT_EQ(d.Klimat[2].X, 0);
    EXPECT_EQ(d.Klimat[2].Godzina, 2);
    EXPECT_DOUBLE_EQ(d.Klimat[1].Vs, 1200);
    EXPECT_DOUBLE_EQ(d.Klimat[1].Vex, 900);
    EXPECT_EQ(d.Klimat[3].T, 0);  // rows beyond the read are cleared
}

TEST(EpwRok21, CountryNamesAndStationOrder)
{
    // The name is the folder just before the index page, with underscores turned into spaces. The
    // page name matches in either letter case.
    EXPECT_EQ(NazwyKrajowEPW21({"https://h/r/POL_Poland/index.html", "https://h/r/United_Kingdom/INDEX.HTML"}),
              QStringList({"POL Poland", "United Kingdom"}));

    const TStacjeEPW21 s = UporzadkujStacjeEPW21({"https://h/c/POL_WA_Zeta.1.zip", "https://h/c/DEU_alfa.zip",
                                                  "https://h/c/POL_KR_Beta_TMY3.zip"});
    // Ordered by the cleaned names "ZETA 1", "ALFA", "BETA_TMY3"; the picker shows the raw names.
    EXPECT_EQ(s.Nazwy, QStringList({"DEU_alfa", "POL_KR_Beta_TMY3", "POL_WA_Zeta.1"}));
    // The links have to move together with the names, since one index is used for both lists.
    EXPECT_EQ(s.Linki, QStringList({"https://h/c/DEU_alfa.zip", "https://h/c/POL_KR_Beta_TMY3.zip",
                                    "https://h/c/POL_WA_Zeta.1.zip"}));

    // Equal cleaned names keep together and order by their index as text.
    QStringList rowne;
    // Only links 2 and 10 share the cleaned name; the other ten differ from it and from each
    // other.
    for (int i = 0; i < 12; ++i) rowne << QStringLiteral("https://h/c/X%1_%2.zip").arg(i).arg(i == 2 || i == 10 ? "Same" : "Other" + QString::number(i));
    const TStacjeEPW21 r = UporzadkujStacjeEPW21(rowne);
    const qsizetype dziesiec = r.Linki.indexOf(rowne[10]);
    // Compared as text, "10" comes before "2", so link 10 stands directly ahead of link 2. A
    // numeric order would swap them.
    EXPECT_EQ(r.Linki.indexOf(rowne[2]), dziesiec + 1);
}

TEST(EpwRok21, PressureFieldFollowsTheClimateYear)
{
    const TTekstJezyka tx = TekstDomyslny;
    // The two leading flags are zKlimatu and repozytorium, and both must be true for the field to
    // follow the climate. The later flag switches to inches of mercury.
    TPoleCisnienia21 p = PoleCisnienia21(true, true, 100812.5, false, tx);
    EXPECT_TRUE(p.ZKlimatu);
    // The field shows whole pascals, so 100812.5 appears as 100812.
    EXPECT_EQ(p.Tekst, QStringLiteral("100812"));
    EXPECT_EQ(p.Linia, 2500);
    // 101325 Pa divided by about 3386.39 Pa per inch of mercury gives 29.92, written with a
    // decimal comma.
    EXPECT_EQ(PoleCisnienia21(true, true, 101325, true, tx).Tekst, QStringLiteral("29,92"));
    for (auto [zKlimatu, repozytorium] : {std::pair{false, true}, {true, false}}) {
        // With either flag missing the field gets no text, but it still carries a hint, under
        // another line number.
        p = PoleCisnienia21(zKlimatu, repozytorium, 101325, false, tx);
        EXPECT_FALSE(p.ZKlimatu);
        EXPECT_TRUE(p.Tekst.isEmpty());
        EXPECT_EQ(p.Linia, 2498);
        EXPECT_FALSE(p.Podpowiedz.isEmpty());
    }
}

// The station loader against a fixture repository.
class StacjaEPW21 : public ::testing::Test {
protected:
    // Certificates, archives and server are made once for all tests of the suite, and the tests
    // only read them. What a test changes, its cache and the request log, is renewed in SetUp().
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        // This path below www must agree with the link that Wybrana() builds, or each download
        // would miss its archive.
        const QString kraj = dir->filePath("www/R/POL_Poland/");
        const QByteArray rok = epwtest::Rok(8760);
        QDir().mkpath(kraj);
        // Each archive stands for one case: an EPW under another name, the plain case, a year one
        // row short, no EPW at all, and an entry whose path climbs out of the folder.
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_Inna.zip", {{"czytaj.txt", "x"}, {"sub/Inna_nazwa.epw", rok}}));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_Stacja.zip", {{"POL_Stacja.epw", rok}}));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_Krotki.zip", {{"POL_Krotki.epw", epwtest::Rok(7999)}}));
        QByteArray szum;
        // A fixed seed gives the same noise on every run. Such bytes hardly compress, so the
        // archive stays near 3000 bytes. The top byte is taken because the low bits of this kind
        // of generator repeat quickly.
        quint32 s = 7;
        for (int i = 0; i < 3000; ++i) szum.append(char((s = s * 1103515245u + 12345u) >> 24));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_BezEPW.zip", {{"opis.txt", szum}}));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_Wyjscie.zip", {{"../x.epw", rok}}));
        serwer = new testservers::Serwer;
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, dir->filePath("www"), QString(), certs, dir->filePath("log")));
    }
    // The server goes first: it was started with the certs pointer and with paths inside dir.
    static void TearDownTestSuite()
    {
        delete serwer;
        delete certs;
        delete dir;
    }
    void SetUp() override
    {
        // An empty cache for each test, so a station fetched by one test is not found there by the
        // next.
        cache = std::make_unique<QTemporaryDir>();
        epwtest::PodepnijRepozytorium(*cache, *certs, *serwer);
        // Requests of earlier tests must not enter the counts that Zadania() gives.
        QFile::remove(dir->filePath("log"));
    }
    void TearDown() override
    {
        epwtest::OdepnijRepozytorium();
    }
    // The run's copy with station `nazwa` chosen and its link in step.
    static TDaneKalkulatora Wybrana(const QString& nazwa)
    {
        TDaneKalkulatora d;
        d.StacjaIndeks = 0;
        d.StacjaNazwa = nazwa;
        d.StacjaLinkJest = true;
        // The file name in the link is the station name, so a test that changes only one of the
        // two puts them out of step on purpose.
        d.StacjaLink = QStringLiteral("https://127.0.0.1:%1/R/POL_Poland/%2.zip").arg(serwer->Port()).arg(nazwa);
        return d;
    }
    // Counts the GET entries by their text in the server's log, so it depends on the spacing of
    // that JSON.
    static int Zadania() { return int(serwer->Log().count("\"method\": \"GET\"")); }
    // Gives the first text line number of each message, in order, or 0 for a message without one.
    static QList<int> Linie(const TDaneKalkulatora& d)
    {
        QList<int> l;
        for (const TKomunikat& k : d.Komunikaty) l << k.Linie.value(0);
        return l;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
    std::unique_ptr<QTemporaryDir> cache;
};

TEST_F(StacjaEPW21, DownloadsOnceThenReadsTheCache)
{
    TDaneKalkulatora d = Wybrana("POL_Stacja");
    // A value that differs from the year's 101325, so the check below can tell that the load has
    // written the field.
    d.Okno.SetEditText(374, "90000");
    ASSERT_TRUE(PobierzEPWDlaLokalizacji21(d, TekstDomyslny));
    EXPECT_TRUE(d.Komunikaty.isEmpty());
    EXPECT_EQ(d.IleGodzinKlimatu, kGodzinRoku);
    EXPECT_EQ(d.Okno.EditText(374), QStringLiteral("101325"));
    EXPECT_TRUE(d.PoleCisnieniaOdswiezone);
    const QString folder = climate::FolderEPW();
    EXPECT_TRUE(QFileInfo::exists(folder + "POL_Stacja.epw"));
    // The archive is gone once its EPW has been unpacked; only the EPW stays as the cache.
    EXPECT_FALSE(QFileInfo::exists(folder + "POL_Stacja.zip"));
    EXPECT_EQ(Zadania(), 1);

    // A new object with the same station: the year can come only from the file in the cache, and
    // the request count stays at 1.
    TDaneKalkulatora znowu = Wybrana("POL_Stacja");
    ASSERT_TRUE(PobierzEPWDlaLokalizacji21(znowu, TekstDomyslny));
    EXPECT_EQ(Zadania(), 1);

    // An archive whose EPW entry has another name is fetched again each time.
    for (int i = 0; i < 2; ++i) {
        // The cache is looked up by station name, here POL_Inna.epw, but unpacking leaves
        // Inna_nazwa.epw. Both rounds therefore download, and 1 + 2 makes 3 requests.
        TDaneKalkulatora inna = Wybrana("POL_Inna");
        ASSERT_TRUE(PobierzEPWDlaLokalizacji21(inna, TekstDomyslny));
    }
    EXPECT_EQ(Zadania(), 3);
    EXPECT_TRUE(QFileInfo::exists(folder + "Inna_nazwa.epw"));
}

TEST_F(StacjaEPW21, FailuresShowTheirBoxAndStop)
{
    struct Wiersz {
        const char* nazwa;
        // Spoils a valid choice in one respect. It does nothing where the archive itself is the
        // fault.
        std::function<void(TDaneKalkulatora&)> ustaw;
        int linia;
        TIkona ikona;
    };
    const Wiersz wiersze[] = {
        {"no station", [](TDaneKalkulatora& d) { d.StacjaIndeks = -1; }, 2452, TIkona::Informacja},
        {"list out of step", [](TDaneKalkulatora& d) { d.StacjaLinkJest = false; }, 2453, TIkona::Ostrzezenie},
        {"archive missing", [](TDaneKalkulatora& d) { d.StacjaLink.replace("POL_Brak", "POL_Nie"); }, 2422, TIkona::Ostrzezenie},
        {"name leaves the cache", [](TDaneKalkulatora& d) { d.StacjaNazwa = "../POL_Stacja"; }, 2422, TIkona::Ostrzezenie},
        {"link outside the repository",
         [](TDaneKalkulatora& d) { d.StacjaLink.replace("127.0.0.1", "localhost"); }, 2422, TIkona::Ostrzezenie},
        {"archive without EPW", [](TDaneKalkulatora&) {}, 2423, TIkona::Ostrzezenie},
        {"short year", [](TDaneKalkulatora&) {}, 2424, TIkona::Ostrzezenie},
    };
    const char* stacje[] = {"POL_Stacja", "POL_Stacja", "POL_Brak", "POL_Stacja", "POL_Stacja", "POL_BezEPW", "POL_Krotki"};
    int i = 0;
    for (const Wiersz& w : wiersze) {
        TDaneKalkulatora d = Wybrana(QString::fromLatin1(stacje[i++]));
        w.ustaw(d);
        EXPECT_FALSE(PobierzEPWDlaLokalizacji21(d, TekstDomyslny)) << w.nazwa;
        // Exactly one box: the loader stops at the first failure and does not add a second
        // message.
        ASSERT_EQ(Linie(d), QList<int>{w.linia}) << w.nazwa;
        EXPECT_EQ(d.Komunikaty[0].Ikona, w.ikona) << w.nazwa;
        EXPECT_EQ(d.Komunikaty[0].Tytul, QStringLiteral("VY GRAF")) << w.nazwa;
        EXPECT_FALSE(d.Komunikaty[0].Tekst.isEmpty()) << w.nazwa;
        // A failed load must not mark the pressure field as refreshed.
        EXPECT_FALSE(d.PoleCisnieniaOdswiezone) << w.nazwa;
    }
    // An archive that yielded no EPW is not kept in the cache either.
    EXPECT_FALSE(QFileInfo::exists(climate::FolderEPW() + "POL_BezEPW.zip"));
    // The short year stays loaded for the chart although the run stops.
    EXPECT_FALSE(QDir(cache->path()).exists("../POL_Stacja.epw"));
}

TEST_F(StacjaEPW21, AnArchiveEntryCannotLeaveTheCache)
{
    TDaneKalkulatora d = Wybrana("POL_Wyjscie");
    // The entry "../x.epw" is reduced to its file name and still loads, though that name is not
    // the station's.
    ASSERT_TRUE(PobierzEPWDlaLokalizacji21(d, TekstDomyslny));
    EXPECT_TRUE(QFileInfo::exists(climate::FolderEPW() + "x.epw"));
    EXPECT_FALSE(QFileInfo::exists(QDir(climate::FolderEPW()).filePath("../x.epw")));
}

TEST_F(StacjaEPW21, TheBalanceLoadsTheChosenStationAndWritesThePressureBack)
{
    energytest::Kalkulator k;
    energytest::UstawKlimat(0, 80);
    // With the flag cleared, the run has to load the chosen station instead of using the climate
    // set just above.
    KlimatWczytany = false;
    k.okno.SetCheckBox(15, true);
    k.okno.ComboBox1 = "POL_Stacja";
    k.okno.ComboBox1Items = QStringList{"POL_Stacja"};
    k.okno.ComboBox1Index = 0;
    // The link list is shared state outside the window. Index 0 here must belong to item 0 of the
    // picker.
    LinkiStacjiEPW21 = std::make_unique<QStringList>(
        QStringList{QStringLiteral("https://127.0.0.1:%1/R/POL_Poland/POL_Stacja.zip").arg(serwer->Port())});
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(IleGodzinKlimatu21, kGodzinRoku);
    EXPECT_TRUE(CisnienieZKlimatu21);
    EXPECT_EQ(LokalizacjaKlimatu21, QStringLiteral("Warszawa, POL"));
    EXPECT_EQ(k.okno.EditText(374), QStringLiteral("101325"));
    EXPECT_EQ(k.okno.Edit(374)->Hint, TekstDomyslny(2500, QStringLiteral("Cisnienie pobierane z pliku klimatycznego, godzina po godzinie.")));

    // The list gone out of step with the picker: the run stops after its box.
    LinkiStacjiEPW21->clear();
    EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zatrzymany);
    EXPECT_EQ(k.zapis.pierwszeLinie(), QList<int>{2453});
    // The list outlives this test, so it is released here.
    LinkiStacjiEPW21.reset();
}
