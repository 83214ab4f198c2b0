// The data sheet's design brief read from any reply body: never a double
// quote, never longer than 500 characters, never blank at either end.
#include "reports/design_brief_reply.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString z = reports::ZdanieZOdpowiedzi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (z.contains(QLatin1Char('"')) || z.size() > reports::kZnakowZdaniaRedakcji || z != z.trimmed()) std::abort();
    return 0;
}
