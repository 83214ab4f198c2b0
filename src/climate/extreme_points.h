#pragma once
// The climate map's extreme points and their bubbles. The map's extreme-point
// work is not in this build yet: rebuilding them does nothing.
namespace climate {

// Rebuilds the extreme points of the loaded climate year and their bubbles.
void OdswiezPunktyEkstremalne();

}  // namespace climate
