// The chart document: fixed strings, point properties, mixed points, the three
// deletions, the point picker's list and the emptying of the tables.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/flow_labels.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The template argument is the capacity in characters. Longer text is cut on assignment without an
// error, and equality is decided by the kept text alone, with no case folding and no prefix match.
TEST(ShortString, AssignmentKeepsTheFirstCharactersAndComparesExactly)
{
    // The source has 12 characters, so a capacity of 10 drops the space and the "2" at its end.
    TShortString<10> s = QString("Supply air 2");
    EXPECT_EQ(s.str(), "Supply air");
    EXPECT_EQ(s.length(), 10);
    EXPECT_TRUE(s == "Supply air");
    EXPECT_FALSE(s == "supply air");  // case counts
    EXPECT_FALSE(s == "Supply ai");

    // The first three letters take two bytes each in UTF-8, so keeping all three in a capacity of
    // 3 shows that the limit counts characters and not encoded bytes.
    TShortString<3> polskie = QString::fromUtf8("żółw");
    EXPECT_EQ(polskie.str(), QString::fromUtf8("żół"));

    // Re-assigning a shorter text leaves nothing of the longer one behind.
    TShortString<10> a = QString("ABCDEFGH"), b = QString("AB");
    a = QString("AB");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(TShortString<5>().isEmpty());
}

TEST(ShortString, CutNeverSplitsASurrogatePair)
{
    // U+1F600 takes two UTF-16 units, so the text is 4 units long. A plain cut at 3 would leave
    // half of the pair behind; the whole character goes instead and the result is one unit shorter
    // than the capacity.
    const QString emoji = QString("ab") + QString::fromUcs4(U"\U0001F600");
    TShortString<3> s = emoji;
    EXPECT_EQ(s.str(), "ab");
}

using ChartDocument = ChartTest;

TEST_F(ChartDocument, PointPropertiesFollowThePhysicsRoutines)
{
    // x is worked out backwards from a relative humidity of 0.5 at 20 °C and the pressure SetUp
    // puts in CisnienieBarometryczne. The point must therefore give 0.5 back, within rounding,
    // which fails if the two pressures differ.
    const double x = wilgoc_x(0.5, cisnienie_nasycenia(20), 101325);
    const int n = punkt("A", 20, x);
    const TPunktWykresu& p = Wykres.Punkty[n];
    EXPECT_NEAR(p.RH, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(p.H, entalpia(x, 20));
    EXPECT_DOUBLE_EQ(p.Ro, gestosc(x, 20, 101325));
    EXPECT_DOUBLE_EQ(p.Pp, p.RH * cisnienie_nasycenia(20));
    EXPECT_DOUBLE_EQ(p.Pg, 101325 - p.Pp);
    EXPECT_NEAR(p.TR, 9.3, 1e-9);  // a value of the 0.1 K grid
    EXPECT_NEAR(p.TM, 13.73, 0.005);
}

TEST_F(ChartDocument, SupersaturatedOrImpossibleStatesStoreSaturation)
{
    const int a = punkt("A", 20, 0.03);       // far above saturation
    EXPECT_EQ(Wykres.Punkty[a].RH, 1);
    // Pp is built from the limited RH of 1, so it equals the saturation pressure and does not grow
    // with the excess moisture.
    EXPECT_DOUBLE_EQ(Wykres.Punkty[a].Pp, cisnienie_nasycenia(20));

    // -300 °C lies below absolute zero. The point must still end with finite numbers, because
    // later drawing and results read the stored fields.
    const int b = punkt("B", -300, 0.001);    // no saturation pressure at all
    EXPECT_EQ(Wykres.Punkty[b].RH, 1);
    EXPECT_TRUE(std::isfinite(Wykres.Punkty[b].Pp));
    // Comparisons with NaN are false, so a test of the form "greater than 1" alone would let it
    // through. An undefined state has to end at RH 1 as well.
    const int c = punkt("C", std::numeric_limits<double>::quiet_NaN(), 0.0);
    EXPECT_EQ(Wykres.Punkty[c].RH, 1);
}

TEST_F(ChartDocument, PointPropertiesTakeTheChartPressureAndKeepEverythingElse)
{
    const int n = punkt("A", 20, 0.008);
    Wykres.Punkty[n].Opis = "opis";
    Wykres.Punkty[n].Kolor = 256;
    // Changing the global pressure does not touch stored points; the new value takes effect for a
    // point only when PrzeliczPunkt runs for it.
    CisnienieBarometryczne = 90000;
    PrzeliczPunkt(n);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[n].Ro, gestosc(0.008, 20, 90000));
    EXPECT_DOUBLE_EQ(Wykres.Punkty[n].Pg, 90000 - Wykres.Punkty[n].Pp);
    EXPECT_EQ(Wykres.Punkty[n].Opis.str(), "opis");
    EXPECT_EQ(Wykres.Punkty[n].Kolor, 256);
    PrzeliczPunkt(0);
    PrzeliczPunkt(51);  // out of range: nothing happens
}

