// Whole analyses through the solver: the section outlets, the room state the
// supply meets, the searched setting, the loops' pass counts and the condensing
// limit's dehumidifier.
#include "analysis/inference.h"
#include "analysis/solver.h"

#include "analysis_fixture.h"
#include "assistant/mascot.h"
#include "assistant/mascot_timer.h"
#include "assistant/thinking_animation.h"
#include "selftest/batch_mode.h"
#include "selftest/test_trace.h"

#include <cmath>

using namespace analysis;

namespace {

using SolverTest = AnalysisTest;

int Indeks(const TKontekstAnalizy& k, const char* etykieta)
{
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Etykieta.trimmed() == QLatin1String(etykieta))
            return i;
    return 0;
}

TEST_F(SolverTest, SummerCoilAtAGivenAirflow)
{
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000"));
    EXPECT_EQ(k.PrzejsciaSzukania, 1);
    EXPECT_EQ(k.PrzejsciaStrumienia, 3);
    EXPECT_TRUE(k.StrumienZbiegl);
    const TSekcjaAnalizy& cc = k.Sekcje[1];
    EXPECT_NEAR(cc.TWylotu, 9.0, 1e-9);
    EXPECT_NEAR(1000 * cc.XWylotu, 6.865, 0.0005);
    EXPECT_EQ(cc.FlagaFizyki, 0);
    // On the straight line from the 32 C / 11.873 g/kg inlet to the 8 C wall.
    EXPECT_NEAR(1000 * k.XZew, 11.873, 0.0005);
    EXPECT_NEAR(k.TPom, 24, 1e-9);
    EXPECT_NEAR(1000 * k.XPom, 7.719, 0.0005);
    EXPECT_NEAR(100 * k.RhPomieszczenia, 41.7, 0.05);
    EXPECT_NEAR(k.TNawiewu, cc.TWylotu, 1e-12);
    EXPECT_NEAR(k.VCzerpni, 5000, 1e-9);
}

TEST_F(SolverTest, WinterRecoveryHeaterAndSteam)
{
    const TKontekstAnalizy k = Rozwiaz(
        QStringLiteral("analiza system zima odzysk=70 nagrzewnica t=22 nawiew v=2000 pomieszczenie t=20 rh=40"));
    const int hr = Indeks(k, "HR");
    const int hc = Indeks(k, "HC");
    ASSERT_GT(hr, 0);
    ASSERT_GT(hc, 0);
    EXPECT_NEAR(k.Sekcje[hr].TWylotu, 8.0, 0.05);
    EXPECT_NEAR(1000 * k.Sekcje[hr].XWylotu, 0.6345, 0.0005);
    EXPECT_NEAR(k.Sekcje[hc].TWylotu, 22, 1e-9);
    int ha = 0;
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Rodzaj == kNawilzacz && k.Sekcje[i].Para)
            ha = i;
    ASSERT_GT(ha, 0);
    EXPECT_NEAR(k.Sekcje[ha][Par::X], 5.75, 0.05);
    EXPECT_NEAR(k.TNawiewu, 22.68, 0.05);
    EXPECT_NEAR(100 * k.RhPomieszczenia, 40, 0.25);
}

TEST_F(SolverTest, MixingShareWithTheSupplyTemperatureSearchRunsEveryPass)
{
    assistant::WyczyscKrokiMyslenia();
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system lato mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000"));
    ASSERT_TRUE(k.CelRHMieszanie);
    ASSERT_TRUE(k.TNawiewuZBilansu);
    EXPECT_EQ(k.PrzejsciaSzukania, 150);
    // The animation started by the inference, then refreshed once per pass.
    const QList<int>& kroki = assistant::KrokiMyslenia();
    ASSERT_EQ(kroki.size(), 151);
    for (int i = 0; i <= 150; ++i)
        EXPECT_EQ(kroki[i], i);
    EXPECT_GE(k.Recyrkulacja, 0);
    EXPECT_LE(k.Recyrkulacja, 0.95);
}

