// The interpreter's drawing families: drawing elements from numbers (°C, g/kg;
// °F, gr/lb in IP) or between points, moving points, a process's ends and
// elements, process colours, element width and colour with the new-element
// defaults, and the comment bubble with the text cut from the typed line.
#include "chart_command_fixture.h"
#include "platform/qstring_print.h"

#include "assistant_commands/command_units.h"
#include "assistant_commands/drawing_commands.h"
#include "chart/drawing_elements.h"
#include "chart/view.h"
#include "physics/converters.h"

#include <vector>

namespace {

// Each test starts with three points and the default view. Points hold humidity as kg/kg while
// drawing elements hold g/kg, so P1 at 0.007 shows up as 7 in an element's corners.
class Drawing : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        // Tests change these two globals through the typed commands, so their values are kept here
        // and put back in TearDown.
        kolorPrzed = KolorRysowania;
        gruboscPrzed = GruboscRysowania;
        UstawStalyWidok();
        punkt("P1", 20, 0.007);
        punkt("P2", 30, 0.010);
        punkt("P3", 26, 0.008);
    }
    void TearDown() override
    {
        KolorRysowania = kolorPrzed;
        GruboscRysowania = gruboscPrzed;
        // A selection left behind would redirect the next width or colour line to that element
        // instead of the defaults.
        WybranyElement = 0;
        ChartCommands::TearDown();
    }
    // Unit system 1 is IP and 0 is SI. The setting is shared by the whole program, so a test that
    // turns IP on turns it off again before it goes on with SI values.
    static void ip(bool wlacz) { core::InterfaceState::instance().setUnitSystem(wlacz ? 1 : 0); }
    // The element table counts from 1, so the last element sits at IleElementow itself; this is
    // meaningful only once something has been added.
    static const TElementRysunku& ostatni() { return Elementy[IleElementow]; }
    // Order t1, x1, t2, x2, in °C and g/kg whatever the units of the typed line.
    static std::vector<double> rogi(const TElementRysunku& e) { return {e.X1, e.Y1, e.X2, e.Y2}; }
    static void blisko(const std::vector<double>& a, const std::vector<double>& b)
    {
        // The size check comes first because the loop indexes both vectors by the size of a. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << i;
    }
    int kolorPrzed = 0, gruboscPrzed = 0;
};

