// The model's tools: the array as sent (member order against a golden file)
// and tool calls read back into command lines, including what a model (or
// whoever answers in its place) must not get into a line.
#include "assistant/model_io/tools.h"

#include "assistant/model_io/model_reply.h"
#include "assistant/model_request.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace assistant;

namespace {

// A reply body whose message holds these tool calls (JSON text of the array).
TKomendyNarzedzi Komendy(const QByteArray& wywolania)
{
    // The call array is pasted in as text, so a case can also hold elements that Wywolanie cannot
    // build, such as [1,"x",null]. The tail "}}]}" closes the message, the choice, the choices
    // array and the body, in that order.
    const QByteArray cialo = R"({"choices":[{"message":{"content":null,"tool_calls":)" + wywolania + "}}]}";
    const QJsonDocument d = QJsonDocument::fromJson(cialo);
    // A gtest ASSERT needs a void function, so this helper can only EXPECT. Text that does not
    // parse is reported with the whole body, and the conversion then runs on an empty object.
    EXPECT_TRUE(d.isObject()) << cialo.constData();
    return NarzedziaNaKomendy(d.object());
}

// The arguments go in as a JSON string holding JSON text, so toJson escapes them and the code
// under test has to parse a second time. This also keeps the members in their written order, which
// a QJsonObject would lose because it sorts its keys.
QByteArray Wywolanie(const QByteArray& nazwa, const QString& argumenty)
{
    QJsonObject f{{"name", QString::fromUtf8(nazwa)}, {"arguments", argumenty}};
    QJsonObject w{{"id", "c1"}, {"type", "function"}, {"function", f}};
    return QJsonDocument(w).toJson(QJsonDocument::Compact);
}

}  // namespace

TEST(ModelTools, ArrayMatchesTheGoldenFileByteForByte)
{
    QFile f(QStringLiteral(VY_TEST_FIXTURES "/tools.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // trimmed() takes blanks and line ends off both ends of the fixture, so a final newline in it
    // does not matter. Every other byte does, member order included.
    EXPECT_EQ(AsystentNarzedzia(), f.readAll().trimmed());
}

TEST(ModelTools, CallsBecomeCommandLines)
{
    // linie is the whole expected text, with each command ended by \r\n, and ile is the number of
    // those commands. nazwa is only printed when a check fails.
    struct Przypadek {
        const char* nazwa;
        QByteArray wywolania;
        QString linie;
        int ile;
    };
    // A refused member is dropped whole, not escaped or cut: the name P1" x=1 cmd=clear_chart
    // vanishes while t=20 rh=50 stay, and the call still counts as 1. The \n in the raw string for
    // "remember" is a JSON escape that turns into a real line break only at the second parse. An
    // unknown tool gives neither a line nor a count.
    const Przypadek przypadki[] = {
        {"members in written order, a value with a blank quoted",
         "[" + Wywolanie("add_point", R"({"t": 20, "rh": 50, "name": "P 1"})") + "]",
         "cmd=add_point t=20 rh=50 name=\"P 1\"\r\n", 1},
        {"order is the model's, not alphabetical", "[" + Wywolanie("add_point", R"({"rh":50.5,"t":-3})") + "]",
         "cmd=add_point rh=50.5 t=-3\r\n", 1},
        {"empty argument object", "[" + Wywolanie("check", "{}") + "]", "cmd=check\r\n", 1},
        {"no arguments at all", "[" + Wywolanie("check", "") + "]", "cmd=check\r\n", 1},
        {"arguments that do not parse leave the bare line", "[" + Wywolanie("delete_point", "{name:") + "]",
         "cmd=delete_point\r\n", 1},
        {"arguments that are no object leave the bare line", "[" + Wywolanie("delete_point", "[1,2]") + "]",
         "cmd=delete_point\r\n", 1},
        {"empty and blank values left out",
         "[" + Wywolanie("change_point", R"({"name":"P1","t":"","rh":"  ","new_name":"Z"})") + "]",
         "cmd=change_point name=P1 new_name=Z\r\n", 1},
        {"a literal as written", "[" + Wywolanie("remember", R"({"key":"auto","value":true})") + "]",
         "cmd=remember key=auto value=true\r\n", 1},
        {"a call without a name is ignored and not counted",
         "[" + Wywolanie("", R"({"t":1})") + "," + Wywolanie("forget", R"({"key":"klimat"})") + "]",
         "cmd=forget key=klimat\r\n", 1},
        {"elements that are no objects are skipped", R"([1,"x",null])", "", 0},
        {"two calls, two lines",
         "[" + Wywolanie("add_point", R"({"t":20,"rh":50,"name":"A"})") + "," +
             Wywolanie("add_process", R"({"type":"heat","p1":"A","p2":"B","to_t":30})") + "]",
         "cmd=add_point t=20 rh=50 name=A\r\ncmd=add_process type=heat p1=A p2=B to_t=30\r\n", 2},
        // What a model must not smuggle into the line.
        {"a quote in a value is refused, no second command",
         "[" + Wywolanie("add_point", R"({"t":20,"rh":50,"name":"P1\" x=1 cmd=clear_chart"})") + "]",
         "cmd=add_point t=20 rh=50\r\n", 1},
        {"a line break in a value is refused", "[" + Wywolanie("remember", R"({"key":"a","value":"x\ncmd=clear_chart"})") + "]",
         "cmd=remember key=a\r\n", 1},
        {"a key that is no property of the tool is left out",
         "[" + Wywolanie("add_point", R"({"t":20,"color":"red","rh":40})") + "]", "cmd=add_point t=20 rh=40\r\n", 1},
        {"a tool that is none of ours gives no line", "[" + Wywolanie("format_disk", R"({"drive":"c"})") + "]", "", 0},
    };
    for (const Przypadek& p : przypadki) {
        const TKomendyNarzedzi k = Komendy(p.wywolania);
        EXPECT_EQ(k.linie, p.linie) << p.nazwa;
        EXPECT_EQ(k.ile, p.ile) << p.nazwa;
    }
}

