// The constants scan on any source text and any language-file bytes: the line
// preparation never lengthens a line nor leaves a "//", the judges never
// fail, a caption index is a positive number other than 14, and every missing
// entry names an index asked for.
#include "selftest/constants_scan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace selftest::stale;
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    std::set<QString> indeksy = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("100000")};
    for (const QString& linia : QString::fromUtf8(bajty).split(u'\n')) {
        const QString p = UsunKomentarzINapisy(linia);
        if (p.size() > linia.size() || p.contains(QLatin1String("//"))) std::abort();
        (void)CzyLiteralStalej(linia);
        (void)CzyPochodnaZPola(linia);
        for (const QString& n : IndeksyNapisow(linia)) {
            bool ok = false;
            const int v = n.toInt(&ok);
            if (!ok || v <= 0 || v == 14) std::abort();
            indeksy.insert(n);
        }
    }
    const QString braki = BrakiJezyka(QStringLiteral("x.lng"), bajty, indeksy);
    for (const QString& wpis : braki.split(u' ', Qt::SkipEmptyParts)) {
        const QString n = wpis.section(u'@', 0, 0);
        if (indeksy.find(n) == indeksy.end() || !wpis.section(u'@', 1).startsWith(QLatin1String("x.lng"))) std::abort();
    }
    return 0;
}
