// The notes and advisories of a drawn analysis's answer: what each command
// makes the engine say, and whether the note stays in the paragraph before it
// or becomes a numbered paragraph. Commands run end to end; the branches that
// a command reaches only through a long solve are checked on solved systems
// built by hand.
#include "analysis/answer_notes.h"
#include "analysis/block_diagram_state.h"
#include "analysis/chain.h"
#include "analysis/run_end.h"

#include "analysis_fixture.h"
#include "assistant/session/session.h"

#include <vector>

using namespace analysis;

namespace {

// Both tables expect English text, so the fixture starts each test in English. Tests of the Polish
// wording switch the language themselves after this set-up.
class AnswerNotesTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the language chosen on the next line is the one in force
        // when the test body starts.
        AnalysisTest::SetUp();
        Polski(false);
    }
    // The numbered answer of a command, split into its paragraphs.
    static QStringList Akapity(const char* komenda)
    {
        // Sessions are cleared before the command runs, so that the last answer read below belongs
        // to this command and not to the row before it.
        assistant::WyczyscSesje();
        Uruchom(QString::fromLatin1(komenda));
        const QStringList& o = assistant::OdpowiedziAsystenta();
        // A blank line separates paragraphs, so index 0 is the header and the numbered paragraphs
        // follow from index 1. A note that the engine joins with a space therefore stays inside
        // the element before it. The empty check comes first because last() must not be called on
        // an empty list; the callers then see an empty result.
        return o.isEmpty() ? QStringList() : o.last().split(QStringLiteral("\r\n\r\n"));
    }
};

// Where a text stands in the answer: in the header paragraph, opening a
// numbered one, anywhere, or nowhere.
enum Miejsce { Naglowek, Numerowany, Wewnatrz, Brak };
// One text and the place where it must stand. A row may list several, and each is looked up on its
// own, so their order in the row does not have to match their order in the answer.
struct Oczekiwany {
    // Matched literally and with case, so numbers must be written as the engine prints them: with
    // a decimal comma and its own rounding, as in "+1,5 K". It is read as Latin-1, which the plain
    // ASCII texts here satisfy.
    const char* tekst;
    // With Numerowany the text must be the very start of the paragraph after its number. A
    // fragment from the middle of a numbered paragraph needs Wewnatrz instead.
    Miejsce miejsce;
};
struct PrzypadekKomendy {
    const char* nazwa;
    const char* komenda;
    // Several entries let one command prove both sides of a choice: the reheat row demands "REHEAT
    // COIL" and, with Brak, forbids the "HINT (humidity control)" that would contradict it.
    std::vector<Oczekiwany> teksty;
};

::testing::AssertionResult Stoi(const QStringList& akapity, const Oczekiwany& o)
{
    const QString t = QString::fromLatin1(o.tekst);
    // The first paragraph that contains the text decides the result and later ones are not looked
    // at. A text must therefore be long enough not to occur earlier in the answer by chance.
    for (int i = 0; i < akapity.size(); ++i) {
        if (!akapity[i].contains(t))
            continue;
        // Wewnatrz accepts the header as well as a numbered paragraph, while Naglowek accepts
        // index 0 alone.
        if ((o.miejsce == Naglowek && i == 0) || o.miejsce == Wewnatrz)
            return ::testing::AssertionSuccess();
        // The number's closing bracket is found by searching for ") ", and a paragraph without one
        // gives -1. For "12) COMFORT NOTE" the result is 2, so the text is compared from position
        // 4.
        const int nawias = static_cast<int>(akapity[i].indexOf(QStringLiteral(") ")));
        // The limit of 3 leaves room for a number of up to three digits and keeps a bracket later
        // in the sentence from being taken for the numbering. The header is excluded even if it
        // happens to begin in the same way.
        if (o.miejsce == Numerowany && i > 0 && nawias > 0 && nawias <= 3 && akapity[i].mid(nawias + 2).startsWith(t))
            return ::testing::AssertionSuccess();
        // This is reached when the text exists but in the wrong place, and also when a Brak text
        // was found at all. The paragraph is printed so that the two can be told apart from the
        // log.
        return ::testing::AssertionFailure() << "misplaced in paragraph " << i << ": " << akapity[i].toStdString();
    }
    // The loop has ended without a match, which is what Brak asks for. For the other three places
    // it is a failure, reported below with the whole answer.
    if (o.miejsce == Brak)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "absent: " << o.tekst
                                         << "\nanswer: " << akapity.join(QStringLiteral("\n\n")).toStdString();
}

