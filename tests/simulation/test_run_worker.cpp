// The run on a worker thread: pause, stop, snapshot replacement and lock-free
// reading of the published records.
#include "run_fixture.h"

#include <chrono>
#include <cmath>
#include <latch>
#include <thread>
#include <utility>
#include <vector>

using namespace simtest;

namespace {

// Waits (bounded) until `warunek` holds.
template <class F>
bool Czekaj(F warunek)
{
    for (int i = 0; i < 2000; ++i) {
        if (warunek()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return warunek();
}

// Waits (bounded) until `warunek` holds; when it does not, stops the runs and
// joins their threads, so that a failed test leaves no thread running.
template <class F>
::testing::AssertionResult Osiagnieto(std::vector<std::pair<Przebieg*, std::thread*>> przebiegi, F warunek)
{
    if (Czekaj(warunek)) return ::testing::AssertionSuccess();
    for (auto& [p, watek] : przebiegi) {
        p->run->UstawStopSymulacji(true);
        if (watek->joinable()) watek->join();
    }
    return ::testing::AssertionFailure() << "the run did not reach the expected state";
}
template <class F>
::testing::AssertionResult Osiagnieto(Przebieg& p, std::thread& watek, F warunek)
{
    return Osiagnieto({{&p, &watek}}, warunek);
}

RunSnapshot DlugiPrzebieg(const char* kroki)
{
    RunSnapshot m = Baza();
    Ustaw(m, "Edit4", "1");
    Ustaw(m, "Edit21", kroki);
    return m;
}

}  // namespace

TEST_F(RunTest, PauseBeforeStartHoldsStepZeroAndStopEndsAtOnce)
{
    Przebieg p(Baza());
    p.run->UstawPauzeSymulacji(true);
    std::thread watek([&] { p.run->run(); });
    ASSERT_TRUE(Osiagnieto(p, watek, [&] { return p.run->liczbaKrokow() == 60; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(p.run->biezacyKrok(), 0);
    EXPECT_EQ(p.n(), 0);
    p.run->UstawStopSymulacji(true);
    watek.join();
    EXPECT_EQ(p.wynik().wynik, RunResult::Stopped);
    EXPECT_FALSE(p.run->PauzaSymulacji());
    EXPECT_FALSE(p.run->StopSymulacji());
    EXPECT_EQ(p.n(), 0);
    // A stopped run gives no end-of-run message.
    EXPECT_TRUE(p.zTytulem("VY GRAF INFO").empty());
}

TEST_F(RunTest, ReplacedSnapshotTakesEffectAtTheNextStep)
{
    RunSnapshot m = Baza();
    Przebieg p(m);
    p.run->UstawPauzeSymulacji(true);
    std::thread watek([&] { p.run->run(); });
    ASSERT_TRUE(Osiagnieto(p, watek, [&] { return p.run->liczbaKrokow() >= 0; }));
    Ustaw(m, "Edit11", "35");   // a set-up or per-step field changed in the window
    Ustaw(m, "Edit4", "1000");  // the step is set-up: not read again
    EXPECT_EQ(p.run->replaceSnapshot(m), 1u);
    p.run->UstawPauzeSymulacji(false);
    watek.join();
    ASSERT_EQ(p.wynik().wynik, RunResult::Finished);
    EXPECT_EQ(p.n(), 61);
    EXPECT_DOUBLE_EQ(p(Kol::ts, 0), 35);
    EXPECT_DOUBLE_EQ(p(Kol::t, 0), 10);
}

TEST_F(RunTest, ReaderPollingTheCountSeesOnlyCompleteRecords)
{
    RunSnapshot m = Baza();
    Ustaw(m, "Edit4", "1");
    Ustaw(m, "Edit21", "20000");
    Ustaw(m, "Edit11", "30");
    Przebieg p(m);
    std::atomic<bool> koniec{false}, czyta{false};
    std::int64_t sprawdzone = 0, odczyty = 0;
    bool calosc = true;
    std::thread czytelnik([&] {
        czyta.store(true);
        while (!koniec.load()) {
            const std::int64_t n = p.run->gotoweRekordy();
            ++odczyty;
            for (std::int64_t i = sprawdzone; i < n; ++i) {
                for (int k = 0; k < kKolumn; ++k)
                    if (std::isnan(p.run->rekordy()(Kol(k), i))) calosc = false;
                if (p(Kol::t, i) != double(i + 1)) calosc = false;
            }
            sprawdzone = n;
        }
    });
    EXPECT_TRUE(Czekaj([&] { return czyta.load(); }));
    p.run->run();
    koniec.store(true);
    czytelnik.join();
    EXPECT_TRUE(calosc);
    EXPECT_EQ(p.n(), 20001);
    EXPECT_GE(odczyty, 1);
    // 20000 steps: progress every 400 steps from 0.
    EXPECT_EQ(p.z->postep.size(), 51u);
}

TEST_F(RunTest, StopWhileRunningClearsBothFlags)
{
    Przebieg p(DlugiPrzebieg("200000"));
    std::thread watek([&] { p.run->run(); });
    ASSERT_TRUE(Osiagnieto(p, watek, [&] { return p.run->gotoweRekordy() > 100; }));
    p.run->UstawPauzeSymulacji(true);
    p.run->UstawStopSymulacji(true);
    watek.join();
    EXPECT_EQ(p.wynik().wynik, RunResult::Stopped);
    EXPECT_FALSE(p.run->PauzaSymulacji());
    EXPECT_FALSE(p.run->StopSymulacji());
    EXPECT_LT(p.n(), 200001);
}

TEST_F(RunTest, TwoRunsAtOnceArePausedAndStoppedEachOnItsOwn)
{
    Przebieg a(DlugiPrzebieg("200000"));
    Przebieg b(DlugiPrzebieg("3000"));
    a.run->UstawPauzeSymulacji(true);
    b.run->UstawPauzeSymulacji(true);
    std::thread watekA([&] { a.run->run(); });
    std::thread watekB([&] { b.run->run(); });
    const std::vector<std::pair<Przebieg*, std::thread*>> oba{{&a, &watekA}, {&b, &watekB}};
    ASSERT_TRUE(Osiagnieto(oba, [&] { return a.run->liczbaKrokow() >= 0 && b.run->liczbaKrokow() >= 0; }));

    // Resuming a leaves b held at its first step.
    a.run->UstawPauzeSymulacji(false);
    ASSERT_TRUE(Osiagnieto(oba, [&] { return a.n() > 100; }));
    EXPECT_EQ(b.n(), 0);
    EXPECT_EQ(b.run->biezacyKrok(), 0);

    // Stopping a ends a only: b keeps its pause, then runs to its end.
    a.run->UstawStopSymulacji(true);
    watekA.join();
    EXPECT_EQ(a.wynik().wynik, RunResult::Stopped);
    EXPECT_LT(a.n(), 200001);
    EXPECT_TRUE(b.run->PauzaSymulacji());
    EXPECT_FALSE(b.run->StopSymulacji());
    b.run->UstawPauzeSymulacji(false);
    watekB.join();
    EXPECT_EQ(b.wynik().wynik, RunResult::Finished);
    EXPECT_EQ(b.n(), 3001);
    EXPECT_DOUBLE_EQ(b.ostatni(Kol::t), 3001);
}

TEST_F(RunTest, AStopPendingOnOneRunNeverReachesAnotherRunningToItsEnd)
{
    // a is held inside its step 4000 (a progress call) with its stop requested,
    // so the request stays pending for the whole of b's run.
    std::latch trzymany(1), zwolnij(1);
    bool doszedl = false;  // written and read on a's thread only
    RunCallbacks cbA;
    cbA.postep = [&](std::int64_t s) {
        if (s != 4000) return;
        doszedl = true;
        trzymany.count_down();
        zwolnij.wait();
    };
    RoomSimulationRun a(DlugiPrzebieg("200000"), cbA);
    std::thread watekA([&] {
        a.run();
        if (!doszedl) trzymany.count_down();  // a run that ended early holds nobody
    });
    trzymany.wait();
    a.UstawStopSymulacji(true);

    RoomSimulationRun b(DlugiPrzebieg("3000"), RunCallbacks{});
    b.run();
    EXPECT_EQ(b.wynik().wynik, RunResult::Finished);
    EXPECT_EQ(b.gotoweRekordy(), 3001);
    EXPECT_FALSE(b.StopSymulacji());
    EXPECT_TRUE(a.StopSymulacji());

    // Released, a ends at the top of its next step.
    zwolnij.count_down();
    watekA.join();
    EXPECT_EQ(a.wynik().wynik, RunResult::Stopped);
    EXPECT_EQ(a.gotoweRekordy(), 4001);
    EXPECT_FALSE(a.StopSymulacji());
}
