// The rules that judge each solve and repair it: the convergence guards and
// target hand-overs, the imposed airflow and the heater sized at a fixed
// airflow, the supply temperature alignment, the acceptance of a sized airflow
// and the repairs for heat gains and losses. Whole commands, one table per rule;
// every row must end well inside the restart guard.
#include "analysis/chain.h"
#include "analysis/inference.h"
#include "analysis/solver.h"

#include "analysis_fixture.h"
#include "selftest/batch_mode.h"
#include "assistant/session/session.h"
#include "selftest/test_trace.h"

#include <chrono>
#include <cmath>

using namespace analysis;

namespace {

using SolverRulesTest = AnalysisTest;

int Indeks(const TKontekstAnalizy& k, const char* etykieta)
{
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Etykieta.trimmed() == QLatin1String(etykieta))
            return i;
    return 0;
}

// The restart loop ended on its own rules, not on its guard.
void KoniecPrzedStraznikiem(const TKontekstAnalizy& k)
{
    EXPECT_LT(k.Solver.Restarty, kMaksRestartow - 1);
}

bool WLogu(const QString& znacznik, const QString& tekst)
{
    for (const auto& [z, t] : assistant::LogAsystenta())
        if (z == znacznik && t == tekst)
            return true;
    return false;
}

// A question stops the run: the answer is the question, nothing is drawn, the
// run still counts as handled, and the command layer learns the line is open.
void Pytanie(const char* komenda, const QString& oczekiwane, bool caloscia = true)
{
    SCOPED_TRACE(komenda);
    assistant::OstatniePytanie = QString::fromLatin1(komenda);
    EXPECT_TRUE(AnalysisTest::Uruchom(QString::fromLatin1(komenda)));
    ASSERT_FALSE(assistant::OdpowiedziAsystenta().isEmpty());
    const QString odp = assistant::OdpowiedziAsystenta().last();
    if (caloscia)
        EXPECT_EQ(odp.toStdString(), oczekiwane.toStdString());
    else
        EXPECT_TRUE(odp.contains(oczekiwane)) << odp.toStdString();
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_TRUE(AnalizaOdrzucona);
    EXPECT_TRUE(assistant::PytanieProgramu);
    EXPECT_EQ(assistant::PytanieOczekujace, assistant::OstatniePytanie);
}

// A pool hall in winter with a moisture-returning recovery: the room of a tiny
// sized airflow sits far above saturation, and the recovery's cut back to the
// saturation line has to be one step, not a walk.
TEST_F(SolverRulesTest, SaturatedRecoveryEndsQuickly)
{
    for (const char* q : {"0.06", "0.2", "0.0001"}) {
        SCOPED_TRACE(q);
        const QString komenda = QStringLiteral("analiza system zima odzysk=75/60 nawilzacz nawilzacz para mw=20 zyski q=")
                                + QLatin1String(q) + QStringLiteral(" pomieszczenie t=30 rh=55");
        const auto start = std::chrono::steady_clock::now();
        TKontekstAnalizy k;
        Uruchom(komenda, &k, true);
        const auto czas = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(czas).count(), 1000);
        KoniecPrzedStraznikiem(k);
    }
}

