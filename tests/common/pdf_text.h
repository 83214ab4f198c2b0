#pragma once
// The text of a PDF file as pdftotext lays it out (poppler-utils), for the
// report tests that read their PDF back.
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace testhelpers {

inline QString PdfNaTekst(const QString& plik)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testhelpers