// Colours and selection flags live in arrays of their own, indexed by the same slot as
// Wykres.Przemiany. A deletion has to shift all of them together, or a process would take over its
// neighbour's colour or mark.
TEST_F(ChartDocument, DeletingProcessThreeOfFiveMovesTheLaterOnesWithTheirColoursAndFlags)
{
    for (int i = 1; i <= 5; ++i) {
        // Each value tells its first slot: process i has flow 100 * i and colour 10 + i, and only
        // even slots are marked. After slot 3 goes, colour 14 and a set mark in slot 3 prove that
        // they came from slot 4.
        przemiana(QString("P%1").arg(i), QString("K%1").arg(i), 100 * i);
        KoloryPrzemian[i] = 10 + i;
        ZaznaczonePrzemiany[i] = (i % 2 == 0);
    }
    WybranaPrzemiana = 3;
    UsunWybranaPrzemiane();

    ASSERT_EQ(IlePrzemian, 4);
    EXPECT_EQ(Wykres.Przemiany[3].Nazwa.str(), "P4-K4");
    EXPECT_EQ(Wykres.Przemiany[4].Nazwa.str(), "P5-K5");
    EXPECT_EQ(Wykres.Przemiany[4].V, 500);
    EXPECT_EQ(KoloryPrzemian[3], 14);
    EXPECT_EQ(KoloryPrzemian[4], 15);
    EXPECT_TRUE(ZaznaczonePrzemiany[3]);
    EXPECT_FALSE(ZaznaczonePrzemiany[4]);
    // The slot freed at the end must equal a default record, with colour and flag cleared too, so
    // that a process added there later inherits nothing.
    EXPECT_EQ(Wykres.Przemiany[5], TPrzemianaWykresu{});
    EXPECT_EQ(KoloryPrzemian[5], 0);
    EXPECT_FALSE(ZaznaczonePrzemiany[5]);
    EXPECT_EQ(WybranaPrzemiana, 0);

    std::vector<int> wszystkie(20);
    for (int i = 0; i < 20; ++i) wszystkie[size_t(i)] = i + 1;
    // Sorting leaves the order of the calls open, while the comparison still demands that each
    // label from 1 to 20 was hidden exactly once.
    std::sort(ukryteEtykiety.begin(), ukryteEtykiety.end());
    EXPECT_EQ(ukryteEtykiety, wszystkie);
}

TEST_F(ChartDocument, AFailingLabelHideDoesNotStopTheDeletion)
{
    for (int i = 1; i <= 3; ++i) przemiana(QString("A%1").arg(i), "B");
    // The hook throws at every call. The exception must stay inside the deletion, which still has
    // to close the gap and lower the count.
    ChartHooks.ukryjEtykietePrzemiany = [](int) { throw std::runtime_error("label gone"); };
    WybranaPrzemiana = 2;
    EXPECT_NO_THROW(UsunWybranaPrzemiane());
    EXPECT_EQ(IlePrzemian, 2);
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa.str(), "A3-B");
    EXPECT_FALSE(StanOknaGlownego.EtykietyPrzemianWidoczne[1]);
}

TEST_F(ChartDocument, DeletingAProcessOutsideTheUsedRangeChangesNothing)
{
    for (int i = 1; i <= 3; ++i) przemiana(QString("A%1").arg(i), "B");
    const TRekordWykresu przed = Wykres;
    // With three processes these are no pick, one past the last used slot and a negative index.
    // The pick itself is kept here, whereas UsunWybranyPunkt resets an invalid pick to 0.
    for (int s : {0, 4, -1}) {
        WybranaPrzemiana = s;
        UsunWybranaPrzemiane();
        EXPECT_EQ(WybranaPrzemiana, s);
        EXPECT_EQ(IlePrzemian, 3);
        EXPECT_TRUE(Wykres == przed);
    }
    EXPECT_TRUE(ukryteEtykiety.empty());
}

