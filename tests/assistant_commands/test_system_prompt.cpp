// The system prompt: the fixed text as the switches select it, the context of
// the chart in its exact formats, the unit alert, the lists added on their
// trigger words, and the batch runner's variant file.
#include "assistant_commands/prompt/system_prompt.h"

#include "assistant/learning/learned_examples.h"
#include "assistant/model_request.h"
#include "assistant/options.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "prompt_fixture.h"
#include "selftest/batch_mode.h"
#include "selftest/test_trace.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace assistant;

namespace {

// These text forms belong in the prompt when the tools are not offered as functions, and must be
// absent otherwise. The blank after "cmd=calc " keeps it from matching "cmd=calc_process".
const char* const kNarzedziaTekstem[] = {"cmd=add_point", "cmd=change_point", "cmd=calc ", "cmd=calc_process",
                                         "cmd=check", "cmd=remember", "cmd=forget", "cmd=delete_point",
                                         "cmd=add_process"};
// The counterpart of the list above: a sentence that the prompt contains just when the tools are
// offered as functions.
const char* const kZdanieNarzedzi =
    "POINTS, PROCESSES, CALCULATIONS, DESIGN AUDIT AND MEMORY are available as TOOLS (function calling):";

// Adds nothing to PromptChart; it gives these tests their suite name.
class SystemPrompt : public PromptChart {};

}  // namespace

// The labels come in the order of the search list, not of the text: "12 tons, 3 TR and 40 MBH"
// reports MBH first. A label found twice is given once, as with "400 CFM, 400 cfm". "F 20" and
// "20ft" show that a unit counts only with the right neighbours.
TEST(ForeignUnits, NeedlesInOrderEachLabelOnce)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"room 75F, 2000 cfm", "deg F, CFM"},
        {"5 ft above", "feet"},
        {"ft above the floor", "feet"},                       // blanks added at both ends
        {"supply 55°F and 68 o F", "deg F"},
        {"supply 55oF", "deg F"},
        {"F 20 and 20 F and 20ft", ""},                      // no digit right before, or a letter after
        {"temperature in Fahrenheit, 400 CFM, 400 cfm", "deg F, CFM"},
        {"12 tons, 3 TR and 40 MBH", "MBH, tons of refrigeration, TR (tons of refrigeration)"},
        {"wet bulb 18, 18 WB", "wet bulb (WB)"},
        {"temperatura mokrego termometru 18", "wet bulb (WB)"},
        {"500 sq ft room, 10 ft high", "square feet, feet"},
        {"60 l/s and 60 lps", "l/s"},
        {"0.5 in.wg, 29.9 inHg, 50 gr/lb, 2 lb/h, 80% sat", "gr/lb, lb/h, in.w.g., inHg, percentage saturation"},
        {"room 22 C, 50%", ""},
    };
    // The table is read as UTF-8 because one of its rows contains a degree sign.
    for (const auto& [tekst, lista] : przypadki)
        EXPECT_EQ(WykryjObceJednostki(QString::fromUtf8(tekst)), QString::fromUtf8(lista)) << tekst;
}

TEST_F(SystemPrompt, EmptyChartContext)
{
    // With nothing on the chart, points and processes still appear as "(none)", while the numbered
    // process list and the slope lines are left out altogether.
    EXPECT_EQ(CzescKontekstu(QStringLiteral("dodaj punkt"), false),
              QStringLiteral("\nExisting points: (none)  || PROCESSES: (none)  || PRESSURE=101325Pa  || UNITS=SI."));
}

