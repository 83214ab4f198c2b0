// The last steps before the solve: the chain log, the room type's supply
// temperature band and "dtnaw=", the section that holds the room RH target,
// the section that meets the gains at an imposed airflow, the progress message
// and the thinking animation.
#include "analysis/analyzer.h"

#include "analysis_fixture.h"

#include <cmath>

using namespace analysis;

namespace {

using SolveModeTest = AnalysisTest;

// A command that passes its checks, sized from the gains, with a word added.
QString Z(const char* slowa)
{
    // The added words land before the first section word, so they belong to no section's clause.
    // An empty argument just leaves two spaces in a row.
    return QStringLiteral("analiza system lato %1 chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie t=24")
        .arg(QString::fromLatin1(slowa));
}

TEST_F(SolveModeTest, RoomTypeBand)
{
    // The wanted band is in kelvins; an empty klasa means that no room type is reported.
    struct Row {
        const char* slowa;
        double min;
        double max;
        const char* klasa;
    };
    // A readable "dtnaw=" pulls both ends of the band to one value, held within 2 to 25: 1 becomes
    // 2 and 40 becomes 25. It also overrides a room type, so "biuro dtnaw=6.5" reports no class.
    // Text that is no number gives 12 for both ends, and so does a negative value: -5 is not
    // raised to 2.
    const Row rows[] = {
        {"", 8, 12, ""},
        {"biuro", 8, 10, "biuro / sala konferencyjna"},
        {"basen szpital", 6, 8, "szpital / sala operacyjna"},  // the hospital row comes first
        {"basen", 6, 8, "basen"},
        {"kino", 7, 9, "teatr / kino / sala widowiskowa"},
        {"displacement", 2, 4, "wentylacja wyporowa"},
        {"server room", 12, 16, "serwerownia"},
        {"magazyn", 12, 16, "hala przemyslowa / magazyn"},
        {"wentylatory biuro dp=300", 8, 12, ""},  // a consumed clause is no longer searched
        {"biuro dtnaw=6.5", 6.5, 6.5, ""},
        {"dtnaw=6,5", 6.5, 6.5, ""},
        {"dtnaw=1", 2, 2, ""},
        {"dtnaw=40", 25, 25, ""},
        {"dtnaw=abc", 12, 12, ""},
        {"dtnaw=-5", 12, 12, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slowa);
        const TKontekstAnalizy k = Czytaj(Z(r.slowa));
        EXPECT_DOUBLE_EQ(k.DtNawiewuMin, r.min);
        EXPECT_DOUBLE_EQ(k.DtNawiewuMax, r.max);
        EXPECT_EQ(k.KlasaPomieszczenia, QString::fromLatin1(r.klasa));
    }
}

TEST_F(SolveModeTest, SolverStateStartsFresh)
{
    const TKontekstAnalizy k = Czytaj(Z(""));
    EXPECT_FALSE(k.Solver.CelRHScianka);
    EXPECT_DOUBLE_EQ(k.Solver.DolnaScianka, 3);
    EXPECT_DOUBLE_EQ(k.Solver.GornaScianka, 18);
    // NaN stands for "no value yet" here; it needs isnan because it equals nothing, itself
    // included.
    EXPECT_TRUE(std::isnan(k.Solver.RhPierwszegoObiegu));
}

TEST_F(SolveModeTest, ChainLog)
{
    // Keeps just the entries logged under the chain's tag. As the whole list is compared
    // afterwards, a second chain line from the same command would fail the test as well.
    auto Log = [] {
        QStringList r;
        for (const auto& e : assistant::LogAsystenta())
            if (e.first == QStringLiteral("ANALIZA-SEKCJE"))
                r << e.second;
        return r;
    };
    Czytaj(QStringLiteral("analiza system lato chlodnica tsc=8 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24"));
    // The number before the bracket tells the kind of section, not its place: the coil comes first
    // in the chain and still prints 3. A section without parameters keeps its empty brackets.
    EXPECT_EQ(Log(), QStringList{QStringLiteral("3[tsc=8] 4[]")});

    // Without this the line of the first command would still be in the log, and the list below
    // would hold two entries.
    assistant::WyczyscSesje();
    Czytaj(QStringLiteral("analiza system lato chlodnica t=12.346 rh=95.06 bf=0.1 q=3 nawilzacz x=6.5 mw=2 "
                          "zyski q=10 mw=1 pomieszczenie t=24"));
    // Values are rounded and written with a decimal comma: 12.346 becomes 12,35 and 95.06 becomes
    // 95,1. The parameters follow a fixed order, not the typed one: the humidifier was given x
    // before mw, but mw is printed first.
    EXPECT_EQ(Log(), QStringList{QStringLiteral("3[t=12,35 rh=95,1 bf=0,1 q=3] 5[mw=2 x=6,5]")});
}

TEST_F(SolveModeTest, SectionHoldingTheRoomRh)
{
    // Each row runs one command and then its own check. The optional last field, true, goes with
    // the row whose check expects English text; the others run in Polish.
    RunCases({
        {"humidifier beats the coil",
         "analiza system lato chlodnica rhpom=55 nawilzacz rhpom=45 zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.CelRHWilgotnosc);
             EXPECT_FALSE(k.CelRHChlodnica);
             EXPECT_DOUBLE_EQ(k.CelRH, 45);
             // Sections are numbered from 1, so 2 is the humidifier behind the coil. The target
             // must come from it too: 45, not the coil's 55.
             EXPECT_EQ(k.SekcjaCeluRH, 2);
         }},
        {"the last of a group wins",
         "analiza system lato chlodnica rhpom=55 chlodnica rhpom=50 zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.CelRHChlodnica);
             EXPECT_DOUBLE_EQ(k.CelRH, 50);
             // Both sections are coils, so the kind cannot decide; the later one supplies both the
             // position and the 50 %.
             EXPECT_EQ(k.SekcjaCeluRH, 2);
         }},
        {"dehumidifier with a target x and no share: the share is searched",
         "analiza system lato osuszacz x=6 rhpom=50 zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // The outlet moisture x=6 is fixed by the command, which leaves the share of treated
             // air as the free setting.
             EXPECT_TRUE(k.CelRHUdzialOsuszacza);
             EXPECT_FALSE(k.CelRHWilgotnosc);
             EXPECT_EQ(k.SekcjaCeluRH, 1);
             EXPECT_DOUBLE_EQ(k.CelRH, 50);
         }},
        {"dehumidifier with a share: its moisture is searched",
         "analiza system lato osuszacz x=6 udzial=50 rhpom=50 zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // With the share given as well, nothing else is left to vary, so x becomes the
             // searched setting even though the command states it.
             EXPECT_TRUE(k.CelRHWilgotnosc);
             EXPECT_FALSE(k.CelRHUdzialOsuszacza);
         }},
        {"mixing box holds the target, no section position",
         "analiza system lato odzysk mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.CelRHMieszanie);
             // The mixing box is not among the numbered sections, so 0 marks a target without a
             // section.
             EXPECT_EQ(k.SekcjaCeluRH, 0);
             EXPECT_DOUBLE_EQ(k.CelRH, 50);
             // The mixing degree is searched here, so the note about a mixing box without a degree
             // must stay away. The run is in Polish, hence the Polish word.
             EXPECT_FALSE(k.UwagiAnalizy.contains(QStringLiteral("MIESZANIE")));
         }},
        {"an RH mode ends the free room humidity",
         "analiza system lato chlodnica rhpom=50 pomieszczenie t=24 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.CelRHChlodnica);
             // The command gives no room RH, which would leave it free; the coil's target of 50 %
             // now fixes it.
             EXPECT_FALSE(k.RhPomSwobodna);
         }},
        {"bare mixing box without a fresh-air minimum: a note",
         "analiza system lato odzysk mieszanie nagrzewnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // The full text is compared, so a change in the wording of the note has to be made
             // here too.
             EXPECT_TRUE(HasNote(k, QStringLiteral(
                 "MIXING NOTE: a mixing box with NO degree (bare mieszanie) and no fresh-air minimum (swieze=) yields "
                 "0% recirculation - the whole supply is fresh air and the heater works right after the recovery. "
                 "Give mieszanie=<%>, swieze=<m3/h> (degree solved iteratively) or mieszanie rhpom=<%> (degree "
                 "solved for the room RH).")));
         },
         true},
        {"a fresh-air minimum: no mixing note",
         "analiza system lato odzysk mieszanie nagrzewnica swieze=500 zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) { EXPECT_FALSE(k.UwagiAnalizy.contains(QStringLiteral("MIESZANIE"))); }},
    });
}

