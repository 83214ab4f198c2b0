// The assistant's picture and voice input against the loopback model server:
// the vision body and its reply run on the chart, the recording written from a
// fixture source, the transcription's attempts, the cancel word, and the
// refusals that send nothing.
#include "assistant/chart_services.h"
#include "assistant/mascot_fixture.h"
#include "assistant/mascot_timer.h"
#include "assistant/media/media_hooks.h"
#include "assistant/media/recorder.h"
#include "assistant/media/vision.h"
#include "assistant/media/voice_input.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/media_replies.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "platform/settings_store.h"
#include "test_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace assistant;

namespace {

// A source that gives the fixture's samples when it stops; it refuses the
// formats a test names.
struct ZrodloTestowe final : IZrodloDzwieku {
    // Static because the source is created through UtworzZrodloDzwieku and the test never holds
    // the object; settings made here reach whichever source is created next.
    static inline bool odmawia16k = false, odmawiaWlasny = false;
    static inline QByteArray probki;
    static inline TFormatDzwieku wlasny{48000, 2, 16, false};
    std::function<void(const QByteArray&)> dane;
    // The first format is judged by odmawia16k and left as the caller gave it. For the source's
    // own format f is overwritten, so the caller learns what the samples really are. A refusal
    // returns before the callback is stored, so a refused start delivers nothing.
    bool Start(TFormatDzwieku& f, bool czyWlasny, std::function<void(const QByteArray&)> d) override
    {
        if (czyWlasny ? odmawiaWlasny : odmawia16k) return false;
        if (czyWlasny) f = wlasny;
        dane = std::move(d);
        return true;
    }
    // The whole of probki arrives in one call, inside Stop, so the length of a recording depends
    // on probki and not on time passed. Dropping the callback afterwards makes a second Stop
    // deliver nothing.
    void Stop() override
    {
        if (dane) dane(probki);
        dane = nullptr;
    }
};

// Scripts a successful chat completion with tresc at choices[0].message.content. The body is
// itself a JSON text, so a tresc holding JSON is encoded twice and the reader has to parse it
// twice.
QJsonObject Tresc200(const QString& tresc)
{
    const QJsonObject cialo{{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", tresc}}}}}}};
    return {{"status", 200}, {"body", QString::fromUtf8(QJsonDocument(cialo).toJson(QJsonDocument::Compact))}};
}

// A transcription reply is flatter than a chat completion: the recognised words sit directly under
// "text".
QJsonObject Tekst200(const QString& tekst)
{
    return {{"status", 200}, {"body", QString::fromUtf8(QJsonDocument(QJsonObject{{"text", tekst}}).toJson())}};
}

// Joins a chart, a clean assistant session, a loopback server and a fake sound source. A test sets
// the keys and the server's replies, triggers a routine, pumps events until ZapytanieWToku drops,
// then checks the session's replies and the server's log.
class Media : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(2);
        // Keeps the settings inside the temporary folder, so a run neither reads nor changes those
        // of the machine. TearDown gives empty paths back.
        platform::SetSettingsFolders(folder.path() + QStringLiteral("/user"), folder.path() + QStringLiteral("/machine"));
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        // Comes after the neighbours are cleared, so the clearing cannot undo the connection.
        PodepnijMediaDoPolecen();
        HakiMediow.fokusPolaCzatu = [this] { ++fokusy; };
        HakiMediow.pokazPanelNagrywania = [this] { panel = true; };
        HakiMediow.ukryjPanelNagrywania = [this] { panel = false; };
        UtworzZrodloDzwieku = [] { return std::make_unique<ZrodloTestowe>(); };
        ZrodloTestowe::odmawia16k = ZrodloTestowe::odmawiaWlasny = false;
        ZrodloTestowe::probki = QByteArray(20000, '\x11');
        ZegarAsystenta = [this] { return zegar; };
        ZapytanieWToku = false;
        LicznikZapytan = LicznikZakonczonych = 0;
    }
    void TearDown() override
    {
        // A request still running must finish first, or its completion could arrive while the
        // state below is being cleared or in the next test. The recording is ended only after
        // that, and the server stopped last of the three.
        czekaj([] { return !ZapytanieWToku; });
        ZakonczZapytaniaLLM();
        PrzerwijNagrywanie({});
        serwer.Zatrzymaj();
        HakiMediow = {};
        // The factory is global, so the real microphone source has to be put back for whatever
        // runs next.
        UtworzZrodloDzwieku = &ZrodloMikrofonu;
        WyczyscStanKluczy();
        WyczyscSasiadowDyspozytora();
        WyczyscSesje();
        core::InterfaceState::instance().setLanguageNumber(1);
        platform::SetSettingsFolders(QString(), QString());
        ChartTest::TearDown();
    }
    // The server answers the three paths; the provider hosts point at it.
    void serwerTras(const QJsonArray& czat, const QJsonArray& groq = {}, const QJsonArray& openai = {})
    {
        // A path with no replies is left out of the routes altogether. Each list is the script of
        // replies for POST requests to its path.
        QJsonObject trasy;
        if (!czat.isEmpty()) trasy["/v1/chat/completions"] = QJsonObject{{"post_replies", czat}};
        if (!groq.isEmpty()) trasy["/openai/v1/audio/transcriptions"] = QJsonObject{{"post_replies", groq}};
        if (!openai.isEmpty()) trasy["/v1/audio/transcriptions"] = QJsonObject{{"post_replies", openai}};
        QFile f(folder.filePath(QStringLiteral("routes.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(trasy).toJson());
        f.close();
        ASSERT_TRUE(testservers::UruchomHttp(serwer, folder.path(), f.fileName(), nullptr,
                                             folder.filePath(QStringLiteral("server.log"))));
        // The port is read from the running server, so the hosts are rewritten after each start.
        // Only entries with rodzaj 2 or 3 are redirected; the others keep their host.
        for (Dostawca& d : TabelaDostawcow())
            if (d.rodzaj == 2 || d.rodzaj == 3) d.host = QStringLiteral("http://127.0.0.1:%1").arg(serwer.Port());
    }
    static void klucze(bool groq, bool openai)
    {
        // The pool is replaced and not added to, so a test can call this again halfway to change
        // which providers are available.
        PulaKluczy.clear();
        if (groq) PulaKluczy << QStringLiteral("gsk_test-groq");
        if (openai) PulaKluczy << QStringLiteral("sk-proj-test-openai");
    }
    // The requests the server logged.
    QList<QJsonObject> zadania() const
    {
        // The log holds one JSON object per line, so the size of the result is the number of
        // requests that reached the server.
        QList<QJsonObject> r;
        for (const QByteArray& l : serwer.Log().split('\n'))
            if (!l.trimmed().isEmpty()) r << QJsonDocument::fromJson(l).object();
        return r;
    }
    static bool czekaj(const std::function<bool()>& warunek)
    {
        // Completions reach the test through the event loop, so a plain sleep would never see
        // them. The wait gives up after 30 s, and the condition is evaluated once more at the end,
        // so the return value says whether it held and not whether time ran out.
        QElapsedTimer t;
        t.start();
        while (!warunek() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return warunek();
    }
    // A matching start is enough, so a test may leave out the tail of a long message. Earlier
    // replies count too, hence the WyczyscSesje calls inside loops that expect the same text
    // twice.
    static bool maOdpowiedz(const QString& poczatek)
    {
        for (const QString& o : OdpowiedziAsystenta())
            if (o.startsWith(poczatek)) return true;
        return false;
    }
    QString plikObrazu(const QString& nazwa, qint64 rozmiar = 300)
    {
        const QString p = folder.filePath(nazwa);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Filler bytes and not a real picture; nothing here decodes them, and the type is checked
        // by file name.
        f.write(QByteArray(rozmiar, '\x89'));
        return p;
    }
    // A recording made and stopped by the stop button's routine.
    void nagraj()
    {
        // The source hands over its samples when it is stopped, so probki and the refusal flags
        // must be set before this is called.
        AsystentMikrofon();
        ASSERT_TRUE(NagrywanieWToku);
        ZakonczNagrywanie();
    }

    QTemporaryDir folder;
    testservers::Serwer serwer;
    int fokusy = 0;
    bool panel = false;
    qint64 zegar = 1000;
};

TEST_F(Media, PictureGoesAsADataUrlAndItsReplyRunsOnTheChart)
{
    klucze(false, true);
    serwerTras({Tresc200(R"({"odp":"ok","komendy":["cmd=add_point t=20 rh=50 name=P1"]})")});
    // The question is only blanks, so the default question must take its place; the request body
    // is checked for it below.
    EXPECT_TRUE(AsystentWyslijPlikObrazu(plikObrazu(QStringLiteral("P.PNG")), QStringLiteral("  ")));
    EXPECT_TRUE(ZapytanieWToku);
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Looking at the image...")));
    ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
    EXPECT_EQ(LicznikZakonczonych, LicznikZapytan);
    // Points are numbered from 1, so a result below 1 means that no point has this name.
    EXPECT_GE(ZnajdzPunktPoNazwie(QStringLiteral("P1")), 1);

    const QList<QJsonObject> z = zadania();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0]["headers"].toObject()["Authorization"].toString(), QStringLiteral("Bearer sk-proj-test-openai"));
    const QByteArray cialo = z[0]["body"].toString().toUtf8();
    // Compared as raw text, so the order of the keys matters as well as their values: model,
    // max_tokens, then messages with the system prompt first.
    EXPECT_TRUE(cialo.startsWith(R"({"model":"gpt-4o-mini","max_tokens":2000,"messages":[{"role":"system","content":")"));
    EXPECT_FALSE(cialo.contains("temperature"));
    EXPECT_FALSE(cialo.contains("tools"));
    EXPECT_TRUE(cialo.contains(R"("text":"Read this image and add the points and processes you can identify."})"));
    EXPECT_TRUE(cialo.contains(R"({"type":"image_url","image_url":{"url":"data:image/png;base64,)"));
    // 300 bytes make 400 Base64 characters: lines of 76 joined by CR LF.
    const QString b64 = Base64WLiniach(QByteArray(300, '\x89'));
    // Five full lines take 380 of the 400 characters and the sixth holds the last 20. A CR LF
    // after the last line would give a seventh, empty part.
    EXPECT_EQ(b64.split(QStringLiteral("\r\n")).size(), 6);
    EXPECT_EQ(b64.split(QStringLiteral("\r\n")).first().size(), 76);
    // The JSON writer escapes the CR LF as \u000d\u000a.
    EXPECT_TRUE(cialo.contains(QByteArray(b64.left(76).toLatin1()) + "\\u000d\\u000a"));

    const QString& p = PromptWzroku();
    EXPECT_TRUE(p.startsWith(QStringLiteral("You are the VISION module of VY-GRAF")));
    EXPECT_TRUE(p.contains(QStringLiteral("name=<n>  (give at least TWO")));
    EXPECT_TRUE(p.contains(QStringLiteral(R"(,"komendy":["cmd=...","cmd=..."]})")));
    EXPECT_TRUE(p.endsWith(QStringLiteral("return komendy=[] and say so briefly in odp.")));
}

TEST_F(Media, PictureTypesAndQuestions)
{
    struct {
        const char* plik;
        const char* mime;
    } typy[] = {{"P.PNG", "image/png"}, {"a.png", "image/png"}, {"b.bmp", "image/jpeg"}, {"c.jpeg", "image/jpeg"}};
    // The extension is matched without regard to case, and the bitmap shows that a name other than
    // PNG falls back to JPEG.
    for (const auto& t : typy) EXPECT_EQ(TypObrazu(QString::fromUtf8(t.plik)), QString::fromUtf8(t.mime)) << t.plik;
    EXPECT_EQ(PytanieDoObrazu(QStringLiteral("  what is T?  ")), QStringLiteral("what is T?"));
    EXPECT_EQ(PytanieDoObrazu(QString()), QStringLiteral("Read this image and add the points and processes you can identify."));
}

TEST_F(Media, PictureFailuresGiveOneMessage)
{
    klucze(false, true);
    // Two different failures in order: a successful reply whose content is only blanks, then an
    // HTTP error. Both must end in the same message.
    serwerTras({Tresc200(QStringLiteral("   ")), QJsonObject{{"status", 500}, {"body", "x"}}});
    for (int i = 0; i < 2; ++i) {
        // Removes the first round's message, which would otherwise satisfy the second round's
        // check.
        WyczyscSesje();
        AsystentWyslijObraz(QStringLiteral("q"), QStringLiteral("AAAA"), QStringLiteral("image/jpeg"));
        ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
        EXPECT_TRUE(maOdpowiedz(QStringLiteral("Could not read the image (check the OpenAI key / internet).")));
    }
    EXPECT_EQ(zadania().size(), 2);
}

TEST_F(Media, PictureRefusalsSendNothing)
{
    // The server is up with a reply ready, so an empty log at the end means that nothing was sent,
    // not that nothing could be reached.
    serwerTras({Tresc200(QStringLiteral("{}"))});
    klucze(true, false);
    AsystentWyslijObraz(QStringLiteral("q"), QStringLiteral("AAAA"), QStringLiteral("image/jpeg"));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Vision requires an OpenAI key (sk-proj-) in the keys file.")));
    klucze(false, true);
    ZapytanieWToku = true;
    AsystentWyslijObraz(QStringLiteral("q"), QStringLiteral("AAAA"), QStringLiteral("image/jpeg"));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("One moment - still processing the previous question.")));
    // Must be down again before the file cases, or they would be turned away as busy and not for
    // their size.
    ZapytanieWToku = false;
    QFile duzy(folder.filePath(QStringLiteral("big.jpg")));
    ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
    // Sets the length without writing data: 21 MB is 22,020,096 bytes, above the limit of 20 MB,
    // which is 20,971,520.
    ASSERT_TRUE(duzy.resize(21LL * 1024 * 1024));
    duzy.close();
    EXPECT_FALSE(AsystentWyslijPlikObrazu(duzy.fileName(), QString()));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("The image is too large (over 20 MB).")));
    EXPECT_FALSE(AsystentWyslijPlikObrazu(plikObrazu(QStringLiteral("empty.png"), 0), QString()));
    // The counter is still 0, so each refusal comes before a request is counted, and
    // LicznikZakonczonych has nothing to catch up with.
    EXPECT_EQ(LicznikZapytan, 0);
    EXPECT_TRUE(zadania().isEmpty());
}

TEST_F(Media, RecordingIsTranscribedAndRunsAsTyped)
{
    // Both providers are available, yet a single request is expected, on the Groq path: Groq is
    // asked first and OpenAI is left alone when it succeeds.
    klucze(true, true);
    serwerTras({}, {Tekst200(QStringLiteral(" wstaw punkt t=20 rh=50 "))});
    // The names on the chart help the recogniser spell them.
    punkt(QStringLiteral("ZEW"), -20, 0.0006);
    punkt(QStringLiteral("NAW"), 22, 0.0006);
    przemiana(QStringLiteral("ZEW"), QStringLiteral("NAW"));
    AsystentMikrofon();
    ASSERT_TRUE(NagrywanieWToku);
    EXPECT_TRUE(panel);
    EXPECT_EQ(NagrywarkaAsystenta().Format(), kFormatNagrania);
    ZakonczNagrywanie();
    EXPECT_FALSE(panel);

    QFile wav(PodajPlikNagrania());
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray w = wav.readAll();
    EXPECT_EQ(w.left(44), NaglowekWav(kFormatNagrania, 20000));
    EXPECT_EQ(w.mid(44), ZrodloTestowe::probki);
    // 16000 is 0x3E80, stored low byte first as 80 3E 00 00. The length is given because the text
    // would otherwise end at the first zero byte.
    EXPECT_EQ(w.mid(24, 4), QByteArray("\x80\x3e\x00\x00", 4));  // 16000 Hz

    ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
    EXPECT_EQ(LicznikZakonczonych, LicznikZapytan);
    // The reply had a space at each end; the chat line shows it trimmed and entered like a typed
    // request.
    EXPECT_TRUE(LinieCzatu().contains(qMakePair(QStringLiteral("> wstaw punkt t=20 rh=50"), true)));
    ASSERT_EQ(IlePunktow, 3);  // beside the two the chart held
    EXPECT_EQ(Wykres.Punkty[3].T, 20);
    const QList<QJsonObject> z = zadania();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0]["path"].toString(), QStringLiteral("/openai/v1/audio/transcriptions"));
    const QString cialo = z[0]["body"].toString();
    const qsizetype plik = cialo.indexOf(QStringLiteral("name=\"file\"")), model = cialo.indexOf(QStringLiteral("name=\"model\"")),
                    prompt = cialo.indexOf(QStringLiteral("name=\"prompt\""));
    // A missing field gives -1, so the rising chain from 0 proves that all three are present as
    // well as their order.
    EXPECT_TRUE(plik >= 0 && plik < model && model < prompt) << cialo.left(400).toStdString();
    EXPECT_TRUE(cialo.contains(QStringLiteral("whisper-large-v3-turbo")));
    EXPECT_TRUE(cialo.contains(QStringLiteral("mokry termometr, SHR")));
    // The line break straight after ZEW-NAW shows that the hint ends with the process name.
    EXPECT_TRUE(cialo.contains(QString::fromUtf8("strefa komfortu, mapa klimatu, chmurka, ZEW, NAW, ZEW-NAW\r\n")))
        << cialo.mid(prompt, 900).toStdString();
    EXPECT_FALSE(cialo.contains(QStringLiteral("name=\"language\"")));
}

