// Model replies on the chart: the envelope forms, the command salvage, the
// bounded RETRY, REPAIR and LOOP-BREAK messages, the supervisor notes, the
// test record, the command batch (confirmation, line limit, echo), and the
// guard of destructive commands met through model replies. Replies are fed as
// the replay mode feeds them; the messages the handler sends are read back
// from the replay's request list, so nothing reaches a network.
#include "assistant/chart_services.h"
#include "assistant/confirmation.h"
#include "assistant_commands/command_batch.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/model_queue.h"
#include "assistant_commands/reply_handler.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "selftest/batch_mode.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace assistant;

// Plain insertion line shared by many cases. It holds no quotes, so it can go into a JSON string
// as it stands. The point it inserts is stored under the lower-case name "p1".
const QString kWstawP1 = QStringLiteral("wstaw punkt t=20 rh=50 nazwa=P1");

// Fixture that puts the assistant's global state into a known start for each test: replay mode on,
// a chat key set, batch mode on, confirmations on and "wstaw punkt P1" as the last request. Most
// of that state is global rather than owned here, so a switch set in SetUp or by a test needs its
// counterpart in TearDown, or it leaks into the next test.
class ReplyHandler : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        staryXdg = qgetenv("XDG_DATA_HOME");
        // On Linux, Qt's standard data folder follows this variable, so data written there lands
        // in the temporary folder rather than in the user's profile. The old value is read first,
        // for TearDown.
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        // The program messages expected below are the English ones, so the language has to be set
        // before a reply is handled. TearDown goes back to number 1.
        core::InterfaceState::instance().setLanguageNumber(2);
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        WyczyscKolejkeModelu();
        // A correction goes out only when there is a key to ask the model with. The end of
        // OneRetryOrRepairPerUserRequest clears the key and sees nothing sent.
        KluczCzatuUstawiony = QStringLiteral("sk-1");
        selftest::TrybWsadowy = true;  // no log files; learning is tested with it off
        TrybOdtwarzania = true;
        ZapytaniaOdtwarzane.clear();
        OdpowiedziOdtwarzane.clear();
        OdpowiedzTestowa = {};
        AsystentPotwierdzanie = true;
        // Stands for the OK/Cancel dialog: it keeps the text of each question and answers with
        // odpowiedzOK, which is false, that is Cancel, until a test changes it.
        ZapytajOKAnuluj = [this](const QString& tekst) {
            pytania << tekst;
            return odpowiedzOK;
        };
        // Gives the handler an original request to work with: the correction messages quote it,
        // and a question from the model leaves it in PytanieOczekujace.
        prosba(QStringLiteral("wstaw punkt P1"));
    }
    void TearDown() override
    {
        // The hook captured this fixture object, which is destroyed after the test, so it must not
        // stay callable.
        ZapytajOKAnuluj = nullptr;
        KluczCzatuUstawiony.clear();
        selftest::TrybWsadowy = TrybOdtwarzania = TrybTestuAsystenta = false;
        ZapytaniaOdtwarzane.clear();
        OdpowiedziOdtwarzane.clear();
        AsystentPotwierdzanie = true;
        CzekaNaPotwierdzenieCzyszczenia = false;
        LiniaOdUzytkownika = false;
        LiniePotwierdzone.clear();
        PrzywrocRodzinyPolecen();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        WyczyscKolejkeModelu();
        WyczyscSesje();
        core::InterfaceState::instance().setLanguageNumber(1);
        // A variable that was not set before comes back as an empty one, which the XDG rules treat
        // like an unset one.
        qputenv("XDG_DATA_HOME", staryXdg);
        ChartTest::TearDown();
    }
    // A new user request, as the dispatcher starts one.
    static void prosba(const QString& linia)
    {
        OstatniePytanie = linia;
        // This counter is the allowance for corrections sent back to the model. At 0 one RETRY or
        // REPAIR may still go out; once it is 1, the handler shows the reply or a message instead.
        LicznikNapraw = 0;
    }
    // Picks the echoed commands out of the chat by their arrow prefix and keeps that prefix, so
    // expected values must include it. Answers and other chat lines are left out.
    static QStringList echo()
    {
        QStringList r;
        for (const auto& l : LinieCzatu())
            if (l.first.startsWith(QLatin1String("   -> "))) r << l.first;
        return r;
    }
    // Builds the JSON envelope by joining text, with no escaping. The komendy argument must
    // already be a list of quoted strings, or empty for an empty array, and odp must hold no
    // quotes, backslashes or line breaks, or the result stops being valid JSON.
    static QString koperta(const QString& komendy, const QString& odp)
    {
        return QStringLiteral("{\"komendy\":[") + komendy + QStringLiteral("],\"odp\":\"") + odp + QStringLiteral("\"}");
    }
    // Family 60 (point insertion) stands for a command with the given effect.
    static void komendaUstawia(std::function<void()> skutek)
    {
        // Only the action is replaced; recognising the line stays with the family, so tests still
        // have to feed a point insertion such as "wstaw punkt t=20". Returning true reports the
        // line as handled. The replacement stays until PrzywrocRodzinyPolecen is called.
        RodzinyPolecen()[60].Wykonaj = [skutek](RozbiorPolecenia&, bool) {
            skutek();
            return true;
        };
    }
    // Leaves one point, P1, and exactly one undo state, because the old history is dropped before
    // the new state is saved. A clearing that went through then shows as 0 and 0 in IlePunktow and
    // IleCofniec, and a refused one as 1 and 1.
    void wykresZHistoria()
    {
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        punkt("P1", 20, 0.008);
        ZapiszStanCofania(Wykres, IlePunktow, IlePrzemian, IleWspolczynnikow);
    }

    // Removed from disk with its contents when the fixture object is destroyed.
    QTemporaryDir folder;
    QByteArray staryXdg;
    // Texts of the questions put to the user, in the order asked. Its size is how tests tell one
    // question for a whole block from one question per line.
    QStringList pytania;
    bool odpowiedzOK = false;
};

