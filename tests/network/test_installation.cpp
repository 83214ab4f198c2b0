// The whole-installation calculation: machines in size mode, the sprinkler
// source-pressure search, warnings, balancing, regulation and the cancel.
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/network_solve.h"
#include "network/engine/sizing.h"
#include "network/engine/solver.h"

#include "model_fixture.h"

#include <cmath>

using namespace network;

namespace {

// Helpers are static so that the captureless builders in the table of warnings can call them. They
// build on the model as they find it, and node and segment indexes follow from the order of the
// calls.
class Instalacja : public ModelFixture {
public:
    void SetUp() override
    {
        // The base fixture goes first, then the flags that these tests rely on being off.
        ModelFixture::SetUp();
        TrwaBalansowanie = false;
        TrwaAutoRegulacja = false;
        ZadaneCisnienieZasilania = false;
    }
    void TearDown() override
    {
        // One test turns the given supply pressure on; clearing it here keeps it from reaching
        // whatever runs next.
        ZadaneCisnienieZasilania = false;
        ModelFixture::TearDown();
    }
    // Source 0, a tee at 1, receivers 2 (near) and 3 (far), each needing 20 kPa.
    static void Drzewo()
    {
        // The segments are 0 from the source to the tee (10 m), 1 to the near receiver (5 m) and 2
        // to the far one (30 m). The tests address them by these numbers, so the order of the
        // calls must stay.
        Wezel(0, 0, rwZrodlo);
        Wezel(10, 0);
        Wezel(10, 5, rwOdplyw, 2);
        Wezel(40, 0, rwOdplyw, 1);
        for (int i : {2, 3}) {
            Wezly[i].PwlZadane = true;
            Wezly[i].Pwl = 20000;
        }
        Rura(0, 1);
        Rura(1, 2);
        Rura(1, 3);
    }
    // Expects segment s to have a free slot and marks the fitting just added, which is the last
    // one. It returns void because ASSERT_TRUE needs that; a failure there leaves only this
    // helper, not the test that called it.
    static void PompaDoDoboru(int s)
    {
        ASSERT_TRUE(WstawArm(s, arPompa));
        Odcinki[s].Arm[Odcinki[s].IleArm - 1].Dobierz = true;
    }
    // Source 0 feeding three sprinkler heads along a line.
    static void Tryskacze()
    {
        // Each pipe starts at the head before it, giving a chain with 6 m between nodes. The last
        // head gets its water through all the pipes before it.
        Wezel(0, 0, rwZrodlo);
        int poprzedni = 0;
        for (int i = 1; i <= 3; ++i) {
            const int w = Wezel(6.0 * i, 0, rwTryskacz);
            Wezly[w].KFactor = 80;
            Wezly[w].Pmin = 0.5;
            Wezly[w].Czynny = true;
            Rura(poprzedni, w, 40);
            poprzedni = w;
        }
    }
};

TEST_F(Instalacja, PumpInSizeModeGetsWhatTheNetworkLacks)
{
    // The plain solve runs first, with a pump that adds nothing, to learn how much pressure is
    // missing. The sizing run is then measured against that figure, so the test needs no pressure
    // loss worked out by hand.
    Drzewo();
    ASSERT_TRUE(WstawArm(0, arPompa));
    Odcinki[0].Arm[0].TypStraty = 2;
    Odcinki[0].Arm[0].Wartosc = 0;
    ASSERT_TRUE(PoliczSiec());
    const double brak = BilansCisnieniaZrodla;
    // The receivers alone need 20000 Pa, and the losses on the way come on top.
    ASSERT_GT(brak, 20000);

    // The 5000 is a left-over value that sizing must replace; were it kept, the comparisons below
    // would fail.
    Odcinki[0].Arm[0].Dobierz = true;
    Odcinki[0].Arm[0].Wartosc = 5000;
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    EXPECT_EQ(LiczbaMaszynDoDoboru, 1);
    EXPECT_NEAR(PrzyrostDobrany, brak, 1e-6 * brak);
    // A pressure rise is stored as a negative loss, so a rise of 30000 Pa would stand as -30000
    // with loss type 2.
    EXPECT_EQ(Odcinki[0].Arm[0].Wartosc, -PrzyrostDobrany);
    EXPECT_EQ(Odcinki[0].Arm[0].TypStraty, 2);
    // With the chosen rise in place the source has nothing left to supply, to within 1 Pa.
    EXPECT_NEAR(BilansCisnieniaZrodla, 0, 1);

    // In known-sources mode the machine keeps zero rise and says why.
    TrybObliczen = 1;
    Wezly[0].PwlZadane = true;
    Wezly[0].Pwl = 50000;
    // The return value is left out of the test here; the zero rise and the message are what count.
    ObliczInstalacje();
    EXPECT_EQ(Odcinki[0].Arm[0].Wartosc, 0);
    EXPECT_TRUE(KomunikatObliczen.startsWith(QStringLiteral("Maszyna w trybie „dobierz\""))) << KomunikatObliczen.toStdString();
}

TEST_F(Instalacja, OfTwoPumpsInSeriesTheDownstreamOneGetsOnlyWhatIsStillMissing)
{
    // The downstream pump comes first in the table; nearness to the source decides.
    Wezel(0, 0, rwZrodlo);
    // As the pipes are added below, segment 1 leaves the source and segment 0 lies behind the tee.
    // A choice made in table order would therefore serve the wrong pump first, and the test would
    // show it.
    Wezel(10, 0);
    Wezel(10, 5, rwOdplyw, 2);
    Wezel(40, 0, rwOdplyw, 1);
    Rura(1, 3);
    Rura(0, 1);
    Rura(1, 2);
    PompaDoDoboru(0);
    PompaDoDoboru(1);
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    EXPECT_EQ(LiczbaMaszynDoDoboru, 2);
    EXPECT_GT(PrzyrostDobrany, 0);
    // The pump next to the source covers the whole shortage, so nothing is left for the downstream
    // one and its value is 0.
    EXPECT_EQ(Odcinki[1].Arm[0].Wartosc, -PrzyrostDobrany);
    EXPECT_EQ(Odcinki[0].Arm[0].Wartosc, 0);
}

TEST_F(Instalacja, PumpDrawnAgainstTheFlowIsTurnedWithItsMarker)
{
    Drzewo();
    // Segment 0 now runs from node 1 to node 0. The pump marker is set to match: it sits on node 1
    // and delivers to node 0, both against the flow.
    std::swap(Odcinki[0].W1, Odcinki[0].W2);   // drawn from the tee to the source
    PompaDoDoboru(0);
    Wezly[1].MaMaszyne = true;
    Wezly[1].Maszyna = arPompa;
    Wezly[1].MaszynaTl = 0;
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    // Turning the segment must move the marker as well: it goes to node 0, now delivering to node
    // 1, and node 1 is left with no machine and -1 as its target. A marker left behind would
    // contradict the segment.
    EXPECT_EQ(Odcinki[0].W1, 0);
    EXPECT_EQ(Odcinki[0].W2, 1);
    EXPECT_TRUE(Wezly[0].MaMaszyne);
    EXPECT_EQ(Wezly[0].MaszynaTl, 1);
    EXPECT_TRUE(Wezly[0].RolaReczna);
    EXPECT_FALSE(Wezly[1].MaMaszyne);
    EXPECT_EQ(Wezly[1].MaszynaTl, -1);
    EXPECT_GT(PrzyrostDobrany, 0);
    EXPECT_TRUE(Odcinki[0].Kier1do2);
}

TEST_F(Instalacja, SprinklerSourcePressureIsSearchedOrGiven)
{
    Tryskacze();
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    // The heads are satisfied well below 100 kPa: the least margin is found near zero.
    EXPECT_GT(WymaganeCisnienieZrodla, 50000);
    // The lower bound is the minimum of 0.5 that each head asks for, taken as bar: 50000 Pa. What
    // is found above it pays for the losses in the pipes.
    EXPECT_LT(WymaganeCisnienieZrodla, 100000);
    EXPECT_EQ(CisnienieZasilaniaTryskaczy, WymaganeCisnienieZrodla);
    // The worst placed head decides: its margin may fall below zero only by the tolerance of the
    // search and may not exceed 0.001, so the pressure found is the least that will do.
    EXPECT_GE(NajmniejszyZapasTryskaczy(), -1e-5);
    EXPECT_LT(NajmniejszyZapasTryskaczy(), 1e-3);

    // With the pressure given there is no search, and the required pressure simply repeats the
    // 300000 Pa. That is far above the heads' minimum, hence the large margin.
    ZadaneCisnienieZasilania = true;
    CisnienieZasilaniaTryskaczy = 300000;
    ASSERT_TRUE(ObliczInstalacje());
    EXPECT_EQ(WymaganeCisnienieZrodla, 300000);
    EXPECT_GT(NajmniejszyZapasTryskaczy(), 1);
}

TEST_F(Instalacja, CancelDuringTheSprinklerSearchPutsEverythingBack)
{
    Tryskacze();
    KomunikatObliczen.clear();
    // Taken after the network is complete, so the comparison at the end covers the state just
    // before the calculation.
    const TModelRV przed = Model;
    TPostepObliczen p;
    int proby = 0;
    // Only reports of the pressure search are counted, because the other stages stop at the first
    // half of the condition. The fourth report asks for the cancel, when several trial pressures
    // have already changed the model.
    p.Raport = [&](TEtapObliczen e, int) {
        if (e == eoSzukanieCisnienia && ++proby == 4) p.Anuluj = true;
    };
    // The pointer refers to a local object, so it is cleared straight after the calculation. An
    // ASSERT between the two assignments could leave the test early with the pointer still set.
    PostepObliczen = &p;
    const bool wynik = ObliczInstalacje();
    PostepObliczen = nullptr;
    EXPECT_FALSE(wynik);
    // Still four: after the cancel no further trial was reported.
    EXPECT_EQ(proby, 4);
    EXPECT_TRUE(Model == przed);
}

TEST_F(Instalacja, WeakPassiveSourceIsNamedWithItsShortfall)
{
    Drzewo();
    // A source of this type has a fixed pressure, so a shortage can only be reported and not made
    // good by raising it.
    UstawTypZrodlaWezla(0, tzWodociag);
    Wezly[0].PwlZadane = true;
    Wezly[0].Pwl = 300000;
    // The receivers ask for 400 kPa and the source has 300 kPa, so 100 kPa is missing before any
    // loss in the pipes; hence the bound below. The calculation still succeeds, as a shortfall is
    // a warning.
    for (int i : {2, 3}) Wezly[i].Pwl = 400000;
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    EXPECT_TRUE(DeficytPoliczony);
    EXPECT_GT(BrakCisnienia, 100000);
    EXPECT_TRUE(KomunikatObliczen.startsWith(QStringLiteral("Źródło pasywne ("))) << KomunikatObliczen.toStdString();
    EXPECT_TRUE(KomunikatObliczen.contains(QStringLiteral(" dla 2 odbiorników."))) << KomunikatObliczen.toStdString();
}

TEST_F(Instalacja, RegulationInsertsElementsOnlyWhereTheExcessIsWorthIt)
{
    // The branch gets one element carrying the common excess of its two receivers.
    SiecZNadwyzka();
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    // Copied as numbers, because regulation calculates again and leaves new excesses in the same
    // table.
    const double e3 = Sciezki[0].NadwyzkaPa, e4 = Sciezki[1].NadwyzkaPa;
    ASSERT_GT(std::min(e3, e4), 2000);
    int ile = 0;
    QString tekst;
    ASSERT_TRUE(AutoRegulacja(ile, tekst)) << tekst.toStdString();
    const int k = IndeksElementuAutoRegulacji(1);
    ASSERT_GE(k, 0);
    EXPECT_EQ(Odcinki[1].Arm[k].Rodzaj, arZawRegulacyjny);
    EXPECT_EQ(Odcinki[1].Arm[k].Pozycja, 0.35);
    // The element may take only the smaller of the two excesses. With 5000 and 3000 Pa it gets
    // 3000; taking 5000 would leave the second receiver 2000 Pa short.
    EXPECT_NEAR(Odcinki[1].Arm[k].Wartosc, std::min(e3, e4), 1);
    EXPECT_EQ(IndeksElementuAutoRegulacji(4), -1);   // the critical circuit gets nothing
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Auto-regulacja: "))) << tekst.toStdString();
    // Regulation does not aim at zero: up to 500 Pa of excess may remain on any circuit.
    for (const TSciezkaRV& c : Sciezki) EXPECT_LE(c.NadwyzkaPa, 500) << c.Lisc;

    // The next plain calculation removes the elements again.
    ASSERT_TRUE(ObliczInstalacje());
    EXPECT_EQ(IndeksElementuAutoRegulacji(1), -1);

    // A segment with 8 fittings takes no element.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(WstawArm(1, arZawKulowy));
    EXPECT_FALSE(WstawElementRegulacji(1, 0.35, 1000));
}

TEST_F(Instalacja, BalancedNetworksAndKnownSourcesModeChangeNothing)
{
    Drzewo();
    // The far receiver moves from 40 to 12, which shortens its pipe from 30 m to 2 m.
    Wezly[3].X = 12;   // both receivers close: circuits within the threshold
    int ile = 0;
    QString tekst;
    ASSERT_TRUE(AutoRegulacja(ile, tekst)) << tekst.toStdString();
    EXPECT_EQ(ile, 0);
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Instalacja jest już zrównoważona"))) << tekst.toStdString();
    // The largest excess is above 20 Pa although nothing was inserted. The check matters for the
    // gas case that follows: the same network must clear the 5 Pa threshold there.
    double M = 0;
    for (const TSciezkaRV& c : Sciezki) M = std::max(M, c.NadwyzkaPa);
    ASSERT_GT(M, 20);
    // The same excess is worth an element in a gas network (threshold 5 Pa).
    GestoscNormalna = 0.8;
    ASSERT_TRUE(AutoRegulacja(ile, tekst)) << tekst.toStdString();
    EXPECT_GE(ile, 1);
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Auto-regulacja: "))) << tekst.toStdString();
    // The density goes back and the inserted elements are removed, so that the fitting counts
    // compared further down start from a network without them.
    GestoscNormalna = 0;
    UsunAutoRegulacjeRV();

    TrybObliczen = 1;
    Wezly[0].PwlZadane = true;
    Wezly[0].Pwl = 50000;
    // A copy to compare with after both refusals.
    const TOdcinkiTab odcinki = Odcinki;
    // Both functions refuse in this mode but answer differently: regulation through its text
    // argument, narrowing through the common message.
    EXPECT_FALSE(AutoRegulacja(ile, tekst));
    EXPECT_EQ(tekst, QStringLiteral("Auto-regulacja działa przy zadanych odbiornikach (tryb „znam odbiorniki\")."));
    EXPECT_FALSE(DlawienieSrednicami());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("Dobór dławiący średnicami działa w trybie \"znam odbiorniki\"."));
    for (int s = 0; s < Odcinki.size(); ++s) EXPECT_EQ(Odcinki[s].IleArm, odcinki[s].IleArm);
    // A refusal must also leave the two "in progress" flags down, or later calculations would take
    // themselves for a step of balancing or regulation.
    EXPECT_FALSE(TrwaBalansowanie);
    EXPECT_FALSE(TrwaAutoRegulacja);
}