TEST_F(ChartDocument, DirectionLineDeletionCountsLeadingNamedSlotsAndNeverSlotTwenty)
{
    for (int i = 1; i <= 19; ++i) {
        Wykres.Wspolczynniki[i].Nazwa = QString("L%1").arg(i);
        KoloryWspolczynnikow[i] = i;
        RozmiaryCzcionekWspolczynnikow[i] = 100 + i;
    }
    // Slot 20 holds a line that is not part of IleWspolczynnikow, so the count stays at 19 with
    // all twenty slots named.
    Wykres.Wspolczynniki[20].Nazwa = "AUTO";
    IleWspolczynnikow = 19;

    // Picking slot 20 only clears the pick: the line stays and the count does not change.
    WybranyWspolczynnik = 20;
    UsunWybranyWspolczynnikKierunkowy();
    EXPECT_EQ(WybranyWspolczynnik, 0);
    EXPECT_EQ(IleWspolczynnikow, 19);

    // Slot 19 is the last one counted. Its deletion must empty it and not pull "AUTO" down from
    // slot 20.
    WybranyWspolczynnik = 19;
    UsunWybranyWspolczynnikKierunkowy();
    EXPECT_EQ(IleWspolczynnikow, 18);
    EXPECT_TRUE(Wykres.Wspolczynniki[19].Nazwa.isEmpty());
    EXPECT_EQ(Wykres.Wspolczynniki[20].Nazwa.str(), "AUTO");

    // Now 18 lines are left. Removing the second moves L3 to L18 into slots 2 to 17, and slot 18
    // is the one to be cleared.
    WybranyWspolczynnik = 2;
    UsunWybranyWspolczynnikKierunkowy();
    EXPECT_EQ(IleWspolczynnikow, 17);
    EXPECT_EQ(Wykres.Wspolczynniki[2].Nazwa.str(), "L3");
    EXPECT_EQ(KoloryWspolczynnikow[2], 3);
    // The loop above wrote sizes only to RozmiaryCzcionekWspolczynnikow; 103 is the value given to
    // its slot 3, and it has to appear here after the shift.
    EXPECT_EQ(RozmiaryOpisowWspolczynnikow[2], 103);
    EXPECT_TRUE(Wykres.Wspolczynniki[18].Nazwa.isEmpty());
    EXPECT_EQ(KoloryWspolczynnikow[18], 0);
    EXPECT_EQ(RozmiaryCzcionekWspolczynnikow[18], 0);
    EXPECT_EQ(WybranyWspolczynnik, 0);
}

TEST_F(ChartDocument, MixedPointIsTheMassWeightedMeanOfItsSources)
{
    const int a = punkt("A", 10, 0.005);
    const int b = punkt("B", 30, 0.011);
    const int m = punkt("M", 0, 0);
    // The fields set here fall into two groups: the recalculation clears the description and the
    // binding to a process, but keeps PolozenieOpisu and KodPrzemiany.
    Wykres.Punkty[m].Opis = "stary opis";
    Wykres.Punkty[m].NaPrzemianie = true;
    Wykres.Punkty[m].Przemiana = "A-B";
    Wykres.Punkty[m].PolozenieOpisu = "_G";
    Wykres.Punkty[m].KodPrzemiany = "MIESZANIE";
    // Equal densities: the second source scaled so both carry the same mass per m³.
    Wykres.Punkty[b].Ro = Wykres.Punkty[a].Ro;
    // With equal flows and equal densities the weights are equal, so the result is the plain mean:
    // (10 + 30) / 2 = 20 and (0.005 + 0.011) / 2 = 0.008.
    Mieszania[1] = TMieszanie{"M", "A", "B", 1000, 1000};
    IleMieszan = 1;

    PrzeliczPunktyMieszania();
    const TPunktWykresu& p = Wykres.Punkty[m];
    EXPECT_DOUBLE_EQ(p.T, 20);
    EXPECT_DOUBLE_EQ(p.X, 0.008);
    EXPECT_DOUBLE_EQ(p.H, entalpia(0.008, 20));
    EXPECT_TRUE(p.Opis.isEmpty());
    EXPECT_FALSE(p.NaPrzemianie);
    EXPECT_TRUE(p.Przemiana.isEmpty());
    EXPECT_EQ(p.PolozenieOpisu.str(), "_G");
    EXPECT_EQ(p.KodPrzemiany.str(), "MIESZANIE");
}

