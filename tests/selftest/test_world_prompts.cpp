// The foreign-market run: its corpus and replay readers and small judges as
// tables, and the built program's "/testswiatowe" run, replayed without any
// server and live against the loopback model server, judged by its result file
// and by what reached the server.
#include "model_loopback.h"
#include "suite_check.h"

#include "platform/settings_store.h"
#include "selftest/prompt_corpus.h"
#include "selftest/report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace selftest;

namespace {

// An entry is cut at its first two bars only, so a sentence may hold bars of its own. Blanks
// around each part are dropped.
TEST(PromptySwiatowe, CorpusLines)
{
    // The byte order mark stands before the "#". If it stayed there, the first line would no
    // longer start as a comment, and its two bars would make it a third entry. Both line endings
    // are mixed on purpose.
    const QList<TPromptSwiatowy> p = CzytajPromptySwiatowe(
        QString(QChar(0xFEFF)) +
        QStringLiteral("# komentarz|US|zdanie\r\n\r\n  a1 | us | size an ahu | with a bar \r\njedna|kreska\n"
                       "pusty|DE|   \n|AT|bez id\n"));
    // Six lines go in and two come out: the comment, the blank line, the line with one bar and the
    // one with a blank sentence give nothing, while a missing id is accepted.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].Id, QStringLiteral("a1"));
    // The market keeps the case it was written in; JezykRynku copes with either case.
    EXPECT_EQ(p[0].Rynek, QStringLiteral("us"));
    EXPECT_EQ(p[0].Zdanie, QStringLiteral("size an ahu | with a bar"));
    EXPECT_EQ(p[1].Id, QString());
    EXPECT_EQ(p[1].Zdanie, QStringLiteral("bez id"));
}

TEST(PromptySwiatowe, ReplayFileAndPaths)
{
    // The answer is everything after the first bar, so the bar inside the JSON survives. Both "K1"
    // and "k1" stay in the list, and the lookup, which ignores case, chooses between them.
    const auto o = CzytajOdpowiedziPowtorki(QStringLiteral("K1|{\"odp\":\"a|b\"}\r\nk1|druga\nbez kreski\n|bez id\nX2|\n"));
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(OdpowiedzPowtorki(o, QStringLiteral("k1")), QStringLiteral("{\"odp\":\"a|b\"}"));  // first of an id wins
    // An unknown id compares equal to an empty string, so a caller sees no error, just no answer.
    EXPECT_EQ(OdpowiedzPowtorki(o, QStringLiteral("brak")), QString());
    // The suffix goes before the extension of the file name. The dot in the folder "a.b" must not
    // be taken for one, which the second path, having no extension, would reveal.
    EXPECT_EQ(SciezkaSym(QStringLiteral("/a.b/prompty_swiatowe.txt")), QStringLiteral("/a.b/prompty_swiatowe_sym.txt"));
    EXPECT_EQ(SciezkaSym(QStringLiteral("/a.b/wynik")), QStringLiteral("/a.b/wynik_sym.txt"));
}

TEST(PromptySwiatowe, MarketLanguageReasoningModelAndCommandLines)
{
    // Markets are trimmed and matched in any case. The "PL" and empty rows expect the same text
    // that is passed as the second argument, so they cannot tell a market that was found from one
    // that was not.
    const struct {
        const char* rynek;
        const char* jezyk;
    } rynki[] = {{"US", "en"}, {" za ", "en"}, {"AT", "de"}, {"ch", "de"}, {"SE", "se"},
                 {"BE", "fr"}, {"BR", "pt"}, {"PL", "pl"}, {"", "pl"}};
    for (const auto& r : rynki)
        EXPECT_EQ(JezykRynku(QString::fromLatin1(r.rynek), QStringLiteral("pl")), QLatin1String(r.jezyk)) << r.rynek;

    // The provider does not decide: DeepSeek stands on both sides, and "pro" against "flash" makes
    // the difference. Letter case does not matter, as the SONNET row shows.
    const struct {
        const char* model;
        bool rozumujacy;
    } modele[] = {{"DeepSeek / deepseek-v4-pro", true}, {"DeepSeek / deepseek-reasoner", true},
                  {"Anthropic Claude / claude-SONNET-5", true}, {"x / opus-4", true},
                  {"DeepSeek / deepseek-v4-flash", false}, {"xAI (Grok) / grok-3-mini", false}, {"", false}};
    for (const auto& m : modele) EXPECT_EQ(CzyModelRozumujacy(QString::fromLatin1(m.model)), m.rozumujacy) << m.model;

    // The later commands are indented by nine blanks, the width of "KOMENDY: ", so that they line
    // up under the first.
    EXPECT_EQ(LinieKomend(QStringLiteral("cmd=a\r\ncmd=b\ncmd=c")),
              (QStringList{QStringLiteral("KOMENDY: cmd=a"), QStringLiteral("         cmd=b"), QStringLiteral("         cmd=c")}));
}

// The built program in a temporary folder of its own: installation data,
// home and settings; the corpus (and replay) fixtures copied in.
class ProgramSwiatowy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dane = QDir(tmp.path()).filePath("data");
        // The program writes its results and its trace into its data folder, so it gets a copy and
        // the source tree stays as it was.
        ASSERT_TRUE(testhelpers::KopiujFolder(QStringLiteral(VY_SOURCE_DIR "/data"), dane));
        QDir().mkpath(Home("config/vy-graf"));
        QDir().mkpath(QDir(tmp.path()).filePath("machine/vy-graf"));
    }
    QString Home(const QString& s) const { return QDir(tmp.path()).filePath(QStringLiteral("home/") + s); }
    // Replaces a file of the copied data folder. The file is closed when the function returns, so
    // a program started afterwards reads the whole text.
    void Plik(const QString& nazwa, const QString& tekst)
    {
        QFile f(QDir(dane).filePath(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst.toUtf8());
    }
    // Runs "/testswiatowe" with the arguments; it must end by itself with code 0.
    void Uruchom(const QStringList& argumenty)
    {
        QProcess program;
        // The variables start from the inherited environment, so whatever else the program needs
        // to start is kept, and only the ones below are replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VYGRAF_DATA", dane);
        // Home, settings, data and cache all lead into the temporary folder, so neither the user's
        // own settings nor an earlier run can change the result.
        env.insert("HOME", Home(QString()));
        env.insert("XDG_CONFIG_HOME", Home("config"));
        env.insert("XDG_CONFIG_DIRS", QDir(tmp.path()).filePath("machine"));
        env.insert("XDG_DATA_HOME", Home("data"));
        env.insert("XDG_CACHE_HOME", Home("cache"));
        // Under AddressSanitizer a leak report at exit would change the exit code that is checked
        // below.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(tmp.path());
        // The program's output goes straight to the test's own, so it shows in the log and no pipe
        // has to be emptied.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(VY_PROGRAM), QStringList{QStringLiteral("/testswiatowe")} + argumenty);
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(program.waitForFinished(-1));  // CTest's limit bounds a hang
        // The exit code means something only after a normal exit, so a crash is told apart first.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
    QString Wynik(const char* nazwa) const { return testhelpers::TekstWyniku(QDir(dane).filePath(nazwa)); }
    // Call it before Uruchom, because the program reads the settings as it runs. With `lista`
    // false the key list is missing, which the last test needs.
    void Serwer(const QJsonArray& odpowiedzi, bool lista = true)
    {
        ASSERT_TRUE(serwer.Uruchom(odpowiedzi, lista));
        ASSERT_TRUE(serwer.ZapiszUstawienia(Home("config/vy-graf"), QDir(tmp.path()).filePath("machine/vy-graf")));
        // This touches the test process alone. The program finds the same two folders through
        // XDG_CONFIG_HOME and XDG_CONFIG_DIRS.
        platform::SetSettingsFolders({}, {});
    }

    // Declared first and so destroyed last: the folder is removed only after the server object is
    // gone.
    QTemporaryDir tmp;
    QString dane;
    testhelpers::TSerwerModelu serwer;
};

// A sentence the local parser composes, one answered with commands, one with
// text only, one without a replay line; and three lines that give nothing.
const QString kKorpus = QStringLiteral(
    "# rynki zagraniczne\n"
    "L1|US|winter ahu, 5000 m3/h, humidifier, room 20 c 40%\n"
    "jedna|kreska\n"
    "pusty|DE|  \n"
    "K1|PL|wstaw dwa punkty na wykres i pokaz ich liste prosze\n"
    "T1|DE|Wie funktioniert eigentlich eine Waermerueckgewinnung?\n"
    "N1|AT|Was kostet so eine Anlage fuer ein kleines Buero?\n");

TEST_F(ProgramSwiatowy, ReplayWithoutAnyServer)
{
    Plik(QStringLiteral("prompty_swiatowe.txt"), kKorpus);
    // "k1" has to match the corpus id "K1" and win over the later "K1" line. N1 has no line on
    // purpose, and the escaped line break in T1 must come out as a blank.
    Plik(QStringLiteral("prompty_swiatowe_sym.txt"),
         QStringLiteral("k1|{\"odp\":\"Wstawiam.\",\"komendy\":[\"cmd=add_point t=24 rh=50\",\"cmd=list\"]}\n"
                        "T1|{\"odp\":\"Sie gewinnt Waerme\\nzurueck.\",\"komendy\":[]}\n"
                        "K1|{\"odp\":\"nie ta\",\"komendy\":[\"cmd=check\"]}\n"));
    Uruchom({QStringLiteral("sym")});
    const QString w = Wynik("testy_swiatowe_wynik_sym.txt");
    const QStringList l = w.split(QStringLiteral("\r\n"));
    // Stops here when the result is missing or short, since the fixed indexes below would
    // otherwise run past the list.
    ASSERT_GT(l.size(), 5) << w.toStdString();
    EXPECT_EQ(l[0], QStringLiteral("=== POLECENIA Z RYNKOW ZAGRANICZNYCH - PRZEJAZD NA ZYWO ==="));
    // L1 was settled by the local parser, so it is no query but does count as having commands: K1,
    // T1 and N1 make 3 queries, while L1 and K1, T1, and N1 make 2 + 1 + 1 = 4 sentences.
    EXPECT_EQ(l[4], QStringLiteral("WYNIK: 3 zapytan; 2 z komendami, 1 z sama odpowiedzia tekstowa, 1 bez niczego"));
    // The count is of lines read, so both answers for K1 are in it.
    EXPECT_TRUE(w.contains(QStringLiteral("SYMULACJA: odpowiedzi modelu PODSTAWIONE z pliku prompty_swiatowe_sym.txt (3 odpowiedzi;")));
    EXPECT_TRUE(w.contains(QStringLiteral("--- L1  [US]  ("))) << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral(" s, odpowiedzial: parser lokalny (model nie pytany))\r\nZDANIE : winter ahu")));
    EXPECT_TRUE(w.contains(QStringLiteral("[slownik en, model NIE pytany]   rozbior lokalny ZLOZYL: analiza system zima")));
    EXPECT_TRUE(w.contains(QStringLiteral("KOMENDY: cmd=add_point t=24 rh=50\r\n         cmd=list\r\nODP    : Wstawiam.\r\n")))
        << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral("odpowiedzial: SYMULACJA (Claude w roli deepseek-v4-pro))")));
    EXPECT_TRUE(w.contains(QStringLiteral("[slownik de]")));
    EXPECT_TRUE(w.contains(QStringLiteral("KOMENDY: (brak)\r\nODP    : Sie gewinnt Waerme zurueck.\r\n")));
    EXPECT_TRUE(w.contains(QStringLiteral("--- N1  [AT]"))) << w.toStdString();
    // N1 is the last entry, and without an answer it gets no "ODP" line at all.
    EXPECT_TRUE(w.endsWith(QStringLiteral("KOMENDY: (brak)\r\n\r\n"))) << w.toStdString();
    EXPECT_FALSE(w.contains(QStringLiteral("--- jedna")));
    EXPECT_FALSE(w.contains(QStringLiteral("--- pusty")));
    // A replay must not write to the live run's result file.
    EXPECT_FALSE(QFile::exists(QDir(dane).filePath("testy_swiatowe_wynik.txt")));
    // The replayed "cmd=add_point" was collected, not run: the program's trace
    // shows the chart after the run as it was before it.
    const QStringList slad = Wynik("testy_fizyka_slad.txt").split(QStringLiteral("\r\n"));
    const QStringList wykres = slad.filter(QStringLiteral("SWIATOWE: wykres przed przejazdem: "));
    ASSERT_EQ(wykres.size(), 1) << slad.join(u'\n').toStdString();
    // Cuts out the state between the two labels. The line must then end with the same text, so a
    // command that had run would show as a difference.
    const QString przed = wykres[0].section(QStringLiteral("przed przejazdem: "), 1).section(QStringLiteral("; po przejezdzie: "), 0, 0);
    EXPECT_TRUE(przed.startsWith(QStringLiteral("punktow=0, przemian=0, "))) << wykres[0].toStdString();
    EXPECT_TRUE(wykres[0].endsWith(QStringLiteral("; po przejezdzie: ") + przed)) << wykres[0].toStdString();
}

