// No chat box yet: nothing to defer the chart's keys to.
#include "assistant/chat_box.h"

namespace assistant {

bool CzyPoleCzatuMaTekst() { return false; }
bool CzyPustePoleCzatuMaFokus() { return false; }

}  // namespace assistant
