// Chart view: pixel conversions in both layouts, the range rules of the redraw
// and the fit of the axes to the points.
#include "chart/view.h"

#include "chart/chart_document.h"
#include "chart/drawing_layer.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Turns chart coordinates into image pixels and back, using the shared ranges, scales and image
// size that AktualizujWidok sets at each redraw. The up-downs hold TMin, TMax and XMax; XMin has
// no up-down and lives in ZakresOsi alone. A fit remembers the current view, writes new ranges to
// both places, sets WidokPowiekszony so that later redraws do not widen them to the points, and
// redraws; PrzywrocZakresOsi undoes that once. A change of range takes full effect only with the
// next redraw, which brings the scales in line with it.
TZakresOsi ZakresOsi;
double SkalaPozioma = 1;
double SkalaPionowa = 1;
int SzerokoscWykresu = 0;
int WysokoscWykresu = 0;
bool WidokPowiekszony = false;
bool OdswiezanieWidoku = false;
TZapamietanyWidok ZapamietanyWidok;

namespace {



// v rounded to the nearest multiple of 10, halves to even; v is first held to
// ±1e6, far beyond the up-downs' ranges, so that the bound ± 5 stays an int.
int R10(double v) { return RndPx(std::clamp(v, -1e6, 1e6) / 10) * 10; }

int Dodaj(int a, int b)
{
    const long long s = (long long)a + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(s);
}

// How far off the image the unlimited conversion goes: far beyond any image
// (and any line a zoom can show), yet leaving room in an int for the sizes and
// margins the drawing adds to a pixel.
constexpr int kZasiegPiksela = 1 << 28;

// Offsets are counted from the lower left corner of the plotted area, 20 px inside the image, and
// y is flipped at the end. In the Carrier layout with both scales 10, ranges starting at t = -30
// and x = 0 and an image 410 px high, the point (-10, 10) has offsets 200 and 100 and lands on
// (220, 290). Limiting comes before the margin is added, so an offset held at 32000 gives px
// 32020.
void Przelicz(double t, double x, int& px, int& py, bool mollier, bool ogranicz)
{
    const TZakresOsi& z = ZakresOsi;
    int a, b;
    if (mollier) {
        a = RndPx(SkalaPozioma * (x - z.XMin));
        b = RndPx(SkalaPionowa * (t - z.TMin));
    } else {
        a = RndPx(SkalaPozioma * (t - z.TMin));
        b = RndPx(SkalaPionowa * (x - z.XMin));
    }
    if (ogranicz) {
        a = OgraniczPiksel(a);
        b = OgraniczPiksel(b);
    } else {
        a = std::clamp(a, -kZasiegPiksela, kZasiegPiksela);
        b = std::clamp(b, -kZasiegPiksela, kZasiegPiksela);
    }
    px = Dodaj(20, a);
    py = Dodaj(WysokoscWykresu, -Dodaj(20, b));
}

}  // namespace

void WykresNaEkran(double t, double x, int& px, int& py) { Przelicz(t, x, px, py, UkladMolliera(), false); }

void WykresNaEkranOgraniczony(double t, double x, int& px, int& py) { Przelicz(t, x, px, py, UkladMolliera(), true); }

void WykresNaEkranOgraniczony(double t, double x, int& px, int& py, bool mollier)
{
    Przelicz(t, x, px, py, mollier, true);
}

// Takes the margin and the flip off again: with the numbers given at Przelicz, pixel (220, 290)
// gives t = -10 and x = 10.
void EkranNaWykres(int px, int py, double& t, double& x)
{
    const TZakresOsi& z = ZakresOsi;
    const double poziomo = (px - 20) / SkalaPozioma;
    const double pionowo = double(WysokoscWykresu - 20 - py) / SkalaPionowa;
    if (UkladMolliera()) {
        x = z.XMin + poziomo;
        t = z.TMin + pionowo;
    } else {
        t = z.TMin + poziomo;
        x = z.XMin + pionowo;
    }
}

int OdwrocYWykresu(int y) { return WysokoscWykresu - y; }

int OgraniczPiksel(int v) { return v < -32000 ? -32000 : (v > 32000 ? 32000 : v); }

void UstawZakresyOsiDoPunktow(bool rozszerz)
{
    TUstawieniaWykresu& u = UstawieniaWykresu;
    u.UpDown1.UstawZakres(-60, 197);
    u.UpDown2.UstawZakres(-57, 200);
    u.UpDown3.UstawZakres(3, 200);
    if (!rozszerz) return;
    // An infinite value would pin an axis at the integer limit: it widens nothing.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (std::isfinite(p.T)) {
            // The nearest ten is at most 5 away, so the extra 5 still covers the point: 43 gives
            // 45 and 47 gives 55; downward, -36 gives -45.
            if (p.T > u.UpDown2.Position) u.UpDown2.UstawPozycje(R10(p.T) + 5);
            if (p.T < u.UpDown1.Position) u.UpDown1.UstawPozycje(R10(p.T) - 5);
        }
        // Points keep X in kg/kg, while the axis counts g/kg.
        if (std::isfinite(p.X) && 1000 * p.X > u.UpDown3.Position) u.UpDown3.UstawPozycje(R10(1000 * p.X) + 5);
    }
}

