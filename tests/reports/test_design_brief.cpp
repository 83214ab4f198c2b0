// The design brief's one model request against the loopback model endpoint:
// the members and their order, the request cut to 600 characters, escaping,
// the Anthropic form, the bounds of the answer and its log line, and every
// failure giving an empty sentence with nothing logged.
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/model_server.h"
#include "assistant/session/session.h"
#include "platform/keyring.h"
#include "platform/settings_store.h"
#include "reports/design_brief.h"
#include "selftest/batch_mode.h"
#include "test_servers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reports;

namespace {

QJsonObject Odpowiedz200(const QString& tresc)
{
    const QJsonObject msg{{"role", "assistant"}, {"content", tresc}};
    return {{"status", 200},
            {"body", QString::fromUtf8(QJsonDocument(QJsonObject{{"choices", QJsonArray{QJsonObject{{"message", msg}}}}})
                                           .toJson(QJsonDocument::Compact))}};
}

class DesignBrief : public ::testing::Test {
protected:
    void SetUp() override
    {
        assistant::WyczyscStanKluczy();
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        platform::UstawSejfTestowy(true);
        assistant::KluczCzatuUstawiony = "gsk_test-key";
        assistant::WyczyscSesje();
        selftest::TrybWsadowy = true;  // the log is recorded, no log file written
    }
    void TearDown() override
    {
        serwer.Zatrzymaj();
        assistant::WyczyscStanKluczy();
        assistant::WyczyscSesje();
        assistant::ZapytanieWToku = false;
        selftest::TrybWsadowy = false;
        LimitPolaczeniaRedakcjiMs = 5000;
        LimitOdpowiedziRedakcjiMs = 20000;
        platform::SetSettingsFolders(QString(), QString());
        platform::UstawSejfTestowy(false);
    }
    void serwerModelu(const QJsonArray& odpowiedzi) { UruchomSerwerModelu(serwer, folder.path(), odpowiedzi); }
    QList<QJsonObject> zapytania() const
    {
        QList<QJsonObject> z;
        for (const QByteArray& l : serwer.Log().split('\n'))
            if (!l.trimmed().isEmpty()) z.append(QJsonDocument::fromJson(l).object());
        return z;
    }
    QStringList logi() const
    {
        QStringList l;
        for (const auto& [znacznik, tekst] : assistant::LogAsystenta())
            if (znacznik == "RAPORT-LLM") l << tekst;
        return l;
    }

    QTemporaryDir folder;
    testservers::Serwer serwer;
};

TEST_F(DesignBrief, SendsTheMembersInOrderAndBoundsTheAnswer)
{
    serwerModelu({Odpowiedz200("  \"Supply 3600 m3/h of air at 20 \"C\".\"  ")});
    const QString prosba = QString("x\"y\\z ").repeated(100) + QString("0123456789").repeated(40);
    ASSERT_EQ(prosba.size(), 1000);
    EXPECT_EQ(PrzeredagujZadanie(prosba), "Supply 3600 m3/h of air at 20 C.");
    const auto z = zapytania();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0]["headers"].toObject()["Authorization"].toString(), "Bearer gsk_test-key");
    const QByteArray cialo = z[0]["body"].toString().toUtf8();
    QJsonParseError blad;
    const QJsonObject o = QJsonDocument::fromJson(cialo, &blad).object();
    ASSERT_EQ(blad.error, QJsonParseError::NoError) << cialo.constData();
    EXPECT_EQ(o.keys().size(), 4);
    EXPECT_LT(cialo.indexOf("\"model\""), cialo.indexOf("\"temperature\""));
    EXPECT_LT(cialo.indexOf("\"temperature\""), cialo.indexOf("\"max_tokens\""));
    EXPECT_LT(cialo.indexOf("\"max_tokens\""), cialo.indexOf("\"messages\""));
    EXPECT_EQ(o["temperature"].toInt(-1), 0);
    EXPECT_EQ(o["max_tokens"].toInt(), 300);
    const QJsonArray m = o["messages"].toArray();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].toObject()["role"].toString(), "system");
    EXPECT_EQ(m[0].toObject()["content"].toString(), QString::fromLatin1(kPromptRedakcjiZadania));
    EXPECT_EQ(m[1].toObject()["role"].toString(), "user");
    EXPECT_EQ(m[1].toObject()["content"].toString(), prosba.left(600));
    EXPECT_EQ(logi(), QStringList{"redakcja opisu: Supply 3600 m3/h of air at 20 C."});
}

TEST_F(DesignBrief, LongAnswerCutAndAnthropicKeyWithoutTemperature)
{
    assistant::KluczCzatuUstawiony = "sk-ant-test";
    serwerModelu({Odpowiedz200(QString("abcdefghij").repeated(80) + " \u00f3")});
    const QString zdanie = PrzeredagujZadanie("Zaprojektuj central\u0119 3600 m3/h");
    EXPECT_EQ(zdanie, QString("abcdefghij").repeated(50));
    ASSERT_EQ(logi().size(), 1);
    EXPECT_EQ(logi()[0], "redakcja opisu: " + QString("abcdefghij").repeated(15));
    const auto z = zapytania();
    ASSERT_EQ(z.size(), 1);
    const QByteArray cialo = z[0]["body"].toString().toUtf8();
    EXPECT_FALSE(cialo.contains("temperature"));
    EXPECT_TRUE(cialo.contains("\\u0119"));  // non-ASCII escaped
}

TEST_F(DesignBrief, FailuresGiveNothingAndLogNothing)
{
    LimitOdpowiedziRedakcjiMs = 700;
    QJsonObject zwloka = Odpowiedz200("late");
    zwloka["delay"] = 5;
    serwerModelu({QJsonObject{{"status", 500}, {"body", "error"}}, QJsonObject{{"status", 200}, {"body", "{not json"}},
                  QJsonObject{{"status", 200}, {"body", "{\"choices\":[]}"}}, zwloka});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(PrzeredagujZadanie("request").isEmpty()) << i;
    EXPECT_EQ(zapytania().size(), 4);
    EXPECT_TRUE(logi().isEmpty());
}

TEST_F(DesignBrief, NoRequestWithoutKeyWhileTheAssistantAsksOrForABlankRequest)
{
    serwerModelu({Odpowiedz200("sentence")});
    EXPECT_TRUE(PrzeredagujZadanie("  \t ").isEmpty());
    assistant::ZapytanieWToku = true;
    EXPECT_TRUE(PrzeredagujZadanie("request").isEmpty());
    EXPECT_TRUE(assistant::ZapytanieWToku);
    assistant::ZapytanieWToku = false;
    assistant::KluczCzatuUstawiony.clear();
    EXPECT_TRUE(PrzeredagujZadanie("request").isEmpty());
    EXPECT_TRUE(zapytania().isEmpty());
    // With the key back the same request goes out, and the flag stays clear.
    assistant::KluczCzatuUstawiony = "gsk_test-key";
    EXPECT_EQ(PrzeredagujZadanie("request"), "sentence");
    EXPECT_FALSE(assistant::ZapytanieWToku);
    EXPECT_EQ(zapytania().size(), 1);
}

}  // namespace
