// Process lines and curves on the chart, and the fog and ice markers.
#include "chart/process_lines.h"

#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/process_kinds.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "physics/humid_air.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Draws each visible process in the first form that accepts it: coil curve, line held under
// saturation, straight line. The two curve forms leave their pixels here and their count in
// IlePunktowKrzywej, which the redraw sets to 0 beforehand, so 0 marks a process without a curve.
// The length and position functions read these arrays afterwards and therefore describe the last
// drawing, in pixels of that view. Apart from this, polygons are blended into the chart image, and
// the saturation formulas decide whether the fog or the ice marker shows.
TTablica<std::array<QPoint, MaksPunktowKrzywej>, MaksPrzemian> KrzywePrzemian;
// Points at or past the count are leftovers of earlier curves and must not be read.
TTablica<int, MaksPrzemian> IlePunktowKrzywej;

namespace {


double DlugoscOdcinka(const QPoint& a, const QPoint& b) { return std::hypot(double(b.x() - a.x()), double(b.y() - a.y())); }

// Magnus formula with coefficients a and b for water or ice, giving g/kg. At 0 °C and 101325 Pa:
// 621.945 · 611.2 / 100713.8 = 3.77.
double XNasycenia(double t, double p, double a, double b)
{
    if (!(p > 0)) p = 101325;
    double ps = 611.2 * std::exp(a * t / (b + t));
    // Keeps the divisor below at 100 Pa or more when hot air would boil; the negated test sends a
    // NaN to the cap as well.
    if (!(ps <= p - 100)) ps = p - 100;
    return 621.945 * ps / (p - ps);
}

// A process arrowhead, green 15/5 px, then the pen back to the process pen
// colour, solid, width 2 (the XOR previews draw with it); a failing arrowhead
// is skipped.
void GrotPrzemiany(QPainter& p, QPointF od, QPointF ku)
{
    try {
        RysujGrotStrzalki(p, od, ku, 15, 5, KolorRGB(0, 128, 0));
    } catch (...) {
    }
    PlotnoWykresu.kolorPiora = KolorPioraPrzemian;
    PlotnoWykresu.gruboscPiora = 2;
    p.setPen(QPen(KolorQt(KolorPioraPrzemian), 2, Qt::SolidLine));
}

}  // namespace

int KolorPrzemiany(int n)
{
    // Own colours are stored plus one, so 0 can mean none while black is still possible as 1.
    if (n >= 1 && n <= MaksPrzemian && KoloryPrzemian[n] > 0) return KoloryPrzemian[n] - 1;
    return UstawieniaWykresu.ColorBox5;
}

double DlugoscKrzywejPrzemiany(int n)
{
    if (n < 1 || n > MaksPrzemian) return 0;
    const int ile = std::min(IlePunktowKrzywej[n], MaksPunktowKrzywej);
    double l = 0;
    for (int k = 1; k < ile; ++k) l += DlugoscOdcinka(KrzywePrzemian[n][size_t(k - 1)], KrzywePrzemian[n][size_t(k)]);
    return l;
}

// Walks the segments until the running length reaches s times the whole. With segments of 30 and
// 10 px and s = 0.9 the target is 36, which lies 0.6 along the second.
void PunktNaKrzywejPrzemiany(int n, int& px, int& py, double s, int& x0, int& y0, int& x1, int& y1)
{
    px = py = x0 = y0 = y1 = 0;
    // Without a curve the direction is (0, 0) → (1, 0), so it is not of zero length.
    x1 = 1;
    if (n < 1 || n > MaksPrzemian) return;
    const int ile = std::min(IlePunktowKrzywej[n], MaksPunktowKrzywej);
    if (ile < 2) return;
    // std::clamp would let a NaN through.
    if (std::isnan(s)) s = 0;
    s = std::clamp(s, 0.0, 1.0);
    const auto& k = KrzywePrzemian[n];
    const double cel = s * DlugoscKrzywejPrzemiany(n);
    double a = 0;
    int i = 1;
    for (; i < ile; ++i) {
        const double d = DlugoscOdcinka(k[size_t(i - 1)], k[size_t(i)]);
        // The last segment is accepted regardless, so rounding in the sum cannot push the index
        // past the end.
        if (cel <= a + d || i == ile - 1) break;
        a += d;
    }
    const double d = DlugoscOdcinka(k[size_t(i - 1)], k[size_t(i)]);
    const double f = std::clamp(d >= 0.001 ? (cel - a) / d : 0.0, 0.0, 1.0);
    px = RndPx(k[size_t(i - 1)].x() + f * (k[size_t(i)].x() - k[size_t(i - 1)].x()));
    py = RndPx(k[size_t(i - 1)].y() + f * (k[size_t(i)].y() - k[size_t(i - 1)].y()));
    x0 = k[size_t(i - 1)].x();
    y0 = k[size_t(i - 1)].y();
    x1 = k[size_t(i)].x();
    y1 = k[size_t(i)].y();
}

