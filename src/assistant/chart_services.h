#pragma once
// Chart editing and lookup services: insert a point from t and x with name-clash
// handling, delete a point with its processes, add a process between two named
// points, insert a point and the process leading to it, keep the fog companions
// of states above saturation, and find points, processes, direction lines and
// drawing elements by name or kind. Pure work on the chart tables of
// chart/chart_document.h; messages come back in the interface language
// (Polish or English) with numbers in fixed point and the decimal comma.
// Names compare without regard to case (ASCII letters) unless stated.
// Units: t [°C], x [kg/kg], airflow [m³/h]; the chart pressure CisnienieBarometryczne [Pa].
#include "chart/chart_document.h"

#include <QString>
#include <QStringList>

namespace assistant {

// The one rule that derives a point's properties (chart/chart_document.h).
using ::PrzeliczPunkt;

// Appends point `nazwa` at (t [°C], x [kg/kg]). Refused with a message when 49
// points exist, t is outside −80..250 or not a number, x is negative or not a
// number, the state lies above saturation (RH > 1.001), or the name and its
// suffixes _2.._9 are all taken. An empty name becomes P<n>. Sets WykresZmieniony.
bool WstawPunktNaWykres(const QString& nazwa, QString& komunikat, double t, double x);

// Deletes the first point named `nazwa` and every process that starts or ends at
// it; false with a "not found" message when there is none.
bool UsunPunktZPrzemianami(const QString& nazwa, QString& komunikat);

// Adds process a-b with airflow [m³/h]; when a-b exists only its airflow is set.
// False only when 20 processes exist. The point names are not checked.
bool DodajPrzemiane(const QString& a, const QString& b, QString& komunikat, double przeplyw);

// Inserts point `nazwa` at (t, x) with process code `kod` and the process from
// point `nrStartu` to it. False when the point or the process cannot be added
// (the point stays when only the process fails).
bool DodajPunktIPrzemiane(int nrStartu, const QString& kod, const QString& nazwa, QString& komunikat,
                          double t, double x, double przeplyw);

// Keeps one fog companion (name cut to 9 + "'") on the saturation curve at the
// wet bulb of every point above saturation, and removes companions whose base is
// gone or no longer above saturation. Run by every redraw.
void UzupelnijPunktyMgly();

// Point number of a name or a section word ("room" finds RA), 0 when none;
// "_" and blank count as the same character.
int ZnajdzPunktPoNazwie(const QString& w);
// Section code of a room or section word, or the word itself.
QString KodSekcjiZeSlowa(const QString& w);
// Direction line by name, or (with poKotwicy) by its anchor point name; 0 when none.
int ZnajdzLinieKierunkowa(const QString& w, bool poKotwicy);
// Process by name; 0 when none.
int ZnajdzPrzemianePoNazwie(const QString& w);
// Process between points a and b in either direction; 0 when none.
int ZnajdzPrzemianeMiedzy(const QString& a, const QString& b);
// Process code of process n: its end point's code, else its start point's; empty
// for n out of range.
QString PodajKodPrzemiany(int n);
// Shows a short line in the assistant's speech bubble. Until the assistant's
// panel exists the lines are kept, in order, for callers and tests to read.
void PokazDymekAsystenta(const QString& tekst);
const QStringList& DymkiAsystenta();

// The typical SHR values of eight room types, one per line ("  - offices and
// meeting rooms: 0.75 - 0.90"), for the hints of the SHR line tool and the
// protractor; the decimal comma only in the Polish interface.
QString PodajTypoweSHR();

// t [°C] and x [kg/kg] of the point of exactly this name (case counts).
bool PodajTXPunktu(const QString& nazwa, double& t, double& x);
// Highest element number of this kind, 0 when none.
int OstatniElementRodzaju(int rodzaj);

}  // namespace assistant
