// The PDF report writer: its geometry at 600 dpi, what it draws (recorded on
// a test surface), the real files read back with pdftotext, its failures, and
// the export helpers around it.
#include "common/pdf_text.h"
#include "recording_surface.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

using namespace reports;

namespace {

// Checks the PDF writer at two depths. The geometry and drawing tests hand it a recording surface
// and compare the fills, texts and pictures left there, with their positions and pages. The file
// tests let it write real PDFs into a temporary folder and look at the text read back or at what
// is left on disk. The text filter, the pause and the document opener are global hooks, so a test
// that replaces one puts it back.
const QColor kZebra(232, 238, 244);
const QColor kGlowa(45, 90, 138);

// The recorder is declared before the document, so it is built first and destroyed last, and what
// was drawn can be read through s() while the document lives.
struct Rejestr {
    UrzadzenieRejestrujace urzadzenie;
    std::unique_ptr<TPdfDoc> doc;
    explicit Rejestr(const QString& podtytul = {})
    {
        doc = std::make_unique<TPdfDoc>(std::make_unique<PowierzchniaRejestrujaca>(urzadzenie), QString(),
                                        QStringLiteral("Tytul"), podtytul);
    }
    SilnikRejestrujacy& s() { return urzadzenie.silnik; }
    std::vector<ZapisanaWypelnienie> Fill(const QColor& k)
    {
        std::vector<ZapisanaWypelnienie> w;
        for (const auto& f : s().wypelnienia)
            if (f.kolor == k) w.push_back(f);
        return w;
    }
    // Compares whole strings, so a text drawn in pieces or changed by the filter is not found.
    bool Narysowano(const QString& t)
    {
        for (const auto& z : s().teksty)
            if (z.tekst == t) return true;
        return false;
    }
};

using testhelpers::PdfNaTekst;

TEST(PdfWriterGeometry, MarginsMillimetresAndEqualColumnsEndAtTheRightMargin)
{
    Rejestr r;
    TPdfDoc& d = *r.doc;
    EXPECT_EQ(d.DpiX(), 600);
    EXPECT_EQ(d.DpiY(), 600);
    EXPECT_EQ(d.Lewy(), 288);
    EXPECT_EQ(d.Gora(), 288);
    EXPECT_EQ(d.Mm(25.4), 600);
    EXPECT_EQ(d.MmY(5), 118);
    EXPECT_EQ(d.Mm(0.0423333333333333), 1);  // 1.0 exactly → 1
    EXPECT_EQ(d.SzerokoscUzytkowa(), 4960 - 2 * 288);

    d.TabelaStart({"a", "b", "c"});
    // Each edge is rounded from the full width of 4384, not added up from rounded columns: 4384 *
    // 2 / 3 = 2922.67 gives 2923, where twice 1461 would give 2922. The last edge then falls
    // exactly on the margin.
    const std::vector<int> rowne{288, 288 + 1461, 288 + 2923, 288 + 4384};
    EXPECT_EQ(d.KrawedzieTabeli(), rowne);
    d.TabelaKoniec();
    // Relative widths 1:3, a third column without a width, still ending at the margin.
    d.TabelaStart({"a", "b", "c"}, {1, 3});
    const auto& k = d.KrawedzieTabeli();
    // The widths add up to 4, so the first column takes 4384 / 4 = 1096. The second takes the
    // rest, and the third has no width left, which puts both its edges on the same spot.
    EXPECT_EQ(k[1], 288 + 1096);
    EXPECT_EQ(k[2], 288 + 4384);
    EXPECT_EQ(k[3], 288 + 4384);
}

TEST(PdfWriterGeometry, MulDivRoundsToNearestWithAWideProduct)
{
    EXPECT_EQ(MulDiv(600, 12, 25), 288);
    EXPECT_EQ(MulDiv(600, 1, 96), 6);        // 6.25
    EXPECT_EQ(MulDiv(5, 1, 2), 3);           // halves away from zero
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    // The product, 6000000000, does not fit in 32 bits, so it has to be formed in a wider type
    // before the division.
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(PdfWriterDrawing, SubtitleLowersTheFirstLineAndTinyBitmapsAreSkipped)
{
    Rejestr bez, z(QStringLiteral("Podtytul"));
    // The two documents differ only in the subtitle, so the gap between their first lines is its
    // height alone, 118 dots.
    EXPECT_EQ(z.doc->Y() - bez.doc->Y(), bez.doc->MmY(5));
    EXPECT_TRUE(z.Narysowano("Podtytul"));
    EXPECT_TRUE(z.Narysowano("VY-GRAF"));

    const int y = bez.doc->Y();
    QImage waski(1, 50, QImage::Format_ARGB32), niski(50, 1, QImage::Format_ARGB32), pusty;
    bez.doc->Obraz(waski);
    bez.doc->Obraz(niski);
    bez.doc->Obraz(pusty);
    EXPECT_EQ(bez.doc->Y(), y);
    EXPECT_TRUE(bez.s().obrazy.empty());
}

TEST(PdfWriterDrawing, TallPictureMovesToANewPageOnlyWhenThePageIsUsed)
{
    QImage wysoki(100, 2000, QImage::Format_ARGB32);
    wysoki.fill(Qt::red);
    {
        Rejestr r;  // fresh page: scaled to the room left
        const int pokoj = r.doc->DolYStrony() - r.doc->Y();
        r.doc->Obraz(wysoki);
        ASSERT_EQ(r.s().obrazy.size(), 1u);
        EXPECT_EQ(r.s().obrazy[0].strona, 1);
        EXPECT_EQ(r.s().obrazy[0].prostokat.height(), pokoj);
        // The width follows the height at the bitmap's 100 to 2000 ratio, so a height of 6000 dots
        // would give a width of 300.
        EXPECT_EQ(r.s().obrazy[0].prostokat.width(), MulDiv(100, pokoj, 2000));
        EXPECT_EQ(wysoki.format(), QImage::Format_RGB888);  // the caller's bitmap turned to 24 bits
    }
    {
        Rejestr r;
        for (int i = 0; i < 5; ++i) r.doc->Tekst(QStringLiteral("linia"));
        // Guards the setup: the five lines must reach more than 20 mm (472 dots) below the top
        // margin, so that the page is plainly in use.
        ASSERT_GT(r.doc->Y(), r.doc->Gora() + r.doc->MmY(20));
        r.doc->Obraz(wysoki);
        ASSERT_EQ(r.s().obrazy.size(), 1u);
        EXPECT_EQ(r.s().obrazy[0].strona, 2);
        EXPECT_EQ(r.doc->Strona(), 2);
    }
}

TEST(PdfWriterDrawing, ZebraOnEvenRowsOfEachTableAndNoHeadRowForEmptyHeads)
{
    Rejestr r;
    TPdfDoc& d = *r.doc;
    d.TabelaStart({"A", "B"}, {}, 8, true);
    std::vector<int> gory;
    for (int i = 1; i <= 6; ++i) {
        // Y before the row is the row's top edge. Row i is stored at index i - 1, so the shaded
        // rows 2, 4 and 6 are found at 1, 3 and 5.
        gory.push_back(d.Y());
        d.TabelaWiersz({QString::number(i), "x"});
    }
    d.TabelaKoniec();
    auto zebra = r.Fill(kZebra);
    ASSERT_EQ(zebra.size(), 3u);
    EXPECT_EQ(zebra[0].prostokat.top(), gory[1]);
    EXPECT_EQ(zebra[1].prostokat.top(), gory[3]);
    EXPECT_EQ(zebra[2].prostokat.top(), gory[5]);
    EXPECT_EQ(zebra[0].prostokat.left(), d.Lewy());
    // QRect::right() is left + width - 1, hence the -1: the band covers the full usable width.
    EXPECT_EQ(zebra[0].prostokat.right(), d.Lewy() + d.SzerokoscUzytkowa() - 1);
    EXPECT_EQ(r.Fill(kGlowa).size(), 1u);

    // A new table counts from 1 again; empty heads draw no head row.
    d.TabelaStart({"", ""}, {}, 8, true);
    // One cell for two columns: a short row is accepted and still counts towards the shading.
    d.TabelaWiersz({"1"});
    const int y2 = d.Y();
    d.TabelaWiersz({"2"});
    // The recorder keeps the first table's fills, so the new band makes 3 + 1 = 4.
    EXPECT_EQ(r.Fill(kZebra).size(), 4u);
    EXPECT_EQ(r.Fill(kZebra).back().prostokat.top(), y2);
    EXPECT_EQ(r.Fill(kGlowa).size(), 1u);
    // Surplus cells are not drawn.
    d.TabelaWiersz({"p", "q", "NADMIAR"});
    EXPECT_FALSE(r.Narysowano("NADMIAR"));
    EXPECT_TRUE(r.Narysowano("q"));
}

TEST(PdfWriterDrawing, RowsBreakThePageAndRepeatTheHeadRow)
{
    Rejestr r;
    TPdfDoc& d = *r.doc;
    d.TabelaStart({"Glowa1", "Glowa2"});
    for (int i = 0; i < 150; ++i) d.TabelaWiersz({QString::number(i), "v"});
    ASSERT_GE(d.Strona(), 3);
    int glowy = 0;
    for (const auto& t : r.s().teksty) glowy += t.tekst == "Glowa1";
    // The head is drawn once on each page, the first included, so its count equals the current
    // page number.
    EXPECT_EQ(glowy, d.Strona());
    // 7015 dots are 297 mm at 600 dpi; less the 288 margin, no text may be placed below 6727.
    for (const auto& t : r.s().teksty) EXPECT_LE(t.punkt.y(), 7015 - 288) << t.tekst.toStdString();
    // The same break with empty heads draws no head row on any page.
    Rejestr bez;
    bez.doc->TabelaStart({"", ""});
    for (int i = 0; i < 150; ++i) bez.doc->TabelaWiersz({QString::number(i)});
    EXPECT_TRUE(bez.Fill(kGlowa).empty());
}

TEST(PdfWriterDrawing, FilterChangesEverythingButTheValuesOfLabelRows)
{
    FiltrTekstuPdf = [](const QString& s) { return s.toUpper(); };
    Rejestr r;
    r.doc->Tekst(QStringLiteral("linia"));
    r.doc->TekstWiersz(QStringLiteral("etykieta"), QStringLiteral("wartosc"));
    r.doc->TabelaStart({"glowa"});
    r.doc->TabelaWiersz({"komorka"});
    // Reset before the checks, since the hook is global and would change the texts of later tests.
    FiltrTekstuPdf = nullptr;
    for (const char* t : {"LINIA", "ETYKIETA", "wartosc", "GLOWA", "KOMORKA"}) EXPECT_TRUE(r.Narysowano(t)) << t;
    for (const char* t : {"linia", "etykieta", "WARTOSC", "glowa", "komorka"}) EXPECT_FALSE(r.Narysowano(t)) << t;
}

TEST(PdfFile, ReadBackEveryPageCarriesHeaderAndFooter)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("raport.pdf");
    {
        TPdfDoc d(plik, QStringLiteral("Raport testowy"), QStringLiteral("Podtytul raportu"));
        d.Tekst(QStringLiteral("Pierwsza linia"), 10, true);
        d.TekstWiersz(QStringLiteral("Projekt:"), QStringLiteral("Hala A"));
        d.TabelaStart({"Kol1", "Kol2", "Kol3"}, {}, 8, true);
        for (int i = 1; i <= 150; ++i) d.TabelaWiersz({QStringLiteral("w%1").arg(i), "b", "c"});
        d.TabelaWiersz({"ostatni", "b", "c", "NADMIAROWA"});
        d.TabelaKoniec();
        QImage obraz(400, 300, QImage::Format_ARGB32);
        obraz.fill(Qt::darkCyan);
        d.Obraz(obraz, 120);
        // With both flags false the legend comes out in English with gr/lb and Btu/h, as the last
        // checks expect.
        DodajLegendePdf(d, false, false);
        d.Zakoncz(false);
        d.Zakoncz(false);  // a second close does nothing
    }
    const QString tekst = PdfNaTekst(plik);
    // pdftotext ends each page with a form feed, so the piece after the last one is empty and is
    // dropped.
    const QStringList strony = tekst.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(strony.size(), 4);
    for (int i = 0; i < strony.size(); ++i) {
        const QString& s = strony[i];
        EXPECT_TRUE(s.contains("Raport testowy")) << i;
        EXPECT_TRUE(s.contains("Podtytul raportu")) << i;
        EXPECT_GE(s.count("VY-GRAF"), 2) << i;  // brand mark and footer
        EXPECT_TRUE(s.contains(AdresWwwRaportow())) << i;
        // The page number has to close the page's text. The whitespace asked for in front keeps 12
        // from passing for 2.
        EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("\\s%1\\s*$").arg(i + 1)))) << i;
        // Later pages may hold only the picture and the legend, so the head is asked for on the
        // first three.
        if (i < 3) { EXPECT_TRUE(s.contains("Kol1")) << i; }
    }
    EXPECT_TRUE(tekst.contains("ostatni"));
    EXPECT_FALSE(tekst.contains("NADMIAROWA"));
    EXPECT_TRUE(tekst.contains("Legend:"));
    EXPECT_TRUE(tekst.contains("Dry bulb temperature"));
    EXPECT_TRUE(tekst.contains("gr/lb"));
    EXPECT_TRUE(tekst.contains("Btu/h"));
    EXPECT_FALSE(tekst.contains("kJ/kg"));
}

