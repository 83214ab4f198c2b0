// The input gate and the catalogue-verb test as the dispatcher and the reply
// handler use them, and the guard of destructive commands.
#include "assistant/confirmation.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"

namespace {

using namespace assistant;

// The gate decides from the text alone whether a line may be run locally, so no chart is set up.
// It is stricter than the verb test further down.
TEST(InputGate, ProseGoesToTheModelCommandsStayLocal)
{
    // Many of these lines open with a command verb and still have to be refused, because of a
    // question mark, a question word, a conversational phrase or too many words. An empty line is
    // refused too.
    const char* doModelu[] = {
        "pokaz mi jak wyglada mapa klimatu dla Krakowa",
        "pokaz mi, jak wyglada mapa klimatu dla Krakowa",
        "wczytaj prosze mape klimatu bo chcialbym zobaczyc Krakow",
        "zmien cos tak zeby w pomieszczeniu bylo cieplej",
        "usun to czego nie potrzebuje w tym wykresie",
        "zapisz projekt ale najpierw wyjasnij mi co to znaczy",
        "pokaz jak dziala odzysk ciepla",
        "ustaw temperature tak jak w poprzednim projekcie",
        "mapa czy mozesz pokazac Krakow",
        "analiza dlaczego temperatura rosnie",
        "pokaz mape klimatu?",
        "pokaz ile punktow mam na wykresie",
        "usun co niepotrzebne",
        "zapisz ktory wariant jest lepszy",
        "rysuj wywiew od punktu Nawiew do punktu Wyrzutnia przez chlodnice i nagrzewnice",
        "jaka jest temperatura punktu rosy dla 24 stopni i 50 procent",
        "suitable technology",
        "",
    };
    for (const char* l : doModelu) EXPECT_FALSE(AsystentBramka(QString::fromUtf8(l))) << l;

    // Protocol lines, short commands, and names or key=value parts after the verb all pass. Place
    // names the program cannot know, as in the map lines, do not stop a line here.
    const char* lokalnie[] = {
        "cmd=clear_chart confirm=yes", "pokaz mape=klimat", "mapa Warszawa Polska", "mapa Rio de Janeiro Brazylia",
        "wstaw punkt t=20 rh=50 nazwa=P1", "usun przemiana 3", "lista punktow", "przyjmij", "przyjmij wymiany=25",
        "zapisz projekt jako Biurowiec Krakow etap PW", "analiza system lato odzysk=75 mieszanie=50 chlodnica tsc=8",
        "pomoc", "jednostki IP", "porownaj warianty", "porownaj warianty lato zima",
        "lista a b c d e f g",  // 8 words
        "usuń punkt P1", "show-llm",
    };
    for (const char* l : lokalnie) EXPECT_TRUE(AsystentBramka(QString::fromUtf8(l))) << l;
    EXPECT_FALSE(AsystentBramka(QStringLiteral("lista a b c d e f g h")));  // 9 words

    // The verb test alone stays as broad as the catalogue.
    for (const char* l : {"rysuj wywiew od punktu Nawiew do punktu Wyrzutnia przez chlodnice i nagrzewnice",
                          "cmd=clear_chart confirm=yes",
                          "przyjmij te zalozenia ale zmien krotnosc wymian na dwadziescia piec",
                          "pokaz mi jak wyglada mapa klimatu dla Krakowa", "  Zmień-cos", "SHOW_LLM"})
        EXPECT_TRUE(AsystentToKomenda(QString::fromUtf8(l))) << l;
    // The verb has to be the whole first word, so "wstawx" and "-wstaw" fail. The accepted "
    // Zmień-cos" above shows that leading spaces, capitals, Polish letters and a hyphen after the
    // verb do not matter.
    for (const char* l : {"jaka jest temperatura punktu rosy", "", "   ", "wstawx punkt", "-wstaw"})
        EXPECT_FALSE(AsystentToKomenda(QString::fromUtf8(l))) << l;
}

// The OK/Cancel question is replaced by a function that records its text and gives a preset
// answer, so the tests see both whether the user was asked and what follows.
class Guard : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Language 2 is English, which the expected texts rely on; TearDown goes back to 1,
        // Polish.
        core::InterfaceState::instance().setLanguageNumber(2);
        WyczyscSesje();
        ZapytajOKAnuluj = [this](const QString& tekst) {
            pytania.append(tekst);
            return odpowiedzOK;
        };
    }
    void TearDown() override
    {
        // The stored function captures this fixture and must not outlive it.
        ZapytajOKAnuluj = nullptr;
        LiniaOdUzytkownika = false;
        LiniePotwierdzone.clear();
        TrybTestuAsystenta = false;
        WyczyscSesje();
        core::InterfaceState::instance().setLanguageNumber(1);
        ChartTest::TearDown();
    }
    QStringList pytania;
    // The answer starts as Cancel, so a test that needs consent has to say so.
    bool odpowiedzOK = false;
};

