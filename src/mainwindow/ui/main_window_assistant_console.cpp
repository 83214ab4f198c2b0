// What the assistant's console and first command families reach on the main
// window: the control catalogue (menu items and buttons by caption), the
// language items, the tutorial and the calculator windows, each opened as its
// own menu command or launcher opens it.
#include "mainwindow/ui/main_window.h"

#include "assistant/ui/control_catalogue_ui.h"
#include "assistant_commands/climate_station_commands.h"
#include "assistant_commands/program_commands.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "selftest/batch_mode.h"
#include "simulation/ui/simulation_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

namespace {

QStringList Pozycje(const QComboBox* lista)
{
    QStringList p;
    if (lista)
        for (int i = 0; i < lista->count(); ++i) p << lista->itemText(i);
    return p;
}

}  // namespace

void TForm25::PodepnijKonsoleAsystenta()
{
    assistant::PodlaczKatalogKontrolek(this, [] { return static_cast<QWidget*>(Form26); });
    // Each hook reaches the main window that exists when it runs (none once it is gone).
    const auto pozycja = [](const QString& nazwa) {
        if (!Form25) return;
        if (auto* a = Form25->findChild<QAction*>(nazwa)) a->trigger();
    };
    auto& h = assistant::OknaAsystentaHooks;
    h.wybierzJezyk = pozycja;
    h.samouczek = [] { if (Form25) Form25->SamouczekMenuClick(); };
    // The three calculators are modal windows: in a batch run nobody is there
    // to close them, so the assistant's answer stands and the window stays shut.
    h.kalkulatorCentrali = [pozycja] {
        if (!selftest::TrybWsadowy) pozycja(QStringLiteral("Kalkulatorcentralwentylacyjnych1"));
    };
    h.kalkulatorEnergii = [pozycja] {
        if (!selftest::TrybWsadowy) pozycja(QStringLiteral("Kalkulatorzuyciaenergii1"));
    };
    h.symulacja = [] {
        if (!Form25 || selftest::TrybWsadowy) return;
        if (!simulation::Form48) simulation::Form48 = new simulation::TForm48(nullptr);
        simulation::PracaNiezapisana48 = true;
        if (Form25->PokazModalnie) Form25->PokazModalnie(simulation::Form48);
        else simulation::Form48->exec();
    };
    h.kalkulatorStrat = [] { if (Form25) Form25->Button3Click(); };

    // The climate-map panel: a list chosen from code runs its change handler
    // explicitly, as the user's choice would.
    auto& m = assistant::PanelMapyHooks;
    m.regiony = [] { return Form25 ? Pozycje(Form25->ComboBox8) : QStringList{}; };
    m.kraje = [] { return Form25 ? Pozycje(Form25->ComboBox4) : QStringList{}; };
    m.stacje = [] { return Form25 ? Pozycje(Form25->ComboBox5) : QStringList{}; };
    m.wybierzRegion = [](int i) {
        if (!Form25 || !Form25->ComboBox8) return 0;
        Form25->ComboBox8->setCurrentIndex(i);
        return Form25->ComboBox8Change();
    };
    m.wybierzKraj = [](int i) {
        if (!Form25 || !Form25->ComboBox4) return 0;
        Form25->ComboBox4->setCurrentIndex(i);
        return Form25->ComboBox4Change();
    };
    m.wybierzStacje = [](int i) {
        if (!Form25 || !Form25->ComboBox5) return 0;
        Form25->ComboBox5->setCurrentIndex(i);
        return Form25->ComboBox5Change();
    };
    m.upewnijSieZeSaLokalizacje = [] { return Form25 ? Form25->UpewnijSieZeSaLokalizacjeEPW() : 0; };
    m.pokazMape = [] {
        if (Form25 && Form25->CheckBox(9)) Form25->CheckBox(9)->setChecked(true);
    };
    m.przerysuj = [] { if (Form25) Form25->FormActivate(); };
    m.kursorCzekania = [](bool wlacz) {
        if (wlacz) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    };
}
