// The wake listener with the real PocketSphinx spotter and the en-us model,
// fed the committed fixture recordings instead of a microphone: the phrase
// says "Slucham" and starts one voice recording (from a fixture source), other
// speech and silence do nothing, nor does the phrase during a recording or
// during the program's own speech; a listener without an input device says so.
#include "assistant/media/media_hooks.h"
#include "assistant/media/recorder.h"
#include "assistant/media/voice_input.h"
#include "assistant/model_keys.h"
#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/speech_doubles.h"
#include "assistant/voice_recording.h"
#include "assistant/wake.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/speech/wake_spotter.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

using namespace assistant;

namespace {

// The samples of a 16 kHz mono 16-bit WAV fixture (its data chunk).
QByteArray ProbkiWav(const QString& nazwa)
{
    QFile f(QStringLiteral(VY_TEST_FIXTURES "/wake/") + nazwa);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray d = f.readAll();
    qsizetype i = 12;
    while (i + 8 <= d.size()) {
        const QByteArray id = d.mid(i, 4);
        const quint32 n = quint8(d[i + 4]) | quint8(d[i + 5]) << 8 | quint8(d[i + 6]) << 16 | quint32(quint8(d[i + 7])) << 24;
        if (id == "data") return d.mid(i + 8, n);
        i += 8 + n + (n & 1);
    }
    return {};
}

// A listener input that plays a fixture into the listener in blocks of 100 ms,
// followed by a second of silence, as soon as it is started; or one that
// cannot start, as a machine without a microphone.
struct WejscieTestowe final : platform::speech::IWejscieNasluchu {
    static inline QByteArray probki;
    static inline bool bezUrzadzenia = false;
    static inline std::atomic<int> starty{0};
    static inline std::atomic<bool> skonczone{false};
    bool Start(std::function<void(const QByteArray&)> dane, QString* blad) override
    {
        if (bezUrzadzenia) {
            if (blad) *blad = QStringLiteral("no audio input device");
            return false;
        }
        ++starty;
        QTimer::singleShot(0, [dane] {
            const QByteArray calosc = probki + QByteArray(32000, '\0');
            for (qsizetype i = 0; i < calosc.size(); i += 3200) dane(calosc.mid(i, 3200));
            skonczone = true;
        });
        return true;
    }
    void Stop() override {}
};

// The recorder's source: counts the recordings started.
struct ZrodloNagrania final : IZrodloDzwieku {
    static inline int nagrania = 0;
    bool Start(TFormatDzwieku&, bool, std::function<void(const QByteArray&)>) override
    {
        ++nagrania;
        return true;
    }
    void Stop() override {}
};

class Nasluch : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetSettingsFolders(folder.filePath(QStringLiteral("user")), folder.filePath(QStringLiteral("machine")));
        WyczyscStanKluczy();
        PulaKluczy << QStringLiteral("gsk_test-groq");  // the microphone records only with a speech key
        WejscieTestowe::bezUrzadzenia = false;
        WejscieTestowe::starty = 0;
        ZrodloNagrania::nagrania = 0;
        UtworzWejscieNasluchu = [] { return std::make_unique<WejscieTestowe>(); };
        UtworzZrodloDzwieku = [] { return std::make_unique<ZrodloNagrania>(); };
        wybudzenie();
        zegar = 100000;
        ZegarMowy = [this] { return zegar; };
    }
    void TearDown() override
    {
        WylaczNasluch();
        PrzerwijNagrywanie({});
        UtworzWejscieNasluchu = [] { return platform::speech::WejscieMikrofonu(); };
        UtworzZrodloDzwieku = &ZrodloMikrofonu;
        WyczyscStanKluczy();
        WyczyscSesje();
        platform::SetSettingsFolders(QString(), QString());
    }
    // The wake callback as the settings loader's: the microphone starts a recording.
    void wybudzenie()
    {
        PoWybudzeniu = [this] {
            ++wybudzenia;
            AsystentMikrofon();
        };
    }
    // Starts the listener on the fixture and waits until all of it was heard.
    void posluchaj(const QString& fixture)
    {
        WejscieTestowe::probki = ProbkiWav(fixture);
        ASSERT_FALSE(WejscieTestowe::probki.isEmpty()) << fixture.toStdString();
        WejscieTestowe::skonczone = false;
        WylaczNasluch();
        WlaczNasluch();
        ASSERT_TRUE(NasluchAktywny);
        QElapsedTimer t;
        t.start();
        while (!WejscieTestowe::skonczone && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(WejscieTestowe::skonczone);
        // Detections were posted before the end was marked: one pass delivers them.
        QCoreApplication::processEvents();
    }

    TDubleMowy duble;
    QTemporaryDir folder;
    int wybudzenia = 0;
    qint64 zegar = 0;
};

