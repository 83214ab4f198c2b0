// Undo history: the change detector pushes the previous state only when the
// chart changed; fifty snapshots at most, the oldest dropped first.
#include "chart/chart_fixture.h"
#include "chart/chart_pictures.h"
#include "chart/process_kinds.h"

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

class UndoSteps : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        WyczyscBitmapyObrazow();
        // The redraw runs the detector first.
        ChartHooks.przerysuj = [this] {
            ++przerysowania;
            RejestrujStanDoCofniecia();
        };
        PrzerysujWykres();
    }
    int przerysowania = 0;
};

TEST_F(UndoSteps, FiftyOneChangesGiveFiftyUndoSteps)
{
    for (int i = 1; i <= 51; ++i) {
        IlePunktow = 1;
        Wykres.Punkty[1].Nazwa = "A";
        Wykres.Punkty[1].T = i;
        PrzerysujWykres();
    }
    ASSERT_EQ(IleCofniec, 50);
    for (int k = 1; k <= 50; ++k) {
        ASSERT_TRUE(WykonajCofnij());
        EXPECT_EQ(Wykres.Punkty[1].T, 51 - k) << k;
    }
    EXPECT_EQ(IlePunktow, 1);  // the oldest step (the empty chart) was dropped
    EXPECT_TRUE(WykresZmieniony);
    const int przed = przerysowania;
    EXPECT_FALSE(WykonajCofnij());
    EXPECT_EQ(przerysowania, przed);
    EXPECT_EQ(Wykres.Punkty[1].T, 1);
    EXPECT_FALSE(PomijajRejestracjeCofania);
}

TEST_F(UndoSteps, AnUndoIsNotRecordedAndHidesLabelsOfEmptySlots)
{
    punkt("A", 20, 0.005);
    przemiana("A", "B");
    PrzerysujWykres();
    przemiana("B", "C");
    Wykres.Przemiany[1].Rysuj = false;
    PrzerysujWykres();
    ASSERT_EQ(IleCofniec, 2);
    ukryteEtykiety.clear();
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(IleCofniec, 1);
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_TRUE(Wykres.Przemiany[1].Rysuj);
    EXPECT_EQ(ukryteEtykiety.size(), 19u);  // slots 2..20
    PrzerysujWykres();
    EXPECT_EQ(IleCofniec, 1);
}

TEST_F(UndoSteps, AutomaticBubblesAndTinyMovesRecordNothing)
{
    Elementy[1].Rodzaj = 2;
    Elementy[1].X1 = 10;
    Elementy[2].Rodzaj = 7;
    Elementy[2].Znacznik = 777;
    Elementy[2].Tekst = "Summer\rExtreme";
    IleElementow = 2;
    PrzerysujWykres();
    const int przed = IleCofniec;

    Elementy[2].X1 += 5;           // the automatic bubble moves
    Elementy[2].Tekst = "other";
    Elementy[1].X1 = 10.004;       // the same at hundredths
    PrzerysujWykres();
    EXPECT_EQ(IleCofniec, przed);

    Elementy[3].Rodzaj = 7;        // adding a bubble changes the count
    Elementy[3].Znacznik = 777;
    IleElementow = 3;
    PrzerysujWykres();
    EXPECT_EQ(IleCofniec, przed + 1);

    Elementy[1].X1 = 10.5;         // a real move
    PrzerysujWykres();
    EXPECT_EQ(IleCofniec, przed + 2);
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_DOUBLE_EQ(Elementy[1].X1, 10.004);
}

// A process tool's dialog adds the coil (and redraws), then the tool stamps the
// cooling code on its end point: one undo takes both back, and a later step
// undone leaves the coil with its code, so it is still drawn as a curve.
TEST_F(UndoSteps, AStampedProcessCodeUndoesWithTheProcessItEnds)
{
    punkt("A", 26, 0.011);
    PrzerysujWykres();
    const int przed = IleCofniec;
    punkt("B", 14, 0.009);
    przemiana("A", "B");
    PrzerysujWykres();  // the dialog's own redraw
    OznaczPunktyKoncowePrzemian(0, QStringLiteral("CHLODZENIE"));
    EXPECT_EQ(IleCofniec, przed + 1);
    punkt("C", 20, 0.009);
    PrzerysujWykres();
    ASSERT_TRUE(WykonajCofnij());
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_TRUE(CzyKodChlodzenia(Wykres.Punkty[2]));
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(IleCofniec, przed);
}

TEST_F(UndoSteps, ProcessColourChangeUndoes)
{
    przemiana("A", "B");
    przemiana("B", "C");
    PrzerysujWykres();
    KoloryPrzemian[2] = 0x0000FF + 1;
    PrzerysujWykres();
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(KoloryPrzemian[2], 0);
}

TEST_F(UndoSteps, AnAnalysisComesBackInOneUndo)
{
    punkt("OA", -10, 0.001);
    punkt("RA", 22, 0.008);
    przemiana("OA", "RA");
    Elementy[1].Rodzaj = 1;
    IleElementow = 1;
    PrzerysujWykres();

    const TRekordWykresu kopia = Wykres;
    const int p = IlePunktow, s = IlePrzemian, w = IleWspolczynnikow;
    WykresZmieniony = false;
    WyczyscTabeleWykresu();
    WyczyscCofanie();
    ZapiszStanCofania(kopia, p, s, w);
    for (int i = 1; i <= 6; ++i) punkt(QString("S%1").arg(i), 10 + i, 0.006);
    PrzerysujWykres();
    EXPECT_EQ(IleCofniec, 1);  // the first redraw after clearing only remembers

    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), "RA");
    EXPECT_EQ(IleElementow, 1);  // the elements of the chart before the analysis
}

TEST_F(UndoSteps, PicturesComeBackFromTheCacheOnly)
{
    QImage obraz(4, 4, QImage::Format_ARGB32);
    obraz.fill(Qt::green);
    const int indeks = ZapamietajBitmapeObrazu(obraz);
    Obrazy[1] = TObrazNaWykresie{true, obraz, QRect(10, 10, 8, 8), 20, 5, nullptr};
    IndeksBitmapy[1] = indeks;
    Obrazy[2] = TObrazNaWykresie{true, obraz, QRect(30, 10, 8, 8), 25, 6, nullptr};
    IndeksBitmapy[2] = 0;  // not in the cache
    IleObrazow = 2;
    PrzerysujWykres();
    Obrazy[1].Granice.moveLeft(50);  // moving a picture is a change
    PrzerysujWykres();
    ASSERT_EQ(IleCofniec, 2);
    ASSERT_TRUE(WykonajCofnij());
    ASSERT_EQ(IleObrazow, 1);
    EXPECT_EQ(Obrazy[1].Granice, QRect(10, 10, 8, 8));
    EXPECT_EQ(Obrazy[1].Bitmapa.size(), QSize(8, 8));
}

TEST_F(UndoSteps, ChecksumWrapsAndRoundsHalvesToEven)
{
    Elementy[1].X1 = 0.005;  // 0.5 → 0
    Elementy[1].Kolor = 0x7FFFFFFF;
    Elementy[1].Grubosc = 1;
    IleElementow = 1;
    const std::int32_t a = SumaKontrolnaDodatkow();
    Elementy[1].X1 = 0.015;  // 1.5 → 2
    EXPECT_EQ(SumaKontrolnaDodatkow() - a, 2);
    EXPECT_LT(a, 0);  // wrapped past the 32-bit range
}

}  // namespace
