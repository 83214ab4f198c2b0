#pragma once
// One model request at a time: the start of a request (its record, the
// waiting slot, batch mode, the worker thread) and its completion on the UI
// thread (token counters, error texts, the reply handler, the waiting line).
// Requests are numbered: only the newest request's completion changes the
// running state; an older one's late reply is shown as discarded and dropped.
#include "assistant/model_request.h"

#include <QString>
#include <QStringList>

namespace assistant {

extern bool WeryfikacjaWToku;     // the running request is a verification
extern bool WeryfikacjaWyslana;   // a verification was sent for the current request

// The completion of a request (UI thread).
void ZakonczZapytanieLLM(const TWynikLLM& wynik);
// Forgets the counters (tests).
void WyczyscKolejkeModelu();

}  // namespace assistant
