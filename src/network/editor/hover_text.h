#pragma once
// The tooltip of whatever the mouse rests on in the editor: a fitting, a node
// or a segment, with its input data and, after a calculation, its results and
// warnings. Lines are separated by CR LF; texts follow the network language.
#include <QString>

namespace network {

// The text for the hovered fitting (segment armO, slot armI), else node w,
// else segment o; empty when nothing valid is hovered, and empty for a fitting
// slot the segment does not use even when a node is hovered too.
QString OpisPodKursorem(int armO, int armI, int w, int o);

}  // namespace network
