// The multiple selection, group drags and the clipboard over the model's
// tables. Deletion goes through the editor's edit operations so that a node
// that only passed a pipe through joins its two segments as on a single delete.
#include "network/editor/selection.h"

#include "network/editor/edit_operations.h"
#include "network/editor/view.h"

#include <algorithm>

namespace network {

namespace {

// Keeps the multiple selection as two flag arrays that run parallel to the node and segment
// tables, so each change of table length has to be followed by a resize before flags are written
// by index. Drags first record the nodes and their positions at the press, then place them from
// that record on each mouse move. The clipboard holds its own copies, whose links index the
// clipboard's nodes; they are re-based once on copying and again on each paste. Deleting, pasting
// and moving nodes clear InstalacjaPoliczona, whereas moving labels and notes leaves it alone.
bool PoprawnyWezel(int i) { return i >= 0 && i < Wezly.size(); }
bool PoprawnyOdcinek(int i) { return i >= 0 && i < Odcinki.size(); }

// Wez and Poz grow together, so entry k of one belongs to entry k of the other. The duplicate
// check matters because a node can be flagged itself and also be the end of several flagged
// segments.
void DodajDoCiagu(int w, TCiagWezlowRV& c)
{
    if (!PoprawnyWezel(w) || c.Wez.contains(w)) return;
    c.Wez.append(w);
    c.Poz.append(Wezly[w]);
}

}  // namespace

void DopasujZaznaczenie(TStanRysunkuRV& s)
{
    s.FZazWez.resize(Wezly.size());
    s.FZazOdc.resize(Odcinki.size());
}

void WyczyscZaznaczenie(TStanRysunkuRV& s)
{
    s.FZaznNot = -1;
    // Sizing comes before filling, so the cleared flags cover the tables at their present length.
    DopasujZaznaczenie(s);
    s.FZazWez.fill(false);
    s.FZazOdc.fill(false);
}

void WyczyscWskazanie(TStanRysunkuRV& s) { s.FZaznW = s.FZaznO = s.FZaznArmO = s.FZaznArmI = -1; }

void ZaznaczWszystko(TStanRysunkuRV& s)
{
    DopasujZaznaczenie(s);
    s.FZazWez.fill(true);
    s.FZazOdc.fill(true);
    s.FZaznO = Odcinki.isEmpty() ? -1 : 0;
    s.FZaznW = -1;
    s.FZaznArmO = s.FZaznArmI = -1;
}

int LiczbaZaznaczonych(const TStanRysunkuRV& s)
{
    return int(std::count(s.FZazWez.begin(), s.FZazWez.end(), true) +
               std::count(s.FZazOdc.begin(), s.FZazOdc.end(), true));
}

void UsunZaznaczone(TStanRysunkuRV& s, QVector<int>& cofanie)
{
    // Going down, the rows that close up after a removal are ones already visited. The flags are
    // not resized first, hence the smaller of the two lengths. Segments go before nodes because
    // deleting a node can itself change the segment table and would leave the segment flags
    // pointing at other rows.
    for (int i = std::min<int>(Odcinki.size(), s.FZazOdc.size()) - 1; i >= 0; --i)
        if (s.FZazOdc[i]) UsunOdcinek(i, cofanie);
    for (int i = std::min<int>(Wezly.size(), s.FZazWez.size()) - 1; i >= 0; --i)
        if (s.FZazWez[i]) UsunWezel(i, cofanie);
    // The tables are shorter now, and this call also cuts the flag arrays to match.
    WyczyscZaznaczenie(s);
    WyczyscWskazanie(s);
    InstalacjaPoliczona = false;
}

void ZaznaczRamka(TStanRysunkuRV& s, int l, int t, int r, int b)
{
    DopasujZaznaczenie(s);
    QVector<bool> wewnatrz(Wezly.size(), false);
    for (int i = 0; i < Wezly.size(); ++i) {
        const int x = EkranX(Wezly[i].X, Wezly[i].Y), y = EkranY(Wezly[i].Y, Wezly[i].Z);
        wewnatrz[i] = l <= x && x <= r && t <= y && y <= b;
        // Flags are only ever set here, so a second frame extends the selection made by the first.
        if (wewnatrz[i]) s.FZazWez[i] = true;
    }
    for (int i = 0; i < Odcinki.size(); ++i) {
        const TOdcinekRV& o = Odcinki[i];
        // Tests the nodes inside this frame, not the flagged ones; a node selected earlier but
        // lying outside does not pull its segment in.
        if (PoprawnyWezel(o.W1) && PoprawnyWezel(o.W2) && wewnatrz[o.W1] && wewnatrz[o.W2]) s.FZazOdc[i] = true;
    }
    // The count covers earlier flags too. A frame around a whole pipe finds three items, two nodes
    // and the segment, and so leaves the single selection as it was.
    if (LiczbaZaznaczonych(s) != 1) return;
    const int w = int(s.FZazWez.indexOf(true));
    if (w >= 0) {
        s.FZaznW = w;
        s.FZaznO = -1;
    } else {
        s.FZaznO = int(s.FZazOdc.indexOf(true));
        s.FZaznW = -1;
    }
}

void ZacznijCiagnacZaznaczenie(const TStanRysunkuRV& s, TCiagWezlowRV& c)
{
    c.Wez.clear();
    c.Poz.clear();
    for (int i = 0; i < Wezly.size(); ++i)
        if (s.CzyWezelZaznaczony(i)) DodajDoCiagu(i, c);
    for (int i = 0; i < Odcinki.size(); ++i)
        if (s.CzyOdcinekZaznaczony(i)) {
            DodajDoCiagu(Odcinki[i].W1, c);
            DodajDoCiagu(Odcinki[i].W2, c);
        }
}

void ZacznijCiagnacWezel(const TStanRysunkuRV& s, int w, TCiagWezlowRV& c)
{
    ZacznijCiagnacZaznaczenie(s, c);
    // As soon as anything is flagged the group alone moves, and w is ignored even if it is not
    // part of it.
    if (c.Wez.isEmpty()) DodajDoCiagu(w, c);
}

void ZacznijCiagnacOdcinek(const TStanRysunkuRV& s, int o, TCiagWezlowRV& c)
{
    ZacznijCiagnacZaznaczenie(s, c);
    if (c.Wez.isEmpty() && PoprawnyOdcinek(o)) {
        DodajDoCiagu(Odcinki[o].W1, c);
        DodajDoCiagu(Odcinki[o].W2, c);
    }
}

bool CiagnijWezly(const TCiagWezlowRV& c, int dx, int dy, bool shift)
{
    const TPrzesuniecieRV d = PrzesuniecieOsiowe(dx, dy, shift);
    bool ruch = false;
    for (int k = 0; k < c.Wez.size() && k < c.Poz.size(); ++k) {
        const int w = c.Wez[k];
        if (!PoprawnyWezel(w)) continue;
        TWezelRV& n = Wezly[w];
        // Adds the whole move to the position at the press instead of small steps to the current
        // one, so rounding does not build up during a long drag.
        const double X = c.Poz[k].X + d.dX, Y = c.Poz[k].Y + d.dY, Z = c.Poz[k].Z + d.dZ;
        // Compares with the current position, so a mouse event that changes nothing does not
        // discard the results.
        if (n.X == X && n.Y == Y && n.Z == Z) continue;
        n.X = X;
        n.Y = Y;
        n.Z = Z;
        ruch = true;
    }
    if (ruch) InstalacjaPoliczona = false;
    return ruch;
}

void CiagnijEtykiete(int w, int o, int bx, int by, int dx, int dy)
{
    if (w >= 0) {
        // A node index outside the table ends the call; it does not fall through to the segment's
        // label.
        if (!PoprawnyWezel(w)) return;
        Wezly[w].EtykX = bx + dx;
        Wezly[w].EtykY = by + dy;
    } else if (PoprawnyOdcinek(o)) {
        Odcinki[o].EtykX = bx + dx;
        Odcinki[o].EtykY = by + dy;
    }
}

void CiagnijNotatke(int n, double x0, double z0, int dx, int dy)
{
    if (n < 0 || n >= Notatki.size()) return;
    // Pixels per metre at the current zoom. Screen y grows downwards and Z upwards, hence the
    // minus: at 80 px per metre, dy = 40 lowers the note by 0.5 m.
    const double skala = PikseliNaMetr * ZoomWidoku;
    Notatki[n].X = x0 + dx / skala;
    Notatki[n].Z = z0 - dy / skala;
}

void WypelnijSchowek(const TStanRysunkuRV& s, TSchowekRV& k)
{
    k.Wez.clear();
    k.Odc.clear();
    k.IleWklejen = 0;
    // Maps a model index to its clipboard index, -1 for nodes not copied. If nodes 4 and 9 are
    // copied they become 0 and 1, and a segment from 9 to 4 is stored with W1 = 1 and W2 = 0.
    QVector<int> mapa(Wezly.size(), -1);
    auto kopiuj = [&](int w) {
        if (!PoprawnyWezel(w) || mapa[w] >= 0) return;
        // The size before the append is the index the new record will get, so this line has to
        // come first.
        mapa[w] = k.Wez.size();
        k.Wez.append(Wezly[w]);
    };
    for (int i = 0; i < Wezly.size(); ++i)
        if (s.CzyWezelZaznaczony(i) || i == s.FZaznW) kopiuj(i);
    for (int i = 0; i < Odcinki.size(); ++i)
        if (s.CzyOdcinekZaznaczony(i) || i == s.FZaznO) {
            kopiuj(Odcinki[i].W1);
            kopiuj(Odcinki[i].W2);
        }
    // Runs only after both passes above have completed the map. It goes over all segments, so one
    // between two copied nodes is taken even if it was not selected.
    for (const TOdcinekRV& o : Odcinki) {
        if (!PoprawnyWezel(o.W1) || !PoprawnyWezel(o.W2) || mapa[o.W1] < 0 || mapa[o.W2] < 0) continue;
        TOdcinekRV c = o;
        c.W1 = mapa[o.W1];
        c.W2 = mapa[o.W2];
        k.Odc.append(c);
    }
    for (TWezelRV& w : k.Wez) {
        if (!w.MaMaszyne) {
            w.MaszynaTl = -1;
        } else if (PoprawnyWezel(w.MaszynaTl) && mapa[w.MaszynaTl] >= 0) {
            // The link still holds a model index here and is turned into a clipboard index, like
            // the segment ends.
            w.MaszynaTl = mapa[w.MaszynaTl];
        } else {
            // Without its discharge node a machine cannot be pasted whole.
            w.MaMaszyne = false;
            w.MaszynaTl = -1;
        }
    }
}

int WklejKopie(TSchowekRV& k, TStanRysunkuRV& s)
{
    if (k.Wez.isEmpty()) return 0;
    ++k.IleWklejen;
    // Each further paste lands one more step away, so copies do not cover each other: with a 0.5 m
    // grid they are shifted by 1, 2, 3 m, with a 2 m grid by 2, 4, 6 m.
    const double przesuniecie = std::max(1.0, KrokSiatki) * k.IleWklejen;
    // The table lengths before appending: they are the offset for the links of the copies and
    // later mark where the pasted items begin.
    const int b = Wezly.size(), bo = Odcinki.size();
    // Works on a copy of each record, so the clipboard keeps its own indexes and positions for the
    // next paste.
    for (TWezelRV w : k.Wez) {
        w.X += przesuniecie;
        w.Numer = 0;
        w.H = w.QWyn = w.QNat = w.PSsanie = w.PTloczenie = w.DeficytPa = w.PDost = w.PWym = 0;
        // Clipboard node 1 pasted into a table of 12 nodes becomes node 13.
        if (w.MaMaszyne && w.MaszynaTl >= 0) w.MaszynaTl += b;
        Wezly.append(w);
    }
    for (TOdcinekRV o : k.Odc) {
        o.W1 += b;
        o.W2 += b;
        o.DNzBalansu = false;
        Odcinki.append(o);
    }
    // Has to follow the appends: it stretches the flag arrays to the longer tables, which the
    // loops below index to the end.
    WyczyscZaznaczenie(s);
    WyczyscWskazanie(s);
    for (int i = b; i < Wezly.size(); ++i) s.FZazWez[i] = true;
    for (int i = bo; i < Odcinki.size(); ++i) s.FZazOdc[i] = true;
    if (k.Wez.size() == 1) s.FZaznW = b;
    InstalacjaPoliczona = false;
    return int(k.Wez.size() + k.Odc.size());
}

QString KomunikatKopii(const TSchowekRV& k)
{
    if (k.Wez.isEmpty())
        return TekstRV(u"Najpierw zaznacz elementy do skopiowania (klik, ramka albo Ctrl+A).",
                       u"Select the items to copy first (click, window or Ctrl+A).");
    const QString w = QString::number(k.Wez.size()), o = QString::number(k.Odc.size());
    return CzyPolskiRV()
               ? QStringLiteral("Skopiowano ") + w + QStringLiteral(" węzłów i ") + o +
                     QStringLiteral(" odcinków - Ctrl+V wkleja kopię ze wszystkimi właściwościami.")
               : QStringLiteral("Copied ") + w + QStringLiteral(" nodes and ") + o +
                     QStringLiteral(" segments - Ctrl+V pastes a copy with all its properties.");
}

QString KomunikatWklejenia(int wklejono)
{
    // Takes the count returned by WklejKopie, where 0 means the clipboard was empty.
    if (wklejono <= 0)
        return TekstRV(u"Schowek jest pusty - najpierw Ctrl+C.", u"The clipboard is empty - press Ctrl+C first.");
    const QString n = QString::number(wklejono);
    return CzyPolskiRV()
               ? QStringLiteral("Wklejono ") + n +
                     QStringLiteral(" elementów - są zaznaczone, więc można je od razu przeciągnąć na miejsce.")
               : QStringLiteral("Pasted ") + n +
                     QStringLiteral(" items - they are selected, so you can drag them into place right away.");
}

// The argument is not used: every head kind gets the same default.
double DomyslnyKGlowicy(int) { return 80; }

}  // namespace network
