// The input dispatcher: the user's own words, ";" lists, pending questions and
// decisions, the routing with and without a key, repairs of model lines, the
// key command kept out of logs, and the consent asked for model commands.
#include "analysis/context.h"
#include "assistant/confirmation.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/room_types.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "selftest/batch_mode.h"

namespace {

using namespace assistant;

// Sends lines to AsystentWejscie as the user or the model and checks where they end up: a local
// command, the console, a recorded model request, or just a reply. The fixture puts recorders
// behind the dispatcher, so the tests read ZapytaniaDoModelu, KomendyKonsoli, the log and the
// history instead of calling a model. Much of the routing depends on globals that outlive a call,
// such as the chat key, a pending question, a waiting analysis and the task card, so the tests set
// these right before the line under test.
class Dispatcher : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Language 2 makes the replies English; TearDown returns to 1.
        core::InterfaceState::instance().setLanguageNumber(2);
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        // Tests start without a chat key, which keeps free text away from the model until a test
        // sets one.
        KluczCzatuUstawiony.clear();
        selftest::TrybWsadowy = true;  // model requests are recorded, never sent
        // Counts the questions and answers Cancel unless the test allows the action through
        // odpowiedzOK.
        ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return odpowiedzOK;
        };
    }
    void TearDown() override
    {
        ZapytajOKAnuluj = nullptr;
        KluczCzatuUstawiony.clear();
        selftest::TrybWsadowy = false;
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        WyczyscSesje();
        LiniaOdUzytkownika = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        ChartTest::TearDown();
    }
    // Counts log entries by their kind. An INPUT entry is written for each line the dispatcher
    // takes in, pieces of a list included.
    static int ileWpisow(const char* znacznik)
    {
        int n = 0;
        for (const auto& w : LogAsystenta()) n += w.first == QLatin1String(znacznik);
        return n;
    }
    int pytania = 0;
    bool odpowiedzOK = false;
};

TEST_F(Dispatcher, CancelWords)
{
    AsystentWejscie(QStringLiteral(" Anuluj "), false);
    EXPECT_EQ(OdpowiedziAsystenta(),
              QStringList{"Nothing to cancel. (To undo the last operation type \"cofnij\" or press Ctrl+Z.)"});

    WyczyscSesje();
    // A running request cannot be recalled, so its reply is marked for discarding. The queued
    // sentence and the open question go too, or they would be acted on after the user said stop.
    ZapytanieWToku = true;
    KolejkaWypowiedzi = QStringLiteral("czekam");
    PytanieOczekujace = QStringLiteral("pytanie");
    AsystentWejscie(QStringLiteral("stop"), false);
    EXPECT_TRUE(OdrzucOdpowiedz);
    EXPECT_TRUE(KolejkaWypowiedzi.isEmpty());
    EXPECT_TRUE(PytanieOczekujace.isEmpty());
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Aborting - the model reply will be DISCARDED."});

    // With a question pending and no request running, the word drops the question.
    WyczyscSesje();
    ZapytanieWToku = false;
    // The waiting analysis stands for a decision the user still owes. The cancel word must drop it
    // and give a different reply from the one with nothing to cancel.
    analysis::AnalizaCzekajacaNaDecyzje = QStringLiteral("analiza system lato");
    AsystentWejscie(QStringLiteral("przerwij"), false);
    EXPECT_TRUE(analysis::AnalizaCzekajacaNaDecyzje.isEmpty());
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Cancelled - the pending request was aborted."});

    // A model line saying "cancel" is no cancel word.
    WyczyscSesje();
    AsystentWejscie(QStringLiteral("anuluj"), true);
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Could not map the model reply to a command. Type \"help\"."});
}