TEST_F(Guard, OnlyModelLinesAreAskedAbout)
{
    struct Case {
        // The inputs: the user typed the line, the line is on the confirmed list, test mode is on,
        // and the answer the dialog would give.
        bool uzytkownik, pakiet, test, ok;
        // The expected consent, and whether the dialog appeared. In test mode the command is
        // refused without a question, even though the preset answer is OK.
        bool zgoda, pytano;
        const char* odpowiedz;
    } cases[] = {
        {true, false, false, false, true, false, nullptr},
        {false, true, false, false, true, false, nullptr},
        {false, false, false, true, true, true, nullptr},
        {false, false, false, false, false, true, "Cancelled - the model's command was not run."},
        {false, false, true, true, false, false, nullptr},
    };
    for (const Case& c : cases) {
        pytania.clear();
        WyczyscSesje();
        LiniaOdUzytkownika = c.uzytkownik;
        // The list holds the very text that is passed to the guard below, which then agrees
        // without asking.
        LiniePotwierdzone = c.pakiet ? QStringList{"cmd=clear_chart confirm=yes"} : QStringList{};
        TrybTestuAsystenta = c.test;
        odpowiedzOK = c.ok;
        EXPECT_EQ(ZgodaNaKomendeNiszczaca(QStringLiteral("cmd=clear_chart confirm=yes")), c.zgoda);
        EXPECT_EQ(!pytania.isEmpty(), c.pytano);
        // value(0) gives an empty string when there is no reply, so the rows without a message
        // need no separate branch.
        EXPECT_EQ(OdpowiedziAsystenta().value(0), c.odpowiedz ? QString::fromUtf8(c.odpowiedz) : QString());
        if (c.pytano) {
            EXPECT_EQ(pytania.value(0), QStringLiteral("The assistant (model) wants to run the command:\n\n"
                                                       "cmd=clear_chart confirm=yes\n\nAllow?"));
        }
    }
}

// The same rule seen through the interpreter: a clear sent by the model works only after OK, and
// then it removes the undo history as well.
TEST_F(Guard, ModelClearOfTheChartNeedsTheUsersOk)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Both passes need the same start of one point and one undo entry; the second would
        // otherwise inherit what the first one left.
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        punkt("P1", 20, 0.008);
        ZapiszStanCofania(Wykres, IlePunktow, IlePrzemian, IleWspolczynnikow);
        odpowiedzOK = ok;
        LiniaOdUzytkownika = false;
        AsystentWykonajLokalnie(QStringLiteral("cmd=clear_chart confirm=yes"), false);
        EXPECT_EQ(IlePunktow, ok ? 0 : 1);
        EXPECT_EQ(IleCofniec, ok ? 0 : 1);
    }
    // The recorded questions are not emptied between passes, so two means exactly one question for
    // each.
    EXPECT_EQ(pytania.size(), 2);
}

}  // namespace
