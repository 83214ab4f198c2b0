// Installation kinds from the fluid, their tables and hint texts, and the
// sprinkler design formulas.
#include "network/engine/installation_kinds.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <climits>
#include <cmath>

using namespace network;

namespace {

// Checks free functions that take plain values, so no fixture or shared state is involved and the
// tests can run in any order. A fluid's two names and density go in and a kind number comes out.
// The same numbers then index the name, velocity, pressure-drop and hint tables, which also have
// to answer for numbers outside their range. The last test covers the sprinkler arithmetic,
// including the inputs where a division or a conversion to int would go wrong.
TEST(RodzajeInstalacji, KindFromTheFluidNamesAndDensity)
{
    struct Przypadek {
        const char16_t* pl;
        const char16_t* en;
        double rho;
        int rodzaj;
    };
    // A matching name wins over density: "SPREZONE" at 1000 still gives 3. With both names empty
    // the density decides, so 50 gives 5. NaN gives 0, the same kind as water.
    const Przypadek przypadki[] = {
        {u"Sprężone powietrze 7 bar", u"Compressed air 7 bar", 9.6, 3},
        {u"Powietrze 20 °C", u"Air 20 °C", 1.2, 5},
        {u"Para wodna 3 bar", u"Steam 3 bar", 1.6, 2},
        {u"Próżnia 200 mbar", u"Vacuum 200 mbar", 0.24, 4},
        {u"Gaz ziemny", u"Natural gas", 0.72, 6},
        {u"Glikol etylenowy 35%", u"Ethylene glycol 35%", 1050, 1},
        {u"Ścieki", u"Sewage", 1010, 8},   // "Ś" stays upper-case: only the English name matches
        {u"Woda 80 °C", u"Water 80 °C", 971.8, 0},
        {u"", u"", 50, 5},
        {u"", u"", std::nan(""), 0},
        {u"SPREZONE", u"", 1000, 3},   // A–Z are lower-cased...
        {u"SPRĘŻONE", u"", 1000, 0},   // ...Polish capitals are not
        {u"Solanka", u"", 1160, 1},
    };
    for (const Przypadek& p : przypadki) {
        const QString pl = QString::fromUtf16(p.pl), en = QString::fromUtf16(p.en);
        EXPECT_EQ(RodzajInstalacjiZPlynu(pl, en, p.rho), p.rodzaj) << pl.toStdString() << " / " << en.toStdString();
    }
}

TEST(RodzajeInstalacji, TablesClampTheKind)
{
    QString t;
    NazwaRodzajuInstalacji(3, true, t);
    EXPECT_EQ(t, QString::fromUtf16(u"Instalacja sprężonego powietrza"));
    // 42 lies above the range and gets the name of the last kind, while -1 gets that of kind 0.
    NazwaRodzajuInstalacji(42, false, t);
    EXPECT_EQ(t, QStringLiteral("Gravity drainage"));
    NazwaRodzajuInstalacji(-1, false, t);
    EXPECT_EQ(t, QStringLiteral("Water / heating system"));

    double a, b, c, d;
    ZalecanePredkosci(5, a, b, c, d);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(c, 1.5);
    EXPECT_EQ(d, 3);
    ZalecanePredkosci(99, a, b, c, d);
    EXPECT_EQ(a, 0.7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(ZalecaneKryteriumR(5), 1);
    EXPECT_EQ(ZalecaneKryteriumR(9), 50);
    EXPECT_EQ(ZalecaneKryteriumR(2), 400);
}

TEST(RodzajeInstalacji, EveryHintHasItsHeadingAndThreeToFivePoints)
{
    for (bool polski : {true, false}) {
        for (int r = 0; r < LiczbaRodzajowInstalacji; ++r) {
            SCOPED_TRACE(testing::Message() << "kind " << r << (polski ? " PL" : " EN"));
            QString t;
            WskazowkiProjektowe(r, polski, t);
            // Finds a line feed whose preceding character is not a carriage return. Such a line
            // would not be separated by the split on CR LF below.
            EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
            const QStringList linie = t.split(QStringLiteral("\r\n"));
            // Fatal because the lines below index linie[0] to linie[2]. Six is three leading lines
            // plus the minimum of three points.
            ASSERT_GE(linie.size(), 6);
            EXPECT_FALSE(linie[0].isEmpty());
            EXPECT_TRUE(linie[1].isEmpty());
            EXPECT_EQ(linie[2], polski ? QString::fromUtf16(u"NA CO UWAŻAĆ:") : QStringLiteral("WATCH OUT FOR:"));
            const int punkty = linie.size() - 3;
            EXPECT_GE(punkty, 3);
            EXPECT_LE(punkty, 5);
            // A trailing line break would leave an empty last element, which fails here because it
            // has no bullet.
            for (int i = 3; i < linie.size(); ++i) EXPECT_TRUE(linie[i].startsWith(QString::fromUtf16(u"• ")));
            QString en;
            WskazowkiProjektowe(r, false, en);
            if (polski) {
                // If the language flag were ignored, both texts would have the same length and
                // this would fail.
                EXPECT_GT(t.size(), en.size());
            }
        }
    }
    QString a, b;
    WskazowkiProjektowe(8, true, a);
    WskazowkiProjektowe(1000, true, b);
    EXPECT_EQ(a, b);
}

TEST(RodzajeInstalacji, SprinklerFormulas)
{
    EXPECT_DOUBLE_EQ(CisnienieZKiQ(80, 80), 1.0);
    EXPECT_EQ(CisnienieZKiQ(0, 80), 0);
    // The head count rounds up: 72 / 12 is exactly 6, while 73 / 12 is about 6.08 and needs 7.
    EXPECT_EQ(LiczbaGlowic(12, 72), 6);
    EXPECT_EQ(LiczbaGlowic(12, 73), 7);
    EXPECT_EQ(LiczbaGlowic(0, 73), 0);
    EXPECT_EQ(LiczbaGlowic(12, -5), 0);
    // The quotient is about 1e306, far beyond int. Converting such a double to int is undefined in
    // C++, so the result has to be capped first.
    EXPECT_EQ(LiczbaGlowic(1e-6, 1e300), INT_MAX);
    EXPECT_EQ(LiczbaGlowic(12, std::nan("")), 0);
    EXPECT_DOUBLE_EQ(WydatekZGestosci(5, 72), 360);
    EXPECT_EQ(WydatekZGestosci(-5, 72), 0);
    EXPECT_EQ(WydatekZGestosci(5, -72), 0);
}

}  // namespace
