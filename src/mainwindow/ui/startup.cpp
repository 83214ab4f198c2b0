// Program start-up: the widget style and title, then the program's 52 windows
// created in their fixed order (each window's creation set-up runs as it is
// created, so the order decides whose set-up comes last), each reachable
// through its global pointer.
#include "mainwindow/ui/startup.h"

#include "ahu/ui/ahu_windows.h"
#include "calculators/ui/calculator_windows.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "dialogs/ui/point_definition_dialog.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/process_list_window.h"
#include "dialogs/ui/cooling_by_shr_window.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "dialogs/ui/point_library_window.h"
#include "dialogs/ui/cooling_point_window.h"
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "network/ui/pipe_calculator_window.h"
#include "network/ui/network_welcome_window.h"
#include "reports/ui/report_windows.h"
#include "reports/ui/export_helpers.h"
#include "platform/paths.h"
#include "shell/ui/shell_windows.h"
#include "shell/ui/unit_switch.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/window_fit.h"
#include "simulation/ui/simulation_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

#include <exception>
#include <stdlib.h>

QStringList KolejnoscTworzeniaOkien;

namespace {

// Creates one hidden window owned by the main window and sets its pointer.
template <class T>
void Utworz(QWidget* glowne, T*& wskaznik)
{
    wskaznik = new T(glowne);
    wskaznik->hide();
    KolejnoscTworzeniaOkien << wskaznik->objectName();
}

}  // namespace

QString UstawKatalogRuntime()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return {};
    // No temporary folder: no runtime folder either, rather than one in the root.
    const QString temp = platform::KatalogTemp();
    if (temp.isEmpty()) return {};
    QByteArray wzor = QFile::encodeName(temp + QStringLiteral("vygraf-runtime-XXXXXX"));
    if (!mkdtemp(wzor.data())) return {};  // mkdtemp makes it 0700, owned by the user
    qputenv("XDG_RUNTIME_DIR", wzor);
    return QFile::decodeName(wzor);
}

void UsunKatalogRuntime(const QString& katalog)
{
    if (!katalog.isEmpty()) QDir(katalog).removeRecursively();
}

void UstawWygladAplikacji(QApplication& aplikacja)
{
    // The program's decimal comma is the number module's own (numtext); the
    // label class needs no registration for streaming here.
    aplikacja.setStyle(QStringLiteral("Fusion"));  // nullptr when missing: the platform's style stays
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VY GRAF LM"));
    PilnujOkienNaEkranie(aplikacja);  // every window opens inside the screen, whatever its size
}

void PodepnijOknoRaportu(reports::TForm38& okno)
{
    okno.RaportWykresu = [](bool ip) {
        if (!Form25) return;
        if (ip) Form25->CreateRaportIP(nullptr);
        else Form25->CreateRaportSI(nullptr);
    };
    okno.PasekSekcji = []() -> QCheckBox* { return Form25 ? Form25->CheckBox(2) : nullptr; };
    okno.NakladkaWykresu = []() -> QWidget* { return Form25 ? Form25->Image4 : nullptr; };
    okno.RaportKZE = [](QWidget* rodzic) {
        if (energy::Form21) energy::Form21->CreateRaportKZE(rodzic);
    };
    // The energy calculator's export uses the shared export dialogs, which sit above its folder.
    energy::TForm21::UslugiEksportu = {reports::WybierzRodzajEksportu, reports::PytajDaneRaportuPdf,
                                       reports::WybierzPlikPdf, reports::PrzechwycOkno};
    okno.AnimacjaKCW = []() -> QCheckBox* { return ahu::Form14 ? ahu::Form14->CheckBox17 : nullptr; };
    okno.RaportKCW = [](QWidget* rodzic) {
        if (ahu::Form14) ahu::Form14->CreateRaportKCWSI(rodzic);
    };
}

