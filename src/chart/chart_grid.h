#pragma once
// The fixed background of the psychrometric chart on the chart image: frame,
// axes, the one-unit grid, the lines of constant relative humidity, enthalpy,
// density and wet-bulb temperature with their labels, axis titles and ticks, in
// SI or IP labels and either layout; and the cell fill of the climate map, cut
// at the saturation curve. Every line is placed in SI quantities; IP changes
// only the texts. Switches, colours, widths and the pressure are read from the
// live chart settings each time. Text needs a running QGuiApplication.
#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

// The font of the chart's texts for a font name of the program ("Tahoma",
// "MS Sans Serif", "Segoe UI", "Trebuchet MS", "Arial") at a height [px].
QFont CzcionkaWykresu(const QString& nazwa, int wysokosc, bool pogrubiona = false);
// QFontMetrics(f).horizontalAdvance(tekst) [px], remembered per font and text:
// the chart measures the same labels on every redraw.
int SzerokoscTekstuWykresu(const QFont& f, const QString& tekst);

// Values of each family as the background pass draws them.
std::vector<double> WartosciEntalpii();            // [kJ/kg]
std::vector<double> WartosciWilgotnosci();         // [fraction]
std::vector<double> WartosciGestosci();            // [kg/m³]
std::vector<double> WartosciTermometruMokrego();   // [°C]

// Titles of the horizontal and the vertical axis for the layout and units.
QString TytulOsiPoziomej();
QString TytulOsiPionowej();
// Label of tick i (1-based) of the temperature or the humidity axis.
QString OpisPodzialki(bool temperatura, int i);

// Label texts of one enthalpy and one density line in the interface's units.
QString OpisEntalpii(double h);
QString OpisGestosci(double rho);

// The numbered ticks: step in chart units of each axis (humidity 1 g/kg below
// XMax 50, else 2 g/kg; temperature 5 K) and their number, nint(span / step).
// Set by ObliczPodzialkiOsi from ZakresOsi and the layout; the grid pass runs it.
extern double KrokSiatkiPoziomej, KrokSiatkiPionowej;
extern int LiczbaPodzialekPoziomych, LiczbaPodzialekPionowych;
void ObliczPodzialkiOsi();

void RysujSiatkeWykresu();
void RysujIzolinie();
// Where the last isoline pass wrote the enthalpy labels (image pixels), so
// that the protractor's own place leaves them readable.
extern std::vector<QRect> ProstokatyOpisowEntalpii;
void RysujOpisyOsi();
void RysujLinieStalejWilgotnosci(double phi);
void RysujLinieStalejEntalpii(double h);
void RysujLinieStalejGestosci(double rho);
void RysujLinieTermometruMokrego(double t);

// The polygon of one climate-map cell [t1, t2] °C × [x1, x2] g/kg cut at
// saturation at pressure p [Pa] (4 or 9 vertices, chart pixels in the given
// layout); empty when the whole cell lies above saturation.
QPolygon WielokatKomorkiMapy(bool mollier, double t1, double t2, double x1, double x2, double p);
// Fills that polygon on the canvas with the canvas's current brush.
void RysujKomorkeMapy(QPainter& plotno, bool mollier, double t1, double t2, double x1, double x2, double p);
