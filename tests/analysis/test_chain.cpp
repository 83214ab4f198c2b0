// Chain routines: section insertion, chain points on the chart, section names,
// the moisture-gain test, humidifier temperatures and recovery effectiveness.
#include "analysis/chain.h"
#include "analysis/block_diagram_state.h"

#include "analysis_fixture.h"
#include "assistant/chart_services.h"

#include <cmath>

using namespace analysis;

namespace {

using ChainTest = AnalysisTest;

TEST(RecoveryEffectiveness, UnequalFlows)
{
    struct Case { double a, b, e0, want; } cases[] = {
        {10000, 8000, 0.75, 0.64346},  // larger side changes less
        {8000, 10000, 0.75, 0.80433},
        {10000, 10000, 0.75, 0.75},
        {10000, 9995, 0.75, 0.75},     // R above 0.999 counts as equal
        {0, 8000, 0.75, 0.75},
        {10000, 8000, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PrzeliczSprawnoscOdzysku(c.a, c.b, c.e0), c.want, 5e-6) << c.a << " " << c.b;
    // The nominal figure is held at 0.98 for the exchanger's NTU.
    EXPECT_DOUBLE_EQ(PrzeliczSprawnoscOdzysku(8000, 10000, 0.995), PrzeliczSprawnoscOdzysku(8000, 10000, 0.98));
    EXPECT_TRUE(std::isnan(PrzeliczSprawnoscOdzysku(std::nan(""), 1, std::nan(""))));
}

TEST(Humidifiers, Temperatures)
{
    EXPECT_NEAR(ObliczTPoNawilzaniuPara(0.008, 0.005, 20), 20.4066, 1e-4);
    EXPECT_DOUBLE_EQ(ObliczTPoNawilzaniuPara(0.004, 0.005, 20), 20);
    EXPECT_DOUBLE_EQ(ObliczTPoNawilzaniuPara(std::nan(""), 0.005, 20), 20);

    // Water keeps the enthalpy: the air before it is warmer than after it.
    const double h = entalpia(0.009, 18);
    const double przed = ObliczTPrzedNawilzaczem(true, false, 0.006, 0.009, h);
    EXPECT_NEAR(entalpia(0.006, przed), h, 1e-9);
    EXPECT_GT(przed, 18);
    // Steam brings its own heat: less warming needed than with water.
    EXPECT_LT(ObliczTPrzedNawilzaczem(false, true, 0.006, 0.009, h), przed);
    // Steam bought its heat: warming the air to the temperature found before the
    // humidifier and adding the steam lands exactly on the target state.
    const double przedPara = ObliczTPrzedNawilzaczem(false, true, 0.006, 0.009, h);
    EXPECT_NEAR(ObliczTPoNawilzaniuPara(0.009, 0.006, przedPara), 18, 1e-9);
    // Nothing to humidify: the state (xB, h) itself.
    EXPECT_NEAR(ObliczTPrzedNawilzaczem(true, false, 0.009, 0.009, h), 18, 1e-9);
}

TEST_F(ChainTest, InsertionMovesParametersNotLabels)
{
    TKontekstAnalizy k;
    for (int i = 1; i <= 5; ++i) {
        k.Sekcje[i].Rodzaj = i;
        k.Sekcje[i][Par::T] = 10.0 * i;
        k.Sekcje[i].Etykieta = QStringLiteral("L%1").arg(i);
    }
    k.Sekcje[3].Para = true;
    k.IleSekcji = 5;
    ASSERT_TRUE(WstawSekcjeDoLancucha(3, kNagrzewnica, k));
    ASSERT_EQ(k.IleSekcji, 6);
    EXPECT_EQ(k.Sekcje[3].Rodzaj, kNagrzewnica);
    EXPECT_FALSE(k.Sekcje[3].Para);
    for (int p = 0; p < kIleParametrow; ++p)
        EXPECT_TRUE(std::isnan(k.Sekcje[3].Parametry[p]));
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(k.Sekcje[i].Rodzaj, i - 1);
        EXPECT_DOUBLE_EQ(k.Sekcje[i][Par::T], 10.0 * (i - 1));
    }
    EXPECT_TRUE(k.Sekcje[4].Para);
    EXPECT_EQ(k.Sekcje[4].Etykieta, QStringLiteral("L4"));  // labels stay where they were
    EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::T], 20);
}

