// Pipe pressure-loss engine: the reference cases of water, gravity flow,
// steam, air and sizing, the order of the checks and the messages.
#include "network/calculator/pipe_loss.h"

#include "model_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace network;

namespace {

using RP = RodzajPrzeplywu57;

// Reference case for water. Lengths are in metres, the flow in m³/h and the pressures in bar
// absolute; the tests change single fields of a fresh copy.
TDaneObliczen57 Woda()
{
    TDaneObliczen57 d;
    d.k = 31;
    d.rho = 1;   // the water law ignores the density field
    d.mu = 1;
    d.t = 20;
    d.D = 0.1;
    d.L = 100;
    d.eps = 0.05e-3;
    d.zeta = 5;
    d.Q = 50;
    d.p1 = 6;
    d.pb = 1;
    return d;
}

// Reference case for a compressible gas. Flow and density refer to normal conditions, so the mass
// flow is 500 / 3600 · 1.204 = 0.16722 kg/s whatever the pressure.
TDaneObliczen57 SuchePowietrze()
{
    TDaneObliczen57 d;
    d.k = 1;
    d.rho = 1.204;
    d.mu = 1.81e-5;
    d.t = 20;
    d.Z = 1;
    d.D = 0.05;
    d.L = 100;
    d.eps = 0.05e-3;
    d.zeta = 0;
    d.Q = 500;
    d.p1 = 2;
    d.pb = 1;
    return d;
}

TEST(PipeLoss, FrictionFactorBranches)
{
    // A zero or negative Reynolds number gives 0 and is not divided by. Below 2300 the law is
    // 64/Re, so 2000 gives 0.032.
    EXPECT_DOUBLE_EQ(WspolczynnikTarcia57(0.1, 0, 0), 0);
    EXPECT_DOUBLE_EQ(WspolczynnikTarcia57(0.1, 0, -5), 0);
    EXPECT_DOUBLE_EQ(WspolczynnikTarcia57(0.1, 0, 2000), 0.032);
    EXPECT_NE(WspolczynnikTarcia57(0.1, 0, 2300), 64.0 / 2300);   // Colebrook from 2300 on
    // Colebrook fixed point: the returned λ satisfies the equation.
    const double lam = WspolczynnikTarcia57(0.1, 5e-5, 176441);
    // The roughness term is (ε/D)/3.7, and with D = 0.1 that is 5e-5 / 0.37. Putting the result
    // back into the equation tests the iteration without a table value.
    EXPECT_NEAR(1 / std::sqrt(lam), -2 * std::log10(2.51 / (176441 * std::sqrt(lam)) + 5e-5 / 0.37), 1e-9);
}

TEST(PipeLoss, RegimeTexts)
{
    // Each limit belongs to the regime above it: 2300 is already transitional and 4000 already
    // turbulent.
    EXPECT_EQ(OpisRezimu57(2299, true), "Laminarny");
    EXPECT_EQ(OpisRezimu57(2300, true), "Przejściowy");
    EXPECT_EQ(OpisRezimu57(4000, false), "Turbulent");
}

TEST(PipeLoss, WaterPressureDrop)
{
    const TWynikiObliczen57 w = Oblicz57(Woda(), true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_NEAR(*w.rho, 999.496, 5e-4);
    EXPECT_NEAR(*w.mu, 0.00100175, 1e-8);
    EXPECT_NEAR(*w.v, 1.768, 5e-4);
    EXPECT_NEAR(*w.Re, 176441, 5);
    EXPECT_EQ(*w.rezim, "Turbulentny");
    EXPECT_NEAR(*w.lambda, 0.019046, 2e-6);
    // Friction and local loss add up to the total: 29765 + 7814 = 37579 Pa. The outlet is then 6 −
    // 0.37579 = 5.6242 bar(a), and over 100 m the unit loss is 375.79 Pa/m.
    EXPECT_NEAR(*w.dplBar * 1e5, 29765, 5);
    EXPECT_NEAR(*w.dpmBar * 1e5, 7814, 5);
    EXPECT_NEAR(*w.dp, 37579, 5);
    EXPECT_NEAR(*w.p2a, 5.6242, 1e-4);
    EXPECT_NEAR(*w.p1g, 5, 1e-12);
    EXPECT_NEAR(*w.jednostkowy, 375.79, 0.05);
    // A liquid has no separate working flow and no Mach number, so both stay without a value
    // instead of holding zero.
    EXPECT_FALSE(w.Qr.has_value());
    EXPECT_FALSE(w.mach.has_value());
}

TEST(PipeLoss, UnitLossIncludesLocalAndAdditionalLosses)
{
    TDaneObliczen57 d = Woda();
    // An additional loss of 0.1 bar joins the local losses, which lifts the total to about 47579
    // Pa and the unit loss to about 476 Pa/m.
    d.dpa = 0.1;
    const TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_NEAR(*w.jednostkowy, (*w.dp) / 100, 1e-9);
    EXPECT_NEAR(*w.dpmBar, 7814e-5 + 0.1, 1e-4);
    // Without a length there is nothing to divide by, so the unit loss is left out while the
    // length itself is accepted.
    d.L = 0;
    EXPECT_FALSE(Oblicz57(d, true).jednostkowy.has_value());
}

TEST(PipeLoss, RectangularDuctGeometry)
{
    TDaneObliczen57 d = Woda();
    d.prostokatny = true;
    d.A = 0.2;
    d.B = 0.1;
    d.Q = 10;
    const TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_NEAR(*w.F, 0.02, 1e-15);
    // 4·F/P = 4 · 0.02 / 0.6 = 0.1333 m. The diameter of 0.1 left over from the water case is
    // ignored for a rectangle, as the Reynolds number below confirms.
    EXPECT_NEAR(SrednicaHydrauliczna57(d) * 1000, 133.33, 0.005);
    EXPECT_NEAR(*w.Re, *w.rho * *w.v * (0.4 / 3) / *w.mu, 1e-6);
    d.B = 0;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 8);
}

TEST(PipeLoss, FailingChecksKeepOnlyTheValuesAlreadyShown)
{
    TDaneObliczen57 d = Woda();
    d.D = 0;
    TWynikiObliczen57 w = Oblicz57(d, true);
    EXPECT_EQ(w.komunikat, 8);
    // The fluid laws run before the geometry check, so their values are kept and nothing from the
    // geometry on is set.
    EXPECT_TRUE(w.rho && w.mu);
    EXPECT_FALSE(w.F.has_value());

    d = Woda();
    // The inlet is 0.2 bar above atmosphere and the loss about 0.38 bar. F is known by then, but
    // the pressure drop that failed the check is withheld.
    d.p1 = 1.2;   // p2(g) below zero
    w = Oblicz57(d, true);
    EXPECT_EQ(w.komunikat, 16);
    EXPECT_TRUE(w.F.has_value());
    EXPECT_FALSE(w.dp.has_value());

    d = Woda();
    d.Q = -1;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 13);
}

