// The room envelope: layer grids and the Crank–Nicolson step of an element
// against analytic solutions, the sun model, the envelope step's sol-air,
// window and bridge rules, and the envelope in a whole run.
#include "run_fixture.h"

#include "simulation/engine/conduction.h"
#include "simulation/engine/envelope.h"
#include "simulation/engine/solar.h"

#include <cmath>
#include <cstring>
#include <numbers>

using namespace simtest;

namespace {

// Builds an enabled layer from its thickness, conductivity, density and specific heat, in that
// order.
TWallLayer Warstwa(double d, double lambda, double ro, double c)
{
    TWallLayer l;
    l.Enabled = true;
    l.MaterialIdx = 1;
    l.d = d;
    l.lambda = lambda;
    l.ro = ro;
    l.c = c;
    return l;
}

// Fills the five slots from the front and leaves the others as default layers, which take no cells
// in the grid. The list may hold at most five layers.
std::array<TWallLayer, 5> Warstwy(std::initializer_list<TWallLayer> ls)
{
    std::array<TWallLayer, 5> a{};
    std::size_t i = 0;
    for (const auto& l : ls) a[i++] = l;
    return a;
}

// A uniform starting profile with all nodes at t.
std::array<double, kWezlyPrzegrody> Wezly(double t)
{
    std::array<double, kWezlyPrzegrody> w{};
    w.fill(t);
    return w;
}

}  // namespace

