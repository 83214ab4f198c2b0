// The end of an analysis: the system drawn on the chart with its section
// colours and actual airflows, the block-diagram state, the numbered answer,
// the stored results, and the trial run's summary line.
#include "analysis/block_diagram_state.h"
#include "analysis/run_end.h"

#include "analysis_fixture.h"
#include "assistant/chart_services.h"
#include "assistant/interpreter/dispatcher_checks.h"
#include "assistant/interpreter/interpreter.h"
#include "assistant/run_switches.h"
#include "assistant/task_card.h"
#include "chart/process_kinds.h"

#include <cmath>

using namespace analysis;

namespace {

class AnswerTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
        assistant::OstatniaKomendaAnalizy.clear();
        przerysowania = 0;
        ChartHooks.przerysuj = [] { ++przerysowania; };
        assistant::LiniaOdUzytkownika = true;  // the commands here are the user's own
    }
    void TearDown() override
    {
        assistant::LiniaOdUzytkownika = false;
        ChartHooks.przerysuj = nullptr;
        AnalysisTest::TearDown();
    }

    static int przerysowania;

    static bool Wykonaj(const char* komenda)
    {
        return assistant::AsystentWykonajLokalnie(QString::fromLatin1(komenda), false);
    }
    static const TPunktWykresu* Punkt(const char* nazwa)
    {
        const int n = OstatniPunktONazwie(QString::fromLatin1(nazwa));
        return n > 0 ? &Wykres.Punkty[n] : nullptr;
    }
    static int Przemiana(const char* a, const char* b)
    {
        for (int n = 1; n <= IlePrzemian; ++n)
            if (Wykres.Przemiany[n].Punkt1.str() == QLatin1String(a) && Wykres.Przemiany[n].Punkt2.str() == QLatin1String(b))
                return n;
        return 0;
    }
    static QStringList Bloki()
    {
        QStringList b;
        for (int i = 1; i <= IleBlokowSchematu; ++i)
            b << BlokiSchematu[i].str() + u':' + QString::number(RodzajeBlokowSchematu[i]);
        return b;
    }
};
int AnswerTest::przerysowania = 0;

const char* const kZima = "analiza system zima odzysk=70 nagrzewnica t=22 nawiew v=2000 pomieszczenie t=20 rh=40";
const char* const kLato = "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000";

struct OczekiwanyPunkt {
    const char* nazwa;
    double t, xGkg, tolT, tolX;
    const char* kod;
};
void SprawdzPunkty(std::initializer_list<OczekiwanyPunkt> punkty)
{
    ASSERT_EQ(IlePunktow, static_cast<int>(punkty.size()));
    int n = 0;
    for (const OczekiwanyPunkt& p : punkty) {
        SCOPED_TRACE(p.nazwa);
        const TPunktWykresu& pt = Wykres.Punkty[++n];
        EXPECT_EQ(pt.Nazwa.str(), QLatin1String(p.nazwa));
        EXPECT_NEAR(pt.T, p.t, p.tolT);
        EXPECT_NEAR(pt.X * 1000, p.xGkg, p.tolX);
        EXPECT_EQ(pt.KodPrzemiany.str(), QLatin1String(p.kod));
    }
}
struct OczekiwanaPrzemiana {
    const char* a;
    const char* b;
    int rodzajKoloru;  // -1: the default colour
    double v;
};
void SprawdzPrzemiany(std::initializer_list<OczekiwanaPrzemiana> przemiany, double tolV)
{
    ASSERT_EQ(IlePrzemian, static_cast<int>(przemiany.size()));
    int n = 0;
    for (const OczekiwanaPrzemiana& p : przemiany) {
        ++n;
        SCOPED_TRACE(n);
        EXPECT_EQ(Wykres.Przemiany[n].Punkt1.str(), QLatin1String(p.a));
        EXPECT_EQ(Wykres.Przemiany[n].Punkt2.str(), QLatin1String(p.b));
        EXPECT_EQ(KoloryPrzemian[n], p.rodzajKoloru < 0 ? 0 : KolorSekcji(p.rodzajKoloru) + 1);
        EXPECT_NEAR(Wykres.Przemiany[n].V, p.v, tolV);
    }
}