TEST_F(Instalacja, BalancingNarrowsOnlyOffTheCriticalCircuit)
{
    // The near branch is 3 m long and the far one 145 m, so the far circuit is critical and the
    // near one has pressure to spare.
    Wezel(0, 0, rwZrodlo);
    Wezel(5, 0);
    Wezel(5, 3, rwOdplyw, 1);
    Wezel(150, 0, rwOdplyw, 1);
    for (int i : {2, 3}) {
        Wezly[i].PwlZadane = true;
        Wezly[i].Pwl = 20000;
    }
    Rura(0, 1);
    Rura(1, 2);
    Rura(1, 3);
    ASSERT_TRUE(ObliczInstalacje());
    // The sizes and the near circuit's excess are noted now, since narrowing overwrites them.
    const double dnKrytyczny = Odcinki[2].DN, dnGlowny = Odcinki[0].DN, dnBoczny = Odcinki[1].DN;
    const double przed = Sciezki[0].NadwyzkaPa;
    ASSERT_TRUE(DlawienieSrednicami()) << KomunikatObliczen.toStdString();
    EXPECT_FALSE(TrwaBalansowanie);
    // Segments 2 and 0 both belong to the critical circuit. Narrowing either would raise the
    // pressure the source must give, so only segment 1 may change.
    EXPECT_EQ(Odcinki[2].DN, dnKrytyczny);
    EXPECT_EQ(Odcinki[0].DN, dnGlowny);
    EXPECT_LT(Odcinki[1].DN, dnBoczny);
    EXPECT_TRUE(Odcinki[1].DNzBalansu);
    EXPECT_LT(Sciezki[0].NadwyzkaPa, przed);
    EXPECT_TRUE(KomunikatObliczen.startsWith(QStringLiteral("Dławienie średnicami: zwężono "))) << KomunikatObliczen.toStdString();
    // The next plain calculation sizes again.
    ASSERT_TRUE(ObliczInstalacje());
    // The mark tells sizing that a diameter came from balancing. A plain calculation drops it and
    // arrives at the former size again.
    EXPECT_FALSE(Odcinki[1].DNzBalansu);
    EXPECT_EQ(Odcinki[1].DN, dnBoczny);
}

