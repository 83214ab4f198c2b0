#pragma once
// The assistant's one yes/no question to the user: an OK/Cancel message box
// titled "VY GRAF", which the window layer installs. Engines ask through it
// and tests script the answers.
#include <QString>

#include <functional>

namespace assistant {

// Shows the text and returns true for OK.
extern std::function<bool(const QString& tekst)> ZapytajOKAnuluj;

// Asks through the installed box; Cancel when none is installed, and Cancel
// without asking during a batch test run, where nobody could answer.
bool PotwierdzOKAnuluj(const QString& tekst);

}  // namespace assistant