TEST_F(SystemPrompt, PointsProcessesAndSlopeLines)
{
    TPunktWykresu& p = Wykres.Punkty[++IlePunktow];
    p.Nazwa = "P1";
    // The chart keeps RH as a fraction and x in kg/kg, so 0.5 prints as 50,0% and 0.00725 as 7,25
    // g/kg. The numbers in the prompt have a decimal comma.
    p.T = 20, p.RH = 0.5, p.X = 0.00725, p.H = 38.5, p.TM = 13.84, p.TR = 9.26;
    Wykres.Punkty[++IlePunktow] = p;
    Wykres.Punkty[IlePunktow].Nazwa = "P2";
    // The two processes differ in airflow: 1000.4 is rounded to V=1000 in both lists, while 0 is
    // dropped from the short list and printed as V=0 in the numbered one.
    Przemiana("grzanie", "P1", "P2", 1000.4);
    Przemiana("P2-P1", "P2", "P1", 0);
    TWspolczynnikKierunkowy& e = Wykres.Wspolczynniki[++IleWspolczynnikow];
    e.Nazwa = "E1", e.PunktPrzeciecia = "P1", e.Wartosc = 12345.6;
    CisnienieBarometryczne = 98765.4;
    const QString punkt = QStringLiteral("(t=20,0C, rh=50,0%, x=7,25g/kg, h=38,50kJ/kg, tm=13,8C, tr=9,3C)");
    // The exact layout is fixed here, down to the double blanks before "||" and the " | " after
    // the last entry. The slope 12345.6 is rounded to 12346 and the pressure 98765.4 to 98765.
    EXPECT_EQ(CzescKontekstu(QStringLiteral("x"), false),
              QStringLiteral("\nExisting points: P1 ") + punkt + QStringLiteral("; P2 ") + punkt +
                  QStringLiteral("  || PROCESSES: P1->P2 V=1000m3/h; P2->P1  || PRESSURE=98765Pa  || UNITS=SI."
                                 "\nExisting PROCESSES (nr: name, point1->point2, V m3/h): 1: grzanie, P1->P2, V=1000 | "
                                 "2: P2-P1, P2->P1, V=0 | "
                                 "\nExisting SHR/EPSILON LINES (name: point, eps kJ/kg): E1: P1, 12346 | "));

    // The stored values stay in SI and just the output is converted: 20 C gives 68,0F, 13.84 C
    // gives 56,9F, 9.26 C gives 48,7F, and 7,25 g/kg times 7 gives 50,75 gr/lb.
    core::InterfaceState::instance().setUnitSystem(1);
    const QString ip = CzescKontekstu(QStringLiteral("x"), false);
    EXPECT_TRUE(ip.contains(QStringLiteral("P1 (t=68,0F, rh=50,0%, x=50,75gr/lb, h=") +
                            numtext::FloatToStrFixed(I2H(38.5), 15, 2) + QStringLiteral("BTU/lb, tm=56,9F, tr=48,7F)")))
        << ip.toStdString();
    EXPECT_TRUE(ip.contains(QLatin1String("  || UNITS=IP.")));
}

TEST_F(SystemPrompt, NewAnalysisGetsOnlyTheOmittedInventorySentence)
{
    // The chart is given a point, a process and a computed analysis, so there is something of each
    // kind that could slip into the prompt. The full comparison below shows that none does.
    Punkt("A", 20, 0.007);
    Przemiana("P", "A", "A", 100);
    analysis::WynikOstatniejAnalizy.Jest = true;
    EXPECT_EQ(CzescKontekstu(QStringLiteral("analiza system lato"), true),
              QStringLiteral("\nExisting points: (chart inventory omitted - the user requests a NEW full system analysis; "
                             "build the command ONLY from the user message, never from old chart data)."));
    // The same chart without the new-analysis switch: the computed system is then described to the
    // model.
    EXPECT_TRUE(CzescKontekstu(QStringLiteral("dlaczego"), false).contains(QLatin1String("  || CURRENT SYSTEM AS COMPUTED")));
}

