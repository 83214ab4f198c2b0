// Bound points: X by linear interpolation in t between a process's end points,
// or X = (1.005(A.T − T) + A.X(2501 + 1.84 A.T − ε)) / (2501 − ε + 1.84 T) on a
// slope line through A; properties from ObliczWlasnosciPodKursorem, run again
// only when the point's T, X or the pressure moved.
#include "chart/bound_points.h"

#include "chart/chart_document.h"
#include "physics/humid_air.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// X [kg/kg] of a point at t on process `nazwa`; false when it cannot be found or computed.
bool XNaPrzemianie(const TShortString<20>& nazwa, double t, double& x)
{
    for (int k = 1; k <= IlePrzemian && k <= MaksPrzemian; ++k) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[k];
        if (pr.Nazwa != nazwa) continue;
        const int a = PierwszyPunktONazwie(pr.Punkt1), b = PierwszyPunktONazwie(pr.Punkt2);
        if (a == 0 || b == 0) return false;
        const TPunktWykresu& A = Wykres.Punkty[a];
        const TPunktWykresu& B = Wykres.Punkty[b];
        x = A.X + (t - A.T) / (B.T - A.T) * (B.X - A.X);
        return std::isfinite(x);
    }
    return false;
}

bool XNaWspolczynniku(const TShortString<20>& nazwa, double t, double& x)
{
    for (int k = 1; k <= IleWspolczynnikow && k <= MaksWspolczynnikow; ++k) {
        const TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[k];
        if (l.Nazwa != nazwa) continue;
        const int a = PierwszyPunktONazwie(l.PunktPrzeciecia);
        if (a == 0) return false;
        const TPunktWykresu& A = Wykres.Punkty[a];
        const double e = l.Wartosc;
        x = (1.005 * (A.T - t) + A.X * (2501 + 1.84 * A.T - e)) / (2501 - e + 1.84 * t);
        return std::isfinite(x);
    }
    return false;
}

bool Bitowo(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each slot's last T, X and pressure with the properties they gave: a bound
// point that did not move takes them instead of running the physics again.
struct TOstatnieWlasnosci {
    bool jest = false;
    double T = 0, X = 0, p = 0;
    TWartosciPodKursorem w;
};
std::array<TOstatnieWlasnosci, MaksPunktow + 1> OstatnieWlasnosci;

void Zapisz(int n, TPunktWykresu& p, double x)
{
    TOstatnieWlasnosci& o = OstatnieWlasnosci[size_t(n)];
    const double cisnienie = CisnienieBarometryczne;
    if (o.jest && Bitowo(o.T, p.T) && Bitowo(o.X, x) && Bitowo(o.p, cisnienie)) {
        WartosciPodKursorem = o.w;
    } else {
        ObliczWlasnosciPodKursorem(p.T, x);
        o = TOstatnieWlasnosci{true, p.T, x, cisnienie, WartosciPodKursorem};
        if (ChartHooks.przeliczonoPunkt) ChartHooks.przeliczonoPunkt(n);
    }
    const TWartosciPodKursorem& w = WartosciPodKursorem;
    p.X = x;
    p.H = w.H;
    p.Ro = w.Ro;
    p.RH = w.RH;
    p.Pp = w.Pp;
    p.Pg = w.Pg;
    p.TM = w.TM;
    p.TR = w.TR;
}

}  // namespace

void PrzeliczPunktyZwiazane()
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        TPunktWykresu& p = Wykres.Punkty[i];
        double x = 0;
        if (p.NaPrzemianie && XNaPrzemianie(p.Przemiana, p.T, x)) Zapisz(i, p, x);
        if (p.NaWspolczynniku && XNaWspolczynniku(p.Wspolczynnik, p.T, x)) Zapisz(i, p, x);
    }
}
