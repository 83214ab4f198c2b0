// Analysis commands run from their text, as the user types them: the system
// drawn on the chart with its section colours and actual airflows, the
// block-diagram state, the numbered answer, the stored results, the trial
// run's summary line and the SHR line asked for.
#include "analysis/analysis_fixture.h"
#include "analysis/block_diagram_state.h"
#include "analysis/run_end.h"
#include "assistant/chart_services.h"
#include "assistant/task_card.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "chart/process_kinds.h"

using namespace analysis;

namespace {

// Runs whole analysis command texts through the local interpreter and checks what they leave in
// the global state: chart points and processes, the block diagram, stored results and the
// assistant's answers. The fixture clears the last command, marks the line as the user's own and
// counts redraws through the chart hook. A test runs a text, then compares the chart with tables
// of expected rows or reads the answer paragraph by paragraph. The state outlives a single
// command, so some tests build on what the previous command left, while others reset the counters
// and records by hand before running again.
class AnalysisCommandTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first and its tear-down last, so the settings made here are applied
        // on top of the prepared state and undone before the base cleans up.
        AnalysisTest::SetUp();
        Polski(false);
        assistant::OstatniaKomendaAnalizy.clear();
        // The counter is static and outlives the fixture object, which googletest creates anew for
        // each test, so it has to start from zero here.
        przerysowania = 0;
        ChartHooks.przerysuj = [] { ++przerysowania; };
        assistant::LiniaOdUzytkownika = true;  // the commands here are the user's own
    }
    void TearDown() override
    {
        // The flag and the hook are globals; left set, they would carry over into tests of other
        // fixtures.
        assistant::LiniaOdUzytkownika = false;
        ChartHooks.przerysuj = nullptr;
        AnalysisTest::TearDown();
    }

    // Static so that the hook's lambda, which captures nothing, and the static helpers can reach
    // it without a fixture object.
    static int przerysowania;

    // Returns the interpreter's own result, which the tests assert before they look at the chart.
    // The text is converted as Latin-1, so commands given here must stay within that character
    // set.
    static bool Wykonaj(const char* komenda)
    {
        return assistant::AsystentWykonajLokalnie(QString::fromLatin1(komenda), false);
    }
    // Flattens the block diagram to "name:kind" strings, such as "HR:1", so that one list
    // comparison checks the number of blocks, their order and their kinds.
    static QStringList Bloki()
    {
        QStringList b;
        // The block arrays are counted from 1, with the last block at IleBlokowSchematu itself.
        for (int i = 1; i <= IleBlokowSchematu; ++i)
            b << BlokiSchematu[i].str() + u':' + QString::number(RodzajeBlokowSchematu[i]);
        return b;
    }
};
int AnalysisCommandTest::przerysowania = 0;

const char* const kZima = "analiza system zima odzysk=70 nagrzewnica t=22 nawiew v=2000 pomieszczenie t=20 rh=40";
// Gives the gains, the airflow and the room state together, which is one condition too many, and a
// coil with an ADP but no outlet temperature. The notes checked below come from these two choices.
const char* const kLato = "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000";

