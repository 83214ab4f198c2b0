// Segment length, circular and duct sizing with the neighbour rule, and roles.
#include "network/engine/catalogues.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/sizing.h"

#include "model_fixture.h"

#include <functional>

using namespace network;

namespace {

TEST(DobierzKanal_, LowestDuctThenNarrowestWidth)
{
    network::Model = TModelRV{};
    GestoscPlynu = 1.2;
    LepkoscPlynu = 1.81e-5;
    ChropowatoscK = 0.05;
    double A = -1, B = -1;
    ASSERT_TRUE(DobierzKanal(A, B, 4, 400, 1.5, 6, 1.0));
    EXPECT_EQ(A, 700);
    EXPECT_EQ(B, 250);

    EXPECT_TRUE(DobierzKanal(A, B, 4, 400, 1.5, 6, 0.0));   // no flow: the smallest duct
    EXPECT_EQ(A, 100);
    EXPECT_EQ(B, 100);

    EXPECT_FALSE(DobierzKanal(A, B, 4, 99, 1.5, 6, 1.0));
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 0);

    GestoscPlynu = 998.2;
    LepkoscPlynu = 0.001002;
    EXPECT_FALSE(DobierzKanal(A, B, 4, 400, 1.5, 6, 1.0));
    network::Model = TModelRV{};
}

// A line of plain nodes 0–1–2–…, 10 m apart, with water and the default limits.
class Dobor : public ModelFixture {
public:
    KontekstObliczen k;
    void SetUp() override
    {
        ModelFixture::SetUp();
        TrwaBalansowanie = false;
        k = KontekstObliczen{};
    }
    void TearDown() override
    {
        TrwaBalansowanie = false;
        ModelFixture::TearDown();
    }
    int Odc(double qM3h, double DNmm = 0)
    {
        if (Wezly.isEmpty()) Wezly.append(TWezelRV{});
        TWezelRV w;
        w.X = Wezly.last().X + 10;
        Wezly.append(w);
        TOdcinekRV o;
        o.W1 = Wezly.size() - 2;
        o.W2 = Wezly.size() - 1;
        o.DNmm = DNmm;
        o.Kier1do2 = true;
        o.Rola = roOdgalezienie;
        Odcinki.append(o);
        DopasujKontekst(k);
        k.q.last() = qM3h / 3600;
        return Odcinki.size() - 1;
    }
};

TEST_F(Dobor, CircularSizes)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(Dobor&)> ustaw;
        bool dobor;
        double dn;   // expected DN of the last segment
    };
    const Przypadek przypadki[] = {
        {"R limit alone", [](Dobor& t) { t.Odc(0.4); }, true, 20},
        {"beside a DN 100 main", [](Dobor& t) {
             t.Odc(10, 100);
             t.Odc(0.4);
         },
         true, 50},
        {"zero flow", [](Dobor& t) { t.Odc(0); }, true, 10},
        {"zero flow beside a DN 100 main", [](Dobor& t) {
             t.Odc(10, 100);
             t.Odc(0);
         },
         true, 50},
        {"both criteria off", [](Dobor& t) {
             KryteriumR = KryteriumPredkosci = false;
             t.Odc(10, 100);
             t.Odc(0.4);
         },
         true, 2000},
        {"both criteria off keep a series size", [](Dobor& t) {
             KryteriumR = KryteriumPredkosci = false;
             Odcinki[t.Odc(0.4)].DN = 65;
         },
         true, 65},
        {"no size meets the limits", [](Dobor& t) { t.Odc(1e6); }, true, 2000},
        {"a given size is kept", [](Dobor& t) { t.Odc(100, 15); }, true, 15},
        {"grown flow outside sizing passes", [](Dobor& t) { Odcinki[t.Odc(50)].DN = 20; }, false, 20},
        {"grown flow in a sizing pass", [](Dobor& t) { Odcinki[t.Odc(50)].DN = 20; }, true, 125},
        {"size outside the series is sized again", [](Dobor& t) { Odcinki[t.Odc(0.4)].DN = 21; }, false, 20},
        {"velocity limit", [](Dobor& t) {
             KryteriumR = false;
             t.Odc(10);   // DN 32 at 3.45 m/s is above 3 m/s (terminal branch)
             Odcinki[0].Rola = roPodejscie;
         },
         true, 40},
        {"velocity limit ignored while balancing", [](Dobor& t) {
             KryteriumR = false;
             TrwaBalansowanie = true;
             t.Odc(10);
         },
         true, 10},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SetUp();
        p.ustaw(*this);
        OporyOdcinkow(p.dobor, k);
        const TOdcinekRV& o = Odcinki.last();
        EXPECT_EQ(o.DN, p.dn);
        EXPECT_NEAR(o.Dh, SrednicaWewnetrzna(p.dn) / 1000, 1e-12);
        EXPECT_GT(o.Pole, 0);
    }
}

