// The pressure-loss sheet's two workbooks read back with openpyxl: where the
// fitting rows and the totals land, the frames of those rows, the header, the
// texts kept as texts, the file names, and a folder that takes no file.
#include "duct_fixture.h"

#include "common/xlsx_reader.h"

#include "calculators/duct/duct_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace duct;
using ducttest::Arkusz;
using ducttest::DuctTable;

namespace {

using testhelpers::CzytajSkoroszyt;

// Columns count from 1, so 1 gives A and 16 gives P. It yields one letter, which limits it to
// 1..26.
QString Kolumna(int k) { return QString(QChar(u'A' + k - 1)); }

// Fixture that fills the report data with recognisable texts, writes a workbook into a temporary
// folder and hands back what was read from the file, so the tests check the saved cells and not
// the writer's own state.
class DuctReport : public DuctTable {
protected:
    void SetUp() override
    {
        DuctTable::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to an
        // invalid folder.
        ASSERT_TRUE(folder.isValid());
        dane.PlikObliczen = QStringLiteral("/home/jan/hala.moh");
        dane.Projekt = QStringLiteral("Hala A");
        dane.Inwestor = QStringLiteral("Inwestor B");
        dane.Projektant = QStringLiteral("Projektant C");
        // A fixed moment makes the date cell comparable.
        dane.Chwila = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        dane.Powietrze = {"101325", "1,204", "0,0000151", "20", "50"};
        // Each total carries its index as text, so a cell shows which one landed there. S0 and S1
        // go to the hydraulic report, S2 to S9 to the acoustic one.
        for (int k = 0; k < 10; ++k) dane.Sumy[size_t(k)] = QStringLiteral("S%1").arg(k);
    }
    QJsonObject Hydrauliczny()
    {
        const QString plik = folder.filePath("dp.xlsx");
        QString blad;
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(ZapiszRaportHydraulicznyKanalow(plik, dane, &blad)) << blad.toStdString();
        return CzytajSkoroszyt(plik);
    }
    QJsonObject Akustyczny()
    {
        const QString plik = folder.filePath("db.xlsx");
        QString blad;
        EXPECT_TRUE(ZapiszRaportAkustycznyKanalow(plik, dane, &blad)) << blad.toStdString();
        return CzytajSkoroszyt(plik);
    }
    // A cell is read as an array of type and value. Requiring "str" catches a text that was saved
    // as a number or a formula; an absent cell yields an undefined value, which fails the same
    // check.
    static QString Tekst(const QJsonObject& s, const QString& adres)
    {
        const QJsonArray c = s["cells"].toObject()[adres].toArray();
        EXPECT_EQ(c.at(0).toString(), "str") << adres.toStdString();
        return c.at(1).toString();
    }
    static bool Obramowana(const QJsonObject& s, const QString& adres)
    {
        return s["bordered"].toArray().contains(adres);
    }
    QTemporaryDir folder;
    TDaneRaportuKanalow dane;
};

TEST_F(DuctReport, HydraulicRowsTotalsAndFrames)
{
    Arkusz(3);
    // A name starting with "=" would turn into a formula if the cell type were left to the
    // content. Fitting 1 lies in row 12, where the text is checked.
    Ksztaltki[1].UstawTekst(pole::Nazwa, QStringLiteral("=1+1"));
    const QJsonObject s = Hydrauliczny();
    // The header and the air data.
    EXPECT_EQ(Tekst(s, "B2"), "/home/jan/hala.moh");
    EXPECT_EQ(Tekst(s, "B3"), "Hala A");
    // The date cell is not stored as a text, so it is read without Tekst(), which would reject its
    // type.
    EXPECT_EQ(s["cells"].toObject()["B4"].toArray().at(1).toString(), "2024-03-05T14:07:09");
    EXPECT_EQ(Tekst(s, "B5"), "Inwestor B");
    EXPECT_EQ(Tekst(s, "B6"), "Projektant C");
    // The five air values do not lie in adjacent columns, so their addresses are listed in the
    // order of dane.Powietrze.
    const char* powietrze[5] = {"B7", "D7", "H7", "K7", "N7"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tekst(s, powietrze[i]), dane.Powietrze[size_t(i)]) << powietrze[i];
    // Rows 11..13 hold the fittings, field by field, as texts.
    for (int i = 0; i < 3; ++i) {
        const QString w = QString::number(11 + i);
        EXPECT_EQ(Tekst(s, "A" + w), QString::number(i));
        EXPECT_EQ(Tekst(s, "C" + w), "500");
        EXPECT_EQ(Tekst(s, "D" + w), "2000");
        EXPECT_EQ(Tekst(s, "I" + w), "160");
        // The value differs by row, 1,25 then 2,25 then 3,25, so swapped or repeated rows would
        // show.
        EXPECT_EQ(Tekst(s, "O" + w), QStringLiteral("%1,25").arg(i + 1));
        EXPECT_EQ(Tekst(s, "P" + w), "1,5");
    }
    EXPECT_EQ(Tekst(s, "B12"), "=1+1");
    // The blank slot's row 14 takes the totals and is framed in all 16 columns.
    EXPECT_EQ(Tekst(s, "O14"), "S0");
    EXPECT_EQ(Tekst(s, "P14"), "S1");
    for (int k = 1; k <= 16; ++k) {
        EXPECT_TRUE(Obramowana(s, Kolumna(k) + "14")) << k;
        EXPECT_TRUE(Obramowana(s, Kolumna(k) + "11")) << k;
    }
    // The frame has to end at column P and at the totals row, and nothing is written below it.
    EXPECT_FALSE(Obramowana(s, "Q14"));
    EXPECT_FALSE(Obramowana(s, "A15"));
    EXPECT_FALSE(s["cells"].toObject().contains("A15"));
}

TEST_F(DuctReport, AcousticRowsAndTotals)
{
    // Rows start at 10 here, one higher up than in the hydraulic report, so two fittings fill 10
    // and 11 and the totals take row 12.
    Arkusz(2);
    const QJsonObject s = Akustyczny();
    EXPECT_EQ(Tekst(s, "B3"), "Hala A");
    EXPECT_FALSE(s["cells"].toObject().contains("B7"));  // no air data in this report
    for (int i = 0; i < 2; ++i) {
        const QString w = QString::number(10 + i);
        EXPECT_EQ(Tekst(s, "B" + w), QStringLiteral("Kształtka %1").arg(i));
        // The eight octave values run from column C to J: k = 0 gives "1,5" in C and k = 7 gives
        // "8,5" in J.
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Tekst(s, Kolumna(3 + k) + w), QString::number(k + 1) + ",5");
    }
    // The offset of 2 skips the two totals of the hydraulic report, so C12 holds S2 and J12 holds
    // S9.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Tekst(s, Kolumna(3 + k) + "12"), QStringLiteral("S%1").arg(k + 2));
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(Obramowana(s, Kolumna(k) + "12")) << k;
    EXPECT_FALSE(Obramowana(s, "K12"));
}

