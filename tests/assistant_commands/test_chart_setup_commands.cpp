// The interpreter's chart set-up and slope-line families: which control or
// table entry each line sets, the replies, and the consent a model's clearing,
// file command or deletion needs.
#include "chart_command_fixture.h"
#include "platform/qstring_print.h"

#include "analysis/new_chart.h"
#include "assistant_commands/chart_setup_commands.h"
#include "assistant_commands/file_commands.h"
#include "chart/chart_settings.h"
#include "climate/climate_map.h"

namespace {

using assistant::UstawieniaWidokuHooks;

// Replaces the file and new-chart handlers with recorders, so a test reads what a line triggered
// from pliki and wyczyszczenia instead of touching real files.
class ChartSetup : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        UstawieniaWidokuHooks = {};
        // The handlers are given by position: save project, open project, save image, export.
        // Swapping two would still compile, and only the order of words checked in FileCommands
        // would show it.
        assistant::PlikiAsystentaHooks = {[this] { pliki << "projekt"; }, [this] { pliki << "otworz"; },
                                          [this] { pliki << "obraz"; }, [this] { pliki << "eksport"; }};
        analysis::UstawNowyWykresAnalizy([this] {
            ++wyczyszczenia;
            WyczyscTabeleWykresu();
        });
        // Starting steps of the map grid, t=1 and x=0,5. They are kept as text with a decimal
        // comma, and MapGrid expects them back wherever a line leaves a step out.
        UstawieniaWykresu.Edit14 = QStringLiteral("1");
        UstawieniaWykresu.Edit15 = QStringLiteral("0,5");
        StanOknaGlownego = TStanOknaGlownego{};
        CisnienieBarometryczne = 101325;
    }
    void TearDown() override
    {
        // The hooks are globals that hold lambdas over this fixture or over a test's local
        // variables. They must be emptied here, or a later call would reach objects that no longer
        // exist.
        UstawieniaWidokuHooks = {};
        assistant::PlikiAsystentaHooks = {};
        analysis::UstawNowyWykresAnalizy(nullptr);
        // A pending question is global too. If a test stopped between the question and its answer,
        // the next test would start with that question still open.
        assistant::CzekaNaPotwierdzenieCzyszczenia = false;
        ChartCommands::TearDown();
    }
    QStringList pliki;
    int wyczyszczenia = 0;
};

TEST_F(ChartSetup, LayoutAndUnits)
{
    std::vector<int> uklady;
    UstawieniaWidokuHooks.ukladWykresu = [&](int i) { uklady.push_back(i); };
    // Both lines contain "mollier", so the word "carrier" decides: with it the hook gets layout 1,
    // without it layout 0.
    EXPECT_EQ(wykonaj("mollier carrier"), QStringLiteral("Przelaczam uklad na CARRIER."));
    EXPECT_EQ(wykonaj("mollier"), QStringLiteral("Przelaczam uklad na MOLLIERA."));
    EXPECT_EQ(uklady, (std::vector<int>{1, 0}));

    // Without a unit word the line only reports, and its hint names the opposite system. The same
    // query after the switch below must therefore suggest si instead of ip.
    EXPECT_EQ(wykonaj("jednostki"),
              QStringLiteral("Aktualny uklad jednostek: SI (metryczne). Napisz: jednostki ip, aby zmienic."));
    EXPECT_EQ(wykonaj("jednostki ip"), QStringLiteral("Przelaczam jednostki na IP (imperialne)."));
    EXPECT_TRUE(core::CzyIP());
    // Asking for the system already in force gets its own reply, not a second announcement of a
    // switch.
    EXPECT_EQ(wykonaj("jednostki ip"), QStringLiteral("Ten uklad jednostek jest juz ustawiony."));
    EXPECT_EQ(wykonaj("jednostki"),
              QStringLiteral("Aktualny uklad jednostek: IP (imperialne). Napisz: jednostki si, aby zmienic."));
    EXPECT_EQ(wykonaj("jednostki si"), QStringLiteral("Przelaczam jednostki na SI (metryczne)."));
    EXPECT_FALSE(core::CzyIP());
}

