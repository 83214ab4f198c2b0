#pragma once
// Whether the program was started in its batch test mode: the first
// command-line argument, trimmed and compared without regard to case, is one
// of the test switches "/testfizyki", "/testswiatowe", "/artefakty".
#include <QStringList>

namespace selftest {

bool CzyTrybTestowy(const QStringList& argumenty);
// The same for the running program's own arguments.
bool CzyTrybTestowy();

}  // namespace selftest
