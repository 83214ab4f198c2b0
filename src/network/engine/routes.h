#pragma once
// Routes through the network between two nodes, regardless of flow direction,
// the pressure profile along a route for the editor's chart, and the route the
// chart opens with.
#include <QString>
#include <QStringList>
#include <QVector>

namespace network {

// Segment indexes from node `od` to node `doW`: fewest segments, the first found
// by scanning the segment table in index order. False (route empty) for an
// index outside the node table, the same node twice, or an unreachable end.
bool ZnajdzTrase(int od, int doW, QVector<int>& trasa);

// Two points per segment of the route (start and end node): distance [m], static,
// dynamic and total pressure [Pa] and the node number as label. Returns the
// number of points; 0 with empty arrays when there is no route.
int ProfilCisnienTrasy(int od, int doW, QVector<double>& odleglosci, QVector<double>& statyczne,
                       QVector<double>& dynamiczne, QVector<double>& calkowite, QStringList& etykiety);

// End nodes the pressure chart opens with.
void DomyslnaTrasa(int& od, int& doW);

// True when segment s lies on the route ZnajdzTrase(a, b); false when there is no route.
bool CzyOdcinekNaTrasie(int a, int b, int s);

}  // namespace network
