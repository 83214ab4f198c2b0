// Friction factor, segment resistance and head offset, loss coefficients from the
// drawing's geometry, and the loss breakdown written after a solve.
#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/sizing.h"

#include "model_fixture.h"

#include <cmath>
#include <functional>

using namespace network;

namespace {

constexpr double g = 9.80665;

TEST(LambdaColebrook_, LaminarExactTurbulentIteratedBadInputZero)
{
    EXPECT_EQ(LambdaColebrook(0.1, 5e-5, 1000), 0.064);
    EXPECT_EQ(LambdaColebrook(0.1, 5e-5, 0), 0.0);
    EXPECT_EQ(LambdaColebrook(0.1, 5e-5, -5), 0.0);
    EXPECT_EQ(LambdaColebrook(0.1, 5e-5, std::nan("")), 0.0);
    EXPECT_TRUE(std::isfinite(LambdaColebrook(0.0, 5e-5, 1e5)));

    // At 2300 the turbulent law already holds: the result solves Colebrook, not 64/Re.
    const double l = LambdaColebrook(0.1, 5e-5, 2300);
    EXPECT_GT(std::fabs(l - 64.0 / 2300), 0.01);
    const double m = -2 * std::log10(2.51 / (2300 * std::sqrt(l)) + 5e-5 / (3.7 * 0.1));
    EXPECT_NEAR(1 / (m * m), l, 1e-9);
}

TEST(LambdaColebrook_, SmoothPipeSettlesAndReturnsThePreviousIterate)
{
    const double D = 0.1, k = 0.0005e-3, Re = 1e5;
    double lam = 0.02, poprzednia = -1;
    int krokow = 0;
    for (; krokow < 60; ++krokow) {
        const double m = -2 * std::log10(2.51 / (Re * std::sqrt(lam)) + k / (3.7 * D));
        const double nowa = 1 / (m * m);
        if (std::fabs(nowa - lam) < 1e-10) {
            poprzednia = lam;
            break;
        }
        lam = nowa;
    }
    ASSERT_LT(krokow, 60);
    EXPECT_EQ(LambdaColebrook(D, k, Re), poprzednia);
    EXPECT_NEAR(poprzednia, 0.018, 0.001);
}

// Two plain nodes 10 m apart joined by one DN 100 pipe.
class Opory : public ModelFixture {
public:
    KontekstObliczen k;
    void SetUp() override
    {
        ModelFixture::SetUp();
        k = KontekstObliczen{};
        TrwaBalansowanie = false;
        Wezly.resize(2);
        Wezly[1].X = 10;
        TOdcinekRV o;
        o.W1 = 0;
        o.W2 = 1;
        o.DNmm = 100;
        o.Kier1do2 = true;
        Odcinki.append(o);
        DopasujKontekst(k);
        k.q[0] = 10.0 / 3600;
    }
    TArmaturaRV& Arm(std::uint8_t typ, double wartosc)
    {
        TOdcinekRV& o = Odcinki[0];
        TArmaturaRV& a = o.Arm[o.IleArm++];
        a.TypStraty = typ;
        a.Wartosc = wartosc;
        return a;
    }
    double Tarcie() const
    {
        const TOdcinekRV& o = Odcinki[0];
        return o.Lam * o.Dlug / o.Dh / (o.Pole * o.Pole * 2 * g);
    }
};

TEST_F(Opory, ResistanceAndHeadOffsetOfOneSegment)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(Opory&)> ustaw;
        std::function<void(Opory&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"no usable section", [](Opory&) { Odcinki[0].Ksztalt = ksProstokatny; },
         [](Opory& t) { EXPECT_EQ(t.k.R[0], 1e12); }},
        {"bare straight pipe", [](Opory&) {},
         [](Opory& t) {
             EXPECT_EQ(Odcinki[0].ZetaSuma, 0);
             EXPECT_NEAR(Odcinki[0].Dlug, 10, 1e-12);
             EXPECT_NEAR(t.k.R[0], t.Tarcie(), 1e-9 * t.k.R[0]);
             EXPECT_EQ(t.k.hp[0], 0);
         }},
        {"outlet without its own zeta", [](Opory&) { Wezly[1].Rodzaj = rwOdplyw; },
         [](Opory& t) {
             const TOdcinekRV& o = Odcinki[0];
             EXPECT_EQ(o.ZetaSuma, 1);
             EXPECT_NEAR(t.k.R[0], t.Tarcie() + 1 / (o.Pole * o.Pole * 2 * g), 1e-9 * t.k.R[0]);
         }},
        {"elbows, valve and zeta fitting", [](Opory& t) {
             Odcinki[0].KolankaDod = 2;
             Odcinki[0].Zawor = zwRegulacyjny;
             Odcinki[0].ZetaZaworu = 3;
             t.Arm(0, 0.5);
         },
         [](Opory&) { EXPECT_DOUBLE_EQ(Odcinki[0].ZetaSuma, 4.5); }},
        {"kvs 10 at 10 m3/h", [](Opory& t) { t.Arm(1, 10); },
         [](Opory& t) {
             const double head = (t.k.R[0] - t.Tarcie()) * t.k.q[0] * t.k.q[0];
             EXPECT_NEAR(head, 100000 / (1000 * g), 1e-6);   // 1 bar at ρ 1000, whatever ρ
             WynikiStratOdcinka(0, t.k.q[0]);
             EXPECT_NEAR(Odcinki[0].DpArm, 100000 * GestoscPlynu / 1000, 1e-6);
         }},
        {"kvs 10 at 10 m3/h in air", [](Opory& t) {
             GestoscPlynu = 1.2;
             LepkoscPlynu = 1.8e-5;
             t.Arm(1, 10);
         },
         [](Opory& t) {
             EXPECT_NEAR((t.k.R[0] - t.Tarcie()) * t.k.q[0] * t.k.q[0], 100000 / (1000 * g), 1e-6);
             WynikiStratOdcinka(0, t.k.q[0]);
             EXPECT_NEAR(Odcinki[0].DpArm, 120, 1e-9);
         }},
        {"+5000 Pa against a W2 to W1 flow", [](Opory& t) {
             t.Arm(2, 5000);
             t.k.Znak[0] = -1;
         },
         [](Opory& t) { EXPECT_NEAR(t.k.hp[0], -5000 / (GestoscPlynu * g), 1e-12); }},
        {"+5000 Pa with a W1 to W2 flow", [](Opory& t) { t.Arm(2, 5000); },
         [](Opory& t) { EXPECT_NEAR(t.k.hp[0], 5000 / (GestoscPlynu * g), 1e-12); }},
        {"-5000 Pa pushes W1 to W2 whatever the flow", [](Opory& t) {
             t.Arm(2, -5000);
             t.k.Znak[0] = -1;
         },
         [](Opory& t) { EXPECT_NEAR(t.k.hp[0], -5000 / (GestoscPlynu * g), 1e-12); }},
        {"machine curve", [](Opory& t) {
             TArmaturaRV& a = t.Arm(2, 0);
             a.Krzywa = true;
             a.A = 50000;
             a.B = 100;
         },
         [](Opory& t) {
             const double rhoG = GestoscPlynu * g;
             EXPECT_NEAR(t.k.hp[0], -50000 / rhoG, 1e-12);
             EXPECT_NEAR(t.k.R[0] - t.Tarcie(), 100 * 1.296e7 / rhoG, 1e-6);
             WynikiStratOdcinka(0, t.k.q[0]);
             EXPECT_NEAR(Odcinki[0].Arm[0].Wartosc, -40000, 1e-6);
             EXPECT_NEAR(Odcinki[0].DpArm, -40000, 1e-6);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SetUp();
        p.ustaw(*this);
        OporyOdcinkow(false, k);
        p.sprawdz(*this);
    }
}

TEST_F(Opory, ResultLossesOfASegment)
{
    Odcinki[0].Zawor = zwOdcinajacy;
    Odcinki[0].ZetaZaworu = 2;
    Odcinki[0].KolankaDod = 2;
    Wezly[1].Z = 3;
    OporyOdcinkow(false, k);
    WynikiStratOdcinka(0, -k.q[0]);   // the sign of the flow does not matter to the sizes
    const TOdcinekRV& o = Odcinki[0];
    const double dyn = GestoscPlynu * o.V * o.V / 2;
    EXPECT_NEAR(o.Q, 10, 1e-12);
    EXPECT_NEAR(o.DpZawor, 2 * dyn, 1e-9);
    EXPECT_NEAR(o.DpMiejsc, 1 * dyn, 1e-9);
    EXPECT_NEAR(o.DpLin, o.Lam / o.Dh * dyn * o.Dlug, 1e-9);
    EXPECT_NEAR(o.DpHydro, 3 * GestoscPlynu * g, 1e-9);   // climbs along W1 → W2
    EXPECT_NEAR(o.DpRazem, o.DpLin + o.DpMiejsc + o.DpZawor, 1e-9);

    // No section: no velocity, no friction, and nothing that is not a number.
    Odcinki[0].Ksztalt = ksProstokatny;
    OporyOdcinkow(false, k);
    WynikiStratOdcinka(0, k.q[0]);
    EXPECT_EQ(Odcinki[0].V, 0);
    EXPECT_EQ(Odcinki[0].Rjed, 0);
    EXPECT_TRUE(std::isfinite(Odcinki[0].Lam));
    WynikiStratOdcinka(5, 1);   // outside the table: nothing happens
}

// Drawing of straight pipes in the X–Y plane; each row names its segments by end points.
class Geometria : public ModelFixture {
public:
    KontekstObliczen k;
    int Wezel(double x, double y)
    {
        TWezelRV w;
        w.X = x;
        w.Y = y;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
    int Odc(int a, int b, double pole = 0.01)
    {
        TOdcinekRV o;
        o.W1 = a;
        o.W2 = b;
        o.Kier1do2 = true;
        o.Pole = pole;
        Odcinki.append(o);
        return Odcinki.size() - 1;
    }
};

TEST_F(Geometria, ElbowsTeesAndReductionsGoToTheOutgoingSegment)
{
    struct Oczekiwane {
        int s;
        int kolanka;
        double trojnik, redukcja;
    };
    struct Przypadek {
        const char* nazwa;
        std::function<void(Geometria&)> rysuj;
        std::vector<Oczekiwane> wynik;
    };
    const Przypadek przypadki[] = {
        {"90 degree bend", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(10, 10);
             t.Odc(a, b);
             t.Odc(b, c);
         },
         {{0, 0, 0, 0}, {1, 1, 0, 0}}},
        {"straight run", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(20, 0);
             t.Odc(a, b);
             t.Odc(c, b);   // drawn against the flow
             Odcinki[1].Kier1do2 = false;
         },
         {{1, 0, 0, 0}}},
        {"tee", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(20, 0), d = t.Wezel(10, 5);
             t.Odc(a, b);
             t.Odc(b, c);
             t.Odc(b, d);
         },
         {{0, 0, 0, 0}, {1, 0, 0.3, 0}, {2, 0, 1.5, 0}}},
        {"two inflows, one outflow", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(10, 5), d = t.Wezel(20, 0);
             t.Odc(a, b);
             t.Odc(c, b);
             t.Odc(b, d);
         },
         {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}}},
        {"expansion 0.01 to 0.02", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(20, 0);
             t.Odc(a, b, 0.01);
             t.Odc(b, c, 0.02);
         },
         {{1, 0, 0, 1.0}}},
        {"contraction 0.02 to 0.01", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(20, 0);
             t.Odc(a, b, 0.02);
             t.Odc(b, c, 0.01);
         },
         {{1, 0, 0, 0.25}}},
        {"areas within 1 %", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(10, 0), c = t.Wezel(20, 0);
             t.Odc(a, b, 0.01);
             t.Odc(b, c, 0.0100999);
         },
         {{1, 0, 0, 0}}},
        {"zero-length inflow and a broken segment", [](Geometria& t) {
             const int a = t.Wezel(0, 0), b = t.Wezel(0, 0), c = t.Wezel(0, 10);
             t.Odc(a, b);
             t.Odc(b, c);
             t.Odc(c, 42);
         },
         {{1, 0, 0, 0}, {2, 0, 0, 0}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Model = TModelRV{};
        k = KontekstObliczen{};
        p.rysuj(*this);
        Odcinki[0].KolankaAuto = 7;   // stale values are cleared
        ZetaZGeometrii(k);
        if (p.wynik.front().s != 0) {
            EXPECT_EQ(Odcinki[0].KolankaAuto, 0);
        }
        for (const Oczekiwane& o : p.wynik) {
            EXPECT_EQ(Odcinki[o.s].KolankaAuto, o.kolanka) << "segment " << o.s;
            EXPECT_DOUBLE_EQ(Odcinki[o.s].TrojnikZeta, o.trojnik) << "segment " << o.s;
            EXPECT_NEAR(Odcinki[o.s].RedukcjaZeta, o.redukcja, 1e-12) << "segment " << o.s;
        }
    }
}

