#pragma once
// Segment length, the choice of a circular size or a rectangular duct from the
// flow and the segment's role (unit pressure loss and velocity limits), the
// hydraulic diameter and area, and the roles main / branch / terminal branch.
// Lengths in m, sizes in mm, flows in m³/s, velocities in m/s, R in Pa/m.
#include "network/engine/calculation_context.h"

namespace network {

// Set while balancing by diameters runs: circular sizing then ignores the
// velocity limit. Balancing sets and clears it.
extern bool TrwaBalansowanie;

// Length, size, Dh and Pole of segment s (the first part of OporyOdcinkow).
// `dobor` marks a sizing pass; q is the segment's flow [m³/s].
void UstalDlugoscIRozmiar(int s, bool dobor, const KontekstObliczen& k);

// Lowest duct of the side series, and for it the narrowest width, meeting the
// limits (a limit ≤ 0 is not applied, except the height). A = width, B = height
// [mm]; false with A = B = 0 when no pair fits.
bool DobierzKanal(double& A, double& B, double proporcja, double hMaksMm, double rMaks, double vMaks,
                  double przeplyw);

// Dh [m] and area [m²] of segment s at nominal size rozmiarMm (ducts use their
// sides and ignore the size); both 0 when there is no usable section.
void SrednicaHydraulicznaIPole(int s, double rozmiarMm, double& Dh, double& Pole);

// DN [mm] of the sized neighbour (DN > 0) carrying the largest |q| among the
// segments touching either end of s (W1's first); 0 when there is none.
double RozmiarSasiadaGlownego(int s, const KontekstObliczen& k);

}  // namespace network
