#pragma once
// Air states at the chart pressure, as the solver's passes, coil and loops read
// them: t [°C], x [kg/kg], h [kJ/kg], RH as a fraction, p [Pa].
#include "physics/humid_air.h"

namespace analysis::powietrze {

inline double P() { return CisnienieBarometryczne; }
// Humidity ratio of saturated air at t.
inline double XNas(double t) { return wilgoc_x(1, cisnienie_nasycenia(t), P()); }
inline double RH(double t, double x) { return wilgotnosc(x, cisnienie_nasycenia(t), P()); }
inline double H(double t, double x) { return entalpia_hx(x, t); }
// Temperature of air with enthalpy h and humidity ratio x.
inline double TzH(double h, double x) { return temperatura_z_entalpii(h, x); }

}  // namespace analysis::powietrze
