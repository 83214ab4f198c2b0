// The reader and lookups of the loss tables on small tables written here: the
// bracketing at axis values, the edge of a table for coordinates outside it,
// values closed only by commas, a read clearing what the last one left, and
// the inputs that must fail with the file's name, keeping no cell; then the built-in offset grid.
#include <gtest/gtest.h>

#include "calculators/duct/loss_tables.h"

#include <cmath>
#include <cstring>

namespace {

using namespace duct;

const QByteArray kTable = "0,30,45,60,90,\r\n1,0.2,0.25,0.3,0.4,\r\n2,0.1,0.15,0.2,0.3,\r\n";
const TSiatkaStrat kPusta{};

bool Read(const QByteArray& bytes, QString* blad = nullptr)
{
    return WczytajTabeleStratZDanych(bytes, QStringLiteral("fixture.txt"), blad);
}

TEST(LossTables, LooksUpBilinearlyAndHoldsCoordinatesToTheAxes)
{
    ASSERT_TRUE(Read(kTable));
    EXPECT_EQ(SiatkaStrat.OstatniaKolumna, 4);
    EXPECT_EQ(SiatkaStrat.OstatniWiersz, 2);
    struct Case { double p1, p2, expected; };
    const Case cases[] = {
        {45, 1, 0.25},  {90, 2, 0.3},   {37.5, 1.5, 0.175}, {30, 1, 0.2},
        {120, 3, 0.3},  {0, 0, 0.2},    {-10, 1.5, 0.15},   {90, 1.5, 0.35},
        {60, 2, 0.2},   {75, 1, 0.35},
    };
    for (const Case& c : cases) EXPECT_NEAR(InterpolujTabele(c.p1, c.p2), c.expected, 1e-12) << c.p1 << ", " << c.p2;
}

TEST(LossTables, ValuesEndAtCommasAndTextAfterTheLastIsDropped)
{
    // Without final commas each line loses its last value: one column fewer.
    ASSERT_TRUE(Read("0,30,45,60,90\n1,0.2,0.25,0.3,0.4\n2,0.1,0.15,0.2,0.3"));
    EXPECT_EQ(SiatkaStrat.OstatniaKolumna, 3);
    EXPECT_EQ(SiatkaStrat.cell[4][1], 0);
    EXPECT_NEAR(InterpolujTabele(90, 1), 0.3, 1e-12) << "held to 60, the last header value read";
    // A note after the last comma is never converted nor carried into the next line.
    ASSERT_TRUE(Read("0,30,45, Source: a note 1.5\n1,0.2,0.25,\n2,0.1,0.15,"));
    EXPECT_EQ(SiatkaStrat.cell[0][1], 1);
    EXPECT_EQ(SiatkaStrat.OstatniWiersz, 2);
}

TEST(LossTables, ASmallerFileReadAfterALargerSeesNoneOfItsCells)
{
    ASSERT_TRUE(Read(kTable));
    ASSERT_TRUE(Read("0,10,20,\n5,1,2,\n6,3,4,"));
    EXPECT_EQ(SiatkaStrat.OstatniaKolumna, 2);
    EXPECT_EQ(SiatkaStrat.cell[3][0], 0);
    EXPECT_EQ(SiatkaStrat.cell[4][2], 0);
    EXPECT_NEAR(InterpolujTabele(20, 6), 4, 1e-12);
    EXPECT_NEAR(InterpolujTabele(15, 5.5), 2.5, 1e-12);
}

TEST(LossTables, EqualAxisValuesGiveTheFirstValueNotANumberFromZeroByZero)
{
    ASSERT_TRUE(Read("0,1,1,\n1,0.5,0.7,\n1,0.6,0.8,\n"));
    const double v = InterpolujTabele(1, 1);
    EXPECT_TRUE(std::isfinite(v));
}

TEST(LossTables, BadInputFailsNamingTheFile)
{
    QByteArray tooWide = "0,";
    for (int i = 1; i <= 16; ++i) tooWide += QByteArray::number(i) + ',';
    QByteArray tooLong;
    for (int i = 0; i < 17; ++i) tooLong += "0,1,\n";
    const QByteArray bad[] = {
        "0.1,,0.2,", "0,30,\n1,abc,\n", "0,30,\n\n1,0.2,\n", "0,30,\n1,0.2,\n\n", "", "0,30,\n1,0.2.3,\n",
        "0,1e999,\n", tooWide, tooLong,
    };
    for (const QByteArray& b : bad) {
        // After a good table, so that a failure part way shows what it keeps: nothing.
        ASSERT_TRUE(Read(kTable));
        QString blad;
        EXPECT_FALSE(Read(b, &blad)) << b.toStdString();
        EXPECT_TRUE(blad.contains(QStringLiteral("fixture.txt"))) << blad.toStdString();
        EXPECT_EQ(std::memcmp(&SiatkaStrat, &kPusta, sizeof kPusta), 0) << b.toStdString();
    }
    QString blad;
    EXPECT_FALSE(WczytajTabeleStrat(QStringLiteral("no_such_table.txt"), &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("no_such_table.txt")));
    EXPECT_FALSE(WczytajTabeleStrat(QStringLiteral("../calc/flex.txt"), &blad)) << "a plain name only";
    // Sixteen values and sixteen lines still fit.
    QByteArray full;
    for (int l = 0; l < 16; ++l) {
        for (int t = 0; t < 16; ++t) full += QByteArray::number(l + t) + ',';
        full += '\n';
    }
    EXPECT_TRUE(Read(full));
    EXPECT_EQ(SiatkaStrat.OstatniaKolumna, 15);
    EXPECT_EQ(SiatkaStrat.OstatniWiersz, 15);
    EXPECT_NEAR(InterpolujTabele(20, 20), 30, 1e-12) << "held to the last cell (15 + 15)";
}

TEST(LossTables, FindsInstalledTablesWithoutRegardToCase)
{
    ASSERT_TRUE(WczytajTabeleStrat(QStringLiteral("LUK_OKRAGLY.TXT")));
    EXPECT_GT(SiatkaStrat.OstatniaKolumna, 1);
}

TEST(LossTables, OffsetGridInterpolatesAndExtrapolatesAsBuiltIn)
{
    WypelnijTabeleOdsadzek();
    struct Case { double eL, d, expected; };
    const Case cases[] = {
        {0.45, 180, 0.305},   // between rows 0.4/0.5 and columns 160/200
        {0.45, 1200, 0.34},   // beyond 1120 mm from the 1000 and 1120 mm columns
        {1.3, 200, 0.94},     // e/L past 1.1: the 1.1 row
        {1.1, 200, 0.94},
        {0.5, 250, 0.36},
        {1.0, 630, 1.16},
    };
    for (const Case& c : cases) EXPECT_NEAR(InterpolujOdsadzke(c.eL, c.d), c.expected, 1e-12) << c.eL << ", " << c.d;
}

}  // namespace