TEST_F(ChartSetup, MapGrid)
{
    EXPECT_EQ(wykonaj("siatka"), QStringLiteral("Aktualna siatka mapy: t=1, x=0,5. Zmiana np.: siatka 1 0.5"));
    // Each line starts from t=1, x=0,5, and a step it does not mention keeps that value. A lone
    // number is t, a second one is x, and "x=1" leaves t at 1.
    struct Case {
        const char* linia;
        const char *t, *x;
    } cases[] = {
        {"siatka 2", "2", "0,5"},
        {"siatka 2 1", "2", "1"},
        {"siatka x=1", "1", "1"},
        {"siatka t=3 0.25", "3", "0,5"},  // t given: the first number is not a second step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Reset on each pass, because the previous line has changed the steps and an omitted one
        // would otherwise show the earlier case's value.
        UstawieniaWykresu.Edit14 = QStringLiteral("1");
        UstawieniaWykresu.Edit15 = QStringLiteral("0,5");
        // Set to true first so that the check below sees the command clear it: new steps make the
        // grid already computed out of date.
        climate::SiatkaMapyAktualna = true;
        EXPECT_EQ(wykonaj(c.linia),
                  QStringLiteral("Ustawiono siatke mapy: t=%1, x=%2").arg(QString::fromUtf8(c.t), QString::fromUtf8(c.x)));
        EXPECT_FALSE(climate::SiatkaMapyAktualna);
        // The count is 1 on each pass although the loop runs four lines, so it covers the last
        // line alone and not the whole test.
        EXPECT_EQ(przerysowania, 1);
    }
}

TEST_F(ChartSetup, ClimateMap)
{
    QStringList pozycje{QStringLiteral("MAPA ENTALPII"), QStringLiteral("MAPA TEMPERATURY"),
                        QStringLiteral("MAPA WILGOTNOŚCI")};
    int wybrana = -1;
    // The list is captured by reference, so assigning new entries to pozycje further down changes
    // what the command sees without setting the hook again.
    UstawieniaWidokuHooks.rodzajeMapy = [&] { return pozycje; };
    UstawieniaWidokuHooks.wybierzRodzajMapy = [&](int i) { wybrana = i; };
    EXPECT_EQ(wykonaj("mapa temperatury"), QStringLiteral("Przelaczam rodzaj mapy: MAPA TEMPERATURY"));
    // The hook gets the zero-based position in the list, so "MAPA TEMPERATURY", the second entry,
    // is 1.
    EXPECT_EQ(wybrana, 1);
    // Choosing a kind also switches the map on; no separate show command is needed.
    EXPECT_TRUE(StanOknaGlownego.CheckBox9);
    // The line is typed without Polish letters while the entry has "Ś", so both sides must be
    // folded before they are compared.
    EXPECT_EQ(wykonaj("mapa wilgotnosci"), QStringLiteral("Przelaczam rodzaj mapy: MAPA WILGOTNOŚCI"));
    EXPECT_EQ(wybrana, 2);

    // With no entry that matches, the selection hook must not be called at all: wybrana keeps its
    // -1.
    pozycje = {QStringLiteral("A"), QStringLiteral("B")};
    wybrana = -1;
    EXPECT_EQ(wykonaj("mapa temperatury"), QStringLiteral("Nie znalazlem takiego rodzaju mapy."));
    EXPECT_EQ(wybrana, -1);

    EXPECT_EQ(wykonaj("ukryj mape"), QStringLiteral("Ukrywam mape klimatu."));
    EXPECT_FALSE(StanOknaGlownego.CheckBox9);
    EXPECT_EQ(wykonaj("mapa"), QStringLiteral("Pokazuje mape klimatu (o ile wybrano lokalizacje)."));
    EXPECT_TRUE(StanOknaGlownego.CheckBox9);
}