// With the supply temperature searched as well, the mixing share is set only on
// passes 1, 7, 13, ... and bisected only after passes 6, 12, 18, ...: it holds
// for six passes, and each new setting moves half as far as the one before.
TEST_F(SolverTest, MixingShareIsSetEverySixthPass)
{
    static QList<double> udzialy;
    udzialy.clear();
    PodgladPrzejsciaSzukania = [](const TKontekstAnalizy& k) { udzialy.append(k.Recyrkulacja); };
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system lato mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000"));
    PodgladPrzejsciaSzukania = nullptr;
    ASSERT_EQ(udzialy.size(), 150);
    for (int it = 1; it <= 18; ++it) {
        SCOPED_TRACE(it);
        if (it % 6 != 1) {
            EXPECT_EQ(udzialy[it - 1], udzialy[it - 2]);
        }
    }
    const double krok1 = std::abs(udzialy[6] - udzialy[0]);
    const double krok2 = std::abs(udzialy[12] - udzialy[6]);
    ASSERT_GT(krok1, 1e-9);
    EXPECT_NEAR(krok2, krok1 / 2, 1e-12);
    EXPECT_NEAR(k.Recyrkulacja, udzialy.last(), 1e-12);
}

// After a search the bubble and a running computing pose are cut short; an
// analysis without a search leaves the animation as it was.
TEST_F(SolverTest, ThinkingAnimationIsCutAfterASearchOnly)
{
    struct Przypadek {
        const char* polecenie;
        int dymek, poza, czasPozy;
        int dymekPo, czasPozyPo;
    };
    const char* const zSzukaniem =
        "analiza system lato mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000";
    const Przypadek przypadki[] = {
        {zSzukaniem, 500, 19, 300, 40, 75},  // a computing pose and a long bubble: both cut
        {zSzukaniem, 30, 18, 60, 30, 60},    // already short: kept
        {zSzukaniem, 500, 1, 300, 40, 300},  // an idle pose keeps its time
        {"analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000", 500, 19, 300,
         500, 300},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.polecenie);
        assistant::CzasDymka = p.dymek;
        assistant::StanMaskotki = p.poza;
        assistant::CzasStanuMaskotki = p.czasPozy;
        Rozwiaz(QString::fromLatin1(p.polecenie));
        EXPECT_EQ(assistant::CzasDymka, p.dymekPo);
        EXPECT_EQ(assistant::CzasStanuMaskotki, p.czasPozyPo);
    }
    assistant::ZresetujMaskotke();
}

TEST_F(SolverTest, RecirculationAboveTheSupplyLeavesAMinimalIntake)
{
    // No room RH: no humidifier holds a target that would hand it to the mixing degree.
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system zima mieszanie=90 nagrzewnica t=22 nawiew v=2000 wywiew v=3000 pomieszczenie t=20"));
    EXPECT_NEAR(k.VRecyrkulacjiZadana, 2700, 1e-6);
    EXPECT_NEAR(k.VRecyrkulacji, 2000, 1e-9);
    EXPECT_NEAR(k.VCzerpni, 0.01, 1e-12);
    EXPECT_NEAR(k.VWyrzutu, 1000, 1e-9);
}

TEST_F(SolverTest, TwoRecoveriesCoupleThroughTheExhaust)
{
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system zima odzysk=60 odzysk=50 nagrzewnica t=22 nawiew v=2000 pomieszczenie t=20 rh=40"));
    const int hr1 = Indeks(k, "HR");
    const int hr2 = Indeks(k, "HR2");
    ASSERT_GT(hr2, hr1);
    // The exhaust meets the later recovery first, straight from the room side.
    EXPECT_NEAR(k.Sekcje[hr2].TWywiewuWlot, k.TWywiewuPrzedOdzyskiem, 1e-12);
    EXPECT_LT(k.Sekcje[hr1].TWywiewuWlot, k.Sekcje[hr2].TWywiewuWlot);
    EXPECT_LT(k.TWyrzutu, k.Sekcje[hr1].TWywiewuWlot);
    // The first recovery works on the exhaust the second has already cooled.
    EXPECT_LT(k.Sekcje[hr1].TWylotu, k.Sekcje[hr2].TWylotu);
    EXPECT_NEAR(100 * k.RhPomieszczenia, 40, 0.25);
}

