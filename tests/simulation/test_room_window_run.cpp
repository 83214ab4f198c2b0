// The simulation window's run controls driven through their handlers: the
// date chain, the date check of START, a run on the worker with its progress,
// pause, resume and stop, and closing the window during a run.
#include "room_window_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

class OknoRunu : public simtest::ZOknemSymulacji {};

TEST_F(OknoRunu, DatesSetTheTimeAndTheStep)
{
    struct Przypadek { const char *sd, *sm, *ed, *em, *Tt, *godziny, *dt; } przypadki[] = {
        {"1", "1", "31", "12", "31449600", "=8736h", "100"},
        {"1", "1", "2", "1", "86400", "=24h", "10"},
        {"1", "1", "11", "1", "864000", "=240h", "20"},
    };
    for (const auto& p : przypadki) {
        E("Edit104")->setText(p.sd);
        E("Edit105")->setText(p.sm);
        E("Edit106")->setText(p.ed);
        E("Edit107")->setText(p.em);
        okno->DatyChange();
        EXPECT_EQ(E("Edit21")->text(), p.Tt);
        EXPECT_EQ(okno->findChild<QLabel*>("Label194")->text(), p.godziny);
        EXPECT_EQ(E("Edit4")->text(), p.dt);
    }
    E("Edit106")->setText("x");
    EXPECT_EQ(E("Edit21")->text(), "864000");
}

TEST_F(OknoRunu, TheDateCheckOfStart)
{
    const auto start = [&](const char* sd, const char* sm, const char* ed, const char* em) {
        komunikaty.clear();
        E("Edit104")->setText(sd);
        E("Edit105")->setText(sm);
        E("Edit106")->setText(ed);
        E("Edit107")->setText(em);
        okno->BitBtn6Click();
        const bool ruszyl = SymulacjaTrwa48;
        okno->BitBtn7Click();
        okno->CzekajNaKoniecRunu();
        return ruszyl;
    };
    EXPECT_FALSE(start("15", "6", "1", "6"));
    EXPECT_EQ(komunikaty, QStringList{"|"});  // line 2351 under caption 2349 (no language file)
    EXPECT_FALSE(start("31", "2", "1", "3"));
    EXPECT_EQ(komunikaty, QStringList{"|\r\n"});  // lines 2347 and 2348
    EXPECT_TRUE(start("0", "0", "0", "0"));
}

TEST_F(OknoRunu, AConstDayRunsOnTheWorkerWithItsProgress)
{
    E("Edit21")->setText("86400");
    E("Edit4")->setText("10");
    int tykniecia = 0;
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] { ++tykniecia; });
    zegar.start(1);
    okno->BitBtn6Click();
    EXPECT_TRUE(SymulacjaTrwa48);
    okno->BitBtn6Click();  // ignored while running
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Finished);
    EXPECT_EQ(okno->Run->gotoweRekordy(), 8641);
    EXPECT_EQ(okno->ProgressBar1->maximum(), 8640);
    EXPECT_EQ(okno->ProgressBar1->value(), 8640);
    EXPECT_GT(tykniecia, 0);
    EXPECT_FALSE(E("Edit22")->text().isEmpty());
    EXPECT_EQ(komunikaty.size(), 1);  // line 2325 of the fixed supply
}

TEST_F(OknoRunu, PauseResumeAndStop)
{
    E("Edit21")->setText("864000");
    E("Edit4")->setText("10");
    okno->BitBtn4Click();  // PAUZA before START holds step 0
    okno->BitBtn6Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Czekaj([&] { return okno->Run->liczbaKrokow() > 0; }));
    EXPECT_EQ(okno->Run->gotoweRekordy(), 0);
    okno->BitBtn5Click();
    ASSERT_TRUE(Czekaj([&] { return okno->Run->gotoweRekordy() > 100; }));
    okno->BitBtn4Click();
    okno->BitBtn7Click();  // STOP in a pause ends at once
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Stopped);
    EXPECT_FALSE(okno->Run->PauzaSymulacji());
    EXPECT_FALSE(okno->Run->StopSymulacji());
    EXPECT_FALSE(okno->PauzaSymulacji);
    EXPECT_EQ(okno->ProgressBar1->value(), 0);
    EXPECT_TRUE(E("Edit22")->text().isEmpty());

    // Closing during a run stops it; the next START runs. The run is held at its
    // first step, so a slow machine cannot let it finish before the close.
    okno->BitBtn4Click();
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([&] { return okno->Run->liczbaKrokow() > 0; }));
    okno->close();
    EXPECT_FALSE(SymulacjaTrwa48);
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Stopped);
    E("Edit21")->setText("600");
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Finished);

    // Esc closes the window the same way.
    E("Edit21")->setText("864000");
    okno->BitBtn4Click();
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([&] { return okno->Run->liczbaKrokow() > 0; }));
    okno->reject();
    EXPECT_FALSE(SymulacjaTrwa48);
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Stopped);
}

}  // namespace
