#pragma once
// A workbook's first sheet as tests/reports/xlsx_cells.py gives it (openpyxl):
// "cells" by A1 address as [type, value], "bordered" addresses, "pictures".
// The test target defines VY_XLSX_READER as the script's path.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace testhelpers {

inline QJsonObject CzytajSkoroszyt(const QString& plik)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStringLiteral("python3");
    QProcess p;
    p.start(python, {QStringLiteral(VY_XLSX_READER), plik});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QByteArray wynik = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(wynik).object();
}

}  // namespace testhelpers
