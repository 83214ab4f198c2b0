// The report header dialog and the dispatch of the spreadsheet reports by
// report code. The three fields mirror the shared report header, so the PDF
// exports and every spreadsheet report read the same project data.
#include "reports/ui/report_windows.h"

#include "calculators/ui/calculator_windows.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "reports/chart_report.h"
#include "reports/ui/export_helpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace reports {

TForm38* Form38 = nullptr;

namespace {

// Lets repaints and timers run for `ms` while no user input is taken.
void CzekajBezWejscia(int ms)
{
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
}

}  // namespace

TForm38::TForm38(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form38"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setFont(QFont(platform::RodzinaCzcionki(QStringLiteral("Tahoma")), font().pointSize()));
    setMinimumSize(619, 109);

    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    uklad->addLayout(siatka);
    QLabel** etykiety[3] = {&Label1, &Label2, &Label3};
    QLineEdit** pola[3] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        *etykiety[i] = new QLabel(this);
        (*etykiety[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        *pola[i] = new QLineEdit(this);
        (*pola[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*pola[i])->setMinimumWidth(457);
        (*etykiety[i])->setBuddy(*pola[i]);
        siatka->addWidget(*etykiety[i], i, 0);
        siatka->addWidget(*pola[i], i, 1);
    }
    siatka->setColumnStretch(1, 1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setMinimumSize(75, 25);
    auto* rzad = new QHBoxLayout;
    rzad->addStretch(1);
    rzad->addWidget(BitBtn1);
    rzad->addStretch(1);
    uklad->addLayout(rzad);

    // The fields are the shared report header: every edit goes there at once.
    connect(Edit1, &QLineEdit::textChanged, this, [](const QString& t) { NaglowekRaportu.Projekt = t; });
    connect(Edit2, &QLineEdit::textChanged, this, [](const QString& t) { NaglowekRaportu.Inwestor = t; });
    connect(Edit3, &QLineEdit::textChanged, this, [](const QString& t) { NaglowekRaportu.Projektant = t; });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged, this, [this] { ZastosujJezyk(); });

    Komunikat = [this](const QString& tytul, const QString& tekst) {
        QMessageBox::information(isVisible() ? this : parentWidget(), tytul, tekst);
    };
    Czekaj = CzekajBezWejscia;
    ZastosujJezyk();
    OknoNaglowkaRaportu = this;
    PokazOknoNaglowka = [this] { UruchomDialogRaportu(*this); };
}

TForm38::~TForm38()
{
    if (Form38 == this) Form38 = nullptr;
    if (OknoNaglowkaRaportu == this) {
        OknoNaglowkaRaportu = nullptr;
        PokazOknoNaglowka = nullptr;
    }
}

void TForm38::ZastosujJezyk()
{
    setWindowTitle(core::TekstJezyka(1241, QStringLiteral("Raport data")));
    Label1->setText(core::TekstJezyka(1228, QStringLiteral("PROJECT TILTLE:")));
    Label2->setText(core::TekstJezyka(1229, QStringLiteral("INVESTOR:")));
    Label3->setText(core::TekstJezyka(1230, QStringLiteral("DESIGNER:")));
}

void TForm38::showEvent(QShowEvent* event)
{
    // The PDF exports write their answers into the shared header; the fields show them.
    const QString* teksty[3] = {&NaglowekRaportu.Projekt, &NaglowekRaportu.Inwestor, &NaglowekRaportu.Projektant};
    QLineEdit* pola[3] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i)
        if (pola[i]->text() != *teksty[i]) pola[i]->setText(*teksty[i]);
    QDialog::showEvent(event);
}

void TForm38::BitBtn1Click()
{
    // 1. The AHU flow animation stops (its state is given back in step 6).
    QCheckBox* animacja = AnimacjaKCW ? AnimacjaKCW() : nullptr;
    const bool animacjaByla = animacja && animacja->isChecked();
    if (animacja) animacja->setChecked(false);
    // 2. The sections bar and the chart's overlay go for the screen capture.
    QCheckBox* pasek = PasekSekcji ? PasekSekcji() : nullptr;
    QWidget* nakladka = NakladkaWykresu ? NakladkaWykresu() : nullptr;
    const bool pasekByl = pasek && pasek->isChecked();
    if (nakladka) nakladka->hide();
    if (pasek) pasek->setChecked(false);
    // 3. The notice.
    if (Komunikat)
        Komunikat(QStringLiteral("VY GRAF INFO"),
                  core::TekstJezyka(1231, core::CzyPolski()
                                              ? QStringLiteral("Raport zostanie teraz utworzony. Zaczekaj, aż się otworzy.")
                                              : QStringLiteral("The report will be created now. Wait until it opens.")));
    // 4. The dialog steps aside and the screen behind it is repainted.
    hide();
    if (Czekaj) Czekaj(500);
    // 5. The report of the code.
    switch (KodRaportu) {
    case 25:
        if (RaportWykresu) RaportWykresu(core::CzyIP());
        break;
    case 151:
        if (calculators::Form15) calculators::Form15->OpenAndModifyAnExistingExcelFileAndSaveAsDP(this);
        break;
    case 152:
        if (calculators::Form15) calculators::Form15->OpenAndModifyAnExistingExcelFileAndSaveAsDB(this);
        break;
    case 21:
        if (RaportKZE) RaportKZE(this);
        break;
    case 48:
        if (RaportSymulacji48) RaportSymulacji48(this);
        break;
    case 14:
        if (RaportKCW) RaportKCW(this);
        break;
    default:
        break;
    }
    // 6. Everything back as it was.
    show();
    if (nakladka) nakladka->show();
    if (pasek && pasekByl) pasek->setChecked(true);
    if (animacja) animacja->setChecked(animacjaByla);
    // 7. Closed with OK.
    accept();
}

}  // namespace reports