TEST_F(ChartSetup, ClearChart)
{
    punkt("P1", 20, 0.007);
    // The short form clears at once when the user types it. Only the form with "caly" asks in the
    // chat first.
    EXPECT_EQ(wykonaj("wyczysc wykres"), QStringLiteral("Wykres wyczyszczony."));
    EXPECT_EQ(wyczyszczenia, 1);
    EXPECT_EQ(IlePunktow, 0);
    // A freshly cleared chart counts as unmodified, so clearing has to reset the flag and not
    // raise it.
    EXPECT_FALSE(WykresZmieniony);

    punkt("P1", 20, 0.007);
    EXPECT_EQ(wykonaj("wyczysc caly wykres"),
              QStringLiteral("Wyczyscic CALY wykres (wszystkie punkty, przemiany i elementy)? Napisz: tak / nie."));
    // The question only sets this flag. The point and the handler count stay as they were until
    // the next line answers it.
    EXPECT_TRUE(assistant::CzekaNaPotwierdzenieCzyszczenia);
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(wyczyszczenia, 1);
    EXPECT_EQ(wykonaj("nie"), QStringLiteral("Anulowano - wykres zostaje bez zmian."));
    EXPECT_EQ(IlePunktow, 1);
    // The "nie" above closed the question, so it has to be asked again before "tak" can mean
    // anything.
    wykonaj("wyczysc caly wykres");
    EXPECT_EQ(wykonaj("tak"), QStringLiteral("Wykres wyczyszczony."));
    EXPECT_EQ(wyczyszczenia, 2);
    punkt("P1", 20, 0.007);

    // Empties the tables directly, without the handler, so wyczyszczenia stays at 2. On an empty
    // chart there is nothing to confirm, and the full form then clears at once, which makes 3.
    WyczyscTabeleWykresu();
    assistant::CzekaNaPotwierdzenieCzyszczenia = false;
    EXPECT_EQ(wykonaj("wyczysc caly wykres"), QStringLiteral("Wykres wyczyszczony."));
    EXPECT_EQ(wyczyszczenia, 3);
    // The tak / nie question is a chat line and does not go through the consent prompt that
    // pytania counts. That prompt is for a model's lines.
    EXPECT_EQ(pytania, 0);
}

TEST_F(ChartSetup, FileCommands)
{
    EXPECT_EQ(wykonaj("zapisz obraz"), QStringLiteral("Zapis wykresu jako obraz."));
    EXPECT_EQ(wykonaj("zapisz projekt"), QStringLiteral("Zapis projektu (.vyc)."));
    EXPECT_EQ(wykonaj("otworz projekt"), QStringLiteral("Otwieranie projektu (.vyc)."));
    EXPECT_EQ(wykonaj("eksport punkty txt"), QStringLiteral("Eksport wartosci punktow do pliku txt."));
    // One entry per line, in the order typed, shows that each command reached its own handler and
    // called it once.
    EXPECT_EQ(pliki, (QStringList{"obraz", "projekt", "otworz", "eksport"}));
    // A failing handler has shown its own error; the reply stands.
    assistant::PlikiAsystentaHooks.zapiszProjekt = [] { throw std::runtime_error("disk full"); };
    // The exception has to be caught inside the command. If it left wykonaj, the test would fail
    // here before the reply could be compared.
    EXPECT_EQ(wykonaj("zapisz projekt"), QStringLiteral("Zapis projektu (.vyc)."));
}

