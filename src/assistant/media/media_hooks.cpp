// The hooks of the picture and voice input, and the completion's common start.
#include "assistant/media/media_hooks.h"

#include "assistant/language.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"

namespace assistant {

THakiMediow HakiMediow;

bool ZakonczZapytanieMediow()
{
    ZapytanieWToku = false;
    LicznikZakonczonych = LicznikZapytan;
    if (HakiMediow.odrzucOdpowiedz && HakiMediow.odrzucOdpowiedz()) {
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("(anulowano - odpowiedz modelu odrzucona)"),
                                             QStringLiteral("(cancelled - the model reply was discarded)")));
        return false;
    }
    return true;
}

}  // namespace assistant
