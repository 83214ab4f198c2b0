// No block diagram on the window yet.
#include "analysis/diagram_area.h"

namespace analysis {

QRect PodajObszarSchematu() { return {}; }

}  // namespace analysis
