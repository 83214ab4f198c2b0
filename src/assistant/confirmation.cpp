// The installed OK/Cancel question; without a window there is nobody to say OK.
#include "assistant/confirmation.h"

namespace assistant {

std::function<bool(const QString&)> ZapytajOKAnuluj;

bool PotwierdzOKAnuluj(const QString& tekst) { return ZapytajOKAnuluj && ZapytajOKAnuluj(tekst); }

}  // namespace assistant
