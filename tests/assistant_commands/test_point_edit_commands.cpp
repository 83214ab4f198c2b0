// The interpreter's change, rename and anchoring families, and the connecting,
// listing and deleting families: what the chart keeps, every reference that
// follows a new name, the chat lines, and the consent a model's deletion needs.
#include "chart_command_fixture.h"

#include "physics/converters.h"

namespace {

// Runs editing, anchoring, connecting, listing and deleting commands on a chart that starts with
// one point, P1. Each test adds the points, processes and slope lines it needs directly to the
// global tables, sends lines through wykonaj and then reads the tables back. Links between tables
// are kept by name, so a rename has to reach processes, anchors, slope lines, mixings and the flow
// automaton. A deletion also depends on who sent the line: one that comes from the model must be
// confirmed first, which the pytania counter and the zgoda answer make visible.
class PointEdits : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        punktRH("P1", 20, 50);  // 7,24 g/kg, dew point 9,3 °C
    }
};

TEST_F(PointEdits, StateChange)
{
    // A bare number is taken as the temperature. x stays at 7.24 g/kg, so the humidity drops from
    // 50 to 15.8 %.
    EXPECT_EQ(wykonaj("zmien P1 40"), QStringLiteral("Zmieniono punkt \"P1\": t=40,0°C, rh=15,8%, x=7,24 g/kg"));
    EXPECT_EQ(przerysowania, 1);
    // Dew point 10 °C means the saturation x at 10 °C, 7.62 g/kg. For t=25 h=50, x = (50 − 25.125)
    // / 2547 = 9.77 g/kg. With h=40 alone, t is solved at the old x and comes to 21.49 °C.
    struct Case {
        const char* linia;
        double t, x;  // °C, g/kg, to the reply's rounding
    } cases[] = {
        {"zmien P1 t=30 dpt=10", 30, 7.62},
        {"zmien P1 t=30 wbt=18", 30, 8.08},
        {"zmien P1 t=20 x=9", 20, 9},
        {"zmien P1 rh=60 h=50", 20, 8.71},  // rh wins over h
        {"zmien P1 t=25 h=50", 25, 9.77},   // h with t: x from both
        {"edytuj P1 h=40", 21.49, 7.24},     // h alone keeps x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Each case starts again from P1 at 20 °C and 50 %, because the properties a line leaves
        // out are taken from the current state.
        WyczyscTabeleWykresu();
        punktRH("P1", 20, 50);
        EXPECT_TRUE(wykonaj(c.linia).startsWith(QStringLiteral("Zmieniono punkt \"P1\"")));
        EXPECT_NEAR(Wykres.Punkty[1].T, c.t, 0.005);
        EXPECT_NEAR(1000 * Wykres.Punkty[1].X, c.x, 0.005);
    }
    // The wet-bulb search stops at the first step reaching the target.
    wykonaj("zmien P1 t=30 wbt=18");
    EXPECT_GE(Wykres.Punkty[1].TM, 18);
    // One step of 0.00002 kg/kg drier, the wet bulb is still below 18 °C, so the stored x is the
    // first that reached the target.
    EXPECT_LT(temp_mokra(Wykres.Punkty[1].X - 0.00002, 30, 101325), 18);

    core::InterfaceState::instance().setUnitSystem(1);
    // 49 gr/lb is 0.007 kg/kg. Both the input and the reply use the selected units.
    EXPECT_EQ(wykonaj("zmien P1 t=68 x=49"), QStringLiteral("Zmieniono punkt \"P1\": t=68,0°F, rh=48,3%, x=49,00 gr/lb"));
}

