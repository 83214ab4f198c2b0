#pragma once
// The trace of the unattended test mode: a time-stamped line per call in the
// test trace file beside the program while the program runs its batch tests.
#include <QString>

#include <functional>

namespace selftest {

// In the batch test mode appends "hh:nn:ss.zzz", two blanks, the text and CR LF
// to "testy_fizyka_slad.txt" in the program's folder (platform::ProgramFolder(),
// beside the result files) as UTF-8; a failing write is swallowed.
// Outside the test mode nothing is written. While a listener is set, the line
// goes to the listener instead of the file, whatever the mode.
void ZapiszSladTestu(const QString& tekst);

// Sets (or, with an empty function, clears) the listener that captures the
// trace lines in place of the file; it receives the text without the time.
void UstawSluchaczaSladu(std::function<void(const QString&)> sluchacz);

}  // namespace selftest
