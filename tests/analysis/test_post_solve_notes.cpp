// What a drawn analysis tells beside its numbers, on systems built by hand and
// from typed commands: the equipment and humidity notes, the balance guards with
// the correction they leave for the command layer, and the air-change check.
#include "analysis/chain.h"
#include "analysis/run_end.h"

#include "analysis_fixture.h"
#include "assistant/room_types.h"
#include "assistant/task_card.h"
#include "platform/numtext.h"

#include <cmath>

using namespace analysis;

namespace {

class PostSolveNotesTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
    }
};

// A summer room at 24 C and the given relative humidity, supplied with 5000 m3/h.
TKontekstAnalizy Pomieszczenie(double rh)
{
    TKontekstAnalizy k;
    k.TPom = 24;
    k.RhPomieszczenia = rh;
    k.XPom = Podana(rh) ? wilgoc_x(std::min(rh, 1.0), cisnienie_nasycenia(24), 101325) : 0.008;
    k.HPom = entalpia(k.XPom, k.TPom);
    k.VNawiew = 5000;
    k.TZew = 30;
    k.XZew = 0.010;
    return k;
}

struct NotaCase {
    const char* nazwa;
    double rh;  // room relative humidity reached [fraction]
    std::function<void(TKontekstAnalizy&)> ustaw;
    QString oczekiwane;  // the balance notes, exactly
};

TEST_F(PostSolveNotesTest, HumidityNotes)
{
    const QString niespelniona = QStringLiteral(
        "THE REQUESTED HUMIDITY WAS NOT MET: you asked for RH 50,0 % in the room, but this system yields 51,2 %. The "
        "figures are computed correctly - the SPECIFIED equipment simply cannot reach that humidity (typically: the "
        "coil ADP is too high or too low, or the dehumidifier is set to an X below the target). Change the limiting "
        "parameter, or let the program size it itself. ");
    const QString sucho = QStringLiteral(
        " % relative humidity and the system has NO humidifying or dehumidifying section at all. That is normal in "
        "winter with outdoor air, but it can be a problem: static, timber, paper, mucous membranes. Add one with "
        "\"nawilzacz para\" or \"nawilzacz woda\". ");
    const auto zadana = [](double s) {
        return [s](TKontekstAnalizy& k) {
            k.RhPomZnana = true;
            k.RhPomPodana = s;
            k.MaNawilzacz = true;
        };
    };
    const NotaCase przypadki[] = {
        {"requested humidity missed by 0.8", 0.508, zadana(50), {}},
        {"requested humidity missed by 1.2", 0.512, zadana(50), niespelniona},
        {"no humidity section, 12 %", 0.12, [](TKontekstAnalizy&) {}, QStringLiteral("HUMIDITY NOTE: the room ends up at 12,0") + sucho},
        {"no humidity section, 14.9 %", 0.149, [](TKontekstAnalizy&) {}, QStringLiteral("HUMIDITY NOTE: the room ends up at 14,9") + sucho},
        {"no humidity section, 15 %", 0.15, [](TKontekstAnalizy&) {}, {}},
        {"no humidity section, 96 %", 0.96, [](TKontekstAnalizy&) {},
         QStringLiteral("HUMIDITY NOTE: the room ends up at 96,0 % relative humidity and the system has NO humidifying "
                        "or dehumidifying section at all. That risks condensation on cold surfaces. The usual answers "
                        "are dehumidification (\"osuszacz\") or deeper cooling with reheat. ")},
        {"a dehumidifier, 96 %", 0.96, [](TKontekstAnalizy& k) { k.MaOsuszacz = true; }, {}},
        {"unsettled sized airflow", 0.5,
         [](TKontekstAnalizy& k) {
             k.MaNawilzacz = true;
             k.VNawiewDobierany = true;
             k.StrumienZbiegl = false;
         },
         QStringLiteral("CONVERGENCE GUARD: the supply airflow sizing did not settle within the iteration limit - "
                        "airflow, recovery and recirculation feed back into each other. The result is an "
                        "approximation, not a solution: give the airflow directly (\"nawiew v=...\") or set a section "
                        "outlet. ")},
        {"settled sized airflow", 0.5,
         [](TKontekstAnalizy& k) {
             k.MaNawilzacz = true;
             k.VNawiewDobierany = true;
             k.StrumienZbiegl = true;
         },
         {}},
    };
    for (const NotaCase& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TKontekstAnalizy k = Pomieszczenie(p.rh);
        k.UwagiBilansu = QStringLiteral("left from before ");
        p.ustaw(k);
        RegulyPoRysowaniu(k);
        EXPECT_EQ(k.UwagiBilansu, p.oczekiwane);
    }
    // A room humidity that is not a number counts as too dry.
    TKontekstAnalizy k = Pomieszczenie(kBrak);
    RegulyPoRysowaniu(k);
    EXPECT_TRUE(k.UwagiBilansu.endsWith(sucho)) << k.UwagiBilansu.toStdString();
}