// One expected chart point. Moisture is written in g/kg, while the chart keeps kg/kg; the code
// names the process that leads to the point and is empty where none does, as at OA and ADP.
struct OczekiwanyPunkt {
    const char* nazwa;
    double t, xGkg, tolT, tolX;
    const char* kod;
};
// Compares the points in chart order, so the rows must follow the order of drawing. The size
// assertion comes first to keep the index within the drawn points; when it fails it leaves only
// this helper, and the calling test goes on.
void SprawdzPunkty(std::initializer_list<OczekiwanyPunkt> punkty)
{
    ASSERT_EQ(IlePunktow, static_cast<int>(punkty.size()));
    int n = 0;
    for (const OczekiwanyPunkt& p : punkty) {
        SCOPED_TRACE(p.nazwa);
        // Chart points are counted from 1, hence the increment before the access.
        const TPunktWykresu& pt = Wykres.Punkty[++n];
        EXPECT_EQ(pt.Nazwa.str(), QLatin1String(p.nazwa));
        EXPECT_NEAR(pt.T, p.t, p.tolT);
        EXPECT_NEAR(pt.X * 1000, p.xGkg, p.tolX);
        EXPECT_EQ(pt.KodPrzemiany.str(), QLatin1String(p.kod));
    }
}
// One expected process: its two end points by name, the section kind that gives its colour, and
// its airflow in m3/h.
struct OczekiwanaPrzemiana {
    const char* a;
    const char* b;
    int rodzajKoloru;  // -1: the default colour
    double v;
};
// Works like the point check, in drawing order and counted from 1, with one airflow tolerance in
// m3/h for all rows.
void SprawdzPrzemiany(std::initializer_list<OczekiwanaPrzemiana> przemiany, double tolV)
{
    ASSERT_EQ(IlePrzemian, static_cast<int>(przemiany.size()));
    int n = 0;
    for (const OczekiwanaPrzemiana& p : przemiany) {
        ++n;
        SCOPED_TRACE(n);
        EXPECT_EQ(Wykres.Przemiany[n].Punkt1.str(), QLatin1String(p.a));
        EXPECT_EQ(Wykres.Przemiany[n].Punkt2.str(), QLatin1String(p.b));
        // The stored colour is shifted by one so that 0 can mean "default": a section colour c is
        // kept as c + 1, and even a colour of value 0 stays distinct from no colour.
        EXPECT_EQ(KoloryPrzemian[n], p.rodzajKoloru < 0 ? 0 : KolorSekcji(p.rodzajKoloru) + 1);
        EXPECT_NEAR(Wykres.Przemiany[n].V, p.v, tolV);
    }
}