TEST(Conduction, CellsFollowThicknessWithHalvesToEvenAndTheThickestTakingTheRest)
{
    TWallLayer wylaczona = Warstwa(0.3, 1, 1000, 1000);
    wylaczona.Enabled = false;
    struct Przypadek { std::array<TWallLayer, 5> warstwy; std::vector<int> komorki; };
    // Wherever there is a grid, the counts add up to 19. The thickest layer takes what the others
    // leave: 19 - 6 = 13 and 19 - 2 - 2 = 15.
    const Przypadek przypadki[] = {
        {Warstwy({Warstwa(0.2, 1, 1000, 1000)}), {19}},
        {Warstwy({Warstwa(0.1, 1, 1000, 1000), Warstwa(0.3, 1, 1000, 1000)}), {6, 13}},
        {Warstwy({Warstwa(0.01, 1, 1000, 1000), Warstwa(0.01, 1, 1000, 1000), Warstwa(0.5, 1, 1000, 1000)}),
         {2, 2, 15}},
        // A disabled layer and one of zero thickness take no cells.
        {Warstwy({wylaczona, Warstwa(0, 1, 1000, 1000), Warstwa(0.2, 1, 1000, 1000)}), {19}},
        {Warstwy({wylaczona}), {}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(KomorkiWarstw48(p.warstwy, kWezlyPrzegrody), p.komorki);
    // More usable layers than cells: no grid.
    EXPECT_TRUE(KomorkiWarstw48(Warstwy({Warstwa(0.1, 1, 1, 1), Warstwa(0.1, 1, 1, 1)}), 2).empty());
}

TEST(Conduction, AnElementWithoutAGridOrWithoutAStepGivesNothingAndKeepsItsNodes)
{
    TWallLayer wylaczona = Warstwa(0.3, 1, 1000, 1000);
    wylaczona.Enabled = false;
    auto w = Wezly(20);
    // One node out of line makes the profile uneven, so even a slight smoothing by the step would
    // show in the comparison below.
    w[5] = 17;
    const auto przed = w;
    EXPECT_EQ(KrokPrzegrody48(Warstwy({wylaczona}), w, 25, 7.7, 100, 60, -10, 20), 0.0);
    // Here the layers are usable and the time step is 0. The arguments after the nodes are the
    // outer and inner surface coefficients, area, time step, outer and inner temperature.
    EXPECT_EQ(KrokPrzegrody48(Warstwy({Warstwa(0.2, 1, 1000, 1000)}), w, 25, 7.7, 100, 0, -10, 20), 0.0);
    EXPECT_EQ(w, przed);
}

TEST(Conduction, EqualTemperaturesGiveNoFlowAndKeepTheProfile)
{
    auto w = Wezly(21.5);
    const auto warstwy = Warstwy({Warstwa(0.1, 0.04, 40, 840), Warstwa(0.1, 1, 1900, 900)});
    // Both airs and all nodes are at 21.5, so the step must leave the profile as it is, also
    // across the boundary between two very different materials.
    EXPECT_NEAR(KrokPrzegrody48(warstwy, w, 25, 7.7, 10, 600, 21.5, 21.5), 0.0, 1e-12);
    for (double t : w) EXPECT_NEAR(t, 21.5, 1e-12);
}

TEST(Conduction, SteadyStateOfATwoLayerWallIsTheSeriesResistanceFlow)
{
    const auto warstwy = Warstwy({Warstwa(0.1, 0.04, 40, 840), Warstwa(0.1, 1, 1900, 900)});
    const double ae = 25, ai = 7.7, A = 12, Tout = -15, Tin = 20;
    auto w = Wezly(Tin);
    double Q = 0;
    // 200000 steps of 120 s are about 278 days, long enough for the start at 20 °C to fade out. Q
    // keeps the flow of the last step.
    for (int s = 0; s < 200000; ++s) Q = KrokPrzegrody48(warstwy, w, ae, ai, A, 120, Tout, Tin);
    // The resistances add up to 0.04 + 2.5 + 0.1 + 0.13 = 2.77, so the flow is 12 · (-35) / 2.77 ≈
    // -151.6 W. The sign is negative when heat leaves the room.
    const double oczekiwane = A * (Tout - Tin) / (1 / ae + 0.1 / 0.04 + 0.1 / 1 + 1 / ai);
    EXPECT_NEAR(Q, oczekiwane, 1e-6);
}

TEST(Conduction, StepResponseOfASlabMatchesTheSeriesSolution)
{
    // 0.2 m, λ 1, ρc 2e6, outer air stepping from 20 to 30 °C with a huge α_e, the
    // room side nearly adiabatic: the room-side node follows the plane-wall series.
    const auto warstwy = Warstwy({Warstwa(0.2, 1, 2000, 1000)});
    // a is the diffusivity λ / ρc = 5e-7 m²/s, from the same numbers as the layer above.
    const double L = 0.2, a = 1.0 / 2e6, dt = 60;
    auto w = Wezly(20);
    const int kroki = 667;  // Fo = a·t/L² ≈ 0.5
    // An α_e of 1e5 holds the outer surface practically at 30 °C, and 1e-9 on the room side lets
    // almost no heat through. These are the boundary conditions the series assumes.
    for (int s = 0; s < kroki; ++s) KrokPrzegrody48(warstwy, w, 1e5, 1e-9, 1, dt, 30, 20);
    const double Fo = a * kroki * dt / (L * L);
    double theta = 0;
    for (int n = 1; n < 200; ++n) {
        const double m = (2 * n - 1) * std::numbers::pi / 2;
        // The terms alternate in sign and shrink fast. At Fo ≈ 0.5 the first one alone gives 4/π ·
        // exp(-π²/4 · 0.5) ≈ 0.371.
        theta += 4 * (n % 2 ? 1 : -1) / ((2 * n - 1) * std::numbers::pi) * std::exp(-m * m * Fo);
    }
    EXPECT_NEAR(theta, 0.371, 0.005);
    // The last node is the room-side surface. θ is the share of the step still missing: 0.371
    // means about 26.3 °C on the way from 20 to 30.
    EXPECT_NEAR((w[kWezlyPrzegrody - 1] - 30) / (20 - 30), theta, 0.005);
}

TEST(Conduction, TridiagonalSolverSolvesAndFloorsAZeroPivot)
{
    // [2 1 0; 1 2 1; 0 1 2] x = [4 8 8] → x = [1 2 3].
    const double lo[] = {0, 1, 1}, di[] = {2, 2, 2}, up[] = {1, 1, 0}, r[] = {4, 8, 8};
    // The first entry of lo and the last of up lie outside the matrix, so they are given as 0.
    const auto x = RozwiazTrojdiagonalny48(lo, di, up, r, 3);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(x[2], 3, 1e-12);
    EXPECT_TRUE(RozwiazTrojdiagonalny48(lo, di, up, r, 0).empty());
    // A singular second pivot is replaced, not divided by: the result stays finite.
    const double di0[] = {1, 1, 2};
    // With 1 in the first two diagonal places, elimination leaves 1 - 1 · 1 / 1 = 0 as the second
    // pivot.
    for (double v : RozwiazTrojdiagonalny48(lo, di0, up, r, 3)) EXPECT_TRUE(std::isfinite(v));
}

TEST(Sun, RoofAtNoonInJulyAtLatitude53)
{
    // The arguments are month, day, hour, azimuth, tilt and latitude. With a tilt of 0 the azimuth
    // has no effect, so "E" is arbitrary.
    const double I = Naslonecznienie48(7, 15, 12, QStringLiteral("E"), 0, 53);
    EXPECT_NEAR(I, 769.8, 0.1);
    // The same by the model's own terms: n = 196, G·0.8·sin²α on a horizontal surface.
    const double r = std::numbers::pi / 180;
    // 15 July is day 181 + 15 = 196. The angle is formed in degrees, as are the 23.45° of the
    // tropic, and r converts both to radians.
    const double d = 23.45 * std::sin(360.0 / 365 * (196 - 81) * r) * r;
    const double G = 1367 * (1 + 0.033 * std::cos(360.0 * 196 / 365 * r));
    // At noon the hour angle is 0 and its cosine 1, so the general height formula shortens to
    // this; the sun stands about 58.5° high.
    const double sinA = std::sin(53 * r) * std::sin(d) + std::cos(53 * r) * std::cos(d);
    EXPECT_NEAR(I, G * 0.8 * sinA * sinA, 1e-9);
}

TEST(Sun, NightAndSurfacesTurnedAwayGetNothing)
{
    EXPECT_EQ(Naslonecznienie48(7, 15, 0, QStringLiteral("S"), 0, 53), 0.0);
    // The January noon sun stands in the south, behind a vertical north wall. The south wall in
    // the next check gets sun at the same hour, so the zero comes from the orientation and not
    // from a low sun.
    EXPECT_EQ(Naslonecznienie48(1, 15, 12, QStringLiteral("N"), 90, 53), 0.0);
    EXPECT_GT(Naslonecznienie48(1, 15, 12, QStringLiteral("S"), 90, 53), 0.0);
}

TEST(Sun, AzimuthStringsAreReadWithoutRegardToCase)
{
    struct P { const char* s; double g; };
    // Degrees are counted from south, negative towards east and positive towards west. Spaces
    // around the letters are ignored, and an unknown or empty text counts as south.
    const P tabela[] = {{"N", 180}, {"ne", -135}, {" E ", -90}, {"Se", -45}, {"S", 0},
                        {"sw", 45}, {"W", 90},    {"nW", 135},  {"X", 0},    {"", 0}};
    for (const P& p : tabela) EXPECT_EQ(AzymutStopnie48(QString::fromLatin1(p.s)), p.g) << p.s;
    EXPECT_EQ(KatPadaniaAzymutu48(100, QStringLiteral("sw"), 90, 15, 50), KatPadania48(100, 45, 90, 15, 50));
    // 1 March is day 31 + 28 + 1 = 60 of a common year.
    EXPECT_EQ(KatPadaniaDaty48(3, 1, QStringLiteral("sw"), 90, 15, 50), KatPadania48(60, 45, 90, 15, 50));
    // Midsummer by both declination formulas: the sun stands over the tropic.
    EXPECT_NEAR(KatPadania48(172, 0, 0, 12, 23.45), 0, 0.05);
    // The flag picks the last argument when true and the calculated angle when false.
    EXPECT_EQ(TiltRB35(true, 37, 90), 90);
    EXPECT_EQ(TiltRB35(false, 37, 90), 37);
}

namespace {

// Six two-layer elements of 10 m², each with 2 m² of glass (none on the floor).
struct Obudowa {
    std::array<TWallData, kLiczbaPrzegrod> walls{};
    std::array<bool, kLiczbaPrzegrod> defined{};
    EnvelopeStepInput in;
    EnvelopeState stan;

    Obudowa()
    {
        for (int k = 0; k < kLiczbaPrzegrod; ++k) {
            auto& w = walls[std::size_t(k)];
            w.IsExternal = true;
            // The surface values depend on IsExternal, so the flag is set first. A test that
            // changes the flag has to call this again.
            UstawWartosciPowierzchni(w, k);
            w.Layers = Warstwy({Warstwa(0.1, 0.04, 40, 840), Warstwa(0.1, 1, 1900, 900)});
            defined[std::size_t(k)] = true;
        }
        // The input points at this object's own arrays. A copy of an Obudowa would still refer to
        // the walls of the original.
        in.walls = &walls;
        in.defined = &defined;
        in.Aw.fill(10);
        in.Uw.fill(0.3);
        in.to.fill(25);
        in.Ao.fill(2);
        in.Uo.fill(1);
        in.g.fill(0.6);
        in.azymuty = {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("W")};
        in.szerokosc = 53;
        in.ti = 20;
        in.dt = 60;
        for (auto& w : stan.WezlyPrzegrod48) w.fill(20);
        stan.tp.fill(20);
    }
    // The element's flow with the outer air at exactly ta (a fresh copy of its nodes).
    double Q(int k, double ta) const
    {
        // auto makes a copy, so asking for the expected flow does not advance the state. The
        // answer holds for the nodes as they are now, so it must be asked for before KrokObudowy48
        // moves them.
        auto w = stan.WezlyPrzegrod48[std::size_t(k)];
        const TWallData& s = walls[std::size_t(k)];
        return KrokPrzegrody48(s.Layers, w, s.alpha_ze, s.alpha_zi, in.Aw[std::size_t(k)], in.dt, ta, in.ti);
    }
};

}  // namespace

TEST(EnvelopeStep, SunRaisesTheOuterAirOfExternalWallsAndTheRoofOnly)
{
    Obudowa o;
    // Elements are numbered N, S, E, W, roof, floor from 0 to 5.
    o.walls[1].IsExternal = false;  // S internal
    UstawWartosciPowierzchni(o.walls[1], 1);
    // Serves just to prove that the sun does shine on the south side at this hour. Without that
    // the missing rise of the internal wall would mean nothing.
    const double IS = Naslonecznienie48(7, 15, 12, QStringLiteral("S"), TiltRB35(false, KatPadaniaDaty48(7, 15, QStringLiteral("S"), 90, 12, 53), 90), 53);
    const double IR = Naslonecznienie48(7, 15, 12, QStringLiteral("E"), 0, 53);
    ASSERT_GT(IS, 0);
    ASSERT_GT(IR, 0);
    const auto oczekiwaneS = o.Q(1, 25);                     // internal: no sol-air rise
    // The sol-air rise is I · absorptivity / α_e: 769.8 · 0.85 / 25 ≈ 26.2, so the roof meets air
    // of about 51.2 °C instead of 25. The input's date and hour are left at their defaults, which
    // must be noon on 15 July.
    const auto oczekiwaneR = o.Q(4, 25 + IR * 0.85 / 25);    // roof
    const auto oczekiwaneF = o.Q(5, 25);                     // floor: never
    const auto r = KrokObudowy48(o.in, o.stan);
    EXPECT_DOUBLE_EQ(r.Q[1], oczekiwaneS);
    EXPECT_DOUBLE_EQ(r.Q[4], oczekiwaneR);
    EXPECT_DOUBLE_EQ(r.Q[5], oczekiwaneF);
    EXPECT_EQ(r.Qsol[1], 0.0);  // internal wall's window: no gain
    EXPECT_NEAR(r.Qsol[4], IR * 2 * 0.6, 1e-9);
    // The reported surface temperature is the last node after the step, the one on the room side.
    EXPECT_DOUBLE_EQ(o.stan.tp[4], o.stan.WezlyPrzegrod48[4][kWezlyPrzegrody - 1]);
    EXPECT_NEAR(r.Qenv, r.Qw + r.Qo, 1e-9);
}

TEST(EnvelopeStep, AtNightTheOuterAirIsTheOtherSideTemperature)
{
    Obudowa o;
    o.in.godzina = 0;
    std::array<double, kLiczbaPrzegrod> oczekiwane{};
    // Taken for all elements before the step, because the step changes their nodes.
    for (int k = 0; k < kLiczbaPrzegrod; ++k) oczekiwane[std::size_t(k)] = o.Q(k, 25);
    const auto r = KrokObudowy48(o.in, o.stan);
    for (int k = 0; k < kLiczbaPrzegrod; ++k) EXPECT_DOUBLE_EQ(r.Q[std::size_t(k)], oczekiwane[std::size_t(k)]) << k;
    for (double q : r.Qsol) EXPECT_EQ(q, 0.0);
}

TEST(EnvelopeStep, ElementsWithoutLayersOrAreaFallBackToUA)
{
    Obudowa o;
    o.defined[0] = false;
    o.in.Aw[2] = 0;
    o.in.Uw[0] = 0.5;
    const auto wezlyE = o.stan.WezlyPrzegrod48[2];
    const auto r = KrokObudowy48(o.in, o.stan);
    // Without layers the flow is the plain A · U · ΔT = 10 · 0.5 · 5 = 25 W.
    EXPECT_DOUBLE_EQ(r.Q[0], 10 * 0.5 * (25 - 20));
    EXPECT_EQ(r.Q[2], 0.0);
    EXPECT_EQ(o.stan.tp[0], 20.0);
    // An element without area passes nothing, and its nodes are not advanced either.
    EXPECT_EQ(o.stan.WezlyPrzegrod48[2], wezlyE);
    EXPECT_EQ(r.Qsol[0], 0.0);  // an undefined element's window admits no sun
}

TEST(EnvelopeStep, BridgesScaleSolarGainsOutsideTheSeasonalModeOnly)
{
    // Only a skylight of the roof, with its sun making exactly 1000 W.
    for (bool sze : {false, true}) {
        Obudowa o;
        o.in.Aw.fill(0);
        o.in.Ao.fill(0);
        o.in.Uo.fill(0);
        o.in.sze = sze;
        const double IR = Naslonecznienie48(7, 15, 12, QStringLiteral("E"), 0, 53);
        // The area is chosen backwards from I · A · g = 1000 W, about 2.17 m². With all the U
        // values of the windows at 0 no transmission is mixed in.
        o.in.Ao[4] = 1000 / (IR * 0.6);
        o.in.mostki = true;
        o.in.f = 0.10;
        const auto r = KrokObudowy48(o.in, o.stan);
        // The bridge share f of 0.10 turns 1000 W into 1100 W; in the seasonal mode the sun's
        // share stays at 1000 W.
        EXPECT_NEAR(r.Qo, sze ? 1000 : 1100, 1e-9) << sze;
        // Transmission: 10 % more in both modes.
        o.in.Uo[0] = 1;
        o.in.Ao[0] = 1;
        o.in.Ao[4] = 0;
        o.in.godzina = 0;
        // Hour 0 takes the sun away, leaving 1 m² · 1 · (25 - 20) = 5 W through the north window,
        // which the bridges raise to 5.5 W in both modes.
        EXPECT_NEAR(KrokObudowy48(o.in, o.stan).Qo, 5 * 1.1, 1e-9) << sze;
    }
}

namespace {

// The run fixture's base room with six insulated elements, glass and 30 °C in the temperature
// fields, for a day in steps of 60 s. The envelope option itself is left to the tests.
RunSnapshot PokojZObudowa()
{
    RunSnapshot m = Baza();
    for (int k = 0; k < kLiczbaPrzegrod; ++k) {
        auto& w = m.walls[std::size_t(k)];
        w.Layers = Warstwy({Warstwa(0.1, 0.04, 40, 840), Warstwa(0.1, 1, 1900, 900)});
        // The equivalents are derived from the layers, so they are recalculated after each
        // replacement.
        CalcWallEquivalents(w);
    }
    UstawPola(m, kPolaAw, "12");
    UstawPola(m, kPolaAo, "2");
    UstawPola(m, kPolaUo, "1,1");
    Ustaw(m, "Edit72", "30");
    for (const char* n : {"Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49"}) Ustaw(m, n, "30");
    Ustaw(m, "Edit21", "86400");
    Ustaw(m, "Edit4", "60");
    return m;
}

}  // namespace

TEST_F(RunTest, WithTheEnvelopeOnEveryStepRecordsItsFlowsAndSurfaces)
{
    RunSnapshot m = PokojZObudowa();
    Opcja(m, 4, true);
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    // 86400 / 60 = 1440 steps and the starting record.
    ASSERT_EQ(p->n(), 1441);
    // Q and Tp list the elements in the same order, so one index k reads the flow and the surface
    // of the same element.
    const Kol Q[6] = {Kol::QN, Kol::QS, Kol::QE, Kol::QW, Kol::QR, Kol::QF};
    const Kol Tp[6] = {Kol::TpN, Kol::TpS, Kol::TpE, Kol::TpW, Kol::TpR, Kol::TpF};
    for (std::int64_t i = 0; i < p->n(); ++i) {
        double suma = 0;
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(std::isfinite((*p)(Q[k], i)));
            EXPECT_TRUE(std::isfinite((*p)(Tp[k], i)));
            suma += (*p)(Q[k], i);
        }
        // Checks the chain of sums in each record: six elements make Qw, transmission and sun make
        // Qo, and both together make Qenv.
        EXPECT_NEAR((*p)(Kol::Qw, i), suma, 1e-9);
        EXPECT_NEAR((*p)(Kol::Qo, i), (*p)(Kol::Qotr, i) + (*p)(Kol::Qsol, i), 1e-9);
        EXPECT_NEAR((*p)(Kol::Qenv, i), (*p)(Kol::Qw, i) + (*p)(Kol::Qo, i), 1e-9);
        EXPECT_GT((*p)(Kol::Qsol, i), 0);  // CONST: the noon sun all day
    }
    // Under 30 °C and the sun outside the room-side surfaces end warmer than they
    // began and still pass heat into the room.
    for (int k = 0; k < 6; ++k) {
        EXPECT_GT(p->ostatni(Tp[k]), 22.5) << k;
        EXPECT_NE(p->ostatni(Q[k]), 0.0) << k;
    }
}

TEST_F(RunTest, WithTheEnvelopeOffTheRecordsIgnoreEveryEnvelopeInput)
{
    RunSnapshot m = PokojZObudowa();
    Opcja(m, 4, false);
    // This run must finish before the snapshot is changed below, so that p and q differ in the
    // envelope inputs alone.
    auto p = Uruchom(m);
    Ustaw(m, "Edit74", "10");
    Ustaw(m, "Edit75", "1");
    for (const char* n : {"Edit51", "Edit99", "Edit100", "Edit101", "Edit25"}) Ustaw(m, n, "0,2");
    for (auto& w : m.walls) w.Layers[0].lambda = 3;
    auto q = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    ASSERT_EQ(p->n(), q->n());
    // The bytes of every column are compared, so the records must be identical to the last bit; a
    // tolerance could hide a small leak from the envelope.
    for (int c = 0; c < kKolumn; ++c)
        for (std::int64_t i = 0; i < p->n(); ++i)
            ASSERT_EQ(std::memcmp(&p->run->rekordy().kolumna(Kol(c))[i], &q->run->rekordy().kolumna(Kol(c))[i],
                                  sizeof(double)), 0)
                << c << " " << i;
    for (std::int64_t i = 0; i < p->n(); ++i) {
        for (Kol k : {Kol::Qenv, Kol::Qw, Kol::Qo, Kol::QN, Kol::QF, Kol::Qotr, Kol::Qsol}) EXPECT_EQ((*p)(k, i), 0.0);
        // With the envelope off the surfaces stay at 22 °C in every record, while the flows are
        // exactly zero.
        for (Kol k : {Kol::TpN, Kol::TpR, Kol::TpF}) EXPECT_EQ((*p)(k, i), 22.0);
    }
}

TEST_F(RunTest, WithAClimateTheSunFollowsTheClimateHour)
{
    // A day from 15 July: sun through the glass by day only, at the hour the
    // climate names, whatever the window's month and day fields say.
    RunSnapshot m = PokojZObudowa();
    Opcja(m, 4, true);
    Dane(m, 31);
    Ustaw(m, "Edit75", "1");
    Ustaw(m, "Edit76", "1");
    // The start hour counts from 1 through the year: 15 July is day 196, so its first hour is 195
    // · 24 + 1 = 4681.
    m.GodzinaStartuKlimatu48 = (DzienRoku48(7, 15) - 1) * 24 + 1;
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    // Starts below any possible gain, so a run without a noon record fails the final check. That
    // bound is 769.8 · 2 · 0.5 · 0.99 ≈ 762 W, with one percent of slack; sun through the wall
    // windows can only add to it.
    double poludnie = -1;
    for (std::int64_t i = 0; i < p->n(); ++i) {
        // The record names the climate hour it used, so the sun is judged by the climate's own
        // clock and not by the step number.
        const int kh = int((*p)(Kol::kh, i));
        const auto& g = m.klimat->godziny[std::size_t(kh)];
        ASSERT_EQ(g.Miesiac, 7);
        const double sol = (*p)(Kol::Qsol, i);
        // Just the hours that are surely dark in July are checked; those around dawn and dusk are
        // left out.
        if (g.Godzina <= 3 || g.Godzina >= 22) {
            EXPECT_EQ(sol, 0.0) << g.Godzina;
        }
        if (g.Godzina == 12) poludnie = sol;
    }
    // At noon the skylight alone brings I·Ao·g of the horizontal irradiance.
    EXPECT_GT(poludnie, Naslonecznienie48(7, 15, 12, QStringLiteral("E"), 0, 53) * 2 * 0.5 * 0.99);
}