// A pool hall at 30 C asked for 55 % ends at 45 % with dry outdoor air: the
// fresh-air share that carries the moisture gains away is proposed, at most 100 %.
TEST_F(PostSolveNotesTest, PoolHallTooDry)
{
    struct Przypadek {
        double mw, xZew;
        const char* propozycja;  // nullptr: no pool note
    };
    const Przypadek przypadki[] = {{10, 0.003, ""}, {200, 0.003, " to about 100 % (5000 m3/h)"}, {10, 0.0149, nullptr}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.mw);
        TKontekstAnalizy k = Pomieszczenie(0.45);
        k.TPom = 30;
        k.XPom = wilgoc_x(0.45, cisnienie_nasycenia(30), 101325);
        k.XZew = p.xZew;
        k.RhPomPodana = 55;
        k.MwZyski = p.mw;
        k.ZyskiWilgociZnaczace = true;
        k.MaOsuszacz = false;
        RegulyPoRysowaniu(k);
        const qsizetype gdzie = k.UwagiBilansu.indexOf(QStringLiteral("POOL HALL"));
        if (!p.propozycja) {
            EXPECT_EQ(gdzie, -1) << k.UwagiBilansu.toStdString();
            continue;
        }
        ASSERT_GE(gdzie, 0);
        QString propozycja = QString::fromLatin1(p.propozycja);
        if (propozycja.isEmpty()) {
            const double xS = wilgoc_x(0.55, cisnienie_nasycenia(30), 101325);
            const double s = p.mw / (ObliczStrumienMasyPowietrza(k) * (xS - p.xZew)) * 100;
            ASSERT_GT(s, 1);
            ASSERT_LT(s, 100);
            propozycja = QStringLiteral(" to about ") + numtext::FixedStr(s, 0) + QStringLiteral(" % (")
                         + numtext::FixedStr(s * 50, 0) + QStringLiteral(" m3/h)");
        }
        EXPECT_EQ(k.UwagiBilansu.mid(gdzie),
                  QStringLiteral("POOL HALL: the room ends up TOO DRY (45,0 % vs the requested 55 %) - the fresh-air "
                                 "share is TOO LARGE. Pool halls are never humidified: reduce the fresh-air share")
                      + propozycja
                      + QStringLiteral(", not below the hygienic minimum, or write bare \"mieszanie\" (with "
                                       "\"swieze=<min>\") and I will size the share. "));
    }
}