TEST_F(Instalacja, CavitationIsNotedForALiquidOnly)
{
    // A siphon: the pipe climbs 12 m between the source and the receiver at its level.
    Wezel(0, 0, rwZrodlo);
    Wezel(5, 0);
    Wezel(30, 0, rwOdplyw, 1);
    // Only the middle node is raised. A water column of 12 m weighs about 1000 × 9.81 × 12 = 117.7
    // kPa, so the node stays below -80 kPa even after the friction behind it is added.
    Wezly[1].Z = 12;
    Rura(0, 1);
    Rura(1, 2);
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    ASSERT_LT(CisnienieWezla(1), -80000);
    // Messages number the nodes from 1, so index 1 appears as node 2.
    EXPECT_TRUE(KomunikatObliczen.startsWith(QStringLiteral("UWAGA: w węźle nr 2 podciśnienie "))) << KomunikatObliczen.toStdString();
    English();
    ASSERT_TRUE(ObliczInstalacje());
    EXPECT_TRUE(KomunikatObliczen.startsWith(QStringLiteral("NOTE: node no. 2 is at "))) << KomunikatObliczen.toStdString();

    // The density and viscosity are now those of air. The language is still English, which is why
    // the English word is looked for.
    GestoscPlynu = 1.2;
    LepkoscPlynu = 1.8e-5;
    ASSERT_TRUE(ObliczInstalacje());
    EXPECT_FALSE(KomunikatObliczen.contains(QStringLiteral("cavitation"))) << KomunikatObliczen.toStdString();
}