TEST(PipeLoss, VacuumFlowOnlyForGases)
{
    TDaneObliczen57 d = Woda();
    d.przeplyw = RP::Podcisnieniowy;
    // The fluid kind is checked first: water is refused here although its pressures are fine, and
    // so is the user's fluid until it is marked as a gas.
    EXPECT_EQ(Oblicz57(d, true).komunikat, 1);
    d.k = 0;
    d.rho = 1.2;
    d.mu = 1.8e-5;
    d.gazUzytkownika = false;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 1);
    // The user's gas is allowed and calculated with the incompressible equations.
    d.gazUzytkownika = true;
    // Inlet equal to the surroundings gives a gauge pressure of 0, and a negative gauge outlet is
    // the normal result in vacuum flow.
    d.p1 = 1;
    d.pb = 1;
    const TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_DOUBLE_EQ(*w.rho, 1.2);
    EXPECT_NEAR(*w.m, 50.0 / 3600 * 1.2, 1e-12);
    EXPECT_DOUBLE_EQ(*w.p1g, 0);
    EXPECT_LT(*w.p2g, 0);
    EXPECT_FALSE(w.Qr.has_value());
}

TEST(PipeLoss, DryAirIsothermalFlow)
{
    const TWynikiObliczen57 w = Oblicz57(SuchePowietrze(), true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_NEAR(*w.m, 0.16722, 1e-5);
    EXPECT_NEAR(*w.v, 70.74, 0.01);
    EXPECT_NEAR(*w.Re, 235264, 10);
    EXPECT_NEAR(*w.lambda, 0.020844, 2e-6);
    // Isothermal flow: p1² − p2² = λ·L/D·(m/F)²·R·T. The right side is about 2.544e10 Pa², so p2 =
    // √(4e10 − 2.544e10), about 120649 Pa.
    EXPECT_NEAR(*w.p2a, 1.20649, 1e-5);
    EXPECT_NEAR(*w.dp, 79351, 1);
    // The density belongs to the mean of inlet and outlet pressure, about 1.603 bar. The flow at
    // that density is 0.16722 / 1.9053 · 3600, close to 316 m³/h, so vr is lower than v, which
    // refers to normal conditions.
    EXPECT_NEAR(*w.rho, 1.9053, 1e-4);
    EXPECT_NEAR(*w.Qr, 315.97, 0.01);
    EXPECT_NEAR(*w.vr, 44.70, 0.01);
    EXPECT_FALSE(w.mach.has_value());   // Ma ≈ 0.130

    // At half the diameter the friction term grows to roughly 9e10 Pa², more than p1² = 4e10, so
    // no outlet pressure exists and message 17 is the answer.
    TDaneObliczen57 d = SuchePowietrze();
    d.D = 0.025;
    d.L = 10;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 17);
}