TEST_F(PostSolveNotesTest, EquipmentNotes)
{
    TKontekstAnalizy k = Pomieszczenie(0.5);
    k.UwagiAnalizy = QStringLiteral("Earlier.");
    k.PrzeciazenieChlodnicy = true;
    RegulaPunktuADP(k);
    EXPECT_EQ(k.UwagiAnalizy, QStringLiteral("Earlier. NOTE: the requested coil CAPACITY exceeds what is physically "
                                             "achievable at its ADP (tsc=) - air cannot be cooled BELOW the ADP point. "
                                             "The outlet was set AT the ADP; lower the ADP or reduce the capacity."));

    const QString eha = QStringLiteral("RECOVERY NOTE: moisture from the exhaust stream CONDENSES in the exchanger (EHA "
                                       "on the saturation curve, t=");
    const QString szron = QStringLiteral(" - exchanger FROSTING risk, provide defrost/bypass.");
    struct Przypadek {
        double t, vWyrzutu;
        QString nota;
    };
    const Przypadek przypadki[] = {{0.3, 3000, eha + QStringLiteral("0,3 C)") + szron},
                                   {4, 3000, eha + QStringLiteral("4 C).")},
                                   {kBrak, 3000, eha + QStringLiteral("NAN C)") + szron},
                                   {0.3, 0.01, {}}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.t);
        TKontekstAnalizy r = Pomieszczenie(0.5);
        r.MaOdzysk = true;
        r.KondensacjaWOdzysku = true;
        r.TWyrzutu = p.t;
        r.VWyrzutu = p.vWyrzutu;
        RegulaWyrzutu(r);
        if (!std::isnan(p.t))
            EXPECT_EQ(r.UwagiAnalizy, p.nota);
        else
            EXPECT_TRUE(r.UwagiAnalizy.endsWith(szron)) << r.UwagiAnalizy.toStdString();
    }
}

// ---- balance guards ----

TEST_F(PostSolveNotesTest, BuildingBalance)
{
    struct Przypadek {
        double wywiew;
        QString nota;
    };
    const Przypadek przypadki[] = {
        {10040, {}},
        {10060, QStringLiteral("Building balance: exhaust exceeds supply by 60 m3/h - the shortfall is made up by "
                               "INFILTRATION (underpressure). ")},
        {9900, QStringLiteral("Building balance: supply exceeds exhaust by 100 m3/h - the excess leaves the building by "
                              "EXFILTRATION (overpressure). ")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wywiew);
        TKontekstAnalizy k = Pomieszczenie(0.5);
        k.VNawiew = k.VCzerpni = 10000;
        k.VRecyrkulacji = 0;
        k.VWywiew = k.VWyrzutu = p.wywiew;
        k.WywiewPodany = true;
        StraznikiBilansu(k);
        EXPECT_EQ(k.UwagiBilansu, p.nota);
    }
}

// The supply removes q_sup from a room with stated gains of 10 kW.
TKontekstAnalizy Zyski(double qNawiewu, double mw = 0)
{
    TKontekstAnalizy k = Pomieszczenie(0.5);
    k.ZyskiPodane = true;
    k.QZyski = 10;
    k.MwZyski = mw;
    k.VNawiewDobierany = true;
    k.KomendaWejsciowa = QStringLiteral("  analiza system lato chlodnica zyski q=10 mw=0  ");
    k.XNawiewu = k.XPom;
    k.HNawiewu = k.HPom - qNawiewu * 3600 / ObliczStrumienMasyPowietrza(k);
    k.TNawiewu = (k.HNawiewu - 2501 * k.XNawiewu) / (1.005 + 1.84 * k.XNawiewu);
    return k;
}

