#pragma once
// The voice recorder: a sound source (the default audio input through Qt
// Multimedia, or a test's fixture) feeding the WAV writer. The source is asked
// for 16 kHz, 16-bit mono PCM; one refusing it gets one more try in its own
// preferred format, and the file's header says which format was recorded.
#include "assistant/media/wav_writer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace assistant {

// Where samples come from. Lives on the UI thread; hands its samples over
// there through `dane`.
class IZrodloDzwieku {
public:
    virtual ~IZrodloDzwieku() = default;
    // Starts capturing in `format`, or (`wlasny`) in the source's own
    // preferred format, which it then writes into `format`. False when refused.
    virtual bool Start(TFormatDzwieku& format, bool wlasny, std::function<void(const QByteArray&)> dane) = 0;
    // Stops; every sample captured so far has gone to `dane` when it returns.
    virtual void Stop() = 0;
};

// Makes the source of a new recording (the default input; tests give their own).
extern std::function<std::unique_ptr<IZrodloDzwieku>()> UtworzZrodloDzwieku;
// The default input through Qt Multimedia.
std::unique_ptr<IZrodloDzwieku> ZrodloMikrofonu();

// The format asked for first: 16 kHz, 16-bit, mono.
inline constexpr TFormatDzwieku kFormatNagrania{16000, 1, 16, false};

class TNagrywarka {
public:
    // Starts recording into `plik` (16 kHz mono, else the source's own
    // format); false when neither start succeeded or the file cannot be made.
    bool Start(const QString& plik);
    // Stops and puts the file in place; false when it was not written.
    bool Zatrzymaj();
    // Stops and drops the file.
    void Przerwij();
    bool Nagrywa() const { return zrodlo_ != nullptr; }
    TFormatDzwieku Format() const { return format_; }

private:
    std::unique_ptr<IZrodloDzwieku> zrodlo_;
    TZapisWav zapis_;
    TFormatDzwieku format_;
    QByteArray przed_;     // samples that came before the file was open
    bool otwarty_ = false;
};

}  // namespace assistant