namespace {

double Cisnienie() { return CisnienieBarometryczne > 0 ? CisnienieBarometryczne : 101325; }

bool MoznaRysowacKrzywe() { return SkalaPozioma > 0 && SkalaPionowa > 0 && UstawieniaWykresu.CheckBox31; }

// The stored curve of process n drawn on the layer, with the arrowhead from
// `wstecz` points before its end.
void NarysujKrzywa(int n, int kolor, int grubosc, int wstecz)
{
    const int ile = std::min(IlePunktowKrzywej[n], MaksPunktowKrzywej);
    RozpocznijWarstweGDIPlus();
    RysujLamanaWarstwy(KrzywePrzemian[n].data(), ile, kolor, float(grubosc));
    ZakonczWarstweGDIPlus();
    if (UstawieniaWykresu.CheckBox8 && !ObrazWykresu.isNull()) {
        QPainter p(&ObrazWykresu);
        // The direction is taken from several points back: neighbouring points may lie a single
        // pixel apart, which allows only steps of 45°.
        const QPoint od = KrzywePrzemian[n][size_t(std::max(0, ile - 1 - wstecz))];
        const QPoint ku = KrzywePrzemian[n][size_t(ile - 1)];
        GrotPrzemiany(p, od, ku);
    }
}

}  // namespace

// Joins three parts: constant X from the start to a knee, a cubic bend down to an apex, and the
// line of the end's relative humidity from there to the end. A refusal leaves the count at 0, and
// the redraw then tries the next form.
bool RysujKrzywaChlodzenia(int n, const TPunktWykresu& S, const TPunktWykresu& E, int kolor, int grubosc)
{
    if (!MoznaRysowacKrzywe() || n < 1 || n > MaksPrzemian) return false;
    IlePunktowKrzywej[n] = 0;
    const double p = Cisnienie();
    const auto fi = [p](double t, double x) {
        const double f = wilgotnosc(std::max(x, 0.0), cisnienie_nasycenia(t), p);
        // A humidity that is no number counts as saturated, and supersaturated air as 1.
        return std::isnan(f) ? 1.0 : std::min(f, 1.0);
    };
    const double fiS = fi(S.T, S.X), fiE = fi(E.T, E.X);
    if (!CzyKodChlodzenia(E) || !(E.T < S.T - 0.05) || !(E.X < S.X - 0.00002) || !(fiE > fiS + 0.01)) return false;
    const auto xfi = [p, fiE](double t) { return wilgoc_x(fiE, cisnienie_nasycenia(t), p); };

    const double cel = fiS + 0.5 * (fiE - fiS);
    double dol = 0, gora = 1, s = 0.5;
    // Cooling at constant X raises the relative humidity, so bisection finds the knee; for 0.5 at
    // the start and 0.9 at the end it lies at 0.7.
    for (int i = 0; i < 50; ++i) {
        s = (dol + gora) / 2;
        if (fi(S.T + s * (E.T - S.T), S.X) < cel) dol = s;
        else gora = s;
    }
    const double tk = S.T + s * (E.T - S.T), xk = S.X;
    if (!(tk > E.T + 0.1)) return false;

    // The apex starts a quarter of the way from the end up to the knee: for 10 and 18 °C at 12 °C.
    double ta = E.T + 0.25 * (tk - E.T), xa = xfi(ta);
    // If the end's humidity line is not clearly drier than the knee there, the bend would have no
    // drop to make; the apex moves down to where that line holds 0.97 of the knee's X.
    if (xa > xk - 0.00005) {
        double d = E.T, g = tk;
        for (int i = 0; i < 40; ++i) {
            ta = (d + g) / 2;
            if (xfi(ta) < 0.97 * xk) d = ta;
            else g = ta;
        }
        xa = xfi(ta);
    }
    const bool wierzcholekNadKoncem = ta > E.T + 0.05;
    // An apex practically at the end is replaced by the end itself, and the third part is left
    // out.
    if (!wierzcholekNadKoncem) {
        ta = E.T;
        xa = E.X;
    }
    const double dT = ta - tk;
    if (std::fabs(dT) < 0.001) return false;
    const double m0 = (xa - xk) / dT;
    // Slope of the humidity line at the apex, so that the bend meets it without a corner. Holding
    // it to 0..3 times the mean slope keeps the cubic from overshooting.
    double m1 = (xfi(ta + 0.25) - xfi(ta - 0.25)) / 0.5;
    if (std::isnan(m1)) m1 = 3 * m0;
    m1 = std::min(std::max(m1, 0.0), 3 * m0);

    auto& krzywa = KrzywePrzemian[n];
    int ile = 0;
    double poprzednie = 0;
    bool pierwszy = true;
    // Takes X in g/kg. Each value is capped by the start, saturation and the end's humidity line,
    // and cannot exceed the one before, so the curve does not turn back to moister air. Repeated
    // pixels are dropped.
    const auto dodaj = [&](double t, double xg) {
        if (ile >= MaksPunktowKrzywej) return;
        xg = std::min({xg, S.X * 1000, ObliczXNasyceniaGkg(t, p), xfi(t) * 1000});
        if (!pierwszy) xg = std::min(xg, poprzednie);
        poprzednie = xg;
        pierwszy = false;
        int px, py;
        WykresNaEkranOgraniczony(t, xg, px, py);
        const QPoint v(px, py);
        if (ile > 0 && krzywa[size_t(ile - 1)] == v) return;
        krzywa[size_t(ile++)] = v;
    };
    // The parts add at most 13 + 44 + 28 + 1 = 86 points, within the 121 stored.
    for (int i = 0; i <= 12; ++i) dodaj(S.T + i / 12.0 * (tk - S.T), S.X * 1000);
    for (int i = 1; i <= 44; ++i) {
        const double u = i / 44.0;
        // Cubic Hermite blend; the term for the slope at the knee is absent because X is constant
        // there, so its slope is 0.
        const double x = (2 * u * u * u - 3 * u * u + 1) * xk + (-2 * u * u * u + 3 * u * u) * xa + (u * u * u - u * u) * dT * m1;
        dodaj(tk + u * dT, x * 1000);
    }
    if (wierzcholekNadKoncem)
        for (int i = 1; i <= 28; ++i) {
            const double t = ta + i / 28.0 * (E.T - ta);
            dodaj(t, xfi(t) * 1000);
        }
    dodaj(E.T, E.X * 1000);
    if (ile < 3) return false;
    IlePunktowKrzywej[n] = ile;
    NarysujKrzywa(n, kolor, grubosc, 5);
    return true;
}

