// The AHU window's reports: the export menu under "EXCEL", the spreadsheet
// report the report header dialog runs for code 14, and the PDF report; both
// written from the one report data set of the engine.
#include "ahu/selection_report.h"
#include "ahu/ui/ahu_selection_window.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"

#include <QPushButton>

namespace ahu {

namespace {

// Turns the current air handling calculation into a report. The export menu leads either to the
// shared header dialog, which runs CreateRaportKCWSI for the workbook, or straight to
// RaportPdfKCW. Both paths build a fresh data set from Kalkulator, add a picture of the window and
// hand it to a writer with the heading from NaglowekKCW. Cancelling a dialog ends the PDF path
// quietly, while failures reach the user through PokazKomunikat when that hook is set.
QString TekstPL(bool pl, const char* p, const char* e) { return QString::fromUtf8(pl ? p : e); }

// The values are matched to the members by position, so their order must follow the struct. The
// empty string fills the third place, for which the shared report header supplies no value; the
// clock and energy::CisnienieObliczen are read at the moment of the call.
TNaglowekRaportuKCW NaglowekKCW()
{
    return {TytulPliku,
            reports::NaglowekRaportu.Projekt,
            QString(),
            reports::NaglowekRaportu.Inwestor,
            reports::NaglowekRaportu.Projektant,
            QDateTime::currentDateTime(),
            energy::CisnienieObliczen};
}

}  // namespace

void TForm14::SpeedButton1Click()
{
    // Activation reads the main window's pressure and recalculates, so the export starts from
    // current results.
    FormActivate();
    const bool pl = core::CzyPolski();
    switch (reports::WybierzRodzajEksportu(Kontrolka(QStringLiteral("SpeedButton1")), pl)) {
    case 1:
        if (platform::CzyJestExcel()) reports::PokazNaglowekRaportu(14);
        else if (PokazKomunikat)
            PokazKomunikat({QStringLiteral("VY GRAF INFO"),
                            core::TekstJezyka(2439, TekstPL(pl, "Program Excel nie jest zainstalowany.", "Excel is not installed")),
                            false, 2439});
        break;
    case 2: RaportPdfKCW(); break;
    default: break;
    }
}

void TForm14::CreateRaportKCWSI(QObject*)
{
    const bool pl = core::CzyPolski();
    // The stamp must be set before the file name below is put together from it.
    reports::UstawZnacznikCzasuRaportu();
    const QString folder = FolderTymczasowy14();
    // Filled by the missing folder branch or by the writer; both then fall through to the one
    // error message at the end.
    QString przyczyna;
    if (folder.isEmpty()) {
        przyczyna = TekstPL(pl, "Brak folderu tymczasowego (TMPDIR: ", "No temporary folder (TMPDIR: ") +
                    qEnvironmentVariable("TMPDIR") + u')';
    } else {
        const QString plik =
            folder + QStringLiteral("VY_GRAF_RAPORT-") + reports::ZnacznikCzasuRaportu + QStringLiteral(".xlsx");
        const TDaneRaportuKCW dane = ZbudujDaneRaportuKCW(Kalkulator);
        if (ZapiszRaportKCWXlsx(plik, dane, NaglowekKCW(), core::CzyIP(), pl, reports::PrzechwycOkno(this), &przyczyna)) {
            if (platform::CzyJestExcel()) {
                if (reports::OtworzDokument) reports::OtworzDokument(plik);
            } else if (PokazKomunikat) {
                PokazKomunikat({QStringLiteral("VY GRAF"), reports::KomunikatMiejscaRaportu(plik), false, 0});
            }
            // Leaving here keeps a finished report away from the error message below.
            return;
        }
    }
    if (PokazKomunikat)
        PokazKomunikat({QStringLiteral("VY GRAF"),
                        core::TekstJezyka(reports::kLiniaBleduSkoroszytu,
                                          TekstPL(pl, "Nie można zapisać raportu:", "The report cannot be written:")) +
                            u'\n' + przyczyna,
                        false, reports::kLiniaBleduSkoroszytu, TIkonaKCW::Blad});
}

void TForm14::RaportPdfKCW()
{
    const bool pl = core::CzyPolski();
    const bool ip = core::CzyIP();
    // 2. The PDF device (always there in this program).
    if (!reports::TPdfDoc::JestDrukarkaPDF()) {
        if (PokazKomunikat)
            PokazKomunikat({QStringLiteral("VY GRAF"),
                            TekstPL(pl,
                                    "Brak drukarki systemowej \"Microsoft Print to PDF\" (Windows 10/11) - wlacz ja w "
                                    "funkcjach opcjonalnych Windows.",
                                    "The \"Microsoft Print to PDF\" system printer is missing (Windows 10/11) - enable "
                                    "it in Windows optional features."),
                            false, 0, TIkonaKCW::Blad});
        return;
    }
    // 3. Details, prefilled from the report header and written back to it.
    TNaglowekRaportuKCW n = NaglowekKCW();
    // Cancelling returns before the shared header is touched. After OK the edited values go back
    // to it, apart from n.Etap, which is not stored there.
    if (!reports::PytajDaneRaportuPdf(n.Projekt, n.Etap, n.Inwestor, n.Projektant, pl)) return;
    reports::NaglowekRaportu = {n.Projekt, n.Inwestor, n.Projektant};
    // 4. The file.
    const QString plik = reports::WybierzPlikPdf(
        QStringLiteral("VY-GRAF_KCW_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm")), pl);
    // An empty path means no file was chosen.
    if (plik.isEmpty()) return;
    // 7.–11. The data, the window's picture and the document, opened when done.
    try {
        ZapiszRaportKCWPdf(plik, ZbudujDaneRaportuKCW(Kalkulator), n, ip, pl, reports::PrzechwycOkno(this), true);
    } catch (const reports::EBladPdf& e) {
        if (PokazKomunikat) PokazKomunikat({QStringLiteral("VY GRAF"), e.Tekst(), false, 0, TIkonaKCW::Blad});
    }
}

}  // namespace ahu
