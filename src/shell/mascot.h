#pragma once
// The sun mascot of the tours and the assistant panel: one complete frame of
// 52 × 52 pixels from the tick, the excitement, the celebration flag and the
// pose, in the look of the colour theme (CiemnyMotyw). Keeps no state.
#include <QImage>

// Draws one frame into `obraz` (made 52 × 52 when it is not): background
// `kolorTla` (0x00BBGGRR), animation tick `takt` ≥ 0, excitement `ozywienie`
// (≥ 1 excited), celebration `swietowanie`, pose `stan` (0 plain face, 1..21
// the poses; unlisted numbers the plain face without blinking).
void RysujMaskote(QImage& obraz, int kolorTla, int takt, int ozywienie, bool swietowanie, int stan);
