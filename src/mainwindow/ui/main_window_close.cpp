// Closing the main window: the unsaved work of the calculators that keep
// projects of their own, the settings, zone list and panel places stored,
// and the changed chart offered for saving before the program ends.
#include "mainwindow/ui/main_window.h"

#include "ahu/selection_window_logic.h"
#include "assistant/language.h"
#include "chart/chart_document.h"
#include "chart/user_zones.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "simulation/ui/simulation_windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace {

// Each closing step on its own: an error in one leaves the next to run.
template <class F>
void Osobno(F&& krok)
{
    try {
        krok();
    } catch (...) {
    }
}

}  // namespace

void TForm25::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (ZakonczAplikacje) ZakonczAplikacje();
}

bool TForm25::FormClose()
{
    QStringList moduly;
    if (simulation::PracaNiezapisana48) moduly << QStringLiteral("FEM SIMULATOR");
    if (energy::NiezapisanyKZE) moduly << QStringLiteral("KZE");
    if (ahu::NiezapisanyKCW) moduly << QStringLiteral("KCW");
    if (!moduly.isEmpty()) {
        const QString nazwy = moduly.join(QStringLiteral(" + "));
        const QString tekst = assistant::WybierzTekstJezyka(
            QStringLiteral("W module ") + nazwy + QStringLiteral(" jest praca NIEZAPISANA do pliku. ")
                + QStringLiteral("Czy na pewno zakonczyc program?"),
            QStringLiteral("Module ") + nazwy + QStringLiteral(" has work NOT SAVED to a file. ")
                + QStringLiteral("Really quit the program?"));
        if (!Pytanie || !Pytanie(QStringLiteral("VY GRAF INFO"), tekst)) return false;
    }

    Osobno([this] { PrzywrocOpcjePoSamouczku(); });
    Osobno([this] { ZapiszUstawieniaCicho(); });
    Osobno([] { ZapiszStrefyOstatnie(); });
    Osobno([this] { ZapiszPolozeniaGrup(); });

    if (!WykresZmieniony) return true;
    int odpowiedz = QMessageBox::Cancel;
    try {
        odpowiedz = PytanieTakNieAnuluj
                        ? PytanieTakNieAnuluj(QStringLiteral("VY GRAF INFO"),
                                              core::TekstJezyka(117, QStringLiteral("Wykres został zmieniony. Czy zapisać zmiany przed zamknięciem programu?")))
                        : int(QMessageBox::Cancel);
    } catch (...) {
        return true;
    }
    if (odpowiedz == QMessageBox::No) return true;
    if (odpowiedz != QMessageBox::Yes) return false;
    // Save as, with its dialog also for a chart that has a file. A save that
    // was cancelled or failed keeps the window open: the chart would be lost.
    Osobno([this] { Zapisz1Click(); });
    return !WykresZmieniony;
}

void TForm25::BitBtn1Click()
{
    const bool tak = !Pytanie || Pytanie(QStringLiteral("VY GRAF INFO"),
                                         core::TekstJezyka(1124, QStringLiteral("Czy na pewno zamknąć program?")));
    if (tak) close();
}
