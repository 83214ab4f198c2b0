// The end of an analysis, from a solved system built by hand: the summary
// line's pieces, the balance correction of a trial, the answer's paragraph
// numbering, idle sections, the store of systems, the recirculation process
// and the exhaust side. The same end reached from a typed command is tested
// with the command side.
#include "analysis/block_diagram_state.h"
#include "analysis/run_end.h"

#include "analysis_fixture.h"
#include "assistant/chart_services.h"
#include "assistant/task_card.h"
#include "chart/process_kinds.h"
#include "selftest/batch_mode.h"

#include <cmath>

using namespace analysis;

namespace {

class AnswerTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
    }
};

// A solved summer system with one cooling coil, built by hand, for the pieces
// of the summary line.
TKontekstAnalizy UkladLetni()
{
    TKontekstAnalizy k;
    k.Lato = true;
    k.VNawiew = k.VWywiew = k.VCzerpni = 5000;
    k.Recyrkulacja = 0;
    k.TPom = 24;
    k.XPom = 0.0077;
    k.RhPomieszczenia = 0.41;
    k.HPom = entalpia_hx(k.XPom, k.TPom);
    k.TNawiewu = 14;
    k.XNawiewu = 0.0075;
    k.HNawiewu = entalpia_hx(k.XNawiewu, k.TNawiewu);
    k.GestoscNawiewu = 1.2;
    k.TZew = 32;
    k.XZew = 0.0118;
    k.IleSekcji = 1;
    k.Sekcje[1].Rodzaj = kChlodnica;
    k.Sekcje[1].Etykieta = QStringLiteral("CC");
    return k;
}

