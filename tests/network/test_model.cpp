// Network model: fitting slots, notes, node queries and the one-assignment copy.
#include "network/engine/model.h"

#include "model_fixture.h"

#include <cmath>

using namespace network;

namespace {

// Exercises the model through its index-based functions: nodes, segments and notes are appended to
// the shared lists, and the functions are then called with positions in those lists. The fixture
// makes the fields of Model available by their own names, so assigning Model as a whole changes
// what the tests read through those names. The tests count on starting from an empty model with
// default settings, which is why literal indexes such as 0 can be used. Much of the checking
// concerns the fitting slots of a segment, where inserting recomputes positions and removing does
// not.
class Model_ : public ModelFixture {
protected:
    // Returns an index instead of a reference, because an index stays usable when a later append
    // moves the list's storage.
    int NowyOdcinek()
    {
        Odcinki.append(TOdcinekRV{});
        return Odcinki.size() - 1;
    }
};

TEST_F(Model_, DefaultsOfTheSettings)
{
    EXPECT_DOUBLE_EQ(GestoscPlynu, 998.2);
    EXPECT_DOUBLE_EQ(LepkoscPlynu, 0.001002);
    EXPECT_TRUE(UkladOtwarty);
    EXPECT_DOUBLE_EQ(CisnienieAtmosferyczne, 101325);
    EXPECT_DOUBLE_EQ(ChropowatoscK, 0.05);
    EXPECT_DOUBLE_EQ(VOdgalezienia, 4.5);
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 80);
    EXPECT_DOUBLE_EQ(CieploWlasciwe, 4190);
    EXPECT_EQ(sizeof(TRodzajWezla), 1u);
    EXPECT_EQ(sizeof(TRodzajArm), 1u);
}

TEST_F(Model_, WholeModelIsCopiedAndPutBackInOneAssignment)
{
    Wezly.append(TWezelRV{});
    GestoscPlynu = 1.2;
    // The copy has to be independent of the live model, or the clear below would empty it too. It
    // is taken while KomunikatObliczen is still empty, so assigning it back also removes the "x".
    const TModelRV kopia = Model;
    Wezly.clear();
    GestoscPlynu = 5;
    KomunikatObliczen = "x";
    Model = kopia;
    EXPECT_EQ(Wezly.size(), 1);
    EXPECT_DOUBLE_EQ(GestoscPlynu, 1.2);
    EXPECT_TRUE(KomunikatObliczen.isEmpty());
}

TEST_F(Model_, NinthFittingIsRefusedAndLeavesTheSegmentUnchanged)
{
    const int s = NowyOdcinek();
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(WstawArm(s, arZawKulowy));
    // Eight fittings put the last one at 7.5 / 8 = 0.9375. Had the refused insert spread them for
    // nine, it would have moved to 7.5 / 9 = 0.833.
    const double przed = Odcinki[s].Arm[7].Pozycja;
    EXPECT_FALSE(WstawArm(s, arPompa));
    EXPECT_EQ(Odcinki[s].IleArm, 8);
    EXPECT_EQ(Odcinki[s].Arm[7].Rodzaj, arZawKulowy);
    EXPECT_DOUBLE_EQ(Odcinki[s].Arm[7].Pozycja, przed);
}

TEST_F(Model_, InsertedFittingTakesTheKindsDefaultLoss)
{
    const int s = NowyOdcinek();
    ASSERT_TRUE(WstawArm(s, arPompa));
    ASSERT_TRUE(WstawArm(s, arZawRegulacyjny));
    EXPECT_EQ(Odcinki[s].Arm[0].TypStraty, 2);
    // A pump's loss is negative because it raises the pressure. The control valve below starts
    // from kvs 4, since its type is 1.
    EXPECT_DOUBLE_EQ(Odcinki[s].Arm[0].Wartosc, -30000);
    EXPECT_EQ(Odcinki[s].Arm[1].TypStraty, 1);
    EXPECT_DOUBLE_EQ(Odcinki[s].Arm[1].Wartosc, 4);
}

TEST_F(Model_, InsertedFittingStartsFromACleanSlot)
{
    const int s = NowyOdcinek();
    WstawArm(s, arZawKulowy);
    WstawArm(s, arPompa);
    // Fills the slot with non-default values so that leftovers would show in the next fitting. A
    // leftover PozycjaReczna would matter most, as it would exempt the new fitting from spreading.
    TArmaturaRV& stary = Odcinki[s].Arm[1];
    stary.Krzywa = stary.Dobierz = stary.AutoReg = stary.PozycjaReczna = true;
    stary.A = 5000;
    stary.DNPrzylacza = 50;
    stary.Numer = 7;
    ASSERT_TRUE(UsunArm(s, 1));   // the slot keeps its old contents until reused
    ASSERT_TRUE(WstawArm(s, arFiltrSiatkowy));
    const TArmaturaRV& a = Odcinki[s].Arm[1];
    EXPECT_EQ(a.Rodzaj, arFiltrSiatkowy);
    EXPECT_FALSE(a.Krzywa || a.Dobierz || a.AutoReg || a.PozycjaReczna);
    EXPECT_DOUBLE_EQ(a.A, 0);
    EXPECT_DOUBLE_EQ(a.DNPrzylacza, 0);
    EXPECT_EQ(a.Numer, 0);
    // Two fittings are in place again, so the second sits at 1.5 / 2.
    EXPECT_DOUBLE_EQ(a.Pozycja, 0.75);
}