// Feeds the same insertion in different wrappings and expects the same single echo from each form
// that counts as a command. Entries are trimmed and empty ones skipped, so the array of a padded
// line and "" gives one command. Text that fails to parse as JSON is split into lines: the
// insertion runs and the other two lines are shown as prose.
TEST_F(ReplyHandler, EnvelopeFormsRunTheirLines)
{
    struct Case {
        const char* nazwa;
        QString odpowiedz;
        int punkty;
        QStringList pokazane;  // beyond the insertion's own answer
    } cases[] = {
        {"fenced object", "```json\n" + koperta("\"" + kWstawP1 + "\"", "") + "\n```", 1, {}},
        {"array", "[\" " + kWstawP1 + " \", \"\"]", 1, {}},
        {"history markers", "[program output] [\"[Executed Command] " + kWstawP1 + "\"]", 1, {}},
        {"not JSON: plain lines", "{komendy: x}\n" + kWstawP1 + "\nGotowe, narysowalem uklad", 1,
         {"{komendy: x}", "Gotowe, narysowalem uklad"}},
        {"empty array: plain text", "[]", 0, {"[]"}},
        {"salvaged command from odp", koperta("", kWstawP1), 1, {}},
        {"odp asking is no command", koperta("", kWstawP1 + "?"), 0, {kWstawP1 + "?"}},
    };
    // The chart and session are emptied for each row, so the point count, echo and answers belong
    // to that row alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        WyczyscTabeleWykresu();
        WyczyscSesje();
        prosba(QStringLiteral("wstaw punkt P1"));
        AsystentObsluzOdpowiedz(c.odpowiedz);
        EXPECT_EQ(IlePunktow, c.punkty);
        EXPECT_EQ(echo(), c.punkty ? QStringList{"   -> " + kWstawP1} : QStringList{});
        QStringList pokazane;
        // The insertion prints its own "Inserted point" answer, which is dropped here so that just
        // the text taken from the reply is compared.
        for (const QString& o : OdpowiedziAsystenta())
            if (!o.startsWith(QLatin1String("Inserted point"))) pokazane << o;
        // Joining with a bar turns a mismatch into one readable line in the test output. It also
        // makes an empty list equal to an empty string.
        EXPECT_EQ(pokazane.join(u'|').toStdString(), c.pokazane.join(u'|').toStdString());
        if (c.punkty) {  // names from requests are lower case
            EXPECT_EQ(Wykres.Punkty[1].Nazwa.str().toStdString(), "p1");
        }
        EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
    }
    // The question in odp waits for the user's answer, with the bubble.
    EXPECT_EQ(PytanieOczekujace, QStringLiteral("wstaw punkt P1"));
    // These two checks read what the last row of the table left behind, so the row whose odp ends
    // in a question mark has to stay last.
    EXPECT_EQ(DymkiAsystenta().last(), QStringLiteral("I need one more detail - please type or tell me."));
}

