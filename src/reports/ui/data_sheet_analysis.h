#pragma once
// What the data sheet reads of the analysis engine, copied from its state:
// the block diagram, the process chains, the stored systems and the last
// analysis. The sheet's engine cannot reach the analysis engine (which writes
// reports itself), so the windows that start a sheet hand it this copy.
#include "reports/data_sheet.h"

namespace reports {

// The copy of the current analysis state (the chains as last built).
TWejscieKarty WejscieKartyZAnalizy();

// The design brief of the last analysis, asked of the chat model once: when
// its request is not blank and the brief is still empty, the rewritten
// sentence is stored in analysis::ZadanieZredagowane. Returns the brief.
QString ZredagujZadanieAnalizy();

}  // namespace reports