TEST_F(Dobor, LengthTypedOrDrawn)
{
    const int s = Odc(1, 50);
    OporyOdcinkow(false, k);
    EXPECT_DOUBLE_EQ(Odcinki[s].Dlug, 10);
    Odcinki[s].DlugoscReczna = 25;
    OporyOdcinkow(false, k);
    EXPECT_DOUBLE_EQ(Odcinki[s].Dlug, 25);
    Odcinki[s].DlugoscReczna = 0;
    Odcinki[s].W2 = 99;   // a broken end: no length, but a size
    OporyOdcinkow(true, k);
    EXPECT_EQ(Odcinki[s].Dlug, 0);
    EXPECT_EQ(Odcinki[s].DN, 50);
}

TEST_F(Dobor, Ducts)
{
    GestoscPlynu = 1.2;
    LepkoscPlynu = 1.81e-5;
    RMaks = 1.5;
    VMagistrali = 6;
    const int s = Odc(3600);
    Odcinki[s].Ksztalt = ksProstokatny;
    Odcinki[s].Rola = roMagistrala;

    OporyOdcinkow(false, k);   // not a sizing pass: no sides, no section
    EXPECT_EQ(Odcinki[s].Amm, 0);
    EXPECT_EQ(k.R[s], 1e12);

    OporyOdcinkow(true, k);
    EXPECT_EQ(Odcinki[s].Amm, 700);
    EXPECT_EQ(Odcinki[s].Bmm, 250);
    EXPECT_TRUE(Odcinki[s].AutoKanal);
    EXPECT_NEAR(Odcinki[s].DN, 2 * 700.0 * 250 / 950, 1e-9);
    EXPECT_NEAR(Odcinki[s].Pole, 0.175, 1e-12);

    // An automatic duct is sized again with the next flow; given sides are not.
    k.q[s] = 0;
    OporyOdcinkow(true, k);
    EXPECT_EQ(Odcinki[s].Amm, 100);
    Odcinki[s].AutoKanal = false;
    k.q[s] = 1;
    OporyOdcinkow(true, k);
    EXPECT_EQ(Odcinki[s].Amm, 100);

    // A height limit below the smallest side: the 2000 × limit fallback.
    Odcinki[s].Amm = Odcinki[s].Bmm = 0;
    HMaks = 80;
    OporyOdcinkow(true, k);
    EXPECT_EQ(Odcinki[s].Amm, 2000);
    EXPECT_EQ(Odcinki[s].Bmm, 80);
    EXPECT_TRUE(Odcinki[s].AutoKanal);

    // Both criteria off: the same fallback, AutoKanal untouched.
    KryteriumR = KryteriumPredkosci = false;
    Odcinki[s].Amm = 0;
    Odcinki[s].AutoKanal = false;
    HMaks = 5000;
    OporyOdcinkow(true, k);
    EXPECT_EQ(Odcinki[s].Amm, 2000);
    EXPECT_EQ(Odcinki[s].Bmm, 2000);
    EXPECT_FALSE(Odcinki[s].AutoKanal);
}

TEST_F(Dobor, NeighbourSizeIsTheLargestFlowAtEitherEnd)
{
    // 0 –a– 1 –s– 2 –b– 3, and c also at node 1: s looks at a, c (node 1) then b.
    const int a = Odc(5, 80), s = Odc(1), b = Odc(9, 65);
    TOdcinekRV c;
    c.W1 = 1;
    c.W2 = 3;
    Odcinki.append(c);
    DopasujKontekst(k);
    k.q.last() = -9.0 / 3600;   // as much flow as b, the other way: the first of equals wins
    Odcinki[a].DN = 80;
    Odcinki[b].DN = 65;
    Odcinki.last().DN = 50;
    EXPECT_EQ(RozmiarSasiadaGlownego(s, k), 50);
    Odcinki.last().DN = 0;   // unsized neighbours do not count
    EXPECT_EQ(RozmiarSasiadaGlownego(s, k), 65);
    EXPECT_EQ(RozmiarSasiadaGlownego(42, k), 0);
    EXPECT_EQ(RozmiarSasiadaGlownego(s, KontekstObliczen{}), 80);   // no flows known: the first sized one
}

