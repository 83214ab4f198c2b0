// The block diagram's drawing and hover texts with no diagram to show: the block
// list stays empty and the texts are empty.
#include "analysis/block_diagram_drawing.h"

namespace analysis {

std::vector<TBlokSchematu> ObszaryBlokow;

void RysujSchematBlokowy() { ObszaryBlokow.clear(); }

QString OpiszPrzemiane(int) { return {}; }

QString OpiszStroneWywiewna(int) { return {}; }

QString OpiszStanPunktu(const QString&) { return {}; }

}  // namespace analysis