TEST_F(Nasluch, WhatTheListenerHears)
{
    const QString potwierdzenie = QStringLiteral("Nasluch wlaczony. Powiedz ok vy.");
    const struct {
        const char* fixture;
        bool wybudza;
    } wiersze[] = {
        {"wake_phrase.wav", true},
        {"other_speech.wav", false},
        {"silence.wav", false},
    };
    for (const auto& w : wiersze) {
        ZapisMowy().powiedziane.clear();
        wybudzenia = ZrodloNagrania::nagrania = 0;
        PrzerwijNagrywanie({});
        posluchaj(QString::fromLatin1(w.fixture));
        QStringList oczekiwane{potwierdzenie};
        if (w.wybudza) oczekiwane << QStringLiteral("Slucham");
        EXPECT_EQ(ZapisMowy().powiedziane, oczekiwane) << w.fixture;
        EXPECT_EQ(wybudzenia, w.wybudza ? 1 : 0) << w.fixture;
        EXPECT_EQ(ZrodloNagrania::nagrania, w.wybudza ? 1 : 0) << w.fixture;
        EXPECT_EQ(NagrywanieWToku, w.wybudza) << w.fixture;
    }
}

TEST_F(Nasluch, ThePhraseIsIgnoredDuringARecordingAndDuringOwnSpeech)
{
    const struct {
        const char* nazwa;
        void (*przygotuj)();
    } wiersze[] = {
        {"a recording runs", [] { AsystentMikrofon(); }},
        {"the local voice speaks", [] {
             MowSAPI(QStringLiteral("Powiedz ok vy."), QStringLiteral("pl"));
             ZapisMowy().mowi = true;
         }},
        {"the cloud voice plays", [] {
             OdtworzMp3(QStringLiteral("/x/vyglos1.mp3"));
             ZapisMowy().gra = true;
         }},
    };
    for (const auto& w : wiersze) {
        PrzerwijNagrywanie({});
        ZakonczMowe();
        wybudzenie();
        ZapisMowy().mowi = ZapisMowy().gra = false;
        wybudzenia = ZrodloNagrania::nagrania = 0;
        w.przygotuj();
        const int nagrania = ZrodloNagrania::nagrania;
        const bool nagrywa = NagrywanieWToku;
        posluchaj(QStringLiteral("wake_phrase.wav"));
        EXPECT_FALSE(ZapisMowy().powiedziane.contains(QStringLiteral("Slucham"))) << w.nazwa;
        EXPECT_EQ(wybudzenia, 0) << w.nazwa;
        EXPECT_EQ(ZrodloNagrania::nagrania, nagrania) << w.nazwa;
        EXPECT_EQ(NagrywanieWToku, nagrywa) << w.nazwa << ": a running recording goes on";
    }
}

// The input hears the program's own speech a moment after it was played: the
// end of either voice holds the phrase off for kOgonMowyMs more.
TEST_F(Nasluch, OwnSpeechCountsForAMomentAfterItEnds)
{
    TWakeSink sink;
    MowSAPI(QStringLiteral("tekst"), QStringLiteral("en"));
    OdtworzMp3(QStringLiteral("/x/vyglos1.mp3"));
    ASSERT_TRUE(ZapisMowy().glos && ZapisMowy().odtwarzacz);
    EXPECT_FALSE(MowaTrwa()) << "nothing has played yet";
    const struct {
        bool mp3;       // the player's end, else the local voice's
        qint64 poKoncu;  // [ms] after the end
        bool wybudza;
    } wiersze[] = {{false, 0, false}, {false, kOgonMowyMs - 1, false}, {false, kOgonMowyMs, true},
                   {true, 10, false}, {true, kOgonMowyMs + 100, true}};
    for (const auto& w : wiersze) {
        PrzerwijNagrywanie({});
        wybudzenia = 0;
        zegar = 5000;
        if (w.mp3) ZapisMowy().odtwarzacz->poKoncu();
        else ZapisMowy().glos->poKoncu();
        zegar = 5000 + w.poKoncu;
        sink.Rozpoznano(QStringLiteral("ok vy  okay vy"));
        EXPECT_EQ(wybudzenia, w.wybudza ? 1 : 0) << w.mp3 << " " << w.poKoncu;
    }
    // The phrase is known by its "vy", whatever the case.
    PrzerwijNagrywanie({});
    wybudzenia = 0;
    zegar = 100000;
    sink.Rozpoznano(QStringLiteral("okay"));
    EXPECT_EQ(wybudzenia, 0);
    sink.Rozpoznano(QStringLiteral("VY GRAF"));
    EXPECT_EQ(wybudzenia, 1);
}

