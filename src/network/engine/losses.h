#pragma once
// How a pipe or duct resists flow: the Darcy friction factor, the local loss
// coefficients the drawing implies (elbows, tees, reductions), the losses of the
// fittings by loss type (ζ, kvs, fixed Δp, machine curve), the entry and exit
// losses of terminal nodes, and the square-law resistance R and head offset hp
// that the nodal solver works with; also the loss breakdown of a finished solve.
// ρ, μ are the model's GestoscPlynu [kg/m³] and LepkoscPlynu [Pa·s]; k is
// ChropowatoscM() [m]; g = 9.80665 m/s².
#include "network/engine/calculation_context.h"

namespace network {

inline constexpr double GrawitacjaRV = 9.80665;   // [m/s²]

// Darcy friction factor from D [m], k [m] and Re [-]: 0 for Re ≤ 0 (or no number),
// 64/Re below 2300, else Colebrook–White iterated from 0.02 (at most 60 steps).
double LambdaColebrook(double D, double k, double Re);

// For every segment in index order: length and size (sizing passes choose
// sizes, see sizing.h), then R [m/(m³/s)²] and hp [m] into the record, which is
// first shaped to the model. Also writes V, Re, Lam and ZetaSuma of the segment.
void OporyOdcinkow(bool dobor, KontekstObliczen& k);

// Elbow counts, tee and reduction coefficients of every segment from the drawing
// and the current flow directions (Kier1do2). Each belongs to the outgoing segment.
void ZetaZGeometrii(KontekstObliczen& k);

// Unit vector (x, y, z) of segment s pointing away from its end node w; false
// when the segment is shorter than 1e-9 m or an index is outside its table.
bool KierunekOdcinka(int s, int w, double& x, double& y, double& z);

// Node where the flow enters segment s (W1 when Kier1do2, else W2) and the other
// end; -1 for a segment outside the table.
int WezelPoczatkowyPrzeplywu(int s);
int WezelKoncowyPrzeplywu(int s);

// Result losses of segment s at the final flow q [m³/s]: Q [m³/h], V [m/s], Re,
// Lam, Rjed [Pa/m], DpLin, DpMiejsc, DpZawor, DpHydro, DpArm, DpRazem [Pa].
// A machine on its curve gets Wartosc = −(rise at the operating point) [Pa].
void WynikiStratOdcinka(int s, double q);

}  // namespace network
