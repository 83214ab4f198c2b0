// The frequency map with no map computed yet: nothing is drawn or shown.
#include "climate/frequency_map.h"

namespace climate {

void RysujMapeCzestosci() {}

void PokazRozmiarKomorkiMapy() {}

}  // namespace climate
