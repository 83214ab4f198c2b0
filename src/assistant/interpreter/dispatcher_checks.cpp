// The gate and destructive-command consent as the interpreter meets them now:
// every line passes the gate; only the user's own line may destroy work.
#include "assistant/interpreter/dispatcher_checks.h"

#include "assistant/language.h"
#include "assistant/session/session.h"

namespace assistant {

bool LiniaOdUzytkownika = false;

bool AsystentBramka(const QString&) { return true; }

bool ZgodaNaKomendeNiszczaca(const QString&)
{
    if (LiniaOdUzytkownika) return true;
    AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Anulowano - polecenie modelu nie zostalo wykonane."),
                                         QStringLiteral("Cancelled - the model's command was not run.")));
    return false;
}

}  // namespace assistant
