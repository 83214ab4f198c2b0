#pragma once
// The batch runner: started by the main window's 1000 ms batch timer in test
// mode, it waits for the window to be ready (at most 60 ticks), deletes the old
// result files of its mode, turns the modal guard on, runs the suites of its
// mode one after another, each inside its own exception guard, writes the
// guard report and ends the program with exit code 0.
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTimer;
class QWidget;

namespace selftest {

// What the runner needs of the main window, which owns both timers.
struct TOknoWsadu {
    QPointer<QWidget> Okno;               // the main window; the guard never closes it
    QPointer<QTimer> TimerWsadu;          // the 1000 ms batch timer, disabled at the start
    std::function<int()> UkladJednostek;  // the unit selector's item: 0 SI, 1 IP
    std::function<void()> WybierzSI;      // selects SI and runs the program-wide unit switch
    std::function<void()> TikStraznika;   // the main window's guard handler
};
void UstawOknoWsadu(TOknoWsadu okno);

// One tick of the batch timer. `gotowy`: the main window's first showing is
// complete; `argumenty`: the command line, the program's name first.
void BatchTimerTimer(bool gotowy, const QStringList& argumenty);

// One row of the full run, in its fixed order.
struct TWierszWsadu {
    QString Przypiecie;            // pin moment before the suite; empty: none
    bool PrzypiecieWStrazy = false;  // the pin runs inside the suite's exception guard
    std::function<void(const QString& sciezka)> Zestaw;  // the suite, given its result path
    QString Plik;                  // its result file in the program's folder
    QString Slowo;                 // the exception word; empty: "BATCH: WYJATEK " + message
    QString Gotowe;                // the done line; empty: none
};
// The 21 rows of the full run. Tests put recording routines in their place.
std::vector<TWierszWsadu>& WierszeWsadu();
// The modes' own suites, replaceable the same way.
extern std::function<void(const QString& plikKomend, const QString& folder)> ZestawArtefaktow;
extern std::function<void(const QString& plikPromptow, const QString& plikWyniku)> ZestawSwiatowy;

// Before a suite: when the main window's unit selector is not on SI, traces the
// moment and switches the program to SI. Never raises.
void PrzypnijJednostkiSI(const QString& moment);

// How the run ends the program: leaves the event loop with code 0 (the
// program then skips its closing duties, see WsadZakonczony). Tests record
// it instead: leaving a loop that does not run would end the next one at once.
extern std::function<void()> ZakonczProgramWsadu;

}  // namespace selftest
