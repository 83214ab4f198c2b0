#pragma once
// State of the block diagram and of the presentation of the last analysis.
namespace analysis {

// Forgets the block diagram and presentation state of the previous analysis.
// The diagram has no state yet, so there is nothing to forget.
void ZresetujStanSchematu();

}  // namespace analysis
