#pragma once
// The mixing-degree suite's own routines: one analysis line run for its fresh
// air, a chart point looked up by name, and the tolerance every airflow check
// uses.
#include <QString>

namespace selftest::mieszanie {

// Runs the line through the assistant's entry as the program's own, after
// clearing the last analysis, its airflows and any question the engine left
// waiting: the fresh airflow when a supply airflow came out, else -1 (also
// when the run raised).
double AnalizaPodajSwieze(const QString& polecenie);

// The first drawn point named exactly so: its temperature [C] and humidity
// ratio [kg/kg].
bool ZnajdzPunktTX(const QString& nazwa, double& t, double& x);

// A measured airflow near the expected one: within 2 m3/h or 0.5 %, whichever
// is larger; a measured value of 0 or less (a failed run) never is.
bool BliskoWartosci(double zmierzona, double oczekiwana);

}  // namespace selftest::mieszanie
