// The model request's worker against the loopback HTTP server: the exact body,
// failover with back-off, the fall-back to the text protocol, the error texts
// with keys masked, the tool-call wrap, the bounds of every reply; the history
// budget and the key-list download.
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "platform/keyring.h"
#include "platform/settings_store.h"
#include "model_server.h"
#include "platform/net/net.h"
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

QJsonObject Odpowiedz200(const QString& tresc, const QJsonArray& wywolania = {})
{
    QJsonObject msg{{"role", "assistant"}, {"content", tresc}};
    if (!wywolania.isEmpty()) msg["tool_calls"] = wywolania;
    return {{"status", 200},
            {"body", QString::fromUtf8(QJsonDocument(QJsonObject{
                                           {"choices", QJsonArray{QJsonObject{{"message", msg}}}},
                                           {"usage", QJsonObject{{"total_tokens", 15}, {"prompt_tokens", 10}, {"completion_tokens", 5}}}})
                                           .toJson(QJsonDocument::Compact))}};
}

QJsonObject Status(int s, const QString& body) { return {{"status", s}, {"body", body}}; }

class ModelRequest : public ::testing::Test {
protected:
    // The program's tool definitions and conversion, put back after a test replaced them.
    const std::function<QByteArray()> definicje = DefinicjeNarzedzi;
    const KonwersjaWywolan konwersja = KonwersjaNarzedzi;
    void SetUp() override
    {
        WyczyscStanKluczy();
        KluczSzyfru = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01");
        platform::SetSettingsFolders(folder.path() + QStringLiteral("/user"), folder.path() + QStringLiteral("/machine"));
        platform::UstawSejfTestowy(true);
        UstawTozsamosc(QStringLiteral("PC-ADAM"), QStringLiteral("JAN"));
        ProtokolTekstowy = true;
        sny.clear();
        UspijWatek = [this](int ms) { sny.append(ms); };
    }
    void TearDown() override
    {
        serwer.Zatrzymaj();
        WyczyscStanKluczy();
        KluczSzyfru.clear();
        ProtokolTekstowy = true;
        DefinicjeNarzedzi = definicje;
        KonwersjaNarzedzi = konwersja;
        platform::SetSettingsFolders(QString(), QString());
        platform::UstawSejfTestowy(false);
    }
    // The model endpoint answering successive POSTs with `odpowiedzi`.
    void serwerModelu(const QJsonArray& odpowiedzi, const QJsonObject& inne = {})
    {
        UruchomSerwerModelu(serwer, folder.path(), odpowiedzi, inne);
    }
    QList<QJsonObject> zapytania() const
    {
        QList<QJsonObject> z;
        for (const QByteArray& l : serwer.Log().split('\n'))
            if (!l.trimmed().isEmpty()) z.append(QJsonDocument::fromJson(l).object());
        return z;
    }
    static QString klucz(const QJsonObject& z) { return z["headers"].toObject()["Authorization"].toString().mid(7); }
    void pula(const QStringList& klucze)
    {
        QString t;
        for (const QString& k : klucze) t += ZaszyfrujKlucz(k) + u'\n';
        WczytajPuleKluczy(t);
    }

    QTemporaryDir folder;
    testservers::Serwer serwer;
    QList<int> sny;
};

TEST(ModelHistory, BudgetKeepsNewestLinesPlusOne)
{
    const QStringList trzy{QString(100, u'a'), QString(100, u'b'), QString(100, u'c')};
    EXPECT_EQ(ZnajdzPoczatekHistorii(trzy, 150), 1);
    EXPECT_EQ(ZnajdzPoczatekHistorii(trzy, 250), 0);
    EXPECT_EQ(ZnajdzPoczatekHistorii({QString(10, u'a'), QString(20000, u'b')}, 10000), 1);
    EXPECT_EQ(ZnajdzPoczatekHistorii({}, 10000), 0);
}

TEST(ModelHistory, WhyQuestions)
{
    for (const char* t : {"dlaczego tak duzo", "why", "a czemu nie 20", "warum so"}) EXPECT_TRUE(CzyPytanieOPowod(QString::fromLatin1(t))) << t;
    for (const char* t : {"narysuj uklad", "czemuz", "whyever"}) EXPECT_FALSE(CzyPytanieOPowod(QString::fromLatin1(t))) << t;
}

