// The interpreter's heating, cooling, humidifying, drying and mixing families:
// the outlet state, its code and process, the ADP point, the replies and the
// refusals that leave the chart as it was.
#include "chart_command_fixture.h"

#include <cmath>

namespace {

// Runs Polish command lines through the interpreter and compares the resulting chart, reply and
// redraw count with worked psychrometric values. Outlet tables go row by row through SprawdzWylot,
// which rebuilds the chart with P1 alone so that the outlet lands in slot 2; the point and process
// tables count from 1. The other tests call wykonaj directly, which resets the session and the
// redraw count but keeps the chart, so points from successive lines pile up. The
// using-declarations make the fixture's protected helpers public, because SprawdzWylot is a free
// function.
class AirCommands : public ChartCommands {
public:
    using ChartCommands::punktRH;
    using ChartCommands::wykonaj;
};

// One outlet case: the start point P1 (t, rh), the line, the outlet P2.
struct Wylot {
    // Start temperature in °C and relative humidity in percent.
    double t1, rh1;
    const char* linia;
    double t2, x2;  // °C, g/kg, to the reply's rounding
    const char* kod;
};

// A failed ASSERT here returns from this helper only, so the caller's loop still runs the
// remaining rows.
void SprawdzWylot(AirCommands& f, const Wylot& c)
{
    SCOPED_TRACE(c.linia);
    WyczyscTabeleWykresu();
    f.punktRH("P1", c.t1, c.rh1);
    const QString odp = f.wykonaj(c.linia);
    // At least two, not exactly two: a coil line with tsc= also adds an ADP point after the
    // outlet.
    ASSERT_GE(IlePunktow, 2) << odp.toStdString();
    const TPunktWykresu& p = Wykres.Punkty[2];
    EXPECT_EQ(p.Nazwa.str(), QStringLiteral("P2"));
    EXPECT_NEAR(p.T, c.t2, 0.005);
    // The chart keeps x in kg/kg and the table has g/kg; 0.005 is half of the last printed digit.
    EXPECT_NEAR(1000 * p.X, c.x2, 0.005);
    EXPECT_EQ(p.KodPrzemiany.str(), QString::fromLatin1(c.kod));
    // Exactly one process, so the ADP point of a coil line must not bring a process of its own.
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), QStringLiteral("P1-P2"));
}

TEST_F(AirCommands, HeatingAndCoolingOutlets)
{
    // Coil line example: from 30 °C and 13.27 g/kg towards the ADP at 7 °C and 6.20 g/kg, an
    // outlet at 12 °C keeps (12-7)/(30-7) = 0.217 of the difference, so x = 6.20 + 0.217·7.07 =
    // 7.74. In the last row 95 % at 20 °C would need more than 13.27 g/kg, and cooling cannot add
    // moisture.
    const Wylot cases[] = {
        {20, 50, "ogrzej P1 do 30", 30, 7.24, "GRZANIE"},
        {20, 50, "ogrzej P1 t=30 rh=20", 30, 5.24, "GRZANIE"},        // rh= recomputes x at the outlet
        {20, 50, "ogrzej chlodz P1 do 30", 30, 7.24, "GRZANIE"},      // heating wins
        {20, 80, "ochlodz P1 do 12", 12, 8.71, "CHLODZENIE"},        // below the dew point: saturated
        {20, 50, "ochlodz P1 do 12", 12, 7.24, "CHLODZENIE"},        // above it: sensible
        {30, 50, "ochlodz P1 do 12 tsc=7", 12, 7.74, "CHLODZENIE"},  // on the coil line
        {30, 50, "ochlodz P1 do 5 tsc=7", 7.05, 6.22, "CHLODZENIE"}, // raised to ADP + 0.05 K
        {30, 30, "ochlodz P1 do 22 adiabatycznie", 22, 11.10, "CHL_ADIAB"},  // constant enthalpy
        {30, 50, "ochlodz P1 do 20 rh=95", 20, 13.27, "CHLODZENIE"},  // x limited to the start's
    };
    for (const Wylot& c : cases) SprawdzWylot(*this, c);
}

