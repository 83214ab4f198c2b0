// The web-address check in front of the desktop's opener: strict parsing, an
// absolute address with a host, and the http or https scheme only.
#include "platform/web_link.h"

namespace platform {

QUrl AdresWWW(const QString& tekst)
{
    const QUrl u(tekst.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.isRelative() || u.host().isEmpty()) return {};
    const QString schemat = u.scheme().toLower();
    if (schemat != QLatin1String("http") && schemat != QLatin1String("https")) return {};
    return u;
}

}  // namespace platform