TEST_F(ChartSetup, Pressure)
{
    // 1013,25 hPa: one decimal, halves to even as the program's fields round.
    EXPECT_EQ(wykonaj("cisnienie"), QStringLiteral("Cisnienie atmosferyczne wynosi 1013,2 hPa"));
    // The size of the number and the unit system decide the unit. 1013 is hPa (x 100 = 101300 Pa),
    // 101.3 is kPa (x 1000 = 101300 Pa), 101325 is already Pa. In IP 29.92 is inches of mercury:
    // 29.92 x 3386.389 = 101320.76 Pa.
    struct Case {
        const char* linia;
        bool ip;
        // The field holds whole pascals, so 101320.76 becomes "101321", while the pressure
        // variable keeps the fraction.
        const char* pole;  // UstawieniaWykresu.Edit1 afterwards
        double pa;
        const char* odpowiedz;
    } cases[] = {
        {"cisnienie 1013", false, "101300", 101300, "Ustawiono cisnienie atmosferyczne: 1013,0 hPa"},
        {"cisnienie 101.3", false, "101300", 101300, "Ustawiono cisnienie atmosferyczne: 1013,0 hPa"},
        {"cisnienie 101325", false, "101325", 101325, "Ustawiono cisnienie atmosferyczne: 1013,2 hPa"},
        {"cisnienie 29.92", true, "101321", 29.92 * 3386.389, "Ustawiono cisnienie atmosferyczne: 1013,2 hPa"},
        {"cisnienie 3000", false, "1", 1, "Cisnienie poza sensownym zakresem (500-2000 hPa)."},
        {"cisnienie 2500", false, "1", 1, "Cisnienie poza sensownym zakresem (500-2000 hPa)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        core::InterfaceState::instance().setUnitSystem(c.ip ? 1 : 0);
        // The 1 in the field and in the pressure is a marker: a refused line must leave both as
        // they are, which is what the last two cases expect.
        UstawieniaWykresu.Edit1 = QStringLiteral("1");
        CisnienieBarometryczne = 1;
        WykresZmieniony = false;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_EQ(UstawieniaWykresu.Edit1(), QString::fromUtf8(c.pole));
        EXPECT_NEAR(CisnienieBarometryczne, c.pa, 0.01);
        // An expected pressure above the marker means the line was accepted, and only then may the
        // chart be marked as changed.
        EXPECT_EQ(WykresZmieniony, c.pa > 1);
    }
}

TEST_F(ChartSetup, ModelLinesNeedConsent)
{
    punkt("P1", 20, 0.007);
    punkt("P2", 30, 0.007);
    przemiana("P1", "P2");
    // The slope line is entered by hand in slot 1, since the tables count from 1. Name, anchor and
    // count must all be set for the delete command to find it.
    Wykres.Wspolczynniki[1].Nazwa = QStringLiteral("E1");
    Wykres.Wspolczynniki[1].PunktPrzeciecia = QStringLiteral("P1");
    IleWspolczynnikow = 1;
    // A full copy of the chart record, so that a refused line which changed any part of it is
    // noticed, not only a missing point or line.
    const TRekordWykresu przed = Wykres;
    // Marks the lines that follow as written by the model, which is what makes these commands ask
    // for consent.
    assistant::LiniaOdUzytkownika = false;
    const char* linie[] = {"wyczysc wykres", "zapisz projekt", "otworz projekt", "usun przemiana P1 P2",
                           "usun epsilon E1"};
    for (const char* linia : linie) {
        SCOPED_TRACE(linia);
        EXPECT_EQ(wykonaj(linia), QStringLiteral("Anulowano - polecenie modelu nie zostalo wykonane."));
        EXPECT_EQ(Wykres, przed);
    }
    // Five lines, five questions: a refusal is not remembered, and each command asks again.
    EXPECT_EQ(pytania, 5);
    EXPECT_TRUE(pliki.isEmpty());
    EXPECT_EQ(wyczyszczenia, 0);

    zgoda = true;
    // With consent given, the slope line and the process are deleted before the clearing line,
    // which would empty the tables they are in.
    EXPECT_EQ(wykonaj("usun epsilon E1"), QStringLiteral("Usunieto linie E1."));
    EXPECT_EQ(wykonaj("usun przemiana P1 P2"), QStringLiteral("Usunieto przemiane P1-P2 (punkty zostaly)."));
    EXPECT_EQ(wykonaj("zapisz projekt"), QStringLiteral("Zapis projektu (.vyc)."));
    EXPECT_EQ(wykonaj("wyczysc wykres"), QStringLiteral("Wykres wyczyszczony."));
    EXPECT_EQ(wyczyszczenia, 1);
    // Only the save was repeated with consent, so a single entry also proves that the refused save
    // and open above left nothing behind.
    EXPECT_EQ(pliki, QStringList{"projekt"});
}

// ---- slope lines -------------------------------------------------------------

class SlopeLines : public ChartCommands {
protected:
    // The three points take slots 1 to 3, so the point M that later tests add is always
    // Wykres.Punkty[4]. P1 and RA share one state, which leaves their names as the only way to
    // tell them apart.
    void SetUp() override
    {
        ChartCommands::SetUp();
        punktRH("P1", 24, 50);
        punktRH("RA", 24, 50);
        punktRH("P2", 30, 40);
    }
    static double eps(int k) { return Wykres.Wspolczynniki[k].Wartosc; }
};

TEST_F(SlopeLines, AddLine)
{
    // An SHR becomes 2545.16 / (1 - SHR): 0.7 gives 8483.87, shown as 8484. SHR 1 would divide by
    // zero and gets 1500000 instead. With q in kW and mw in kg/h the value is q x 3600 / mw, so 20
    // x 3600 / 5 = 14400, and mw=0 is refused.
    struct Case {
        const char* linia;
        const char* odpowiedz;
        double eps;  // 0: no line added
    } cases[] = {
        {"shr P1 0.7", "Dodano wspolczynnik kierunkowy przez punkt P1 (eps=8484 kJ/kg)", 2545.16 / 0.3},
        {"shr P1 1", "Dodano wspolczynnik kierunkowy przez punkt P1 (eps=1500000 kJ/kg)", 1500000},
        {"epsilon RA q=20 mw=5", "Dodano wspolczynnik kierunkowy przez punkt RA (eps=14400 kJ/kg)", 14400},
        {"epsilon P2 5000", "Dodano wspolczynnik kierunkowy przez punkt P2 (eps=5000 kJ/kg)", 5000},
        {"shr P1 93",
         "SHR poza sensownym zakresem (-5..5) - sprawdz, czy nie podano procentow zamiast ulamka (np. 0,93 zamiast 93).",
         0},
        {"epsilon RA q=20 mw=0", "Strumien wilgoci (mw=) nie moze byc zerowy.", 0},
        {"shr P1",
         "Podaj wartosc, np.: shr P1 0.7, epsilon P1 5000 albo epsilon P1 q=10 mw=1 (moc kW / wilgoc kg/h).", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Setting the count back to 0 makes each line land in slot 1 again, so the checks can read
        // slot 1 and expect the name E1.
        IleWspolczynnikow = 0;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_EQ(IleWspolczynnikow, c.eps > 0 ? 1 : 0);
        if (c.eps > 0) {
            EXPECT_NEAR(eps(1), c.eps, 0.01);
            EXPECT_EQ(Wykres.Wspolczynniki[1].Nazwa.str(), QStringLiteral("E1"));
            EXPECT_TRUE(Wykres.Wspolczynniki[1].Rysuj);
        }
    }
    bool wynik = true;
    wykonaj("shr P1", true, &wynik);
    EXPECT_FALSE(wynik);  // the model may finish a line with no value

    IleWspolczynnikow = 0;
    // Fills the table to its limit. The line after it must be refused without raising the count,
    // because no slot follows the last one.
    for (int i = 0; i < 20; ++i) wykonaj("epsilon P1 5000");
    EXPECT_EQ(Wykres.Wspolczynniki[20].Nazwa.str(), QStringLiteral("E20"));
    EXPECT_EQ(wykonaj("epsilon P1 5000"), QStringLiteral("Osiagnieto maksymalna liczbe wspolczynnikow (20)."));
    EXPECT_EQ(IleWspolczynnikow, 20);
}

TEST_F(SlopeLines, ChangeLine)
{
    wykonaj("epsilon P1 3000");
    wykonaj("epsilon P2 4000");
    punkt("M", 24, 0.008);
    // M is tied to its slope line by name, not by slot, and so is the automaton's field below.
    // Renaming the line must therefore rewrite both, or they would point at a name that no longer
    // exists.
    Wykres.Punkty[4].NaWspolczynniku = true;
    Wykres.Punkty[4].Wspolczynnik = QStringLiteral("E1");
    AutomatPrzeplywu._nazwa_eps = QStringLiteral("E1");

    // A bare 0.5 is taken as an SHR and converted, 2545.16 / (1 - 0.5) = 5090.32, while 6000 in
    // the next command is taken as kJ/kg directly.
    EXPECT_EQ(wykonaj("zmien epsilon E1 0.5"), QStringLiteral("Zmieniono linie E1: nowa wartosc eps=5090 kJ/kg."));
    EXPECT_NEAR(eps(1), 2545.16 / 0.5, 0.01);
    EXPECT_EQ(wykonaj("zmien epsilon E1 6000"), QStringLiteral("Zmieniono linie E1: nowa wartosc eps=6000 kJ/kg."));
    EXPECT_EQ(wykonaj("zmien epsilon E1 -3"),
              QStringLiteral("Podaj, co zmienic w linii E1: nazwa=, punkt <nowy> (przeniesienie), wartosc w kJ/kg albo "
                             "shr=<0-1>."));
    // The refused -3 must leave the earlier 6000 in place.
    EXPECT_DOUBLE_EQ(eps(1), 6000);
    // Names must stay unique, since points refer to lines by them. The refusal leaves E1 with its
    // name, and the next command still finds it.
    EXPECT_EQ(wykonaj("zmien epsilon E1 nazwa=E2"), QStringLiteral("Linia o nazwie \"E2\" juz istnieje."));
    // An underscore stands for a space and the name is stored in capitals. The reply already uses
    // the new name in both places.
    EXPECT_EQ(wykonaj("zmien epsilon E1 nazwa=room_a"), QStringLiteral("Zmieniono linie ROOM A: nowa nazwa \"ROOM A\"."));
    EXPECT_EQ(Wykres.Punkty[4].Wspolczynnik.str(), QStringLiteral("ROOM A"));
    EXPECT_EQ(AutomatPrzeplywu._nazwa_eps, QStringLiteral("ROOM A"));
    // By anchor: the line at P2 moves to RA.
    EXPECT_EQ(wykonaj("zmien epsilon P2 RA"), QStringLiteral("Zmieniono linie E2: przeniesiono na punkt RA."));
    EXPECT_EQ(Wykres.Wspolczynniki[2].PunktPrzeciecia.str(), QStringLiteral("RA"));
    EXPECT_EQ(wykonaj("zmien epsilon"),
              QStringLiteral("Ktora linie SHR/epsilon edytowac? Wskaz nazwe (edytuj shr E1) albo punkt przeciecia "
                             "(edytuj shr P1). Zmienic mozna: nazwa=, punkt <nowy>, wartosc w kJ/kg albo shr=<0-1>."));
}

TEST_F(SlopeLines, ShowColourSizeDelete)
{
    wykonaj("epsilon P1 3000");
    wykonaj("epsilon P2 4000");
    wykonaj("epsilon RA 5000");
    punkt("M", 24, 0.008);
    Wykres.Punkty[4].NaWspolczynniku = true;
    Wykres.Punkty[4].Wspolczynnik = QStringLiteral("E3");

    EXPECT_EQ(wykonaj("ukryj epsilon E2"), QStringLiteral("Ukryto linie wsp. kierunkowego: 1"));
    EXPECT_FALSE(Wykres.Wspolczynniki[2].Rysuj);
    EXPECT_EQ(wykonaj("pokaz epsilon P2"), QStringLiteral("Pokazano linie wsp. kierunkowego: 1"));  // by anchor
    EXPECT_EQ(wykonaj("ukryj epsilon wszystkie"), QStringLiteral("Ukryto linie wsp. kierunkowego: 3"));
    EXPECT_EQ(wykonaj("ukryj epsilon"),
              QStringLiteral("Podaj nazwe linii (np. ukryj epsilon E1), jej punkt zaczepienia, albo \"wszystkie\"."));

    EXPECT_EQ(wykonaj("kolor epsilon E2 czerwony"), QStringLiteral("Zmieniono kolor linii wsp. kierunkowego: 1"));
    // Colours and label sizes are kept in arrays beside the line records, indexed by the same
    // slot. Code that moves or removes a line has to move or clear these too.
    EXPECT_GT(KoloryWspolczynnikow[2], 0);
    EXPECT_EQ(wykonaj("rozmiar epsilon E3 12"), QStringLiteral("Zmieniono rozmiar opisu linii: 1"));
    EXPECT_EQ(RozmiaryOpisowWspolczynnikow[3], 12);
    // 100 is above the 4-96 range, so the line gets the usage text and no size is set.
    EXPECT_EQ(wykonaj("rozmiar epsilon E1 100"),
              QStringLiteral("Podaj cel i rozmiar (4-96 pkt), np.: rozmiar punktu P1 14 / rozmiar epsilon E1 12."));

    // Deleting E2 moves E3 up with its colour and label size.
    const int kolor = KoloryWspolczynnikow[2];
    EXPECT_EQ(wykonaj("usun epsilon E2"), QStringLiteral("Usunieto linie E2."));
    EXPECT_EQ(IleWspolczynnikow, 2);
    EXPECT_EQ(Wykres.Wspolczynniki[2].Nazwa.str(), QStringLiteral("E3"));
    EXPECT_EQ(RozmiaryOpisowWspolczynnikow[2], 12);
    // E3 was never coloured, so slot 2 must no longer hold the red of the deleted E2. Finding it
    // there would mean that the records moved and the colours did not.
    EXPECT_NE(KoloryWspolczynnikow[2], kolor);
    // The slot freed at the end must equal a default record, with no second copy of E3 left in it.
    EXPECT_EQ(Wykres.Wspolczynniki[3], TWspolczynnikKierunkowy{});
    EXPECT_EQ(wykonaj("usun epsilon xyz"),
              QStringLiteral("Podaj nazwe (usun epsilon E1) albo punkt zaczepienia (usun epsilon P1); jest linii: 2"));

    EXPECT_EQ(wykonaj("usun epsilon wszystkie"), QStringLiteral("Usunieto wszystkie linie epsilon/SHR (2)."));
    EXPECT_EQ(IleWspolczynnikow, 0);
    // M was on E3. Once the lines are gone the point must lose both the flag and the name, or it
    // would stay tied to a line that does not exist.
    EXPECT_FALSE(Wykres.Punkty[4].NaWspolczynniku);
    EXPECT_TRUE(Wykres.Punkty[4].Wspolczynnik.isEmpty());
    // Checks the whole array and not just the used part, so that the 12 which moved to slot 2 with
    // E3 cannot pass to a line added later.
    for (int k = 1; k <= MaksWspolczynnikow; ++k) EXPECT_EQ(RozmiaryOpisowWspolczynnikow[k], 0);
}

TEST_F(SlopeLines, Protractor)
{
    StanOknaGlownego.CheckBox10 = false;
    WykresZmieniony = false;
    EXPECT_EQ(wykonaj("katomierz"), QStringLiteral("Pokazuje katomierz SHR."));
    EXPECT_TRUE(StanOknaGlownego.CheckBox10);
    EXPECT_EQ(wykonaj("ukryj katomierz"), QStringLiteral("Ukrywam katomierz SHR."));
    EXPECT_FALSE(StanOknaGlownego.CheckBox10);
    // The protractor belongs to the view, so showing or hiding it must not mark the chart as
    // changed.
    EXPECT_FALSE(WykresZmieniony);
}

}  // namespace
