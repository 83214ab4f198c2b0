// The CURRENT SYSTEM block: the unit as the program computed it, with the
// sections' duties computed again from the chart's points.
#include "assistant_commands/prompt/current_system.h"

#include "prompt_fixture.h"

#include <QRegularExpression>

using namespace assistant;

namespace {

// Checks the text block that describes the last computed unit to the model. SetUp fills the global
// analysis result with a summer case, tests change single fields or add points and processes to
// the chart, and AsystentStanUkladu turns both into one string. The header, states and gains come
// from the stored result, while the section duties come from the chart, so a test of duties needs
// Punkt and Przemiana calls and a test of gains does not.
class CurrentSystem : public PromptChart {
protected:
    void SetUp() override
    {
        PromptChart::SetUp();
        // A reference to the program-wide result, so the tests change it through the same object
        // that the block is built from.
        analysis::TWynikOstatniejAnalizy& r = analysis::WynikOstatniejAnalizy;
        r.Jest = true;
        r.Lato = true;
        r.VNawiew = 3600;
        r.VWywiew = 3000;
        r.Uklad = QStringLiteral("OA -> chlodnica -> nawiew");
        r.TZew = 30, r.RhZew = 40;
        r.TPom = 24, r.RhPom = 50;
        // The supply state is stored as temperature and moisture content in kg/kg, so its relative
        // humidity has to be computed; the outdoor and room states store humidity and need the
        // moisture computed.
        r.TNawiewu = 16, r.XNawiewu = 0.009;
    }
};

// Returns the number after the first occurrence of the marker, sign included. With several
// sections the caller must cut out one section first, or the value comes from the wrong one.
// Without a match the test is marked failed and 0 is returned.
double Po(const QString& s, const QString& znacznik)
{
    const QRegularExpressionMatch m = QRegularExpression(QRegularExpression::escape(znacznik) + "(-?[0-9.]+)").match(s);
    EXPECT_TRUE(m.hasMatch()) << znacznik.toStdString() << " in " << s.toStdString();
    return m.captured(1).toDouble();
}

}  // namespace

TEST_F(PromptChart, NoAnalysisResultGivesNoBlock) { EXPECT_TRUE(AsystentStanUkladu().isEmpty()); }

TEST_F(CurrentSystem, BlockLayoutInSI)
{
    // Blanks at both ends and a Windows line break, which must come out as a single line with one
    // space between the notes.
    analysis::WynikOstatniejAnalizy.Uwagi = QStringLiteral("  first note\r\nsecond note  ");
    const QString s = AsystentStanUkladu();
    const QString st = QStringLiteral(R"(t=-?\d+\.\dC rh=\d+% x=\d+\.\d\dg/kg)");
    // Anchored at both ends, so it also proves what is absent: no required supply without a room
    // balance and no sections without processes. Computed values are matched by their form, given
    // ones by their digits, as 0.009 kg/kg becomes 9.00g/kg.
    const QRegularExpression wzor(
        QStringLiteral("^CURRENT SYSTEM AS COMPUTED BY THE PROGRAM \\(these numbers are the truth about the drawn unit - "
                       "reason with them, never invent others\\): season=summer\\(lato\\); pressure=1013hPa; "
                       "supply=3600m3/h; exhaust=3000m3/h; layout=OA -> chlodnica -> nawiew \\|\\| OUTDOOR OA: t=30\\.0C "
                       "rh=40% x=\\d+\\.\\d\\dg/kg \\|\\| ROOM RA: t=24\\.0C rh=50% x=\\d+\\.\\d\\dg/kg \\|\\| GAINS: not "
                       "given \\(the room state came from the airflow, not from a load\\) \\|\\| SUPPLY ACHIEVED: t=16\\.0C "
                       "rh=\\d+% x=9\\.00g/kg \\|\\| ENGINE NOTES from that analysis \\(corrections and warnings the "
                       "program itself made\\): first note second note$"));
    EXPECT_TRUE(wzor.match(s).hasMatch()) << s.toStdString();
    EXPECT_TRUE(QRegularExpression(st).match(s).hasMatch());
}

TEST_F(CurrentSystem, GainsAndRequiredSupply)
{
    analysis::TWynikOstatniejAnalizy& r = analysis::WynikOstatniejAnalizy;
    r.Lato = false;
    r.ZyskiPodane = true;
    r.Q = -12.345;
    r.Mw = 1.5;
    r.WymaganyNawiewJest = true;
    // 31.25 is exact in binary and must print as 31.3, so a half is rounded up and not to the even
    // digit.
    r.TWymagane = 31.25, r.XWymagane = 0.004;
    const QString s = AsystentStanUkladu();
    EXPECT_TRUE(s.contains(QLatin1String("season=winter(zima)")));
    EXPECT_TRUE(s.contains(QLatin1String(" || GAINS to be carried away: q=-12.35kW mw=1.50kg/h || SUPPLY ACHIEVED: ")));
    EXPECT_TRUE(s.contains(QLatin1String(" || SUPPLY REQUIRED by the room balance (the state the unit MUST reach to carry "
                                         "the gains at this airflow): t=31.3C rh=")));
    EXPECT_TRUE(s.endsWith(QLatin1String("x=4.00g/kg -- compare it with SUPPLY ACHIEVED: a gap here IS the answer to \"why "
                                         "is this section here\".")));
}

