#pragma once
// The line symbol of every fitting and equipment kind, drawn in a local frame
// (u along the given direction, v across it, positive to its left on the
// screen; one unit = one pixel × scale) and mapped to whole canvas pixels,
// halves to even. A kind outside 0..118 draws a plain box.
#include "network/editor/canvas.h"

namespace network {

// Symbol of kind `rodzaj` centred at (X, Y) [px], turned along the unit screen
// direction (dx, dy) (y downwards), in one colour, at scale s. Leaves a solid
// 1 px pen in the colour and a clear brush.
void RysujSymbolArm(TPlotnoRV& c, int X, int Y, double dx, double dy, int rodzaj, const QColor& kolor, double s);

}  // namespace network