TEST_F(ModelRequest, ExactBodyAndAnthropicWithoutTemperatureOrTools)
{
    serwerModelu({Odpowiedz200(QStringLiteral("ok"))});
    DefinicjeNarzedzi = [] { return QByteArray("[{\"type\":\"function\"}]"); };
    KluczCzatuUstawiony = QStringLiteral("sk-deepseek-own");
    TZapytanieLLM z;
    z.pytanie = QStringLiteral("któ");
    z.prompt = QStringLiteral("SYS");
    z.HistKopia = {QStringLiteral("u|a"), QStringLiteral("a|b")};
    TWynikLLM w = WykonajZapytanieLLM(z);
    EXPECT_EQ(w.Wynik, QStringLiteral("ok"));
    EXPECT_EQ(w.UzytyLLM, QStringLiteral("DeepSeek / deepseek-v4-flash"));
    EXPECT_EQ(w.TokUzyte, 15);
    EXPECT_EQ(w.TokCacheHit, -1);
    ASSERT_EQ(zapytania().size(), 1);
    EXPECT_EQ(zapytania()[0]["body"].toString(),
              QStringLiteral("{\"model\":\"deepseek-v4-flash\",\"temperature\":0,\"max_tokens\":4000,\"messages\":["
                             "{\"role\":\"system\",\"content\":\"SYS\"},{\"role\":\"user\",\"content\":\"a\"},"
                             "{\"role\":\"assistant\",\"content\":\"[program output] b\"},"
                             "{\"role\":\"user\",\"content\":\"kt\\u00f3\"}]}"));

    ProtokolTekstowy = false;
    KluczCzatuUstawiony = QStringLiteral("sk-ant-own");
    z.silniejszy = true;
    WykonajZapytanieLLM(z);
    const QString cialo = zapytania().last()["body"].toString();
    EXPECT_TRUE(cialo.startsWith(QStringLiteral("{\"model\":\"claude-haiku-4-5\",\"max_tokens\":8000,\"messages\""))) << cialo.toStdString();
    EXPECT_FALSE(cialo.contains(QStringLiteral("tools")));
}

TEST_F(ModelRequest, RateLimitedPoolKeyMovesOnAfterGrowingPauses)
{
    serwerModelu({Status(429, "slow down"), Status(429, "slow down"), Odpowiedz200(QStringLiteral("ok"))});
    pula({QStringLiteral("AIza-pool-key-000001"), QStringLiteral("AIza-pool-key-000002"), QStringLiteral("AIza-pool-key-000003")});
    const TWynikLLM w = WykonajZapytanieLLM(TZapytanieLLM{});
    EXPECT_EQ(w.Wynik, QStringLiteral("ok"));
    EXPECT_EQ(sny, (QList<int>{450, 600}));
    const auto z = zapytania();
    ASSERT_EQ(z.size(), 3);
    EXPECT_NE(klucz(z[0]), klucz(z[1]));
    EXPECT_NE(klucz(z[1]), klucz(z[2]));
}

TEST_F(ModelRequest, ToolsRejectedFallBackToTextWithTheSameKey)
{
    serwerModelu({Status(400, "no tools"), Odpowiedz200(QStringLiteral("ok"))});
    pula({QStringLiteral("AIza-pool-key-000001"), QStringLiteral("AIza-pool-key-000002")});
    ProtokolTekstowy = false;
    DefinicjeNarzedzi = [] { return QByteArray("[{\"type\":\"function\"}]"); };
    EXPECT_EQ(WykonajZapytanieLLM(TZapytanieLLM{}).Wynik, QStringLiteral("ok"));
    const auto z = zapytania();
    ASSERT_EQ(z.size(), 2);
    EXPECT_TRUE(z[0]["body"].toString().contains(QStringLiteral("\"tools\":[")));
    EXPECT_FALSE(z[1]["body"].toString().contains(QStringLiteral("tools")));
    EXPECT_EQ(klucz(z[0]), klucz(z[1]));
    EXPECT_TRUE(ProtokolTekstowy);
    EXPECT_TRUE(sny.isEmpty());
}

TEST_F(ModelRequest, EightFailuresReportTheEighthWithKeysMasked)
{
    QJsonArray odp;
    for (int i = 1; i <= 8; ++i) odp.append(Status(500, QStringLiteral("e%1 key AIza-pool-key-000002 bad").arg(i)));
    serwerModelu(odp);
    pula({QStringLiteral("AIza-pool-key-000001"), QStringLiteral("AIza-pool-key-000002")});
    KluczZapisany1 = ZaszyfrujKlucz(QStringLiteral("xai-stored-key-00001"));
    KluczZapisany2 = ZaszyfrujKlucz(QStringLiteral("csk-stored-key-00002"));
    const TWynikLLM w = WykonajZapytanieLLM(TZapytanieLLM{});
    EXPECT_EQ(zapytania().size(), 8);
    EXPECT_EQ(w.Wynik, QChar(1) + QStringLiteral("HTTP 500: e8 key *** bad"));

    // The user's own key: no failover, the first error is final.
    serwer.Zatrzymaj();
    serwerModelu({Status(429, "quota of sk-own-secret-key exceeded")});
    KluczCzatuUstawiony = QStringLiteral("sk-own-secret-key");
    EXPECT_EQ(WykonajZapytanieLLM(TZapytanieLLM{}).Wynik, QChar(1) + QStringLiteral("HTTP 429: quota of *** exceeded"));
    EXPECT_TRUE(sny.isEmpty());
}

