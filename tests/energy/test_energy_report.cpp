// The energy calculator's reports built from a small record of the window: the
// workbook read back with openpyxl, the PDF read back with pdftotext, and the
// monthly bar chart on a recording surface.
#include "energy/energy_report.h"

#include "reports/pdf_document.h"
#include "reports/recording_surface.h"
#include "common/pdf_text.h"
#include "common/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace energy;

namespace {

// A window in CAV with typed inputs, an open curve box, a ticked Monday and
// results in PLN; every month's use 10 kWh and total CO2 1.5 t.
TDaneRaportuKZE Dane()
{
    // Polski and IP are not set here, so they keep the record's defaults; the first workbook test
    // relies on these being Polish and SI.
    TDaneRaportuKZE d;
    d.Chwila = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    d.Projekt = "Hala A";
    d.Etap = "PW";
    d.Inwestor = "Firma B";
    d.Projektant = "Jan C";
    // Pressure is held in Pa and printed in hPa: 101300 / 100 gives the "1013" that both reports
    // are checked for.
    d.Cisnienie = 101300;
    d.Okno.ComboBox1 = "Warszawa";
    // Each listed field gets "v" and its own number, so a cell read back tells which field it came
    // from: "v380" in L13 can only be field 380.
    const int pola[] = {1, 30, 27, 28, 2, 22, 8, 23, 9, 13, 24, 380, 29, 14, 7, 12, 15, 25, 18, 21, 17, 20,
                        10, 11, 16, 26, 19, 370, 371, 372, 373};
    for (int n : pola) d.Okno.SetEditText(n, QStringLiteral("v%1").arg(n));
    // These three must follow the loop, which would otherwise overwrite them with v1, v2 and v8.
    // The 21 of field 2 returns in row 22 of the workbook.
    d.Okno.SetEditText(1, "1500,5");
    d.Okno.SetEditText(2, "21");
    d.Okno.SetEditText(8, "16");
    // The prefixes keep the two curve windows apart: g2 and c2 have the same field number, so a
    // report reading the wrong window fails the check.
    for (int k = 1; k <= 23; ++k) {
        d.Okno41.SetEditText(k, QStringLiteral("g%1").arg(k));
        d.Okno42.SetEditText(k, QStringLiteral("c%1").arg(k));
    }
    // Box 21 governs the heating curve and box 22 the cooling curve. One clear and one ticked lets
    // a single workbook cover both ways of printing a curve.
    d.Okno.SetCheckBox(21, false);
    d.Okno.SetCheckBox(22, true);
    // All seven days are cleared before Monday is ticked, so the schedule does not depend on the
    // record's defaults.
    for (int dz = 1; dz <= 7; ++dz) d.Okno.SetCheckBox(dz, false);
    d.Okno.SetCheckBox(1, true);
    // The first index is the day, counted from 1, and the second the hour, counted from 0.
    d.Okno.CheckListBox[1][0] = true;
    d.Okno.CheckListBox[1][5] = true;
    d.Okno.CheckListBox[2][5] = true;  // its day box is clear
    // Monday's airflows sit at an offset plus the hour: for hour 5, field 39 holds the supply and
    // field 207 the exhaust. In VAV they print as "1000/800".
    d.Okno.SetEditText(34 + 5, "1000");
    d.Okno.SetEditText(202 + 5, "800");
    // The currency comes from this label, and the reports build units from it, such as "PLN/kWh".
    d.Etykiety[123] = "PLN";
    // Labels hold text with a decimal comma; the workbook has to turn them into numbers, "1234,5"
    // into 1234.5.
    d.Etykiety[71] = "1234,5";
    d.Etykiety[79] = "0";
    d.Etykiety[196] = "3,25";
    d.Zrodla = {"Gaz ziemny", "Energia elektryczna", "Para", "Siec"};
    for (int m = 0; m < 12; ++m) {
        // Row r holds 10 + r in every month, so a sum taken from the wrong row shows a different
        // number.
        for (int r = 0; r < 8; ++r) d.Miesiace[r][m] = 10 + r;
        // CO2 is kept in tonnes and set after the loop so that 10 + r cannot replace it. The
        // heating row is printed in kg, hence 0.25 becomes 250.
        d.Miesiace[kCO2Razem][m] = 1.5;
        d.Miesiace[kCO2Grzania][m] = 0.25;
    }
    d.AdresWww = "www.vygraf.example";
    return d;
}

// The folder is deleted together with this object, so a report has to be read back while it is
// still in scope.
struct Katalog {
    QTemporaryDir tmp;
    QString Plik(const QString& n) const { return tmp.path() + "/" + n; }
};

// A cell is a pair of type name and value. For a missing cell the result is undefined, which reads
// as an empty string or as 0, so an expected empty or 0 needs a further check of presence or type.
QJsonValue Komorka(const QJsonObject& s, const QString& adres) { return s["cells"].toObject()[adres].toArray().at(1); }
bool Jest(const QJsonObject& s, const QString& adres) { return s["cells"].toObject().contains(adres); }

// Width of the first picture of the workbook's drawing [pt].
double SzerokoscObrazuPt(const QString& plik)
{
    // The width is read from the drawing's XML inside the workbook, which is a zip archive. It is
    // stored in EMU, 12700 to the point, so 670 pt stands there as 8509000.
    QProcess p;
    p.start("python3", {"-c",
                        "import re,sys,zipfile\n"
                        "z=zipfile.ZipFile(sys.argv[1])\n"
                        "x=z.read('xl/drawings/drawing1.xml').decode()\n"
                        "print(int(re.search(r'<a:ext cx=\"(\\d+)\"',x).group(1))/12700)",
                        plik});
    // EXPECT is used because ASSERT cannot return from a function with a result. If the script
    // fails, the output is empty, the width becomes 0 and the caller's check fails too.
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.readAllStandardOutput().trimmed().toDouble();
}

}  // namespace

