// Catalogues: series and clamps, kind fallbacks, node presets and palette drops,
// sprinkler tables and the editor's fluid list.
#include "network/engine/catalogues.h"

#include "network/calculator/fluids_table.h"
#include "model_fixture.h"

using namespace network;

namespace {

class Catalogues : public ModelFixture {
protected:
    int NowyWezel(double przeplyw = 0, TRodzajWezla r = rwWezel)
    {
        TWezelRV w;
        w.Przeplyw = przeplyw;
        w.Rodzaj = r;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
};

TEST_F(Catalogues, SizeSeriesByModeWithTheIndexLimited)
{
    struct Row { int mode; int index; double size; };
    const Row rows[] = {{0, 0, 10}, {1, 0, 12}, {2, 0, 12}, {0, 40, 2000}, {1, 40, 630}, {0, -5, 10}, {0, 9, 100}};
    for (const Row& r : rows) {
        TrybSzeregu = r.mode;
        EXPECT_DOUBLE_EQ(RozmiarZSzeregu(r.index), r.size) << r.mode << " " << r.index;
    }
    EXPECT_EQ(LiczbaRozmiarow(), 29);
}

TEST_F(Catalogues, InnerDiameterByMode)
{
    struct Row { int mode; double wall; double sdr; double size; double inner; };
    const Row rows[] = {
        {1, 2, 11, 110, 106}, {2, 2, 11, 110, 90}, {0, 2, 11, 110, 110}, {1, 60, 11, 110, 0.5},
        {1, -3, 11, 110, 110}, {2, 2, 1, 100, 20},   // SDR below 2.5 counts as 2.5
    };
    for (const Row& r : rows) {
        TrybSzeregu = r.mode;
        GruboscScianki = r.wall;
        SDR = r.sdr;
        EXPECT_NEAR(SrednicaWewnetrzna(r.size), r.inner, 1e-9) << r.mode << " " << r.wall;
    }
    TrybSzeregu = 1;
    EXPECT_TRUE(CzyRozmiarWSzeregu(110.005));
    EXPECT_FALSE(CzyRozmiarWSzeregu(100));
}

TEST_F(Catalogues, MaterialsAndTheirFallbacks)
{
    EXPECT_EQ(LiczbaMaterialow(), 12);
    EXPECT_EQ(NazwaMaterialu(4), "Miedź, mosiądz");
    EXPECT_DOUBLE_EQ(ChropowatoscMaterialu(4), 0.0015);
    EXPECT_DOUBLE_EQ(ChropowatoscMaterialu(11), -1);
    EXPECT_DOUBLE_EQ(ChropowatoscMaterialu(12), -1);
    EXPECT_TRUE(NazwaMaterialu(12).isEmpty());
    English();
    EXPECT_EQ(NazwaMaterialu(0), "Steel, black (new)");
}

TEST_F(Catalogues, KindTextsLossesAndFallbacks)
{
    EXPECT_EQ(NazwaArm(119), "?");
    EXPECT_EQ(SymbolArm(119), "?");
    std::uint8_t typ = 9;
    double w = 0;
    DomyslnaStrataArm(119, typ, w);
    EXPECT_EQ(typ, 0);
    EXPECT_DOUBLE_EQ(w, 0.5);
    DomyslnaStrataArm(arPompaJockey, typ, w);
    EXPECT_EQ(typ, 2);
    EXPECT_DOUBLE_EQ(w, -900000);
    DomyslnaStrataArm(arHydrantPodz, typ, w);
    EXPECT_EQ(typ, 1);
    EXPECT_DOUBLE_EQ(w, 120);
    DomyslnaStrataArm(arWodomierz, typ, w);
    EXPECT_EQ(typ, 0);
    EXPECT_DOUBLE_EQ(w, 10);
    DomyslnaStrataArm(arManometr, typ, w);
    EXPECT_DOUBLE_EQ(w, 0);
    EXPECT_EQ(NazwaArm(arDysza), "Dysza / zraszacz");
    EXPECT_EQ(SymbolArm(arZbiornik), "ZB.");
    English();
    EXPECT_EQ(NazwaArm(arZasuwaOSY), "OS&&Y gate valve");
}

TEST_F(Catalogues, CategoriesAndKindClasses)
{
    EXPECT_EQ(KategorieArm(arZawKulowy), 0b111101);
    EXPECT_EQ(KategorieArm(arWentylator), 0b10);
    EXPECT_EQ(KategorieArm(arCentrala), 0b10);
    EXPECT_EQ(KategorieArm(arDysza), 0b1100);
    EXPECT_EQ(KategorieArm(arWodociag), 0b1000101);
    EXPECT_EQ(KategorieArm(arGrzejnik), 0b1);
    EXPECT_EQ(KategorieArm(200), 0b1);
    EXPECT_EQ(NazwaKategoriiArm(9), "Sieci zewn.");
    EXPECT_TRUE(CzyMaszyna(arSprezarka));
    EXPECT_FALSE(CzyMaszyna(arPompaPoz));
    EXPECT_TRUE(CzyArmPowietrzna(arNawilzaczP));
    EXPECT_FALSE(CzyArmPowietrzna(arSprezarka));
    EXPECT_TRUE(CzyGlowicaTryskacza(arTryskaczDoszcz));
    EXPECT_TRUE(CzyArmNaWezle(arGrzejnik));
    EXPECT_TRUE(CzyArmNaWezle(arKociol));
    EXPECT_FALSE(CzyArmNaWezle(arPompa));   // a machine goes into a segment
    EXPECT_FALSE(CzyArmNaWezle(arZawKulowy));
}

TEST_F(Catalogues, RadiatorPresetKeepsAFlowOfItsOwn)
{
    const int a = NowyWezel(0.5), b = NowyWezel(0.3);
    UstawTypOdbiornikaWezla(a, toGrzejnik);
    UstawTypOdbiornikaWezla(b, toGrzejnik);
    EXPECT_DOUBLE_EQ(Wezly[a].Przeplyw, 0.1);
    EXPECT_DOUBLE_EQ(Wezly[b].Przeplyw, 0.3);
    for (int i : {a, b}) {
        EXPECT_EQ(Wezly[i].Rodzaj, rwOdplyw);
        EXPECT_TRUE(Wezly[i].RolaReczna);
        EXPECT_TRUE(Wezly[i].Charakt);
        EXPECT_DOUBLE_EQ(Wezly[i].QKat, 0.1);
        EXPECT_DOUBLE_EQ(Wezly[i].DpKat, 10000);
        EXPECT_FALSE(Wezly[i].PwlZadane);
        EXPECT_TRUE(Wezly[i].ZetaZadana);
    }
}

TEST_F(Catalogues, FixedAndKeptFlowPresets)
{
    const int h = NowyWezel(1.7), x = NowyWezel(0);
    UstawTypOdbiornikaWezla(h, toHydrantW52);
    EXPECT_DOUBLE_EQ(Wezly[h].Przeplyw, 9);
    EXPECT_DOUBLE_EQ(Wezly[h].Pwl, 200000);
    EXPECT_TRUE(Wezly[h].PwlZadane);
    UstawTypOdbiornikaWezla(x, toWyrzutnia);
    EXPECT_DOUBLE_EQ(Wezly[x].Przeplyw, 0.5);
    EXPECT_DOUBLE_EQ(Wezly[x].Zeta, 1.5);
    EXPECT_TRUE(Wezly[x].PwlZadane);
    EXPECT_DOUBLE_EQ(Wezly[x].Pwl, 0);
    UstawTypOdbiornikaWezla(x, 40);   // unknown type: only the role and the type change
    EXPECT_EQ(Wezly[x].TypOdb, 40);
    EXPECT_DOUBLE_EQ(Wezly[x].Zeta, 1.5);
    UstawTypOdbiornikaWezla(99, toGrzejnik);   // invalid node: nothing
}

// The preset of every receiver type, applied to a node with a flow of its own
// (0.3) and to one with the default flow (0.5).
TEST_F(Catalogues, EveryReceiverTypePreset)
{
    constexpr double kWlasny = -1;   // the node's own flow stays, else the value
    constexpr double kZostaw = -2;   // the flow is left as it is
    struct Row {
        int t;
        double q, qBezWlasnego;      // flow with own flow 0.3, flow from 0.5
        bool pZadane;
        double p;
        double zeta;                 // given ζ; -1 = not given (1.0 used)
        double qKat, dpKat;          // 0, 0 = no characteristic
    };
    const Row rows[] = {
        {toOgolny, kZostaw, kZostaw, false, 0, -1, 0, 0},
        {toHydrantW25, 3.6, 3.6, true, 200000, 0, 0, 0},
        {toHydrantW33, 5.4, 5.4, true, 200000, 0, 0, 0},
        {toHydrantW52, 9, 9, true, 200000, 0, 0, 0},
        {toHydrantZ80, 36, 36, true, 200000, 0, 0, 0},
        {toHydrantZ100, 54, 54, true, 200000, 0, 0, 0},
        {toPunktCzerpalny, 0.25, 0.25, true, 100000, 0, 0, 0},
        {toGrzejnik, kWlasny, 0.1, false, 0, 0, 0.1, 10000},
        {toWymiennik, kWlasny, 2, false, 0, 0, 2, 20000},
        {toNawiewnik, kWlasny, 150, false, 0, 0, 150, 30},
        {toKratka, kWlasny, 200, false, 0, 0, 200, 15},
        {toWyrzutnia, kZostaw, kZostaw, true, 0, 1.5, 0, 0},
        {toNarzedziePneum, kWlasny, 30, true, 600000, 0, 0, 0},
        {toUrzadzenieGazowe, kWlasny, 2.6, true, 1750, 0, 0, 0},
        {toOdbiornikPary, kWlasny, 60, true, 300000, 0, 0, 0},
        {toZbiornik, kZostaw, kZostaw, true, 0, 1.0, 0, 0},
        {toDysza, 3, 3, false, 0, 0, 3, 300000},
    };
    for (const Row& r : rows) {
        for (double przed : {0.3, 0.5}) {
            TWezelRV w;
            w.Przeplyw = przed;
            w.Pwl = 123;
            w.PwlZadane = true;
            w.Zeta = 7;
            w.ZetaZadana = true;
            ZastosujTypOdbiornika(w, r.t);
            const double q = przed == 0.3 ? r.q : r.qBezWlasnego;
            EXPECT_DOUBLE_EQ(w.Przeplyw, q < 0 ? przed : q) << r.t << " " << przed;
            EXPECT_EQ(w.Rodzaj, rwOdplyw);
            EXPECT_EQ(w.TypOdb, r.t);
            EXPECT_EQ(w.PwlZadane, r.pZadane) << r.t;
            EXPECT_DOUBLE_EQ(w.Pwl, r.p) << r.t;
            EXPECT_EQ(w.ZetaZadana, r.zeta >= 0) << r.t;
            EXPECT_DOUBLE_EQ(w.Zeta, r.zeta >= 0 ? r.zeta : 1.0) << r.t;
            EXPECT_EQ(w.Charakt, r.qKat > 0) << r.t;
            EXPECT_DOUBLE_EQ(w.QKat, r.qKat) << r.t;
            EXPECT_DOUBLE_EQ(w.DpKat, r.dpKat) << r.t;
        }
    }
}

TEST_F(Catalogues, ReducerSourceDependsOnTheDensity)
{
    const int n = NowyWezel();
    GestoscPlynu = 0.717;
    UstawTypZrodlaWezla(n, tzReduktor);
    EXPECT_DOUBLE_EQ(Wezly[n].Pwl, 2000);
    GestoscPlynu = 998.2;
    UstawTypZrodlaWezla(n, tzReduktor);
    EXPECT_DOUBLE_EQ(Wezly[n].Pwl, 700000);
    EXPECT_TRUE(Wezly[n].PwlZadane);
    EXPECT_EQ(Wezly[n].Rodzaj, rwZrodlo);
    EXPECT_TRUE(CzyJestZrodloPasywne());
    UstawTypZrodlaWezla(n, tzPompa);   // active: given flags cleared, values kept
    EXPECT_FALSE(Wezly[n].PwlZadane);
    EXPECT_DOUBLE_EQ(Wezly[n].Pwl, 700000);
    EXPECT_FALSE(CzyJestZrodloPasywne());
}

TEST_F(Catalogues, DroppingAPaletteKindOnANode)
{
    const int wezel = NowyWezel(), zrodlo = NowyWezel(0, rwZrodlo), tryskacz = NowyWezel(0, rwTryskacz);
    EXPECT_FALSE(UstawWezelZArm(wezel, arPompa));
    EXPECT_EQ(Wezly[wezel].Rodzaj, rwWezel);
    EXPECT_TRUE(UstawWezelZArm(wezel, arKociol));
    EXPECT_EQ(Wezly[wezel].Rodzaj, rwZrodlo);
    EXPECT_EQ(Wezly[wezel].TypZr, tzKociol);
    EXPECT_FALSE(UstawWezelZArm(zrodlo, arGrzejnik));
    EXPECT_TRUE(UstawWezelZArm(zrodlo, arZbiornik));
    EXPECT_EQ(Wezly[zrodlo].TypZr, tzZbiornik);
    for (int k : {0, 111, 112, 36}) EXPECT_FALSE(UstawWezelZArm(tryskacz, k));
    EXPECT_FALSE(UstawWezelZArm(17, arGrzejnik));
    const int inny = NowyWezel();
    EXPECT_TRUE(UstawWezelZArm(inny, arGrzejnik));
    EXPECT_EQ(Wezly[inny].TypOdb, toGrzejnik);
}

TEST_F(Catalogues, NodeKindNames)
{
    const int w = NowyWezel(), z = NowyWezel(0, rwZrodlo), o = NowyWezel(0, rwOdplyw);
    EXPECT_EQ(NazwaRodzajuWezla(w), "węzeł");
    EXPECT_EQ(NazwaRodzajuWezla(z), "źródło");
    EXPECT_EQ(NazwaRodzajuWezla(o), "odbiornik / odpływ");
    Wezly[z].TypZr = tzWodociag;
    EXPECT_EQ(NazwaRodzajuWezla(z), "wodociąg / sieć zewnętrzna");
    EXPECT_TRUE(NazwaRodzajuWezla(10).isEmpty());
    English();
    EXPECT_EQ(NazwaTypuOdbiornika(30), "receiver");
    EXPECT_EQ(NazwaTypuZrodla(30), "source");
    EXPECT_EQ(ArmTypuZrodla(30), arZbiornik);
    EXPECT_EQ(ArmTypuOdbiornika(toDysza), arDysza);
    EXPECT_TRUE(OpisTypuZrodla(2).startsWith("PASSIVE"));
    EXPECT_TRUE(OpisTypuOdbiornika(0).startsWith("Free outlet"));
}

TEST_F(Catalogues, SprinklerTablesLimitTheirIndexes)
{
    EXPECT_EQ(OpisWspolczynnikaK(4), "K = 202   (3/4\")");
    EXPECT_EQ(OpisWspolczynnikaK(20), "K = 363   (1\")");
    EXPECT_DOUBLE_EQ(WspolczynnikK(-1), 57);
    EXPECT_EQ(PobierzKlaseZagrozenia(-3).Symbol, "LH");
    EXPECT_EQ(PobierzKlaseZagrozenia(30).Symbol, "HHS4");
    EXPECT_DOUBLE_EQ(PobierzKlaseZagrozenia(11).PowDzialania, 300);
}

TEST_F(Catalogues, FluidListIsBuiltOnceFromBuiltInsAndTheTable)
{
    ListaPlynow.clear();
    BudujListePlynow();
    ASSERT_EQ(ListaPlynow.size(), 91);
    BudujListePlynow();
    EXPECT_EQ(ListaPlynow.size(), 91);
    EXPECT_EQ(ListaPlynow[15].NazwaPL, "Własny (wpisz ρ i μ)");
    EXPECT_EQ(ListaPlynow[16].NazwaPL, "Powietrze suche");
    EXPECT_EQ(ListaPlynow[16].NazwaEN, "Dry air");
    EXPECT_EQ(ListaPlynow[90].NazwaEN, "Sanitary wastewater");
    EXPECT_EQ(PobierzPlyn(500).NazwaPL, "Woda 20 °C");
    EXPECT_DOUBLE_EQ(PobierzPlyn(13).Rho, 0.717);
}

}  // namespace