TEST_F(Instalacja, TogglesRunBalancingAndRegulationWithTheCalculation)
{
    Wezel(0, 0, rwZrodlo);
    Wezel(5, 0);
    Wezel(5, 3, rwOdplyw, 1);
    Wezel(150, 0, rwOdplyw, 1);
    for (int i : {2, 3}) {
        Wezly[i].PwlZadane = true;
        Wezly[i].Pwl = 20000;
    }
    Rura(0, 1);
    Rura(1, 2);
    Rura(1, 3);
    // The network is the one from the narrowing test, where segment 1 has the excess. The toggles
    // are then changed one step at a time on the same model, so each calculation must also clear
    // up after the one before.
    RegulacjaAuto = true;
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    EXPECT_GE(IndeksElementuAutoRegulacji(1), 0);
    EXPECT_FALSE(TrwaAutoRegulacja);
    BalansowanieSrednicami = true;
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    EXPECT_TRUE(Odcinki[1].DNzBalansu);
    EXPECT_FALSE(TrwaBalansowanie);
    RegulacjaAuto = false;
    BalansowanieSrednicami = false;
    ASSERT_TRUE(ObliczInstalacje());
    // With both toggles off, neither the element nor the balanced size may survive.
    EXPECT_EQ(IndeksElementuAutoRegulacji(1), -1);
    EXPECT_FALSE(Odcinki[1].DNzBalansu);
}

