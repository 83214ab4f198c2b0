// Boundary data of the room simulation: people and lighting gains, the
// profile file, the simulation's EPW and package readers, the standard
// atmosphere of the pressure and altitude fields, and the geocoding query
// and reply.
#include "climate/package_fixture.h"
#include "climate/package_line.h"
#include "platform/numtext.h"
#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"
#include "simulation/engine/fem_text.h"
#include "simulation/engine/profiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace simulation;

TEST(PeopleGains, InterpolationAndTheWindowTexts)
{
    // The activity is not an argument of the calls below, so it has to be chosen before them.
    WybierzAktywnosc48(2);
    const WynikZyskowOsob si = UpdatePeopleGains48(QStringLiteral("4"), QStringLiteral("21,5"), false);
    EXPECT_EQ(si.Edit14, QStringLiteral("0,36"));
    EXPECT_EQ(si.Edit15, QStringLiteral("0,33"));
    EXPECT_EQ(si.zyskJawny, QStringLiteral("355,8"));
    EXPECT_EQ(si.zyskWilgoci, QStringLiteral("0,3"));
    // The same room in °F gives the same gains in Btu.
    const WynikZyskowOsob ip = UpdatePeopleGains48(QStringLiteral("4"), QStringLiteral("70,7"), true);
    // 70,7 °F is 21,5 °C, so the heat gain is the same one: 355,8 W times 3.412 gives 1214 Btu/h,
    // and the field shows it in thousands as 1,21.
    EXPECT_EQ(ip.Edit14, QStringLiteral("1,21"));
    EXPECT_EQ(ip.zyskJawny, QStringLiteral("1214"));
    EXPECT_EQ(ip.Edit15, QStringLiteral("0,74"));
    EXPECT_EQ(UpdatePeopleGains48(QStringLiteral("x"), QStringLiteral("20"), false).Edit14, QStringLiteral("0"));

    // The table is clamped below its first breakpoint but extended in a straight line above its
    // last one. The midpoint value 92.55 is the mean of 94.4 and 90.7, the two ends of the first
    // segment.
    const auto& a0 = PeopleGainTable[0];
    struct Przypadek { double t, S; } przypadki[] = {
        {35, 6.9},     // the 26..29 segment extended
        {20, 86.1},    // a breakpoint takes its own column
        {15, 94.4},    // at and below the first breakpoint: its values
        {-10, 94.4},
        {16.5, 92.55}, // halfway in the first segment
    };
    for (const auto& p : przypadki) EXPECT_NEAR(ZyskOsoby48(a0, p.t).S, p.S, 1e-9) << p.t;
}

TEST(LightingGain, SiAndImperialAndNoNumber)
{
    // 20 m² at 10 W/m² give 200 W in the label and 0,2 kW in the field.
    const WynikOswietlenia si = UpdateLightingGain48(QStringLiteral("20"), QStringLiteral("10"), false);
    EXPECT_EQ(si.etykieta, QStringLiteral("200"));
    EXPECT_EQ(si.Edit18, QStringLiteral("0,2"));
    // 215,278 ft² is 20 m² and 3,17 Btu/(h ft²) is about 10 W/m²; their product, 682 Btu/h, is
    // shown in thousands as 0,68.
    const WynikOswietlenia ip = UpdateLightingGain48(QStringLiteral("215,278"), QStringLiteral("3,17"), true);
    EXPECT_EQ(ip.Edit18, QStringLiteral("0,68"));  // 200 W
    EXPECT_EQ(UpdateLightingGain48(QString(), QStringLiteral("10"), false).Edit18, QStringLiteral("0"));
}