TEST_F(SolverRulesTest, ConvergenceGuardsAndHandOvers)
{
    RunCases(
        {
            {"target met at once: the contradiction note and its log line",
             "analiza system lato nawilzacz para rhpom=50 chlodnica t=14 rh=93 pomieszczenie t=24 rh=50 nawiew v=3000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.CelOsiagnietyOdRazu);
                 EXPECT_TRUE(HasNote(k, QStringLiteral(
                     "WARNING - CONTRADICTORY DATA: a section carries the target \"rhpom=50%\", meaning the program "
                     "should SIZE it so the room reaches that humidity - but the room humidity was ALSO given directly "
                     "(\"pomieszczenie rh=\"). The solver then had nothing to search for: its stop condition was met "
                     "on the very first pass and the section setting is ARBITRARY (the middle of the search range), "
                     "NOT computed. Give either rhpom= WITHOUT \"pomieszczenie rh=\" (the room humidity becomes a "
                     "RESULT), or the section setting directly (nawilzacz x=/mw=, chlodnica t=) - then rhpom= is "
                     "unnecessary.")));
                 EXPECT_TRUE(WLogu(QStringLiteral("ANALIZA"),
                                   QStringLiteral("solver rhpom= zbiegl w 1. obiegu - nastawa sekcji NIE zostala dobrana")));
             },
             true},
            {"a dehumidifier before an over-drying coil hands the target to the coil",
             "analiza system lato osuszacz rhpom=50 chlodnica tsc=5 pomieszczenie t=24 rh=50 nawiew v=3000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.OsuszaczZbedny);
                 const int dh = Indeks(k, "DH");
                 const int cc = Indeks(k, "CC");
                 ASSERT_GT(dh, 0);
                 ASSERT_GT(cc, dh);
                 EXPECT_EQ(k.Sekcje[dh][Par::X], 999);
                 EXPECT_TRUE(std::isnan(k.Sekcje[dh][Par::RhPom]));
                 EXPECT_TRUE(k.CelRHChlodnica);
                 EXPECT_FALSE(k.CelRHWilgotnosc);
                 EXPECT_EQ(k.SekcjaCeluRH, cc);
                 EXPECT_EQ(k.UwagiAnalizy.count(QStringLiteral("The DEHUMIDIFIER turned out UNNECESSARY")), 1);
             },
             true},
            {"a humidifier too humid even idle hands the target to the mixing degree",
             "analiza system lato mieszanie nawilzacz rhpom=50 zyski q=5 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000 "
             "swieze=1000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.NawilzaczBezczynny);
                 EXPECT_TRUE(k.CelRHMieszanie);
                 EXPECT_FALSE(k.CelRHWilgotnosc);
                 const int hu = Indeks(k, "HU");
                 ASSERT_GT(hu, 0);
                 EXPECT_EQ(k.Sekcje[hu][Par::X], 0.01);
                 EXPECT_FALSE(k.Sekcje[hu].Para);
                 EXPECT_TRUE(HasNote(k, QStringLiteral("The HUMIDIFIER could not LOWER the humidity")));
             },
             true},
            {"without gains a missed target is given up; stated beside the room RH it is named contradictory",
             "analiza system lato mieszanie nawilzacz rhpom=50 pomieszczenie t=24 rh=50 nawiew v=3000 swieze=1000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.CelRHPorzucony);
                 EXPECT_TRUE(k.RhPomSwobodna);
                 EXPECT_FALSE(k.CelRHWilgotnosc || k.CelRHChlodnica || k.CelRHMieszanie);
                 EXPECT_TRUE(std::isnan(k.Sekcje[Indeks(k, "HU")][Par::RhPom]));
                 EXPECT_FALSE(k.UwagiAnalizy.contains(QStringLiteral("HUMIDIFIER")));
                 EXPECT_TRUE(HasNote(k, QStringLiteral("WARNING - CONTRADICTORY DATA: a section carries the target \"rhpom=50%\"")));
                 EXPECT_TRUE(HasNote(k, QStringLiteral("the target was dropped")));
             },
             true},
            {"winter recirculation with a steam humidifier: the room RH that follows the supply is not faked",
             "analiza system zima mieszanie=85 nagrzewnica t=21 nawilzacz para rhpom=45 nawiew v=15291 pomieszczenie "
             "t=22 rh=45",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.CelRHPorzucony);
                 EXPECT_FALSE(k.CelOsiagnietyOdRazu);
                 EXPECT_TRUE(HasNote(k, QStringLiteral(
                     "WARNING - CONTRADICTORY DATA: a section carries the target \"rhpom=45%\", meaning the program "
                     "should SIZE it so the room reaches that humidity - but the room humidity was ALSO given directly "
                     "(\"pomieszczenie rh=\"). At the given airflow the room humidity follows from the supply, and the "
                     "search for the section setting did not reach the target (room ")));
                 EXPECT_TRUE(HasNote(k, QStringLiteral(
                     "% RH) - the target was dropped, the section keeps its last search setting and the room humidity "
                     "is the RESULT of the moisture balance, NOT the given figure. Give either rhpom= WITHOUT "
                     "\"pomieszczenie rh=\" (the room humidity becomes a RESULT), or the section setting directly "
                     "(nawilzacz x=/mw=, chlodnica t=).")));
             },
             true, false},
            {"the same target without a stated room RH is given up with no contradiction",
             "analiza system zima mieszanie=85 nagrzewnica t=21 nawilzacz para rhpom=45 nawiew v=15291 pomieszczenie t=22",
             [](const TKontekstAnalizy& k) {
                 EXPECT_TRUE(k.Solver.CelRHPorzucony);
                 EXPECT_FALSE(k.UwagiAnalizy.contains(QStringLiteral("CONTRADICTORY DATA")));
             },
             true},
            {"a condensing wall below 0 C is solved again at 0 C",
             "analiza system lato chlodnica tsc=-2 t=2 pomieszczenie t=24 rh=50 nawiew v=3000",
             [](const TKontekstAnalizy& k) {
                 EXPECT_EQ(k.Solver.Restarty, 1);
                 EXPECT_TRUE(k.Solver.ScianaPodniesionaDoZera);
                 EXPECT_EQ(k.Sekcje[1][Par::TSc], 0);
             }},
            {"a dry wall below 0 C stays",
             "analiza system lato zewnetrze t=10 rh=20 chlodnica tsc=-2 t=5 pomieszczenie t=24 rh=50 nawiew v=3000",
             [](const TKontekstAnalizy& k) {
                 EXPECT_EQ(k.Solver.Restarty, 0);
                 EXPECT_FALSE(k.Solver.ScianaPodniesionaDoZera);
                 EXPECT_EQ(k.Sekcje[1][Par::TSc], -2);
             }},
            {"a room balance that keeps moving is flagged",
             "analiza system lato mieszanie=50 odzysk=70 chlodnica zyski q=30 mw=5 nawiew v=5000",
             [](const TKontekstAnalizy& k) {
                 ASSERT_TRUE(k.TPomZZyskow);
                 EXPECT_TRUE(HasNote(k, QStringLiteral("CONVERGENCE GUARD: the room state computed from the balance did "
                                                       "NOT CONVERGE")));
             },
             true},
        },
        true);
}