TEST_F(PointEdits, StateChangeRefusals)
{
    const TPunktWykresu przed = Wykres.Punkty[1];
    // A line without any property gives the hint, or returns false silently when moznaLLM is set.
    // A line without a point name gives its hint even with moznaLLM set.
    struct Case {
        const char* linia;
        bool moznaLLM, wynik;
        const char* odpowiedz;
    } cases[] = {
        {"zmien P1 t=300", false, true, "Temperatura poza zakresem programu."},
        {"zmien P1 t=20 x=30", false, true, "Taki stan lezalby POWYZEJ krzywej nasycenia (rh>100%)."},
        {"zmien P1 rh=120", false, true, "Wilgotnosc wzgledna musi byc w zakresie 0-100%."},
        {"zmien P1", false, true,
         "Podaj, co zmienic w punkcie: nazwa=, t=, rh=, x=, h=, wbt= (mokry termometr), dpt= (punkt rosy) - reszte "
         "przelicze. Np.: zmien P2 t=40 rh=60."},
        {"zmien P1", true, false, nullptr},
        {"zmien punkt", true, true,
         "Ktory punkt edytowac? Np.: edytuj punkt P5. Zmienic mozna: nazwa=, t=, rh=, x=, h=, wbt= (temp. mokrego "
         "termometru), dpt= (punkt rosy) - reszte przelicze."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Starts as the opposite of the expected value, so a result that was never written fails
        // the check.
        bool wynik = !c.wynik;
        EXPECT_EQ(wykonaj(c.linia, c.moznaLLM, &wynik), c.odpowiedz ? QString::fromUtf8(c.odpowiedz) : QString());
        EXPECT_EQ(wynik, c.wynik);
        // Compares the whole record, so a half-applied change is noticed too.
        EXPECT_EQ(Wykres.Punkty[1], przed);
        EXPECT_FALSE(WykresZmieniony);
    }
}

TEST_F(PointEdits, RenameCarriesEveryReference)
{
    punkt("P5", 25, 0.008);
    punkt("P7", 30, 0.008);
    punkt("P8", 27, 0.008);
    punkt("P9", 25, 0.009);
    przemiana("P5", "P7");
    // A process with a name of its own: its ends must follow the rename, but the name must not be
    // rebuilt from them.
    const int wlasna = przemiana("P7", "P5");
    Wykres.Przemiany[wlasna].Nazwa = "NAWIEW";
    Wykres.Punkty[nr("P8")].NaPrzemianie = true;
    Wykres.Punkty[nr("P8")].Przemiana = "P5-P7";
    // Lower case here and in Punkt1 below, because references have to be found regardless of case.
    AutomatPrzeplywu._nazwa_przemiany = "p5-p7";
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "E1";
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "P5";
    IleMieszan = 1;
    Mieszania[1].PunktWynikowy = "P9";
    Mieszania[1].Punkt1 = "p5";
    Mieszania[1].Punkt2 = "P7";

    // The new name is stored in upper case with the underscore turned into a space, which lets a
    // single token carry a name of two words.
    EXPECT_EQ(wykonaj("zmien P5 nazwa=p_3"), QStringLiteral("Zmieniono nazwe punktu \"P5\" na \"P 3\"."));
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), QStringLiteral("P 3"));
    // An automatic name is made of the two end names, so P5-P7 becomes P 3-P7, and whatever refers
    // to that process by name has to change with it.
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), QStringLiteral("P 3-P7"));
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), QStringLiteral("P 3"));
    EXPECT_EQ(Wykres.Przemiany[wlasna].Nazwa.str(), QStringLiteral("NAWIEW"));
    EXPECT_EQ(Wykres.Przemiany[wlasna].Punkt2.str(), QStringLiteral("P 3"));
    EXPECT_EQ(Wykres.Punkty[nr("P8")].Przemiana.str(), QStringLiteral("P 3-P7"));
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, QStringLiteral("P 3-P7"));
    EXPECT_EQ(Wykres.Wspolczynniki[1].PunktPrzeciecia.str(), QStringLiteral("P 3"));
    EXPECT_EQ(Mieszania[1].Punkt1.str(), QStringLiteral("P 3"));
    EXPECT_EQ(przerysowania, 1);

    // Names are the keys between the tables, so a second P1 would make references ambiguous; the
    // line is refused and P7 keeps its name.
    EXPECT_EQ(wykonaj("zmien P7 nazwa=P1"), QStringLiteral("Punkt o nazwie \"P1\" juz istnieje."));
    EXPECT_EQ(Wykres.Punkty[nr("P7")].Nazwa.str(), QStringLiteral("P7"));

    // A new name with a state change; a refused state change keeps the name.
    EXPECT_TRUE(wykonaj("zmien P7 nazwa=q t=40").startsWith(QStringLiteral("Zmieniono punkt \"Q\": t=40,0°C,")));
    EXPECT_EQ(wykonaj("zmien Q nazwa=r t=300"), QStringLiteral("Temperatura poza zakresem programu."));
    // The rename is applied before the state is checked: t=300 is refused, yet the point is
    // already called R.
    EXPECT_GT(nr("R"), 0);
    EXPECT_EQ(przerysowania, 1);
    // The automaton is a global, so the process name written into it is removed before the next
    // test.
    AutomatPrzeplywu = automat{};
}