// Source A is at 0 °C, so its term drops out of the weighted mean and 40 * m2 / (m1 + m2) remains.
// Weighting by volume would give 40 * 1000 / 4000 = 10; the denser cold air pulls the result below
// that.
TEST_F(ChartDocument, MixingUsesMassFlowsFromTheStoredDensities)
{
    const int a = punkt("A", 0, 0.003);
    const int b = punkt("B", 40, 0.015);
    const int m = punkt("M", 0, 0);
    Mieszania[1] = TMieszanie{"M", "A", "B", 3000, 1000};
    IleMieszan = 1;
    PrzeliczPunktyMieszania();
    const double m1 = 3000 * Wykres.Punkty[a].Ro, m2 = 1000 * Wykres.Punkty[b].Ro;
    EXPECT_NEAR(Wykres.Punkty[m].T, 40 * m2 / (m1 + m2), 1e-12);
    EXPECT_GT(Wykres.Punkty[m].T, 0);
    EXPECT_LT(Wykres.Punkty[m].T, 10);  // the colder, denser source weighs more than 3:1 by volume
}

TEST_F(ChartDocument, MixingWithAMissingSourceOrNoMassLeavesThePointWhereItWas)
{
    punkt("A", 10, 0.005);
    punkt("B", 30, 0.011);
    const int m = punkt("M", 15, 0.006);
    // One snapshot serves all the cases, since none of them may change the point. Source names
    // must match exactly here, unlike the process ends compared when a point is deleted, and the
    // total mass must be positive.
    const TPunktWykresu przed = Wykres.Punkty[m];
    struct Przypadek {
        const char* nazwa;
        TMieszanie rekord;
    } przypadki[] = {
        {"missing source", {"M", "A", "X", 1000, 1000}},
        {"source name differs in case", {"M", "a", "B", 1000, 1000}},
        {"no flow", {"M", "A", "B", 0, 0}},
        {"negative total", {"M", "A", "B", -500, 100}},
    };
    for (const auto& c : przypadki) {
        Mieszania[1] = c.rekord;
        IleMieszan = 1;
        PrzeliczPunktyMieszania();
        EXPECT_TRUE(Wykres.Punkty[m] == przed) << c.nazwa;
    }
}

TEST_F(ChartDocument, DeletingThePickedPointTakesItsProcessesAlong)
{
    punkt("OA", -10, 0.001);
    punkt("M", 10, 0.005);
    punkt("SA", 20, 0.005);
    przemiana("OA", "M");
    przemiana("X", "Y");
    przemiana("m", "SA");  // letters of point names compare without case here
    // Colour and result are given to X-Y, the only process without an end at M. Both must follow
    // it from slot 2 to slot 1 when its two neighbours are removed.
    KoloryPrzemian[2] = 7;
    WynikiPrzemian[2].Qt = "1,5";
    ZaznaczonePunkty[3] = true;
    WybranyPunkt = 2;

    UsunWybranyPunkt();
    EXPECT_EQ(WybranyPunkt, 0);
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), "SA");
    EXPECT_TRUE(ZaznaczonePunkty[2]);
    EXPECT_FALSE(ZaznaczonePunkty[3]);
    EXPECT_EQ(Wykres.Punkty[3], TPunktWykresu{});
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "X-Y");
    EXPECT_EQ(KoloryPrzemian[1], 7);
    EXPECT_EQ(WynikiPrzemian[1].Qt.str(), "1,5");
    EXPECT_EQ(Wykres.Przemiany[2], TPrzemianaWykresu{});
    EXPECT_TRUE(WykresZmieniony);
    // Slots 2..20 are free now and their labels hidden; slot 1 is drawn and stays.
    EXPECT_EQ(std::count(ukryteEtykiety.begin(), ukryteEtykiety.end(), 1), 0);
    EXPECT_EQ(ukryteEtykiety.size(), 19u);
}

