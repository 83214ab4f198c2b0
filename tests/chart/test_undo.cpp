// Undo history: the change detector pushes the previous state only when the
// chart changed; fifty snapshots at most, the oldest dropped first.
#include "chart/chart_fixture.h"

namespace {

using UndoHistory = ChartTest;

TEST_F(UndoHistory, FirstRedrawOnlyRemembersAndUnchangedRedrawsRecordNothing)
{
    punkt("A", 20, 0.008);
    RejestrujStanDoCofniecia();
    RejestrujStanDoCofniecia();
    EXPECT_EQ(IleCofniec, 0);
}

TEST_F(UndoHistory, AChangeOfPointsColoursElementsOrZonesPushesThePreviousState)
{
    punkt("A", 20, 0.008);
    przemiana("A", "B");
    RejestrujStanDoCofniecia();

    punkt("B", 30, 0.008);
    RejestrujStanDoCofniecia();
    ASSERT_EQ(IleCofniec, 1);
    EXPECT_EQ(Cofniecia[1].IlePunktow, 1);
    EXPECT_TRUE(Cofniecia[1].Wykres.Punkty[2].Nazwa.isEmpty());

    KoloryPrzemian[1] = 5;
    RejestrujStanDoCofniecia();
    ASSERT_EQ(IleCofniec, 2);
    EXPECT_EQ(Cofniecia[2].KoloryPrzemian[1], 0);

    Elementy[1].Rodzaj = 2;
    IleElementow = 1;
    RejestrujStanDoCofniecia();
    ASSERT_EQ(IleCofniec, 3);
    EXPECT_EQ(Cofniecia[3].IleElementow, 0);
    EXPECT_EQ(Cofniecia[3].KoloryPrzemian[1], 5);

    Strefy[1].Nazwa = "Z";
    IleStref = 1;
    RejestrujStanDoCofniecia();
    ASSERT_EQ(IleCofniec, 4);
    EXPECT_EQ(Cofniecia[4].IleStref, 0);
    EXPECT_EQ(Cofniecia[4].IleElementow, 1);
}

TEST_F(UndoHistory, FiftyOneStepsKeepTheNewestFifty)
{
    RejestrujStanDoCofniecia();
    for (int i = 1; i <= 51; ++i) {
        Wykres.Cisnienie = i;
        RejestrujStanDoCofniecia();
    }
    ASSERT_EQ(IleCofniec, 50);
    // Step i pushed the state with Cisnienie = i − 1; the push of 0 was dropped.
    EXPECT_EQ(Cofniecia[1].Wykres.Cisnienie, 1);
    EXPECT_EQ(Cofniecia[50].Wykres.Cisnienie, 50);
}

TEST_F(UndoHistory, TheAnalysisEngineSavesTheChartBeforeReplacingIt)
{
    punkt("A", 20, 0.008);
    przemiana("A", "B");
    RejestrujStanDoCofniecia();

    const TRekordWykresu kopia = Wykres;
    const int p = IlePunktow, s = IlePrzemian, w = IleWspolczynnikow;
    WyczyscTabeleWykresu();
    WyczyscCofanie();
    ZapiszStanCofania(kopia, p, s, w);
    ASSERT_EQ(IleCofniec, 1);
    EXPECT_EQ(Cofniecia[1].IlePunktow, 1);
    EXPECT_EQ(Cofniecia[1].Wykres.Punkty[1].Nazwa.str(), "A");

    // The next redraw after clearing only remembers the new chart.
    RejestrujStanDoCofniecia();
    EXPECT_EQ(IleCofniec, 1);
}

TEST_F(UndoHistory, ClearingForgetsSnapshotsAndTheRememberedState)
{
    RejestrujStanDoCofniecia();
    punkt("A", 20, 0.008);
    RejestrujStanDoCofniecia();
    ASSERT_EQ(IleCofniec, 1);
    WyczyscCofanie();
    EXPECT_EQ(IleCofniec, 0);
    punkt("B", 20, 0.008);
    RejestrujStanDoCofniecia();
    EXPECT_EQ(IleCofniec, 0);
}

}  // namespace