// The rows are independent commands, many of them in pairs that differ in one input, so that a
// note and its absence are both covered. A given SHR of 0.5 is reported against the 0.86 implied
// by the gains, while 0.85 is close enough to pass silently.
TEST_F(AnswerNotesTest, CommandsAndTheirNotes)
{
    // Some expected numbers can be checked by hand. Ground exchanger: -20 + 0.70 * (8 + 20) = -0.4
    // C. Recovery after the exhaust heater: -20 + 0.70 * (30 + 20) = 15 C. Minimum intake with 95%
    // recirculation: 2000 - 0.95 * 1000 = 1050 m3/h, and holding 500 m3/h needs (2000 - 500) /
    // 0.95 = 1579 m3/h of exhaust. Moisture gains: 5 kg/h over 9.27 - 5.78 = 3.49 g/kg is about
    // 1433 kg/h, or roughly 1200 m3/h of air at 1.2 kg/m3.
    const PrzypadekKomendy przypadki[] = {
        {"unknown key",
         "analiza system zima nagrzewnica t=22 foo=3 nawiew v=1000 pomieszczenie t=20",
         {{"WARNING - UNRECOGNISED COMMAND PARAMETERS: foo= - the engine did NOT use them (it does not know these "
           "keys), yet it computed the rest.",
           Naglowek}}},
        {"two recovery stages",
         "analiza system zima odzysk=75 odzysk=60 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"NOTE: heat recovery has 2 stages - the stages are counter-connected", Naglowek}}},
        {"a fan with its rise",
         "analiza system zima wentylator dt=1.5 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"Fan \"SF\": rise of +1,5 K.", Naglowek}, {"DEFAULT spot", Brak}}},
        {"a fan with its pressure",
         "analiza system zima wentylator dp=300 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{" K (from dp=300 Pa).", Naglowek}}},
        {"fans clause with recovery",
         "analiza system zima odzysk=70 wentylatory nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"Fan \"SF\": rise of +1 K. The supply fan was placed at the DEFAULT spot", Naglowek},
          {"Exhaust fan (EF) after recovery: the EHA point raised by +1 K (no effect on the recovery). The exhaust fan "
           "was added by DEFAULT (recovery present).",
           Naglowek}}},
        {"exhaust fan without recovery",
         "analiza system zima wyw_wentylator nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"The exhaust fan was SKIPPED - the system has no heat recovery", Naglowek}}},
        {"heat pipe with a coil",
         "analiza system lato rura_ciepla chlodnica t=14 nawiew v=1000 pomieszczenie t=24",
         {{"Wrap-around heat pipe / passive wheel: a matched pair with equal |dt|=3 K was inserted", Naglowek}}},
        {"heat pipe without a coil",
         "analiza system lato rura_ciepla nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"NOTE: a wrap-around heat pipe needs a COOLING COIL in the chain - the pair was SKIPPED.", Naglowek}}},
        {"ground exchanger given explicitly",
         "analiza system zima gwc t=12 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"GHE \"GWC\": outlet 12 C (given explicitly).", Naglowek}}},
        {"ground exchanger by assumption",
         "analiza system zima gwc nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"GHE \"GWC\": outlet -0,4 C (eta=70%, ground temp=8 C - assumptions; give tgrunt=/eta= or an explicit t= "
           "to change them).",
           Naglowek}}},
        {"degrees F in an SI command",
         "analiza system zima odzysk=70 nagrzewnica t=75 nawiew v=1000 pomieszczenie t=68",
         {{"(temperatures given in deg F converted to C)", Naglowek}}},
        {"part of the exhaust through the recuperator",
         "analiza system zima odzysk=75 nagrzewnica t=22 nawiew v=1000 wywiew v=500 pomieszczenie t=20",
         {{"RECOVERY NOTE: only 500 m3/h of exhaust passes through the recuperator vs 1000 m3/h of intake, so the "
           "APPARENT supply-side temperature effectiveness is 44% (exchanger nominal: 75%).",
           Numerowany}}},
        {"balanced recovery",
         "analiza system zima odzysk=75 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"RECOVERY NOTE", Brak}}},
        {"exhaust-side heater",
         "analiza system zima odzysk=70 wyw_nagrzewnica t=30 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20",
         {{"Included exhaust-side section(s) (1) before recovery: the exhaust air brought to 30 C / 2% RH feeds the "
           "recovery.",
           Numerowany},
          {"RECOVERY - assumed parameters: intake -20 C / 0,63 g/kg; exhaust AFTER sections 30 C / 0,63 g/kg; "
           "efficiency t=70% (Vwy/Vcz=1,00) -> after recovery 15 C / 0,63 g/kg.",
           Numerowany}}},
        {"gains, airflow and room temperature",
         "analiza system lato chlodnica t=14 tsc=8 zyski q=20 mw=8 pomieszczenie t=24 rh=50 nawiew v=2000",
         {{"NOTE: heat gains, airflow AND room temperature were ALL given - this set is OVER-DETERMINED", Naglowek},
          {"(note: room RH follows from the moisture balance and differs from the requested value - design info) To "
           "reach room RH=50%, the coil should cool the air to about 9,7 C (on the cooling line to the ADP tsc=8 C - "
           "deeper DRYING to x=7,01 g/kg; the airflow then becomes about 2898 m3/h). I can also size it myself - "
           "write: chlodnica tsc=8 rhpom=50.",
           Naglowek}}},
        {"the gains set a free heater",
         "analiza system zima nagrzewnica zyski q=-5 mw=0 nawiew v=2000 pomieszczenie t=20",
         {{"OVER-DETERMINED", Brak}}},
        {"a given SHR against the gains",
         "analiza system lato chlodnica zyski q=10 mw=2 shr=0.5 pomieszczenie t=24 rh=50",
         {{"NOTE: the given SHR=0,50 differs from SHR=0,86 implied by the given heat and moisture gains. I used the "
           "SHR "
           "from the gains.",
           Naglowek},
          {"HINT (humidity control): the room holds its targets without a reheat coil.", Numerowany},
          {"roughly Qhc2 = 5,71 kW, from 18,7 C (cooling line x room X=9,25 g/kg) to 24 C.", Wewnatrz}}},
        {"a given SHR close to the gains",
         "analiza system lato chlodnica zyski q=10 mw=2 shr=0.85 pomieszczenie t=24 rh=50",
         {{"NOTE: the given SHR", Brak}}},
        {"coil wall too warm for the RH",
         "analiza system lato zewnetrze t=14 rh=90 chlodnica t=14 tsc=13.7 zyski q=10 mw=12 pomieszczenie t=24 rh=50 "
         "nawiew v=3000",
         {{"The requested RH is unreachable even cooling all the way to the ADP (tsc=13,7 C) - lower the coil wall "
           "(ADP) temperature tsc= or add a dehumidifier.",
           Naglowek}}},
        {"dry outdoor air through a mixing box",
         "analiza system lato zewnetrze t=20 rh=40 mieszanie nagrzewnica zyski q=-2 mw=5 pomieszczenie t=24 rh=50 "
         "nawiew v=1000",
         {{"WARNING: the room comes out TOO HUMID because the FRESH-air flow is too small to carry away the moisture "
           "gains (5,00 kg/h). The outdoor air (X=5,78 g/kg) is DRIER than the target room (X=9,27 g/kg)",
           Numerowany},
          {"fresh air at least about 1200 m3/h (now 1000 m3/h). Agree? Re-run the analysis with \"swieze=1200\"",
           Wewnatrz}}},
        {"dry outdoor air without mixing",
         "analiza system lato zewnetrze t=20 rh=40 nagrzewnica zyski q=-2 mw=5 pomieszczenie t=24 rh=50 nawiew v=300",
         {{"Agree? Re-run the analysis with a supply of at least 1200 m3/h (e.g. \"nawiew v=1200\") - without mixing "
           "the whole amount must be outdoor air.",
           Wewnatrz}}},
        {"desiccant then steam at the room RH",
         "analiza system zima nagrzewnica t=22 osuszacz x=0.5 nawilzacz para rhpom=40 nawiew v=1000 pomieszczenie t=20 "
         "rh=40",
         {{"ENERGY NOTE: the system first DEHUMIDIFIES (DH) and then re-HUMIDIFIES (HU)", Numerowany},
          {"OVER-DRYING", Brak},
          {"ASSUMPTION (desiccant dehumidifier DH): adsorption-heat coefficient kads=0,2 - 20% of the sorption heat",
           Numerowany}}},
        {"exhaust limits the fresh-air minimum",
         "analiza system zima mieszanie swieze=500 nagrzewnica t=25 nawiew v=2000 wywiew v=1000 pomieszczenie t=20",
         {{"Fresh air (intake): 1050 m3/h (required minimum 500) - the mixing ratio was ITERATED: 95%. This volume is "
           "stated at ROOM AIR DENSITY (1,204 kg/m3)",
           Numerowany},
          {"occupies 907 m3/h actual - that is the figure to compare with an AHU catalogue or an intake measurement. "
           "NOTE: with supply 2000 and exhaust 1000 m3/h the intake CANNOT drop to 500 m3/h - recirculation is drawn "
           "from the exhaust stream and at its maximum allowed share (95%) the minimum intake is 1050 m3/h. To hold "
           "fresh air = 500 m3/h the exhaust must be at least 1579 m3/h",
           Wewnatrz}}},
        {"summer without a cooler",
         "analiza system lato zewnetrze t=30 rh=40 nagrzewnica nawiew v=1000 pomieszczenie t=26",
         {{"WARNING: the room (26 C) is COLDER than the intake/supply air and there is NO cooler", Naglowek}}},
        {"fresh-air minimum above the need",
         "analiza system lato chlodnica mieszanie swieze=4000 zyski q=10 mw=2 pomieszczenie t=24",
         {{"FRESH MINIMUM ABOVE THE NEED: the gain balance alone would need 3225 m3/h of supply, but at least 4000 "
           "m3/h of fresh air is required.",
           Numerowany}}},
        {"airflow imposed by vmin",
         "analiza system lato chlodnica zyski q=10 mw=2 pomieszczenie t=24 vmin=5000",
         {{"TWO-SEASON SIZING: the supply airflow was fixed at 5000 m3/h (vmin) and the REQUIRED supply state "
           "recomputed (t=18,8 C, x=11,87 g/kg)",
           Numerowany}}},
        {"warm supply",
         "analiza system zima nagrzewnica t=40 nawiew v=1000 pomieszczenie t=20",
         {{"COMFORT NOTE (heating): the supply air is 20 K warmer than the room - above the applied limit of 12 K.",
           Numerowany},
          {"ASHRAE 62.1 recommends <= 8 K with CEILING supply", Wewnatrz}}},
        {"displacement ventilation",
         "analiza system lato chlodnica t=18 nawiew v=1000 pomieszczenie t=24 wyporow",
         {{"COMFORT NOTE (cooling): the supply air is 6 K colder than the room (applied limit 4 K for typical "
           "diffusers).",
           Numerowany}}},
        {"reheat after the coil",
         "analiza system lato chlodnica zyski q=10 mw=2 nawiew v=3000 pomieszczenie t=24 rh=50",
         {{"REHEAT COIL (humidity control): the system DOES include reheat after the cooling coil.", Numerowany},
          {"HINT (humidity control)", Brak}}},
        {"sensible-only recovery in humid air",
         "analiza system lato zewnetrze t=32 rh=60 odzysk=70 chlodnica t=14 nawiew v=3000 pomieszczenie t=24",
         {{"HINT (MOISTURE recovery): the recovery counts sensible heat only (odzysk=70).", Numerowany},
          {"of moisture out of the supply - less dehumidification on the coil) at an assumed moisture effectiveness "
           "of 70%. Try: \"odzysk=70/70\".",
           Wewnatrz}}},
        {"sub-zero coil wall",
         "analiza system lato chlodnica tsc=-5 zyski q=10 mw=2 pomieszczenie t=24 rh=50",
         {{"FROST NOTE: a coil with the ADP BELOW 0 C was condensing moisture", Numerowany}}},
        {"outlet below the coil wall",
         "analiza system lato chlodnica tsc=10 t=8 nawiew v=1000 pomieszczenie t=24",
         {{"PHYSICS NOTE - the declared inputs CONTRADICT each other:", Numerowany},
          {"- cooling coil \"CC\": requested outlet was COLDER than the ADP (coil surface) - physically impossible; "
           "outlet set just above the ADP.",
           Numerowany},
          {"OA -> CC -> RA", Wewnatrz}}},
        {"adsorption heat given in per cent",
         "analiza system lato osuszacz kads=20 x=6 chlodnica t=16 nawiew v=1000 pomieszczenie t=24",
         {{"Desiccant dehumidifier DH: using the GIVEN adsorption-heat coefficient kads=0,2 (model h2 = h1 + "
           "kads*2501*dX).",
           Numerowany}}},
        {"condensing dehumidifier",
         "analiza system lato osuszacz kond x=6 nawiew v=1000 pomieszczenie t=24",
         {{"kads=", Brak}}},
        {"deep condensing coil",
         "analiza system lato chlodnica tsc=3 t=6 nawiew v=1000 pomieszczenie t=24",
         {{"INFO - corrections applied in the calculation:", Numerowany},
          {"- cooling coil \"CC\": DEEP condensing dehumidification assumed - outlet 5,43 g/kg (below 6.5 g/kg), "
           "outlet "
           "dew point 5,1 C, required ADP about 3 C, coolant supply about -0,5 C.",
           Numerowany}}},
    };
    for (const PrzypadekKomendy& p : przypadki) {
        // The row's name is attached to any failure below, since the rows share the same assertion
        // lines.
        SCOPED_TRACE(p.nazwa);
        // The analysis keeps its results in globals, so they are cleared between rows. The
        // language is chosen again after the reset because the expected texts are English.
        WyczyscStanAnalizy();
        Polski(false);
        const QStringList akapity = Akapity(p.komenda);
        // An empty answer ends the whole test here, and the remaining rows are not run. The checks
        // below use EXPECT instead, so that one run reports all the misplaced texts of a row.
        ASSERT_FALSE(akapity.isEmpty());
        for (const Oczekiwany& o : p.teksty)
            EXPECT_TRUE(Stoi(akapity, o));
    }
}