TEST_F(AnswerTest, SummaryLinePieces)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(TKontekstAnalizy&)> ustaw;
        std::vector<const char*> zawiera;
        std::vector<const char*> brak;
    };
    const Przypadek przypadki[] = {
        {"air changes without a room type",
         [](TKontekstAnalizy& k) {
             k.VNawiew = 125000;
             k.Kubatura = 5000;
         },
         {" vn_m3h=125000 ", " kubatura_m3=5000 wymiany_1h=25,0 wymiany_pasmo=0.3-60 sekcje="},
         {"typ_obiektu", "poza_pasmem"}},
        {"air changes of the task card's office",
         [](TKontekstAnalizy& k) {
             k.VNawiew = 125000;
             k.Kubatura = 5000;
             assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();
             assistant::KartaZadania->TypObiektu = 10;
         },
         {" typ_obiektu=office wymiany_pasmo=2-6 wymiany_poza_pasmem=1 "},
         {}},
        {"chilled water without a return",
         [](TKontekstAnalizy& k) { k.TWodyZasilanie = 7; },
         {" sekcje=CC flagi=brak info=WODA:7.0->ADP=9.5"},
         {}},
        {"chilled water with its return",
         [](TKontekstAnalizy& k) {
             k.TWodyZasilanie = 6.5;
             k.TWodyPowrot = 12.5;
         },
         {" info=WODA:6.5/12.5->ADP=9.0"},
         {}},
        {"deep condensation is information",
         [](TKontekstAnalizy& k) { k.Sekcje[1].FlagaFizyki = 13; },
         {" flagi=brak info=CC:KONDENSACJA_GLEBOKA"},
         {}},
        {"below 5 g/kg is a flag",
         [](TKontekstAnalizy& k) { k.Sekcje[1].FlagaFizyki = 12; },
         {" flagi=CC:PONIZEJ_5GKG"},
         {"flagi=brak", "info="}},
        {"an overloaded coil and an unnamed code",
         [](TKontekstAnalizy& k) {
             k.Sekcje[1].FlagaFizyki = 5;
             k.PrzeciazenieChlodnicy = true;
         },
         {" flagi=CC:5,MOC_PONAD_ADP"},
         {}},
        {"tiny gains never miss the balance",
         [](TKontekstAnalizy& k) {
             k.ZyskiPodane = true;
             k.QZyski = 0.04;
             k.MwZyski = 0;
         },
         {" zyski_q_kw=0,0 zyski_mw_kgh=0,0 sekcje=CC flagi=brak"},
         {"bilans_zly"}},
        {"unknown keys",
         [](TKontekstAnalizy& k) { k.NieznaneKlucze = QStringLiteral(" foo bar "); },
         {" klucze_obce=foo,bar "},
         {}},
        {"a sensible-only recovery with a large moisture difference",
         [](TKontekstAnalizy& k) {
             k.IleSekcji = 2;
             k.Sekcje[2] = k.Sekcje[1];
             k.Sekcje[1] = TSekcjaAnalizy{};
             k.Sekcje[1].Rodzaj = kOdzysk;
             k.Sekcje[1].Etykieta = QStringLiteral("HR");
             k.EtaOdzyskuUkladu = 0.8;
             k.EtaWilgociUkladu = 0;
             k.XZew = 0.016;
         },
         {" rotor_higro_kw=", " rotor_higro_kgh=", " rotor_higro_etax=75 sekcje=HR,CC"},
         {"odzysk_wilgoci_pct"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        assistant::KartaZadania.reset();
        TKontekstAnalizy k = UkladLetni();
        p.ustaw(k);
        SzacujRotor(k);
        const QString linia = LiniaPodsumowania(k);
        for (const char* z : p.zawiera)
            EXPECT_TRUE(linia.contains(QString::fromLatin1(z))) << linia.toStdString() << "\nlacks: " << z;
        for (const char* b : p.brak)
            EXPECT_FALSE(linia.contains(QString::fromLatin1(b))) << linia.toStdString() << "\nholds: " << b;
    }
    assistant::KartaZadania.reset();
}

// The supply of a trial that misses the stated gains raises the balance
// correction only while a batch test runs and the input is not over-determined.
TEST_F(AnswerTest, BalanceCorrectionOfATrial)
{
    TKontekstAnalizy k = UkladLetni();
    k.Probny = true;
    k.ZyskiPodane = true;
    k.QZyski = 20;
    k.MwZyski = 0;
    k.VNawiewDobierany = true;  // the airflow was not the user's: not over-determined
    k.KomendaWejsciowa = QStringLiteral("  analiza system lato probny  ");
    selftest::TrybWsadowy = true;
    ZakonczProbnaAnalize(k);
    selftest::TrybWsadowy = false;
    EXPECT_TRUE(WynikProbnyAnalizy.contains(QStringLiteral(" bilans_zly=1 qnaw_kw=")));
    EXPECT_FALSE(WynikProbnyAnalizy.contains(QStringLiteral("nadmiar_danych")));
    ASSERT_TRUE(BilansDoPoprawy);
    EXPECT_EQ(KomendaBilansu, QStringLiteral("analiza system lato probny"));
    const double m = gestosc_sucha(k.XPom, k.TPom, 101325) * 5000;
    const double hWym = k.HPom - 20 * 3600 / m;
    EXPECT_NEAR(WymaganaTNawiewu, (hWym - 2501 * k.XNawiewu) / (1.005 + 1.84 * k.XNawiewu), 1e-9);
    EXPECT_TRUE(PodpowiedzBilansu.startsWith(QStringLiteral("wymagana temperatura nawiewu = ")));
    EXPECT_TRUE(PodpowiedzBilansu.endsWith(QStringLiteral(" C (lancuch dal 14,0 C)")));

    BilansDoPoprawy = false;
    k.VNawiewDobierany = false;
    k.TPomPodana = 24;  // airflow and room temperature stated as well: over-determined
    selftest::TrybWsadowy = true;
    ZakonczProbnaAnalize(k);
    selftest::TrybWsadowy = false;
    EXPECT_TRUE(WynikProbnyAnalizy.endsWith(QStringLiteral(" nadmiar_danych=1")));
    EXPECT_FALSE(BilansDoPoprawy);
}

TEST_F(AnswerTest, ParagraphNumbering)
{
    EXPECT_EQ(PonumerujOdpowiedz(QStringLiteral("Header note a\r\nfirst\r\n  \r\nsecond  \r\nthird\r\nAssumed section "
                                                "layout: OA.\r\nLegend: x\r\nWant to change y")),
              QStringLiteral("Header note a\r\n\r\n1) first\r\n\r\n2) second\r\n\r\n3) third\r\n\r\nAssumed section "
                             "layout: OA.\r\n\r\nLegend: x\r\n\r\nWant to change y"));
    EXPECT_EQ(PonumerujOdpowiedz(QStringLiteral("Naglowek\nPrzyjety uklad sekcji: OA.\nLegenda: x\nChcesz cos zmienic?\nuwaga")),
              QStringLiteral("Naglowek\r\n\r\nPrzyjety uklad sekcji: OA.\r\n\r\nLegenda: x\r\n\r\nChcesz cos "
                             "zmienic?\r\n\r\n1) uwaga"));
    EXPECT_TRUE(PonumerujOdpowiedz(QStringLiteral(" \r\n")).isEmpty());
}

TEST_F(AnswerTest, IdleSectionsAreNeitherDrawnNorListed)
{
    TKontekstAnalizy k = UkladLetni();
    k.IleSekcji = 1;
    k.Sekcje[1] = TSekcjaAnalizy{};
    k.Sekcje[1].Rodzaj = kNagrzewnica;
    k.Sekcje[1].Etykieta = QStringLiteral("HC");
    k.TZew = 20;
    k.XZew = 0.006;
    k.Sekcje[1].XWylotu = 0.006;
    for (const auto& [dt, bezczynna] : {std::pair{0.1, true}, std::pair{0.25, false}}) {
        k.Sekcje[1].TWylotu = 20 + dt;
        EXPECT_EQ(SekcjaBezczynnaPoRozwiazaniu(k, 1), bezczynna) << dt;
    }
    k.Sekcje[1].TWylotu = 20.1;
    k.Sekcje[1].FlagaFizyki = 7;  // a coil kept above its wall is never idle
    EXPECT_FALSE(SekcjaBezczynnaPoRozwiazaniu(k, 1));
}

TEST_F(AnswerTest, TheStoreKeepsEightSystems)
{
    TKontekstAnalizy k = UkladLetni();
    k.Sekcje[1].TWylotu = 14;
    k.Sekcje[1].XWylotu = 0.0075;
    k.GestoscPom = 1.18;
    // Nine systems on one chart, the second and later named with suffixes.
    for (int i = 1; i <= 9; ++i) {
        TKontekstAnalizy s = k;
        s.TenSamWykres = true;
        RysujAnalizowanyUklad(s);
    }
    EXPECT_EQ(LicznikWariantow, 9);
    ASSERT_EQ(ZapisaneUklady.size(), 8u);
    EXPECT_TRUE(ZapisaneUklady[0].Klucz.isEmpty());
    EXPECT_EQ(ZapisaneUklady[1].Klucz.str(), QStringLiteral("_2"));
    EXPECT_EQ(ZapisaneUklady[7].Klucz.str(), QStringLiteral("_8"));
    EXPECT_EQ(ZapisaneUklady[7].NazwaWariantu.str(), QStringLiteral("Variant 8"));
}

// A recirculation of a fraction of a m3/h is drawn with its draw flag off; a
// real one is drawn, in the mixing colour, with the recirculated airflow at the room state.
TEST_F(AnswerTest, RecirculationProcess)
{
    for (const double vRec : {0.3, 1500.0}) {
        SCOPED_TRACE(vRec);
        WyczyscTabeleWykresu();
        TKontekstAnalizy k = UkladLetni();
        k.MaMieszanie = true;
        k.IleSekcji = 2;
        k.Sekcje[2] = k.Sekcje[1];
        k.Sekcje[2].TWylotu = 14;
        k.Sekcje[2].XWylotu = 0.0075;
        k.Sekcje[1] = TSekcjaAnalizy{};
        k.Sekcje[1].Rodzaj = kMieszanie;
        k.Sekcje[1].Etykieta = QStringLiteral("MA");
        k.Sekcje[1].KodPrzemiany = QStringLiteral("MIESZANIE");
        k.Sekcje[1].TWylotu = 28;
        k.Sekcje[1].XWylotu = 0.010;
        k.GestoscPom = 1.18;
        k.VRecyrkulacji = vRec;
        k.VCzerpni = 5000 - vRec;
        k.Recyrkulacja = vRec / 5000;
        RysujAnalizowanyUklad(k);
        const int n = Przemiana("RA", "MA");
        ASSERT_GT(n, 0);
        EXPECT_EQ(Wykres.Przemiany[n].Rysuj, vRec >= 0.5);
        EXPECT_EQ(KoloryPrzemian[n], KolorSekcji(2) + 1);
        const TPunktWykresu& ra = *Punkt("RA");
        // Room-basis airflows carry dry air at the room's dry-air density.
        const double roSuchaPom = gestosc_sucha(k.XPom, k.TPom, CisnienieBarometryczne);
        EXPECT_NEAR(Wykres.Przemiany[n].V, roSuchaPom * vRec / (ra.Ro / (1 + ra.X)), 1e-9);
        // The intake up to the mixing box carries the intake's mass.
        const int oa = Przemiana("OA", "MA");
        ASSERT_GT(oa, 0);
        const TPunktWykresu& pOA = *Punkt("OA");
        EXPECT_NEAR(Wykres.Przemiany[oa].V, roSuchaPom * (5000 - vRec) / (pOA.Ro / (1 + pOA.X)), 1e-9);
    }
}

// With recovery the exhaust side is kept for the diagram, and an exhaust fan
// warms the stored discharge by its pressure rise (1 K when nothing is given,
// never more than 8 K).
TEST_F(AnswerTest, ExhaustSideAndItsFan)
{
    struct Przypadek {
        double dt, dp, eta;
        double oczekiwany;  // NaN: from the pressure
    };
    const double x = 0.006, t = 12;
    const double ro = gestosc(x, t, 101325) / (1 + x);
    const Przypadek przypadki[] = {
        {kBrak, kBrak, kBrak, 1},
        {2.5, 1000, 50, 2.5},
        {-3, kBrak, kBrak, 3},
        {kBrak, 1000, kBrak, 1000 / ((1005 + 1840 * x) * ro * 0.65)},
        {kBrak, 1000, 80, 1000 / ((1005 + 1840 * x) * ro * 0.80)},
        {kBrak, 100000, 65, 8},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.oczekiwany);
        WyczyscTabeleWykresu();
        TKontekstAnalizy k = UkladLetni();
        k.Sekcje[1].TWylotu = 14;
        k.Sekcje[1].XWylotu = 0.0075;
        k.GestoscPom = 1.18;
        k.MaOdzysk = true;
        k.WentylatorWywiewu = true;
        k.DtWentylatoraWywiewu = p.dt;
        k.DpWentylatoraWywiewu = p.dp;
        k.EtaWentylatoraWywiewu = p.eta;
        k.TWywiewuPrzedOdzyskiem = 24;
        k.XWywiewuPrzedOdzyskiem = 0.0077;
        k.VWyrzutu = 5000;
        k.TWyrzutu = t;
        k.XWyrzutu = x;
        RysujAnalizowanyUklad(k);
        ASSERT_TRUE(StronaWywiewna.Jest);
        EXPECT_EQ(StronaWywiewna.TPoSekcjach, 24);
        EXPECT_EQ(StronaWywiewna.XWyrzutu, x);
        EXPECT_NEAR(StronaWywiewna.TWyrzutu, t + p.oczekiwany, 1e-9);
        EXPECT_NEAR(k.PrzyrostWentylatoraWywiewu, p.oczekiwany, 1e-9);
    }
}

}  // namespace
