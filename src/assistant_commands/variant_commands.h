#pragma once
// The interpreter's variant commands: bank, list, compare (as text or as a
// workbook), the section-load table, and the two-season sizing.
#include <QString>

#include <optional>

namespace assistant {

// The interpreter's result for a variant command on the line (norm: the line
// folded to lower case without Polish letters): banking, the list, the
// workbook export, the comparison and the section-load table, tested in this
// order; nothing when the line is none of them.
std::optional<bool> KomendaWariantow(const QString& norm);
// The interpreter's result for a two-season sizing line; nothing when the line
// is none. In the gated mode (a model is available) a line that is not in the
// full form is left to the model (false).
std::optional<bool> KomendaDwusezonowa(const QString& linia, const QString& norm, bool bramkowany);

}  // namespace assistant