TEST_F(ChainTest, InsertionIntoAFullChainOrOutsideItIsRefused)
{
    TKontekstAnalizy k;
    for (int i = 1; i <= kMaksSekcji; ++i) {
        k.Sekcje[i].Rodzaj = 1 + i % 8;
        k.Sekcje[i][Par::T] = i;
    }
    k.IleSekcji = kMaksSekcji;
    const TKontekstAnalizy przed = k;
    EXPECT_FALSE(WstawSekcjeDoLancucha(1, kNagrzewnica, k));
    EXPECT_EQ(k.IleSekcji, kMaksSekcji);
    for (int i = 1; i <= kMaksSekcji; ++i) {
        EXPECT_EQ(k.Sekcje[i].Rodzaj, przed.Sekcje[i].Rodzaj);
        EXPECT_DOUBLE_EQ(k.Sekcje[i][Par::T], przed.Sekcje[i][Par::T]);
    }

    TKontekstAnalizy m;
    m.IleSekcji = 2;
    EXPECT_FALSE(WstawSekcjeDoLancucha(0, kNagrzewnica, m));
    EXPECT_FALSE(WstawSekcjeDoLancucha(4, kNagrzewnica, m));
    EXPECT_TRUE(WstawSekcjeDoLancucha(3, kNagrzewnica, m));  // appending at the end
    EXPECT_EQ(m.IleSekcji, 3);
}

TEST_F(ChainTest, SectionNames)
{
    TKontekstAnalizy k;
    k.Sekcje[1].Etykieta = QStringLiteral("CC");
    k.Sekcje[2].Etykieta = QStringLiteral("HC");
    k.Sekcje[2].NazwaPunktu = QStringLiteral("HC_2");
    EXPECT_EQ(PodajNazweSekcji(1, k), QStringLiteral("CC"));
    EXPECT_EQ(PodajNazweSekcji(2, k), QStringLiteral("HC_2"));
    EXPECT_TRUE(PodajNazweSekcji(0, k).isEmpty());
    EXPECT_TRUE(PodajNazweSekcji(25, k).isEmpty());
}

TEST_F(ChainTest, ChainPointTakesFreeNameAndJoinsPrevious)
{
    QString m;
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("CC"), m, 20, 0.008));
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("CC_2"), m, 18, 0.008));
    TKontekstAnalizy k;
    k.VNawiew = 5000;

    DodajPunktLancucha(QStringLiteral("OA"), QString(), 30, 0.010, k);
    EXPECT_EQ(IlePrzemian, 0);  // the first chain point starts the chain
    EXPECT_EQ(k.OstatniPunktLancucha, QStringLiteral("OA"));

    DodajPunktLancucha(QStringLiteral("CC"), QStringLiteral("CHLODZENIE"), 14, 0.009, k);
    ASSERT_EQ(IlePunktow, 4);
    EXPECT_EQ(Wykres.Punkty[4].Nazwa.str(), QStringLiteral("CC_3"));
    EXPECT_EQ(Wykres.Punkty[4].KodPrzemiany.str(), QStringLiteral("CHLODZENIE"));
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), QStringLiteral("OA"));
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), QStringLiteral("CC_3"));
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[1].V, 5000);
    EXPECT_EQ(k.OstatniPunktLancucha, QStringLiteral("CC_3"));
    EXPECT_FALSE(k.LimitWykresu);

    // The stored name is cut to 10 characters and the chain continues from it.
    DodajPunktLancucha(QStringLiteral("NAGRZEWNICA"), QString(), 20, 0.009, k);
    EXPECT_EQ(k.OstatniPunktLancucha, QStringLiteral("NAGRZEWNIC"));
    EXPECT_EQ(Wykres.Przemiany[2].Punkt1.str(), QStringLiteral("CC_3"));
}

