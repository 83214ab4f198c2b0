// The mascot's mood values and its hint text.
#include "assistant/mascot.h"

#include "assistant/language.h"

namespace assistant {

// Holds the mascot's shared pose state, neutral and with no time running at the start, and passes
// its hint to a display hook.
int StanMaskotki = 0;
int CzasStanuMaskotki = 0;
int OdliczaniePodniecenia = 0;
std::function<void(const QString&)> PokazPodpowiedzMaskotki;

QString TekstPodpowiedziMaskotki()
{
    return WybierzTekstJezyka(
        QStringLiteral("Asystent AI VY-GRAF - najedz lub kliknij, aby otworzyc okno rozmowy; zlap i przeciagnij, aby "
                       "przesunac; ikona mikrofonu = polecenia glosowe; wpisz pomoc, aby zobaczyc liste komend."),
        QStringLiteral("VY-GRAF AI assistant - hover or click to open the chat window; drag to move; microphone icon = "
                       "voice commands; type help to see the command list."));
}

// Does nothing while no hook is set. The text is chosen at the moment of the call, so a language
// change needs another call.
void UstawPodpowiedzMaskotki()
{
    if (PokazPodpowiedzMaskotki) PokazPodpowiedzMaskotki(TekstPodpowiedziMaskotki());
}

}  // namespace assistant