// Walks the shared allowance through its uses: a claimed action, an empty envelope, a verification
// and an unknown command. Where the allowance is open the first bad reply sends one request and
// shows nothing; the next bad reply sends nothing and is answered on screen.
TEST_F(ReplyHandler, OneRetryOrRepairPerUserRequest)
{
    // A claimed action without commands: one REPAIR, then the claim is shown.
    const QString potwierdzenie = koperta("", "Dodano punkt P1.");
    AsystentObsluzOdpowiedz(potwierdzenie);
    // ASSERT rather than EXPECT, since reading element 0 of an empty list on the next line would
    // abort the run.
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(ZapytaniaOdtwarzane[0],
              "REPAIR: your reply contained an action CONFIRMATION in \"odp\" (\"Dodano punkt P1.\") while the "
              "\"komendy\" array was EMPTY. You CANNOT perform actions yourself - actions happen ONLY through commands "
              "in \"komendy\", and the PROGRAM prints its own confirmations. For the original request: \"wstaw punkt "
              "P1\" output the actual catalog command(s) in \"komendy\" now.");
    // While the REPAIR is on its way the false claim must not reach the user.
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    AsystentObsluzOdpowiedz(potwierdzenie);
    // Still 1: the identical second reply found the allowance spent, so the claim is shown as it
    // came.
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Dodano punkt P1."});

    // An empty envelope: one RETRY, then the message; the same allowance.
    WyczyscSesje();
    prosba(QStringLiteral("dodaj punkt"));
    ZapytaniaOdtwarzane.clear();
    const QString pusta = koperta("", "");
    AsystentObsluzOdpowiedz(pusta);
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(ZapytaniaOdtwarzane[0],
              "RETRY: your previous reply contained NO commands and NO text at all. The user request was: \"dodaj "
              "punkt\". Output the catalog command(s) in the \"komendy\" array now.");
    prosba(QStringLiteral("dodaj punkt"));  // the RETRY itself became the last request
    // prosba has just reset the counter, so the spent allowance is put back by hand. With 0 here
    // the second empty envelope would earn another RETRY instead of the message.
    LicznikNapraw = 1;
    AsystentObsluzOdpowiedz(pusta);
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"The model returned nothing I could act on this time. Repeat the "
                                                 "request - this usually passes."});

    // As the answer to a verification it ends silently.
    WyczyscSesje();
    // Set by hand to make the next reply the answer to a self-check. An empty envelope then means
    // there was nothing to correct: the flag drops and no text appears.
    WeryfikacjaWToku = true;
    AsystentObsluzOdpowiedz(pusta);
    EXPECT_FALSE(WeryfikacjaWToku);
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());

    // The dispatcher's REPAIR of an unknown model line uses up the same allowance.
    prosba(QStringLiteral("zrob cos"));
    ZapytaniaOdtwarzane.clear();
    // The envelope itself is well formed, so the request comes from running its line: no family
    // knows "zmien nonsens xyz", and the REPAIR quotes it back.
    AsystentObsluzOdpowiedz(koperta("\"zmien nonsens xyz\"", ""));
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_TRUE(ZapytaniaOdtwarzane[0].startsWith(QStringLiteral("REPAIR: your previous reply \"zmien nonsens xyz\"")));
    AsystentObsluzOdpowiedz(QStringLiteral("Added point P1."));  // a plain confirmation text
    // A confirmation without commands would normally earn a REPAIR of its own, but the unknown
    // line has already used this request's allowance. The count stays at 1 and the text is shown.
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(OdpowiedziAsystenta().last(), QStringLiteral("Added point P1."));

    // Without a model to ask, nothing is sent.
    prosba(QStringLiteral("x"));
    // Both the set key and the key pool are emptied, since either could supply a key. The call to
    // prosba just before renewed the allowance, so the missing request is due to the missing key
    // and not to a spent counter.
    KluczCzatuUstawiony.clear();
    PulaKluczy.clear();
    ZapytaniaOdtwarzane.clear();
    AsystentObsluzOdpowiedz(potwierdzenie);
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
}

// The same rule for a reply that is not JSON at all. Its REPAIR is worded differently, because
// there was no envelope whose array could be called empty.
TEST_F(ReplyHandler, PlainConfirmationTextGetsItsRepair)
{
    AsystentObsluzOdpowiedz(QStringLiteral("Wstawiono punkt P1 na wykres."));
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(ZapytaniaOdtwarzane[0],
              "REPAIR: your reply was an action CONFIRMATION text (\"Wstawiono punkt P1 na wykres.\") with NO commands "
              "at all. You CANNOT perform actions yourself. For the original request: \"wstaw punkt P1\" output the "
              "actual catalog command(s) in the \"komendy\" JSON array now.");
    // A confirmation that carries a command line runs it instead.
    prosba(QStringLiteral("wstaw punkt P1"));
    ZapytaniaOdtwarzane.clear();
    // The insertion line decides the case: with something to run, the claim after it is no longer
    // an empty promise, and no request goes out.
    AsystentObsluzOdpowiedz(kWstawP1 + "\nDodano punkt P1.");
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
    EXPECT_EQ(IlePunktow, 1);
    // "odp:" with a question: shown on one line, pending, with the bubble.
    const auto dymki = DymkiAsystenta().size();
    // The prefix is accepted in capitals and removed. Carriage return and line feed each become
    // one space, which is why the expected text has two spaces before "nawiewu".
    AsystentObsluzOdpowiedz(QStringLiteral("ODP: Jaka temperatura\r\nnawiewu?"));
    EXPECT_EQ(OdpowiedziAsystenta().last(), QStringLiteral("Jaka temperatura  nawiewu?"));
    // What waits is the user's request, not the model's question, so the answer can later be
    // joined to what was first asked for.
    EXPECT_EQ(PytanieOczekujace, QStringLiteral("wstaw punkt P1"));
    EXPECT_EQ(DymkiAsystenta().size(), dymki + 1);
}

