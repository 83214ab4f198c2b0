// The process table: title and subtitle by language and units, climate lines,
// flows as volume or mass, results whole in the rows, and its position.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/process_table.h"
#include "chart/view.h"
#include "core/interface_state.h"

namespace {

// Builds the process table with ZbudujTabelePrzemian under different settings and checks its texts
// and position. The table is a snapshot of the globals, so each case changes a setting, builds
// again and only then compares. Language and units live in the InterfaceState singleton and
// outlast a case, so ustaw sets them before and after each one.
class ProcessTable : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
        TabelaPrzypieta = false;
        // -9999 stands for no anchor: pinned in this state, the table still takes its default
        // place plus the offset.
        KotwicaTabeliT = KotwicaTabeliX = -9999;
        PlikKlimatu.clear();
        AktualizujWidok();
        ustaw(1, 0);
    }
    void TearDown() override
    {
        ustaw(1, 0);
        PlikKlimatu.clear();
        ChartTest::TearDown();
    }
    static void ustaw(int jezyk, int jednostki)
    {
        core::InterfaceState::instance().setLanguageNumber(jezyk);
        core::InterfaceState::instance().setUnitSystem(jednostki);
    }
};

TEST_F(ProcessTable, SubtitleByLanguageAndUnits)
{
    TTabelaPrzemian t = ZbudujTabelePrzemian();
    EXPECT_EQ(t.tytul, "WYKRES PSYCHROMETRYCZNY");
    EXPECT_EQ(t.podtytul, "pb = 1013,25 hPa     H = -2 m n.p.m.     jednostki: SI");
    EXPECT_TRUE(t.linia1.isEmpty() && t.linia2.isEmpty());
    ustaw(2, 1);
    t = ZbudujTabelePrzemian();
    EXPECT_EQ(t.tytul, "PSYCHROMETRIC CHART");
    // The same pressure as above in other units: -2 m is about -6.6 ft, shown as -7.
    EXPECT_EQ(t.podtytul, "pb = 29,92 in.Hg     H = -7 ft ASL     units: IP");
    EXPECT_EQ(t.naglowki[0], "NO");
    EXPECT_EQ(t.jednostki[4], "[cfm]");
    PlikKlimatu = "/data/epw/POL_Warszawa.123750_IWEC.epw";
    t = ZbudujTabelePrzemian();
    // Only the folder and the last suffix go; cutting at the first dot would lose "123750_IWEC".
    EXPECT_EQ(t.linia1, "climate data: POL_Warszawa.123750_IWEC");
    EXPECT_TRUE(t.linia2.startsWith("data source: "));
}

TEST_F(ProcessTable, RowsWithVolumeOrMassAndWholeResults)
{
    punkt("S", 21.0, 0.0);
    punkt("E", 31.0, 0.0);
    przemiana("S", "E", 1000);
    przemiana("S", "GONE", 1000);
    // Process 2 has no end point to compute with, so its row must show the stored text. Results
    // count from 1, rows from 0.
    WynikiPrzemian[2].Qt = "kept";
    TTabelaPrzemian t = ZbudujTabelePrzemian();
    ASSERT_EQ(t.wiersze.size(), 2u);
    EXPECT_EQ(t.wiersze[0].komorki[0], "1");
    EXPECT_EQ(t.wiersze[0].komorki[4], "1000");
    EXPECT_EQ(t.wiersze[0].komorki[5], WynikiPrzemian[1].Qt.str());
    EXPECT_EQ(t.wiersze[1].komorki[5], "kept");
    StanOknaGlownego.Form27RadioButton8 = false;
    t = ZbudujTabelePrzemian();
    EXPECT_EQ(t.naglowki[4], "m");
    // 1000 × 1.2 = 1200: the density is that of dry air at the start, 21 °C; at the end, 31 °C, it
    // would give about 1160.
    EXPECT_EQ(t.wiersze[0].komorki[4], "1200");
    EXPECT_TRUE(t.wiersze[1].komorki[4].isEmpty());  // the start exists, the end does not: no mass flow
    przemiana("GONE", "E", 1000);
    t = ZbudujTabelePrzemian();
    EXPECT_TRUE(t.wiersze[2].komorki[4].isEmpty());

    // In IP a long text stays whole in the row and is cut in the stored results.
    ustaw(1, 1);
    // The flow is huge so that the result text passes ten characters and the cut really happens.
    Wykres.Przemiany[1].V = 5e7;
    t = ZbudujTabelePrzemian();
    EXPECT_GT(t.wiersze[0].komorki[5].length(), 10);
    EXPECT_EQ(WynikiPrzemian[1].Qt.str(), t.wiersze[0].komorki[5].left(10));
}

TEST_F(ProcessTable, PositionDefaultOffsetAndPin)
{
    przemiana("A", "B");
    TTabelaPrzemian t = ZbudujTabelePrzemian();
    EXPECT_EQ(t.polozenie, QPoint(370, WysokoscWykresu - 80 - 15));
    PrzesuniecieTabeliX = 7;
    PrzesuniecieTabeliY = -3;
    TabelaPrzypieta = true;  // pinned without an anchor: default + offset
    t = ZbudujTabelePrzemian();
    EXPECT_EQ(t.polozenie, QPoint(377, WysokoscWykresu - 80 - 15 - 3));
    // With a real anchor the offset (7, -3) no longer counts: the table sits exactly on the chart
    // point.
    KotwicaTabeliT = 20;
    KotwicaTabeliX = 8;
    t = ZbudujTabelePrzemian();
    int px, py;
    WykresNaEkran(20, 8, px, py);
    EXPECT_EQ(t.polozenie, QPoint(px, py));
    StanOknaGlownego.ComboBox2 = 1;
    TabelaPrzypieta = false;
    PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
    StanOknaGlownego.ProstokatGroupBox3 = QRect(10, 40, 200, 100);
    t = ZbudujTabelePrzemian();
    // In this layout the default hangs on the group box: 10 + 40 = 50 across, 40 + 100 + 80 = 220
    // down.
    EXPECT_EQ(t.polozenie, QPoint(50, 40 + 100 + 80));
    EXPECT_EQ(PolozenieDomyslneTabeli, QPoint(50, 220));
    EXPECT_NO_THROW(RysujTabelePrzemian());
}

}  // namespace
