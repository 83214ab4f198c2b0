// The understanding test's item in the options menu: its caption follows the
// interface language; the suite runs the corpus through the local parser only,
// so the chart is never touched.
#include "mainwindow/ui/main_window.h"

#include "assistant/ui/chat_panel.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "selftest/ui/language_suite.h"

#include <QAction>
#include <QMenu>

namespace {

QString PodpisTestuJezyka()
{
    return core::TekstJezyka(3203, core::CzyPolski() ? QStringLiteral("Test rozumienia bez modelu...")
                                                     : QStringLiteral("Understanding test without a model..."));
}

}  // namespace

void TForm25::ZbudujPozycjeTestuJezyka(QMenu* menu)
{
    AsystentTestJez1 = menu->addAction(PodpisTestuJezyka());
    AsystentTestJez1->setObjectName(QStringLiteral("AsystentTestJez1"));
    connect(AsystentTestJez1, &QAction::triggered, this, [this] { AsystentTestJez1Click(); });
    connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged, AsystentTestJez1,
            [this] { AsystentTestJez1->setText(PodpisTestuJezyka()); });
}

void TForm25::AsystentTestJez1Click()
{
    // The progress window takes events: a second click must not start a run
    // inside this one.
    if (!AsystentTestJez1->isEnabled()) return;
    AsystentTestJez1->setEnabled(false);
    selftest::TOknoTestuJezyka okno;
    okno.Rodzic = this;
    okno.Komunikat = [this](const QString& tytul, const QString& tekst) {
        if (Komunikat) Komunikat(tytul, tekst);
    };
    okno.PokazAsystenta = [] { assistant::UstawWidocznoscAsystenta(true); };
    selftest::TestRozumieniaBezModelu(okno);
    AsystentTestJez1->setEnabled(true);
}
