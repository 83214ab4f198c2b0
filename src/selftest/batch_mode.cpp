// The batch test switches of the command line (the program's name is argument 0).
#include "selftest/batch_mode.h"

#include <QCoreApplication>

namespace selftest {

bool CzyTrybTestowy(const QStringList& argumenty)
{
    if (argumenty.size() < 2) return false;
    const QString a = argumenty.at(1).trimmed().toLower();
    return a == QLatin1String("/testfizyki") || a == QLatin1String("/testswiatowe") ||
           a == QLatin1String("/artefakty");
}

bool CzyTrybTestowy()
{
    return QCoreApplication::instance() && CzyTrybTestowy(QCoreApplication::arguments());
}

}  // namespace selftest
