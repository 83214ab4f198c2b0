// The energy calculator's "Eksportuj wyniki": the choice of a workbook (made
// after the report header dialog) or a PDF, and the window's texts, pies and
// picture gathered for the report builders of the engine.
#include "energy/ui/energy_windows.h"
#include "energy/ui/pie_chart.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/gui/busy_cursor.h"
#include "energy/shared_values.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace energy {

TForm21::TUslugiEksportu21 TForm21::UslugiEksportu;

namespace {

// A pie as the report shows it: the chart at its own size, or its size hint
// while the window has not been laid out; empty for no chart.
QImage WykresDoBitmapy21(const TWykresKolowy* wykres)
{
    if (!wykres) return {};
    if (wykres->width() > 0 && wykres->height() > 0 && wykres->isVisible()) return wykres->Obraz();
    return ObrazWykresuKolowego(wykres->Tytul(), wykres->Seria(), wykres->sizeHint());
}

// The report header dialog, when start-up made it: its fields are the shared header.
QLineEdit* PoleNaglowka(int n)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form38")) return w->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
    return nullptr;
}

TKomunikat Ramka(const QString& tytul, const QString& tekst, int linia = 0)
{
    TKomunikat k;
    k.Tytul = tytul;
    k.Ikona = TIkona::Informacja;
    if (linia) k.Linie << linia;
    k.Tekst = tekst;
    return k;
}

}  // namespace