TEST_F(CurrentSystem, SectionDuties)
{
    Punkt("A", 10, 0.005);
    Punkt("B", 20, 0.005);      // heating: same x
    Punkt("C", 28, 0.012);
    Punkt("D", 13, 0.009);      // wet coil
    // "X" is not a point on the chart. The process is left out and the next one still becomes
    // number 1, so the numbering has no gap.
    Przemiana("GONE", "A", "X", 1000);   // end point deleted: skipped, no number used
    Przemiana("P1", "A", "B", 3600);
    Przemiana("P2", "C", "D", 3600);
    const QString s = AsystentStanUkladu();
    const qsizetype i = s.indexOf(QLatin1String(" || SECTIONS (inlet -> outlet, total/sensible duty, moisture; negative "
                                                "duty = cooling, negative moisture = condensate): 1) A->B [P1] in t=10.0C"));
    ASSERT_GE(i, 0) << s.toStdString();
    EXPECT_FALSE(s.contains(QLatin1String("GONE")));
    // Cut from the start of the list up to the second section, because Po reads the first match.
    const QString grzanie = s.mid(i, s.indexOf(QLatin1String("; 2) C->D [P2]")) - i);
    ASSERT_FALSE(grzanie.isEmpty()) << s.toStdString();
    // 1.2367 kg/s of dry air at 10 C and 5 g/kg, 10 K at cp 1.0142 kJ/(kg K).
    EXPECT_NEAR(Po(grzanie, "Qs="), 12.54, 0.02);
    // Equal moisture at both ends leaves no latent part, so total and sensible duty must print the
    // same.
    EXPECT_EQ(Po(grzanie, "Qt="), Po(grzanie, "Qs="));
    EXPECT_TRUE(grzanie.contains(QLatin1String(" Ql=0.00kW Wt=0.00kg/h V=3600m3/h")));
    const QString chlodnica = s.mid(s.indexOf(QLatin1String("2) C->D")));
    // Cooling from 28 to 13 C and drying from 12 to 9 g/kg must make total, sensible and moisture
    // values negative, as the heading of the list promises.
    EXPECT_LT(Po(chlodnica, "Qt="), 0);
    EXPECT_LT(Po(chlodnica, "Qs="), 0);
    EXPECT_LT(Po(chlodnica, "Wt="), 0);
    // Three values rounded to 0.01 on their own can miss the sum by one last digit; 0.011 allows
    // that step and nothing larger.
    EXPECT_NEAR(Po(chlodnica, "Qt="), Po(chlodnica, "Qs=") + Po(chlodnica, "Ql="), 0.011);
}

TEST_F(CurrentSystem, LastPointOfASharedNameCounts)
{
    // Two points are called A. The inlet must read 15 C from the later one, not 10 C from the
    // first.
    Punkt("A", 10, 0.005);
    Punkt("B", 20, 0.005);
    Punkt("A", 15, 0.005);
    Przemiana("P1", "A", "B", 1000);
    EXPECT_TRUE(AsystentStanUkladu().contains(QLatin1String("1) A->B [P1] in t=15.0C")));
}

TEST_F(CurrentSystem, InchPoundUnits)
{
    core::InterfaceState::instance().setUnitSystem(1);
    Punkt("A", 10, 0.005);
    Punkt("B", 20, 0.005);
    Przemiana("P1", "A", "B", 3600);
    analysis::WynikOstatniejAnalizy.ZyskiPodane = true;
    analysis::WynikOstatniejAnalizy.Q = 10;
    analysis::WynikOstatniejAnalizy.Mw = 2;
    const QString s = AsystentStanUkladu();
    // 3600 m3/h * 0.5886 is 2119 CFM and 3000 m3/h is 1766 CFM.
    EXPECT_TRUE(s.contains(QLatin1String("supply=2119CFM; exhaust=1766CFM"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QLatin1String("OUTDOOR OA: t=86.0F rh=40% x=")));
    // 10 kW at 3412 Btu/h per kW gives 34120, and 2 kg/h at 2.2046 lb per kg gives 4.41.
    EXPECT_TRUE(s.contains(QLatin1String("q=34120Btu/h mw=4.41lb/h")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(Qt=\d+Btu/h Qs=\d+Btu/h Ql=0Btu/h Wt=0\.00lb/h V=2119CFM)")).match(s).hasMatch())
        << s.toStdString();
    EXPECT_TRUE(s.contains(QLatin1String("gr/lb")));
}

TEST_F(CurrentSystem, SupersaturatedAirReadsAsSaturated)
{
    // At 10 C and normal pressure saturated air holds under 8 g/kg, so 20 g/kg would give a
    // humidity far above 100%. The humidity is capped while the moisture content is shown as
    // stored.
    analysis::WynikOstatniejAnalizy.TNawiewu = 10;
    analysis::WynikOstatniejAnalizy.XNawiewu = 0.02;
    EXPECT_TRUE(AsystentStanUkladu().contains(QLatin1String("SUPPLY ACHIEVED: t=10.0C rh=100% x=20.00g/kg")));
}
