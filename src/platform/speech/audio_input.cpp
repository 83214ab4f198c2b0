// QAudioSource pushes into a small device that forwards what it is given.
#include "platform/speech/audio_input.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace platform::speech {

// A write-only sink between QAudioSource and the callback: Start opens it and hands it over, and
// the source then calls writeData with recorded samples. The source keeps only a bare pointer, so
// the sink must outlive it.
class TWejscieAudio::TPrzekaznik final : public QIODevice {
public:
    explicit TPrzekaznik(std::function<void(const QByteArray&)> dane) : dane_(std::move(dane)) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* d, qint64 n) override
    {
        // The bytes are deep-copied, so the callback may keep them after `d` is gone.
        if (n > 0 && dane_) dane_(QByteArray(d, n));
        return n;
    }

private:
    std::function<void(const QByteArray&)> dane_;
};

TWejscieAudio::TWejscieAudio() = default;

TWejscieAudio::~TWejscieAudio() { Stop(); }

bool TWejscieAudio::Start(QAudioFormat& format, bool wlasny, std::function<void(const QByteArray&)> dane, QString* blad)
{
    // Any running recording ends first, so even a Start that fails leaves the input stopped.
    Stop();
    const QAudioDevice wejscie = QMediaDevices::defaultAudioInput();
    if (wejscie.isNull()) {
        if (blad) *blad = QStringLiteral("no audio input device");
        return false;
    }
    const QAudioFormat q = wlasny ? wejscie.preferredFormat() : format;
    if (!wlasny && !wejscie.isFormatSupported(q)) {
        if (blad) *blad = QStringLiteral("the audio input does not record %1 Hz, %2 channel(s), %3-bit")
                              .arg(q.sampleRate()).arg(q.channelCount()).arg(q.bytesPerSample() * 8);
        return false;
    }
    auto przekaznik = std::make_unique<TPrzekaznik>(std::move(dane));
    przekaznik->open(QIODevice::WriteOnly);
    auto zrodlo = std::make_unique<QAudioSource>(wejscie, q);
    zrodlo->start(przekaznik.get());
    // start() returns nothing, hence the look at error and state. On failure the locals go in
    // reverse order, source before sink, and `format` keeps the caller's value.
    if (zrodlo->error() != QAudio::NoError || zrodlo->state() == QAudio::StoppedState) {
        if (blad) *blad = QStringLiteral("the audio input did not start");
        return false;
    }
    format = q;
    przekaznik_ = std::move(przekaznik);
    zrodlo_ = std::move(zrodlo);
    return true;
}

void TWejscieAudio::Stop()
{
    // The source is stopped and destroyed before the sink it writes to.
    if (zrodlo_) zrodlo_->stop();
    zrodlo_.reset();
    przekaznik_.reset();
}

}  // namespace platform::speech
