#pragma once
// Computations of the point data dialog: the state typed as the dry bulb and one
// of humidity ratio, relative humidity, enthalpy or wet bulb; a point attached to
// a process (x linear in t along the line) or to a direction line
// (h − h1 = ε (x − x1) at the typed t); the axis widening for a new point; and
// the rename of a point in every record that refers to it.
//
// Units: t [°C], x [kg/kg], RH [fraction], h [kJ/kg dry air], ρ [kg/m³],
// pressures [Pa], ε [kJ/kg], airflows [m³/h].
#include "chart/chart_document.h"
#include "chart/point_commands.h"  // NowyPunkt, EdytowanyPunkt
#include "chart/cursor_readout.h"  // TStanPowietrza, StanBiezacy: the state being typed

#include <QString>

namespace dialogs {

// The second given property of the typed state.
enum class TDrugaWlasnosc { X, RH, H, WBT };

// Point-edit state of the dialog. Whether it adds or edits, and which point, is
// the main window's one state: its commands set it before they show the dialog.
using ::NowyPunkt;                   // the dialog adds a point (false: it edits EdytowanyPunkt)
using ::EdytowanyPunkt;              // 1-based slot being edited
extern QString StaraNazwaPunktu;     // the name when the dialog was opened (cut to 20)
extern TPunktWykresu PunktRoboczy;   // the record OK fills
extern TPunktWykresu PunktA, PunktB; // copies of the line's points for an attachment
extern TStanPowietrza StanPomocniczy;// the state of an attached point

// The typed state at t [°C] and p [Pa] into s (all but s.T): X mode `wartosc` is
// x [kg/kg] (below 0 → 0.0001), RH mode the RH fraction, H mode h [kJ/kg]; the
// wet-bulb mode takes the saturated state at t. RH of 1 or more (or not a
// number) is stored as 1.
void PoliczStanWpisany(TDrugaWlasnosc tryb, double t, double wartosc, double p, TStanPowietrza& s);

// StanPomocniczy at t [°C], x [kg/kg], p [Pa] (RH limited to 1).
void PoliczStanPomocniczy(double t, double x, double p);

// x [kg/kg] at t [°C] on the straight process line from a to b (linear in t);
// true only when it lies between the two points' humidity ratios (inclusive).
bool XNaPrzemianie(const TPunktWykresu& a, const TPunktWykresu& b, double t, double& x);

// x [kg/kg] at t [°C] on the direction line of ratio e [kJ/kg] through (t1, x1).
double XNaWspolczynniku(double x1, double t1, double e, double t);

// First used slot with exactly this name; 0 when none.
int PunktONazwie(const QString& nazwa);
int PrzemianaONazwie(const QString& nazwa);
int WspolczynnikONazwie(const QString& nazwa);

// Widens the axis ranges so that a point at t [°C], x [g/kg] lies inside: TMax
// by steps of 5 while t ≥ TMax... (a point on the limit adds one step), TMin down
// likewise, XMax up; the chart settings' up-downs take the new limits.
void PoszerzOsieDoPunktu(double t, double xGkg);

// Every process start or end, direction-line crossing point and mixing record
// (sources and result) named `stara` takes `nowa`.
void ZmienNazwePunktu(const QString& stara, const QString& nowa);

}  // namespace dialogs
