// Node and segment operations with their renumbering: W1, W2 of every segment
// and MaszynaTl of every node follow each deletion; the undo list drops the
// deleted segment and shifts the later ones. Records are copied by value.
#include "network/editor/edit_operations.h"

#include "network/editor/editor_state.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

// Both checks read the current table sizes, so an index that was valid before a deletion has to be
// checked again after it.
bool PoprawnyWezel(int i) { return i >= 0 && i < Wezly.size(); }
bool PoprawnyOdcinek(int s) { return s >= 0 && s < Odcinki.size(); }

double Dlugosc(const TOdcinekRV& o)
{
    // A segment with a missing end counts as 0 m long, which makes WstawMaszyne refuse it through
    // its 0.6 m limit.
    if (!PoprawnyWezel(o.W1) || !PoprawnyWezel(o.W2)) return 0;
    return Odleglosc3D(Wezly[o.W1], Wezly[o.W2]);
}

}  // namespace

int DodajWezel(double X, double Y, double Z)
{
    TWezelRV w;
    w.X = X;
    w.Y = Y;
    w.Z = Z;
    w.Rodzaj = Wezly.isEmpty() ? rwZrodlo : rwWezel;
    w.Przeplyw = RysQ;
    w.MaszynaTl = -1;
    Wezly.append(w);
    InstalacjaPoliczona = false;
    return Wezly.size() - 1;
}

void ZastosujRysowanieDoOdcinka(int i)
{
    if (!PoprawnyOdcinek(i)) return;
    TOdcinekRV& o = Odcinki[i];
    o.Ksztalt = RysKsztalt;
    if (RysKsztalt == ksProstokatny) {
        o.DNmm = 0;
        o.Amm = RysA;
        o.Bmm = RysB;
        // Automatic sizing stays on unless both sides are positive: 400 × 0 leaves it on, 400 ×
        // 200 turns it off.
        o.AutoKanal = !(RysA > 0 && RysB > 0);
    } else {
        o.DNmm = RysDN;
        o.Amm = 0;
        o.Bmm = 0;
        o.AutoKanal = false;
    }
    o.DN = 0;
    o.Dh = 0;
    o.Pole = 0;
}

int DodajOdcinek(int w1, int w2, QVector<int>& cofanie)
{
    TOdcinekRV o;
    o.W1 = w1;
    o.W2 = w2;
    o.Zawor = zwBrak;
    // The record has to be in the table before the drawing defaults are applied, because they are
    // applied by index.
    Odcinki.append(o);
    const int i = Odcinki.size() - 1;
    ZastosujRysowanieDoOdcinka(i);
    cofanie.append(i);
    InstalacjaPoliczona = false;
    return i;
}

void UsunOdcinek(int i, QVector<int>& cofanie)
{
    if (!PoprawnyOdcinek(i)) return;
    Odcinki.remove(i);
    QVector<int> nowe;
    // Entries above the deleted index move down by one and the deleted one drops out: removing 3
    // from {1, 3, 5} leaves {1, 4}.
    for (int s : cofanie)
        if (s != i) nowe.append(s > i ? s - 1 : s);
    cofanie = nowe;
    InstalacjaPoliczona = false;
}

