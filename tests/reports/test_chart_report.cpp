// The chart's spreadsheet report read back with openpyxl: where the point and
// process rows and the picture land, the header cells in SI and IP, the file
// name in the temporary folder, and a folder that takes no file.
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "platform/workbook.h"

#include <gtest/gtest.h>

#include "common/xlsx_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace reports;

namespace {

using testhelpers::CzytajSkoroszyt;

class ChartReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        CisnienieBarometryczne = 101325;
        core::InterfaceState::instance().setLanguageNumber(2);
        NaglowekRaportu = {QStringLiteral("Hala A"), QStringLiteral("Inwestor B"), QStringLiteral("Projektant C")};
        TytulPliku = QStringLiteral(" - hala.vyc");
    }
    void TearDown() override
    {
        WyczyscTabeleWykresu();
        NaglowekRaportu = {};
        TytulPliku.clear();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    static void Punkty(int n)
    {
        for (int k = 1; k <= n; ++k) {
            TPunktWykresu& p = Wykres.Punkty[k];
            p.Nazwa = QString::number(k * 10);
            p.T = 10.0 * k;
            p.X = 0.005 * k;
            p.RH = 0.4;
            p.Ro = 1.2;
            p.H = 30.0 * k;
            p.Pp = 1000;
            p.Pg = 100325;
            p.TR = 2;
            p.TM = 5;
        }
        IlePunktow = n;
    }
    static void Przemiany(int m)
    {
        for (int k = 1; k <= m; ++k) {
            Wykres.Przemiany[k].Nazwa = QStringLiteral("P%1").arg(k);
            Wykres.Przemiany[k].Punkt1 = "10";
            Wykres.Przemiany[k].Punkt2 = "20";
            Wykres.Przemiany[k].V = 1234.56;
            WynikiPrzemian[k].Qt = QStringLiteral("%1,5").arg(k);
            WynikiPrzemian[k].W = "0,1";
        }
        IlePrzemian = m;
    }
    QTemporaryDir dir;
};

QJsonArray Komorka(const QJsonObject& arkusz, const char* adres) { return arkusz["cells"].toObject()[adres].toArray(); }

TEST_F(ChartReport, ThreePointsAndTwoProcessesInSi)
{
    Punkty(3);
    Przemiany(2);
    QImage ekran(800, 400, QImage::Format_RGB32);
    ekran.fill(Qt::blue);
    const QString plik = dir.filePath("r.xlsx");
    QString blad;
    ASSERT_TRUE(ZapiszRaportWykresu(plik, false, ekran, &blad)) << blad.toStdString();
    const QJsonObject a = CzytajSkoroszyt(plik);
    for (int k = 1; k <= 3; ++k) {
        const QByteArray b = "B" + QByteArray::number(13 + k), d = "D" + QByteArray::number(13 + k);
        EXPECT_EQ(Komorka(a, b), (QJsonArray{"str", QString::number(k)})) << b.constData();
        EXPECT_DOUBLE_EQ(Komorka(a, d)[1].toDouble(), 10.0 * k);
    }
    EXPECT_DOUBLE_EQ(Komorka(a, "E15")[1].toDouble(), 10.0);  // g/kg
    EXPECT_DOUBLE_EQ(Komorka(a, "F14")[1].toDouble(), 40.0);  // %
    EXPECT_TRUE(Komorka(a, "B17").isEmpty());
    EXPECT_EQ(Komorka(a, "C23"), (QJsonArray{"str", "P1"}));
    EXPECT_EQ(Komorka(a, "C24"), (QJsonArray{"str", "P2"}));
    EXPECT_EQ(Komorka(a, "B24"), (QJsonArray{"str", "2"}));
    EXPECT_DOUBLE_EQ(Komorka(a, "F23")[1].toDouble(), 1234.6);
    EXPECT_EQ(Komorka(a, "G24"), (QJsonArray{"str", "2,5"}));
    EXPECT_EQ(Komorka(a, "J23"), (QJsonArray{"str", "0,1"}));
    EXPECT_TRUE(Komorka(a, "C25").isEmpty());

    EXPECT_EQ(Komorka(a, "C3"), (QJsonArray{"str", " - hala.vyc"}));
    EXPECT_EQ(Komorka(a, "C4"), (QJsonArray{"str", "Hala A"}));
    EXPECT_EQ(Komorka(a, "C5")[0].toString(), "datetime");
    EXPECT_EQ(Komorka(a, "C6"), (QJsonArray{"str", "Inwestor B"}));
    EXPECT_EQ(Komorka(a, "C7"), (QJsonArray{"str", "Projektant C"}));
    EXPECT_EQ(Komorka(a, "C8"), (QJsonArray{"str", "1013,25"}));
    EXPECT_NEAR(Komorka(a, "G8")[1].toDouble(), WysokoscZCisnienia(1013.25), 1e-9);

    const QJsonArray obrazy = a["pictures"].toArray();
    ASSERT_EQ(obrazy.size(), 1);
    EXPECT_EQ(obrazy[0].toObject()["col"].toInt(), 1);
    EXPECT_EQ(obrazy[0].toObject()["row"].toInt(), 28 + 2 + 1);
}

