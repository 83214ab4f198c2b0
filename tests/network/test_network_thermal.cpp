// Heat loss routines, insulation choice and the thermal pass over a network.
#include "network/engine/model.h"
#include "network/engine/thermal.h"

#include "model_fixture.h"

#include <cmath>

using namespace network;

namespace {

TEST(Termika, SmallRoutinesAndTheirClamps)
{
    const double R = OporCieplnyRury(9, 0.04, 0, 0.1);
    EXPECT_NEAR(R, 0.35368, 1e-5);
    EXPECT_NEAR(StrataCieplaNaMetr(R, 20, 80), 169.6, 0.1);
    EXPECT_EQ(StrataCieplaNaMetr(0, 20, 80), 0);
    // Insulation adds the layer's log term; nonsense inputs are clamped, not trusted.
    EXPECT_NEAR(OporCieplnyRury(9, 0.04, 0.05, 0.1),
                1 / (M_PI * 0.2 * 9) + std::log(2.0) / (2 * M_PI * 0.04), 1e-12);
    EXPECT_EQ(OporCieplnyRury(0, 0, -1, 0), 1 / (M_PI * 0.001 * 0.5));
    EXPECT_NEAR(TemperaturaPowierzchni(9, 0.1, 169.6, 20), 20 + 169.6 / (M_PI * 0.1 * 9), 1e-12);

    EXPECT_EQ(TemperaturaKoncaOdcinka(100, 0, 10, 20, 80), 80);
    EXPECT_EQ(TemperaturaKoncaOdcinka(100, 1, 0, 20, 80), 80);
    EXPECT_EQ(TemperaturaKoncaOdcinka(0, 1, 10, 20, 80), 20);
    EXPECT_EQ(TemperaturaKoncaOdcinka(1, 1, 51, 20, 80), 20);
    EXPECT_NEAR(TemperaturaKoncaOdcinka(10, 1, 10, 20, 80), 20 + 60 * std::exp(-1.0), 1e-12);

    EXPECT_NEAR(PunktRosy(100, 20), 20, 1e-9);
    EXPECT_NEAR(PunktRosy(50, 20), 9.26, 0.05);
    EXPECT_EQ(PunktRosy(0, 20), PunktRosy(1, 20));
    EXPECT_NEAR(CieploParowania(100), 2257e3, 2e3);
    EXPECT_EQ(CieploParowania(1000), CieploParowania(370));
    EXPECT_GE(CieploParowania(370), 100000);
    EXPECT_NEAR(TemperaturaNasycenia(101325), 100, 0.1);
    EXPECT_EQ(TemperaturaNasycenia(0), TemperaturaNasycenia(1000));

    EXPECT_EQ(LiczbaIzolacji(), 6);
    EXPECT_EQ(PobierzIzolacje(1).Lambda, 0.026);
    EXPECT_EQ(PobierzIzolacje(99).NazwaEN, QStringLiteral("Calcium silicate"));
    EXPECT_EQ(PobierzIzolacje(-3).Lambda, 0.04);
    EXPECT_EQ(LiczbaGrubosciIzolacji(), 11);
    EXPECT_EQ(GruboscIzolacjiZSzeregu(0), 13);
    EXPECT_EQ(GruboscIzolacjiZSzeregu(50), 120);
}

TEST(Termika, InsulationThicknessChoice)
{
    // Loss criterion: the first standard thickness at or below the limit.
    const double x = DobierzGruboscIzolacji(0, 55, 30, 9, 0.04, 0.1, 60, 20, 80);
    ASSERT_GT(x, 0);
    const auto strata = [](double mm) { return StrataCieplaNaMetr(OporCieplnyRury(9, 0.04, mm / 1000, 0.1), 20, 80); };
    EXPECT_LE(strata(x), 30);
    for (int i = 0; i < LiczbaGrubosciIzolacji() && GruboscIzolacjiZSzeregu(i) < x; ++i)
        EXPECT_GT(strata(GruboscIzolacjiZSzeregu(i)), 30);
    EXPECT_EQ(DobierzGruboscIzolacji(0, 55, 1000, 9, 0.04, 0.1, 60, 20, 80), 0);   // bare is enough
    EXPECT_EQ(DobierzGruboscIzolacji(0, 55, 0.1, 9, 0.04, 0.1, 60, 20, 80), -1);   // 120 mm is not
    EXPECT_EQ(DobierzGruboscIzolacji(2, 55, 0, 9, 0.04, 0.1, 60, 20, 80), 0);      // warm pipe: no condensation
    EXPECT_GT(DobierzGruboscIzolacji(2, 55, 0, 9, 0.04, 0.1, 80, 25, 6), 0);       // chilled water in humid air
    EXPECT_GT(DobierzGruboscIzolacji(1, 40, 0, 9, 0.04, 0.1, 60, 20, 150), 0);
}

// Segments given directly by their results of a solve: flow, direction, size, length.
class Przebieg : public ModelFixture {
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        TermikaWlaczona = true;
        GestoscPlynu = 1000;
    }
    int Wezel(TRodzajWezla r = rwWezel)
    {
        TWezelRV w;
        w.Rodzaj = r;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
    // Flow in kg/s at ρ 1000.
    int Odc(int a, int b, double kgS, double dlug, double dh = 0.1)
    {
        TOdcinekRV o;
        o.W1 = a;
        o.W2 = b;
        o.Kier1do2 = true;
        o.Q = kgS * 3.6;
        o.Dlug = dlug;
        o.Dh = dh;
        Odcinki.append(o);
        return Odcinki.size() - 1;
    }
};

TEST_F(Przebieg, StreamsMixByMassFlow)
{
    const int a = Wezel(rwZrodlo), b = Wezel(rwZrodlo), c = Wezel(), d = Wezel(rwOdplyw);
    const int zimny = Odc(a, c, 1, 1e6), cieply = Odc(b, c, 3, 0);
    const int dalej = Odc(d, c, 4, 10);   // drawn against the flow
    Odcinki[dalej].Kier1do2 = false;
    Odcinki[zimny].TotoczWl = true;
    Odcinki[zimny].Totocz = 60;
    PoliczTermike();
    EXPECT_EQ(Odcinki[zimny].Twy, 60);
    EXPECT_EQ(Odcinki[cieply].Twy, 80);
    EXPECT_NEAR(Wezly[c].Ttemp, 75, 1e-12);
    EXPECT_NEAR(Odcinki[dalej].Twe, 75, 1e-12);
    EXPECT_LT(Odcinki[dalej].Twy, 75);
    EXPECT_NEAR(Wezly[d].Ttemp, Odcinki[dalej].Twy, 1e-12);
    EXPECT_NEAR(SumaStratCiepla, Odcinki[zimny].StrataW + Odcinki[dalej].StrataW, 1e-9);
    EXPECT_NEAR(Odcinki[zimny].StrataW, 4190 * 20, 1e-6);
    EXPECT_EQ(DlugoscIzolacji, 0);
}

TEST_F(Przebieg, VanishingFlowCoolsToAmbientAndLeavesTheNodeAlone)
{
    const int a = Wezel(rwZrodlo), b = Wezel(), c = Wezel(rwOdplyw);
    const int s0 = Odc(a, b, 0, 10);
    Odc(b, c, 1, 10);
    PoliczTermike();
    EXPECT_EQ(Odcinki[s0].Twy, 20);
    EXPECT_EQ(Wezly[b].Ttemp, 80);
}

TEST_F(Przebieg, SaturatedSteamCondensesAtConstantTemperature)
{
    ParaNasycona = true;
    TemperaturaCzynnika = 150;
    const int a = Wezel(rwZrodlo), b = Wezel(), c = Wezel(rwOdplyw);
    const int s0 = Odc(a, b, 0.5, 20), s1 = Odc(b, c, 0.5, 30);
    PoliczTermike();
    for (int s : {s0, s1}) {
        const TOdcinekRV& o = Odcinki[s];
        EXPECT_EQ(o.Twe, 150);
        EXPECT_EQ(o.Twy, 150);
        EXPECT_GT(o.StrataW, 0);
        EXPECT_NEAR(o.KondensatKgH, o.StrataW * 3600 / CieploParowania(150), 1e-12);
    }
    EXPECT_NEAR(SumaKondensatu, Odcinki[s0].KondensatKgH + Odcinki[s1].KondensatKgH, 1e-12);
}

TEST_F(Przebieg, UnmetCriterionKeepsTheConfiguredThickness)
{
    DobierzIzolacje = true;
    KryteriumIzolacji = 7;   // read as 2 ...
    GruboscIzolacji = 30;
    const int a = Wezel(rwZrodlo), b = Wezel(rwOdplyw);
    const int s = Odc(a, b, 1, 10);
    PoliczTermike();
    EXPECT_EQ(Odcinki[s].GrubDobrana, 0);   // ... a warm pipe never sweats: bare
    EXPECT_EQ(DlugoscIzolacji, 0);

    KryteriumIzolacji = 0;
    DopuszczalnaStrata = 0.1;
    PoliczTermike();
    EXPECT_EQ(Odcinki[s].GrubDobrana, -1);
    const double R = OporCieplnyRury(9, 0.04, 0.03, 0.1);
    EXPECT_NEAR(Odcinki[s].Tpow,
                TemperaturaPowierzchni(9, 0.16, StrataCieplaNaMetr(R, 20, (Odcinki[s].Twe + Odcinki[s].Twy) / 2), 20),
                1e-12);
    EXPECT_EQ(DlugoscIzolacji, 10);

    // Own insulation of the segment and no sizing: its thickness is reported.
    DobierzIzolacje = false;
    Odcinki[s].IzolWl = true;
    Odcinki[s].IzolMat = 1;
    Odcinki[s].IzolGrub = 40;
    PoliczTermike();
    EXPECT_EQ(Odcinki[s].GrubDobrana, 40);
}

TEST_F(Przebieg, RingMainFillsItsLoopFromUpstream)
{
    // Source 0 → 1 → 2 → 3 → 4 → 2 and 4 → 0: every node has an inflow.
    const int w0 = Wezel(rwZrodlo), w1 = Wezel(), w2 = Wezel(), w3 = Wezel(), w4 = Wezel();
    Odc(w0, w1, 1, 5000);
    Odc(w1, w2, 1, 10);
    Odc(w2, w3, 1, 10);
    const int s3 = Odc(w3, w4, 1, 10);
    Odc(w4, w2, 0.5, 10);
    Odc(w4, w0, 0.5, 10);
    PoliczTermike();
    EXPECT_LT(Wezly[w1].Ttemp, 80);   // the long first pipe cools
    for (int w : {w2, w3, w4}) EXPECT_EQ(Wezly[w].Ttemp, Wezly[w1].Ttemp);
    EXPECT_EQ(Odcinki[s3].Twe, 80);   // never reached by the walk: step-one values
    EXPECT_EQ(Odcinki[s3].StrataW, 0);
}

TEST_F(Przebieg, PassOffOrEmptyLeavesTheFluidTemperature)
{
    const int a = Wezel(rwZrodlo), b = Wezel(rwOdplyw);
    const int s = Odc(a, b, 1, 1000);
    Odc(a, 99, 1, 10);   // a broken segment is skipped
    PoliczTermike();
    ASSERT_GT(SumaStratCiepla, 0);

    TermikaWlaczona = false;
    PoliczTermike();
    EXPECT_EQ(Odcinki[s].Twe, 80);
    EXPECT_EQ(Odcinki[s].Twy, 80);
    EXPECT_EQ(Odcinki[s].StrataW, 0);
    EXPECT_EQ(Odcinki[s].Tpow, 20);
    EXPECT_EQ(SumaStratCiepla, 0);
    EXPECT_EQ(SumaKondensatu, 0);
    EXPECT_EQ(DlugoscIzolacji, 0);

    TermikaWlaczona = true;
    Wezly.clear();
    PoliczTermike();
    EXPECT_EQ(SumaStratCiepla, 0);
}

}  // namespace