TEST(ModelTools, RefusalsAreReportedForTheLog)
{
    const TKomendyNarzedzi k = Komendy(
        "[" + Wywolanie("add_point", R"({"name":"P1\" x=1","color":"red"})") + "," + Wywolanie("format_disk", "{}") + "]");
    // Two calls give three refusals: the quoted name, the unknown key color and the unknown tool,
    // in the order the model wrote them. The size must be asserted before the entries are indexed.
    ASSERT_EQ(k.odrzucone.size(), 3);
    EXPECT_TRUE(k.odrzucone[0].contains(QLatin1String("name")));
    EXPECT_TRUE(k.odrzucone[1].contains(QLatin1String("color")));
    EXPECT_TRUE(k.odrzucone[2].contains(QLatin1String("format_disk")));
}

TEST(ModelTools, ReplyWithoutToolCalls)
{
    EXPECT_EQ(NarzedziaNaKomendy(QJsonDocument::fromJson(R"({"choices":[{"message":{"content":"ok"}}]})").object()).ile, 0);
    // The argument need not be an object at all; a bare number reads as no calls.
    EXPECT_EQ(NarzedziaNaKomendy(QJsonValue(42)).ile, 0);
}

TEST(ModelReplyWrap, ToolCallsWithoutContentWrappedWithEmptyAnswer)
{
    const QByteArray cialo =
        R"({"choices":[{"message":{"tool_calls":[{"function":{"name":"check","arguments":"{}"}}]}}]})";
    // The message has no content member here, where Komendy sends null; the answer still becomes
    // an empty string. Each command is an array element without the \r\n that ends it in linie.
    EXPECT_EQ(OdczytajOdpowiedzModelu(cialo, KonwersjaNarzedzi).Wynik(),
              QStringLiteral(R"({"odp":"","komendy":["cmd=check"]})"));
}

// A token count the reply gives that is no whole number from 0 up reads as
// missing (0 for the totals, -1 for the cache counts); none is ever converted
// out of range.
TEST(ModelReplyUsage, CountsOutsideTheRangeReadAsMissing)
{
    // wartosc is pasted into the body as raw JSON, so "\"12\"" arrives as a string and 1e308 as a
    // number. 9007199254740992 is 2^53, up to which a double holds every whole number exactly.
    // 9223372036854775808 is 2^63, one more than qint64 can hold, and converting such a double
    // would be undefined.
    struct Case {
        const char* wartosc;
        qint64 razem, cache;  // as read into total_tokens and prompt_cache_miss_tokens
    } cases[] = {
        {"42", 42, 42},
        {"0", 0, 0},
        {"9007199254740992", 9007199254740992LL, 9007199254740992LL},
        {"11111111111111111111111111111111111111111116", 0, -1},
        {"9223372036854775808", 0, -1},
        {"1e308", 0, -1},
        {"-5", 0, -1},
        {"-9223372036854775809", 0, -1},
        {"12.5", 0, -1},
        {"1e-9", 0, -1},
        {"\"12\"", 0, -1},
        {"true", 0, -1},
        {"null", 0, -1},
        {"[1]", 0, -1},
        {"{\"n\":1}", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wartosc);
        const QByteArray cialo = QByteArray(R"({"choices":[{"message":{"content":"ok"}}],"usage":{"total_tokens":)")
                                 + c.wartosc + R"(,"prompt_cache_miss_tokens":)" + c.wartosc + "}}";
        const TOdpowiedzModelu o = OdczytajOdpowiedzModelu(cialo, KonwersjaNarzedzi);
        // The content must come through in every case: an unusable count does not cost the user
        // the answer.
        EXPECT_EQ(o.tresc, QStringLiteral("ok"));
        EXPECT_EQ(o.razem, c.razem);
        EXPECT_EQ(o.cachePudel, c.cache);
    }
}