void AktualizujWidok()
{
    TUstawieniaWykresu& u = UstawieniaWykresu;
    // Has to run before the positions are read below, since widening changes them.
    UstawZakresyOsiDoPunktow(!WidokPowiekszony && !OdswiezanieWidoku);

    TZakresOsi& z = ZakresOsi;
    z.TMin = u.UpDown1.Position;
    z.TMax = u.UpDown2.Position;
    z.XMax = u.UpDown3.Position;
    if (z.TMin < -60) z.TMin = -60;
    if (z.TMax > 200) z.TMax = 200;
    if (z.TMin >= z.TMax) z.TMax = z.TMin + 3;
    if (z.XMax > 200) z.XMax = 200;
    if (z.XMin < 0) z.XMin = 0;
    // A lowered XMax can reach an XMin left by a zoom: with XMax 20 and XMin 19 the axis starts at
    // 0 again.
    if (z.XMin >= z.XMax - 1) z.XMin = 0;
    if (u.UpDown1.Position != z.TMin) u.UpDown1.UstawPozycje(z.TMin);
    if (u.UpDown2.Position != z.TMax) u.UpDown2.UstawPozycje(z.TMax);
    if (u.UpDown3.Position != z.XMax) u.UpDown3.UstawPozycje(z.XMax);

    SzerokoscWykresu = StanOknaGlownego.SzerokoscObrazu;
    WysokoscWykresu = StanOknaGlownego.WysokoscObrazu;
    UstawRozmiarObrazuWykresu(SzerokoscWykresu, WysokoscWykresu);
    const bool mollier = UkladMolliera();
    const int poziomo = mollier ? z.XMax - z.XMin : z.TMax - z.TMin;
    const int pionowo = mollier ? z.TMax - z.TMin : z.XMax - z.XMin;
    // The 60 px are the margins of both sides together: 760 px for -30..40 give 10 px per unit.
    SkalaPozioma = double(SzerokoscWykresu - 60) / poziomo;
    SkalaPionowa = double(WysokoscWykresu - 60) / pionowo;
}

// The flag keeps AktualizujWidok from widening the ranges to the points during this redraw.
void OdswiezWidok()
{
    OdswiezanieWidoku = true;
    try {
        PrzerysujWykres();
    } catch (...) {
        OdswiezanieWidoku = false;
        throw;
    }
    OdswiezanieWidoku = false;
}

void DopasujOsieDoPunktow()
{
    // Dropped before the early returns: after a fit that gives up there is no view to go back to.
    ZapamietanyWidok.wazny = false;
    double tmin = 0, tmax = 0, xmin = 0, xmax = 0;
    int ile = 0;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (p.Nazwa.isEmpty()) continue;
        const double x = 1000 * p.X;
        if (ile == 0) {
            tmin = tmax = p.T;
            xmin = xmax = x;
        } else {
            tmin = std::min(tmin, p.T);
            tmax = std::max(tmax, p.T);
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
        }
        ++ile;
    }
    if (ile < 2) return;
    // Points at 20 and 26 °C get the minimum margin of 2 and the range 18..28; points at 5 and 45
    // g/kg get 4 and 1..49.
    const double mt = std::max(0.1 * (tmax - tmin), 2.0);
    const double mx = std::max(0.1 * (xmax - xmin), 2.0);
    const double tMin = std::floor(tmin - mt), tMax = std::ceil(tmax + mt);
    const double xMin = std::floor(xmin - mx), xMax = std::ceil(xmax + mx);
    if (!std::isfinite(tMin) || !std::isfinite(tMax) || !std::isfinite(xMin) || !std::isfinite(xMax)) return;
    // Limited to the chart's widest ranges before turning into integers.
    auto ogr = [](double v) { return int(std::clamp(v, -1000.0, 1000.0)); };
    TZakresOsi n{ogr(tMax), ogr(tMin), ogr(xMax), ogr(xMin)};
    if (n.XMin < 0) n.XMin = 0;
    if (n.TMin < -60) n.TMin = -60;
    if (n.TMax > 200) n.TMax = 200;
    if (n.XMax > 200) n.XMax = 200;
    if (n.TMax - n.TMin < 5) n.TMax = n.TMin + 5;
    if (n.XMax - n.XMin < 3) n.XMax = n.XMin + 3;
    // The minimum spans can pass the upper limit, so it is applied again: TMin 198 gives TMax 203,
    // then 200.
    if (n.TMax > 200) n.TMax = 200;
    if (n.XMax > 200) n.XMax = 200;
    if (n.TMin >= n.TMax || n.XMin >= n.XMax) return;

    TUstawieniaWykresu& u = UstawieniaWykresu;
    // Taken after the last early return and before the ranges change, or the fit itself would be
    // remembered.
    ZapamietanyWidok = TZapamietanyWidok{ZakresOsi,          u.UpDown1.Position, u.UpDown2.Position,
                                         u.UpDown3.Position, KopiaZakresuT,      WidokPowiekszony,
                                         true};
    ZakresOsi = n;
    u.UpDown1.UstawPozycje(n.TMin);
    u.UpDown2.UstawPozycje(n.TMax);
    u.UpDown3.UstawPozycje(n.XMax);
    KopiaZakresuT.Dolna = u.UpDown1.Position;
    KopiaZakresuT.Gorna = u.UpDown2.Position;
    WidokPowiekszony = true;
    try {
        OdswiezWidok();
    } catch (...) {
    }
}

void PrzywrocZakresOsi()
{
    if (!ZapamietanyWidok.wazny) return;
    // Cleared first, so a second call without a new fit does nothing.
    ZapamietanyWidok.wazny = false;
    TUstawieniaWykresu& u = UstawieniaWykresu;
    ZakresOsi = ZapamietanyWidok.zakres;
    u.UpDown1.UstawPozycje(ZapamietanyWidok.upDown1);
    u.UpDown2.UstawPozycje(ZapamietanyWidok.upDown2);
    u.UpDown3.UstawPozycje(ZapamietanyWidok.upDown3);
    KopiaZakresuT = ZapamietanyWidok.kopiaZakresuT;
    WidokPowiekszony = ZapamietanyWidok.widokPowiekszony;
    try {
        OdswiezWidok();
    } catch (...) {
    }
}
