// The messages' language: templates, the per-language cache file, and the
// background batches sent to a model endpoint on the loopback test server.
#include "session_fixture.h"

#include "assistant/chart_services.h"
#include "assistant/model_io/json_writer.h"
#include "assistant/model_io/translation_format.h"
#include "chart/chart_document.h"
#include "platform/net/net.h"
#include "selftest/batch_mode.h"
#include "test_servers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <functional>

namespace {

using namespace assistant;

// The translation code keeps its language, queue, cache and running flag outside the fixture, so
// one test could leak into the next. SetUp and TearDown therefore both clear the loaded language
// and the hooks. Tests queue texts first, then set a key, start a batch and wait for
// TlumaczenieWToku to drop.
class TranslationTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        JezykTlumaczen.clear();  // the next message loads the cache
        ChartHooks = ChartViewHooks{};
        // The lambda holds this, so it must be taken out of ChartHooks before the fixture is
        // destroyed. naWatkuUI keeps the thread of the last call only; the UI thread is the one
        // the application object lives in.
        ChartHooks.przerysuj = [this] {
            ++przerysowania;
            naWatkuUI = QThread::currentThread() == QCoreApplication::instance()->thread();
        };
        jezyk(3, QStringLiteral("de.lng"));
    }
    void TearDown() override
    {
        // The wait comes before the hooks are cleared, because a batch still running could
        // otherwise end in a later test.
        EXPECT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
        ChartHooks = ChartViewHooks{};
        JezykTlumaczen.clear();
        SessionTest::TearDown();
    }
    // Runs the event loop until the condition holds (false after 20 s).
    static bool czekaj(const std::function<bool()>& warunek)
    {
        // The condition is tested before the deadline, so one that already holds returns true
        // without running any events. The event loop has to run here because a batch's end is
        // handled on the UI thread, the thread that waits.
        const QDeadlineTimer termin(20000);
        while (!warunek()) {
            if (termin.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }
    QString plikCache(const char* kod) const
    {
        // This has to be the very path the code under test uses, or zapiszCache would fill a file
        // nobody reads. "de" gives asystent_tlum_de.txt.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("asystent_tlum_") + QLatin1String(kod) + QStringLiteral(".txt"));
    }
    void zapiszCache(const char* kod, const QByteArray& bajty)
    {
        const QString plik = plikCache(kod);
        // Opening a QFile for writing does not create missing folders. The file itself is closed,
        // and so flushed, when f goes out of scope.
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
    // A model endpoint answering every POST with `tresc` as the message content.
    void serwerOdpowiada(const QString& tresc)
    {
        // tresc is put in as a plain string and escaped by toJson, so a caller passes the JSON
        // array as the model would write it, such as ["a","b"].
        const QJsonObject odp{
            {"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"role", "assistant"}, {"content", tresc}}}}}},
            {"usage", QJsonObject{{"prompt_tokens", 10}, {"completion_tokens", 5}}}};
        serwerTrasa(QJsonObject{{"status", 200}, {"body", QString::fromUtf8(QJsonDocument(odp).toJson())}});
    }
    // A model endpoint answering every POST as the test server's route says.
    void serwerTrasa(const QJsonObject& trasa)
    {
        const QJsonObject trasy{{"/v1/chat/completions", trasa}};
        QFile f(QDir(folder->path()).filePath(QStringLiteral("routes.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(trasy).toJson());
        // The server reads this file by name while f is still in scope, so without the close it
        // could find it empty or cut short.
        f.close();
        ASSERT_TRUE(testservers::UruchomHttp(serwer, folder->path(), f.fileName(), nullptr,
                                             QDir(folder->path()).filePath(QStringLiteral("server.log"))));
        // The port is known only once the server runs, so the address is set after the start, and
        // again at each restart.
        AdresCzatuUstawiony = QStringLiteral("http://127.0.0.1:%1/v1/chat/completions").arg(serwer.Port());
        ModelCzatuUstawiony = QStringLiteral("m1");
    }
    // The requests the server received, one JSON object each.
    QList<QJsonObject> zapytania() const
    {
        QList<QJsonObject> z;
        for (const QByteArray& l : serwer.Log().split('\n'))
            if (!l.trimmed().isEmpty()) z.append(QJsonDocument::fromJson(l).object());
        return z;
    }
    // Queues the texts "Message <i> a" (no key yet, so nothing is sent) and
    // returns every queued template.
    static QStringList kolejkuj(int ile)
    {
        // The texts differ by a letter, not a number: numbers become markers, so "Message 1." and
        // "Message 2." would share one template and queue once. The returned list is two longer
        // than ile, as the first message also queues two fixed texts ahead of it.
        for (int i = 0; i < ile; ++i) PrzetlumaczKomunikat(QStringLiteral("Message ") + QChar(u'a' + i) + u'.');
        return KolejkaTlumaczen;
    }

    testservers::Serwer serwer;
    int przerysowania = 0;
    bool naWatkuUI = false;
};

TEST(TranslationFormat, NumbersBecomeMarkers)
{
    // A number may hold points or commas inside but not at its end: "1.2.3.." gives 1.2.3 and
    // leaves one pair of points, and "38,48." leaves the full stop. A minus sign stays in the
    // template, so "-5" becomes "-{2}" with 5 in the list.
    struct Case {
        const char* tekst;
        const char* wzor;
        QStringList liczby;
    } cases[] = {
        {"Point 12 has t=21.5.", "Point {0} has t={1}.", {"12", "21.5"}},
        {"x=7,24 g/kg, h=38,48.", "x={0} g/kg, h={1}.", {"7,24", "38,48"}},
        {"P1-P2 at -5 C,", "P{0}-P{1} at -{2} C,", {"1", "2", "5"}},
        {"1.2.3..", "{0}..", {"1.2.3"}},
        {"no numbers", "no numbers", {}},
    };
    for (const Case& c : cases) {
        QStringList liczby;
        EXPECT_EQ(ZamienLiczbyNaZnaczniki(QString::fromUtf8(c.tekst), liczby), QString::fromUtf8(c.wzor)) << c.tekst;
        EXPECT_EQ(liczby, c.liczby) << c.tekst;
        // The numbers just taken out are put back into the expected template, which must restore
        // the text exactly.
        EXPECT_EQ(WstawLiczby(QString::fromUtf8(c.wzor), liczby), QString::fromUtf8(c.tekst));
    }
}

TEST(TranslationFormat, CacheFileAndBatchReply)
{
    const QStringList linie{QStringLiteral("A {0}\tZeile1\nZeile2"), QStringLiteral("B\tß\r")};
    const QByteArray bajty = ZapiszPlikTlumaczen(linie);
    // A line is the template, a tab and the translation. A line break inside it is stored as a
    // backslash and n, since a real one ends the entry, and a carriage return is dropped. The
    // literal is split after \xBF because the A that follows is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(bajty, QByteArray("\xEF\xBB\xBF" "A {0}\tZeile1\\nZeile2\nB\t\xC3\x9F\n"));
    // A line without a tab is skipped, and a file with \r\n line ends reads the same as one with
    // \n.
    EXPECT_EQ(CzytajPlikTlumaczen(bajty + "no tab here\r\nC\tc\r\n"),
              (QStringList{"A {0}\tZeile1\nZeile2", "B\tß", "C\tc"}));
    // The whole text before the tab must match: "A" is not found in "A {0}", though that line
    // comes first and starts with it.
    EXPECT_EQ(ZnajdzWPamieci({"A {0}\tx", "A\ty"}, QStringLiteral("A")), QStringLiteral("y"));
    // Only the file's own mark is skipped: a line starting with one survives a save and a read.
    const QStringList zeZnakiem{QString(QChar(0xFEFF)) + QStringLiteral("a\tb")};
    EXPECT_EQ(CzytajPlikTlumaczen(ZapiszPlikTlumaczen(zeZnakiem)), zeZnakiem);

    // The array is picked out of any text around it. Elements that are no strings stay as empty
    // texts rather than being dropped, because translations are matched to templates by position:
    // [1,"x",null] must keep "x" second. Without a complete array the result is empty.
    struct Case {
        const char* cialo;
        QStringList wynik;
    } cases[] = {
        {R"({"choices":[{"message":{"content":" Sure: [\"a\", \"b\\nc\"] done "}}]})", {"a", "b\nc"}},
        {R"({"choices":[{"message":{"content":"[1, \"x\", null]"}}]})", {"", "x", ""}},
        {R"({"choices":[{"message":{"content":"no array"}}]})", {}},
        {R"({"choices":[{"message":{"content":"] ["}}]})", {}},
        {R"({"choices":[{"message":{"content":"[\"a\""}}]})", {}},
        {R"({"choices":[]})", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(OdczytajOdpowiedzTlumaczenia(c.cialo), c.wynik) << c.cialo;
}

