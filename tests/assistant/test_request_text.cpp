// Reading request texts: words, numbers, keywords, quotes, process kinds,
// colours, pressure, language code, English words and the unit switch.
#include "assistant/request_text.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <cmath>
#include <limits>

namespace {

using namespace assistant;

// Tables of short texts are fed to the request readers, and each result is compared with the value
// in its row. Most of these readers depend on their arguments alone. The pressure, the language
// code and the unit switch depend on global state, so their tests set that state first and put it
// back at the end. The unit switch also answers in the chat and redraws the chart, so its fixture
// empties the session and counts redraws through a chart hook.
TEST(RequestText, SimplifyFoldsPolishLettersAndDashes)
{
    // The ampersand vanishes but the blanks on both sides of it stay, hence the double blank in
    // the result. The hyphen turns into a single blank.
    EXPECT_EQ(UproscTekst(QStringLiteral("Źle & ŻÓŁĆ-Ęą Śń")), QStringLiteral("zle  zolc ea sn"));
    // With true as the second argument the hyphen survives, while the letters are still folded to
    // lower case.
    EXPECT_EQ(UproscTekst(QStringLiteral("A-B"), true), QStringLiteral("a-b"));
}

// A comma becomes a decimal point only between two digits: "1,b" splits into 1 and b, while
// "1,2,3" stays one word, 1.2.3. A trailing point is dropped from "p1.", yet a text of points
// alone still leaves one point as a word.
TEST(RequestText, WordsSplitAtSeparatorsWithDecimalCommaAndTrailingPoints)
{
    struct Case {
        const char* tekst;
        QStringList slowa;
    } cases[] = {
        {"Ogrzej P1 do 21,5°C, v=2000!", {"ogrzej", "p1", "do", "21.5°c", "v", "2000"}},
        {"...", {"."}},
        {"p1.", {"p1"}},
        {"a,1 1,b 1,2,3", {"a", "1", "1", "b", "1.2.3"}},
        {"ŁÓDŹ\t(x):y;z?w", {"lodz", "x", "y", "z", "w"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        QStringList slowa;
        PodzielNaSlowa(QString::fromUtf8(c.tekst), slowa);
        EXPECT_EQ(slowa, c.slowa) << c.tekst;
    }
    // The splitter appends to the list it is given and does not empty it, which is why the loop
    // above starts each row with a fresh list.
    QStringList dopisane{QStringLiteral("stare")};
    PodzielNaSlowa(QStringLiteral("nowe"), dopisane);
    EXPECT_EQ(dopisane, (QStringList{"stare", "nowe"}));
}

// The comma is no decimal sign here, so "21,5" falls through to its leading digits and gives 21;
// PodzielNaSlowa has to turn it into a point beforehand. A sign does not count among the leading
// digits: "-5,5" fails, although " -2.5 " is read as a whole. The words inf and nan are refused,
// and "0x10" yields the 0 before the x.
TEST(RequestText, NumberReaderTriesWholeThenWithoutUnitThenLeadingDigits)
{
    struct Case {
        const char* tekst;
        bool ok;
        double v;
    } cases[] = {
        {"21.5C", true, 21.5}, {"1e3", true, 1000}, {"21,5", true, 21}, {"-5,5", false, 0},
        {"abc", false, 0},     {"inf", false, 0},   {"nan", false, 0},  {"0x10", true, 0},
        {" -2.5 ", true, -2.5}, {"21.5°c", true, 21.5}, {"+3", true, 3}, {".5", true, 0.5},
        {"", false, 0},        {"p1", false, 0},    {"3m3/h", true, 3},
    };
    for (const Case& c : cases) {
        // The value is compared only after a success, so a caller must not rely on what v holds
        // when the reader returns false.
        double v = -99;
        EXPECT_EQ(OdczytajLiczbe(QString::fromUtf8(c.tekst), v), c.ok) << c.tekst;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.v) << c.tekst;
        }
    }
}

// The match is on the whole word and is case sensitive: "T" and "tt" both give 0, the code for no
// parameter. Words have to arrive in lower case, as PodzielNaSlowa delivers them.
TEST(RequestText, ParameterKinds)
{
    struct Case {
        const char* slowo;
        int rodzaj;
    } cases[] = {
        {"t", 1},   {"temperature", 1}, {"f", 2},       {"humidity", 2}, {"w", 3},      {"i", 4},
        {"name", 5}, {"flow", 6},       {"shr", 7},     {"epsilon", 8},  {"qh", 9},     {"mw", 10},
        {"scianka", 11}, {"tmokry", 12}, {"rosy", 13},  {"point1", 14},  {"punkt2", 15}, {"T", 0},
        {"tt", 0},  {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RodzajParametru(QString::fromUtf8(c.slowo)), c.rodzaj) << c.slowo;
}

// The text runs from the first quotation mark to the next one and is trimmed. Without a closing
// mark it runs to the end, so 'A1 gives A1, while a lone mark at the very end gives an empty
// string. The closing mark need not be of the same kind as the opening one, as the last row shows.
TEST(RequestText, QuotedText)
{
    struct Case {
        QString tekst;
        QString wynik;
    } cases[] = {
        {QStringLiteral("nazwa \" Summer EX \" dalej"), QStringLiteral("Summer EX")},
        {QStringLiteral("nazwa 'A1"), QStringLiteral("A1")},
        {QStringLiteral("nazwa \u201EPunkt B\u201D reszta"), QStringLiteral("Punkt B")},
        {QStringLiteral("koniec\""), QString()},
        {QStringLiteral("bez cudzyslowu"), QString()},
        {QStringLiteral("\"a\u201Db\""), QStringLiteral("a")},
    };
    for (const Case& c : cases) EXPECT_EQ(TekstWCudzyslowie(c.tekst), c.wynik) << c.tekst.toStdString();
}

// Pieces of words are enough for a match: "dehumidify" contains "humidify" and so brings the
// humidifying codes along with the drying ones. A narrower word cuts the list down, as
// "kondensacyjne" leaves only OSUSZ_KOND. When cooling and humidifying are both named,
// "adiabatyczne" goes to the humidifying and cooling keeps its general code. A bar follows each
// code, the last one too.
TEST(RequestText, ProcessKindCodes)
{
    struct Case {
        const char* tekst;
        const char* kody;
    } cases[] = {
        {"osusz", "OSUSZ_KOND|OSUSZ_SORP|"},
        {"dehumidify", "NAWILZ_PARA|NAWILZ_WODA|NAWILZANIE|OSUSZ_KOND|OSUSZ_SORP|"},
        {"osuszanie kondensacyjne", "OSUSZ_KOND|"},
        {"osuszanie sorpcyjne", "OSUSZ_SORP|"},
        {"Chłodzenie adiabatyczne", "CHL_ADIAB|"},
        {"chlodzenie i nawilzanie adiabatyczne", "CHLODZENIE|NAWILZ_WODA|"},
        {"nawilżanie parowe", "NAWILZ_PARA|"},
        {"heat and cool, mixing odzysk nawiew wywiew", "GRZANIE|CHLODZENIE|MIESZANIE|ODZYSK|NAWIEW|WYWIEW|"},
        {"nic", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KodyRodzajowZeSlow(QString::fromUtf8(c.tekst)), QLatin1String(c.kody)) << c.tekst;
}

// Red sits in the lowest byte, green in the next and blue in the third, the reverse of the written
// hex order: #0000ff is 255 * 65536 = 16711680. After the hash exactly six hex digits are
// accepted, so a plus sign or the three-digit form is refused.
TEST(RequestText, Colours)
{
    struct Case {
        const char* tekst;
        bool ok;
        int kolor;
    } cases[] = {
        {"#00FF00", true, 65280},   {" #00FF00", false, 0},   {"Red ", true, 255},
        {"#0000ff", true, 16711680}, {"#12345G", false, 0},   {"#+12345", false, 0},
        {"brown", true, 128 + 64 * 256 + 19 * 65536}, {"navy", true, 128 * 65536},
        {"czarna", true, 0},        {"#FFF", false, 0},       {"magenta", false, 0},
    };
    for (const Case& c : cases) {
        // Black is 0 and a valid result, so the start value is -1 to tell it apart from a colour
        // that was never written.
        int k = -1;
        EXPECT_EQ(KolorZTekstu(QString::fromUtf8(c.tekst), k), c.ok) << c.tekst;
        if (c.ok) {
            EXPECT_EQ(k, c.kolor) << c.tekst;
        }
    }
    int k = 0;
    EXPECT_FALSE(KolorZeSlowa(QStringLiteral("Red"), k));  // the word reader compares exactly
}

// Both ends of the range count as valid: 30000 and 120000 pass unchanged, 25000 and 120001 give
// the standard 101325 Pa. NaN must end in the fallback as well, although any ordering comparison
// with it is false.
TEST(RequestText, ChartPressureFallsBackOutsideItsRange)
{
    // The pressure is a global that other tests read too, so it is kept here and written back
    // after the loop.
    const double zapis = CisnienieBarometryczne;
    struct Case {
        double zapisane, wynik;
    } cases[] = {
        {25000, 101325}, {30000, 30000}, {120000, 120000}, {120001, 101325},
        {std::numeric_limits<double>::quiet_NaN(), 101325}, {95000, 95000},
    };
    for (const Case& c : cases) {
        CisnienieBarometryczne = c.zapisane;
        EXPECT_EQ(PodajCisnienieWykresu(), c.wynik) << c.zapisane;
    }
    CisnienieBarometryczne = zapis;
}

TEST(RequestText, LanguageCodePrefersTheTestCodeThenTheLanguageFile)
{
    // Both sources are emptied first, because a code left in either of them would hide the English
    // default.
    KodJezykaTestu.clear();
    core::KodJezyka.clear();
    EXPECT_EQ(PodajKodJezyka(), QStringLiteral("en"));
    core::KodJezyka = QStringLiteral("DEUTSCH.lng");
    // The code comes from the name of the language file, in lower case and without the rest:
    // DEUTSCH.lng gives de.
    EXPECT_EQ(PodajKodJezyka(), QStringLiteral("de"));
    KodJezykaTestu = QStringLiteral("fr");
    // The language file is still set at this point, so the result shows which of the two sources
    // wins.
    EXPECT_EQ(PodajKodJezyka(), QStringLiteral("fr"));
    KodJezykaTestu.clear();
    core::KodJezyka.clear();
}

// Phrases are replaced ahead of their single words: "EXHAUST COOLING COIL" becomes one name,
// wyw_chlodnica. Quoted text stays as typed, and an unclosed quote protects the rest of the line.
// An underscore belongs to the word, so "move_up" is left alone, whereas a digit ends it and
// "up2down" becomes gore2dol.
TEST(RequestText, EnglishWordsBecomeCatalogueWords)
{
    struct Case {
        const char* linia;
        const char* wynik;
    } cases[] = {
        {"Show the Heating Coil from P1", "Show the nagrzewnica od P1"},
        {"rename to \"Summer EX\" from P1", "rename do \"Summer EX\" od P1"},
        {"EXHAUST COOLING COIL to Supply", "wyw_chlodnica do nawiew"},
        {"Photos of Processes", "zdjecia procesow"},
        {"move_up up2down", "move_up gore2dol"},
        {"\"unclosed from", "\"unclosed from"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrzetlumaczAngielskieSlowa(QString::fromUtf8(c.linia)), QString::fromUtf8(c.wynik)) << c.linia;
}

// The F must follow a digit directly, or with only a degree sign or the letter o between them, and
// no letter may come after it. So "70oF" counts, while "70 F", "70ft" and a bare "°F" do not.
TEST(RequestText, FahrenheitTemperature)
{
    struct Case {
        const char* tekst;
        bool f;
    } cases[] = {
        {"70F", true},  {"70°F", true}, {"70oF", true}, {"at 70f.", true}, {"70 F", false},
        {"Fahrenheit", false}, {"F70", false}, {"70ft", false}, {"o F", false}, {"°F", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CzyJestTemperaturaF(QString::fromUtf8(c.tekst)), c.f) << c.tekst;
}

// Unit detection changes the global unit system, writes to the session and redraws the chart. The
// fixture gives the three a known start and makes the redraws countable.
class UnitDetection : public ChartTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the settings below are applied on top of whatever
        // it prepares.
        ChartTest::SetUp();
        // Language 2 makes the answers English, which is what the table of the first test expects.
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        // The hook holds a pointer to this fixture, so it must not be called once the test object
        // is gone.
        ChartHooks.przerysuj = [this] { ++przerysowania; };
        WyczyscSesje();
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        WyczyscSesje();
        ChartTest::TearDown();
    }
    int przerysowania = 0;
};

// A switch needs signs of the other system and none of the current one: 77F and cfm move a metric
// chart to imperial, but adding 5 kW to the same line blocks it. Signs of the system already in
// use change nothing.
TEST_F(UnitDetection, SwitchesOnlyFromTheOtherSystemAndOnlyWithoutMixedSigns)
{
    struct Case {
        const char* linia;
        // Unit system before and after the call: 0 is metric, 1 is imperial.
        int przed, po;
        const char* odpowiedz;
    } cases[] = {
        {"heat to 77F, 3000 cfm", 0, 1, "IP units detected - switching the chart to imperial."},
        {"heat to 77F, 3000 cfm, 5 kW", 0, 0, nullptr},
        {"heat to 77F", 1, 1, nullptr},
        {"cool to 20 °C", 1, 0, "SI units detected - switching the chart to metric."},
        {"cool to 20 °C", 0, 0, nullptr},
        {"flow 500 m³/h", 1, 0, "SI units detected - switching the chart to metric."},
        {"nothing here", 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        core::InterfaceState::instance().setUnitSystem(c.przed);
        // The session is emptied per row, so the list of answers can be compared as a whole with
        // the one expected message.
        WyczyscSesje();
        // Reset after the unit system is set, so that only redraws caused by the detection are
        // counted.
        przerysowania = 0;
        WykryjJednostkiIP(QString::fromUtf8(c.linia));
        EXPECT_EQ(core::InterfaceState::instance().unitSystem(), c.po) << c.linia;
        if (c.odpowiedz) {
            EXPECT_EQ(OdpowiedziAsystenta(), QStringList{QString::fromUtf8(c.odpowiedz)}) << c.linia;
            EXPECT_EQ(przerysowania, 1) << c.linia;
        } else {
            EXPECT_TRUE(OdpowiedziAsystenta().isEmpty()) << c.linia;
            EXPECT_EQ(przerysowania, 0) << c.linia;
        }
    }
}

// The redraw hook throws, yet the exception must not reach the caller. The unit system stays
// switched and the message is still given, so a failing redraw does not undo the detection.
TEST_F(UnitDetection, PolishMessageAndSwallowedSwitchError)
{
    core::InterfaceState::instance().setLanguageNumber(1);
    ChartHooks.przerysuj = [] { throw std::runtime_error("redraw failed"); };
    EXPECT_NO_THROW(WykryjJednostkiIP(QStringLiteral("grzej do 70oF")));
    EXPECT_TRUE(core::CzyIP());
    EXPECT_EQ(OdpowiedziAsystenta(),
              QStringList{QStringLiteral("Wykrylem jednostki IP - przelaczam wykres na imperialne.")});
}

}  // namespace
