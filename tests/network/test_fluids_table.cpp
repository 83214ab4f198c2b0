// The fluids table: built once, shared, and the coefficient look-ups.
#include "network/calculator/fluids_table.h"

#include "model_fixture.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using namespace network;

namespace {

// In a fresh process: several threads ask for the table at the same moment,
// one of them also trying to add a fluid. Returns what went wrong, or nothing.
std::string PierwszeUzycieZWieluWatkow()
{
    // Holds only in a new process: any earlier request for the table would already have built it.
    if (BazaPlynow57Zbudowana()) return "the table was built before its first request";
    constexpr int kWatki = 8;
    // The latch counts the eight readers and the adding thread, 9 in all, so no thread passes
    // until each one has arrived. The count must equal the number of threads started below: if it
    // were larger, the latch would never open and the joins would hang.
    std::latch start(kWatki + 1);
    std::vector<TBazaPlynow57> wyniki(kWatki);
    std::vector<std::thread> watki;
    // The index is captured by value and the vector has its full size beforehand, so each thread
    // writes its own slot and needs no lock.
    for (int i = 0; i < kWatki; ++i)
        watki.emplace_back([&, i] {
            start.arrive_and_wait();
            PobierzBazePlynow(wyniki[std::size_t(i)]);
        });
    // The answer of this attempt is not looked at here. The size check below shows that fluid X
    // did not get into the table.
    std::thread dodajacy([&] {
        start.arrive_and_wait();
        DodajPlyn("X", "X", false, 1, 1, 0, "", "");
    });
    for (auto& w : watki) w.join();
    dodajacy.join();

    if (!BazaPlynow57Zbudowana()) return "the table is not marked built";
    const TBazaPlynow57 a = PobierzBazePlynow();
    if (a.size() != LiczbaPlynow57) return "the table has " + std::to_string(a.size()) + " entries";
    // Comparing addresses rather than contents means that an equal but separately built table
    // fails too.
    for (const auto& w : wyniki)
        if (w.constData() != a.constData()) return "a thread got a table of its own";
    // A table already handed out never changes.
    if (DodajPlyn("Y", "Y", true, 1, 1, 1, "", "")) return "a fluid was added after the first request";
    if (BudujBazePlynow()) return "the table was built again after the first request";
    const TBazaPlynow57 b = PobierzBazePlynow();
    if (b.constData() != a.constData() || b.size() != LiczbaPlynow57 || b.last().NamePL != a.last().NamePL)
        return "the table changed after the first request";
    return {};
}

TEST(FluidsTable, FirstUseFromSeveralThreadsBuildsOneTableThatNeverChanges)
{
    // "threadsafe" runs the check in a newly started process, where no other
    // test has asked for the table yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The verdict leaves the child process as its exit code: 0 for an empty message, 1 otherwise.
    // The empty pattern accepts any output, so the text on stderr serves only the reader of a
    // failed run. _Exit ends the child without running static destructors or exit handlers.
    EXPECT_EXIT(
        {
            const std::string blad = PierwszeUzycieZWieluWatkow();
            if (!blad.empty()) std::fprintf(stderr, "%s\n", blad.c_str());
            std::_Exit(blad.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FluidsTable, AddingOrRebuildingAfterTheFirstRequestIsRefused)
{
    // This request builds the table if no earlier test has done so, which keeps the test
    // independent of the order of running.
    const TBazaPlynow57 a = PobierzBazePlynow();
    EXPECT_TRUE(BazaPlynow57Zbudowana());
    EXPECT_FALSE(DodajPlyn("Y", "Y", true, 1, 1, 1, "", ""));
    EXPECT_FALSE(BudujBazePlynow());
    const TBazaPlynow57 b = PobierzBazePlynow();
    EXPECT_EQ(b.constData(), a.constData());  // the same array, not a copy
    EXPECT_EQ(b.size(), LiczbaPlynow57);
    EXPECT_EQ(b.last().NamePL, "Ścieki sanitarne");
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
    // Index 0 is a liquid, 1 to 30 are gases and 31 to 75 are liquids again; inserting an entry in
    // the middle would shift these limits.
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
    // The common answers are 0, 111, 0.0008 and 1800. Index 31 departs from them only in
    // expansion, 71 only in the viscosity coefficient and 65 in both, so each list is seen to be
    // independent. The indexes 76, -1 and 255 must give the defaults too.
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