TEST_F(Model_, FittingsSpreadEvenlyAndHandPlacedOnesStay)
{
    const int s = NowyOdcinek();
    for (int i = 0; i < 3; ++i) WstawArm(s, arZawKulowy);
    // Fitting i of n is placed at (i + 0.5) / n, the middle of its equal share of the segment.
    EXPECT_NEAR(Odcinki[s].Arm[0].Pozycja, 1.0 / 6, 1e-12);
    EXPECT_NEAR(Odcinki[s].Arm[1].Pozycja, 0.5, 1e-12);
    EXPECT_NEAR(Odcinki[s].Arm[2].Pozycja, 5.0 / 6, 1e-12);

    // A hand-placed fitting keeps its position but still counts in n. With four fittings the
    // others go to 0.5 / 4, 2.5 / 4 and 3.5 / 4, and the place at 0.375 is left empty.
    Odcinki[s].Arm[1].PozycjaReczna = true;
    Odcinki[s].Arm[1].Pozycja = 0.1;
    WstawArm(s, arZawKulowy);
    EXPECT_NEAR(Odcinki[s].Arm[0].Pozycja, 0.125, 1e-12);
    EXPECT_NEAR(Odcinki[s].Arm[1].Pozycja, 0.1, 1e-12);
    EXPECT_NEAR(Odcinki[s].Arm[2].Pozycja, 0.625, 1e-12);
    EXPECT_NEAR(Odcinki[s].Arm[3].Pozycja, 0.875, 1e-12);
}

TEST_F(Model_, RemovingAFittingDoesNotSpreadAgain)
{
    const int s = NowyOdcinek();
    WstawArm(s, arZawKulowy);
    WstawArm(s, arFiltrSiatkowy);
    ASSERT_TRUE(UsunArm(s, 0));
    EXPECT_EQ(Odcinki[s].IleArm, 1);
    EXPECT_EQ(Odcinki[s].Arm[0].Rodzaj, arFiltrSiatkowy);
    // The filter moves down to slot 0 and brings its position along. Spreading again would have
    // put a lone fitting at 0.5.
    EXPECT_DOUBLE_EQ(Odcinki[s].Arm[0].Pozycja, 0.75);
    ASSERT_TRUE(UsunArm(s, 0));
    EXPECT_EQ(Odcinki[s].IleArm, 0);
}

TEST_F(Model_, BadIndexesAreRefusedWithoutTouchingTheModel)
{
    const int s = NowyOdcinek();
    WstawArm(s, arZawKulowy);
    EXPECT_FALSE(WstawArm(5, arZawKulowy));
    EXPECT_FALSE(WstawArm(-1, arZawKulowy));
    // The segment holds one fitting, so index 1 is the first one past the end.
    EXPECT_FALSE(UsunArm(s, 1));
    EXPECT_FALSE(UsunArm(s, -1));
    EXPECT_FALSE(UsunArm(3, 0));
    // These two calls return nothing to check; what matters is that an index outside the list is
    // ignored.
    RozmiescArmNaOdcinku(7);
    UsunNotatke(0);
    // The queries answer a bad index with a neutral value: -1 for an index, 0 for a quantity and
    // false for a yes/no question.
    EXPECT_EQ(DrugiKoniecOdcinka(9, 0), -1);
    EXPECT_DOUBLE_EQ(ZetaWezla(-1), 0);
    EXPECT_DOUBLE_EQ(WymaganeCisnienieWezla(4), 0);
    EXPECT_DOUBLE_EQ(CisnienieWezla(4), 0);
    EXPECT_FALSE(CzyEmiter(0));
    EXPECT_FALSE(CzyCzynnyTryskacz(0));
    EXPECT_EQ(IndeksZrodla(), -1);
    EXPECT_EQ(Odcinki[s].IleArm, 1);
}

TEST_F(Model_, NoteOnThreeLinesIsStoredWithTwoBarsAndSplitsBack)
{
    // CR LF counts as one break, so it gives one bar and not two. Spaces at both ends of the text
    // are dropped.
    const QString zapis = ZlaczLinie("  pierwsza\r\ndruga\ntrzecia  ");
    EXPECT_EQ(zapis, "pierwsza|druga|trzecia");
    EXPECT_EQ(PodzielNaLinie(zapis), (QStringList{"pierwsza", "druga", "trzecia"}));
    EXPECT_EQ(ZlaczLinie("a\rb"), "a|b");

    const int n = DodajNotatke(zapis, 1.5, 2.5);
    EXPECT_EQ(Notatki[n].Rozmiar, 9);
    EXPECT_EQ(Notatki[n].Kolor, 0x202020);
    DodajNotatke("b", 0, 0);
    // Removing note 0 moves the second note into its place, so the index of a later note changes.
    UsunNotatke(0);
    ASSERT_EQ(Notatki.size(), 1);
    EXPECT_EQ(Notatki[0].Tekst, "b");
}

