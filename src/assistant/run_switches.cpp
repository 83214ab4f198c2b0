// The run's switches read by the assistant, all off in normal use.
#include "assistant/run_switches.h"

namespace assistant {

bool TrybTestuAsystenta = false;
TOdpowiedzTestowa OdpowiedzTestowa;
QString KodJezykaTestu;
bool TestBezPropozycji = false;
QString TekstPrzechwycony;
bool TrybOdtwarzania = false;
QStringList OdpowiedziOdtwarzane;
QStringList ZapytaniaOdtwarzane;
int GlebokoscOdtwarzania = 0;
bool OdtwarzanieNowaAnaliza = false;
bool OdtwarzanieZarzut = false;

}  // namespace assistant