void UsunWezel(int a, QVector<int>& cofanie)
{
    if (!PoprawnyWezel(a)) return;
    QVector<int> przy;
    for (int s = 0; s < Odcinki.size(); ++s)
        if (Odcinki[s].W1 == a || Odcinki[s].W2 == a) przy.append(s);
    if (przy.size() == 2) {
        const int b = przy[0], c = przy[1];
        const int d = Odcinki[b].W1 == a ? Odcinki[b].W2 : Odcinki[b].W1;
        const int e = Odcinki[c].W1 == a ? Odcinki[c].W2 : Odcinki[c].W1;
        // When both segments lead to the same neighbour, joining them would give a pipe from a
        // node to itself; the loop below then deletes both instead.
        if (d != e) {
            // The node only passes the pipe through: b now reaches e, c goes.
            if (Odcinki[b].W1 == a) Odcinki[b].W1 = e;
            else Odcinki[b].W2 = e;
            Odcinki[b].DlugoscReczna = 0;
            UsunOdcinek(c, cofanie);
        }
    }
    // Runs backwards because each deletion shifts the later segments down; a forward loop would
    // skip the one after it.
    for (int s = Odcinki.size() - 1; s >= 0; --s)
        if (Odcinki[s].W1 == a || Odcinki[s].W2 == a) UsunOdcinek(s, cofanie);
    Wezly.remove(a);
    // Node numbers above the deleted one close the gap: with node 2 gone, an end at 5 becomes 4.
    // No segment still points at the deleted node here.
    for (TOdcinekRV& o : Odcinki) {
        if (o.W1 > a) --o.W1;
        if (o.W2 > a) --o.W2;
    }
    for (TWezelRV& w : Wezly) {
        if (w.MaszynaTl == a) w.MaszynaTl = -1;
        else if (w.MaszynaTl > a) --w.MaszynaTl;
    }
    // A non-empty installation must keep a source, so node 0 takes over when the deleted node was
    // the last one.
    if (!Wezly.isEmpty() && IndeksZrodla() < 0) Wezly[0].Rodzaj = rwZrodlo;
    InstalacjaPoliczona = false;
}

int PodzielOdcinek(int s, double t, QVector<int>& cofanie)
{
    if (!PoprawnyOdcinek(s) || !PoprawnyWezel(Odcinki[s].W1) || !PoprawnyWezel(Odcinki[s].W2)) return -1;
    // Copied by value because DodajWezel appends to the same table, which may move its records.
    const TWezelRV a = Wezly[Odcinki[s].W1], b = Wezly[Odcinki[s].W2];
    const int m = DodajWezel(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z));
    Wezly[m].Rodzaj = rwWezel;
    const TOdcinekRV kopia = Odcinki[s];
    Odcinki[s].W2 = m;
    Odcinki[s].DlugoscReczna = 0;
    const int o = DodajOdcinek(m, kopia.W2, cofanie);
    // References are taken after the append in DodajOdcinek, which could have left earlier ones
    // dangling. Fields not copied below, and the extra ZetaDod, stay with the first part.
    TOdcinekRV& n = Odcinki[o];
    n.Ksztalt = kopia.Ksztalt;
    n.DNmm = kopia.DNmm;
    n.Amm = kopia.Amm;
    n.Bmm = kopia.Bmm;
    n.AutoKanal = kopia.AutoKanal;
    n.TotoczWl = kopia.TotoczWl;
    n.Totocz = kopia.Totocz;
    n.IzolWl = kopia.IzolWl;
    n.IzolMat = kopia.IzolMat;
    n.IzolGrub = kopia.IzolGrub;
    n.Rola = kopia.Rola;
    n.RolaReczna = kopia.RolaReczna;
    n.Zawor = zwBrak;
    n.ZetaDod = 0;
    TOdcinekRV& p = Odcinki[s];
    p.IleArm = 0;
    n.IleArm = 0;
    for (int k = 0; k < std::clamp(kopia.IleArm, 0, 8); ++k) {
        TArmaturaRV f = kopia.Arm[k];
        const double poz = f.Pozycja;
        // Positions are fractions of their own part. With t = 0.4, a fitting at 0.2 lands at 0.5
        // on the first part and one at 0.7 at 0.5 on the second. The guards avoid dividing by
        // almost zero when t is at an end.
        if (poz <= t) {
            if (t > 1e-9) f.Pozycja = poz / t;
            p.Arm[p.IleArm++] = f;
        } else {
            if (t < 0.999999999) f.Pozycja = (poz - t) / (1 - t);
            n.Arm[n.IleArm++] = f;
        }
    }
    InstalacjaPoliczona = false;
    return m;
}

