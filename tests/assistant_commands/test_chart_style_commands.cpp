// The interpreter's chart-look families: isolines and label content, point and
// process visibility, deleting drawing elements (a model's deletion asks
// first), comfort zones and fields, point label colour and size, the drawing
// modes and the animation speed; which family a line reaches, English forms
// included.
#include "chart_command_fixture.h"
#include "platform/qstring_print.h"

#include "assistant/request_text.h"
#include "assistant_commands/chart_style_commands.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/pointer_constraints.h"
#include "climate/extreme_points.h"

#include <array>
#include <vector>

namespace {

using assistant::StylWykresuHooks;

// Runs a line through the same stages as a typed command, English words translated first and then
// parsed, but stops at the choice of family. Nothing is executed, so no chart state is needed.
int Rodzina(const char* linia)
{
    return assistant::WybierzRodzine(
        assistant::RozbierzPolecenie(assistant::PrzetlumaczAngielskieSlowa(QString::fromUtf8(linia))));
}

// Starts each test with points P1 and P2 joined by process 1 and with default settings. The
// drawing modes and bubble flags are globals, so they are reset before and after each test.
class ChartStyle : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        // A fresh object restores the designed look. The tests count changed boxes and would give
        // other numbers from any other start.
        UstawieniaWykresu = TUstawieniaWykresu{};
        StylWykresuHooks = {};
        TrybOrto = TrybSnap = SkokPoSiatce = false;
        climate::DymekLataUsuniety = climate::DymekZimyUsuniety = false;
        punkt("P1", 20, 0.007);
        punkt("P2", 30, 0.010);
        przemiana("P1", "P2");
    }
    void TearDown() override
    {
        StylWykresuHooks = {};
        UstawieniaWykresu = TUstawieniaWykresu{};
        TrybOrto = TrybSnap = SkokPoSiatce = false;
        climate::DymekLataUsuniety = climate::DymekZimyUsuniety = false;
        ChartCommands::TearDown();
    }
    // Adds an element of the given kind and returns its slot. The coordinates are the same for
    // each one, as these tests tell elements apart by kind.
    static int element(int rodzaj, const char* tekst = "", int znacznik = 0)
    {
        const int n = DodajElementRysunku(rodzaj, 10, 5, 12, 6);
        Elementy[n].Tekst = QString::fromUtf8(tekst);
        Elementy[n].Znacznik = znacznik;
        return n;
    }
    // Lists the kinds in table order, so a single comparison checks how many elements are left,
    // which ones, and that they kept their order.
    static std::vector<int> rodzaje()
    {
        std::vector<int> r;
        for (int n = 1; n <= IleElementow; ++n) r.push_back(Elementy[n].Rodzaj);
        return r;
    }
};

TEST_F(ChartStyle, LinesReachTheirFamilies)
{
    // Close neighbours are listed on purpose. "kolor punktu P1 czerwony" goes to 34, but without
    // the point word it goes to 50, and "ukryj mape" must reach 13 and not the general hide family
    // 26.
    const struct {
        const char* linia;
        int rodzina;
    } cases[] = {
        {"ukryj izolinie", 25},         {"ukryj wszystko", 26},          {"ukryj mape", 13},
        {"pokaz przeplyw", 27},         {"usun kolo", 31},               {"usun chmurka wszystkie", 31},
        {"chmurka P1 napisz filtr", 32}, {"strefa", 33},                  {"kolor punktu P1 czerwony", 34},
        {"kolor P1 czerwony", 50},      {"rozmiar punktu P1 14", 36},    {"orto wlacz", 39},
        {"animacja stop", 40},          {"raport", 41},                  {"zdjecie 3", 42},
        {"linia od P1 do P2", 43},      {"przesun P1 w prawo o 5", 48},  {"kolor przemiany czerwony wszystkie", 49},
        {"grubosc 3", 50},              {"kolor czerwony wszystkie", 50},
        // The English forms the model and the self-tests type.
        {"line 20 5 30 8", 43},         {"circle 20 8 2", 43},           {"text 20 5 \"note\"", 43},
        {"color red all", 50},          {"thickness 3 all", 50},         {"hide point P1", 26},
        {"show point P1", 26},          {"hide isolines density", 25},   {"move P1 right by 2", 48},
    };
    for (const auto& c : cases) EXPECT_EQ(Rodzina(c.linia), c.rodzina) << c.linia;
    // The plural "chmurki" is no bubble word: this line is no element deletion.
    EXPECT_NE(Rodzina("usun wszystkie chmurki"), 31);
}

