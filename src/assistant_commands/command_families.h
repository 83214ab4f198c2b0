#pragma once
// The command families of the local interpreter in their trying order: each a
// slot with its condition on the analysed command and the routine that runs it.
#include "assistant_commands/command_analysis.h"

#include <array>
#include <functional>

namespace assistant {

constexpr int IleRodzinPolecen = 61;

struct TRodzinaPolecen {
    const char* Nazwa;  // the family's routine
    std::function<bool(const RozbiorPolecenia&)> Warunek;
    // Runs the family; its result is the interpreter's.
    std::function<bool(RozbiorPolecenia&, bool MoznaLLM)> Wykonaj;
};

// The slots 1..61 (index 0 unused); a test may put its own routine in a slot.
std::array<TRodzinaPolecen, IleRodzinPolecen + 1>& RodzinyPolecen();
// Puts every slot back to the program's own condition and routine.
void PrzywrocRodzinyPolecen();

// The number 1..61 of the first family whose condition holds (61 always does).
int WybierzRodzine(const RozbiorPolecenia& r);

}  // namespace assistant