TEST_F(DuctReport, AnEmptySheetPutsTheTotalsInTheFirstRow)
{
    // No fitting is filled in, so the totals move up to the first data row: 11 in this report, 10
    // in the acoustic one.
    const QJsonObject h = Hydrauliczny();
    EXPECT_EQ(Tekst(h, "O11"), "S0");
    EXPECT_TRUE(Obramowana(h, "A11"));
    const QJsonObject a = Akustyczny();
    EXPECT_EQ(Tekst(a, "C10"), "S2");
    EXPECT_EQ(Tekst(a, "J10"), "S9");
}

TEST_F(DuctReport, CaptionsFollowTheLanguageAndTheValuesStayTheSame)
{
    Arkusz(1);
    dane.Polski = true;
    const QJsonObject pl = Hydrauliczny();
    // Both reports go to the same path. The Polish one has already been read into its object, so
    // overwriting the file does no harm.
    dane.Polski = false;
    const QJsonObject en = Hydrauliczny();
    EXPECT_EQ(Tekst(pl, "A5"), "Inwestor:");
    EXPECT_EQ(Tekst(en, "A5"), "Investor:");
    EXPECT_NE(Tekst(pl, "A1"), Tekst(en, "A1"));
    EXPECT_EQ(Tekst(pl, "B11"), Tekst(en, "B11"));
    // One fitting takes row 11, which puts the totals in row 12 in either language.
    EXPECT_EQ(Tekst(pl, "O12"), Tekst(en, "O12"));
}

TEST_F(DuctReport, NamesAndAFolderThatTakesNoFile)
{
    const QDateTime chwila(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The flag chooses the prefix, false for dp and true for db. The day comes first, and the time
    // is written with hyphens.
    EXPECT_EQ(NazwaRaportuKanalow(false, chwila), "dp_calculations-05-03-2024 14-07-09.xlsx");
    EXPECT_EQ(NazwaRaportuKanalow(true, chwila), "db_calculations-05-03-2024 14-07-09.xlsx");
    QString blad;
    // The subfolder "brak" is never created, so the save has to return false and fill in the error
    // text.
    EXPECT_FALSE(ZapiszRaportHydraulicznyKanalow(folder.filePath("brak/dp.xlsx"), dane, &blad));
    EXPECT_FALSE(blad.isEmpty());
}

}  // namespace
