// The room simulation window's reports: RAPORT offers a spreadsheet, made
// after the report header dialog, or an A4 PDF. The window gathers a record
// of its fields, charts and the last run's values; the builders write it.
#include "simulation/ui/simulation_windows.h"

#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/gui/busy_cursor.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <qcustomplot.h>

namespace simulation {

// Makes the simulation report as a spreadsheet or a PDF from one shared record. The spreadsheet
// takes a detour: BitBtn3Click orders it, and the header dialog calls back through
// RaportSymulacji48 into CreateRaportfem. The PDF is made directly in RaportPdf, which asks its
// own questions first. Both paths fill the record with DaneRaportu48, add the window's picture and
// pass it to a builder. PodlaczRaporty48 must run before the first order; its callback looks
// Form48 up at call time and does nothing without a window.
void TForm48::PodlaczRaporty48()
{
    connect(K<QPushButton>("BitBtn3"), &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // The header dialog runs the spreadsheet report of the window start-up made.
    reports::RaportSymulacji48 = [](QObject* Sender) {
        if (Form48) Form48->CreateRaportfem(Sender);
    };
}

void TForm48::BitBtn3Click()
{
    const bool polski = core::CzyPolski();
    // Both reports include a picture of the window, so it is scrolled to the top before either one
    // starts.
    const auto doGory = [this] {
        if (auto* s = K<QScrollArea>("ScrollBox1")) s->verticalScrollBar()->setValue(0);
    };
    switch (reports::WybierzRodzajEksportu(K<QPushButton>("BitBtn3"), polski)) {
    case 1:
        if (!platform::CzyJestExcel()) {
            Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF INFO"),
                  core::TekstJezyka(2439, QStringLiteral("Excel is not installed")));
            return;
        }
        doGory();
        // This only places the order. The workbook is written when the header dialog calls
        // CreateRaportfem.
        reports::ZamowRaport(48);
        break;
    case 2:
        doGory();
        RaportPdf();
        break;
    default:
        break;
    }
}

// Gathers the record without changing the window. The caller passes the moment in, so the file
// name and the record carry the same time. The window's picture, and for the PDF the stage text,
// are left for the caller to add.
TDaneRaportuFEM TForm48::DaneRaportu48(const QDateTime& chwila) const
{
    TDaneRaportuFEM d;
    d.chwila = chwila;
    d.polski = core::CzyPolski();
    d.ip = core::CzyIP();
    d.projekt = reports::NaglowekRaportu.Projekt;
    d.inwestor = reports::NaglowekRaportu.Inwestor;
    d.projektant = reports::NaglowekRaportu.Projektant;
    d.tytulPliku = TytulPliku;
    d.adresWww = reports::AdresWwwRaportow();
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) d.pola.insert(e->objectName(), e->text());
    const auto zaznaczony = [this](const char* n) {
        // A button that does not exist counts as not checked.
        const auto* b = K<QAbstractButton>(n);
        return b && b->isChecked();
    };
    // RadioButton31 is tested first and wins: it gives 2, RadioButton2 gives 1, and neither gives
    // 0.
    d.tryb = zaznaczony("RadioButton31") ? 2 : zaznaczony("RadioButton2") ? 1 : 0;
    d.nawiewWgProfilu = zaznaczony("RadioButton17");
    d.pid = zaznaczony("CheckBox6");
    d.kraj = ComboBox3 ? ComboBox3->currentText() : QString();
    d.miasto = ComboBox2 ? ComboBox2->currentText() : QString();
    d.dzienStartu = DzienStartu48;
    d.miesiacStartu = MiesiacStartu48;
    d.dzienKonca = DzienKonca48;
    d.miesiacKonca = MiesiacKonca48;
    d.polkula = ComboBox1 ? ComboBox1->currentText() : QString();
    d.azymuty = AzymutyScian48;
    d.walls = Walls;
    if (Form52) {
        // The profile grid is read through a throwaway snapshot, by the same call that supplies a
        // run with it. Only the grid is kept.
        RunSnapshot m;
        Form52->DolaczDoMigawki(m);
        d.siatkaProfilu = m.siatkaProfilu;
    }
    // These values were stored by ZakonczRun for the last run that was not refused, whereas the
    // fields above are read now. Fields edited since that run therefore stand beside its older
    // values.
    d.run = WartosciRaportu48;
    // The charts are rendered in memory, at the size asked for or their own.
    d.wykres = [this](int nr, QSize rozmiar) -> QImage {
        QCustomPlot* w = WykresNr48(nr - 1);
        if (!w) return {};
        return (rozmiar.isEmpty() ? w->toPixmap() : w->toPixmap(rozmiar.width(), rozmiar.height())).toImage();
    };
    return d;
}