// Does not clear the count when it refuses early; RysujLiniePrzemian has done so before the call.
bool RysujPrzemianePrzyNasyceniu(int n, const TPunktWykresu& S, const TPunktWykresu& E, int kolor, int grubosc)
{
    if (!MoznaRysowacKrzywe() || n < 1 || n > MaksPrzemian) return false;
    const double p = Cisnienie();
    const auto xs = [p](double t) { return ObliczXNasyceniaGkg(t, p); };
    const auto naNasycenie = [&](double& t, double& x) {
        if (!(x * 1000 <= xs(t) + 0.002)) {
            t = temp_mokra(x, t, p);
            x = xs(t) / 1000;
        }
    };
    double ts = S.T, xs1 = S.X, te = E.T, xe = E.X;
    naNasycenie(ts, xs1);
    naNasycenie(te, xe);
    bool ponad = false;
    // Samples the original straight line, not the moved ends. Saturation curves bend upwards, so a
    // line between two unsaturated points can still cross above them.
    for (int i = 0; i <= 90 && !ponad; ++i) {
        const double u = i / 90.0;
        const double t = S.T + u * (E.T - S.T), x = (S.X + u * (E.X - S.X)) * 1000;
        ponad = !(x <= xs(t) + 0.002);
    }
    if (!ponad) return false;
    auto& krzywa = KrzywePrzemian[n];
    int ile = 0;
    for (int j = 0; j <= 90 && ile < MaksPunktowKrzywej; ++j) {
        const double u = j / 90.0;
        const double t = ts + u * (te - ts);
        // The line between the moved ends can itself rise above saturation; such points are set
        // onto the curve.
        const double x = std::min((xs1 + u * (xe - xs1)) * 1000, xs(t));
        int px, py;
        WykresNaEkranOgraniczony(t, x, px, py);
        const QPoint v(px, py);
        if (ile > 0 && krzywa[size_t(ile - 1)] == v) continue;
        krzywa[size_t(ile++)] = v;
    }
    if (ile < 2) {
        IlePunktowKrzywej[n] = 0;
        return false;
    }
    IlePunktowKrzywej[n] = ile;
    NarysujKrzywa(n, kolor, grubosc, 3);
    return true;
}