TEST_F(SolverRulesTest, ImposedAirflowAndHeaterAtAGivenAirflow)
{
    RunCases(
        {
            {"sized below vmin: the minimum, the coil re-targeted",
             "analiza system lato chlodnica t=14 zyski q=3 mw=0.3 pomieszczenie t=24 rh=50 vmin=1000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.StrumienNarzucony);
                 EXPECT_FALSE(k.VNawiewDobierany);
                 EXPECT_EQ(k.VNawiew, 1000);
                 EXPECT_GT(k.Solver.VNawiewZZyskow, 500);
                 EXPECT_LT(k.Solver.VNawiewZZyskow, 999.5);
                 EXPECT_EQ(k.Solver.SekcjaOstatniejTemperatury, 1);
                 EXPECT_GT(k.Sekcje[1][Par::TChl], 14.05);  // more air carries the same gains at a warmer supply
             }},
            {"sized above three times vmin: cut to vmin",
             "analiza system lato chlodnica t=14 zyski q=3 mw=0.3 pomieszczenie t=24 rh=50 vmin=200",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.StrumienNarzucony);
                 EXPECT_EQ(k.VNawiew, 200);
                 EXPECT_GT(k.Solver.VNawiewZZyskow, 600);
             }},
            {"sized below the fresh-air minimum: the fresh air",
             "analiza system lato chlodnica t=14 zyski q=1.8 mw=0.18 pomieszczenie t=24 rh=50 swieze=800",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.StrumienZeSwiezego);
                 EXPECT_EQ(k.VNawiew, 800);
                 EXPECT_LT(k.Solver.VNawiewZZyskow, 799.5);
             }},
            {"more supply than the fresh-air minimum allows with 95 % recirculation",
             "analiza system lato mieszanie chlodnica t=14 zyski q=20 mw=2 pomieszczenie t=24 rh=50 swieze=1000 "
             "wywiew v=3000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.PriorytetSwiezego);
                 EXPECT_NEAR(k.VNawiew, 0.95 * 3000 + 1000, 1e-9);
                 EXPECT_NEAR(k.Solver.VNawiewMaxSwiezego, 3850, 1e-9);
                 EXPECT_GT(k.Solver.VNawiewNaturalny, 3851);
             }},
            {"a free heater at a given airflow follows the balance",
             "analiza system zima nagrzewnica nawilzacz zyski q=5 mw=1 pomieszczenie t=20 rh=40 nawiew v=2000",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.NagrzewnicaZBilansu);
                 EXPECT_EQ(k.Solver.SekcjaNagrzewnicyZBilansu, Indeks(k, "HC"));
                 EXPECT_LE(k.Solver.PoprawkiNagrzewnicy, 6);
                 const double m = ObliczStrumienMasyPowietrza(k);
                 EXPECT_LE(std::abs((k.HPom - k.HNawiewu) * m / 3600 - 5), 0.02 * 5 + 0.02);
                 EXPECT_TRUE(HasNote(k, QStringLiteral("ASSUMPTION: with a FIXED supply airflow the heater \"HC\" "
                                                       "temperature follows from the ENERGY BALANCE - set to ")));
                 EXPECT_TRUE(HasNote(k, QStringLiteral(" (allowing for the cooling in the adiabatic humidifier). Want "
                                                       "it different? Give \"nagrzewnica t=..\" or drop \"nawiew v=..\" "
                                                       "and I will size the airflow myself.")));
             },
             true},
            {"a sized solve that missed the room RH: the minimum airflow is sized for the stated room",
             "analiza system zima zewnetrze t=-16 rh=90 swieze=1000 mieszanie nagrzewnica nawilzacz para rhpom=50 "
             "zyski q=-10 mw=2 pomieszczenie t=20 rh=50 vmin=4971",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.StrumienNarzucony);
                 EXPECT_EQ(k.VNawiew, 4971);
                 EXPECT_NEAR(k.TPom, 20, 1e-9);
                 EXPECT_NEAR(k.RhPomieszczenia, 0.5, 0.0025);
                 const int hc = Indeks(k, "HC"), hu = Indeks(k, "HU");
                 ASSERT_GT(hc, 0);
                 ASSERT_EQ(hu, hc + 1);
                 EXPECT_GT(k.Sekcje[hu].XWylotu, k.Sekcje[hc].XWylotu + 0.0005);  // the steam humidifies
                 const double m = ObliczStrumienMasyPowietrza(k);
                 EXPECT_LE(std::abs((k.HPom - k.HNawiewu) * m / 3600 + 10), 0.02 * 10 + 0.02);
             }},
            {"both counted budgets spent: six re-targets, then six heater corrections",
             "analiza system lato mieszanie=90 nagrzewnica chlodnica t=14 nawilzacz woda zyski q=3 mw=0.3 "
             "pomieszczenie t=24 rh=80 vmin=1000",
             [](const TKontekstAnalizy& k) {
                 EXPECT_EQ(k.Solver.PowtorzeniaNarzuconego, 6);
                 EXPECT_EQ(k.Solver.PoprawkiNagrzewnicy, 6);
                 EXPECT_EQ(k.Solver.Restarty, 14);
             }},
            {"no free heater: the solve stands",
             "analiza system zima nagrzewnica t=25 nawilzacz zyski q=5 mw=1 pomieszczenie t=20 rh=40 nawiew v=2000",
             [](const TKontekstAnalizy& k) {
                 EXPECT_EQ(k.Solver.Restarty, 0);
                 EXPECT_FALSE(k.Solver.NagrzewnicaZBilansu);
                 EXPECT_EQ(k.Sekcje[Indeks(k, "HC")][Par::T], 25);
             }},
        },
        true);
}

