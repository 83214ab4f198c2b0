#pragma once
// The trace of the unattended test mode: a time-stamped line per call in the
// test trace file while the program runs a test suite.
#include <QString>

namespace selftest {

// Appends one trace line in the unattended test mode; otherwise nothing. Until
// the test harness exists no suite runs, so nothing is written.
void ZapiszSladTestu(const QString& tekst);

}  // namespace selftest
