#pragma once
// Points placed by a click on the chart and the point commands of the main
// window, without their windows: which clicks may define a point, a new point
// from the state read out under the pointer, the move of a point to that state,
// the deletion of a point (later points move down, processes and direction
// lines only lose its name), the point named by the point tree, and the point
// definition dialog's airflow conversions and the process it creates.
#include "chart/chart_document.h"

#include <QPoint>
#include <QString>

// ---- state ------------------------------------------------------------------

extern int EdytowanyPunkt;       // the point the edit and delete commands act on, 0 none
extern bool NowyPunkt;           // the point data dialog adds a point (true) or edits EdytowanyPunkt
extern int PrzesuwanyPunkt;      // the point the point-move mode moves, 0 none
// Drawing-tool state the chart click reads (the drawing tools set it).
extern int RodzajNarzedzia;      // active drawing tool, 0 none
extern bool PierwszyNaroznik;    // the first corner of an element is placed
extern bool PrzesuwanieElementu; // a drawing element is dragged
extern bool PominKlikniecie;     // the next chart click was already handled
// Set by a drag that really moved the process table; cleared when such a drag starts.
extern bool PoPrzeciaganiuTabeli;

// ---- the chart click -----------------------------------------------------------

// What a left click on the chart at `poz` (chart image pixels) does.
enum class TSkutekKlikniecia {
    Nic,             // swallowed: a tool, a drag's end, the table, the diagram, a label
    PrzesunPunkt,    // the point-move mode ends at the read-out state
    NowyPunkt,       // the point definition dialog opens
    LimitPunktow,    // 50 points: the limit message, no dialog
};
// Runs the suppression rules of the click in order (clearing the flag that
// swallowed it), marks the chart changed when the click goes on and tells what
// follows.
TSkutekKlikniecia RozstrzygnijKlikniecie(QPoint poz);

// Point-move mode's end: point n takes X, T, RH, H, Ro, Pp, Pg, TM and TR of the
// read-out state StanBiezacy; its name, links, label and colours stay. The
// mode ends. Nothing for n outside 1..IlePunktow.
void PrzesunPunktDoOdczytu(int n);

// Where point n, being moved, lands for the pointer at (x, y) [chart image px]:
// with ortho (TrybOrto or `shift`) the pointer is aligned to the point's present
// place as the move preview shows it; else (x, y). (x, y) for n outside 1..IlePunktow.
QPoint PolozeniePrzesuwanegoPunktu(int n, int x, int y, bool shift);

// Appends a point at the read-out state, named with the first 10 characters of
// `nazwa`, without links, its label side chosen automatically. False (nothing
// added) for an empty name or a full table.
bool DodajPunktZOdczytu(const QString& nazwa, const QString& kodOpisu);

// The message shown instead of the dialog when the point table is full, and
// when the process table is full; their language lines.
inline constexpr int LiniaLimituPunktow = 2972;
inline constexpr int LiniaLimituPrzemian = 2973;
QString KomunikatLimituPunktow();
QString KomunikatLimituPrzemian();

// Deletes point n (1..IlePunktow): processes starting or ending at it lose that
// name and their draw flag (their flow labels are hidden), direction lines
// through it lose the point and their draw flag, later points move down one slot
// with all their fields and selection flags, the freed slot is emptied. Names
// are compared exactly. Sets WykresZmieniony. False (nothing done) for n out of range.
bool UsunPunktWykresu(int n);

// ---- the point definition dialog's engine ----------------------------------------

// The four airflow fields: m³/h, kg/h, cfm, lb/h (texts with the decimal comma).
struct TPolaPrzeplywu {
    QString m3h, kgh, cfm, lbh;
};
// Which field the user typed into.
enum class TPolePrzeplywu { M3h, Kgh, Cfm, Lbh };
// Recomputes the other three fields from the typed one with density `ro`
// [kg/m³]: the SI field of the other quantity rounded to an integer, the IP
// fields converted from values rounded to 2 decimals, shown unrounded after the
// conversion. False (fields unchanged) for a text that is not a number or a
// density that is not a finite number above 0.
bool PrzeliczPolaPrzeplywu(TPolePrzeplywu zrodlo, double ro, TPolaPrzeplywu& pola);

// Density of the last used point [kg/m³]; 0 when there is no point.
double GestoscOstatniegoPunktu();

// Appends the process the dialog defines (name cut to 20, end point = the new
// point's name cut to 10, start point cut to 10, drawn, volume flow [m³/h]).
// False (nothing written) when all process slots are used.
bool DodajPrzemianeDoNowegoPunktu(const QString& nazwa, const QString& punkt1, const QString& punkt2,
                                  double v);
