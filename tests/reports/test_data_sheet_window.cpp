// CREATE RAPORT > PDF as the window side runs it, offscreen with the dialogs
// answered through their hook: the input dialog, the save dialog, the sheet
// written, handed to the desktop and the quip shown; a cancelled dialog
// writes nothing.
#include "data_sheet_fixture.h"
#include "analysis/last_analysis.h"
#include "assistant/session/session.h"
#include "assistant/task_card.h"
#include "core/interface_state.h"
#include "reports/chart_report.h"
#include "reports/ui/data_sheet_export_window.h"
#include "reports/ui/export_helpers.h"
#include "selftest/batch_mode.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

using namespace reports;

namespace {

class DataSheetWindow : public DataSheetTest {
protected:
    void SetUp() override
    {
        DataSheetTest::SetUp();
        FiltrTekstuPdf = nullptr;
        core::InterfaceState::instance().setLanguageNumber(2);
        selftest::TrybWsadowy = true;
        assistant::WyczyscKomentarzeZdarzen();
        NaglowekRaportu = {"Hall", "Investor", "Designer"};
        OtworzDokument = [this](const QString& p) { otwarte << p; };
        okno.resize(320, 200);
    }
    void TearDown() override
    {
        UruchomDialogRaportu = staryDialog;
        OtworzDokument = staryOtworz;
        NaglowekRaportu = {};
        NazwaSystemu.clear();
        selftest::TrybWsadowy = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        DataSheetTest::TearDown();
    }
    std::function<int(QDialog&)> staryDialog = UruchomDialogRaportu;
    std::function<void(const QString&)> staryOtworz = OtworzDokument;
    QTemporaryDir folder;
    QWidget okno;
    QStringList otwarte;
};

TEST_F(DataSheetWindow, InputAndSaveDialogsThenTheSheetIsOpened)
{
    const QString plik = folder.filePath("sheet.pdf");
    QStringList dialogi;
    UruchomDialogRaportu = [&](QDialog& d) {
        dialogi << d.objectName();
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            f->selectFile(plik);
            return int(QDialog::Accepted);
        }
        d.findChild<QLineEdit*>("EditEtap")->setText("Tender");
        d.findChild<QLineEdit*>("EditProjekt")->setText("Hall 2");
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(EksportKartyDoborowej(&okno));
    ASSERT_EQ(dialogi.size(), 2);
    EXPECT_EQ(dialogi[0], "KartaDoborowa");
    EXPECT_EQ(otwarte, QStringList{plik});
    EXPECT_EQ(PlikKarty, plik);
    EXPECT_EQ(EtapKarty, "Tender");
    EXPECT_EQ(NaglowekRaportu.Projekt, "Hall 2");  // written back for the other reports
    EXPECT_TRUE(assistant::KomentarzeZdarzen().contains("eksport_pdf"));
    QProcess p;
    p.start("pdftotext", {plik, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(t.contains("SYSTEM DESCRIPTION"));
    EXPECT_TRUE(t.contains("Tender"));
}

TEST_F(DataSheetWindow, CancelledDialogsWriteNothing)
{
    for (bool wPierwszym : {true, false}) {
        UruchomDialogRaportu = [&](QDialog& d) {
            const bool plikowy = qobject_cast<QFileDialog*>(&d) != nullptr;
            return int(wPierwszym || plikowy ? QDialog::Rejected : QDialog::Accepted);
        };
        EXPECT_FALSE(EksportKartyDoborowej(&okno));
    }
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_TRUE(assistant::KomentarzeZdarzen().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
