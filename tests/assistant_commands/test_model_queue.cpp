// One model request at a time against the loopback model endpoint: the waiting
// line and its notices, the replay after an error, the dropped reply of an
// interrupted verification, batch mode, and no key in any answer or log.
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/model_queue.h"
#include "assistant/knowledge/knowledge_files.h"
#include "assistant/knowledge/memory.h"
#include "assistant/model_keys.h"
#include "assistant/session/session.h"
#include "core/interface_state.h"
#include "platform/keyring.h"
#include "platform/settings_store.h"
#include "assistant/mascot_fixture.h"
#include "assistant/model_server.h"
#include "test_servers.h"
#include "selftest/batch_mode.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace assistant;

namespace {

QJsonObject Odpowiedz200(const QString& tresc, double opoznienie = 0)
{
    const QJsonObject cialo{{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", tresc}}}}}}};
    return {{"status", 200}, {"delay", opoznienie}, {"body", QString::fromUtf8(QJsonDocument(cialo).toJson(QJsonDocument::Compact))}};
}

class ModelQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        core::InterfaceState::instance().setLanguageNumber(2);
        platform::SetSettingsFolders(folder.path() + QStringLiteral("/user"), folder.path() + QStringLiteral("/machine"));
        platform::UstawSejfTestowy(true);
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        WyczyscKolejkeModelu();
        ZacznijNowyPrzebiegLogu();
        selftest::TrybWsadowy = false;
    }
    void TearDown() override
    {
        czekaj([] { return !ZapytanieWToku; });
        serwer.Zatrzymaj();
        WyczyscStanKluczy();
        WyczyscSasiadowDyspozytora();
        WyczyscKolejkeModelu();
        WyczyscSesje();
        core::InterfaceState::instance().setLanguageNumber(1);
        platform::SetSettingsFolders(QString(), QString());
        platform::UstawSejfTestowy(false);
        qputenv("XDG_DATA_HOME", staryXdg);
    }
    void serwerModelu(const QJsonArray& odpowiedzi) { UruchomSerwerModelu(serwer, folder.path(), odpowiedzi); }
    // Runs the event loop until the condition holds (the completions arrive through it).
    static bool czekaj(const std::function<bool()>& warunek)
    {
        QElapsedTimer t;
        t.start();
        while (!warunek() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return warunek();
    }
    // The replies the reply handler received, as it logs them.
    static QStringList odpowiedziModelu()
    {
        QStringList r;
        for (const auto& w : LogAsystenta())
            if (w.first == QLatin1String("LLM-RAW")) r << w.second;
        return r;
    }
    static bool maOdpowiedz(const QString& poczatek)
    {
        for (const QString& o : OdpowiedziAsystenta())
            if (o.startsWith(poczatek)) return true;
        return false;
    }

    QTemporaryDir folder;
    QByteArray staryXdg;
    testservers::Serwer serwer;
};

TEST_F(ModelQueue, SecondLineWaitsThirdReplacesItAndReplaysAfterAnError)
{
    serwerModelu({QJsonObject{{"status", 429}, {"delay", 1}, {"body", "limit for sk-own-secret-key"}}, Odpowiedz200("ok")});
    KluczCzatuUstawiony = QStringLiteral("sk-own-secret-key");
    AsystentZapytajLLM(QStringLiteral("pierwsze"));
    EXPECT_TRUE(ZapytanieWToku);
    AsystentZapytajLLM(QStringLiteral("drugie zdanie"));
    EXPECT_TRUE(OdpowiedziAsystenta().last().startsWith(QStringLiteral("Noted - I will get to it")));
    AsystentZapytajLLM(QStringLiteral("trzecie"));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Still waiting for the previous reply, and your \"drugie zdanie\" is already queued.")));
    EXPECT_EQ(KolejkaWypowiedzi, QStringLiteral("trzecie"));
    ASSERT_TRUE(czekaj([] { return maOdpowiedz(QStringLiteral("LLM connection error: ")); }));
    // The own key's 429: the error with the advice, and the waiting line right after.
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("LLM connection error: HTTP 429: limit for ***")));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Daily limit looks EXHAUSTED.")));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Back to what you typed meanwhile: trzecie")));
    ASSERT_TRUE(czekaj([] { return odpowiedziModelu().contains(QStringLiteral("ok")); }));
    EXPECT_FALSE(OdpowiedziAsystenta().join(u'\n').contains(QStringLiteral("sk-own-secret-key")));
    QFile log(PlikLoguAsystenta());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("sk-own-secret-key"));
}

