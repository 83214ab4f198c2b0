#pragma once
// Points on the chart: where a point lies on the image, the label font height,
// the label and point-tree texts (SI or IP, decimal comma), the marker and the
// label box, the automatic choice of the label's side (clear of other labels,
// points and drawn process lines), the hit test, and the point tree's model.
#include "chart/chart_document.h"
#include "chart/table_box.h"

#include <QStringList>

class QStandardItemModel;

// The label box of each point as last drawn, 1..50.
extern TTablica<TProstokat, MaksPunktow> ProstokatyOpisow;
// The boxes placed so far in the current layout pass (at most 50).
extern std::vector<TProstokat> ZajeteOpisy;

// The point tree (TForm25.TreeView1): one node per point with nine property lines.
QStandardItemModel& DrzewoPunktow();
void WypelnijDrzewoPunktow(int n);
// The nine property lines of a point's tree node.
QStringList LinieDrzewaPunktu(const TPunktWykresu& p);
// The six label lines of a point (empty where the settings leave a line out).
QStringList LinieOpisuPunktu(const TPunktWykresu& p);

void PunktNaEkran(const TPunktWykresu& p, int& px, int& py);
// The label font height [px]: Edit2 (12 when not a positive integer), grown
// with the zoom under CheckBox30 (at most four times).
int RozmiarCzcionkiOpisow();

void RysujZnacznikPunktu(int px, int py);
void RysujRamkeOpisu(int n, int px, int py, int dx, int dy, const QStringList& linie);
void RysujPunktZOpisem(int n, int px, int py, int dx, int dy, const QStringList& linie);
// The drawing offset of a placement code: "_P" (12, 0), "_L" (−10 − w, 0),
// "_G" (−30, −10), "_D" (−30, 10), any other (0, 0).
QPoint PrzesuniecieOpisu(const QString& kod, int w);

TProstokat ProstokatOpisu(int px, int py, int w, int h, const QString& kod);
void WybierzPolozenieOpisu(int n, int px, int py, int w, int h, TProstokat& ramka, QString& kod);
bool OpisKolidujeZPrzemiana(int x1, int y1, int x2, int y2);
double OdlegloscOdOdcinka(double px, double py, double x1, double y1, double x2, double y2);
void RysujOpisyPunktow();
void UstawPolozenieOpisuPunktu(int n);
// The first shown point within 8 px of (x, y) both ways; 0 when none or in the
// white canvas mode.
int ZnajdzPunktPodKursorem(int x, int y);

// Draws every shown point with its label, in the redraw's way (label font,
// default point colour and pen width of the settings).
void RysujPunktyWykresu();