TEST_F(Dispatcher, ListsAreSplitExceptAnalysisAndKeyLines)
{
    // The empty piece between two semicolons and the one after the last are dropped, leaving two
    // commands and two replies.
    AsystentWejscie(QStringLiteral("wstaw punkt t=20 rh=50; ; lista punktow;"), false);
    ASSERT_EQ(OdpowiedziAsystenta().size(), 2);
    EXPECT_TRUE(OdpowiedziAsystenta()[0].startsWith(QStringLiteral("Inserted point \"P1\"")));
    EXPECT_EQ(OdpowiedziAsystenta()[1], QStringLiteral("Points on the chart:"));
    EXPECT_EQ(ileWpisow("INPUT"), 3);  // the line and its two pieces

    WyczyscSesje();
    // In an analysis line the semicolon belongs to the command. Splitting it would run the system
    // without its gains, so exactly one input may be logged.
    AsystentWejscie(QStringLiteral("analiza system lato chlodnica; zyski q=10"), false);
    EXPECT_EQ(ileWpisow("INPUT"), 1);
    WyczyscSesje();
    AsystentWejscie(QStringLiteral("klucz sk-a;b"), false);
    // A key may contain a semicolon itself; cutting there would store half a key and run the rest
    // as a command.
    EXPECT_EQ(KomendyKonsoli(), QStringList{"klucz sk-a;b"});
}