// The recogniser's hint: the vocabulary, then every point and process name,
// cut to 800 characters however many the chart holds.
TEST_F(Media, TranscriptionHintNamesThePointsAndProcesses)
{
    const QString slownik = PodpowiedzRozpoznawania();
    EXPECT_TRUE(slownik.startsWith(QStringLiteral("VY-GRAF, psychrometria, ")));
    EXPECT_TRUE(slownik.endsWith(QStringLiteral(", chmurka")));
    punkt(QStringLiteral("ZEW"), -20, 0.0006);
    punkt(QStringLiteral("NAW"), 22, 0.0006);
    przemiana(QStringLiteral("ZEW"), QStringLiteral("NAW"));
    EXPECT_EQ(PodpowiedzRozpoznawania(), slownik + QStringLiteral(", ZEW, NAW, ZEW-NAW"));
    // Each name has 10 characters and a separator of 2, so 45 of them add 540, enough to push the
    // hint past its limit. They follow NAW directly, since points are listed before processes.
    for (int i = 0; i < 45; ++i) punkt(QStringLiteral("PKT_%1").arg(i, 6, 10, QChar(u'0')), 20, 0.008);
    EXPECT_EQ(PodpowiedzRozpoznawania().size(), 800);
    EXPECT_TRUE(PodpowiedzRozpoznawania().startsWith(slownik + QStringLiteral(", ZEW, NAW, PKT_000000, ")));
}