// The layout keeps the coil that broke its wall, and the block list puts the
// reheat hint right after the coil; the stored warnings hold the Polish items.
TEST_F(AnswerNotesTest, HintBlocksAndStoredWarnings)
{
    // This is the command of the "given SHR against the gains" row. That row checks the sentence
    // in the answer; here the same hint is checked in the data behind the drawing.
    Akapity("analiza system lato chlodnica zyski q=10 mw=2 shr=0.5 pomieszczenie t=24 rh=50");
    QStringList bloki;
    // Blocks are numbered from 1, so the loop includes IleBlokowSchematu itself. Label and kind
    // are joined into one string so that a single comparison covers the order, the names and the
    // kinds.
    for (int i = 1; i <= IleBlokowSchematu; ++i)
        bloki << BlokiSchematu[i].str() + u':' + QString::number(RodzajeBlokowSchematu[i]);
    // The command names no second heater. "HC?" is a suggested block, with its own kind 10, and it
    // has to stand between the coil and the room.
    EXPECT_EQ(bloki, QStringList({"OA:0", "CC:3", "HC?:10", "RA:9"}));
    EXPECT_EQ(PodpowiedzNagrzewnicyPo, QStringLiteral("CC"));
    // The stored power must agree with the 5,71 kW printed in the note; the tolerance covers that
    // rounding.
    EXPECT_NEAR(MocPodpowiedzianejNagrzewnicy, 5.71, 0.01);

    WyczyscStanAnalizy();
    Polski(false);
    // With the airflow given as 3000 m3/h the system already includes a reheat coil, so nothing is
    // left to suggest. Both hint fields must then be empty, with no trace of the command before.
    Akapity("analiza system lato chlodnica zyski q=10 mw=2 nawiew v=3000 pomieszczenie t=24 rh=50");
    EXPECT_EQ(MocPodpowiedzianejNagrzewnicy, 0);
    EXPECT_TRUE(PodpowiedzNagrzewnicyPo.isEmpty());

    WyczyscStanAnalizy();
    Polski(false);
    // The requested outlet of 8 C lies below the 10 C coil wall, which is the contradiction the
    // warning describes.
    Akapity("analiza system lato chlodnica tsc=10 t=8 nawiew v=1000 pomieszczenie t=24");
    const QString pl = QStringLiteral(
        "- chlodnica \"CC\": zadany wylot byl ZIMNIEJSZY niz ADP (temperatura scianki) - "
        "fizycznie niemozliwe; przyjeto wylot tuz nad ADP.");
    // The stored warning is Polish although the language is English here. The English wording seen
    // in the command table belongs to the answer, so code that reads these fields must expect
    // Polish text.
    EXPECT_EQ(OstrzezeniaAnalizy, pl);
    // The same text must also reach the record of the last analysis, not just the running list.
    EXPECT_EQ(WynikOstatniejAnalizy.OstrzezeniaFizyki, pl);

    WyczyscStanAnalizy();
    Akapity("analiza system lato chlodnica tsc=3 t=6 nawiew v=1000 pomieszczenie t=24");
    // The "INFO: " prefix separates a correction from a contradiction, whose stored text above has
    // no prefix. In the answers the first stands under the "INFO" heading and the second under
    // "PHYSICS NOTE". The language is not set after this last reset because the stored text is
    // Polish in either case.
    EXPECT_TRUE(OstrzezeniaAnalizy.startsWith(QStringLiteral("INFO: - chlodnica \"CC\": zalozono GLEBOKIE")));
}

