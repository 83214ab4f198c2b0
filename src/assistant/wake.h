#pragma once
// The wake phrase: while the option is on, the default input is listened to
// for "ok vy" (also "okay vy" and "vy graf"); a detection says "Slucham" and
// runs the wake callback, which opens the assistant and starts a spoken
// request. The listener runs on a thread of its own (platform/speech); its
// detections arrive on the UI thread, where everything here runs.
#include "platform/speech/wake_listener.h"

#include <QString>

#include <functional>
#include <memory>

namespace assistant {

// True while the listener runs.
extern bool NasluchAktywny;
// Makes the listener's sound input (the default input; tests give a fixture).
extern std::function<std::unique_ptr<platform::speech::IWejscieNasluchu>()> UtworzWejscieNasluchu;

// The phrases with their threshold, and the words' pronunciations.
QList<platform::speech::TFrazaKlucza> FrazyBudzace();
QList<platform::speech::TWymowa> WymowySlowBudzacych();
// The spotting threshold of the phrases: the setting "ProgNasluchu" (a
// number between 0 and 1 exclusive, "1e-10" by default; smaller hears more,
// with more false wakes), the user's value before the machine's.
double ProgNasluchu();

// Starts (WlaczNasluch) or stops (WylaczNasluch) the listener.
void UstawNasluch(bool wlacz);
// Starts the listener and says so; on any failure stops what was started and
// says that speech recognition could not start. Nothing while it runs.
void WlaczNasluch();
// Stops the listener and releases it; clears NasluchAktywny.
void WylaczNasluch();

// The detections' handler.
class TWakeSink {
public:
    // A phrase heard: lower-cased, when it holds "vy", "Slucham" is said and
    // the wake callback runs; ignored while a recording runs or the program's
    // own speech plays.
    void Rozpoznano(const QString& fraza);
};

}  // namespace assistant