TEST_F(SolverTest, CondensingLimitAddsADesiccantDehumidifier)
{
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system lato chlodnica rhpom=30 zyski q=10 mw=5 pomieszczenie t=22 rh=30 nawiew v=3000"));
    ASSERT_EQ(k.IleSekcji, 3);
    EXPECT_TRUE(k.Solver.RatunekOsuszacza);
    const TSekcjaAnalizy& cc = k.Sekcje[1];
    const TSekcjaAnalizy& dh = k.Sekcje[2];
    const TSekcjaAnalizy& hc = k.Sekcje[3];
    // The coil stays pinned at its limit and never dries below 5 g/kg.
    EXPECT_NEAR(cc[Par::TChl], 4.20, 0.005);
    EXPECT_TRUE(std::isnan(cc[Par::RhPom]));
    EXPECT_EQ(k.Solver.SekcjaGranicy5g, 1);
    EXPECT_GE(cc.XWylotu, 0.005 - 1e-12);
    EXPECT_EQ(dh.Rodzaj, kOsuszacz);
    EXPECT_EQ(dh.Etykieta, QStringLiteral("DH"));
    EXPECT_EQ(dh.KodPrzemiany, QStringLiteral("OSUSZ_SORP"));
    EXPECT_FALSE(dh.Kondensacyjny);
    EXPECT_TRUE(k.MaOsuszacz);
    // Room minus the 12 K ceiling of the band is well above the limit: a reheater.
    EXPECT_EQ(hc.Rodzaj, kNagrzewnica);
    EXPECT_EQ(hc.Etykieta, QStringLiteral("HC"));
    EXPECT_EQ(hc.KodPrzemiany, QStringLiteral("GRZANIE"));
    EXPECT_NEAR(hc[Par::T], 22 - k.DtNawiewuMax, 1e-12);
    // The second solve searched the dehumidifier's X for the room target.
    EXPECT_FALSE(k.CelRHChlodnica);
    EXPECT_TRUE(k.CelRHWilgotnosc);
    EXPECT_EQ(k.SekcjaCeluRH, 2);
    EXPECT_LT(dh.XWylotu, 0.005);
    EXPECT_NEAR(100 * k.RhPomieszczenia, 30, 0.25);
    // Once per analysis, with one note.
    EXPECT_EQ(k.UwagiAnalizy.count(QStringLiteral("osusza najnizej do 5 g/kg")), 1);
    EXPECT_TRUE(HasNote(k, QStringLiteral("chlodnica na granicy -> osuszacz sorpcyjny \"DH\" (cel RH pomieszczenia) -> "
                                          "nagrzewnica \"HC\" do 10 C")));
}

TEST_F(SolverTest, DehumidifierTakesThePlaceOfAPrecoolerThatWouldCoolDry)
{
    // Outdoor air at 5.8 g/kg already lies in the 5-6.5 g/kg band, and a 12 C
    // room needs supply colder than the coil's limit: a dry cooler follows.
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral("analiza system lato zewnetrze t=20 rh=40 chlodnica rhpom=30 "
                                                      "zyski q=5 mw=1 pomieszczenie t=12 rh=30 nawiew v=3000"));
    ASSERT_EQ(k.IleSekcji, 2);
    EXPECT_TRUE(k.Solver.ChlodnicaPominieta);
    EXPECT_TRUE(k.Solver.OsuszaczZSucha);
    EXPECT_EQ(k.Solver.SekcjaGranicy5g, 0);
    EXPECT_EQ(k.Sekcje[1].Rodzaj, kOsuszacz);
    EXPECT_EQ(k.Sekcje[1].Etykieta, QStringLiteral("DH"));
    EXPECT_EQ(k.Sekcje[2].Rodzaj, kChlodnica);
    EXPECT_EQ(k.Sekcje[2].Etykieta, QStringLiteral("CC2"));
    EXPECT_EQ(k.Sekcje[2].KodPrzemiany, QStringLiteral("CHLODZENIE"));
    EXPECT_NEAR(k.Sekcje[2][Par::TChl], 12 - k.DtNawiewuMin, 1e-12);
    EXPECT_EQ(k.SekcjaCeluRH, 1);
    EXPECT_NEAR(100 * k.RhPomieszczenia, 30, 0.25);
    EXPECT_TRUE(HasNote(k, QStringLiteral("wiec ja POMINALEM")));
}