TEST_F(Dispatcher, ShortAnswerToAPendingQuestionGoesToTheModel)
{
    KluczCzatuUstawiony = QStringLiteral("sk-1");
    // Both lines are valid local commands, so their length alone decides. Up to 25 characters
    // without "=" count as the answer to the pending question; at 26 the line is a new request and
    // inserts its point.
    struct Case {
        const char* linia;  // without "=": 25 and 26 characters
        bool doModelu;
    } cases[] = {{"wstaw punkt t 20.0 rh 50.", true}, {"wstaw punkt t 20.0 rh 50.0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // The chart and the recorded requests are cleared per row, so the counts below belong to
        // one line.
        WyczyscTabeleWykresu();
        WyczyscSasiadowDyspozytora();
        PytanieOczekujace = QStringLiteral("policz centrale");
        AsystentWejscie(QString::fromUtf8(c.linia), false);
        // The question is used up either way; left in place, it would be joined to a later,
        // unrelated line.
        EXPECT_TRUE(PytanieOczekujace.isEmpty());
        EXPECT_EQ(IlePunktow, c.doModelu ? 0 : 1);
        EXPECT_EQ(ZapytaniaDoModelu(),
                  c.doModelu ? QStringList{QStringLiteral("FOLLOW-UP: the previous request was: \"policz centrale\". "
                                                          "You asked a clarifying question and the user just answered: \"")
                                           + QString::fromUtf8(c.linia)
                                           + QStringLiteral("\". Combine them and output the complete command(s) now.")}
                             : QStringList{});
    }
}

TEST_F(Dispatcher, NewOrSameDecision)
{
    analysis::AnalizaCzekajacaNaDecyzje = QStringLiteral("analiza system lato chlodnica");
    // "ok" alone does not say which chart to use. Without a key nothing can interpret it, and the
    // prepared command must not be lost.
    AsystentWejscie(QStringLiteral("ok"), false);  // no key: the decision stays pending
    EXPECT_EQ(analysis::AnalizaCzekajacaNaDecyzje, QStringLiteral("analiza system lato chlodnica"));

    OfertaZgloszenia = false;  // "ok" would accept the report offer of the "do not understand" reply
    KluczCzatuUstawiony = QStringLiteral("sk-1");
    AsystentWejscie(QStringLiteral("ok"), false);
    // Once the model has been asked, the decision is handed over with the prepared command in the
    // request, so the stored copy is cleared.
    EXPECT_TRUE(analysis::AnalizaCzekajacaNaDecyzje.isEmpty());
    ASSERT_EQ(ZapytaniaDoModelu().size(), 1);
    EXPECT_TRUE(ZapytaniaDoModelu()[0].startsWith(
        QStringLiteral("FOLLOW-UP: an analysis is waiting for a decision. The prepared command is: \"analiza system "
                       "lato chlodnica\".")));

    // "nowy" and "ten sam" run the stored command as a model line; the new-chart words win.
    for (const auto& [odp, komenda] : {std::pair{"nowy, nie ten sam", "analiza system nowy lato chlodnica"},
                                       std::pair{"na tym samym", "analiza system ten sam lato chlodnica"}}) {
        // Emptied so that the executed command found below was recorded in this pass. The first
        // answer contains both "nowy" and "ten sam", and the chosen words are put in right after
        // "analiza system".
        HistoriaRozmowy.clear();
        analysis::AnalizaCzekajacaNaDecyzje = QStringLiteral("analiza system lato chlodnica");
        AsystentWejscie(QString::fromUtf8(odp), false);
        EXPECT_TRUE(analysis::AnalizaCzekajacaNaDecyzje.isEmpty());
        EXPECT_TRUE(HistoriaRozmowy.contains(QStringLiteral("a|[wykonana komenda] ") + QString::fromUtf8(komenda)))
            << odp;
    }
}

TEST_F(Dispatcher, ModelLinesGetOneRepairPerUserRequest)
{
    KluczCzatuUstawiony = QStringLiteral("sk-1");
    // This is the request that the repair text quotes later. It also went to the model itself, so
    // the recorder is emptied before the model's lines.
    AsystentWejscie(QStringLiteral("zrob cos"), false);
    WyczyscSasiadowDyspozytora();
    AsystentWejscie(QStringLiteral("nonsens xyz"), true);
    AsystentWejscie(QStringLiteral("nonsens xyz"), true);
    // The first nonsense line is sent back with the original request, the second gets the plain
    // failure reply. Without this limit a model that repeats itself would be asked again without
    // end.
    ASSERT_EQ(ZapytaniaDoModelu().size(), 1);
    EXPECT_TRUE(ZapytaniaDoModelu()[0].startsWith(
        QStringLiteral("REPAIR: your previous reply \"nonsens xyz\" is NOT a valid command of this program. The "
                       "original user request was: \"zrob cos\".")));
    EXPECT_EQ(OdpowiedziAsystenta().last(), QStringLiteral("Could not map the model reply to a command. Type \"help\"."));
    EXPECT_EQ(LicznikNapraw, 1);
    AsystentWejscie(QStringLiteral("nowe zadanie"), false);
    // The count belongs to one user request, so the next user line starts again from zero.
    EXPECT_EQ(LicznikNapraw, 0);
}

TEST_F(Dispatcher, WithoutAKeyFreeTextAsksForOne)
{
    AsystentWejscie(QStringLiteral("jaka jest pogoda"), false);
    // Without a key and with an empty pool the program tries to fetch keys once for this line.
    EXPECT_EQ(IlePobranKluczy(), 1);
    ASSERT_EQ(OdpowiedziAsystenta().size(), 1);
    EXPECT_TRUE(OdpowiedziAsystenta()[0].startsWith(QStringLiteral("I do not understand - type \"help\"")));
    EXPECT_TRUE(ZapytaniaDoModelu().isEmpty());
    // With a key in the pool there is nothing to fetch, so the count stays at 1. The check at the
    // end holds a single request, which shows that this key alone did not send the line to the
    // model.
    PulaKluczy = QStringList{QStringLiteral("gsk_transcription-only")};
    AsystentWejscie(QStringLiteral("jaka jest pogoda"), false);
    EXPECT_EQ(IlePobranKluczy(), 1);

    // With a key the same line goes to the model, unchanged.
    KluczCzatuUstawiony = QStringLiteral("sk-1");
    AsystentWejscie(QStringLiteral("  jaka jest pogoda "), false);
    // The model gets the sentence with its blanks, while the history keeps it trimmed.
    EXPECT_EQ(ZapytaniaDoModelu(), QStringList{"  jaka jest pogoda "});
    EXPECT_EQ(HistoriaRozmowy.last(), QStringLiteral("u|jaka jest pogoda"));
}

TEST_F(Dispatcher, WithoutAKeyAWordlessLineIsAnsweredNotIgnored)
{
    // Empty, blanks, a question mark, and punctuation with blanks: none contains a word, so the
    // reply is the same and no key is fetched for them.
    for (const char* linia : {"", "   ", "?", " , ! ?"}) {
        WyczyscSesje();
        AsystentWejscie(QString::fromUtf8(linia), false);
        EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"There is no request here - tell me what to do (e.g. \"wstaw punkt "
                                                     "t=20 rh=50\") or type \"help\" for examples."})
            << '"' << linia << '"';
    }
    EXPECT_EQ(IlePobranKluczy(), 0);
    EXPECT_TRUE(ZapytaniaDoModelu().isEmpty());
    // The model's empty line stays silent, and with a key the model answers the user's.
    WyczyscSesje();
    AsystentWejscie(QStringLiteral("?"), true);
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    KluczCzatuUstawiony = QStringLiteral("sk-1");
    AsystentWejscie(QStringLiteral("?"), false);
    EXPECT_EQ(ZapytaniaDoModelu(), QStringList{"?"});
}