TEST_F(Instalacja, RegulatingElementFollowsTheFluid)
{
    BudujListePlynow();
    // The copy serves twice: its size gives the indexes of the two fluids appended below, and it
    // puts the list back at the end. The checks in the loop are EXPECT, so that last line is
    // reached even when one fails.
    const QVector<TPlynRV> lista = ListaPlynow;
    ListaPlynow.append(TPlynRV{QStringLiteral("Para nasycona 150 °C"), QStringLiteral("Saturated steam 150 °C"), 2.5, 1.4e-5});
    ListaPlynow.append(TPlynRV{QStringLiteral("Powietrze sprężone 6 bar"), QStringLiteral("Compressed air 6 bar"), 8.4, 1.8e-5});
    const struct {
        int plyn;
        TRodzajArm rodzaj;
    } przypadki[] = {{int(lista.size()), arZawRedukPary}, {int(lista.size()) + 1, arReduktorCisn},
                     {10, arPrzepustnica}, {13, arReduktorGazu}, {0, arZawRegulacyjny}, {5, arZawRegulacyjny}};
    // Both the index and the density are set, as choosing a fluid involves both and the answer may
    // not rest on values of the previous case.
    for (const auto& p : przypadki) {
        IndeksPlynu = p.plyn;
        GestoscPlynu = ListaPlynow[p.plyn].Rho;
        EXPECT_EQ(RodzajElementuRegulacji(), p.rodzaj) << ListaPlynow[p.plyn].NazwaPL.toStdString();
    }
    ListaPlynow = lista;
}

}  // namespace

