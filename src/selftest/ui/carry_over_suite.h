#pragma once
// The state carry-over suite: whether clearing the chart really clears it
// (twice in a row the same, no point or process of a drawn system left, none
// carried into the next analysis, an exhaust-side system too), whether
// exhaust-air spraying cools the air after the heat recovery, and whether a
// line laid across the protractor dial becomes a drawing element of non-zero
// length.
#include <QString>

#include <functional>

namespace selftest {

// Clears the engine's question, the suspended request, the running request
// and the waiting line, then runs the line as the suite's own model line; an
// exception of it is swallowed.
void WykonajCzysto(const QString& linia);
// True when some chart point's temperature differs from t [C] by less than
// the tolerance [K].
bool JestPunktOTemperaturze(double t, double tolerancja);
// The first chart point named exactly `nazwa`: its temperature t [C] and its
// humidity ratio x [g/kg]; false (and zeros) when there is none.
bool DanePunktu(const QString& nazwa, double& t, double& x);
// The chart points that belong to a system: every point but the climate
// map's extremes (names that, folded, hold "summer" or "winter").
int IlePunktowUkladu();

namespace zaleganie {

// How the suite's lines reach the program: the assistant's entry, as the
// suite's own model line. A test replaces it.
extern std::function<void(const QString& linia)> WejscieZalegania;

}  // namespace zaleganie

}  // namespace selftest
