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
