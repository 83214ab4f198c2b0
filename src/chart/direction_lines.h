#pragma once
// Direction lines on the chart: the screen directions of a heat-to-moisture
// ratio eps [kJ/kg] and of a sensible heat ratio, the eps of a screen
// direction, the lines of constant Δh/Δx through their points with their
// labels, the labels of SHR lines drawn as elements, and the hit test.
#include "chart/chart_document.h"

#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

// The screen polyline of each direction line 1..20 as last drawn.
extern TTablica<std::vector<QPoint>, MaksWspolczynnikow> PolilinieKierunkowe;

// Unit screen directions (dy ≥ 0, down the screen) at the present view.
void KierunekLiniiEpsilon(double eps, double& dx, double& dy);
void KierunekLiniiSHR(double shr, double& dx, double& dy);
// The eps [kJ/kg] whose screen direction best matches (dx, dy); 0 for no direction.
double EpsilonZKierunku(double dx, double dy);
// The SHR of a slope eps at the shown range's mean temperature; `wazne` when it
// lies within −1..1.
double ObliczSHRZEpsilon(double eps, bool& wazne);

// The text of a direction line's label: name, "  SHR=" with two decimals when
// 0 ≤ SHR ≤ 1, " = " and eps (kJ/kg, or Btu/lb in IP) at temperature t [°C].
QString TekstOpisuLiniiKierunkowej(const QString& nazwa, double eps, double t);

void RysujLinieKierunkowe();
void RysujOpisyLiniiSHR();
void RysujOpisLiniiKierunkowej(QPainter& plotno, int x1, int y1, int x2, int y2, const QString& nazwa, double eps,
                               double t, int kolor, double wspolczynnik, bool cwierc, int rozmiarCzcionki);
// Text rotated counter-clockwise by `kat` degrees; centred on (x, y) or with its
// start there.
void RysujTekstObrocony(QPainter& plotno, int x, int y, const QString& tekst, double kat, int kolor,
                        double wspolczynnik, bool wysrodkowany);
// The direction line 1..20 within 6 px of the pixel, 0 when none.
int ZnajdzLinieKierunkowaPodKursorem(int x, int y);

