// City climate maps and station lists on a recorded map panel: the newest
// station of the city, the pressure from its LOCATION elevation, the country
// and city words, the 60-line list and the messages when nothing fits.
#include "analysis/last_analysis.h"
#include "assistant/session/session.h"
#include "assistant_commands/climate_station_commands.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace assistant;

// Drives the city map and station list commands against a fake map panel and reads back the
// message, the chosen station and the pressure. The panel hooks depend on each other in order: a
// region fills krajeRegionu, a country fills stacje from stacjeKraju, and a station writes a small
// climate file that starts with pierwszaLinia and is named in PlikKlimatu. A test therefore
// prepares stacjeKraju or pierwszaLinia first and then calls mapa or ListaStacjiKlimatu. Pressure,
// climate file and season are program globals, so the fixture resets them around the tests.
class Stations : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::InterfaceState::instance().setLanguageNumber(1);
        WyczyscSesje();
        // The pressure exists twice, as a number and as the text of a chart setting, and both must
        // start from the same 101325 Pa for a change to show.
        CisnienieBarometryczne = 101325;
        UstawieniaWykresu.Edit1 = QStringLiteral("101325");
        WykresZmieniony = false;
        PlikKlimatu.clear();
        auto& h = PanelMapyHooks;
        h.regiony = [] { return QStringList{"Africa", "Europe", "North America"}; };
        // Index 1 is Europe and 2 is North America; Africa has no countries here. The station list
        // is emptied because it belonged to a country of the region left behind.
        h.wybierzRegion = [this](int r) {
            region = r;
            krajeRegionu = r == 1 ? QStringList{"Germany", "Poland"} : r == 2 ? QStringList{"USA", "Canada"} : QStringList{};
            stacje.clear();
            return 0;
        };
        h.kraje = [this] { return krajeRegionu; };
        // The index counts within the countries of the chosen region, so a region must be chosen
        // first. A country without an entry in stacjeKraju gives an empty list.
        h.wybierzKraj = [this](int k) {
            stacje = stacjeKraju.value(krajeRegionu.at(k));
            return 0;
        };
        h.stacje = [this] { return stacje; };
        h.wybierzStacje = [this](int i) {
            wybrane << stacje.at(i);
            // The same file is rewritten on each choice. It is flushed and closed when the lambda
            // returns, so the command under test reads a complete first line.
            QFile f(folder.filePath(QStringLiteral("stacja.epw")));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(pierwszaLinia.toLatin1() + "\r\nDESIGN CONDITIONS,1\r\n");
            PlikKlimatu = f.fileName();
            return 0;
        };
        h.upewnijSieZeSaLokalizacje = [this] {
            ++upewnienia;
            return 0;
        };
        h.pokazMape = [this] { ++mapy; };
        // Goes up on show and down on hide, so zero at the end means the calls were balanced.
        h.kursorCzekania = [this](bool w) { kursor += w ? 1 : -1; };
        stacjeKraju[QStringLiteral("Poland")] = {"POL_SL_Katowice.125600_TMYx.2009", "POL_SL_Katowice.125600_TMYx.2021",
                                                  "POL_MZ_Warszawa.123750_TMYx.2021"};
        stacjeKraju[QStringLiteral("USA")] = {"USA_NY_New.York.JFK.744860_TMY3", "USA_NY_Albany.725180_TMY3"};
    }
    void TearDown() override
    {
        // The hooks capture this fixture by pointer and must be dropped before it is destroyed.
        PanelMapyHooks = {};
        PlikKlimatu.clear();
        CisnienieBarometryczne = 101325;
        analysis::SezonOstatniejAnalizy = analysis::TSezon::Brak;
        WyczyscSesje();
    }
    bool mapa(const char* tekst) { return PokazMapeMiasta(QString::fromUtf8(tekst), komunikat); }

    QTemporaryDir folder;
    // The elevation in metres is the tenth comma-separated field of the LOCATION line, here 300.
    QString komunikat, pierwszaLinia = QStringLiteral("LOCATION,KATOWICE,-,POL,SRC-TMYx,125600,50.24,19.03,1.0,300");
    int region = -1, upewnienia = 0, mapy = 0, kursor = 0;
    QStringList krajeRegionu, stacje, wybrane;
    QHash<QString, QStringList> stacjeKraju;
};

TEST_F(Stations, NewestStationSetsThePressureFromItsElevation)
{
    // Starts from summer so that the later check for no season proves that loading a map resets
    // it.
    analysis::SezonOstatniejAnalizy = analysis::TSezon::Lato;
    EXPECT_TRUE(mapa("katowice poland"));
    // Katowice has a 2009 and a 2021 file under the same station number; the later year wins.
    EXPECT_EQ(wybrane, QStringList{"POL_SL_Katowice.125600_TMYx.2021"});
    EXPECT_EQ(mapy, 1);
    EXPECT_EQ(kursor, 0);  // the wait cursor is back
    EXPECT_EQ(analysis::SezonOstatniejAnalizy, analysis::TSezon::Brak);
    // 300 m gives 101325 * (1 - 2.25577e-5 * 300)^5.2559, about 97772.6 Pa. The setting holds it
    // rounded to whole pascals, the global keeps the fraction, and the message shows 977,7 hPa.
    EXPECT_EQ(UstawieniaWykresu.Edit1(), QStringLiteral("97773"));
    EXPECT_NEAR(CisnienieBarometryczne, 97772.6, 0.1);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(komunikat, QStringLiteral("Wczytano mape klimatu: POL_SL_Katowice.125600_TMYx.2021"
                                        "; cisnienie z wysokosci stacji 300 m n.p.m.: 977,7 hPa"));
}