// ---- solved systems built by hand ----

// A solved system: the outdoor air, the room at rhPom [%] and the command
// naming the room's requested RH; sections follow, the supply is the last outlet.
struct Uklad {
    // The advice functions take this context directly, so a test fills in what they read and no
    // solver runs.
    TKontekstAnalizy k;
    // Moisture comes in g/kg and humidity in per cent, for readable rows; both are converted
    // below. rhPom is the humidity the room ends up with, while the one asked for appears in the
    // command text, and the gap between the two is what several notes react to.
    Uklad(bool lato, double tZew, double xZewGkg, double tPom, double rhPom, const char* pomieszczenie)
    {
        const double p = CisnienieBarometryczne;
        k.Lato = lato;
        // The request is kept as command text, so "rh=50" in the argument plays the part of what
        // the user typed.
        k.KomendaPelna = QStringLiteral("analiza system ") + QString::fromLatin1(pomieszczenie);
        k.TZew = tZew;
        // The context holds moisture in kg/kg, so 12 g/kg is stored as 0.012. It is set before the
        // density, which is computed from it.
        k.XZew = xZewGkg / 1000;
        k.GestoscZew = gestosc(k.XZew, tZew, p);
        k.TPom = tPom;
        k.RhPomieszczenia = rhPom / 100;
        // The room's moisture follows from its temperature and humidity: 24 C at 50% gives about
        // 9.27 g/kg, and 20 C at 40% about 5.78 g/kg. Enthalpy and density use this value, so it
        // has to come before them.
        k.XPom = wilgoc_x(k.RhPomieszczenia, cisnienie_nasycenia(tPom), p);
        k.HPom = entalpia_hx(k.XPom, tPom);
        k.GestoscPom = gestosc(k.XPom, tPom, p);
        // Supply, intake and exhaust start out balanced. A row that needs less exhaust or a
        // partial intake overrides the field after construction.
        k.VNawiew = k.VCzerpni = k.VWywiew = 1000;
        k.GestoscNawiewu = 1.2;
        // This is the limit in K that the comfort note compares the supply with, the same 12 K
        // that the warm-supply command reports.
        k.DtNawiewuMax = 12;
    }
    // Sections must be added in the order the air passes them. The returned reference points into
    // this object's own section array, so a row can set a parameter at once, as in
    // Sekcja(...)[Par::TSc] = 12.
    TSekcjaAnalizy& Sekcja(int rodzaj, const char* etykieta, double t, double xGkg)
    {
        // The counter is raised before use, so sections are numbered from 1. SekcjaCeluRH = 1 in a
        // row below therefore means the first section added.
        TSekcjaAnalizy& s = k.Sekcje[++k.IleSekcji];
        s.Rodzaj = rodzaj;
        s.Etykieta = QString::fromLatin1(etykieta);
        // Each call overwrites the supply state, so after the last one it equals the outlet of the
        // last section. Before the first call no supply state has been set.
        s.TWylotu = k.TNawiewu = t;
        s.XWylotu = k.XNawiewu = xGkg / 1000;
        UstawObecnoscRodzaju(rodzaj, false, k);
        return s;
    }
};