TEST_F(AnalysisCommandTest, WinterSystemIsDrawnAndAnswered)
{
    assistant::OstatniePytanie.clear();
    ASSERT_TRUE(Wykonaj(kZima));
    // Recovery of 70% lifts the outdoor air to -20 + 0.7 * (20 + 20) = 8 C. With no moisture gains
    // the supply must already have the room's 5.75 g/kg, so the humidifier adds about 5.1 g/kg,
    // and the steam warms the air slightly, from 22 to 22.7 C.
    SprawdzPunkty({{"OA", -20, 0.6345, 1e-9, 5e-4, ""},
                   {"HR", 8, 0.6345, 0.05, 5e-4, "ODZYSK"},
                   {"HC", 22, 0.6345, 1e-6, 5e-4, "GRZANIE"},
                   {"HU", 22.7, 5.75, 0.05, 0.01, "NAWILZ_PARA"},
                   {"RA", 20, 5.75, 1e-9, 0.01, "NAWIEW"}});
    // Each section carries the supply's dry-air mass at its own start state.
    SprawdzPrzemiany({{"OA", "HR", 1, 1713}, {"HR", "HC", 4, 1903}, {"HC", "HU", 5, 1997}, {"HU", "RA", -1, 2018}}, 3);
    EXPECT_TRUE(PrzeplywyZAnalizy);
    // The kind after each colon matches the colour kind of the process ending in that block, for
    // instance 4 for HC; the last process, into RA, keeps the default colour.
    EXPECT_EQ(Bloki(), QStringList({"OA:0", "HR:1", "HC:4", "HU:5", "RA:9"}));
    ASSERT_EQ(ZapisaneUklady.size(), 1u);
    EXPECT_TRUE(ZapisaneUklady[0].Klucz.isEmpty());
    EXPECT_TRUE(ZapisaneUklady[0].Odzysk);
    EXPECT_EQ(przerysowania, 1);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(NumerAnalizy, 1);
    EXPECT_EQ(NazwaAnalizy, QStringLiteral("Variant 1"));

    const QStringList& odp = assistant::OdpowiedziAsystenta();
    // The first entry announces the iteration, the second is the answer itself.
    ASSERT_EQ(odp.size(), 2);
    EXPECT_TRUE(odp[0].startsWith(QStringLiteral("This analysis is harder - I iterate the humidification")));
    // Paragraphs are separated by an empty CRLF line. The numbering runs across them: the hint
    // takes 1), the unnumbered layout, legend and invitation follow, and the notes at the end
    // continue with 2).
    const QStringList akapity = odp[1].split(QStringLiteral("\r\n\r\n"));
    // The assumed 0/0 gains with the stated airflow and room temperature make
    // the input over-determined; the sensible-only recovery gets its hint.
    ASSERT_EQ(akapity.size(), 6);
    EXPECT_EQ(akapity[0], QStringLiteral("System analysis (winter): supply airflow = 2000 m3/h, exhaust = 2000 m3/h; "
                                         "room 20 C / 40% RH; supply 22,7 C. Points and processes drawn on the chart. "
                                         "NOTE: heat gains, airflow AND room temperature were ALL given - this set is "
                                         "OVER-DETERMINED (mutually exclusive). Either give the gains (I compute the "
                                         "supply airflow) OR the airflow (I compute the RESULTING room t and RH on the "
                                         "SHR line from the gains). I used the given airflow and temperature - check "
                                         "consistency."));
    EXPECT_TRUE(akapity[1].startsWith(QStringLiteral("1) HINT (MOISTURE recovery): the recovery counts sensible heat "
                                                     "only (odzysk=70).")));
    EXPECT_TRUE(akapity[1].endsWith(QStringLiteral("Try: \"odzysk=70/70\".")));
    EXPECT_EQ(akapity[2], QStringLiteral("Assumed section layout: OA -> HR -> HC -> HU -> RA  [supply-and-exhaust: EHA]."));
    EXPECT_TRUE(akapity[3].startsWith(QStringLiteral("Legend: OA=intake")));
    EXPECT_TRUE(akapity[4].startsWith(QStringLiteral("Want to change something")));
    EXPECT_EQ(akapity[5], QStringLiteral("2) No heat/moisture gains given - assumed 0/0 (supply at the room state). A "
                                         "STEAM humidifier was added by DEFAULT (the requested room RH requires "
                                         "humidification; for a water/adiabatic one write \"nawilzacz woda\"). "
                                         "RECOVERY NOTE: moisture from the exhaust stream CONDENSES in the exchanger "
                                         "(EHA on the saturation curve, t=-1,6 C) - exchanger FROSTING risk, provide "
                                         "defrost/bypass."));
    // Notes were given: no quip.
    EXPECT_TRUE(assistant::KomentarzeZdarzen().isEmpty());

    EXPECT_TRUE(OstatniaAnaliza.Jest);
    EXPECT_EQ(OstatniaAnaliza.V, 2000);
    EXPECT_EQ(OstatniaAnaliza.TPom, 20);
    EXPECT_NEAR(OstatniaAnaliza.TNawiewu, 22.7, 0.05);
    EXPECT_EQ(SezonOstatniejAnalizy, TSezon::Zima);
    EXPECT_EQ(OstatniaAnaliza.Prosba, QString::fromLatin1(kZima));
    // The record keeps the final answer, not the announcement that came before it.
    EXPECT_EQ(OstatniaAnaliza.Odpowiedz, odp[1]);
    EXPECT_TRUE(WynikOstatniejAnalizy.Jest);
    EXPECT_EQ(WynikOstatniejAnalizy.Uklad, QStringLiteral("OA -> HR -> HC -> HU -> RA  [supply-and-exhaust: EHA]"));
    EXPECT_EQ(assistant::OstatniaKomendaAnalizy, QString::fromLatin1(kZima));
    EXPECT_EQ(assistant::StanAnalizy, 1);
}

