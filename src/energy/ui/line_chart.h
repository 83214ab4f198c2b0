#pragma once
// The line charts of the energy calculator's small windows (the curve windows
// and the component charts): a title row, axis titles and red or coloured
// line series, the title taken from the relabelling when it gave one.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QCustomPlot;
class QCPGraph;
class QWidget;

namespace energy {

// A chart named `nazwa` with a title row (default `tytul` until the relabelling
// sets the chart's "TytulWykresu"), axis titles, no interactions.
QCustomPlot* NowyWykresLiniowy(QWidget* rodzic, const QString& nazwa, const QString& tytul, const QString& osX,
                               const QString& osY);
// A line series of `kolor`, with point marks when `znaczniki`.
QCPGraph* DodajSerie(QCustomPlot* wykres, const QColor& kolor, bool znaczniki, const QString& nazwa = QString());
// The chart's title now: the relabelling's, else the default it was made with.
void OdswiezTytulWykresu(QCustomPlot* wykres);
// Puts the points into the series (ordered by x as given) and rescales the axes.
void UstawPunkty(QCPGraph* seria, const QList<QPointF>& punkty);
// The chart's title text and series points (tests and the real-display check).
QString TytulWykresuLiniowego(const QCustomPlot* wykres);
QList<QPointF> PunktySerii(const QCPGraph* seria);

}  // namespace energy