TEST_F(AirCommands, HeatingReplyProcessAndOneRedraw)
{
    punktRH("P1", 20, 50);
    const QString odp = wykonaj("ogrzej P1 do 30");
    EXPECT_TRUE(odp.startsWith(QStringLiteral("Ogrzewanie: Wstawiono punkt \"P2\": t=30,0°C, rh=27,5%"))) << odp.toStdString();
    EXPECT_TRUE(odp.endsWith(QStringLiteral("Utworzono przemiane P1-P2."))) << odp.toStdString();
    // The line gives no v=, so this is the airflow a process gets by default.
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[1].V, 1000);
    EXPECT_EQ(przerysowania, 1);
    EXPECT_TRUE(WykresZmieniony);

    // A capacity: ΔT = q / (Ro·V/3600) with 1 kJ/(kg K).
    Wykres.Punkty[1].Ro = 1.2;
    // With Ro set to a round 1.2, ΔT = 10 / (1.2·2000/3600) = 15 K, hence 35 °C from 20 °C. P1-P2
    // is still on the chart, so the new outlet and process are read at the last index.
    wykonaj("ogrzej P1 q=10 v=2000");
    EXPECT_NEAR(Wykres.Punkty[IlePunktow].T, 35, 1e-9);
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[IlePrzemian].V, 2000);
}

TEST_F(AirCommands, CoilLineAddsTheAdpPoint)
{
    punktRH("P1", 30, 50);
    EXPECT_NEAR(1000 * Wykres.Punkty[1].X, 13.27, 0.005);
    wykonaj("ochlodz P1 do 12 tsc=7");
    const int adp = nr("ADP");
    // Stops the test before a failed lookup is used as an index into the point table.
    ASSERT_GT(adp, 0);
    EXPECT_NEAR(Wykres.Punkty[adp].T, 7, 1e-12);
    EXPECT_NEAR(1000 * Wykres.Punkty[adp].X, 6.20, 0.005);
    wykonaj("ochlodz P1 do 12 tsc=7");
    EXPECT_GT(nr("ADP_2"), 0);
    // P1 plus an outlet and an ADP point for each of the two runs; the repeated name gets a suffix
    // instead of reusing the first ADP.
    EXPECT_EQ(IlePunktow, 5);

    // A capacity above what the coil reaches at its ADP: the outlet is the ADP state.
    const QString odp = wykonaj("ochlodz P1 q=50 v=1000 tsc=7");
    EXPECT_TRUE(odp.startsWith(QStringLiteral("Chlodzenie (moc calkowita, ADP): "))) << odp.toStdString();
    EXPECT_TRUE(odp.contains(QStringLiteral(
        " UWAGA: zadana moc 50,0 kW przekracza osiagalna przy ADP=7 C (ok. 13,3 kW) - wylot przycieto do punktu ADP.")))
        << odp.toStdString();
    const int wylot = IlePunktow - 1;  // the outlet, then ADP_3
    EXPECT_NEAR(Wykres.Punkty[wylot].T, 7, 1e-9);
    EXPECT_NEAR(1000 * Wykres.Punkty[wylot].X, 6.20, 0.005);
    EXPECT_GT(nr("ADP_3"), 0);
}

