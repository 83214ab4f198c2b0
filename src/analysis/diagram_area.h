#pragma once
// Where the AHU block diagram lies on the main window: the union of its blocks'
// hover rectangles, taken from the chart overlay picture to the window's client
// coordinates through the mapping the window sets.
#include <QPoint>
#include <QRect>

#include <functional>

namespace analysis {

// Chart overlay picture (Image4) pixel -> main window client pixel; unset:
// the two coincide.
extern std::function<QPoint(QPoint)> ObrazSchematuNaOkno;

// The bounding rectangle of the diagram's blocks in the main window's client
// coordinates; empty when no diagram is shown.
QRect PodajObszarSchematu();

}  // namespace analysis
