#pragma once
// The simulation's wet-bulb and dew-point searches in the step-by-step form the
// program had, kept as the benchmarks' reference.
namespace ref {

double TempMokra48(double x, double t, double p);
double PunktRosy48(double x, double p);

}  // namespace ref