TEST_F(Drawing, ElementsFromNumbersAndPoints)
{
    // The rows run on one growing chart. A circle is stored as its bounding box: centre 20, 8 with
    // radius 2 gives 18, 6, 22, 10. In IP the centre is converted as a temperature but the radius
    // as a difference, so 2 °F is 2 / 1.8 K without the offset of 32, and 2 gr/lb is 2 / 7 g/kg.
    const struct {
        bool ip;
        const char* linia;
        int rodzaj;  // 0: nothing added
        // Expected corners, in SI also for the IP rows: 68 °F and 7 gr/lb become 20 °C and 1 g/kg.
        // A text has one position, repeated as both corners.
        std::vector<double> rogi;
        const char* tekst;
        const char* odpowiedz;
    } cases[] = {
        {false, "linia od P1 do P2", 2, {20, 7, 30, 10}, "", "Dodano element graficzny miedzy punktami P1 - P2."},
        {false, "strzalka P2 P1", 5, {30, 10, 20, 7}, "", "Dodano element graficzny miedzy punktami P2 - P1."},
        {false, "kolo 20 8 2", 4, {18, 6, 22, 10}, "", "Dodano kolo."},
        {true, "kolo 20 8 2", 4, {F2T(20) - 2 / 1.8, 8 / 7.0 - 2 / 7.0, F2T(20) + 2 / 1.8, 8 / 7.0 + 2 / 7.0}, "", "Dodano kolo."},
        {false, "kolo P1 P2", 0, {}, "", "Podaj srodek i promien, np.: kolo 20 8 2   (t x r)."},
        {false, "prostokat 10 5 20 8", 3, {10, 5, 20, 8}, "", "Dodano element rysunkowy."},
        {true, "linia 68 7 86 14", 2, {20, 1, 30, 2}, "", "Dodano element rysunkowy."},
        {false, "elipsa 10 5 20 8", 4, {10, 5, 20, 8}, "", "Dodano element rysunkowy."},
        {false, "tekst 20 5 \"opis\"", 1, {20, 5, 20, 5}, "opis", "Dodano element rysunkowy."},
        {false, "tekst 20 5 opis wlasny", 1, {20, 5, 20, 5}, "opis wlasny", "Dodano element rysunkowy."},
        {false, "tekst 20 5", 0, {}, "", "Podaj tekst w cudzyslowie, np.: tekst 20 5 \"opis\"."},
        {false, "linia 20 5", 0, {}, "", "Podaj wspolrzedne, np.: linia 20 5 30 8   (t1 x1 t2 x2), tekst 20 5 \"opis\"."},
        // English forms.
        {false, "line 20 5 30 8", 2, {20, 5, 30, 8}, "", "Dodano element rysunkowy."},
        {false, "circle 20 8 2", 4, {18, 6, 22, 10}, "", "Dodano kolo."},
        {false, "text 20 5 \"note\"", 1, {20, 5, 20, 5}, "note", "Dodano element rysunkowy."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linia);
        ip(c.ip);
        // Earlier rows leave their elements in the table, so only the change in the count can be
        // checked.
        const int przed = IleElementow;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        // Must stop here on a wrong count, since the checks below would otherwise read an element
        // of an earlier row.
        ASSERT_EQ(IleElementow, przed + (c.rodzaj ? 1 : 0));
        if (c.rodzaj == 0) continue;
        EXPECT_EQ(ostatni().Rodzaj, c.rodzaj);
        blisko(rogi(ostatni()), c.rogi);
        EXPECT_EQ(ostatni().Tekst.str(), QString::fromUtf8(c.tekst));
        EXPECT_EQ(ostatni().Grubosc, GruboscRysowania);  // the new-element defaults
    }
    ip(false);
    // Under the gate flag the hints go to the model; the missing text is answered.
    bool wynik = true;
    // The third argument receives whether the line was handled here. It starts as true, so the
    // false expected below can only come from the call.
    wykonaj("kolo 20 8", true, &wynik);
    EXPECT_FALSE(wynik);
    wykonaj("linia 20 5", true, &wynik);
    EXPECT_FALSE(wynik);
    // Unlike the two hints above, this reply is given locally even with the gate flag on, and the
    // line counts as handled.
    EXPECT_EQ(wykonaj("tekst 20 5", true, &wynik), QStringLiteral("Podaj tekst w cudzyslowie, np.: tekst 20 5 \"opis\"."));
    EXPECT_TRUE(wynik);
}

// With the table full, every way of adding an element has to refuse with the same message and
// leave the last entry alone.
TEST_F(Drawing, AFullTableTakesNoElement)
{
    while (IleElementow < MaksElementow) DodajElementRysunku(2, 0, 0, 1, 1);
    // A copy, not a reference: ostatni() returns the table slot itself, and comparing that with
    // itself would prove nothing.
    const TElementRysunku ostatniPrzed = ostatni();
    // One line for each way in: corner coordinates, centre and radius, text, and two named points.
    for (const char* linia : {"linia 20 5 30 8", "kolo 20 8 2", "tekst 20 5 \"opis\"", "linia od P1 do P2"}) {
        SCOPED_TRACE(linia);
        EXPECT_EQ(wykonaj(linia), QStringLiteral("Brak wolnych miejsc na elementy rysunkowe."));
        EXPECT_EQ(IleElementow, MaksElementow);
        EXPECT_EQ(ostatni(), ostatniPrzed);
    }
}

