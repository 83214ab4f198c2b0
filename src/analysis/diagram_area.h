#pragma once
// Where the AHU block diagram lies on the main window. The diagram is not
// placed on the window in this build: the area is empty.
#include <QRect>

namespace analysis {

// The bounding rectangle of the diagram's blocks in the main window's client
// coordinates; empty when no diagram is shown.
QRect PodajObszarSchematu();

}  // namespace analysis