TEST_F(ChartStyle, IsolinesAndLabelContent)
{
    // Expected boxes 1, 2, 3 (isolines) and 9..13 (label lines) after the line,
    // from the designed state: isolines shown, label lines off.
    const struct {
        // The number in the reply is the count of boxes the line set: three isolines, five label
        // lines, or just those named. "temperatury x" names two label lines in one command, hence
        // 2.
        const char* linia;
        std::array<bool, 8> pola;
        const char* odpowiedz;
    } cases[] = {
        {"ukryj izolinie", {false, false, false, false, false, false, false, false}, "Ukryto: 3 pozycji."},
        {"ukryj izolinie gestosci", {true, false, true, false, false, false, false, false}, "Ukryto: 1 pozycji."},
        {"hide isolines enthalpy", {true, true, false, false, false, false, false, false}, "Ukryto: 1 pozycji."},
        {"pokaz etykieta rh", {true, true, true, false, false, true, false, false}, "Pokazano: 1 pozycji."},
        {"pokaz etykiety", {true, true, true, true, true, true, true, true}, "Pokazano: 5 pozycji."},
        {"pokaz etykieta temperatury x", {true, true, true, true, true, false, false, false}, "Pokazano: 2 pozycji."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linia);
        // Each line is judged from the default state. Without this reset the box hidden by one
        // case would still be off in the next.
        UstawieniaWykresu = TUstawieniaWykresu{};
        WykresZmieniony = false;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        const TUstawieniaWykresu& u = UstawieniaWykresu;
        const std::array<bool, 8> pola = {u.CheckBox1, u.CheckBox2, u.CheckBox3, u.CheckBox9,
                                          u.CheckBox10, u.CheckBox11, u.CheckBox12, u.CheckBox13};
        // Comparing the whole array also shows that boxes the line did not name kept their state.
        EXPECT_EQ(pola, c.pola);
        EXPECT_TRUE(WykresZmieniony);
        EXPECT_EQ(przerysowania, 1);
    }
}

TEST_F(ChartStyle, PointsAndProcessesGoToTheVisibilityService)
{
    EXPECT_EQ(wykonaj("ukryj wszystko"), QStringLiteral("Ukryto wszystko: 2 pkt, 1 przemian."));
    EXPECT_TRUE(Wykres.Punkty[1].Ukryty && Wykres.Punkty[2].Ukryty);
    // Hiding the points hides the process between them as well, and it is counted separately in
    // the reply.
    EXPECT_FALSE(Wykres.Przemiany[1].Rysuj);
    EXPECT_TRUE(WykresZmieniony);
    // P2 is still hidden, so the process cannot return yet and the reply counts 0 processes.
    EXPECT_EQ(wykonaj("show point P1"), QStringLiteral("Pokazano 1 pkt (wraz z ich przemianami: 0)."));
    EXPECT_FALSE(Wykres.Punkty[1].Ukryty);
    wykonaj("pokaz punkt P2");
    // Now both ends are visible and the process is drawn again without being named.
    EXPECT_TRUE(Wykres.Przemiany[1].Rysuj);
    // A process number within 0.001 of a whole number names the process.
    EXPECT_EQ(wykonaj("ukryj przemiane 1.0004"), QStringLiteral("Ukryto przemiane nr 1 (P1-P2)."));
    EXPECT_EQ(wykonaj("pokaz przemiany 1"), QStringLiteral("Pokazano przemiane nr 1 (P1-P2)."));
    // The reply quotes the name in lower case, as the parser folded it, not as it was typed.
    EXPECT_EQ(wykonaj("ukryj punkt XX"), QStringLiteral("Nie znalazlem punktu o nazwie xx."));
    // The map's own family: no point is hidden.
    wykonaj("ukryj mape");
    EXPECT_FALSE(Wykres.Punkty[1].Ukryty || Wykres.Punkty[2].Ukryty);
}

