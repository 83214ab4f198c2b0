#pragma once
// Switches of the run that the assistant reads but does not own: the built-in
// test harness's modes and records. Plain values, all off or empty in normal
// use; the harness writes them once it exists.
#include <QString>
#include <QStringList>

#include <atomic>

namespace assistant {

// True while the batch test run is active. The model request worker reads it
// too (through the assistant's log): atomic.
extern std::atomic<bool> TrybWsadowy;
// True while the assistant's golden-set test runs.
extern bool TrybTestuAsystenta;
// What the reply handler collects in test mode.
struct TOdpowiedzTestowa {
    QString Komendy;      // the collected command lines
    QString Odpowiedz;    // the collected answer text
    int IleZapytan = 0;   // the model request count at collection time
};
extern TOdpowiedzTestowa OdpowiedzTestowa;
// A two-letter language code forced by the foreign-language self-test; empty otherwise.
extern QString KodJezykaTestu;
// Set by the built-in conversation tests: the assistant makes no proposals.
extern bool TestBezPropozycji;
// The batch run's capture of the assistant's answers, each followed by CR LF.
extern QString TekstPrzechwycony;
// Cheaper-model runs of the batch test runner.
extern bool TrybTanszegoModelu;
// One shot: the next prompt build clears it and writes a dump of the prompt.
extern bool ZrzutPromptu;
// Replay state of the simulated-conversation test.
extern bool TrybOdtwarzania;
extern QStringList OdpowiedziOdtwarzane;
extern QStringList ZapytaniaOdtwarzane;
extern int GlebokoscOdtwarzania;
extern bool OdtwarzanieNowaAnaliza;
extern bool OdtwarzanieZarzut;

// True when the first command-line argument is "/testswiatowe".
bool CzyTestSwiatowy(const QStringList& argumenty);
bool CzyTestSwiatowy();

}  // namespace assistant
