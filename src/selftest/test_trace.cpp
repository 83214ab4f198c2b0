// The test trace: with no suite of the harness running, a call writes nothing.
#include "selftest/test_trace.h"

namespace selftest {

void ZapiszSladTestu(const QString&) {}

}  // namespace selftest
