// City climate maps and station lists against a fixture climate repository on
// a loopback HTTPS server: the region, country and station steps really
// download (pages, archives, the EPW inside), so the newest station, the
// pressure from its LOCATION elevation, the 60-line list and Esc during a
// download are seen as the engineer sees them.
#include "../climate/epw_repository_server.h"
#include "analysis/last_analysis.h"
#include "assistant/session/session.h"
#include "assistant_commands/climate_station_commands.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "climate/epw_fixture.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"
#include "platform/net/net.h"
#include "platform_archive/zip_maker.h"

#include "test_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace assistant;

// A climate year whose LOCATION line (or a first line standing in its place) is `pierwsza`.
QByteArray RokStacji(const QByteArray& pierwsza)
{
    // 8760 hours make a full year of 365 days. The generated first line is cut off at its newline
    // and `pierwsza` takes its place with a CRLF ending; the remaining lines stay as generated.
    QByteArray rok = epwtest::Rok(8760);
    return pierwsza + "\r\n" + rok.mid(rok.indexOf('\n') + 1);
}

// Writes an index page with one link per line, in the order given, and creates its folder first.
// It returns void because ASSERT_TRUE needs that; a failed open therefore ends this helper but not
// its caller.
void Strona(const QString& plik, const QStringList& linki)
{
    QDir().mkpath(QFileInfo(plik).path());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linki) f.write(QStringLiteral("<a href=\"%1\">x</a>\n").arg(l).toUtf8());
}

