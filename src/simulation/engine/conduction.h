#pragma once
// Transient conduction through one layered envelope element: the layers are
// cut into cells on a grid of N nodes (node 0 the outer surface, node N−1 the
// room-side surface) and the node temperatures advance by one Crank–Nicolson
// step (weight 0.5) with surface transfer to the outer and the room air.

#include "simulation/engine/walls.h"

#include <array>
#include <span>
#include <vector>

namespace simulation {

// Cells of each usable layer (enabled, d > 0) for a grid of `nodes` nodes, in
// layer order; empty when no grid can be built (fewer than 2 nodes, no usable
// layer, zero total thickness, more usable layers than cells).
std::vector<int> KomorkiWarstw48(const std::array<TWallLayer, 5>& layers, int nodes);

// Advances `nodes` [°C] by one step of dt [s] between the outer air T_out and
// the room air T_in [°C], with the outer and inner surface coefficients α_e,
// α_i [W/(m² K)], over the area A [m²]. Returns the mean heat flow from the
// element into the room over the step [W] (positive warms the room); returns 0
// and leaves the nodes unchanged when no grid can be built or dt ≤ 0.
double KrokPrzegrody48(const std::array<TWallLayer, 5>& layers, std::span<double> nodes, double alpha_e,
                       double alpha_i, double A, double dt, double T_out, double T_in);

// Thomas algorithm for the tridiagonal system with sub-diagonal `lower`,
// diagonal `diag`, super-diagonal `upper` and right-hand side `rhs` (n entries
// each; lower[0] and upper[n−1] unused). A pivot of magnitude below 1e-20 is
// taken as +1e-20. n ≤ 0 gives an empty result.
std::vector<double> RozwiazTrojdiagonalny48(std::span<const double> lower, std::span<const double> diag,
                                            std::span<const double> upper, std::span<const double> rhs, int n);

}  // namespace simulation
