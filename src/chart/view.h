#pragma once
// The chart's view: axis ranges, image size and scales, the conversion between
// chart coordinates (t [°C], x [g/kg]) and pixels of the chart image in the
// Mollier layout (x across, t upward) and the Carrier layout (t across, x
// upward), the range rules of every redraw, and the temporary fit of the axes
// to the points. The plotted area leaves 20 px at the left and bottom and 40 px
// at the right and top. Pixels are rounded once per axis, halves to even.
#include "chart/chart_settings.h"

#include <cmath>
#include <limits>

// The one rounding of a double to a pixel or another int of the drawing:
// nearest, halves to even; a value that is not a number gives 0 and values
// beyond ±2147483647 (infinities included) stay there, so that a number read
// from a file can never overflow the int or its negation.
inline int RndPx(double v)
{
    if (std::isnan(v)) return 0;
    constexpr int kGranica = std::numeric_limits<int>::max();
    const double r = std::nearbyint(v);
    if (r >= double(kGranica)) return kGranica;
    if (r <= -double(kGranica)) return -kGranica;
    return int(r);
}

// The chart is in the Mollier layout (x across, t upward); otherwise Carrier.
inline bool UkladMolliera() { return StanOknaGlownego.ComboBox2 <= 0; }

// The shown ranges, in this order: TMax, TMin [°C], XMax, XMin [g/kg].
struct TZakresOsi {
    int TMax = 40;
    int TMin = -30;
    int XMax = 35;
    int XMin = 0;
    bool operator==(const TZakresOsi&) const = default;
};
extern TZakresOsi ZakresOsi;
extern double SkalaPozioma;     // sH [px per unit of the horizontal axis]
extern double SkalaPionowa;     // sV [px per unit of the vertical axis]
extern int SzerokoscWykresu;    // W [px], taken at the last redraw
extern int WysokoscWykresu;     // H [px]
extern bool WidokPowiekszony;   // a zoom or a fit chose the ranges: no widening to the points
extern bool OdswiezanieWidoku;  // a redraw started by a view routine is running

// The view remembered by a fit, restored by PrzywrocZakresOsi.
struct TZapamietanyWidok {
    TZakresOsi zakres;
    int upDown1 = 0, upDown2 = 0, upDown3 = 0;
    TKopiaZakresuT kopiaZakresuT;
    bool widokPowiekszony = false;
    bool wazny = false;
};
extern TZapamietanyWidok ZapamietanyWidok;

// Chart coordinates → pixel of the chart image, current layout; each rounded
// offset is held within ±2^28 px only, far beyond any image, so that the sizes
// and margins the drawing adds to it stay within int.
void WykresNaEkran(double t, double x, int& px, int& py);
// The same with each rounded offset limited to ±32000 before the margin and the
// flip; the second form takes the layout from the caller (true = Mollier).
void WykresNaEkranOgraniczony(double t, double x, int& px, int& py);
void WykresNaEkranOgraniczony(double t, double x, int& px, int& py, bool mollier);
// Pixel → chart coordinates, current layout, the exact inverse before rounding.
void EkranNaWykres(int px, int py, double& t, double& x);
// H − y.
int OdwrocYWykresu(int y);
// v limited to −32000..32000.
int OgraniczPiksel(int v);

// The settings' axis up-downs at their working ranges (minimum temperature
// -60..197 °C, maximum -57..200 °C, maximum humidity ratio 3..200 g/kg) and,
// when `rozszerz`, widened to hold every point, each bound to the nearest ten
// ±5; a point whose T or X is not finite widens nothing.
void UstawZakresyOsiDoPunktow(bool rozszerz);

// The view update every full redraw runs before it draws: the up-downs' working
// ranges, widening to hold every point (unless zoomed or refreshing a view), the
// range corrections, the image size from StanOknaGlownego and the scales.
void AktualizujWidok();

// Fits the axes to the named points with 10 % margins (at least 2 units) and
// redraws; remembers the previous view. Fewer than two named points change nothing.
void DopasujOsieDoPunktow();
// Puts back the view remembered by the fit and redraws; nothing without one.
void PrzywrocZakresOsi();
// Redraws with OdswiezanieWidoku set; the flag is cleared also when the redraw throws.
void OdswiezWidok();
