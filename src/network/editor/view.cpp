// The axonometric projection x = round((X + 0.70710678·Y)·40·zoom) + offset,
// y = offset − round((Z + 0.70710678·Y)·40·zoom), its inverse on the 0.1 m
// raster, the axis snap of mouse moves, the view operations and the hit tests
// (first hit in table order, nearest fitting, topmost note and label).
#include "network/editor/view.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace network {

// Converts between model metres and screen pixels and finds what lies under a pixel. The scale,
// zoom and two offsets are shared state: panning, wheel zoom and fitting write the zoom or
// offsets, while the projection, its inverse and the hit tests read them, so hits on nodes,
// segments and fittings follow the view at once. Notes and labels are tested against rectangles
// handed in by the caller. The Trafienie functions chain the single tests in an order of priority
// that differs by mouse action.
double PikseliNaMetrWidoku = PikseliNaMetr;
double ZoomWidoku = 1.0;
int OffsetXWidoku = 120;
int OffsetYWidoku = 420;

namespace {

bool PoprawnyWezel(const TModelRV& m, int i) { return i >= 0 && i < m.Wezly.size(); }

int PunktX(const TWezelRV& w) { return EkranX(w.X, w.Y); }
int PunktY(const TWezelRV& w) { return EkranY(w.Y, w.Z); }

// Nearest 0.1 m, halves to even.
double NaRastrze(double metry) { return ZaokraglijRV(metry / 0.1) / 10.0; }

// At 40 px per metre and zoom 1, a move of 33 px is 0.825 m and becomes 0.8 m.
double MetryZPikseli(double c) { return NaRastrze(c / (PikseliNaMetrWidoku * ZoomWidoku)); }

struct TRamka {
    // The limits start inverted so that the first node sets all four. Without nodes they stay
    // inverted, and a width taken from them would overflow, so DopasujWidok checks for an empty
    // model first.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
};

TRamka RamkaWezlow(const TModelRV& m)
{
    TRamka r;
    for (const TWezelRV& w : m.Wezly) {
        const int x = PunktX(w), y = PunktY(w);
        r.minX = std::min(r.minX, x);
        r.maxX = std::max(r.maxX, x);
        r.minY = std::min(r.minY, y);
        r.maxY = std::max(r.maxY, y);
    }
    return r;
}

}  // namespace

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
int ZaokraglijRV(double v)
{
    // NaN and infinity become 0 and huge values are limited, since converting a double outside the
    // range of int is undefined.
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, -1e9, 1e9);
    const double f = std::floor(v);
    const double reszta = v - f;
    double r = f;
    if (reszta > 0.5) r = f + 1;
    else if (reszta == 0.5) r = std::fmod(f, 2.0) == 0 ? f : f + 1;
    return int(r);
}

int EkranX(double X, double Y)
{
    // Rounding comes before the offset, so panning moves every point by the same whole pixels.
    // With the starting view, X = 1 and Y = 1 give 68.28, rounded to 68, plus 120 = 188.
    return ZaokraglijRV((X + SkrotGlebi * Y) * PikseliNaMetrWidoku * ZoomWidoku) + OffsetXWidoku;
}

int EkranY(double Y, double Z)
{
    // Subtracted because screen y grows downwards while Z grows upwards.
    return OffsetYWidoku - ZaokraglijRV((Z + SkrotGlebi * Y) * PikseliNaMetrWidoku * ZoomWidoku);
}

void EkranNaModel(int x, int y, double& X, double& Z)
{
    // One pixel cannot fix three coordinates, so X and Z are those of a point at depth Y = 0.
    X = NaRastrze((x - OffsetXWidoku) / (PikseliNaMetrWidoku * ZoomWidoku));
    Z = NaRastrze((OffsetYWidoku - y) / (PikseliNaMetrWidoku * ZoomWidoku));
}