TEST_F(Dispatcher, KeyCommandStaysOutOfLogsAndHistory)
{
    AsystentWejscie(QStringLiteral("klucz sk-tajny-123"), false);
    // The console must receive the whole line, since it does the storing; the checks below look at
    // the places where a line is normally copied.
    EXPECT_EQ(KomendyKonsoli(), QStringList{"klucz sk-tajny-123"});
    for (const auto& w : LogAsystenta()) EXPECT_FALSE(w.second.contains(QStringLiteral("tajny")));
    // Only the reply (the usage of a too short key) enters the history.
    EXPECT_EQ(HistoriaRozmowy.size(), 1);
    for (const QString& w : HistoriaRozmowy) EXPECT_TRUE(w.startsWith(u"a|") && !w.contains(u"tajny")) << w.toStdString();
    // These two keep the user's last question and the task sentence, and both can be quoted in a
    // model request, so a key must not get in.
    EXPECT_FALSE(OstatniePytanie.contains(QStringLiteral("tajny")));
    EXPECT_FALSE(ZdanieZadania.contains(QStringLiteral("tajny")));

    // From the model "klucz ..." is no key command.
    AsystentWejscie(QStringLiteral("klucz sk-obcy"), true);
    // Still one entry, the user's own.
    EXPECT_EQ(KomendyKonsoli().size(), 1);
}

TEST_F(Dispatcher, ModelCommandsThatChangeThingsNeedTheUsersOk)
{
    selftest::TrybWsadowy = false;  // a person is there to answer the questions
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        WyczyscTabeleWykresu();
        // An undo state is saved per pass, so that IleCofniec can show whether the clearing
        // touched the history: refused leaves 1 point and 1 state, accepted leaves 0 and 0.
        WyczyscCofanie();
        punkt("P1", 20, 0.008);
        ZapiszStanCofania(Wykres, IlePunktow, IlePrzemian, IleWspolczynnikow);
        odpowiedzOK = ok;
        pytania = 0;
        // The model writes confirm=yes itself. That does not replace the user's consent, and the
        // question is still asked.
        AsystentWejscie(QStringLiteral("cmd=clear_chart confirm=yes"), true);
        EXPECT_EQ(pytania, 1);
        EXPECT_EQ(IlePunktow, ok ? 0 : 1);
        EXPECT_EQ(IleCofniec, ok ? 0 : 1);
    }

    odpowiedzOK = false;
    pytania = 0;
    AsystentWejscie(QStringLiteral("menu Zapisz"), true);
    EXPECT_EQ(pytania, 1);
    // After Cancel the line must not reach the console. The user's same line goes there without a
    // question, so the count stays at 1.
    EXPECT_TRUE(KomendyKonsoli().isEmpty());
    AsystentWejscie(QStringLiteral("menu Zapisz"), false);
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(KomendyKonsoli(), QStringList{"menu Zapisz"});
}

