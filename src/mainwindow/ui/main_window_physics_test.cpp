// The physics scenarios' item in the options menu: its caption follows the
// interface language, and it stays disabled while the suite runs, so a click
// during the run (its progress window does not block the window) cannot start
// a second run inside the first.
#include "mainwindow/ui/main_window.h"

#include "assistant/ui/chat_panel.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "selftest/ui/physics_suite.h"

#include <QAction>
#include <QMenu>

namespace {

QString PodpisTestuFizyki()
{
    return core::TekstJezyka(3202, core::CzyPolski() ? QStringLiteral("Test fizyki (scenariusze doboru)...")
                                                     : QStringLiteral("Physics test (sizing scenarios)..."));
}

}  // namespace

void TForm25::ZbudujPozycjeTestuFizyki(QMenu* menu)
{
    AsystentTestFiz1 = menu->addAction(PodpisTestuFizyki());
    AsystentTestFiz1->setObjectName(QStringLiteral("AsystentTestFiz1"));
    connect(AsystentTestFiz1, &QAction::triggered, this, [this] { AsystentTestFiz1Click(); });
    connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged, AsystentTestFiz1,
            [this] { AsystentTestFiz1->setText(PodpisTestuFizyki()); });
}

void TForm25::AsystentTestFiz1Click()
{
    if (selftest::TestFizykiTrwa) return;
    AsystentTestFiz1->setEnabled(false);
    selftest::TOknoTestuFizyki okno;
    okno.Rodzic = this;
    okno.Komunikat = [this](const QString& tytul, const QString& tekst) {
        if (Komunikat) Komunikat(tytul, tekst);
    };
    okno.PokazAsystenta = [] { assistant::UstawWidocznoscAsystenta(true); };
    selftest::TestFizyki(okno);
    if (AsystentTestFiz1) AsystentTestFiz1->setEnabled(true);
}
