// The shared frame of the CO2 and overpressure windows: manual, pictures,
// chart titles and the end of a run when the window hides.
#include "simulation/ui/small_simulation_window.h"

#include "simulation/ui/slice_runner.h"

#include "core/interface_state.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <qcustomplot.h>

#include <QDesktopServices>
#include <QUrl>

namespace simulation {

std::function<void(const QString&)> OknoMalejSymulacji::OtworzPodrecznikFEM;

OknoMalejSymulacji::OknoMalejSymulacji(QWidget* parent) : QDialog(parent) {}

OknoMalejSymulacji::~OknoMalejSymulacji() { ForgetFormImages(this); }

void OknoMalejSymulacji::BitBtn1Click()
{
    const QString plik = platform::InstallationFile(core::CzyPolski() ? QStringLiteral("FEM_USER_MANUAL_PL.pdf")
                                                                      : QStringLiteral("FEM_USER_MANUAL_EN.pdf"));
    if (OtworzPodrecznikFEM) {
        OtworzPodrecznikFEM(plik);
        return;
    }
    if (!plik.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
}

void OknoMalejSymulacji::FormActivate() { SharpenFormImages(this); }

bool OknoMalejSymulacji::RunTrwa() const { return Bieg && Bieg->Trwa(); }

QCustomPlot* OknoMalejSymulacji::NowyWykresCzasu(const char* nazwa, const QString& tytul, const QString& osLewa)
{
    auto* w = new QCustomPlot(this);
    w->setObjectName(QString::fromLatin1(nazwa));
    w->setMinimumSize(400, 250);
    w->setProperty("TytulWykresu", tytul);
    w->plotLayout()->insertRow(0);
    w->plotLayout()->addElement(0, 0, new QCPTextElement(w, tytul, QFont(font().family(), 10, QFont::Bold)));
    w->installEventFilter(this);
    w->yAxis->setLabel(osLewa);
    w->xAxis->setLabel(QStringLiteral("t [s]"));
    return w;
}

bool OknoMalejSymulacji::eventFilter(QObject* o, QEvent* e)
{
    // The relabelling leaves a chart's title as a property.
    if (e->type() == QEvent::DynamicPropertyChange) {
        auto* w = qobject_cast<QCustomPlot*>(o);
        auto* tytul = w ? qobject_cast<QCPTextElement*>(w->plotLayout()->element(0, 0)) : nullptr;
        if (tytul) {
            tytul->setText(w->property("TytulWykresu").toString());
            w->replot(QCustomPlot::rpQueuedReplot);
        }
    }
    return QDialog::eventFilter(o, e);
}

void OknoMalejSymulacji::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void OknoMalejSymulacji::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

void OknoMalejSymulacji::hideEvent(QHideEvent* e)
{
    // Esc and the close box both hide the window: a run ends with its points drawn.
    if (Bieg) Bieg->Zatrzymaj();
    QDialog::hideEvent(e);
}

}  // namespace simulation
