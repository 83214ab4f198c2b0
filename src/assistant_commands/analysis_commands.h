#pragma once
// The interpreter's commands that talk to the AHU analysis engine besides the
// variant bank: the exhaust side, removing the suggested blocks, the reasoning
// log, two-season sizing, the correction of the drawn analysis and the
// analysis itself with its gate, airflow guard, new-task clear, assumption
// guard, proposals and banking.
#include <QString>

#include <optional>

namespace assistant {

// "rysuj wywiew" and its kin: the exhaust side of the last analysis; nothing
// when the line is no such request (norm: the folded line).
std::optional<bool> KomendaStronyWywiewnej(const QString& norm);

// The interpreter's result for the commands after the variant ones, in their
// order (suggested blocks removed, the reasoning log, two-season sizing, the
// correction of the drawn analysis, the analysis itself), the first whose test
// holds; nothing when the line is none of them. MoznaLLM: the user's
// line may go to the model (gated mode).
std::optional<bool> KomendaAnalizy(const QString& linia, const QString& norm, bool MoznaLLM);

}  // namespace assistant
