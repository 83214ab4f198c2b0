// Gains from people and from hot surfaces over the field texts: the worked
// cases of the activity table (nodes, between nodes, beyond both ends), the
// people's text order and rounding, the plate and cylinder laws in free and
// forced convection, a surface colder than the room, and the field named in
// the error of a text that is not a number.
#include "calculators/internal_gains/hot_surface_gains.h"
#include "calculators/internal_gains/people_gains.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

using namespace gains;

namespace {

struct PrzypadekLudzi {
    const char* nazwa;
    int aktywnosc;
    const char *t, *n, *f;
    const char *Qc, *Qs, *Qm, *Wc;
};

TEST(PeopleGains, TableOfCases)
{
    const PrzypadekLudzi przypadki[] = {
        {"seated rest at 20 °C", 0, "20", "1", "1", "114,5", "86,1", "28,4", "0,04"},
        {"halfway between 20 and 23 °C (S 80,25 W: a half, to even)", 0, "21,5", "1", "1", "115", "80,2", "34,8", "0,049"},
        {"below 15 °C along the first segment", 0, "14", "1", "1", "112,4", "95,6", "16,8", "0,0236667"},
        {"above 29 °C along the last segment", 0, "30", "1", "1", "116,1", "39,9", "76,2", "0,1073333"},
        {"exactly at a node", 8, "26", "1", "1", "426,2", "133,7", "292,5", "0,412"},
        {"at the last node", 5, "29", "1", "1", "235,8", "51,2", "184,6", "0,26"},
        {"people and simultaneity", 0, "20", "10", "0,5", "572,5", "430,5", "142", "0,2"},
        {"a factor of nought", 3, "18", "7", "0", "0", "0", "0", "0"},
    };
    for (const auto& p : przypadki) {
        const auto w = ObliczZyskiLudzi(kAktywnosci[size_t(p.aktywnosc)].wiersz, QString::fromUtf8(p.t),
                                        QString::fromUtf8(p.n), QString::fromUtf8(p.f));
        ASSERT_TRUE(w.policzony) << p.nazwa;
        EXPECT_EQ(w.Qc, QString::fromUtf8(p.Qc)) << p.nazwa;
        EXPECT_EQ(w.Qs, QString::fromUtf8(p.Qs)) << p.nazwa;
        EXPECT_EQ(w.Qm, QString::fromUtf8(p.Qm)) << p.nazwa;
        EXPECT_EQ(w.Wc, QString::fromUtf8(p.Wc)) << p.nazwa;
    }
}

TEST(PeopleGains, PerPersonValuesAtNodesAndBetween)
{
    for (const auto& a : kAktywnosci)
        for (size_t k = 0; k < kTemperaturyWezlow.size(); ++k) {
            double s = 0, l = 0;
            NaOsobe(a.wiersz, kTemperaturyWezlow[k], s, l);
            EXPECT_DOUBLE_EQ(s, a.wiersz.S[k]) << a.nazwa << " node " << k;
            EXPECT_DOUBLE_EQ(l, a.wiersz.L[k]) << a.nazwa << " node " << k;
        }
    double s = 0, l = 0;
    NaOsobe(kAktywnosci[0].wiersz, 21.5, s, l);
    EXPECT_NEAR(s, 80.25, 1e-12);
    EXPECT_NEAR(l, 0.049, 1e-15);
}

TEST(PeopleGains, RowsOfZeroGiveZeroAndBadTextsStopInOrder)
{
    const auto zero = ObliczZyskiLudzi(TWierszLudzi{}, QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(QStringList({zero.Qc, zero.Qs, zero.Qm, zero.Wc}), QStringList({"0", "0", "0", "0"}));

    // n is converted first, then f, then t: the message names the first bad text.
    const auto w = ObliczZyskiLudzi(kAktywnosci[0].wiersz, QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_FALSE(w.policzony);
    EXPECT_EQ(w.blad, QStringLiteral("'x' is not a valid floating point value"));
    const auto t = ObliczZyskiLudzi(kAktywnosci[0].wiersz, QStringLiteral("abc"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(t.blad, QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_TRUE(t.Qc.isEmpty());
}

struct PrzypadekPowierzchni {
    const char* nazwa;
    int typ;
    const char *L, *W, *ts, *ti, *w, *eps;
    const char *Qk, *Qr, *Qt;
};

const TPolaPowierzchni kPola{"Edit3", "Edit4", "Edit5", "Edit6", "Edit1", "Edit2"};

TEST(HotSurfaceGains, TableOfCases)
{
    const PrzypadekPowierzchni przypadki[] = {
        {"window defaults, forced", 0, "1", "1", "100", "20", "0,5", "0,95", "218,73", "646,54", "865,26"},
        {"vertical plate, free", 0, "1", "1", "100", "20", "0", "0,95", "320,71", "646,54", "967,25"},
        {"plate heating upwards, free", 1, "1", "1", "100", "20", "0", "0,95", "306,92", "646,54", "953,46"},
        {"cylinder, free", 2, "1", "0,1", "100", "20", "0", "0,95", "174,46", "203,11", "377,57"},
        {"the other cylinder computes alike", 3, "1", "0,1", "100", "20", "0", "0,95", "174,46", "203,11", "377,57"},
        {"surface colder than the room", 0, "1", "1", "10", "20", "0", "0,95", "-24,88", "-51,56", "-76,45"},
        {"surface at room temperature", 0, "1", "1", "20", "20", "0", "0,95", "0,00", "0,00", "0,00"},
        {"no type chosen", -1, "1", "1", "100", "20", "0,5", "0,95", "0,00", "0,00", "0,00"},
    };
    for (const auto& p : przypadki) {
        const TPolaPowierzchni teksty{QString::fromUtf8(p.ts), QString::fromUtf8(p.ti), QString::fromUtf8(p.w),
                                      QString::fromUtf8(p.eps), QString::fromUtf8(p.L), QString::fromUtf8(p.W)};
        const auto w = ObliczZyskiPowierzchni(p.typ, teksty, kPola);
        ASSERT_TRUE(w.policzony) << p.nazwa;
        EXPECT_EQ(w.Qk, QString::fromUtf8(p.Qk)) << p.nazwa;
        EXPECT_EQ(w.Qr, QString::fromUtf8(p.Qr)) << p.nazwa;
        EXPECT_EQ(w.Qt, QString::fromUtf8(p.Qt)) << p.nazwa;
    }
}

TEST(HotSurfaceGains, ConvectionLawsSwitchWhereTheyShould)
{
    // w = 0.1 m/s is forced already: just below it the free law gives a different coefficient.
    EXPECT_NE(AlfaPlyty(0, 0.1, 1, 20, 100), AlfaPlyty(0, 0.0999, 1, 20, 100));
    EXPECT_DOUBLE_EQ(AlfaPlyty(0, 0.1, 1, 20, 100), AlfaPlyty(1, 0.1, 1, 20, 100));
    EXPECT_DOUBLE_EQ(AlfaWalca(0.1, 0.1, 20, 100), AlfaWalca(0.1, 0.1, 100, 20));
    // The turbulent plate law from Re = 5e5 on.
    const double nu = LepkoscPowietrza(60);
    const double L = 1, wLam = 5e5 * nu / L * 0.999, wTurb = 5e5 * nu / L;
    const double aLam = AlfaPlyty(0, wLam, L, 20, 100), aTurb = AlfaPlyty(0, wTurb, L, 20, 100);
    EXPECT_NE(aLam, aTurb);
    EXPECT_GT(aTurb, aLam);
    // The temperature difference is at least 0.1 K: equal temperatures still give a finite coefficient.
    EXPECT_TRUE(std::isfinite(AlfaPlyty(0, 0, 1, 20, 20)));
    EXPECT_GT(AlfaPlyty(0, 0, 1, 20, 20), 0);
}

TEST(HotSurfaceGains, EmissivityByColourCode)
{
    const std::pair<int, double> kolory[] = {{1, 0.95}, {2, 0.88}, {3, 0.05}, {4, 0.90},
                                             {5, 0.85}, {6, 0.92}, {7, 0.90}, {0, 0.90}};
    for (const auto& [kod, eps] : kolory) EXPECT_DOUBLE_EQ(EmisyjnoscKoloru(kod), eps) << kod;
}

TEST(HotSurfaceGains, BadTextNamesItsFieldInConversionOrder)
{
    TPolaPowierzchni teksty{"abc", "x", "0,5", "0,95", "1", "1"};
    auto w = ObliczZyskiPowierzchni(0, teksty, kPola);
    EXPECT_FALSE(w.policzony);
    EXPECT_EQ(w.blad, QStringLiteral("'abc' is not a valid floating point value (Edit3)"));
    // A cylinder converts D before L.
    teksty = {"100", "20", "0", "0,95", "?", "d"};
    w = ObliczZyskiPowierzchni(2, teksty, kPola);
    EXPECT_EQ(w.blad, QStringLiteral("'d' is not a valid floating point value (Edit2)"));
    w = ObliczZyskiPowierzchni(0, teksty, kPola);
    EXPECT_EQ(w.blad, QStringLiteral("'?' is not a valid floating point value (Edit1)"));
    // A zero dimension has no value: the calculation ends without a message.
    teksty = {"100", "20", "0,5", "0,95", "0", "0"};
    w = ObliczZyskiPowierzchni(0, teksty, kPola);
    EXPECT_FALSE(w.policzony);
    EXPECT_TRUE(w.blad.isEmpty());
}

}  // namespace