// A row names one advice function, so its text is checked without the notes that other functions
// would add to a full answer.
struct PrzypadekUkladu {
    const char* nazwa;
    // A builder rather than a ready system: the context is created when the row runs and is not
    // shared between rows.
    std::function<Uklad()> uklad;
    void (*porada)(TKontekstAnalizy&, QString&);
    const char* poczatek;  // the note's opening: "\r\n" numbers it, " " keeps it in the paragraph before; "": no note
    // These may stand anywhere in the output and in any order; just the opening is tied to a
    // position.
    std::vector<const char*> zawiera;
    // Besides forbidding other notes, this can check the layout: "\r\n" here, in the humidifier
    // row, proves that the whole note stays in one paragraph.
    std::vector<const char*> brak;
};

TEST_F(AnswerNotesTest, AdvisoriesOnSolvedSystems)
{
    // Several rows sit just inside a tolerance. A room at 52% against a requested 50% gives no
    // note, nor does recovery between 20 and 20.05 C. Densities of 1.2 and 1.204 bring no remark
    // on density. A heater going from 15 to 15.1 C counts as changing nothing, while the next one,
    // from 15.1 to 20 C, does not. In the fresh-air row the intake fits the recirculation: 1000 *
    // (1 - 0.4) = 600 m3/h.
    const PrzypadekUkladu przypadki[] = {
        {"too dry without a humidifier",
         [] {
             Uklad u(false, -20, 0.6, 20, 35, "pomieszczenie t=20 rh=50");
             u.Sekcja(kNagrzewnica, "HC", 22, 0.6);
             return u;
         },
         PoradyWilgotnosciPomieszczenia,
         " (note: room RH",
         {" WARNING: to reach the requested room RH the system needs a HUMIDIFIER (e.g. \"nawilzacz para\") - drawn "
          "without humidification."},
         {"\r\n"}},
        {"coil holding the RH with too warm a wall",
         [] {
             Uklad u(true, 32, 12, 24, 60, "pomieszczenie t=24 rh=50");
             u.Sekcja(kChlodnica, "CC", 16, 11)[Par::TSc] = 12;
             u.k.CelRHChlodnica = true;
             u.k.SekcjaCeluRH = 1;
             return u;
         },
         PoradyWilgotnosciPomieszczenia,
         " (note: room RH",
         {"\r\nWARNING: with ADP = 12 C a condensing coil cannot dry the air below about ",
          "e.g.: \"chlodnica t=10 osuszacz x=<required g/kg> chlodnica t=<supply t>\""},
         {}},
        {"humidifier rh meant for the room",
         [] {
             Uklad u(false, -20, 0.6, 20, 50, "pomieszczenie t=20 rh=40");
             u.Sekcja(kNagrzewnica, "HC", 30, 0.6);
             u.Sekcja(kNawilzacz, "HU", 22, 7.3)[Par::Rh] = 90;
             return u;
         },
         PoradyNawilzaniaIOsuszania,
         "\r\nNOTE - rh on the HUMIDIFIER is not the room RH: \"rh=90\"",
         {" (here, at 22 C, that is X=7,30 g/kg), while in the room (20 C) the same moisture is only 50% RH.",
          "write \"nawilzacz para rhpom=40\" - it will iterate it."},
         {"ENERGY"}},
        {"frosting coil after the desiccant",
         [] {
             Uklad u(true, 30, 5, 24, 30, "pomieszczenie t=24 rh=45");
             u.Sekcja(kOsuszacz, "DH", 40, 2);
             u.Sekcja(kChlodnica, "CC", 15, 2)[Par::TSc] = 0.5;
             return u;
         },
         PoradyNawilzaniaIOsuszania,
         "\r\nOVER-DRYING: the desiccant dehumidifier dries TOO DEEP - holding 45% RH",
         {"drying would fall WET onto coil \"CC\" with a 0,5 C wall", "Write \"osuszacz rhpom=45\""},
         {}},
        {"coil without a wall pins the supply",
         [] {
             Uklad u(true, 30, 10, 24, 30, "pomieszczenie t=24 rh=45");
             u.Sekcja(kOsuszacz, "DH", 40, 3);
             u.Sekcja(kChlodnica, "CC", 15, 2);
             return u;
         },
         PoradyNawilzaniaIOsuszania,
         "\r\nOVER-DRYING: the dehumidifier setting is not the problem - the cooling coil \"CC\" placed AFTER it pins "
         "the supply X (about 2,00 g/kg), while holding 45% RH",
         {"(e.g. give it \"rhpom=45\") - changing the dehumidifier setting alone will NOT help."},
         {}},
        {"drying deeper than the supply needs",
         [] {
             Uklad u(true, 30, 10, 24, 30, "pomieszczenie t=24 rh=45");
             u.Sekcja(kOsuszacz, "DH", 40, 3);
             u.Sekcja(kNagrzewnica, "HC", 45, 3);
             return u;
         },
         PoradyNawilzaniaIOsuszania,
         "\r\nOVER-DRYING: the air is dried to X=3,00 g/kg, while to hold 24 C / 45% RH",
         {"Instead of adding a humidifier write \"osuszacz rhpom=45\" instead of \"osuszacz x=3,0\""},
         {"DEHUMIDIFIER itself"}},
        {"winter moisture held by the gains",
         [] {
             Uklad u(false, -20, 0.6, 20, 40, "pomieszczenie t=20 rh=40");
             u.Sekcja(kNagrzewnica, "HC", 30, 0.6);
             u.k.ZyskiPodane = true;
             u.k.QZyski = -3;
             u.k.MwZyski = 5;
             return u;
         },
         PodpowiedziChlodnicyIKomfortu,
         "\r\nHINT (humidity control, winter): the system reaches the room t/RH WITHOUT "
         "humidification - the moisture is covered by the MOISTURE GAINS (5,00 kg/h)",
         {"must carry the room X = 5,78 g/kg, while without humidification it carries 0,60 g/kg.",
          "marked as an empty \"HU?\" block"},
         {"COMFORT"}},
        {"room RH within 3 points of the request",
         [] {
             Uklad u(true, 32, 12, 24, 52, "pomieszczenie t=24 rh=50");
             u.Sekcja(kChlodnica, "CC", 14, 9);
             return u;
         },
         PoradyWilgotnosciPomieszczenia, "", {}, {" "}},
        {"recovery between equal temperatures",
         [] {
             Uklad u(false, 20, 6, 20, 40, "pomieszczenie t=20");
             u.Sekcja(kOdzysk, "HR", 20, 6);
             u.k.MaOdzysk = true;
             u.k.EtaOdzyskuUkladu = 0.75;
             u.k.VWyrzutu = 500;
             u.k.TWywiewuPrzedOdzyskiem = 20.05;
             u.k.XWywiewuPrzedOdzyskiem = 0.006;
             return u;
         },
         NotyNadmiaruIOdzysku, "", {}, {"RECOVERY"}},
        {"fresh air at equal densities",
         [] {
             Uklad u(false, 20, 6, 20, 40, "pomieszczenie t=20");
             u.Sekcja(kMieszanie, "MA", 20, 6);
             u.k.VSwieze = 500;
             u.k.VCzerpni = 600;
             u.k.Recyrkulacja = 0.4;
             u.k.GestoscPom = 1.2;
             u.k.GestoscZew = 1.204;
             return u;
         },
         PoradyTemperaturyIStrumienia,
         "\r\nFresh air (intake): 600 m3/h (required minimum 500) - the mixing ratio was ITERATED: 40%.", {},
         {"DENSITY", "CANNOT"}},
        {"heater that changes nothing",
         [] {
             Uklad u(false, 15, 5, 20, 40, "pomieszczenie t=20");
             u.Sekcja(kNagrzewnica, "HC", 15.1, 5);
             u.Sekcja(kNagrzewnica, "HC2", 20, 5);
             return u;
         },
         NotyKorektISekcjiBezczynnych,
         "\r\nNOTE: this process contains sections that change NOTHING - they were SKIPPED on the chart and diagram; "
         "they can be removed from the system:\r\n- heater \"HC\": no temperature change (inlet = outlet).",
         {},
         {"HC2"}},
    };
    for (const PrzypadekUkladu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Uklad u = p.uklad();
        // A hand-built system has no idle flags yet, so they are worked out here from the finished
        // outlets; the note on sections that change nothing depends on them. The index starts at
        // 1, like the sections.
        for (int i = 1; i <= u.k.IleSekcji; ++i)
            u.k.SekcjaBezczynna[i] = SekcjaBezczynnaPoRozwiazaniu(u.k, i);
        // The hints are kept in a global outside the context, so they must be evaluated for this
        // system before the advice function runs. Otherwise the winter humidity row would be
        // judged on the hints of an earlier row.
        PodpowiedziUkladu = OcenPodpowiedzi(u.k);
        // Reset so that no rotor estimate carries over from an earlier command or row.
        SzacunekRotora = {};
        QString odp;
        p.porada(u.k, odp);
        // A row with an empty opening expects no output at all. It needs its own branch because
        // startsWith with an empty string is true for any text and would hide an unwanted note.
        if (*p.poczatek)
            EXPECT_TRUE(odp.startsWith(QString::fromLatin1(p.poczatek))) << odp.toStdString();
        else
            EXPECT_TRUE(odp.isEmpty()) << odp.toStdString();
        for (const char* z : p.zawiera)
            EXPECT_TRUE(odp.contains(QString::fromLatin1(z))) << odp.toStdString() << "\nlacks: " << z;
        // For a row that expects no note this adds nothing to the check above; it matters where a
        // note is present but must leave something out.
        for (const char* b : p.brak)
            EXPECT_FALSE(odp.contains(QString::fromLatin1(b))) << odp.toStdString() << "\nholds: " << b;
    }
}