TEST_F(ChartStyle, DeletingElements)
{
    element(4);
    element(2);
    // This bubble, with its own text and Znacznik, is the one whose deletion sets
    // DymekLataUsuniety. The plain bubble after it stands for one the user drew.
    element(7, "Summer extreme", 777);
    element(7, "moja");
    element(4);
    // Kind 4 is in slots 1 and 5. Without "wszystkie" only the later one goes, so the list below
    // still begins with 4.
    EXPECT_EQ(wykonaj("usun kolo"), QStringLiteral("Usunieto ostatni element tego typu."));
    EXPECT_EQ(rodzaje(), (std::vector<int>{4, 2, 7, 7}));
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(wykonaj("usun chmurka wszystkie"), QStringLiteral("Usunieto elementy: 2"));
    EXPECT_EQ(rodzaje(), (std::vector<int>{4, 2}));
    EXPECT_TRUE(climate::DymekLataUsuniety);  // the map does not bring its bubble back
    // No winter bubble was on the chart, so its flag must stay false: a flag follows the deletion
    // of its own bubble, not of bubbles in general.
    EXPECT_FALSE(climate::DymekZimyUsuniety);
    WykresZmieniony = false;
    // Deleting all of a kind that is absent is no error. It reports 0, leaves the chart unmarked
    // and causes no redraw.
    EXPECT_EQ(wykonaj("usun chmurka wszystkie"), QStringLiteral("Usunieto elementy: 0"));
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(przerysowania, 0);
    // The single form has its own reply when nothing matches, unlike the "wszystkie" form, which
    // answers with a count.
    EXPECT_EQ(wykonaj("usun strzalka"), QStringLiteral("Nie ma takiego elementu na wykresie."));
    // "elipsa" and "kolo" are the same kind, so this removes the kind 4 element left over from the
    // first deletion.
    EXPECT_EQ(wykonaj("usun elipsa"), QStringLiteral("Usunieto ostatni element tego typu."));
    EXPECT_EQ(rodzaje(), (std::vector<int>{2}));
    EXPECT_EQ(pytania, 0);  // the user's own lines delete unasked
}

TEST_F(ChartStyle, AModelsDeletionAsksFirst)
{
    element(4);
    element(7, "a");
    element(7, "b");
    assistant::LiniaOdUzytkownika = false;
    for (const char* linia : {"usun kolo", "usun chmurka wszystkie"}) {
        SCOPED_TRACE(linia);
        // Taken before each line, so the check shows exactly one question per command, also for
        // the one that would delete two bubbles.
        const int przed = pytania;
        EXPECT_EQ(wykonaj(linia), QStringLiteral("Anulowano - polecenie modelu nie zostalo wykonane."));
        EXPECT_EQ(pytania, przed + 1);
        EXPECT_EQ(rodzaje(), (std::vector<int>{4, 7, 7}));
    }
    // Nothing of the kind: nothing to ask about.
    EXPECT_EQ(wykonaj("usun strzalka"), QStringLiteral("Nie ma takiego elementu na wykresie."));
    // The count is still 2: the command looks for a matching element first and asks only if there
    // is one.
    EXPECT_EQ(pytania, 2);
    zgoda = true;
    EXPECT_EQ(wykonaj("usun chmurka wszystkie"), QStringLiteral("Usunieto elementy: 2"));
    EXPECT_EQ(wykonaj("usun kolo"), QStringLiteral("Usunieto ostatni element tego typu."));
    EXPECT_EQ(IleElementow, 0);
    // Consent holds for one line only. The two accepted deletions each asked again, 2 + 2 = 4.
    EXPECT_EQ(pytania, 4);
}