TEST(PipeLoss, GasChecksInOrder)
{
    TDaneObliczen57 d = SuchePowietrze();
    d.p1 = 0;
    d.Z = 0;
    // Both the pressure and Z are zero; the pressure is reported because it is checked first. Once
    // it is mended the same data stop at Z.
    EXPECT_EQ(Oblicz57(d, true).komunikat, 6);
    d.p1 = 2;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 14);
    d.Z = 1;
    d.k = 0;   // user gas would be incompressible; use a gas without Rs instead
    d = SuchePowietrze();
    EXPECT_GT(StalaGazowaObliczen57(1, 0), 0);
    EXPECT_DOUBLE_EQ(StalaGazowaObliczen57(1, 0), 287.05);   // the look-up wins over the molar mass
    EXPECT_NEAR(StalaGazowaPlynu57(6, 0), 483.399, 5e-4);
    // The second argument is handed back when the entry has no constant of its own, as for the
    // user's fluid and for liquids.
    EXPECT_DOUBLE_EQ(StalaGazowaPlynu57(0, 300), 300);
    EXPECT_DOUBLE_EQ(StalaGazowaPlynu57(40, 12), 12);   // a liquid has no molar mass
}

TEST(PipeLoss, MachWarningThresholds)
{
    // Both limits include their own value. The comparison uses the unrounded number, so 0.7999
    // still gets the milder text although it prints as 0,800.
    EXPECT_TRUE(OstrzezenieMacha57(0.2999, true).isEmpty());
    EXPECT_EQ(OstrzezenieMacha57(0.3, true),
              "Uwaga: liczba Macha wynosi Ma = 0,300\r\nWynik może być orientacyjny, ponieważ dla Ma ≥ 0.3 wpływ ściśliwości gazu staje się istotny.");
    EXPECT_TRUE(OstrzezenieMacha57(0.7999, false).startsWith("Warning: Mach number is Ma = 0,800\r\nThe result"));
    EXPECT_TRUE(OstrzezenieMacha57(0.8, false).startsWith("Warning: Mach number is Ma = 0,800\r\nFor Ma"));
    EXPECT_TRUE(OstrzezenieMacha57(0.8, true).startsWith("Ostrzeżenie: liczba Macha wynosi Ma = 0,800"));
    // 0.3125 and 100.125 are exact in binary, so they are true ties. They round away from zero to
    // 0,313 and 100,13, where rounding to even would give 0,312 and 100,12.
    EXPECT_TRUE(OstrzezenieMacha57(0.3125, true).startsWith("Uwaga: liczba Macha wynosi Ma = 0,313\r\n"));
    EXPECT_TRUE(TekstKomunikatu57(7, false, 100.125).endsWith("Tsat ≈ 100,13 °C."));

    TDaneObliczen57 d = SuchePowietrze();
    d.Q = 5000;
    d.L = 1;
    const TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    ASSERT_TRUE(w.mach.has_value());
    // Uses the working velocity vr and not the one at normal conditions, with the speed of sound
    // √(κ·R·T) at 293.15 K.
    EXPECT_NEAR(*w.mach, *w.vr / std::sqrt(293.15 * 287.05 * 1.4), 1e-12);
}