TEST_F(Geometria, ADrawnBendCountsHalfInTheResistance)
{
    const int a = Wezel(0, 0), b = Wezel(10, 0), c = Wezel(10, 10);
    Odc(a, b);
    Odc(b, c);
    Odcinki[0].DNmm = Odcinki[1].DNmm = 50;
    OporyOdcinkow(false, k);
    ZetaZGeometrii(k);
    OporyOdcinkow(false, k);
    EXPECT_EQ(Odcinki[0].ZetaSuma, 0);
    EXPECT_EQ(Odcinki[1].ZetaSuma, 0.5);
}

}  // namespace

namespace {

TEST_F(Opory, BadInputGivesFallbacksNotGarbage)
{
    KontekstObliczen pusty;                 // never shaped: the routines shape it
    Odcinki[0].IleArm = 12;                 // more slots than exist
    Odcinki[0].Arm[0].TypStraty = 2;
    Odcinki[0].Arm[0].Wartosc = 1000;
    TOdcinekRV zly;
    zly.W1 = -3;
    zly.W2 = 40;
    zly.Ksztalt = ksProstokatny;
    zly.Amm = std::nan("");
    zly.Bmm = 200;
    Odcinki.append(zly);
    GestoscPlynu = 0;
    LepkoscPlynu = 0;
    OporyOdcinkow(true, pusty);
    ZetaZGeometrii(pusty);
    ASSERT_EQ(pusty.R.size(), 2);
    EXPECT_TRUE(std::isfinite(pusty.R[0]));
    EXPECT_GE(pusty.R[0], 1e-6);
    EXPECT_TRUE(std::isfinite(pusty.hp[0]));
    EXPECT_EQ(Odcinki[1].Dlug, 0);
    EXPECT_GT(Odcinki[1].Pole, 0);          // sized in this pass from the fallback duct
    EXPECT_EQ(WezelPoczatkowyPrzeplywu(7), -1);
    double x, y, z;
    EXPECT_FALSE(KierunekOdcinka(1, 40, x, y, z));
    WynikiStratOdcinka(1, 0);
    EXPECT_EQ(Odcinki[1].DpHydro, 0);
}

}  // namespace