TEST_F(Drawing, MovingElementsAndPoints)
{
    // The circle becomes element 1 with corners 18, 6, 22, 10 and the line becomes element 2; the
    // checks below rely on these numbers.
    wykonaj("kolo 20 8 2");
    wykonaj("linia 0 0 1 1");
    EXPECT_EQ(wykonaj("przesun kolo w prawo o 5"), QStringLiteral("Przesunieto element."));
    // Moving right by 5 adds 5 to both temperatures, 18 to 23 and 22 to 27, and leaves the
    // humidities.
    blisko(rogi(Elementy[1]), {23, 6, 27, 10});
    EXPECT_EQ(wykonaj("przesun kolo do punktu P1"), QStringLiteral("Przesunieto element."));
    blisko(rogi(Elementy[1]), {18, 5, 22, 9});  // centred on (20 °C, 7 g/kg)
    // The type word picks the element, so the line has not moved with the circle.
    blisko(rogi(Elementy[2]), {0, 0, 1, 1});
    EXPECT_EQ(wykonaj("przesun kolo"),
              QStringLiteral("Podaj kierunek i o ile, np.: przesun kolo w prawo o 5 - albo: przesun kolo do punktu P1."));
    // The chart has no arrow, and this is reported before the missing distance is.
    EXPECT_EQ(wykonaj("przesun strzalka w prawo"), QStringLiteral("Nie ma na wykresie elementu tego typu."));
    ip(true);
    wykonaj("przesun linia w gore o 7");  // 7 gr/lb = 1 g/kg
    blisko(rogi(Elementy[2]), {0, 1, 1, 2});
    ip(false);

    EXPECT_EQ(wykonaj("przesun P1 P2 w gore o 2"),
              QStringLiteral("Przesunieto punkty: 2 (przemiana rysuje sie wg nowych polozen)."));
    // Up by 2 means 2 g/kg, that is 0.002 kg/kg: 0.007 becomes 0.009 and 0.010 becomes 0.012.
    EXPECT_NEAR(Wykres.Punkty[1].X, 0.009, 1e-12);
    EXPECT_NEAR(Wykres.Punkty[2].X, 0.012, 1e-12);
    EXPECT_NEAR(Wykres.Punkty[1].RH, assistant::RHStanu(20, 0.009), 1e-9);  // recomputed
    // A process has no position of its own. Moving it by name moves its two end points, here P1
    // from 20 to 17 and P3 from 26 to 23, while P2 stays at 30.
    przemiana("P1", "P3");
    Wykres.Przemiany[1].Nazwa = QStringLiteral("NAWIEW");
    EXPECT_EQ(wykonaj("przesun nawiew w lewo o 3"),
              QStringLiteral("Przesunieto punkty: 2 (przemiana rysuje sie wg nowych polozen)."));
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].T, 17);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[3].T, 23);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[2].T, 30);
    wykonaj("przesun P3 w dol o 100");
    // 100 g/kg down from 8 g/kg would be negative, so the value stops at exactly 0.
    EXPECT_EQ(Wykres.Punkty[3].X, 0);  // never below dry air
    ip(true);
    wykonaj("przesun P2 w prawo o 9");  // 9 °F difference = 5 K
    EXPECT_DOUBLE_EQ(Wykres.Punkty[2].T, 35);
    ip(false);
    wykonaj("move P2 left by 5");
    // Back in SI the 5 is in kelvins, so 35 returns to 30.
    EXPECT_DOUBLE_EQ(Wykres.Punkty[2].T, 30);

    // The two incomplete lines get different hints: here the object is known but the direction is
    // missing, below it is the other way round.
    EXPECT_EQ(wykonaj("przesun P1"), QStringLiteral("Podaj kierunek: w prawo/lewo/gore/dol o <ile>."));
    EXPECT_EQ(wykonaj("przesun w prawo"),
              QStringLiteral("Podaj, co przesunac: punkt, przemiane albo element (kolo, linia...)."));
    bool wynik = true;
    wykonaj("przesun P1", true, &wynik);
    EXPECT_FALSE(wynik);
}

