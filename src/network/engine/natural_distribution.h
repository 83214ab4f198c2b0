#pragma once
// How an unregulated network really shares its flow: at the source pressure a
// known-receivers calculation found, receivers near the source take more than
// their design flow and far ones less. The run changes the model while it
// iterates and puts it back afterwards; only the natural flows of the outlets,
// the largest deviation, the stored per-segment flows and directions and a
// diagnostic line remain.
#include "network/engine/model.h"

namespace network {

// True when the natural distribution was computed (a solved model with a source).
bool PoliczZnamZrodla();

// 0.5 % of the largest segment Q, at least 1e-6 [m³/h].
double ProgIstotnegoPrzeplywu();
double ProgIstotnegoPrzeplywu(const TModelRV& m);
// The stored natural flow of segment s runs the other way than now (above the threshold).
bool CzyKierunekOdwrocony(int s);
// The stored natural flow of segment s differs by more than 10 % or runs the other way.
bool CzyPrzeplywZmieniony(int s);
// The same questions about a given copy of the model (the editor draws one while a calculation runs).
bool CzyKierunekOdwrocony(const TModelRV& m, int s);
bool CzyPrzeplywZmieniony(const TModelRV& m, int s);

}  // namespace network
