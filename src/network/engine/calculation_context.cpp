// Shapes the solve's working record to the current drawing: incidence lists and
// per-node and per-segment tables of the right length, so that every step that
// takes the record can index it without further checks.
#include "network/engine/calculation_context.h"

#include "network/engine/model.h"

namespace network {

QVector<QVector<int>> ListyIncydencji()
{
    const int n = Wezly.size();
    QVector<QVector<int>> listy(n);
    for (int s = 0; s < Odcinki.size(); ++s) {
        const int a = Odcinki[s].W1, b = Odcinki[s].W2;
        if (a >= 0 && a < n) listy[a].append(s);
        if (b >= 0 && b < n) listy[b].append(s);   // a segment from a node to itself is listed twice there
    }
    return listy;
}

void DopasujKontekst(KontekstObliczen& k)
{
    const int n = Wezly.size(), s = Odcinki.size();
    if (k.N != n || k.Incydentne.size() != n || k.S != s) k.Incydentne = ListyIncydencji();
    k.N = n;
    k.S = s;
    const int staraH = k.H.size();
    k.Staly.resize(n);
    k.H.resize(n);
    for (int i = staraH; i < n; ++i) k.H[i] = Wezly[i].Z;
    k.WyplywStaly.resize(n);
    if (k.IndeksWolny.size() != n) k.IndeksWolny.fill(-1, n);
    k.R.resize(s);
    k.hp.resize(s);
    const int staryZnak = k.Znak.size();
    k.Znak.resize(s);
    for (int j = staryZnak; j < s; ++j) k.Znak[j] = 1;
    k.q.resize(s);
}

}  // namespace network
