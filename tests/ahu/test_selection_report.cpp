// The AHU selection reports: the report data (points chosen by the draw boxes,
// the extract and room points, the chain's airflows, the processes and their
// capacities), the workbook read back with openpyxl and the PDF with pdftotext.
#include "ahu/chart_plot.h"
#include "ahu/psychro14.h"
#include "ahu/selection_report.h"
#include "ahu_fixture.h"
#include "common/pdf_text.h"
#include "common/xlsx_reader.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace ahu::test {
namespace {

constexpr double kP = 101325;

// A full air state at 101325 Pa, as the calculator keeps it.
TStanKCW Stan(double t, double x)
{
    TStanKCW s;
    s.T = t;
    s.X = x;
    s.Ps = cisnienie_nasycenia14(t);
    s.RH = wilgotnosc(x, s.Ps, kP);
    s.Ro = gestosc(x, t, kP);
    s.H = entalpia(x, t);
    s.Pp = s.RH * s.Ps;
    s.Pg = kP - s.Pp;
    return s;
}

class RaportKCW : public AhuTest {
protected:
    void SetUp() override
    {
        AhuTest::SetUp();
        for (const char* c : {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox14",
                              "CheckBox19", "CheckBox20", "CheckBox21", "CheckBox12"})
            f.M.SetChecked(c, false);
        Wpisz({{"Edit40", "OA"}, {"Edit43", "SA"}, {"Edit44", "EA"}, {"Edit61", "R"}, {"Edit45", "EHA"}});
        f.M.SetText("ComboBox1", kWywiewDolem);
        WynikiKCW.OA = Stan(20, 0.0072);
        WynikiKCW.HC2 = Stan(30, 0.0072);
        WynikiKCW.EA = Stan(24, 0.0080);
        WynikiKCW.EHA = Stan(22, 0.0080);
        WynikiKCW.Vcz = WynikiKCW.Vs = 1000;
    }
    // Intake and heater HC2 points with their process.
    void Nagrzewnica(double x2)
    {
        WynikiKCW.HC2 = Stan(30, x2);
        for (const char* c : {"CheckBox5", "CheckBox9", "CheckBox3", "CheckBox12"}) Wlacz(c);
    }
    static QStringList Nazwy(const TDaneRaportuKCW& d)
    {
        QStringList l;
        for (int i = 1; i <= d.IlePunktowKCW; ++i) l << d.PunktyKCW[static_cast<size_t>(i)].Nazwa.str();
        return l;
    }
    TNaglowekRaportuKCW Naglowek() const
    {
        return {" - hala.vyc", "Hala", "PW", "Firma", "Jan", QDateTime(QDate(2026, 3, 4), QTime(5, 6)), kP};
    }
    QTemporaryDir dir;
};

TEST_F(RaportKCW, CapacitiesOfAProcessSensibleOnlyOrWithMoisture)
{
    const struct {
        double x2;
        const char *qt, *qs, *ql, *w;
    } przypadki[] = {
        {0.0072, "3,37", "3,37", "0", "0"},          // |Δx| < 5e-6: sensible only
        {0.0072 + 4e-6, "3,37", "3,37", "0", "0"},   // still below the limit
        {0.0092, "5,06", "3,37", "1,69", "2,38"},    // humidified on the way
    };
    for (const auto& p : przypadki) {
        Nagrzewnica(p.x2);
        const TDaneRaportuKCW d = ZbudujDaneRaportuKCW(f, kP);
        ASSERT_EQ(d.IlePrzemianKCW, 1) << p.x2;
        EXPECT_EQ(d.PrzemianyKCW[1].Nazwa.str(), "OA-SA");
        EXPECT_EQ(d.PrzemianyKCW[1].V, 1000);
        const TWynikPrzemiany& w = d.WynikiPrzemianKCW[1];
        EXPECT_EQ(QStringList({w.Qt.str(), w.Qs.str(), w.Ql.str(), w.W.str()}),
                  QStringList({p.qt, p.qs, p.ql, p.w}))
            << p.x2;
    }
}

TEST_F(RaportKCW, DrawBoxesChooseThePoints)
{
    // No draw box: nothing at all.
    Wlacz("CheckBox3");
    Wlacz("CheckBox12");
    TDaneRaportuKCW d = ZbudujDaneRaportuKCW(f, kP);
    EXPECT_EQ(d.IlePunktowKCW, 0);
    EXPECT_EQ(d.IlePrzemianKCW, 0);

    // Points without "RYSUJ PRZEMIANY": no processes.
    Nagrzewnica(0.0072);
    f.M.SetChecked("CheckBox12", false);
    d = ZbudujDaneRaportuKCW(f, kP);
    EXPECT_EQ(Nazwy(d), QStringList({"OA", "SA"}));
    EXPECT_EQ(d.IlePrzemianKCW, 0);

    // A heater switched off leaves its point out; a name is cut to 10 characters.
    f.M.SetChecked("CheckBox3", false);
    f.M.SetText("Edit40", "NAZWA-DLUGA-12");
    EXPECT_EQ(Nazwy(ZbudujDaneRaportuKCW(f, kP)), QStringList({"NAZWA-DLUG"}));
}

TEST_F(RaportKCW, ExtractAtTheBottomOrTheTopAndTheReportsAirflows)
{
    Nagrzewnica(0.0072);
    for (const char* c : {"CheckBox10", "CheckBox6"}) Wlacz(c);
    // Air recirculates: the plot's extract flow (Ve − Vrec) differs from the report's (supply).
    WynikiKCW.Ve = 1000;
    WynikiKCW.Vrec = 300;
    WynikiKCW.Vsw = 700;
    TDaneRaportuKCW d = ZbudujDaneRaportuKCW(f, kP);
    EXPECT_EQ(Nazwy(d), QStringList({"OA", "SA", "EA=R", "EHA"}));
    ASSERT_EQ(d.IlePrzemianKCW, 3);
    EXPECT_EQ(d.PrzemianyKCW[3].Nazwa.str(), "EA=R-EHA");
    EXPECT_EQ(d.PrzemianyKCW[3].V, 1000);                     // the extract's: the supply airflow
    EXPECT_EQ(d.LancuchRaportuKCW[4].V, 300);                 // the exhaust's: supply − fresh

    f.M.SetText("ComboBox1", kWywiewGora);
    d = ZbudujDaneRaportuKCW(f, kP);
    EXPECT_EQ(Nazwy(d), QStringList({"OA", "SA", "EA", "R", "EHA"}));
    // The room point lies halfway between the last section state and the extract,
    // and is not in the chain: the processes run SA-EA-EHA.
    const TPunktWykresu& r = d.PunktyKCW[4];
    EXPECT_DOUBLE_EQ(r.T, 27);
    EXPECT_DOUBLE_EQ(r.X, 0.0076);
    EXPECT_NEAR(r.H, entalpia(0.0076, 27), 1e-12);
    EXPECT_NEAR(r.Pp + r.Pg, kP, 1e-6);
    EXPECT_NEAR(r.RH, wilgotnosc(0.0076, cisnienie_nasycenia14(27), kP), 1e-12);
    EXPECT_EQ(d.PrzemianyKCW[3].Nazwa.str(), "EA-EHA");
}

TEST_F(RaportKCW, WorkbookRowsStringsAndUnits)
{
    // Three points, two processes; a name that would be a formula.
    Nagrzewnica(0.0092);
    Wlacz("CheckBox10");
    f.M.SetText("Edit40", "=1+1");
    const TDaneRaportuKCW d = ZbudujDaneRaportuKCW(f, kP);
    ASSERT_EQ(d.IlePunktowKCW, 3);
    ASSERT_EQ(d.IlePrzemianKCW, 2);
    QImage okno(400, 200, QImage::Format_RGB32);
    okno.fill(Qt::blue);
    for (const bool ip : {false, true}) {
        const QString plik = dir.filePath(ip ? "ip.xlsx" : "si.xlsx");
        QString blad;
        ASSERT_TRUE(ZapiszRaportKCWXlsx(plik, d, Naglowek(), ip, false, okno, &blad)) << blad.toStdString();
        const QJsonObject s = testhelpers::CzytajSkoroszyt(plik);
        const QJsonObject c = s["cells"].toObject();
        EXPECT_EQ(c["C14"].toArray()[1].toString(), "=1+1");
        EXPECT_EQ(c["C14"].toArray()[0].toString(), "str");
        EXPECT_EQ(c["B16"].toArray()[1].toString(), "3");
        EXPECT_FALSE(c.contains("B17"));
        EXPECT_EQ(c["C23"].toArray()[1].toString(), "=1+1-SA");
        EXPECT_EQ(c["C24"].toArray()[1].toString(), "SA-EA=R");
        EXPECT_FALSE(c.contains("C25"));
        EXPECT_EQ(c["C4"].toArray()[1].toString(), "Hala");
        EXPECT_EQ(c["C5"].toArray()[0].toString(), "datetime");
        EXPECT_EQ(s["pictures"].toArray()[0].toObject()["row"].toInt(), 28 + 2 + 1);
        if (!ip) {
            EXPECT_EQ(c["C8"].toArray(), QJsonArray({"str", "1013,25"}));
            EXPECT_EQ(c["G23"].toArray(), QJsonArray({"str", "5,06"}));
            EXPECT_DOUBLE_EQ(c["D15"].toArray()[1].toDouble(), 30);
        } else {
            EXPECT_EQ(c["C8"].toArray()[0].toString(), "float");
            EXPECT_DOUBLE_EQ(c["C8"].toArray()[1].toDouble(), numtext::RoundHalfEven(PA2INHG(kP), 4));
            EXPECT_NEAR(c["G23"].toArray()[1].toDouble(), Q2BTU(5.06), 1e-6);
            EXPECT_NEAR(c["D15"].toArray()[1].toDouble(), 86, 1e-9);
        }
    }
}

using testhelpers::PdfNaTekst;

TEST_F(RaportKCW, PdfDecimalsInIP)
{
    Nagrzewnica(0.0092);
    const TDaneRaportuKCW d = ZbudujDaneRaportuKCW(f, kP);
    const QString plik = dir.filePath("kcw.pdf");
    QImage okno(300, 150, QImage::Format_RGB32);
    okno.fill(Qt::white);
    ZapiszRaportKCWPdf(plik, d, Naglowek(), true, false, okno, false);
    const QString t = PdfNaTekst(plik);
    EXPECT_TRUE(t.contains("Universal air handling unit selection")) << t.toStdString();
    EXPECT_TRUE(t.contains("Imperial (IP)"));
    EXPECT_TRUE(t.contains("SELECTION DIAGRAM"));
    const TPunktWykresu& sa = d.PunktyKCW[2];
    // Density and the partial pressures with 4 decimals, the temperatures with 2.
    for (const QString& s : {numtext::FixedStr(RO2D(sa.Ro), 4), numtext::FixedStr(PA2INHG(sa.Pp), 4),
                             numtext::FixedStr(PA2INHG(sa.Pg), 4), numtext::FixedStr(T2F(30), 2)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    // Airflow and powers with 1 decimal, the moisture with 2.
    for (const QString& s : {numtext::FixedStr(V2CFM(1000), 1), numtext::FixedStr(Q2BTU(5.06), 1),
                             numtext::FixedStr(Q2BTU(3.37), 1), numtext::FixedStr(KGH2LBH(2.38), 2)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
}

}  // namespace
}  // namespace ahu::test
