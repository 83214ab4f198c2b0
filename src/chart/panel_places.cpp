// Places of the floating panels: the plotted area sampled at cell centres
// through the view's pixel → chart conversion and the saturation humidity
// ratio at the chart's pressure, summed so that any rectangle's share is four
// look-ups; the place search walks an 8-px grid of the area.
#include "chart/panel_places.h"

#include "chart/chart_document.h"
#include "chart/view.h"
#include "physics/humid_air.h"

#include <algorithm>
#include <cmath>

// Measures how much of the plotted area a panel would cover and searches for the place that costs
// least. The constructor samples the view's globals once, so a mask keeps describing the layout it
// was built from. Pokrycie reads the resulting table, and MiejscePanelu calls it for the wanted
// place and for grid places that pass the collision test. An empty mask and a null one both weigh
// nothing, so the search then goes by rectangles and distance alone.
TMaskaWykresu::TMaskaWykresu(QSize obraz, QPoint poczatek, int komorka)
    : poczatek_(poczatek), komorka_(std::max(1, komorka))
{
    // Written as negated comparisons so that NaN scales are refused too; suma_ then stays empty
    // and Pokrycie returns 0.
    if (!(SkalaPozioma > 0) || !(SkalaPionowa > 0) || obraz.isEmpty()) return;
    // Rounded up so that a partial cell at the right or bottom still gets a column or row: 100 px
    // in 8-px cells give 13.
    kolumny_ = (obraz.width() + komorka_ - 1) / komorka_;
    wiersze_ = (obraz.height() + komorka_ - 1) / komorka_;
    const double p = CisnienieBarometryczne > 0 ? CisnienieBarometryczne : 101325.0;
    const TZakresOsi& z = ZakresOsi;
    // The frame: 20 px at the left and bottom, 40 px at the right and top.
    const QRect ramka(20, 40, std::max(0, SzerokoscWykresu - 60), std::max(0, WysokoscWykresu - 60));
    suma_.assign(size_t(kolumny_ + 1) * size_t(wiersze_ + 1), 0);
    for (int j = 0; j < wiersze_; ++j)
        for (int i = 0; i < kolumny_; ++i) {
            const int px = i * komorka_ + komorka_ / 2, py = j * komorka_ + komorka_ / 2;
            bool stan = false;
            if (ramka.contains(px, py)) {
                double t = 0, x = 0;
                EkranNaWykres(px, py, t, x);
                stan = t >= z.TMin && t <= z.TMax && x >= z.XMin && x <= z.XMax && x <= ObliczXNasyceniaGkg(t, p);
            }
            const size_t w = size_t(kolumny_ + 1);
            // Row 0 and column 0 stay zero, which lets the first cells use the same recurrence
            // without an edge test.
            suma_[size_t(j + 1) * w + size_t(i + 1)] = (stan ? 1 : 0) + suma_[size_t(j) * w + size_t(i + 1)] +
                                                       suma_[size_t(j + 1) * w + size_t(i)] - suma_[size_t(j) * w + size_t(i)];
        }
}

long long TMaskaWykresu::Pokrycie(const QRect& r) const
{
    if (suma_.empty() || r.isEmpty()) return 0;
    const QRect w = r.translated(-poczatek_);
    // QRect's right edge is inclusive, so adding a whole cell before dividing gives the exclusive
    // end: pixels 10 to 17 with 8-px cells give 1 and 3, hence cells 1 and 2 in full.
    const int i0 = std::clamp(w.left() / komorka_, 0, kolumny_), i1 = std::clamp((w.right() + komorka_) / komorka_, 0, kolumny_);
    const int j0 = std::clamp(w.top() / komorka_, 0, wiersze_), j1 = std::clamp((w.bottom() + komorka_) / komorka_, 0, wiersze_);
    const size_t s = size_t(kolumny_ + 1);
    const long long komorki = suma_[size_t(j1) * s + size_t(i1)] - suma_[size_t(j0) * s + size_t(i1)] -
                              suma_[size_t(j1) * s + size_t(i0)] + suma_[size_t(j0) * s + size_t(i0)];
    return komorki * komorka_ * komorka_;
}

QPoint MiejscePanelu(QSize panel, QPoint chciane, const QRect& obszar, const std::vector<QRect>& zajete,
                     const TMaskaWykresu* wykres, const std::vector<QRect>& omijane)
{
    const auto wObszarze = [&obszar, panel](QPoint p) {
        // The lower limit is applied last, so a panel too large for the area keeps its left and
        // top margins and sticks out at the right or bottom.
        p.setX(std::max(obszar.left() + 2, std::min(p.x(), obszar.right() + 1 - panel.width() - 2)));
        p.setY(std::max(obszar.top() + 2, std::min(p.y(), obszar.bottom() + 1 - panel.height() - 2)));
        return p;
    };
    const auto wspolne = [panel](QPoint p, const std::vector<QRect>& prostokaty) {
        const QRect r(p, panel);
        long long suma = 0;
        for (const QRect& z : prostokaty) {
            const QRect c = r.intersected(z);
            if (!c.isEmpty()) suma += (long long)c.width() * c.height();
        }
        return suma;
    };
    const auto kolizja = [&](QPoint p) { return wspolne(p, zajete); };
    const auto naWykresie = [&](QPoint p) {
        return (wykres ? wykres->Pokrycie(QRect(p, panel)) : 0LL) + wspolne(p, omijane);
    };
    const QPoint start = wObszarze(chciane);
    long long najmniejKolizji = kolizja(start), najmniejWykresu = naWykresie(start);
    if (najmniejKolizji == 0 && najmniejWykresu == 0) return start;
    QPoint najlepsze = start;
    // The start has distance 0, so a grid place that merely ties with it cannot replace it.
    long long najblizej = 0;
    constexpr int krok = 8;
    for (int y = obszar.top() + 2; y <= std::max(obszar.top() + 2, obszar.bottom() - 1 - panel.height()); y += krok)
        for (int x = obszar.left() + 2; x <= std::max(obszar.left() + 2, obszar.right() - 1 - panel.width()); x += krok) {
            const QPoint p(x, y);
            const long long k = kolizja(p);
            if (k > najmniejKolizji) continue;
            const long long w = naWykresie(p);
            const long long d = (long long)(x - start.x()) * (x - start.x()) + (long long)(y - start.y()) * (y - start.y());
            // Fewer collisions win even when more of the chart gets covered; coverage and then
            // distance decide between equal collisions.
            const bool lepsze =
                k < najmniejKolizji || w < najmniejWykresu || (w == najmniejWykresu && d < najblizej);  // k == najmniejKolizji past the first test
            if (lepsze) {
                najmniejKolizji = k;
                najmniejWykresu = w;
                najblizej = d;
                najlepsze = p;
            }
        }
    return najlepsze;
}
