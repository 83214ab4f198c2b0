#pragma once
// The wake-phrase listener: a thread of its own with its event loop, holding
// the sound input and the keyword spotter. Samples go from the input straight
// into the spotter there; each detection is handed to the thread that started
// the listener (the UI thread) through its event queue.
#include "platform/speech/wake_spotter.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;

namespace platform::speech {

// Where the listener's samples come from: 16 kHz, 16-bit, mono PCM. Created,
// started and stopped on the listener's thread, which runs an event loop.
class IWejscieNasluchu {
public:
    virtual ~IWejscieNasluchu() = default;
    // Starts delivering samples to `dane` (on the listener's thread); false,
    // with `blad` set, when there is no input or it refuses the format.
    virtual bool Start(std::function<void(const QByteArray&)> dane, QString* blad) = 0;
    virtual void Stop() = 0;
};

// The default audio input through Qt Multimedia's QAudioSource.
std::unique_ptr<IWejscieNasluchu> WejscieMikrofonu();

struct TUstawieniaNasluchu {
    QList<TFrazaKlucza> frazy;
    QList<TWymowa> wymowy;
    QString folderRoboczy;  // where the keyword list is written
    QString folderModelu;   // empty: FolderModeluMowy()
};

class TNasluch {
public:
    using Fabryka = std::function<std::unique_ptr<IWejscieNasluchu>()>;
    TNasluch();
    ~TNasluch();
    TNasluch(const TNasluch&) = delete;
    TNasluch& operator=(const TNasluch&) = delete;

    // Starts the thread, loads the spotter and starts the input made by
    // `wejscie` there, and waits for both; false, with `blad` set and nothing
    // left running, when either fails. `uslyszano` gets each detection's text
    // on the calling thread, never after Stop.
    bool Start(const Fabryka& wejscie, const TUstawieniaNasluchu& u, std::function<void(const QString&)> uslyszano,
               QString* blad);
    // Stops the input, frees the spotter and ends the thread.
    void Stop();
    bool Dziala() const { return watek_ != nullptr; }

private:
    std::unique_ptr<QThread> watek_;
    QObject* praca_ = nullptr;       // lives on the thread, deleted there
    std::unique_ptr<QObject> odbiorca_;  // lives on the calling thread: receives the detections
};

}  // namespace platform::speech