// The Polish answer carries the Polish piece of each pair.
TEST_F(AnswerNotesTest, PolishPieces)
{
    Polski(true);
    // The note is expected in the header paragraph, hence first(). Below, endsWith also proves
    // that nothing is added after it.
    const QString fan =
        Akapity("analiza system zima wentylator dt=1.5 nagrzewnica t=22 nawiew v=1000 pomieszczenie t=20").first();
    EXPECT_TRUE(fan.endsWith(QStringLiteral("Wentylator \"SF\": przyrost +1,5 K."))) << fan.toStdString();
    // The reset is followed by choosing the language again, here Polish, as the table test does
    // with English.
    WyczyscStanAnalizy();
    Polski(true);
    const QStringList kads =
        Akapity("analiza system lato osuszacz kads=20 x=6 chlodnica t=16 nawiew v=1000 pomieszczenie t=24");
    // On a list of strings contains() compares whole elements, so the complete paragraph must
    // match, including its number "1) ". The input kads=20 is read as per cent and shows up as
    // 0,2.
    EXPECT_TRUE(kads.contains(QStringLiteral("1) Osuszacz sorpcyjny DH: przyjeto ZADANY wspolczynnik ciepla adsorpcji "
                                             "kads=0,2 (model h2 = h1 + kads*2501*dX).")))
        << kads.join(u'|').toStdString();
}