TEST_F(Media, TranscriptionAttempts)
{
    const QString plik = folder.filePath(QStringLiteral("g.wav"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(20000, 'a'));
    // Closed before the attempts, so that the buffered bytes are on disk when the file is read.
    f.close();
    struct {
        const char* nazwa;
        bool groq, openai;
        QJsonObject odpGroq, odpOpenAI;
        // A leading character 1 marks a failure, with the error text after it. When both providers
        // fail, the last error is kept: "bang" from OpenAI and not "boom" from Groq.
        QString wynik;
        // Requests over all attempts: a failed Groq call followed by OpenAI makes 2, OpenAI alone
        // makes 1.
        int zadan;
    } przypadki[] = {
        {"groq 401 then openai", true, true, {{"status", 401}, {"body", "no"}}, Tekst200("z openai"), "z openai", 2},
        {"only openai", false, true, {}, Tekst200("jeden"), "jeden", 1},
        {"both 500", true, true, {{"status", 500}, {"body", "boom"}}, {{"status", 500}, {"body", "bang"}},
         QString(QChar(1)) + "HTTP 500: bang", 2},
    };
    for (const auto& p : przypadki) {
        // A fresh server and an empty log for each case, so that the request count covers this
        // case only.
        serwer.Zatrzymaj();
        QFile::remove(folder.filePath(QStringLiteral("server.log")));
        // The case without a Groq key still gets a Groq reply, so a wrong call there would return
        // "x" in place of "jeden".
        serwerTras({}, {p.odpGroq.isEmpty() ? Tekst200("x") : p.odpGroq}, {p.odpOpenAI});
        EXPECT_EQ(WykonajRozpoznawanie(plik, QStringLiteral("hint"), p.groq ? QStringLiteral("gsk_a") : QString(),
                                       p.openai ? QStringLiteral("sk-proj-b") : QString()),
                  p.wynik)
            << p.nazwa;
        const QList<QJsonObject> z = zadania();
        EXPECT_EQ(z.size(), p.zadan) << p.nazwa;
        // Each case ends at OpenAI, so the last request must name that provider's model.
        EXPECT_TRUE(z.last()["body"].toString().contains(QStringLiteral("whisper-1"))) << p.nazwa;
    }
    // Called directly with a marked error: the marker is stripped and the rest goes into the
    // brackets of the message.
    ZakonczRozpoznawanieMowy(QString(QChar(1)) + QStringLiteral("HTTP 500: bang"));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Speech recognition error (HTTP 500: bang) - type the request in the chat window.")));
    EXPECT_EQ(fokusy, 1);
    // An empty text without the marker is not an error; it means that nothing was recognised.
    ZakonczRozpoznawanieMowy(QString());
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("No speech recognized.")));
}