void RysujLiniePrzemian()
{
    if (ObrazWykresu.isNull()) return;
    static int ostatnia = 4;  // the designed width
    const int grubosc = GruboscPioraUstawien(UstawieniaWykresu.Edit10, ostatnia);
    for (int n = 1; n <= IlePrzemian && n <= MaksPrzemian; ++n) {
        // Cleared before the skips below, so a hidden process or one with a missing point keeps no
        // old curve.
        IlePunktowKrzywej[n] = 0;
        const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
        if (!pr.Rysuj) continue;
        const int a = OstatniPunktONazwie(pr.Punkt1), b = OstatniPunktONazwie(pr.Punkt2);
        if (a == 0 || b == 0) continue;
        const int kolor = KolorPrzemiany(n);
        const TPunktWykresu& S = Wykres.Punkty[a];
        const TPunktWykresu& E = Wykres.Punkty[b];
        if (RysujKrzywaChlodzenia(n, S, E, kolor, grubosc)) continue;
        if (RysujPrzemianePrzyNasyceniu(n, S, E, kolor, grubosc)) continue;
        int ax, ay, bx, by;
        WykresNaEkranOgraniczony(S.T, 1000 * S.X, ax, ay);
        WykresNaEkranOgraniczony(E.T, 1000 * E.X, bx, by);
        QPainter p(&ObrazWykresu);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(KolorQt(kolor), grubosc, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(ax, ay, bx, by);
        if (UstawieniaWykresu.CheckBox8)
            GrotPrzemiany(p, QPointF(ax, ay), QPointF(bx, by));
    }
}

void WypelnijWielokatPrzezroczyscie(const QPolygon& punkty, int kolor, unsigned char alfa)
{
    try {
        if (punkty.isEmpty() || ObrazWykresu.isNull()) return;
        const QRect b = punkty.boundingRect();
        // Two pixels of margin take in the outline; the extra 1 on the right and bottom is there
        // because QRect's edges are inclusive.
        const int lewa = std::max(20, b.left() - 2), gora = std::max(0, b.top() - 2);
        const int prawa = std::min(ObrazWykresu.width(), b.right() + 1 + 2);
        const int dol = std::min(ObrazWykresu.height(), b.bottom() + 1 + 2);
        if (lewa >= prawa || gora >= dol) return;
        const QRect pole(lewa, gora, prawa - lewa, dol - gora);
        // The polygon is painted opaque on a copy that already holds the chart, so blending leaves
        // pixels outside it as they were. An alpha of 51 gives one fifth fill colour. The inner
        // block ends the copy's painter before the copy is drawn.
        QImage kopia = ObrazWykresu.copy(pole);
        {
            QPainter p(&kopia);
            p.setPen(KolorQt(kolor));
            p.setBrush(KolorQt(kolor));
            p.drawPolygon(punkty.translated(-lewa, -gora));
        }
        QPainter p(&ObrazWykresu);
        p.setOpacity(alfa / 255.0);
        p.drawImage(pole.topLeft(), kopia);
    } catch (...) {
    }
}

double ObliczXNasyceniaNadWodaGkg(double t, double p) { return XNasycenia(t, p, 17.62, 243.12); }

double ObliczXNasyceniaNadWodaLodemGkg(double t, double p)
{
    // At 0 °C both coefficient pairs give the same value, so the curve has no jump where it
    // changes over.
    return t < 0 ? XNasycenia(t, p, 22.46, 272.62) : XNasycenia(t, p, 17.62, 243.12);
}

void PokazZnacznikiMglyILodu(int x, int y)
{
    TStanOknaGlownego& o = StanOknaGlownego;
    // Cleared first, so leaving early outside the plotted area hides both.
    o.Image2Widoczny = o.Image3Widoczny = false;
    const double p = CisnienieBarometryczne > 0 ? CisnienieBarometryczne : 101325;
    if (!(SkalaPozioma > 0 && SkalaPionowa > 0 && x > 20 && x < SzerokoscWykresu && y > 0 &&
          y < WysokoscWykresu - 20))
        return;
    double t = 0, xg = 0;
    EkranNaWykres(x, y, t, xg);
    // The sign of t separates the two tests, so at most one marker shows.
    o.Image2Widoczny = t > 0 && xg > ObliczXNasyceniaNadWodaGkg(t, p);
    o.Image3Widoczny = t <= 0 && xg > ObliczXNasyceniaNadWodaLodemGkg(t, p);
}

void UkryjZnacznikiMglyILodu()
{
    StanOknaGlownego.Image2Widoczny = false;
    StanOknaGlownego.Image3Widoczny = false;
}