// The winter humidifier hint puts "HU?" before the room with the capacity the
// supply lacks; the comfort note writes its differences in the selected units.
TEST_F(AnswerNotesTest, WinterHintBlockAndComfortInIP)
{
    // The same system as the "winter moisture held by the gains" row. There the text is checked,
    // here the drawn block and the stored capacity.
    Uklad u(false, -20, 0.6, 20, 40, "pomieszczenie t=20 rh=40");
    u.Sekcja(kNagrzewnica, "HC", 30, 0.6);
    u.k.ZyskiPodane = true;
    u.k.QZyski = -3;
    u.k.MwZyski = 5;
    // Drawing evaluates the hints itself, so this test does not call OcenPodpowiedzi first as the
    // table test does.
    RysujAnalizowanyUklad(u.k);
    // Without the hint the block checked below would not exist, so the test stops here.
    ASSERT_TRUE(PodpowiedziUkladu.Nawilzanie);
    // The capacity is the air mass flow times the moisture the supply lacks: about 5.78 - 0.60 =
    // 5.18 g/kg. The supply value is written as 0.0006 because the context holds kg/kg.
    EXPECT_NEAR(PodpowiedziUkladu.Whu, ObliczStrumienMasyPowietrza(u.k) * (u.k.XPom - 0.0006), 1e-9);
    // Outdoor air, heater, suggested humidifier and room make four, which puts "HU?" at index 3,
    // between the heater and the room.
    EXPECT_EQ(IleBlokowSchematu, 4);
    EXPECT_EQ(BlokiSchematu[3].str(), QStringLiteral("HU?"));
    EXPECT_EQ(RodzajeBlokowSchematu[3], kBlokNawilzaczPodpowiedz);
    EXPECT_EQ(PodpowiedzNawilzaczaPo, QStringLiteral("HC"));

    // The supply at 40 C is 20 K warmer than the room, above the 12 K limit set by the
    // constructor.
    Uklad c(false, -20, 0.6, 20, 10, "pomieszczenie t=20");
    c.Sekcja(kNagrzewnica, "HC", 40, 0.6);
    // The units are switched just around the call: the system above is filled in SI, and the
    // setting is global, so it is put back before the checks to keep later tests in SI.
    IP(true);
    QString odp;
    PodpowiedziChlodnicyIKomfortu(c.k, odp);
    IP(false);
    // Temperature differences are scaled by 1.8 without the offset of 32: 20 K becomes 36 F and
    // the limit of 12 K becomes 21.6 F.
    EXPECT_TRUE(
        odp.startsWith(QStringLiteral("\r\nCOMFORT NOTE (heating): the supply air is 36 F warmer than the room - "
                                      "above the applied limit of 21,6 F.")))
        << odp.toStdString();
    // The recommended 8 K for ceiling supply is converted in the same way: 8 * 1.8 = 14.4 F.
    EXPECT_TRUE(odp.contains(QStringLiteral("recommends <= 14,4 F with CEILING supply")));
}

}  // namespace
