// The energy calculator's "Eksportuj wyniki", offscreen: the export menu, the
// spreadsheet check, the report header dialog and its workbook, and the PDF
// through the details and file dialogs, with menus and dialogs intercepted.
#include "energy/ui/energy_windows.h"

#include "core/interface_state.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"
#include "reports/ui/report_windows.h"
#include "common/pdf_text.h"
#include "common/xlsx_reader.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace energy;

namespace {

// Runs the export with the program's global hooks replaced: menu, dialogs, messages and file
// opening are answered or recorded by functions that capture this fixture. They must not outlive
// it, so TearDown puts back or clears each one.
class Eksport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The workbook goes to the temporary folder, so each test gets its own and can list what
        // was written.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        TForm21::Komunikat = [this](QWidget*, const TKomunikat& k) { komunikaty << k.Linie.value(0); };
        reports::PokazMenuEksportu = [this](QMenu& menu, const QPoint&) -> QAction* {
            ++menu_;
            // wybor is the index of the menu entry: 0 for the workbook, 1 for the PDF. A negative
            // value acts as a menu closed without a choice.
            return wybor < 0 ? nullptr : menu.actions().value(wybor);
        };
        reports::UruchomDialogRaportu = [this](QDialog& d) { return Dialog(d); };
        reports::OtworzDokument = [this](const QString& plik) { otwarte << plik; };
        reports::PauzaPlikuPdf = [](int) {};
        // An empty arkusz stands for a system without a spreadsheet program.
        platform::DomyslnaAplikacja = [this](const QString&) { return arkusz; };
        // The services are the real ones; only the menu and dialogs they open are intercepted, so
        // their own code is tested too.
        TForm21::UslugiEksportu = {reports::WybierzRodzajEksportu, reports::PytajDaneRaportuPdf, reports::WybierzPlikPdf,
                                   reports::PrzechwycOkno};
        w = std::make_unique<TForm21>();
        naglowek = new reports::TForm38(w.get());
        naglowek->Komunikat = [](const QString&, const QString&) {};
        naglowek->Czekaj = [](int) {};
        // Confirming the header dialog leads back to the calculator window, which writes the
        // workbook.
        naglowek->RaportKZE = [this](QWidget* r) { w->CreateRaportKZE(r); };
    }
    void TearDown() override
    {
        // The header dialog goes first, because it was built on the window and its callback uses
        // it.
        delete naglowek;
        w.reset();
        TForm21::Komunikat = nullptr;
        TForm21::UslugiEksportu = {};
        reports::PokazMenuEksportu = menuPrzed;
        reports::UruchomDialogRaportu = dialogPrzed;
        reports::OtworzDokument = otworzPrzed;
        reports::PauzaPlikuPdf = pauzaPrzed;
        platform::DomyslnaAplikacja = aplikacjaPrzed;
        reports::NaglowekRaportu = {};
        reports::KodRaportu = 0;
        qputenv("TMPDIR", staryTmp);
    }
    // The dialogs of the export, answered as the test says.
    int Dialog(QDialog& d)
    {
        // The name is noted before any answer, so cancelled dialogs are counted as well.
        dialogi << d.objectName();
        if (d.objectName() == "Form38") {
            // The report code is noted while the dialog is open, because it shows which report the
            // dialog was opened for.
            kodPrzyNaglowku = reports::KodRaportu;
            naglowek->Edit1->setText("Hala A");
            naglowek->Edit2->setText("Firma B");
            naglowek->Edit3->setText("Jan C");
            // The fields have to be filled before this call, which carries the typed texts on into
            // the report.
            naglowek->BitBtn1Click();
            return QDialog::Accepted;
        }
        if (d.objectName() == "DaneRaportuPdf") {
            if (!okSzczegoly) return QDialog::Rejected;
            const char* teksty[4] = {"Hala P", "PW", "Firma P", "Jan P"};
            for (int i = 0; i < 4; ++i) d.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->setText(teksty[i]);
            return QDialog::Accepted;
        }
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            // The proposed name has to be read before selectFile replaces it. An empty plikPdf
            // stands for cancelling.
            domyslnaNazwa = f->selectedFiles().value(0);
            if (plikPdf.isEmpty()) return QDialog::Rejected;
            f->selectFile(plikPdf);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
    void Eksportuj(int jak)
    {
        // The choice has to be set before the click, which runs the whole export before it
        // returns.
        wybor = jak;
        w->findChild<QPushButton*>("BitBtn2")->click();
    }
    QStringList PlikiTmp() const { return QDir(tmp.path()).entryList(QDir::Files); }

    QTemporaryDir tmp;
    // The old values are saved by member initialisers, which run before SetUp replaces them.
    QByteArray staryTmp = qgetenv("TMPDIR");
    decltype(reports::PokazMenuEksportu) menuPrzed = reports::PokazMenuEksportu;
    decltype(reports::UruchomDialogRaportu) dialogPrzed = reports::UruchomDialogRaportu;
    decltype(reports::OtworzDokument) otworzPrzed = reports::OtworzDokument;
    decltype(reports::PauzaPlikuPdf) pauzaPrzed = reports::PauzaPlikuPdf;
    decltype(platform::DomyslnaAplikacja) aplikacjaPrzed = platform::DomyslnaAplikacja;
    std::unique_ptr<TForm21> w;
    reports::TForm38* naglowek = nullptr;
    QList<int> komunikaty;
    QStringList dialogi, otwarte;
    QString arkusz = "libreoffice-calc.desktop";
    QString plikPdf, domyslnaNazwa;
    bool okSzczegoly = true;
    int wybor = -1, menu_ = 0, kodPrzyNaglowku = 0;
};

}  // namespace

