#pragma once
// The default audio input, recording into a callback: the one adapter over Qt
// Multimedia's QAudioSource that the wake listener and the assistant's
// recorder share. The samples arrive on the thread that started the input.
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QAudioSource;

namespace platform::speech {

class TWejscieAudio {
public:
    TWejscieAudio();
    ~TWejscieAudio();
    TWejscieAudio(const TWejscieAudio&) = delete;
    TWejscieAudio& operator=(const TWejscieAudio&) = delete;

    // Starts the default input in `format`, or, with `wlasny`, in the device's
    // own preferred format, which is written back into `format`. False, with
    // the reason in `*blad`, when there is no input, it does not record that
    // format or it does not start.
    bool Start(QAudioFormat& format, bool wlasny, std::function<void(const QByteArray&)> dane, QString* blad);
    // Stops recording; no samples arrive after it. Safe to call twice.
    void Stop();

private:
    class TPrzekaznik;
    std::unique_ptr<TPrzekaznik> przekaznik_;
    std::unique_ptr<QAudioSource> zrodlo_;
};

}  // namespace platform::speech
