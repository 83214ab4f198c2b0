#pragma once
// Files of the local climate package for the tests: plain hour lines of a
// calendar year, scrambled with the package's own line routine (its own
// inverse) under two header lines.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "climate/package_line.h"

namespace pakiettest {

// The plain line of hour i (1..8760) of a calendar year: number, month, day,
// hour of the day (1..24), then the given t, RH and x texts.
inline QString Linia(int i, const QString& t, const QString& rh, const QString& x = QStringLiteral("0.0052"))
{
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int d = (i - 1) / 24, m = 0;
    while (m < 11 && d >= dni[m]) d -= dni[m++];
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(i).arg(m + 1).arg(d + 1).arg((i - 1) % 24 + 1).arg(t, rh, x);
}

// The plain lines of `ile` hours of constant weather.
inline QStringList Rok(const QString& t = QStringLiteral("5.5"), const QString& rh = QStringLiteral("70"),
                       int ile = climate::kGodzinPakietu)
{
    QStringList l;
    l.reserve(ile);
    for (int i = 1; i <= ile; ++i) l << Linia(i, t, rh);
    return l;
}

// A package file: two header lines, then the lines scrambled with `klucz`.
inline QByteArray Plik(const QStringList& jawne, const QString& klucz)
{
    QByteArray b = "VY GRAF climate package\r\nNr M D H t RH x\r\n";
    for (const QString& l : jawne) b += climate::OdszyfrujLinieKlimatu(l, klucz).toLatin1() + "\r\n";
    return b;
}

}  // namespace pakiettest