// The pick is a slot number. Looking the point up by name without regard to case would find "ab"
// in slot 1 first and delete the wrong one.
TEST_F(ChartDocument, DeletingThePickedPointRemovesThatSlotEvenWhenANameDiffersOnlyInCase)
{
    punkt("ab", 10, 0.005);
    punkt("AB", 20, 0.005);
    WybranyPunkt = 2;
    UsunWybranyPunkt();
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "ab");
}

TEST_F(ChartDocument, DeletingWithNoPickedPointOnlyClearsThePick)
{
    punkt("A", 10, 0.005);
    // Only one point exists, so 2 is just past the used range. Since nothing is deleted, the chart
    // must not be marked as changed.
    for (int w : {0, 2, -3}) {
        WybranyPunkt = w;
        UsunWybranyPunkt();
        EXPECT_EQ(WybranyPunkt, 0);
        EXPECT_EQ(IlePunktow, 1);
    }
    EXPECT_FALSE(WykresZmieniony);
}

TEST_F(ChartDocument, PointPickerListsExactlyTheFirstPoints)
{
    punkt("A", 10, 0.005);
    punkt("B", 20, 0.005);
    punkt("C", 30, 0.005);
    ListaPunktowForm31 = QStringList{"stale"};
    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(IlePunktow);
    EXPECT_EQ(ListaPunktowForm31, (QStringList{"A", "B", "C"}));
    // The window is told twice: once with the empty list from the clearing and once with the
    // finished list, not once per point.
    ASSERT_EQ(pokazaneListy.size(), 2u);
    EXPECT_TRUE(pokazaneListy[0].isEmpty());
    EXPECT_EQ(pokazaneListy[1], (QStringList{"A", "B", "C"}));

    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(2);
    EXPECT_EQ(ListaPunktowForm31, (QStringList{"A", "B"}));
}

TEST_F(ChartDocument, EmptyingTheChartClearsEveryTableAndFreesPictures)
{
    punkt("A", 10, 0.005);
    przemiana("A", "B");
    KoloryPrzemian[1] = 3;
    Wykres.Wspolczynniki[1].Nazwa = "L";
    IleWspolczynnikow = 1;
    Mieszania[1] = TMieszanie{"A", "B", "C", 1, 1};
    IleMieszan = 1;
    Elementy[1].Rodzaj = 2;
    IleElementow = 1;
    Strefy[1].Nazwa = "Z";
    IleStref = 1;
    bool zwolniony = false;
    // The picture has no parent, so nobody but the clearing can delete it; the destroyed signal is
    // the proof that it did.
    auto* obraz = new QObject;
    QObject::connect(obraz, &QObject::destroyed, [&] { zwolniony = true; });
    Obrazy[1].Obraz = obraz;
    IleObrazow = 1;
    ZaznaczonePunkty[1] = true;
    IleZaznaczonych = 1;
    WybranyPunkt = WybranaPrzemiana = WybranyElement = 1;
    Wykres.Cisnienie = 95000;

    WyczyscTabeleWykresu();
    EXPECT_TRUE(zwolniony);
    EXPECT_EQ(IlePunktow + IlePrzemian + IleWspolczynnikow + IleMieszan + IleElementow + IleStref + IleObrazow, 0);
    EXPECT_TRUE(Wykres.Punkty[1].Nazwa.isEmpty());
    EXPECT_TRUE(Wykres.Przemiany[1].Nazwa.isEmpty());
    EXPECT_EQ(KoloryPrzemian[1], 0);
    EXPECT_TRUE(Mieszania[1].PunktWynikowy.isEmpty());
    EXPECT_EQ(Elementy[1].Rodzaj, 0);
    EXPECT_TRUE(Strefy[1].Nazwa.isEmpty());
    EXPECT_EQ(Obrazy[1].Obraz, nullptr);
    EXPECT_FALSE(ZaznaczonePunkty[1]);
    EXPECT_EQ(IleZaznaczonych, 0);
    EXPECT_EQ(WybranyPunkt + WybranaPrzemiana + WybranyElement, 0);
    // The pressure stored in the record is not a table and survives the emptying, which is why
    // SetUp resets it separately.
    EXPECT_EQ(Wykres.Cisnienie, 95000);
    // SetUp also empties the tables, but before it installs the recording hook, so these 20 calls
    // come from this test alone.
    EXPECT_EQ(ukryteEtykiety.size(), 20u);
}