TEST_F(TranslationTest, CachedTemplateServesEveryMessageOfItsShape)
{
    zapiszCache("de", "\xEF\xBB\xBFPoint {0} has t={1}.\tPunkt {0} hat t={1}.\nA\tZeile1\\nZeile2\n");
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Point 7 has t=3.5.")), QStringLiteral("Punkt 7 hat t=3.5."));
    // In a foreign language the English text is the one looked up, and the Polish one goes unused.
    // 12 and 21,5 become {0} and {1}, the cached line is found, and the numbers go back in as
    // written, comma included.
    EXPECT_EQ(WybierzTekstJezyka(QStringLiteral("Punkt 12 ..."), QStringLiteral("Point 12 has t=21,5.")),
              QStringLiteral("Punkt 12 hat t=21,5."));
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("A")), QStringLiteral("Zeile1\nZeile2"));

    // Not cached: English, queued once; off the UI thread: English, nothing queued.
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("New 5.")), QStringLiteral("New 5."));
    PrzetlumaczKomunikat(QStringLiteral("New 6."));
    // "New 5." and "New 6." share one template, hence a single entry. "Thinking..." is queued
    // although the test never asked for it; it is one of the two fixed texts behind the queue
    // sizes below.
    EXPECT_EQ(KolejkaTlumaczen.count(QStringLiteral("New {0}.")), 1);
    EXPECT_TRUE(KolejkaTlumaczen.contains(QStringLiteral("Thinking...")));
    QString zWatku;
    // This text was answered in German above, so English here shows that a worker thread does not
    // even get cached translations. wait() must come before zWatku is read, as the thread writes
    // it by reference.
    QThread* w = QThread::create([&] { zWatku = PrzetlumaczKomunikat(QStringLiteral("Point 7 has t=3.5.")); });
    w->start();
    w->wait();
    delete w;
    EXPECT_EQ(zWatku, QStringLiteral("Point 7 has t=3.5."));

    // A line break survives a save and a reload.
    TlumaczeniaKomunikatow.append(QStringLiteral("B\tx\ny"));
    ZapiszTlumaczenia();
    // Clearing the language makes the next message load the file again, so the checks below see
    // what was saved and not what was in memory.
    JezykTlumaczen.clear();
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("A")), QStringLiteral("Zeile1\nZeile2"));
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("B")), QStringLiteral("x\ny"));
}

