#pragma once
// The voice recording's state as the assistant's timer reads it: a recording
// runs since a moment of the timer's clock. The recorder (media/) sets them and
// installs its stop-and-send.
#include <QtGlobal>

#include <functional>

namespace assistant {

extern bool NagrywanieWToku;
extern qint64 StartNagrywania;  // [ms] of ZegarAsystenta
// Stops the recording and sends it (the timer calls it after 60 s).
void ZakonczNagrywanie();
// The recorder's stop-and-send, installed when it starts a recording; unset,
// stopping only clears the flag.
extern std::function<void()> ZakonczNagrywanieHak;

}  // namespace assistant