TEST_F(AirCommands, HeatingAndCoolingRefusals)
{
    // The same incomplete line appears with both values of moznaLLM: without a model the user is
    // told what is missing, with one the interpreter returns false and stays silent so the line
    // can go on to the model. The adiabatic row fails because 15 °C lies below the wet-bulb
    // temperature of air at 25 °C and 50 %, about 18 °C.
    struct Case {
        double t1;
        const char* linia;
        bool moznaLLM, wynik;
        const char* odpowiedz;  // nullptr: no reply
    } cases[] = {
        {25, "ochlodz P1 do 30", false, true, "Temperatura docelowa musi byc NIZSZA od temperatury punktu P1."},
        {25, "ogrzej P1 do 20", false, true, "Temperatura docelowa musi byc WYZSZA od temperatury punktu P1."},
        {25, "ogrzej P1", false, true,
         "Podaj temperature docelowa (ogrzej P1 do 30) albo moc i przeplyw (ogrzej P1 q=10 v=2000)."},
        {25, "ogrzej do 30", false, true, "Podaj punkt startowy, np.: ogrzej P1 do 30."},
        // An evaporative outlet past saturation: the insertion service refuses it.
        {25, "ochlodz P1 do 15 adiabatycznie", false, true,
         "Ten stan lezy POWYZEJ krzywej nasycenia (rh>100%) - punkt nie istnieje fizycznie."},
        {25, "ogrzej P1", true, false, nullptr},
        {25, "ogrzej do 30", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        WyczyscTabeleWykresu();
        punktRH("P1", c.t1, 50);
        // Cleared after P1 is inserted, so the flag reports only what the line itself did.
        WykresZmieniony = false;
        // Starts as the opposite of the expected result, so a value that was never written fails
        // the check.
        bool wynik = !c.wynik;
        EXPECT_EQ(wykonaj(c.linia, c.moznaLLM, &wynik), c.odpowiedz ? QString::fromUtf8(c.odpowiedz) : QString());
        EXPECT_EQ(wynik, c.wynik);
        EXPECT_EQ(IlePunktow, 1);
        EXPECT_FALSE(WykresZmieniony);
        EXPECT_EQ(przerysowania, 0);
    }
}

TEST_F(AirCommands, HumidifyingAndDryingOutlets)
{
    // For mw=10 v=2000, at about 1.2 kg/m³, 10 kg/h into 2400 kg/h adds 4.17 g/kg: 7.24 becomes
    // 11.41. Condensing to 5 g/kg ends at that content's dew point, 4.0 °C, while sorption warms
    // the air by 6.72 K for the 2.24 g/kg removed.
    const Wylot cases[] = {
        {20, 50, "nawilz P1 do x=10", 20, 10, "NAWILZ_PARA"},
        {20, 50, "nawilz P1 do x=9 woda", 15.63, 9, "NAWILZ_WODA"},   // constant enthalpy
        {20, 50, "nawilz P1 woda do x=10 para", 20, 10, "NAWILZ_PARA"},  // the later word wins
        {20, 50, "nawilz osusz P1 do x=10", 20, 10, "NAWILZ_PARA"},       // humidification wins
        {20, 50, "nawilz P1 mw=10 v=2000", 20, 11.41, "NAWILZ_PARA"},
        {20, 50, "osusz P1 do x=5", 4.0, 5, "OSUSZ_KOND"},
        {20, 50, "osusz P1 do x=5 sorpcyjnie", 26.72, 5, "OSUSZ_SORP"},
        {20, 50, "osusz P1 rh=80 shr=0.7", 7.71, 5.20, "OSUSZ_KOND"},
    };
    for (const Wylot& c : cases) SprawdzWylot(*this, c);

    // The steam target rh at the start temperature; the water walk along the
    // start enthalpy stops at the first step reaching it.
    WyczyscTabeleWykresu();
    punktRH("P1", 20, 50);
    wykonaj("nawilz P1 rh=70");
    EXPECT_NEAR(100 * Wykres.Punkty[2].RH, 70, 1e-9);
    // Starts from P1 again, not from the steam outlet, and becomes point 3.
    wykonaj("nawilz P1 rh=70 woda");
    const TPunktWykresu& w = Wykres.Punkty[3];
    EXPECT_NEAR(w.H, Wykres.Punkty[1].H, 1e-9);
    EXPECT_GE(100 * w.RH, 70);
    // Recomputed from x and T rather than read from the stored RH; the upper bound limits how far
    // the last step may overshoot 70 %.
    EXPECT_LT(100 * wilgotnosc(w.X, cisnienie_nasycenia(w.T), 101325), 70.5);
}

TEST_F(AirCommands, HumidifyingAndDryingRefusals)
{
    // One chart serves all the rows, since a refusal must leave P1 alone on it. Its x is 7.24
    // g/kg, so 5 is too low for humidifying and 12 too high for drying, and a coil at 12 °C is
    // above the dew point.
    punktRH("P1", 20, 50);  // dew point 9,3 °C
    WykresZmieniony = false;
    struct Case {
        const char* linia;
        const char* odpowiedz;
    } cases[] = {
        {"nawilz P1 do x=5", "Docelowe x musi byc WIEKSZE niz x punktu P1."},
        {"osusz P1 do x=12", "Docelowe x musi byc MNIEJSZE niz x punktu P1."},
        {"osusz P1 rh=40",
         "Przy osuszaniu KONDENSACYJNYM rh ROSNIE w strone nasycenia (spada x i temperatura). Aby OBNIZYC rh, uzyj "
         "osuszania sorpcyjnego (osusz P1 rh=40 sorpcyjnie) albo podaj mw= lub do x=."},
        {"osusz P1 rh=80",
         "Osuszanie kondensacyjne do zadanego rh nie jest jednoznaczne - podaj dodatkowo shr= (0-1) albo tsc= (ADP - "
         "temperatura scianki chlodnicy), np.: osusz P1 rh=80 tsc=5. Mozesz tez podac mw= (ilosc wykroplonej wody) "
         "zamiast rh."},
        {"osusz P1 do x=5 tsc=12",
         "Temperatura scianki chlodnicy (ADP, tsc=) jest powyzej punktu rosy powietrza - brak wykraplania."},
        {"osusz P1 rh=80 tsc=12",
         "Temperatura scianki chlodnicy (ADP, tsc=) jest powyzej punktu rosy powietrza - brak wykraplania."},
        {"nawilz P1 rh=0", "Wilgotnosc wzgledna musi byc w zakresie 0-100%."},
        {"nawilz P1", "Podaj docelowe x (nawilz P1 do x=10) albo wydajnosc i przeplyw (nawilz P1 mw=10 v=2000)."},
        {"osusz do x=5", "Podaj punkt startowy, np.: nawilz P1 do x=10."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_EQ(IlePunktow, 1);
        EXPECT_FALSE(WykresZmieniony);
    }
    bool wynik = true;
    EXPECT_EQ(wykonaj("nawilz P1", true, &wynik), QString());
    EXPECT_FALSE(wynik);
}

TEST_F(AirCommands, MixingByShares)
{
    punktRH("P1", 20, 50);
    punktRH("P2", 30, 40);
    const QString odp = wykonaj("zmieszaj P1 P2 30 70 v=1000");
    EXPECT_TRUE(odp.startsWith(QStringLiteral("Zmieszano P1 (30) + P2 (70) -> M3. Wstawiono punkt \"M3\""))) << odp.toStdString();
    const TPunktWykresu& m = Wykres.Punkty[3];
    // Slightly above the 27.00 of a plain weighted mean of temperatures, as mixing by enthalpy and
    // x gives: the moister, warmer stream has the larger heat capacity.
    EXPECT_NEAR(m.T, 27.01, 0.005);
    EXPECT_NEAR(1000 * m.X, 9.57, 0.005);
    EXPECT_EQ(m.KodPrzemiany.str(), QStringLiteral("MIESZANIE"));
    ASSERT_EQ(IlePrzemian, 2);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), QStringLiteral("P1-M3"));
    // Each inlet's process carries its share of the total: 30 and 70 parts of v=1000 give 300 and
    // 700.
    EXPECT_NEAR(Wykres.Przemiany[1].V, 300, 1e-9);
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa.str(), QStringLiteral("P2-M3"));
    EXPECT_NEAR(Wykres.Przemiany[2].V, 700, 1e-9);
    EXPECT_EQ(IleMieszan, 0);
    EXPECT_EQ(przerysowania, 1);

    // Half and half by default; shares need not add up to 100; a given name.
    wykonaj("zmieszaj P1 P2 nazwa=mix");
    EXPECT_NEAR(Wykres.Punkty[4].X, (Wykres.Punkty[1].X + Wykres.Punkty[2].X) / 2, 1e-15);
    EXPECT_EQ(Wykres.Punkty[4].Nazwa.str(), QStringLiteral("mix"));
    wykonaj("zmieszaj P1 P2 3 7");
    // Shares are divided by their sum, so 3 and 7 give the same mixture as 30 and 70. The default
    // name takes the point's number, hence M5 after M3 and mix.
    EXPECT_NEAR(Wykres.Punkty[5].X, m.X, 1e-15);
    EXPECT_EQ(Wykres.Punkty[5].Nazwa.str(), QStringLiteral("M5"));

    // Taken after the successful mixes, so the last check covers just the two refused lines.
    const int punkty = IlePunktow;
    EXPECT_EQ(wykonaj("zmieszaj P1 P2 0 100"), QStringLiteral("Udzialy mieszania musza byc dodatnie."));
    EXPECT_EQ(wykonaj("zmieszaj P1"), QStringLiteral("Podaj DWA punkty do zmieszania, np.: zmieszaj P1 P2 30 70."));
    EXPECT_EQ(IlePunktow, punkty);
}

}  // namespace
