#pragma once
// The interpreter's variant commands: bank, list, compare (as text or as a
// workbook), the section-load table, and the two-season sizing.
#include <QString>

#include <optional>

namespace assistant {

// The interpreter's result for a variant or two-season command on the line
// (norm: the line folded to lower case without Polish letters); nothing when
// the line is none of them. In the gated mode (a model is available) a
// two-season line that is not in the full form is left to the model.
std::optional<bool> KomendaWariantow(const QString& linia, const QString& norm, bool bramkowany);

}  // namespace assistant
