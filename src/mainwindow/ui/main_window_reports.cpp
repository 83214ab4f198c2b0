// The main window's share of the reports: the "CREATE RAPORT" button with its
// export choice, the chart's spreadsheet report in either unit system, and
// the screen picture the reports take.
#include "mainwindow/ui/main_window.h"

#include "core/interface_state.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/ui/export_helpers.h"

#include <QHBoxLayout>
#include <QPushButton>

void TForm25::PodepnijRaporty()
{
    reports::KopiujEkran = KopiujEkranDoSchowka;
    auto* pasek = findChild<QWidget*>(QStringLiteral("PasekOpcji"));
    auto* uklad = pasek ? qobject_cast<QHBoxLayout*>(pasek->layout()) : nullptr;
    if (!uklad) return;
    BitBtn16 = new QPushButton(QStringLiteral("CREATE RAPORT"), pasek);
    BitBtn16->setObjectName(QStringLiteral("BitBtn16"));
    // After the wet-bulb legend, before the strip's stretch.
    uklad->insertWidget(uklad->count() - 2, BitBtn16);
    connect(BitBtn16, &QPushButton::clicked, this, [this] { BitBtn16Click(); });
}

void TForm25::BitBtn16Click()
{
    const int wybor = reports::WybierzRodzajEksportu(BitBtn16, core::CzyPolski());
    if (wybor != 1) return;  // the PDF data sheet is not part of the program yet
    if (!platform::CzyJestExcel()) {
        if (Komunikat) Komunikat(QStringLiteral("VY GRAF INFO"), QStringLiteral("Excel is not installed"));
        return;
    }
    reports::PokazNaglowekRaportu(25);
}

void TForm25::CreateRaportSI(QObject*)
{
    QString blad;
    if (reports::UtworzRaportWykresu(false, &blad).isEmpty() && Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
}

void TForm25::CreateRaportIP(QObject*)
{
    QString blad;
    if (reports::UtworzRaportWykresu(true, &blad).isEmpty() && Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
}