// Three rounds of one question. The first is shown and remembered, the second is held back and
// answered with a LOOP-BREAK request, and the third is shown together with a closing note while
// the pending state is dropped.
TEST_F(ReplyHandler, QuestionAskedAgainGetsOneLoopBreakThenEndsTheTask)
{
    const QString pytanie = QStringLiteral("Podaj prosze temperature nawiewu oraz wilgotnosc w pomieszczeniu?");
    AsystentObsluzOdpowiedz(koperta("", pytanie));
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{pytanie});
    EXPECT_EQ(PoprzedniePytanieModelu, pytanie);
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());

    // The wording differs from the first question by the missing word "prosze", so the comparison
    // has to tolerate small changes. An exact match would miss this repeat.
    AsystentObsluzOdpowiedz(koperta("", "Podaj temperature nawiewu oraz wilgotnosc w pomieszczeniu?"));
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(ZapytaniaOdtwarzane[0],
              "LOOP-BREAK: you are asking the SAME question a second time: \"Podaj temperature nawiewu oraz "
              "wilgotnosc w pomieszczeniu?\". It was already asked and the user ALREADY answered it - their answer is "
              "in the conversation above. Do NOT ask it again. Either output the catalog command(s) now using what you "
              "have (state any assumption in \"odp\"), or say PLAINLY in \"odp\" what exactly you cannot do and why - "
              "but do not repeat the question.");
    // The repeated question is not shown while the LOOP-BREAK is out, so the user still sees it
    // once.
    EXPECT_EQ(OdpowiedziAsystenta().size(), 1);

    AsystentObsluzOdpowiedz(koperta("", pytanie));
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 1);
    // The first question, the same question shown again, and the note that ends the task: three
    // answers, with no second LOOP-BREAK sent.
    ASSERT_EQ(OdpowiedziAsystenta().size(), 3);
    EXPECT_EQ(OdpowiedziAsystenta()[1], pytanie);
    EXPECT_TRUE(OdpowiedziAsystenta()[2].startsWith(QStringLiteral("That question has now been asked twice")));
    EXPECT_TRUE(PytanieOczekujace.isEmpty());
    // With both fields empty, the next question from the model is judged afresh instead of as
    // another repeat.
    EXPECT_TRUE(PoprzedniePytanieModelu.isEmpty());
}

