// The hourly profile file reader on any bytes: whatever it reads, writing the
// rows back and reading them again gives the same rows.
#include "simulation/engine/profiles.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace simulation;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QVector<QStringList> wiersze = WczytajProfil48(bytes);
    for (const QStringList& w : wiersze)
        if (w.isEmpty()) std::abort();
    // A first cell beginning with a byte-order mark is written as the file's mark.
    if (!wiersze.isEmpty() && wiersze[0][0].startsWith(QChar(0xFEFF))) return 0;
    // The file is written in UTF-8: text decoded from another encoding that UTF-8
    // cannot hold (a lone surrogate of a UTF-16 file) is not expected to come back.
    for (const QStringList& w : wiersze)
        for (const QString& k : w)
            if (QString::fromUtf8(k.toUtf8()) != k) return 0;
    if (WczytajProfil48(ZapiszProfil48(wiersze)) != wiersze) std::abort();
    return 0;
}
