// The help-video link lists the maker's file server sends, on any bytes: the
// line a window asks for opens only as an http(s) address with a host.
#include "shell/help_video.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte picks the line (0 and beyond the list included).
    const int linia = int(data[0]) % 32;
    const QString lista = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    for (const int n : {linia, 1, 5, 20}) {
        const QUrl u = shell::LinkFilmuPomocy(lista, n);
        if (u.isEmpty()) continue;
        const QString schemat = u.scheme();
        if ((schemat != QLatin1String("http") && schemat != QLatin1String("https")) || u.host().isEmpty() ||
            u.isRelative() || u.isLocalFile())
            std::abort();
    }
    return 0;
}
