// No chat box yet: nothing to defer the chart's keys to.
#include "assistant/chat_box.h"

namespace assistant {

std::function<bool()> OdpowiedzPolaCzatuZTekstem;
std::function<bool()> OdpowiedzPustegoPolaCzatu;

bool WidocznoscMaskotki = false;
void UstawWidocznoscMaskotki(bool pokaz) { WidocznoscMaskotki = pokaz; }

bool CzyPoleCzatuMaTekst() { return OdpowiedzPolaCzatuZTekstem && OdpowiedzPolaCzatuZTekstem(); }
bool CzyPustePoleCzatuMaFokus() { return OdpowiedzPustegoPolaCzatu && OdpowiedzPustegoPolaCzatu(); }

}  // namespace assistant
