#pragma once
// How an unregulated network really shares its flow: at the source pressure a
// known-receivers calculation found, receivers near the source take more than
// their design flow and far ones less. The run changes the model while it
// iterates and puts it back afterwards; only the natural flows of the outlets,
// the largest deviation, the stored per-segment flows and directions and a
// diagnostic line remain.
namespace network {

// True when the natural distribution was computed (a solved model with a source).
bool PoliczZnamZrodla();

// 0.5 % of the largest segment Q, at least 1e-6 [m³/h].
double ProgIstotnegoPrzeplywu();
// The stored natural flow of segment s runs the other way than now (above the threshold).
bool CzyKierunekOdwrocony(int s);
// The stored natural flow of segment s differs by more than 10 % or runs the other way.
bool CzyPrzeplywZmieniony(int s);

}  // namespace network