// "anuluj" typed while a picture or a recording is being read: the late
// result is dropped with the discard note and runs nothing.
TEST_F(Media, CancelWordDropsTheLateResult)
{
    klucze(true, true);
    QJsonObject obraz = Tresc200(R"({"odp":"ok","komendy":["cmd=add_point t=20 rh=50 name=P1"]})");
    // The reply is held back so that the request is still running when the cancel word is typed.
    obraz["delay"] = 1;
    QJsonObject mowa = Tekst200(QStringLiteral("wstaw punkt t=20 rh=50"));
    mowa["delay"] = 1;
    serwerTras({obraz}, {mowa});
    const QString nagranie = folder.filePath(QStringLiteral("g.wav"));
    QFile f(nagranie);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(20000, 'a'));
    f.close();
    const struct {
        const char* nazwa;
        std::function<void()> wyslij;
    } prosby[] = {
        {"picture", [] { AsystentWyslijObraz(QStringLiteral("q"), QStringLiteral("AAAA"), QStringLiteral("image/jpeg")); }},
        {"recording", [&nagranie] { AsystentWyslijDoWhisper(nagranie); }},
    };
    for (const auto& z : prosby) {
        WyczyscSesje();
        z.wyslij();
        ASSERT_TRUE(ZapytanieWToku) << z.nazwa;
        // Cancelling does not end the request: it only marks the reply for discarding, so the test
        // still has to wait for the reply to come in.
        AsystentWejscie(QStringLiteral("anuluj"), false);
        EXPECT_TRUE(maOdpowiedz(QStringLiteral("Aborting - the model reply will be DISCARDED."))) << z.nazwa;
        ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; })) << z.nazwa;
        EXPECT_TRUE(maOdpowiedz(QStringLiteral("(cancelled - the model reply was discarded)"))) << z.nazwa;
        // The mark must be gone once it has been used, or the next reply would be dropped too.
        EXPECT_FALSE(OdrzucOdpowiedz) << z.nazwa;
        EXPECT_LT(ZnajdzPunktPoNazwie(QStringLiteral("P1")), 1) << z.nazwa;
        EXPECT_FALSE(LinieCzatu().contains(qMakePair(QStringLiteral("> wstaw punkt t=20 rh=50"), true))) << z.nazwa;
    }
    // Both requests did reach the server, so it is the reply that is dropped and not the sending.
    EXPECT_EQ(zadania().size(), 2);
}