TEST(EnergyWorkbook, CellsOfTheHeaderInputsCurvesScheduleAndResults)
{
    Katalog k;
    TDaneRaportuKZE d = Dane();
    // The picture is 400 pixels wide, so the 670 pt checked at the end has to come from the
    // report's scaling.
    d.ObrazOkna = QImage(400, 300, QImage::Format_RGB32);
    d.ObrazOkna.fill(Qt::gray);
    const QString plik = k.Plik(NazwaRaportuKZE("05-03-2024 14-07-00"));
    EXPECT_TRUE(plik.endsWith("/VY_GRAF_KZE_RAPORT-05-03-2024 14-07-00.xlsx"));
    QString blad;
    // Everything below reads this file, so a failed save ends the test here and shows the cause.
    ASSERT_TRUE(ZapiszRaportKZE(plik, d, &blad)) << blad.toStdString();
    const QJsonObject s = testhelpers::CzytajSkoroszyt(plik);
    const QJsonObject c = s["cells"].toObject();
    EXPECT_EQ(Komorka(s, "B3").toString(), "Hala A");
    // The type is checked, not the value: a date written as text would fail here.
    EXPECT_EQ(c["B4"].toArray().at(0).toString(), "datetime");
    EXPECT_EQ(Komorka(s, "B5").toString(), "Firma B");
    EXPECT_EQ(Komorka(s, "B6").toString(), "Jan C");
    EXPECT_EQ(Komorka(s, "B7").toString(), "1013");
    EXPECT_EQ(Komorka(s, "F7").toString(), "Warszawa");
    // Dane() chooses no radio button, so CAV is the record's default.
    EXPECT_EQ(Komorka(s, "G4").toString(), "CAV");
    // Inputs as typed.
    EXPECT_EQ(Komorka(s, "A13").toString(), "1500,5");
    EXPECT_EQ(Komorka(s, "L13").toString(), "v380");
    EXPECT_EQ(Komorka(s, "J16").toString(), "v20");
    EXPECT_EQ(Komorka(s, "E18").toString(), "PLN");
    EXPECT_EQ(Komorka(s, "J18").toString(), "v373");
    EXPECT_EQ(Komorka(s, "D19").toString(), "v26");
    // Heating curve box clear: its te of points 2..11 and ten times Edit2; the cooling curve's own points.
    EXPECT_EQ(Komorka(s, "B21").toString(), "g2");
    EXPECT_EQ(Komorka(s, "K21").toString(), "g11");
    for (const char* a : {"B22", "F22", "K22"}) EXPECT_EQ(Komorka(s, a).toString(), "21") << a;
    EXPECT_EQ(Komorka(s, "B25").toString(), "c14");
    EXPECT_EQ(Komorka(s, "K25").toString(), "c23");
    // Schedule: Monday 0:00 and 5:00 ticked; Tuesday's tick without its day box prints nothing.
    EXPECT_EQ(Komorka(s, "B28").toString(), "x");
    EXPECT_EQ(Komorka(s, "B33").toString(), "x");
    // An unticked hour may be a missing cell or an empty one; both pass.
    EXPECT_FALSE(Jest(s, "B29") && !Komorka(s, "B29").toString().isEmpty());
    EXPECT_FALSE(Jest(s, "C33") && !Komorka(s, "C33").toString().isEmpty());
    // Results: numbers from the labels; a label "0" is the number 0.
    EXPECT_EQ(Komorka(s, "B55").toString(), "PLN");
    EXPECT_DOUBLE_EQ(Komorka(s, "A56").toDouble(), 1234.5);
    EXPECT_EQ(c["B56"].toArray().at(0).toString(), "int");
    EXPECT_DOUBLE_EQ(Komorka(s, "B56").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Komorka(s, "E61").toDouble(), 3.25);
    // Monthly sums in SI: kWh, CO2 of heating in kg, total in t.
    EXPECT_DOUBLE_EQ(Komorka(s, "A101").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Komorka(s, "L105").toDouble(), 250);
    EXPECT_DOUBLE_EQ(Komorka(s, "C131").toDouble(), 1.5);
    // Units and sources; Polish: no "/year" cells.
    EXPECT_EQ(Komorka(s, "D160").toString(), "PLN/kWh");
    EXPECT_EQ(Komorka(s, "L138").toString(), "PLN/kWh");
    EXPECT_FALSE(Jest(s, "L143"));
    EXPECT_EQ(Komorka(s, "F162").toString(), "Gaz ziemny");
    EXPECT_EQ(Komorka(s, "F165").toString(), "Siec");
    // The window's picture at A80, 670 pt wide.
    const QJsonArray obrazy = s["pictures"].toArray();
    ASSERT_EQ(obrazy.size(), 1);
    EXPECT_EQ(obrazy[0].toObject()["row"].toInt(), 80);
    EXPECT_EQ(obrazy[0].toObject()["col"].toInt(), 1);
    EXPECT_NEAR(SzerokoscObrazuPt(plik), 670, 1);
}