TEST_F(AnalysisCommandTest, SummerSystemWithItsADPAndTheSHRLine)
{
    ASSERT_TRUE(Wykonaj(kLato));
    // The room's moisture is a result here, not the stated 50% RH: 5 kg/h of gains in about 5850
    // kg/h of air add 0.855 g/kg to the supply's 6.865, which gives 7.72 g/kg, or 42% RH. ADP is
    // appended after RA and no process reaches it.
    SprawdzPunkty({{"OA", 32, 11.87, 1e-9, 0.005, ""},
                   {"CC", 9, 6.865, 1e-6, 5e-4, "CHLODZENIE"},
                   {"RA", 24, 7.72, 1e-9, 0.005, "NAWIEW"},
                   {"ADP", 8.0, 6.65, 0.05, 0.01, ""}});
    // Again 5000 m3/h is the flow at the room state; at 9 C the same mass takes about 4741 m3/h,
    // and at the outdoor 32 C about 5168.
    SprawdzPrzemiany({{"OA", "CC", 3, 5168}, {"CC", "RA", -1, 4741}}, 5);
    QStringList bilans;
    // The balance line goes to the assistant's log under its own tag, so it is picked out by tag,
    // and exactly one is expected for one analysis.
    for (const auto& [znacznik, tekst] : assistant::LogAsystenta())
        if (znacznik == QLatin1String("ANALIZA-BILANS"))
            bilans << tekst;
    ASSERT_EQ(bilans.size(), 1);
    EXPECT_TRUE(bilans[0].startsWith(QStringLiteral("Vn=5000 Vw=5000 Vcz=5000 Vrec=0 Vwy=5000 eta_rec=0")));
    EXPECT_TRUE(bilans[0].endsWith(QStringLiteral(" NOTA")));  // the balance notes below are not empty
    const QStringList akapity = assistant::OdpowiedziAsystenta().last().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(akapity.size(), 8);
    // The slope is the heat gain over the moisture gain: 30 kW * 3600 / 5 kg/h = 21600 kJ/kg.
    EXPECT_TRUE(akapity[0].startsWith(QStringLiteral(
        "System analysis (summer): supply airflow = 5000 m3/h, exhaust = 5000 m3/h; room 24 C / 42% RH; supply 9 C; "
        "SHR=0,88 (eps=21600 kJ/kg). Points and processes drawn on the chart. NOTE: heat gains, airflow AND room "
        "temperature were ALL given")));
    EXPECT_TRUE(akapity[0].endsWith(QStringLiteral("(note: room RH follows from the moisture balance and differs from "
                                                   "the requested value - design info)")));
    EXPECT_TRUE(akapity[1].startsWith(QStringLiteral("1) NOTE: the room RH (42%) came out BELOW the requested 50%")));
    EXPECT_TRUE(akapity[2].startsWith(QStringLiteral("2) COMFORT NOTE (cooling): the supply air is 15 K colder")));
    EXPECT_EQ(akapity[3], QStringLiteral("Assumed section layout: OA -> CC -> RA."));
    // The balance notes form one numbered paragraph before the analysis notes.
    EXPECT_TRUE(akapity[6].startsWith(QStringLiteral("3) THE REQUESTED HUMIDITY WAS NOT MET: you asked for RH 50,0 % "
                                                     "in the room, but this system yields 41,7 %.")));
    // The supply is about 17.5 kJ/kg below the room in enthalpy; times some 5850 kg/h and divided
    // by 3600 this is 28.42 kW, short of the stated 30.
    EXPECT_TRUE(akapity[6].contains(QStringLiteral(" BALANCE WITH OVER-DETERMINED DATA: at 5000 m3/h the supply removes "
                                                   "28,42 kW from the room while the stated gains are 30,00 kW.")));
    EXPECT_TRUE(akapity[6].endsWith(QStringLiteral("or increase the airflow.")));
    EXPECT_EQ(akapity[7], QStringLiteral("4) The coil with only an ADP (tsc=8 C) had no outlet set - assumed t=9 C (just "
                                         "above the ADP). Give \"chlodnica tsc=.. t=..\" for shallower cooling."));
    // Without "shr" in the command the slope is only reported in the answer and no line is added
    // to the chart.
    EXPECT_EQ(IleWspolczynnikow, 0);

    // Asked for the SHR line: one line through RA, also when asked again.
    const QString zShr = QString::fromLatin1(kLato) + QStringLiteral(" shr");
    for (int raz = 1; raz <= 2; ++raz) {
        SCOPED_TRACE(raz);
        // Only the session and the redraw counter are reset; the chart keeps the line from the
        // first pass, so the second pass shows that the count stays at one.
        assistant::WyczyscSesje();
        przerysowania = 0;
        ASSERT_TRUE(assistant::AsystentWykonajLokalnie(zShr, false));
        ASSERT_EQ(IleWspolczynnikow, 1);
        const TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[1];
        EXPECT_EQ(w.Nazwa.str(), QStringLiteral("E1"));
        EXPECT_NEAR(w.Wartosc, 21600, 1e-6);
        EXPECT_EQ(w.PunktPrzeciecia.str(), QStringLiteral("RA"));
        EXPECT_TRUE(w.Rysuj);
        // One redraw more than the single one a system drawn without the line causes in the winter
        // test.
        EXPECT_EQ(przerysowania, 2);
        EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().contains(
            QStringLiteral("\r\n\r\n3) Drew the SHR line through the room (RA): SHR=0,88 (eps=21600 kJ/kg from the "
                           "gains balance).\r\n\r\nAssumed section layout")));
    }
    // With the line already on the chart and the system continued, no second line.
    ASSERT_TRUE(assistant::AsystentWykonajLokalnie(
        QStringLiteral("analiza system ten sam lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew "
                       "v=5000 shr"),
        false));
    EXPECT_EQ(IleWspolczynnikow, 1);
}