TEST_F(ChartStyle, ComfortZonesAndFields)
{
    std::vector<int> wybrane;
    int wczytania = 0, odswiezenia = 0;
    // Entry 0 of this list is the choice that hides the fields, not a field itself. That is why it
    // is missing from the printed list below and why hiding selects index 0.
    StylWykresuHooks.polaKomfortu = [] {
        return QStringList{"UKRYJ WSZYSTKIE STREFY", "ASHRAE 55-2017/2020...", "EN 16798-1:2019...", "ASHRAE TC 9.9..."};
    };
    StylWykresuHooks.wybierzPoleKomfortu = [&](int i) { wybrane.push_back(i); };
    StylWykresuHooks.wczytajStrefeZPliku = [&] { ++wczytania; };
    ChartHooks.odswiezListeStref = [&] { ++odswiezenia; };
    // User zones sit in slots 1 to 3. Only the second is made visible, so the listing must show
    // both states.
    IleStref = 3;
    Strefy[1].Nazwa = QStringLiteral("Biuro");
    Strefy[2].Nazwa = QStringLiteral("Magazyn");
    Strefy[2].Widoczna = true;
    Strefy[3].Nazwa = QString::fromUtf8("Strefa główna");

    assistant::WyczyscSesje();
    // Called directly and not through wykonaj, because this line gives two replies with a list
    // between them and the test needs to see each part.
    EXPECT_TRUE(assistant::AsystentWykonajLokalnie(QStringLiteral("strefa"), false));
    EXPECT_EQ(assistant::OdpowiedziAsystenta(),
              (QStringList{"Dostepne strefy/pola komfortu:",
                           "Ktora strefe wczytac? Napisz np.: strefa ashrae - albo: strefa z pliku."}));
    QStringList linie;  // the chat lines between the two replies
    // The list entries are indented in the chat, and the leading space is what separates them from
    // the replies here.
    for (const auto& l : assistant::LinieCzatu())
        if (l.first.startsWith(u' ')) linie << l.first;
    EXPECT_EQ(linie, (QStringList{"   ASHRAE 55-2017/2020...", "   EN 16798-1:2019...", "   ASHRAE TC 9.9...",
                                  "   Biuro (uzytkownika, ukryta)", "   Magazyn (uzytkownika, widoczna)",
                                  QString::fromUtf8("   Strefa główna (uzytkownika, ukryta)")}));

    EXPECT_EQ(wykonaj("strefa ashrae"), QStringLiteral("Wczytano pole komfortu: ASHRAE 55-2017/2020..."));
    EXPECT_EQ(wykonaj("ukryj strefa ashrae"), QStringLiteral("Wylaczam pole komfortu."));
    EXPECT_EQ(wykonaj("strefa \"16798\""), QStringLiteral("Wczytano pole komfortu: EN 16798-1:2019..."));
    // Index 1 loads the first field, hiding goes to entry 0, and the quoted number finds index 2
    // by a part of its name.
    EXPECT_EQ(wybrane, (std::vector<int>{1, 0, 2}));

    WykresZmieniony = false;
    EXPECT_EQ(wykonaj("pokaz strefa biuro"), QStringLiteral("Pokazano strefy: 1"));
    EXPECT_TRUE(Strefy[1].Widoczna);
    EXPECT_EQ(wykonaj("ukryj strefa magazyn"), QStringLiteral("Ukryto strefy: 1"));
    EXPECT_FALSE(Strefy[2].Widoczna);
    // A name with Polish letters is found from the folded words.
    EXPECT_EQ(wykonaj("pokaz strefa główna"), QStringLiteral("Pokazano strefy: 1"));
    EXPECT_TRUE(Strefy[3].Widoczna);
    // One refresh for each of the three user zones shown or hidden. The built-in fields chosen
    // earlier caused none.
    EXPECT_EQ(odswiezenia, 3);
    EXPECT_FALSE(WykresZmieniony);  // zones are the view's, not the chart's
    // Still the three choices from before: showing or hiding a user zone must not change the
    // selected built-in field.
    EXPECT_EQ(wybrane.size(), 3u);

    EXPECT_EQ(wykonaj("strefa z pliku"), QStringLiteral("Otwieram wczytywanie strefy z pliku."));
    EXPECT_EQ(wczytania, 1);
    EXPECT_EQ(wykonaj("strefa xyz"), QStringLiteral("Nie znalazlem strefy o nazwie zawierajacej \"xyz\". Wpisz: strefa "
                                                    "(lista) albo: strefa z pliku."));
    // Starts as true so that only a value written by the call can make the check pass.
    bool wynik = true;
    wykonaj("strefa xyz", true, &wynik);
    EXPECT_FALSE(wynik);  // the model may know the zone
}