TEST(EnergyWorkbook, LanguageUnitsAndVav)
{
    // Polish with SI is covered by the test above; these are the other three combinations. D160
    // follows the units alone, while L143 follows the language alone.
    const struct {
        bool polski, ip;
        const char* d160;
        const char* l143;  // nullptr: no cell
    } przypadki[] = {
        {true, true, "PLN/BTU/h", nullptr},
        {false, false, "PLN/kWh", "PLN/year"},
        {false, true, "PLN/BTU/h", "PLN/year"},
    };
    for (const auto& p : przypadki) {
        Katalog k;
        TDaneRaportuKZE d = Dane();
        d.Polski = p.polski;
        d.IP = p.ip;
        d.Okno.SetRadioButton(2);
        const QString plik = k.Plik("r.xlsx");
        // The error text is optional: a null pointer is passed here.
        ASSERT_TRUE(ZapiszRaportKZE(plik, d, nullptr));
        const QJsonObject s = testhelpers::CzytajSkoroszyt(plik);
        EXPECT_EQ(Komorka(s, "D160").toString(), p.d160);
        EXPECT_EQ(Jest(s, "L143"), p.l143 != nullptr);
        if (p.l143) {
            EXPECT_EQ(Komorka(s, "L143").toString(), p.l143);
        }
        EXPECT_EQ(Komorka(s, "G4").toString(), "VAV");
        EXPECT_EQ(Komorka(s, "B33").toString(), "1000/800");
        EXPECT_FALSE(Jest(s, "B29") && !Komorka(s, "B29").toString().isEmpty());
        if (p.ip) {
            // 10 kWh times 3412 is 34120. The CO2 figures use 2204.62 lb to the tonne: 1.5 t gives
            // 3306.93, and 0.25 t gives 551.155, rounded to 551.2.
            EXPECT_DOUBLE_EQ(Komorka(s, "A101").toDouble(), 34120);      // 10 kWh in BTU
            EXPECT_DOUBLE_EQ(Komorka(s, "A131").toDouble(), 3306.93);    // 1.5 t in lb
            EXPECT_DOUBLE_EQ(Komorka(s, "A105").toDouble(), 551.2);      // 0.25 t in lb, one decimal
        }
    }
}

