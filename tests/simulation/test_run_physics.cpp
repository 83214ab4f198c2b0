// Heat and moisture physics of the room simulation run, observed through the
// step records: stability, supply control, the coil, buffers and saturation.
#include "run_fixture.h"

#include "physics/converters.h"
#include "simulation/engine/routines.h"

#include <cmath>
#include <limits>

using namespace simtest;

namespace {

// The stability limit of the base room with ts = 30 °C, from a safe run.
double DtMaxBazy(RunSnapshot m)
{
    Ustaw(m, "Edit21", "10");
    auto p = Uruchom(m);
    return (*p)(Kol::dt_max, 0);
}

RunSnapshot Nagrzewanie()
{
    RunSnapshot m = Baza();
    Ustaw(m, "Edit11", "30");
    Ustaw(m, "Edit72", "30");
    return m;
}

}  // namespace

TEST_F(RunTest, BelowTheStabilityLimitTiApproachesTsMonotonically)
{
    RunSnapshot m = Nagrzewanie();
    const double dtMax = DtMaxBazy(m);
    EXPECT_NEAR(dtMax, 3600.0 * 100 / 110, 40);  // ρ·Vi·cp / (cp·ρ·(Vs + n·Vi)/3600)
    Ustaw(m, "Edit4", 0.5 * dtMax);
    Ustaw(m, "Edit21", 20 * dtMax);
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_FALSE(p->wynik().ostrzezenieStabilnosci);
    EXPECT_TRUE(p->zTytulem("Stabilnosc - krok czasowy").empty());
    double poprzednia = 22;
    for (std::int64_t i = 0; i < p->n(); ++i) {
        const double ti = (*p)(Kol::ti, i);
        EXPECT_GE(ti, poprzednia - 1e-12) << i;
        EXPECT_LE(ti, 30 + 1e-9) << i;
        poprzednia = ti;
    }
    EXPECT_NEAR(p->ostatni(Kol::ti), 30, 1e-3);
}

TEST_F(RunTest, AboveTheLimitWarnsOnceAndSwingsDecay)
{
    RunSnapshot m = Nagrzewanie();
    const double dtMax = DtMaxBazy(m);
    const double dt = 1.5 * dtMax;
    Ustaw(m, "Edit4", dt);
    Ustaw(m, "Edit21", 30 * dtMax);
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    const auto w = p->zTytulem("Stabilnosc - krok czasowy");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].ikona, RunMessage::Ikona::Ostrzezenie);
    // Only the supply and infiltration conduct: G = cp·(m_inf + m_ctrl).
    const double G = (*p)(Kol::cp, 0) * ((*p)(Kol::m_inf, 0) + (*p)(Kol::m_ctrl, 0));
    EXPECT_EQ(w[0].tekst,
              "Krok czasowy jest WIEKSZY od granicy stabilnosci jawnego schematu Eulera.\r\ndt = " +
                  numtext::FormatFloat("0.##", dt) + " s, granica = " +
                  numtext::FormatFloat("0.##", (*p)(Kol::dt_max, 0)) +
                  " s.\r\n\r\nPrzewodnosc strefy do powietrza G = " + numtext::FormatFloat("0.#", G) +
                  " W/K\r\n(nawiew, infiltracja, przejmowanie przyscienne przegrod i okna).\r\n"
                  "Wynik moze sie rozbiec albo zaczac oscylowac - zmniejsz krok czasowy.");
    // Alternating, shrinking deviations from 30 °C.
    double poprzednie = 22 - 30;
    for (std::int64_t i = 0; i < 8; ++i) {
        const double odch = (*p)(Kol::ti, i) - 30;
        EXPECT_LT(odch * poprzednie, 0) << i;
        EXPECT_LT(std::abs(odch), std::abs(poprzednie)) << i;
        poprzednie = odch;
    }
    EXPECT_NEAR(p->ostatni(Kol::ti), 30, 1e-3);
}