TPrzesuniecieRV PrzesuniecieOsiowe(int dx, int dy, bool shift)
{
    // Length of the mouse move along the depth axis, which runs up and to the right at 45° on the
    // screen.
    const double f = SkrotGlebi * dx - SkrotGlebi * dy;
    const double v = -dy;
    const double h = std::abs(dx), g = std::fabs(f), l = std::fabs(v);
    TPrzesuniecieRV p;
    // Without shift only the axis with the longest component moves. For dx = 30, dy = -30 the
    // depth component is 42.4 against 30 and 30, so dY becomes 1.1 m. A tie with the horizontal
    // goes to X, one between depth and vertical to Y.
    if (!shift) {
        if (g <= h && l <= h) p.dX = MetryZPikseli(dx);
        else if (g < l) p.dZ = MetryZPikseli(v);
        else p.dY = MetryZPikseli(f);
    } else {
        // With shift the shortest component is dropped and the other two are kept. For dx = 40, dy
        // = -10 they are 40, 35.4 and 10, so X and Y move and Z stays.
        if (g >= h && l >= h) {
            p.dY = MetryZPikseli(f);
            p.dZ = MetryZPikseli(v);
        } else if (g <= l) {
            p.dX = MetryZPikseli(dx);
            p.dZ = MetryZPikseli(v);
        } else {
            p.dX = MetryZPikseli(dx);
            p.dY = MetryZPikseli(f);
        }
    }
    return p;
}

void PrzesunWidok(int dx, int dy)
{
    OffsetXWidoku += dx;
    OffsetYWidoku += dy;
}

bool ZoomKolkiem(int x, int y, int delta, int w, int h)
{
    if (x < 0 || y < 0 || x > w || y > h) return false;
    const double z0 = ZoomWidoku;
    // A delta of 0 zooms out like a negative one; the zoom stays within 0.1 to 8.
    const double z = delta <= 0 ? std::max(0.1, z0 / 1.15) : std::min(8.0, z0 * 1.15);
    // Keeps the model point under the cursor in place. With x = 520, offset 120 and zoom going
    // from 1 to 1.15, the distance 400 grows to 460 and the offset becomes 60. At a zoom limit the
    // ratio is 1 and nothing shifts.
    OffsetXWidoku = x - ZaokraglijRV((x - OffsetXWidoku) * z / z0);
    OffsetYWidoku = y - ZaokraglijRV((y - OffsetYWidoku) * z / z0);
    ZoomWidoku = z;
    return true;
}

void DopasujWidok(const TModelRV& m, int w, int h)
{
    if (m.Wezly.isEmpty()) return;
    TRamka r = RamkaWezlow(m);
    // A single node, or nodes that all fall on one pixel, have no extent to scale, so they are
    // only centred.
    if (r.maxX > r.minX || r.maxY > r.minY) {
        // Aims at 80% of the window in the tighter direction: 400 px of width in a 1000 px window
        // gives a factor of 2. The floor of 50 px avoids division by zero for a flat drawing and
        // limits the magnification of a tiny one.
        const double k = std::min(0.8 * h / std::max(50, r.maxY - r.minY), 0.8 * w / std::max(50, r.maxX - r.minX));
        ZoomWidoku = std::clamp(ZoomWidoku * k, 0.1, 8.0);
    }
    // Must be measured again, because the new zoom has changed the pixel extents.
    r = RamkaWezlow(m);
    // For nodes from 120 to 520 in a width of 1000 the shift is 300 − 120 = 180, leaving 300 px on
    // both sides.
    OffsetXWidoku += (w - (r.maxX - r.minX)) / 2 - r.minX;
    OffsetYWidoku += (h - (r.maxY - r.minY)) / 2 - r.minY;
}

bool OdcinekRysowalny(const TModelRV& m, int s)
{
    if (s < 0 || s >= m.Odcinki.size()) return false;
    const TOdcinekRV& o = m.Odcinki[s];
    // Both end indices must be valid before the hit tests read the nodes.
    return PoprawnyWezel(m, o.W1) && PoprawnyWezel(m, o.W2);
}

int WezelPod(const TModelRV& m, int x, int y)
{
    for (int i = 0; i < m.Wezly.size(); ++i)
        if (std::abs(PunktX(m.Wezly[i]) - x) <= 9 && std::abs(PunktY(m.Wezly[i]) - y) <= 9) return i;
    return -1;
}

