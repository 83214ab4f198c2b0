// The room simulation window's settings and video help buttons: the series
// colours edited in the settings window, and the help video of this window.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/series_settings.h"

#include "core/interface_state.h"
#include "dialogs/ui/dialog_support.h"

#include <QPushButton>

#include <qcustomplot.h>

namespace simulation {

namespace {

// This window's line of the maker's link lists.
constexpr int kLiniaFilmu48 = 20;

}  // namespace

void TForm48::PodlaczUstawienia48()
{
    connect(K<QPushButton>("SpeedButton23"), &QPushButton::clicked, this, [this] { SpeedButton23Click(); });
    connect(K<QPushButton>("SpeedButton16"), &QPushButton::clicked, this, [this] { SpeedButton16Click(); });
}

void TForm48::SpeedButton23Click()
{
    if (!Form56) return;
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr)
        if (QCPGraph* g = SeriaNr48(nr))
            if (TPanel56* p = Form56->Panel(nr)) p->SetColor(g->pen().color());
    Form56->UpdateLabelsColors();
    // Cancel leaves the series and the store alone; the general settings are
    // the window's controls, so what was typed there stays either way.
    if (Form56->exec() != QDialog::Accepted) return;
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) {
        QCPGraph* g = SeriaNr48(nr);
        TPanel56* p = Form56->Panel(nr);
        if (!g || !p) continue;
        QPen pioro = g->pen();
        pioro.setColor(p->Color());
        g->setPen(pioro);
    }
    ZapiszKoloryWykresow48();
    for (QCustomPlot* w : Wykresy)
        if (w) w->replot();
}

void TForm48::SpeedButton16Click()
{
    dialogs::OtworzPomocWideo(kLiniaFilmu48, dialogs::OtworzLinkPomocy, core::CzyPolski());
}

}  // namespace simulation