// Chilled water 5 C puts the wall at 7.5 C, above the 5 g/kg limit (4.20 C):
// the limit is raised to the wall + 0.1, the note says the coil stops at the
// wall's moisture, and the dry cooler behind the DH takes the temperature the
// heat balance needs, not the one of the room.
TEST_F(SolverTest, WallAboveTheCondensingLimit)
{
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system lato chlodnica woda=5 zyski q=10 mw=5 pomieszczenie t=22 rh=30 nawiew v=3000"));
    EXPECT_TRUE(k.Solver.ScianaGranica);
    EXPECT_TRUE(k.Solver.SuchaZBilansu);
    EXPECT_TRUE(HasNote(k, QStringLiteral(
        "ZALOZENIE: chlodnica na linii do ADP 7,5 C nie zejdzie ponizej 6,4 g/kg (wylot 7,6 C), a zadana RH "
        "pomieszczenia wymaga suchszego nawiewu. Dolozylem za chlodnica osuszacz sorpcyjny \"DH\" z celem RH oraz "
        "sekcje \"CC2\" do 15,5 C.")));
    const int dh = Indeks(k, "DH");
    const int cc2 = Indeks(k, "CC2");
    ASSERT_GT(dh, 0);
    ASSERT_GT(cc2, dh);
    EXPECT_EQ(k.Sekcje[dh].Rodzaj, kOsuszacz);
    EXPECT_NEAR(k.Sekcje[cc2][Par::TChl], 15.5, 0.05);
}

