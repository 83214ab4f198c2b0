#pragma once
// The AHU system analysis: one "analiza system ..." command read into a run
// context, checked, and refused, answered with a request for data or met by the
// new-or-same question; the completion, solve and answer steps follow (run_steps.h).
#include "analysis/context.h"

#include <QString>

namespace analysis {

// Runs one analysis command. False only when the new-or-same question was asked
// (the command was not run); true in every other case, a refusal included. The
// flag is the caller's own and is not read.
bool AnalizaSystemu(const QString& tekst, bool flaga);

// The same run on a run context the caller provides (and may inspect afterwards);
// the context must be freshly made.
bool AnalizaSystemuWKontekscie(const QString& tekst, TKontekstAnalizy& k);

}  // namespace analysis
