#pragma once
// The chart's dew-point and wet-bulb searches in the step-by-step form the program
// had, kept as the benchmarks' reference.
namespace ref {

double punkt_rosy(double x, double p);
double temp_mokra(double x, double t, double p);

}  // namespace ref
