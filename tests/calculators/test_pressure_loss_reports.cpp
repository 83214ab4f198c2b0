// The sheet's report buttons and its manual video driven through the handlers:
// which report the header dialog is asked for, the workbook written into the
// temporary folder and handed to the desktop (or its place told), a folder
// that takes no file, and the video link that opens only as a web address.
#include "duct_fixture.h"

#include "calculators/ui/pressure_loss_window.h"
#include "reports/chart_report.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

using namespace calculators;

namespace {

class SheetReports : public ducttest::DuctTable {
protected:
    std::unique_ptr<TForm15> okno;
    std::vector<std::pair<TForm15::Okno, QString>> komunikaty;
    QList<QUrl> otwarte;
    QStringList pobrane;
    QByteArray lista;
    bool internet = true, arkusz = true;
    QTemporaryDir tmp;
    QByteArray staryTmp = qgetenv("TMPDIR");
    decltype(TForm15::Komunikat) komunikat0 = TForm15::Komunikat;
    decltype(TForm15::OtworzDokument) otworz0 = TForm15::OtworzDokument;
    decltype(TForm15::SondaInternetu) sonda0 = TForm15::SondaInternetu;
    decltype(TForm15::PobierzZSerwera) pobierz0 = TForm15::PobierzZSerwera;
    decltype(TForm15::JestArkusz) arkusz0 = TForm15::JestArkusz;

    void SetUp() override
    {
        DuctTable::SetUp();
        ASSERT_TRUE(tmp.isValid());
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        TForm15::Komunikat = [this](TForm15::Okno r, const QString& t) { komunikaty.emplace_back(r, t); };
        TForm15::OtworzDokument = [this](const QUrl& u) { otwarte << u; };
        TForm15::SondaInternetu = [this] { return internet; };
        TForm15::PobierzZSerwera = [this](const QString& zdalny, const QString& lokalny) {
            pobrane << zdalny;
            QFile f(lokalny);
            return f.open(QIODevice::WriteOnly) && f.write(lista) == lista.size();
        };
        TForm15::JestArkusz = [this] { return arkusz; };
        okno = std::make_unique<TForm15>();
    }
    void TearDown() override
    {
        okno.reset();
        qputenv("TMPDIR", staryTmp);
        TForm15::Komunikat = komunikat0;
        TForm15::OtworzDokument = otworz0;
        TForm15::SondaInternetu = sonda0;
        TForm15::PobierzZSerwera = pobierz0;
        TForm15::JestArkusz = arkusz0;
        reports::KodRaportu = 0;
        DuctTable::TearDown();
    }
};

TEST_F(SheetReports, TheButtonsAskTheHeaderDialogForTheirReport)
{
    okno->SpeedButton2->click();
    EXPECT_EQ(reports::KodRaportu, 151);
    okno->SpeedButton4->click();
    EXPECT_EQ(reports::KodRaportu, 152);
    okno->EkspodtdanychdoExcela1Click();
    EXPECT_EQ(reports::KodRaportu, 151);
}

TEST_F(SheetReports, TheWorkbookIsWrittenAndOpenedOrItsPlaceTold)
{
    ducttest::Arkusz(2);
    const QString dp = okno->OpenAndModifyAnExistingExcelFileAndSaveAsDP();
    ASSERT_FALSE(dp.isEmpty());
    EXPECT_TRUE(QFile::exists(dp));
    EXPECT_EQ(QFileInfo(dp).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(dp).fileName().startsWith("dp_calculations-"));
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte[0], QUrl::fromLocalFile(dp));
    EXPECT_TRUE(komunikaty.empty());

    // No spreadsheet program: written all the same, and the user told where.
    arkusz = false;
    const QString db = okno->OpenAndModifyAnExistingExcelFileAndSaveAsDB();
    ASSERT_FALSE(db.isEmpty());
    EXPECT_TRUE(QFileInfo(db).fileName().startsWith("db_calculations-"));
    EXPECT_EQ(otwarte.size(), 1);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].first, TForm15::Okno::Info);
    EXPECT_TRUE(komunikaty[0].second.contains(QDir::toNativeSeparators(db)));

    // A temporary folder that takes no file: the reason, and nothing opened.
    komunikaty.clear();
    qputenv("TMPDIR", tmp.filePath("missing").toLocal8Bit());
    arkusz = true;
    EXPECT_TRUE(okno->OpenAndModifyAnExistingExcelFileAndSaveAsDP().isEmpty());
    EXPECT_EQ(otwarte.size(), 1);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].first, TForm15::Okno::Blad);
}

TEST_F(SheetReports, TheManualVideoIsTheListsThirdLineWhenItIsAWebAddress)
{
    const QString brak = QStringLiteral("Brak połączenia z Internetem. Sprawdź połączenie i spróbuj ponownie.");
    const struct {
        bool internet;
        const char* lista;
        const char* otwiera;  // nullptr: the line-296 box
    } przypadki[] = {
        {false, "a\nb\nhttps://video.example/dp\n", nullptr},
        {true, "a\r\nb\r\nhttps://video.example/dp\r\n", "https://video.example/dp"},
        {true, "a\nb\n", nullptr},
        {true, "a\nb\nfile:///etc/passwd\n", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.lista);
        internet = p.internet;
        lista = p.lista;
        otwarte.clear();
        komunikaty.clear();
        pobrane.clear();
        okno->SpeedButton5->click();
        if (p.otwiera) {
            ASSERT_EQ(otwarte.size(), 1);
            EXPECT_EQ(otwarte[0].toString(), p.otwiera);
            EXPECT_TRUE(komunikaty.empty());
        } else {
            EXPECT_TRUE(otwarte.isEmpty());
            ASSERT_EQ(komunikaty.size(), 1u);
            EXPECT_EQ(komunikaty[0].first, TForm15::Okno::Info);
            EXPECT_EQ(komunikaty[0].second, brak);
        }
        EXPECT_EQ(pobrane.isEmpty(), !p.internet);
    }
    // No copy of the list stays in the temporary folder.
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

}  // namespace
