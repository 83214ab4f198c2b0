// Line charts of the energy calculator's small windows over QCustomPlot: the
// title is the first layout row, the series keep the points in the order given.
#include "energy/ui/line_chart.h"

#include <qcustomplot.h>

namespace energy {

// Builds the line charts and feeds them. The title is a text element in layout cell (0, 0), which
// the two title functions find again by its position and type. The default title is also kept as a
// property of the chart, so a later title can be dropped without losing it. Series are added
// empty; UstawPunkty then replaces a series' data, refits the axes and queues the redraw.
QCustomPlot* NowyWykresLiniowy(QWidget* rodzic, const QString& nazwa, const QString& tytul, const QString& osX,
                               const QString& osY)
{
    auto* w = new QCustomPlot(rodzic);
    w->setObjectName(nazwa);
    w->setMinimumSize(300, 200);
    w->setInteractions(QCP::Interactions());
    w->setProperty("TytulDomyslny", tytul);
    // A new plot already has its axis rectangle in cell (0, 0); the inserted row moves it down and
    // frees that cell for the title.
    w->plotLayout()->insertRow(0);
    QFont pismo = w->font();
    pismo.setBold(true);
    w->plotLayout()->addElement(0, 0, new QCPTextElement(w, tytul, pismo));
    w->xAxis->setLabel(osX);
    w->yAxis->setLabel(osY);
    return w;
}

QCPGraph* DodajSerie(QCustomPlot* wykres, const QColor& kolor, bool znaczniki, const QString& nazwa)
{
    QCPGraph* g = wykres->addGraph();
    g->setPen(QPen(kolor, 1.5));
    g->setName(nazwa);
    g->setAdaptiveSampling(true);
    if (znaczniki) g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, kolor, kolor, 6));
    return g;
}

void OdswiezTytulWykresu(QCustomPlot* wykres)
{
    auto* t = qobject_cast<QCPTextElement*>(wykres->plotLayout()->element(0, 0));
    if (!t) return;
    const QString z = wykres->property("TytulWykresu").toString();
    // An unset property reads as an empty string, so both cases fall back to the default title.
    t->setText(z.isEmpty() ? wykres->property("TytulDomyslny").toString() : z);
}

void UstawPunkty(QCPGraph* seria, const QList<QPointF>& punkty)
{
    QVector<double> x, y;
    x.reserve(punkty.size());
    y.reserve(punkty.size());
    for (const QPointF& p : punkty) {
        x << p.x();
        y << p.y();
    }
    // Without the sorted flag the graph sorts by x itself, so PunktySerii reads the points back in
    // ascending x.
    seria->setData(x, y);
    QCustomPlot* w = seria->parentPlot();
    // The fit covers every series of the chart, not just this one.
    w->rescaleAxes();
    // A flat series still gets a visible range.
    for (QCPAxis* os : {w->xAxis, w->yAxis})
        if (os->range().size() <= 0) os->setRange(os->range().lower - 1, os->range().upper + 1);
    // Queued, so filling several series in a row ends in one redraw.
    w->replot(QCustomPlot::rpQueuedReplot);
}

QString TytulWykresuLiniowego(const QCustomPlot* wykres)
{
    auto* t = qobject_cast<QCPTextElement*>(wykres->plotLayout()->element(0, 0));
    return t ? t->text() : QString();
}

QList<QPointF> PunktySerii(const QCPGraph* seria)
{
    QList<QPointF> p;
    for (auto it = seria->data()->constBegin(); it != seria->data()->constEnd(); ++it) p << QPointF(it->key, it->value);
    return p;
}

}  // namespace energy