TEST_F(SystemPrompt, UnitAlertInSIOnly)
{
    const QString si = CzescKontekstu(QStringLiteral("room 75F, 2000 cfm"), false);
    // The alert has to stand before the chart's own data and name the units that were found in the
    // request.
    EXPECT_TRUE(si.startsWith(QLatin1String("\nUNIT ALERT: the user request uses units this program does NOT take: deg F, "
                                            "CFM. The chart is SI, so EVERY number you put into a command MUST be "
                                            "converted first (see CONVERSIONS above)")));
    // Together with the check of the start, this shows that the alert ends directly before the
    // list of points.
    EXPECT_TRUE(si.contains(QLatin1String("Convert, then state in \"odp\" what you converted and to what.\nExisting points: ")));
    // The same request on an IP chart: these units are what the program takes there, so an alert
    // to convert them would spoil correct numbers.
    core::InterfaceState::instance().setUnitSystem(1);
    EXPECT_FALSE(CzescKontekstu(QStringLiteral("room 75F, 2000 cfm"), false).contains(QLatin1String("UNIT ALERT")));
}

TEST_F(SystemPrompt, ListsOnTheirTriggerWords)
{
    // A name set while the program runs has to appear in the list, so the list cannot be a fixed
    // text.
    Strefy[2].Nazwa = "Moja strefa";
    // The numbers are bit sums: 3 asks for both lists, 2 for the comfort zones alone and 0 for
    // neither. The Polish wording about the comfort zone brings both lists, the English one just
    // the zones.
    const std::pair<const char*, int> przypadki[] = {
        // 1: menu lists, 2: comfort zones
        {"dodaj punkt 20 50", 0}, {"zapisz wykres", 1}, {"Otwórz kalkulator", 1}, {"export the chart", 1},
        {"pokaż strefę komfortu", 3}, {"show the comfort zone", 2},
    };
    for (const auto& [prosba, listy] : przypadki) {
        const QString k = CzescKontekstu(QString::fromUtf8(prosba), false);
        // No menu captions are available in this test, so that line ends right after its colon and
        // the toolbar line follows.
        EXPECT_EQ(k.contains(QLatin1String("\nAvailable menu captions: \nToolbar buttons and switches - captions/hints "
                                           "(invoke with: menu <fragment>; a switch toggles): ")),
                  bool(listy & 1))
            << prosba;
        EXPECT_EQ(k.contains(QLatin1String("\nAvailable comfort zones (use with: strefa <name>; list them with: strefa): "
                                           "ASHRAE 55-2017/2020... | EN 16798-1:2019... | ASHRAE TC 9.9... | Moja strefa | ")),
                  bool(listy & 2))
            << prosba;
    }
}

TEST_F(SystemPrompt, LearnedExamplesOnlyWithTheCommandMemory)
{
    QTemporaryDir dane;
    const QByteArray stary = qgetenv("XDG_DATA_HOME");
    // The learned commands are kept under this folder. Pointing it at a temporary one keeps the
    // test out of the user's real memory and gives it an empty start.
    qputenv("XDG_DATA_HOME", dane.path().toUtf8());
    // The commands of one request are joined with "|" when stored; the prompt shows them separated
    // by " ; ".
    NaukaZapamietaj(QStringLiteral("dobierz centrale na lato"), QStringLiteral("analiza system lato|lista punktow"));
    const QString zdanie = QStringLiteral("  || EARLIER SUCCESSFUL COMMANDS of this user for similar requests (follow "
                                          "their naming and style when it fits): input: dobierz centrale na lato   ->   "
                                          "analiza system lato ; lista punktow\n");
    // The new request differs from the learned one in its last word alone, which is close enough
    // for the example to be offered.
    EXPECT_TRUE(LiniaKontekstu(QStringLiteral("dobierz centrale na zime"), false).endsWith(zdanie));
    // The example is still stored, so its absence now is the work of this switch.
    AsystentPamiecPolecen = false;
    EXPECT_FALSE(LiniaKontekstu(QStringLiteral("dobierz centrale na zime"), false).contains(QLatin1String("EARLIER")));
    // The switch is on again, so the next check fails to find the example for one reason: the
    // request is about something else, although it shares the word "na".
    AsystentPamiecPolecen = true;
    EXPECT_FALSE(LiniaKontekstu(QStringLiteral("pogoda na jutro"), false).contains(QLatin1String("EARLIER")));
    qputenv("XDG_DATA_HOME", stary);
}