TEST_F(TranslationTest, PolishAndEnglishNeverTouchTheCache)
{
    // Both files hold a wrong translation on purpose: if either were read, "Hello" would come back
    // as "XX".
    zapiszCache("en", "\xEF\xBB\xBFHello\tXX\n");
    zapiszCache("pl", "\xEF\xBB\xBFHello\tXX\n");
    const QDateTime en = QFileInfo(plikCache("en")).lastModified();
    for (const auto& [numer, plik] : {std::pair{2, "en.lng"}, std::pair{1, "pl.lng"}}) {
        jezyk(numer, QString::fromLatin1(plik));
        EXPECT_FALSE(CzyJezykObcy());
        EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Hello")), QStringLiteral("Hello"));
        EXPECT_EQ(WybierzTekstJezyka(QStringLiteral("Czesc"), QStringLiteral("Hello")),
                  numer == 1 ? QStringLiteral("Czesc") : QStringLiteral("Hello"));
        ZapiszTlumaczenia();
    }
    EXPECT_EQ(QFileInfo(plikCache("en")).lastModified(), en);
    // 12 bytes are the 3 of the mark, "Hello", a tab, "XX" and a line feed. The size would also
    // show a rewrite too quick to change the file time.
    EXPECT_EQ(QFileInfo(plikCache("en")).size(), 12);
    EXPECT_TRUE(JezykTlumaczen.isEmpty());
}