TEST_F(SolveModeTest, SupplyTemperatureFromTheGains)
{
    RunCases({
        {"gains with only a recovery: a cooling coil is appended",
         "analiza system lato odzysk zyski q=12 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             // Must hold before Sekcje[2] is read: the recovery is section 1 and the added coil
             // section 2. A failed ASSERT leaves just this lambda.
             ASSERT_EQ(k.IleSekcji, 2);
             EXPECT_EQ(k.Sekcje[2].Rodzaj, kChlodnica);
             EXPECT_EQ(k.Sekcje[2].Etykieta, QStringLiteral("CC"));
             EXPECT_EQ(k.Sekcje[2].KodPrzemiany, QStringLiteral("CHLODZENIE"));
             EXPECT_TRUE(k.MaChlodnice);
             EXPECT_TRUE(k.TNawiewuZBilansu);
             // The search has to work on the section that was just appended, since the recovery
             // has no outlet temperature to set.
             EXPECT_EQ(k.SekcjaTNawiewu, 2);
             EXPECT_DOUBLE_EQ(k.Solver.TNawiewuCel, 29);
             EXPECT_TRUE(HasNote(k, QStringLiteral(
                 "The system had no cooling coil but heat GAINS (12 kW) were given at the stated airflow - something "
                 "must remove them. I added a COOLING coil \"CC\" and sized its temperature from the balance so the "
                 "supply air removes the gains at the given room temperature.")));
         },
         true},
        {"losses with only a recovery: a heater is appended",
         "analiza system zima odzysk zyski q=-8 mw=0 pomieszczenie t=20 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             // The mirror case: q=-8 is a loss, so a heater is appended instead of a coil.
             ASSERT_EQ(k.IleSekcji, 2);
             EXPECT_EQ(k.Sekcje[2].Etykieta, QStringLiteral("HC"));
             EXPECT_EQ(k.SekcjaTNawiewu, 2);
             // The loss is shown without its sign: q=-8 reads as 8 kW in the note.
             EXPECT_TRUE(HasNote(k, QStringLiteral(
                 "Uklad nie mial sekcji grzejacej, a zadano STRATY ciepla (8 kW) przy podanym strumieniu - trzeba je "
                 "czyms pokryc. Dodalem NAGRZEWNICE \"HC\" i dobralem jej temperature z bilansu, tak aby nawiew "
                 "pokryl straty przy zadanej temperaturze pomieszczenia.")));
         }},
        {"small gains: nothing added",
         "analiza system lato odzysk zyski q=0.03 mw=0 pomieszczenie t=24 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             // A gain of 0.03 kW is too small to call for a section, so the chain keeps its
             // recovery alone and the supply temperature is not searched.
             EXPECT_EQ(k.IleSekcji, 1);
             EXPECT_FALSE(k.TNawiewuZBilansu);
         }},
        {"gains with a coil that has its outlet: nothing added, no mode",
         "analiza system lato chlodnica t=14 zyski q=12 mw=1 pomieszczenie t=24 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             EXPECT_EQ(k.IleSekcji, 1);
             // The coil's outlet is fixed at 14 C, so there is no free temperature that the
             // balance could set.
             EXPECT_FALSE(k.TNawiewuZBilansu);
         }},
        {"two free heaters: the last one",
         "analiza system zima nagrzewnica nagrzewnica zyski q=-5 mw=0 pomieszczenie t=20 nawiew v=2000",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.TNawiewuZBilansu);
             // Both heaters lack an outlet temperature; the one further down the chain is taken.
             EXPECT_EQ(k.SekcjaTNawiewu, 2);
         }},
        {"a free coil at the back counts too",
         "analiza system lato nagrzewnica chlodnica zyski q=5 mw=0 pomieszczenie t=24 nawiew v=2000",
         [](const TKontekstAnalizy& k) { EXPECT_EQ(k.SekcjaTNawiewu, 2); }},
        {"a sized airflow has no such section",
         "analiza system lato nagrzewnica zyski q=5 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) { EXPECT_FALSE(k.TNawiewuZBilansu); }},
    });
}

