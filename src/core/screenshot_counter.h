#pragma once
// The running number of screenshot files ("vy<n>.jpg"), one for the whole
// program: the main window, the AHU selection and the annual energy windows
// number their screenshots with it. 0 at start, never stored.
namespace core {

// The number of the next screenshot: the counter grows by one and is returned.
int NastepnyNumerZrzutu();
// The counter as it stands (0 before the first screenshot of the run).
int LicznikZrzutow();
// Back to 0 (a new run; tests).
void ZerujLicznikZrzutow();

}  // namespace core
