// The room simulation window's reports driven through RAPORT: the values a run
// keeps for them, the spreadsheet through the report header dialog's OK (file
// name, what it holds, the clipboard left alone, no spreadsheet program, an
// unwritable folder) and the PDF through its two dialogs.
#include "room_window_fixture.h"

#include "common/xlsx_reader.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace simulation;

namespace {

class RaportOkna : public simtest::ZOknemSymulacji {
protected:
    QTemporaryDir temp;
    QStringList otwarte;
    int dialogiNaglowka = 0;
    int wyborMenu = 0;        // 0 none, 1 spreadsheet, 2 PDF
    QString plikPdf;          // the file dialog's answer; empty: cancelled
    bool daneRaportuOk = true;
    QByteArray tmpdir;
    decltype(reports::OtworzDokument) otworz = reports::OtworzDokument;
    decltype(reports::PauzaPlikuPdf) pauza = reports::PauzaPlikuPdf;
    decltype(reports::PokazMenuEksportu) menu = reports::PokazMenuEksportu;
    decltype(reports::UruchomDialogRaportu) dialog = reports::UruchomDialogRaportu;
    decltype(platform::DomyslnaAplikacja) aplikacja = platform::DomyslnaAplikacja;

    void SetUp() override
    {
        ZOknemSymulacji::SetUp();
        tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
        reports::OtworzDokument = [this](const QString& p) { otwarte << p; };
        reports::PauzaPlikuPdf = [](int) {};
        platform::DomyslnaAplikacja = [](const QString&) { return QStringLiteral("arkusz.desktop"); };
        // The header dialog's OK runs the report its code names.
        reports::PokazOknoNaglowka = [this] {
            ++dialogiNaglowka;
            if (reports::KodRaportu == 48 && reports::RaportSymulacji48) reports::RaportSymulacji48(nullptr);
        };
        reports::PokazMenuEksportu = [this](QMenu& menu, const QPoint&) -> QAction* {
            return wyborMenu > 0 ? menu.actions().value(wyborMenu - 1) : nullptr;
        };
        reports::UruchomDialogRaportu = [this](QDialog& d) {
            if (auto* f = qobject_cast<QFileDialog*>(&d)) {
                if (plikPdf.isEmpty()) return int(QDialog::Rejected);
                f->selectFile(plikPdf);
                return int(QDialog::Accepted);
            }
            const char* pola[4] = {"Edit1", "Edit2", "Edit3", "Edit4"};
            const char* teksty[4] = {"Hala B", "Etap 2", "Inwestor X", "Projektant Y"};
            for (int i = 0; i < 4; ++i) d.findChild<QLineEdit*>(pola[i])->setText(teksty[i]);
            return int(daneRaportuOk ? QDialog::Accepted : QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        qputenv("TMPDIR", tmpdir);
        reports::OtworzDokument = otworz;
        reports::PauzaPlikuPdf = pauza;
        reports::PokazOknoNaglowka = nullptr;
        reports::PokazMenuEksportu = menu;
        reports::UruchomDialogRaportu = dialog;
        platform::DomyslnaAplikacja = aplikacja;
        reports::NaglowekRaportu = {};
        ZOknemSymulacji::TearDown();
    }
    void Raport(int wybor)
    {
        wyborMenu = wybor;
        okno->BitBtn3Click();
    }
    QString Pdf(const QString& plik)
    {
        QProcess p;
        p.start("pdftotext", {plik, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(RaportOkna, ARunKeepsItsValuesAndTheReportsShowThem)
{
    EXPECT_EQ(okno->WartosciRaportu48.Tt, 0);
    EXPECT_EQ(okno->WartosciRaportu48.szerokosc, 0);
    E("Edit21")->setText("86400");
    E("Edit4")->setText("10");
    E("Edit74")->setText("52,2297");
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    const WartosciRunuRaportu& w = okno->WartosciRaportu48;
    EXPECT_EQ(w.Tt, 86400);
    EXPECT_EQ(w.dt, 10);
    EXPECT_DOUBLE_EQ(w.szerokosc, 52.2297);
    EXPECT_DOUBLE_EQ(w.etaSat, 0.9);
    EXPECT_DOUBLE_EQ(w.RHiKoniec, okno->Run->wynik().stan.RHi);
    EXPECT_GE(w.RHiMax, w.RHiMin);

    // The spreadsheet: through the header dialog, named by the stamp in the
    // temporary folder, opened; the clipboard keeps what the user had there.
    QApplication::clipboard()->setText("schowek");
    Raport(1);
    EXPECT_EQ(dialogiNaglowka, 1);
    EXPECT_EQ(reports::KodRaportu, 48);
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte[0], QDir(temp.path()).filePath("VY_GRAF_FEM_RAPORT-" + reports::ZnacznikCzasuRaportu + ".xlsx"));
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\d\\d-\\d\\d-\\d\\d$").match(reports::ZnacznikCzasuRaportu).hasMatch());
    EXPECT_EQ(QApplication::clipboard()->text(), "schowek");
    const QJsonObject a = testhelpers::CzytajSkoroszyt(otwarte[0]);
    const QJsonObject c = a["cells"].toObject();
    EXPECT_EQ(c["G4"].toArray()[1].toString(), "CONST");
    EXPECT_EQ(c["A13"].toArray()[1].toDouble(), 86400);
    EXPECT_DOUBLE_EQ(c["B8"].toArray()[1].toDouble(), 52.2297);
    EXPECT_EQ(a["pictures"].toArray().size(), 8);

    // The PDF: the details typed go to the shared header, the charts are there.
    otwarte.clear();
    plikPdf = temp.filePath("raport.pdf");
    Raport(2);
    ASSERT_TRUE(QFileInfo::exists(plikPdf));
    EXPECT_EQ(otwarte, QStringList{plikPdf});
    EXPECT_EQ(reports::NaglowekRaportu.Projekt, "Hala B");
    EXPECT_EQ(reports::NaglowekRaportu.Projektant, "Projektant Y");
    const QString t = Pdf(plikPdf);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(t.contains(TytulWykresuFEM(i, core::CzyPolski()))) << i;
    EXPECT_TRUE(t.contains("Etap 2"));
    EXPECT_TRUE(t.contains("52,23"));

    // A stopped run replaces the values all the same.
    E("Edit21")->setText("8640000");
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([&] { return okno->Run->gotoweRekordy() > 10; }));
    okno->BitBtn7Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Stopped);
    EXPECT_EQ(okno->WartosciRaportu48.Tt, 8640000);
}

TEST_F(RaportOkna, TheReportsStopWhereTheyMust)
{
    // No spreadsheet program: line 2439 and no dialog.
    platform::DomyslnaAplikacja = [](const QString&) { return QString(); };
    Raport(1);
    EXPECT_EQ(dialogiNaglowka, 0);
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF INFO|Excel is not installed"});

    // A folder that takes no file: the message, nothing opened.
    platform::DomyslnaAplikacja = [](const QString&) { return QStringLiteral("arkusz.desktop"); };
    komunikaty.clear();
    qputenv("TMPDIR", temp.filePath("nie-ma").toUtf8());
    Raport(1);
    EXPECT_EQ(dialogiNaglowka, 1);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|")) << komunikaty[0].toStdString();
    EXPECT_TRUE(otwarte.isEmpty());
    qputenv("TMPDIR", temp.path().toUtf8());

    // The menu dismissed, the details or the file dialog cancelled: nothing written.
    komunikaty.clear();
    Raport(0);
    daneRaportuOk = false;
    plikPdf = temp.filePath("a.pdf");
    Raport(2);
    daneRaportuOk = true;
    plikPdf.clear();
    Raport(2);
    EXPECT_FALSE(QFileInfo::exists(temp.filePath("a.pdf")));
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_TRUE(otwarte.isEmpty());

    // The details typed reach the header dialog's fields even when the file is cancelled.
    QDialog naglowek;
    for (const char* n : {"Edit1", "Edit2", "Edit3"}) (new QLineEdit(&naglowek))->setObjectName(n);
    reports::OknoNaglowkaRaportu = &naglowek;
    Raport(2);
    reports::OknoNaglowkaRaportu = nullptr;
    EXPECT_EQ(naglowek.findChild<QLineEdit*>("Edit1")->text(), "Hala B");
    EXPECT_EQ(naglowek.findChild<QLineEdit*>("Edit2")->text(), "Inwestor X");
    EXPECT_EQ(naglowek.findChild<QLineEdit*>("Edit3")->text(), "Projektant Y");

    // A path that cannot be written: the writer's error, no file.
    plikPdf = temp.filePath("nie-ma/b.pdf");
    Raport(2);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|"));
    EXPECT_FALSE(QFileInfo::exists(plikPdf));
    EXPECT_TRUE(otwarte.isEmpty());
}

}  // namespace
