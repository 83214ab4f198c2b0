// The block diagram's area for the guided tour: the union of the hover records'
// rectangles, mapped corner by corner to the main window.
#include "analysis/diagram_area.h"

#include "analysis/block_diagram_drawing.h"

namespace analysis {

std::function<QPoint(QPoint)> ObrazSchematuNaOkno;

QRect PodajObszarSchematu()
{
    QRect r;
    for (const TBlokSchematu& b : ObszaryBlokow)
        if (!b.prostokat.isEmpty()) r = r.united(b.prostokat);
    if (r.isEmpty() || !ObrazSchematuNaOkno) return r;
    return QRect(ObrazSchematuNaOkno(r.topLeft()), ObrazSchematuNaOkno(r.bottomRight()));
}

}  // namespace analysis
