// The section-load table, the variant bank and the comparison of two variants.
#include "analysis_fixture.h"

#include "analysis/variants.h"

using namespace analysis;

namespace {

// One chart process as the chart tables hold it: quantities are display texts with a decimal
// comma, and an empty text means no value.
struct Proc {
    const char* nazwa;
    const char* od;
    const char* doPunktu;
    const char* qt;
    const char* qs;
    const char* ql;
    const char* wt;
};

// Fills the global chart tables directly, so the section table, the bank and the comparison can be
// tested without running an analysis.
class VariantsTest : public AnalysisTest {
protected:
    static void Wstaw(std::initializer_list<Proc> procesy)
    {
        // Rows left from an earlier call would otherwise stay behind a shorter new list.
        WyczyscTabeleWykresu();
        int n = 0;
        for (const Proc& p : procesy) {
            // The tables count from 1, so the index is raised before the first row is written.
            ++n;
            Wykres.Przemiany[n].Nazwa = p.nazwa;
            Wykres.Przemiany[n].Punkt1 = p.od;
            Wykres.Przemiany[n].Punkt2 = p.doPunktu;
            WynikiPrzemian[n].Qt = p.qt;
            WynikiPrzemian[n].Qs = p.qs;
            WynikiPrzemian[n].Ql = p.ql;
            WynikiPrzemian[n].W = p.wt;
        }
        // The count tells readers how many rows are valid and must match the rows just filled.
        IlePrzemian = n;
    }
    // For tests that need only the text; the label and Qt lists are discarded.
    static QString Tabela()
    {
        QString e, qt, t;
        ZbudujTabeleMocySekcji(e, qt, t);
        return t;
    }
    // Compares slots 1 and 2 directly, without the banking that OdpowiedzPorownanieWariantow does
    // first.
    static QString Porownaj(const QString& prosba = {}) { return PorownajWarianty(1, 2, prosba); }
};

TEST_F(VariantsTest, SectionLoadTable)
{
    Polski(false);
    // Runs before any Wstaw, so the chart is still empty.
    EXPECT_EQ(Tabela(), QStringLiteral("No processes on the chart - run a system analysis or draw a process first."));
    // The blanks around the second name must be trimmed, and its empty Ql must appear as "-"
    // rather than leave a hole in the row.
    Wstaw({{"OA-CC", "OA", "CC", "-12,34", "-8,1", "-4,24", "-6,2"}, {" CC-RA ", "CC", "RA", "3,1", "3,1", "", "0"}});
    QString e, qt, t;
    ZbudujTabeleMocySekcji(e, qt, t);
    // The two lists are parallel: the position of a label between the bars gives the position of
    // its value.
    EXPECT_EQ(e, QStringLiteral("OA-CC (OA->CC)|CC-RA (CC->RA)"));
    EXPECT_EQ(qt, QStringLiteral("-12,34|3,1"));
    // Columns widen to their longest cell, so -12,34 makes Qt six characters wide. Labels align
    // left and numbers right.
    EXPECT_EQ(t, QStringLiteral("Section loads (Qt/Qs/Ql in kW, moisture Wt in kg/h):\r\n"
                                "| Process        |     Qt |   Qs |    Ql |   Wt |\r\n"
                                "| OA-CC (OA->CC) | -12,34 | -8,1 | -4,24 | -6,2 |\r\n"
                                "| CC-RA (CC->RA) |    3,1 |  3,1 |     - |    0 |\r\n"));
    // An unnamed process is labelled by its points alone; IP units name Btu/h and lb/h.
    IP(true);
    Polski(true);
    Wstaw({{"", "A", "B", "1", "1", "0", "0"}});
    EXPECT_TRUE(Tabela().startsWith(QStringLiteral("Moce sekcji (Qt/Qs/Ql w Btu/h, wilgoc Wt w lb/h):\r\n")));
    EXPECT_TRUE(Tabela().contains(QStringLiteral("| A->B      | ")));
}

TEST_F(VariantsTest, BankingNamesParametersAndFullBank)
{
    Polski(false);
    // An empty chart is refused without using up a slot.
    EXPECT_EQ(OdpowiedzZapiszWariant(), QStringLiteral("Nothing to save - no processes on the chart."));
    EXPECT_EQ(LiczbaWariantow, 0);

    Wstaw({{"MA-CC", "MA", "CC", "-10", "-7", "-3", "-4"}});
    // The parameters are taken from the last analysis only when it is marked as present.
    OstatniaAnaliza.Jest = true;
    OstatniaAnaliza.V = 5000;
    OstatniaAnaliza.TPom = 24.0;
    OstatniaAnaliza.RhPom = 41.7;
    OstatniaAnaliza.TNawiewu = 9.0;
    OstatniaAnaliza.SHR = 0.8766;
    // With no name given and no analysis name, the variant is numbered by the counter.
    EXPECT_EQ(OdpowiedzZapiszWariant(), QStringLiteral("Saved as \"Variant 1\". Variants in buffer: 1."));
    // Refers to the slot itself, so it is read before the later bankings move other variants into
    // it.
    const TWariant& w = BuforWariantow.Sloty[1];
    // Values are rounded for display: 41.7 becomes 42 and 0.8766 becomes 0,88 with a decimal
    // comma.
    EXPECT_EQ(w.Parametry, QStringLiteral("5000|24|42|9|0,88"));
    EXPECT_EQ(w.Etykiety, QStringLiteral("MA-CC (MA->CC)"));
    EXPECT_EQ(w.Qs, QStringLiteral("-7"));
    EXPECT_EQ(w.Wt, QStringLiteral("-4"));
    EXPECT_TRUE(w.Tabela.startsWith(QStringLiteral("Section loads")));

    // The analysis name wins over the counter, a given name over both.
    NazwaAnalizy = QStringLiteral("Variant 7");
    ZapiszWariant(QString());
    // The given name is trimmed, so slot 3 holds "mine" without blanks.
    ZapiszWariant(QStringLiteral("  mine "));
    EXPECT_EQ(BuforWariantow.Sloty[2].Nazwa, QStringLiteral("Variant 7"));
    EXPECT_EQ(BuforWariantow.Sloty[3].Nazwa, QStringLiteral("mine"));

    // Nine bankings keep the newest eight.
    for (int i = 4; i <= 9; ++i)
        ZapiszWariant(QStringLiteral("v%1").arg(i));
    EXPECT_EQ(LiczbaWariantow, 8);
    EXPECT_EQ(BuforWariantow.Sloty[1].Nazwa, QStringLiteral("Variant 7"));
    EXPECT_EQ(BuforWariantow.Sloty[8].Nazwa, QStringLiteral("v9"));
    // Forty characters reach just into the second entry, enough to show the heading, the numbering
    // and the new order.
    EXPECT_EQ(OdpowiedzListaWariantow().left(40),
              QStringLiteral("Stored variants:\r\n  1. Variant 7\r\n  2. mine\r\n  3. v").left(40));

    // A variant without sections is not stored; otherwise x would now be in slot 8 and v9 in slot
    // 7.
    DodajWariant(QStringLiteral("x"), QString(), QString(), QString());
    EXPECT_EQ(BuforWariantow.Sloty[8].Nazwa, QStringLiteral("v9"));
}

TEST_F(VariantsTest, TwoSystemChartSplitsIntoTwoVariants)
{
    Polski(false);
    // The "_2" on point names assigns the third process to the second system. The empty Qs of the
    // second process tests how a gap is stored.
    Wstaw({{"MA-CC", "MA", "CC", "-10", "-7", "-3", "-4"},
           {"CC-SA", "CC", "SA", "2", "", "0", "0"},
           {"MA_2-HC_2", "MA_2", "HC_2", "6", "6", "0", "0"}});
    // The first system keeps its default key, and the second is found by the "_2" suffix.
    TZapisanyUklad u1, u2;
    u1.NazwaWariantu = "Variant 1";
    u2.Klucz = "_2";
    u2.NazwaWariantu = "Variant 2";
    ZapisaneUklady = {u1, u2};
    // Nothing was banked beforehand: the comparison splits the chart and stores both halves
    // itself.
    EXPECT_EQ(OdpowiedzPorownanieWariantow(QString()).left(60),
              QStringLiteral("Qt LOAD COMPARISON [kW]:  A = System 1 [Variant 1],  B = System 2 [Variant 2]").left(60));
    ASSERT_EQ(LiczbaWariantow, 2);
    // The missing Qs is stored as 0, which keeps the list as long as the labels.
    EXPECT_EQ(BuforWariantow.Sloty[1].Qs, QStringLiteral("-7|0"));
    // The label keeps its suffix in the bank. Ql is left empty for a variant split off this way.
    EXPECT_EQ(BuforWariantow.Sloty[2].Etykiety, QStringLiteral("MA_2-HC_2 (MA_2->HC_2)"));
    EXPECT_TRUE(BuforWariantow.Sloty[2].Ql.isEmpty());

    // One chart without a second system: the comparison waits for a second variant.
    ZapisaneUklady.clear();
    // The slots and their count are separate globals, so both must be reset together.
    BuforWariantow = {};
    LiczbaWariantow = 0;
    Wstaw({{"MA-CC", "MA", "CC", "-10", "-7", "-3", "-4"}});
    // Starts as true so that false afterwards proves the call wrote it.
    bool porownano = true;
    EXPECT_TRUE(OdpowiedzPorownanieWariantow(QString(), &porownano).startsWith(QStringLiteral("Two variants")));
    EXPECT_FALSE(porownano);
    // The same chart is not banked twice.
    OdpowiedzPorownanieWariantow(QString());
    EXPECT_EQ(LiczbaWariantow, 1);
}

TEST_F(VariantsTest, ComparisonRowsAndVerdicts)
{
    Polski(false);
    // Labels, Qt and Qs for two variants, a request that may hold prices, and fragments that the
    // text must or must not contain.
    struct Case {
        const char* name;
        const char* etykA; const char* qtA; const char* qsA;
        const char* etykB; const char* qtB; const char* qsB;
        const char* prosba;
        std::vector<const char*> zawiera;
        std::vector<const char*> brak;
    };
    // A row difference of 0,004 is no change, while 0,006 counts and prints as 0,01. The verdict
    // is looser: 10 against 9,96 is practically identical. Savings relate to the larger load, so 8
    // against 10 is 20%. Cooling cost is load / sprchl * cenachl: 9 / 3 * 0,9 = 2,7 and 6 / 3 *
    // 0,9 = 1,8. Heating has no prices there, so it shows "-" and stays out of the sum. The
    // currency is cut to six letters.
    const Case cases[] = {
        {"only in B", "OA-CC (OA->CC)", "-10", "-7", "OA-CC (OA->CC)|CC-HC (CC->HC)", "-10|2", "-7|2", "",
         {"| CC-HC (CC->HC) | heating |  - |  2 |    - | absent in A |"}, {}},
        {"only in A", "OA-CC (OA->CC)|MA-HU (MA->HU)", "-10|1", "-7|0", "oa-cc (oa->cc)", "-10", "-7", "",
         {"| MA-HU (MA->HU) | humidification |  1 |  - |    - | absent in B |", "no change"}, {}},
        {"under the threshold", "OA-CC (OA->CC)", "-10", "-7", "OA-CC (OA->CC)", "-10,004", "-7", "",
         {"no change"}, {"HIGHER"}},
        {"over the threshold", "OA-CC (OA->CC)", "-10", "-7", "OA-CC (OA->CC)", "-10,006", "-7", "",
         {"| 0,01 | HIGHER in B |"}, {}},
        {"desiccant", "OA-DH (OA->DH)", "5", "3", "OA-HC (OA->HC)", "4", "4", "",
         {"| OA-DH (OA->DH) | drying (regen.) | 4 |", "(DESICCANT dehumidifier",
          "TOTALS [kW]: cooling A=0 / B=0;  heating A=0 / B=4;  (de)humidification A=4 / B=0.\r\n"},
         {}},
        {"identical", "OA-CC (OA->CC)", "-10", "-7", "OA-CC (OA->CC)", "-9,96", "-7", "",
         {"VERDICT: both variants have practically identical total section load.", "COST NOTE:"}, {}},
        {"B better", "OA-CC (OA->CC)", "-10", "-7", "OA-CC (OA->CC)", "-8", "-7", "",
         {"VERDICT: the more energy-efficient variant is B (vB): 8 vs 10 kW total section load - less by 2 kW (20%)."},
         {"DESICCANT"}},
        {"duplicated sections", "MA-CC (MA->CC)|MA_2-CC_2 (MA_2->CC_2)", "-10|-5", "-7|-5", "MA-CC (MA->CC)", "-8",
         "-7", "", {"WARNING: a variant snapshot contains DUPLICATED sections"}, {}},
        {"cooling cost only", "OA-CC (OA->CC)|CC-HC (CC->HC)", "-9|2", "-7|2", "OA-CC (OA->CC)|CC-HC (CC->HC)",
         "-6|2", "-6|2", "porownaj sprchl=3 cenachl=0,9 waluta=abcdefghi",
         {"| cost A [abcdef/h] | cost B [abcdef/h] |", "|               2,7 |               1,8 | LOWER in B |", "|                 - |                 - | no change  |",
          "(sections marked \"-\" lack their source data - excluded from the cost totals)",
          "A = 2,7 abcdef/h,  B = 1,8 abcdef/h.", "COST VERDICT: variant B is cheaper to run."},
         {"COST NOTE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its variants in slots 1 and 2, so the bank is emptied first.
        BuforWariantow = {};
        LiczbaWariantow = 0;
        // The order of the two calls decides which variant is A and which is B.
        DodajWariant(QStringLiteral("vA"), QString::fromUtf8(c.etykA), QString::fromUtf8(c.qtA), QString::fromUtf8(c.qsA));
        DodajWariant(QStringLiteral("vB"), QString::fromUtf8(c.etykB), QString::fromUtf8(c.qtB), QString::fromUtf8(c.qsB));
        const QString t = Porownaj(QString::fromUtf8(c.prosba));
        // Loads are compared as absolute values, so -10 of cooling reads as 10.
        EXPECT_TRUE(t.startsWith(QStringLiteral("Qt LOAD COMPARISON [kW]:  A = vA,  B = vB  (loads as absolute values)\r\n")));
        for (const char* z : c.zawiera)
            EXPECT_TRUE(t.contains(QString::fromUtf8(z))) << z << "\n" << t.toStdString();
        for (const char* z : c.brak)
            EXPECT_FALSE(t.contains(QString::fromUtf8(z))) << z;
    }
}

TEST_F(VariantsTest, IpCostsUseKilowatts)
{
    Polski(false);
    IP(true);
    // 34120 Btu/h is about 10 kW. With efficiency and price both 1 the cost is 10 per hour;
    // without the conversion it would be 34120.
    DodajWariant(QStringLiteral("a"), QStringLiteral("OA-CC (OA->CC)"), QStringLiteral("-34120"), QStringLiteral("0"));
    DodajWariant(QStringLiteral("b"), QStringLiteral("OA-CC (OA->CC)"), QStringLiteral("-34120"), QStringLiteral("0"));
    const QString t = PorownajWarianty(1, 2, QStringLiteral("sprchl=1 cenachl=1"));
    // No currency was given, so the text names the price currency in general terms.
    EXPECT_TRUE(t.contains(QStringLiteral("A = 10 per hour (in the price currency),  B = 10 per hour"))) << t.toStdString();
    // The load table stays in Btu/h; the conversion serves the cost alone.
    EXPECT_TRUE(t.contains(QStringLiteral("| 34120 |")));
    EXPECT_TRUE(t.contains(QStringLiteral("COST VERDICT: both variants cost practically the same to run.")));
}

TEST_F(VariantsTest, SmallReaders)
{
    EXPECT_TRUE(MaPrzyrostekNumeru(QStringLiteral("MA_2-CC")));
    // An underscore counts as a number suffix only when digits follow it.
    EXPECT_FALSE(MaPrzyrostekNumeru(QStringLiteral("MA_-CC_")));
    // Suffixes of any length go, both in the name and inside the brackets, so sections of two
    // systems can be matched.
    EXPECT_EQ(UsunPrzyrostkiNumerow(QStringLiteral("MA_2-CC_12 (MA_2->CC_12)")), QStringLiteral("MA-CC (MA->CC)"));
    EXPECT_EQ(UsunPrzyrostkiNumerow(QStringLiteral("a_b_")), QStringLiteral("a_b_"));
    // Blanks around the number are ignored, and both comma and point work as the decimal mark.
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QStringLiteral(" -12,5 ")), -12.5);
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QStringLiteral("3.25")), 3.25);
    // The dash used for a missing value reads as 0, so it adds nothing to a sum.
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QStringLiteral("-")), 0);
    EXPECT_EQ(WartoscDlaEtykiety(QStringLiteral("a|b"), QStringLiteral("1|2"), QStringLiteral("b")), QStringLiteral("2"));
    // A value list shorter than the labels gives an empty text instead of reading past its end.
    EXPECT_EQ(WartoscDlaEtykiety(QStringLiteral("a|b"), QStringLiteral("1"), QStringLiteral("b")), QString());
    const TDaneKosztow k = CzytajDaneKosztow(QStringLiteral("sprgrz=0,9 cenagrz=0.4 waluta=zl"));
    EXPECT_DOUBLE_EQ(k.SprGrz, 0.9);
    EXPECT_DOUBLE_EQ(k.CenaGrz, 0.4);
    // A figure the request does not mention stays 0, which is how a missing price can be told from
    // a given one.
    EXPECT_DOUBLE_EQ(k.SprChl, 0);
    EXPECT_EQ(k.Waluta, QStringLiteral("zl"));
}

}  // namespace
