// The export bracket: what a clean export picture hides and fits, and that the
// restore gives everything back.
#include "chart/chart_fixture.h"
#include "chart/view.h"
#include "chart/view_export.h"

#include <algorithm>
#include <cmath>

namespace {

class ViewExport : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        StanOknaGlownego.CheckBox10 = false;
        ZakresOsi = TZakresOsi{};
        WidokPowiekszony = OdswiezanieWidoku = TrybEksportuObrazu = false;
        ZapamietanyWidok = TZapamietanyWidok{};
        PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
        TabelaPrzypieta = KatomierzWidoczny = KatomierzZaznaczony = false;
        // The redraw brings the view up to date and records where the table was drawn.
        ChartHooks.przerysuj = [this] {
            ++przerysowania;
            AktualizujWidok();
            if (tabela) StanOknaGlownego.ProstokatTabeli = QRect(100 + PrzesuniecieTabeliX, 300 + PrzesuniecieTabeliY, 200, 120);
        };
        ChartHooks.zastosujStanOkna = [this] { ++zastosowania; };
        AktualizujWidok();
    }
    int przerysowania = 0, zastosowania = 0;
    bool tabela = false;
};

TEST_F(ViewExport, OnePointKeepsTheRangesAndTheProtractorIsShownOnlyDuringTheExport)
{
    punkt("A", 20, 0.008);
    StanOknaGlownego.EtykietyPrzemianWidoczne[2] = true;
    StanOknaGlownego.LinieCelownikaWidoczne[0] = true;
    StanOknaGlownego.MaskotkaWidoczna = true;
    StanOknaGlownego.DymekWidoczny = true;
    StanOknaGlownego.DymekPozostalyCzas = 40;
    const TZakresOsi przed = ZakresOsi;

    PrzygotujWidokDoEksportu();
    EXPECT_TRUE(ZakresOsi == przed);
    EXPECT_TRUE(StanOknaGlownego.CheckBox10);
    EXPECT_TRUE(KatomierzWidoczny);
    EXPECT_TRUE(TrybEksportuObrazu);
    EXPECT_TRUE(StanOknaGlownego.BezAnimacji);
    EXPECT_FALSE(StanOknaGlownego.SchematWidoczny);
    EXPECT_FALSE(StanOknaGlownego.GroupBox3Widoczny || StanOknaGlownego.Panel4Widoczny ||
                 StanOknaGlownego.Panel5Widoczny || StanOknaGlownego.MaskotkaWidoczna ||
                 StanOknaGlownego.LinieCelownikaWidoczne[0] || StanOknaGlownego.EtykietyPrzemianWidoczne[2]);
    EXPECT_EQ(StanOknaGlownego.DymekPozostalyCzas, 0);
    EXPECT_GE(zastosowania, 1);

    PrzywrocWidokPoEksporcie();
    EXPECT_TRUE(ZakresOsi == przed);
    EXPECT_FALSE(StanOknaGlownego.CheckBox10);
    EXPECT_FALSE(KatomierzWidoczny);
    EXPECT_FALSE(TrybEksportuObrazu);
    EXPECT_FALSE(StanOknaGlownego.BezAnimacji);
    EXPECT_TRUE(StanOknaGlownego.SchematWidoczny);
    EXPECT_TRUE(StanOknaGlownego.GroupBox3Widoczny && StanOknaGlownego.Panel4Widoczny &&
                StanOknaGlownego.Panel5Widoczny && StanOknaGlownego.MaskotkaWidoczna &&
                StanOknaGlownego.LinieCelownikaWidoczne[0] && StanOknaGlownego.EtykietyPrzemianWidoczne[2]);
    EXPECT_FALSE(StanOknaGlownego.EtykietyPrzemianWidoczne[3]);
    EXPECT_FALSE(StanOknaGlownego.DymekWidoczny);  // the bubble is not shown again
    EXPECT_FALSE(OdswiezanieWidoku);
}

TEST_F(ViewExport, FittedExportLeavesRoomAboveAndRestoresTheView)
{
    StanOknaGlownego.CheckBox10 = true;
    KatomierzWidoczny = true;
    punkt("A", 22.3, 0.005);
    punkt("B", 31.0, 0.010);
    const TZakresOsi przed = ZakresOsi;

    PrzygotujWidokDoEksportu();
    // Fitted to 20..33, then raised so that 25 px stay free above the highest point.
    EXPECT_EQ(ZakresOsi.TMin, 20);
    const int n = std::max(1, int(std::ceil(25 / ((StanOknaGlownego.WysokoscObrazu - 60) / 13.0))));
    EXPECT_GT(ZakresOsi.TMax, 33);
    EXPECT_LE(ZakresOsi.TMax, 33 + n);
    EXPECT_TRUE(StanOknaGlownego.CheckBox10);

    PrzywrocWidokPoEksporcie();
    EXPECT_TRUE(ZakresOsi == przed);
    EXPECT_TRUE(StanOknaGlownego.CheckBox10);  // it was ticked before: stays
    EXPECT_TRUE(KatomierzWidoczny);
    EXPECT_FALSE(WidokPowiekszony);
}

TEST_F(ViewExport, MollierTableMovesBesideAndClearOfTheProtractor)
{
    tabela = true;
    KatomierzWidoczny = true;
    StanOknaGlownego.ProstokatKatomierza = QRect(500, 350, 120, 120);
    TabelaPrzypieta = true;
    AktualizujWidok();
    ChartHooks.przerysuj();

    RozmiescNakladkiDoEksportu();
    EXPECT_FALSE(TabelaPrzypieta);
    const QRect& t = StanOknaGlownego.ProstokatTabeli;
    // Right edges aligned at protractor + 50 px, then moved up above it.
    EXPECT_EQ(t.x() + t.width(), 620 + 50);
    EXPECT_LE(t.y() + t.height(), 350 - 25);

    PrzywrocNakladkiPoEksporcie();
    EXPECT_EQ(PrzesuniecieTabeliX, 0);
    EXPECT_EQ(PrzesuniecieTabeliY, 0);
    EXPECT_TRUE(TabelaPrzypieta);
}

TEST_F(ViewExport, CarrierTableGoesBelowTheProtractorAndTheLegendBesideIt)
{
    StanOknaGlownego.ComboBox2 = 1;
    tabela = true;
    KatomierzWidoczny = true;
    StanOknaGlownego.ProstokatKatomierza = QRect(500, 50, 120, 120);
    StanOknaGlownego.ProstokatLegendy = QRect(100, 400, 80, 60);
    ChartHooks.przerysuj = [this] {
        AktualizujWidok();
        StanOknaGlownego.ProstokatTabeli = QRect(100 + PrzesuniecieTabeliX, 300 + PrzesuniecieTabeliY, 200, 120);
        StanOknaGlownego.ProstokatLegendy = QRect(100 + StanOknaGlownego.PrzesuniecieLegendyX, 400, 80, 60);
    };
    RozmiescNakladkiDoEksportu();
    EXPECT_EQ(StanOknaGlownego.ProstokatTabeli.y(), 170 + 25);
    EXPECT_EQ(StanOknaGlownego.ProstokatLegendy.x(), 620 + 50);
    PrzywrocNakladkiPoEksporcie();
    EXPECT_EQ(StanOknaGlownego.PrzesuniecieLegendyX, 0);
}

}  // namespace