TEST_F(Drawing, ProcessColours)
{
    przemiana("P1", "P2");
    przemiana("P2", "P3");
    Wykres.Przemiany[2].Nazwa = QStringLiteral("NAWIEW");
    // The process table keeps the colour plus one, with red in the lowest byte. Black is therefore
    // stored as 1 and differs from the 0 that the loop writes before each row.
    const int czerwony = 255 + 1, niebieski = 0xFF0000 + 1, zielony = 0x8000 + 1;
    EXPECT_EQ(wykonaj("kolor przemiany czerwony wszystkie"), QStringLiteral("Zmieniono kolor WSZYSTKICH przemian."));
    EXPECT_EQ(KoloryPrzemian[1], czerwony);
    EXPECT_EQ(KoloryPrzemian[2], czerwony);
    const struct {
        const char* linia;
        int przemiana;  // 0: none found
        int kolor;
    } cases[] = {
        {"kolor przemiany P2 P1 niebieski", 1, niebieski},   // two ends in either order
        {"kolor przemiany P3 zielony", 2, zielony},          // the only process at P3
        {"kolor przemiany P2 zielony", 0, 0},                // P2 ends two processes
        {"kolor przemiany nawiew niebieski", 2, niebieski},  // by name
        {"kolor przemiany 1 czarny", 1, 1},                  // by table number
        {"kolor przemiany 7 czarny", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linia);
        // Both entries are zeroed so that a colour found afterwards must come from this row's
        // line.
        KoloryPrzemian[1] = KoloryPrzemian[2] = 0;
        const QString odp = wykonaj(c.linia);
        if (c.przemiana == 0) {
            EXPECT_EQ(odp, QStringLiteral("Nie znalazlem przemiany - podaj jej nazwe, numer z tabeli albo konce, np. kolor "
                                          "przemiany P1 P2 niebieski."));
            EXPECT_EQ(KoloryPrzemian[1] + KoloryPrzemian[2], 0);
            continue;
        }
        EXPECT_EQ(odp, QStringLiteral("Zmieniono kolor przemiany \"") + Wykres.Przemiany[c.przemiana].Nazwa.str() + "\".");
        EXPECT_EQ(KoloryPrzemian[c.przemiana], c.kolor);
        // With two processes, 3 minus the index is the other one: 1 gives 2 and 2 gives 1.
        EXPECT_EQ(KoloryPrzemian[3 - c.przemiana], 0);
    }
}

TEST_F(Drawing, WidthAndColourOfElements)
{
    wykonaj("linia 0 0 1 1");
    wykonaj("kolo 20 8 2");
    const int szerokosc = Elementy[1].Grubosc;
    // Counting restarts after the set-up lines, so the check for 0 below covers only the change of
    // defaults, which alters nothing already drawn.
    przerysowania = 0;
    EXPECT_EQ(wykonaj("grubosc 3"), QStringLiteral("Ustawiono dla NOWYCH elementow (zaznacz element albo dopisz "
                                                   "\"wszystkie\", aby zmienic istniejace)."));
    EXPECT_EQ(GruboscRysowania, 3);
    EXPECT_EQ(Elementy[1].Grubosc, szerokosc);
    EXPECT_EQ(przerysowania, 0);

    EXPECT_EQ(wykonaj("grubosc 30 wszystkie"), QStringLiteral("Zmieniono 2 elementow rysunkowych."));
    // A width of 30 is limited to 10.
    EXPECT_EQ(Elementy[1].Grubosc, 10);
    EXPECT_EQ(Elementy[2].Grubosc, 10);
    wykonaj("grubosc 2.5 wszystkie");
    EXPECT_EQ(Elementy[1].Grubosc, 2);  // halves to even
    wykonaj("kolor czerwony wszystkie");
    EXPECT_EQ(Elementy[1].Kolor, 255);
    EXPECT_EQ(Elementy[2].Kolor, 255);
    EXPECT_EQ(Elementy[1].Grubosc, 2);  // a colour line leaves the width

    EXPECT_EQ(wykonaj("grubosc linia 5"), QStringLiteral("Zmieniono ostatni element tego typu."));
    // Element 1 is the only line on the chart, so it is also the last of its type; the circle
    // keeps 2.
    EXPECT_EQ(Elementy[1].Grubosc, 5);
    EXPECT_EQ(Elementy[2].Grubosc, 2);
    // With an element selected, a line that names no target changes that element and not the
    // defaults.
    WybranyElement = 2;
    EXPECT_EQ(wykonaj("kolor niebieski"), QStringLiteral("Zmieniono zaznaczony element."));
    EXPECT_EQ(Elementy[2].Kolor, 0xFF0000);
    EXPECT_EQ(Elementy[1].Kolor, 255);
    // The selection has to go, or the yellow below would be given to element 2 and not to new
    // elements.
    WybranyElement = 0;
    wykonaj("thickness 4 all");
    wykonaj("color green all");
    for (int n : {1, 2}) {
        EXPECT_EQ(Elementy[n].Grubosc, 4);
        EXPECT_EQ(Elementy[n].Kolor, 0x8000);
    }
    // A new element takes the defaults set without a target.
    wykonaj("kolor zolty");
    wykonaj("linia 0 0 2 2");
    EXPECT_EQ(ostatni().Kolor, 0xFFFF);
    // The width is still the 3 set at the start of the test: lines aimed at all elements, at a
    // type or at the selection did not touch the default.
    EXPECT_EQ(ostatni().Grubosc, 3);
}