TEST_F(SolveModeTest, ProgressMessageAndThinkingAnimation)
{
    // The message and the animation are separate expectations, as the rows hold cases with one but
    // not the other.
    struct Row {
        const char* komenda;
        const char* komunikat;  // nullptr: none
        bool animacja;
    };
    // The first four rows search a setting for the room RH and want both message and animation.
    // Sizing the supply temperature brings a message without animation. The next three leave part
    // of the room state open, its temperature twice and its humidity once, and animate silently.
    // The last one, a sized airflow with a known room temperature, wants neither.
    const Row rows[] = {
        {"analiza system lato nawilzacz rhpom=45 zyski q=10 mw=1 pomieszczenie t=24",
         "This analysis is harder - I iterate the humidification / dehumidification so the room reaches the target "
         "RH. It will take a moment...",
         true},
        {"analiza system lato chlodnica rhpom=50 zyski q=10 mw=1 pomieszczenie t=24",
         "This analysis is harder - I iterate the cooling-coil temperature so the room reaches the target RH. It will "
         "take a moment...",
         true},
        {"analiza system lato mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24",
         "This analysis is harder - I iterate the MIXING DEGREE so the room reaches the requested RH. This will take "
         "a moment...",
         true},
        {"analiza system lato osuszacz x=6 rhpom=50 zyski q=10 mw=1 pomieszczenie t=24",
         "This analysis is harder - I iterate the SHARE of air passing the dehumidifier (rest bypasses) so the room "
         "reaches the target RH. It will take a moment...",
         true},
        {"analiza system zima nagrzewnica zyski q=-5 mw=0 pomieszczenie t=20 nawiew v=2000",
         "Sizing the supply temperature from the heat gains/losses at the given airflow - it will take a moment...",
         false},
        {"analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie rh=50 nawiew v=3000", nullptr, true},
        {"analiza system lato chlodnica tsc=8 pomieszczenie rh=50 shr=0.8 nawiew v=3000", nullptr, true},
        {"analiza system lato chlodnica tsc=8 t=12 pomieszczenie t=25 nawiew v=3000", nullptr, true},
        {"analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie t=24", nullptr, false},
    };
    // The expected messages and the "System analysis" heading are English, so the language is
    // switched before any row runs.
    Polski(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.komenda);
        // Both resets are needed for every row: old answers would upset the count below, and old
        // steps would make a row look animated when it is not.
        assistant::WyczyscSesje();
        assistant::WyczyscKrokiMyslenia();
        Czytaj(QString::fromLatin1(r.komenda));
        // The progress message, when there is one, comes before the answer.
        const QStringList& odpowiedzi = assistant::OdpowiedziAsystenta();
        // One answer is the analysis itself, the second the progress message. The ASSERT also
        // keeps first() and last() from being called on an empty list.
        ASSERT_EQ(odpowiedzi.size(), r.komunikat ? 2 : 1);
        if (r.komunikat) {
            EXPECT_EQ(odpowiedzi.first(), QString::fromLatin1(r.komunikat));
        }
        EXPECT_TRUE(odpowiedzi.last().startsWith(QStringLiteral("System analysis")));
        // Started by the inference (step 0); the search passes refresh it.
        const QList<int>& kroki = assistant::KrokiMyslenia();
        // The emptiness test comes first, so kroki[0] is read only when it exists. Comparing with
        // the row's flag checks both directions: an animation that starts where none is wanted
        // fails too.
        EXPECT_EQ(!kroki.isEmpty() && kroki[0] == 0, r.animacja);
    }
}

TEST_F(SolveModeTest, ProgressMessageInPolish)
{
    // The language is not switched in this test, so the answer comes in Polish.
    Czytaj(QStringLiteral("analiza system zima nagrzewnica zyski q=-5 mw=0 pomieszczenie t=20 nawiew v=2000"));
    // first() on an empty list is undefined behaviour, so the test must stop here when there is no
    // answer.
    ASSERT_FALSE(assistant::OdpowiedziAsystenta().isEmpty());
    EXPECT_EQ(assistant::OdpowiedziAsystenta().first(),
              QStringLiteral("Dobieram temperature nawiewu z bilansu zyskow/strat ciepla przy zadanym "
                             "strumieniu - chwile to potrwa..."));
}

}  // namespace