TEST_F(AnalysisCommandTest, TrialRunLeavesItsSummaryLine)
{
    const QString probny = QStringLiteral(
        "analiza system lato probny chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    ASSERT_TRUE(assistant::AsystentWykonajLokalnie(probny, false));
    // The trial runs the full calculation, but neither the points nor the redraw counter may
    // change.
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(przerysowania, 0);
    // The required 8.0 C follows from the same balance: 30 kW needs about 18.5 kJ/kg between room
    // and supply, 9 C gives about 17.5, and the missing 1 kJ/kg is close to 1 K of cooling.
    EXPECT_EQ(WynikProbnyAnalizy,
              QStringLiteral("sezon=lato vn_m3h=5000 swieze_m3h=5000 recyrkulacja_pct=0 tpom_c=24,0 xpom_gkg=7,72 "
                             "rh_uzyskane_pct=42 rh_cel_pct=50 xpom_cel_gkg=9,27 tnaw_c=9,0 xnaw_gkg=6,86 tzew_c=32,0 "
                             "xzew_gkg=11,87 zyski_q_kw=30,0 zyski_mw_kgh=5,0 sekcje=CC flagi=brak bilans_zly=1 "
                             "qnaw_kw=28,4 tnaw_wymagane_c=8,0 nadmiar_danych=1"));
    EXPECT_TRUE(CzekaWynikProbny);
    EXPECT_FALSE(BilansDoPoprawy);  // over-determined, and no batch test runs
    EXPECT_EQ(assistant::OdpowiedziAsystenta().last(),
              QStringLiteral("TRIAL SIZING (summer): supply airflow = 5000 m3/h; room 24 C / 42% RH; supply 9 C. Not "
                             "drawn - this is a sizing for comparison."));
    EXPECT_EQ(assistant::KomentarzeZdarzen(), QStringList{QStringLiteral("optymalizacja")});
    EXPECT_TRUE(OstatniaAnaliza.Jest);
    EXPECT_EQ(OstatniaAnaliza.V, 5000);
    EXPECT_EQ(SezonOstatniejAnalizy, TSezon::Brak);  // a trial leaves the season alone
    // A trial is not remembered as the last analysis command, whereas a drawn system is, as the
    // winter test checks.
    EXPECT_TRUE(assistant::OstatniaKomendaAnalizy.isEmpty());

    // A silent trial writes the line but raises nothing and says no quip.
    CzekaWynikProbny = false;
    WynikProbnyAnalizy.clear();
    assistant::WyczyscKomentarzeZdarzen();
    AnalizaCicha = true;
    ASSERT_TRUE(assistant::AsystentWykonajLokalnie(probny, false));
    AnalizaCicha = false;
    EXPECT_TRUE(WynikProbnyAnalizy.startsWith(QStringLiteral("sezon=lato vn_m3h=5000")));
    EXPECT_FALSE(CzekaWynikProbny);
    EXPECT_TRUE(assistant::KomentarzeZdarzen().isEmpty());
}

// With gains the assistant's record holds the supply state that meets them.
TEST_F(AnalysisCommandTest, RequiredSupplyStateOfTheContextRecord)
{
    ASSERT_TRUE(Wykonaj("analiza system lato chlodnica tsc=8 zyski q=10 mw=2 pomieszczenie t=24 rh=50 nawiew v=3000"));
    const TWynikOstatniejAnalizy& w = WynikOstatniejAnalizy;
    ASSERT_TRUE(w.ZyskiPodane);
    ASSERT_TRUE(w.WymaganyNawiewJest);
    // Dry-air mass flow in kg/h, from the supply density in the record and the 3000 m3/h of the
    // command.
    const double m = w.GestoscNawiewu * 3000;
    const double xPom = Punkt("RA")->X;
    // 36000 is 10 kW in kJ/h. At a density of 1.2, for example, m is 3600 kg/h, so the supply must
    // lie 10 kJ/kg below the room in enthalpy and 2 / 3600, about 0.00056 kg/kg, below it in
    // moisture.
    EXPECT_NEAR(w.HWymagane, entalpia_hx(xPom, 24) - 36000 / m, 1e-9);
    EXPECT_NEAR(w.XWymagane, xPom - 2 / m, 1e-12);
    // Solves the moist-air enthalpy h = 1.005 t + x (2501 + 1.84 t) for t, so the temperature must
    // agree with the other two required values.
    EXPECT_NEAR(w.TWymagane, (w.HWymagane - 2501 * w.XWymagane) / (1.005 + 1.84 * w.XWymagane), 1e-9);
    EXPECT_EQ(w.Q, 10);
    EXPECT_EQ(w.Mw, 2);
}

TEST_F(AnalysisCommandTest, DrawingEdges)
{
    // Two coils: "ADP" and "ADP_2".
    ASSERT_TRUE(Wykonaj("analiza system lato chlodnica tsc=10 t=14 chlodnica tsc=6 t=9 zyski q=30 mw=5 pomieszczenie "
                        "t=24 rh=50 nawiew v=5000"));
    // The lookup gives an index counted from 1, and 0 when no point has the name.
    EXPECT_GT(OstatniPunktONazwie(QStringLiteral("ADP")), 0);
    EXPECT_GT(OstatniPunktONazwie(QStringLiteral("ADP_2")), 0);

    // Full recirculation: no OA, the mixing point first. No room RH, so that no
    // humidifier hands its target to the mixing degree.
    ASSERT_TRUE(Wykonaj("analiza system nowy zima mieszanie=100 nagrzewnica t=30 nawiew v=2000 pomieszczenie t=20"));
    EXPECT_EQ(OstatniPunktONazwie(QStringLiteral("OA")), 0);
    ASSERT_GE(IleBlokowSchematu, 1);
    EXPECT_EQ(RodzajeBlokowSchematu[1], 2);
    EXPECT_EQ(BlokiSchematu[1].str(), QStringLiteral("MA"));
    // With nothing but return air the mixing point has the room's state, and the layout text says
    // so.
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().contains(QStringLiteral("Assumed section layout: MA(=RA) -> ")));
}