TEST_F(Drawing, CommentBubble)
{
    // The introducing word and the closing full stop are cut off, while the capital letter is kept
    // as typed.
    EXPECT_EQ(wykonaj("chmurka P1 napisz Filtr wstepny."),
              QStringLiteral("Dodano chmurke z opisem do punktu P1: \"Filtr wstepny\""));
    ASSERT_EQ(IleElementow, 1);
    EXPECT_EQ(Elementy[1].Rodzaj, 7);
    EXPECT_EQ(Elementy[1].Tekst.str(), QStringLiteral("Filtr wstepny"));
    EXPECT_TRUE(WykresZmieniony);
    wykonaj("chmurka P2 \"Opis, z kropka.\"");
    EXPECT_EQ(ostatni().Tekst.str(), QStringLiteral("Opis, z kropka."));  // a quoted text stays as typed
    EXPECT_EQ(wykonaj("chmurka P1"), QStringLiteral("Podaj tekst, np.: chmurka P1 \"moj opis\"."));
    // The refused line added nothing, so the count is still the two bubbles from before.
    EXPECT_EQ(IleElementow, 2);
    bool wynik = true;
    wykonaj("chmurka P1", true, &wynik);
    EXPECT_FALSE(wynik);
    // The bubble's words pass the gate's unrecognised-word rule.
    EXPECT_EQ(wykonaj("chmurka P1 nagrzewnica", true, &wynik),
              QStringLiteral("Dodano chmurke z opisem do punktu P1: \"nagrzewnica\""));
    EXPECT_TRUE(wynik);
}

// The cut needs no chart: it takes the typed line and the words the analysis left over, finds
// those words in the line and returns them as they were typed.
TEST(BubbleText, CutFromTheTypedLine)
{
    const struct {
        const char* linia;
        // These words are lower case and without Polish letters, so "wstepna" has to be matched to
        // the typed "wstępna". Words that do not occur in the line give an empty text.
        const char* slowa;
        // Introducing words such as "napisz", "tekst", "with" and "write" are dropped, as is
        // closing punctuation. A quoted text wins over the leftover words and is trimmed of outer
        // spaces.
        const char* tekst;
    } cases[] = {
        {"chmurka P1 napisz Filtr wstepny.", "napisz filtr wstepny", "Filtr wstepny"},
        {"komentarz przy punkcie P1 tekst Nagrzewnica wstępna !?!", "przy punkcie tekst nagrzewnica wstepna !?!",
         "Nagrzewnica wstępna"},
        {"CHMURKA P1 WITH Żółty Filtr", "with zolty filtr", "Żółty Filtr"},
        {"chmurka P1 write Pre-filter here", "write pre-filter here", "Pre-filter here"},
        {"chmurka P1:Filtr", "filtr", "Filtr"},
        {"chmurka P1 \"  cytat  \" reszta", "reszta", "cytat"},
        {"chmurka P1 napisz", "napisz", ""},
        {"chmurka P1 obcy", "zupelnie inne", ""},
        {"chmurka P1 ...", "...", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assistant::TekstChmurki(QString::fromUtf8(c.linia), QString::fromUtf8(c.slowa)), QString::fromUtf8(c.tekst))
            << c.linia;
}

}  // namespace