// Whether a reply waits for an answer depends on its wording and on its commands. An offer ("Czy
// chcesz") or a "Podaj" sentence ending in a full stop counts as a question only when no command
// came with it. A direct question such as "Jaka jest temperatura nawiewu?" waits even beside a
// command.
TEST_F(ReplyHandler, OfferWithExecutedCommandsIsNoQuestion)
{
    struct Case {
        QString komendy;
        const char* odp;
        bool pytanie;
    } cases[] = {
        {"\"" + kWstawP1 + "\"", "Czy chcesz zmienic odzysk?", false},
        {"", "Czy chcesz zmienic odzysk?", true},
        {"\"" + kWstawP1 + "\"", "Jaka jest temperatura nawiewu?", true},
        {"", "Podaj temperature pomieszczenia.", true},
        {"\"" + kWstawP1 + "\"", "Podaj temperature pomieszczenia.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.odp);
        WyczyscTabeleWykresu();
        WyczyscSesje();
        prosba(QStringLiteral("wstaw punkt P1"));
        // The last two rows share their text. A remembered question from the earlier one could
        // make the later one look like a repeat and bring in the loop handling.
        PoprzedniePytanieModelu.clear();
        AsystentObsluzOdpowiedz(koperta(c.komendy, QString::fromUtf8(c.odp)));
        // The text is shown in either case; the classification changes only whether the request
        // stays pending.
        EXPECT_EQ(OdpowiedziAsystenta().last(), QString::fromUtf8(c.odp));
        EXPECT_EQ(!PytanieOczekujace.isEmpty(), c.pytanie);
    }
}

// The answer in odp was written before its commands ran, so it is checked against StanAnalizy
// afterwards. State 3, a range refusal, keeps the model's words but puts them inside a note. State
// 2, waiting for approval, replaces a claim of drawing and leaves a neutral sentence alone. State
// 1 shows the text unchanged.
TEST_F(ReplyHandler, SupervisorNotesCorrectAnAnswerThatContradictsTheRun)
{
    struct Case {
        int stan;
        const char* odp;
        QString pokazane;
    } cases[] = {
        {3, "Gotowe, uklad policzony.",
         "NOTE: nothing above changes the refusal - I computed and drew nothing. The model replied: \"Gotowe, uklad "
         "policzony.\" - but it wrote that WITHOUT knowing the value had been rejected by the range check."},
        {2, "Dodano uklad na wykres.",
         "NOTE: nothing has been drawn yet - I am waiting for your go-ahead on the assumptions above. Type "
         "\"przyjmij\" (optionally with a correction, e.g. \"przyjmij wymiany=25\") and I will compute and draw."},
        {2, "Sprawdz zalozenia.", "Sprawdz zalozenia."},
        {1, "Dodano uklad na wykres.", "Dodano uklad na wykres."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stan);
        WyczyscSesje();
        StanAnalizy = 5;  // the run starts from 0
        // A copy, because the effect is stored in the global family table and must not refer to
        // the loop's row.
        const int stan = c.stan;
        komendaUstawia([stan] { StanAnalizy = stan; });
        AsystentObsluzOdpowiedz(koperta("\"wstaw punkt t=20\"", QString::fromUtf8(c.odp)));
        // Compares the whole list, so the note has to stand in place of the model's text and not
        // beside it.
        EXPECT_EQ(OdpowiedziAsystenta(), QStringList{c.pokazane});
    }
    // The engine's own range refusal, end to end.
    PrzywrocRodzinyPolecen();
    WyczyscSesje();
    // Here the real analysis family runs and rejects the room temperature of 250 by itself. The
    // odp is that of the first row, so the same expected note can be reused.
    AsystentObsluzOdpowiedz(koperta("\"analiza system chlodnica pomieszczenie t=250\"", "Gotowe, uklad policzony."));
    EXPECT_EQ(StanAnalizy, 3);
    EXPECT_EQ(OdpowiedziAsystenta().last(), cases[0].pokazane);
    EXPECT_EQ(IlePunktow, 0);

    // The corrected answer of a verification is announced first.
    WyczyscSesje();
    komendaUstawia([] {});
    WeryfikacjaWToku = true;
    // The command's effect is empty and so is odp, which leaves the announcement as the single
    // answer.
    AsystentObsluzOdpowiedz(koperta("\"wstaw punkt t=20\"", ""));
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Self-check - correcting:"});
    // A verification's answer without commands is not shown.
    WeryfikacjaWToku = true;
    AsystentObsluzOdpowiedz(koperta("", "Wszystko sie zgadza."));
    // The count stays at the one announcement from before: a self-check that agrees adds nothing
    // to the chat.
    EXPECT_EQ(OdpowiedziAsystenta().size(), 1);
}

// Learning writes one record per reply: the user's request, a tab, then the executed lines trimmed
// and joined with bars. The padded " wstaw punkt t=30 " therefore appears without its spaces.
TEST_F(ReplyHandler, ExecutedLinesAreLearnedOutsideTheBatchRun)
{
    selftest::TrybWsadowy = false;
    komendaUstawia([] {});
    AsystentObsluzOdpowiedz(koperta("\"wstaw punkt t=20\", \" wstaw punkt t=30 \"", ""));
    // A file that cannot be opened gives an empty list, so a missing record fails the comparison
    // instead of stopping the test.
    auto nauczone = [] {
        QFile f(PlikNauki());
        return f.open(QIODevice::ReadOnly) ? LinieNauki(f.readAll()) : QStringList();
    };
    EXPECT_EQ(nauczone(), QStringList{"wstaw punkt P1\twstaw punkt t=20|wstaw punkt t=30"});
    // The next two replies each run with one switch against learning: first the memory setting
    // off, then batch mode on. Neither may add a record, so the count stays at 1.
    AsystentPamiecPolecen = false;
    AsystentObsluzOdpowiedz(koperta("\"wstaw punkt t=20\"", ""));
    AsystentPamiecPolecen = true;
    selftest::TrybWsadowy = true;
    AsystentObsluzOdpowiedz(koperta("\"wstaw punkt t=20\"", ""));
    EXPECT_EQ(nauczone().size(), 1);
}

// In test mode the reply is split into commands and text and stored in OdpowiedzTestowa, with
// nothing run, shown, asked or sent. Commands from JSON are joined with CR LF, while plain lines
// keep their own line feed and lose just the outer spaces. An empty envelope is recorded whole as
// the command text.
TEST_F(ReplyHandler, TestModeRecordsAndDoesNothingElse)
{
    struct Case {
        const char* nazwa;
        QString odpowiedz;
        const char* komendy;
        const char* odp;
    } cases[] = {
        {"object", koperta("\"" + kWstawP1 + "\", \"lista punktow\"", " ok "), "wstaw punkt t=20 rh=50 nazwa=P1\r\nlista punktow", "ok"},
        {"claimed action", koperta("", "Dodano punkt P1."), "", "Dodano punkt P1."},
        {"array", "[\"" + kWstawP1 + "\"]", "wstaw punkt t=20 rh=50 nazwa=P1", ""},
        {"plain answer", QStringLiteral("odp:  Jaka temperatura? "), "", "Jaka temperatura?"},
        {"plain lines", QStringLiteral(" lista punktow\nlista "), "lista punktow\nlista", ""},
        {"empty envelope", koperta("", ""), "{\"komendy\":[],\"odp\":\"\"}", ""},
        {"clearing line", koperta("\"cmd=clear_chart confirm=yes\"", ""), "cmd=clear_chart confirm=yes", ""},
    };
    // Gives the rows something to damage: they include an insertion and a confirmed clearing, yet
    // the counts after the loop must still be one point and one undo state.
    wykresZHistoria();
    TrybTestuAsystenta = true;
    // An arbitrary value other than 0, so that finding it in IleZapytan proves it was copied from
    // this counter.
    LicznikZapytan = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        // Without the reset, a field the handler failed to fill could pass with the previous row's
        // value.
        OdpowiedzTestowa = {};
        AsystentObsluzOdpowiedz(c.odpowiedz);
        EXPECT_EQ(OdpowiedzTestowa.Komendy, QString::fromUtf8(c.komendy));
        EXPECT_EQ(OdpowiedzTestowa.Odpowiedz, QString::fromUtf8(c.odp));
        EXPECT_EQ(OdpowiedzTestowa.IleZapytan, 7);
    }
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(IleCofniec, 1);
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    EXPECT_TRUE(LinieCzatu().isEmpty());
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
    EXPECT_TRUE(pytania.isEmpty());
}

