// The batch test switches of the command line (the program's name is argument
// 0) and the batch run's state.
#include "selftest/batch_mode.h"

#include <QCoreApplication>

namespace selftest {

std::atomic<bool> TrybWsadowy{false};
bool TrybTanszegoModelu = false;
bool ZrzutPromptu = false;
int LicznikTikowWsadu = 0;
bool WsadZakonczony = false;

namespace {

QString Argument(const QStringList& argumenty, int i)
{
    return argumenty.size() > i ? argumenty.at(i).trimmed().toLower() : QString();
}

QStringList ArgumentyProgramu()
{
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

}  // namespace

bool CzyTrybTestowy(const QStringList& argumenty)
{
    const QString a = Argument(argumenty, 1);
    return a == QLatin1String("/testfizyki") || a == QLatin1String("/testswiatowe") ||
           a == QLatin1String("/artefakty");
}

bool CzyTrybTestowy() { return CzyTrybTestowy(ArgumentyProgramu()); }

bool CzyTestSwiatowy(const QStringList& argumenty) { return Argument(argumenty, 1) == QLatin1String("/testswiatowe"); }

bool CzyTestSwiatowy() { return CzyTestSwiatowy(ArgumentyProgramu()); }

bool CzyTrybArtefaktow(const QStringList& argumenty) { return Argument(argumenty, 1) == QLatin1String("/artefakty"); }

bool CzyTrybArtefaktow() { return CzyTrybArtefaktow(ArgumentyProgramu()); }

bool CzyOdpowiedziSymulowane(const QStringList& argumenty)
{
    return CzyTestSwiatowy(argumenty) && Argument(argumenty, 2) == QLatin1String("sym");
}

bool CzyOdpowiedziSymulowane() { return CzyOdpowiedziSymulowane(ArgumentyProgramu()); }

bool CzyTanszyModel(const QStringList& argumenty) { return Argument(argumenty, 2) == QLatin1String("flash"); }

}  // namespace selftest
