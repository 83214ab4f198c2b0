// Smoothly scaled bitmap drawing on a QPainter canvas: the painter's state is
// saved, smooth pixmap transform and antialiasing switched on, and restored.
#include "platform/gui/bitmap_draw.h"

#include <QPainter>

namespace platform {

void RysujBitmapeGDIPlus(const QImage& bitmapa, QPainter& plotno, const QRect& prostokat)
{
    if (bitmapa.isNull() || prostokat.isEmpty()) return;
    plotno.save();
    plotno.setRenderHint(QPainter::SmoothPixmapTransform, true);
    plotno.setRenderHint(QPainter::Antialiasing, true);
    plotno.drawImage(prostokat, bitmapa);
    plotno.restore();
}

}  // namespace platform
