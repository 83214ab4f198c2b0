// The installed OK/Cancel question; without a window, or in a batch test run,
// there is nobody to say OK.
#include "assistant/confirmation.h"

#include "selftest/batch_mode.h"

namespace assistant {

std::function<bool(const QString&)> ZapytajOKAnuluj;

bool PotwierdzOKAnuluj(const QString& tekst)
{
    if (selftest::TrybWsadowy) return false;
    return ZapytajOKAnuluj && ZapytajOKAnuluj(tekst);
}

}  // namespace assistant