TEST(ProfileFile, SavedRowsReadBackAndOddFilesStillRead)
{
    QVector<QStringList> siatka(19, QStringList(25));
    siatka[0][0] = QStringLiteral("Hour");
    for (int c = 1; c <= 24; ++c) {
        siatka[0][c] = QStringLiteral("%1:00").arg(c - 1);
        // Each cell spells its own row and column, so a shifted or transposed cell cannot compare
        // equal.
        for (int r = 1; r <= 18; ++r) siatka[r][c] = QStringLiteral("%1,%2").arg(r).arg(c);
    }
    // Letters outside ASCII check that writer and reader agree on the encoding.
    siatka[5][3] = QString::fromUtf8("zażółć");
    const QByteArray plik = ZapiszProfil48(siatka);
    EXPECT_TRUE(plik.startsWith("Hour;0:00;1:00;"));
    EXPECT_TRUE(plik.endsWith(";18,24\r\n"));
    EXPECT_EQ(WczytajProfil48(plik), siatka);

    // Three rows, a cell with ";" inside, a Windows-1250 letter, LF ends.
    const QVector<QStringList> krotki = WczytajProfil48(QByteArray("Hour;0:00\n;1;2;3\n;\xB3;;x"));
    // Rows come back with the length they have in the file: no padding to 25 cells and no filling
    // up to 19 rows. The last row counts although no line end follows it.
    ASSERT_EQ(krotki.size(), 3);
    EXPECT_EQ(krotki[1], (QStringList{"", "1", "2", "3"}));
    // A lone byte B3 is not valid UTF-8, so the reader has to fall back to the single-byte code
    // page. The empty cell between two separators keeps its place.
    EXPECT_EQ(krotki[2], (QStringList{"", QString::fromUtf8("ł"), "", "x"}));
    // The byte order mark must not become part of the first cell. The literal is split because the
    // a after \xBF would otherwise be read as another hex digit.
    EXPECT_EQ(WczytajProfil48(QByteArray("\xEF\xBB\xBF" "a;b\r\n")), (QVector<QStringList>{{"a", "b"}}));
}

// An EPW text: the location line, seven header lines, then one line per hour
// of (month, day, hour, t, RH, p); p < 0 leaves the pressure field empty.
QByteArray Epw(double elewacja, const std::vector<std::array<double, 6>>& godziny)
{
    // Numbers are written with a point whatever the default separator is, because a decimal comma
    // would split an EPW field in two. The elevation closes the line, and the reader needs it when
    // the hours carry no pressure.
    QByteArray b = "LOCATION,Krakow-Balice,MA,Poland,IWEC,125660,50.08,19.80,1.0," +
                   numtext::FloatToStr(elewacja, QLatin1Char('.')).toUtf8() + "\r\n";
    for (int i = 0; i < 7; ++i) b += "HEADER\r\n";
    for (const auto& g : godziny) {
        const auto f = [](double v) { return numtext::FloatToStr(v, QLatin1Char('.')).toUtf8(); };
        // The constant 5 fills the dew point column between temperature and relative humidity, so
        // the humidity and pressure that follow land in their proper EPW columns.
        b += "2001," + f(g[0]) + "," + f(g[1]) + "," + f(g[2]) + ",60,?," + f(g[3]) + ",5," + f(g[4]) + "," +
             (g[5] < 0 ? QByteArray() : f(g[5])) + ",0\r\n";
    }
    return b;
}

class ClimateReaders : public ::testing::Test {
protected:
    // The flag is global and changes what the readers do with a loaded year, so it is cleared on
    // both sides of each test.
    void SetUp() override { KlimatZProjektu = false; }
    void TearDown() override { KlimatZProjektu = false; }
};

TEST_F(ClimateReaders, EpwWithoutPressuresUsesTheStandardAtmosphereOfTheStation)
{
    // Of five rows, the third has the missing mark 99.9 as its temperature and the fourth 999 as
    // its humidity, which leaves three hours.
    ASSERT_TRUE(WczytajEPW48ZDanych(Epw(300, {{1, 1, 1, -2.5, 80, -1}, {1, 1, 2, -3, 105, -1},
                                              {1, 1, 3, 99.9, 50, -1}, {1, 1, 4, -4, 999, -1},
                                              {1, 1, 5, -5, 82.5, -1}})));
    EXPECT_EQ(IleGodzinKlimatu, 3);
    EXPECT_EQ(LokalizacjaKlimatu, QStringLiteral("Krakow-Balice, Poland"));
    EXPECT_DOUBLE_EQ(SzerokoscKlimatu, 50.08);
    // The standard atmosphere at the station's 300 m, from 101325 Pa at sea level.
    EXPECT_NEAR(SrednieCisnienieKlimatu, 97772.6, 0.05);
    for (int h = 1; h <= 3; ++h) EXPECT_DOUBLE_EQ(CisnieniaKlimatu[h], SrednieCisnienieKlimatu);
    // The pressure array is filled to the end of the year although just three hours were read.
    EXPECT_DOUBLE_EQ(CisnieniaKlimatu[kGodzinRoku], SrednieCisnienieKlimatu);
    EXPECT_TRUE(CisnienieZPliku);
    // RH 105 → 100; the missing-value rows are skipped and the next hour moves up;
    // RH rounds halves to even.
    EXPECT_EQ(KlimatSymulacji[2].RH, 100);
    // Godzina keeps the hour written in the file, while Nr is the position after skipping: the row
    // of hour 5 is the third one stored.
    EXPECT_EQ(KlimatSymulacji[3].Godzina, 5);
    EXPECT_EQ(KlimatSymulacji[3].RH, 82);
    EXPECT_EQ(KlimatSymulacji[3].Nr, 3);
}