TEST_F(Stations, PressureStaysWithoutAUsableElevation)
{
    // Three lines that give no pressure: an elevation too high at 5000 m, a first word other than
    // LOCATION, and one too low at -500 m. The map still loads in these cases, and the message
    // then has no pressure part.
    for (const char* linia : {"LOCATION,K,-,POL,S,1,50,19,1,5000", "DESIGN,K,-,POL,S,1,50,19,1,300",
                              "LOCATION,K,-,POL,S,1,50,19,1,-500"}) {
        pierwszaLinia = QString::fromLatin1(linia);
        CisnienieBarometryczne = 101325;
        WykresZmieniony = false;
        // The German city name and the Polish country name must lead to the same station as
        // "katowice poland".
        EXPECT_TRUE(mapa("kattowitz polska")) << linia;
        EXPECT_EQ(komunikat, QStringLiteral("Wczytano mape klimatu: POL_SL_Katowice.125600_TMYx.2021")) << linia;
        EXPECT_EQ(CisnienieBarometryczne, 101325) << linia;
        EXPECT_FALSE(WykresZmieniony) << linia;
    }
}

TEST_F(Stations, WordsAndMessages)
{
    // The country is two words here and is returned under the panel's name, USA, while the
    // remaining words stay together as the city.
    const TSlowaMapy ny = CzytajSlowaMapy(QStringLiteral("new york united states"), false);
    EXPECT_EQ(ny.kraj, QStringLiteral("USA"));
    EXPECT_EQ(ny.miasto, QStringLiteral("new york"));
    EXPECT_TRUE(mapa("new york united states"));
    // The dots in the station name count as blanks, otherwise "new york" would not match New.York
    // and Albany would be no worse a choice.
    EXPECT_EQ(wybrane.last(), QStringLiteral("USA_NY_New.York.JFK.744860_TMY3"));
    EXPECT_EQ(CzytajSlowaMapy(QStringLiteral("dostepne stacje warsaw polska"), true).miasto, QStringLiteral("warszawa"));

    stacje.clear();  // no region loaded yet
    struct Wiersz {
        const char *tekst, *komunikat;
    } const wiersze[] = {
        {"warsaw", "Podaj tez kraj, np.: mapa katowice poland."},
        {"poland", "Podaj miasto, np.: mapa katowice poland."},
        {"gdansk poland", "Nie znalazlem stacji dla miasta \"gdansk\" (sprobuj nazwy lokalnej, np. Munchen)."},
        {"oslo norway", "Nie znalazlem kraju \"Norway\" w bazie klimatu (sprawdz internet)."},
    };
    for (const Wiersz& w : wiersze) {
        EXPECT_FALSE(mapa(w.tekst)) << w.tekst;
        EXPECT_EQ(komunikat, QString::fromUtf8(w.komunikat)) << w.tekst;
        // The wait cursor must also be given back on the paths that end in a message.
        EXPECT_EQ(kursor, 0) << w.tekst;
    }
}

TEST_F(Stations, ListShowsSixtyLinesAndTheTotal)
{
    QStringList wiele;
    // One more than the 60 lines shown, the smallest count that needs the closing total. Both %1
    // places take the same number, so the first name ends in Ort1.1001_TMYx.
    for (int i = 1; i <= 61; ++i) wiele << QStringLiteral("DEU_BY_Ort%1.100%1_TMYx").arg(i);
    stacjeKraju[QStringLiteral("Germany")] = wiele;
    EXPECT_TRUE(ListaStacjiKlimatu(QStringLiteral("germany"), komunikat));
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Dostepne stacje klimatyczne:"});
    const auto& linie = LinieCzatu();
    ASSERT_EQ(linie.size(), 1 + 60 + 1);  // the answer, 60 stations, the total
    EXPECT_EQ(linie.at(1).first, QStringLiteral("   [Germany] DEU_BY_Ort1.1001_TMYx"));
    EXPECT_EQ(linie.last().first, QStringLiteral("   ... lacznie 61 stacji - doprecyzuj miasto."));
    EXPECT_EQ(komunikat, QStringLiteral("Znaleziono stacji: 61. Wczytaj wybrana: mapa <miasto> <kraj>."));

    EXPECT_FALSE(ListaStacjiKlimatu(QStringLiteral("klingonia"), komunikat));  // no country: the current list
    // The location check has run once over the two list requests so far.
    EXPECT_EQ(upewnienia, 1);
    EXPECT_EQ(komunikat, QStringLiteral("Nie znalazlem stacji dla \"klingonia\"."));
    EXPECT_FALSE(ListaStacjiKlimatu(QStringLiteral("norway"), komunikat));
    EXPECT_EQ(komunikat, QStringLiteral("Nie znalazlem kraju \"Norway\" w bazie klimatu (sprawdz internet)."));
}

}  // namespace
