// Whether a spreadsheet application is installed: the desktop's default
// application for .xlsx workbooks, asked through a replaceable query.
#include "platform/workbook.h"

#include <gtest/gtest.h>

TEST(SpreadsheetApplication, FoundThroughTheDesktopsDefaultForWorkbooks)
{
    const auto stary = platform::DomyslnaAplikacja;
    QString zapytany;
    platform::DomyslnaAplikacja = [&](const QString& typ) {
        zapytany = typ;
        return QStringLiteral("libreoffice-calc.desktop");
    };
    EXPECT_TRUE(platform::CzyJestExcel());
    EXPECT_EQ(zapytany.toStdString(), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    // A known MIME type and an opener are not enough: some application must take it.
    platform::DomyslnaAplikacja = [](const QString&) { return QString(); };
    EXPECT_FALSE(platform::CzyJestExcel());
    platform::DomyslnaAplikacja = nullptr;
    EXPECT_FALSE(platform::CzyJestExcel());
    platform::DomyslnaAplikacja = stary;
}

// ---- tables, frozen panes and centred cells, read back with openpyxl ----

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QJsonObject CzytajUklad(const QString& plik)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStringLiteral("python3");
    QProcess p;
    p.start(python, {QStringLiteral(VY_XLSX_LAYOUT), plik});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

TEST(Workbook, TableFrozenPaneAndCentredCellsReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::TSkoroszyt s(QStringLiteral("Dane"));
    platform::TFormatKomorki srodek;
    srodek.Wysrodkuj = true;
    platform::TFormatKomorki naglowek = srodek;
    naglowek.Pogrubienie = true;
    // A blank and a repeated header, as a spreadsheet would not take them.
    const QStringList naglowki{QStringLiteral("ρ [kg/m3]"), QString(), QStringLiteral("ρ [kg/m3]")};
    for (int k = 0; k < 3; ++k) s.Liczba(1, k, k + 0.5, srodek);
    s.Tekst(2, 0, QStringLiteral("x"), srodek);
    s.Tabela(0, 0, 2, 2, naglowki, QStringLiteral("TableStyleMedium2"), naglowek);
    s.ZamrozPanele(1, 0);
    s.Wiersz(0, 22, naglowek);
    const QString plik = dir.filePath(QStringLiteral("t.xlsx"));
    ASSERT_TRUE(s.Zapisz(plik));

    const QJsonObject w = CzytajUklad(plik);
    EXPECT_EQ(w["freeze"].toString().toStdString(), "A2");
    const QJsonArray tabele = w["tables"].toArray();
    ASSERT_EQ(tabele.size(), 1);
    const QJsonObject t = tabele[0].toObject();
    EXPECT_EQ(t["ref"].toString().toStdString(), "A1:C3");
    EXPECT_EQ(t["style"].toString().toStdString(), "TableStyleMedium2");
    const QJsonArray h = t["headers"].toArray();
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0].toString(), QStringLiteral("ρ [kg/m3]"));
    EXPECT_EQ(h[1].toString(), QStringLiteral("Column2"));
    EXPECT_EQ(h[2].toString(), QStringLiteral("ρ [kg/m3]2"));
    const QJsonObject c = w["cells"].toObject();
    // The header cells carry the table's names, bold.
    EXPECT_EQ(c["C1"].toObject()["value"].toString(), QStringLiteral("ρ [kg/m3]2"));
    EXPECT_TRUE(c["A1"].toObject()["bold"].toBool());
    EXPECT_EQ(c["B2"].toObject()["h"].toString().toStdString(), "center");
    EXPECT_EQ(c["B2"].toObject()["v"].toString().toStdString(), "center");
    EXPECT_DOUBLE_EQ(c["B2"].toObject()["value"].toDouble(), 1.5);
    EXPECT_EQ(w["heights"].toObject()["1"].toDouble(), 22);
}