TEST_F(ChartDocument, EmptyingTheChartHandsPicturesToTheWindowWhenItAsks)
{
    // This object lives on the stack, so the engine must not delete it. Once the window supplies
    // zwolnijObraz, freeing the picture is the window's task and the engine only hands over the
    // pointer.
    QObject obraz;
    QObject* oddany = nullptr;
    ChartHooks.zwolnijObraz = [&](QObject* o) { oddany = o; };
    Obrazy[2].Obraz = &obraz;
    IleObrazow = 2;
    WyczyscTabeleWykresu();
    EXPECT_EQ(oddany, &obraz);
}

TEST_F(ChartDocument, DeletingThePickedPictureFreesItsControlAndMovesTheLaterOnesDown)
{
    QObject rodzic;
    auto* pierwszy = new QObject(&rodzic);
    auto* drugi = new QObject(&rodzic);
    auto* trzeci = new QObject(&rodzic);
    QObject* kontrolki[] = {pierwszy, drugi, trzeci};
    for (int i = 1; i <= 3; ++i) {
        Obrazy[i].Jest = true;
        Obrazy[i].Obraz = kontrolki[i - 1];
        IndeksBitmapy[i] = 10 + i;
    }
    IleObrazow = 3;
    WybranyObraz = 2;
    UsunZaznaczonyObraz();  // no window hook: the engine frees the control itself
    // The control's destructor ran: its parent no longer lists it.
    EXPECT_EQ(rodzic.children(), (QObjectList{pierwszy, trzeci}));
    EXPECT_EQ(IleObrazow, 2);
    EXPECT_EQ(WybranyObraz, 0);
    EXPECT_EQ(Obrazy[2].Obraz, trzeci);
    // 13 was set for slot 3, so the bitmap index moved down together with its picture.
    EXPECT_EQ(IndeksBitmapy[2], 13);
    // The freed slot must not keep its pointer: trzeci now sits in slot 2, and a second copy would
    // make the later clearing free it twice.
    EXPECT_EQ(Obrazy[3].Obraz, nullptr);
    EXPECT_EQ(IndeksBitmapy[3], 0);
    // Emptying the tables frees the rest the same way (and leaves no pointer to
    // them behind once the parent goes).
    WyczyscTabeleWykresu();
    EXPECT_TRUE(rodzic.children().isEmpty());
}

TEST_F(ChartDocument, FlowLabelsOutsideOneToTwentyAreIgnored)
{
    UkryjEtykietyPrzemiany(0);
    UkryjEtykietyPrzemiany(21);
    UkryjEtykietyPrzemiany(20);
    EXPECT_EQ(ukryteEtykiety, std::vector<int>{20});
    ChartHooks = ChartViewHooks{};
    UkryjEtykietyPrzemiany(5);  // no window: nothing to do, no failure
}

TEST(NameHelpers, TrimAndCaseFolding)
{
    EXPECT_EQ(ObetnijBiale(QString("\t  AB C \r\n")), "AB C");
    EXPECT_EQ(ObetnijBiale(QString("   ")), "");
    EXPECT_TRUE(RowneBezWielkosciLiter(u"Supply Air", u"SUPPLY air"));
    // The common part matches, but texts of different length are never equal.
    EXPECT_FALSE(RowneBezWielkosciLiter(u"AB", u"ABC"));
    // Only ASCII letters fold.
    EXPECT_FALSE(RowneBezWielkosciLiter(u"Ż", u"ż"));
}

}  // namespace

#include "chart/theme.h"

namespace {

TEST(FlowLabelLook, DarkAndLightTheme)
{
    // The dark look brings its own background colour, while the light one relies on the system
    // background, so tlo is checked only for the dark theme.
    const TWygladEtykietyAnimacji ciemny = WygladEtykietyAnimacji(true);
    EXPECT_EQ(ciemny.tlo, QColor(70, 70, 70));
    EXPECT_EQ(ciemny.tekst, QColor(Qt::white));
    EXPECT_FALSE(ciemny.stylMalujeCzcionke);
    const TWygladEtykietyAnimacji jasny = WygladEtykietyAnimacji(false);
    EXPECT_TRUE(jasny.tloSystemowe);
    EXPECT_EQ(jasny.tekst, QColor(Qt::black));
    EXPECT_TRUE(jasny.stylMalujeCzcionke);
}

}  // namespace

