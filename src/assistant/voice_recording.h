#pragma once
// The voice recording's state as the assistant's timer reads it: a recording
// runs since a moment of the timer's clock. Until the recorder exists nothing
// sets them; stopping only clears the flag.
#include <QtGlobal>

namespace assistant {

extern bool NagrywanieWToku;
extern qint64 StartNagrywania;  // [ms] of ZegarAsystenta
// Stops the recording and sends it (the timer calls it after 60 s).
void ZakonczNagrywanie();

}  // namespace assistant