TEST_F(PostSolveNotesTest, SupplyEnergyBalance)
{
    {
        TKontekstAnalizy k = Zyski(10.5);
        StraznikiBilansu(k);
        EXPECT_TRUE(k.UwagiBilansu.isEmpty());
        EXPECT_FALSE(BilansDoPoprawy);
        EXPECT_TRUE(KomendaBilansu.isEmpty());
    }
    enum Tryb { Zwykly, Nadmiarowy, Dwusezonowy };
    for (const Tryb tryb : {Zwykly, Nadmiarowy, Dwusezonowy}) {
        SCOPED_TRACE(tryb);
        WyczyscKorekteBilansu();
        TKontekstAnalizy k = Zyski(10.6);
        if (tryb == Nadmiarowy) {
            k.VNawiewDobierany = false;
            k.TPomPodana = 24;
        }
        DoborDwusezonowyTrwa = tryb == Dwusezonowy;
        StraznikiBilansu(k);
        DoborDwusezonowyTrwa = false;
        const double m = ObliczStrumienMasyPowietrza(k);
        const double tWym = (k.HPom - 36000 / m - 2501 * k.XNawiewu) / (1.005 + 1.84 * k.XNawiewu);
        EXPECT_EQ(BilansDoPoprawy, tryb == Zwykly);
        EXPECT_EQ(KomendaBilansu, QStringLiteral("analiza system lato chlodnica zyski q=10 mw=0"));
        EXPECT_NEAR(WymaganaTNawiewu, tWym, 1e-9);
        EXPECT_EQ(PodpowiedzBilansu, QStringLiteral("wymagana temperatura nawiewu = ") + numtext::FixedStr(tWym, 1)
                                         + QStringLiteral(" C (lancuch dal ") + numtext::FixedStr(k.TNawiewu, 1)
                                         + QStringLiteral(" C)"));
        if (tryb == Nadmiarowy) {
            EXPECT_TRUE(k.UwagiBilansu.startsWith(
                QStringLiteral("BALANCE WITH OVER-DETERMINED DATA: at 5000 m3/h the supply removes 10,60 kW from the room "
                               "while the stated gains are 10,00 kW. Both cannot hold at once")))
                << k.UwagiBilansu.toStdString();
            EXPECT_TRUE(k.UwagiBilansu.contains(QStringLiteral("NOTE: the room state shown above (24 C) is your TARGET")));
        } else {
            EXPECT_EQ(k.UwagiBilansu,
                      QStringLiteral("WARNING - ENERGY-BALANCE GUARD: the supply removes 10,60 kW from the room while the "
                                     "stated heat gains are 10,00 kW. To balance it, the supply must be at ")
                          + numtext::FloatToStr(numtext::RoundHalfEven(tWym, 1)) + QStringLiteral(" C (the chain delivered ")
                          + numtext::FloatToStr(numtext::RoundHalfEven(k.TNawiewu, 1))
                          + QStringLiteral(" C). Set the heater to that temperature - and if an ADIABATIC humidifier "
                                           "follows it, the heater must go HIGHER, because adiabatic humidification "
                                           "cools the air. "));
        }
    }
    // In IP units the required supply temperature is handed over in F.
    TKontekstAnalizy k = Zyski(12);
    k.JednostkiIP = true;
    StraznikiBilansu(k);
    const double m = ObliczStrumienMasyPowietrza(k);
    EXPECT_NEAR(WymaganaTNawiewu, (k.HPom - 36000 / m - 2501 * k.XNawiewu) / (1.005 + 1.84 * k.XNawiewu) * 1.8 + 32, 1e-9);
}

TEST_F(PostSolveNotesTest, SupplyMoistureBalance)
{
    for (const double mw : {0.02, -0.02, 0.5}) {
        SCOPED_TRACE(mw);
        TKontekstAnalizy k = Zyski(10, mw);
        StraznikiBilansu(k);
        if (mw == 0.5)
            EXPECT_EQ(k.UwagiBilansu, QStringLiteral("MOISTURE-BALANCE GUARD: the supply removes 0,00 kg/h of moisture "
                                                     "while the stated moisture gains are 0,50 kg/h - the room RH departs "
                                                     "from the balance (see the RH note). "));
        else
            EXPECT_TRUE(k.UwagiBilansu.isEmpty()) << k.UwagiBilansu.toStdString();
    }
}

