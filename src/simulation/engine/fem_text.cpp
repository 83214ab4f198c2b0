// Escaping and fields of the .fem project lines.
#include "simulation/engine/fem_text.h"

#include <QStringList>

namespace simulation {

// Keeps free text on a single project line by swapping line breaks and "=" for two-character marks
// and back, and picks single fields out of a value.
QString KodujFEM(const QString& tekst)
{
    QString s = tekst;
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('='), QStringLiteral("\\e"));
    return s;
}

QString DekodujFEM(const QString& tekst)
{
    QString s = tekst;
    s.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    s.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\\e"), QStringLiteral("="));
    return s;
}

QString PoleFEM(const QString& wartosc, int n)
{
    const QStringList p = wartosc.split(QLatin1Char(';'));
    // A missing field and an empty one look the same: fields 3 and 4 of "a;b;" both give an empty
    // text.
    return n >= 1 && n <= p.size() ? p[n - 1] : QString();
}

}  // namespace simulation
