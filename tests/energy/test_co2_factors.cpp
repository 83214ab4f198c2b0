// Emission factors: the source table and the grid row's country value, the CSV
// and fallback readers, the code and name lookups, the cache's 30-day rule
// against a download from a local HTTPS server and the installation's file, and
// the info line.
#include "energy/co2_factors.h"
#include "platform/net/net.h"

#include "test_servers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace energy;

namespace {

// Creates missing folders and replaces an existing file. A failed open ends only this function,
// not the test that called it. The data is flushed when f goes out of scope.
void Zapisz(const QString& plik, const QByteArray& dane)
{
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

// Poland's latest year stands between two older ones, so neither the first nor the last row may
// simply win. Europe has no code, one name holds a comma inside quotes, and the last two rows
// carry a year of 0 and a negative value.
const QByteArray kCsv = "Entity,Code,Year,co2_intensity\n"
                        "Poland,POL,2022,666.0\nPoland,POL,2023,614.52\nPoland,POL,2021,700\n"
                        "United Kingdom,GBR,2023,217.4\nEurope,,2023,281\n"
                        "\"Bonaire, Sint Eustatius and Saba\",BES,2023,1\nBad,XXX,0,5\nNeg,NEG,2023,-1\n";

}  // namespace

TEST(WskaznikiCO2, SourceFieldTexts)
{
    // The list is shared by all tests here; with it empty, the grid row has to show its built-in
    // value.
    WskaznikiKrajow.clear();
    // Indices −1 and 0 give "0", while 19 and −2 lie outside the table and give an empty text. The
    // grid row without country data shows 337,93.
    const std::pair<int, const char*> wiersze[] = {{1, "235,8"}, {10, "0"}, {6, "337,93"}, {-1, "0"}, {0, "0"},
                                                   {kIndeksSieci, "337,93"}, {19, ""}, {-2, ""}};
    for (const auto& [indeks, tekst] : wiersze)
        EXPECT_EQ(TekstWskaznikaCO2(indeks, "POL Poland"), QString::fromLatin1(tekst)) << indeks;
    ASSERT_TRUE(ParsujWskaznikiCSV(QString::fromLatin1(kCsv)));
    // Once the list is loaded, the country's own value replaces the built-in one, while a country
    // not in the list still gets 337,93.
    EXPECT_EQ(TekstWskaznikaCO2(kIndeksSieci, "POL Poland"), QStringLiteral("614,52"));
    EXPECT_EQ(TekstWskaznikaCO2(kIndeksSieci, "ZZZ Nowhere"), QStringLiteral("337,93"));
}

TEST(WskaznikiCO2, CsvKeepsEachEntitysLatestYear)
{
    ASSERT_TRUE(ParsujWskaznikiCSV(QString::fromLatin1(kCsv)));
    ASSERT_EQ(WskaznikiKrajow.size(), 3);  // the quoted name shifts its fields; year 0 and negative values skipped
    EXPECT_EQ(WskaznikiKrajow[0].Rok, QStringLiteral("2023"));
    EXPECT_EQ(WskaznikiKrajow[0].Wartosc, QStringLiteral("614,52"));
    // Entities keep the order of their first appearance, so Europe is third, and an empty code
    // does not drop it.
    EXPECT_EQ(WskaznikiKrajow[2].Nazwa, QStringLiteral("Europe"));
    // A header without a usable row counts as a failure.
    EXPECT_FALSE(ParsujWskaznikiCSV(QStringLiteral("Entity,Code,Year,co2_intensity")));

    // The first line is skipped as the header. One arg() call fills all three places, so i = 7
    // gives "Kraj7,K7,2020,7.5". Of the 401 rows the last, Kraj400, no longer fits the limit.
    QString duzo = QStringLiteral("h\n");
    for (int i = 0; i < 401; ++i) duzo += QStringLiteral("Kraj%1,K%1,2020,%1.5\n").arg(i);
    ASSERT_TRUE(ParsujWskaznikiCSV(duzo));
    ASSERT_EQ(WskaznikiKrajow.size(), kMaksWskaznikowKrajow);
    EXPECT_EQ(WskaznikiKrajow.last().Nazwa, QStringLiteral("Kraj399"));
}

TEST(WskaznikiCO2, CountryCodesNamesAndLookup)
{
    QString kod, nazwa;
    RozdzielKodKraju("POL_Poland", kod, nazwa);
    EXPECT_EQ(kod, "POL");
    EXPECT_EQ(nazwa, "Poland");
    // A code is exactly three letters with a name after it. These fail in turn by having no code,
    // a digit in it, a fourth letter, no name, or nothing but blanks. The whole trimmed text then
    // becomes the name.
    for (const char* bez : {"Poland", "PO1 Land", "POLX Land", "POL ", "  "}) {
        RozdzielKodKraju(QString::fromLatin1(bez), kod, nazwa);
        EXPECT_TRUE(kod.isEmpty()) << bez;
        EXPECT_EQ(nazwa, QString::fromLatin1(bez).trimmed()) << bez;
    }
    // Outer blanks and the dot go, underscores become spaces and letters become capitals, so
    // different spellings of a country compare equal.
    EXPECT_EQ(NormalizujNazweKraju(" United_Kingdom. "), QStringLiteral("UNITED KINGDOM"));

    ASSERT_TRUE(ParsujWskaznikiCSV(QString::fromLatin1(kCsv)));
    QString w, r;
    EXPECT_TRUE(ZnajdzWskaznikKraju("gbr Great Britain", w, r));  // by code, another name
    EXPECT_EQ(w, "217,4");
    EXPECT_TRUE(ZnajdzWskaznikKraju("UNITED_KINGDOM.", w, r));    // by normalised name
    EXPECT_EQ(r, "2023");
    EXPECT_FALSE(ZnajdzWskaznikKraju("  ", w, r));
    // A failed lookup also empties the value, so the 217,4 found before cannot be taken for this
    // answer.
    EXPECT_TRUE(w.isEmpty());
}

// The download case needs a server, which is started once for the suite. The user's cache, the
// installation's file and the loaded list are separate for each test, so the tests can run in any
// order.
class WczytanieCO2 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        // The loader appends this path to the base address. The byte order mark in front must not
        // end up in the header or the data.
        Zapisz(dir->filePath("www/grapher/carbon-intensity-electricity.csv"), "\xEF\xBB\xBF" + kCsv);
        serwer = new testservers::Serwer;
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, dir->filePath("www"), QString(), certs, dir->filePath("log")));
    }
    static void TearDownTestSuite()
    {
        // The server uses certs and files in dir, so it has to go before them.
        delete serwer;
        delete certs;
        delete dir;
    }
    void SetUp() override
    {
        dane = std::make_unique<QTemporaryDir>();
        // Both data folders point into the test's own directory. This has to happen before a path
        // is asked for, since PlikWskaznikowCO2() is called afresh each time.
        qputenv("XDG_DATA_HOME", dane->filePath("user").toUtf8());
        qputenv("VYGRAF_DATA", dane->filePath("inst").toUtf8());
        // The server's certificate comes from the test's own authority, which an HTTPS client
        // would otherwise refuse.
        platform::net::UstawPlikCA(certs->ca);
        UstawAdresWskaznikowCO2(QStringLiteral("https://127.0.0.1:%1/").arg(serwer->Port()));
        WskaznikiKrajow.clear();
    }
    void TearDown() override
    {
        platform::net::UstawPlikCA(QString());
        UstawAdresWskaznikowCO2(QString());
        qunsetenv("VYGRAF_DATA");
    }
    // A cache written `dni` days before `teraz`, holding one row for Poland.
    QDateTime Pamiec(double dni)
    {
        const QString plik = PlikWskaznikowCO2();
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows: "\xBFE" would swallow the E of Entity.
        Zapisz(plik, "\xEF\xBB\xBF" "Entity,Code,Year,co2_intensity\nPoland,POL,2019,800\n");
        const QDateTime teraz = QDateTime::currentDateTime();
        QFile f(plik);
        // ReadWrite keeps the content, and the file must be open for its time to be set.
        f.open(QIODevice::ReadWrite);
        // 29.9 days are 2583360000 ms, more than 32 bits signed can hold, hence qint64.
        f.setFileTime(teraz.addMSecs(qint64(-dni * 24 * 3600 * 1000)), QFileDevice::FileModificationTime);
        // The caller passes this moment to the loader, so the age is exactly `dni` however long
        // the writing took.
        return teraz;
    }
    std::unique_ptr<QTemporaryDir> dane;
    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
};