// A mixing box solved, made consistent and drawn with the engine's airflows
// balances on the chart; an airflow edited by hand on the drawn intake breaks
// both the energy and the mass balance of the mixing point.
TEST_F(PostSolveNotesTest, MixingPointBalanceOnTheChart)
{
    TKontekstAnalizy k = Pomieszczenie(0.5);
    k.GestoscPom = gestosc(k.XPom, k.TPom, 101325);
    k.MaMieszanie = true;
    k.Recyrkulacja = 0.4;
    k.VWywiew = 5000;
    k.VRecyrkulacji = 2000;
    k.VCzerpni = 3000;
    k.VWyrzutu = 3000;
    k.TZew = 32;
    k.XZew = 0.0118;
    k.IleSekcji = 2;
    k.Sekcje[1].Rodzaj = kMieszanie;
    k.Sekcje[1].Etykieta = QStringLiteral("MA");
    k.Sekcje[1].KodPrzemiany = QStringLiteral("MIESZANIE");
    k.Sekcje[2].Rodzaj = kChlodnica;
    k.Sekcje[2].Etykieta = QStringLiteral("CC");
    k.Sekcje[2].KodPrzemiany = QStringLiteral("CHLODZENIE");
    k.Sekcje[2].TWylotu = 14;
    k.Sekcje[2].XWylotu = 0.0085;
    PrzejscieSpojnosci(k);
    RysujAnalizowanyUklad(k);
    ASSERT_EQ(k.NazwaPunktuMieszania, QStringLiteral("MA"));
    EXPECT_TRUE(k.UwagiBilansu.isEmpty()) << k.UwagiBilansu.toStdString();

    const int oa = Przemiana("OA", "MA");
    ASSERT_GT(oa, 0);
    Wykres.Przemiany[oa].V *= 3;
    k.UwagiBilansu.clear();
    StraznikiBilansu(k);
    EXPECT_TRUE(k.UwagiBilansu.startsWith(QStringLiteral("ENERGY-BALANCE GUARD: the mixing point enthalpy (")))
        << k.UwagiBilansu.toStdString();
    EXPECT_TRUE(k.UwagiBilansu.contains(QStringLiteral("MASS-BALANCE GUARD: the mass into the mixing box (")));

    // Inflows that were not drawn carry no mass: neither test runs.
    for (int n = 1; n <= IlePrzemian; ++n)
        if (Wykres.Przemiany[n].Punkt2.str() == QLatin1String("MA"))
            Wykres.Przemiany[n].Rysuj = false;
    k.UwagiBilansu.clear();
    StraznikiBilansu(k);
    EXPECT_TRUE(k.UwagiBilansu.isEmpty()) << k.UwagiBilansu.toStdString();
}

// A mixing ratio of the extract that does not fit into a smaller supply: the
// recirculation is cut to the supply and the unbalanced mixing box is explained.
TEST_F(PostSolveNotesTest, RecirculationCutToTheSupply)
{
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system zima mieszanie=80 nagrzewnica t=22 pomieszczenie t=20 nawiew v=1000 wywiew v=1500"));
    EXPECT_TRUE(k.UwagiBilansu.contains(
        QStringLiteral("NOTE: the requested mixing ratio means 1200 m3/h of recirculation while the whole supply is only "
                       "1000 m3/h - recirculation was limited to 1000. When the extract exceeds the supply, a high "
                       "mixing ratio does not fit into the supply; lower it or raise the supply. ")))
        << k.UwagiBilansu.toStdString();
    EXPECT_TRUE(k.UwagiBilansu.contains(
        QStringLiteral("MIXING BOX (unbalanced system): recirculation 1000 m3/h = 66,7% of the EXTRACT (as requested), "
                       "while outdoor air is 0 m3/h = 0,0% of the SUPPLY (result). The two percentages differ because "
                       "supply and extract are not equal. ")));
    EXPECT_TRUE(k.UwagiBilansu.contains(QStringLiteral("Building balance: exhaust exceeds supply by 500 m3/h")));
}

// ---- air changes ----

struct WymianyCase {
    const char* nazwa;
    double kubatura, v, wymiany;
    int typKarty;  // -1: no card
    const char* zdanie;
    QString oczekiwane;
};

