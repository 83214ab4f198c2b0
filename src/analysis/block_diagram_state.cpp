// Block-diagram state of the last analysis (none kept yet).
#include "analysis/block_diagram_state.h"

namespace analysis {

void ZresetujStanSchematu() {}

}  // namespace analysis