TEST_F(Media, RecordingsThatSendNothing)
{
    klucze(true, true);
    serwerTras({}, {Tekst200(QStringLiteral("x"))});
    // Too short: deleted, nothing shown.
    ZrodloTestowe::probki = QByteArray(1000, '\x01');
    nagraj();
    EXPECT_FALSE(QFile::exists(PodajPlikNagrania()));
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    // Ending while a model request runs: the file stays, nothing shown.
    ZrodloTestowe::probki = QByteArray(20000, '\x01');
    // Recording may start while a request runs, as nagraj checks; only the sending is held back.
    ZapytanieWToku = true;
    nagraj();
    ZapytanieWToku = false;
    EXPECT_TRUE(QFile::exists(PodajPlikNagrania()));
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    // Cancel: its message, the file gone.
    AsystentMikrofon();
    // The samples are long enough to be sent, so the empty log below is the work of the cancel and
    // not of the length check.
    PrzerwijNagrywanie(KomunikatAnulowaniaNagrywania());
    EXPECT_FALSE(NagrywanieWToku);
    EXPECT_FALSE(QFile::exists(PodajPlikNagrania()));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Recording cancelled - nothing was sent.")));
    EXPECT_TRUE(zadania().isEmpty());
    // Without keys nothing is recorded.
    klucze(false, false);
    AsystentMikrofon();
    EXPECT_FALSE(NagrywanieWToku);
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Speaking to the assistant needs a Groq or OpenAI key")));
    // Counted over the whole test: of the cases here only the refusal for lack of keys moves the
    // focus to the chat field.
    EXPECT_EQ(fokusy, 1);
}