// The server, its certificates and the page tree are built once and shared by the tests, while the
// download cache, the panel hooks and the program's globals are set anew for each test. A command
// then runs through region, country and station as in the program, with the hooks standing in for
// the map panel.
class StacjeZSieci : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        const QString www = dir->filePath("www/");
        // The tree follows the addresses the climate engine asks for: a region folder with
        // default.html, a country folder with index.html, and the archives beside it. Entries 5
        // and 3 of RegionyEPW must remain the regions that hold these countries.
        const QString europa = www + climate::RegionyEPW[5] + u'/';
        Strona(europa + "default.html", {"DEU_Germany/index.html", "POL_Poland/index.html", "NOR_Norway/index.html"});
        Strona(www + climate::RegionyEPW[3] + "/default.html", {"USA_United_States_of_America/index.html"});
        const QString pol = europa + "POL_Poland/";
        // Katowice appears twice with the same station number, and the older year is listed first.
        // Code that took the first match would load 2009 and fail the test.
        const QStringList polskie{"POL_SL_Katowice.125600_TMYx.2009", "POL_SL_Katowice.125600_TMYx.2021",
                                  "POL_MA_Kasprowy.Wierch.126500_TMYx.2020", "POL_MA_Zakopane.126250_TMYx.2020",
                                  "POL_PM_Hel.121350_TMYx.2021"};
        QStringList linki;
        for (const QString& s : polskie) linki << s + ".zip";
        Strona(pol + "index.html", linki);
        // The last field of a LOCATION line is the elevation in metres, here 300. Both Katowice
        // archives use this line, so the pressure cannot tell them apart; the file name and the
        // server log can.
        const QByteArray katowice = "LOCATION,KATOWICE,SL,POL,SRC-TMYx,125600,50.24,19.03,1.0,300";
        ASSERT_TRUE(testzip::Utworz(pol + polskie[0] + ".zip", {{polskie[0] + ".epw", RokStacji(katowice)}}));
        ASSERT_TRUE(testzip::Utworz(pol + polskie[1] + ".zip", {{polskie[1] + ".epw", RokStacji(katowice)}}));
        ASSERT_TRUE(testzip::Utworz(pol + polskie[2] + ".zip",
                                    {{polskie[2] + ".epw", RokStacji("LOCATION,KASPROWY,MA,POL,S,1,49.2,19.9,1.0,5000")}}));
        // The line still ends in 300. The number must be ignored because the line does not begin
        // with LOCATION.
        ASSERT_TRUE(testzip::Utworz(pol + polskie[3] + ".zip",
                                    {{polskie[3] + ".epw", RokStacji("DESIGN CONDITIONS,ZAKOPANE,MA,POL,S,1,49.3,19.9,1.0,300")}}));
        // Hel's archive never finishes: only Esc ends its download.
        QStringList niemieckie;
        // 61 is one more than the list shows, which brings out the closing total line. Both %1
        // marks take the same number, so i=7 gives DEU_BY_Ort7.107_TMYx.zip. The links have no
        // archives behind them, as the list needs names alone.
        for (int i = 1; i <= 61; ++i) niemieckie << QStringLiteral("DEU_BY_Ort%1.10%1_TMYx.zip").arg(i);
        Strona(europa + "DEU_Germany/index.html", niemieckie);
        Strona(www + climate::RegionyEPW[3] + "/USA_United_States_of_America/index.html",
               {"USA_NY_New.York-JFK.744860_TMY3.zip", "USA_NY_Albany.725180_TMY3.zip"});
        const QString nowyJork = www + climate::RegionyEPW[3] + "/USA_United_States_of_America/USA_NY_New.York-JFK.744860_TMY3";
        // New York has an archive and Albany has just a link, so choosing the wrong station of the
        // two could not succeed.
        ASSERT_TRUE(testzip::Utworz(nowyJork + ".zip",
                                    {{"USA_NY_New.York-JFK.744860_TMY3.epw", RokStacji("LOCATION,NEW YORK,NY,USA,S,1,40.6,-73.8,-5,7")}}));

        QJsonObject trasy;
        const QString sciezka = u'/' + QString::fromLatin1(climate::RegionyEPW[5]);
        // The routes are keyed by the path of the request, with its leading slash. Two downloads
        // are held open: an archive, to test Esc at the station step, and the Norwegian index
        // page, to test it at the country step.
        trasy[sciezka + "/POL_Poland/POL_PM_Hel.121350_TMYx.2021.zip"] = QJsonObject{{"stall", true}, {"body_size", 5000}};
        trasy[sciezka + "/NOR_Norway/index.html"] = QJsonObject{{"stall", true}, {"body_size", 5000}};
        QFile t(dir->filePath("trasy.json"));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write(QJsonDocument(trasy).toJson());
        // Closing writes the buffered text out, so the routes are complete on disk before the
        // server is given the file name.
        t.close();
        serwer = new testservers::Serwer;
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, www, t.fileName(), certs, dir->filePath("log")));
    }
    static void TearDownTestSuite()
    {
        // The server goes first, since it was started with the certificates and with paths inside
        // the temporary folder that is removed last.
        delete serwer;
        delete certs;
        delete dir;
    }

    void SetUp() override
    {
        // A new cache folder for each test: a station fetched by an earlier test must not be found
        // there, or the checks on the log and on the progress would see no download.
        cache = std::make_unique<QTemporaryDir>();
        epwtest::PodepnijRepozytorium(*cache, *certs, *serwer);
        core::InterfaceState::instance().setLanguageNumber(1);
        WyczyscSesje();
        // The pressure variable and its edit field start from the same value, and the season from
        // Lato, so a loaded map shows up as a change and a cancelled one as none.
        CisnienieBarometryczne = 101325;
        UstawieniaWykresu.Edit1 = QStringLiteral("101325");
        WykresZmieniony = false;
        PlikKlimatu.clear();
        analysis::SezonOstatniejAnalizy = analysis::TSezon::Lato;

        // The map panel's cascade without its widgets: each list step calls the
        // climate engine as the panel's change handlers do.
        auto& h = PanelMapyHooks;
        h.regiony = [] {
            QStringList r;
            for (const char* n : climate::RegionyEPW) r << QString::fromLatin1(n);
            return r;
        };
        h.kraje = [this] { return kraje.pozycje; };
        h.stacje = [this] { return stacje.pozycje; };
        // The stations belong to the country chosen before, so a new region drops them. An index
        // picked from the old list would otherwise lead to another country's address.
        h.wybierzRegion = [this](int r) {
            stacje = {};
            return climate::PobierzKrajeEPW(r, kraje);
        };
        h.wybierzKraj = [this](int k) { return climate::PobierzStacjeEPW(kraje.adresy.at(k), stacje); };
        // A station is addressed by its index, so pozycje and adresy have to stay parallel lists.
        h.wybierzStacje = [this](int s) { return climate::WczytajStacjeEPW(stacje.pozycje.at(s), stacje.adresy.at(s)); };
        h.upewnijSieZeSaLokalizacje = [] { return 0; };
        h.pokazMape = [this] { ++mapy; };
        // Adds one when the wait cursor is set and takes one off when it is released, so 0 at the
        // end means that no path, cancelled ones included, left it on.
        h.kursorCzekania = [this](bool w) { kursor += w ? 1 : -1; };
        climate::PostepPobieraniaEPW = [this](qint64 odebrane, qint64) { postep << odebrane; };
    }
    void TearDown() override
    {
        // The hooks hold the address of this test object, so they must be gone before it is
        // destroyed. The same goes for the progress callback.
        PanelMapyHooks = {};
        climate::PostepPobieraniaEPW = {};
        PlikKlimatu.clear();
        CisnienieBarometryczne = 101325;
        analysis::SezonOstatniejAnalizy = analysis::TSezon::Brak;
        WyczyscSesje();
        epwtest::OdepnijRepozytorium();
    }
    // Leaves the command's message in `komunikat` for the test to read; the returned bool tells
    // whether a map was loaded.
    bool mapa(const char* tekst) { return PokazMapeMiasta(QString::fromUtf8(tekst), komunikat); }

    // Runs `polecenie` and presses Esc once the server has seen a request for
    // `sciezka` (the download that never ends): Esc is what ends it.
    bool ZEsc(const QString& sciezka, const std::function<bool()>& polecenie)
    {
        // The log keeps earlier requests. A line left from a previous call for the same path, as
        // with the two Norwegian cases, would send Esc before the new download had begun.
        QFile::remove(dir->filePath("log"));
        QObject cel;
        QTimer t;
        // The command blocks, so this timer can fire only while the download runs an event loop
        // inside it. Esc goes to a bare QObject, which means that cancelling cannot depend on a
        // particular window having the focus.
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (!serwer->Log().contains(sciezka.toUtf8())) return;
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&cel, &esc);
        });
        t.start(20);
        const bool wynik = polecenie();
        t.stop();
        return wynik;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
    std::unique_ptr<QTemporaryDir> cache;
    climate::TListaEPW kraje, stacje;
    QString komunikat;
    int mapy = 0, kursor = 0;
    QList<qint64> postep;  // the progress reports of the downloads
};

