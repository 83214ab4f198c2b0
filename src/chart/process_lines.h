#pragma once
// Processes on the chart: the pen colour of a process, the stored pixel curves
// of processes drawn as curves (for the flow animation), the straight process
// lines of the redraw with their arrowheads, and the fog and ice markers that
// tell when the cursor is in the fog or frost region.
#include "chart/chart_document.h"

#include <QPoint>
#include <QPolygon>

inline constexpr int MaksPunktowKrzywej = 121;

// Stored curves, process n = 1..20, points 0..120; count 0 = drawn straight or not at all.
extern TTablica<std::array<QPoint, MaksPunktowKrzywej>, MaksPrzemian> KrzywePrzemian;
extern TTablica<int, MaksPrzemian> IlePunktowKrzywej;

// The pen colour of process n: its own colour, else the settings' default.
int KolorPrzemiany(int n);
// The length [px] of process n's stored curve; 0 outside 1..20.
double DlugoscKrzywejPrzemiany(int n);
// The pixel at the fraction s of the stored curve and the segment it lies on.
void PunktNaKrzywejPrzemiany(int n, int& px, int& py, double s, int& x0, int& y0, int& x1, int& y1);

// Draws process n from `start` to `koniec` as a wet cooling coil's curve (along
// constant X to half the way in relative humidity, a smooth bend, then the end's
// relative humidity) when it is a cooling with condensation and the settings ask
// for curves; true when drawn. Stores the curve for the flow animation.
bool RysujKrzywaChlodzenia(int n, const TPunktWykresu& start, const TPunktWykresu& koniec, int kolor, int grubosc);
// Draws process n kept under the saturation curve when its straight line would
// pass above it by more than 0.002 g/kg; ends above saturation move onto the
// curve along their wet bulb. True when drawn.
bool RysujPrzemianePrzyNasyceniu(int n, const TPunktWykresu& start, const TPunktWykresu& koniec, int kolor,
                                 int grubosc);

// Draws every drawn process whose points exist: as a coil curve, else under
// saturation, else as a straight line, with the settings' width and, when the
// settings ask for them, a green arrowhead.
void RysujLiniePrzemian();

// Fills a polygon of chart-image pixels so that the chart shows through: the
// filled copy of its bounding box (left edge at least 20) is blended back with
// the constant alpha 0..255.
void WypelnijWielokatPrzezroczyscie(const QPolygon& punkty, int kolor, unsigned char alfa);

// Saturation humidity ratio [g/kg] over water at every t, and over ice below 0 °C,
// at pressure p [Pa] (not positive: 101325); the saturation pressure is capped at p − 100.
double ObliczXNasyceniaNadWodaGkg(double t, double p);
double ObliczXNasyceniaNadWodaLodemGkg(double t, double p);
// Shows the fog or the ice marker for the cursor pixel (x, y) inside the plotted
// area (StanOknaGlownego.Image2Widoczny / Image3Widoczny); hides both elsewhere.
void PokazZnacznikiMglyILodu(int x, int y);
void UkryjZnacznikiMglyILodu();
