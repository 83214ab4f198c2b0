// The axis commands (one up-down ± 5 within its limit) and the wheel zoom: the
// spans scaled by a factor about the pointer's chart point, forced to change by
// at least one unit, kept within the chart's limits and rounded to integers.
#include "chart/view_commands.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"

#include <algorithm>
#include <cmath>

// Changes the shown ranges by fixed steps or by the mouse wheel. Both ways compute the new bounds
// in a function without side effects, write them to the up-downs, set WidokPowiekszony so that
// redraws do not widen them to the points again, and redraw. XMin has no up-down, so the wheel
// writes it straight to ZakresOsi. CzasOstatniegoPowiekszenia holds the time of the last accepted
// wheel step and limits how fast steps follow each other.
std::optional<std::int64_t> CzasOstatniegoPowiekszenia;

TZakresUpDown PoPoleceniuOsi(TPolecenieOsi polecenie, TZakresUpDown z)
{
    switch (polecenie) {
    case TPolecenieOsi::ZwiekszX: z.XMax = std::min(z.XMax + 5, 200); break;
    case TPolecenieOsi::ZmniejszX: z.XMax = std::max(z.XMax - 5, 5); break;
    case TPolecenieOsi::ZwiekszTMax: z.TMax = std::min(z.TMax + 5, 200); break;
    case TPolecenieOsi::ZmniejszTMax: z.TMax = std::max(z.TMax - 5, 0); break;
    case TPolecenieOsi::ZwiekszTMin: z.TMin = std::min(z.TMin + 5, 0); break;
    case TPolecenieOsi::ZmniejszTMin:
        z.TMin -= 5;
        // Keeps the last step on the limit: -58 goes to -63 and is put at -60, while -54 stops at
        // -59.
        if (z.TMin < -59) z.TMin = -60;
        break;
    }
    return z;
}

void WykonajPolecenieOsi(TPolecenieOsi polecenie)
{
    TUstawieniaWykresu& u = UstawieniaWykresu;
    UstawZakresyOsiDoPunktow(false);  // the up-downs' working ranges
    const TZakresUpDown z = PoPoleceniuOsi(polecenie, {u.UpDown1.Position, u.UpDown2.Position, u.UpDown3.Position});
    u.UpDown1.UstawPozycje(z.TMin);
    u.UpDown2.UstawPozycje(z.TMax);
    u.UpDown3.UstawPozycje(z.XMax);
    WidokPowiekszony = true;
    PrzerysujWykres();
}

bool MoznaPowiekszyc(std::int64_t teraz)
{
    return !CzasOstatniegoPowiekszenia || teraz - *CzasOstatniegoPowiekszenia > kOdstepKrokuKolka;
}

// The pointer's chart point keeps its relative place in the view: ranges -30..40 and 0..35, the
// pointer at (-16, 7) and a zoom in without ctrl give -29..34 and 1..32.
std::optional<TZakresOsi> KrokPowiekszenia(const TZakresOsi& z, double t, double x, bool przyblizenie, bool ctrl)
{
    const double f = ctrl ? (przyblizenie ? 0.8 : 1.25) : (przyblizenie ? 0.9 : 1.111);
    double st = z.TMax - z.TMin, sx = z.XMax - z.XMin;
    if (!(st > 0)) st = 1;
    if (!(sx > 0)) sx = 1;
    // The pointer's place as fractions of the view, held inside it.
    const double u = std::clamp((t - z.TMin) / st, 0.0, 1.0);
    const double w = std::clamp((x - z.XMin) / sx, 0.0, 1.0);
    t = z.TMin + u * st;
    x = z.XMin + w * sx;

    double nt = st * f, nx = sx * f;
    // A factor too small to change the rounded span still moves it by one unit.
    const auto wymus = [przyblizenie](double nowa, double stara) {
        // A span of 4 zoomed out by 1.111 is 4.444, still 4 when rounded, so it becomes 5.
        if (!przyblizenie && RndPx(nowa) <= RndPx(stara)) return stara + 1;
        if (przyblizenie && RndPx(nowa) >= RndPx(stara)) return stara - 1;
        return nowa;
    };
    nt = wymus(nt, st);
    nx = wymus(nx, sx);
    if (przyblizenie && RndPx(st) <= 3 && RndPx(sx) <= 3) return std::nullopt;
    nt = std::clamp(nt, 3.0, 260.0);
    nx = std::clamp(nx, 3.0, 200.0);

    double tLo = t - u * nt, tHi = tLo + nt;
    // Past a limit the range is shifted rather than cut, which keeps the span; only the upper end
    // of x is cut, at 200.
    if (tLo < -60) {
        tHi += -60 - tLo;
        tLo = -60;
    }
    if (tHi > 200) {
        tLo -= tHi - 200;
        tHi = 200;
    }
    tLo = std::max(tLo, -60.0);

    double xLo = x - w * nx, xHi = xLo + nx;
    if (xLo < 0) {
        xHi -= xLo;
        xLo = 0;
    }
    xHi = std::min(xHi, 200.0);
    if (xHi - xLo < 2) xHi = xLo + 2;

    TZakresOsi n;
    n.TMin = RndPx(tLo);
    n.TMax = RndPx(tHi);
    n.XMin = RndPx(xLo);
    n.XMax = RndPx(xHi);
    return n;
}

bool PowiekszKolkiem(int px, int py, int delta, bool ctrl, std::int64_t teraz)
{
    if (!MoznaPowiekszyc(teraz) || delta == 0) return false;
    // Noted before the step is computed, so a step refused at the smallest spans also starts the
    // waiting time.
    CzasOstatniegoPowiekszenia = teraz;
    double t = 0, x = 0;
    EkranNaWykres(px, py, t, x);
    const std::optional<TZakresOsi> n = KrokPowiekszenia(ZakresOsi, t, x, delta > 0, ctrl);
    if (!n) return false;
    TUstawieniaWykresu& u = UstawieniaWykresu;
    UstawZakresyOsiDoPunktow(false);
    u.UpDown1.UstawPozycje(n->TMin);
    u.UpDown2.UstawPozycje(n->TMax);
    u.UpDown3.UstawPozycje(n->XMax);
    ZakresOsi.XMin = n->XMin;
    KopiaZakresuT.Dolna = u.UpDown1.Position;
    KopiaZakresuT.Gorna = u.UpDown2.Position;
    WidokPowiekszony = true;
    OdswiezWidok();
    return true;
}

// Swaps the centre's offsets from the image's middle, scaled by the image's proportions and with
// their signs turned. In an 800 x 400 image a 100 x 20 rectangle at (550, 190), centred 200 px
// right of the middle, goes to (350, 90), centred 100 px above it. An image without a size returns
// the corner unchanged.
QPoint PolozenieOdbite(const QRect& r, int W, int H)
{
    if (W <= 0 || H <= 0) return r.topLeft();
    const int pw = W / 2, ph = H / 2, sw = r.width() / 2, sh = r.height() / 2;
    const int a = RndPx(double(W) / H * (r.top() + sh - ph));
    const int b = RndPx(double(H) / W * (r.left() + sw - pw));
    return QPoint(pw - a - sw, ph - b - sh);
}