// Counts questions, with Cancel as the answer to each. Three deletions reach the limit for one
// block question; two stay below it, so the guard asks for each, and a Cancel on the first does
// not stop the second. With the setting off, three deletions also fall back to one question each,
// but a clearing line still brings up the block question.
TEST_F(ReplyHandler, BatchAsksBeforeClearingOrManyDeletions)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    // The trailing line break lets the copies be joined into a block. The first row also puts a
    // line holding one space between them, which does not count as a command.
    const QString usun = QStringLiteral("cmd=delete_point name=P%1\n");
    struct Case {
        const char* nazwa;
        QString blok;
        bool ustawienie;
        int pytan;  // a block question, else one question per model deletion
    } cases[] = {
        {"three deletions", usun.arg(1) + usun.arg(2) + " \n" + usun.arg(3), true, 1},
        {"two deletions", usun.arg(1) + usun.arg(2), true, 2},
        {"three deletions, setting off", usun.arg(1) + usun.arg(2) + usun.arg(3), false, 3},
        // Lines naming nothing delete nothing and ask nothing of their own.
        {"process and slope deletions", "CMD=Delete_Process n=1\r\ncmd=delete_slope n=1\rcmd=delete_point n=1", true, 1},
        {"clearing line", QStringLiteral("cmd=clear_chart confirm=yes"), true, 1},
        {"clearing line, setting off", QStringLiteral("cmd=clear_chart"), false, 1},
        {"clearing line past the eighth",
         QString(QStringLiteral("lista punktow\n")).repeated(8) + QStringLiteral("cmd=clear_chart confirm=yes"), false,
         1},
    };
    // Two rows test how lines are read. Mixed case and the separators CR LF and CR alone still
    // give three deletions. A clearing line placed ninth, after eight listings, is still found
    // although a batch runs at most eight lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        pytania.clear();
        AsystentPotwierdzanie = c.ustawienie;
        WykonajPakietKomend(c.blok);
        EXPECT_EQ(pytania.size(), c.pytan);
    }
    pytania.clear();
    AsystentPotwierdzanie = true;
    WykonajPakietKomend(QStringLiteral("lista punktow\n  cmd=Clear_Chart confirm=yes \n") + usun.arg(1));
    // The question quotes the lines that destroy something, trimmed but in their original letter
    // case. The harmless listing is left out, and one deletion is named too because the clearing
    // line already made a question necessary.
    EXPECT_EQ(pytania, QStringList{"The assistant wants to perform an IRREVERSIBLE operation:\ncmd=Clear_Chart "
                                   "confirm=yes\ncmd=delete_point name=P1\n\nAre you sure?"});
    // The golden-set test asks nothing.
    pytania.clear();
    TrybTestuAsystenta = true;
    WykonajPakietKomend(QStringLiteral("cmd=clear_chart confirm=yes"));
    EXPECT_TRUE(pytania.isEmpty());
}

// The insertion at the end of the block serves as a probe: its replaced action notes whether
// LiniePotwierdzone held anything while it ran.
TEST_F(ReplyHandler, BatchCancelRunsNothingAndOkMarksItsLinesConfirmed)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    QList<bool> potwierdzone;
    // Captures a local list by reference, so the action may run only inside this test; TearDown
    // puts the real families back.
    komendaUstawia([&potwierdzone] { potwierdzone << !LiniePotwierdzone.isEmpty(); });
    const QString usun = QStringLiteral("cmd=delete_point name=P1\ncmd=delete_point name=P2\n");
    const QString blok = usun + QStringLiteral("cmd=delete_point name=P3\nwstaw punkt t=20");

    WykonajPakietKomend(blok);
    // Cancel drops the whole block, including the insertion that by itself needed no consent.
    EXPECT_TRUE(potwierdzone.isEmpty());
    EXPECT_TRUE(echo().isEmpty());
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Cancelled - nothing was deleted."});

    odpowiedzOK = true;
    WykonajPakietKomend(blok);
    EXPECT_EQ(potwierdzone, QList<bool>{true});
    // The consent ends with its batch. Left in place, it could let the same line through later
    // without a question.
    EXPECT_TRUE(LiniePotwierdzone.isEmpty());
    // Two deletions are below the limit of three, so there is no block question and the probe
    // finds the list empty.
    WykonajPakietKomend(usun + QStringLiteral("wstaw punkt t=20"));  // not asked: not confirmed
    EXPECT_EQ(potwierdzone, (QList<bool>{true, false}));
}

