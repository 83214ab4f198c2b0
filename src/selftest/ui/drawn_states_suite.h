#pragma once
// Invariants on drawn states: the physics corpus's scenarios drawn on the
// chart for real, and every drawn process held to its invariant on the
// points the user sees. Row 8 of the batch run; "testy_narysowane_wynik.txt".
#include <QString>

namespace selftest {

// The first chart point named exactly so: its t [C] and x [kg/kg]; false
// when the chart has none.
bool StanPunktu(const QString& nazwa, double& t, double& x);

}  // namespace selftest