TEST_F(ChainTest, RefusedPointRaisesChartLimit)
{
    QString m;
    for (int i = 1; i <= 49; ++i)
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("P%1").arg(i), m, 20, 0.005));
    TKontekstAnalizy k;
    k.OstatniPunktLancucha = QStringLiteral("P1");
    DodajPunktLancucha(QStringLiteral("CC"), QStringLiteral("CHLODZENIE"), 14, 0.009, k);
    EXPECT_TRUE(k.LimitWykresu);
    EXPECT_EQ(IlePunktow, 49);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(k.OstatniPunktLancucha, QStringLiteral("P1"));

    // A state above saturation is refused the same way.
    WyczyscTabeleWykresu();
    TKontekstAnalizy k2;
    DodajPunktLancucha(QStringLiteral("X"), QString(), 10, 0.05, k2);
    EXPECT_TRUE(k2.LimitWykresu);
}

TEST_F(ChainTest, FullProcessTableRaisesChartLimit)
{
    QString m;
    for (int i = 1; i <= 20; ++i)
        ASSERT_TRUE(assistant::DodajPrzemiane(QStringLiteral("A%1").arg(i), QStringLiteral("B"), m, 1));
    TKontekstAnalizy k;
    k.OstatniPunktLancucha = QStringLiteral("OA");
    DodajPunktLancucha(QStringLiteral("CC"), QString(), 14, 0.009, k);
    EXPECT_TRUE(k.LimitWykresu);
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(k.OstatniPunktLancucha, QStringLiteral("CC"));
}

TEST_F(ChainTest, MoistureGainsMatter)
{
    auto Kontekst = [](double q, double mw, double v) {
        TKontekstAnalizy k;
        k.Sekcje[1].Rodzaj = kMieszanie;
        k.IleSekcji = 1;
        k.TPom = 24;
        k.QZyski = q;
        k.MwZyski = mw;
        k.VNawiew = v;
        return k;
    };
    const double NaN = std::nan("");
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(true, Kontekst(20, 1, NaN)));    // latent 0.7 kW
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(true, Kontekst(20, 10, 5000)));   // 1.7 g/kg on the supply
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(true, Kontekst(20, 10, 20000)));  // 0.43 g/kg
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(true, Kontekst(20, 10, NaN)));    // latent a third of the gains
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(true, Kontekst(40, 10, NaN)));
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(true, Kontekst(20, NaN, 5000)));

    TKontekstAnalizy bezMieszania = Kontekst(20, 10, 5000);
    bezMieszania.Sekcje[1].Rodzaj = kChlodnica;
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(true, bezMieszania));
    bezMieszania.MaMieszanie = true;
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(true, bezMieszania));

    // Raw SI input: a room figure of 45 to 140 is degrees F. Latent load at 24 C is
    // 4.88 kW (below 5 kW); read as 75.2 C it would be 5.06 kW.
    TKontekstAnalizy f = Kontekst(10, 6.9, NaN);
    f.TPom = 75.2;
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(true, f));
    f.TPom = 150;  // above 140: degrees C, latent 5.32 kW
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(true, f));

    // Raw IP input is converted first: 22.05 lb/h is 10 kg/h, 2943 CFM is 5000 m3/h, 75.2 F is 24 C.
    IP(true);
    TKontekstAnalizy ip = Kontekst(68240, 22.04623, 2942.9);
    ip.TPom = 75.2;
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(true, ip));
    IP(false);

    // Converted values: the mass flow at the room state decides.
    TKontekstAnalizy si = Kontekst(20, 10, 5000);
    si.XPom = 0.009;
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(false, si));
    si.XPom = std::nan("");  // no room state yet: no mass flow to compare with
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(false, si));

    // The start airflow of a sized system is no stated airflow: the latent
    // share of the gains decides (6.8 kW of 40 kW is too little).
    TKontekstAnalizy dobierany = Kontekst(40, 10, 1000);
    dobierany.XPom = 0.009;
    EXPECT_TRUE(CzyZyskiWilgociZnaczace(false, dobierany));
    dobierany.VNawiewDobierany = true;
    EXPECT_FALSE(CzyZyskiWilgociZnaczace(false, dobierany));
}

