// Block-diagram state of the last analysis.
#include "analysis/block_diagram_state.h"

namespace analysis {

TStanSchematuBlokowego SchematBlokowy;

void WyczyscSchematBlokowy() { SchematBlokowy = TStanSchematuBlokowego{}; }

void ZresetujStanSchematu() { WyczyscSchematBlokowy(); }

}  // namespace analysis