TEST_F(RunTest, GrowingOscillationsStopTheRunSuggestingTheLimit)
{
    RunSnapshot m = Nagrzewanie();
    const double dtMax = DtMaxBazy(m);
    Ustaw(m, "Edit4", 2.5 * dtMax);
    Ustaw(m, "Edit21", 100 * dtMax);
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::OscillationStop);
    EXPECT_LT(p->n(), 20);
    EXPECT_NEAR(p->wynik().sugerowanyKrok, dtMax, 0.05 * dtMax);
    const auto w = p->zTytulem("Niestabilnosc - oscylacje");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].tekst,
              "Wykryto narastajace oscylacje parametrow miedzy kolejnymi krokami czasowymi.\r\n"
              "Schemat jawny Eulera jest niestabilny dla biezacego kroku dt = " +
                  numtext::FormatFloat("0.##", 2.5 * dtMax) +
                  " s.\r\nZmniejsz krok czasowy symulacji (sugerowany dt < " +
                  numtext::FormatFloat("0.##", p->wynik().sugerowanyKrok) + " s).");
    // The fixed supply mode still gets its end message.
    EXPECT_EQ(p->zTytulem("VY GRAF INFO").size(), 1u);
}

TEST(SimulationOscillation, CounterGrowsOnOutgrowingReversalsAndRestartsOnlyWithoutOne)
{
    struct Case { double dPrev, d; int j, expected; };
    const Case cases[] = {
        {1.0, -1.5, 3, 4},    // reversal, larger, above 0.2 K: counted
        {-0.3, 0.31, 0, 1},
        {1.0, -0.5, 3, 3},    // decaying reversal: kept, not restarted
        {0.1, -0.15, 3, 3},   // growing but within 0.2 K: kept
        {1.0, -1.0, 3, 3},    // equal swing: kept
        {1.0, 2.0, 3, 0},     // same direction: restarted
        {1.0, 0.0, 3, 0},     // no change: restarted
        {0.0, -5.0, 3, 0},    // first change after a standstill: restarted
    };
    for (const Case& c : cases)
        EXPECT_EQ(LicznikOscylacji(c.dPrev, c.d, c.j), c.expected) << c.dPrev << " " << c.d << " " << c.j;
}

TEST_F(RunTest, AutomaticModeWithoutSupplyHoldsTheRequiredTemperature)
{
    for (int nawiew : {18, 33}) {
        RunSnapshot m = Baza();
        TrybNawiewu(m, nawiew);
        Ustaw(m, "Edit12", "0");
        Ustaw(m, "Edit72", "10");
        auto p = Uruchom(m);
        ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
        for (std::int64_t i = 0; i < p->n(); ++i) {
            EXPECT_DOUBLE_EQ((*p)(Kol::ts, i), 24) << nawiew;
            EXPECT_DOUBLE_EQ((*p)(Kol::Qs, i), 0) << nawiew;
        }
    }
}

TEST_F(RunTest, SteadyStateInversionBalancesTheOtherFlows)
{
    RunSnapshot m = Baza();
    TrybNawiewu(m, 33);
    Opcja(m, 1, true);
    Ustaw(m, "Edit10", "0,2");  // 200 W of gains
    Ustaw(m, "Edit2", "24");
    Ustaw(m, "Edit72", "24");
    auto p = Uruchom(m);
    const double mcp = (*p)(Kol::m_ctrl, 0) * (*p)(Kol::cp, 0);
    EXPECT_NEAR((*p)(Kol::ts, 0), 24 - 200 / mcp, 1e-9);
    EXPECT_NEAR(p->ostatni(Kol::ti), 24, 1e-6);

    // Outside the unit's hours the supply is the outdoor air.
    m.godzinyCentrali.fill(false);
    auto q = Uruchom(m);
    EXPECT_DOUBLE_EQ((*q)(Kol::ts, 0), 24);
    EXPECT_DOUBLE_EQ((*q)(Kol::xs, 0), (*q)(Kol::xe, 0));
}