int WstawMaszyne(int s, int rodzaj, double t, QVector<int>& cofanie)
{
    if (!PoprawnyOdcinek(s) || Dlugosc(Odcinki[s]) < 0.6) return -1;
    t = std::clamp(t, 0.05, 0.9);
    const int m = PodzielOdcinek(s, t, cofanie);
    if (m < 0) return -1;
    int o = -1;
    // Finds the part that starts in the new node; PodzielOdcinek appended it last, so the search
    // from the end meets it first.
    for (int i = Odcinki.size() - 1; i >= 0 && o < 0; --i)
        if (Odcinki[i].W1 == m) o = i;
    if (o < 0) return m;
    const double L = Dlugosc(Odcinki[o]);
    // Aims at a 0.3 m piece but takes at most half of what is left: 1.5 m gives 0.2, and 0.4 m
    // gives 0.5. Segment o keeps its index and becomes the short piece between m and n.
    const int n = PodzielOdcinek(o, std::min(0.3 / std::max(L, 0.3), 0.5), cofanie);
    TWezelRV& ws = Wezly[m];
    ws.MaMaszyne = true;
    ws.Maszyna = TRodzajArm(std::clamp(rodzaj, 0, LiczbaRodzajowArm - 1));
    ws.RolaReczna = true;
    ws.MaszynaTl = n;
    Wezly[n].RolaReczna = true;
    TOdcinekRV& kawalek = Odcinki[o];
    // Fittings that the splits left on the short piece are dropped before the machine's own
    // fitting goes in.
    kawalek.IleArm = 0;
    if (WstawArm(o, ws.Maszyna)) {
        TArmaturaRV& a = Odcinki[o].Arm[Odcinki[o].IleArm - 1];
        a.Pozycja = 0.5;
        a.PozycjaReczna = true;
    }
    Odcinki[o].ZetaDod = 0;
    Odcinki[o].KolankaDod = 0;
    Odcinki[o].Rola = roMagistrala;
    Odcinki[o].RolaReczna = true;
    InstalacjaPoliczona = false;
    return m;
}

// Scales the direction to unit length first: from (0, 0, 0) towards (3, 4, 0) with L = 10 gives
// (6, 8, 0). Fields other than the coordinates are copied from `od`.
TWezelRV PunktWOdleglosci(const TWezelRV& od, const TWezelRV* kierunek, double L)
{
    double dx = 1, dy = 0, dz = 0;
    if (kierunek) {
        dx = kierunek->X - od.X;
        dy = kierunek->Y - od.Y;
        dz = kierunek->Z - od.Z;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d < 1e-9) {
            dx = 1;
            dy = dz = 0;
        } else {
            dx /= d;
            dy /= d;
            dz /= d;
        }
    }
    TWezelRV p = od;
    p.X = od.X + L * dx;
    p.Y = od.Y + L * dy;
    p.Z = od.Z + L * dz;
    return p;
}

bool CofnijOdcinek(QVector<int>& cofanie)
{
    if (cofanie.isEmpty()) return false;
    const int s = cofanie.takeLast();
    // A stale entry is used up without touching the drawing and still counts as a step taken back.
    if (!PoprawnyOdcinek(s)) return true;
    const int a = Odcinki[s].W1, b = Odcinki[s].W2;
    UsunOdcinek(s, cofanie);
    bool dotyka = false;
    for (const TOdcinekRV& o : Odcinki) dotyka = dotyka || o.W1 == b || o.W2 == b;
    // The end node goes only if its number is higher than the start's, meaning it was added later;
    // a pipe drawn back to an older node leaves that node in place.
    if (!dotyka && b > a) UsunWezel(b, cofanie);
    InstalacjaPoliczona = false;
    return true;
}

void WyczyscRysunek(QVector<int>& cofanie)
{
    Wezly.clear();
    Odcinki.clear();
    Sciezki.clear();
    Notatki.clear();
    cofanie.clear();
    InstalacjaPoliczona = false;
}

}  // namespace network