TEST_F(SolverRulesTest, ZeroLoadAsks)
{
    Polski(false);
    Pytanie("analiza system lato chlodnica tsc=8 zyski q=0 mw=0 pomieszczenie t=24 rh=50",
            QStringLiteral("The given load is ZERO (q=0 and mw=0) - there is nothing to compensate, so the airflow "
                           "cannot be derived from it. Give the load (e.g. \"zyski q=30\") or the airflow directly (e.g. "
                           "\"nawiew v=5000\")."));
}

// A hand-made summer sizing whose RH coil left the supply dt K under a 24 C
// office (band 8..10 K).
TKontekstAnalizy PoRozwiazaniu(double dt)
{
    TKontekstAnalizy k;
    k.Komenda = QStringLiteral("analiza system lato biuro chlodnica zyski q=10 pomieszczenie t=24 rh=50");
    k.Lato = true;
    k.VNawiewDobierany = k.ZyskiPodane = true;
    k.QZyski = 10;
    k.TPom = 24;
    k.TNawiewu = 24 - dt;
    k.DtNawiewuMin = 8;
    k.DtNawiewuMax = 10;
    k.KlasaPomieszczenia = QStringLiteral("biuro / sala konferencyjna");
    k.IleSekcji = 1;
    k.Sekcje[1].Rodzaj = kChlodnica;
    k.Sekcje[1][Par::RhPom] = 50;
    k.CelRHChlodnica = true;
    k.SekcjaCeluRH = 1;
    k.CelRH = 50;
    return k;
}

