#pragma once
// The pressure chart along a route of the calculated installation: static,
// dynamic and total pressure over the distance from one node to another, with
// the node numbers at the ticks. The chart keeps the figures of the moment its
// route was chosen; it does not follow later edits. Painted without widgets on
// any canvas, so the chart window, the clipboard and the tests share one picture.
#include "network/editor/canvas.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

namespace network {

// The pressure axis of a chart: the range widened and the grid step.
struct TSkalaWykresuRV {
    double pmin = 0, pmax = 0, zakres = 0, krok = 0;
};
// Values pmin..pmax: a range below 1 is widened by 1 at each end, then by 8 % of
// the range at each end; the step is a power of ten of a fifth of the range,
// doubled while more than 10 steps fit and halved while fewer than 4 do.
TSkalaWykresuRV SkalaWykresu(double pmin, double pmax);

class TWykresCisnienRV {
public:
    // Units and texts by the fluid (gas: Pa, 0 decimals; else kPa, 1 decimal) and the language.
    TWykresCisnienRV();

    // The profile of the route from node `od` to node `doW` in the chart unit;
    // Komunikat says why there is no chart when the route does not exist.
    void PrzeliczTrase(int od, int doW);

    // Paints the chart over (0, 0, W, H).
    void RysujNa(TPlotnoRV& c, int W, int H) const;
    void RysujNa(QPainter& p, int W, int H) const;

    QVector<double> Odl;             // [m] along the route
    QVector<double> Ps, Pd, Pc;      // static, dynamic, total pressure [chart unit]
    QStringList Op;                  // node number of each point
    QString Podpis, PodpisBrak, Komunikat, JedX, JedStat, JedDyn, JedCalk, JedOsi;
    int Miejsca = 1;                 // decimals of the pressure labels
    double Dzielnik = 1000;          // Pa per chart unit
    int WeOd = -1, WeDo = -1;        // node indexes of the route's ends
};

// Plot rectangle margins: left 78, right W − 210, top 46, bottom H − 54.
inline constexpr int WykresLewy = 78, WykresGorny = 46, WykresPrawyMargines = 210, WykresDolnyMargines = 54;

// The route the chart opens with: the default route, or, when segment `odcinek`
// is valid and not on it, the route to the first circuit's end node through
// that segment (the default route stays when no circuit passes through it).
void TrasaWykresu(int odcinek, int& od, int& doW);

// The explanation under the chart, with the zero point when the last solve had one.
QString OpisWykresuCisnien();
// The text of node i in the route lists: number (or "#" + index + 1), role, name.
QString OpisWezlaWykresu(int i);

}  // namespace network
