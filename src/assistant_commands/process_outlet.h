#pragma once
// The two process computations the model asks the program for: the outlet
// state (and, with an airflow, the capacity and moisture flow) of eight kinds
// of air-handling process from a chart point, behind the protocol command
// "calc_process"; and the physics test of the drawn processes.
// States are t [°C], x [kg/kg]; h [kJ/kg dry air]; airflows [m³/h]; Q [kW];
// moisture flow [kg/h].
#include <QString>

namespace assistant {

// The reply of "calc_process" to a protocol line (its keys type, p1, p2, v,
// to_t, to_rh, tsc, eta, eta_t, eta_x, tgrunt, v1, v2; SI whatever the unit
// system); never changes the chart. Every bad input gives a text.
QString ObliczPrzemianeProtokolu(const QString& linia);

// True when every drawn process with a type code obeys its physics at the
// chart pressure; otherwise false and the (Polish) message of the first
// violation: a heater or fan changing x, a steam humidifier off the 2676 kJ/kg
// line, a water humidifier changing h, a dryer raising x, a fan cooling, an end
// state above saturation. Processes with a missing end point or no code are skipped.
bool SprawdzFizykePrzemian(QString& komunikat);

}  // namespace assistant