void TForm21::PodlaczEksport21()
{
    // The export button joins the project buttons under "OBLICZENIA".
    auto* eksport = findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    auto* zapisz = findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    if (!eksport) return;
    eksport->setText(core::CzyPolski() ? QStringLiteral("Eksportuj wyniki") : QStringLiteral("Export results"));
    if (zapisz && zapisz->parentWidget())
        if (auto* h = qobject_cast<QHBoxLayout*>(zapisz->parentWidget()->layout())) {
            eksport->setParent(zapisz->parentWidget());
            h->insertWidget(h->indexOf(zapisz) + 2, eksport);
        }
    eksport->show();
    connect(eksport, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TForm21::BitBtn2Click()
{
    const int wybor = UslugiEksportu.WybierzRodzaj
                          ? UslugiEksportu.WybierzRodzaj(findChild<QPushButton*>(QStringLiteral("BitBtn2")), core::CzyPolski())
                          : 0;
    switch (wybor) {
    case 1:
        if (!platform::CzyJestExcel()) {
            Pokaz(Ramka(QStringLiteral("VY GRAF INFO"),
                        core::TekstJezyka(2439, QStringLiteral("Excel is not installed")), 2439));
            return;
        }
        reports::ZamowRaport(21);
        break;
    case 2:
        CreateRaportPdfKZE();
        break;
    default:
        break;
    }
}

TDaneRaportuKZE TForm21::DaneRaportuKZE(const QDateTime& chwila)
{
    ZapiszModel();
    TDaneRaportuKZE d;
    d.Polski = core::CzyPolski();
    d.IP = core::CzyIP();
    d.Chwila = chwila;
    d.Projekt = reports::NaglowekRaportu.Projekt;
    d.Inwestor = reports::NaglowekRaportu.Inwestor;
    d.Projektant = reports::NaglowekRaportu.Projektant;
    d.Cisnienie = CisnienieObliczen;
    d.Okno = Model;
    if (Form41) d.Okno41 = ModelKrzywej(TFormKrzywejModel::Rodzaj::Grzewcza, Form41->Edit);
    if (Form42) d.Okno42 = ModelKrzywej(TFormKrzywejModel::Rodzaj::Chlodnicza, Form42->Edit);
    // The labels as shown, so that the report prints what the window shows.
    for (const QLabel* l : findChildren<QLabel*>()) {
        const QString n = l->objectName();
        bool ok = false;
        const int nr = n.startsWith(QLatin1String("Label")) ? n.mid(5).toInt(&ok) : 0;
        if (ok) d.Etykiety[nr] = l->text();
    }
    for (int i = 0; i < 4; ++i)
        if (const QComboBox* z = ComboBoxZrodla[i + 2]) d.Zrodla[static_cast<size_t>(i)] = z->currentText();
    if (RadioButton[1]) d.PodpisCAV = RadioButton[1]->text();
    if (RadioButton[2]) d.PodpisVAV = RadioButton[2]->text();
    d.Miesiace = BilansMiesieczny21;
    for (int i = 0; i < 4; ++i) d.Wykresy[static_cast<size_t>(i)] = WykresDoBitmapy21(Chart[i + 1]);
    d.AdresWww = reports::AdresWwwRaportow();
    return d;
}

void TForm21::CreateRaportKZE(QObject*)
{
    ++WywolaniaCreateRaportKZE;
    OstatniRaportKZE.clear();
    const QDateTime chwila = QDateTime::currentDateTime();
    const QString znacznik = reports::UstawZnacznikCzasuRaportu(chwila);
    platform::TKursorZajety kursor;
    TDaneRaportuKZE d = DaneRaportuKZE(chwila);
    // The window's own picture: the clipboard and whatever covers the window stay out of it.
    if (UslugiEksportu.Przechwyc) d.ObrazOkna = UslugiEksportu.Przechwyc(this);
    const QString folder = platform::KatalogTemp();
    const QString plik = folder + NazwaRaportuKZE(znacznik);
    QString przyczyna;
    if (folder.isEmpty()) przyczyna = QStringLiteral("TMPDIR: ") + qEnvironmentVariable("TMPDIR");
    if (!przyczyna.isEmpty() || !ZapiszRaportKZE(plik, d, &przyczyna)) {
        Pokaz(Ramka(QStringLiteral("VY GRAF"),
                    core::TekstJezyka(reports::kLiniaBleduSkoroszytu, d.Polski
                                                                          ? QStringLiteral("Nie można zapisać raportu:")
                                                                          : QStringLiteral("The report cannot be written:")) +
                        QStringLiteral("\n") + przyczyna,
                    reports::kLiniaBleduSkoroszytu));
        return;
    }
    OstatniRaportKZE = plik;
    if (reports::OtworzDokument) reports::OtworzDokument(plik);
}

void TForm21::CreateRaportPdfKZE()
{
    const bool polski = core::CzyPolski();
    if (!reports::TPdfDoc::JestDrukarkaPDF()) {
        Pokaz(Ramka(QStringLiteral("VY GRAF"),
                    polski ? QStringLiteral("Brak drukarki systemowej \"Microsoft Print to PDF\" (Windows 10/11) - wlacz ja "
                                            "w funkcjach opcjonalnych Windows.")
                           : QStringLiteral("The \"Microsoft Print to PDF\" system printer is missing (Windows 10/11) - "
                                            "enable it in Windows optional features.")));
        return;
    }
    QString projekt = reports::NaglowekRaportu.Projekt, etap, inwestor = reports::NaglowekRaportu.Inwestor,
            projektant = reports::NaglowekRaportu.Projektant;
    QString* pola[3] = {&projekt, &inwestor, &projektant};
    for (int i = 0; i < 3; ++i)
        if (const QLineEdit* e = PoleNaglowka(i + 1)) *pola[i] = e->text();
    if (!UslugiEksportu.PytajDane || !UslugiEksportu.PytajDane(projekt, etap, inwestor, projektant, polski)) return;
    // The answers go into the header dialog's fields, which are the shared header.
    reports::NaglowekRaportu = {projekt, inwestor, projektant};
    for (int i = 0; i < 3; ++i)
        if (QLineEdit* e = PoleNaglowka(i + 1)) e->setText(*pola[i]);
    const QDateTime chwila = QDateTime::currentDateTime();
    const QString plik =
        UslugiEksportu.WybierzPlik ? UslugiEksportu.WybierzPlik(NazwaRaportuPdfKZE(chwila), polski) : QString();
    if (plik.isEmpty()) return;
    platform::TKursorZajety kursor;
    TDaneRaportuKZE d = DaneRaportuKZE(chwila);
    d.Etap = etap;
    try {
        // The document is thrown away, its file unwritten, when anything fails before it closes.
        reports::TPdfDoc doc(plik, TytulRaportuPdfKZE(polski, d.AdresWww), QString(), false);
        PiszRaportPdfKZE(doc, d);
        doc.Zakoncz(true);
    } catch (const reports::EBladPdf& e) {
        Pokaz(Ramka(QStringLiteral("VY GRAF"), e.Tekst()));
    }
}

}  // namespace energy
