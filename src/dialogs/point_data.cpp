// The point data dialog's state computations and its writes to the chart tables.
#include "dialogs/point_data.h"

#include "chart/chart_settings.h"
#include "chart/view.h"
#include "physics/humid_air.h"

#include <cmath>

namespace dialogs {

QString StaraNazwaPunktu;
TPunktWykresu PunktRoboczy;
TPunktWykresu PunktA, PunktB;
TStanPowietrza StanPomocniczy;

// Each mode settles X, RH and H from the given value, and the common tail derives the rest from
// them. The tail therefore needs all three set, and s.T stays the caller's to fill.
void PoliczStanWpisany(TDrugaWlasnosc tryb, double t, double wartosc, double p, TStanPowietrza& s)
{
    const double ps = cisnienie_nasycenia(t);
    s.Ps = ps;
    switch (tryb) {
    case TDrugaWlasnosc::X:
        // A negative entry becomes 0.0001 kg/kg, that is 0.1 g/kg; an exact 0 is kept.
        s.X = wartosc < 0 ? 0.0001 : wartosc;
        s.RH = wilgotnosc(s.X, ps, p);
        s.H = entalpia(s.X, t);
        break;
    case TDrugaWlasnosc::RH:
        s.RH = wartosc;
        s.X = wilgoc_x(s.RH, ps, p);
        s.H = entalpia(s.X, t);
        break;
    case TDrugaWlasnosc::H:
        s.H = wartosc;
        s.X = wilgoc_z_entalpii(s.H, t);
        s.RH = wilgotnosc(s.X, ps, p);
        break;
    case TDrugaWlasnosc::WBT:
        s.RH = 1;
        s.X = wilgoc_x(1, ps, p);
        s.H = entalpia(s.X, t);
        break;
    }
    s.Ro = gestosc(s.X, t, p);
    // Limits RH alone: X and H stay as given, even above saturation. It has to come before Pp,
    // which is computed from the limited RH.
    if (!(s.RH < 1)) s.RH = 1;
    s.Pp = s.RH * ps;
    s.Pg = p - s.Pp;
    s.TR = punkt_rosy(s.X, p);
    s.TM = temp_mokra(s.X, t, p);
}

// Same property chain as the typed state, but x is already known from the line the point is
// attached to, so no mode is needed.
void PoliczStanPomocniczy(double t, double x, double p)
{
    TStanPowietrza& s = StanPomocniczy;
    s.T = t;
    s.X = x;
    s.H = entalpia(x, t);
    s.Ro = gestosc(x, t, p);
    s.Ps = cisnienie_nasycenia(t);
    s.RH = wilgotnosc(x, s.Ps, p);
    if (!(s.RH < 1)) s.RH = 1;
    s.TR = punkt_rosy(x, p);
    s.TM = temp_mokra(x, t, p);
    s.Pp = s.RH * s.Ps;
    s.Pg = p - s.Pp;
}

bool XNaPrzemianie(const TPunktWykresu& a, const TPunktWykresu& b, double t, double& x)
{
    // Halfway in t gives halfway in x: from 20 °C, 0.006 to 30 °C, 0.010, t = 25 yields 0.008. x
    // is written even when the answer is false.
    x = a.X + (t - a.T) / (b.T - a.T) * (b.X - a.X);
    const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
    // Ends of equal temperature divide by zero, and the infinite or undefined x fails this range
    // test, so the answer is false.
    return x >= lo && x <= hi;
}

// Follows from putting h = 1.005 t + x (2501 + 1.84 t) into h − h1 = e (x − x1) and solving for x.
// At t = t1 the formula gives back x1.
double XNaWspolczynniku(double x1, double t1, double e, double t)
{
    return (x1 * (1.84 * t1 + 2501 - e) + 1.005 * (t1 - t)) / (2501 - e + 1.84 * t);
}

// The loop is bound by the used count and by the table size, so a count beyond the table cannot
// lead the search outside it.
int PunktONazwie(const QString& nazwa)
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == nazwa) return i;
    return 0;
}

int PrzemianaONazwie(const QString& nazwa)
{
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
        if (Wykres.Przemiany[i].Nazwa == nazwa) return i;
    return 0;
}

int WspolczynnikONazwie(const QString& nazwa)
{
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksLiniiKierunkowych; ++i)
        if (Wykres.Wspolczynniki[i].Nazwa == nazwa) return i;
    return 0;
}

// The do loops run at least once, which is how a point exactly on a limit still gains a step: TMax
// 40 with t = 40 gives 45, with t = 47 gives 50.
void PoszerzOsieDoPunktu(double t, double xGkg)
{
    TZakresOsi& z = ZakresOsi;
    if (t >= z.TMax) {
        do z.TMax += 5; while (z.TMax < t);
        UstawieniaWykresu.UpDown2.UstawPozycje(z.TMax);
    }
    if (t <= z.TMin) {
        do z.TMin -= 5; while (z.TMin > t);
        UstawieniaWykresu.UpDown1.UstawPozycje(z.TMin);
    }
    // Takes g/kg, whereas point records hold x in kg/kg, so a caller must multiply by 1000. The
    // lower end of the x axis is not touched.
    if (xGkg >= z.XMax) {
        do z.XMax += 5; while (z.XMax < xGkg);
        UstawieniaWykresu.UpDown3.UstawPozycje(z.XMax);
    }
}

// Records refer to points by name, not by slot, so a reference left with the old name would no
// longer be found. The point's own record is not renamed here.
void ZmienNazwePunktu(const QString& stara, const QString& nowa)
{
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        if (pr.Punkt1 == stara) pr.Punkt1 = nowa;
        if (pr.Punkt2 == stara) pr.Punkt2 = nowa;
    }
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i) {
        TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[i];
        if (w.PunktPrzeciecia == stara) w.PunktPrzeciecia = nowa;
    }
    for (int i = 1; i <= IleMieszan && i <= MaksMieszan; ++i) {
        TMieszanie& m = Mieszania[i];
        if (m.PunktWynikowy == stara) m.PunktWynikowy = nowa;
        if (m.Punkt1 == stara) m.Punkt1 = nowa;
        if (m.Punkt2 == stara) m.Punkt2 = nowa;
    }
}

}  // namespace dialogs
