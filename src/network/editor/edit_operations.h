#pragma once
// The editor's topological rules over the installation's tables: the first
// node is the source; a node that only passes a pipe through disappears by
// joining its two segments; a split shares the fittings out by position; a
// machine gets a short piece of pipe between a suction and a discharge node.
// Every operation clears InstalacjaPoliczona and keeps the window's undo list
// (segments added, newest last) in step. Coordinates and lengths in metres.
#include "network/engine/model.h"

#include <QVector>

namespace network {

// A node at (X, Y, Z): the source when it is the only node, else a plain node; flow RysQ.
int DodajWezel(double X, double Y, double Z);
// A segment w1 → w2 with the drawing defaults, appended to the undo list.
int DodajOdcinek(int w1, int w2, QVector<int>& cofanie);
// Shape and size of the drawing defaults given to segment i.
void ZastosujRysowanieDoOdcinka(int i);
void UsunOdcinek(int i, QVector<int>& cofanie);
void UsunWezel(int a, QVector<int>& cofanie);
// Splits segment s at fraction t from W1; returns the new plain node.
int PodzielOdcinek(int s, double t, QVector<int>& cofanie);
// Puts a machine of `rodzaj` into segment s at fraction t; the suction node, or -1
// when s is invalid or shorter than 0.6 m.
int WstawMaszyne(int s, int rodzaj, double t, QVector<int>& cofanie);
// The point L metres from node `od` towards `kierunek` (or +X without one, or when
// the direction is shorter than 1e-9 m); not rounded.
TWezelRV PunktWOdleglosci(const TWezelRV& od, const TWezelRV* kierunek, double L);
// Takes back the newest added segment and its end node when that was made for it
// and is left alone; false when the list is empty.
bool CofnijOdcinek(QVector<int>& cofanie);
// Empties nodes, segments, circuits and notes and the undo list; settings stay.
void WyczyscRysunek(QVector<int>& cofanie);

}  // namespace network
