// The self-checks in their least form: none acts yet.
#include "assistant_commands/self_checks.h"

#include "analysis/run_end.h"

namespace assistant {

bool SamokontrolaFizyki(const QString&) { return false; }

bool SamokontrolaBilansu()
{
    analysis::BilansDoPoprawy = false;
    return false;
}

bool SamokontrolaWeryfikacji(const QString&) { return false; }

void KrokAgenta() {}

}  // namespace assistant