class Role : public ModelFixture {
public:
    int Wezel(TRodzajWezla r)
    {
        TWezelRV w;
        w.Rodzaj = r;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
    int Odc(int a, int b, double Q)
    {
        TOdcinekRV o;
        o.W1 = a;
        o.W2 = b;
        o.Q = Q;
        o.Rola = roMagistrala;
        Odcinki.append(o);
        return Odcinki.size() - 1;
    }
};

TEST_F(Role, MainFollowsTheLargestFlowsFromTheSource)
{
    // source 0 – 1 – outlet 2; 1 – 3 – sprinkler 4; 1 – 5 (hand role); 3 – 6.
    const int zr = Wezel(rwZrodlo), w1 = Wezel(rwWezel), odp = Wezel(rwOdplyw), w3 = Wezel(rwWezel),
              tr = Wezel(rwTryskacz), w5 = Wezel(rwWezel), w6 = Wezel(rwWezel);
    const int s0 = Odc(zr, w1, 10), s1 = Odc(w1, odp, 3), s2 = Odc(w3, w1, -7), s3 = Odc(w3, tr, 6),
              s4 = Odc(w1, w5, 0), s5 = Odc(w3, w6, 1);
    Odcinki[s4].RolaReczna = true;
    Odcinki[s4].Rola = roPodejscie;
    UstalRoleOdcinkow();
    EXPECT_EQ(Odcinki[s0].Rola, roMagistrala);
    EXPECT_EQ(Odcinki[s1].Rola, roPodejscie);
    EXPECT_EQ(Odcinki[s2].Rola, roMagistrala);   // |Q| counts, drawn direction does not
    EXPECT_EQ(Odcinki[s3].Rola, roPodejscie);    // on the route but at a sprinkler
    EXPECT_EQ(Odcinki[s4].Rola, roPodejscie);
    EXPECT_EQ(Odcinki[s5].Rola, roOdgalezienie);

    // Hand roles stay even on the route.
    Odcinki[s0].RolaReczna = true;
    Odcinki[s0].Rola = roOdgalezienie;
    UstalRoleOdcinkow();
    EXPECT_EQ(Odcinki[s0].Rola, roOdgalezienie);
    Odcinki[s0].RolaReczna = false;

    // Without flows the size decides: the route takes the larger pipe toward node 5.
    for (TOdcinekRV& o : Odcinki) o.Q = 0;
    Odcinki[s1].DNmm = 50;
    Odcinki[s2].DNmm = 40;
    Odcinki[s4].RolaReczna = false;
    Odcinki[s4].DNmm = 80;
    UstalRoleOdcinkow();
    EXPECT_EQ(Odcinki[s4].Rola, roMagistrala);
    EXPECT_EQ(Odcinki[s2].Rola, roOdgalezienie);

    // No source: no main at all.
    Wezly[zr].Rodzaj = rwWezel;
    UstalRoleOdcinkow();
    EXPECT_EQ(Odcinki[s0].Rola, roOdgalezienie);
    EXPECT_EQ(Odcinki[s4].Rola, roOdgalezienie);
}

TEST_F(Role, RingAndBrokenSegmentsEndTheRoute)
{
    const int zr = Wezel(rwZrodlo), a = Wezel(rwWezel), b = Wezel(rwWezel);
    Odc(zr, a, 5);
    Odc(a, b, 5);
    Odc(b, zr, 5);
    const int zly = Odc(b, 77, 1);
    UstalRoleOdcinkow();   // walks the ring once and stops at the source
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Odcinki[j].Rola, roMagistrala);
    EXPECT_EQ(Odcinki[zly].Rola, roOdgalezienie);
    Odcinki[zly].Q = 50;   // the broken segment now wins at node b: the route ends there
    UstalRoleOdcinkow();
    EXPECT_EQ(Odcinki[zly].Rola, roMagistrala);
    EXPECT_EQ(Odcinki[2].Rola, roOdgalezienie);
}

}  // namespace
