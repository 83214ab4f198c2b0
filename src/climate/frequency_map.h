#pragma once
// The annual frequency map of the climate year over the chart and its cell-size
// label. Until the map is computed from a climate year, both do nothing.

namespace climate {

// Draws the map of RodzajMapyKlimatu over the chart image (nothing for kind 0).
void RysujMapeCzestosci();
// Shows the size of one map cell in the map panel.
void PokazRozmiarKomorkiMapy();

}  // namespace climate
