// The recording state's least form: no recorder yet, so stopping clears the flag.
#include "assistant/voice_recording.h"

namespace assistant {

bool NagrywanieWToku = false;
qint64 StartNagrywania = 0;

void ZakonczNagrywanie() { NagrywanieWToku = false; }

}  // namespace assistant
