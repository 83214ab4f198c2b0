// The whole selection data sheet written to a PDF file and read back with
// pdftotext: the test chart's system described section by section, and an
// empty chart with its header, description, tables and picture only.
#include "data_sheet_fixture.h"
#include "reports/data_sheet_export.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

using namespace reports;

namespace {

// Each test fills s and d, calls Pisz and searches the text of the finished file. The temporary
// folder is a member, so the written PDF disappears with the test object.
class DataSheetExport : public DataSheetTest {
protected:
    void SetUp() override
    {
        DataSheetTest::SetUp();
        // Cleared after the base SetUp, so that whatever was set there does not stand between the
        // sheet and the real file that is read back.
        FiltrTekstuPdf = nullptr;
        d.Plik = folder.filePath("karta.pdf");
        d.Projekt = "Hall A";
        d.Etap = "Concept";
        d.TytulPliku = "hall.vyc";
        d.Wykres = QImage(400, 300, QImage::Format_RGB32);
        d.Wykres.fill(Qt::white);
    }
    void TearDown() override
    {
        NazwaSystemu.clear();
        DataSheetTest::TearDown();
    }
    // Writes the sheet and returns its text. The source list is rebuilt from s.We on each call, so
    // chains have to be in place before it; a second call overwrites the same file. It needs the
    // pdftotext program, and "-" sends its output to the standard output. If the program cannot
    // start, waitForFinished returns false and the test fails.
    QString Pisz()
    {
        ZbierzZrodlaKarty(s);
        PiszKarteDoborowa(s, d);
        EXPECT_GT(QFileInfo(d.Plik).size(), 0);
        QProcess p;
        p.start("pdftotext", {d.Plik, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        // Numbers and texts, not line breaks.
        QString t = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        // Fonts may join "fi" and "fl" into one ligature character, and a search for words such as
        // "File" would then miss.
        return t.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    }
    QTemporaryDir folder;
    TDaneKarty d;
};

TEST_F(DataSheetExport, OneSystemSectionBySection)
{
    NazwaSystemu = "AHU-1";
    const QString t = Pisz();
    // The header rows come out as a column of labels and one of values.
    for (const char* f : {"Ventilation system data sheet AHU-1", "File name: Project: System name: Stage: Date:",
                          "Atmospheric pressure: Sea level: Units system: Climate data:", "hall.vyc Hall A AHU-1 Concept",
                          "1013,25 hPa", "Metric (SI) no EPW file loaded (parameters entered manually)", "SYSTEM DESCRIPTION",
                          "DESIGN ASSUMPTIONS", "UNIT BLOCK DIAGRAM", "1. OUTDOOR AIR INTAKE (OA)", "2. COOLING COIL (CC)",
                          "total cooling capacity Qt = 25,99 kW, sensible Qs = 18,69 kW", "condensate amount wt = 10,28 kg/h",
                          "(EER = 2,50): 10,4 kW", "assumed pressure drop: 200 Pa", "3. HEATING COIL (HC)",
                          "heating capacity Qs = 7,43 kW", "electric power P = Qs = 7,43 kW",
                          "4. ROOM (RA) - achieved parameters", "fan electric power input: 1,23 kW",
                          "dimensions (W x H x L): 0,86 x 0,61 x 3,9 m", "operating weight: approx. 380 kg",
                          "Point definitions:", "Process definitions:", "PSYCHROMETRIC CHART", "Legend:",
                          "TOTAL heating capacity to install: 7,43 kW; cooling capacity: 25,99 kW",
                          "moisture removed (condensate): 10,28 kg/h", "TOTAL estimated electric power input: 19,32 kW"})
        EXPECT_TRUE(t.contains(f)) << f;
    EXPECT_FALSE(t.contains("SYSTEM 1"));  // one chain: no system titles
    EXPECT_FALSE(t.contains("No block diagram"));
}

TEST_F(DataSheetExport, AnExceptionMidSheetLeavesNoFile)
{
    s.We.Lancuchy = {{{"OA", "CC", "HC", "RA"}, {0, 3, 4, 9}, 3600}, {{"OA_2", "RA_2"}, {0, 9}, 3600}};
    // The callback throws once the sheet is already being written. The writer must then pass the
    // exception on, remove the half-written file and reset s.Doc, so that no pointer to a
    // destroyed document stays behind.
    s.We.Przyrostek = [](const QString&) -> QString { throw std::runtime_error("mid-sheet"); };
    s.Wariantowa = true;  // the variant of each system is looked up by its points' suffix
    EXPECT_THROW(PiszKarteDoborowa(s, d), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(d.Plik));
    EXPECT_EQ(s.Doc, nullptr);
}

TEST_F(DataSheetExport, EmptyChartInImperialUnits)
{
    WyczyscTabeleWykresu();
    s.We = {};
    // The pressure is converted (1013,25 hPa is 29,92 in.Hg), but the height above sea level stays
    // in metres in the IP sheet too.
    s.UstawJednostki(false);
    const QString t = Pisz();
    for (const char* f : {"Ventilation system selection data sheet (", "File name: Project: Stage: Date:", "29,92 in.Hg",
                          " m Imperial (IP)", "SYSTEM DESCRIPTION", "No block diagram from the assistant analysis", "Point definitions:",
                          "DBT [F]", "vp [in.Hg]", "V [CFM]", "PSYCHROMETRIC CHART", "Legend:"})
        EXPECT_TRUE(t.contains(f)) << f << "\n" << t.toStdString();
    // An empty system name removes its header row, and without sections or chains the chapters on
    // them are left out together with their headings.
    for (const char* f : {"System name:", "SUMMARY", "DESIGN ASSUMPTIONS", "FAN SECTIONS"})
        EXPECT_FALSE(t.contains(f)) << f;
}

}  // namespace

namespace {

TEST_F(DataSheetExport, VariantSheetDescribesEachSystemWithItsFansAndComparesThem)
{
    // The second system gets its own points and processes with the suffix "_2". IlePunktow and
    // IlePrzemian must be raised along with them, because the lookups stop at these counts.
    Punkt(5, "OA_2", 30, 0.012);
    Punkt(6, "CC_2", 13, 0.009);
    Punkt(7, "RA_2", 24, 0.0105);
    IlePunktow = 7;
    Przemiana(4, "OA-CC 2", "OA_2", "CC_2");
    Przemiana(5, "CC-RA 2", "CC_2", "RA_2");
    IlePrzemian = 5;
    s.We.Lancuchy = {{{"OA", "CC", "HC", "RA"}, {0, 3, 4, 9}, 3600}, {{"OA_2", "CC_2", "RA_2"}, {0, 3, 9}, 3600}};
    s.We.Analizy = {{"", "Variant A", 1}, {"_2", "Variant B", 1}};
    s.We.SezonOstatniejAnalizy = 1;
    // The sheet calls this to make one chain the current diagram before describing it.
    s.We.SchematLancucha = [](int c, TWejscieKarty& we) { we.Schemat = we.Lancuchy[size_t(c)]; };
    // Two stored analyses of the same season, here both summer, make it a variant sheet.
    s.Wariantowa = KartaWariantowa(s);
    ASSERT_TRUE(s.Wariantowa);
    const QString t = Pisz();
    // Numbering continues across systems: the first has four sections, so the second starts at 5.
    // The drops of 250 Pa are CC 200 plus HC 50 of the first system, while the other system's fans
    // show 0 Pa.
    for (const char* f : {"VARIANT selection: this sheet compares 2 same-season variants", "SYSTEM 1 - VARIANT A",
                          "SYSTEM 2 - VARIANT B", "5. OUTDOOR AIR INTAKE (OA)", "6. COOLING COIL (CC)",
                          "FAN SECTIONS AND FILTERS - VARIANT A", "FAN SECTIONS AND FILTERS - VARIANT B",
                          "section drops 250 Pa", "section drops 0 Pa", "VARIANT: Variant A", "VARIANT: Variant B",
                          "SYSTEM COMPARISON - SECTION LOADS (absolute values)", "VERDICT:"})
        EXPECT_TRUE(t.contains(f)) << f;

    // Two seasons: the chain with the "_2" points has the last analysis' season.
    s.We.Analizy.clear();
    s.Wariantowa = KartaWariantowa(s);
    EXPECT_FALSE(s.Wariantowa);
    const QString t2 = Pisz();
    for (const char* f : {"TWO-SEASON selection", "SYSTEM 1 - SEASON: WINTER", "SYSTEM 2 - SEASON: SUMMER",
                          "computed for the last analysed system"})
        EXPECT_TRUE(t2.contains(f)) << f;
}

}  // namespace