TEST_F(PointEdits, ProcessRename)
{
    punkt("P2", 30, 0.00724);
    punkt("P3", 25, 0.00724);
    przemiana("P1", "P2");
    Wykres.Punkty[3].NaPrzemianie = true;
    Wykres.Punkty[3].Przemiana = "P1-P2";
    AutomatPrzeplywu._nazwa_przemiany = "P1-P2";
    // The ends may come in either order. The anchored P3 and the automaton refer to the process by
    // name and must take over the new one.
    EXPECT_EQ(wykonaj("zmien przemiana P2 P1 nazwa=nawiew"), QStringLiteral("Zmieniono nazwe przemiany \"P1-P2\" na \"NAWIEW\"."));
    EXPECT_EQ(Wykres.Punkty[3].Przemiana.str(), QStringLiteral("NAWIEW"));
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, QStringLiteral("NAWIEW"));
    // By its name token and by its table number.
    EXPECT_EQ(wykonaj("zmien przemiane P1 nawiew nazwa=wywiew"), QStringLiteral("Zmieniono nazwe przemiany \"NAWIEW\" na \"WYWIEW\"."));
    EXPECT_EQ(wykonaj("zmien przemiane P1 1 nazwa=a_b"), QStringLiteral("Zmieniono nazwe przemiany \"WYWIEW\" na \"A B\"."));
    // The table has a single process, so number 7 finds nothing and the last accepted name stays.
    EXPECT_TRUE(wykonaj("zmien przemiane P1 7 nazwa=c").startsWith(QStringLiteral("Nie znalazlem przemiany")));
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), QStringLiteral("A B"));
    AutomatPrzeplywu = automat{};
}