TEST(EnergyWorkbook, AFolderThatTakesNoFileGivesTheCauseAndNoFile)
{
    Katalog k;
    // The subfolder "brak" was never created, so the file cannot be opened, and the writer must
    // not create the folder itself.
    const QString plik = k.Plik("brak/r.xlsx");
    QString blad;
    EXPECT_FALSE(ZapiszRaportKZE(plik, Dane(), &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_FALSE(QFile::exists(plik));
}

TEST(EnergyPdf, NamesAndTitle)
{
    // The 59 seconds are dropped, not rounded up to 14-08. The function returns the name without
    // its extension, unlike the workbook's name function.
    EXPECT_EQ(NazwaRaportuPdfKZE(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 59))) + ".pdf",
              "VY-GRAF_KZE_2024-03-05_14-07.pdf");
    EXPECT_EQ(TytulRaportuPdfKZE(false, "www.x"), "Ventilation system energy use and CO2 emission analysis  (www.x)");
}

TEST(EnergyPdf, DocumentReadBack)
{
    // Each case lists texts the PDF must contain and texts it must not. "1000/800" is barred in
    // CAV because the schedule prints "x" there, although the airflow fields are filled.
    const struct {
        bool polski, ip, cav;
        QStringList jest;
        QStringList brak;
    } przypadki[] = {
        {true, false, true,
         {"Projekt:", "Hala A", "Etap:", "PW", "Inwestor:", "Projektant:", "Rodzaj systemu:", "CAV", "1013 hPa",
          "Miasto:", "Warszawa", "Metryczny (SI)", "Vs [m3/h]", "Dps [Pa]", "Ch [PLN]", "g11", "0:00", "23:00", "GODZINA",
          "Eh(u) [kWh]", "mH2O [kg]", "Zrodlo energii grzewczej:", "Gaz ziemny", "WYKRES - ROCZNY PRZEBIEG ZUZYCIA ENERGII [kWh/mies.]",
          "MIESIAC", "Calkowita emisja CO2 [tony]", "Emisja CO2 - grzanie [kg]", "Legenda:", "Ch -", "PLN/kWh",
          "mw -", "Masa wykroplonej wody", "kg/rok"},
         {"1000/800"}},
        {false, true, false,
         {"Imperial (IP)", "Vs [CFM]", "Dps [in.wg]", "tsw [F]", "1000/800", "HOUR", "Eh(u) [kWh]", "mH2O [kg]",
          "Total CO2 emission [lb]", "3306,93", "34120", "Legend:", "Demand - heating [BTU]", "cur/yr"},
         {"Metric (SI)"}},
    };
    for (const auto& p : przypadki) {
        Katalog k;
        TDaneRaportuKZE d = Dane();
        d.Polski = p.polski;
        d.IP = p.ip;
        if (!p.cav) d.Okno.SetRadioButton(2);
        // A currency other than PLN in the second case shows that units such as "cur/yr" are built
        // from the label.
        d.Etykiety[123] = p.polski ? "PLN" : "cur";
        QImage pie(300, 190, QImage::Format_RGB32);
        pie.fill(Qt::white);
        // The third chart is a null image, so the report also has to get through a missing
        // picture.
        d.Wykresy = {pie, pie, QImage(), pie};
        const QString plik = k.Plik("r.pdf");
        {
            // The inner block destroys the document before the file is read back.
            reports::TPdfDoc doc(plik, TytulRaportuPdfKZE(p.polski, d.AdresWww), QString(), false);
            PiszRaportPdfKZE(doc, d);
            doc.Zakoncz(false);
        }
        const QString t = testhelpers::PdfNaTekst(plik);
        for (const QString& s : p.jest) EXPECT_TRUE(t.contains(s)) << s.toStdString();
        for (const QString& s : p.brak) EXPECT_FALSE(t.contains(s)) << s.toStdString();
    }
}

namespace {

// A PDF document that draws on a recording surface, so tests can examine rectangles, pictures and
// texts without reading a file.
struct Rejestr {
    // Declared before doc because the document's surface refers to it: it has to be built first
    // and destroyed last.
    UrzadzenieRejestrujace urzadzenie;
    std::unique_ptr<reports::TPdfDoc> doc;
    Rejestr()
    {
        doc = std::make_unique<reports::TPdfDoc>(std::make_unique<PowierzchniaRejestrujaca>(urzadzenie), QString(),
                                                 "T", QString());
    }
    // Fills of the bar colours: heating, cooling, humidification, fans.
    std::vector<ZapisanaWypelnienie> Slupki() const
    {
        std::vector<ZapisanaWypelnienie> w;
        // Fills are picked by exact colour and kept in drawing order. The legend squares have the
        // same colours, so they are returned along with the bars.
        for (const auto& f : urzadzenie.silnik.wypelnienia)
            if (f.kolor == QColor(255, 165, 10) || f.kolor == QColor(0, 0, 255) || f.kolor == QColor(0, 128, 0) ||
                f.kolor == QColor(128, 128, 128))
                w.push_back(f);
        return w;
    }
};

}  // namespace