TEST_F(ChartStyle, PointLabelColourAndSize)
{
    EXPECT_EQ(wykonaj("kolor punktu P1 czerwony"), QStringLiteral("Zmieniono kolor punktow: 1"));
    // The colour is stored one higher than its value, red 255 as 256. That keeps 0 free for a
    // point with no colour of its own, as P2 shows below.
    EXPECT_EQ(Wykres.Punkty[1].Kolor, 256);  // red + 1
    wykonaj("kolor P2 czerwony");  // no point word: the elements' colour
    EXPECT_EQ(Wykres.Punkty[2].Kolor, 0);

    // One line can name several points and the size goes to each. 12.5 is stored as 12. A size
    // below 4, or a line that names no target, gets the usage text and sets nothing.
    const struct {
        const char* linia;
        double p1, p2;
        const char* odpowiedz;
    } cases[] = {
        {"rozmiar punktu P1 14", 14, 0, "Zmieniono rozmiar etykiet punktow: 1"},
        {"rozmiar punktu P1 P2 12.5", 12, 12, "Zmieniono rozmiar etykiet punktow: 2"},
        {"rozmiar punktu P1 3", 0, 0, "Podaj cel i rozmiar (4-96 pkt), np.: rozmiar punktu P1 14 / rozmiar epsilon E1 12."},
        {"rozmiar 14", 0, 0, "Podaj cel i rozmiar (4-96 pkt), np.: rozmiar punktu P1 14 / rozmiar epsilon E1 12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linia);
        // Both sizes go back to 0, so a refused line must show 0 and a size left by an earlier
        // case cannot hide a missing change.
        Wykres.Punkty[1].RozmiarCzcionki = Wykres.Punkty[2].RozmiarCzcionki = 0;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_EQ(Wykres.Punkty[1].RozmiarCzcionki, c.p1);
        EXPECT_EQ(Wykres.Punkty[2].RozmiarCzcionki, c.p2);
    }
}

TEST_F(ChartStyle, DrawingModes)
{
    // The bare word toggles, while on and off words set the state whatever it was: "orto wlacz"
    // leaves an active mode on. "ukryj" counts as an off word.
    const struct {
        bool przed;
        const char* linia;
        bool po;
        const char* odpowiedz;
    } cases[] = {
        {false, "orto", true, "Tryb ORTO wlaczony (F8) - poziomo, pionowo, po stalej entalpii lub stalej wilgotnosci wzglednej."},
        {true, "orto", false, "Tryb ORTO wylaczony."},
        {true, "orto wlacz", true, "Tryb ORTO wlaczony (F8) - poziomo, pionowo, po stalej entalpii lub stalej wilgotnosci wzglednej."},
        {true, "wylacz orto", false, "Tryb ORTO wylaczony."},
        {false, "ortho on", true, "Tryb ORTO wlaczony (F8) - poziomo, pionowo, po stalej entalpii lub stalej wilgotnosci wzglednej."},
        {true, "ukryj orto", false, "Tryb ORTO wylaczony."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linia);
        TrybOrto = c.przed;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_EQ(TrybOrto, c.po);
    }
    // SetUp left the mode off, so this toggle turns it on, and it stays on for the combined line
    // further down.
    EXPECT_EQ(wykonaj("snap"), QStringLiteral("SNAP wlaczony (F3) - kursor przyciaga do punktow wykresu."));
    EXPECT_TRUE(TrybSnap);
    EXPECT_EQ(wykonaj("skok wlacz"), QStringLiteral("SKOK PO SIATCE wlaczony (F9): t co 0,1 stC, x co 0,05 g/kg."));
    EXPECT_TRUE(SkokPoSiatce);
    // Several modes in one line, each answered in the order ortho, snap, grid step.
    assistant::WyczyscSesje();
    // One "off" applies to the three modes named. Ortho is already off after the loop, so it must
    // be set and not toggled, or this line would turn it on. The replies follow a fixed order, not
    // that of the words.
    assistant::AsystentWykonajLokalnie(QStringLiteral("skok snap orto off"), false);
    EXPECT_EQ(assistant::OdpowiedziAsystenta(),
              (QStringList{"Tryb ORTO wylaczony.", "SNAP wylaczony.", "SKOK PO SIATCE wylaczony."}));
    EXPECT_FALSE(TrybOrto || TrybSnap || SkokPoSiatce);
}

TEST_F(ChartStyle, AnimationSpeed)
{
    int pozycja = 0;
    std::vector<int> ustawione;
    // Stands in for the slider: it reports the range 0 to 100 and the position of the current
    // case. Returning true tells the command that a slider exists.
    StylWykresuHooks.suwakAnimacji = [&](int& min, int& max, int& p) {
        min = 0;
        max = 100;
        p = pozycja;
        return true;
    };
    StylWykresuHooks.ustawSuwakAnimacji = [&](int p) { ustawione.push_back(p); };
    // A higher position is slower, and a step here is 20: 50 becomes 30 or 70. Slower from 95
    // would give 115 and is held at 99, faster from 10 would give -10 and is held at 0. The bare
    // word at 100 restarts from the middle, 50.
    const struct {
        int przed;
        const char* linia;
        int po;
        const char* odpowiedz;
    } cases[] = {
        {50, "animacja szybciej", 30, "Przyspieszam animacje."},
        {50, "animacja wolniej", 70, "Zwalniam animacje."},
        {95, "animacja wolniej", 99, "Zwalniam animacje."},  // the maximum alone stops it
        {10, "animacja szybciej", 0, "Przyspieszam animacje."},
        {50, "animacja stop", 100, "Zatrzymuje animacje przemian."},
        {50, "wylacz animacje", 100, "Zatrzymuje animacje przemian."},
        {100, "animacja", 50, "Wlaczam animacje przemian."},
        {50, "animation faster", 30, "Przyspieszam animacje."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linia);
        pozycja = c.przed;
        // Cleared on each pass, so the comparison below also proves that the line moved the slider
        // exactly once.
        ustawione.clear();
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_EQ(ustawione, std::vector<int>{c.po});
    }
}

}  // namespace
