#pragma once
// The batch test mode: the command-line switches that start it and the run's
// program-wide state. The switches read the arguments afresh at every call
// (the first argument, trimmed and compared without regard to case, selects
// the mode); the run's state is plain values, all off at the start.
#include <QStringList>

#include <atomic>

namespace selftest {

// The first argument after the program's name is one of the test switches
// "/testfizyki", "/testswiatowe", "/artefakty". The list overloads take the
// whole command line, program name first.
bool CzyTrybTestowy(const QStringList& argumenty);
bool CzyTrybTestowy();
// It is "/testswiatowe": the foreign-market prompts go to the model.
bool CzyTestSwiatowy(const QStringList& argumenty);
bool CzyTestSwiatowy();
// It is "/artefakty": the comparison artefacts are written.
bool CzyTrybArtefaktow(const QStringList& argumenty);
bool CzyTrybArtefaktow();
// It is "/testswiatowe" and the second argument, trimmed and without regard
// to case, is "sym": the model's answers are replayed, nothing is sent.
bool CzyOdpowiedziSymulowane(const QStringList& argumenty);
bool CzyOdpowiedziSymulowane();
// The second argument is "flash" (trimmed, any case): the cheaper model.
bool CzyTanszyModel(const QStringList& argumenty);

// A batch run is in progress: set when the run starts, cleared just before the
// program ends. The model request worker reads it too: atomic.
extern std::atomic<bool> TrybWsadowy;
// The foreign-market run asks the cheaper model.
extern bool TrybTanszegoModelu;
// One shot: the next model request writes its whole prompt to
// "prompt_zrzut.txt" and clears it.
extern bool ZrzutPromptu;
// Ticks of the batch timer so far; the run starts at the first tick after the
// main window is ready, at the latest on tick 60.
extern int LicznikTikowWsadu;
// Set by the ending of a batch run just before the event loop is left: the
// program then ends without its closing duties (no closing handler, no
// settings, no zone list written).
extern bool WsadZakonczony;

}  // namespace selftest