namespace {

// Fraction of the closest point of segment s to P, unlimited; false when the
// segment cannot be measured on the screen.
bool UlamekSurowy(const TModelRV& m, int s, int x, int y, double& t, double& odl)
{
    if (!OdcinekRysowalny(m, s)) return false;
    const TWezelRV& a = m.Wezly[m.Odcinki[s].W1];
    const TWezelRV& b = m.Wezly[m.Odcinki[s].W2];
    const double ax = PunktX(a), ay = PunktY(a);
    const double dx = PunktX(b) - ax, dy = PunktY(b) - ay;
    const double dd = dx * dx + dy * dy;
    // Ends that fall on the same pixel give no direction, and the division below would be by zero.
    if (dd < 1) return false;
    // Projection onto the line through both ends, not limited to 0..1. For a segment from (0, 0)
    // to (100, 0), the point (30, 5) gives t = 0.3 and a distance of 5.
    t = ((x - ax) * dx + (y - ay) * dy) / dd;
    odl = std::hypot(x - (ax + t * dx), y - (ay + t * dy));
    return true;
}

}  // namespace

int OdcinekPod(const TModelRV& m, int x, int y, double& t)
{
    for (int s = 0; s < m.Odcinki.size(); ++s) {
        double u = 0, odl = 0;
        if (!UlamekSurowy(m, s, x, y, u, odl)) continue;
        // The outer 5% at both ends do not count, which leaves room for the nodes; t is written
        // only on a hit.
        if (u >= 0.05 && u <= 0.95 && odl <= 6) {
            t = u;
            return s;
        }
    }
    return -1;
}

bool ArmaturaPod(const TModelRV& m, int x, int y, int& odcinek, int& armatura)
{
    odcinek = -1;
    armatura = -1;
    // Starts at the reach of 12 px and shrinks with each closer fitting, so the nearest one of the
    // whole model wins and a tie keeps the earlier one.
    double najblizej = 12;
    for (int s = 0; s < m.Odcinki.size(); ++s) {
        const TOdcinekRV& o = m.Odcinki[s];
        if (o.IleArm <= 0 || !OdcinekRysowalny(m, s)) continue;
        const TWezelRV& a = m.Wezly[o.W1];
        const TWezelRV& b = m.Wezly[o.W2];
        const int ax = PunktX(a), ay = PunktY(a), bx = PunktX(b), by = PunktY(b);
        for (int k = 0; k < std::min(o.IleArm, 8); ++k) {
            const double poz = o.Arm[k].Pozycja;
            const int fx = ZaokraglijRV(ax + (bx - ax) * poz), fy = ZaokraglijRV(ay + (by - ay) * poz);
            const double d = std::hypot(double(fx - x), double(fy - y));
            if (d < najblizej) {
                najblizej = d;
                odcinek = s;
                armatura = k;
            }
        }
    }
    return odcinek >= 0;
}

double UlamekNaOdcinku(const TModelRV& m, int s, int x, int y)
{
    double t = 0, odl = 0;
    // A segment that cannot be measured yields its middle; otherwise the fraction is kept off both
    // end nodes.
    if (!UlamekSurowy(m, s, x, y, t, odl)) return 0.5;
    return std::clamp(t, 0.04, 0.96);
}

int NotatkaPod(const TProstokatyRysunku& r, int x, int y)
{
    // Runs backwards so that, where notes overlap, the last in the table is found first.
    for (int i = r.Not.size() - 1; i >= 0; --i)
        if (r.Not[i].Zawiera(x, y)) return i;
    return -1;
}

bool EtykietaPod(const TProstokatyRysunku& r, int x, int y, int& etykW, int& etykO)
{
    etykW = -1;
    etykO = -1;
    // Node labels go before segment labels, and at most one of the two indices is set.
    for (int i = r.EtykW.size() - 1; i >= 0; --i)
        if (r.EtykW[i].Zawiera(x, y)) {
            etykW = i;
            return true;
        }
    for (int i = r.EtykO.size() - 1; i >= 0; --i)
        if (r.EtykO[i].Zawiera(x, y)) {
            etykO = i;
            return true;
        }
    return false;
}