TEST_F(TranslationTest, BatchBodyInTheServicesOrderWithEscapes)
{
    serwerOdpowiada(QStringLiteral("[\"a\",\"b\",\"c\"]"));
    PrzetlumaczKomunikat(QStringLiteral("Point 5 \u00b0C \"q\"\n"));
    ASSERT_EQ(KolejkaTlumaczen.size(), 3);
    // The key is set only now, because with one a queued message can start a batch by itself. The
    // queue must first hold all three texts for the body below to match.
    KluczCzatuUstawiony = QStringLiteral("sk-secret-1");
    AsystentTlumaczWTle();
    EXPECT_TRUE(TlumaczenieWToku);
    ASSERT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
    const QList<QJsonObject> z = zapytania();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0]["method"].toString(), QStringLiteral("POST"));
    EXPECT_EQ(z[0]["path"].toString(), QStringLiteral("/v1/chat/completions"));
    EXPECT_EQ(z[0]["headers"].toObject()["Authorization"].toString(), QStringLiteral("Bearer sk-secret-1"));
    EXPECT_EQ(z[0]["headers"].toObject()["Content-Type"].toString(), QStringLiteral("application/json"));
    const QString oczekiwane = QStringLiteral(
        R"({"model":"m1","temperature":0,"max_tokens":2000,"messages":[{"role":"system","content":"Translate the short )"
        R"(UI messages of an HVAC psychrometrics application (VY-GRAF) from English into German. Keep the placeholders )"
        R"({0},{1},... EXACTLY unchanged. Do not translate: VY-GRAF, www.vy-graf.com, command words in quotes (like )"
        R"(\"klucz\", \"pomoc\"), units and technical symbols. Reply with ONLY a JSON array of the translated strings, )"
        R"(same order and count as the input array, nothing else."},{"role":"user","content":"[\"Thinking...\",\"One )"
        R"(moment - still processing the previous question.\",\"Point {0} \\u00b0C \\\"q\\\"\\u000a\"]"}]})");
    EXPECT_EQ(z[0]["body"].toString(), oczekiwane);
    EXPECT_EQ(przerysowania, 1);
    EXPECT_TRUE(naWatkuUI);
    // The third translation belongs to the third template, so a 9 in place of the 5 still finds
    // it. "c" has no marker, so the number does not appear.
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Point 9 \u00b0C \"q\"\n")), QStringLiteral("c"));

    // A provider of kind 9 gets no temperature.
    EXPECT_FALSE(CialoPartiiTlumaczen({"x"}, "German", "m", true).contains("temperature"));
    // Only 0x1f and the emoji are escaped, the latter as its two UTF-16 halves d83d and de00; 0x7f
    // passes through as it is.
    EXPECT_EQ(JsonTekst(QStringLiteral("\x7f\x1f\U0001F600")), QByteArray("\"\x7f\\u001f\\ud83d\\ude00\""));
}