TEST_F(AnswerTest, WinterSystemIsDrawnAndAnswered)
{
    assistant::OstatniePytanie.clear();
    ASSERT_TRUE(Wykonaj(kZima));
    SprawdzPunkty({{"OA", -20, 0.6345, 1e-9, 5e-4, ""},
                   {"HR", 8, 0.6345, 0.05, 5e-4, "ODZYSK"},
                   {"HC", 22, 0.6345, 1e-6, 5e-4, "GRZANIE"},
                   {"HU", 22.7, 5.75, 0.05, 0.01, "NAWILZ_PARA"},
                   {"RA", 20, 5.75, 1e-9, 0.01, "NAWIEW"}});
    SprawdzPrzemiany({{"OA", "HR", 1, 1723}, {"HR", "HC", 4, 1913}, {"HC", "HU", 5, 2009}, {"HU", "RA", -1, 2030}}, 3);
    EXPECT_TRUE(PrzeplywyZAnalizy);
    EXPECT_EQ(Bloki(), QStringList({"OA:0", "HR:1", "HC:4", "HU:5", "RA:9"}));
    ASSERT_EQ(ZapisaneUklady.size(), 1u);
    EXPECT_TRUE(ZapisaneUklady[0].Klucz.isEmpty());
    EXPECT_TRUE(ZapisaneUklady[0].Odzysk);
    EXPECT_EQ(przerysowania, 1);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(NumerAnalizy, 1);
    EXPECT_EQ(NazwaAnalizy, QStringLiteral("Variant 1"));

    const QStringList& odp = assistant::OdpowiedziAsystenta();
    ASSERT_EQ(odp.size(), 2);
    EXPECT_TRUE(odp[0].startsWith(QStringLiteral("This analysis is harder - I iterate the humidification")));
    const QStringList akapity = odp[1].split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(akapity.size(), 5);
    EXPECT_EQ(akapity[0], QStringLiteral("System analysis (winter): supply airflow = 2000 m3/h, exhaust = 2000 m3/h; "
                                         "room 20 C / 40% RH; supply 22,7 C. Points and processes drawn on the chart."));
    EXPECT_EQ(akapity[1], QStringLiteral("Assumed section layout: OA -> HR -> HC -> HU -> RA  [supply-and-exhaust: EHA]."));
    EXPECT_TRUE(akapity[2].startsWith(QStringLiteral("Legend: OA=intake")));
    EXPECT_TRUE(akapity[3].startsWith(QStringLiteral("Want to change something")));
    EXPECT_EQ(akapity[4], QStringLiteral("1) No heat/moisture gains given - assumed 0/0 (supply at the room state). A "
                                         "STEAM humidifier was added by DEFAULT (the requested room RH requires "
                                         "humidification; for a water/adiabatic one write \"nawilzacz woda\")."));
    // Notes were given: no quip.
    EXPECT_TRUE(assistant::KomentarzeZdarzen().isEmpty());

    EXPECT_TRUE(OstatniaAnaliza.Jest);
    EXPECT_EQ(OstatniaAnaliza.V, 2000);
    EXPECT_EQ(OstatniaAnaliza.TPom, 20);
    EXPECT_NEAR(OstatniaAnaliza.TNawiewu, 22.7, 0.05);
    EXPECT_EQ(SezonOstatniejAnalizy, TSezon::Zima);
    EXPECT_EQ(OstatniaAnaliza.Prosba, QString::fromLatin1(kZima));
    EXPECT_EQ(OstatniaAnaliza.Odpowiedz, odp[1]);
    EXPECT_TRUE(WynikOstatniejAnalizy.Jest);
    EXPECT_EQ(WynikOstatniejAnalizy.Uklad, QStringLiteral("OA -> HR -> HC -> HU -> RA  [supply-and-exhaust: EHA]"));
    EXPECT_EQ(assistant::OstatniaKomendaAnalizy, QString::fromLatin1(kZima));
    EXPECT_EQ(assistant::StanAnalizy, 1);
}