TEST_F(PointEdits, AnchorAndDetach)
{
    punkt("P2", 30, 0.010);
    punkt("P3", 24, 0.002);
    punkt("P4", 40, 0.002);
    przemiana("P1", "P2");
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "E1";
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "P1";
    Wykres.Wspolczynniki[1].Wartosc = 8000;

    EXPECT_EQ(wykonaj("zaczep P3 P1 P2"),
              QStringLiteral("Zaczepiono punkt \"P3\" na przemianie P1-P2 - bedzie podazal za ta linia."));
    const double xA = Wykres.Punkty[1].X, xB = Wykres.Punkty[2].X;
    EXPECT_NEAR(Wykres.Punkty[3].T, 24, 1e-12);
    // Anchoring keeps the temperature and moves x onto the line: 24 °C lies (24 − 20) / (30 − 20)
    // = 0.4 of the way from P1 to P2.
    EXPECT_NEAR(Wykres.Punkty[3].X, xA + 0.4 * (xB - xA), 1e-15);
    EXPECT_TRUE(Wykres.Punkty[3].NaPrzemianie);
    EXPECT_EQ(Wykres.Punkty[3].Przemiana.str(), QStringLiteral("P1-P2"));
    wykonaj("zaczep P4 p1-p2");  // by the process name; beyond its end: clamped
    EXPECT_NEAR(Wykres.Punkty[4].T, 30, 1e-12);
    EXPECT_NEAR(Wykres.Punkty[4].X, xB, 1e-15);

    // E1 passes through P1 with a slope of 8000 kJ/kg. At an unchanged 24 °C that puts P3 near
    // 7.99 g/kg, and the earlier anchor to P1-P2 is dropped, since a point follows one line at a
    // time.
    EXPECT_EQ(wykonaj("zaczep P3 E1"), QStringLiteral("Zaczepiono punkt \"P3\" na linii E1 - bedzie podazal za ta linia."));
    // A reference into the table, so the checks after the later odczep line see the point's new
    // state without another lookup.
    const TPunktWykresu& p3 = Wykres.Punkty[3];
    EXPECT_NEAR(p3.T, 24, 1e-12);
    EXPECT_NEAR(p3.H - Wykres.Punkty[1].H, 8000 * (p3.X - xA), 1e-9);  // on h − hB = eps (x − xB)
    EXPECT_TRUE(p3.NaWspolczynniku);
    EXPECT_FALSE(p3.NaPrzemianie);
    EXPECT_EQ(p3.Przemiana.str(), QString());

    EXPECT_EQ(wykonaj("odczep P3"), QStringLiteral("Odczepiono punkt \"P3\" - porusza sie znow swobodnie."));
    EXPECT_FALSE(p3.NaWspolczynniku);
    EXPECT_EQ(p3.Wspolczynnik.str(), QString());

    EXPECT_EQ(wykonaj("zaczep P3"),
              QStringLiteral("Podaj, na czym zaczepic: przemiana (dwa konce lub nazwa) albo linia SHR/eps (np. E1)."));
    bool wynik = true;
    // The same incomplete line with moznaLLM set returns false and gives no hint.
    EXPECT_EQ(wykonaj("zaczep P3", true, &wynik), QString());
    EXPECT_FALSE(wynik);
}

TEST_F(PointEdits, ConnectAndLists)
{
    punktRH("P2", 30, 40);
    EXPECT_EQ(wykonaj("polacz P1 P2"), QStringLiteral("Dodano przemiane P1-P2."));
    // Adds the point M3 and the processes P1-M3 and P2-M3. The 30 % share of 1000 m³/h gives P1-M3
    // its 300 m³/h, or 177 cfm in the imperial list below.
    wykonaj("zmieszaj P1 P2 30 70 v=1000");

    // The reply, then one chat line per entry.
    const auto& czat = assistant::LinieCzatu();
    wykonaj("lista punktow");
    // Header plus three points, P1, P2 and M3. Fatal, because the entries are indexed next.
    ASSERT_EQ(czat.size(), 4);
    EXPECT_TRUE(czat[0].first.endsWith(QStringLiteral("Punkty na wykresie:")));
    EXPECT_EQ(czat[1].first, QStringLiteral("   P1: t=20,0°C, rh=50%, x=7,24 g/kg"));
    EXPECT_FALSE(czat[1].second);
    wykonaj("lista przemian");
    ASSERT_EQ(czat.size(), 4);
    EXPECT_EQ(czat[2].first, QStringLiteral("   P1-M3   (V=300 m3/h)"));

    core::InterfaceState::instance().setUnitSystem(1);
    wykonaj("lista punktow");
    EXPECT_EQ(czat[1].first, QStringLiteral("   P1: t=68,0°F, rh=50%"));
    wykonaj("lista przemian");
    EXPECT_EQ(czat[2].first, QStringLiteral("   P1-M3   (V=177 cfm)"));

    // The delete word wins over the list word.
    EXPECT_EQ(wykonaj("usun punkty"), QStringLiteral("Podaj nazwe punktu, np.: usun punkt P1."));
    EXPECT_EQ(czat.size(), 1);
    WyczyscTabeleWykresu();
    EXPECT_EQ(wykonaj("lista punktow"), QStringLiteral("Brak punktow na wykresie."));
    EXPECT_EQ(wykonaj("lista przemian"), QStringLiteral("Brak przemian na wykresie."));
}

