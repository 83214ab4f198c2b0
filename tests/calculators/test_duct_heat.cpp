// Heat loss and gain along an insulated duct: the results the window shows,
// rounded as it shows them, for the start texts, a rectangular duct, warm
// surroundings and the two condensation cases, and the inputs that stop the
// calculation.
#include "calculators/duct/duct_heat.h"
#include "platform/numtext.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using duct::TDaneKanaluCieplo;

// The window's start texts.
TDaneKanaluCieplo Start()
{
    TDaneKanaluCieplo d;
    d.tip = "20";
    d.fip = "50";
    d.te = "-20";
    d.fe = "100";
    d.v = "1000";
    d.lambda1 = "58";
    d.delta1 = "1";
    d.lambda2 = "0,04";
    d.delta2 = "50";
    d.pb = "101300";
    d.we = "0,5";
    d.l = "1";
    d.d = "250";
    d.b = "250";
    return d;
}

QString Pokaz(double v, int miejsca = 2)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

TEST(DuctHeat, StartTextsRoundDuct)
{
    const auto w = duct::ObliczKanalCieplo(Start());
    ASSERT_TRUE(w.policzony()) << w.blad.toStdString();
    const QStringList pokazane = {Pokaz(w.w), Pokaz(w.alfaI), Pokaz(w.alfaE), Pokaz(w.u, 4), Pokaz(w.rhoI),
                                  Pokaz(w.tik), Pokaz(w.q), Pokaz(w.tri), Pokaz(w.tre)};
    EXPECT_EQ(pokazane.join(' '), "5,66 21,65 5,66 0,2056 1,2 19,98 -6,46 9,3 -20");
    const QStringList sciany = {Pokaz(w.poczatek.t1), Pokaz(w.poczatek.t2), Pokaz(w.poczatek.t3),
                                Pokaz(w.koniec.t1),   Pokaz(w.koniec.t2),   Pokaz(w.koniec.t3)};
    EXPECT_EQ(sciany.join(' '), "18,48 18,48 -15,87 18,46 18,46 -15,87");
    EXPECT_FALSE(w.wykroplenieZewnatrz);
    EXPECT_FALSE(w.wykroplenieWewnatrz);
}

TEST(DuctHeat, RectangularDuct)
{
    auto d = Start();
    d.okragly = false;
    const auto w = duct::ObliczKanalCieplo(d);
    ASSERT_TRUE(w.policzony());
    const QStringList pokazane = {Pokaz(w.w), Pokaz(w.alfaI), Pokaz(w.u, 4), Pokaz(w.tik), Pokaz(w.q)};
    EXPECT_EQ(pokazane.join(' '), "4,44 18,06 0,6747 19,92 -26,96");
}

TEST(DuctHeat, WarmSurroundingsHeatTheAir)
{
    auto d = Start();
    d.te = "35";
    d.fe = "40";
    const auto w = duct::ObliczKanalCieplo(d);
    ASSERT_TRUE(w.policzony());
    EXPECT_GT(w.q, 0);
    EXPECT_GT(w.tik, 20);
    EXPECT_LT(w.tik, 35);
}

// Which of the two warnings a case gives: outside first, both possible.
TEST(DuctHeat, CondensationOutsideAndInside)
{
    struct Przypadek {
        const char* nazwa;
        void (*zmien)(TDaneKanaluCieplo&);
        bool zewnatrz, wewnatrz;
    };
    const Przypadek przypadki[] = {
        {"cold bare duct in warm humid air",
         [](TDaneKanaluCieplo& d) {
             d.tip = "10";
             d.te = "30";
             d.fe = "70";
             d.delta2 = "0";
         },
         true, false},
        {"humid duct air in a cold room",
         [](TDaneKanaluCieplo& d) {
             d.tip = "25";
             d.fip = "90";
         },
         false, true},
        {"start texts", [](TDaneKanaluCieplo&) {}, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto d = Start();
        p.zmien(d);
        const auto w = duct::ObliczKanalCieplo(d);
        ASSERT_TRUE(w.policzony());
        EXPECT_EQ(w.wykroplenieZewnatrz, p.zewnatrz);
        EXPECT_EQ(w.wykroplenieWewnatrz, p.wewnatrz);
    }
    auto d = Start();
    d.tip = "10";
    d.te = "30";
    d.fe = "70";
    d.delta2 = "0";
    const auto w = duct::ObliczKanalCieplo(d);
    EXPECT_EQ(Pokaz(w.tre, 0), "24");
    EXPECT_NEAR(w.poczatek.t3, 13.7, 0.2);
}

// Texts that do not convert and sizes that divide by zero stop everything with
// the general error message.
TEST(DuctHeat, BadInputGivesTheGeneralError)
{
    struct Przypadek {
        const char* nazwa;
        void (*zmien)(TDaneKanaluCieplo&);
        const char* blad;
    };
    const Przypadek przypadki[] = {
        {"zero diameter", [](TDaneKanaluCieplo& d) { d.d = "0"; }, "Floating point division by zero"},
        {"zero airflow", [](TDaneKanaluCieplo& d) { d.v = "0"; }, ""},
        {"letters", [](TDaneKanaluCieplo& d) { d.lambda2 = "abc"; }, "'abc' is not a valid floating point value"},
        {"empty field", [](TDaneKanaluCieplo& d) { d.pb = ""; }, "'' is not a valid floating point value"},
        {"point instead of comma", [](TDaneKanaluCieplo& d) { d.we = "0.5"; }, "'0.5' is not a valid floating point value"},
        {"zero rectangle side",
         [](TDaneKanaluCieplo& d) {
             d.okragly = false;
             d.b = "0";
         },
         ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto d = Start();
        p.zmien(d);
        const auto w = duct::ObliczKanalCieplo(d);
        EXPECT_FALSE(w.policzony());
        if (*p.blad) {
            EXPECT_EQ(w.blad.toStdString(), p.blad);
        }
    }
}

}  // namespace
