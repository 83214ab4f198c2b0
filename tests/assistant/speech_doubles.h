#pragma once
// Recording stand-ins of the local voice and the mp3 player, installed as the
// assistant's engines: what was said with which voice, what was played, every
// stop. No sound device is touched. `TDubleMowy` installs them for its
// lifetime and puts the engines, the sleeper and the clock back afterwards.
#include "assistant/model_request.h"
#include "assistant/speech.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct TZapisMowy {
    // The voices the engine offers and the one that is current (by name).
    QList<platform::speech::TOpisGlosu> glosy;
    QString biezacy = QStringLiteral("start");
    QStringList powiedziane;   // texts given to Mow
    QStringList glosPrzyMowie;  // the current voice at each Mow
    int zatrzymaniaGlosu = 0;
    int utworzeniaGlosu = 0;
    bool odmowUtworzenia = false;  // the engine cannot be made
    bool bladMowy = false;         // Mow reports an error
    bool mowi = false;             // Mowi() while this is set
    double tempo = -9;
    QStringList odtworzone;  // files given to Odtworz
    int zamknieciaMp3 = 0;
    bool gra = false;  // Gra() while this is set
    // The engines made last (their end notices are what the assistant set).
    platform::speech::IGlosLokalny* glos = nullptr;
    platform::speech::IOdtwarzaczMp3* odtwarzacz = nullptr;
};

inline TZapisMowy& ZapisMowy()
{
    static TZapisMowy z;
    return z;
}

class TGlosTestowy final : public platform::speech::IGlosLokalny {
public:
    TGlosTestowy() { ZapisMowy().glos = this; }
    ~TGlosTestowy() override
    {
        if (ZapisMowy().glos == this) ZapisMowy().glos = nullptr;
    }
    QList<platform::speech::TOpisGlosu> Glosy() const override { return ZapisMowy().glosy; }
    bool UstawGlos(const platform::speech::TOpisGlosu& g) override
    {
        ZapisMowy().biezacy = g.nazwa;
        return true;
    }
    void UstawTempo(double t) override { ZapisMowy().tempo = t; }
    bool Mow(const QString& tekst) override
    {
        ZapisMowy().powiedziane << tekst;
        ZapisMowy().glosPrzyMowie << ZapisMowy().biezacy;
        return !ZapisMowy().bladMowy;
    }
    void Zatrzymaj() override { ++ZapisMowy().zatrzymaniaGlosu; }
    bool Mowi() const override { return ZapisMowy().mowi; }
};

class TOdtwarzaczTestowy final : public platform::speech::IOdtwarzaczMp3 {
public:
    TOdtwarzaczTestowy() { ZapisMowy().odtwarzacz = this; }
    ~TOdtwarzaczTestowy() override
    {
        if (ZapisMowy().odtwarzacz == this) ZapisMowy().odtwarzacz = nullptr;
    }
    void Odtworz(const QString& plik) override { ZapisMowy().odtworzone << plik; }
    void Zamknij() override { ++ZapisMowy().zamknieciaMp3; }
    bool Gra() const override { return ZapisMowy().gra; }
};

// Installs the stand-ins for its lifetime, speech allowed, the local voice
// preferred (GlosAI off) unless a test turns the cloud on.
class TDubleMowy {
public:
    TDubleMowy()
        : glos_(assistant::UtworzGlosLokalny), odtwarzacz_(assistant::UtworzOdtwarzaczMp3), sen_(assistant::UspijGlos),
          zegar_(assistant::ZegarMowy)
    {
        ZapisMowy() = TZapisMowy{};
        assistant::ZakonczMowe();
        assistant::UtworzGlosLokalny = [] () -> std::unique_ptr<platform::speech::IGlosLokalny> {
            ++ZapisMowy().utworzeniaGlosu;
            if (ZapisMowy().odmowUtworzenia) return nullptr;
            return std::make_unique<TGlosTestowy>();
        };
        assistant::UtworzOdtwarzaczMp3 = [] { return std::make_unique<TOdtwarzaczTestowy>(); };
        assistant::MowaGotowa = true;
        assistant::GlosAI = false;
        assistant::BrakKluczaGlosu = false;
        assistant::SAPIGotowe = assistant::SAPIBlad = false;
        assistant::LicznikPlikowGlosu = 0;
    }
    ~TDubleMowy()
    {
        assistant::ZakonczZapytaniaLLM();
        assistant::ZakonczMowe();
        assistant::UtworzGlosLokalny = glos_;
        assistant::UtworzOdtwarzaczMp3 = odtwarzacz_;
        assistant::UspijGlos = sen_;
        assistant::ZegarMowy = zegar_;
        assistant::MowaGotowa = false;
        assistant::GlosAI = true;
        assistant::BrakKluczaGlosu = false;
        assistant::SAPIGotowe = assistant::SAPIBlad = false;
    }
    TDubleMowy(const TDubleMowy&) = delete;
    TDubleMowy& operator=(const TDubleMowy&) = delete;

private:
    decltype(assistant::UtworzGlosLokalny) glos_;
    decltype(assistant::UtworzOdtwarzaczMp3) odtwarzacz_;
    decltype(assistant::UspijGlos) sen_;
    decltype(assistant::ZegarMowy) zegar_;
};