TEST(PipeLoss, SteamLaws)
{
    struct Row { double p; double tsat; };
    // The last four rows show the ends of the table: 0.3 and 0.5 bar share one temperature, and so
    // do 25 and 30 bar, so pressures outside are held at the end values.
    const Row rows[] = {{3, 133.55}, {4, 142.69}, {0.3, 81.3}, {30, 223.95}, {0.5, 81.3}, {25, 223.95}};
    for (const Row& r : rows) EXPECT_NEAR(TemperaturaNasycenia57(r.p), r.tsat, 1e-9) << r.p;
    EXPECT_NEAR(GestoscPary57(3, 133.55), 1.5983, 1e-4);
    EXPECT_NEAR(LepkoscPary57(133.55), 1.516e-5, 1e-8);
    EXPECT_DOUBLE_EQ(LepkoscPary57(-50), 1.12e-5);
    // At −400 °C the absolute temperature would be negative; the density law then works with
    // 273.15 K, which keeps the divisor positive.
    EXPECT_NEAR(GestoscPary57(1, -400), 1e5 / (273.15 * 461.524), 1e-12);
}

TEST(PipeLoss, SaturatedSteamWritesTsatAndSuperheatedNeedsMore)
{
    TDaneObliczen57 d;
    d.k = 5;
    d.p1 = 3;
    d.Q = 500;   // kg/h
    d.D = 0.1;
    d.L = 50;
    d.eps = 5e-5;
    TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_NEAR(*w.t, 133.55, 1e-9);
    EXPECT_NEAR(*w.rho, 1.5983, 1e-4);
    EXPECT_NEAR(*w.m, 500.0 / 3600, 1e-12);
    // Steam flow is entered in kg/h, so dividing by the density gives m³/h directly. One density
    // serves the whole pipe, which is why v and vr are the same.
    EXPECT_NEAR(*w.Qr, 500 / *w.rho, 1e-9);
    EXPECT_DOUBLE_EQ(*w.vr, *w.v);

    d.k = 4;
    // Superheated steam at exactly the saturation temperature is refused; a hundredth of a degree
    // more is enough. The last lines repeat the check in sizing mode.
    d.t = TemperaturaNasycenia57(3);
    w = Oblicz57(d, true);
    EXPECT_EQ(w.komunikat, 7);
    EXPECT_EQ(TekstKomunikatu57(7, true, w.tsatKomunikatu),
              "Dla pary przegrzanej temperatura musi być większa niż temperatura nasycenia dla zadanego ciśnienia. Tsat ≈ 133,55 °C.");
    d.t += 0.01;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 0);
    d.dobor = true;
    d.Jmax = 150;
    d.t -= 0.01;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 7);
}

TEST(PipeLoss, SteamAcceptsZeroGaugeOutletWhereALiquidDoesNot)
{
    // Outlet gauge pressure of exactly zero: p1 chosen so that p1 − pb − Δp = 0.
    TDaneObliczen57 s;
    // The drop is calculated once with pb = 1 and used to place pb exactly at the outlet pressure.
    // This works because steam properties follow the absolute pressure, so the drop does not
    // change with pb.
    s.k = 5;
    s.p1 = 3;
    s.Q = 500;
    s.D = 0.1;
    s.L = 50;
    s.pb = 1;
    const double dpBar = *Oblicz57(s, true).dp / 1e5;
    s.pb = 3 - dpBar;
    const TWynikiObliczen57 w = Oblicz57(s, true);
    EXPECT_EQ(w.komunikat, 0) << *w.p2g;
    // One millionth of a bar more pushes the outlet below zero gauge, and steam reports that as
    // message 11, not 16.
    s.pb += 1e-6;
    EXPECT_EQ(Oblicz57(s, true).komunikat, 11);

    TDaneObliczen57 c = Woda();
    c.k = 0;   // the user's liquid: no temperature laws, so Δp does not depend on pb
    c.rho = 1000;
    c.mu = 0.001;
    c.pb = 1;
    c.pb = c.p1 - *Oblicz57(c, true).dp / 1e5;
    EXPECT_EQ(Oblicz57(c, true).komunikat, 16);
}

