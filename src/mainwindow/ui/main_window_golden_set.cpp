// The golden set's item in the options menu: its caption follows the
// interface language, and it stays disabled while the suite waits for the
// model, so a second click cannot start a second run inside the first.
#include "mainwindow/ui/main_window.h"

#include "assistant/ui/chat_panel.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "selftest/ui/golden_set_suite.h"

#include <QAction>
#include <QMenu>

namespace {

QString PodpisTestuAsystenta()
{
    return core::TekstJezyka(3201, core::CzyPolski() ? QStringLiteral("Test asystenta (golden-set)...")
                                                     : QStringLiteral("Assistant test (golden-set)..."));
}

}  // namespace

void TForm25::ZbudujPozycjeTestuAsystenta(QMenu* menu)
{
    AsystentTest1 = menu->addAction(PodpisTestuAsystenta());
    AsystentTest1->setObjectName(QStringLiteral("AsystentTest1"));
    connect(AsystentTest1, &QAction::triggered, this, [this] { AsystentTest1Click(); });
    connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged, AsystentTest1,
            [this] { AsystentTest1->setText(PodpisTestuAsystenta()); });
}

void TForm25::AsystentTest1Click()
{
    if (selftest::ZlotyZbiorTrwa) return;
    AsystentTest1->setEnabled(false);
    selftest::TOknoZlotegoZbioru okno;
    okno.Rodzic = this;
    okno.Komunikat = [this](const QString& tytul, const QString& tekst) {
        if (Komunikat) Komunikat(tytul, tekst);
    };
    okno.PokazAsystenta = [] { assistant::UstawWidocznoscAsystenta(true); };
    selftest::TestZlotegoZbioru(okno);
    if (AsystentTest1) AsystentTest1->setEnabled(true);
}