TEST_F(PostSolveNotesTest, AirChangePlausibility)
{
    const assistant::TTypObiektu biuro = assistant::TypObiektuNr(10);
    const QString wgore = QStringLiteral("WARNING - PLAUSIBILITY GUARD: 6,0 air changes/h is OUTSIDE THE BAND for the "
                                         "recognised room type (office: 2-6/h). ")
                          + biuro.UwagaEn;
    const WymianyCase przypadki[] = {
        {"300 m3 at 600 m3/h, no type", 300, 600, 0, -1, "", {}},
        {"1000 m3 at 100 m3/h, no type", 1000, 100, 0, -1, "",
         QStringLiteral(" WARNING - PLAUSIBILITY GUARD: 0,10 air changes/h is below the hygienic minimum for occupied "
                        "rooms. Check the room volume and the airflow.")},
        {"office within its band", 1000, 6009, 0, 10, "",
         QStringLiteral(" The air-change rate is within the band for the recognised room type (office: 2-6/h).")},
        {"office above its band", 1000, 6020, 0, 10, "", u' ' + wgore},
        {"office by the task sentence", 1000, 6020, 0, -1, "klimatyzacja biurowca", u' ' + wgore},
        {"office below its band", 1000, 1500, 0, 10, "",
         QStringLiteral(" WARNING - PLAUSIBILITY GUARD: 1,50 air changes/h is BELOW THE BAND for the recognised room type "
                        "(office: 2-6/h) - at this airflow the room will not hold the required conditions. Check the "
                        "volume and the airflow.")},
        {"index outside the table", 100, 7000, 0, 14, "",
         QStringLiteral(" WARNING - PLAUSIBILITY GUARD: 70,0 air changes/h is outside the range of a single mixing AHU "
                        "(comfort ventilation approx. 0.5-6/h, ISO 8 cleanroom approx. 10-30/h, ISO 7 approx. 30-60/h). "
                        "Check the airflow - ISO 5/GMP A classes do need hundreds of changes, but they use a LAMINAR "
                        "CEILING with local recirculation, not one AHU stream. Tell me what kind of room this is (e.g. "
                        "\"ISO 7 cleanroom\", \"swimming pool\", \"server room\") and I will check against the proper "
                        "band.")},
        {"a given rate that disagrees", 250, 1100, 4, -1, "",
         QStringLiteral(" NOTE: a room volume, an air-change rate (4,0/h) AND an explicit supply airflow (equal to 4,4 "
                        "ACH) were all given - they DISAGREE. I used the GIVEN airflow; drop \"nawiew v=\" if the "
                        "air-change rate should rule.")},
        {"a given rate that agrees", 250, 1050, 4, -1, "", {}},
        {"no volume", 0, 100, 4, 10, "", {}},
    };
    for (const WymianyCase& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        assistant::KartaZadania.reset();
        if (p.typKarty >= 0) {
            assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();
            assistant::KartaZadania->TypObiektu = p.typKarty;
        }
        assistant::ZdanieZadania = QString::fromLatin1(p.zdanie);
        TKontekstAnalizy k;
        k.Kubatura = p.kubatura;
        k.VNawiew = p.v;
        k.Wymiany = p.wymiany;
        QString naglowek = QStringLiteral("Header"), uwagi;
        NotaWymian(k, naglowek, uwagi);
        EXPECT_EQ(uwagi, p.oczekiwane);
        EXPECT_EQ(naglowek, QStringLiteral("Header"));
    }
    assistant::KartaZadania.reset();
    assistant::ZdanieZadania.clear();
}

// The plausibility notes stay in the header paragraph, after its last sentence;
// the given airflow stays in force.
TEST_F(PostSolveNotesTest, AirChangeNotesInTheAnswer)
{
    const TKontekstAnalizy k = Rozwiaz(QStringLiteral(
        "analiza system zima nagrzewnica t=22 pomieszczenie t=20 rh=40 nawiew v=1100 kubatura=250 wymiany=4"));
    EXPECT_EQ(k.VNawiew, 1100);
    const QString pierwszy = assistant::OdpowiedziAsystenta().last().split(QStringLiteral("\r\n")).first();
    EXPECT_TRUE(pierwszy.startsWith(QStringLiteral("System analysis (winter): supply airflow = 1100 m3/h (= 4,4 air "
                                                   "changes/h at a room volume of 250 m3)")))
        << pierwszy.toStdString();
    // The plausibility note comes first after the drawing sentence; the answer's own notes follow.
    EXPECT_TRUE(pierwszy.contains(QStringLiteral("Points and processes drawn on the chart. NOTE: a room volume, an "
                                                 "air-change rate (4,0/h) AND an explicit supply airflow (equal to 4,4 "
                                                 "ACH) were all given - they DISAGREE. I used the GIVEN airflow; drop "
                                                 "\"nawiew v=\" if the air-change rate should rule. NOTE: heat gains")))
        << pierwszy.toStdString();
}

}  // namespace