TEST(PipeLoss, GravityFlowOfWater)
{
    TDaneObliczen57 d = Woda();
    d.przeplyw = RP::Grawitacyjny;
    d.D = 0.2;
    d.zeta = 1;    // slope 1 %
    d.dpa = 50;    // filling 50 %
    const TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    // Half of the circle: F = π · 0.2² / 8 and P = π · 0.1. The velocity meets v² = 2·g·Dh·i/λ
    // with a slope i of 0.01, and v · F · 3600 gives 86.97 m³/h.
    EXPECT_NEAR(*w.F, 0.0157080, 1e-7);
    EXPECT_NEAR(*w.P, 0.314159, 1e-6);
    EXPECT_NEAR(*w.Dh, 0.2, 1e-12);
    EXPECT_NEAR(*w.v, 1.538, 5e-4);
    EXPECT_NEAR(*w.lambda, 0.016585, 2e-6);
    EXPECT_NEAR(*w.Qgraw, 86.97, 0.01);
    EXPECT_FALSE(w.dp.has_value());

    d.dpa = 100;   // a full pipe
    const TWynikiObliczen57 pelna = Oblicz57(d, true);
    ASSERT_EQ(pelna.komunikat, 0);
    EXPECT_NEAR(*pelna.Dh, 0.2, 1e-9);
    // The filling must be above 0 and at most 100; the full pipe just before is the accepted upper
    // end.
    for (double f : {0.0, 100.1, -5.0}) {
        d.dpa = f;
        EXPECT_EQ(Oblicz57(d, true).komunikat, 4) << f;
    }
    // From here on each refused input is put right or replaced before the next one, so each
    // message comes from a single cause.
    d.dpa = 50;
    d.zeta = 0;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 5);
    d.zeta = 1;
    d.prostokatny = true;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 3);
    d.prostokatny = false;
    d.k = 6;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 2);
    d.k = 0;
    d.gazUzytkownika = true;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 2);
}

TEST(PipeLoss, SizingWaterPicksTheNextSeriesDiameter)
{
    TDaneObliczen57 d = Woda();
    d.dobor = true;
    d.Jmax = 150;
    const TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    // The search yields the exact diameter of 114.6 mm and the next size of the series is taken.
    // The unit loss is recalculated for 125 mm and falls to 97.4, below the limit of 150.
    EXPECT_NEAR(*w.Ddokladne * 1000, 114.6, 0.05);
    EXPECT_DOUBLE_EQ(*w.Ddobrane, 0.125);
    EXPECT_NEAR(*w.jednostkowy, 97.4, 0.05);
    EXPECT_TRUE(w.v.has_value());
    EXPECT_FALSE(w.Qr.has_value());
    // Sizing works per metre of pipe, so there is no total drop to report.
    EXPECT_FALSE(w.dp.has_value());
}

TEST(PipeLoss, SizingEdges)
{
    TDaneObliczen57 d = Woda();
    d.dobor = true;
    d.Jmax = 0;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 12);

    // A criterion met exactly at a series diameter takes that diameter.
    const double rho = GestoscRobocza57(31, 0, 20, 0), mu = LepkoscRobocza57(31, 20, 0);
    // The limit is made from the same density and viscosity laws that the calculation uses, so it
    // matches the loss at 0.1 m to the last bit; any other source could tip the choice to the next
    // size.
    d.Jmax = JednostkowySpadek57(0.1, 50, rho, mu, d.eps);
    TWynikiObliczen57 w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_DOUBLE_EQ(*w.Ddobrane, 0.1);

    d.Q = 0.0001;   // even 3 mm meets it
    d.Jmax = 150;
    w = Oblicz57(d, true);
    ASSERT_EQ(w.komunikat, 0);
    // The search starts at 3 mm and the series at 10 mm, so for a tiny flow both results sit at
    // their lower ends.
    EXPECT_DOUBLE_EQ(*w.Ddokladne, 0.003);
    EXPECT_DOUBLE_EQ(*w.Ddobrane, 0.010);

    d.Q = 1e6;   // not even 2 m
    d.Jmax = 1;
    // No diameter up to the top of the range meets the limit. The zero flow after it has its own
    // message, 20 for a liquid, while gas gives 21 and steam 19.
    EXPECT_EQ(Oblicz57(d, true).komunikat, 22);
    d.Q = 0;
    EXPECT_EQ(Oblicz57(d, true).komunikat, 20);
}