TEST_F(SolverRulesTest, SupplyDifferenceAlignment)
{
    Polski(false);
    TKontekstAnalizy k = PoRozwiazaniu(7.5);
    ASSERT_EQ(WyrownanieRoznicyNawiewu(k), WynikReguly::OdNowa);
    EXPECT_EQ(k.Sekcje[1][Par::TChl], 16);
    EXPECT_TRUE(std::isnan(k.Sekcje[1][Par::RhPom]));
    EXPECT_FALSE(k.CelRHChlodnica);
    EXPECT_TRUE(k.Solver.CelRHScianka);
    EXPECT_EQ(k.Solver.DolnaScianka, 3);
    EXPECT_NEAR(k.Solver.GornaScianka, 15.7, 1e-12);
    EXPECT_EQ(k.UwagiAnalizy.toStdString(),
              "Supply temperature difference aligned from 7,5 K to the applied 8 K (class: biuro / sala konferencyjna); "
              "room humidity kept by sizing the coil surface (ADP).");
    k.CelRHChlodnica = true;
    EXPECT_EQ(WyrownanieRoznicyNawiewu(k), WynikReguly::Dalej);  // once per analysis

    struct Bez {
        const char* name;
        void (*zmien)(TKontekstAnalizy&);
    };
    for (const Bez& b : {
             Bez{"winter", [](TKontekstAnalizy& s) { s.Lato = false; }},
             Bez{"a given airflow", [](TKontekstAnalizy& s) { s.VNawiewDobierany = false; }},
             Bez{"the wall within 0.5 K of the new outlet", [](TKontekstAnalizy& s) { s.Sekcje[1][Par::TSc] = 15.5; }},
             Bez{"inside the band", [](TKontekstAnalizy& s) { s.TNawiewu = 24 - 8.04; }},
         }) {
        SCOPED_TRACE(b.name);
        TKontekstAnalizy s = PoRozwiazaniu(7.5);
        b.zmien(s);
        EXPECT_EQ(WyrownanieRoznicyNawiewu(s), WynikReguly::Dalej);
        EXPECT_TRUE(s.UwagiAnalizy.isEmpty());
    }

    // Without a room RH target the outlet is aligned and no wall search starts.
    TKontekstAnalizy bezRh = PoRozwiazaniu(7.5);
    bezRh.Komenda = QStringLiteral("analiza system lato biuro chlodnica zyski q=10 pomieszczenie t=24");
    ASSERT_EQ(WyrownanieRoznicyNawiewu(bezRh), WynikReguly::OdNowa);
    EXPECT_EQ(bezRh.Sekcje[1][Par::TChl], 16);
    EXPECT_FALSE(bezRh.Solver.CelRHScianka);
}

TEST_F(SolverRulesTest, SupplyDifferenceAlignmentInAWholeRun)
{
    Polski(false);
    const TKontekstAnalizy k =
        Rozwiaz(QStringLiteral("analiza system lato biuro chlodnica rhpom=50 zyski q=10 mw=3 pomieszczenie t=24 rh=50"));
    KoniecPrzedStraznikiem(k);
    EXPECT_TRUE(k.Solver.RoznicaNawiewuWyrownana);
    EXPECT_EQ(k.Sekcje[1][Par::TChl], 14);
    EXPECT_TRUE(k.Solver.CelRHScianka);
    EXPECT_GE(k.Sekcje[1][Par::TSc], 3);
    EXPECT_LE(k.Sekcje[1][Par::TSc], 13.7);
    EXPECT_NEAR(100 * k.RhPomieszczenia, 50, 0.25);
    EXPECT_TRUE(HasNote(k, QStringLiteral("the supply came out as much as ")));
    EXPECT_TRUE(HasNote(k, QStringLiteral(" below the room, which means draught and condensation on the diffusers. I "
                                          "assumed the usual cooling difference of 10 K for the recognised building class "
                                          "(biuro / sala konferencyjna) - a design-practice ASSUMPTION")));
}