TEST_F(RunTest, PidOutputAboveTheLimitIsCutAndTheIntegralFrozen)
{
    RunSnapshot m = Baza();
    TrybNawiewu(m, 33);
    Opcja(m, 6, true);
    Ustaw(m, "Edit2", "10");
    Ustaw(m, "Edit72", "10");
    Ustaw(m, "Edit21", "20");
    auto p = Uruchom(m);
    ASSERT_EQ(p->n(), 3);
    for (std::int64_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ((*p)(Kol::ts, i), 30);  // ts_max
    EXPECT_EQ(p->wynik().stan.calkaPID, 0);

    // With room above the output the integral grows by e·dt each step.
    Ustaw(m, "Edit85", "500");
    auto q = Uruchom(m);
    EXPECT_GT((*q)(Kol::ts, 0), 30);
    const double calka = (24 - 10) * 10.0 + (24 - (*q)(Kol::ti, 0)) * 10 + (24 - (*q)(Kol::ti, 1)) * 10;
    EXPECT_NEAR(q->wynik().stan.calkaPID, calka, 1e-9);

    // Below ts_min: cut to ts_min.
    Ustaw(m, "Edit2", "40");
    Ustaw(m, "Edit72", "40");
    auto r = Uruchom(m);
    EXPECT_DOUBLE_EQ((*r)(Kol::ts, 0), 12);
}

TEST_F(RunTest, PidWithTheLimitsTheWrongWayRoundHoldsTheLowestSupply)
{
    // ts_min 30 above ts_max 12: the output is cut to ts_max, then raised to
    // ts_min; the integral stays bounded and the run goes on.
    RunSnapshot m = Baza();
    TrybNawiewu(m, 33);
    Opcja(m, 6, true);
    Ustaw(m, "Edit83", "30");
    Ustaw(m, "Edit85", "12");
    Ustaw(m, "Edit2", "10");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    for (std::int64_t i = 0; i < p->n(); ++i) EXPECT_DOUBLE_EQ((*p)(Kol::ts, i), 30) << i;
    EXPECT_EQ(p->wynik().stan.calkaPID, 0);
}

TEST_F(RunTest, DewPointAtTheCoolerSurfaceLeavesTheEnteringMoisture)
{
    RunSnapshot m = Baza();
    TrybNawiewu(m, 33);
    Ustaw(m, "Edit72", "30");
    Ustaw(m, "Edit3", "60");  // outdoor RH in CONST
    const double xe = WilgocZRH48(30, 60, 101300);
    Ustaw(m, "Edit112", PunktRosy48(xe, 101300));
    Ustaw(m, "Edit21", "0,5");
    auto p = Uruchom(m);
    ASSERT_EQ(p->n(), 1);
    EXPECT_DOUBLE_EQ((*p)(Kol::x_pre, 0), (*p)(Kol::xe, 0));
    EXPECT_DOUBLE_EQ((*p)(Kol::xs, 0), (*p)(Kol::x_pre, 0));

    // A colder coil dries the air along its process line, not below the surface state.
    Ustaw(m, "Edit112", "7");
    auto q = Uruchom(m);
    EXPECT_LT((*q)(Kol::xs, 0), (*q)(Kol::x_pre, 0));
    EXPECT_GE((*q)(Kol::xs, 0), WilgocZRH48(7, 100, 101300));
}

TEST_F(RunTest, HeatingThroughTheCoilAddsNoMoisture)
{
    // Outdoor air 22 °C, 50 % (dew point above the 7 °C coil) heated to the 24 °C
    // the room asks for: the coil's process line, followed past the entering
    // state, would add moisture; the supply keeps the entering humidity instead.
    RunSnapshot m = Baza();
    TrybNawiewu(m, 33);
    Ustaw(m, "Edit21", "1");
    auto p = Uruchom(m);
    ASSERT_EQ(p->n(), 1);
    EXPECT_DOUBLE_EQ((*p)(Kol::ts, 0), 24);  // nothing else to balance: ts = ti_req
    EXPECT_GT((*p)(Kol::ts, 0), (*p)(Kol::t_pre, 0));
    EXPECT_DOUBLE_EQ((*p)(Kol::xs, 0), (*p)(Kol::x_pre, 0));
}

TEST_F(RunTest, AdiabaticCoolerOnlyInItsHours)
{
    RunSnapshot m = Baza();
    Dane(m, 2);
    TrybNawiewu(m, 34);
    WierszProfilu(m, 10, "32");
    WierszProfilu(m, 9, "30");
    auto p = Uruchom(m);
    EXPECT_LT((*p)(Kol::ts, 0), 32 - 5);
    EXPECT_GT((*p)(Kol::xs, 0), (*p)(Kol::xe, 0));

    m.godzinyChlodnicyAdiabatycznej.fill(false);
    auto q = Uruchom(m);
    EXPECT_DOUBLE_EQ((*q)(Kol::ts, 0), 32);
    EXPECT_DOUBLE_EQ((*q)(Kol::RHs, 0), 30);
    EXPECT_DOUBLE_EQ((*q)(Kol::xs, 0), (*q)(Kol::xe, 0));

    // In CONST the adiabatic mode uses the supply fields.
    Dane(m, 1);
    auto r = Uruchom(m);
    EXPECT_DOUBLE_EQ((*r)(Kol::ts, 0), 22);
}

TEST_F(RunTest, CoolerSurfaceEqualToTheEnteringTemperatureDoesNotBreakTheRun)
{
    // Profile outdoor air at 7 °C, cooler surface at 7 °C, dehumidifying demand:
    // both process-line interpolations have coinciding ends.
    RunSnapshot m = Baza();
    Dane(m, 2);
    TrybNawiewu(m, 18);
    WierszProfilu(m, 10, "7");
    WierszProfilu(m, 9, "90");
    Ustaw(m, "Edit112", "7");
    Ustaw(m, "Edit95", "10");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    for (std::int64_t i = 0; i < p->n(); ++i) {
        EXPECT_TRUE(std::isfinite((*p)(Kol::xs, i)));
        EXPECT_DOUBLE_EQ((*p)(Kol::tsd, i), 12);  // ts_min
        EXPECT_DOUBLE_EQ((*p)(Kol::xs, i), (*p)(Kol::x_pre, i));
    }
}

TEST_F(RunTest, WithoutBuffersOneStepIsBackwardEulerMixing)
{
    RunSnapshot m = Baza();
    Opcja(m, 2, true);
    Ustaw(m, "Edit14", "0,5");  // kg/h
    Ustaw(m, "Edit13", "80");
    Ustaw(m, "Edit3", "40");
    Ustaw(m, "Edit21", "1");
    auto p = Uruchom(m);
    ASSERT_EQ(p->n(), 1);
    const double dt = 10, Vi = 100;
    const double xi0 = WilgocZRH48(22, 40, 101300);
    const double M = (*p)(Kol::rho, 0) * Vi;
    const double mc = (*p)(Kol::m_ctrl, 0), mi = (*p)(Kol::m_inf, 0);
    const double oczekiwane = (M / dt * xi0 + 0.5 / 3600 + mc * (*p)(Kol::xs, 0) + mi * (*p)(Kol::xe, 0)) /
                              (mi + M / dt + mc);
    EXPECT_NEAR((*p)(Kol::xi, 0), oczekiwane, 1e-15);
    EXPECT_DOUBLE_EQ((*p)(Kol::mBuf, 0), 0);
    EXPECT_NEAR((*p)(Kol::mh, 0), mc * ((*p)(Kol::xs, 0) - (*p)(Kol::x_pre, 0)) * 3600, 1e-15);
}

namespace {
RunSnapshot ZBuforami()
{
    RunSnapshot m = Baza();
    Opcja(m, 5, true);
    for (int k = 0; k < 6; ++k) {
        m.walls[std::size_t(k)].Layers[0] = {true, 27, 0.015, 0.35, 1090, 850, 0};
    }
    UstawPola(m, kPolaAw, "10");
    // The element conductances slow the room; keep the step well inside the limit.
    return m;
}
}  // namespace

TEST_F(RunTest, SaturatedBufferAtRoomTemperatureExchangesNothing)
{
    RunSnapshot m = ZBuforami();
    Ustaw(m, "Edit3", "100");
    Ustaw(m, "Edit13", "100");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_NEAR((*p)(Kol::mBuf, 0), 0, 1e-8);  // kg/h
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(p->wynik().stan.u[std::size_t(k)], 0.015, 1e-9);

    // A drier room draws moisture from the same buffers.
    Ustaw(m, "Edit13", "30");
    auto q = Uruchom(m);
    EXPECT_GT(q->ostatni(Kol::mBuf), 0);
    EXPECT_LT(q->wynik().stan.u[0], 0.015);
    // The whole 1.5 cm layer is lighter than a 2 cm room-side layer would be.
    EXPECT_DOUBLE_EQ(q->wynik().stan.masa[0], 850 * 10 * 0.015);
}

TEST_F(RunTest, ActiveMassIsTheLighterOfTheElementAndTwoCentimetresOfItsRoomSide)
{
    // Gross area 10 m² with 2 m² of window: the mass counts the gross area, the
    // exchange the net area.
    struct Case { std::vector<TWallLayer> warstwy; double masa; };
    const Case cases[] = {
        {{{true, 27, 0.015, 0.35, 1090, 850, 0}}, 850 * 0.015 * 10},  // the whole thin layer
        {{{true, 19, 0.2, 1.7, 1000, 2400, 0}, {true, 27, 0.01, 0.35, 1090, 850, 0}},
         850 * 0.02 * 10},  // heavy wall behind thin plaster: 2 cm of the plaster's density
        {{{true, 19, 0.2, 1.7, 1000, 2400, 0}, {false, 27, 0.01, 0.35, 1090, 850, 0}},
         2400 * 0.02 * 10},  // a disabled room-side layer does not count
    };
    for (const Case& c : cases) {
        RunSnapshot m = Baza();
        Opcja(m, 5, true);
        UstawPola(m, kPolaAw, "10");
        UstawPola(m, kPolaAo, "2");
        for (auto& w : m.walls) {
            w.Layers = {};
            for (std::size_t i = 0; i < c.warstwy.size(); ++i) w.Layers[i] = c.warstwy[i];
        }
        Ustaw(m, "Edit21", "1");
        auto p = Uruchom(m);
        ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
        EXPECT_DOUBLE_EQ(p->wynik().stan.masa[0], c.masa);
        EXPECT_DOUBLE_EQ(p->wynik().stan.pole[0], 8);
        EXPECT_DOUBLE_EQ(p->wynik().stan.masa[5], c.masa);  // the floor has no window
        EXPECT_DOUBLE_EQ(p->wynik().stan.pole[5], 10);
    }
}

TEST_F(RunTest, EquipmentOfNoMassIsNoBuffer)
{
    RunSnapshot m = ZBuforami();
    Opcja(m, 3, true);
    Ustaw(m, "Edit17", "0");
    Ustaw(m, "Edit102", "80");
    auto p = Uruchom(m);
    EXPECT_EQ(p->wynik().stan.pole[6], 0);
    EXPECT_EQ(p->wynik().stan.masa[6], 0);
    EXPECT_DOUBLE_EQ(p->wynik().stan.u[6], 0.04);

    Ustaw(m, "Edit17", "900");  // a 1 m³ cube
    auto q = Uruchom(m);
    EXPECT_DOUBLE_EQ(q->wynik().stan.pole[6], 6);
    EXPECT_DOUBLE_EQ(q->wynik().stan.masa[6], 6 * 0.02 * 900);
    EXPECT_LT(q->wynik().stan.u[6], 0.04);
}

TEST_F(RunTest, ZeroAreaElementsWithBuffersOnStayFinite)
{
    RunSnapshot m = Baza();
    Opcja(m, 5, true);
    for (int k = 0; k < 6; ++k) m.walls[std::size_t(k)].Layers[0] = {true, 27, 0.015, 0.35, 1090, 850, 0};
    auto p = Uruchom(m);
    EXPECT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_TRUE(std::isfinite(p->ostatni(Kol::xi)));
}

TEST_F(RunTest, NegativeMoistureDemandDeliversDryAir)
{
    RunSnapshot m = Baza();
    Dane(m, 2);
    TrybNawiewu(m, 18);
    Opcja(m, 2, true);
    WierszProfilu(m, 2, "50");  // kg/h of moisture gains
    WierszProfilu(m, 9, "0");   // bone-dry outdoor air
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_DOUBLE_EQ((*p)(Kol::x_pre, 0), 0);
    EXPECT_DOUBLE_EQ((*p)(Kol::xs, 0), 0);
}

TEST_F(RunTest, SupersaturationIsCondensateOnlyInTheSeasonalMode)
{
    for (int nawiew : {35, 18}) {
        RunSnapshot m = Baza();
        Dane(m, 2);
        TrybNawiewu(m, nawiew);
        Opcja(m, 2, true);
        WierszProfilu(m, 2, "1000");
        WierszProfilu(m, 9, "95");
        auto p = Uruchom(m);
        ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
        const double ti = p->ostatni(Kol::ti);
        EXPECT_NEAR(p->ostatni(Kol::RHi), 100, 1e-9);
        EXPECT_NEAR(p->ostatni(Kol::xi), WilgocZRH48(ti, 100, 101300), 1e-15);
        if (nawiew == 35) {
            EXPECT_GT(p->wynik().stan.kondensat, 0);
        } else {
            EXPECT_EQ(p->wynik().stan.kondensat, 0);
        }
    }
}

TEST_F(RunTest, SeasonalModeConditionsTwentyRoomVolumes)
{
    RunSnapshot m = Baza();
    Dane(m, 2);
    TrybNawiewu(m, 35);
    auto p = Uruchom(m);
    const double rho = (*p)(Kol::rho, 0);
    EXPECT_NEAR((*p)(Kol::m_ctrl, 0), rho * 20 * 100 / 3600, 1e-12);
    EXPECT_NEAR((*p)(Kol::m_sup, 0), rho * 100 / 3600, 1e-12);
    EXPECT_DOUBLE_EQ((*p)(Kol::t_pre, 0), (*p)(Kol::ti, 0));  // room air enters the coil
    // The steady-state limits are 5..70 °C, and the unit's hour list does not apply.
    WierszProfilu(m, 10, "-20");
    Ustaw(m, "Edit8", "10");
    m.godzinyCentrali.fill(false);
    auto q = Uruchom(m);
    EXPECT_GT((*q)(Kol::ts, 0), 30);
    EXPECT_LE((*q)(Kol::ts, 0), 70);
    // The PID keeps the window's limits in this mode too.
    Opcja(m, 6, true);
    auto r = Uruchom(m);
    EXPECT_DOUBLE_EQ((*r)(Kol::ts, 0), 30);
}

TEST_F(RunTest, HourOfTheDayFollowsTheClimateStartOnlyInTheSeasonalClimateRun)
{
    struct Case { int dane, nawiew, start, h0; };
    const Case cases[] = {
        {31, 17, 100, 0},  // PROFIL+KLIMAT: hours counted from the run's start
        {2, 35, 100, 0},   // seasonal mode on a profile: the same
        {31, 35, 100, 3},  // seasonal mode on the climate: hour 100 of the year is 03:00
        {31, 35, 0, 23},   // a start before the first hour still gives an hour 0..23
        {31, 35, -5, 18},
    };
    for (const Case& c : cases) {
        RunSnapshot m = Baza();
        Dane(m, c.dane);
        TrybNawiewu(m, c.nawiew);
        m.GodzinaStartuKlimatu48 = c.start;
        Ustaw(m, "Edit21", "7200");
        Ustaw(m, "Edit4", "60");
        auto p = Uruchom(m);
        ASSERT_EQ(p->wynik().wynik, RunResult::Finished) << c.dane << " " << c.nawiew << " " << c.start;
        for (std::int64_t i = 0; i < p->n(); ++i)
            ASSERT_EQ((*p)(Kol::h, i), (c.h0 + (60 * i) / 3600) % 24)
                << c.dane << " " << c.nawiew << " " << c.start << " step " << i;
    }
}

TEST_F(RunTest, DensityFallsBackOutsideTheUsualPressures)
{
    struct Case { double p; bool fallback; };
    for (const Case& c : {Case{20000, true}, Case{29999, true}, Case{30000, false}, Case{101300, false},
                          Case{120000, false}, Case{130000, true}}) {
        RunSnapshot m = Baza();
        Ustaw(m, "Edit1", c.p);
        Ustaw(m, "Edit21", "1");
        auto p = Uruchom(m);
        ASSERT_EQ(p->n(), 1);
        const double oczekiwana = c.fallback ? 1.2 : GestoscPowietrza48(22, WilgocZRH48(22, 50, c.p), c.p);
        EXPECT_DOUBLE_EQ((*p)(Kol::rho, 0), oczekiwana) << c.p;
    }
}

TEST_F(RunTest, FixedSupplyLeavesTheCoilAtTheSupplyTemperature)
{
    // A warm fixed supply is heating, not reheat after a dehumidification.
    for (int nawiew : {17, 32, 34}) {
        RunSnapshot m = Baza();
        TrybNawiewu(m, nawiew);
        Ustaw(m, "Edit11", "30");
        auto p = Uruchom(m);
        ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
        for (std::int64_t i = 0; i < p->n(); ++i) {
            EXPECT_DOUBLE_EQ((*p)(Kol::tsd, i), 30) << nawiew;
            EXPECT_EQ((*p)(Kol::Qhd_now, i), 0) << nawiew;
            EXPECT_NEAR((*p)(Kol::Qh_now, i), (*p)(Kol::m_ctrl, i) * (*p)(Kol::cp, i) * (30 - 22), 1e-9);
        }
    }
}

TEST_F(RunTest, RecirculationRowCountsOnlyWithRecoveryAndUsesTheNewRoomTemperature)
{
    for (bool odzysk : {true, false}) {
        RunSnapshot m = Baza();
        Dane(m, 2);
        Opcja(m, 7, odzysk);
        WierszProfilu(m, 17, "50");   // half of the extract air recirculated
        WierszProfilu(m, 18, "100");  // extract = supply
        WierszProfilu(m, 10, "2");
        Ustaw(m, "Edit21", "1");
        auto p = Uruchom(m);
        ASSERT_EQ(p->n(), 1);
        const double ti = (*p)(Kol::ti, 0);
        ASSERT_LT(ti, 22);  // the cold infiltration moved the room during the step
        // No exchanger (efficiencies 0): half outdoor air, half room air after the step.
        EXPECT_NEAR((*p)(Kol::t_rec, 0), odzysk ? (2 + ti) / 2 : 2.0, 1e-12) << odzysk;
    }
}

TEST_F(RunTest, HumidityControlOnlyInTheProfileModes)
{
    // Where the supply humidity is chosen for the moisture balance, a large moisture
    // gain changes it; elsewhere it follows the coil (or the fields) alone.
    struct Case { int dane, nawiew; bool sterowana; };
    const Case cases[] = {
        {2, 18, true}, {31, 35, true}, {2, 35, true},
        {1, 18, false}, {1, 35, false}, {2, 33, false},
    };
    for (const Case& c : cases) {
        double xs[2];
        for (int z = 0; z < 2; ++z) {
            RunSnapshot m = Baza();
            Dane(m, c.dane);
            TrybNawiewu(m, c.nawiew);
            Opcja(m, 2, true);
            Ustaw(m, "Edit14", z ? "50" : "0");
            WierszProfilu(m, 2, z ? "50" : "0");
            Ustaw(m, "Edit21", "1");
            auto p = Uruchom(m);
            ASSERT_EQ(p->n(), 1);
            xs[z] = (*p)(Kol::xs, 0);
        }
        if (c.sterowana) {
            EXPECT_LT(xs[1], xs[0] - 1e-4) << c.dane << " " << c.nawiew;  // drier supply for the gain
        } else {
            EXPECT_EQ(xs[0], xs[1]) << c.dane << " " << c.nawiew;
        }
    }
}

TEST_F(RunTest, ClimateHourDrivesTheOutdoorAirAndPressure)
{
    RunSnapshot m = Baza();
    m.klimat = SyntheticClimate(true);
    Dane(m, 31);
    m.GodzinaStartuKlimatu48 = 100;
    Ustaw(m, "Edit21", "7200");
    Ustaw(m, "Edit4", "600");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    for (std::int64_t i = 0; i < p->n(); ++i) {
        const double tPrzed = (*p)(Kol::t, i) - 600;
        const int kh = 100 + int(tPrzed / 3600);
        EXPECT_EQ((*p)(Kol::kh, i), kh);
        EXPECT_DOUBLE_EQ((*p)(Kol::te, i), 5.0 + (kh % 24));
        EXPECT_DOUBLE_EQ((*p)(Kol::p, i), 99000.0 + kh);
    }
}

TEST_F(RunTest, ClimateHourWithoutUsablePressureRunsAtTheSitePressure)
{
    auto klimat = SyntheticClimate(true);
    klimat->cisnienia[101] = 0;
    klimat->cisnienia[102] = std::numeric_limits<double>::quiet_NaN();
    klimat->cisnienia[103] = -5;
    klimat->cisnienia[104] = std::numeric_limits<double>::infinity();
    RunSnapshot m = Baza();
    m.klimat = klimat;
    Dane(m, 31);
    TrybNawiewu(m, 33);
    Ustaw(m, "Edit1", "98000");
    m.GodzinaStartuKlimatu48 = 100;
    Ustaw(m, "Edit21", "21600");  // hours 100..105, six steps in each
    Ustaw(m, "Edit4", "600");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_EQ(p->wynik().godzinyBezCisnienia, 4);
    for (std::int64_t i = 0; i < p->n(); ++i) {
        const int kh = int((*p)(Kol::kh, i));
        const bool bezCisnienia = kh >= 101 && kh <= 104;
        EXPECT_DOUBLE_EQ((*p)(Kol::p, i), bezCisnienia ? 98000.0 : 99000.0 + kh) << i;
        for (Kol k : {Kol::ti, Kol::xi, Kol::RHi, Kol::xs, Kol::rho, Kol::xe})
            EXPECT_TRUE(std::isfinite((*p)(k, i))) << i << " " << int(k);
    }
    EXPECT_TRUE(std::isfinite(p->wynik().stan.xi));
}

TEST_F(RunTest, ImperialInputsGiveTheSameRun)
{
    RunSnapshot si = Baza();
    Opcja(si, 1, true);
    Ustaw(si, "Edit10", "0,3");
    RunSnapshot ip = NaImperialne(si);
    auto a = Uruchom(si);
    auto b = Uruchom(ip);
    ASSERT_EQ(b->wynik().wynik, RunResult::Finished);
    EXPECT_NEAR(a->ostatni(Kol::ti), b->ostatni(Kol::ti), 1e-6);
    EXPECT_NEAR(a->ostatni(Kol::xi), b->ostatni(Kol::xi), 1e-9);
    EXPECT_NEAR((*b)(Kol::Qg, 0), 300, 1e-6);

    // Profile rows are converted once: °F, cfm and kBtu/h.
    Dane(ip, 2);
    WierszProfilu(ip, 10, "50");
    WierszProfilu(ip, 6, numtext::FloatToStr(V2CFM(100)));
    WierszProfilu(ip, 1, "3,412");
    WierszProfilu(ip, 7, "59");
    WierszProfilu(ip, 2, "2,204623");
    Opcja(ip, 2, true);
    auto c = Uruchom(ip);
    EXPECT_NEAR((*c)(Kol::te, 0), 10, 1e-12);
    EXPECT_NEAR((*c)(Kol::ts, 0), 15, 1e-12);
    EXPECT_NEAR((*c)(Kol::mwg, 0), 1, 1e-12);
    EXPECT_NEAR((*c)(Kol::m_ctrl, 0), (*c)(Kol::rho, 0) * 100 / 3600, 1e-9);
    EXPECT_NEAR((*c)(Kol::Qg, 0), 1000, 1e-9);
}

TEST_F(RunTest, ImperialSetUpFieldsOfAreasEquipmentAndRecoveryConvertToSi)
{
    RunSnapshot si = Baza();
    for (int nr : {2, 3, 5, 7}) Opcja(si, nr, true);
    UstawPola(si, kPolaAw, "10");
    UstawPola(si, kPolaAo, "2");
    UstawPola(si, kPolaUo, "1,5");
    for (int k = 0; k < 6; ++k) si.walls[std::size_t(k)].Layers[0] = {true, 27, 0.015, 0.35, 1090, 850, 0};
    Ustaw(si, "Edit17", "900");
    Ustaw(si, "Edit16", "900");
    Ustaw(si, "Edit15", "1000");
    Ustaw(si, "Edit94", "30");
    Ustaw(si, "Edit14", "0,5");
    Ustaw(si, "Edit103", "50");
    Ustaw(si, "Edit90", "50");
    Ustaw(si, "Edit72", "5");

    RunSnapshot ip = NaImperialne(si);
    auto a = Uruchom(si);
    auto b = Uruchom(ip);
    ASSERT_EQ(a->wynik().wynik, RunResult::Finished);
    ASSERT_EQ(b->wynik().wynik, RunResult::Finished);
    const FinalState &sa = a->wynik().stan, &sb = b->wynik().stan;
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(sb.pole[k], sa.pole[k], 1e-6 * sa.pole[k]) << k;
        EXPECT_NEAR(sb.masa[k], sa.masa[k], 1e-6 * sa.masa[k]) << k;
    }
    EXPECT_NEAR(sa.pole[0], 8, 1e-12);   // net area of the N wall
    EXPECT_NEAR(sa.pole[6], 6, 1e-12);   // the equipment cube of 1 m³
    EXPECT_NEAR((*b)(Kol::dt_max, 0), (*a)(Kol::dt_max, 0), 1e-6 * (*a)(Kol::dt_max, 0));  // windows' U·A
    EXPECT_NEAR((*b)(Kol::t_rec, 0), (*a)(Kol::t_rec, 0), 1e-6);
    EXPECT_NEAR((*b)(Kol::mwg, 0), 0.5, 1e-9);
    EXPECT_NEAR(sb.teq, sa.teq, 1e-6);
    EXPECT_NEAR(sb.ti, sa.ti, 1e-6);
    EXPECT_NEAR(sb.xi, sa.xi, 1e-9);
}