TEST(PipeLoss, SizingGasAndSteam)
{
    TDaneObliczen57 g = SuchePowietrze();
    g.dobor = true;
    g.Jmax = 150;
    TWynikiObliczen57 w = Oblicz57(g, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_LE(*w.jednostkowy, 150.001);
    // Sizing takes the density at the inlet, since no outlet pressure is known: 2e5 / (287.05 ·
    // 293.15), about 2.377 kg/m³.
    EXPECT_NEAR(*w.rho, 2e5 / (287.05 * 293.15), 1e-9);   // inlet density
    EXPECT_NEAR(*w.v, 500.0 / 3600 / *w.F, 1e-9);           // at normal conditions
    EXPECT_TRUE(w.Qr.has_value());
    g.Q = 0;
    EXPECT_EQ(Oblicz57(g, true).komunikat, 21);

    TDaneObliczen57 s;
    s.k = 5;
    s.dobor = true;
    s.Jmax = 150;
    s.Q = 1000;
    s.p1 = 3;
    w = Oblicz57(s, true);
    ASSERT_EQ(w.komunikat, 0);
    EXPECT_LE(*w.jednostkowy, 150.001);
    EXPECT_NEAR(*w.t, 133.55, 1e-9);
    s.Q = 0;
    EXPECT_EQ(Oblicz57(s, true).komunikat, 19);
}

// Reference case for saturated steam. The temperature is not set because the calculation derives
// it from the pressure.
TDaneObliczen57 ParaNasycona()
{
    TDaneObliczen57 d;
    d.k = 5;
    d.p1 = 3;
    d.Q = 500;   // kg/h
    d.D = 0.1;
    d.L = 50;
    d.eps = 5e-5;
    return d;
}

// Each row changes one reference case and names the message it must end with.
TEST(PipeLoss, ChecksOfEveryBranchByCase)
{
    struct Row {
        const char* nazwa;
        TDaneObliczen57 d;
        int komunikat;
    };
    // Takes the reference case by value and returns the changed copy, so each row starts from an
    // untouched case.
    auto zmien = [](TDaneObliczen57 d, auto f) {
        f(d);
        return d;
    };
    // In the vacuum rows an extra loss equal to the whole inlet pressure, 3 or 2 bar, brings the
    // outlet to zero absolute or below. The gravity row carries a criterion of 0, which would end
    // in message 12 if sizing ran. The second row is used again by position after the loop, so it
    // has to keep its place.
    const Row rows[] = {
        {"steam p1 0 → 6", zmien(ParaNasycona(), [](auto& d) { d.p1 = 0; }), 6},
        {"steam D 0 → 8", zmien(ParaNasycona(), [](auto& d) { d.D = 0; }), 8},
        {"steam mass flow 0 → 9", zmien(ParaNasycona(), [](auto& d) { d.Q = 0; }), 9},
        {"steam L < 0 → 9", zmien(ParaNasycona(), [](auto& d) { d.L = -1; }), 9},
        {"steam in vacuum, outlet at zero absolute → 10",
         zmien(ParaNasycona(), [](auto& d) { d.przeplyw = RP::Podcisnieniowy; d.dpa = 3; }), 10},
        {"steam in vacuum below atmosphere → accepted",
         zmien(ParaNasycona(), [](auto& d) { d.przeplyw = RP::Podcisnieniowy; d.pb = 3; }), 0},
        {"gas in vacuum at p1 = pb → accepted",
         zmien(SuchePowietrze(), [](auto& d) { d.przeplyw = RP::Podcisnieniowy; d.pb = 2; }), 0},
        {"gas in vacuum, outlet at zero absolute → 10",
         zmien(SuchePowietrze(), [](auto& d) { d.przeplyw = RP::Podcisnieniowy; d.dpa = 2; }), 10},
        {"gas below atmosphere in pressure flow → 16", zmien(SuchePowietrze(), [](auto& d) { d.pb = 1.9; }), 16},
        {"gas density 0 → 13", zmien(SuchePowietrze(), [](auto& d) { d.rho = 0; }), 13},
        {"liquid L < 0 → 13", zmien(Woda(), [](auto& d) { d.L = -1; }), 13},
        {"rectangle without B → 8", zmien(Woda(), [](auto& d) { d.prostokatny = true; d.A = 0.2; }), 8},
        {"sizing a liquid in vacuum → 1",
         zmien(Woda(), [](auto& d) { d.dobor = true; d.Jmax = 150; d.przeplyw = RP::Podcisnieniowy; }), 1},
        {"sizing the user's gas in vacuum → accepted", zmien(Woda(), [](auto& d) {
             d.dobor = true; d.Jmax = 150; d.przeplyw = RP::Podcisnieniowy;
             d.k = 0; d.gazUzytkownika = true; d.rho = 1.2; d.mu = 1.8e-5; }), 0},
        {"sizing a gas with p1 0 → 6 before Z",
         zmien(SuchePowietrze(), [](auto& d) { d.dobor = true; d.Jmax = 150; d.p1 = 0; d.Z = 0; }), 6},
        {"sizing a gas with Z 0 → 14", zmien(SuchePowietrze(), [](auto& d) { d.dobor = true; d.Jmax = 150; d.Z = 0; }), 14},
        {"sizing steam with p1 0 → 6", zmien(ParaNasycona(), [](auto& d) { d.dobor = true; d.Jmax = 150; d.p1 = 0; }), 6},
        {"sizing never runs in gravity flow", zmien(Woda(), [](auto& d) {
             d.dobor = true; d.Jmax = 0; d.przeplyw = RP::Grawitacyjny; d.D = 0.2; d.zeta = 1; d.dpa = 50; }), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(Oblicz57(r.d, true).komunikat, r.komunikat) << r.nazwa;

    // Saturated steam stopped by the geometry keeps Tsat, ρ and μ, and nothing after them.
    const TWynikiObliczen57 w = Oblicz57(rows[1].d, true);
    EXPECT_TRUE(w.t && w.rho && w.mu);
    EXPECT_FALSE(w.F || w.v || w.dp);
}

TEST(PipeLoss, NonFiniteLiquidLawStopsLikeAFloatingPointError)
{
    TDaneObliczen57 d = Woda();
    // 140 K on the Celsius scale. The viscosity comes out non-finite and is withheld, and the
    // calculation ends with a message number instead of passing the value on.
    d.t = 140 - 273.15;   // the water viscosity law divides by zero here
    const TWynikiObliczen57 w = Oblicz57(d, true);
    EXPECT_EQ(w.komunikat, KomunikatBledLiczbowy57);
    EXPECT_FALSE(w.mu.has_value());
    // This text is the same in both languages, unlike the numbered messages.
    for (bool polski : {true, false})
        EXPECT_EQ(TekstKomunikatu57(KomunikatBledLiczbowy57, polski), "Invalid floating point operation.");
}

TEST(PipeLoss, MessagesInBothLanguages)
{
    for (int i = 1; i <= 22; ++i) {
        EXPECT_FALSE(TekstKomunikatu57(i, true).isEmpty()) << i;
        EXPECT_FALSE(TekstKomunikatu57(i, false).isEmpty()) << i;
    }
    EXPECT_EQ(TekstKomunikatu57(16, false), "Incorrect calculation result. Outlet pressure dropped below atmospheric pressure.");
    // 22 is the last numbered message; a number beyond it gives an empty text.
    EXPECT_TRUE(TekstKomunikatu57(23, true).isEmpty());
}

}  // namespace