TEST_F(ModelQueue, InterruptedVerificationReplyIsDropped)
{
    serwerModelu({Odpowiedz200("analiza system stara", 1), Odpowiedz200("nowa", 2)});
    KluczCzatuUstawiony = QStringLiteral("sk-own");
    WeryfikacjaWToku = true;
    AsystentZapytajLLM(QStringLiteral("VERIFY: check"));
    // The newer request goes out once the server holds the verification, so the replies keep their order.
    ASSERT_TRUE(czekaj([this] { return serwer.Log().contains("VERIFY: check"); }));
    AsystentZapytajLLM(QStringLiteral("zrob cos innego"));
    ASSERT_TRUE(czekaj([] { return maOdpowiedz(QStringLiteral("(cancelled - the model reply was discarded)")); }));
    EXPECT_TRUE(odpowiedziModelu().isEmpty());
    EXPECT_TRUE(ZapytanieWToku);  // the newer request is still running
    ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
    EXPECT_EQ(odpowiedziModelu(), QStringList{"nowa"});
}

TEST_F(ModelQueue, BatchModeSendsNothing)
{
    KluczCzatuUstawiony = QStringLiteral("sk-own");
    AdresCzatuUstawiony = QStringLiteral("http://127.0.0.1:1/v1/chat/completions");
    selftest::TrybWsadowy = true;
    AsystentZapytajLLM(QStringLiteral("cokolwiek"));
    EXPECT_FALSE(ZapytanieWToku);
    EXPECT_EQ(LicznikZapytan, 1);
    EXPECT_TRUE(LogAsystenta().contains(qMakePair(QStringLiteral("BATCH"),
        QStringLiteral("zapytanie do modelu POMINIETE (przebieg wsadowy, bez sieci): cokolwiek"))));
    selftest::TrybWsadowy = false;
}

// The program closing while the model keeps a request open: the stop cancels
// the request and joins its worker at once (not after the minute of silence
// the request would wait), no completion arrives after it, and the program's
// assistant state can then go away with no worker left to read it.
TEST_F(ModelQueue, ClosingMidRequestCancelsAndJoinsTheWorker)
{
    serwerModelu({QJsonObject{{"status", 200}, {"stall", true}, {"body", "{\"choices\":[]}"}}});
    KluczCzatuUstawiony = QStringLiteral("sk-own");
    AsystentZapytajLLM(QStringLiteral("pierwsze"));
    ASSERT_TRUE(czekaj([this] { return serwer.Log().contains("pierwsze"); }));
    QElapsedTimer t;
    t.start();
    ZakonczZapytaniaLLM();
    EXPECT_LT(t.elapsed(), 20000);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(maOdpowiedz(QStringLiteral("LLM connection error")));
    EXPECT_TRUE(odpowiedziModelu().isEmpty());
    EXPECT_TRUE(ZapytanieWToku);  // nothing reported back: the program is closing
    ZapytanieWToku = false;
    WyczyscStanKluczy();
    WyczyscSesje();

    // A later start (the next case of a run) works again.
    QTemporaryDir folder2;
    testservers::Serwer drugi;
    UruchomSerwerModelu(drugi, folder2.path(), {Odpowiedz200("ok")});
    KluczCzatuUstawiony = QStringLiteral("sk-own");
    AsystentZapytajLLM(QStringLiteral("drugie"));
    ASSERT_TRUE(czekaj([] { return odpowiedziModelu().contains(QStringLiteral("ok")); }));
}

