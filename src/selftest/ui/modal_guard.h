#pragma once
// The modal-window guard of a batch run: every 250 ms it closes a window that
// waits for a person (nobody is there to answer) and records it as a test
// error. A message box or file dialog is ended as Escape ends it; any other
// modal window but the main window is rejected. Each distinct window counts
// once as blocked; every tick that finds one counts as a closure.
#include <QStringList>

class QWidget;

namespace selftest {

// Both counts 0, no window handled, no lines.
void ResetujStraznika();
// One tick (the main window's 250 ms guard timer): nothing unless a batch run
// is in progress; `glowne` is the main window, which is never closed.
void TikStraznikaModalnego(QWidget* glowne);

int OknaZablokowane();
int ZamknieciaStraznika();
// The guard lines ("[BLAD] ...") in the order they arose.
const QStringList& LinieStraznika();
// The lines of the guard report "testy_modalne_wynik.txt".
QStringList RaportStraznika();

}  // namespace selftest