TEST_F(SystemPrompt, VariantFileRemovesFirstOccurrenceToTheLineEnd)
{
    QStringList slad;
    // The listener keeps a reference to the local `slad`, so it has to be removed again before the
    // test returns.
    selftest::UstawSluchaczaSladu([&slad](const QString& t) { slad << t; });
    // 11 + 1 + 11 + 1 + 13 = 37 characters. Removing the 11 of the first line leaves 26, the two
    // lengths that the last trace line reports.
    QString prompt = QStringLiteral("A RULE: one\nB RULE: two\nA RULE: three");
    // Only lines with USUN: act, with the blanks around the mark and the text trimmed. The comment
    // and the "keep" line change nothing and leave no trace.
    const int ile = ZastosujWariantPromptu(prompt, QStringLiteral("# comment\nUSUN: A RULE\n  USUN:   NOT THERE  \nkeep\n"));
    selftest::UstawSluchaczaSladu({});
    // The count covers paragraphs that were removed, so the one that was not found does not add to
    // it.
    EXPECT_EQ(ile, 1);
    // The line break after the removed text remains, which is why the prompt now begins with one.
    // The second "A RULE" is untouched.
    EXPECT_EQ(prompt, QStringLiteral("\nB RULE: two\nA RULE: three"));
    EXPECT_EQ(slad, QStringList({QStringLiteral("BATCH: wariant promptu - usunieto akapit \"A RULE...\" (11 znakow)"),
                                 QStringLiteral("BATCH: wariant promptu - NIE ZNALEZIONO akapitu \"NOT THERE...\""),
                                 QStringLiteral("BATCH: prompt systemowy po wariancie: 26 znakow (bylo 37), usunietych "
                                                "akapitow: 1")}));
}

TEST(PromptDump, TitlesLengthsAndTexts)
{
    // The dump uses CRLF line ends, and each count covers the text alone: 3 for SYS and 2 for hi,
    // without the titles or line ends.
    EXPECT_EQ(TekstZrzutuPromptu(QStringLiteral("SYS"), QStringLiteral("hi")),
              QStringLiteral("=== PROMPT SYSTEMOWY (czesc \"system\") ===\r\nznakow: 3\r\n\r\nSYS\r\n\r\n"
                             "=== PYTANIE UZYTKOWNIKA (czesc \"user\") ===\r\nznakow: 2\r\nhi\r\n"));
}

