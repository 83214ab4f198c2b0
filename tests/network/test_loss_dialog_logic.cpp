// The loss dialog's arithmetic without widgets: a slot shown as fields and the
// confirmed fields written back (sign of a machine's rise, unit of Δp, the kvs
// and ζ clamps, the machine flags, the curve from its two datasheet points, and
// an emptied value field keeping the stored loss).
#include "network/editor/loss_dialog.h"

#include "network/engine/units.h"
#include "model_fixture.h"

#include <cmath>
#include <functional>

using namespace network;

namespace {

// Follows a fitting slot through the dialog's two conversions: PolaStraty turns the slot into text
// fields, the test edits a copy of them, and ZastosujPolaStraty writes the edited copy back, given
// the opened fields as well. The stored values are in base units and carry a sign, while the
// fields hold what a user reads and types. The conversions depend on the model's fluid, since
// pressures are typed in kPa for a liquid but in Pa for a gas. That is why the tests sit on the
// model fixture and check CzyGaz before relying on either unit.
class LossDialogLogic : public ModelFixture {};

// wartosc is the stored value, not the typed one: for typ 2 it is in Pa, and a machine's rise is
// negative. The fields not set here keep their defaults.
TArmaturaRV Fitting(TRodzajArm k, std::uint8_t typ, double wartosc)
{
    TArmaturaRV a;
    a.Rodzaj = k;
    a.TypStraty = typ;
    a.Wartosc = wartosc;
    return a;
}

TEST_F(LossDialogLogic, ConfirmedFieldsAreWrittenWithTheirDefaultsAndClamps)
{
    // The rows expect typed pressures to be multiplied by 1000. With a gas the factor is 1, and
    // the pressure rows would fail for the wrong reason.
    ASSERT_FALSE(CzyGaz());
    struct Case {
        const char* name;
        TArmaturaRV before;
        // type plays the user and changes the fields; check then looks at the slot they were
        // written to.
        std::function<void(TPolaStratyRV&)> type;
        std::function<void(const TArmaturaRV&)> check;
    };
    // TypStraty 0 is ζ, 1 is kvs and 2 is Δp. A rise is a negative loss, so 45 typed for a pump
    // becomes -45 * 1000 = -45000, and typing -45 gives the same. A valve keeps the typed sign.
    const std::vector<Case> cases{
        {"pump rise 45 kPa stored negative", Fitting(arPompa, 2, -30000), [](TPolaStratyRV& p) { p.Wartosc = "45"; },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, -45000); }},
        {"pump negative rise is a rise", Fitting(arPompa, 2, -30000), [](TPolaStratyRV& p) { p.Wartosc = "-45"; },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, -45000); }},
        {"valve negative drop kept", Fitting(arZawOdcinajacy, 2, 1000), [](TPolaStratyRV& p) { p.Wartosc = "-5"; },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, -5000); }},
        {"kvs 0 -> 1", Fitting(arZawOdcinajacy, 1, 4), [](TPolaStratyRV& p) { p.Wartosc = "0"; },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, 1); }},
        {"kvs unreadable with 0 stored -> 1", Fitting(arZawOdcinajacy, 1, 0), [](TPolaStratyRV& p) { p.Wartosc = "x"; },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, 1); }},
        {"zeta -1 -> 0", Fitting(arZawOdcinajacy, 0, 2), [](TPolaStratyRV& p) { p.Wartosc = "-1"; },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, 0); }},
        {"emptied field keeps the stored rise", Fitting(arPompa, 2, -30000), [](TPolaStratyRV& p) { p.Wartosc.clear(); },
         [](const TArmaturaRV& a) { EXPECT_DOUBLE_EQ(a.Wartosc, -30000); }},
        {"both boxes -> size only, type dp", Fitting(arPompa, 0, 0),
         [](TPolaStratyRV& p) { p.Dobierz = p.Krzywa = true; },
         [](const TArmaturaRV& a) {
             // The two options exclude each other and sizing wins, so the curve flag is dropped.
             // The type moves from 0 to 2 because sizing a pump yields a pressure.
             EXPECT_TRUE(a.Dobierz);
             EXPECT_FALSE(a.Krzywa);
             EXPECT_EQ(a.TypStraty, 2);
         }},
        {"curve A 300 kPa Q0 60", Fitting(arPompa, 2, -30000),
         [](TPolaStratyRV& p) {
             p.Krzywa = true;
             p.A = "300";
             p.Q0 = "60";
         },
         [](const TArmaturaRV& a) {
             EXPECT_TRUE(a.Krzywa);
             EXPECT_DOUBLE_EQ(a.A, 300000);
             // The curve is A - B * Q², which reaches zero at the free delivery Q0. Hence B = A /
             // Q0² = 300000 / 3600 = 83.333.
             EXPECT_NEAR(a.B, 83.333, 1e-3);
         }},
        {"empty Q0 -> B 0, negative A -> 0", Fitting(arPompa, 2, -30000),
         [](TPolaStratyRV& p) {
             p.A = "-3";
             p.Q0.clear();
         },
         [](const TArmaturaRV& a) {
             // B = A / Q0² has no value without Q0, so an emptied field gives 0 instead of a
             // division by zero.
             EXPECT_EQ(a.A, 0);
             EXPECT_EQ(a.B, 0);
         }},
        {"valve keeps A and B, connection size", [] {
             // A lambda called on the spot, because Fitting cannot set A and B. Their odd values 5
             // and 7 would reveal any overwrite.
             TArmaturaRV a = Fitting(arZawOdcinajacy, 0, 1);
             a.A = 5, a.B = 7;
             return a;
         }(),
         [](TPolaStratyRV& p) {
             p.Krzywa = true;
             p.A = "100";
             p.DN = "-20";
         },
         [](const TArmaturaRV& a) {
             // A valve is not a machine, so the typed curve and its tick are ignored. The
             // connection size applies to it too, with -20 raised to 0.
             EXPECT_EQ(a.A, 5);
             EXPECT_EQ(a.B, 7);
             EXPECT_FALSE(a.Krzywa);
             EXPECT_EQ(a.DNPrzylacza, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TArmaturaRV a = c.before;
        // The opened fields are kept apart from the typed ones because ZastosujPolaStraty takes
        // both.
        const TPolaStratyRV opened = PolaStraty(a);
        TPolaStratyRV typed = opened;
        c.type(typed);
        ZastosujPolaStraty(a, typed, opened);
        c.check(a);
    }
}

TEST_F(LossDialogLogic, FieldsShowTheRisePositiveAndTheCurveAsFreeDelivery)
{
    TArmaturaRV a = Fitting(arPompa, 2, -30000);
    a.A = 300000;
    // B is chosen as A / 60², so the dialog must recover Q0 = sqrt(A / B) = 60.
    a.B = 300000.0 / 3600;
    a.DNPrzylacza = 50;
    const TPolaStratyRV p = PolaStraty(a);
    EXPECT_EQ(p.Typ, 2);
    EXPECT_EQ(CzytajLiczbeRV(p.Wartosc, 0), 30);
    EXPECT_EQ(p.Wartosc, FormatujLiczbeRV(3, 30));
    EXPECT_EQ(p.DN, "50");
    EXPECT_NEAR(CzytajLiczbeRV(p.Q0, 0), 60, 1e-9);
    // With B at 0 the curve never falls to zero and sqrt(A / B) has no finite value, so the field
    // stays blank.
    a.B = 0;
    EXPECT_TRUE(PolaStraty(a).Q0.isEmpty());
}

TEST_F(LossDialogLogic, GasCurveAtNormalConditionsConvertsTheFreeDelivery)
{
    GestoscPlynu = 0.8;
    GestoscNormalna = 0.72;
    WarunkiPrzeplywuGazu = 1;
    ASSERT_TRUE(CzyGaz());
    const double f = PrzeplywRzeczywisty(1);
    // If the conversion factor were 1, code that forgot to convert the flow would pass the checks
    // below.
    ASSERT_GT(std::fabs(f - 1), 1e-3);
    TArmaturaRV a = Fitting(arWentylator, 2, -500);
    const TPolaStratyRV opened = PolaStraty(a);
    TPolaStratyRV typed = opened;
    typed.Krzywa = true;
    typed.A = "800";
    typed.Q0 = "1000";
    ZastosujPolaStraty(a, typed, opened);
    EXPECT_DOUBLE_EQ(a.A, 800);
    // The typed 1000 is a flow at normal conditions, while B belongs to the actual flow f * 1000.
    // With f = 0.9, for example, B would be 800 / 900². The pressure 800 is stored unscaled
    // because gas pressures are typed in Pa.
    EXPECT_NEAR(a.B, 800 / ((f * 1000) * (f * 1000)), 1e-12);
    // Shown again at the same normal conditions.
    EXPECT_NEAR(CzytajLiczbeRV(PolaStraty(a).Q0, 0), 1000, 0.01);
}

}  // namespace
