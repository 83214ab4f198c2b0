// The room simulation's reports built from fixture records: the spreadsheet
// read back with openpyxl (cells by mode, layers in SI and IP, English labels,
// picture places and sizes) and the PDF read back with pdftotext (units, layer
// lists, the floor and PID cells, charts, legend).
#include "simulation/report/fem_report.h"

#include "common/xlsx_reader.h"
#include "platform/workbook.h"
#include "reports/pdf_document.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace simulation;

namespace {

// A record as the window would gather it: a few field texts, the grid cells
// "r<row>h<column>", wall N with two layers, wall S with none, and pictures.
TDaneRaportuFEM Rekord(int tryb, bool polski = true, bool ip = false)
{
    TDaneRaportuFEM d;
    d.chwila = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    d.polski = polski;
    d.ip = ip;
    d.projekt = "Hala A";
    d.tryb = tryb;
    d.kraj = "POLAND";
    d.miasto = "WARSZAWA";
    d.dzienStartu = 2;
    d.miesiacStartu = 3;
    d.dzienKonca = 4;
    d.miesiacKonca = 5;
    d.polkula = "N";
    for (const char* n : {"Edit1", "Edit2", "Edit31", "Edit42", "Edit22", "Edit108", "Edit53"})
        d.pola.insert(n, QString::fromLatin1(n) + "t");
    d.pola.insert("Edit75", "7");
    d.pola.insert("Edit76", "15");
    d.siatkaProfilu.resize(19);
    for (int r = 1; r <= 18; ++r)
        for (int c = 0; c <= 24; ++c) d.siatkaProfilu[r] << QStringLiteral("r%1h%2").arg(r).arg(c);
    TWallData& n = d.walls[0];
    n.IsExternal = true;
    n.Layers[0] = {true, 1, 0.3, 0.8, 880, 1800, 0};
    n.Layers[1] = {false, 2, 0.05, 0.04, 1450, 40, 2e-11};
    d.walls[4].Layers[2] = {true, 3, 0.2, 1, 1000, 0, 0};  // a zero density adds nothing
    d.okno = QImage(1000, 600, QImage::Format_RGB32);
    d.okno.fill(Qt::gray);
    d.wykres = [](int, QSize rozmiar) {
        QImage o(rozmiar.isEmpty() ? QSize(400, 200) : rozmiar, QImage::Format_RGB32);
        o.fill(Qt::darkBlue);
        return o;
    };
    return d;
}

class RaportFEM : public ::testing::Test {
protected:
    QTemporaryDir katalog;
    QJsonObject Arkusz(const TDaneRaportuFEM& d)
    {
        const QString plik = katalog.filePath("r.xlsx");
        QString blad;
        EXPECT_TRUE(ZapiszRaportFEMXlsx(plik, d, &blad)) << blad.toStdString();
        return testhelpers::CzytajSkoroszyt(plik);
    }
    static QJsonValue Komorka(const QJsonObject& a, const QString& adres) { return a["cells"].toObject().value(adres); }
    static QString Tekst(const QJsonObject& a, const QString& adres) { return Komorka(a, adres).toArray()[1].toString(); }
    QString Pdf(const TDaneRaportuFEM& d)
    {
        const QString plik = katalog.filePath("r.pdf");
        {
            reports::TPdfDoc doc(plik, TytulRaportuFEMPdf(d.polski, "www.example.org"), QString());
            PiszRaportFEMPdf(doc, d);
            doc.Zakoncz(false);
        }
        QProcess p;
        p.start("pdftotext", {"-layout", plik, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(RaportFEM, SpreadsheetHeaderAndProfileByMode)
{
    // CONST: no climate, no period, "-" over the whole profile; before any run
    // the run cells hold the number 0.
    QJsonObject a = Arkusz(Rekord(0));
    EXPECT_EQ(Tekst(a, "G4"), "CONST");
    for (const char* k : {"E7", "I7"}) EXPECT_EQ(Tekst(a, k), "N/A") << k;
    for (const char* k : {"F8", "F9", "J8", "J9"}) EXPECT_EQ(Tekst(a, k), "-") << k;
    int kreski = 0;
    for (int w = 51; w <= 74; ++w)
        for (char k = 'B'; k <= 'N'; ++k) kreski += Tekst(a, QStringLiteral("%1%2").arg(k).arg(w)) == "-";
    EXPECT_EQ(kreski, 312);
    for (const char* k : {"A13", "B13", "I13", "B8"}) {
        const QJsonArray c = Komorka(a, k).toArray();
        EXPECT_NE(c[0].toString(), "str") << k;
        EXPECT_EQ(c[1].toDouble(-1), 0.0) << k;
    }
    EXPECT_EQ(Tekst(a, "B3"), "Hala A");
    EXPECT_EQ(Tekst(a, "B4"), "2026-03-04T05:06:07");
    EXPECT_EQ(Tekst(a, "C7"), "Edit1t");
    EXPECT_EQ(Tekst(a, "A84"), "Edit108t");
    EXPECT_EQ(Tekst(a, "J84"), "Edit53t");

    // PROFIL: hour 0's grid texts of rows 1, 2, 6..16; the solar day and month.
    a = Arkusz(Rekord(1));
    EXPECT_EQ(Tekst(a, "G4"), "PROFIL");
    const int wiersze[13] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int q = 0; q < 13; ++q)
        EXPECT_EQ(Tekst(a, QStringLiteral("%1%2").arg(QChar('B' + q)).arg(51)), QStringLiteral("r%1h1").arg(wiersze[q]));
    EXPECT_EQ(Tekst(a, "N74"), "r16h24");
    EXPECT_EQ(Tekst(a, "F8"), "15");
    EXPECT_EQ(Tekst(a, "J9"), "7");
    EXPECT_EQ(Tekst(a, "E7"), "N/A");

    // PROFIL+ KLIMAT: the period as numbers; with the supply from the profile
    // B..F are texts, else B..D, and "var" after them.
    for (const bool wgProfilu : {true, false}) {
        TDaneRaportuFEM d = Rekord(2);
        d.nawiewWgProfilu = wgProfilu;
        a = Arkusz(d);
        EXPECT_EQ(Tekst(a, "G4"), "PROFIL+ KLIMAT");
        EXPECT_EQ(Tekst(a, "E7"), "POLAND");
        EXPECT_EQ(Tekst(a, "I7"), "WARSZAWA");
        EXPECT_EQ(Komorka(a, "F8").toArray()[1].toDouble(), 2);
        EXPECT_EQ(Komorka(a, "J9").toArray()[1].toDouble(), 5);
        const int teksty = wgProfilu ? 5 : 3;
        for (int q = 0; q < 13; ++q) {
            const QString t = Tekst(a, QStringLiteral("%1%2").arg(QChar('B' + q)).arg(60));
            if (q < teksty) EXPECT_TRUE(t.startsWith('r')) << q;
            else EXPECT_EQ(t, "var") << q;
        }
    }
}

TEST_F(RaportFEM, SpreadsheetRunValuesWallsAndLayers)
{
    TDaneRaportuFEM d = Rekord(0);
    d.run.Tt = 86400;
    d.run.etaSat = 0.9;
    d.run.gOkien = {0.75, 0.5, 0, 0};
    d.pid = true;
    d.run.Kp = 5;
    d.run.histereza = 0.5;
    QJsonObject a = Arkusz(d);
    EXPECT_EQ(Komorka(a, "A13").toArray()[1].toDouble(), 86400);
    EXPECT_EQ(Komorka(a, "F22").toArray()[1].toDouble(), 0.9);
    EXPECT_EQ(Tekst(a, "G22"), "YES");
    EXPECT_EQ(Komorka(a, "H22").toArray()[1].toDouble(), 5);
    EXPECT_EQ(Komorka(a, "K22").toArray()[1].toDouble(), 0.5);
    EXPECT_EQ(Komorka(a, "I27").toArray()[1].toDouble(), 0.75);
    EXPECT_EQ(Tekst(a, "A24"), "PRZEGRODA N");
    EXPECT_TRUE(Tekst(a, "A25").endsWith("(N)"));
    EXPECT_EQ(Tekst(a, "J27"), "ZEWN");
    EXPECT_EQ(Tekst(a, "J31"), "WEWN");
    // SI layers: unrounded, decimal comma, each followed by "\".
    EXPECT_DOUBLE_EQ(Komorka(a, "E27").toArray()[1].toDouble(), 0.35);
    EXPECT_EQ(Tekst(a, "F27"), "1800\\40\\");
    EXPECT_EQ(Tekst(a, "G27"), "880\\1450\\");
    EXPECT_EQ(Tekst(a, "H27"), "2E-11\\");
    // An element without layers: thickness 0, no lists.
    EXPECT_EQ(Komorka(a, "E31").toArray()[1].toDouble(-1), 0);
    for (const char* k : {"F31", "G31", "H31"}) EXPECT_TRUE(Komorka(a, k).isUndefined()) << k;
    // The roof's zero density adds nothing; the floor's "-" cells.
    EXPECT_TRUE(Komorka(a, "F47").isUndefined());
    EXPECT_EQ(Tekst(a, "G47"), "1000\\");
    EXPECT_EQ(Tekst(a, "A43"), "Edit31t");
    for (const char* k : {"B43", "D43", "I43"}) EXPECT_EQ(Tekst(a, k), "-") << k;
    EXPECT_EQ(Tekst(a, "C43"), "Edit42t");

    // English, IP: labels, heads with the azimuth, types and converted layers.
    d = Rekord(0, false, true);
    d.azymuty[0] = "NE";
    a = Arkusz(d);
    EXPECT_EQ(Tekst(a, "A24"), "WALL NE");
    for (char k = 'A'; k <= 'I'; ++k) EXPECT_TRUE(Tekst(a, QStringLiteral("%1%2").arg(k).arg(25)).endsWith("(NE)")) << k;
    EXPECT_EQ(Tekst(a, "J27"), "EXT");
    EXPECT_EQ(Tekst(a, "J31"), "INT");
    EXPECT_EQ(Tekst(a, "F27"), "112,374\\2,4972\\");
    EXPECT_EQ(Tekst(a, "G27"), "0,210184392\\0,346326555\\");
    EXPECT_NEAR(Komorka(a, "E27").toArray()[1].toDouble(), 0.35 / 0.3048, 1e-9);
    EXPECT_EQ(Tekst(a, "B16"), "ma [kg]");
    EXPECT_EQ(Tekst(a, "H12"), "Vi [ft3]");
}

TEST_F(RaportFEM, SpreadsheetPicturesCoverTheirPlaces)
{
    const QJsonObject a = Arkusz(Rekord(0));
    const QJsonArray p = a["pictures"].toArray();
    ASSERT_EQ(p.size(), 8);
    // The window at A77, 780 pt wide with its aspect.
    const QJsonObject okno = p[0].toObject();
    EXPECT_EQ(okno["row"].toInt(), 77);
    EXPECT_EQ(okno["col"].toInt(), 1);
    EXPECT_NEAR(okno["cx"].toDouble(), 780 * 12700, 9525);
    EXPECT_NEAR(okno["cy"].toDouble() / okno["cx"].toDouble(), 0.6, 0.002);
    // Each chart over A..N of its 14 rows, exactly.
    const int wiersze[7] = {86, 102, 119, 135, 151, 167, 183};
    for (int i = 0; i < 7; ++i) {
        const QJsonObject w = p[i + 1].toObject();
        EXPECT_EQ(w["row"].toInt(), wiersze[i]);
        EXPECT_EQ(w["col"].toInt(), 1);
        EXPECT_EQ(w["cx"].toInt(), 14 * SzerokoscKolumnyPx() * 9525);
        EXPECT_EQ(w["cy"].toInt(), 14 * WysokoscWierszaPx() * 9525);
    }
}

TEST_F(RaportFEM, PastingAChartNeedsASheetAndKeepsOrStretchesItsAspect)
{
    const QImage obraz(100, 100, QImage::Format_RGB32);
    try {
        WklejWykresDoArkusza(obraz, 1, 14, true, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ExcelWorksheet nie jest zainicjalizowany.");
    }
    // Kept in proportion, a square picture lies centred in the wide range
    // with clear sides; stretched, it covers the whole range.
    const QSize zakres(14 * SzerokoscKolumnyPx(), 14 * WysokoscWierszaPx());
    QImage czerwony(100, 100, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    const QImage wpisany = ObrazNaZakres(czerwony, zakres, true);
    const QImage rozciagniety = ObrazNaZakres(czerwony, zakres, false);
    ASSERT_EQ(wpisany.size(), zakres);
    ASSERT_EQ(rozciagniety.size(), zakres);
    EXPECT_EQ(qAlpha(wpisany.pixel(2, zakres.height() / 2)), 0);
    EXPECT_EQ(wpisany.pixel(zakres.width() / 2, zakres.height() / 2), QColor(Qt::red).rgb());
    EXPECT_EQ(wpisany.pixel(zakres.width() / 2, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(rozciagniety.pixel(2, 2), QColor(Qt::red).rgb());
    platform::TSkoroszyt s("S");
    WklejWykresDoArkusza(czerwony, 3, 14, true, &s);
    const QString plik = katalog.filePath("p.xlsx");
    ASSERT_TRUE(s.Zapisz(plik));
    const QJsonArray p = testhelpers::CzytajSkoroszyt(plik)["pictures"].toArray();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].toObject()["row"].toInt(), 3);
    EXPECT_EQ(p[0].toObject()["cx"].toInt(), zakres.width() * 9525);
}

TEST_F(RaportFEM, PdfInEnglishAndIp)
{
    TDaneRaportuFEM d = Rekord(0, false, true);
    d.run.etaSat = 0.9;
    d.run.szerokosc = 52.2297;
    const QString t = Pdf(d);
    for (const char* s : {"Ti [F]", "Vi [ft3]", "Qh [BTU/h]", "ma [kg]", "112,374\\2,497\\", "0,21\\0,346\\", "0,35\\",
                          "1,148", "52,23", "Imperial (IP)", "Ventilation system simulation"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(s))) << s;
    // h_sat in percent; PID off gives "NO" and four "-".
    EXPECT_TRUE(t.contains(QRegularExpression(" 90 +NO +- +- +- +-"))) << t.toStdString();
    // The floor's window area, window U and transmittance are "-".
    EXPECT_TRUE(t.contains(QRegularExpression("FLOOR +Edit31t +- +Edit42t +- +0 .*- +INT"))) << t.toStdString();
    // CONST: no climate or period lines; every profile cell "-".
    EXPECT_FALSE(t.contains("Country:"));
    EXPECT_FALSE(t.contains("Calculation start"));
    for (int h = 0; h < 24; ++h)
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\b%1:00( +-){13}\\s").arg(h)))) << h;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(t.contains(TytulWykresuFEM(i, false))) << i;
    for (const char* s : {"Legend:", "Total simulation time", "Outdoor air relative humidity", "Wall type: external / internal",
                          "Supply PID controller (kP/Kd/Ki, Dt = hysteresis)", "Solar radiation transmittance"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(s))) << s;
}

TEST_F(RaportFEM, PdfModeLinesAndMissingCharts)
{
    TDaneRaportuFEM d = Rekord(1);
    const auto rysuj = d.wykres;
    d.wykres = [rysuj](int nr, QSize s) { return nr == 3 ? QImage() : rysuj(nr, s); };
    QString t = Pdf(d);
    EXPECT_TRUE(t.contains(QRegularExpression("Start obliczen \\(dzien/miesiac\\): +15 / 7")));
    EXPECT_FALSE(t.contains("Koniec obliczen"));
    EXPECT_FALSE(t.contains("Panstwo:"));
    EXPECT_FALSE(t.contains(TytulWykresuFEM(2, true)));  // Chart3 gave no picture
    EXPECT_TRUE(t.contains(TytulWykresuFEM(3, true)));
    EXPECT_TRUE(t.contains("Metryczny (SI)"));

    t = Pdf(Rekord(2));
    for (const char* s : {"Panstwo:", "POLAND", "WARSZAWA"}) EXPECT_TRUE(t.contains(s)) << s;
    EXPECT_TRUE(t.contains(QRegularExpression("Start obliczen \\(dzien/miesiac\\): +2 / 3")));
    EXPECT_TRUE(t.contains(QRegularExpression("Koniec obliczen \\(dzien/miesiac\\): *4 / 5")));
    EXPECT_TRUE(t.contains(QRegularExpression("\\b0:00 +r1h1 +r2h1 +r6h1( +var){10}")));
}

}  // namespace