TEST_F(PointEdits, Deleting)
{
    punkt("P2", 25, 0.007);
    punkt("P7", 30, 0.007);
    punkt("SALA A", 22, 0.007);
    przemiana("P1", "P2");
    przemiana("P2", "P7");
    // A process cannot outlive one of its ends, so removing P1 and P7 also removes P1-P2 and
    // P2-P7. P2 and SALA A remain.
    EXPECT_EQ(wykonaj("usun p1 p7"), QStringLiteral("Usunieto punkty: 2"));
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(IlePrzemian, 0);
    // The name contains a space, so it has to be matched across two words of the line.
    EXPECT_EQ(wykonaj("usun sala a"), QStringLiteral("Usunieto punkty: 1"));
    EXPECT_EQ(nr("SALA A"), 0);
    EXPECT_EQ(wykonaj("usun punkt xyz"), QStringLiteral("Nie znalazlem punktu \"xyz\"."));
    EXPECT_EQ(pytania, 0);

    // All processes: the points stay, the freed slots lose colour, selection and results.
    punkt("P8", 30, 0.007);
    przemiana("P2", "P8");
    przemiana("P8", "P2");
    // Colour, selection and results sit in arrays parallel to the process table. If they survived,
    // a later process in slot 2 would inherit them.
    KoloryPrzemian[2] = 5;
    ZaznaczonePrzemiany[2] = true;
    WynikiPrzemian[2].Qt = "1,0";
    ukryteEtykiety.clear();
    EXPECT_EQ(wykonaj("usun wszystkie przemiany"), QStringLiteral("Usunieto wszystkie przemiany."));
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(KoloryPrzemian[2], 0);
    EXPECT_FALSE(ZaznaczonePrzemiany[2]);
    EXPECT_EQ(WynikiPrzemian[2], TWynikPrzemiany{});
    // One entry for each slot of the table, not just for the two that were in use.
    EXPECT_EQ(ukryteEtykiety.size(), size_t(MaksPrzemian));

    przemiana("P2", "P8");
    EXPECT_EQ(wykonaj("usun wszystkie punkty"), QStringLiteral("Usunieto wszystkie punkty (wraz z przemianami)."));
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(IlePrzemian, 0);
    // Repeating the line on an empty chart is not an error and gives the same reply.
    EXPECT_EQ(wykonaj("usun wszystkie punkty"), QStringLiteral("Usunieto wszystkie punkty (wraz z przemianami)."));
    EXPECT_EQ(pytania, 0);  // the user's own lines
}

TEST_F(PointEdits, ModelDeletionNeedsConsent)
{
    punkt("P2", 25, 0.007);
    przemiana("P1", "P2");
    // Without this the undo detector would have no baseline, and the comparison of IleCofniec
    // below would say little about the refused lines.
    PrzerysujWykres();  // the undo detector remembers this state
    const TRekordWykresu przed = Wykres;
    const int cofniec = IleCofniec;
    // Marks the following lines as coming from the model, which is what makes a deletion ask.
    assistant::LiniaOdUzytkownika = false;

    for (const char* linia : {"usun wszystkie punkty", "usun wszystkie przemiany", "usun p2"}) {
        SCOPED_TRACE(linia);
        EXPECT_EQ(wykonaj(linia), QStringLiteral("Anulowano - polecenie modelu nie zostalo wykonane."));
        EXPECT_EQ(Wykres, przed);
        EXPECT_EQ(IlePunktow, 2);
        EXPECT_EQ(IlePrzemian, 1);
        EXPECT_EQ(IleCofniec, cofniec);
    }
    // One question per line, including the one that names a single point.
    EXPECT_EQ(pytania, 3);
    // The hint and the "not found" path ask nothing.
    EXPECT_EQ(wykonaj("usun punkt xyz"), QStringLiteral("Nie znalazlem punktu \"xyz\"."));
    EXPECT_EQ(pytania, 3);

    // From here the question is answered with yes, so the same line that was cancelled above is
    // carried out after a fourth question.
    zgoda = true;
    EXPECT_EQ(wykonaj("usun wszystkie punkty"), QStringLiteral("Usunieto wszystkie punkty (wraz z przemianami)."));
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(pytania, 4);
}

}  // namespace
