// The fitting calculation on values worked by hand: velocities of all forty
// types, which table and coordinates each type's loss coefficient is read at
// (the flat fixture tables give the coordinates back), the input checks, the
// stepped friction factor and the losses with the sheet's running total, masses,
// acoustics and default lengths per type, and the row the dialog stores.
#include "calculators/duct/air_data.h"
#include "calculators/duct/fitting_acoustics.h"
#include "calculators/duct/fitting_calculation.h"
#include "calculators/duct/fitting_mass.h"
#include "core/language_table.h"
#include "platform/numtext.h"
#include "duct_fixture.h"
#include "fitting_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace duct;
using ducttest::Plaszczyzna;

// One set of fields for every type: D1 200, D2 160, A × B 300 × 200, C × D 250 × 150,
// L 1000, e 100, α 90, R/D 1, Vc 720, Vb 180, wall 0,63 mm with 20 mm of insulation.
TPolaKsztaltki Pola()
{
    // The numbers are texts with a decimal comma, in mm, m³/h and kg/m³, as typed into the fields.
    // Each call returns a fresh copy, so a test can change one field without touching another
    // test.
    TPolaKsztaltki p;
    p.nazwa = QStringLiteral("Kształtka");
    p.znacznik = QStringLiteral("TAG");
    p.dlugosc = QStringLiteral("1000");
    p.srednica1 = QStringLiteral("200");
    p.srednica2 = QStringLiteral("160");
    p.wymiarA = QStringLiteral("300");
    p.wymiarB = QStringLiteral("200");
    p.wymiarC = QStringLiteral("250");
    p.wymiarD = QStringLiteral("150");
    p.kat = QStringLiteral("90");
    p.rd = QStringLiteral("1,0");
    p.wymiarE = QStringLiteral("100");
    p.przeplywC = QStringLiteral("720");
    p.przeplywB = QStringLiteral("180");
    p.chropowatosc = QStringLiteral("0,15");
    p.strataDodatkowa = QStringLiteral("0");
    p.zetaDodatkowa = QStringLiteral("0");
    p.predkoscC = QStringLiteral("5");
    p.gruboscScianki = QStringLiteral("0,63");
    p.gruboscIzolacji = QStringLiteral("20");
    p.gestoscScianki = QStringLiteral("7350");
    p.gestoscIzolacji = QStringLiteral("37");
    p.masa = QStringLiteral("1,5");
    for (int k = 0; k < PasmaOktawowe; ++k) {
        p.tlumienie[size_t(k)] = QStringLiteral("0");
        p.szumWlasny[size_t(k)] = QStringLiteral("0");
        p.mocAkustyczna[size_t(k)] = QStringLiteral("0");
    }
    return p;
}

// The calculation passes its state through globals: WartosciKsztaltki for working values,
// LepkoscObliczen for viscosity and SumaStratArkusza for the running total. The fixture sets them
// before each test, so results do not depend on what ran earlier.
class FittingCalculation : public ducttest::DuctTable {
protected:
    void SetUp() override
    {
        DuctTable::SetUp();
        WartosciKsztaltki = {};
        // Set after the reset on the line above, which would otherwise wipe it.
        WartosciKsztaltki.rho = 1.2;
        LepkoscObliczen = 1.5e-5;
        SumaStratArkusza = 0;
        // Short texts replace the three refusal messages, so a test can tell which check fired.
        core::TekstyJezyka[596] = QStringLiteral("Vb > Vc");
        core::TekstyJezyka[670] = QStringLiteral("no tee table");
        core::TekstyJezyka[672] = QStringLiteral("combining at 90 only");
    }
    void TearDown() override
    {
        for (int n : {596, 670, 672}) core::TekstyJezyka[n].clear();
        LepkoscObliczen = 0;
        DuctTable::TearDown();
    }

    // The add action's calculation: velocities, inputs, loss coefficient and losses.
    TWynikZety Policz(int rodzaj, const TPolaKsztaltki& p, TSumaArkusza* suma = nullptr)
    {
        // By default the sheet total is 0 and -1 says that no row is being edited.
        TSumaArkusza s{QStringLiteral("0"), -1};
        // The order matters: the velocity step leaves velocities and hydraulic diameters in
        // WartosciKsztaltki, and the coefficient and the losses are then worked out from them.
        ObliczPredkosciKsztaltki(rodzaj, p, 1.2);
        UstawWartosciDodawania(rodzaj, p);
        return ObliczZetaKsztaltki(rodzaj, p, suma ? *suma : s);
    }

    // Lives as long as the test, so the flat tables are in place for every lookup. Their values
    // form a plane, from which the coordinates of a lookup can be checked.
    ducttest::TabelePlaskie tabele;
};

// --- velocities ----------------------------------------------------------------------

