#pragma once
// The local speech engine: Qt TextToSpeech with the flite engine. The
// assistant's voice logic reaches it through IGlosLokalny, so that tests give
// it a recording stand-in. Used on the thread that created it (the UI thread).
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace platform::speech {

// One voice of the engine: its name, its language and territory, and whether
// the engine calls it male.
struct TOpisGlosu {
    QString nazwa;
    QLocale jezyk;
    bool meski = false;
};

class IGlosLokalny {
public:
    virtual ~IGlosLokalny() = default;
    // Every voice of the engine, over all its languages, in the engine's order.
    virtual QList<TOpisGlosu> Glosy() const = 0;
    // Makes that voice (one of Glosy()) the current one; false when the engine refuses it.
    virtual bool UstawGlos(const TOpisGlosu& glos) = 0;
    // Speaking rate, -1 (slowest) .. 1 (fastest), 0 the engine's normal.
    virtual void UstawTempo(double tempo) = 0;
    // Stops whatever is being said, then starts saying `tekst` and returns at
    // once; false when the engine is in error.
    virtual bool Mow(const QString& tekst) = 0;
    // Stops speaking at once.
    virtual void Zatrzymaj() = 0;
    // True while a text is being said.
    virtual bool Mowi() const = 0;

    // Set by the user of the engine: the speaking ended (or was stopped), and
    // the engine failed after Mow returned (no audio device, say).
    std::function<void()> poKoncu;
    std::function<void()> poBledzie;
};

// The flite engine through Qt TextToSpeech; null, with `blad` set, when the
// engine cannot be created (no plug-in, or the engine reports an error at once).
std::unique_ptr<IGlosLokalny> UtworzGlosFlite(QString* blad = nullptr);

}  // namespace platform::speech