// The room temperature searches at a given airflow end on their own tests:
// from the gains when the room temperature moves less than 0.05 K in a pass;
// from the SHR by bisection (a colder room is more humid, so the upper bound
// moves down when the RH is short) until the RH is within 0.25 point.
TEST_F(SolverTest, RoomTemperatureSearchesEndOnTheirTests)
{
    static QList<double> tPom;
    PodgladPrzejsciaSzukania = [](const TKontekstAnalizy& k) { tPom.append(k.TPom); };

    tPom.clear();
    TKontekstAnalizy k = Rozwiaz(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 nawiew v=5000"));
    ASSERT_TRUE(k.TPomZZyskow);
    EXPECT_EQ(k.PrzejsciaSzukania, 2);
    ASSERT_EQ(tPom.size(), 2);
    EXPECT_LT(std::abs(tPom[1] - tPom[0]), 0.05);

    tPom.clear();
    k = Rozwiaz(QStringLiteral("analiza system lato chlodnica tsc=8 pomieszczenie rh=50 shr=0.8 nawiew v=5000"));
    PodgladPrzejsciaSzukania = nullptr;
    ASSERT_TRUE(k.TPomZSHR);
    EXPECT_LT(k.PrzejsciaSzukania, 26);
    EXPECT_LT(std::abs(100 * k.RhPomieszczenia - 50), 0.25);
    ASSERT_GE(tPom.size(), 4);
    EXPECT_LT(tPom[1], tPom[0]);  // pass 1 was too dry at 25 C: the room goes colder
    for (qsizetype i = 2; i < tPom.size(); ++i)
        EXPECT_NEAR(std::abs(tPom[i] - tPom[i - 1]), std::abs(tPom[i - 1] - tPom[i - 2]) / 2, 1e-9) << i;
}

TEST_F(SolverTest, SizedAirflowWithoutAnEnthalpyDifference)
{
    // The supply leaves at the room temperature and humidity: no airflow carries
    // the gains. The first solve, before the acceptance rule repairs the chain.
    static double v;
    PodgladPrzejsciaStrumienia = [](TKontekstAnalizy& s) {
        if (s.Solver.Restarty == 0)
            v = s.VNawiew;
    };
    const TKontekstAnalizy k = Rozwiaz(
        QStringLiteral("analiza system zima probny nagrzewnica t=20 zyski q=5 mw=0 pomieszczenie t=20 rh=40"));
    PodgladPrzejsciaStrumienia = nullptr;
    EXPECT_EQ(v, 0.01);
    // Below 10 m3/h a sized airflow is never accepted: gains get a cooling coil.
    EXPECT_GT(k.Solver.Restarty, 0);
    EXPECT_GE(k.VNawiew, 10);
}

TEST_F(SolverTest, TargetMetOnTheFirstPassStillMakesASecond)
{
    // A steam humidifier whose X is searched, no gains at a given airflow: the
    // room takes the supply's moisture. Its middle value already saturates the
    // room, which is the target, so pass 1 meets it and pass 2 repeats it.
    TKontekstAnalizy k;
    k.TZew = 32;
    k.XZew = 0.0118;
    k.HZew = entalpia_hx(k.XZew, k.TZew);
    k.TPom = k.TPomPodana = 24;
    k.RhPomPodana = 50;
    k.RhPomieszczenia = 0.5;
    k.XPom = wilgoc_x(0.5, cisnienie_nasycenia(24), 101325);
    k.VNawiew = k.VWywiew = 3000;
    k.IleSekcji = 1;
    k.Sekcje[1].Rodzaj = kNawilzacz;
    k.Sekcje[1].Para = true;
    k.CelRHWilgotnosc = true;
    k.SekcjaCeluRH = 1;
    k.CelRH = 100;
    EXPECT_TRUE(RozwiazUklad(k));
    EXPECT_EQ(k.PrzejsciaSzukania, 2);
    EXPECT_TRUE(k.CelOsiagnietyOdRazu);
    EXPECT_NEAR(k.Sekcje[1][Par::X], 30.0125, 1e-9);  // the upper half's middle on pass 2
}

// While the room humidity is iterated, every third value is replaced by
// Aitken's estimate; the next pass starts from it and the history starts again.
TEST_F(SolverTest, RoomHumidityIsAcceleratedEveryThirdPass)
{
    static QList<double> poBilansie, naStarcie;
    poBilansie.clear();
    naStarcie.clear();
    PodgladPrzejsciaSzukania = [](const TKontekstAnalizy& k) { poBilansie.append(k.XPom); };
    PodgladPrzejsciaStrumienia = [](TKontekstAnalizy& k) {
        if (k.PrzejsciaStrumienia == 1)
            naStarcie.append(k.XPom);
    };
    Rozwiaz(QStringLiteral(
        "analiza system lato mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000"));
    PodgladPrzejsciaSzukania = nullptr;
    PodgladPrzejsciaStrumienia = nullptr;
    ASSERT_GE(poBilansie.size(), 7);
    ASSERT_EQ(naStarcie.size(), poBilansie.size());

    const auto aitken = [](double x1, double x2, double x3) {
        return x3 - (x3 - x2) * (x3 - x2) / ((x3 - x2) - (x2 - x1));
    };
    int przyspieszone = 0;
    for (int trojka = 0; trojka + 3 < poBilansie.size() && trojka < 12; trojka += 3) {
        SCOPED_TRACE(trojka);
        const double x1 = poBilansie[trojka], x2 = poBilansie[trojka + 1], x3 = poBilansie[trojka + 2];
        // Inside a triple a pass starts from the previous pass's balance.
        EXPECT_NEAR(naStarcie[trojka + 1], x1, 1e-12);
        EXPECT_NEAR(naStarcie[trojka + 2], x2, 1e-12);
        const double d = (x3 - x2) - (x2 - x1);
        const double oczekiwane = std::abs(d) > 1e-15 && aitken(x1, x2, x3) > 0 && aitken(x1, x2, x3) < 0.1
                                      ? aitken(x1, x2, x3)
                                      : x3;
        przyspieszone += oczekiwane != x3;
        EXPECT_NEAR(naStarcie[trojka + 3], oczekiwane, 1e-12);
    }
    EXPECT_GT(przyspieszone, 0);
}

// The flow loop settles on two unchanged passes after the first; a sized
// airflow still moving on the 12th pass counts as settled only when that pass
// moved it by at most 1e-4 of itself.
TEST_F(SolverTest, FlowLoopEndRules)
{
    const QString sizedCmd = QStringLiteral("analiza system zima nagrzewnica t=30 zyski q=5 mw=0 pomieszczenie t=20 rh=40");
    TKontekstAnalizy k = Rozwiaz(sizedCmd);
    ASSERT_TRUE(k.VNawiewDobierany);
    EXPECT_TRUE(k.StrumienZbiegl);
    EXPECT_LT(k.PrzejsciaStrumienia, 12);

    // The airflow is made to swing by 0.1 % every pass; the 12th pass moves it
    // by the given share of itself from the 11th.
    static double ostatniKrok;
    PodgladPrzejsciaStrumienia = [](TKontekstAnalizy& s) {
        const int j = s.PrzejsciaStrumienia;
        const double odchylenie = j < 12 ? (j % 2 ? 1e-3 : -1e-3) : 1e-3 + ostatniKrok;
        s.VNawiew *= 1 + odchylenie;
    };
    struct Przypadek {
        double krok;
        bool zbiegl;
    };
    for (const Przypadek p : {Przypadek{5e-5, true}, Przypadek{5e-4, false}}) {
        SCOPED_TRACE(p.krok);
        ostatniKrok = p.krok;
        k = Rozwiaz(sizedCmd);
        EXPECT_EQ(k.PrzejsciaStrumienia, 12);
        EXPECT_EQ(k.StrumienZbiegl, p.zbiegl);
    }
    PodgladPrzejsciaStrumienia = nullptr;
}

// Captures the solver's trace lines of one run with the batch-test switch as given.
QStringList Slad(const char* komenda, bool wsadowy)
{
    QStringList linie;
    selftest::UstawSluchaczaSladu([&linie](const QString& t) { linie << t; });
    selftest::TrybWsadowy = wsadowy;
    AnalysisTest::Rozwiaz(QString::fromLatin1(komenda));
    selftest::TrybWsadowy = false;
    selftest::UstawSluchaczaSladu({});
    return linie;
}

TEST_F(SolverTest, TraceLines)
{
    const char* lato = "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000";
    const QStringList linie = Slad(lato, true);
    ASSERT_EQ(linie.size(), 4);  // one section line per flow pass, then the room balance
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(linie[i].toStdString(), "    sek 1 CC typ3: 32,00 C / 11,87 g/kg -> 9,00 C / 6,86 g/kg  (tcc=9,00 tn=nan xn=nan)");
    EXPECT_TRUE(linie[3].startsWith(QStringLiteral("  eps-iter 1: Xeps=6,865 Xw=7,719 mflow=")));
    EXPECT_TRUE(linie[3].endsWith(QStringLiteral(" (bilans wilgoci)")));

    EXPECT_TRUE(Slad(lato, false).isEmpty());  // none outside the batch test

    // A trial run keeps only the search and the condensing-limit lines.
    const QStringList probny = Slad(
        "analiza system lato probny chlodnica rhpom=30 zyski q=10 mw=5 pomieszczenie t=22 rh=30 nawiew v=3000", true);
    ASSERT_FALSE(probny.isEmpty());
    bool dodaje = false;
    for (const QString& l : probny) {
        EXPECT_TRUE(l.startsWith(QStringLiteral("  bis ")) || l.startsWith(QStringLiteral("  5g/kg: "))) << l.toStdString();
        dodaje = dodaje || l == QStringLiteral("  5g/kg: DODAJE DH za sekcja 1 (sucha=0, HC=1), nSek 1 -> 3");
    }
    EXPECT_TRUE(dodaje);
    EXPECT_TRUE(probny.first().startsWith(QStringLiteral("  5g/kg: tWall=4,20 twZad=22,00 dtMin=")));
}

}  // namespace
