// Provider recognition, the pool's shelf and per-user position, failover order,
// the scrambler, and the key settings moving into the keyring.
#include "assistant/model_keys.h"
#include "platform/keyring.h"
#include "platform/settings_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace assistant;

namespace {

const QString kSzyfr = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01");

class ModelKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscStanKluczy();
        KluczSzyfru = kSzyfr;
        platform::SetSettingsFolders(folder.path() + QStringLiteral("/user"), folder.path() + QStringLiteral("/machine"));
        platform::UstawSejfTestowy(true);
        platform::UstawSejfDostepny(true);
        UstawTozsamosc(QStringLiteral("PC-ADAM"), QStringLiteral("jan"));
    }
    void TearDown() override
    {
        WyczyscStanKluczy();
        KluczSzyfru.clear();
        platform::SetSettingsFolders(QString(), QString());
        platform::UstawSejfTestowy(false);
    }
    // A key list of scrambled keys.
    static QString lista(const QStringList& klucze, const QString& naglowek = QString())
    {
        QString t = naglowek;
        for (const QString& k : klucze) t += ZaszyfrujKlucz(k) + u'\n';
        return t;
    }
    QTemporaryDir folder;
};

TEST_F(ModelKeys, ProviderByPrefixFirstRowWins)
{
    const struct {
        const char* klucz;
        int rodzaj;
    } cases[] = {
        {"", 7},         {"AIzaSyX", 1},     {"gsk_abc", 2},     {"sk-ant-api03", 9}, {"sk-or-v1-abc", 4},
        {"sk-proj-abc", 3}, {"xai-abc", 5},  {"csk-abc", 6},     {"sk-abc", 8},       {"mistralkey", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(RozpoznajDostawce(QString::fromLatin1(c.klucz)), c.rodzaj) << c.klucz;
    EXPECT_EQ(PodajNazweDostawcy(4), QStringLiteral("OpenRouter"));
    KluczCzatuUstawiony = QStringLiteral("sk-or-v1-abc");
    EXPECT_EQ(PodajAdresCzatu(), QStringLiteral("https://openrouter.ai/api/v1/chat/completions"));
}

TEST_F(ModelKeys, IdentityHashAndScrambler)
{
    EXPECT_EQ(SkrotTozsamosci(QStringLiteral("PC-ADAM|JAN")), 1735240356u);
    EXPECT_EQ(TekstTozsamosci(), QStringLiteral("PC-ADAM|JAN"));
    EXPECT_EQ(ZaszyfrujKlucz(QStringLiteral("sk-test")), QStringLiteral("MiluMCA1Mw=="));
    EXPECT_EQ(OdszyfrujKlucz(QStringLiteral("MiluMCA1Mw==")), QStringLiteral("sk-test"));
    const QString dlugi = QStringLiteral("sk-proj-") + QString(60, u'x') + QStringLiteral("ąż");
    EXPECT_EQ(OdszyfrujKlucz(ZaszyfrujKlucz(dlugi)), dlugi);
    EXPECT_FALSE(ZaszyfrujKlucz(dlugi).contains(u'\n'));
    for (const char* zly : {"%%%%", "Mi!u", ""}) EXPECT_TRUE(OdszyfrujKlucz(QString::fromLatin1(zly)).isEmpty()) << zly;
    KluczSzyfru.clear();  // no built-in key: nothing is scrambled or read
    EXPECT_TRUE(ZaszyfrujKlucz(QStringLiteral("sk-test")).isEmpty());
    EXPECT_TRUE(OdszyfrujKlucz(QStringLiteral("MiluMCA1Mw==")).isEmpty());
}

TEST_F(ModelKeys, ListLinesModelsAndShortLines)
{
    WczytajPuleKluczy(QStringLiteral("# comment\nMODEL= x \nReasoner=r1\n123456789012345\n") +
                      lista({QStringLiteral("gsk_groqkey000000001"), QStringLiteral("mistral-plain-key-0001")}) +
                      QStringLiteral("notscrambled-plain-line-1\r\n"));
    EXPECT_EQ(ModelZListy, QStringLiteral("x"));
    EXPECT_EQ(ModelRozumujacy, QStringLiteral("r1"));
    // A descrambled text of no known provider: the line itself is the key.
    ASSERT_EQ(PulaKluczy.size(), 3);
    EXPECT_EQ(PulaKluczy[0], QStringLiteral("gsk_groqkey000000001"));
    EXPECT_EQ(PulaKluczy[1], ZaszyfrujKlucz(QStringLiteral("mistral-plain-key-0001")));
    EXPECT_EQ(PulaKluczy[2], QStringLiteral("notscrambled-plain-line-1"));
    EXPECT_EQ(PodajKluczGroq(), QStringLiteral("gsk_groqkey000000001"));
    // Groq never chats: the chat key skips it.
    EXPECT_EQ(PobierzKluczCzatu(), PulaKluczy[1]);
    // The same list read again replaces the pool; an empty text changes nothing.
    WczytajPuleKluczy(QString());
    EXPECT_EQ(PulaKluczy.size(), 3);
}

TEST_F(ModelKeys, ReasoningShelfGivesEachIdentityOneKey)
{
    QStringList klucze;
    for (int i = 0; i < 10; ++i) klucze << QStringLiteral("csk-cerebras-key-%1").arg(i, 4, 10, QChar(u'0'));
    klucze.insert(3, QStringLiteral("sk-deepseek-key-0001"));
    klucze.insert(8, QStringLiteral("sk-ant-claude-key-0002"));
    WczytajPuleKluczy(lista(klucze));
    ASSERT_EQ(PulaKluczy.size(), 12);
    // 1735240356 mod 2 = 0: the first reasoning key.
    EXPECT_EQ(PozycjaKlucza, 3);
    EXPECT_EQ(PozycjaStartowa, 3);
    const int inny = (SkrotTozsamosci(QStringLiteral("PC-EWA|OLA")) % 2) ? 8 : 3;
    for (int i = 0; i < 2; ++i) {
        UstawTozsamosc(QStringLiteral("pc-ewa"), QStringLiteral("ola"));
        WczytajPuleKluczy(lista(klucze));
        EXPECT_EQ(PozycjaKlucza, inny);
    }
}

TEST_F(ModelKeys, GroqOnlyPoolFallsToStoredKeys)
{
    KluczZapisany1 = ZaszyfrujKlucz(QStringLiteral("gsk_stored-groq-0001"));
    KluczZapisany2 = ZaszyfrujKlucz(QStringLiteral("AIza-stored-google-02"));
    WczytajPuleKluczy(lista({QStringLiteral("gsk_groq-pool-key-01"), QStringLiteral("gsk_groq-pool-key-02")}));
    EXPECT_EQ(PozycjaStartowa, 0);
    EXPECT_EQ(PobierzKluczCzatu(), QStringLiteral("AIza-stored-google-02"));
    EXPECT_EQ(RozpoznajDostawce(PobierzKluczCzatu()), 1);
}

TEST_F(ModelKeys, FailoverThroughPoolThenStoredKeys)
{
    KluczZapisany1 = ZaszyfrujKlucz(QStringLiteral("xai-stored-key-00001"));
    KluczZapisany2 = ZaszyfrujKlucz(QStringLiteral("csk-stored-key-00002"));
    WczytajPuleKluczy(lista({QStringLiteral("AIza-pool-key-000001"), QStringLiteral("gsk_pool-key-0000002"),
                             QStringLiteral("AIza-pool-key-000003"), QStringLiteral("AIza-pool-key-000004")}));
    const int start = PozycjaKlucza;
    QStringList kolejne{PobierzKluczCzatu()};
    while (PrzelaczNaNastepnyKlucz() && kolejne.size() < 8) kolejne << PobierzKluczCzatu();
    // Three usable pool keys: two failovers inside, then stored 1, stored 2, stored 1 ...
    ASSERT_GE(kolejne.size(), 6);
    EXPECT_EQ(QSet<QString>(kolejne.begin(), kolejne.begin() + 3).size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(kolejne[i].startsWith(QStringLiteral("AIza-pool"))) << i;
    EXPECT_EQ(kolejne[3], QStringLiteral("xai-stored-key-00001"));
    EXPECT_EQ(kolejne[4], QStringLiteral("csk-stored-key-00002"));
    EXPECT_EQ(kolejne[5], QStringLiteral("xai-stored-key-00001"));
    EXPECT_EQ(PozycjaKlucza, 4);
    // A plain request starts again from the assigned key; a follow-up keeps the used-up pool.
    UstawKluczNaStartZapytania(true);
    EXPECT_EQ(PozycjaKlucza, start);
    EXPECT_EQ(LicznikPrzelaczen, 0);
    PrzelaczNaNastepnyKlucz();
    const int po = PozycjaKlucza;
    UstawKluczNaStartZapytania(false);
    EXPECT_EQ(PozycjaKlucza, po);
    // The user's own key never fails over.
    KluczCzatuUstawiony = QStringLiteral("sk-own-key-0000001");
    EXPECT_FALSE(PrzelaczNaNastepnyKlucz());
}

TEST_F(ModelKeys, ModelByOverrideListAndTier)
{
    WczytajPuleKluczy(QStringLiteral("model=list-model\n") + lista({QStringLiteral("sk-deepseek-key-0001")}));
    EXPECT_EQ(PodajModelCzatu(), QStringLiteral("list-model"));
    SilniejszyModel = true;  // no reasoner line: the table's strong model
    EXPECT_EQ(PodajModelCzatu(), QStringLiteral("deepseek-v4-pro"));
    KluczCzatuUstawiony = QStringLiteral("sk-ant-own");  // the own key ignores the list
    EXPECT_EQ(PodajModelCzatu(), QStringLiteral("claude-sonnet-5"));
    ModelCzatuUstawiony = QStringLiteral("chosen");
    EXPECT_EQ(PodajModelCzatu(), QStringLiteral("chosen"));
}

TEST_F(ModelKeys, SettingsMoveKeysIntoTheKeyring)
{
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF"), true));
        s.WriteString(QStringLiteral("ASYSTENT_KLUCZ"), QStringLiteral("sk-plain-own-key"));
        s.WriteString(QStringLiteral("ASYSTENT_K1"), ZaszyfrujKlucz(QStringLiteral("xai-stored-key-00001")));
        s.WriteString(QStringLiteral("ASYSTENT_KLUCZNR"), QStringLiteral("3"));
        s.WriteString(QStringLiteral("ASYSTENT_MODEL"), QStringLiteral("gemini-2.5-flash"));
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\ASYSTENT_DOSTAWCY"), true));
        s.WriteString(QStringLiteral("KLUCZSZYFRU"), kSzyfr);
    }
    KluczSzyfru.clear();  // the scrambler's key comes from the settings too
    WczytajUstawieniaKluczy();
    EXPECT_EQ(KluczSzyfru, kSzyfr);
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("ASYSTENT_DOSTAWCY\\KLUCZSZYFRU")).value_or(QString()), kSzyfr);
    EXPECT_EQ(PobierzKluczCzatu(), QStringLiteral("sk-plain-own-key"));
    EXPECT_EQ(PodajKluczZapisany(1), QStringLiteral("xai-stored-key-00001"));
    EXPECT_EQ(NumerKluczaZapisanego, 1);
    EXPECT_TRUE(ModelCzatuUstawiony.isEmpty());
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).value_or(QString()), QStringLiteral("sk-plain-own-key"));
    QFile ini(platform::SettingsFile(platform::SettingsRoot::CurrentUser));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray tresc = ini.readAll();
    EXPECT_FALSE(tresc.contains("sk-plain-own-key"));
    EXPECT_FALSE(tresc.contains("ASYSTENT_K1"));
    EXPECT_FALSE(tresc.contains(kSzyfr.toUtf8()));

    // Without a keyring the key works for this run and is not written anywhere.
    platform::UstawSejfDostepny(false);
    EXPECT_FALSE(UstawKluczUzytkownika(QStringLiteral("sk-ant-run-only")));
    EXPECT_EQ(PobierzKluczCzatu(), QStringLiteral("sk-ant-run-only"));
    ZapiszUstawieniaKluczy();
    ini.close();
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("sk-ant-run-only"));
}

TEST_F(ModelKeys, MaskingHidesEveryKnownKey)
{
    KluczCzatuUstawiony = QStringLiteral("sk-own-secret-1");
    WczytajPuleKluczy(lista({QStringLiteral("AIza-pool-secret-0001")}));
    EXPECT_EQ(MaskujKlucze(QStringLiteral("bad key sk-own-secret-1 and AIza-pool-secret-0001.")),
              QStringLiteral("bad key *** and ***."));
}

}  // namespace
