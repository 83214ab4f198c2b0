// Export helpers with windows: the export choice menu, the PDF file dialog,
// the report-details dialog built in code, window capture and the report
// header dialog's entry for other windows.
#include "reports/ui/export_helpers.h"

#include "reports/chart_report.h"
#include "reports/pdf_document.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

std::function<QAction*(QMenu&, const QPoint&)> PokazMenuEksportu = [](QMenu& menu, const QPoint& gdzie) {
    return menu.exec(gdzie);
};
std::function<int(QDialog&)> UruchomDialogRaportu = [](QDialog& okno) { return okno.exec(); };
QDialog* OknoNaglowkaRaportu = nullptr;

int WybierzRodzajEksportu(QWidget* kontrolka, bool Polski)
{
    if (!kontrolka || !kontrolka->parentWidget()) return 0;
    // A menu releases its item on either button.
    QMenu menu(kontrolka->window());
    menu.setObjectName(QStringLiteral("MenuEksportu"));
    QAction* excel = menu.addAction(Polski ? QStringLiteral("Eksport do programu Excel") : QStringLiteral("Export to Excel"));
    QAction* pdf = menu.addAction(Polski ? QStringLiteral("Eksport do pliku PDF") : QStringLiteral("Export to PDF file"));
    const QAction* wybor = PokazMenuEksportu(menu, kontrolka->mapToGlobal(QPoint(0, kontrolka->height())));
    if (wybor == excel) return 1;
    if (wybor == pdf) return 2;
    return 0;
}

QString WybierzPlikPdf(const QString& nazwa, bool Polski)
{
    QFileDialog okno;
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    okno.setFileMode(QFileDialog::AnyFile);
    okno.setNameFilter(Polski ? QStringLiteral("Pliki PDF (*.pdf)") : QStringLiteral("PDF files (*.pdf)"));
    okno.setDefaultSuffix(QStringLiteral("pdf"));
    okno.selectFile(nazwa + QStringLiteral(".pdf"));
    if (UruchomDialogRaportu(okno) != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
    return okno.selectedFiles().first();
}

bool PytajDaneRaportuPdf(QString& projekt, QString& etap, QString& inwestor, QString& projektant, bool Polski)
{
    QString etapPoczatkowy = etap;
    if (etapPoczatkowy.isEmpty() && !OstatniEtapRaportu.isEmpty()) etapPoczatkowy = OstatniEtapRaportu;

    QDialog okno;
    okno.setObjectName(QStringLiteral("DaneRaportuPdf"));
    okno.setWindowTitle(Polski ? QStringLiteral("Dane raportu PDF") : QStringLiteral("PDF report details"));
    okno.setMinimumSize(424, 176);
    auto* uklad = new QVBoxLayout(&okno);
    auto* siatka = new QGridLayout;
    uklad->addLayout(siatka);
    const QString podpisy[4] = {Polski ? QStringLiteral("Projekt:") : QStringLiteral("Project:"),
                                Polski ? QStringLiteral("Etap:") : QStringLiteral("Stage:"),
                                Polski ? QStringLiteral("Inwestor:") : QStringLiteral("Investor:"),
                                Polski ? QStringLiteral("Projektant:") : QStringLiteral("Designer:")};
    const QString wartosci[4] = {projekt, etapPoczatkowy, inwestor, projektant};
    QLineEdit* pola[4];
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(podpisy[i], &okno);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        pola[i] = new QLineEdit(wartosci[i], &okno);
        pola[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        pola[i]->setMinimumWidth(300);
        l->setBuddy(pola[i]);
        siatka->addWidget(l, i, 0);
        siatka->addWidget(pola[i], i, 1);
    }
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    ok->setDefault(true);
    QPushButton* anuluj =
        przyciski->addButton(Polski ? QStringLiteral("Anuluj") : QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    anuluj->setObjectName(QStringLiteral("BitBtnAnuluj"));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);

    if (UruchomDialogRaportu(okno) != QDialog::Accepted) return false;
    projekt = pola[0]->text();
    etap = pola[1]->text();
    inwestor = pola[2]->text();
    projektant = pola[3]->text();
    OstatniEtapRaportu = etap;
    return true;
}

QImage PrzechwycOkno(QWidget* okno)
{
    // The window manager's frame is not ours to paint: the window's own picture is the capture.
    if (!okno) return {};
    return okno->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

void PokazNaglowekRaportu(int kod)
{
    ZamowRaport(kod);
}

}  // namespace reports
