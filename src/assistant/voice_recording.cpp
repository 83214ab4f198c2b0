// The recording state shared with the timer; stopping goes to the recorder.
#include "assistant/voice_recording.h"

namespace assistant {

bool NagrywanieWToku = false;
qint64 StartNagrywania = 0;
std::function<void()> ZakonczNagrywanieHak;

void ZakonczNagrywanie()
{
    if (ZakonczNagrywanieHak) ZakonczNagrywanieHak();
    else NagrywanieWToku = false;
}

}  // namespace assistant
