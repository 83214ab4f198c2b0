// The assistant's voice: what MowTekst makes of a text, the cloud voice
// against the loopback speech endpoint (its body, the mp3 files, the fallback
// and the wait for a key), the local voice's choice among the engine's voices,
// and the real flite engine. The voice and the player are recording stand-ins.
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/speech.h"
#include "assistant/speech_doubles.h"
#include "platform/paths.h"
#include "test_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace assistant;
using platform::speech::TOpisGlosu;

namespace {

bool Czekaj(const std::function<bool()>& warunek, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!warunek() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return warunek();
}

class Mowa : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscStanKluczy();
        // The wait for a key only records its naps here, so ten seconds of waiting pass at once
        // and can still be counted.
        UspijGlos = [this](int ms) { sny << ms; };
    }
    void TearDown() override
    {
        // Open requests are ended first: a waiting one may still call the nap function, which
        // writes to a list of this fixture, and it may still talk to the server.
        ZakonczZapytaniaLLM();
        serwer.Zatrzymaj();
        WyczyscStanKluczy();
        // The file numbers cycle through 0 to 3, so these four names cover whatever a test has
        // left behind.
        for (int n = 0; n < 4; ++n) QFile::remove(PlikGlosu(n));
    }
    // The speech endpoint answers `odpowiedzi` in turn; the OpenAI host points at it.
    void serwerGlosu(const QJsonArray& odpowiedzi)
    {
        QFile f(folder.filePath(QStringLiteral("routes.json")));
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"/v1/audio/speech", QJsonObject{{"post_replies", odpowiedzi}}}}).toJson());
        // The file is closed before the server starts, so that the server finds the complete route
        // table.
        f.close();
        ASSERT_TRUE(testservers::UruchomHttp(serwer, folder.path(), f.fileName(), nullptr,
                                             folder.filePath(QStringLiteral("server.log"))));
        // The port is known only once the server runs, so the host is replaced after the start.
        // The table is global, and the entries of kind 3 keep this address afterwards.
        for (Dostawca& d : TabelaDostawcow())
            if (d.rodzaj == 3) d.host = QStringLiteral("http://127.0.0.1:%1").arg(serwer.Port());
    }
    static void kluczOpenAI(bool jest)
    {
        // The pool is emptied in both cases, so it holds either no key or exactly this one.
        PulaKluczy.clear();
        if (jest) PulaKluczy << QStringLiteral("sk-proj-test-openai");
    }
    QList<QJsonObject> zadania() const
    {
        QList<QJsonObject> r;
        // The server writes one JSON object per line for each request. Blank pieces, such as the
        // one after the last line break, would turn into empty objects and spoil the count.
        for (const QByteArray& l : serwer.Log().split('\n'))
            if (!l.trimmed().isEmpty()) r << QJsonDocument::fromJson(l).object();
        return r;
    }
    static QJsonObject Odpowiedz(int status, int bajty) { return {{"status", status}, {"body_size", bajty}}; }

    TDubleMowy duble;
    QTemporaryDir folder;
    testservers::Serwer serwer;
    QList<int> sny;
};

// Markup signs and control characters disappear without a trace, while tabs and line breaks become
// one blank each. CR LF therefore leaves two blanks, as between "linia" and "druga". Blanks at
// both ends are trimmed, so a text of markup alone ends up empty.
TEST_F(Mowa, TextIsCleanedForSpeech)
{
    const struct {
        const char* tekst;
        const char* mowa;
    } wiersze[] = {
        {"a#b*c\td", "abc d"},
        {"  linia\r\ndruga\nx  ", "linia  druga x"},
        {"`kod`\x01\x1f!", "kod!"},
        {" \t# * ` \r\n", ""},
        {"zażółć", "zażółć"},
    };
    for (const auto& w : wiersze)
        EXPECT_EQ(OczyscTekstDoMowy(QString::fromUtf8(w.tekst)), QString::fromUtf8(w.mowa)) << w.tekst;
}