TEST_F(ClimateReaders, EpwPressuresPerHourAndTheMeanForTheMissingOnes)
{
    // 500 Pa is not accepted as a pressure, so the second hour takes the mean of the other two,
    // (99000 + 101000) / 2 = 100000.
    ASSERT_TRUE(WczytajEPW48ZDanych(Epw(0, {{7, 15, 13, 25, 40, 99000}, {7, 15, 14, 26, 40, 500},
                                            {7, 15, 15, 27, 40, 101000}})));
    EXPECT_DOUBLE_EQ(CisnieniaKlimatu[1], 99000);
    EXPECT_DOUBLE_EQ(CisnieniaKlimatu[2], 100000);
    EXPECT_DOUBLE_EQ(SrednieCisnienieKlimatu, 100000);

    // No hours: not loaded, though the mean is computed; a project's year is kept.
    EXPECT_FALSE(WczytajEPW48ZDanych(Epw(0, {})));
    EXPECT_FALSE(KlimatWczytany);
    EXPECT_FALSE(CisnienieZPliku);
    // Without any hour the mean falls back to the standard atmosphere at elevation 0.
    EXPECT_NEAR(SrednieCisnienieKlimatu, 101325, 1e-9);
    KlimatWczytany = true;
    KlimatZProjektu = true;
    EXPECT_TRUE(WczytajEPW48ZDanych(QByteArray()));
    EXPECT_EQ(IleGodzinKlimatu, 0);
}

TEST_F(ClimateReaders, EpwFilesMustBeRegularFiles)
{
    QTemporaryDir d;
    const QString plik = d.filePath("a.epw");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Epw(0, {{1, 1, 1, 5, 50, 100000}}));
    f.close();
    // The good read comes first and sets the loaded flag, so the false flag after the directory
    // shows that a refusal clears it.
    EXPECT_TRUE(WczytajEPW48(plik));
    EXPECT_FALSE(WczytajEPW48(d.path()));
    EXPECT_FALSE(KlimatWczytany);
    // This device has no end, so it must be refused by its kind and not by reading it through.
    EXPECT_FALSE(WczytajEPW48(QStringLiteral("/dev/zero")));
    EXPECT_FALSE(WczytajEPW48(d.filePath("brak.epw")));
}

TEST_F(ClimateReaders, LocalPackageLinesAreDescrambledWithTheCountry)
{
    const QString kraj = QString::fromUtf8("Polska");
    const QString jawna = QStringLiteral("1 1 1 1 -2.5 86 0 0");
    // The same function codes and decodes: applied twice with one country it returns the plain
    // line. The coded text must hold no line feed, or the file would break into extra lines.
    const QString zaszyfrowana = climate::OdszyfrujLinieKlimatu(jawna, kraj);
    EXPECT_NE(zaszyfrowana, jawna);
    EXPECT_FALSE(zaszyfrowana.contains(QLatin1Char('\n')));
    EXPECT_EQ(climate::OdszyfrujLinieKlimatu(zaszyfrowana, kraj), jawna);
    EXPECT_NE(climate::OdszyfrujLinieKlimatu(zaszyfrowana, QStringLiteral("Niemcy")), jawna);

    // List index 0 is hour 1, so the replaced entries are hours 1 and 2; the rest keep the
    // fixture's values, such as 5.5 °C in the last hour.
    QStringList rok = pakiettest::Rok();
    rok[0] = jawna;
    rok[1] = QStringLiteral("2  7 15   13 31.25 40");  // runs of blanks separate too
    // A mark the package reader must leave alone: packages carry no pressure, and the value is
    // checked again after the read.
    CisnieniaKlimatu[1] = 12345;
    WczytajKlimatLokalny48ZDanych(pakiettest::Plik(rok, kraj), kraj);
    EXPECT_TRUE(KlimatWczytany);
    EXPECT_FALSE(CisnienieZPliku);
    EXPECT_DOUBLE_EQ(KlimatSymulacji[1].T, -2.5);
    EXPECT_EQ(KlimatSymulacji[1].RH, 86);
    EXPECT_EQ(KlimatSymulacji[2].Miesiac, 7);
    EXPECT_EQ(KlimatSymulacji[2].Godzina, 13);
    EXPECT_DOUBLE_EQ(KlimatSymulacji[2].T, 31.25);
    EXPECT_EQ(KlimatSymulacji[kGodzinRoku].Nr, kGodzinRoku);
    EXPECT_EQ(KlimatSymulacji[kGodzinRoku].Miesiac, 12);
    EXPECT_DOUBLE_EQ(KlimatSymulacji[kGodzinRoku].T, 5.5);
    EXPECT_DOUBLE_EQ(CisnieniaKlimatu[1], 12345);
    EXPECT_FALSE(WczytajKlimatLokalny48(QStringLiteral("/nonexistent/x.txt"), kraj));
    EXPECT_FALSE(KlimatWczytany);
    EXPECT_EQ(KlimatSymulacji[2].Miesiac, 0);  // no hour of the previous package stays
    EXPECT_DOUBLE_EQ(KlimatSymulacji[1].T, 0);
}