TEST_F(StacjeZSieci, NewestKatowiceIsDownloadedAndSetsThePressure)
{
    EXPECT_TRUE(mapa("katowice poland"));
    // The standard atmosphere gives 101325 * (1 - 2.25577e-5 * 300)^5.2559, about 97772.6 Pa. The
    // message shows it as 977,7 hPa and the edit field rounds it to 97773.
    EXPECT_EQ(komunikat, QStringLiteral("Wczytano mape klimatu: POL_SL_Katowice.125600_TMYx.2021"
                                        "; cisnienie z wysokosci stacji 300 m n.p.m.: 977,7 hPa"));
    EXPECT_EQ(PlikKlimatu, climate::FolderEPW() + "POL_SL_Katowice.125600_TMYx.2021.epw");
    EXPECT_EQ(UstawieniaWykresu.Edit1(), QStringLiteral("97773"));
    EXPECT_NEAR(CisnienieBarometryczne, 97772.6, 0.1);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(mapy, 1);
    EXPECT_EQ(kursor, 0);
    // The season of the last analysis was Lato before the call; loading another climate has to
    // clear it.
    EXPECT_EQ(analysis::SezonOstatniejAnalizy, analysis::TSezon::Brak);
    EXPECT_FALSE(serwer->Log().contains("TMYx.2009.zip")) << "only the newest station is fetched";
    // The window was told how far the archive had come, and when it ended.
    EXPECT_GT(*std::max_element(postep.begin(), postep.end()), 1000);
    EXPECT_EQ(postep.last(), -1);
}

TEST_F(StacjeZSieci, NoUsableElevationLeavesThePressure)
{
    struct Wiersz {
        const char *polecenie, *stacja;
    } const wiersze[] = {
        {"kasprowy wierch polska", "POL_MA_Kasprowy.Wierch.126500_TMYx.2020"},  // 5000 m: outside the formula's range
        {"zakopane polska", "POL_MA_Zakopane.126250_TMYx.2020"},                // no LOCATION first line
    };
    for (const Wiersz& w : wiersze) {
        // The state is reset for each row, so a change made by the first station could not be
        // blamed on the second.
        CisnienieBarometryczne = 101325;
        WykresZmieniony = false;
        EXPECT_TRUE(mapa(w.polecenie)) << w.polecenie;
        // The message is compared in full: the map is loaded, and no pressure part may follow the
        // station name.
        EXPECT_EQ(komunikat, "Wczytano mape klimatu: " + QString::fromLatin1(w.stacja)) << w.polecenie;
        EXPECT_EQ(CisnienieBarometryczne, 101325) << w.polecenie;
        EXPECT_EQ(UstawieniaWykresu.Edit1(), QStringLiteral("101325")) << w.polecenie;
        EXPECT_FALSE(WykresZmieniony) << w.polecenie;
    }
}

