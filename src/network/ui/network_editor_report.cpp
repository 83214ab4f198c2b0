// The editor's "Raport" command: results made current first (on the worker
// thread behind the progress dialog), then a Qt save dialog, the page written
// by the editor's report module, and the offer to open it in the browser.
// In the self-test mode it writes a fixed file in the self-test folder silently.
#include "network/ui/network_editor_window.h"

#include "network/editor/calculation_report.h"
#include "network/editor/editor_state.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace network {

namespace {

QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

// Returns the chosen path, or an empty string when the dialog is cancelled, which the caller takes
// as a wish to stop.
QString DomyslnyPlikRaportu(QWidget* rodzic)
{
    QFileDialog d(rodzic, QString(), QString(), W(u"Raport HTML (*.html)", u"HTML report (*.html)"));
    d.setObjectName(QStringLiteral("DialogRaportu"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one: "plan" becomes "plan.html".
    d.setDefaultSuffix(QStringLiteral("html"));
    d.selectFile(W(u"raport_rurovia.html", u"rurovia_report.html"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
}

QString PlikRaportuSymulacji()
{
    QString f = FolderSymulacjiRV;
    // A separator is added only where one is lacking: "out" and "out/" both give
    // "out/sym_raport.html". An unset folder gives a bare relative name.
    if (!f.isEmpty() && !f.endsWith(QChar('/'))) f += QChar('/');
    return f + QStringLiteral("sym_raport.html");
}

}  // namespace

// The file choice and the opening of the report are held in replaceable functions, so another
// caller can supply a path or catch the opening without a dialog or browser.
std::function<QString(QWidget*)> TForm60::WybierzPlikRaportu = DomyslnyPlikRaportu;
std::function<void(const QString&)> TForm60::OtworzDokument = [](const QString& sciezka) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
};

bool TForm60::ZapiszRaportRV(const QString& Plik)
{
    // The namespace must be spelled out, because inside the class the method's own name hides the
    // free function.
    return network::ZapiszRaportRV(Plik, FStan, [this] { Przerysuj(); });
}

void TForm60::btnRaportClick()
{
    if (FLiczy) return;
    if (TrybSymulacjiRV) {
        // The self-test calculates directly, without the worker and its dialog, and only when
        // there are segments and the results are stale.
        if (!InstalacjaPoliczona && !Odcinki.isEmpty()) ObliczInstalacje();
        ZapiszRaportRV(PlikRaportuSymulacji());
        return;
    }
    if (Odcinki.isEmpty()) {
        PokazOkno(Okno::Informacja, W(u"Rysunek jest pusty - nie ma czego raportować.", u"The drawing is empty - nothing to report."));
        return;
    }
    if (!InstalacjaPoliczona) {
        // Without results no report is written. The segment table is refilled, and the message
        // ends with the reason left in KomunikatObliczen.
        if (!ObliczWTle()) {
            PrzytnijTabele();
            WypelnijTabeleOdcinkow();
            PokazPodpowiedzStatusu();
            PokazOkno(Okno::Informacja, W(u"Raport powstaje z WYNIKÓW - najpierw wykonaj obliczenia.",
                                          u"The report is built from RESULTS - run the calculation first.") +
                                            QStringLiteral("\r\n") + KomunikatObliczen);
            return;
        }
        // The result tables are filled before the file is chosen, so cancelling the save still
        // leaves the new results on screen.
        WypelnijTabeleWynikow();
        PokazPodpowiedzStatusu();
    }
    const QString plik = WybierzPlikRaportu(this);
    if (plik.isEmpty()) return;
    if (ZapiszRaportRV(plik)) {
        // The document is opened only after a successful save and a confirmed question.
        if (PokazOkno(Okno::Pytanie, W(u"Raport zapisany. Otworzyć go teraz?", u"Report saved. Open it now?"))) OtworzDokument(plik);
    } else {
        PokazOkno(Okno::Blad, W(u"Nie udało się zapisać raportu.", u"The report could not be saved."));
    }
}

}  // namespace network