TEST_F(Eksport, TheButtonAndADismissedMenu)
{
    auto* b = w->findChild<QPushButton*>("BitBtn2");
    ASSERT_NE(b, nullptr);
    // The window is never shown here, so isVisible() would be false for any button; isHidden()
    // tells whether this one was hidden itself.
    EXPECT_FALSE(b->isHidden());
    Eksportuj(-1);
    EXPECT_EQ(menu_, 1);
    EXPECT_TRUE(dialogi.isEmpty());
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_TRUE(PlikiTmp().isEmpty());
}

TEST_F(Eksport, WithoutASpreadsheetProgramOnlyItsBox)
{
    arkusz.clear();
    Eksportuj(0);
    EXPECT_EQ(komunikaty, QList<int>{2439});
    EXPECT_TRUE(dialogi.isEmpty());
    // The spreadsheet check comes before the header dialog, so no report code may be left set.
    EXPECT_EQ(reports::KodRaportu, 0);
}

TEST_F(Eksport, WorkbookThroughTheHeaderDialog)
{
    // Typed into the window itself, this value has to reach cell A13 of the workbook.
    w->findChild<QLineEdit*>("Edit1")->setText("2500");
    QApplication::clipboard()->setText("schowek");
    Eksportuj(0);
    EXPECT_EQ(dialogi, QStringList{"Form38"});
    EXPECT_EQ(kodPrzyNaglowku, 21);
    EXPECT_TRUE(komunikaty.isEmpty());
    ASSERT_EQ(otwarte.size(), 1);
    const QString plik = otwarte[0];
    EXPECT_EQ(plik, w->OstatniRaportKZE);
    EXPECT_EQ(QFileInfo(plik).absolutePath(), QDir(tmp.path()).absolutePath());
    // The name is compared with the stored time stamp, not the clock, so a second passing during
    // the test does no harm.
    EXPECT_EQ(QFileInfo(plik).fileName(), "VY_GRAF_KZE_RAPORT-" + reports::ZnacznikCzasuRaportu + ".xlsx");
    const QJsonObject s = testhelpers::CzytajSkoroszyt(plik);
    const QJsonObject c = s["cells"].toObject();
    EXPECT_EQ(c["B3"].toArray().at(1).toString(), "Hala A");
    EXPECT_EQ(c["B5"].toArray().at(1).toString(), "Firma B");
    EXPECT_EQ(c["B6"].toArray().at(1).toString(), "Jan C");
    EXPECT_EQ(c["A13"].toArray().at(1).toString(), "2500");
    EXPECT_EQ(c["G4"].toArray().at(1).toString(), "CAV");
    EXPECT_EQ(s["pictures"].toArray().size(), 1);
    // The window's own picture: the clipboard keeps the user's text.
    EXPECT_EQ(QApplication::clipboard()->text(), "schowek");
}

TEST_F(Eksport, AWorkbookThatCannotBeWrittenGetsItsMessageAndOpensNothing)
{
    // The folder does not exist, so saving fails. The report is called directly, without menu or
    // header dialog.
    qputenv("TMPDIR", (tmp.path() + "/brak").toLocal8Bit());
    w->CreateRaportKZE();
    EXPECT_EQ(komunikaty, QList<int>{reports::kLiniaBleduSkoroszytu});
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_TRUE(w->OstatniRaportKZE.isEmpty());
}

TEST_F(Eksport, PdfThroughTheDetailsAndFileDialogs)
{
    plikPdf = tmp.path() + "/raport.pdf";
    Eksportuj(1);
    // First the details dialog, then the file dialog.
    EXPECT_EQ(dialogi.size(), 2);
    EXPECT_TRUE(QFileInfo(domyslnaNazwa).fileName().startsWith("VY-GRAF_KZE_"));
    EXPECT_TRUE(domyslnaNazwa.endsWith(".pdf"));
    // The details went into the header dialog's fields.
    EXPECT_EQ(naglowek->Edit1->text(), "Hala P");
    EXPECT_EQ(naglowek->Edit2->text(), "Firma P");
    EXPECT_EQ(naglowek->Edit3->text(), "Jan P");
    ASSERT_TRUE(QFile::exists(plikPdf));
    EXPECT_EQ(otwarte, QStringList{plikPdf});
    const QString t = testhelpers::PdfNaTekst(plikPdf);
    for (const char* s : {"Hala P", "PW", "Legend:", "OPERATION SCHEDULE", "Vs [m3/h]"})
        EXPECT_TRUE(t.contains(s)) << s;
}

TEST_F(Eksport, CancelInEitherDialogWritesNothing)
{
    plikPdf = tmp.path() + "/raport.pdf";
    okSzczegoly = false;
    Eksportuj(1);
    // Cancelling the details must keep the file dialog from opening and leave the header fields
    // untouched.
    EXPECT_EQ(dialogi, QStringList{"DaneRaportuPdf"});
    EXPECT_EQ(naglowek->Edit1->text(), "");
    okSzczegoly = true;
    plikPdf.clear();
    Eksportuj(1);
    // The list is not cleared between the two exports: one dialog from the first and two from the
    // second make 3.
    EXPECT_EQ(dialogi.size(), 3);
    EXPECT_TRUE(PlikiTmp().isEmpty());
    EXPECT_TRUE(otwarte.isEmpty());
}

TEST_F(Eksport, APdfThatCannotBeWrittenGetsItsMessageAndLeavesNoFile)
{
    // The chosen path lies in a missing folder, so the failure comes only after both dialogs were
    // accepted.
    plikPdf = tmp.path() + "/brak/raport.pdf";
    Eksportuj(1);
    EXPECT_EQ(komunikaty.size(), 1);
    EXPECT_FALSE(QFile::exists(plikPdf));
    EXPECT_TRUE(otwarte.isEmpty());
}