TEST_F(SolverRulesTest, AcceptanceAndRepairsForGains)
{
    RunCases(
        {
            {"heating supply above the band is lowered to it, with one note",
             "analiza system zima nagrzewnica delta=70 nawilzacz woda zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_GE(k.Solver.LicznikSufitu, 1);
                 EXPECT_LE(k.Solver.LicznikSufitu, 3);
                 EXPECT_EQ(k.UwagiAnalizy.count(QStringLiteral("SUPPLY dt CEILING (heating): the supply came out ")), 1);
                 // Room + 12 K, plus what the humidifier takes off after the heater.
                 const TSekcjaAnalizy& hc = k.Sekcje[Indeks(k, "HC")];
                 EXPECT_GT(hc[Par::T], 20 + 12 + 1);
                 EXPECT_LE(k.TNawiewu - k.TPom, 12.05);
             },
             true},
            {"a stated heater outlet keeps it",
             "analiza system zima nagrzewnica t=60 nawilzacz woda zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
             [](const TKontekstAnalizy& k) {
                 EXPECT_EQ(k.Solver.LicznikSufitu, 0);
                 EXPECT_EQ(k.Sekcje[Indeks(k, "HC")][Par::T], 60);
             }},
            {"a stated outlet after another key keeps it too",
             "analiza system zima nagrzewnica q=5 t=60 nawilzacz woda zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
             [](const TKontekstAnalizy& k) {
                 EXPECT_EQ(k.Solver.LicznikSufitu, 0);
                 EXPECT_EQ(k.Sekcje[Indeks(k, "HC")][Par::T], 60);
                 EXPECT_FALSE(k.UwagiAnalizy.contains(QStringLiteral("SUPPLY dt CEILING")));
             },
             true},
            {"gains without a coil: CC with a 7 C wall holds the room RH",
             "analiza system lato odzysk=60 zyski q=20 mw=2 pomieszczenie t=24 rh=50",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.NaprawaChlodzenia);
                 ASSERT_EQ(Indeks(k, "CC"), k.IleSekcji);
                 EXPECT_EQ(k.Sekcje[k.IleSekcji].Rodzaj, kChlodnica);
                 EXPECT_EQ(k.Sekcje[k.IleSekcji].KodPrzemiany, QStringLiteral("CHLODZENIE"));
                 EXPECT_TRUE(HasNote(k, QStringLiteral(
                     "ASSUMPTION: with heat gains the supply must be COLDER than the room and there was no cooling coil "
                     "- added a coil with a wall (ADP) temperature tsc=7 and iterative cooling depth matched to the "
                     "requested room RH. Want it different? Write e.g. \"chlodnica tsc=5\" or \"chlodnica t=14\" - I will "
                     "recompute.")));
                 EXPECT_NEAR(100 * k.RhPomieszczenia, 50, 0.25);
             },
             true},
            {"the same in IP units",
             "analiza system lato odzysk=60 zyski q=68000 mw=4.4 pomieszczenie t=75 rh=50",
             [](const TKontekstAnalizy& k) {
                 EXPECT_TRUE(k.Solver.NaprawaChlodzenia);
                 EXPECT_TRUE(HasNote(k, QStringLiteral("temperature tsc=44,6 and iterative")));
             },
             true, true},
            {"a humidifier that held the RH gives it up to the new coil",
             "analiza system lato nawilzacz rhpom=50 zyski q=5 mw=1 pomieszczenie t=24 rh=50",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 const TSekcjaAnalizy& hu = k.Sekcje[Indeks(k, "HU")];
                 EXPECT_EQ(hu[Par::X], 0.01);
                 EXPECT_TRUE(std::isnan(hu[Par::RhPom]));
                 EXPECT_GT(Indeks(k, "CC"), 0);
             }},
            {"a coil with only an ADP gets its outlet 1 K above it",
             "analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie t=24",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.WylotADPUstawiony);
                 EXPECT_EQ(k.Sekcje[1][Par::TChl], 9);
                 EXPECT_TRUE(HasNote(k, QStringLiteral("The coil with only an ADP (tsc=8 C) had no outlet set - assumed "
                                                       "t=9 C (just above the ADP). Give \"chlodnica tsc=.. t=..\" for "
                                                       "shallower cooling.")));
             },
             true},
        },
        true);
}

