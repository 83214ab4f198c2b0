// The run's switches read by the assistant, all off in normal use.
#include "assistant/run_switches.h"

#include <QCoreApplication>

namespace assistant {

std::atomic<bool> TrybWsadowy{false};
bool TrybTestuAsystenta = false;
TOdpowiedzTestowa OdpowiedzTestowa;
QString KodJezykaTestu;
bool TestBezPropozycji = false;
QString TekstPrzechwycony;
bool TrybTanszegoModelu = false;
bool ZrzutPromptu = false;
bool TrybOdtwarzania = false;
QStringList OdpowiedziOdtwarzane;
QStringList ZapytaniaOdtwarzane;
int GlebokoscOdtwarzania = 0;
bool OdtwarzanieNowaAnaliza = false;
bool OdtwarzanieZarzut = false;

bool CzyTestSwiatowy(const QStringList& argumenty)
{
    // argumenty[0] is the program itself.
    return argumenty.size() > 1 && argumenty.at(1) == QLatin1String("/testswiatowe");
}

bool CzyTestSwiatowy()
{
    if (!QCoreApplication::instance()) return false;
    return CzyTestSwiatowy(QCoreApplication::arguments());
}

}  // namespace assistant
