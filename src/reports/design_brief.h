#pragma once
// The one sentence that opens the data sheet's system description: the
// request that started the last analysis, rewritten once by the assistant's
// chat model into a professional sentence.
#include <QString>

namespace reports {

// Connection and reply time-outs of the request [ms]: 5000 and 20000 (tests shorten them).
extern int LimitPolaczeniaRedakcjiMs;
extern int LimitOdpowiedziRedakcjiMs;

// The fixed instruction sent with the request.
extern const char* const kPromptRedakcjiZadania;

// Asks the chat model to rewrite `prosba` (its first 600 characters) as one
// sentence; waits under the network layer's wait helper (painted, no input,
// Esc cancels) for at most 5 s to connect and 20 s of silence. Empty when the
// request is blank, there is no chat key, an assistant model request is
// running, or the exchange fails in any way (nothing is logged then). The
// answer loses every '"', is trimmed and cut to 500 characters; a non-empty
// answer is logged under "RAPORT-LLM".
QString PrzeredagujZadanie(const QString& prosba);

}  // namespace reports