TEST_F(SystemPrompt, DumpRequestWritesOneDumpBesideTheProgram)
{
    const QString fixed = StalaCzescPromptu(false, true);  // read while the installation is the real one
    QTemporaryDir folder;
    const QByteArray bylo = qgetenv("VYGRAF_DATA");
    // The dump is written to the folder this variable names, so the test reads it from a temporary
    // folder and leaves the real one alone.
    qputenv("VYGRAF_DATA", folder.path().toUtf8());
    selftest::ZrzutPromptu = true;
    const QString prompt = ZbudujPromptSystemowy(QStringLiteral("pytanie"), false);
    // Restored before the checks, because a failed ASSERT leaves the test at once and would carry
    // the changed folder into the tests that follow.
    qputenv("VYGRAF_DATA", bylo);
    // The request is good for one prompt: building it lowers the flag, so later prompts write no
    // dump.
    EXPECT_FALSE(selftest::ZrzutPromptu);
    EXPECT_TRUE(prompt.startsWith(fixed));
    QFile f(folder.filePath(QStringLiteral("prompt_zrzut.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), TekstZrzutuPromptu(prompt, QStringLiteral("pytanie")));
}

TEST_F(SystemPrompt, ToolsSwitchSelectsTheToolBlock)
{
    const QString narzedzia = StalaCzescPromptu(false, false);
    const QString tekstem = StalaCzescPromptu(false, true);
    // An empty text would pass the EXPECT_FALSE checks in the loop without proving anything.
    ASSERT_FALSE(narzedzia.isEmpty());
    EXPECT_TRUE(narzedzia.contains(QLatin1String(kZdanieNarzedzi)));
    EXPECT_FALSE(tekstem.contains(QLatin1String(kZdanieNarzedzi)));
    for (const char* forma : kNarzedziaTekstem) {
        EXPECT_TRUE(tekstem.contains(QLatin1String(forma))) << forma;
        EXPECT_FALSE(narzedzia.contains(QLatin1String(forma))) << forma;
    }
    // A provider that refused the tools switches the protocol; the next prompt teaches the text forms.
    const bool bylo = ProtokolTekstowy;
    ProtokolTekstowy = false;
    EXPECT_TRUE(ZbudujPromptSystemowy(QStringLiteral("x"), false).contains(QLatin1String(kZdanieNarzedzi)));
    ProtokolTekstowy = true;
    const QString po = ZbudujPromptSystemowy(QStringLiteral("x"), false);
    for (const char* forma : kNarzedziaTekstem) EXPECT_TRUE(po.contains(QLatin1String(forma))) << forma;
    ProtokolTekstowy = bylo;
}

TEST_F(SystemPrompt, FixedPartBlocksInOrderWithTheirSwitches)
{
    // Polish replies and the text forms of the tools. The needles below follow the order of the
    // prompt, so a block that is moved there must be moved in this list as well.
    const QString t = StalaCzescPromptu(true, true);
    const char* const bloki[] = {
        "You translate user requests (written in ANY language - Polish, English, German, Spanish, etc.) for the VY-GRAF "
        "psychrometric chart application into EXACTLY ONE command line from this catalog:",
        "USER-FACING LANGUAGE:", "which is currently POLISH. ", "ORTHOGRAPHY:",
        "COMMANDS always stay in their exact catalog form (Polish keywords) regardless of the reply language.",
        "PREFERRED OUTPUT - STRICT PROTOCOL", "cmd=add_point",
        "ENGINEERING DEFAULTS (use when the user asks you to choose parameters yourself; ", "cmd=delete_process",
        "cmd=clear_chart confirm=yes", "cmd=ask", "PHYSICS OF GAINS (zyski) IN ANALYSES:", "SIGN OF GAINS - MAP THE WORDS:",
        "RH-IS-A-RESULT RULE:", "NEVER RE-ASK FOR GIVEN DATA:", "SEASON TOKEN (lato/zima) IS MANDATORY",
        "VARIANT COST COMPARISON:", "FRESH AIR IS NOT SUPPLY AIRFLOW:", "MIXING DEGREE:", "MIXING-DEGREE SOLVER",
        "SUPPLY-TEMPERATURE SIZING", "ONE HEATER WITH AN ADIABATIC HUMIDIFIER", "HUMIDIFIER DEFAULT IN ANALYSES:",
        "ADP RULE IN ANALYSES:", "POOL HALLS AND RH CONTROL BY FRESH AIR:", "CONDENSING LIMIT 5 g/kg (fixed rule):",
        "CHILLED WATER", "BARE-ADP COIL IS VALID", "SECTION FIDELITY IN ANALYSES:", "For anything NOT covered by cmd=",
        "analiza system", "analiza zmien <key>=<value> [-<key>]", "ROOM-TYPE AIR-CHANGE BANDS", "[wykonana komenda]",
        "[executed command]", "menu <caption fragment>",
        "Current unit system: SI (temperatures deg C, x in g/kg, h in kJ/kg).", "\nDATA MODEL:", "\nOUTPUT FORMAT:",
        "{\"komendy\":[\"<command>\",\"<command>\"],\"odp\":\"<text>\"}", "YOU DO NOT EXECUTE ANYTHING YOURSELF:",
        "HISTORY NOTE:", "[program output]", "FULL JSON EXAMPLES:", "RULES:", "SOLVING RULE:", "eps=36000",
        "MULTI-STEP (cascade) REQUESTS:", "MENU RULES:", "MODULES:", "SYSTEM/UKLAD NUMBERS ON THE CHART:", "REFERENCES:",
        "ROOM POINT IS NAMED \"RA\"", "SHR LINE INSIDE A SYSTEM ANALYSIS:", "PROCESS RULE:", "CLARIFY:",
        "EXCEPTION - QUESTIONS:", "pomoc", "CHALLENGE TO YOUR DESIGN", "HOW TO ANSWER:",
        "WHAT IS FORBIDDEN IN SUCH AN ANSWER:",
        "The conversation goes on - it is the SAME unit and the SAME thread."};
    qsizetype od = 0;
    for (const char* b : bloki) {
        // The search starts at the previous find, so a short needle such as "pomoc" or "RULES:" is
        // not satisfied by an earlier occurrence. It starts at the beginning of that find and not
        // at its end, so two needles may share a stretch of text.
        const qsizetype i = t.indexOf(QString::fromUtf8(b), od);
        EXPECT_GE(i, 0) << "missing or out of order: " << b;
        // A missing block leaves the position where it was. It is reported by itself, and the
        // blocks after it are still checked.
        if (i >= 0) od = i;
    }
    EXPECT_TRUE(t.endsWith(QLatin1String("The conversation goes on - it is the SAME unit and the SAME thread.")));
    // A double brace left in the text would be a placeholder that was not filled in.
    EXPECT_FALSE(t.contains(QLatin1String("{{")));
    EXPECT_TRUE(StalaCzescPromptu(false, true).contains(QLatin1String("which is currently ENGLISH. ")));
    // A lower bound that guards against a prompt cut short; it does not fix the exact length.
    EXPECT_GT(t.size(), 20000);
}

TEST_F(SystemPrompt, UnitSystemSwitchesTheUnitLineAndTheExampleTemperatures)
{
    const QString si = StalaCzescPromptu(false, true);
    core::InterfaceState::instance().setUnitSystem(1);
    const QString ip = StalaCzescPromptu(false, true);
    EXPECT_TRUE(ip.contains(QLatin1String(
        "Current unit system: IP (temperatures deg F, x in gr/lb, h in BTU/lb). In analiza system commands pass numbers "
        "in IP: deg F, CFM, Btu/h, lb/h, gr/lb, in.w.g.")));
    // The unit line must be replaced and not added to, or the model would be told two unit systems
    // at once.
    EXPECT_FALSE(ip.contains(QLatin1String("Current unit system: SI")));
    // The pre-cool temperatures of the ADP and condensing rules: 10 C and 8 C.
    const qsizetype a = ip.indexOf(QLatin1String("ADP RULE IN ANALYSES:"));
    const qsizetype b = ip.indexOf(QLatin1String("CONDENSING LIMIT 5 g/kg (fixed rule):"));
    // 10 C is 50 F. The blank after the number keeps longer ones such as 500 from matching.
    EXPECT_TRUE(ip.mid(a, b - a).contains(QLatin1String("=50 ")));
    // The offsets were found in `ip` and are used for `si` too, so this relies on the rules
    // standing at nearly the same place in both texts.
    EXPECT_TRUE(si.mid(a, b - a).contains(QLatin1String("=10 ")));
    // 8 C is 46.4 F, written with a decimal comma. The window of 1500 characters from the heading
    // keeps the search near this rule.
    EXPECT_TRUE(ip.mid(b, 1500).contains(QLatin1String("=46,4 ")));
    EXPECT_TRUE(si.mid(b, 1500).contains(QLatin1String("=8 ")));
}
