#pragma once
// Switches of the run that the assistant reads but does not own: the built-in
// test harness's modes and records. Plain values, all off or empty in normal
// use. The batch run's own switches live with the test harness
// (selftest/batch_mode.h).
#include "selftest/batch_mode.h"

#include <QString>
#include <QStringList>

namespace assistant {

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
// Replay state of the simulated-conversation test.
extern bool TrybOdtwarzania;
extern QStringList OdpowiedziOdtwarzane;
extern QStringList ZapytaniaOdtwarzane;
extern int GlebokoscOdtwarzania;
extern bool OdtwarzanieNowaAnaliza;
extern bool OdtwarzanieZarzut;

}  // namespace assistant
