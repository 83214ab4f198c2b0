// The chart-style snapshot: its 30 lines with byte-order mark and CR LF, the
// values taken from the chart settings (colours resolved to #RRGGBB), the
// string escaping, and the file beside the program.
#include "chart/chart_settings.h"
#include "chart/chart_style_snapshot.h"
#include "chart/theme.h"
#include "chart/chart_style_file.h"

#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the JSON text of the chart style line by line. Each test fills the global chart settings
// and main-window state, takes the snapshot, turns it into text and, through this helper, compares
// lines by their zero-based index. The helper also requires the byte-order mark and the closing
// brace with CR LF. Both globals outlive a test, so the fixture resets them first.
QStringList Linie(const QByteArray& tekst)
{
    EXPECT_TRUE(tekst.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(tekst.endsWith("}\r\n"));
    // The three bytes skipped are the byte-order mark. Splitting at a closing separator leaves one
    // empty string at the end, which would otherwise count as a 31st line.
    QStringList l = QString::fromUtf8(tekst.mid(3)).split(QStringLiteral("\r\n"));
    l.removeLast();  // after the last CR LF
    return l;
}

class ChartStyle : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
    }
};

TEST_F(ChartStyle, ThirtyLinesFromTheChartSettings)
{
    UstawieniaWykresu.UpDown4.Position = 1;
    // Blue sits in the high byte here, so 0x800000 has to come out as #000080, with the bytes in
    // reverse order.
    UstawieniaWykresu.ColorBox4 = 0x800000;  // clNavy
    UstawieniaWykresu.ColorBox5 = 0x000080;  // clMaroon
    UstawieniaWykresu.UpDown11.Position = 3;
    UstawieniaWykresu.UpDown12.Position = 1;
    UstawieniaWykresu.Edit2 = "12";
    // The pressure is set in hPa but written in Pa: 1013 becomes 101300.
    StanOknaGlownego.CisnienieHPa = 1013;
    StanOknaGlownego.ComboBox1 = -1;
    const QStringList l = Linie(TekstStyluWykresuJson(StylWykresuZUstawien()));
    // The size is asserted, not just expected, because the checks below index up to 29.
    ASSERT_EQ(l.size(), 30);
    EXPECT_EQ(l[0], "{");
    EXPECT_EQ(l[1], "  \"format\": \"vy-graf/wykres/1\",");
    EXPECT_EQ(l[3], "  \"uklad\": \"mollier\",");
    EXPECT_EQ(l[5], "  \"cisnienie\": 101300,");
    EXPECT_EQ(l[7], "  \"os\": { \"tMin\": -30, \"tMax\": 40, \"xMax\": 35 },");
    EXPECT_EQ(l[9], "    \"rh\":        { \"widoczna\": true, \"kolor\": \"#FF0000\", \"grubosc\": 1 },");
    EXPECT_EQ(l[13], "    \"punkt\":     { \"kolor\": \"#000080\", \"grubosc\": 3 },");
    EXPECT_EQ(l[14], "    \"przemiana\": { \"kolor\": \"#800000\", \"grubosc\": 4 },");
    EXPECT_EQ(l[15], "    \"epsylon\":   { \"kolor\": \"#800080\", \"grubosc\": 2 }");
    EXPECT_EQ(l[21], "    \"polozenie\": \"D\",");
    EXPECT_EQ(l[23], "    \"wysokoscCzcionki\": \"12\",");
    EXPECT_EQ(l[24], "    \"pokaz\": { \"dbt\": false, \"x\": false, \"rh\": false, \"h\": false, \"ro\": false }");
    EXPECT_EQ(l[26], "  \"mapaKlimatu\": { \"widoczna\": true, \"krokT\": 1.5, \"krokX\": 0.5, \"liczby\": true },");
    EXPECT_EQ(l[27], "  \"poleKomfortu\": -1,");
    EXPECT_EQ(l[29], "}");

    UstawieniaWykresu.RadioButton1 = false;
    UstawieniaWykresu.RadioButton3 = true;
    StanOknaGlownego.ComboBox2 = 1;
    EXPECT_EQ(Linie(TekstStyluWykresuJson(StylWykresuZUstawien()))[21], "    \"polozenie\": \"G\",");
    EXPECT_EQ(Linie(TekstStyluWykresuJson(StylWykresuZUstawien()))[3], "  \"uklad\": \"carrier\",");
}

TEST_F(ChartStyle, StringsAreEscapedOnlyWhereJsonNeedsIt)
{
    StanOknaGlownego.ComboBox4 = QString::fromUtf8("Kraj \"A\\B\" Łódź");
    StanOknaGlownego.ComboBox5 = QString("a\tb");
    const QStringList l = Linie(TekstStyluWykresuJson(StylWykresuZUstawien()));
    EXPECT_EQ(l[28], QString::fromUtf8("  \"klimat\": { \"region\": \"\", \"kraj\": \"Kraj \\\"A\\\\B\\\" Łódź\", \"miasto\": \"a\\u0009b\" }"));
}

TEST_F(ChartStyle, WrittenBesideTheProgram)
{
    QTemporaryDir katalog;
    // The environment belongs to the whole process, so the old value is put back at the end. An
    // empty result also stands for an unset variable, which is why that case ends in qunsetenv.
    const QByteArray poprzedni = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", katalog.path().toUtf8());
    const QString plik = ZapiszStylWykresuJson();
    EXPECT_EQ(plik, katalog.filePath("vy-graf-wykres.json"));
    // Opened without text mode, so the CR LF pairs are compared byte for byte.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TekstStyluWykresuJson(StylWykresuZUstawien()));
    if (poprzedni.isEmpty()) qunsetenv("VYGRAF_DATA");
    else qputenv("VYGRAF_DATA", poprzedni);
}

}  // namespace
