// The selection data sheet's export as the user starts it: the process chains
// rebuilt, the analysis copied, the input and save dialogs, the design brief,
// the picture of the main window with the chart prepared for export, the sheet
// written and opened, and the assistant's quip.
#include "reports/ui/data_sheet_export_window.h"

#include "analysis/block_diagram_state.h"
#include "assistant/language.h"
#include "assistant/session/session.h"
#include "assistant/task_card.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/view_export.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "reports/chart_report.h"
#include "reports/data_sheet_export.h"
#include "reports/data_sheet_translation.h"
#include "reports/pdf_document.h"
#include "reports/ui/data_sheet_analysis.h"
#include "reports/ui/data_sheet_dialog.h"
#include "reports/ui/export_helpers.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>

namespace reports {

QString PlikKarty, ProjektKarty, EtapKarty, InwestorKarty, ProjektantKarty;

namespace {

// The climate rows: the chosen file's name, or the location of the EPW file when that is the one read.
void WierszeKlimatu(TDaneKarty& d)
{
    if (PlikKlimatu.isEmpty()) return;
    d.Klimat = QFileInfo(PlikKlimatu).completeBaseName();
    if (climate::PlikEPW == PlikKlimatu && !climate::LokalizacjaEPW.isEmpty()) d.Klimat = climate::LokalizacjaEPW;
    d.ZrodloKlimatu = NazwaRepozytoriumKlimatu;
}

}  // namespace

bool EksportKartyDoborowej(QWidget* okno)
{
    TStanKarty s;
    try {
        analysis::ZbudujLancuchyPrzemian();
    } catch (...) {
        analysis::IleLancuchow = 0;
    }
    s.Polski = core::CzyPolski();
    s.UstawJednostki(!core::CzyIP());
    s.We = WejscieKartyZAnalizy();

    TDaneKarty d;
    d.Projekt = NaglowekRaportu.Projekt;
    d.Inwestor = NaglowekRaportu.Inwestor;
    d.Projektant = NaglowekRaportu.Projektant;
    ZbierzZrodlaKarty(s);
    s.TemperaturaCOP = NajnizszaTemperaturaPunktow();
    if (!PytajDaneKartyDoborowej(d.Projekt, d.Etap, d.Inwestor, d.Projektant, s.Polski, s.TemperaturaCOP)) return false;
    ProjektKarty = d.Projekt;
    EtapKarty = d.Etap;
    InwestorKarty = d.Inwestor;
    ProjektantKarty = d.Projektant;
    s.Wariantowa = KartaWariantowa(s);
    NaglowekRaportu = {d.Projekt, d.Inwestor, d.Projektant};

    d.Plik = WybierzPlikPdf(NazwaDomyslnaKarty(), s.Polski);
    if (d.Plik.isEmpty()) return false;
    PlikKarty = d.Plik;

    // The sheet's texts go through the translator until the export ends, however it ends.
    NieprzetlumaczoneTeksty = 0;
    FiltrTekstuPdf = TlumaczTekstKarty;
    struct Sprzatanie {
        bool kursor = false;
        ~Sprzatanie()
        {
            FiltrTekstuPdf = nullptr;
            TrybKarty = 0;
            if (kursor) QApplication::restoreOverrideCursor();
        }
    } sprzatanie;
    assistant::AsystentOdpowiedz(assistant::WybierzTekstJezyka(QStringLiteral("Prosze czekac - trwa eksport karty PDF..."),
                                                               QStringLiteral("Please wait - exporting the PDF data sheet...")),
                                 false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    d.ZadanieZredagowane = ZredagujZadanieAnalizy();
    d.TytulPliku = TytulPliku;
    const QDateTime teraz = QDateTime::currentDateTime();
    d.Data = QLocale::system().toString(teraz.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
             QLocale::system().toString(teraz.time(), QLocale::LongFormat);
    WierszeKlimatu(d);
    PrzygotujWidokDoEksportu();
    try {
        d.Wykres = PrzechwycOkno(okno);
    } catch (...) {
        PrzywrocWidokPoEksporcie();
        throw;
    }
    PrzywrocWidokPoEksporcie();

    try {
        PiszKarteDoborowa(s, d);
        if (DrugiPrzebiegKarty()) {
            // Texts were missing from the translation cache: wait for the translator and write the sheet again.
            assistant::AsystentOdpowiedz(
                assistant::WybierzTekstJezyka(
                    QStringLiteral("Prosze czekac - tlumacze karte na jezyk interfejsu i generuje PDF ponownie..."),
                    QStringLiteral("Please wait - translating the sheet into the interface language and regenerating the PDF...")),
                false);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            sprzatanie.kursor = true;
            const bool doczekano = CzekajNaTlumaczenieKarty();
            QApplication::restoreOverrideCursor();
            sprzatanie.kursor = false;
            // Esc in the wait keeps the first, English sheet.
            if (doczekano) {
                TrybKarty = 2;
                NieprzetlumaczoneTeksty = 0;
                PiszKarteDoborowa(s, d);
                TrybKarty = 0;
            }
        }
    } catch (const EBladPdf& e) {
        QMessageBox::warning(okno, QStringLiteral("VY GRAF"), e.Tekst());
        return false;
    }
    if (OtworzDokument) OtworzDokument(d.Plik);
    assistant::PokazKomentarzZdarzenia(QStringLiteral("eksport_pdf"));
    return true;
}

}  // namespace reports