TEST_F(WczytanieCO2, FreshCacheThenDownloadThenFallback)
{
    QString w, r;
    // Pamiec() runs first, as an argument, so the cache exists when the loader starts. The value
    // 800 stands only in that cache, while the server has 614.52 for Poland.
    ASSERT_TRUE(WczytajWskaznikiCO2(TekstDomyslny, Pamiec(29.9)));
    ASSERT_TRUE(ZnajdzWskaznikKraju("Poland", w, r));
    EXPECT_EQ(w, "800");
    EXPECT_TRUE(ZrodloWskaznikowCO2.startsWith("Our World in Data / Ember (, 20")) << ZrodloWskaznikowCO2.toStdString();

    // Thirty days old: downloaded again and written to the cache.
    ASSERT_TRUE(WczytajWskaznikiCO2(TekstDomyslny, Pamiec(30)));
    ASSERT_TRUE(ZnajdzWskaznikKraju("Poland", w, r));
    EXPECT_EQ(w, "614,52");
    // Unlike the cached source above, the downloaded one has no comma after the bracket.
    EXPECT_TRUE(ZrodloWskaznikowCO2.startsWith("Our World in Data / Ember ( 20"));
    QFile f(PlikWskaznikowCO2());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF" "Entity,"));

    // A stale cache and a failed download: the installation's file, never the old cache.
    UstawAdresWskaznikowCO2(QStringLiteral("https://127.0.0.1:%1/brak/").arg(serwer->Port()));
    // This file has no header line. The short line is skipped, the value takes everything after
    // the third comma, so "380,1" stays whole, and blanks around a name are kept.
    Zapisz(dane->filePath("inst/calc/co2.txt"), "Poland,POL,2023,650.5\nkrotka,linia\n Niemcy ,DEU,2023,380,1\n");
    ASSERT_TRUE(WczytajWskaznikiCO2(TekstDomyslny, Pamiec(31)));
    // Two entries are just those of the installation's file; the cache held a single one.
    ASSERT_EQ(WskaznikiKrajow.size(), 2);
    EXPECT_EQ(WskaznikiKrajow[0].Wartosc, "650,5");
    EXPECT_EQ(WskaznikiKrajow[1].Nazwa, " Niemcy ");
    EXPECT_EQ(WskaznikiKrajow[1].Wartosc, "380,1");
    EXPECT_FALSE(InfoCO2("POL Poland", TekstDomyslny).Tekst.contains("BRAK DANYCH"));
    EXPECT_TRUE(InfoCO2("POL Poland", TekstDomyslny).Tekst.endsWith("Poland 2023: 650,5 g CO₂/kWh"));
    // The source and the hint name the table where this installation keeps it.
    const QString tabela = dane->filePath("inst/calc/co2.txt");
    EXPECT_EQ(ZrodloWskaznikowCO2, "lokalny plik " + tabela);
    EXPECT_TRUE(InfoCO2("POL Poland", TekstDomyslny).Podpowiedz.contains("czyta plik " + tabela + "."));

    // No source at all: the hint says where the table was looked for.
    QFile::remove(dane->filePath("inst/calc/co2.txt"));
    // Pamiec(31) writes the stale cache again, and even with nothing else left it is not used.
    EXPECT_FALSE(WczytajWskaznikiCO2(TekstDomyslny, Pamiec(31)));
    EXPECT_EQ(InfoCO2("POL Poland", TekstDomyslny).Tekst,
              QStringLiteral("Wskazniki emisji dla energii elektrycznej: BRAK DANYCH"));
    EXPECT_TRUE(InfoCO2("POL Poland", TekstDomyslny).Podpowiedz.endsWith("pliku " + tabela + "."));
}

TEST_F(WczytanieCO2, OnlyHttpsEndpointsAreAsked)
{
    // An address without HTTPS is not kept, so there is nothing to ask.
    UstawAdresWskaznikowCO2(QStringLiteral("http://127.0.0.1:%1/").arg(serwer->Port()));
    EXPECT_TRUE(AdresWskaznikowCO2().isEmpty());
    // Without the closing slash that SetUp() gives, the path is still joined with exactly one.
    UstawAdresWskaznikowCO2(QStringLiteral("https://127.0.0.1:%1").arg(serwer->Port()));
    EXPECT_EQ(AdresWskaznikowCO2(),
              QStringLiteral("https://127.0.0.1:%1/grapher/carbon-intensity-electricity.csv"
                             "?v=1&csvType=full&useColumnShortNames=true").arg(serwer->Port()));
}