// The language code decides whether Polish letters are restored, in capitals or not, and a text
// that is empty after cleaning is never handed to the voice. One voice object serves all the rows.
TEST_F(Mowa, WhatMowTekstSpeaks)
{
    const struct {
        bool gotowa;
        const char* tekst;
        const char* kod;
        const char* mowa;  // nullptr: nothing is said
    } wiersze[] = {
        {false, "Gotowe.", "en", nullptr},  // before the settings are loaded
        {true, "a#b*c\td", "en", "abc d"},
        {true, "Sie juz dziala", "pl", "Się już działa"},
        {true, "Sie juz dziala", "PL", "Się już działa"},
        {true, "Sie juz dziala", "en", "Sie juz dziala"},
        {true, "### ***", "en", nullptr},
    };
    for (const auto& w : wiersze) {
        // Emptied per row, so a text spoken for an earlier row cannot pass for this one.
        ZapisMowy().powiedziane.clear();
        MowaGotowa = w.gotowa;
        MowTekst(QString::fromUtf8(w.tekst), QString::fromUtf8(w.kod));
        // The local voice speaks at once, without waiting for anything.
        if (w.mowa) EXPECT_EQ(ZapisMowy().powiedziane, QStringList{QString::fromUtf8(w.mowa)}) << w.tekst;
        else EXPECT_TRUE(ZapisMowy().powiedziane.isEmpty()) << w.tekst;
    }
    EXPECT_EQ(ZapisMowy().utworzeniaGlosu, 1) << "one voice object for the run";
    EXPECT_DOUBLE_EQ(ZapisMowy().tempo, 0.3) << "SAPI's rate 3 of -10..10";
    // Before the settings are loaded not even the cloud is asked.
    GlosAI = true;
    MowaGotowa = false;
    MowTekst(QStringLiteral("Gotowe."), QStringLiteral("en"));
    ZakonczZapytaniaLLM();
    // Asking the cloud without a key leaves naps in this list, so an empty list speaks for a cloud
    // that was not asked.
    EXPECT_TRUE(sny.isEmpty());
}

TEST_F(Mowa, LocalVoiceFailures)
{
    // An error while speaking makes the voice object anew at the next text.
    ZapisMowy().bladMowy = true;
    MowSAPI(QStringLiteral("raz"), QStringLiteral("en"));
    // The failure clears the ready flag, and that flag is what makes the next call build a new
    // voice object.
    EXPECT_FALSE(SAPIGotowe);
    ZapisMowy().bladMowy = false;
    MowSAPI(QStringLiteral("dwa"), QStringLiteral("en"));
    EXPECT_TRUE(SAPIGotowe);
    EXPECT_EQ(ZapisMowy().utworzeniaGlosu, 2);
    EXPECT_EQ(ZapisMowy().powiedziane, (QStringList{"raz", "dwa"}));
    // A voice object that cannot be made is not tried again in this run.
    ZakonczMowe();
    // The earlier voice had to be dropped by ZakonczMowe, otherwise it would be reused and no
    // creation would be attempted.
    ZapisMowy().odmowUtworzenia = true;
    MowSAPI(QStringLiteral("trzy"), QStringLiteral("en"));
    MowSAPI(QStringLiteral("cztery"), QStringLiteral("en"));
    EXPECT_TRUE(SAPIBlad);
    // Two objects were made before; the refused attempt is the third. The last text adds none,
    // because SAPIBlad stops further tries.
    EXPECT_EQ(ZapisMowy().utworzeniaGlosu, 3);
    EXPECT_EQ(ZapisMowy().powiedziane.size(), 2);
}

