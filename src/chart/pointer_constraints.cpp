// Pointer corrections: candidate pixels are scored in pixels on the chart image;
// ortho candidates come from the anchor's enthalpy and relative humidity at the
// chart pressure; the grid rounds chart coordinates halves to even.
#include "chart/pointer_constraints.h"

#include "chart/chart_document.h"
#include "chart/point_labels.h"
#include "chart/view.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdlib>

// Moves a raw pointer pixel to a more useful one and hands it back through the same px and py.
// While drawing, ortho may move the pixel first, the snap search then starts from the moved pixel,
// and the grid is used only when no snap was found. Dragging an element uses ortho alone, with an
// anchor taken from the element or from the place of the press.
bool TrybSnap = false;
bool TrybOrto = false;
bool SkokPoSiatce = false;
double KrokSiatkiT = 0.1;
double KrokSiatkiX = 0.05;
bool Przyciagnieto = false;
QPoint PunktPrzyciagniecia;
int CzescPrzeciaganegoElementu = 0;
double PoczatekPrzeciaganiaElementuT = 0, PoczatekPrzeciaganiaElementuX = 0;

namespace {

// A candidate of ortho: the pixel of (t, x [g/kg]) with x kept at 0 or above.
QPoint PikselNaWykresie(double t, double x)
{
    int px = 0, py = 0;
    WykresNaEkran(t, std::max(x, 0.0), px, py);
    return {px, py};
}

}  // namespace

bool ZnajdzCelPrzyciagania(int px, int py, int& tx, int& ty)
{
    bool jest = false;
    int najlepsza = 0;
    auto rozwaz = [&](int cx, int cy) {
        const int dx = std::abs(cx - px), dy = std::abs(cy - py);
        // The reach is a square but the ranking adds both distances: (8, 5) scores 13 and loses to
        // (12, 0) with 12.
        if (dx > 12 || dy > 12) return;
        if (jest && dx + dy >= najlepsza) return;
        jest = true;
        najlepsza = dx + dy;
        tx = cx;
        ty = cy;
    };
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        int cx = 0, cy = 0;
        PunktNaEkran(Wykres.Punkty[i], cx, cy);
        rozwaz(cx, cy);
    }
    for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i) {
        const TElementRysunku& e = Elementy[i];
        if (e.Rodzaj < 2 || e.Rodzaj > 5) continue;
        int ax = 0, ay = 0, bx = 0, by = 0;
        // WykresNaEkran takes temperature first, so X1 and X2 of an element hold t and Y1 and Y2
        // hold x.
        WykresNaEkran(e.X1, e.Y1, ax, ay);
        WykresNaEkran(e.X2, e.Y2, bx, by);
        rozwaz(ax, ay);
        rozwaz(bx, by);
        rozwaz(int((long long)ax + bx) / 2, int((long long)ay + by) / 2);
    }
    return jest;
}

// A NaN humidity fails both comparisons, so it gives no line either.
bool OrtoMaLinieStalejWilgotnosci(double fi0) { return fi0 > 0.001 && fi0 <= 1; }

void WyrownajOrto(int& px, int& py, int ax, int ay)
{
    double t0 = 0, x0 = 0, t1 = 0, x1 = 0;
    EkranNaWykres(ax, ay, t0, x0);
    EkranNaWykres(px, py, t1, x1);
    (void)x1;

    QPoint najlepszy;
    double wynik = 0;
    // The smaller offset is the one given up: a pointer 3 px across and 20 px down from the anchor
    // goes to (ax, py) at a distance of 3, which the curves below must beat.
    if (std::abs(px - ax) < std::abs(py - ay)) {
        najlepszy = {ax, py};
        wynik = std::abs(px - ax);
    } else {
        najlepszy = {px, ay};
        wynik = std::abs(py - ay);
    }
    auto rozwaz = [&](double x) {
        if (!std::isfinite(x)) return;
        // Each curve is tried only at the pointer's temperature t1, so the result is the curve's
        // point there and not its nearest point overall.
        const QPoint c = PikselNaWykresie(t1, x);
        const double d = std::hypot(double(c.x()) - px, double(c.y()) - py);
        if (d < wynik || std::isnan(wynik)) {
            najlepszy = c;
            wynik = d;
        }
    };

    // Constant enthalpy through the anchor, at the pointer's temperature.
    const double h0 = entalpia(x0 / 1000, t0);
    // The humid air functions work in kg/kg and the chart in g/kg, hence the division and
    // multiplication by 1000.
    rozwaz(wilgoc_z_entalpii(h0, t1) * 1000);

    // Constant relative humidity through the anchor, for a real humidity only.
    const double p = CisnienieBarometryczne;
    const double fi0 = wilgotnosc(x0 / 1000, cisnienie_nasycenia(t0), p);
    if (OrtoMaLinieStalejWilgotnosci(fi0)) rozwaz(wilgoc_x(fi0, cisnienie_nasycenia(t1), p) * 1000);

    px = najlepszy.x();
    py = najlepszy.y();
}

void DopasujKursorRysowania(int& px, int& py, int ax, int ay, bool pierwszyNaroznik, bool shift)
{
    // Cleared on every call, so the preview does not go on marking an earlier target.
    Przyciagnieto = false;
    if ((shift || TrybOrto) && pierwszyNaroznik) WyrownajOrto(px, py, ax, ay);
    int tx = 0, ty = 0;
    if (TrybSnap && ZnajdzCelPrzyciagania(px, py, tx, ty)) {
        px = tx;
        py = ty;
        PunktPrzyciagniecia = {tx, ty};
        Przyciagnieto = true;
        // Leaving here keeps the target pixel exact; the grid would round it away.
        return;
    }
    // Both steps are divisors below, so both must be positive.
    if (SkokPoSiatce && KrokSiatkiT > 0 && KrokSiatkiX > 0) {
        double t = 0, x = 0;
        EkranNaWykres(px, py, t, x);
        // With a step of 0.1, t = 21.37 gives 213.7, rounded to 214, and so 21.4.
        t = numtext::RoundHalfEven(t / KrokSiatkiT) * KrokSiatkiT;
        x = numtext::RoundHalfEven(x / KrokSiatkiX) * KrokSiatkiX;
        WykresNaEkran(t, x, px, py);
    }
}

void WyrownajOrtoElementu(int& px, int& py, bool shift)
{
    if (!(shift || TrybOrto)) return;
    const int n = WybranyElement;
    if (n < 1 || n > IleElementow || n > MaksElementow) return;
    const TElementRysunku& e = Elementy[n];
    int ax = 0, ay = 0;
    // The anchor is kept in chart coordinates and turned into pixels at each call.
    if (CzescPrzeciaganegoElementu == 1) WykresNaEkran(e.X2, e.Y2, ax, ay);
    else if (CzescPrzeciaganegoElementu == 2) WykresNaEkran(e.X1, e.Y1, ax, ay);
    else WykresNaEkran(PoczatekPrzeciaganiaElementuT, PoczatekPrzeciaganiaElementuX, ax, ay);
    WyrownajOrto(px, py, ax, ay);
}
