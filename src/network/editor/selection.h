#pragma once
// What the engineer does with many items at once on the drawn network: the
// multiple selection (frame, Ctrl+A, delete), dragging a group of nodes with
// the pipes following, dragging labels and notes, and the window's own
// clipboard of nodes and segments with its pastes. The selection lives in the
// window's drawing state; the tables are the model's. An index outside a table
// is skipped everywhere (a flag beyond a table, a stale drag entry).
#include "network/editor/installation_drawing.h"
#include "network/engine/model.h"

#include <QString>
#include <QVector>

namespace network {

// Flag arrays sized to the tables, keeping the flags they have.
void DopasujZaznaczenie(TStanRysunkuRV& s);
// The multiple selection empty (sized, all false) and the note unselected.
void WyczyscZaznaczenie(TStanRysunkuRV& s);
// The single node, segment and fitting selection cleared.
void WyczyscWskazanie(TStanRysunkuRV& s);
// Every node and segment flagged; the first segment is the selected one.
void ZaznaczWszystko(TStanRysunkuRV& s);
int LiczbaZaznaczonych(const TStanRysunkuRV& s);
// Flagged segments, then flagged nodes (a node left on two pipes joins them), each
// from the highest index down; then nothing is selected and the results are gone.
void UsunZaznaczone(TStanRysunkuRV& s, QVector<int>& cofanie);
// Rubber band over screen rectangle left..right × top..bottom, bounds included:
// the nodes inside and the segments with both ends inside are added; a lone item
// found so also becomes the single selection, a node before a segment.
void ZaznaczRamka(TStanRysunkuRV& s, int l, int t, int r, int b);

// The nodes a drag moves and their records at the press.
struct TCiagWezlowRV {
    QVector<int> Wez;
    QVector<TWezelRV> Poz;
};
// Flagged nodes, then both ends of flagged segments, each once, in table order.
void ZacznijCiagnacZaznaczenie(const TStanRysunkuRV& s, TCiagWezlowRV& c);
// As above; with nothing flagged, node w alone.
void ZacznijCiagnacWezel(const TStanRysunkuRV& s, int w, TCiagWezlowRV& c);
// As above; with nothing flagged, the two ends of segment o.
void ZacznijCiagnacOdcinek(const TStanRysunkuRV& s, int o, TCiagWezlowRV& c);
// Every dragged node at its press position plus the axis-snapped model move of
// the mouse move (dx, dy) [px] from the press point, Shift oblique; so a move
// back to the press point puts them back exactly. True when a node moved, and
// then the results are gone.
bool CiagnijWezly(const TCiagWezlowRV& c, int dx, int dy, bool shift);
// Label of node w (or, with w < 0, of segment o) at offset (bx + dx, by + dy) [px].
void CiagnijEtykiete(int w, int o, int bx, int by, int dx, int dy);
// Note n at X0 + dx / (40·zoom), Z0 − dy / (40·zoom) [m], not rounded.
void CiagnijNotatke(int n, double x0, double z0, int dx, int dy);

// The window's clipboard: node records, segment records whose W1/W2 index the
// clipboard's nodes, and the pastes since the last copy.
struct TSchowekRV {
    TWezlyTab Wez;
    TOdcinkiTab Odc;
    int IleWklejen = 0;
};
// The selected nodes and segments, the ends of those segments, and every segment
// joining two copied nodes; machine links re-based, or dropped without their
// discharge node.
void WypelnijSchowek(const TStanRysunkuRV& s, TSchowekRV& k);
// Appends a copy shifted along X by max(1 m, KrokSiatki) × the paste count, with
// no numbers or results; exactly the pasted items end up selected. Returns the
// nodes plus segments pasted; 0 (and no change) for an empty clipboard. Pasted
// segments do not enter the undo list.
int WklejKopie(TSchowekRV& k, TStanRysunkuRV& s);
// The notices of the copy and paste commands.
QString KomunikatKopii(const TSchowekRV& k);
QString KomunikatWklejenia(int wklejono);

// Default K factor of a sprinkler head kind [l/(min·bar^0.5)].
double DomyslnyKGlowicy(int rodzaj);

}  // namespace network