void TForm48::CreateRaportfem(QObject*)
{
    ++WywolaniaCreateRaportfem;
    const QDateTime chwila = QDateTime::currentDateTime();
    const QString znacznik = reports::UstawZnacznikCzasuRaportu(chwila);
    platform::TKursorZajety kursor;
    TDaneRaportuFEM d = DaneRaportu48(chwila);
    d.okno = reports::PrzechwycOkno(this);
    const QString folder = platform::KatalogTemp();
    const QString plik = folder + NazwaRaportuFEMXlsx(znacznik);
    QString przyczyna;
    // Without a temp folder the reason is set here, which makes the condition below true before
    // the write is tried. Otherwise the writer fills in the reason itself.
    if (folder.isEmpty()) przyczyna = QStringLiteral("TMPDIR: ") + qEnvironmentVariable("TMPDIR");
    if (!przyczyna.isEmpty() || !ZapiszRaportFEMXlsx(plik, d, &przyczyna)) {
        Komunikat(QMessageBox::Critical, QStringLiteral("VY GRAF"),
              core::TekstJezyka(reports::kLiniaBleduSkoroszytu,
                                d.polski ? QStringLiteral("Nie można zapisać raportu:")
                                         : QStringLiteral("The report cannot be written:")) +
                  QStringLiteral("\n") + przyczyna);
        return;
    }
    // The opener is a hook that may be unset; the workbook is then written but not opened.
    if (reports::OtworzDokument) reports::OtworzDokument(plik);
}

void TForm48::RaportPdf()
{
    const bool polski = core::CzyPolski();
    if (!reports::TPdfDoc::JestDrukarkaPDF()) {
        Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF"),
              polski ? QStringLiteral("Brak drukarki systemowej \"Microsoft Print to PDF\" (Windows 10/11) - wlacz ja "
                                      "w funkcjach opcjonalnych Windows.")
                     : QStringLiteral("The \"Microsoft Print to PDF\" system printer is missing (Windows 10/11) - "
                                      "enable it in Windows optional features."));
        return;
    }
    // The questions start from the shared header. The stage has no place there, so it starts empty
    // each time and goes only into this report's record.
    QString projekt = reports::NaglowekRaportu.Projekt, etap, inwestor = reports::NaglowekRaportu.Inwestor,
            projektant = reports::NaglowekRaportu.Projektant;
    // Cancelling here leaves the shared header untouched. Cancelling the file choice further down
    // does not undo the answers already stored.
    if (!reports::PytajDaneRaportuPdf(projekt, etap, inwestor, projektant, polski)) return;
    // The answers go into the header dialog's fields, which are the shared header.
    reports::NaglowekRaportu = {projekt, inwestor, projektant};
    if (QDialog* naglowek = reports::OknoNaglowkaRaportu) {
        // The two arrays run in parallel: Edit1 takes the project, Edit2 the investor and Edit3
        // the designer.
        const char* const nazwy[3] = {"Edit1", "Edit2", "Edit3"};
        const QString teksty[3] = {projekt, inwestor, projektant};
        for (int i = 0; i < 3; ++i)
            if (auto* e = naglowek->findChild<QLineEdit*>(QString::fromLatin1(nazwy[i]))) e->setText(teksty[i]);
    }
    const QDateTime chwila = QDateTime::currentDateTime();
    const QString plik = reports::WybierzPlikPdf(NazwaRaportuFEMPdf(chwila), polski);
    if (plik.isEmpty()) return;
    // Created after the last question, so the busy cursor does not cover the dialogs.
    platform::TKursorZajety kursor;
    TDaneRaportuFEM d = DaneRaportu48(chwila);
    d.etap = etap;
    // The window's picture before the document starts.
    d.okno = reports::PrzechwycOkno(this);
    // Opening, writing and finishing the document share one handler, so an EBladPdf from any of
    // them ends as a message to the user.
    try {
        reports::TPdfDoc doc(plik, TytulRaportuFEMPdf(polski, d.adresWww), QString(), false);
        PiszRaportFEMPdf(doc, d);
        doc.Zakoncz(true);
    } catch (const reports::EBladPdf& e) {
        Komunikat(QMessageBox::Critical, QStringLiteral("VY GRAF"), e.Tekst());
    }
}

}  // namespace simulation