TEST_F(ProgramSwiatowy, LiveAgainstTheLoopbackServer)
{
    Plik(QStringLiteral("prompty_swiatowe.txt"), kKorpus);
    // The answers are handed out in the order of the requests, to K1, T1 and N1. L1 must not use
    // one up, or the later ones would shift.
    Serwer({testhelpers::Odpowiedz(QStringLiteral("Gotowe."), {QStringLiteral("cmd=add_point t=20 rh=50"), QStringLiteral("cmd=list")}),
            testhelpers::Odpowiedz(QStringLiteral("Eine Erklaerung."), {}),
            testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=calc")})});
    Uruchom({});
    EXPECT_EQ(serwer.Zapytania(), (QStringList{QStringLiteral("wstaw dwa punkty na wykres i pokaz ich liste prosze"),
                                               QStringLiteral("Wie funktioniert eigentlich eine Waermerueckgewinnung?"),
                                               QStringLiteral("Was kostet so eine Anlage fuer ein kleines Buero?")}));
    const QString w = Wynik("testy_swiatowe_wynik.txt");
    // Here N1 has a command too, so L1, K1 and N1 make 3 and T1 makes 1. value() gives an empty
    // text when the result is too short.
    EXPECT_EQ(w.split(QStringLiteral("\r\n")).value(4),
              QStringLiteral("WYNIK: 3 zapytan; 3 z komendami, 1 z sama odpowiedzia tekstowa, 0 bez niczego"))
        << w.toStdString();
    EXPECT_EQ(w.count(QStringLiteral("odpowiedzial: DeepSeek / deepseek-v4-pro)")), 3) << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral("Dostawca startowy: DeepSeek / deepseek-v4-pro\r\n")));
    EXPECT_FALSE(w.contains(QStringLiteral("[powtorka]")));
}

