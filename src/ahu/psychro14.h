#pragma once
// The AHU selection calculator's own humid-air routines: saturation pressure
// without the low-temperature floor, wet bulb and dew point by stepping searches,
// altitude from pressure, and the recovery effectiveness at unequal flows.
// Units: t [°C], x [kg/kg dry air], pressures [Pa] (altitude: p [hPa] → [m]).

namespace ahu {

// t [°C] → ps [Pa], Magnus over water for t ≥ 0 and for NaN, over ice below 0.
double cisnienie_nasycenia14(double t);
// Wet bulb [°C] of (x [kg/kg], t [°C]) at p [Pa]: steps of −0.01 K from t until
// saturation or below −100 °C; the result is the last step + 0.01 K.
double temp_mokra_p14(double x, double t, double p);
// The same at the working pressure energy::CisnienieObliczen.
double temp_mokra14(double x, double t);
// Dew point [°C] of x [kg/kg] at p [Pa]: steps of +0.1 K from −40 °C while
// saturated and t ≤ 200 °C.
double punkt_rosy_p14(double x, double p);
double punkt_rosy14(double x);
// p [hPa] → altitude [m]; 0 when the result is not finite.
double wysokosc_z_cisnienia14(double p);
// Effectiveness 0..1 of a recovery whose efficiency at equal flows is eps
// (fraction) with exhaust airflow vb and fresh airflow va [m³/h].
double SprawnoscOdzyskuKCW(double eps, double vb, double va);
double SprawnoscOdzyskuWilgociKCW(double eps, double vb, double va);

}  // namespace ahu
