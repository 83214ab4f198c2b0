// Psychrometric, recovery, calendar and helper routines of the room simulation.
#include "simulation/engine/climate_state.h"
#include "simulation/engine/routines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace simulation;

// 20 °C tests the branch over water and −10 °C the one over ice. Temperatures below −272 are
// treated as −272, so −300 gives the very same value.
TEST(SimulationPsychrometrics, SaturationPressureOverWaterAndIceWithFloor)
{
    EXPECT_NEAR(CisnienieNasycenia48(20), 2332.6, 0.05);
    EXPECT_NEAR(CisnienieNasycenia48(-10), 259.87, 0.005);
    EXPECT_EQ(CisnienieNasycenia48(-300), CisnienieNasycenia48(-272));
}

TEST(SimulationPsychrometrics, HumidityRatioAndRelativeHumidityRoundTrip)
{
    const double x = WilgocZRH48(20, 50, 101325);
    // The literal is rounded to five digits, an error of at most 5e-8. Carried back through the
    // inverse it shifts 50 % by about 0.0004, which is why the next check allows 0.001.
    EXPECT_NEAR(x, 0.0072422, 5e-8);
    EXPECT_NEAR(WilgotnoscWzgledna48(20, 0.0072422, 101325), 50.0, 0.001);
    // Not limited to 100 %.
    EXPECT_GT(WilgotnoscWzgledna48(20, 0.02, 101325), 100.0);
    // The moisture share is 1840 · 0.01 = 18.4, giving 1023.4 J/(kg·K).
    EXPECT_DOUBLE_EQ(CieploWlasciwe48(0.01), 1005 + 18.4);
    // The two functions take their arguments in a different order: temperature first here,
    // humidity ratio first in gestosc48. Swapping them compiles without complaint.
    EXPECT_DOUBLE_EQ(GestoscPowietrza48(20, 0.0072422, 101325), gestosc48(0.0072422, 20, 101325));
}

TEST(SimulationPsychrometrics, WetBulbAndDewPointLieOnTheirGridsJustAboveTheCrossing)
{
    const double p = 101325;
    const double x = WilgocZRH48(30, 40, p);
    const double tw = TempMokra48(x, 30, p);
    // Air of the same enthalpy at tw is still unsaturated, 0.01 K lower it is not.
    const double h = entalpia48(x, 30);
    // Solves h = 1.005·t + x·(2501 + 1.84·t) for x, which gives the humidity ratio that air of the
    // same enthalpy has at t. Enthalpy is in kJ/kg here.
    auto rhNaIzentalpie = [&](double t) {
        const double xt = (h - 1.005 * t) / (2501 + 1.84 * t);
        return WilgotnoscWzgledna48(t, xt, p);
    };
    // The wet-bulb search walks down from the air temperature in steps of 0.01 K and the dew-point
    // search walks up from −40 in steps of 0.1 K. Both results lie on the unsaturated side, so one
    // step lower must reach 100 %. The 1e-6 margins absorb the rounding of this recomputed state.
    EXPECT_LT(rhNaIzentalpie(tw), 100.0 + 1e-6);
    EXPECT_GE(rhNaIzentalpie(tw - 0.01), 100.0 - 1e-6);
    EXPECT_NEAR(tw, 20.0, 0.5);

    const double td = PunktRosy48(x, p);
    EXPECT_LT(WilgotnoscWzgledna48(td, x, p), 100.0);
    EXPECT_GE(WilgotnoscWzgledna48(td - 0.1, x, p), 100.0);
    // On the 0.1 K grid from −40.
    EXPECT_NEAR(std::remainder(td + 40.0, 0.1), 0.0, 1e-9);

    // A search that never finds its crossing (pressures far outside any climate)
    // stops after 20001 steps.
    EXPECT_NEAR(PunktRosy48(0.01, 1e30), -40.0 + 20001 * 0.1, 1e-6);
    // At almost no pressure the air never saturates, so the walk down ends 20000 steps below its
    // start, at 30 − 200 = −170. The dew-point case above is the reverse: the huge pressure keeps
    // the air saturated up to 1960.1.
    EXPECT_NEAR(TempMokra48(0.01, 30, 1e-30), 30.0 - 20000 * 0.01, 1e-6);
}

TEST(SimulationInterpolation, CoincidingEndsGiveTheStartValue)
{
    // Halfway from 10 to 20, the value is halfway from 1 to 3. In the next check both ends lie at
    // 7, where the slope would divide by zero, so the start value is returned although 12 is
    // outside the range.
    EXPECT_DOUBLE_EQ(InterpolujLiniowo48(15, 10, 1, 20, 3), 2.0);
    EXPECT_DOUBLE_EQ(InterpolujLiniowo48(12, 7, 0.006, 7, 0.0062), 0.006);
}

