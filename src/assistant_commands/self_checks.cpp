// The self-checks: the physics of the drawn processes is measured and a
// violation goes back to the model once per request; the balance, the quiet
// verification and the trial step are still in their least form.
#include "assistant_commands/self_checks.h"

#include "analysis/run_end.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/process_outlet.h"
#include "chart/chart_document.h"

namespace assistant {

bool SamokontrolaFizyki(const QString& komendy)
{
    if (analysis::BilansDoPoprawy || NaprawaFizykiWyslana || TrybTestuAsystenta || ProbaPoliczona) return false;
    if (komendy.trimmed().isEmpty() || IlePrzemian < 1 || OstatniePytanie.trimmed().isEmpty()) return false;
    QString m;
    if (SprawdzFizykePrzemian(m)) return false;
    NaprawaFizykiWyslana = true;
    ZapiszLogAsystenta(QStringLiteral("NIEZMIENNIK"), QStringLiteral("narysowany uklad lamie fizyke: ") + m);
    QString wykonane = komendy;
    wykonane.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    AsystentZapytajLLM(
        QStringLiteral("FIX-PHYSICS: the system you ordered was drawn, but it BREAKS a physical invariant of the "
                       "psychrometric chart. Program measurement on the DRAWN states: ")
        + m + QStringLiteral(". Original user request: \"") + OstatniePytanie
        + QStringLiteral("\". THE COMMAND THAT WAS ACTUALLY EXECUTED, VERBATIM: \"") + wykonane.trimmed()
        + QStringLiteral("\". Send a DIFF (\"analiza zmien <key>=<value>\"), never the whole command, changing "
                         "ONLY what is needed to satisfy the invariant. Heating runs at constant moisture "
                         "content, adiabatic humidification at constant enthalpy, steam humidification adds "
                         "2676 kJ per kg of water, a fan can only warm the air, and no state may sit above "
                         "the saturation curve."));
    return true;
}

bool SamokontrolaBilansu()
{
    analysis::BilansDoPoprawy = false;
    return false;
}

bool SamokontrolaWeryfikacji(const QString&) { return false; }

void KrokAgenta() {}

}  // namespace assistant
