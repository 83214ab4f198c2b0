#pragma once
// The room simulation's own small routines: humid-air properties in the argument
// orders of the time loop, heat recovery with recirculation, the calendar of the
// simulated (non-leap) year, unit factors, and the lumped equipment and sorption
// helpers of one step. Pure functions; no argument is checked beyond what each
// routine states.
// Units: t [°C], x [kg water/kg dry air], pressures [Pa], RH [%] (not a fraction),
// h [kJ/kg dry air], flows [m³/h], efficiencies and shares as fractions.

#include "simulation/engine/walls.h"

#include <QString>

namespace simulation {

// --- humid air ---------------------------------------------------------------
// t [°C] → saturation vapour pressure [Pa]; t ≤ −272 is taken as −272.
double CisnienieNasycenia48(double t);
// t [°C], RH [%], p [Pa] → x [kg/kg].
double WilgocZRH48(double t, double RH, double p);
// t [°C], x [kg/kg], p [Pa] → RH [%], not limited to 100.
double WilgotnoscWzgledna48(double t, double x, double p);
// t [°C], x [kg/kg], p [Pa] → density of humid air [kg/m³].
double GestoscPowietrza48(double t, double x, double p);
// x [kg/kg] → specific heat of humid air [J/(kg K)] = 1005 + 1840 x.
double CieploWlasciwe48(double x);
// x [kg/kg], t [°C], p [Pa] → wet bulb [°C]: 0.01 K steps down the isenthalp,
// the last unsaturated grid temperature (at most 20001 steps).
double TempMokra48(double x, double t, double p);
// x [kg/kg], p [Pa] → dew point [°C]: the first temperature of the 0.1 K grid
// above −40 at which the air is unsaturated (at most 20001 steps).
double PunktRosy48(double x, double p);

// Forwarders to the shared humid-air routines, arguments unchanged.
// x [kg/kg], ps [Pa], p [Pa] → RH as a fraction.
double wilgotnosc48(double x, double ps, double p);
// x [kg/kg], t [°C], p [Pa] → density [kg/m³].
double gestosc48(double x, double t, double p);
// x [kg/kg], t [°C] → enthalpy [kJ/kg dry air].
double entalpia48(double x, double t);

// y on the straight line through (x0, y0) and (x1, y1) at x. When the two ends
// coincide (x1 = x0) the line is a point and the result is y0.
double InterpolujLiniowo48(double x, double x0, double y0, double x1, double y1);

// --- heat recovery -----------------------------------------------------------
// Temperature effectiveness [0..1] of stream B of a counterflow unit rated eps0
// at balanced flows; flowA, flowB in any common unit.
double SkutecznoscOdzysku48(double eps0, double flowA, double flowB);
// Supply after recovery and recirculation. p [Pa]; te, xe outdoor air; ti, xi
// room (= extract) air; Vs supply, Vex extract [m³/h]; eta_t, eta_m rated
// efficiencies and rec the recirculated share of the extract air, fractions.
// → temperature [°C] / humidity ratio [kg/kg].
double TemperaturaPoOdzysku48(double p, double te, double xe, double ti, double xi, double Vs,
                              double Vex, double eta_t, double eta_m, double rec);
double WilgocPoOdzysku48(double p, double te, double xe, double ti, double xi, double Vs,
                         double Vex, double eta_t, double eta_m, double rec);

// --- calendar (365-day year) ---------------------------------------------------
int DniMiesiaca48(int month);           // days in month 1..12; 0 otherwise
bool PoprawnaData48(int month, int day);
int DzienRoku48(int month, int day);    // 1..365; 1 for a month outside 1..12

// --- unit factors --------------------------------------------------------------
double m2ft_48(double x);         // m → ft
double ft2m_48(double x);         // ft → m
double m32ft3_48(double x);       // m³ → ft³
double ft32m3_48(double x);       // ft³ → m³
double U_IP2SI_48(double x);      // Btu/(h ft² °F) → W/(m² K)
double JkgK2BTUlbF_48(double x);  // J/(kg K) → Btu/(lb °F)
double BTUlbF2JkgK_48(double x);  // Btu/(lb °F) → J/(kg K)
double SI2PERM_48(double x);      // kg/(Pa s m²) → perm
double PERM2SI_48(double x);      // perm → kg/(Pa s m²)
double kg2lb_48(double x);        // kg → lb
double lb2kg_48(double x);        // lb → kg
double m22ft2_48(double x);       // m² → ft²
double ft22m2_48(double x);       // ft² → m²

// --- equipment and sorption ------------------------------------------------------
// One implicit step of the equipment, a cube of mass ma [kg] and density rhoa
// [kg/m³] with specific heat Ca [J/(kg K)], surface coefficient alfa [W/(m² K)],
// exchanging heat with room air at ti [°C] over dt [s]. Advances the equipment
// temperature teq [°C] and returns the heat flow into the air [W]; returns 0 and
// leaves teq alone when rhoa, ma or Ca is not positive.
double KrokWyposazenia48(double ti, double dt, double alfa, double Ca, double rhoa, double ma,
                         double& teq);
// Equilibrium moisture content [kg/kg] of a linear isotherm at RH [%]:
// 0.05 at saturation for "wyposazenie" (the equipment), 0.015 for any other type.
double WilgocRownowagowa48(const QString& typ, double RH);
// Mass [kg] of the usable layers (enabled, d > 0, ro > 0) of an element over area [m²].
double MasaWarstw48(const TWallData& element, double area);
// Density [kg/m³] of the room-side usable layer; 0 when there is none.
double GestoscWarstwyWewn48(const TWallData& element);

}  // namespace simulation
