// The mascot's mood values; no sprite and no hint exist yet.
#include "assistant/mascot.h"

namespace assistant {

int StanMaskotki = 0;
int CzasStanuMaskotki = 0;
int OdliczaniePodniecenia = 0;

void OdswiezPodpowiedzMaskotki() {}

}  // namespace assistant