TEST_F(SolverRulesTest, GainsWithAWarmCoilAsk)
{
    Polski(false);
    Pytanie("analiza system lato odzysk=60 chlodnica t=26 zyski q=20 mw=2 pomieszczenie t=24 rh=50",
            QStringLiteral("With heat GAINS the supply air must be COLDER than the room. Give the coil WALL parameters "
                           "(ADP, tsc=), e.g. \"chlodnica tsc=8\", or the specific air state AFTER the coil, e.g. "
                           "\"chlodnica t=14 rh=95\"."));
}

// A sized airflow that is not usable yet leaves one trace line per pass in the
// batch test, with the program's decimal comma and every label.
TEST_F(SolverRulesTest, UnusableSizingTrace)
{
    QStringList linie;
    selftest::UstawSluchaczaSladu([&linie](const QString& t) {
        if (t.startsWith(QStringLiteral("  ask-scianka: ")))
            linie << t;
    });
    selftest::TrybWsadowy = true;
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie t=24"));
    selftest::TrybWsadowy = false;
    selftest::UstawSluchaczaSladu({});
    ASSERT_EQ(linie.size(), 1);
    EXPECT_TRUE(linie[0].startsWith(QStringLiteral("  ask-scianka: Vn="))) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains(QStringLiteral(" Qc=10,00 hsup="))) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].endsWith(QStringLiteral(" nSek=1 [CC,] solveTcc=0 solveRhpom=0"))) << linie[0].toStdString();
    EXPECT_TRUE(k.Solver.WylotADPUstawiony);
}

// The acceptance test on a hand-made sized solve.
TEST_F(SolverRulesTest, SizedAirflowAcceptance)
{
    struct Wiersz {
        const char* name;
        double v, q, dh;  // airflow [m3/h], load [kW], h_room - h_supply [kJ/kg]
        bool przyjety;
    };
    for (const Wiersz& w : {
             Wiersz{"9.9 m3/h never", 9.9, 0, 5, false},
             Wiersz{"10 m3/h at q = 0", 10, 0, -5, true},
             Wiersz{"gains, supply colder", 1000, 5, 0.02, true},
             Wiersz{"gains, supply within 0.01", 1000, 5, 0.005, false},
             Wiersz{"losses, supply warmer", 1000, -5, -0.02, true},
             Wiersz{"losses, supply colder", 1000, -5, 1, false},
         }) {
        SCOPED_TRACE(w.name);
        TKontekstAnalizy k;
        k.Lato = true;
        k.VNawiewDobierany = k.ZyskiPodane = true;
        k.VNawiew = w.v;
        k.QZyski = w.q;
        k.TPom = 24;
        k.HPom = 50;
        k.HNawiewu = 50 - w.dh;
        k.TNawiewu = 24 - w.dh;
        k.DtNawiewuMax = 12;
        k.IleSekcji = 1;
        k.Sekcje[1].Rodzaj = kChlodnica;
        k.Sekcje[1][Par::TChl] = 14;
        const WynikReguly wynik = AkceptacjaDoboru(k);
        EXPECT_EQ(wynik == WynikReguly::Dalej, w.przyjety);
    }
}

TEST_F(SolverRulesTest, HeatLossRepairs)
{
    RunCases(
        {
            {"a heater with t= gets HC2 before the RH humidifier",
             "analiza system zima nagrzewnica t=15 nawilzacz para rhpom=40 zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_TRUE(k.Solver.NaprawaStratCiepla);
                 const int hc2 = Indeks(k, "HC2");
                 const int hu = Indeks(k, "HU");
                 ASSERT_GT(hc2, 0);
                 EXPECT_EQ(hu, hc2 + 1);
                 EXPECT_EQ(k.Sekcje[hc2].Rodzaj, kNagrzewnica);
                 EXPECT_EQ(k.Sekcje[hc2][Par::T], 20 + 12);
                 EXPECT_EQ(k.Sekcje[Indeks(k, "HC")][Par::T], 15);
                 EXPECT_TRUE(k.CelRHWilgotnosc);
                 EXPECT_EQ(k.SekcjaCeluRH, hu);
                 EXPECT_FALSE(AnalizaOdrzucona);
             }},
            {"a free heater before steam: below room + max",
             "analiza system zima nagrzewnica nawilzacz para zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_LT(k.Sekcje[Indeks(k, "HC")][Par::T], 32);
                 EXPECT_TRUE(HasNote(k, QStringLiteral("ASSUMPTION: the STEAM humidifier stays AFTER the heater (your "
                                                       "order). I sized the heater \"HC\" so that AFTER humidification "
                                                       "the supply is about 32 C (+12 K above the room) and covers the "
                                                       "losses - the enthalpy added by the steam has been SUBTRACTED from "
                                                       "the heater. Want another temperature? Write \"nagrzewnica t=..\".")));
             },
             true},
            {"a free heater before water: above room + max",
             "analiza system zima nagrzewnica nawilzacz woda zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
             [](const TKontekstAnalizy& k) {
                 KoniecPrzedStraznikiem(k);
                 EXPECT_GT(k.Sekcje[Indeks(k, "HC")][Par::T], 32);
             }},
        },
        true);
}