TEST_F(ChainTest, InsertionIntoTheLabelledChain)
{
    TKontekstAnalizy k;
    const int rodzaje[] = {kOdzysk, kChlodnica, kNagrzewnica};
    const char* etykiety[] = {"HR", "CC", "HC"};
    for (int i = 1; i <= 3; ++i) {
        k.Sekcje[i].Rodzaj = rodzaje[i - 1];
        k.Sekcje[i].Etykieta = QString::fromLatin1(etykiety[i - 1]);
        k.Sekcje[i].KodPrzemiany = KodPrzemianyRodzaju(rodzaje[i - 1], false, false);
        k.Sekcje[i].FlagaFizyki = i;
        k.Sekcje[i][Par::T] = 10.0 * i;
        ++k.LicznikRodzaju[static_cast<std::size_t>(rodzaje[i - 1])];
    }
    k.IleSekcji = 3;
    ASSERT_TRUE(WstawSekcjeZEtykieta(2, kNagrzewnica, k));
    ASSERT_TRUE(WstawSekcjeZEtykieta(5, kChlodnica, k));
    ASSERT_EQ(k.IleSekcji, 5);
    // Whole sections move; the new ones take the next number of their kind.
    const char* po[] = {"HR", "HC2", "CC", "HC", "CC2"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(k.Sekcje[i].Etykieta, QString::fromLatin1(po[i - 1])) << i;
    EXPECT_EQ(k.Sekcje[2].KodPrzemiany, QStringLiteral("GRZANIE"));
    EXPECT_EQ(k.Sekcje[2].FlagaFizyki, 0);
    EXPECT_TRUE(std::isnan(k.Sekcje[2][Par::T]));
    EXPECT_EQ(k.Sekcje[3].FlagaFizyki, 2);
    EXPECT_DOUBLE_EQ(k.Sekcje[4][Par::T], 30);
    EXPECT_EQ(k.Sekcje[4].KodPrzemiany, QStringLiteral("GRZANIE"));
    EXPECT_TRUE(k.MaNagrzewnice);
    EXPECT_TRUE(k.MaChlodnice);
    EXPECT_FALSE(WstawSekcjeZEtykieta(7, kChlodnica, k));
    EXPECT_EQ(EtykietaRodzaju(kMieszanie, 3), QStringLiteral("MA"));
}

}  // namespace

namespace {

TEST(BlockDiagramState, ClearingForgetsBlocksChainAndVariant)
{
    analysis::IleBlokowSchematu = 7;
    analysis::NazwaUkladuSchematu = QStringLiteral("AHU-1");
    analysis::NumerAnalizy = 3;
    analysis::WyczyscSchematBlokowy();
    EXPECT_EQ(analysis::IleBlokowSchematu, 0);
    EXPECT_TRUE(analysis::NazwaUkladuSchematu.isEmpty());
    EXPECT_EQ(analysis::NumerAnalizy, 0);
}

TEST(BlockDiagramState, NameSuffix)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"RA_2", "_2"}, {"A_12", "_12"}, {"_7", "_7"}, {"A_1b", ""}, {"A_", ""}, {"RA", ""}, {"A_2_3", "_3"},
    };
    for (const auto& [nazwa, przyrostek] : przypadki)
        EXPECT_EQ(analysis::WyciagnijPrzyrostekNazwy(QString::fromLatin1(nazwa)), QString::fromLatin1(przyrostek))
            << nazwa;
}

}  // namespace