#include "chart/chart_settings.h"

namespace {

class ChartTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawieniaWykresu = TUstawieniaWykresu{};
        CiemnyMotyw = false;
        KoloryJasneZapamietane = false;
    }
    void TearDown() override
    {
        // The settings are reset last, because the switch back to light writes to the colour boxes
        // and would otherwise leave a test's picked colours to the next one.
        UstawKoloryWykresuMotywu(false);
        CiemnyMotyw = false;
        UstawieniaWykresu = TUstawieniaWykresu{};
    }
    // The theme switch sets the flag after the chart's share.
    static void przelacz(bool ciemny)
    {
        // During this call CiemnyMotyw still tells which theme is being left.
        UstawKoloryWykresuMotywu(ciemny);
        CiemnyMotyw = ciemny;
    }
};

TEST_F(ChartTheme, SwitchingSelectsTheColourSetsAndThePalette)
{
    const int jasny1 = UstawieniaWykresu.ColorBox1;
    przelacz(true);
    // Colours are stored as 0xBBGGRR with red in the lowest byte, so 0x00FFFF is green plus red,
    // and 0x0000FF below is red and not blue.
    EXPECT_EQ(UstawieniaWykresu.ColorBox1, 0x00FFFF);  // yellow
    EXPECT_EQ(UstawieniaWykresu.ColorBox2, 0x00FF00);  // lime
    EXPECT_EQ(UstawieniaWykresu.ColorBox3, 0xFFFF00);  // aqua
    EXPECT_EQ(UstawieniaWykresu.ColorBox4, 0xFFFFFF);  // white
    EXPECT_EQ(UstawieniaWykresu.ColorBox5, 0x0000FF);  // red
    EXPECT_EQ(KolorTlaWykresu, 0x000000);
    EXPECT_EQ(KolorTlaOpisu, 0x403A30);
    EXPECT_EQ(KolorOknaGlownego, 0x302B26);

    // Each theme keeps its own set. A colour picked in the dark must vanish on the switch to light
    // and return with the next dark spell, and the same holds the other way round.
    UstawieniaWykresu.ColorBox1 = 0x123456;  // picked while dark
    przelacz(false);
    EXPECT_EQ(UstawieniaWykresu.ColorBox1, jasny1);
    EXPECT_EQ(KolorTlaWykresu, 0xFFFFFF);
    EXPECT_EQ(KolorTlaOpisu, clInfoBk);
    EXPECT_EQ(KolorOknaGlownego, clBtnFace);

    UstawieniaWykresu.ColorBox2 = 0x654321;  // picked while light after a dark spell
    przelacz(true);
    EXPECT_EQ(UstawieniaWykresu.ColorBox1, 0x123456);
    przelacz(false);
    EXPECT_EQ(UstawieniaWykresu.ColorBox2, 0x654321);
}

TEST_F(ChartTheme, DarkOnDarkRecordsNothingNew)
{
    przelacz(true);
    UstawieniaWykresu.ColorBox3 = 0x111111;
    // If this repeated switch stored the current colours as the light set, 0x111111 would come
    // back with the light theme instead of the default.
    przelacz(true);
    EXPECT_EQ(UstawieniaWykresu.ColorBox3, 0xFFFF00);  // the dark set selected again
    przelacz(false);
    EXPECT_EQ(UstawieniaWykresu.ColorBox3, TUstawieniaWykresu{}.ColorBox3);
}

TEST(SystemColours, ResolveToRgb)
{
    EXPECT_EQ(KolorQt(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(KolorQt(0x302B26), QColor(0x26, 0x2B, 0x30));
    // The button face colour may depend on the system, so only its validity is checked; the
    // caption colour after it must resolve to one fixed value.
    EXPECT_TRUE(KolorQt(clBtnFace).isValid());
    EXPECT_EQ(KolorQt(clGradientInactiveCaption), QColor(215, 228, 242));
}

}  // namespace