// A year the package does not give whole would leave hours of 0 °C and 0 %
// that the run takes for weather: it is not loaded, and nothing of it stays.
TEST_F(ClimateReaders, AnIncompleteLocalPackageYearIsNotLoaded)
{
    const QString kraj = QStringLiteral("Polska");
    struct Wiersz {
        const char* znaczenie;
        QStringList linie;
    };
    QStringList krotkaLinia = pakiettest::Rok();
    // A line needs six fields up to the humidity; this one stops at the temperature. Index 4000 is
    // hour 4001, in the middle of the year.
    krotkaLinia[4000] = QStringLiteral("4001 6 16 17 21.5");
    QStringList pustaLinia = pakiettest::Rok();
    pustaLinia[8759].clear();
    const Wiersz wiersze[] = {
        {"8000 data lines", pakiettest::Rok(QStringLiteral("5.5"), QStringLiteral("70"), 8000)},
        {"a line of five fields", krotkaLinia},
        {"an empty last line", pustaLinia},
    };
    for (const Wiersz& w : wiersze) {
        // A whole year is loaded before each bad one, so the zeros checked below come from
        // clearing and not from a state that was empty anyway.
        WczytajKlimatLokalny48ZDanych(pakiettest::Plik(pakiettest::Rok(), kraj), kraj);
        ASSERT_TRUE(KlimatWczytany);
        WczytajKlimatLokalny48ZDanych(pakiettest::Plik(w.linie, kraj), kraj);
        EXPECT_FALSE(KlimatWczytany) << w.znaczenie;
        EXPECT_EQ(KlimatSymulacji[1].Miesiac, 0) << w.znaczenie;
        EXPECT_DOUBLE_EQ(KlimatSymulacji[100].T, 0) << w.znaczenie;
    }
}

// A damaged file after a good one leaves the state a damaged file leaves after
// any other year: nothing of the previous year stays behind.
TEST_F(ClimateReaders, AFailedEpwReadKeepsNothingOfThePreviousYear)
{
    // A copy of the global climate state that can be compared as one value; the defaulted operator
    // compares member by member, doubles exactly.
    struct Stan {
        std::vector<double> cisnienia, t;
        int ile;
        QString lokalizacja;
        double srednie, szerokosc;
        bool wczytany, zPliku;
        bool operator==(const Stan&) const = default;
    };
    const auto stan = [] {
        Stan s{{CisnieniaKlimatu, CisnieniaKlimatu + kGodzinRoku + 1}, {}, IleGodzinKlimatu, LokalizacjaKlimatu,
               SrednieCisnienieKlimatu, SzerokoscKlimatu, KlimatWczytany, CisnienieZPliku};
        for (const auto& g : KlimatSymulacji)
            s.t.insert(s.t.end(), {g.T, g.RH, double(g.Nr), double(g.Miesiac), double(g.Dzien), double(g.Godzina)});
        return s;
    };
    // The two good years differ in hours, pressures and elevation, so whatever survives from
    // either makes the two final states unequal.
    const QByteArray dobre[] = {Epw(0, {{7, 15, 13, 25, 40, 99000}, {7, 15, 14, 26, 40, 101000}}),
                                Epw(300, {{1, 1, 1, -2.5, 80, -1}})};
    // A bare carriage return, nothing, blank lines, and a location line cut after 40 bytes, inside
    // the station number and before the coordinates.
    const QByteArray uszkodzone[] = {"\r", "", "\n\n\n", Epw(0, {{1, 1, 1, 99.9, 50, 100000}}).left(40)};
    for (const QByteArray& zle : uszkodzone) {
        SCOPED_TRACE(zle.toStdString());
        std::vector<Stan> po;
        for (const QByteArray& d : dobre) {
            ASSERT_TRUE(WczytajEPW48ZDanych(d));
            EXPECT_FALSE(WczytajEPW48ZDanych(zle));
            po.push_back(stan());
            EXPECT_FALSE(CisnienieZPliku);
            EXPECT_EQ(IleGodzinKlimatu, 0);
        }
        // The states are compared with each other instead of with fixed values, so the test does
        // not depend on what the reset location or mean pressure is.
        EXPECT_TRUE(po[0] == po[1]);
    }
}