// The user's facts and the passages of the knowledge files go out with the
// request after their prefixes; without either, neither prefix.
class KnowledgeRequest : public ModelQueue {
protected:
    void SetUp() override
    {
        ModelQueue::SetUp();
        staryFolder = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        UstawCzytnikWiedzy({});
        KluczCzatuUstawiony = QStringLiteral("sk-own");
    }
    void TearDown() override
    {
        WidokAsystenta = nullptr;
        UstawCzytnikWiedzy({});
        ModelQueue::TearDown();
        qputenv("VYGRAF_DATA", staryFolder);
    }
    void plik(const char* nazwa, const QByteArray& tresc)
    {
        QFile f(FolderWiedzy() + QString::fromLatin1(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // The system message of request n (from 1) as the server received it.
    QString cialo(int n)
    {
        const QList<QByteArray> linie = serwer.Log().split('\n');
        int k = 0;
        for (const QByteArray& l : linie) {
            const QJsonObject o = QJsonDocument::fromJson(l).object();
            if (o.value("method").toString() != QLatin1String("POST") || ++k != n) continue;
            const QJsonObject cialo = QJsonDocument::fromJson(o.value("body").toString().toUtf8()).object();
            return cialo.value("messages").toArray().first().toObject().value("content").toString();
        }
        return {};
    }
    void zapytaj(const char* pytanie, int n)
    {
        AsystentZapytajLLM(QString::fromUtf8(pytanie));
        ASSERT_TRUE(czekaj([n] { return odpowiedziModelu().size() == n; }));
        ASSERT_TRUE(czekaj([] { return !ZapytanieWToku; }));
    }
    QByteArray staryFolder;
};

const QString kPamiec = QStringLiteral("  || USER MEMORY (long-term preferences the user asked to remember - honor them): ");
const QString kWiedza = QStringLiteral("  || KNOWLEDGE (relevant excerpts from the user knowledge base; cite the [source] when "
                                       "you rely on them): ");

TEST_F(KnowledgeRequest, FactsAndPassagesGoWithTheRequest)
{
    serwerModelu({Odpowiedz200("ok"), Odpowiedz200("ok")});
    zapytaj("jaki kanal wybrac", 1);
    EXPECT_FALSE(cialo(1).contains(QStringLiteral("USER MEMORY")));
    EXPECT_FALSE(cialo(1).contains(QStringLiteral("KNOWLEDGE")));

    PamiecZapisz(QStringLiteral("jednostki"), QStringLiteral("SI"));
    plik("norma.txt", "Kanal prostokatny o boku 500 mm.");
    zapytaj("jaki kanal wybrac", 2);
    const QString c = cialo(2);
    EXPECT_TRUE(c.contains(kPamiec + QStringLiteral("jednostki: SI"))) << c.toStdString();
    EXPECT_TRUE(c.contains(kWiedza + QStringLiteral("[norma.txt] Kanal prostokatny o boku 500 mm.\n"))) << c.toStdString();
}

// Esc during a slow first reading: that request goes without passages, and the
// next reads only the files not read yet.
TEST_F(KnowledgeRequest, EscDuringTheFirstReading)
{
    serwerModelu({Odpowiedz200("ok"), Odpowiedz200("ok")});
    plik("a.txt", "kanal a");
    plik("b.txt", "kanal b");
    TWidokTestowy widok;
    WidokAsystenta = &widok;
    QObject cel;  // lives on the application's thread, where the wait's filter sees its events
    QStringList czytane;
    UstawCzytnikWiedzy([&](const QString& sciezka) {
        czytane << QFileInfo(sciezka).fileName();
        if (czytane.size() == 1) {
            // The user presses Esc while this file is read; the reading goes on
            // until the application's thread has taken the key.
            std::atomic_bool wziete{false};
            QMetaObject::invokeMethod(&cel, [&cel, &wziete] {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&cel, &esc);
                wziete = true;
            }, Qt::QueuedConnection);
            QElapsedTimer t;
            t.start();
            while (!wziete && t.elapsed() < 30000) QThread::msleep(5);
        }
        return TekstZPliku(sciezka);
    });
    zapytaj("jaki kanal", 1);
    EXPECT_EQ(czytane, QStringList{"a.txt"});
    EXPECT_FALSE(cialo(1).contains(QStringLiteral("KNOWLEDGE"))) << cialo(1).toStdString();
    EXPECT_EQ(widok.tytul.left(27), QStringLiteral("Reading knowledge files... "));

    zapytaj("jaki kanal", 2);
    EXPECT_EQ(czytane, (QStringList{"a.txt", "b.txt"}));
    EXPECT_TRUE(cialo(2).contains(kWiedza + QStringLiteral("[a.txt] kanal a\n[b.txt] kanal b\n"))) << cialo(2).toStdString();
}

}  // namespace

// A request whose completion never comes holds the line typed meanwhile; the
// assistant timer's watchdog clears it after 300 s, so the next request goes
// out at once and its completion takes up the waiting line.
TEST_F(ModelQueue, WatchdogFreesAHungRequestForTheNextOne)
{
    serwerModelu({Odpowiedz200("ok"), Odpowiedz200("ok")});
    KluczCzatuUstawiony = QStringLiteral("sk-own");
    TWidokTestowy widok;
    widok.czatOtwarty = true;
    qint64 teraz = 0;
    const auto staryZegar = ZegarAsystenta;
    ZegarAsystenta = [&teraz] { return teraz; };
    WidokAsystenta = &widok;
    ZresetujMaskotke();

    ZapytanieWToku = true;
    LicznikZapytan = 1;
    AsystentZapytajLLM(QStringLiteral("druga linia"));
    EXPECT_EQ(KolejkaWypowiedzi, QStringLiteral("druga linia"));
    AsystentTimerTimer();
    teraz = 300'999;
    AsystentTimerTimer();
    EXPECT_TRUE(ZapytanieWToku);
    teraz = 301'000;
    AsystentTimerTimer();
    EXPECT_FALSE(ZapytanieWToku);

    AsystentZapytajLLM(QStringLiteral("trzecia"));
    EXPECT_TRUE(ZapytanieWToku);
    EXPECT_EQ(LicznikZapytan, 2);
    EXPECT_TRUE(czekaj([] { return maOdpowiedz(QStringLiteral("Back to what you typed meanwhile: druga linia")); }));

    WidokAsystenta = nullptr;
    ZegarAsystenta = staryZegar;
    ZresetujMaskotke();
}
