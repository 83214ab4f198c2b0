// The golden set: its reading rules and judge as tables, and the suite against
// the loopback model server with the confirmation and the progress scripted:
// what it sends, what it writes, and that the chart is never touched. Also the
// foreign-market run in this process, for its time limit.
#include "model_loopback.h"
#include "suite_check.h"

#include "assistant/confirmation.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/run_switches.h"
#include "assistant_commands/model_queue.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "platform/keyring.h"
#include "platform/net/net.h"
#include "platform/settings_store.h"
#include "selftest/golden_set.h"
#include "selftest/report.h"
#include "selftest/ui/golden_set_suite.h"
#include "selftest/ui/suites.h"
#include "selftest/ui/world_prompts_suite.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace selftest;

namespace {

TEST(ZlotyZbior, ReadingRules)
{
    // The built-in corpus goes through the same reader as a file would, so its comment lines are
    // left out and 17 tests remain.
    const QList<TTestZloty> wbudowany = CzytajZlotyZbior(DomyslnyZlotyZbior().join(u'\n'));
    ASSERT_EQ(wbudowany.size(), 17);
    EXPECT_EQ(wbudowany.front().Fragment, QStringLiteral("cmd=add_point"));
    EXPECT_EQ(wbudowany.back().Fragment, QStringLiteral("analiza"));

    // The mark at the start must be dropped, or the first command would not equal "a". The comment
    // holds an arrow and is still skipped, as are the empty line and the one with no arrow. The
    // four others become tests, two of them with one side empty.
    const QList<TTestZloty> t = CzytajZlotyZbior(QString(QChar(0xFEFF)) +
                                                 QStringLiteral("a => b\r\n  # c => d\n\nbez strzalki\n => e\nf =>  \n"
                                                                "  g => h => i  \n"));
    ASSERT_EQ(t.size(), 4);
    EXPECT_TRUE(t[0].DoWyslania());
    EXPECT_EQ(t[0].Polecenie, QStringLiteral("a"));
    EXPECT_FALSE(t[1].DoWyslania());  // nothing before "=>": counted, never sent
    EXPECT_FALSE(t[2].DoWyslania());  // nothing after it
    EXPECT_EQ(t[3].Polecenie, QStringLiteral("g"));
    // The line is split at its first arrow; a later one belongs to the expected text.
    EXPECT_EQ(t[3].Fragment, QStringLiteral("h => i"));
}

TEST(ZlotyZbior, JudgeAndLines)
{
    // A test passes when the expected text occurs anywhere in the reply, in either letter case.
    // The second row shows two reply lines joined with " | " for the report, and the last that
    // mere spaces are reported as no command.
    const struct {
        const char* otrzymane;
        const char* fragment;
        bool ok;
        const char* otrzymano;
    } przypadki[] = {
        {"cmd=add_point t=24 rh=50", "CMD=ADD_POINT", true, ""},
        {"cmd=list\r\ncmd=check", "cmd=calc", false, "       otrzymano : cmd=list | cmd=check"},
        {"ok", "cmd=calc", false, "       otrzymano : ok"},
        {"  ", "cmd=calc", false, "       otrzymano : (brak komendy)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.otrzymane);
        const QString o = QString::fromLatin1(p.otrzymane);
        const bool ok = ZaliczonyTestZloty(o, QString::fromLatin1(p.fragment));
        EXPECT_EQ(ok, p.ok);
        // The verdict is passed in, not worked out again: a pass gives one line, a failure adds
        // what was expected and what came.
        const QStringList l = LinieTestuZlotego({QStringLiteral("zdanie"), QString::fromLatin1(p.fragment)}, o, ok);
        if (ok) {
            EXPECT_EQ(l, QStringList{QStringLiteral("[OK]   zdanie")});
        } else {
            ASSERT_EQ(l.size(), 3);
            EXPECT_EQ(l[0], QStringLiteral("[BLAD] zdanie"));
            EXPECT_EQ(l[1], QStringLiteral("       oczekiwano: ") + QString::fromLatin1(p.fragment));
            EXPECT_EQ(l[2], QString::fromLatin1(p.otrzymano));
        }
    }
}

// The suite in a program folder of its own, asking the loopback server.
class ZlotyZbiorSerwer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        // Kept so that TearDown can give the variable back. From the next line on, the program's
        // data folder is the temporary one, where the corpus is looked for and the result is
        // written.
        staryFolder = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", program.path().toUtf8());
        platform::UstawSejfTestowy(true);
        platform::UstawSejfDostepny(true);
        assistant::WyczyscStanKluczy();
        assistant::WyczyscKolejkeModelu();
        // Takes the place of the real question, which would wait for a user. The text is kept for
        // the checks and the answer comes from odpowiedzOK, which a test can change before the
        // run.
        assistant::ZapytajOKAnuluj = [this](const QString& tekst) {
            pytania << tekst;
            return odpowiedzOK;
        };
        okno.Komunikat = [this](const QString& tytul, const QString& tekst) { komunikaty << tytul + u'|' + tekst; };
        // The network replies arrive through the event loop of this same thread, so a turn of it
        // is given here. Returning true lets the run go on.
        okno.Postep = [](int, int) {
            QCoreApplication::processEvents();
            return true;
        };
    }
    void TearDown() override
    {
        // The requests are ended first, while the loopback server and the folder still exist;
        // these are members and go only after TearDown.
        assistant::ZakonczZapytaniaLLM();
        // The lambda holds a pointer to this fixture and must not outlive it in a global.
        assistant::ZapytajOKAnuluj = nullptr;
        assistant::WyczyscStanKluczy();
        assistant::WyczyscKolejkeModelu();
        assistant::ZapytanieWToku = false;
        // One test shortens this wait; it is put back here so that a failed check there cannot
        // leave the short value to later tests.
        LimitOczekiwanZlotegoZbioru = 1200;
        platform::net::UstawPlikCA(QString());
        platform::SetSettingsFolders({}, {});
        platform::UstawSejfTestowy(false);
        qputenv("VYGRAF_DATA", staryFolder);
    }
    // The server with its replies, the settings read and the key list fetched.
    void Serwer(const QJsonArray& odpowiedzi)
    {
        ASSERT_TRUE(serwer.Uruchom(odpowiedzi));
        ASSERT_TRUE(serwer.ZapiszUstawienia(program.filePath("user"), program.filePath("machine")));
        // The server shows a certificate of its own authority, so that authority must be known
        // before the first connection, the fetch of the keys below.
        platform::net::UstawPlikCA(serwer.certs.ca);
        assistant::WczytajUstawieniaKluczy();
        // Read before the fetch is started. The loop then waits for the number to change and so
        // cannot take an earlier list for this one.
        const int przed = assistant::ListyKluczyOdebrane;
        assistant::AsystentPobierzKluczeZSerwera();
        // Waits for up to 2000 turns of 5 ms, about 10 seconds, and keeps the event loop going so
        // that the reply can come in. If it never comes, the check of the key below fails.
        for (int i = 0; i < 2000 && assistant::ListyKluczyOdebrane == przed; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        ASSERT_EQ(assistant::PobierzKluczCzatu(), testhelpers::kKluczRozumujacy);
    }
    void Korpus(const QString& tekst) { ASSERT_TRUE(ZapiszPlikWyniku(program.filePath("testy_asystenta.txt"), {tekst})); }
    QString Wynik() const { return testhelpers::TekstWyniku(program.filePath("testy_wynik.txt")); }

    // Declared before the server and therefore destroyed after it, so the folder lasts as long as
    // the server does.
    QTemporaryDir program;
    QByteArray staryFolder;
    testhelpers::TSerwerModelu serwer;
    TOknoZlotegoZbioru okno;
    QStringList pytania, komunikaty;
    bool odpowiedzOK = true;
};

TEST_F(ZlotyZbiorSerwer, BuiltInCorpusAllMatchingAndTheChartKeepsItsPoints)
{
    // One reply for each built-in test, in the order of the corpus. The judge pairs them by
    // position, so a sentence moved in the corpus needs its reply moved here.
    const char* komendy[] = {"cmd=add_point t=24 rh=50", "cmd=add_point t=20 rh=60 name=P9", "cmd=add_process P1 t=16",
                             "cmd=add_process P1 t=30", "cmd=add_process P1 P2", "cmd=add_process mix P1 P2 3:1",
                             "cmd=delete_point P1", "cmd=calc h t=26 rh=55", "cmd=calc td t=20 rh=70", "cmd=check",
                             "cmd=remember Warszawa", "cmd=set_view units=ip", "cmd=list points",
                             "mapa klimatu katowice", "analiza system lato", "analiza system lato zima",
                             "analiza system lato katowice"};
    QJsonArray odpowiedzi;
    for (const char* k : komendy) odpowiedzi.append(testhelpers::Odpowiedz(QString(), {QString::fromLatin1(k)}));
    Serwer(odpowiedzi);
    // The replies contain commands that would add and delete points. An equal count after the run
    // shows that they were compared as text and not carried out.
    const int punkty = IlePunktow;

    TestZlotegoZbioru(okno);

    ASSERT_EQ(pytania.size(), 1);
    // One question covers the whole run and names the number of requests. The spaces around 17
    // keep it from matching inside a longer number.
    EXPECT_TRUE(pytania[0].contains(QStringLiteral(" 17 "))) << pytania[0].toStdString();
    const QString w = Wynik();
    EXPECT_TRUE(w.startsWith(QStringLiteral("=== TEST ASYSTENTA (golden-set) ===\r\nWYNIK: 17/17 testow zaliczonych\r\n")))
        << w.toStdString();
    EXPECT_EQ(serwer.Zapytania().size(), 17);
    EXPECT_EQ(serwer.Zapytania().value(0), QStringLiteral("wstaw punkt o temperaturze 24 stopnie i wilgotnosci 50%"));
    EXPECT_EQ(IlePunktow, punkty);
    EXPECT_FALSE(assistant::TrybTestuAsystenta);
    // The only message is the report at the end, shown with its title; nothing is announced about
    // the corpus that had to be written.
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(QStringLiteral("VY GRAF - test asystenta|=== TEST ASYSTENTA")));
    // The corpus was written because it was missing, with its byte-order mark.
    QFile f(program.filePath("testy_asystenta.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF# Golden-set asystenta VY-GRAF."));
}