TEST_F(Mowa, CloudBodyFileAndPlayback)
{
    kluczOpenAI(true);
    // A body of 101 bytes is the smallest that is played; the next test shows that 100 bytes are
    // refused.
    serwerGlosu({Odpowiedz(200, 101)});
    GlosAI = true;
    // Stopping is counted on an existing voice, so one is made before the cloud gets its turn.
    MowSAPI(QStringLiteral("wcześniej"), QStringLiteral("pl"));  // the voice exists and is purged first
    const int zatrzymania = ZapisMowy().zatrzymaniaGlosu;
    // The text mixes letters outside ASCII with quotation marks and a backslash, the characters
    // that need escaping in JSON.
    MowTekst(QStringLiteral("Temperatura 20 °C — gotowe \"A\\B\""), QStringLiteral("en"));
    EXPECT_EQ(ZapisMowy().zamknieciaMp3, 0) << "no player before the first playback";
    EXPECT_EQ(ZapisMowy().zatrzymaniaGlosu, zatrzymania + 1) << "speech stopped before the cloud is asked";
    ASSERT_TRUE(Czekaj([] { return !ZapisMowy().odtworzone.isEmpty(); }));

    const QList<QJsonObject> z = zadania();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0]["path"].toString(), QStringLiteral("/v1/audio/speech"));
    const QJsonObject naglowki = z[0]["headers"].toObject();
    EXPECT_EQ(naglowki["Authorization"].toString(), QStringLiteral("Bearer sk-proj-test-openai"));
    EXPECT_EQ(naglowki["Content-Type"].toString(), QStringLiteral("application/json"));
    EXPECT_EQ(z[0]["body"].toString(),
              QStringLiteral(R"({"model":"tts-1","voice":"onyx","input":"Temperatura 20 \u00b0C \u2014 gotowe \"A\\B\"",)"
                             R"("response_format":"mp3"})"));

    // The counter goes up before the file is named, so the first file of a run is number 1 and not
    // 0.
    const QString plik = QDir(platform::KatalogPrywatny()).filePath(QStringLiteral("vyglos1.mp3"));
    EXPECT_EQ(ZapisMowy().odtworzone, QStringList{plik});
    EXPECT_EQ(QFileInfo(plik).size(), 101);
    EXPECT_EQ(ZapisMowy().zamknieciaMp3, 1) << "each playback closes the previous one";
    EXPECT_EQ(ZapisMowy().powiedziane, QStringList{"wcześniej"}) << "the local voice says nothing more";
    EXPECT_TRUE(sny.isEmpty()) << "a key at hand: no wait";
    // The mask picks the read rights of the group and of others, and neither may be set on the
    // folder.
    EXPECT_EQ(int(QFileInfo(platform::KatalogPrywatny()).permissions() & (QFile::ReadOther | QFile::ReadGroup)), 0)
        << "the files are the user's own";
}

// A reply is played only with status 200 and more than 100 bytes. The four replies miss this in
// turn: exactly 100 bytes, a server error with a large body, a refused key, and an empty success.
// Each time the same text goes to the local voice.
TEST_F(Mowa, CloudAnswersThatAreNotPlayedFallBackToTheLocalVoice)
{
    kluczOpenAI(true);
    serwerGlosu({Odpowiedz(200, 100), Odpowiedz(500, 5000), Odpowiedz(401, 300), Odpowiedz(200, 0)});
    GlosAI = true;
    for (int i = 1; i <= 4; ++i) {
        MowTekst(QStringLiteral("tekst %1").arg(i), QStringLiteral("en"));
        // Each text is awaited before the next is sent, because the server hands out its replies
        // in the order of the requests.
        ASSERT_TRUE(Czekaj([i] { return ZapisMowy().powiedziane.size() == i; })) << i;
        EXPECT_EQ(ZapisMowy().powiedziane.last(), QStringLiteral("tekst %1").arg(i));
        EXPECT_FALSE(BrakKluczaGlosu) << "a key was there: the cloud stays chosen";
    }
    EXPECT_TRUE(ZapisMowy().odtworzone.isEmpty());
    // The counter moves only for a reply that is played, so failed ones use up no file name.
    EXPECT_EQ(LicznikPlikowGlosu, 0);
    EXPECT_FALSE(QFile::exists(PlikGlosu(1)));
    // Four texts make four requests: a failed reply is not asked for again.
    EXPECT_EQ(zadania().size(), 4);
}

