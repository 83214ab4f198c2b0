// The variant bank written as a comparison workbook and read back.
#include "analysis_fixture.h"

#include "analysis/variants.h"
#include "platform/workbook.h"
#include "reports/pdf_document.h"

#include "common/xlsx_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace analysis;

namespace {

using testhelpers::CzytajSkoroszyt;

// Swaps two global hooks so that an export needs no spreadsheet program: one answers which
// application would open the file, the other records the path instead of opening it. The recorded
// paths also serve as the list of files to delete afterwards.
class VariantWorkbookTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
        // The originals must be copied before the lambdas overwrite them, since TearDown has no
        // other source for them.
        zapamietanaAplikacja = platform::DomyslnaAplikacja;
        zapamietaneOtwieranie = reports::OtworzDokument;
        platform::DomyslnaAplikacja = [this](const QString&) { return aplikacja; };
        reports::OtworzDokument = [this](const QString& plik) { otwarte << plik; };
    }
    void TearDown() override
    {
        // Both lambdas capture this fixture, so they must not outlive it.
        platform::DomyslnaAplikacja = zapamietanaAplikacja;
        reports::OtworzDokument = zapamietaneOtwieranie;
        // Files are removed only now because the tests read the workbook back after the export.
        for (const QString& p : otwarte)
            QFile::remove(p);
        AnalysisTest::TearDown();
    }

    // Any non-empty name counts as an installed application; a test clears it to simulate none.
    QString aplikacja = QStringLiteral("calc.desktop");
    QStringList otwarte;
    std::function<QString(const QString&)> zapamietanaAplikacja;
    std::function<void(const QString&)> zapamietaneOtwieranie;
};

