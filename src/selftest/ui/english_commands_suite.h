#pragma once
// The English help's commands typed into the assistant as a user would, with
// no key: each must be answered by the local command layer, not handed to the
// model. Writes the result file it is given ("testy_angielski_wynik.txt").
#include "selftest/english_commands.h"

#include <QString>

namespace selftest {

// One command as the user types it: the last reply, the engine's question,
// the pending request, the running request and the waiting line cleared
// first; an exception of it is swallowed. Judged, counted and written in `s`.
void KontrolaAngielska(const QString& komenda, TStanAngielski& s);

}  // namespace selftest