TEST_F(FittingCalculation, VelocitiesOfEveryTypeFollowItsBlock)
{
    // A nullptr in drugie means that the type has no second velocity, and the result must then be
    // an empty optional rather than "0".
    struct Case { int rodzaj; const char* wc; const char* drugie; double dh1, dh2; };
    // Round: 4·720/(3.1415·0.04·3600) = 6.366; rectangle 0.2/0.06 = 3.333; branch 180 m³/h in
    // Φ160 2.487, in 250 × 150 1.333; Vc in 250 × 150 5.333, in Φ160 9.947; Vb 180 in Φ200 1.592.
    const Case cases[] = {
        {1, "6,366", nullptr, 200, 0},     {2, "6,366", nullptr, 200, 0},     {3, "6,366", nullptr, 200, 0},
        {4, "6,366", "2,487", 200, 160},   {5, "6,366", nullptr, 200, 0},     {6, "6,366", "2,487", 200, 160},
        {7, "6,366", "5,333", 200, 187.5}, {8, "6,366", "9,947", 200, 160},   {9, "6,366", nullptr, 200, 0},
        {10, "3,333", nullptr, 240, 0},    {11, "3,333", nullptr, 240, 0},    {12, "3,333", nullptr, 240, 0},
        {13, "3,333", "1,333", 240, 187.5}, {14, "3,333", nullptr, 240, 0},   {15, "3,333", "1,333", 240, 187.5},
        {16, "5,333", "6,366", 200, 187.5}, {17, "3,333", "5,333", 240, 187.5}, {18, "3,333", nullptr, 240, 0},
        {19, "6,366", nullptr, 200, 0},    {20, "3,333", nullptr, 240, 0},    {21, "6,366", nullptr, 200, 0},
        {22, "3,333", nullptr, 240, 0},    {23, "6,366", nullptr, 200, 0},    {24, "3,333", nullptr, 240, 0},
        {25, "6,366", nullptr, 200, 0},    {26, "3,333", nullptr, 240, 0},    {27, "6,366", nullptr, 200, 0},
        {28, "3,333", nullptr, 240, 0},    {29, "6,366", "1,333", 200, 187.5}, {30, "5,333", "1,592", 187.5, 200},
        {31, "6,366", nullptr, 200, 0},    {32, "3,333", nullptr, 240, 0},    {33, "6,366", nullptr, 200, 0},
        {34, "3,333", nullptr, 240, 0},    {35, "6,366", nullptr, 200, 0},    {36, "3,333", nullptr, 240, 0},
        {37, "6,366", nullptr, 200, 0},    {38, "3,333", nullptr, 240, 0},    {39, "6,366", nullptr, 200, 0},
        {40, "6,366", nullptr, 200, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each type, because a Dh2 left by the previous one would hide a type that
        // fails to set its own.
        WartosciKsztaltki = {};
        const TPredkosci v = ObliczPredkosciKsztaltki(c.rodzaj, Pola(), 1.2);
        EXPECT_EQ(v.predkoscC, QString::fromUtf8(c.wc)) << c.rodzaj;
        EXPECT_EQ(v.predkoscB, c.drugie ? std::optional<QString>(QString::fromUtf8(c.drugie)) : std::nullopt) << c.rodzaj;
        // Hydraulic diameters are held in metres. A rectangle gives 2·a·b/(a + b): 2·300·200/500 =
        // 240 mm, and 2·250·150/400 = 187.5 mm.
        EXPECT_NEAR(WartosciKsztaltki.Dh1 * 1000, c.dh1, 1e-9) << c.rodzaj;
        EXPECT_NEAR(WartosciKsztaltki.Dh2 * 1000, c.dh2, 1e-9) << c.rodzaj;
        EXPECT_NEAR(WartosciKsztaltki.e, 0.1, 1e-15) << c.rodzaj;
    }
}

TEST_F(FittingCalculation, VelocityCasesWorkedByHand)
{
    TPolaKsztaltki p = Pola();
    p.srednica1 = QStringLiteral("100");
    p.przeplywC = QStringLiteral("300");
    // 4·300/(3.1415·0.01·3600) = 10.611 m/s in a round duct of 100 mm.
    EXPECT_EQ(ObliczPredkosciKsztaltki(1, p, 1.2).predkoscC, QStringLiteral("10,611"));

    p.wymiarA = p.wymiarB = QStringLiteral("100");
    p.przeplywC = QStringLiteral("360");
    // 360 m³/h is 0.1 m³/s, and through 0.01 m² this gives 10 m/s.
    EXPECT_EQ(ObliczPredkosciKsztaltki(10, p, 1.2).predkoscC, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(WartosciKsztaltki.Vc, 0.1) << "the rectangular blocks hold the flow in m³/s";

    p.przeplywC = QStringLiteral("500");
    p.przeplywB = QStringLiteral("200");
    ObliczPredkosciKsztaltki(4, p, 1.2);
    // The round blocks hold flows in m³/h, so 500 - 200 stays 300. A caller has to know which
    // block ran last before reading a flow from the working values.
    EXPECT_DOUBLE_EQ(WartosciKsztaltki.Vs, 300);
    p.przeplywB = QStringLiteral("700");
    ObliczPredkosciKsztaltki(4, p, 1.2);
    EXPECT_DOUBLE_EQ(WartosciKsztaltki.Vs, 200) << "the straight-through flow is |Vc - Vb|";

    // An empty flow keeps the working value, in the unit of the computation that set it.
    p.przeplywC.clear();
    ObliczPredkosciKsztaltki(4, p, 1.2);
    EXPECT_DOUBLE_EQ(WartosciKsztaltki.Vc, 500);
    // The rectangular block would hold a typed flow in m³/s, yet with an empty field it takes over
    // the 500 as it stands, without dividing by 3600.
    ObliczPredkosciKsztaltki(10, p, 1.2);
    EXPECT_DOUBLE_EQ(WartosciKsztaltki.Vc, 500);
}

TEST_F(FittingCalculation, AdditionalLossFollowsTheVelocityOnlyWithAFlow)
{
    TPolaKsztaltki p = Pola();
    p.wymiarA = p.wymiarB = QStringLiteral("100");
    p.przeplywC = QStringLiteral("180");  // wc 5 m/s in 100 × 100
    p.strataDodatkowa = QStringLiteral("12");
    TPredkosci v = ObliczPredkosciKsztaltki(10, p, 1.2);
    EXPECT_EQ(v.zetaDodatkowa, QStringLiteral("0,8")) << "2·12/(1.2·25)";
    // In the Pa mode only ζ is derived. The loss is the user's own input, so no new text is
    // returned for it.
    EXPECT_FALSE(v.strataDodatkowa);

    // The two mode flags are switched together here and below, so exactly one of them is set in
    // each calculation.
    p.trybPa = false;
    p.trybZeta = true;
    p.zetaDodatkowa = QStringLiteral("2");
    v = ObliczPredkosciKsztaltki(10, p, 1.2);
    EXPECT_EQ(v.strataDodatkowa, QStringLiteral("30")) << "2·1.2·25/2";
    // Before the catalogue ever took a density: the ζ mode gives 0, the Pa mode's error is dropped.
    EXPECT_EQ(ObliczPredkosciKsztaltki(10, p, 0).strataDodatkowa, QStringLiteral("0"));
    p.trybPa = true;
    p.trybZeta = false;
    // With a density of 0 the division has no usable result, so the optional stays empty and no
    // exception reaches the caller.
    EXPECT_FALSE(ObliczPredkosciKsztaltki(10, p, 0).zetaDodatkowa);
    p.strataDodatkowa = QStringLiteral("abc");
    // A loss that is not a number is dropped in the same quiet way, unlike a dimension or a flow,
    // which ends the calculation.
    EXPECT_FALSE(ObliczPredkosciKsztaltki(10, p, 1.2).zetaDodatkowa);

    // No flow: velocities 0 and neither loss field is written.
    p.strataDodatkowa = QStringLiteral("12");
    // A typed "0" counts as a flow of zero, whereas an empty field would keep the earlier working
    // value.
    p.przeplywC = QStringLiteral("0");
    v = ObliczPredkosciKsztaltki(10, p, 1.2);
    EXPECT_EQ(v.predkoscC, QStringLiteral("0"));
    EXPECT_FALSE(v.zetaDodatkowa);
    EXPECT_FALSE(v.strataDodatkowa);
}

// Errors in the fields a type reads are thrown as BladKsztaltki with a text for the user, while
// fields it does not read are never checked.
TEST_F(FittingCalculation, ADimensionOrFlowThatIsNotANumberEndsTheVelocities)
{
    TPolaKsztaltki p = Pola();
    p.przeplywC = QStringLiteral("1x");
    // Caught by hand because the message itself is checked; FAIL marks the case where nothing is
    // thrown.
    try {
        ObliczPredkosciKsztaltki(1, p, 1.2);
        FAIL() << "no error";
    } catch (const BladKsztaltki& b) {
        EXPECT_EQ(b.tekst, QStringLiteral("'1x' is not a valid floating point value"));
    }
    p = Pola();
    // An empty dimension is an error, although an empty flow is accepted.
    p.wymiarC = QStringLiteral("");
    EXPECT_THROW(ObliczPredkosciKsztaltki(7, p, 1.2), BladKsztaltki);
    EXPECT_NO_THROW(ObliczPredkosciKsztaltki(1, p, 1.2)) << "a round duct reads no side C";
}

// --- loss coefficient ------------------------------------------------------------------

TEST_F(FittingCalculation, EachTypeReadsItsTableAtItsCoordinates)
{
    // Half the difference over the length gives half the angle: atan(0.025 / 1) doubled is about
    // 2.864°. It applies to Φ200 against C 250 and to A 300 against C 250.
    const double kat = 2 * std::atan(0.025) * 180 / std::numbers::pi;  // Δ 0.05 m over 1 m
    // The area of Φ200 is about 0.0314 m². Against 0.25 × 0.15 = 0.0375 m² it gives 0.838 for type
    // 7 and the inverse for type 16.
    const double kolo = std::numbers::pi * 0.04 / 4;
    // p1 and p2 are the expected table coordinates; dh2 tells whether the losses refer to the
    // second hydraulic diameter instead of the first.
    struct Case { int rodzaj; const char* plik; double p1, p2; bool dh2; };
    // Some coordinates by hand: 0.75 is the straight flow (720 - 180)/720; 0.390625 is the
    // velocity ratio 0.25/0.64; 5 is the length 1 m over 0.2 m; 1.5625 is (200/160)²; 1.6 is
    // 0.06/0.0375 m².
    const Case cases[] = {
        {2, "luk_okragly.txt", 90, 1, false},
        {4, "TR_P_90ST_RS.txt", 0.75, 1, false},
        {5, "czerpnia.txt", 5, 90, false},
        {6, "TR_ORLOWY_OKR_RS.txt", 0.390625, 90, true},
        {7, "przejscie_o_p.txt", kat, kolo / 0.0375, false},
        {8, "redukcja_okrAgLa.txt", 2 * std::atan(0.02) * 180 / std::numbers::pi, 1.5625, false},
        {11, "Luk_prostokatny90.txt", 2.0 / 3, 1, false},
        {13, "TR_P_90ST_RS.txt", 0.75, 1, false},
        {14, "czerpnia.txt", 1 / 0.24, 0, false},
        {15, "TR_ORLOWY_PR_RS.txt", 0.625, 1, true},
        {16, "przejscie_p_o.txt", kat, 0.0375 / kolo, true},
        {17, "redukcja_prostokAtna.txt", kat, 1.6, false},
        {19, "flex.txt", 90, 0, false},
        {29, "TR_P_90ST_RS.txt", 0.75, 1, false},
        {30, "TR_P_90ST_RS.txt", 0.75, 1, false},
    };
    for (const Case& c : cases) {
        const TWynikZety z = Policz(c.rodzaj, Pola());
        // Fatal, since the lines below read through z.tabela, which is empty for types without a
        // table.
        ASSERT_TRUE(z.policzone && z.tabela) << c.rodzaj;
        EXPECT_EQ(z.tabela->plik, QString::fromLatin1(c.plik)) << c.rodzaj;
        EXPECT_NEAR(z.tabela->p1, c.p1, 1e-4) << c.rodzaj;
        EXPECT_NEAR(z.tabela->p2, c.p2, 1e-4) << c.rodzaj;
        // The interpolated value must equal the plane at the reported coordinates, which ties the
        // coefficient to the lookup described in z.tabela.
        EXPECT_NEAR(WartosciKsztaltki.zeta, Plaszczyzna(z.tabela->p1, z.tabela->p2), 1e-9) << c.rodzaj;
        EXPECT_DOUBLE_EQ(z.D, c.dh2 ? WartosciKsztaltki.Dh2 : WartosciKsztaltki.Dh1) << c.rodzaj;
        EXPECT_DOUBLE_EQ(z.w, WartosciKsztaltki.wc) << c.rodzaj;
    }
    // The offsets read the built-in grid: e/L 0.1 at 200 mm is 0.18; at 240 mm 0.18 → 0.17 by 0.8.
    EXPECT_FALSE(Policz(3, Pola()).tabela);
    EXPECT_NEAR(WartosciKsztaltki.zeta, 0.18, 1e-12);
    Policz(12, Pola());
    EXPECT_NEAR(WartosciKsztaltki.zeta, 0.172, 1e-12);
    // Straight ducts, grilles, wall intakes and the components carry no coefficient of their own.
    for (int rodzaj : {1, 9, 10, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}) {
        const TWynikZety z = Policz(rodzaj, Pola());
        EXPECT_TRUE(z.policzone && !z.tabela) << rodzaj;
        // Type 12 ran just before this loop and left 0.172, so a type without a coefficient has to
        // write the 0 itself.
        EXPECT_EQ(WartosciKsztaltki.zeta, 0) << rodzaj;
    }
}

TEST_F(FittingCalculation, TeeRulesPickTheFileByAngleFlowAndPath)
{
    // Round tee: Fb/Fc = 0.64, Vb/Vc = 0.25, Vs/Vc = 0.75.
    struct Case { const char* kat; int przelot, strugi; const char* plik; double p1, p2; };
    // przelot chooses between the P and O files and strugi between RS and LS; -1, no choice made,
    // counts as 0. The coordinates change with the file: at 45° the LS branch reads (0.64, 0.25),
    // at 90° it reads (0.64, 0.75).
    const Case cases[] = {
        {"30", 0, 0, "TR_P_30ST_RS.txt", 0.75, 1},  {"45", 1, 0, "TR_O_45ST_RS.txt", 0.25, 0.64},
        {"30", 0, 1, "TR_P_30ST_LS.txt", 0.64, 0},  {"45", 1, 1, "TR_O_45ST_LS.txt", 0.64, 0.25},
        {"90", 0, 1, "TR_P_90ST_LS.txt", 0.75, 0},  {"90", 1, 1, "TR_O_90ST_LS.txt", 0.64, 0.75},
        {"90", -1, -1, "TR_P_90ST_RS.txt", 0.75, 1},
    };
    for (const Case& c : cases) {
        TPolaKsztaltki p = Pola();
        p.kat = QString::fromLatin1(c.kat);
        p.przelot = c.przelot;
        p.strugi = c.strugi;
        const TWynikZety z = Policz(4, p);
        ASSERT_TRUE(z.tabela) << c.plik;
        EXPECT_EQ(z.tabela->plik, QString::fromLatin1(c.plik));
        EXPECT_NEAR(z.tabela->p1, c.p1, 1e-12) << c.plik;
        EXPECT_NEAR(z.tabela->p2, c.p2, 1e-12) << c.plik;
    }
    // Tees with a rectangular part always read the 90° files.
    for (int rodzaj : {29, 30}) {
        TPolaKsztaltki p = Pola();
        p.kat = QStringLiteral("45");
        // With the angle of 45 ignored, przelot still has its effect and moves the lookup from the
        // P file to the O file.
        p.przelot = 1;
        EXPECT_EQ(Policz(rodzaj, p).tabela->plik, QStringLiteral("TR_O_90ST_RS.txt")) << rodzaj;
    }
}

TEST_F(FittingCalculation, RectangularTeeCombiningBranchTakesItsVelocityClass)
{
    // The section is 0.5 × 0.5 = 0.25 m², so 5400 m³/h gives exactly 6.0 m/s and 5409 gives 6.01.
    // A velocity of 6 still belongs to class 5, and anything just above it goes to class 10. The
    // branch flow of 1800 stays below both, so the flow check does not refuse.
    TPolaKsztaltki p = Pola();
    p.wymiarA = p.wymiarB = QStringLiteral("500");
    p.przelot = 1;
    p.strugi = 1;
    p.przeplywB = QStringLiteral("1800");
    struct Case { const char* vc; double klasa; };
    for (const Case& c : {Case{"5400", 5}, Case{"5409", 10}}) {  // wc 6.0 and 6.01 m/s
        p.przeplywC = QString::fromLatin1(c.vc);
        const TWynikZety z = Policz(13, p);
        ASSERT_TRUE(z.tabela);
        EXPECT_EQ(z.tabela->plik, QStringLiteral("TR_O_90ST_LS_PROSTOKAT.txt"));
        EXPECT_EQ(z.tabela->p2, c.klasa) << c.vc;
        EXPECT_DOUBLE_EQ(z.D, WartosciKsztaltki.Dh2) << "the branch's losses refer to its own section";
    }
}

TEST_F(FittingCalculation, TransitionsTakeTheIncludedAngleOverTheirLength)
{
    TPolaKsztaltki p = Pola();
    // From Φ200 to Φ100 over 300 mm: 2·atan(50/300) = 18.92°, and the area ratio is (200/100)² =
    // 4.
    p.srednica1 = QStringLiteral("200");
    p.srednica2 = QStringLiteral("100");
    p.dlugosc = QStringLiteral("300");
    TWynikZety z = Policz(8, p);
    EXPECT_NEAR(z.tabela->p1, 18.92, 0.005);
    EXPECT_NEAR(z.tabela->p2, 4, 1e-12);

    // Only side A changes, by 200 mm over 200 mm: 2·atan(100/200) = 53.13°. The areas give
    // 0.18/0.12 = 1.5.
    p.wymiarA = QStringLiteral("600");
    p.wymiarB = QStringLiteral("300");
    p.wymiarC = QStringLiteral("400");
    p.wymiarD = QStringLiteral("300");
    p.dlugosc = QStringLiteral("200");
    z = Policz(17, p);
    EXPECT_NEAR(z.tabela->p1, 53.13, 0.005);
    EXPECT_NEAR(z.tabela->p2, 1.5, 1e-12);
}

// A refusal is an ordinary return value with policzone false and a message in komunikat. It is not
// thrown, so callers have to look at the flag before using the results.
TEST_F(FittingCalculation, ChecksRefuseTheFittingWithTheirMessage)
{
    struct Case { int rodzaj; const char* kat; int strugi; const char* vb; const char* komunikat; };
    // A branch flow of 800 exceeds the common 720. An angle of 60° has no file for types 4 and 13,
    // and 45° has one for type 13 only while strugi is 0.
    const Case cases[] = {
        {4, "90", 0, "800", "Vb > Vc"},          {15, "90", 0, "800", "Vb > Vc"},
        {4, "60", 0, "180", "no tee table"},     {13, "60", 0, "180", "no tee table"},
        {13, "45", 1, "180", "combining at 90 only"},
    };
    for (const Case& c : cases) {
        TPolaKsztaltki p = Pola();
        p.kat = QString::fromLatin1(c.kat);
        p.strugi = c.strugi;
        p.przeplywB = QString::fromLatin1(c.vb);
        // An arbitrary start value that any loss calculation would overwrite, so finding 7 again
        // shows that the losses were never reached.
        SumaStratArkusza = 7;
        const TWynikZety z = Policz(c.rodzaj, p);
        EXPECT_FALSE(z.policzone) << c.rodzaj;
        EXPECT_EQ(z.komunikat, QString::fromLatin1(c.komunikat)) << c.rodzaj;
        EXPECT_EQ(SumaStratArkusza, 7) << "no losses after a refusal";
    }
    // The swept tee's single table has α as a coordinate: 60 is accepted.
    TPolaKsztaltki p = Pola();
    p.kat = QStringLiteral("60");
    EXPECT_TRUE(Policz(6, p).policzone);
    // A rectangular bend reads a table per angle: another angle is refused with a message of its own.
    p.kat = QStringLiteral("75");
    const TWynikZety z = Policz(11, p);
    EXPECT_FALSE(z.policzone);
    EXPECT_TRUE(z.komunikat.contains(QStringLiteral("30, 45, 60"))) << z.komunikat.toStdString();
    // The flag sends the same type to another table, in which the angle is a coordinate and no
    // longer picks the file.
    p.kolanoProst = 1;
    EXPECT_EQ(Policz(11, p).tabela->plik, QStringLiteral("kolano_prostokatne.txt")) << "the sharp elbow takes any angle";
}

TEST_F(FittingCalculation, ATableThatCannotBeReadEndsTheCalculationNamingIt)
{
    // A missing table is thrown as an exception, unlike the refusals above, and names the file.
    // The running total must survive this way out too.
    tabele.Usun(QStringLiteral("luk_okragly.txt"));
    SumaStratArkusza = 7;
    try {
        Policz(2, Pola());
        FAIL() << "no error";
    } catch (const BladKsztaltki& b) {
        EXPECT_TRUE(b.tekst.contains(QStringLiteral("luk_okragly.txt"))) << b.tekst.toStdString();
    }
    EXPECT_EQ(SumaStratArkusza, 7);
}

// --- friction and losses -------------------------------------------------------------

TEST_F(FittingCalculation, FrictionSteppedToTheColebrookCrossing)
{
    // Counts the iterations, which exposes the size of a step: 2237 steps end at 0.02237, so each
    // one adds 0.00001.
    long kroki = 0;
    // Velocity times diameter over viscosity: 1 / 0.000015 = 66666.67. The second argument below
    // is the roughness relative to the diameter, 0.15 mm / 200 mm = 0.00075.
    const double Re = 5 * 0.2 / 1.5e-5;
    EXPECT_NEAR(WspolczynnikTarcia(Re, 0.00015 / 0.2, &kroki), 0.02237, 1e-12);
    EXPECT_EQ(kroki, 2237);

    // A reference to the global working values, so the length and roughness set here are the ones
    // the loss calculation reads.
    TWartosciKsztaltki& w = WartosciKsztaltki;
    w.L = 2;
    w.k = 0.00015;
    TSumaArkusza s{QStringLiteral("10"), -1};
    ObliczStratyKsztaltki(1, 5, 0.2, s);
    EXPECT_NEAR(w.Re, 66666.67, 0.01);
    // λ·L/D times the dynamic pressure: 0.02237·2/0.2·(1.2·25/2) = 0.2237·15 = 3.3555 Pa. The
    // sheet already holds 10, which makes the running total 13.3555.
    EXPECT_NEAR(w.dpLin, 3.3555, 1e-9);
    EXPECT_NEAR(SumaStratArkusza, 13.3555, 1e-9);
    // An elbow has no friction whatever its length; ζ 0 and 12 Pa added give the 12 Pa.
    w.dpDod = 12;
    ObliczStratyKsztaltki(2, 5, 0.2, s);
    EXPECT_EQ(w.dpLin, 0);
    EXPECT_NEAR(w.dpCal, 12, 1e-12);
}

// With a Reynolds number of 1 the result is 64/Re = 64. The search must still come to an end, and
// the count shows that it stops at one million steps.
TEST_F(FittingCalculation, FrictionOfALaminarFlowStopsAtItsBound)
{
    long kroki = 0;
    EXPECT_DOUBLE_EQ(WspolczynnikTarcia(1, 0, &kroki), 64);
    EXPECT_EQ(kroki, 1000000);
}

TEST_F(FittingCalculation, EditingARowReplacesItsTotalInTheSheetTotal)
{
    // Row 3 lies within the five filled rows. Its old loss of 20 is taken out of the sheet total
    // before the new one is added, or the row would count twice.
    ducttest::Arkusz(5);
    Ksztaltki[3].UstawTekst(pole::StrataCalkowita, QStringLiteral("20"));
    // The flag and the row index 3 in the sum belong together: they mark the calculation as an
    // edit, while the other tests pass -1.
    EdycjaKsztaltki = true;
    WartosciKsztaltki.dpDod = 25;
    TSumaArkusza s{QStringLiteral("100"), 3};
    ObliczStratyKsztaltki(2, 5, 0.2, s);
    EXPECT_EQ(s.pole, QStringLiteral("80"));
    // 100 - 20 = 80, and the new loss is just the 25 Pa typed as additional loss, which gives 105.
    // Type 2 has no friction, and ζ is 0 here.
    EXPECT_DOUBLE_EQ(SumaStratArkusza, 105);
    // A total that is not a number gives "0", and the running total starts from there.
    s = {QStringLiteral("abc"), 3};
    ObliczStratyKsztaltki(2, 5, 0.2, s);
    EXPECT_EQ(s.pole, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(SumaStratArkusza, 25);
}

TEST_F(FittingCalculation, ANonFiniteLossOrBadSheetTotalIsAnError)
{
    TSumaArkusza s{QStringLiteral("0"), -1};
    // A straight duct needs friction, and a velocity of 0 leaves it without a usable Reynolds
    // number. The error is thrown rather than an infinite loss being added to the sheet.
    EXPECT_THROW(ObliczStratyKsztaltki(1, 0, 0.2, s), BladKsztaltki) << "no velocity, no Reynolds number";
    LepkoscObliczen = 0;
    EXPECT_THROW(ObliczStratyKsztaltki(1, 5, 0.2, s), BladKsztaltki) << "no viscosity";
    s.pole = QStringLiteral("x");
    EXPECT_THROW(ObliczStratyKsztaltki(2, 5, 0.2, s), BladKsztaltki);
}

// --- masses -----------------------------------------------------------------------------------

TEST_F(FittingCalculation, MassOfEveryTypeByItsBody)
{
    // Worked from the bodies with t 0.63 mm, s 20 mm, ρs 7350, ρi 37 and the fields of Pola().
    const double masy[41] = {0,         3.411716,  1.989646,  3.411716,  7.602357,  2.406419,  11.710674,
                             5.338585,  5.704857,  2.902086,  10.063930, 1.702125,  5.418031,  6.551307,
                             11.372444, 9.792759,  5.338585,  9.057995,  4.814660,  1.705858,  4.814660,
                             10.235147, 30.191789, 13.646862, 40.255718, 10.235147, 30.191789, 6.823431,
                             20.127859, 3.411716,  8.063730,  13.646862, 40.255718, 13.646862, 40.255718,
                             13.646862, 40.255718, 6.823431,  20.127859, 0,         0};
    // The index is the type number and entry 0 is unused. The tolerance fits the six decimals of
    // the table.
    for (int rodzaj = 1; rodzaj <= 40; ++rodzaj)
        EXPECT_NEAR(ObliczMaseKsztaltki(rodzaj, Pola()), masy[rodzaj], 5e-6) << rodzaj;
}

TEST_F(FittingCalculation, MassCasesWorkedByHand)
{
    TPolaKsztaltki p = Pola();
    p.gruboscIzolacji = QStringLiteral("0");
    // The diameter is taken at the middle of the wall: π·(0.2 - 0.00063)·0.00063·7350 = 2.9003 kg
    // for one metre.
    EXPECT_NEAR(ObliczMaseKsztaltki(1, p), 2.9003, 5e-5);
    EXPECT_EQ(TekstPola(ObliczMaseKsztaltki(1, p), 1), QStringLiteral("2,9"));
    p.gruboscIzolacji = QStringLiteral("50");
    // The insulation lies outside the duct: π·(0.2 + 0.05)·0.05·37 = 1.453 kg more, 4.353 in all,
    // shown as 4,4.
    EXPECT_EQ(TekstPola(ObliczMaseKsztaltki(1, p), 1), QStringLiteral("4,4"));
    // A 400 × 200 grille: (0.2 - 0.00126)/0.05 = 3.97 → 3 blades.
    EXPECT_NEAR(MasaKratkiProstokatnej(0.4, 0.2, {0.00063, 0, 7350, 0}), 5.8102, 5e-5);
    p.gestoscScianki = QStringLiteral("x");
    EXPECT_THROW(ObliczMaseKsztaltki(1, p), BladKsztaltki);
}

TEST_F(FittingCalculation, WallThicknessByTheLargestDimension)
{
    // Each case gives sides A and B in mm and the expected wall thickness as text; either the size
    // class or its upper end is met, as with 250, 500 and 1000.
    struct Case { const char *a, *b; const char* t; };
    const Case cases[] = {{"250", "250", "0,63"}, {"500", "300", "0,75"}, {"600", "300", "0,88"},
                          {"1250", "400", "1,0"}, {"1000", "100", "0,88"}};
    for (const Case& c : cases) {
        TPolaKsztaltki p = Pola();
        p.wymiarA = QString::fromLatin1(c.a);
        p.wymiarB = QString::fromLatin1(c.b);
        // The remaining sides are set to 0 and Φ1 to 100, so in each case A or B is the largest
        // dimension and decides alone.
        p.wymiarC = p.wymiarD = p.srednica2 = QStringLiteral("0");
        p.srednica1 = QStringLiteral("100");
        EXPECT_EQ(UstawGruboscScianki(p), QString::fromLatin1(c.t)) << c.a << " x " << c.b;
    }
}

TEST_F(FittingCalculation, MaterialsFillInTheirDefaults)
{
    // The index is the position in the material list. Both -1, nothing chosen, and 0 give usable
    // defaults, while entry 2 opens the roughness for typing and supplies no value.
    EXPECT_EQ(MaterialPrzewodu(1).chropowatosc, QStringLiteral("0,007"));
    EXPECT_EQ(MaterialPrzewodu(1).gestosc, QStringLiteral("1430"));
    EXPECT_EQ(MaterialPrzewodu(-1).chropowatosc, QStringLiteral("0,15"));
    EXPECT_EQ(MaterialPrzewodu(0).gestosc, QStringLiteral("7350"));
    EXPECT_TRUE(MaterialPrzewodu(2).edycjaChropowatosci);
    EXPECT_FALSE(MaterialPrzewodu(2).chropowatosc);
    EXPECT_EQ(GestoscIzolacji(1), QStringLiteral("40"));
    EXPECT_EQ(GestoscIzolacji(2), QStringLiteral("60"));
}

// --- acoustics ---------------------------------------------------------------------------------

TEST_F(FittingCalculation, AcousticsOfEveryTypeByItsRule)
{
    // 125 and 1000 Hz attenuation, self-noise at the shown 5 m/s; nullptr: the row is not written.
    // Tables (9, 18, 19, 39) are the fixture plane: -(2·f + 3·d + 0.5), -(2·L + 3·f + 0.5).
    struct Case { int rodzaj; const char *t125, *t1000, *szum; };
    // The round duct of 200 mm has F = 0.0314 m²: 10 + 50·log10(5) + 10·log10(0.0314) = 29.9. An
    // area of 0.06 m² gives 32,7 and 0.0375 m² gives 30,7. For the tables, type 9 at 125 Hz and
    // 200 mm is -(250 + 600 + 0.5) = -850,5, and type 19 with 1 m is -(2 + 375 + 0.5) = -377,5.
    const Case cases[] = {
        {1, "-0,1", "-0,2", "29,9"},       {2, "0", "-3", "29,9"},           {3, "-0,1", "-0,2", "29,9"},
        {4, "-2,1", "-2,1", "29,9"},       {5, "0", "0", "0"},               {6, "-2,1", "-2,1", "29,9"},
        {7, "-0,1", "-0,2", "29,9"},       {8, "-0,1", "-0,2", "29,9"},      {9, "-850,5", "-2600,5", "29,9"},
        {10, "-0,6", "-0,2", "32,7"},      {11, "0", "-3", "32,7"},          {12, "-0,6", "-0,2", "32,7"},
        {13, "-2,1", "-2,1", "32,7"},      {14, "0", "0", "0"},              {15, "-2,1", "-2,1", "32,7"},
        {16, "-0,6", "-0,3", "30,7"},      {17, "-0,6", "-0,2", "32,7"},     {18, "-970,5", "-2720,5", "32,7"},
        {19, "-377,5", "-3002,5", "29,9"}, {20, "0", "0", "0"},              {21, nullptr, nullptr, "0"},
        {22, nullptr, nullptr, "0"},       {23, nullptr, nullptr, "0"},      {24, nullptr, nullptr, "0"},
        {25, "0", "0", "0"},               {26, "0", "0", "0"},              {27, "0", "0", "0"},
        {28, "0", "0", "0"},               {29, "-2,7", "-2,7", "29,9"},     {30, "-3,3", "-3,3", "29,9"},
        {31, "0", "0", "0"},               {32, "0", "0", "0"},              {33, "0", "0", "0"},
        {34, "0", "0", "0"},               {35, "0", "0", "0"},              {36, "0", "0", "0"},
        {37, "-0,1", "-0,2", "29,9"},      {38, "-0,6", "-0,2", "32,7"},     {39, "-850,5", "-2600,5", "29,9"},
        {40, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        const TAkustyka a = ObliczAkustykeKsztaltki(c.rodzaj, Pola());
        // Compared as a flag first and fatally, so that the row is read only where one exists.
        ASSERT_EQ(bool(a.tlumienie), c.t125 != nullptr) << c.rodzaj;
        if (a.tlumienie) {
            // Index 1 is the 125 Hz band and index 4 the 1000 Hz band.
            EXPECT_EQ((*a.tlumienie)[1], QString::fromLatin1(c.t125)) << c.rodzaj;
            EXPECT_EQ((*a.tlumienie)[4], QString::fromLatin1(c.t1000)) << c.rodzaj;
        }
        // All bands carry the same self-noise figure, so one expected text serves for the whole
        // row.
        for (const QString& s : a.szumWlasny) EXPECT_EQ(s, QString::fromLatin1(c.szum)) << c.rodzaj;
    }
}

TEST_F(FittingCalculation, AcousticCasesWorkedByHand)
{
    // Evaluates a function at every octave frequency and joins the values, rounded to one decimal,
    // so that a whole band row compares as one string.
    const auto pasma = [](auto f) {
        QStringList l;
        for (double hz : PasmaHz) l << TekstPola(f(hz), 1);
        return l.join(u' ');
    };
    // Two metres of duct, so 125 Hz shows -0,2 where the one-metre duct in the table above has
    // -0,1.
    EXPECT_EQ(pasma([](double f) { return TlumienieKanaluOkraglego(f, 2); }),
              QStringLiteral("-0,2 -0,2 -0,2 -0,3 -0,5 -0,5 -0,5 -0,5"));
    EXPECT_EQ(pasma([](double f) { return TlumienieKolanaOkraglego(90, 400, f); }),
              QStringLiteral("0 -1 -2 -3 -3 -3 -3 -3"));
    // The same diameter at half the angle gives no attenuation in any band.
    EXPECT_EQ(pasma([](double f) { return TlumienieKolanaOkraglego(45, 400, f); }), QStringLiteral("0 0 0 0 0 0 0 0"));
    // Equal areas halve the power: 10·log10(0.5) = -3.01 dB. The third argument makes no
    // difference while the areas are equal.
    EXPECT_EQ(TekstPola(PodzialMocy(0.2, 0.2, 0), 1), QStringLiteral("-3"));
    EXPECT_EQ(TekstPola(PodzialMocy(0.2, 0.2, 1), 1), QStringLiteral("-3"));
    // π·0.01 m² is the section of a 200 mm duct, the same figure as in the table by type.
    EXPECT_EQ(TekstPola(HalasWlasnyKsztaltki(5, std::numbers::pi * 0.01), 1), QStringLiteral("29,9"));
    // At 1 m/s the logarithm of the velocity is 0, which leaves 10 - 15.03, about -5 dB, before
    // the floor.
    EXPECT_EQ(HalasWlasnyKsztaltki(1, std::numbers::pi * 0.01), 0) << "floored at 0";
    // A velocity of 0 has no logarithm and must still return a plain 0.
    EXPECT_EQ(HalasWlasnyKsztaltki(0, 1), 0);
    EXPECT_EQ(TekstPola(TlumienieKanaluProstokatnego(0.3048, 0.3048, 1000, 0.3048), 1), QStringLiteral("-0,1"));
    EXPECT_EQ(TekstPola(TlumienieKanaluProstokatnego(0.3048, 0.3048, 125, 0.3048), 1), QStringLiteral("-0,2"));
    // The flexible-duct table by diameter band.
    struct Band { double d; const char* plik; };
    // A band starts at its own size and lasts until the next one: 124.9 still reads the 100 file
    // and 125 the next. Diameters above 400 stay with the largest table, and 0 gives an empty
    // name.
    for (const Band& b : {Band{100, "flex100.txt"}, Band{124.9, "flex100.txt"}, Band{125, "flex125.txt"},
                          Band{224, "flex200.txt"}, Band{354, "flex315.txt"}, Band{400, "flex400.txt"},
                          Band{900, "flex400.txt"}, Band{0, ""}})
        EXPECT_EQ(PlikFleksu(b.d), QString::fromLatin1(b.plik)) << b.d;
}

TEST_F(FittingCalculation, SilencersKeepTheirTypedRowAndGetNoSelfNoise)
{
    // The attenuation of a silencer is typed by the user, so the calculation must not replace it.
    // The row is put straight into the global working array here.
    TlumienieKsztaltki = {5, 10, 15, 20, 25, 25, 20, 15};
    const TAkustyka a = ObliczAkustykeKsztaltki(21, Pola());
    // An empty optional tells the caller to leave the attenuation fields alone; a row of zeros
    // would erase the typed values.
    EXPECT_FALSE(a.tlumienie);
    EXPECT_EQ(TlumienieKsztaltki[4], 25) << "the working row is kept";
    for (const QString& s : a.szumWlasny) EXPECT_EQ(s, QStringLiteral("0"));
    // Runs on the same globals directly after the silencer, which would show up if its row leaked
    // into the next fitting.
    ObliczAkustykeKsztaltki(1, Pola());
    EXPECT_NE(TlumienieKsztaltki[4], 25) << "other types start from zeros";
}

// --- default length and the stored row ----------------------------------------------------------

TEST_F(FittingCalculation, DefaultLengthOfEveryType)
{
    // A 300, B 200, C 250, D 150, Φ1 200, Φ2 160, e 100 [mm]; -1: none.
    const double dlugosci[41] = {0,    2000, 0,    300,  360,  400,  360,  250,  75,   0,    1500,
                                 0,    450,  500,  500,  500,  250,  150,  -1,   900,  -1,   1000,
                                 1000, 300,  300,  300,  300,  100,  150,  450,  500,  300,  300,
                                 300,  300,  300,  300,  1000, 1000, 0,    500};
    for (int rodzaj = 1; rodzaj <= 40; ++rodzaj) {
        // The result is an optional text. Types 18 and 20 have no default at all, which differs
        // from a default of 0, as for type 2.
        const auto L = DomyslnaDlugoscPola(rodzaj, Pola());
        if (dlugosci[rodzaj] < 0)
            EXPECT_FALSE(L) << rodzaj;
        else
            EXPECT_EQ(L, numtext::FloatToStr(dlugosci[rodzaj])) << rodzaj;
    }
    // Halves go to the even millimetre; a rectangular tee 500 × 300 / 400 × 200 gets 700.
    EXPECT_EQ(DomyslnaDlugoscKsztaltki(27, 0, 0, 0, 0, 125, 0, 0), 62);
    // Type 27 takes half of the diameter: 62.5 goes down to 62 and 67.5 goes up to 68. Rounding
    // halves upwards would give 63 for the first.
    EXPECT_EQ(DomyslnaDlugoscKsztaltki(27, 0, 0, 0, 0, 135, 0, 0), 68);
    EXPECT_EQ(DomyslnaDlugoscKsztaltki(13, 500, 300, 400, 200, 0, 0, 0), 700);
}

// The row is built from the fields and from the working values left by the last calculation, so
// Policz() has to run before ZapiszKsztaltke().
TEST_F(FittingCalculation, TheStoredRowTakesFieldsAndResults)
{
    TPolaKsztaltki p = Pola();
    p.wymiarA = p.wymiarB = QStringLiteral("100");
    p.przeplywC = QStringLiteral("180");  // 5 m/s
    p.strataDodatkowa = QStringLiteral("12");
    p.nazwa = QStringLiteral("N").repeated(50);
    p.tekstPrzelotu = QStringLiteral("PRZELOT");
    p.kolanoProst = 1;
    p.czerpnia = false;
    Policz(10, p);
    // A straight duct has no coefficient of its own, so one is put into the working values after
    // the calculation; storing then has to add the additional loss to it.
    WartosciKsztaltki.zeta = 0.3;  // as a table would give
    // A reference to slot 4 of the shared sheet, so the checks below read what was stored there.
    TRekordKsztaltki& r = Ksztaltki[4];
    ZapiszKsztaltke(r, 4, 10, p);
    EXPECT_EQ(r.Tekst(pole::Lp), QStringLiteral("4"));
    EXPECT_EQ(r.Tekst(pole::Nazwa), QStringLiteral("N").repeated(40)) << "cut to the field's width";
    EXPECT_EQ(r.Tekst(pole::Zeta), QStringLiteral("1,1")) << "0,3 + 2·12/(1.2·25)";
    EXPECT_EQ(r.Tekst(pole::PredkoscC), QStringLiteral("5"));
    EXPECT_EQ(r.Tekst(pole::PredkoscB), QStringLiteral("0")) << "a duct has no second velocity";
    EXPECT_EQ(r.Tekst(pole::StrataDodatkowa), QStringLiteral("12"));
    EXPECT_EQ(r.Tekst(pole::SrednicaHydr1), QStringLiteral("100"));
    EXPECT_EQ(r.Tekst(pole::Rodzaj), QStringLiteral("10"));
    EXPECT_EQ(r.Tekst(pole::Przelot), QStringLiteral("PRZELOT"));
    EXPECT_EQ(r.RodzajKolanaProst(), 1);
    EXPECT_FALSE(r.Czerpnia());
    EXPECT_TRUE(r.MocWdB());
    // The stored loss is a text with a decimal comma. It is parsed back and compared with the
    // working value rounded to two decimals, halves to even.
    double dpc = 0;
    ASSERT_TRUE(numtext::TryStrToFloat(r.Tekst(pole::StrataCalkowita), dpc));
    EXPECT_NEAR(dpc, numtext::RoundHalfEven(WartosciKsztaltki.dpCal, 2), 1e-12);

    // A tee stores its branch velocity; a zero velocity makes the row's coefficient an error.
    Policz(4, Pola());
    ZapiszKsztaltke(r, 4, 4, Pola());
    EXPECT_EQ(r.Tekst(pole::PredkoscB), QStringLiteral("2,487"));
    // A copy of the record taken before the failing call.
    const TRekordKsztaltki przed = r;
    // The additional loss is turned into a coefficient by dividing by the square of the velocity,
    // which fails at 0. The error has to come before the first field is written, so the old row
    // stays whole.
    WartosciKsztaltki.wc = 0;
    EXPECT_THROW(ZapiszKsztaltke(r, 4, 4, Pola()), BladKsztaltki);
    EXPECT_EQ(r, przed) << "nothing written";
}

TEST_F(FittingCalculation, SilencerAttenuationIsStoredNegativeAndTotalsFollow)
{
    std::array<QString, PasmaOktawowe> t;
    // Covers the three signs: positive values turn negative, the -20 typed with its sign stays
    // -20, and 0 stays "0" without a minus.
    const char* wpisane[] = {"5", "10", "15", "20", "25", "25", "-20", "0"};
    for (int k = 0; k < PasmaOktawowe; ++k) t[size_t(k)] = QString::fromLatin1(wpisane[k]);
    UjemneTlumienie(t);
    EXPECT_EQ(QStringList(t.begin(), t.end()).join(u' '), QStringLiteral("-5 -10 -15 -20 -25 -25 -20 0"));

    ducttest::Arkusz(2);  // masses 1,5; octave values k + 1,5
    // Rounds to 12,34 in the first total. This figure comes from the running total and not from
    // adding up the stored rows.
    SumaStratArkusza = 12.3449;
    const auto s = SumyPoZapisie();
    EXPECT_EQ(s[0], QStringLiteral("12,34"));
    // The second total is the mass, 2·1,5 = 3. The octave sums follow from index 2: the first band
    // gives 2·1,5 = 3 and the last, at index 9, gives 2·8,5 = 17.
    EXPECT_EQ(s[1], QStringLiteral("3"));
    EXPECT_EQ(s[2], QStringLiteral("3"));
    EXPECT_EQ(s[9], QStringLiteral("17"));
}

}  // namespace