TEST_F(VariantWorkbookTest, CellsReadBack)
{
    // Code 2 means fewer than two variants: it comes back for an empty bank and again after the
    // first variant is added.
    EXPECT_EQ(EksportujPorownanieDoExcela(), 2);
    // A name that looks like a formula checks that the text is written literally. Labels and
    // values are parallel lists split by "|".
    DodajWariant(QStringLiteral("=1+1"), QStringLiteral("OA-CC (OA->CC)|CC-RA (CC->RA)"), QStringLiteral("-12,5|4"),
                 QStringLiteral("-9|4"));
    EXPECT_EQ(EksportujPorownanieDoExcela(), 2);
    EXPECT_TRUE(otwarte.isEmpty());
    // The first label differs from variant one only in letter case, so both must share a row; the
    // second label is new.
    DodajWariant(QStringLiteral("B"), QStringLiteral("oa-cc (oa->cc)|OA-HC (OA->HC)"), QStringLiteral("-3|2"),
                 QStringLiteral("-3|2"));
    // Slots count from 1. The five fields fill rows 5 to 9, from 5000 in C5 to 0,88 in C9; slot 1
    // has no parameters and shows "-" there.
    BuforWariantow.Sloty[2].Parametry = QStringLiteral("5000|24|42|9|0,88");
    BuforWariantow.Sloty[2].Wt = QStringLiteral("-1,5|0");

    QString plik;
    // The remaining checks need the file, so a failed export stops the test here.
    ASSERT_EQ(EksportujPorownanieDoExcela(&plik), 0);
    ASSERT_EQ(otwarte, QStringList{plik});
    const QJsonObject s = CzytajSkoroszyt(plik);
    EXPECT_EQ(s[QStringLiteral("sheet")].toString(), QStringLiteral("VY-GRAF"));
    const QJsonObject c = s[QStringLiteral("cells")].toObject();
    // A cell reads back as type and text. Requiring "str" for every cell shows that =1+1 did not
    // become a formula and that numbers keep their decimal comma.
    const auto komorka = [&](const char* adres) {
        const QJsonArray v = c[QString::fromLatin1(adres)].toArray();
        EXPECT_EQ(v[0].toString(), QStringLiteral("str")) << adres;
        return v[1].toString();
    };
    // Rows take the first variant's labels, then the second's new ones, giving three rows per
    // block: headings at 10, 14, 18 and 22, totals from 26. A section absent from a variant shows
    // "-", but a total without data shows 0, as in B29. Totals keep their sign: -12,5 is cooling
    // and 4 is heating.
    const std::pair<const char*, const char*> oczekiwane[] = {
        {"A1", "VY-GRAF - system comparison"}, {"A3", "Parameter"}, {"B3", "=1+1"}, {"C3", "B"},
        {"A4", "SYSTEM PARAMETERS"}, {"A5", "Supply airflow [m3/h]"}, {"B5", "-"}, {"C5", "5000"}, {"A9", "SHR"},
        {"C9", "0,88"}, {"A10", "LOADS - total heat Qt [kW]"}, {"A11", "OA-CC (OA->CC)"}, {"B11", "-12,5"},
        {"C11", "-3"}, {"A12", "CC-RA (CC->RA)"}, {"C12", "-"}, {"A13", "OA-HC (OA->HC)"}, {"B13", "-"},
        {"C13", "2"}, {"A14", "sensible heat Qs [kW]"}, {"A18", "latent heat Ql [kW]"}, {"B19", "-"},
        {"A22", "moisture Wt [kg/h]"}, {"C23", "-1,5"}, {"A26", "TOTALS"}, {"A27", "Total cooling [kW]"},
        {"B27", "-12,5"}, {"C27", "-3"}, {"A28", "Total heating [kW]"}, {"B28", "4"}, {"C28", "2"},
        {"A29", "Total moisture [kg/h]"}, {"B29", "0"}, {"C29", "-1,5"}};
    for (const auto& [adres, tekst] : oczekiwane)
        EXPECT_EQ(komorka(adres), QString::fromUtf8(tekst)) << adres;
    EXPECT_TRUE(s[QStringLiteral("merged")].toArray().contains(QStringLiteral("A1:C1")));
    // A font entry holds a flag, a size and a colour. Only the end of the colour is compared, so a
    // prefix before the six digits does not matter.
    const QJsonObject f = s[QStringLiteral("fonts")].toObject();
    EXPECT_EQ(f[QStringLiteral("A1")].toArray().at(0).toBool(), true);
    EXPECT_EQ(f[QStringLiteral("A1")].toArray().at(1).toDouble(), 15);
    EXPECT_TRUE(f[QStringLiteral("B3")].toArray().at(2).toString().endsWith(QStringLiteral("6EA5C8")));
    EXPECT_TRUE(f[QStringLiteral("A4")].toArray().at(2).toString().endsWith(QStringLiteral("B5D5E8")));
    // The borders run from the heading row to the last total, and the title above stays outside.
    const QJsonArray ramki = s[QStringLiteral("bordered")].toArray();
    EXPECT_TRUE(ramki.contains(QStringLiteral("A3")) && ramki.contains(QStringLiteral("C29")));
    EXPECT_FALSE(ramki.contains(QStringLiteral("A1")));
}

TEST_F(VariantWorkbookTest, NoSpreadsheetApplicationFallsBackToText)
{
    // The hook now returns an empty name, which the export takes as no application.
    aplikacja.clear();
    DodajWariant(QStringLiteral("a"), QStringLiteral("OA-CC (OA->CC)"), QStringLiteral("-3"), QStringLiteral("-3"));
    DodajWariant(QStringLiteral("b"), QStringLiteral("OA-CC (OA->CC)"), QStringLiteral("-2"), QStringLiteral("-2"));
    // Receives the replies that follow the returned one; here the whole comparison arrives as a
    // single text.
    QStringList dalej;
    EXPECT_EQ(OdpowiedzEksportWariantow(&dalej),
              QStringLiteral("Excel is not available on this computer - here is the comparison as text:"));
    ASSERT_EQ(dalej.size(), 1);
    EXPECT_TRUE(dalej[0].startsWith(QStringLiteral("Qt LOAD COMPARISON [kW]:  A = a,  B = b")));
    // The request gave no prices, so the text ends with the cost note instead of cost columns.
    EXPECT_TRUE(dalej[0].contains(QStringLiteral("COST NOTE")));
    EXPECT_TRUE(otwarte.isEmpty());
}

}  // namespace
