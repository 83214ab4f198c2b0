// The main window's share of the reports: the "CREATE RAPORT" button with its
// export choice (the spreadsheet report or the PDF selection data sheet), the
// chart's spreadsheet report in either unit system, and
// the screen picture the reports take.
#include "mainwindow/ui/main_window.h"

#include "core/interface_state.h"
#include "reports/chart_report.h"
#include "reports/ui/data_sheet_export_window.h"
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
    if (wybor == 2) {
        reports::EksportKartyDoborowej(this);
        return;
    }
    if (wybor != 1) return;
    // The workbook is ours to write (no spreadsheet program is needed for
    // that); without one to open it, the report says where the file is.
    reports::PokazNaglowekRaportu(25);
}

namespace {

void UtworzRaport(bool ip, const std::function<void(const QString&, const QString&)>& komunikat)
{
    QString blad, uwaga;
    const bool zapisano = !reports::UtworzRaportWykresu(ip, &blad, &uwaga).isEmpty();
    if (!komunikat) return;
    if (!zapisano) komunikat(QStringLiteral("VY GRAF"), blad);
    else if (!uwaga.isEmpty()) komunikat(QStringLiteral("VY GRAF INFO"), uwaga);
}

}  // namespace

void TForm25::CreateRaportSI(QObject*) { UtworzRaport(false, Komunikat); }

void TForm25::CreateRaportIP(QObject*) { UtworzRaport(true, Komunikat); }