// The first key fails with status 500 and the next one answers as grok-3-mini, which
// CzyModelRozumujacy turns down, so the same sentence is asked once more and the third answer
// counts.
TEST_F(ProgramSwiatowy, FailoverToAWeakerKeyIsAskedAgain)
{
    Plik(QStringLiteral("prompty_swiatowe.txt"), QStringLiteral("K1|PL|wstaw dwa punkty na wykres i pokaz ich liste prosze\n"));
    QJsonObject blad = testhelpers::OdpowiedzTekstem(QStringLiteral("przeciazony"));
    blad["status"] = 500;
    Serwer({blad, testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=pierwsza")}),
            testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=druga")})});
    Uruchom({});
    const QString w = Wynik("testy_swiatowe_wynik.txt");
    // The note about the repeat comes before the heading of the sentence it belongs to.
    EXPECT_TRUE(w.contains(QStringLiteral("    [powtorka] pierwsza odpowiedz przyszla z xAI (Grok) / grok-3-mini - to nie "
                                          "jest model rozumujacy; pytam jeszcze raz\r\n--- K1  [PL]")))
        << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral("odpowiedzial: DeepSeek / deepseek-v4-pro)")));
    EXPECT_TRUE(w.contains(QStringLiteral("KOMENDY: cmd=druga\r\n")));
    EXPECT_FALSE(w.contains(QStringLiteral("cmd=pierwsza")));
    EXPECT_EQ(w.split(QStringLiteral("\r\n")).value(4),
              QStringLiteral("WYNIK: 1 zapytan; 1 z komendami, 0 z sama odpowiedzia tekstowa, 0 bez niczego"));
    // One sentence took three requests: the failed one, the weaker answer and the repeat. The
    // summary above still counts a single query.
    EXPECT_EQ(serwer.Zapytania().size(), 3);
}

TEST_F(ProgramSwiatowy, WithoutAKeyListNothingIsAsked)
{
    Plik(QStringLiteral("prompty_swiatowe.txt"), kKorpus);
    // An answer is waiting, so it is the missing key list and not an empty server that keeps the
    // run from asking.
    Serwer({testhelpers::Odpowiedz(QString(), {QStringLiteral("cmd=list")})}, false);
    Uruchom({});
    const QString w = Wynik("testy_swiatowe_wynik.txt");
    EXPECT_TRUE(w.endsWith(QStringLiteral("\r\n\r\n[PRZERWANE] Brak klucza API - nie ma czym zapytac modelu.\r\n")))
        << w.toStdString();
    EXPECT_FALSE(w.contains(QStringLiteral("WYNIK:")));
    EXPECT_TRUE(serwer.Zapytania().isEmpty());
}

}  // namespace
