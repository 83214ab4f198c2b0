// The recorder: the first start asks for 16 kHz mono PCM, a refused one is
// tried once more in the source's own format; the samples go straight to the
// WAV writer. The default source is Qt Multimedia's QAudioSource on the
// default input (the platform's audio-input adapter).
#include "assistant/media/recorder.h"

#include "platform/speech/audio_input.h"

#include <QAudioFormat>

namespace assistant {

namespace {

bool NaFormat(const QAudioFormat& q, TFormatDzwieku& f)
{
    f.probkowanie = q.sampleRate();
    f.kanaly = q.channelCount();
    f.zmiennoprzecinkowy = q.sampleFormat() == QAudioFormat::Float;
    f.bity = q.bytesPerSample() * 8;
    return f.probkowanie > 0 && f.kanaly > 0 && f.bity > 0 && q.sampleFormat() != QAudioFormat::Unknown;
}

class TZrodloMikrofonu final : public IZrodloDzwieku {
public:
    bool Start(TFormatDzwieku& format, bool wlasny, std::function<void(const QByteArray&)> dane) override
    {
        QAudioFormat q;
        q.setSampleRate(format.probkowanie);
        q.setChannelCount(format.kanaly);
        q.setSampleFormat(QAudioFormat::Int16);
        if (!wejscie_.Start(q, wlasny, std::move(dane), nullptr)) return false;
        TFormatDzwieku f;
        if (!NaFormat(q, f)) {
            wejscie_.Stop();
            return false;
        }
        format = f;
        return true;
    }

    void Stop() override { wejscie_.Stop(); }

private:
    platform::speech::TWejscieAudio wejscie_;
};

}  // namespace

std::unique_ptr<IZrodloDzwieku> ZrodloMikrofonu() { return std::make_unique<TZrodloMikrofonu>(); }

std::function<std::unique_ptr<IZrodloDzwieku>()> UtworzZrodloDzwieku = &ZrodloMikrofonu;

bool TNagrywarka::Start(const QString& plik)
{
    Przerwij();
    if (plik.isEmpty() || !UtworzZrodloDzwieku) return false;
    for (const bool wlasny : {false, true}) {
        std::unique_ptr<IZrodloDzwieku> zrodlo = UtworzZrodloDzwieku();
        if (!zrodlo) return false;
        TFormatDzwieku f = kFormatNagrania;
        // The header is written once the format is known: the samples wait
        // in front of it only for the moment of the start.
        przed_.clear();
        otwarty_ = false;
        auto dane = [this](const QByteArray& d) {
            if (otwarty_) zapis_.Dopisz(d);
            else przed_ += d;
        };
        if (!zrodlo->Start(f, wlasny, dane)) continue;
        if (!zapis_.Otworz(plik, f)) {
            zrodlo->Stop();
            return false;
        }
        zapis_.Dopisz(przed_);
        przed_.clear();
        otwarty_ = true;
        format_ = f;
        zrodlo_ = std::move(zrodlo);
        return true;
    }
    return false;
}

bool TNagrywarka::Zatrzymaj()
{
    if (!zrodlo_) return false;
    zrodlo_->Stop();
    zrodlo_.reset();
    return zapis_.Zamknij();
}

void TNagrywarka::Przerwij()
{
    if (zrodlo_) zrodlo_->Stop();
    zrodlo_.reset();
    zapis_.Porzuc();
}

}  // namespace assistant
