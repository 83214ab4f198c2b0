// The command side's part of the picture and voice input's hooks.
#include "assistant_commands/media_replies.h"

#include "assistant/media/media_hooks.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/reply_handler.h"

namespace assistant {

void PodepnijMediaDoPolecen()
{
    HakiMediow.obsluzOdpowiedz = [](const QString& odpowiedz) { AsystentObsluzOdpowiedz(odpowiedz); };
    HakiMediow.wejscie = [](const QString& tekst) { AsystentWejscie(tekst, false); };
    HakiMediow.odrzucOdpowiedz = [] {
        const bool odrzuc = OdrzucOdpowiedz;
        OdrzucOdpowiedz = false;
        return odrzuc;
    };
}

}  // namespace assistant