TEST_F(SolverRulesTest, HeatLossQuestions)
{
    Polski(false);
    Pytanie("analiza system zima odzysk=75 mieszanie=80 nagrzewnica zyski q=-2 mw=20 pomieszczenie t=30 rh=55 swieze=500",
            QStringLiteral("fresh air at least about 1026 m3/h. Agree? Write \"swieze=1026\" (with a mixing chamber I "
                           "will set the mixing ratio myself), or without mixing: \"nawiew v=1026\"."),
            false);
    Pytanie("analiza system zima nagrzewnica t=15 nawilzacz woda rhpom=40 zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
            QStringLiteral("With heat LOSSES (q<0) the supply air must be WARMER than the room - no airflow can cover the "
                           "losses otherwise. Give the supply temperature, e.g. \"nagrzewnica t=30\"."));
}

// A pool hall whose moisture-returning recovery gives back the room's moisture:
// the outdoor air cannot dry the room through it.
TEST_F(SolverRulesTest, MoistureRecoveryCannotBeUsed)
{
    Polski(false);
    TKontekstAnalizy k;
    k.TZew = -20;
    k.XZew = 0.0006345;
    k.GestoscZew = 1.39;
    k.TPom = k.TPomPodana = 30;
    k.RhPomPodana = 55;
    k.QZyski = -5;
    k.MwZyski = 20;
    k.EtaOdzyskuUkladu = 0.75;
    k.EtaWilgociUkladu = 0.6;
    k.IleSekcji = 1;
    k.Sekcje[1].Rodzaj = kOdzysk;
    k.Sekcje[1].XWylotu = wilgoc_x(0.55, cisnienie_nasycenia(30), 101325);
    EXPECT_EQ(NaprawyStratCiepla(k), WynikReguly::Stop);
    ASSERT_FALSE(assistant::OdpowiedziAsystenta().isEmpty());
    const QString odp = assistant::OdpowiedziAsystenta().last();
    EXPECT_TRUE(odp.startsWith(QStringLiteral("With these moisture gains the outdoor air is the dehumidifier, but the "
                                              "MOISTURE-recovery exchanger returns the moisture: after recovery X=")))
        << odp.toStdString();
    EXPECT_TRUE(odp.endsWith(QStringLiteral("write e.g. \"odzysk=75\" (sensible-only recovery).")));
    EXPECT_FALSE(k.Solver.NaprawaStratCiepla);
}

// An insert counted by the running count skips a label the chain already
// carries, so that two heaters never share one.
TEST_F(SolverRulesTest, InsertedLabelsDoNotRepeat)
{
    TKontekstAnalizy k;
    k.IleSekcji = 2;
    k.Sekcje[1].Rodzaj = kNagrzewnica;
    k.Sekcje[1].Etykieta = QStringLiteral("HC");
    k.Sekcje[2].Rodzaj = kNagrzewnica;
    k.Sekcje[2].Etykieta = QStringLiteral("HC2");
    k.LicznikRodzaju[kNagrzewnica] = 1;
    ASSERT_TRUE(WstawSekcjeZEtykieta(3, kNagrzewnica, k));
    EXPECT_EQ(k.Sekcje[3].Etykieta, QStringLiteral("HC3"));
    EXPECT_EQ(k.LicznikRodzaju[kNagrzewnica], 3);
}

}  // namespace
