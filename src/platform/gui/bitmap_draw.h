#pragma once
// Drawing a bitmap into a rectangle of any canvas with smooth scaling and
// antialiasing, as the chart pictures and the shell's images need it.
#include <QImage>
#include <QRect>

class QPainter;

namespace platform {

// Draws the bitmap stretched to the rectangle [px of the canvas], smoothly
// scaled, alpha blended; nothing for a null bitmap or an empty rectangle.
void RysujBitmapeGDIPlus(const QImage& bitmapa, QPainter& plotno, const QRect& prostokat);

}  // namespace platform
