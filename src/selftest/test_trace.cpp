// The test trace file. It is an append-only log that a batch run reads after
// the program ends, so lines are appended in place rather than the file being
// replaced whole.
#include "selftest/test_trace.h"

#include "platform/paths.h"
#include "selftest/batch_mode.h"

#include <QDir>
#include <QFile>
#include <QTime>

#include <utility>

namespace selftest {

namespace {

std::function<void(const QString&)>& Sluchacz()
{
    static std::function<void(const QString&)> s;
    return s;
}

}  // namespace

void UstawSluchaczaSladu(std::function<void(const QString&)> sluchacz)
{
    Sluchacz() = std::move(sluchacz);
}

void ZapiszSladTestu(const QString& tekst)
{
    if (Sluchacz()) {
        Sluchacz()(tekst);
        return;
    }
    if (!CzyTrybTestowy())
        return;
    const QString folder = platform::ProgramFolder();
    if (folder.isEmpty()) return;
    QFile plik(QDir(folder).filePath(QStringLiteral("testy_fizyka_slad.txt")));
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString linia = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QStringLiteral("  ") + tekst
                          + QStringLiteral("\r\n");
    plik.write(linia.toUtf8());
}

}  // namespace selftest
