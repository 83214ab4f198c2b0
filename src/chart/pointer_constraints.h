#pragma once
// Corrections of the pointer while the user draws, drags an element or a
// process, or moves a point: snap to a nearby chart point or element corner or
// midpoint, ortho (horizontal, vertical, constant enthalpy or constant relative
// humidity through an anchor), and the grid step of 0.1 K and 0.05 g/kg.
// Positions are pixels of the chart image; chart coordinates are t [°C] and
// x [g/kg] through WykresNaEkran / EkranNaWykres (chart/view.h).
#include <QPoint>

// The key switches of the main window (F3, F8, F9), read here.
extern bool TrybSnap;       // snap to points and element ends/midpoints
extern bool TrybOrto;       // ortho, also while Shift is held
extern bool SkokPoSiatce;   // grid step
// The grid steps; a step of 0 or less switches the grid off.
extern double KrokSiatkiT;  // [K], 0.1
extern double KrokSiatkiX;  // [g/kg], 0.05

// The snap of the last DopasujKursorRysowania: flag and target pixel (the
// drawing preview marks it).
extern bool Przyciagnieto;
extern QPoint PunktPrzyciagniecia;

// The element drag's state that WyrownajOrtoElementu reads: the part held
// (1 first end, 2 second end, anything else the whole element) and the chart
// coordinates of the press (t [°C], x [g/kg]). Set by the element drag.
extern int CzescPrzeciaganegoElementu;
extern double PoczatekPrzeciaganiaElementuT, PoczatekPrzeciaganiaElementuX;

// Snap target within 12 px both ways of (px, py): every chart point, then per
// drawing element of kind 2..5 its first corner, second corner and midpoint
// (truncated); the least |dx| + |dy| wins, an earlier candidate on a tie.
bool ZnajdzCelPrzyciagania(int px, int py, int& tx, int& ty);
// Ortho with the anchor pixel (ax, ay): the pointer moves to the nearest of the
// vertical/horizontal line, the isenthalp and (for 0.001 < φ0 ≤ 1) the line of
// constant relative humidity through the anchor; never below x = 0.
void WyrownajOrto(int& px, int& py, int ax, int ay);
// The constant-RH candidate of ortho exists for the anchor's φ0 [0..1]: 0.001 < φ0 ≤ 1.
bool OrtoMaLinieStalejWilgotnosci(double fi0);
// The drawing tools' correction: ortho after a first corner (Shift or TrybOrto),
// then snap, else the grid step (halves to even).
void DopasujKursorRysowania(int& px, int& py, int ax, int ay, bool pierwszyNaroznik, bool shift);
// The element drag's correction (Shift or TrybOrto, WybranyElement valid): the
// anchor is the other end for an end, the press point for the whole element.
void WyrownajOrtoElementu(int& px, int& py, bool shift);