TEST_F(TranslationTest, FullBatchFillsAndSavesTheCache)
{
    const QStringList wzory = kolejkuj(23);
    // 23 messages and the two fixed texts make 25, and a single request carries them all.
    ASSERT_EQ(wzory.size(), 25);
    QStringList tlumaczenia;
    for (int i = 0; i < 25; ++i) tlumaczenia << QStringLiteral("T%1").arg(i);
    tlumaczenia[24].clear();  // an empty translation is not cached but leaves the queue
    serwerOdpowiada(QString::fromUtf8(JsonTablicaTekstow(tlumaczenia)));
    KluczCzatuUstawiony = QStringLiteral("sk-x");
    AsystentTlumaczWTle();
    ASSERT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
    EXPECT_TRUE(KolejkaTlumaczen.isEmpty());
    EXPECT_FALSE(TlumaczenieWstrzymane);
    // 25 replies less the empty one leave 24 entries. Its template has left the queue too, or it
    // would be asked for again with every batch.
    ASSERT_EQ(TlumaczeniaKomunikatow.size(), 24);
    EXPECT_EQ(TlumaczeniaKomunikatow[2], wzory[2] + QStringLiteral("\tT2"));
    EXPECT_EQ(przerysowania, 1);
    QFile f(plikCache("de"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(CzytajPlikTlumaczen(f.readAll()), TlumaczeniaKomunikatow);
    // Places 0 and 1 are the fixed texts, so "Message a." is at 2 and "Message c." at 4, which
    // gives T4.
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Message c.")), QStringLiteral("T4"));
    EXPECT_EQ(zapytania().size(), 1);
}

TEST_F(TranslationTest, ShortBatchStopsTranslationForTheLanguage)
{
    const QStringList wzory = kolejkuj(23);
    QStringList tlumaczenia;
    // 24 translations for 25 templates: there is no telling which one is missing, so none is
    // stored, the queue stays as it was and translation stops.
    for (int i = 0; i < 24; ++i) tlumaczenia << QStringLiteral("T%1").arg(i);
    serwerOdpowiada(QString::fromUtf8(JsonTablicaTekstow(tlumaczenia)));
    KluczCzatuUstawiony = QStringLiteral("sk-x");
    AsystentTlumaczWTle();
    ASSERT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
    EXPECT_TRUE(TlumaczenieWstrzymane);
    EXPECT_EQ(KolejkaTlumaczen, wzory);
    EXPECT_TRUE(TlumaczeniaKomunikatow.isEmpty());
    EXPECT_FALSE(QFile::exists(plikCache("de")));
    // The key is still set, so this message could start a batch; the unchanged request count shows
    // that the stop holds it back.
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Message z.")), QStringLiteral("Message z."));
    EXPECT_FALSE(TlumaczenieWToku);
    EXPECT_EQ(przerysowania, 0);
    EXPECT_EQ(zapytania().size(), 1);

    // Only a reload of the language lifts the stop.
    jezyk(3, QStringLiteral("fr.lng"));
    // One message is enough here: it loads the new language, lifts the stop and starts a batch
    // without a call to AsystentTlumaczWTle.
    PrzetlumaczKomunikat(QStringLiteral("Hello"));
    EXPECT_FALSE(TlumaczenieWstrzymane);
    ASSERT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
    EXPECT_EQ(zapytania().size(), 2);
    EXPECT_TRUE(zapytania()[1]["body"].toString().contains(QStringLiteral("from English into French.")));
}

// A batch's reply is bounded like every request: an endless reply, one that
// trickles and one a byte over the cap end the batch with nothing translated
// and nothing cached.
TEST_F(TranslationTest, EndlessTricklingAndOversizedRepliesTranslateNothing)
{
    const platform::net::Granice dawne = platform::net::GraniceTekstu;
    // The limits are shared by all text requests, so the old ones are kept and put back at the
    // end. 4096 is the cap in bytes, which the third route's 4097 passes by one.
    platform::net::GraniceTekstu = {4096, 1500};
    kolejkuj(3);
    KluczCzatuUstawiony = QStringLiteral("sk-x");
    int wyslane = 0;
    for (const QJsonObject& trasa : {QJsonObject{{"endless", true}}, QJsonObject{{"trickle", 0.2}},
                                     QJsonObject{{"status", 200}, {"body_size", 4097}}}) {
        serwerTrasa(trasa);
        // A stop left by the previous route would keep this round from sending anything, and the
        // checks would then pass without a request.
        TlumaczenieWstrzymane = false;
        AsystentTlumaczWTle();
        ASSERT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
        EXPECT_TRUE(TlumaczeniaKomunikatow.isEmpty());
        EXPECT_FALSE(QFile::exists(plikCache("de")));
        // Every start writes to the same server.log, so requests add up over the restarts: 1, 2,
        // then 3.
        EXPECT_EQ(zapytania().size(), ++wyslane) << "one request, no repeat";
        // The server is stopped so that the next round can start it with its own route.
        serwer.Zatrzymaj();
    }
    platform::net::GraniceTekstu = dawne;
}

TEST_F(TranslationTest, NoKeyNoRequest)
{
    // A working server and address are set up so that the missing key is the only thing that can
    // hold the request back.
    serwerOdpowiada(QStringLiteral("[]"));
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Hello 1")), QStringLiteral("Hello 1"));
    AsystentTlumaczWTle();
    EXPECT_FALSE(TlumaczenieWToku);
    EXPECT_EQ(KolejkaTlumaczen.size(), 3);
    EXPECT_TRUE(zapytania().isEmpty());
}

TEST_F(TranslationTest, ABatchRunSendsNothing)
{
    serwerOdpowiada(QStringLiteral("[\"a\",\"b\",\"c\"]"));
    KluczCzatuUstawiony = QStringLiteral("sk-x");
    selftest::TrybWsadowy = true;
    EXPECT_EQ(PrzetlumaczKomunikat(QStringLiteral("Hello 1")), QStringLiteral("Hello 1"));
    AsystentTlumaczWTle();
    // The flag is global, so it is set back right after the two calls it is meant for. The same
    // queue then goes out in one request below, with no message asked for again.
    selftest::TrybWsadowy = false;
    EXPECT_FALSE(TlumaczenieWToku);
    EXPECT_EQ(KolejkaTlumaczen.size(), 3) << "queued for after the run";
    EXPECT_TRUE(zapytania().isEmpty());

    AsystentTlumaczWTle();
    ASSERT_TRUE(czekaj([] { return !TlumaczenieWToku; }));
    EXPECT_EQ(zapytania().size(), 1);
}

TEST_F(TranslationTest, TypicalShrListInTheInterfaceLanguage)
{
    jezyk(2, QStringLiteral("en.lng"));
    // The list is one text with \r\n between its lines. The decimal sign follows the language too:
    // 0.75 in English, 0,50 in Polish.
    const QStringList en = PodajTypoweSHR().split(QStringLiteral("\r\n"));
    ASSERT_EQ(en.size(), 8);
    EXPECT_EQ(en[1], QStringLiteral("  - offices and meeting rooms: 0.75 - 0.90"));
    jezyk(1, QStringLiteral("pl.lng"));
    EXPECT_EQ(PodajTypoweSHR().split(QStringLiteral("\r\n"))[7], QStringLiteral("  - baseny: 0,50 - 0,65"));
}

}  // namespace
