// The fluids table: built once, shared, and the coefficient look-ups.
#include "network/calculator/fluids_table.h"

#include "model_fixture.h"
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace network;

namespace {

TEST(FluidsTable, BuiltOnceAndSharedWithoutACopy)
{
    // Several threads may ask first: the table is still built exactly once.
    std::vector<std::thread> watki;
    std::vector<TBazaPlynow57> wyniki(4);
    for (int i = 0; i < 4; ++i) watki.emplace_back([&, i] { PobierzBazePlynow(wyniki[i]); });
    for (auto& w : watki) w.join();
    TBazaPlynow57 a, b;
    PobierzBazePlynow(a);
    PobierzBazePlynow(b);
    EXPECT_EQ(a.size(), 76);
    EXPECT_EQ(b.size(), 76);
    EXPECT_TRUE(BazaPlynow57Zbudowana);
    EXPECT_EQ(a.constData(), b.constData());   // the same array
    for (const auto& w : wyniki) EXPECT_EQ(w.constData(), a.constData());
}

TEST(FluidsTable, EntriesKeepTheTableOrderAndClasses)
{
    const TBazaPlynow57 t = PobierzBazePlynow();
    EXPECT_FALSE(t[0].IsCompressible);
    EXPECT_DOUBLE_EQ(t[0].DensityRef, 1000);
    EXPECT_DOUBLE_EQ(t[0].MuRef, 0.001);
    EXPECT_DOUBLE_EQ(t[0].MolarMass, 0);
    EXPECT_EQ(t[6].NamePL, "Gaz ziemny");
    EXPECT_EQ(t[19].NamePL, "Argon");
    EXPECT_EQ(t[19].NameEN, "Argon");
    EXPECT_EQ(t[70].NamePL, "Woda lodowa 6/12°C");
    EXPECT_EQ(t[75].RefInfoEN, "approximate value; depends on composition and temperature");
    for (int i = 1; i <= 30; ++i) EXPECT_TRUE(t[i].IsCompressible) << i;
    for (int i = 31; i <= 75; ++i) {
        EXPECT_FALSE(t[i].IsCompressible) << i;
        EXPECT_DOUBLE_EQ(t[i].MolarMass, 0) << i;
    }
    EXPECT_DOUBLE_EQ(t[4].DensityRef, t[5].DensityRef);
    EXPECT_DOUBLE_EQ(StalaSutherlanda57(4), StalaSutherlanda57(5));
}

TEST(FluidsTable, LookupsAnswerTheirDefaultsOutsideTheirLists)
{
    struct Row { int index; double rs, c, beta, b; };
    const Row rows[] = {
        {0, 0, 111, 0.0008, 1800},      {1, 287.05, 111, 0.0008, 1800}, {6, 483, 165, 0.0008, 1800},
        {31, 0, 111, 0.00021, 1800},    {65, 0, 111, 0.0005, 3000},     {71, 0, 111, 0.0008, 1200},
        {76, 0, 111, 0.0008, 1800},     {-1, 0, 111, 0.0008, 1800},     {255, 0, 111, 0.0008, 1800},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(StalaGazowaRodzaju57(r.index), r.rs) << r.index;
        EXPECT_DOUBLE_EQ(StalaSutherlanda57(r.index), r.c) << r.index;
        EXPECT_DOUBLE_EQ(RozszerzalnoscCieczy57(r.index), r.beta) << r.index;
        EXPECT_DOUBLE_EQ(WspolczynnikLepkosciCieczy57(r.index), r.b) << r.index;
    }
}

}  // namespace