namespace {

TTrafienieRV Trafienie(TCelRV cel, int indeks, int arm = -1, double t = 0) { return {cel, indeks, arm, t}; }

bool Notatka(const TProstokatyRysunku& r, int x, int y, TTrafienieRV& wynik)
{
    const int n = NotatkaPod(r, x, y);
    if (n < 0) return false;
    wynik = Trafienie(TCelRV::Notatka, n);
    return true;
}

bool Armatura(const TModelRV& m, int x, int y, TTrafienieRV& wynik)
{
    int s = -1, k = -1;
    if (!ArmaturaPod(m, x, y, s, k)) return false;
    wynik = Trafienie(TCelRV::Armatura, s, k);
    return true;
}

bool WezelLubOdcinek(const TModelRV& m, int x, int y, TTrafienieRV& wynik)
{
    // The node is tried first, as its square can overlap the segments that meet there.
    const int w = WezelPod(m, x, y);
    if (w >= 0) {
        wynik = Trafienie(TCelRV::Wezel, w);
        return true;
    }
    double t = 0;
    const int s = OdcinekPod(m, x, y, t);
    if (s >= 0) {
        wynik = Trafienie(TCelRV::Odcinek, s, -1, t);
        return true;
    }
    return false;
}

}  // namespace

TTrafienieRV TrafienieWskazania(const TModelRV& m, const TProstokatyRysunku& r, int x, int y, bool armCzeka)
{
    TTrafienieRV wynik;
    if (Notatka(r, x, y, wynik)) return wynik;
    int ew = -1, eo = -1;
    if (EtykietaPod(r, x, y, ew, eo))
        return ew >= 0 ? Trafienie(TCelRV::EtykietaWezla, ew) : Trafienie(TCelRV::EtykietaOdcinka, eo);
    // While a palette kind waits to be placed, existing fittings are skipped so that the click
    // reaches the node or segment.
    if (!armCzeka && Armatura(m, x, y, wynik)) return wynik;
    // The return value is not needed: on a miss, wynik keeps its default state.
    WezelLubOdcinek(m, x, y, wynik);
    return wynik;
}

TTrafienieRV TrafienieRysowania(const TModelRV& m, int x, int y)
{
    TTrafienieRV wynik;
    WezelLubOdcinek(m, x, y, wynik);
    return wynik;
}

TTrafienieRV TrafienieDwukliku(const TModelRV& m, const TProstokatyRysunku& r, int x, int y, bool rysujeTrase)
{
    TTrafienieRV wynik;
    if (Notatka(r, x, y, wynik)) return wynik;
    // While a route is being drawn, a double-click anywhere but on a note ends it, whatever else
    // lies there.
    if (rysujeTrase) return Trafienie(TCelRV::KoniecTrasy, -1);
    if (Armatura(m, x, y, wynik)) return wynik;
    WezelLubOdcinek(m, x, y, wynik);
    return wynik;
}

TTrafienieRV TrafienieNajechania(const TModelRV& m, int x, int y)
{
    TTrafienieRV wynik;
    if (Armatura(m, x, y, wynik)) return wynik;
    WezelLubOdcinek(m, x, y, wynik);
    return wynik;
}

TTrafienieRV TrafieniePrawegoPrzycisku(const TModelRV& m, int x, int y)
{
    double t = 0;
    const int s = OdcinekPod(m, x, y, t);
    // Only a segment that carries fittings opens the fittings menu. Otherwise the sheet menu still
    // receives the segment and its fraction, or -1 and 0 when the click met none.
    if (s >= 0 && m.Odcinki[s].IleArm > 0) return Trafienie(TCelRV::MenuArmatury, s, -1, t);
    return Trafienie(TCelRV::MenuKartki, s, -1, s >= 0 ? t : 0);
}

}  // namespace network
