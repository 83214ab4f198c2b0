// Extreme points of the climate map: nothing to rebuild until the map computes them.
#include "climate/extreme_points.h"

namespace climate {

void OdswiezPunktyEkstremalne() {}

}  // namespace climate