TEST_F(Media, SourceFormatsAndTheSixtySecondLimit)
{
    klucze(true, false);
    serwerTras({}, {Tekst200(QString())});
    // Refusing 16 kHz mono: its own format, and the header says so.
    ZrodloTestowe::odmawia16k = true;
    nagraj();
    QFile wav(PodajPlikNagrania());
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    EXPECT_EQ(wav.read(44), NaglowekWav(ZrodloTestowe::wlasny, 20000));
    wav.close();
    ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("No speech recognized.")));
    // Refusing both: the start-failure message.
    ZrodloTestowe::odmawiaWlasny = true;
    AsystentMikrofon();
    EXPECT_FALSE(NagrywanieWToku);
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Recording failed to start - type the request in the chat window.")));
    // The timer stops and sends past 60 s.
    ZrodloTestowe::odmawia16k = ZrodloTestowe::odmawiaWlasny = false;
    AsystentMikrofon();
    ASSERT_TRUE(NagrywanieWToku);
    // One millisecond past the limit of 60,000 ms; no real time passes, as the recorder's age is
    // taken from the scripted clock.
    zegar += 60001;
    // The timer routine works through WidokAsystenta, which this fixture does not install. The
    // record is local, so the pointer is cleared before it goes out of scope.
    TWidokTestowy widok;
    WidokAsystenta = &widok;
    AsystentTimerTimer();
    WidokAsystenta = nullptr;
    EXPECT_FALSE(NagrywanieWToku);
    ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
    // One request for the recording in the source's own format and one for the recording ended by
    // the timer; the failed start sent none.
    EXPECT_EQ(zadania().size(), 2);
}

}  // namespace
