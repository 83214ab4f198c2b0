#pragma once
// A program state with nothing left over from earlier analyses, for runs of the
// engine without a window (tests, the fuzz target, the benchmarks): an empty
// chart and undo history at the standard pressure, a fresh assistant session
// and task card, no remembered analysis, variant, question or trial result.
// The interface language and units are the caller's to set.

namespace analysis {

void WyczyscStanAnalizy();

}  // namespace analysis