QWidget* UtworzOknaProgramu()
{
    KolejnoscTworzeniaOkien.clear();
    Form25 = new TForm25;
    KolejnoscTworzeniaOkien << Form25->objectName();
    QWidget* g = Form25;
    Utworz(g, shell::Form19);
    Utworz(g, shell::Form1);
    Utworz(g, Form2);
    Utworz(g, Form3);
    Utworz(g, Form5);
    Utworz(g, shell::Form6);
    Utworz(g, calculators::Form7);
    Utworz(g, calculators::Form8);
    Utworz(g, Form9);
    Utworz(g, Form10);
    Utworz(g, calculators::Form11);
    Utworz(g, calculators::Form12);
    Utworz(g, calculators::Form13);
    Utworz(g, ahu::Form14);
    Utworz(g, calculators::Form15);
    Utworz(g, calculators::Form16);
    Utworz(g, calculators::Form17);
    Utworz(g, calculators::Form18);
    Utworz(g, ahu::Form20);
    Utworz(g, energy::Form21);
    Utworz(g, calculators::Form22);
    Utworz(g, calculators::Form23);
    Utworz(g, calculators::Form24);
    Utworz(g, Form26);
    Utworz(g, Form27);
    Utworz(g, Form29);
    Utworz(g, Form30);
    Utworz(g, Form31);
    Utworz(g, Form32);
    Utworz(g, calculators::Form33);
    Utworz(g, calculators::Form34);
    Utworz(g, calculators::Form35);
    Utworz(g, reports::Form38);
    Utworz(g, Form39);
    Utworz(g, Form40);
    Utworz(g, energy::Form41);
    Utworz(g, energy::Form42);
    Utworz(g, energy::Form43);
    Utworz(g, energy::Form44);
    Utworz(g, shell::Form46);
    Utworz(g, simulation::Form47);
    Utworz(g, simulation::Form48);
    Utworz(g, simulation::Form49);
    Utworz(g, simulation::Form50);
    Utworz(g, calculators::Form51);
    Utworz(g, simulation::Form52);
    Utworz(g, simulation::Form53);
    Utworz(g, simulation::Form55);
    Utworz(g, simulation::Form56);
    Utworz(g, network::Form57);
    Utworz(g, network::Form58);
    // The unit switch and the relabelling reach the routines of these windows.
    shell::JednostkiHooks.zmienUkladJednostekKCW = [](bool naIP) {
        if (ahu::Form14) ahu::Form14->ZmienUkladJednostekKCW(naIP);
    };
    shell::JednostkiHooks.ustawJednostkiKCW = [] {
        if (ahu::Form14) ahu::Form14->UstawJednostkiKCW();
    };
    shell::JezykHooks.odswiezTekstyPrzyciskowWykresu = [] {
        if (energy::Form21) energy::Form21->OdswiezTekstyPrzyciskowWykresu();
    };
    shell::JezykHooks.wypelnijRegiony21 = [] {
        if (energy::Form21) energy::Form21->WypelnijRegiony21();
    };
    shell::JezykHooks.wypelnijRegiony48 = [] {
        if (simulation::Form48) simulation::Form48->WypelnijRegiony48();
    };
    shell::JezykHooks.wypelnijRodzajeBasenu18 = [] {
        if (calculators::Form18) calculators::Form18->WypelnijRodzajeBasenu();
    };
    PodepnijOknoRaportu(*reports::Form38);
    Form25->show();
    return Form25;
}

std::function<void(const QString&)> PokazWyjatek = [](const QString& tekst) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("VY GRAF"), tekst);
};

bool DostarczBezWyjatku(const std::function<bool()>& dostarcz)
{
    QString tekst;
    try {
        return dostarcz();
    } catch (const std::exception& e) {
        tekst = QString::fromUtf8(e.what());
    } catch (...) {
        tekst = QStringLiteral("Unknown exception.");
    }
    // Shown outside the catch: the box runs its own event loop.
    if (PokazWyjatek) PokazWyjatek(tekst);
    return false;
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    return DostarczBezWyjatku([&] { return QApplication::notify(odbiorca, zdarzenie); });
}