TEST_F(Mowa, FourCloudAnswersCycleThroughTheFiles)
{
    kluczOpenAI(true);
    serwerGlosu({Odpowiedz(200, 101), Odpowiedz(200, 102), Odpowiedz(200, 103), Odpowiedz(200, 104)});
    GlosAI = true;
    QStringList oczekiwane;
    for (int i = 1; i <= 4; ++i) {
        MowTekst(QStringLiteral("odpowiedz %1").arg(i), QStringLiteral("en"));
        ASSERT_TRUE(Czekaj([i] { return ZapisMowy().odtworzone.size() == i; })) << i;
        // The number is the counter modulo 4, so the fourth reply goes to vyglos0.mp3.
        oczekiwane << QDir(platform::KatalogPrywatny()).filePath(QStringLiteral("vyglos%1.mp3").arg(i % 4));
        // The replies differ in size by one byte, so the size shows that each file holds its own
        // reply: the fourth has 104 bytes.
        EXPECT_EQ(QFileInfo(oczekiwane.last()).size(), 100 + i);
    }
    EXPECT_EQ(ZapisMowy().odtworzone, oczekiwane);
    EXPECT_TRUE(ZapisMowy().powiedziane.isEmpty());
}

TEST_F(Mowa, WithoutAKeyTheCloudWaitsOnceThenTheLocalVoiceSpeaksAtOnce)
{
    kluczOpenAI(false);
    serwerGlosu({Odpowiedz(200, 101)});
    GlosAI = true;
    MowTekst(QStringLiteral("pierwszy"), QStringLiteral("en"));
    // No events have been processed since the call, so nothing can have been spoken unless the
    // caller itself had waited.
    EXPECT_TRUE(ZapisMowy().powiedziane.isEmpty()) << "the worker waits, the caller does not";
    ASSERT_TRUE(Czekaj([] { return ZapisMowy().powiedziane.size() == 1; }));
    // Forty naps of 250 ms add up to 10000 ms.
    EXPECT_EQ(sny, QList<int>(40, 250)) << "10 s of asking for a key";
    EXPECT_TRUE(BrakKluczaGlosu);

    sny.clear();
    MowTekst(QStringLiteral("drugi"), QStringLiteral("en"));
    // There is no waiting for events here: the missing key was remembered, so the local voice
    // speaks inside the call itself.
    EXPECT_EQ(ZapisMowy().powiedziane, (QStringList{"pierwszy", "drugi"})) << "spoken at once";
    EXPECT_TRUE(sny.isEmpty());
    // Without a key no request is sent at all, so the server still has its one reply left for the
    // third text.
    EXPECT_TRUE(zadania().isEmpty());

    // A key that comes later brings the cloud back.
    kluczOpenAI(true);
    MowTekst(QStringLiteral("trzeci"), QStringLiteral("en"));
    ASSERT_TRUE(Czekaj([] { return ZapisMowy().odtworzone.size() == 1; }));
    EXPECT_EQ(zadania().size(), 1);
    EXPECT_EQ(ZapisMowy().powiedziane.size(), 2);
    EXPECT_TRUE(BrakKluczaGlosu) << "only a cloud attempt that did not play rewrites it";
}

TEST_F(Mowa, AKeyThatComesDuringTheWaitIsUsed)
{
    kluczOpenAI(false);
    serwerGlosu({Odpowiedz(200, 101)});
    GlosAI = true;
    UspijGlos = [this](int ms) {
        sny << ms;
        // The key turns up during the third nap. The pool is looked at again after each nap, so
        // the wait ends there and not after forty.
        if (sny.size() == 3) kluczOpenAI(true);
    };
    MowTekst(QStringLiteral("tekst"), QStringLiteral("en"));
    ASSERT_TRUE(Czekaj([] { return ZapisMowy().odtworzone.size() == 1; }));
    EXPECT_EQ(sny.size(), 3);
    EXPECT_TRUE(ZapisMowy().powiedziane.isEmpty());
}

