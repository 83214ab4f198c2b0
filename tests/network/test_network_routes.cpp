// Routes through the drawing, the pressure profile along one, and the chart's default route.
#include "network/engine/model.h"
#include "network/engine/routes.h"

#include "model_fixture.h"

using namespace network;

namespace {

class Trasy : public ModelFixture {
public:
    static int Wezel(double x, double y, TRodzajWezla r = rwWezel)
    {
        TWezelRV w;
        w.X = x;
        w.Y = y;
        w.Rodzaj = r;
        w.Numer = Wezly.size() + 1;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
    static void Rura(int a, int b, double dlug)
    {
        TOdcinekRV o;
        o.W1 = a;
        o.W2 = b;
        o.Dlug = dlug;
        Odcinki.append(o);
    }
};

TEST_F(Trasy, FewestSegmentsNotShortestLength)
{
    // Ring 0-1-2-3-4-0: from 0 to 2 one side has two long segments, the other three short ones.
    for (int i = 0; i < 5; ++i) Wezel(i, 0);
    Rura(0, 1, 100);
    Rura(1, 2, 100);
    Rura(2, 3, 1);
    Rura(3, 4, 1);
    Rura(4, 0, 1);
    QVector<int> t;
    EXPECT_TRUE(ZnajdzTrase(0, 2, t));
    EXPECT_EQ(t, (QVector<int>{0, 1}));
    EXPECT_TRUE(ZnajdzTrase(2, 0, t));
    EXPECT_EQ(t, (QVector<int>{1, 0}));
    // Opposite corners of a square: both sides have two segments; the first in table order wins.
    const int a = Wezel(0, 10), b = Wezel(1, 10), c1 = Wezel(1, 11), d1 = Wezel(0, 11);
    Rura(a, d1, 1);
    Rura(d1, c1, 1);
    Rura(a, b, 1);
    Rura(b, c1, 1);
    EXPECT_TRUE(ZnajdzTrase(a, c1, t));
    EXPECT_EQ(t, (QVector<int>{5, 6}));
    EXPECT_FALSE(ZnajdzTrase(3, 3, t));
    EXPECT_TRUE(t.isEmpty());
    EXPECT_FALSE(ZnajdzTrase(0, 9, t));
    Wezel(50, 50);    // unreachable
    EXPECT_FALSE(ZnajdzTrase(0, Wezly.size() - 1, t));
    QVector<double> x, s, d, c;
    QStringList e;
    EXPECT_EQ(ProfilCisnienTrasy(3, 3, x, s, d, c, e), 0);
    EXPECT_TRUE(x.isEmpty());
}

TEST_F(Trasy, ProfileHasTwoPointsPerSegment)
{
    for (int i = 0; i < 4; ++i) Wezel(i, 0);
    Rura(0, 1, 2);
    Rura(2, 1, 3);    // drawn backwards: the walk still goes 1 → 2
    Rura(2, 3, 5);
    Odcinki[0].V = 1;
    Odcinki[1].V = 2;
    Odcinki[2].V = 1;
    for (int i = 0; i < 4; ++i) Wezly[i].H = 10 - i;
    QVector<double> x, s, d, c;
    QStringList e;
    ASSERT_EQ(ProfilCisnienTrasy(0, 3, x, s, d, c, e), 6);
    EXPECT_EQ(x, (QVector<double>{0, 2, 2, 5, 5, 10}));
    EXPECT_EQ(e, (QStringList{"1", "2", "2", "3", "3", "4"}));
    const double r = GestoscPlynu;
    EXPECT_EQ(d, (QVector<double>{r / 2, r / 2, 2 * r, 2 * r, r / 2, r / 2}));
    EXPECT_DOUBLE_EQ(s[1], CisnienieWezla(1));
    EXPECT_DOUBLE_EQ(s[2], s[1]);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(c[i], s[i] + d[i]);
}

TEST_F(Trasy, DefaultRoute)
{
    Wezel(0, 0, rwOdplyw);
    Wezel(1, 0, rwZrodlo);
    Wezel(2, 0, rwOdplyw);
    Wezel(3, 0);
    int od, doW;
    DomyslnaTrasa(od, doW);
    EXPECT_EQ(od, 1);
    EXPECT_EQ(doW, 2);        // the last receiver other than the source

    TSciezkaRV a, b;
    a.Lisc = 0;
    a.DpPa = 500;
    b.Lisc = 2;
    b.DpPa = 300;
    b.DpHydroPa = 200;        // equal total: the first one stays
    Sciezki = {a, b};
    DomyslnaTrasa(od, doW);
    EXPECT_EQ(doW, 0);

    Sciezki.clear();
    for (TWezelRV& w : Wezly) w.Rodzaj = rwWezel;
    DomyslnaTrasa(od, doW);
    EXPECT_EQ(od, 0);         // no source: node 0
    EXPECT_EQ(doW, 3);        // no receiver: the last node
}

TEST_F(Trasy, SegmentOnARoute)
{
    // 0 - 1 - 2 with a side branch 1 - 3 and an island 4 - 5.
    for (int i = 0; i < 6; ++i) Wezel(i, 0);
    Rura(0, 1, 1);
    Rura(1, 2, 1);
    Rura(1, 3, 1);
    Rura(4, 5, 1);
    struct {
        int a, b, s;
        bool na;
    } przypadki[] = {{0, 2, 0, true}, {2, 0, 1, true}, {0, 2, 2, false}, {0, 3, 2, true},
                     {0, 5, 3, false}, {1, 1, 0, false}, {0, 2, 9, false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyOdcinekNaTrasie(p.a, p.b, p.s), p.na) << p.a << "→" << p.b << " via " << p.s;
}

}  // namespace