TEST_F(ZlotyZbiorSerwer, CapitalsTwoLinesPlainTextAndAnUnsentLine)
{
    // The four lines cover an expected text in capitals, a reply of two commands, a reply in plain
    // text and a line with nothing to send. The last one also has no line end.
    Korpus(QStringLiteral("dodaj punkt => CMD=ADD_POINT\npolacz punkty => cmd=add_process\npowiedz ok => cmd=calc\n"
                          " => cmd=list"));
    // Three replies are enough for four tests, as the fourth is never asked.
    Serwer({testhelpers::Odpowiedz(QStringLiteral("Dodano."), {QStringLiteral("cmd=add_point t=20 rh=50")}),
            testhelpers::Odpowiedz(QString(), {QStringLiteral("a"), QStringLiteral("b")}),
            testhelpers::OdpowiedzTekstem(QStringLiteral("ok"))});
    TestZlotegoZbioru(okno);
    // The whole file is compared. The unsent test counts in the total, hence 1/4, but has no line
    // of its own. In the first test the words "Dodano." beside the command do no harm, and in the
    // third the plain text itself is judged because there is no command.
    EXPECT_EQ(Wynik().toStdString(),
              "=== TEST ASYSTENTA (golden-set) ===\r\nWYNIK: 1/4 testow zaliczonych\r\n"
              "[OK]   dodaj punkt\r\n"
              "[BLAD] polacz punkty\r\n       oczekiwano: cmd=add_process\r\n       otrzymano : a | b\r\n"
              "[BLAD] powiedz ok\r\n       oczekiwano: cmd=calc\r\n       otrzymano : ok\r\n");
    EXPECT_EQ(serwer.Zapytania().size(), 3);
}