TEST_F(Dispatcher, TaskCardWordsAndHistoryLimit)
{
    // Capital letters make no difference, and a missing card gets a reply rather than nothing.
    AsystentWejscie(QStringLiteral("Karta Zadania"), false);
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"The task card is empty."});
    KartaZadania = std::make_unique<TKartaZadania>();
    KartaZadania->Ustaw(QStringLiteral("wymiany"), 6, zrModel, QString(), false);
    WyczyscSesje();
    // Written with its Polish letter to show that the words are recognised with accents too.
    AsystentWejscie(QString::fromUtf8("skąd ta liczba"), false);
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{KartaZadania->OpisTekst(false)});
    KartaZadania.reset();
    WyczyscSesje();
    // Each line adds itself and one answer, 62 entries in all, and 30 are kept. That is the last
    // 15 pairs, from "pomoc 17" on, with the last question at index 28 and its answer at 29.
    for (int i = 1; i <= 31; ++i) AsystentWejscie(QStringLiteral("pomoc %1").arg(i), false);
    ASSERT_EQ(HistoriaRozmowy.size(), 30);
    EXPECT_FALSE(HistoriaRozmowy.contains(QStringLiteral("u|pomoc 1")));
    EXPECT_EQ(HistoriaRozmowy.at(28), QStringLiteral("u|pomoc 31"));  // then the answer to it
}

// A model's analysis runs with the user's locked numbers put back, is recorded
// on the card with the room type of the task, and a new whole task starts a
// fresh card.
TEST_F(Dispatcher, ModelAnalysesKeepTheUsersNumbers)
{
    KartaZadania = std::make_unique<TKartaZadania>();
    // The sentence fixes the loads and the room state but says nothing about airflow. That
    // difference decides below which numbers the model may change.
    const QString zadanie = QStringLiteral("serwerownia, zyski ciepla 30 kW i wilgoci 5 kg/h, w pomieszczeniu +24oC "
                                           "i RH=50%");
    AsystentWejscie(zadanie, false);
    AsystentWejscie(QStringLiteral("ile wymian"), false);  // a follow-up joins the whole task
    EXPECT_EQ(ZdanieZadania, zadanie + QStringLiteral(" ile wymian"));
    AsystentWejscie(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 "
                                   "nawiew v=5000"),
                    true);
    // q=30 repeats the user's number and counts as the user's, though a model wrote the line. The
    // airflow was chosen by the model and is marked as such.
    EXPECT_EQ(KartaZadania->ZrodloPola(QStringLiteral("zyski.q")), zrUzytkownik);
    EXPECT_EQ(KartaZadania->ZrodloPola(QStringLiteral("nawiew.v")), zrModel);
    EXPECT_EQ(KartaZadania->TypObiektu, 7);

    // The current request does not touch the loads, so the model may not either.
    // (The drawn system is taken as saved: a model's analysis over unsaved work asks first.)
    WyczyscSesje();
    WykresZmieniony = false;
    // Replaces the joined task with a sentence that names no loads, so nothing in it justifies the
    // model's step from 30 to 60.
    ZdanieZadania = QStringLiteral("policz jeszcze raz");
    AsystentWejscie(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=60 mw=5 pomieszczenie t=24 rh=50 "
                                   "nawiew v=6000"),
                    true);
    EXPECT_TRUE(OdpowiedziAsystenta().value(0).startsWith(
        QStringLiteral("NOTE - ASSUMPTION GUARD: field \"zyski.q\": the model changed 30 -> 60")));
    // The command is corrected before it is recorded, so the card holds 30. The airflow of 6000 is
    // accepted, because its earlier value was the model's own.
    EXPECT_TRUE(KartaZadania->Komenda.contains(QStringLiteral("zyski q=30 ")));
    double v = 0;
    KartaZadania->Wartosc(QStringLiteral("nawiew.v"), v);
    EXPECT_EQ(v, 6000);

    // The user's own line is neither guarded nor starts a new card.
    WyczyscSesje();
    AsystentWejscie(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=40 mw=5 pomieszczenie t=24 rh=50"),
                    false);
    KartaZadania->Wartosc(QStringLiteral("zyski.q"), v);
    // v still held 6000 from the check above, so 40 can come only from the card.
    EXPECT_EQ(v, 40);

    AsystentWejscie(QStringLiteral("biuro: zyski ciepla 10 kW, w pomieszczeniu 22 C"), false);
    // Marked as saved once more, or the unsaved work would bring up a question before the model's
    // analysis.
    WykresZmieniony = false;
    AsystentWejscie(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie t=22 rh=50"),
                    true);
    // The new sentence on the card shows that the office task replaced the server room.
    EXPECT_EQ(KartaZadania->Zdanie, QStringLiteral("biuro: zyski ciepla 10 kW, w pomieszczeniu 22 C"));
    // Neither the sentence nor the command gives an airflow, so a fresh card has no source for it.
    // The model's earlier 6000 must not carry over.
    EXPECT_EQ(KartaZadania->ZrodloPola(QStringLiteral("nawiew.v")), zrBrak);
    EXPECT_EQ(KartaZadania->TypObiektu, TypObiektuZeSlow(KartaZadania->Zdanie));
    KartaZadania.reset();
}

