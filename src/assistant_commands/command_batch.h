#pragma once
// The batch runner: a block of command lines that did not come from the
// user's keyboard (a model reply, a learned example, the local request
// parser's command) runs line by line through the dispatcher as model lines.
#include <QString>

namespace assistant {

// Most non-blank lines run from one block.
constexpr int kLiniiPakietu = 8;

// Runs the block (one command per line, CR LF, LF or CR). A block that clears
// the chart, or, while the assistant asks before deleting, holds more than 2
// deletion lines, runs only after the user's OK, and its lines then count as
// confirmed for the destructive-command guard. Catalogue lines are echoed
// "   -> line" in the chat and dispatched; any other line is shown as text.
// Lines past the eighth are not run, and the user is told how many.
void WykonajPakietKomend(const QString& tekst);

}  // namespace assistant