TEST_F(ZlotyZbiorSerwer, NoReplyWithinTheWaitAndTheNextTestRuns)
{
    Korpus(QStringLiteral("pierwszy => cmd=calc\ndrugi => cmd=list"));
    // The late reply would be the right one for the first test. If it were still waited for, or
    // counted after the time was up, the first test would pass and the result would not be 1/2.
    QJsonObject powolna = testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=calc")});
    powolna["delay"] = 30;
    Serwer({powolna, testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=list")})});
    LimitOczekiwanZlotegoZbioru = 10;
    TestZlotegoZbioru(okno);
    // The second test is judged by its own reply: the dropped request neither blocks it nor lends
    // it an answer.
    EXPECT_EQ(Wynik().toStdString(),
              "=== TEST ASYSTENTA (golden-set) ===\r\nWYNIK: 1/2 testow zaliczonych\r\n"
              "[BLAD] pierwszy\r\n       oczekiwano: cmd=calc\r\n       otrzymano : (brak komendy)\r\n"
              "[OK]   drugi\r\n");
}

TEST_F(ZlotyZbiorSerwer, CancelAndEmptyCorpusSendNothing)
{
    // A reply is ready although none should be fetched, so a request sent by mistake would reach
    // the server and be listed at the end.
    Serwer({testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=list")})});
    odpowiedzOK = false;
    // No corpus was written here, so the built-in one is used and the question is asked. The user
    // says no, and not even an empty result file may appear.
    TestZlotegoZbioru(okno);
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_FALSE(QFile::exists(program.filePath("testy_wynik.txt")));

    // The comment has an arrow, so a reader that looked only for arrows would find a test here.
    Korpus(QStringLiteral("# tylko komentarz => cmd=list\n\n"));
    // The message is compared as Polish text, so the language is set for this one call and put
    // back before the checks.
    core::InterfaceState::instance().setLanguageNumber(1);  // the Polish interface
    TestZlotegoZbioru(okno);
    core::InterfaceState::instance().setLanguageNumber(0);
    EXPECT_EQ(pytania.size(), 1);  // not asked at all
    // The list holds the messages of both runs, so it also shows that the cancelled run said
    // nothing.
    EXPECT_EQ(komunikaty, QStringList{QStringLiteral("VY GRAF|Brak testow w pliku testy_asystenta.txt")});
    EXPECT_FALSE(QFile::exists(program.filePath("testy_wynik.txt")));
    EXPECT_TRUE(serwer.Zapytania().isEmpty());
}

TEST_F(ZlotyZbiorSerwer, CancelInTheProgressWindowAfterThreeTests)
{
    Serwer({testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=add_point")})});
    // The suite's own progress window; its Cancel is clicked once the third
    // test has its answer (the same reply to every test: the third, an
    // add-process test, fails on it).
    okno.Postep = nullptr;
    QString etykieta;
    QTimer klik;
    // TestZlotegoZbioru does not return until the run is over, so the click has to come from a
    // timer that fires while the suite turns the event loop.
    QObject::connect(&klik, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* p = qobject_cast<QProgressDialog*>(w);
            // The window is known by its object name and not by its title. The counter of finished
            // requests picks the moment: earlier turns of the timer do nothing.
            if (!p || p->objectName() != QLatin1String("PostepZestawu") || assistant::LicznikZakonczonych != 3) continue;
            // The label is read before the click, as the window may change or close because of it.
            etykieta = p->labelText();
            for (QPushButton* b : p->findChildren<QPushButton*>()) b->click();
            // One click is enough; without the stop the timer would go on looking at windows for
            // the rest of the run.
            klik.stop();
        }
    });
    klik.start(0);
    TestZlotegoZbioru(okno);
    EXPECT_EQ(etykieta, QStringLiteral("3 / 17"));
    // No fourth request may have left after the click.
    EXPECT_EQ(serwer.Zapytania().size(), 3);
    const QString w = Wynik();
    // The first two tests expect the point command and pass, the third does not. The total stays
    // 17, the size of the corpus, and not the 3 that were run; the note at the end of the file
    // tells the difference.
    EXPECT_TRUE(w.startsWith(QStringLiteral("=== TEST ASYSTENTA (golden-set) ===\r\nWYNIK: 2/17 testow zaliczonych\r\n")))
        << w.toStdString();
    EXPECT_TRUE(w.endsWith(QStringLiteral("\r\n[UWAGA] przerwano po 3 z 17\r\n"))) << w.toStdString();
}

// The foreign-market run in this process (live: the test has no "sym"
// argument), for what the built program's run cannot show in its time: a
// sentence that runs out of time is dropped, the next one goes on, and its
// command is collected, not executed.
using PrzejazdSerwer = ZlotyZbiorSerwer;

TEST_F(PrzejazdSerwer, ASentenceOutOfTimeIsDroppedAndTheNextRunsWithTheChartUntouched)
{
    // As in the golden set, the late reply carries a command. It must not turn up in the result,
    // neither under its own sentence nor under the next.
    QJsonObject powolna = testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=calc")});
    powolna["delay"] = 30;
    Serwer({powolna, testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=add_point t=20 rh=50")})});
    const int punkty = IlePunktow;
    // A line is an id, a market and a sentence, parted by "|"; the result repeats the first two in
    // the heading of each entry.
    ASSERT_TRUE(ZapiszPlikWyniku(program.filePath("prompty_swiatowe.txt"),
                                 {QStringLiteral("A1|US|how much does a unit for a small office cost?"),
                                  QStringLiteral("A2|UK|and what does it need to run?")}));
    // The limits are global and the fixture does not know them, so they are copied here and put
    // back right after the run, before a check can fail.
    const TLimityPrzejazdu dawne = LimityPrzejazdu;
    LimityPrzejazdu.Zdanie = 20;
    LimityPrzejazdu.Laska = 2;
    PrzejazdPromptowSwiatowych(program.filePath("prompty_swiatowe.txt"), program.filePath("wynik.txt"));
    LimityPrzejazdu = dawne;
    const QString w = testhelpers::TekstWyniku(program.filePath("wynik.txt"));
    // The summary is the fifth line of the file. Of the 2 requests one has a command and the
    // timed-out one counts as "nothing", not as a text reply.
    EXPECT_EQ(w.split(QStringLiteral("\r\n")).value(4),
              QStringLiteral("WYNIK: 2 zapytan; 1 z komendami, 0 z sama odpowiedzia tekstowa, 1 bez niczego"));
    EXPECT_TRUE(w.contains(QStringLiteral("ZDANIE : how much does a unit for a small office cost?\r\nBRAMKA : ")));
    // The heading of A2 follows directly, so the run went on after the time-out instead of ending
    // with it.
    EXPECT_TRUE(w.contains(QStringLiteral("\r\nKOMENDY: (PRZEKROCZONY CZAS - model nie odpowiedzial w limicie; zapytanie "
                                          "anulowane)\r\n\r\n--- A2  [UK]")))
        << w.toStdString();
    EXPECT_TRUE(w.endsWith(QStringLiteral("KOMENDY: cmd=add_point t=20 rh=50\r\n\r\n"))) << w.toStdString();
    EXPECT_EQ(IlePunktow, punkty);  // collected, not executed
    // The test mode and the test language must be off again; left on, they would affect the
    // questions the user asks next.
    EXPECT_FALSE(assistant::TrybTestuAsystenta);
    EXPECT_TRUE(assistant::KodJezykaTestu.isEmpty());
}

}  // namespace