TEST(EnergyPdf, BarChartDrawsNothingWithoutUseAndOnePixelForATinyMonth)
{
    {
        Rejestr r;
        TDaneRaportuKZE d = Dane();
        d.Miesiace = {};
        // An unchanged Y shows that the chart reserves no space on the page when there is nothing
        // to draw.
        const int y = r.doc->Y();
        RysujSlupkiMiesieczne21(*r.doc, d);
        EXPECT_EQ(r.doc->Y(), y);
        EXPECT_TRUE(r.Slupki().empty());
    }
    {
        Rejestr r;
        TDaneRaportuKZE d = Dane();
        d.Miesiace = {};
        d.Miesiace[kZuzycieGrzania][0] = 100000;
        // Against 100000 this month would be far less than a pixel high; it has to stay visible as
        // one pixel.
        d.Miesiace[kZuzycieGrzania][1] = 0.001;
        d.Miesiace[kZuzycieChlodzenia][2] = -5;  // counts as 0
        RysujSlupkiMiesieczne21(*r.doc, d);
        const auto slupki = r.Slupki();
        // Two bars and the four legend squares.
        ASSERT_EQ(slupki.size(), 6u);
        // The largest month sets the scale and takes the full 70 mm.
        EXPECT_EQ(slupki[0].prostokat.height(), r.doc->MmY(70));
        EXPECT_EQ(slupki[1].prostokat.height(), 1);
        // Both bars stand on the same base line, so the difference in height is all at the top.
        EXPECT_EQ(slupki[1].prostokat.bottom(), slupki[0].prostokat.bottom());
        // The width is a whole-number division with a floor of 2: 600 units left after the 14 mm
        // give 10, while 90 would give 1 and are raised to 2.
        EXPECT_EQ(slupki[0].prostokat.width(), std::max(2, (r.doc->SzerokoscUzytkowa() - r.doc->Mm(14)) / 60));
        EXPECT_GT(r.doc->Y(), slupki[0].prostokat.bottom());
    }
}

TEST(EnergyPdf, PiesWithAPictureAndTheBarTitleWithoutUse)
{
    Rejestr r;
    TDaneRaportuKZE d = Dane();
    d.Miesiace = {};
    QImage pie(300, 190, QImage::Format_RGB32);
    pie.fill(Qt::white);
    // The missing picture is the second one here, so three pictures have to be recorded.
    d.Wykresy = {pie, QImage(), pie, pie};
    PiszRaportPdfKZE(*r.doc, d);
    EXPECT_EQ(r.urzadzenie.silnik.obrazy.size(), 3u);
    EXPECT_TRUE(r.Slupki().empty());
    bool tytul = false;
    // The heading has to appear even with no bars below it; it may be any of the recorded texts,
    // so all are searched.
    for (const auto& t : r.urzadzenie.silnik.teksty) tytul = tytul || t.tekst.contains("ROCZNY PRZEBIEG");
    EXPECT_TRUE(tytul);
}

// The schedule cell both reports print: "x" for a ticked hour of a ticked day in CAV, the
// supply and exhaust airflows in VAV, and nothing for an unticked hour or a day whose box
// is clear (its hours ticked or not).
TEST(EnergyPdf, ScheduleCellsOfTheTickedDaysAndHours)
{
    TDaneRaportuKZE d = Dane();  // CAV; Monday ticked at 0:00 and 5:00, Tuesday's hour 5 with its box clear
    const struct {
        bool vav;
        int dzien, godzina;
        const char* komorka;
    } przypadki[] = {
        {false, 1, 0, "x"}, {false, 1, 5, "x"}, {false, 1, 1, ""}, {false, 2, 5, ""},
        {true, 1, 5, "1000/800"}, {true, 1, 1, ""}, {true, 2, 5, ""},
    };
    for (const auto& p : przypadki) {
        // The record is shared by all cases and never set back to CAV, so the CAV rows have to
        // stay ahead of the VAV rows in the table.
        if (p.vav) d.Okno.SetRadioButton(2);
        EXPECT_EQ(KomorkaHarmonogramu21(d, p.dzien, p.godzina), QLatin1String(p.komorka))
            << p.vav << " " << p.dzien << " " << p.godzina;
    }
}