TEST_F(StacjeZSieci, TwoWordCountryAndListsAndMessages)
{
    // Both names have two words, so the split between city and country cannot be made at the last
    // blank. "united states" must also match the longer USA_United_States_of_America, and "new
    // york" the dotted New.York.
    EXPECT_TRUE(mapa("new york united states"));
    EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Wczytano mape klimatu: USA_NY_New.York-JFK.744860_TMY3"))) << komunikat.toStdString();

    stacje = {};  // nothing loaded: without a country there is nothing to look in
    EXPECT_FALSE(mapa("warsaw"));
    EXPECT_EQ(komunikat, QStringLiteral("Podaj tez kraj, np.: mapa katowice poland."));
    // The Polish page does load here, but none of its stations matches. The message quotes the
    // city as it was typed.
    EXPECT_FALSE(mapa("gdansk poland"));
    EXPECT_EQ(komunikat, QStringLiteral("Nie znalazlem stacji dla miasta \"gdansk\" (sprobuj nazwy lokalnej, np. Munchen)."));
    // Portugal is missing from the region pages, so the search ends at the country step, and the
    // message gives the name with a capital letter.
    EXPECT_FALSE(mapa("lisboa portugal"));
    EXPECT_EQ(komunikat, QStringLiteral("Nie znalazlem kraju \"Portugal\" w bazie klimatu (sprawdz internet)."));

    // Removes the earlier lines so that the count below covers this one command.
    WyczyscSesje();
    EXPECT_TRUE(ListaStacjiKlimatu(QStringLiteral("stacje germany"), komunikat));
    const auto& linie = LinieCzatu();
    ASSERT_EQ(linie.size(), 1 + 60 + 1);  // the answer, 60 stations, the total
    EXPECT_TRUE(linie.at(1).first.startsWith(QStringLiteral("   [DEU Germany] DEU_BY_Ort"))) << linie.at(1).first.toStdString();
    EXPECT_EQ(linie.last().first, QStringLiteral("   ... lacznie 61 stacji - doprecyzuj miasto."));
    EXPECT_EQ(komunikat, QStringLiteral("Znaleziono stacji: 61. Wczytaj wybrana: mapa <miasto> <kraj>."));
    EXPECT_EQ(kursor, 0);
}

TEST_F(StacjeZSieci, EscDuringADownloadCancelsAndChangesNothing)
{
    const QString europa = u'/' + QString::fromLatin1(climate::RegionyEPW[5]);
    // A made-up earlier map, there to show that a cancelled download leaves the loaded one in
    // place.
    PlikKlimatu = QStringLiteral("/poprzedni/plik.epw");
    const auto anulowano = QStringLiteral("Pobieranie przerwane (Esc) - niczego nie zmieniono.");

    // The region and country pages are served normally and just the archive hangs, so Esc arrives
    // at the last step, after the lists have been filled.
    EXPECT_FALSE(ZEsc(europa + "/POL_Poland/POL_PM_Hel", [&] { return mapa("hel poland"); }));
    EXPECT_EQ(komunikat, anulowano);
    EXPECT_EQ(PlikKlimatu, QStringLiteral("/poprzedni/plik.epw"));
    EXPECT_EQ(CisnienieBarometryczne, 101325);
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(mapy, 0);
    EXPECT_EQ(analysis::SezonOstatniejAnalizy, analysis::TSezon::Lato);
    EXPECT_EQ(kursor, 0);
    EXPECT_TRUE(QDir(climate::FolderEPW()).entryList(QDir::Files).isEmpty()) << "no half archive, no EPW";
    EXPECT_EQ(postep.last(), -1) << "the progress display ends with the cancelled download";

    // Now the country's index page hangs. The list command and the map command both have to report
    // the cancel, and not a missing country or station.
    EXPECT_FALSE(ZEsc(europa + "/NOR_Norway/index.html", [&] { return ListaStacjiKlimatu(QStringLiteral("norway"), komunikat); }));
    EXPECT_EQ(komunikat, anulowano);
    EXPECT_FALSE(ZEsc(europa + "/NOR_Norway/index.html", [&] { return mapa("oslo norway"); }));
    EXPECT_EQ(komunikat, anulowano);
    EXPECT_EQ(kursor, 0);
}

}  // namespace