// The identifiers are Windows language numbers in hex without a prefix, so Polish is 415. Codes
// are trimmed and case does not matter. Several follow the country and not the language: Swedish
// is "se" here, and "sv" gives nothing. An empty identifier means that the code is not in the
// table.
TEST(KodJezyka, TableOfLanguageIdentifiers)
{
    const struct {
        const char* kod;
        const char* id;
        QLocale::Language jezyk;
        QLocale::Territory kraj;
    } wiersze[] = {
        {"pl", "415", QLocale::Polish, QLocale::Poland},          {" EN ", "409", QLocale::English, QLocale::UnitedStates},
        {"de", "407", QLocale::German, QLocale::Germany},         {"es", "40a", QLocale::Spanish, QLocale::Spain},
        {"fr", "40c", QLocale::French, QLocale::France},          {"it", "410", QLocale::Italian, QLocale::Italy},
        {"nl", "413", QLocale::Dutch, QLocale::Netherlands},      {"pt", "816", QLocale::Portuguese, QLocale::Portugal},
        {"se", "41d", QLocale::Swedish, QLocale::Sweden},         {"no", "414", QLocale::NorwegianBokmal, QLocale::Norway},
        {"fi", "40b", QLocale::Finnish, QLocale::Finland},        {"dk", "406", QLocale::Danish, QLocale::Denmark},
        {"cz", "405", QLocale::Czech, QLocale::CzechRepublic},    {"sk", "41b", QLocale::Slovak, QLocale::Slovakia},
        {"si", "424", QLocale::Slovenian, QLocale::Slovenia},     {"sv", "", QLocale::C, QLocale::AnyTerritory},
        {"xx", "", QLocale::C, QLocale::AnyTerritory},            {"", "", QLocale::C, QLocale::AnyTerritory},
    };
    for (const auto& w : wiersze) {
        const QString id = KodJezykaSAPI(QString::fromLatin1(w.kod));
        EXPECT_EQ(id, QString::fromLatin1(w.id)) << w.kod;
        // An unknown code has no identifier, so there is no locale to compare.
        if (id.isEmpty()) continue;
        EXPECT_EQ(JezykSAPI(id).language(), w.jezyk) << w.kod;
        EXPECT_EQ(JezykSAPI(id).territory(), w.kraj) << w.kod;
    }
    // An identifier outside the table ends in the C locale, not in the nearest language.
    EXPECT_EQ(JezykSAPI(QStringLiteral("999")).language(), QLocale::C);
}