TEST_F(ChartReport, IpUnitsAndNoPointsMoveTheProcessesToRow20)
{
    Przemiany(1);
    const QString plik = dir.filePath("ip.xlsx");
    QString blad;
    ASSERT_TRUE(ZapiszRaportWykresu(plik, true, QImage(), &blad)) << blad.toStdString();
    const QJsonObject a = CzytajSkoroszyt(plik);
    EXPECT_EQ(Komorka(a, "C20"), (QJsonArray{"str", "P1"}));
    EXPECT_EQ(Komorka(a, "C8")[0].toString(), "float");
    EXPECT_NEAR(Komorka(a, "C8")[1].toDouble(), PA2INHG(101325), 1e-9);
    EXPECT_NEAR(Komorka(a, "F20")[1].toDouble(), V2CFM(1234.56), 1e-9);  // not rounded
    // The point table's head names the IP units as the SI head names its own: degrees with their sign.
    const std::pair<const char*, const char*> glowa[] = {
        {"D13", "DBT [°F]"}, {"G13", "r [lb/ft3]"}, {"H13", "h [Btu/lb]"}, {"K13", "DPT [°F]"}, {"L13", "WBT [°F]"}};
    for (const auto& [adres, tekst] : glowa)
        EXPECT_EQ(Komorka(a, adres), (QJsonArray{"str", QString::fromUtf8(tekst)})) << adres;
    EXPECT_TRUE(a["pictures"].toArray().isEmpty());

    const TUkladRaportu u = UkladRaportuWykresu(0, 3);
    EXPECT_EQ(u.pierwszaPrzemiana, 20);
    EXPECT_EQ(u.wierszObrazu, 28 - 1 + 2);
}

TEST_F(ChartReport, WrittenToTheTemporaryFolderAndOpenedOrTheFailureTold)
{
    Punkty(1);
    const QByteArray stary = qgetenv("TMPDIR");
    QStringList otwarte;
    auto otworz = OtworzDokument;
    OtworzDokument = [&](const QString& p) { otwarte << p; };
    KopiujEkran = nullptr;

    const auto aplikacja = platform::DomyslnaAplikacja;
    platform::DomyslnaAplikacja = [](const QString&) { return QStringLiteral("calc.desktop"); };

    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    QString blad, uwaga;
    const QString plik = UtworzRaportWykresu(false, &blad, &uwaga);
    ASSERT_FALSE(plik.isEmpty()) << blad.toStdString();
    EXPECT_EQ(QFileInfo(plik).absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(plik).fileName().contains(
        QRegularExpression("^VY_GRAF_RAPORT-\\d\\d-\\d\\d-\\d{4} \\d\\d-\\d\\d-\\d\\d\\.xlsx$")));
    EXPECT_EQ(QFileInfo(plik).fileName(), "VY_GRAF_RAPORT-" + ZnacznikCzasuRaportu + ".xlsx");
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(otwarte, QStringList{plik});
    EXPECT_TRUE(uwaga.isEmpty());
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(plik).fileName()});
    QFile::remove(plik);

    // No program for workbooks on the desktop: written all the same, not
    // opened, and the note names the file.
    platform::DomyslnaAplikacja = [](const QString&) { return QString(); };
    const QString bezProgramu = UtworzRaportWykresu(false, &blad, &uwaga);
    ASSERT_FALSE(bezProgramu.isEmpty()) << blad.toStdString();
    EXPECT_TRUE(QFileInfo::exists(bezProgramu));
    EXPECT_EQ(otwarte.size(), 1);
    EXPECT_TRUE(uwaga.endsWith("\n" + QDir::toNativeSeparators(bezProgramu))) << uwaga.toStdString();
    EXPECT_FALSE(CzytajSkoroszyt(bezProgramu).isEmpty());
    platform::DomyslnaAplikacja = aplikacja;

    // A folder that takes no file (here a plain file stands where the folder
    // should be): the reason is told and nothing is opened.
    const QString zwykly = dir.filePath("zwykly-plik");
    QFile z(zwykly);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.close();
    qputenv("TMPDIR", QFile::encodeName(zwykly));
    blad.clear();
    EXPECT_TRUE(UtworzRaportWykresu(false, &blad).isEmpty());
    EXPECT_TRUE(blad.startsWith("The report cannot be written:")) << blad.toStdString();
    EXPECT_EQ(otwarte.size(), 1);
    // A temporary folder that does not exist: told as well, and nothing lands in the root folder.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("brak")));
    blad.clear();
    EXPECT_TRUE(UtworzRaportWykresu(false, &blad).isEmpty());
    EXPECT_TRUE(blad.startsWith("The report cannot be written:")) << blad.toStdString();
    EXPECT_FALSE(QFileInfo::exists("/VY_GRAF_RAPORT-" + ZnacznikCzasuRaportu + ".xlsx"));
    EXPECT_EQ(otwarte.size(), 1);

    if (stary.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", stary);
    OtworzDokument = otworz;
}

TEST_F(ChartReport, PlantedLinkAtTheTargetIsReplacedNotFollowed)
{
    const QString ofiara = dir.filePath("ofiara.txt");
    QFile f(ofiara);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nietkniete");
    f.close();
    const QString plik = dir.filePath("raport.xlsx");
    ASSERT_TRUE(QFile::link(ofiara, plik));
    QString blad;
    ASSERT_TRUE(ZapiszRaportWykresu(plik, false, QImage(), &blad)) << blad.toStdString();
    EXPECT_FALSE(QFileInfo(plik).isSymLink());
    QFile g(ofiara);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), "nietkniete");
}

TEST(ReportStamp, DayMonthYearAndTimeWithDashes)
{
    EXPECT_EQ(UstawZnacznikCzasuRaportu(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2))), "07-03-2026 09-05-02");
    EXPECT_EQ(ZnacznikCzasuRaportu, "07-03-2026 09-05-02");
}

}  // namespace