// With a chat key, a plain selection request is computed at once by the local
// parser; switched off, or when the parser declines (the reason is logged), the
// sentence goes to the model.
TEST_F(Dispatcher, LocalParserComputesASelectionRequestOrHandsItOn)
{
    core::InterfaceState::instance().setLanguageNumber(1);
    KluczCzatuUstawiony = QStringLiteral("sk-1");
    KodJezykaTestu = QStringLiteral("pl");
    // Two percentages and two powers of words to tell apart: 50% after the temperature is the room
    // humidity and 63% belongs to the heat recovery. The loss of 50 kW becomes q=-50, and the
    // moisture that was not mentioned becomes mw=0.
    const QString zdanie = QStringLiteral("Dobierz centrale na zime, 28000 m3/h, straty ciepla 50 kW, pomieszczenie 16 "
                                          "stopni i 50%, odzysk 63%, nagrzewnica i nawilzacz parowy");
    const QString komenda = QStringLiteral("analiza system zima odzysk=63 nagrzewnica nawilzacz para nawiew v=28000 "
                                           "zyski q=-50 mw=0 pomieszczenie t=16 rh=50");
    AsystentWejscie(zdanie, false);
    EXPECT_EQ(OdpowiedziAsystenta().value(0), QStringLiteral("Licze: ") + komenda);
    EXPECT_TRUE(ZapytaniaDoModelu().isEmpty());
    // Proves that the command was computed and drawn, not just announced.
    EXPECT_GT(IlePunktow, 2);
    EXPECT_TRUE(LogAsystenta().contains(qMakePair(QStringLiteral("LOKALNIE"), QStringLiteral("zrozumiane bez modelu -> ") + komenda)));

    WyczyscSesje();
    // Points of the first run would hide whether the second run drew something.
    WyczyscTabeleWykresu();
    // The switch is global and the fixture does not restore it, so it is turned back on right
    // after the one line.
    AsystentRozumienieLokalne = false;
    AsystentWejscie(zdanie, false);
    AsystentRozumienieLokalne = true;
    EXPECT_EQ(ZapytaniaDoModelu(), QStringList{zdanie});
    EXPECT_EQ(ileWpisow("LOKALNIE"), 0);
    EXPECT_EQ(IlePunktow, 0);

    WyczyscSesje();
    // This sentence lacks the room temperature. The parser hands it on instead of assuming a value
    // and logs the reason.
    AsystentWejscie(QStringLiteral("dobierz centrale na zime, straty 20 kW"), false);
    // The recorded requests were not cleared in between, so index 0 is the earlier sentence and
    // this one is at 1.
    EXPECT_EQ(ZapytaniaDoModelu().value(1), QStringLiteral("dobierz centrale na zime, straty 20 kW"));
    EXPECT_TRUE(LogAsystenta().contains(
        qMakePair(QStringLiteral("LOKALNIE"), QStringLiteral("oddaje modelowi: brak temperatury pomieszczenia"))));
    // TearDown does not reset this language override, so it is cleared here for the tests that
    // follow.
    KodJezykaTestu.clear();
}

}  // namespace
