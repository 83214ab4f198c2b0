// The ventilation engines over field texts: the room air balance three ways and
// the orifice plate and damper sizing, with the cases worked out by hand, the
// order of the empty-field checks, and the texts the general error shows.
#include "calculators/ventilation/air_balance.h"
#include "calculators/ventilation/orifice_sizing.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

using namespace ventilation;

namespace {

// Results are compared as text, so the expected strings carry the decimal comma ("28,125") and a
// difference in a late digit shows up that a tolerance could hide.
QString T(double v)
{
    return numtext::FloatToStr(v);
}

// The expected flows are the room volume times the lowest and highest air change of the row, and
// vmid is their mean. The workshop is 10 · 8 · 4 = 320 m³, so 960 and 1920 stand for 3 and 6
// changes and 1440 lies halfway. The 1 × 1 × 1 rooms show the changes themselves.
TEST(AirBalance, AirChangesOfARoomTypeGiveMinimumMaximumAndMean)
{
    struct Przypadek {
        // Held by reference, so &p.rodzaj below is the address of the table's own entry and not of
        // a copy.
        const TRodzajPomieszczenia& rodzaj;
        const char *nazwa, *l, *w, *h, *vmin, *vmax, *vmid;
    };
    const Przypadek przypadki[] = {
        {kPomieszczeniaPrzemyslowe[4], "WARSZTATY", "10", "8", "4", "960", "1920", "1440"},
        {kObiektyPubliczne[0], "POMIESZCZENIA BIUROWE", "5", "4", "3", "120", "300", "210"},
        {kObiektyPubliczne[9], "KOŚCIOŁY", "20", "10", "8", "2400", "6400", "4400"},
        {kPomieszczeniaPrzemyslowe[0], "HALE FABRYCZNE DUŻE", "2,5", "3", "2,5", "28,125", "56,25", "42,1875"},
        {kPomieszczeniaPrzemyslowe[28], "PIEKARNIE", "1", "1", "1", "6", "15", "10,5"},
        {kObiektyPubliczne[12], "SZKLARNIE", "1", "1", "1", "3", "5", "4"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The rows are picked by index. If the table is reordered, this check names the cause
        // instead of leaving only wrong airflows.
        EXPECT_EQ(QString::fromUtf8(p.rodzaj.nazwa), QString::fromUtf8(p.nazwa));
        const TBilans b = BilansWymian(QString::fromUtf8(p.l), QString::fromUtf8(p.w), QString::fromUtf8(p.h), &p.rodzaj);
        ASSERT_TRUE(b.policzony());
        EXPECT_EQ(T(b.vmin), QString::fromLatin1(p.vmin));
        EXPECT_EQ(T(b.vmax), QString::fromLatin1(p.vmax));
        EXPECT_EQ(T(b.vmid), QString::fromLatin1(p.vmid));
    }
}

// An empty field is reported before a missing row: the third call has both an empty height and a
// null row, and the height is what comes back.
TEST(AirBalance, AirChangesStopAtTheFirstEmptyFieldThenAtABadNumberThenWithoutARow)
{
    const TRodzajPomieszczenia* r = &kPomieszczeniaPrzemyslowe[4];
    EXPECT_EQ(BilansWymian("", "", "", r).brak, TBrak::Dlugosc);
    EXPECT_EQ(BilansWymian("1", "", "", r).brak, TBrak::Szerokosc);
    EXPECT_EQ(BilansWymian("1", "1", "", nullptr).brak, TBrak::Wysokosc);
    // The separator is a comma, so a dot makes the text unreadable. The message quotes the text as
    // typed.
    const TBilans zly = BilansWymian("1", "2.5", "1", r);
    EXPECT_EQ(zly.brak, TBrak::Blad);
    EXPECT_EQ(zly.blad, QStringLiteral("'2.5' is not a valid floating point value"));
    EXPECT_EQ(BilansWymian("1", "1", "1", nullptr).brak, TBrak::Wiersz);
}

// The rows work out to 30 per non-smoker and 50 per smoker: 5 · 30 + 3 · 50 = 300. A single-group
// mode needs just its own field, while the mixed mode reports Obie as soon as either one is empty.
TEST(AirBalance, OccupantsCountPerSmokerAndNonSmoker)
{
    struct Przypadek {
        TOsoby osoby;
        const char *niepalacy, *palacy;
        TBrak brak;
        double v;
    };
    const Przypadek przypadki[] = {
        {TOsoby::Mieszanie, "5", "3", TBrak::Nic, 300},
        {TOsoby::Niepalacy, "4", "", TBrak::Nic, 120},
        {TOsoby::Palacy, "", "2", TBrak::Nic, 100},
        {TOsoby::Niepalacy, "", "3", TBrak::Niepalacy, 0},
        {TOsoby::Palacy, "5", "", TBrak::Palacy, 0},
        {TOsoby::Mieszanie, "5", "", TBrak::Obie, 0},
        {TOsoby::Mieszanie, "", "3", TBrak::Obie, 0},
        {TOsoby::Palacy, "", "2,5", TBrak::Blad, 0},
    };
    for (const Przypadek& p : przypadki) {
        // The std::string comes first because two character pointers cannot be joined with +.
        SCOPED_TRACE(std::string(p.niepalacy) + "/" + p.palacy);
        const TBilans b = BilansOsob(p.osoby, QString::fromLatin1(p.niepalacy), QString::fromLatin1(p.palacy));
        EXPECT_EQ(b.brak, p.brak);
        // In the refused rows v is a filler 0, so the flows are compared only after a successful
        // calculation.
        if (b.policzony()) {
            EXPECT_EQ(b.vmin, p.v);
            EXPECT_EQ(b.vmax, p.v);
            EXPECT_EQ(b.vmid, p.v);
        }
    }
    // People are counted in whole numbers: "2,5" has the right decimal sign and is still refused,
    // with the integer wording of the message.
    EXPECT_EQ(BilansOsob(TOsoby::Palacy, "", "2,5").blad, QStringLiteral("'2,5' is not a valid integer value"));
}

// The list holds a count per item, in the order whose unit flows are 70, 30, 50, 50, 50, 100 and
// 25. The last call gives 2 · 30 + 3 · 100 + 4 · 25 = 460. The calls read different members, since
// a flat has one flow and no range.
TEST(AirBalance, FlatItemsAddTheirAirflows)
{
    EXPECT_EQ(BilansMieszkania({1, 0, 0, 0, 1, 0, 0}).vmid, 120);
    EXPECT_EQ(BilansMieszkania({0, 0, 0, 0, 1, 0, 0}).vmin, 50);
    EXPECT_EQ(BilansMieszkania({1, 1, 1, 1, 1, 1, 1}).vmax, 70 + 30 + 50 + 50 + 50 + 100 + 25);
    EXPECT_EQ(BilansMieszkania({0, 2, 0, 0, 0, 3, 4}).vmid, 60 + 300 + 100);
}

TEST(OrificeSizing, WorkedCasesGiveRatioAndWholeResults)
{
    struct Przypadek {
        TPrzekroj przekroj;
        TElement element;
        // For a circular duct a is the diameter and b stays empty.
        const char *dp, *v, *a, *b;
        // For an orifice wynik1 and wynik2 are the opening's dimensions, the duct's own multiplied
        // by the root of m: √0.41914 ≈ 0.6474, so 500 × 300 becomes 324 × 194. A circular orifice
        // or a damper has one result and leaves wynik2 at 0.
        double m, wynik1, wynik2;
    };
    const auto O = TPrzekroj::Okragly, P = TPrzekroj::Prostokatny;
    const auto K = TElement::Kryza, D = TElement::Przepustnica;
    const Przypadek przypadki[] = {
        {O, K, "100", "1000", "250", "", 0.44003, 166, 0},
        {O, D, "100", "1000", "250", "", 0.44003, 34, 0},
        {P, K, "50", "2000", "500", "300", 0.41914, 324, 194},
        {P, D, "50", "2000", "500", "300", 0.41914, 36, 0},
        // Nothing to throttle: the element stays fully open.
        {O, K, "0", "1000", "250", "", 1, 250, 0},
        {O, D, "0", "1000", "250", "", 1, 0, 0},
        {P, K, "0", "2000", "500", "300", 1, 500, 300},
        // Far more than any opening throttles: the first step.
        {O, K, "1E12", "1000", "250", "", 0.00001, 1, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.dp) + " Pa, " + p.a + "x" + p.b + (p.element == K ? " orifice" : " damper"));
        const TDobor d = DobierzElement(p.przekroj, p.element, QString::fromLatin1(p.dp), QString::fromLatin1(p.v),
                                        QStringLiteral("1,2"), QString::fromLatin1(p.a), QString::fromLatin1(p.b));
        ASSERT_TRUE(d.policzony()) << d.blad.toStdString();
        // The grid step is 0.00001, so this tolerance forgives binary rounding but not a
        // neighbouring step.
        EXPECT_NEAR(d.m, p.m, 1e-12);
        EXPECT_EQ(d.wynik1, p.wynik1);
        EXPECT_EQ(d.wynik2, p.wynik2);
    }
}

// The coefficient falls as the ratio grows, so the first step that meets the requirement is the
// smallest sufficient opening. Checking the step before it is what proves that the search did not
// run past the first match.
TEST(OrificeSizing, RatioSearchIsTheFirstGridStepMeetingTheCoefficient)
{
    // Each result is on the grid, meets the coefficient, and its predecessor does not.
    for (double zeta : {0.5, 6.125, 7.137, 100.0, 12345.0}) {
        const double m = StopienOtwarcia(zeta);
        EXPECT_LE(ZetaElementu(m), zeta);
        EXPECT_GT(ZetaElementu(m - 0.00001), zeta);
        // A ratio on the grid is a whole number of hundred-thousandths; the tolerance absorbs the
        // binary error of the multiplication.
        EXPECT_NEAR(m * 100000, std::round(m * 100000), 1e-6);
    }
    // Never met (a negative requirement): fully open at the end of the search.
    EXPECT_EQ(StopienOtwarcia(-1), 1.0);
    // Because the coefficient reaches exactly 0 at full opening, a requirement of 0 is met there,
    // which is why the 0 Pa rows above expect m = 1.
    EXPECT_EQ(ZetaElementu(1), 0.0);
}

// Pressure is asked for first, then flow, then the duct's dimensions. The section decides which
// dimension is missing: the same empty texts give Srednica for a circular duct and BokA for a
// rectangular one.
TEST(OrificeSizing, EmptyFieldsInOrderAndBadInputsAsTheGeneralError)
{
    const auto O = TPrzekroj::Okragly, P = TPrzekroj::Prostokatny;
    const auto K = TElement::Kryza;
    EXPECT_EQ(DobierzElement(O, K, "", "", "1,2", "", "").brak, TBrakDoboru::Cisnienie);
    EXPECT_EQ(DobierzElement(O, K, "1", "", "1,2", "", "").brak, TBrakDoboru::Przeplyw);
    EXPECT_EQ(DobierzElement(O, K, "1", "1", "1,2", "", "").brak, TBrakDoboru::Srednica);
    EXPECT_EQ(DobierzElement(P, K, "1", "1", "1,2", "", "").brak, TBrakDoboru::BokA);
    EXPECT_EQ(DobierzElement(P, K, "1", "1", "1,2", "100", "").brak, TBrakDoboru::BokB);
    // A circular duct ignores side B, empty or not.
    EXPECT_TRUE(DobierzElement(O, K, "1", "1", "1,2", "100", "x").policzony());

    struct Zly {
        TPrzekroj przekroj;
        const char *dp, *v, *rho, *a, *b, *blad;
    };
    // An empty density is not among the empty-field answers; it fails as unreadable text. For the
    // zeros the numerator decides the wording: 100 Pa over a zero density is a division by zero,
    // while 0 Pa over it is 0 / 0, an invalid operation.
    const Zly zle[] = {
        {O, "100", "1000", "", "250", "", "'' is not a valid floating point value"},
        {O, "100", "1000", "1.2", "250", "", "'1.2' is not a valid floating point value"},
        {O, "100", "abc", "1,2", "250", "", "'abc' is not a valid floating point value"},
        {O, "100", "0", "1,2", "250", "", "Floating point division by zero"},
        {O, "100", "1000", "0", "250", "", "Floating point division by zero"},
        {O, "0", "1000", "0", "250", "", "Invalid floating point operation"},
        {O, "100", "1000", "1,2", "0", "", "Floating point division by zero"},
        {P, "100", "1000", "1,2", "500", "0", "Floating point division by zero"},
    };
    for (const Zly& z : zle) {
        const TDobor d = DobierzElement(z.przekroj, K, QString::fromLatin1(z.dp), QString::fromLatin1(z.v),
                                        QString::fromLatin1(z.rho), QString::fromLatin1(z.a), QString::fromLatin1(z.b));
        // One state covers unreadable text and failed arithmetic alike, so the message is what
        // tells them apart.
        EXPECT_EQ(d.brak, TBrakDoboru::Blad);
        EXPECT_EQ(d.blad, QString::fromLatin1(z.blad));
    }
}

}  // namespace