// The warnings of the calculation, each from the smallest network that raises it,
// in Polish and in English.
TEST_F(Instalacja, WarningsNameWhatIsWrong)
{
    // The builders are plain function pointers, so their lambdas capture nothing and work on the
    // shared model. Each message is checked at its start, so the warning under test has to come
    // first.
    const struct {
        const char* nazwa;
        void (*buduj)();
        QString pl, en;
    } przypadki[] = {
        {"two passive sources",
         [] {
             Drzewo();
             // The second source is the fifth node added, index 4, and appears in the message as
             // node 5.
             const int drugie = Wezel(40, 5, rwZrodlo);
             Rura(drugie, 3);
             for (int z : {0, drugie}) {
                 UstawTypZrodlaWezla(z, tzWodociag);
                 Wezly[z].PwlZadane = true;
             }
             Wezly[0].Pwl = 400000;
             Wezly[drugie].Pwl = 500000;
         },
         QStringLiteral("Dwa źródła pasywne o różnych ciśnieniach (węzły 1 i 5): przy zadanych odbiornikach rozpływ "
                        "honoruje tylko ciśnienie węzła 1. Różnicę ciśnień źródeł uwzględnia tryb „znam źródła\"."),
         QStringLiteral("Two passive sources with different pressures (nodes 1 and 5): with given receivers the "
                        "distribution honours only node 1. Use the \"known sources\" mode to account for the source "
                        "pressure difference.")},
        {"pump NPSH",
         [] {
             // Hot water drawn up 5 m to the pump's suction node: above −80 kPa, yet
             // close to boiling there.
             Wezel(0, 0, rwZrodlo);
             Wezel(5, 0);
             Wezel(30, 0, rwOdplyw, 1);
             // The 5 m column takes about 49 kPa, which keeps the node clear of the -80 kPa siphon
             // warning, so the pump's own warning is the one that shows.
             Wezly[1].Z = 5;
             Wezly[1].MaMaszyne = true;
             Wezly[1].MaszynaTl = 2;
             Rura(0, 1);
             Rura(1, 2);
             TemperaturaCzynnika = 90;
         },
         QStringLiteral("Pompa w węźle 2: NPSH dostępne "), QStringLiteral("Pump at node 2: NPSH available ")},
        {"zero flow",
         [] {
             // Known sources: a receiver with a characteristic, at the level of a
             // source that gives it no pressure.
             Wezel(0, 0, rwZrodlo);
             Wezel(20, 0, rwOdplyw);
             // Source and receiver are at the same level and the source pressure is 0, so no
             // difference is left to move the fluid.
             Wezly[0].PwlZadane = true;
             Wezly[0].Pwl = 0;
             Wezly[1].Charakt = true;
             Wezly[1].QKat = 1;
             Wezly[1].DpKat = 10000;
             Rura(0, 1, 25);
             TrybObliczen = 1;
         },
         QStringLiteral("Przepływ zerowy: nic nie napędza płynu (brak wydajności źródła, maszyny ani różnicy ciśnień)."),
         QStringLiteral("Zero flow: nothing drives the fluid (no source capacity, machine or pressure difference).")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        for (const bool angielski : {false, true}) {
            // Each language starts from an empty model, since the builders only add nodes and
            // pipes. The language is set before the calculation because the message is composed
            // during it.
            Model = TModelRV{};
            core::InterfaceState::instance().setLanguageNumber(angielski ? 2 : 1);
            p.buduj();
            ObliczInstalacje();
            const QString& oczekiwany = angielski ? p.en : p.pl;
            EXPECT_TRUE(KomunikatObliczen.startsWith(oczekiwany)) << KomunikatObliczen.toStdString();
        }
    }
}

// A narrowing that lowers the largest excess by 0.5 Pa or less is undone (the
// size stays fixed by balancing, at its old value): the near receiver draws so
// little that no size of its pipe changes its loss.
TEST_F(Instalacja, BalancingUndoesAStepThatHardlyHelps)
{
    Wezel(0, 0, rwZrodlo);
    Wezel(5, 0);
    Wezel(5, 3, rwOdplyw, 0.001);
    Wezel(150, 0, rwOdplyw, 1);
    for (int i : {2, 3}) {
        Wezly[i].PwlZadane = true;
        Wezly[i].Pwl = 20000;
    }
    Rura(0, 1);
    Rura(1, 2);
    Rura(1, 3);
    ASSERT_TRUE(ObliczInstalacje());
    const double dnBoczny = Odcinki[1].DN;
    // Proves that a smaller size is available. The unchanged diameter below is then due to the
    // step being undone, not to the end of the size list.
    ASSERT_TRUE(CzyMoznaZwezic(1));
    ASSERT_TRUE(DlawienieSrednicami()) << KomunikatObliczen.toStdString();
    EXPECT_EQ(Odcinki[1].DN, dnBoczny);
    EXPECT_TRUE(KomunikatObliczen.startsWith(QStringLiteral("Dławienie średnicami: zwężono 0 odc., odrzucono 1 prób")))
        << KomunikatObliczen.toStdString();
}

// A calculation whose solve fails ends with the solve's message and keeps what
// the solve reached (sizes and numbering), as the solve itself does.
TEST_F(Instalacja, FailedSolveKeepsWhatItReached)
{
    Drzewo();
    // The fitting is written straight into the first slot, so the count has to be set with it.
    Odcinki[2].IleArm = 1;
    Odcinki[2].Arm[0].TypStraty = 1;
    Odcinki[2].Arm[0].Wartosc = 2e-9;   // a valve all but shut on the far receiver's only way in
    // Regulation is switched on to show that a failed solve ends the calculation before it: no
    // element is inserted and its flag stays down.
    RegulacjaAuto = true;
    EXPECT_FALSE(ObliczInstalacje());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("Obliczenia nie zbiegły się. Sprawdź geometrię, przepływy i średnice."));
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_FALSE(TrwaAutoRegulacja);
    // Sizes and numbers are given before the flows are solved, so they are present although the
    // solve failed.
    for (const TOdcinekRV& o : Odcinki) EXPECT_GT(o.DN, 0);
    for (int i = 0; i < Wezly.size(); ++i) EXPECT_EQ(Wezly[i].Numer, i + 1);
    EXPECT_EQ(IndeksElementuAutoRegulacji(0), -1);
}
