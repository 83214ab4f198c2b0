// A balance run on its worker: the caller's event loop keeps running while the year
// is computed, a cancel ends the run silently between hours, and a finished or
// failed run comes back to be written as the calculate button writes it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "energy/balance_worker.h"
#include "energy/psychro21.h"
#include "energy_fixture.h"

using namespace energy;
using energytest::Kalkulator;

namespace {

// The Qt application the worker posts to; one per test.
struct Aplikacja {
    int argc = 1;
    char nazwa[5] = "test";
    char* argv[1] = {nazwa};
    std::optional<QCoreApplication> app;
    Aplikacja()
    {
        if (!QCoreApplication::instance()) app.emplace(argc, argv);
    }
};

// Runs the caller's event loop until the worker delivers its end (at most a minute).
TWynikPrzebiegu CzekajNaKoniec(TBilansWTle& w)
{
    TWynikPrzebiegu wynik = TWynikPrzebiegu::Blad;
    bool koniec = false;
    QEventLoop petla;
    QObject::connect(&w, &TBilansWTle::Zakonczony, &petla, [&](TWynikPrzebiegu r) {
        wynik = r;
        koniec = true;
        petla.quit();
    });
    QTimer::singleShot(60000, &petla, &QEventLoop::quit);
    if (w.Trwa()) petla.exec();
    EXPECT_TRUE(koniec);
    return wynik;
}

// A frost limit that takes its time, so that a year lasts long enough to be
// watched, and counts the hours that asked for it.
std::atomic<int> wolnychGodzin{0};
double WolnaGranica(double t_room, double x_room, double eta, double m_sup, double m_exh, double x_out, double p)
{
    ++wolnychGodzin;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return granica_szronu21(t_room, x_room, eta, m_sup, m_exh, x_out, p);
}

// A frosty year with heat recovery that asks for the slow frost limit every hour.
void UstawWolnyRok(Kalkulator& k)
{
    energytest::UstawKlimat(-5, 80);
    k.okno.SetEditText(5, "31");
    k.okno.SetEditText(6, "12");
    for (int n : {15, 35, 36}) k.okno.SetCheckBox(n, true);
    k.uslugi.Wyszukiwania.GranicaSzronu = WolnaGranica;
}

}  // namespace

TEST(BalanceWorker, TheCallerStaysResponsiveAndACancelEndsTheYearSilently)
{
    Aplikacja a;
    Kalkulator k;
    UstawWolnyRok(k);

    TBilansWTle w;
    auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
    ASSERT_TRUE(w.Uruchom(d, k.uslugi));
    EXPECT_EQ(d, nullptr);
    EXPECT_TRUE(w.Trwa());
    auto drugi = PrzygotujBilans(k.okno, k.okno41, k.okno42);
    EXPECT_FALSE(w.Uruchom(drugi, k.uslugi));  // one run at a time; the copy stays with the caller
    EXPECT_NE(drugi, nullptr);

    // The caller's timer keeps ticking during the run; the third tick cancels it.
    int tykniecia = 0, ostatniaGodzina = 0, ileGodzin = 0;
    QObject::connect(&w, &TBilansWTle::Postep, [&](int i, int ile) {
        ostatniaGodzina = i;
        ileGodzin = ile;
    });
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        if (++tykniecia == 3) w.Anuluj();
    });
    zegar.start(20);
    EXPECT_EQ(CzekajNaKoniec(w), TWynikPrzebiegu::Przerwany);
    EXPECT_FALSE(w.Trwa());
    EXPECT_GE(tykniecia, 3);
    EXPECT_EQ(ileGodzin, 8760);
    EXPECT_GT(ostatniaGodzina, 0);
    EXPECT_LT(ostatniaGodzina, 8760);

    auto wynik = w.Odbierz();
    ASSERT_NE(wynik, nullptr);
    EXPECT_EQ(w.Odbierz(), nullptr);
    EXPECT_TRUE(wynik->Komunikaty.isEmpty());
    EXPECT_FALSE(wynik->WynikiGotowe);
    EXPECT_GT(wynik->Godzinowe.EhU[1], 0);
    EXPECT_EQ(wynik->Godzinowe.EhU[8760], 0);
}

TEST(BalanceWorker, AFinishedRunComesBackAsTheButtonWouldWriteIt)
{
    Aplikacja a;
    Kalkulator k;
    energytest::UstawKlimat(0, 80);
    for (int n : {15, 35, 36}) k.okno.SetCheckBox(n, true);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    const TSumyRoczne przyciskiem = SumyRoczne21;
    energytest::ResetujWspolne();
    energytest::UstawKlimat(0, 80);

    TBilansWTle w;
    int ostatnia = 0;
    QObject::connect(&w, &TBilansWTle::Postep, [&](int i, int) { ostatnia = i; });
    auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
    ASSERT_TRUE(w.Uruchom(d, k.uslugi));
    EXPECT_EQ(CzekajNaKoniec(w), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(ostatnia, 24);
    auto wynik = w.Odbierz();
    ASSERT_NE(wynik, nullptr);
    EXPECT_TRUE(wynik->Stan.EtapObliczen.isEmpty());
    ZakonczBilans(*wynik, k.okno, k.okno41, k.okno42, &k.zapis);
    EXPECT_TRUE(WynikiGotowe);
    EXPECT_EQ(std::memcmp(&SumyRoczne21, &przyciskiem, sizeof(TSumyRoczne)), 0);
}

TEST(BalanceWorker, AFailedRunBringsItsReportBack)
{
    Aplikacja a;
    Kalkulator k;
    energytest::UstawKlimat(0, 80);
    k.okno.SetCheckBox(15, true);
    k.okno.SetEditText(14, QStringLiteral("abc"));  // a field that is not a number
    TBilansWTle w;
    auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
    ASSERT_TRUE(w.Uruchom(d, k.uslugi));
    EXPECT_EQ(CzekajNaKoniec(w), TWynikPrzebiegu::Blad);
    auto wynik = w.Odbierz();
    ASSERT_NE(wynik, nullptr);
    ZakonczBilans(*wynik, k.okno, k.okno41, k.okno42, &k.zapis);
    ASSERT_EQ(k.zapis.komunikaty.size(), 1);
    EXPECT_EQ(k.zapis.komunikaty[0].Linie, QList<int>{1373});
    EXPECT_EQ(k.okno.Label[kEtykietyWynikow[0]], QStringLiteral("0"));
}

TEST(BalanceWorker, ClosingTheOwnerDuringARunStopsAndJoinsItsWorker)
{
    Aplikacja a;
    Kalkulator k;
    UstawWolnyRok(k);
    wolnychGodzin = 0;
    {
        TBilansWTle w;
        auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
        ASSERT_TRUE(w.Uruchom(d, k.uslugi));
        while (wolnychGodzin < 5) std::this_thread::yield();
    }
    // The worker has stopped between hours and been joined: no hour runs after it.
    const int poZamknieciu = wolnychGodzin;
    EXPECT_LT(poZamknieciu, 8760);
    QCoreApplication::processEvents();  // the end posted by the worker finds no owner
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(wolnychGodzin, poZamknieciu);
}
