#pragma once
// The calculated installation of 1,000 nodes the editor benchmarks share: a main
// of 40 nodes, each feeding a branch of 24 nodes ending in a receiver of
// 0.5 m³/h, with a ball valve on every branch.
#include "network/engine/installation.h"
#include "network/engine/model.h"

namespace network::bench {

inline int DodajWezel(double x, double y, TRodzajWezla r = rwWezel, double q = 0)
{
    TWezelRV w;
    w.X = x;
    w.Y = y;
    w.Rodzaj = r;
    w.Przeplyw = q;
    Wezly.append(w);
    return Wezly.size() - 1;
}

inline int DodajOdcinek(int a, int b)
{
    TOdcinekRV o;
    o.W1 = a;
    o.W2 = b;
    Odcinki.append(o);
    return Odcinki.size() - 1;
}

// Replaces the model with the installation and calculates it.
inline void SiecTysiacaWezlow()
{
    Model = TModelRV{};
    int poprzedni = -1;
    for (int m = 0; m < 40; ++m) {
        const int w = DodajWezel(10.0 * m, 0, m == 0 ? rwZrodlo : rwWezel);
        if (poprzedni >= 0) DodajOdcinek(poprzedni, w);
        poprzedni = w;
        int p = w;
        for (int g = 1; g <= 24; ++g) {
            const int b = DodajWezel(10.0 * m, 1.0 * g, g == 24 ? rwOdplyw : rwWezel, g == 24 ? 0.5 : 0);
            const int s = DodajOdcinek(p, b);
            if (g == 1) WstawArm(s, arZawKulowy);
            p = b;
        }
    }
    ObliczInstalacje();
}

}  // namespace network::bench