TEST(PdfFile, UnwritableOutputGivesTheMessageAndAnAbortedJobNoFile)
{
    QTemporaryDir dir;
    const QString zly = dir.filePath("brak/folderu/raport.pdf");
    try {
        TPdfDoc d(zly, "T", "");
        FAIL() << "no exception";
    } catch (const EBladPdf& e) {
        EXPECT_EQ(e.Tekst(), QStringLiteral("Nie mozna utworzyc pliku PDF (czy nie jest otwarty w przegladarce?) / "
                                            "Cannot create the PDF file (is it open in a viewer?)."));
    }
    EXPECT_FALSE(QFile::exists(zly));

    const QString porzucony = dir.filePath("porzucony.pdf");
    {
        TPdfDoc d(porzucony, "T", "");
        d.Tekst("x");
    }
    EXPECT_FALSE(QFile::exists(porzucony));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(PdfFile, WaitForTheFileThenOpenIt)
{
    int pauzy = 0;
    auto pauza = PauzaPlikuPdf;
    auto otworz = OtworzDokument;
    // Counts instead of sleeping; 250 real pauses of 100 ms would take 25 seconds.
    PauzaPlikuPdf = [&](int ms) {
        EXPECT_EQ(ms, 100);
        ++pauzy;
    };
    QStringList otwarte;
    OtworzDokument = [&](const QString& p) { otwarte << p; };

    QTemporaryDir dir;
    const QString pusty = dir.filePath("pusty.pdf");
    // The temporary QFile creates the file and closes it at the end of the statement, leaving 0
    // bytes, so the wait runs through all its 250 pauses and gives up.
    QFile(pusty).open(QIODevice::WriteOnly);
    EXPECT_FALSE(CzekajNaPlikPdf(pusty));
    EXPECT_EQ(pauzy, 250);

    pauzy = 0;
    const QString plik = dir.filePath("gotowy.pdf");
    {
        TPdfDoc d(plik, "T", "");
        d.Zakoncz(true);
    }
    EXPECT_EQ(pauzy, 3);  // four equal sizes, three pauses between them
    EXPECT_EQ(otwarte, QStringList{plik});
    PauzaPlikuPdf = pauza;
    OtworzDokument = otworz;
}

}  // namespace