// The search narrows down in steps: a male voice of the language, any voice of the language, any
// male voice, and at last the voice already set. Language includes the territory, so a British
// voice does not serve "en", even when it is first in the list.
TEST_F(Mowa, VoiceChoiceByLanguageAndGender)
{
    const TOpisGlosu ewa{QStringLiteral("Ewa"), QLocale(QLocale::Polish, QLocale::Poland), false};
    const TOpisGlosu jan{QStringLiteral("Jan"), QLocale(QLocale::Polish, QLocale::Poland), true};
    const TOpisGlosu tom{QStringLiteral("Tom"), QLocale(QLocale::English, QLocale::UnitedStates), true};
    const TOpisGlosu brit{QStringLiteral("Brit"), QLocale(QLocale::English, QLocale::UnitedKingdom), true};
    const TOpisGlosu anna{QStringLiteral("Anna"), QLocale(QLocale::German, QLocale::Germany), false};
    const TOpisGlosu ines{QStringLiteral("Ines"), QLocale(QLocale::Portuguese, QLocale::Brazil), true};
    const struct {
        const char* nazwa;
        QList<TOpisGlosu> glosy;
        const char* kod;
        const char* glos;  // the voice that speaks ("start": the one the engine had)
    } wiersze[] = {
        {"a male Polish voice first", {ewa, tom, jan}, "pl", "Jan"},
        {"then any Polish voice", {tom, ewa}, "pl", "Ewa"},
        {"then any male voice", {anna, tom}, "pl", "Tom"},
        {"no match keeps the voice", {anna}, "pl", "start"},
        {"a code outside the table asks only for a male voice", {ewa, tom}, "xx", "Tom"},
        {"and never for a language", {ewa, anna}, "xx", "start"},
        {"the territory counts: en is en-US", {brit, tom}, "en", "Tom"},
        {"pt is Portugal's, not Brazil's", {tom, ines}, "pt", "Tom"},
    };
    for (const auto& w : wiersze) {
        // The voice is chosen anew only for a new voice object, so the old one is dropped before
        // each row.
        ZakonczMowe();
        ZapisMowy().glosy = w.glosy;
        // A made-up name stands for the voice the engine started with, so a row without a match
        // can be recognised.
        ZapisMowy().biezacy = QStringLiteral("start");
        ZapisMowy().glosPrzyMowie.clear();
        MowSAPI(QStringLiteral("tekst"), QString::fromLatin1(w.kod));
        EXPECT_EQ(ZapisMowy().glosPrzyMowie, QStringList{QString::fromLatin1(w.glos)}) << w.nazwa;
    }
    // The filters as SAPI writes them; an attribute the engine does not know matches nothing.
    ZapisMowy().glosy = {ewa, tom};
    ASSERT_TRUE(InicjujSAPI());
    EXPECT_TRUE(WybierzGlosSAPI(QStringLiteral("Language=415")));
    EXPECT_EQ(ZapisMowy().biezacy, QStringLiteral("Ewa"));
    // Attributes joined by a semicolon must all hold for the same voice. The Polish voice in the
    // list is female, so the male Polish filter below finds nothing.
    EXPECT_TRUE(WybierzGlosSAPI(QStringLiteral("Gender=Male;Language=409")));
    EXPECT_EQ(ZapisMowy().biezacy, QStringLiteral("Tom"));
    EXPECT_FALSE(WybierzGlosSAPI(QStringLiteral("Gender=Male;Language=415")));
    EXPECT_FALSE(WybierzGlosSAPI(QStringLiteral("Age=Child")));
    // The letters abc are valid hex digits, but the number belongs to no language in the table.
    EXPECT_FALSE(WybierzGlosSAPI(QStringLiteral("Language=abc")));
    // A filter that finds nothing leaves the voice chosen before in place.
    EXPECT_EQ(ZapisMowy().biezacy, QStringLiteral("Tom"));
}

TEST_F(Mowa, StoppingClosesThePlayerAndPurgesTheVoice)
{
    ZatrzymajMowe();  // nothing made yet: nothing to stop, nothing made
    EXPECT_EQ(ZapisMowy().utworzeniaGlosu, 0);
    MowSAPI(QStringLiteral("raz"), QStringLiteral("en"));
    // Playing makes the player, so that both it and the voice exist when the stop comes.
    OdtworzMp3(QStringLiteral("/x/vyglos1.mp3"));
    // Playback closes a previous file too, so the counts are taken only now and the stop has to
    // add exactly one to each.
    const int zamkniecia = ZapisMowy().zamknieciaMp3, zatrzymania = ZapisMowy().zatrzymaniaGlosu;
    ZatrzymajMowe();
    EXPECT_EQ(ZapisMowy().zamknieciaMp3, zamkniecia + 1);
    EXPECT_EQ(ZapisMowy().zatrzymaniaGlosu, zatrzymania + 1);
}

// The real engine on this machine: Qt TextToSpeech with the flite plug-in.
TEST(GlosFlite, LoadsAndListsItsVoices)
{
    QString blad;
    std::unique_ptr<platform::speech::IGlosLokalny> g = platform::speech::UtworzGlosFlite(&blad);
    // Without an engine the rest would use a null pointer, so the test ends here and prints the
    // reason the engine gave.
    ASSERT_TRUE(g) << blad.toStdString();
    const QList<TOpisGlosu> glosy = g->Glosy();
    // The last voice is taken from this list further down, which needs at least one entry.
    ASSERT_FALSE(glosy.isEmpty());
    for (const TOpisGlosu& v : glosy) EXPECT_FALSE(v.nazwa.isEmpty());
    EXPECT_TRUE(g->UstawGlos(glosy.last()));
    g->UstawTempo(0.3);
    // Without a sound device the engine fails quietly, never hangs or crashes.
    g->Mow(QStringLiteral("test"));
    // Stopping directly after the start covers the case of speech that has barely begun. No sound
    // is checked.
    g->Zatrzymaj();
}

}  // namespace