TEST(StandardAtmosphere, PressureAndAltitude)
{
    EXPECT_EQ(std::lround(WysokoscZCisnienia48(95000)), 540);
    EXPECT_EQ(std::lround(CisnienieZWysokosci48(1000)), 89875);
    // A pressure below the accepted range gives 0 and not a huge altitude.
    EXPECT_EQ(WysokoscZCisnienia48(999), 0);
    EXPECT_NEAR(WysokoscZCisnienia48(CisnienieZWysokosci48(300)), 300, 1e-6);
}

TEST(Geocoding, QueryCodingAndReplyChecks)
{
    // The name is cut at the hyphen before coding, so the airport part is not searched for, and
    // the comma becomes %2C.
    EXPECT_EQ(KodujZapytanie48(CzescPrzedMyslnikiem48(QStringLiteral("Krakow-Balice")) + "," + "Poland"),
              QStringLiteral("Krakow%2CPoland"));
    // Letters are coded byte by byte from UTF-8, so Ł takes two codes, and a blank becomes a plus
    // sign.
    EXPECT_EQ(KodujZapytanie48(QString::fromUtf8("Łódź ł")), QStringLiteral("%C5%81%C3%B3d%C5%BA+%C5%82"));
    // The key is coded as well, because a bare & in it would end the parameter.
    EXPECT_EQ(AdresGeokodowania48(QStringLiteral("geo.test"), QStringLiteral("k&y"), QStringLiteral("Poland"),
                                  QStringLiteral("Krakow")),
              QStringLiteral("https://geo.test/search?q=Krakow%2CPoland&api_key=k%26y"));
    // Fields count from 1 and lose the blanks around them; a number past the end gives an empty
    // text.
    EXPECT_EQ(PoleCSV48(QStringLiteral("a, b ,c"), 2), QStringLiteral("b"));
    EXPECT_EQ(PoleCSV48(QStringLiteral("a,b"), 3), QString());

    // The latitude may be a text or a number, but its text needs a decimal point. The codes tell
    // apart a reply that is no array, an empty array, an entry that is no object and a missing or
    // unreadable latitude.
    struct Przypadek { const char* odpowiedz; int blad; double lat; } przypadki[] = {
        {R"([{"lat":"50.0647","lon":"19.94"}])", 0, 50.0647},
        {R"([{"lat":-33.5}])", 0, -33.5},
        {R"({"lat":"50"})", 2328, 0},
        {"not json", 2328, 0},
        {"[]", 2326, 0},
        {"[1]", 2327, 0},
        {R"([{"lon":"19"}])", 2089, 0},
        {R"([{"lat":"50,1"}])", 2089, 0},
    };
    for (const auto& p : przypadki) {
        // Starting from 0 shows that a failed reply leaves the caller's latitude untouched.
        double lat = 0;
        EXPECT_EQ(SzerokoscZOdpowiedzi48(QByteArray(p.odpowiedz), lat), p.blad) << p.odpowiedz;
        EXPECT_DOUBLE_EQ(lat, p.lat) << p.odpowiedz;
    }
}

TEST(ProjectText, EscapesAndFields)
{
    // Line ends and the equals sign are escaped, so a coded value stays on one line and cannot be
    // split as a key and its value.
    EXPECT_EQ(KodujFEM(QStringLiteral("a=b\r\n")), QStringLiteral("a\\eb\\r\\n"));
    // The backslash in the text must itself be coded, or decoding could take it for the start of
    // an escape.
    const QString tekst = QStringLiteral("x=1\r\ny\\z=");
    EXPECT_EQ(DekodujFEM(KodujFEM(tekst)), tekst);
    EXPECT_EQ(PoleFEM(QStringLiteral("1;7;0,12;;"), 3), QStringLiteral("0,12"));
    // The fifth field exists but is empty, and the next line asks for one that does not exist:
    // both give an empty text, so a caller cannot tell them apart.
    EXPECT_EQ(PoleFEM(QStringLiteral("1;7;0,12;;"), 5), QString());
    EXPECT_EQ(PoleFEM(QStringLiteral("1;7"), 3), QString());
}

}  // namespace