// The one question of a block shows every line the guard would ask about, and
// its OK covers those lines only.
TEST_F(ReplyHandler, BatchQuestionShowsTheMenuAndModelLinesItAllows)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    const QString blok = QStringLiteral("cmd=clear_chart confirm=yes\nmenu plik zapisz\nwstaw punkt t=20 rh=50 nazwa=P2\n"
                                        "model deepseek-chat");
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        wykresZHistoria();
        WyczyscSesje();
        // Empties the record of console commands, so each round sees just what its own answer let
        // through.
        WyczyscSasiadowDyspozytora();
        pytania.clear();
        odpowiedzOK = ok;
        WykonajPakietKomend(blok);
        EXPECT_EQ(pytania, QStringList{"The assistant wants to perform an IRREVERSIBLE operation:\n"
                                       "cmd=clear_chart confirm=yes\nmenu plik zapisz\nmodel deepseek-chat\n\n"
                                       "Are you sure?"});
        // The OK to the block covers its menu and model lines, which then run without further
        // questions. Cancel lets neither through.
        EXPECT_EQ(KomendyKonsoli(), ok ? (QStringList{"menu plik zapisz", "model deepseek-chat"}) : QStringList());
        ASSERT_EQ(IlePunktow, 1);  // cleared, then P2; or the chart as it was
        // The fixture's point is stored as "P1" and an inserted one in lower case, so both are
        // lowered before comparing.
        EXPECT_EQ(Wykres.Punkty[1].Nazwa.str().toLower(), ok ? "p2" : "p1");
        EXPECT_TRUE(LiniePotwierdzone.isEmpty());
    }
    // A guarded line the question did not show asks on its own, even inside a
    // confirmed block.
    pytania.clear();
    WyczyscSasiadowDyspozytora();
    odpowiedzOK = true;
    // The semicolon puts two commands on one line. That line opens with a harmless insertion, so
    // the block question shows just the clearing line and the menu command behind the semicolon
    // has to ask separately.
    WykonajPakietKomend(QStringLiteral("cmd=clear_chart confirm=yes\nwstaw punkt t=20; menu plik zamknij"));
    ASSERT_EQ(pytania.size(), 2);
    EXPECT_EQ(pytania[1], QStringLiteral("The assistant (model) wants to run the command:\n\nmenu plik zamknij\n\nAllow?"));
    EXPECT_EQ(KomendyKonsoli(), QStringList{"menu plik zamknij"});
    // Without a clearing line or many deletions each guarded line asks alone.
    pytania.clear();
    WyczyscSasiadowDyspozytora();
    odpowiedzOK = true;
    WykonajPakietKomend(QStringLiteral("menu plik zapisz\nmodel deepseek-chat"));
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(KomendyKonsoli(), (QStringList{"menu plik zapisz", "model deepseek-chat"}));
}

// A batch runs at most eight command lines and tells the user how many it left out. Each line it
// runs is echoed and logged once, while lines that are no command are shown as answers.
TEST_F(ReplyHandler, BatchRunsEightLinesEchoesCommandsAndShowsProse)
{
    QString blok;
    // Ten insertions, t=11 for P1 up to t=20 for P10, each followed by an empty line and one of
    // spaces. Those fillers must not use up the limit: eight points appear and two lines are
    // reported as skipped.
    for (int i = 1; i <= 10; ++i) blok += QStringLiteral("wstaw punkt t=%1 rh=50 nazwa=P%2\n\n  \n").arg(10 + i).arg(i);
    WykonajPakietKomend(blok);
    EXPECT_EQ(IlePunktow, 8);
    EXPECT_EQ(echo().size(), 8);
    EXPECT_EQ(echo().first(), QStringLiteral("   -> wstaw punkt t=11 rh=50 nazwa=P1"));
    EXPECT_EQ(OdpowiedziAsystenta().last(), QStringLiteral("Skipped 2 further command lines (limit of 8 at a time)."));
    EXPECT_EQ(std::count_if(LogAsystenta().begin(), LogAsystenta().end(),
                            [](const auto& w) { return w.first == QLatin1String("CMD"); }),
              8);

    WyczyscTabeleWykresu();
    WyczyscSesje();
    WykonajPakietKomend(QStringLiteral("Gotowe, narysowalem uklad\r\n") + kWstawP1);
    EXPECT_EQ(echo(), QStringList{"   -> " + kWstawP1});
    // The prose line and the insertion's own answer. The prose is shown but not echoed, since it
    // was not run as a command.
    ASSERT_EQ(OdpowiedziAsystenta().size(), 2);
    EXPECT_EQ(OdpowiedziAsystenta()[0], QStringLiteral("Gotowe, narysowalem uklad"));
    EXPECT_EQ(IlePunktow, 1);
}

// The confirmation setting does not apply to clearing: even with it off, the chart and its undo
// history go only after an OK.
TEST_F(ReplyHandler, ClearingReplyNeedsTheUsersOkEvenWithTheSettingOff)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    AsystentPotwierdzanie = false;
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        wykresZHistoria();
        WyczyscSesje();
        pytania.clear();
        odpowiedzOK = ok;
        AsystentObsluzOdpowiedz(koperta("\"cmd=clear_chart confirm=yes\"", ""));
        EXPECT_EQ(pytania.size(), 1);  // the batch asked; the guard did not ask again
        EXPECT_EQ(IlePunktow, ok ? 0 : 1);
        EXPECT_EQ(IleCofniec, ok ? 0 : 1);
        // value(0) gives an empty string when there is no answer, so a missing message fails the
        // comparison instead of aborting.
        EXPECT_EQ(OdpowiedziAsystenta().value(0), ok ? QStringLiteral("Chart cleared.")
                                                     : QStringLiteral("Cancelled - nothing was deleted."));
    }
}

