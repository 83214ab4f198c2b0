// The mixing-degree suite: its airflow tolerance, and the whole suite run as
// the batch runner runs it, where the engine must meet every check.
#include "suite_check.h"

#include "selftest/ui/mixing_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using selftest::mieszanie::BliskoWartosci;

TEST(StopienMieszania, BliskoWartosci)
{
    const struct {
        double zmierzona, oczekiwana;
        bool blisko;
    } przypadki[] = {
        {2794, 2800, true},   // 0.5 % of 2800 is 14 m3/h
        {2785, 2800, false},
        {-1, 2800, false},    // a failed run
        {0, 0, false},        // zero is no result, even where zero is expected
        {172.4, 170.4, true}, // small airflows keep 2 m3/h
        {172.5, 170.4, false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(BliskoWartosci(p.zmierzona, p.oczekiwana), p.blisko) << p.zmierzona << " vs " << p.oczekiwana;
}

TEST(StopienMieszania, ZestawNaSilnikuProgramu)
{
    const auto wynik = testhelpers::UruchomZestawWsadowo(selftest::TestStopniaMieszania, "testy_mieszanie_wynik.txt",
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(wynik.Werdykt.Zaliczony) << wynik.Werdykt.Powod.toStdString() << "\n"
                                         << wynik.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_TRUE(wynik.OknaZablokowane.isEmpty()) << wynik.OknaZablokowane.join(u'\n').toStdString();
    // Every one of the suite's checks ran: a check lost on the way would still leave n/n.
    EXPECT_TRUE(wynik.Tekst.contains(QStringLiteral("WYNIK: 34/34 poprawnych."))) << wynik.Tekst.toStdString();
}

}  // namespace
