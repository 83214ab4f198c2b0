// The font table: the original's Windows font names mapped onto Debian fonts.
#include "platform/gui/font_table.h"

namespace platform {

QString RodzinaCzcionki(const QString& nazwa)
{
    const QString n = nazwa.trimmed().toLower();
    if (n.isEmpty() || n == u"segoe ui" || n == u"tahoma" || n == u"ms sans serif" || n == u"trebuchet ms") return QStringLiteral("DejaVu Sans");
    if (n == u"arial") return QStringLiteral("Liberation Sans");
    if (n == u"consolas" || n == u"courier new") return QStringLiteral("DejaVu Sans Mono");
    return nazwa;
}

}  // namespace platform