TEST_F(Nasluch, AListenerWithoutAnInputDeviceSaysSo)
{
    WejscieTestowe::bezUrzadzenia = true;
    MowaGotowa = true;
    UstawNasluch(true);
    EXPECT_FALSE(NasluchAktywny);
    EXPECT_EQ(ZapisMowy().powiedziane, QStringList{QStringLiteral("Nie udalo się uruchomic rozpoznawania mowy w systemie.")});
    // Asked again it tries again.
    WejscieTestowe::bezUrzadzenia = false;
    WejscieTestowe::probki = ProbkiWav(QStringLiteral("silence.wav"));
    UstawNasluch(true);
    EXPECT_TRUE(NasluchAktywny);
    UstawNasluch(false);
    EXPECT_FALSE(NasluchAktywny);
    // This machine's own input, when it has none.
    if (!QMediaDevices::audioInputs().isEmpty()) GTEST_SKIP() << "this machine has an audio input";
    UtworzWejscieNasluchu = [] { return platform::speech::WejscieMikrofonu(); };
    ZapisMowy().powiedziane.clear();
    UstawNasluch(true);
    EXPECT_FALSE(NasluchAktywny);
    EXPECT_EQ(ZapisMowy().powiedziane.size(), 1);
}

TEST_F(Nasluch, PhrasesPronunciationsAndThreshold)
{
    EXPECT_DOUBLE_EQ(ProgNasluchu(), 1e-10);
    const struct {
        const char* wartosc;
        double prog;
    } wiersze[] = {{"1e-20", 1e-20}, {"1E-5", 1e-5}, {"0,001", 1e-3}, {"0.001", 1e-3}, {"2", 1e-10}, {"0", 1e-10},
                   {"-1e-5", 1e-10}, {"abc", 1e-10}};
    for (const auto& w : wiersze) {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), true));
        s.WriteString(QStringLiteral("ProgNasluchu"), QString::fromLatin1(w.wartosc));
        s.CloseKey();
        EXPECT_DOUBLE_EQ(ProgNasluchu(), w.prog) << w.wartosc;
    }
    const QList<platform::speech::TFrazaKlucza> frazy = FrazyBudzace();
    ASSERT_EQ(frazy.size(), 3);
    EXPECT_EQ(frazy[0].fraza, "ok vy");
    EXPECT_EQ(frazy[1].fraza, "okay vy");
    EXPECT_EQ(frazy[2].fraza, "vy graf");
    for (const auto& f : frazy) EXPECT_DOUBLE_EQ(f.prog, 1e-10);
    // A word the model's dictionary cannot spell stops the spotter with a reason.
    platform::speech::TWykrywaczFraz w;
    QString blad;
    EXPECT_FALSE(w.Przygotuj({{"ok vyzz", 1e-10}}, {}, platform::KatalogPrywatny(), &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_FALSE(w.Przygotuj(FrazyBudzace(), WymowySlowBudzacych(), platform::KatalogPrywatny(), &blad,
                             folder.filePath(QStringLiteral("brak"))));
    EXPECT_TRUE(blad.contains(QStringLiteral("pocketsphinx-en-us")));
    EXPECT_TRUE(w.Przygotuj(FrazyBudzace(), WymowySlowBudzacych(), platform::KatalogPrywatny(), &blad))
        << blad.toStdString();
}

}  // namespace
