#pragma once
// Files of the tests' fixtures: a file written with its folder, read whole, and
// bytes that do not compress (so that an archive of them stays above 1000 bytes).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace epwtest {

// Writes a fixture file, making its folder.
inline void Zapisz(const QString& plik, const QByteArray& dane)
{
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

// The whole of a file; empty when it cannot be read.
inline QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Incompressible bytes.
inline QByteArray Szum(int n)
{
    QByteArray b;
    quint32 s = 12345;
    for (int i = 0; i < n; ++i) b.append(char((s = s * 1103515245u + 12345u) >> 24));
    return b;
}

}  // namespace epwtest