TEST_F(AnswerTest, SummerSystemWithItsADPAndTheSHRLine)
{
    ASSERT_TRUE(Wykonaj(kLato));
    SprawdzPunkty({{"OA", 32, 11.87, 1e-9, 0.005, ""},
                   {"CC", 9, 6.865, 1e-6, 5e-4, "CHLODZENIE"},
                   {"RA", 24, 7.72, 1e-9, 0.005, "NAWIEW"},
                   {"ADP", 8.0, 6.65, 0.05, 0.01, ""}});
    SprawdzPrzemiany({{"OA", "CC", 3, 5205}, {"CC", "RA", -1, 4775}}, 5);
    QStringList bilans;
    for (const auto& [znacznik, tekst] : assistant::LogAsystenta())
        if (znacznik == QLatin1String("ANALIZA-BILANS"))
            bilans << tekst;
    ASSERT_EQ(bilans.size(), 1);
    EXPECT_TRUE(bilans[0].startsWith(QStringLiteral("Vn=5000 Vw=5000 Vcz=5000 Vrec=0 Vwy=5000 eta_rec=0")));
    const QStringList akapity = assistant::OdpowiedziAsystenta().last().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(akapity.size(), 5);
    EXPECT_EQ(akapity[0], QStringLiteral("System analysis (summer): supply airflow = 5000 m3/h, exhaust = 5000 m3/h; "
                                         "room 24 C / 42% RH; supply 9 C; SHR=0,88 (eps=21600 kJ/kg). Points and "
                                         "processes drawn on the chart."));
    EXPECT_EQ(akapity[1], QStringLiteral("Assumed section layout: OA -> CC -> RA."));
    EXPECT_EQ(akapity[4], QStringLiteral("1) The coil with only an ADP (tsc=8 C) had no outlet set - assumed t=9 C (just "
                                         "above the ADP). Give \"chlodnica tsc=.. t=..\" for shallower cooling."));
    EXPECT_EQ(IleWspolczynnikow, 0);

    // Asked for the SHR line: one line through RA, also when asked again.
    const QString zShr = QString::fromLatin1(kLato) + QStringLiteral(" shr");
    for (int raz = 1; raz <= 2; ++raz) {
        SCOPED_TRACE(raz);
        assistant::WyczyscSesje();
        przerysowania = 0;
        ASSERT_TRUE(assistant::AsystentWykonajLokalnie(zShr, false));
        ASSERT_EQ(IleWspolczynnikow, 1);
        const TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[1];
        EXPECT_EQ(w.Nazwa.str(), QStringLiteral("E1"));
        EXPECT_NEAR(w.Wartosc, 21600, 1e-6);
        EXPECT_EQ(w.PunktPrzeciecia.str(), QStringLiteral("RA"));
        EXPECT_TRUE(w.Rysuj);
        EXPECT_EQ(przerysowania, 2);
        EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().contains(
            QStringLiteral("\r\n\r\n1) Drew the SHR line through the room (RA): SHR=0,88 (eps=21600 kJ/kg from the "
                           "gains balance).\r\n\r\nAssumed section layout")));
    }
    // With the line already on the chart and the system continued, no second line.
    ASSERT_TRUE(assistant::AsystentWykonajLokalnie(
        QStringLiteral("analiza system ten sam lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew "
                       "v=5000 shr"),
        false));
    EXPECT_EQ(IleWspolczynnikow, 1);
}