// Keeps the user's consent apart from the model's output. An answer to a pending question counts
// only when it comes from the user, and a menu command from the model needs an OK of its own.
TEST_F(ReplyHandler, ModelLinesCannotAnswerTheUsersQuestionsOrClickMenus)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    wykresZHistoria();
    // The user's own clear question waits; the model's "tak" is no answer to it.
    AsystentWejscie(QStringLiteral("cmd=clear_chart"), false);
    ASSERT_TRUE(CzekaNaPotwierdzenieCzyszczenia);
    // The same "tak" as a command, as the envelope's text and as a bare reply. None of them may
    // end the wait or touch the chart.
    for (const QString& odpowiedz : {koperta("\"tak\"", ""), koperta("", "tak"), QStringLiteral("tak")}) {
        AsystentObsluzOdpowiedz(odpowiedz);
        EXPECT_TRUE(CzekaNaPotwierdzenieCzyszczenia);
        EXPECT_EQ(IlePunktow, 1);
        EXPECT_EQ(IleCofniec, 1);
    }
    // The user's clear question is kept in a flag and not put through the dialog hook, and the
    // model's replies raised no dialog either.
    EXPECT_TRUE(pytania.isEmpty());

    // A menu click asked for by the model meets the guard; Cancel clicks nothing.
    AsystentObsluzOdpowiedz(koperta("\"menu Zapisz\"", ""));
    EXPECT_EQ(pytania, QStringList{"The assistant (model) wants to run the command:\n\nmenu Zapisz\n\nAllow?"});
    EXPECT_TRUE(KomendyKonsoli().isEmpty());
    odpowiedzOK = true;
    // The bare text is taken as a command just like the envelope form, and with OK the menu
    // command gets through.
    AsystentObsluzOdpowiedz(QStringLiteral("menu Zapisz"));
    EXPECT_EQ(KomendyKonsoli(), QStringList{"menu Zapisz"});
}

// The guard asks before an analysis when two things meet: the line comes from the model and the
// chart has unsaved changes. With either missing, it runs without a question.
TEST_F(ReplyHandler, ModelAnalysisOverUnsavedWorkNeedsTheUsersOk)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    const QString analiza = QStringLiteral("analiza system nowy lato pomieszczenie t=24 rh=50");
    struct Case {
        const char* nazwa;
        bool zmieniony, zModelu, pyta;
    } cases[] = {
        {"model line, unsaved work", true, true, true},
        {"model line, nothing unsaved", false, true, false},
        {"user line", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        wykresZHistoria();
        punkt("RA", 24, 0.009);  // a system is drawn
        // Set after the points are drawn, so that the row's value decides the case and not a
        // change flag left by the drawing.
        WykresZmieniony = c.zmieniony;
        WyczyscSesje();
        ZapytaniaOdtwarzane.clear();
        pytania.clear();
        if (c.zModelu) AsystentObsluzOdpowiedz(koperta("\"" + analiza + "\"", ""));
        else AsystentWejscie(analiza, false);
        EXPECT_EQ(pytania.size(), c.pyta ? 1 : 0);
        if (c.pyta) {
            EXPECT_EQ(pytania[0], "The assistant (model) wants to run the command:\n\n" + analiza + "\n\nAllow?");
            // Both points and the single undo state are still there, so the refusal came before
            // the analysis touched the chart.
            EXPECT_EQ(IlePunktow, 2);
            EXPECT_EQ(IleCofniec, 1);
            EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Cancelled - the model's command was not run."});
            EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());  // a refusal is no failure to repair
        }
    }
}

}  // namespace

namespace {

// A drawn heater that changes the moisture content goes back to the model once
// per request with the measurement, the request and the executed lines; the
// reply's own answer is not shown then.
TEST_F(ReplyHandler, DrawnProcessBreakingPhysicsGoesBackToTheModelOnce)
{
    // Draws a heating process that also raises moisture from 0.008 to 0.009, which the message
    // reports as 8,000 -> 9,000 g/kg. The process kind sits on its end point, B. The tables are
    // cleared first because the action runs twice per reply and would otherwise pile up points.
    komendaUstawia([this] {
        WyczyscTabeleWykresu();
        punkt("A", 20, 0.008);
        const int b = punkt("B", 30, 0.009);
        Wykres.Punkty[b].KodPrzemiany = "GRZANIE";
        przemiana("A", "B");
    });
    // Two identical lines show how the executed commands are listed: each is followed by a bar, so
    // the quoted text ends in " |" and duplicates are kept.
    const QString odpowiedz = koperta("\"" + kWstawP1 + "\", \"" + kWstawP1 + "\"", "Gotowe.");
    AsystentObsluzOdpowiedz(odpowiedz);
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(ZapytaniaOdtwarzane[0].toStdString(),
              "FIX-PHYSICS: the system you ordered was drawn, but it BREAKS a physical invariant of the psychrometric "
              "chart. Program measurement on the DRAWN states: nagrzewnica ZMIENIA zawartosc wilgoci (8,000 -> 9,000 "
              "g/kg) - ogrzewanie musi biec po linii pionowej X=const. Original user request: \"wstaw punkt P1\". THE "
              "COMMAND THAT WAS ACTUALLY EXECUTED, VERBATIM: \"wstaw punkt t=20 rh=50 nazwa=P1 | wstaw punkt t=20 rh=50 "
              "nazwa=P1 |\". Send a DIFF (\"analiza zmien <key>=<value>\"), never the whole command, changing ONLY what "
              "is needed to satisfy the invariant. Heating runs at constant moisture content, adiabatic humidification "
              "at constant enthalpy, steam humidification adds 2676 kJ per kg of water, a fan can only warm the air, "
              "and no state may sit above the saturation curve.");
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    // The same broken drawing again, but this request has already had its correction. Nothing more
    // is sent and the withheld "Gotowe." is shown.
    AsystentObsluzOdpowiedz(odpowiedz);
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Gotowe."});
}

}  // namespace