// The climate map's extreme point becomes the system's OA: an older "OA" goes,
// and what named the extreme now names OA.
TEST_F(AnalysisCommandTest, ExtremePointBecomesTheOutdoorPoint)
{
    QString m;
    // The older OA has 10 C and the extreme point 33 C, so the temperature alone later tells which
    // of them survived.
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("OA"), m, 10, 0.005));
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("P1"), m, 20, 0.005));
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("SUMMER_EX"), m, 33, 0.012));
    // The end point is named in lower case on purpose: the reference must be found and renamed
    // although its case differs from the point's name.
    ASSERT_TRUE(assistant::DodajPrzemiane(QStringLiteral("P1"), QStringLiteral("summer_ex"), m, 100));
    // The coefficient is written straight into the chart arrays, count first and entry at index 1,
    // to have a second kind of reference to the extreme point.
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = QStringLiteral("E1");
    Wykres.Wspolczynniki[1].PunktPrzeciecia = QStringLiteral("SUMMER_EX");
    // The room RH lets the engine size the parameterless coil instead of asking.
    ASSERT_TRUE(Wykonaj("analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24 rh=50"));
    EXPECT_EQ(OstatniPunktONazwie(QStringLiteral("SUMMER_EX")), 0);
    const int oa = OstatniPunktONazwie(QStringLiteral("OA"));
    ASSERT_GT(oa, 0);
    // 33 comes from the extreme point; it is neither the old OA's 10 nor the 32 C that the other
    // summer system starts from.
    EXPECT_EQ(Wykres.Punkty[oa].T, 33);
    int ileOA = 0;
    for (int i = 1; i <= IlePunktow; ++i)
        ileOA += Wykres.Punkty[i].Nazwa.str() == QLatin1String("OA");
    EXPECT_EQ(ileOA, 1);
    EXPECT_GT(Przemiana("P1", "OA"), 0);
    // Process 1 is the one added by hand, so the system's own chain begins at index 2.
    EXPECT_EQ(Wykres.Przemiany[2].Punkt1.str(), QStringLiteral("OA"));  // the chain starts at it
    EXPECT_EQ(Wykres.Wspolczynniki[1].PunktPrzeciecia.str(), QStringLiteral("OA"));
}

}  // namespace