TEST_F(AnswerTest, TrialRunLeavesItsSummaryLine)
{
    const QString probny = QStringLiteral(
        "analiza system lato probny chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    ASSERT_TRUE(assistant::AsystentWykonajLokalnie(probny, false));
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(przerysowania, 0);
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
    assistant::TrybWsadowy = true;
    ZakonczProbnaAnalize(k);
    assistant::TrybWsadowy = false;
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
    assistant::TrybWsadowy = true;
    ZakonczProbnaAnalize(k);
    assistant::TrybWsadowy = false;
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

// With gains the assistant's record holds the supply state that meets them.
TEST_F(AnswerTest, RequiredSupplyStateOfTheContextRecord)
{
    ASSERT_TRUE(Wykonaj("analiza system lato chlodnica tsc=8 zyski q=10 mw=2 pomieszczenie t=24 rh=50 nawiew v=3000"));
    const TWynikOstatniejAnalizy& w = WynikOstatniejAnalizy;
    ASSERT_TRUE(w.ZyskiPodane);
    ASSERT_TRUE(w.WymaganyNawiewJest);
    const double m = w.GestoscNawiewu * 3000;
    const double xPom = Punkt("RA")->X;
    EXPECT_NEAR(w.HWymagane, entalpia_hx(xPom, 24) - 36000 / m, 1e-9);
    EXPECT_NEAR(w.XWymagane, xPom - 2 / m, 1e-12);
    EXPECT_NEAR(w.TWymagane, (w.HWymagane - 2501 * w.XWymagane) / (1.005 + 1.84 * w.XWymagane), 1e-9);
    EXPECT_EQ(w.Q, 10);
    EXPECT_EQ(w.Mw, 2);
}

TEST_F(AnswerTest, DrawingEdges)
{
    // Two coils: "ADP" and "ADP_2".
    ASSERT_TRUE(Wykonaj("analiza system lato chlodnica tsc=10 t=14 chlodnica tsc=6 t=9 zyski q=30 mw=5 pomieszczenie "
                        "t=24 rh=50 nawiew v=5000"));
    EXPECT_GT(OstatniPunktONazwie(QStringLiteral("ADP")), 0);
    EXPECT_GT(OstatniPunktONazwie(QStringLiteral("ADP_2")), 0);

    // Full recirculation: no OA, the mixing point first.
    ASSERT_TRUE(Wykonaj("analiza system nowy zima mieszanie=100 nagrzewnica t=30 nawiew v=2000 pomieszczenie t=20 rh=40"));
    EXPECT_EQ(OstatniPunktONazwie(QStringLiteral("OA")), 0);
    ASSERT_GE(IleBlokowSchematu, 1);
    EXPECT_EQ(RodzajeBlokowSchematu[1], 2);
    EXPECT_EQ(BlokiSchematu[1].str(), QStringLiteral("MA"));
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().contains(QStringLiteral("Assumed section layout: MA(=RA) -> ")));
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
        EXPECT_NEAR(Wykres.Przemiany[n].V, 1.18 * vRec / (ra.Ro / (1 + ra.X)), 1e-9);
        // The intake up to the mixing box carries the intake's mass.
        const int oa = Przemiana("OA", "MA");
        ASSERT_GT(oa, 0);
        const TPunktWykresu& pOA = *Punkt("OA");
        EXPECT_NEAR(Wykres.Przemiany[oa].V, 1.18 * (5000 - vRec) / (pOA.Ro / (1 + pOA.X)), 1e-9);
    }
}

// The climate map's extreme point becomes the system's OA: an older "OA" goes,
// and what named the extreme now names OA.
TEST_F(AnswerTest, ExtremePointBecomesTheOutdoorPoint)
{
    QString m;
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("OA"), m, 10, 0.005));
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("P1"), m, 20, 0.005));
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("SUMMER_EX"), m, 33, 0.012));
    ASSERT_TRUE(assistant::DodajPrzemiane(QStringLiteral("P1"), QStringLiteral("summer_ex"), m, 100));
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = QStringLiteral("E1");
    Wykres.Wspolczynniki[1].PunktPrzeciecia = QStringLiteral("SUMMER_EX");
    ASSERT_TRUE(Wykonaj("analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24"));
    EXPECT_EQ(OstatniPunktONazwie(QStringLiteral("SUMMER_EX")), 0);
    const int oa = OstatniPunktONazwie(QStringLiteral("OA"));
    ASSERT_GT(oa, 0);
    EXPECT_EQ(Wykres.Punkty[oa].T, 33);
    int ileOA = 0;
    for (int i = 1; i <= IlePunktow; ++i)
        ileOA += Wykres.Punkty[i].Nazwa.str() == QLatin1String("OA");
    EXPECT_EQ(ileOA, 1);
    EXPECT_GT(Przemiana("P1", "OA"), 0);
    EXPECT_EQ(Wykres.Przemiany[2].Punkt1.str(), QStringLiteral("OA"));  // the chain starts at it
    EXPECT_EQ(Wykres.Wspolczynniki[1].PunktPrzeciecia.str(), QStringLiteral("OA"));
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