TEST_F(Model_, RoughnessIsClampedAndConvertedToMetres)
{
    struct Row { double mm; double m; };
    // The setting is held between 0.0005 and 20 mm and then divided by 1000. NaN ends at the lower
    // limit too, so the result is a positive number for every row.
    const Row rows[] = {{0.05, 0.00005}, {0.0, 0.0000005}, {100, 0.02}, {std::nan(""), 0.0000005}, {-3, 0.0000005}};
    for (const Row& r : rows) {
        ChropowatoscK = r.mm;
        EXPECT_DOUBLE_EQ(ChropowatoscM(), r.m) << r.mm;
    }
}

TEST_F(Model_, RequiredPressureAddsTheCatalogueDropOnlyForKnownReceivers)
{
    TWezelRV w;
    w.Rodzaj = rwOdplyw;
    w.Pwl = 200000;
    w.PwlZadane = true;
    w.Charakt = true;
    w.QKat = 0.1;
    w.DpKat = 10000;
    w.Przeplyw = 0.2;
    Wezly.append(w);
    TrybObliczen = 0;
    // The catalogue drop grows with the square of the flow: 10000 * (0.2 / 0.1)² = 40000, added to
    // the 200000 required at the outlet.
    EXPECT_NEAR(WymaganeCisnienieWezla(0), 240000, 1e-6);
    EXPECT_FALSE(CzyEmiter(0));
    // In mode 1 the same outlet counts as an emitter, and its required pressure leaves out the
    // catalogue drop.
    TrybObliczen = 1;
    EXPECT_NEAR(WymaganeCisnienieWezla(0), 200000, 1e-6);
    EXPECT_TRUE(CzyEmiter(0));
    // The pressure fields stay filled in; the change of kind alone makes the requirement 0.
    Wezly[0].Rodzaj = rwWezel;
    EXPECT_DOUBLE_EQ(WymaganeCisnienieWezla(0), 0);
}

TEST_F(Model_, NodeZetaDefaultsToOneAndIsNeverNegative)
{
    TWezelRV w;
    w.Rodzaj = rwOdplyw;
    Wezly.append(w);
    EXPECT_DOUBLE_EQ(ZetaWezla(0), 1.0);
    Wezly[0].ZetaZadana = true;
    Wezly[0].Zeta = -2;
    EXPECT_DOUBLE_EQ(ZetaWezla(0), 0);
    Wezly[0].Zeta = 0.7;
    EXPECT_DOUBLE_EQ(ZetaWezla(0), 0.7);
    Wezly[0].Rodzaj = rwWezel;
    EXPECT_DOUBLE_EQ(ZetaWezla(0), 0);
}

TEST_F(Model_, SprinklerCountsAsEmitterOnlyWhenOperatingWithAKFactor)
{
    TWezelRV w;
    w.Rodzaj = rwTryskacz;
    w.Czynny = true;
    w.KFactor = 80;
    Wezly.append(w);
    EXPECT_TRUE(CzyEmiter(0));
    // The sprinkler is still marked as operating, so the missing K factor is what disqualifies it.
    Wezly[0].KFactor = 0;
    EXPECT_FALSE(CzyCzynnyTryskacz(0));
}

TEST_F(Model_, NodePressureSourceAndDistance)
{
    TWezelRV a, b;
    a.H = 12;
    a.Z = 2;
    b.X = 3;
    b.Y = 4;
    b.Z = 12;
    b.Rodzaj = rwZrodlo;
    Wezly = {a, b};
    CisnienieBazowe = 100;
    GestoscPlynu = 1000;
    // The pressure comes from the head above the node's own elevation: (12 - 2) * 1000 * 9.80665 +
    // 100 = 98166.5.
    EXPECT_NEAR(CisnienieWezla(0), 10 * 1000 * 9.80665 + 100, 1e-9);
    EXPECT_EQ(IndeksZrodla(), 1);
    EXPECT_NEAR(Odleglosc3D(a, b), std::sqrt(9.0 + 16 + 100), 1e-12);
}

TEST_F(Model_, RoleVelocityAndNames)
{
    EXPECT_DOUBLE_EQ(PredkoscDopuszczalna(roMagistrala), 6.0);
    EXPECT_DOUBLE_EQ(PredkoscDopuszczalna(roPodejscie), 3.0);
    EXPECT_DOUBLE_EQ(PredkoscDopuszczalna(roOdgalezienie), 4.5);
    EXPECT_EQ(NazwaRoli(roPodejscie), "podejście");
    // Role names follow the current language, so the Polish name has to be checked before this
    // switch.
    English();
    EXPECT_EQ(NazwaRoli(roPodejscie), "terminal branch");
    EXPECT_TRUE(CzyOdbiornik(rwTryskacz));
    EXPECT_FALSE(CzyOdbiornik(rwZrodlo));
}

}  // namespace