TEST(SimulationRecovery, EffectivenessOfCounterflowUnit)
{
    struct Case { double eps0, a, b, expected; };
    // The rated value describes balanced flows, so NTU = 0.8 / (1 − 0.8) = 4. With Cr = 0.5,
    // exp(−4 · 0.5) = 0.13534 and the effectiveness is (1 − 0.13534) / (1 − 0.5 · 0.13534) =
    // 0.92742. When stream A is the smaller one, this is multiplied by 0.5, giving 0.46371.
    const Case cases[] = {
        {0.8, 1, 1, 0.8},          // balanced: rated value
        {0.8, 1, 0.5, 0.92742},    // Cr 0.5, NTU 4
        {0.8, 0.5, 1, 0.46371},    // stream A smaller: scaled by r
        {0.99, 1, 2, 0.5},         // rated value limited to 0.98 before NTU
        {0.99, 1, 1, 0.99},        // balanced: not limited
        {0, 1, 1, 0},              // no recovery
        {0.8, 0, 1, 0.8},          // no flow: rated value unchanged
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SkutecznoscOdzysku48(c.eps0, c.a, c.b), c.expected, 5e-6)
            << c.eps0 << " " << c.a << " " << c.b;
}

TEST(SimulationRecovery, SupplyAfterRecoveryAndRecirculation)
{
    const double p = 101325, te = -10, ti = 20, xe = 0.001, xi = 0.008;
    struct Case { double Vs, Vex, rec, expected; };
    // The first case is −10 + 0.8 · 30 = 14. With half recirculated, only 500 of outdoor air meets
    // the full 1000 of exhaust, so the effectiveness rises to 0.92742 and the air leaves at 17.82;
    // mixed equally with room air at 20 it becomes 18.911. Full recirculation gives the room
    // temperature whatever the exhaust flow.
    const Case cases[] = {
        {1000, 1000, 0, 14.0},
        {1000, 1000, 0.5, 18.911},
        {1000, 500, 0, 3.911},
        {1000, 1000, 1, 20.0},
        {1000, 2000, 1, 20.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TemperaturaPoOdzysku48(p, te, xe, ti, xi, c.Vs, c.Vex, 0.8, 0, c.rec), c.expected, 5e-4)
            << c.Vs << " " << c.Vex << " " << c.rec;
    // The humidity ratio follows the moisture efficiency, the temperature's is unused.
    EXPECT_NEAR(WilgocPoOdzysku48(p, te, xe, ti, xi, 1000, 1000, 0.8, 0.5, 0), 0.0045, 1e-12);
    // Without recovery the outdoor state passes unchanged.
    EXPECT_DOUBLE_EQ(TemperaturaPoOdzysku48(p, te, xe, ti, xi, 1000, 0, 0, 0, 0), te);
}

TEST(SimulationCalendar, DaysOfTheNonLeapYear)
{
    // The month comes first: 31 + 28 + 1 = 60 for 1 March. A month outside the year yields day 1
    // whatever the day, and its length is 0.
    EXPECT_EQ(DzienRoku48(3, 1), 60);
    EXPECT_EQ(DzienRoku48(13, 5), 1);
    EXPECT_EQ(DzienRoku48(12, 31), 365);
    EXPECT_FALSE(PoprawnaData48(2, 29));
    EXPECT_TRUE(PoprawnaData48(2, 28));
    EXPECT_FALSE(PoprawnaData48(4, 31));
    EXPECT_EQ(DniMiesiaca48(0), 0);
    EXPECT_EQ(DniMiesiaca48(11), 30);
}

TEST(SimulationUnits, FactorsAndInverses)
{
    // Only the foot and the U-value factor are checked against a number. The round trips show that
    // each pair undoes itself, not that its factor is right.
    EXPECT_DOUBLE_EQ(ft2m_48(1), 0.3048);
    EXPECT_NEAR(m2ft_48(ft2m_48(12.5)), 12.5, 1e-12);
    EXPECT_NEAR(m32ft3_48(ft32m3_48(100)), 100, 1e-6);
    EXPECT_NEAR(m22ft2_48(ft22m2_48(100)), 100, 1e-6);
    EXPECT_NEAR(kg2lb_48(lb2kg_48(100)), 100, 1e-6);
    EXPECT_NEAR(JkgK2BTUlbF_48(BTUlbF2JkgK_48(1)), 1, 1e-6);
    EXPECT_NEAR(SI2PERM_48(PERM2SI_48(3)), 3, 1e-12);
    EXPECT_DOUBLE_EQ(U_IP2SI_48(1), 5.67826334);
}

TEST(SimulationEquipment, ImplicitLumpedStepAndSwitchOff)
{
    double teq = 30;
    // 1 m³ cube of 1000 kg: A = 6 m², f = 3·6·10/(1000·1000) = 1.8e-4.
    const double Q = KrokWyposazenia48(20, 10, 3, 1000, 1000, 1000, teq);
    const double f = 1.8e-4;
    // In the implicit step the new temperature stands on both sides of the balance, hence the
    // division by 1 + f: 30.0036 / 1.00018 = 29.9982. The heat flow uses this new temperature,
    // about 18 · 9.9982 = 179.97, and is positive when the equipment warms the room.
    EXPECT_NEAR(teq, (30 + f * 20) / (1 + f), 1e-12);
    EXPECT_NEAR(Q, 3 * 6 * (teq - 20), 1e-9);
    double unchanged = 30;
    // A zero in the sixth or the fourth argument switches the equipment off: the result is 0 and
    // the temperature passed by reference keeps its value.
    EXPECT_EQ(KrokWyposazenia48(20, 10, 3, 1000, 1000, 0, unchanged), 0);
    EXPECT_EQ(KrokWyposazenia48(20, 10, 3, 0, 1000, 10, unchanged), 0);
    EXPECT_EQ(unchanged, 30);
}

TEST(SimulationSorption, IsothermsAndActiveLayers)
{
    EXPECT_DOUBLE_EQ(WilgocRownowagowa48("wyposazenie", 100), 0.05);
    EXPECT_DOUBLE_EQ(WilgocRownowagowa48("typN", 100), 0.015);
    // An unknown name gets a result too: 0.0075 at 50 % is half of what typN holds at 100 %.
    EXPECT_DOUBLE_EQ(WilgocRownowagowa48("cokolwiek", 50), 0.0075);

    TWallData w;
    w.Layers[0] = {true, 19, 0.2, 1.7, 1000, 2400, 0};   // heavy outer layer
    w.Layers[1] = {true, 27, 0.01, 0.35, 1090, 850, 0};  // thin plaster, room side
    w.Layers[2] = {false, 0, 0.1, 1, 1, 5000, 0};        // disabled
    // Over 2 m² the enabled layers weigh (480 + 8.5) · 2 = 977 kg. The disabled layer counts
    // neither here nor as the room-side layer, which is the last enabled one; a wall with no
    // layers gives 0.
    EXPECT_DOUBLE_EQ(MasaWarstw48(w, 2), (2400 * 0.2 + 850 * 0.01) * 2);
    EXPECT_DOUBLE_EQ(GestoscWarstwyWewn48(w), 850);
    EXPECT_DOUBLE_EQ(GestoscWarstwyWewn48(TWallData{}), 0);
}

TEST(SimulationWalls, SurfaceValuesByElementKind)
{
    struct Case { int element; bool external; double Rsi, Rse, aze, azi; };
    // Most coefficients are rounded reciprocals of the resistances: 1 / 0.04 = 25 and 1 / 0.13 ≈
    // 7.7. The external floor is the exception, with its own 1000 and 5.9. An internal element has
    // room air on both sides, so both its values are 0.13.
    const Case cases[] = {
        {0, true, 0.13, 0.04, 25, 7.7},  {3, true, 0.13, 0.04, 25, 7.7},
        {4, true, 0.10, 0.04, 25, 10},   {5, true, 0, 0.04, 1000, 5.9},
        {5, false, 0.13, 0.13, 7.7, 7.7}, {1, false, 0.13, 0.13, 7.7, 7.7},
    };
    for (const Case& c : cases) {
        TWallData w;
        // The flag must be set before the call, because the surface values depend on it; the roof
        // and floor marks follow from the element number alone.
        w.IsExternal = c.external;
        UstawWartosciPowierzchni(w, c.element);
        EXPECT_DOUBLE_EQ(w.Rsi, c.Rsi) << c.element;
        EXPECT_DOUBLE_EQ(w.Rse, c.Rse);
        EXPECT_DOUBLE_EQ(w.alpha_ze, c.aze);
        EXPECT_DOUBLE_EQ(w.alpha_zi, c.azi);
        EXPECT_EQ(w.IsRoof, c.element == 4);
        EXPECT_EQ(w.IsFloor, c.element == 5);
    }
}

TEST(SimulationClimate, HourIndexIsClampedToTheHoursHeld)
{
    // Hours count from 1, so 0 becomes 1 and 150 of 100 becomes 100. With no hours held the limit
    // is the full year, 365 · 24 = 8760, which also caps a larger count.
    EXPECT_EQ(IndeksGodzinyKlimatu48(5, 100), 5);
    EXPECT_EQ(IndeksGodzinyKlimatu48(150, 100), 100);
    EXPECT_EQ(IndeksGodzinyKlimatu48(0, 100), 1);
    EXPECT_EQ(IndeksGodzinyKlimatu48(9000, 0), 8760);
    EXPECT_EQ(IndeksGodzinyKlimatu48(9000, 9999), 8760);
}