// An endless reply, one that trickles and one a byte over the cap fail with
// the network layer's text, however the model's silence limit is set.
TEST_F(ModelRequest, EndlessTricklingAndOversizedRepliesFail)
{
    const qint64 maks = MaksOdpowiedziModeluBajtow;
    const int calkowity = LimitCalkowityZwyklyMs;
    MaksOdpowiedziModeluBajtow = 4096;
    serwerModelu({QJsonObject{{"endless", true}}, QJsonObject{{"trickle", 0.2}},
                  QJsonObject{{"status", 200}, {"body_size", 4097}}});
    KluczCzatuUstawiony = QStringLiteral("sk-own-secret-key");  // no failover: one attempt each
    // The size cap must end the endless and the oversized reply whatever the
    // machine's load, so only the trickle meets a short overall limit.
    const struct {
        int limitMs;
        const char* opis;
    } przypadki[] = {{60000, "larger than 4096 bytes"}, {1500, "no complete reply within 2 s"}, {60000, "larger than 4096 bytes"}};
    for (const auto& p : przypadki) {
        LimitCalkowityZwyklyMs = p.limitMs;
        const TWynikLLM w = WykonajZapytanieLLM(TZapytanieLLM{});
        EXPECT_TRUE(w.Wynik.startsWith(QChar(1))) << p.opis;
        EXPECT_TRUE(w.Wynik.contains(QLatin1String(p.opis))) << w.Wynik.toStdString();
    }
    EXPECT_EQ(zapytania().size(), 3);
    MaksOdpowiedziModeluBajtow = maks;
    LimitCalkowityZwyklyMs = calkowity;
}

TEST_F(ModelRequest, ToolCallsAreWrappedWithTheContent)
{
    const QJsonArray wywolania{QJsonObject{{"id", "1"}}, QJsonObject{{"id", "2"}}};
    serwerModelu({Odpowiedz200(QStringLiteral("ok"), wywolania)});
    KluczCzatuUstawiony = QStringLiteral("sk-deepseek-own");
    KonwersjaNarzedzi = [](const QJsonArray& w) {
        QString t;
        for (int i = 0; i < w.size(); ++i) t += QStringLiteral(" cmd=%1 \n\n").arg(i + 1);
        return t;
    };
    EXPECT_EQ(WykonajZapytanieLLM(TZapytanieLLM{}).Wynik, QStringLiteral("{\"odp\":\"ok\",\"komendy\":[\"cmd=1\",\"cmd=2\"]}"));
}

TEST_F(ModelRequest, KeyListDownloadAcceptsOnlyASmallOkBody)
{
    const QString dobra = QStringLiteral("model=m\n") + ZaszyfrujKlucz(QStringLiteral("AIza-pool-key-000001"));
    const struct {
        QJsonObject trasa;
        int pula;
    } cases[] = {
        {QJsonObject{{"status", 200}, {"body", dobra}}, 1},
        {QJsonObject{{"status", 404}, {"body", dobra}}, 0},
        {QJsonObject{{"status", 200}, {"body_size", 64 * 1024 + 1}}, 0},
        {QJsonObject{{"endless", true}}, 0},
        {QJsonObject{{"trickle", 0.2}}, 0},
    };
    const platform::net::Granice dawne = platform::net::GraniceTekstu;
    platform::net::GraniceTekstu.calkowityMs = 1500;
    for (const auto& c : cases) {
        serwer.Zatrzymaj();
        ZerujPobieranieKluczy();
        serwerModelu({}, QJsonObject{{"/download/asystent_klucze.txt", c.trasa}});
        SerwerListyKluczy = QStringLiteral("http://127.0.0.1:%1").arg(serwer.Port());
        const int przed = ListyKluczyOdebrane;
        AsystentPobierzKluczeZSerwera();
        AsystentPobierzKluczeZSerwera();  // once per run
        QElapsedTimer t;
        t.start();
        while (ListyKluczyOdebrane == przed && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(ListyKluczyOdebrane, przed + 1);
        EXPECT_EQ(PulaKluczy.size(), c.pula);
        EXPECT_EQ(IlePobranKluczy(), 1);
    }
    SerwerListyKluczy.clear();
    platform::net::GraniceTekstu = dawne;
}

}  // namespace
