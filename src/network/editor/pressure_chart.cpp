// The pressure chart: the route's profile from the routes module scaled to the
// chart unit, and its painting on a canvas: grid and labels on a rounded step,
// one tick per distinct distance, the three pressure lines and the legend.
// Pixel positions are rounded halves-to-even, as everywhere in the editor.
#include "network/editor/pressure_chart.h"

#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/routes.h"
#include "network/engine/units.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace network {

namespace {

// Turns the pressure profile of one route into a picture in two separate stages. PrzeliczTrase
// asks the routes module for the profile and rescales it once into the chart's own arrays; RysujNa
// then draws from those arrays, with SkalaWykresu fitting the pressure axis to their values. The
// constructor has to fix the divisor, decimals and captions first, because both stages use them.
// The free functions at the end read the model's tables as they are at the call, to pick the
// opening route and to word the texts around the chart.
QString T(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

const QColor kKomunikat{0xC0, 0x30, 0x30};
const QColor kTytul{0x00, 0x30, 0x60};
const QColor kTlo{0xF7, 0xFA, 0xFC};
const QColor kEtykiety{0x50, 0x50, 0x50};
const QColor kZero{0xA0, 0xA0, 0xA0};
const QColor kSiatka{0xE4, 0xE4, 0xE4};
const QColor kPodzialka{0x70, 0x70, 0x70};
const QColor kZnacznik{0xDC, 0xDC, 0xDC};
const QColor kRamka{0x80, 0x80, 0x80};
const QColor kStatyczne{0x00, 0x30, 0xA0};
const QColor kDynamiczne{0xE0, 0x80, 0x00};
const QColor kCalkowite{0x20, 0x60, 0x20};
const QColor kOsie{0x40, 0x40, 0x40};

}  // namespace

// Example: 0..100 gets a margin of 8 at each end, so the range is 116; a fifth of it is 23.2, the
// starting step is 10, and since 11.6 steps are too many it doubles to 20, which gives 5.8 steps.
TSkalaWykresuRV SkalaWykresu(double pmin, double pmax)
{
    TSkalaWykresuRV s{pmin, pmax, 0, 0};
    // A flat profile would give a zero range, and the painting divides by zakres. With both ends
    // at 5 the axis becomes 4..6 and, after the margin, 3.84..6.16.
    if (s.pmax - s.pmin < 1) {
        s.pmin -= 1;
        s.pmax += 1;
    }
    const double zapas = 0.08 * (s.pmax - s.pmin);
    s.pmin -= zapas;
    s.pmax += zapas;
    s.zakres = s.pmax - s.pmin;
    // Rounding the exponent down starts with at least 5 steps in the range. Doubling only happens
    // above 10 steps and so leaves more than 5, which means the two loops below cannot undo each
    // other.
    s.krok = std::pow(10.0, std::floor(std::log10(s.zakres / 5)));
    // The negated test also catches NaN. Comparisons with NaN are false, so the loops below then
    // end at once.
    if (!(s.krok > 0)) s.krok = s.zakres / 5;
    while (s.zakres / s.krok > 10) s.krok *= 2;
    while (s.zakres / s.krok < 4) s.krok /= 2;
    return s;
}

TWykresCisnienRV::TWykresCisnienRV()
{
    // The fluid is read only here; an existing chart keeps its unit even if the fluid changes
    // later.
    const bool gaz = CzyGaz();
    Dzielnik = gaz ? 1 : 1000;
    Miejsca = gaz ? 0 : 1;
    const QString j = JednostkaCisnienia();
    JedX = T(u"odległość wzdłuż trasy [m]  ·  górny wiersz: numer węzła", u"distance along the route [m]  ·  top row: node number");
    JedOsi = j;
    JedStat = T(u"statyczne [", u"static [") + j + QStringLiteral("]");
    JedDyn = T(u"dynamiczne [", u"dynamic [") + j + QStringLiteral("]");
    JedCalk = T(u"całkowite [", u"total [") + j + QStringLiteral("]");
    PodpisBrak = T(u"Te dwa węzły nie są ze sobą połączone – wybierz inną trasę.", u"These two nodes are not connected – pick another route.");
    Podpis = T(u"Rozkład ciśnień wzdłuż wybranej trasy", u"Pressure distribution along the selected route");
}

void TWykresCisnienRV::PrzeliczTrase(int od, int doW)
{
    WeOd = od;
    WeDo = doW;
    const int n = ProfilCisnienTrasy(od, doW, Odl, Ps, Pd, Pc, Op);
    // A single point has no line to draw, so it is treated like a missing route.
    if (n > 1) {
        Komunikat.clear();
        // The division is done in place, so it relies on the call above having just filled the
        // arrays in pascals: 250000 becomes 250 kPa, and a second pass over the same values would
        // make it 0.25.
        if (Dzielnik != 1)
            for (QVector<double>* v : {&Ps, &Pd, &Pc})
                for (double& x : *v) x /= Dzielnik;
    } else {
        // Emptying Odl is what marks the chart as absent: RysujNa checks that array alone before
        // it shows Komunikat.
        Odl.clear();
        Komunikat = PodpisBrak;
    }
}

void TWykresCisnienRV::RysujNa(QPainter& p, int W, int H) const
{
    TPlotnoQt c(p);
    RysujNa(c, W, H);
}

void TWykresCisnienRV::RysujNa(TPlotnoRV& c, int W, int H) const
{
    // The background comes before the early returns, so a message or a canvas too small for a plot
    // still covers the previous picture.
    c.WypelnijProstokat(0, 0, W, H, Qt::white);
    if (Odl.size() <= 1) {
        c.Czcionka(10, false, kKomunikat);
        c.Tekst(WykresLewy, WykresGorny, Komunikat);
        return;
    }
    const int L = WykresLewy, R = W - WykresPrawyMargines, Tg = WykresGorny, B = H - WykresDolnyMargines;
    // The plot needs at least 40 px each way, which with the margins means a canvas of 328 × 140;
    // below that only the white background is painted.
    if (R - L <= 39 || B - Tg <= 39) return;
    // The shortest array sets the number of points, so the loops below stay inside all four.
    const int n = std::min({Odl.size(), Ps.size(), Pd.size(), Pc.size()});
    double pmin = Ps[0], pmax = Ps[0];
    for (const QVector<double>* v : {&Ps, &Pd, &Pc})
        for (int i = 0; i < n; ++i) {
            pmin = std::min(pmin, (*v)[i]);
            pmax = std::max(pmax, (*v)[i]);
        }
    const TSkalaWykresuRV s = SkalaWykresu(pmin, pmax);
    // Screen y grows downwards, so pmin lands on B and pmax on Tg. With B = 346, Tg = 46 and an
    // axis of -8..108, the value 50 falls on 346 − 300 · 58 / 116 = 196.
    const auto y = [&](double v) { return ZaokraglijRV(B - (B - Tg) * (v - s.pmin) / s.zakres); };
    const double dlugosc = Odl[n - 1];
    // A route of zero length puts every point on the left edge instead of dividing by zero.
    const auto x = [&](double d) { return dlugosc > 1e-9 ? ZaokraglijRV(L + (R - L) * d / dlugosc) : L; };

    c.Czcionka(10, true, kTytul);
    c.Tekst(L, 10, Podpis);
    c.WypelnijProstokat(L, Tg, R, B, kTlo);

    c.Czcionka(8, false, kEtykiety);
    // Starts at the first multiple of the step inside the axis, so labels are round: for -8..108
    // with step 20 they run 0, 20, … 100.
    for (double v = std::ceil(s.pmin / s.krok) * s.krok; v <= s.pmax; v += s.krok) {
        const int yy = y(v);
        // Lines that would fall on the frame itself are left out together with their labels.
        if (!(Tg < yy && yy < B)) continue;
        // Adding the step repeatedly can leave zero slightly off, so the zero line is recognised
        // within half a step rather than by equality.
        c.Pioro(std::fabs(v) < s.krok / 2 ? kZero : kSiatka, 1);
        c.Linia(L, yy, R, yy);
        const QString t = FormatujLiczbeRV(Miejsca, v);
        c.Tekst(L - 8 - c.SzerokoscTekstu(t), yy - 8, t);
    }

    c.Czcionka(7, false, kPodzialka);
    for (int i = 0; i < n; ++i) {
        // Points at 0, 5, 5 and 12 m give ticks at 0, 5 and 12; the first point of an equal pair
        // supplies the node number.
        if (i > 0 && !(Odl[i] > Odl[i - 1] + 1e-9)) continue;
        const int xx = x(Odl[i]);
        c.Pioro(kZnacznik, 1);
        c.Linia(xx, Tg, xx, B);
        const QString op = Op.value(i), odl = FormatujLiczbeRV(1, Odl[i]);
        c.Tekst(xx - c.SzerokoscTekstu(op) / 2, B + 4, op);
        c.Tekst(xx - c.SzerokoscTekstu(odl) / 2, B + 18, odl);
    }

    // The frame follows the grid and ticks so that it covers their ends, and the pressure lines
    // are then drawn over it.
    c.Pioro(kRamka, 1);
    c.Pedzel(QColor());
    c.Prostokat(L, Tg, R, B);

    const struct {
        const QVector<double>& v;
        QColor kolor;
        int grubosc;
        const QString& nazwa;
    } linie[] = {{Ps, kStatyczne, 2, JedStat}, {Pd, kDynamiczne, 2, JedDyn}, {Pc, kCalkowite, 3, JedCalk}};
    for (const auto& l : linie) {
        c.Pioro(l.kolor, l.grubosc);
        // Two points at the same distance are joined by a vertical line, which is how a sudden
        // change of pressure shows.
        for (int i = 1; i < n; ++i) c.Linia(x(Odl[i - 1]), y(l.v[i - 1]), x(Odl[i]), y(l.v[i]));
    }

    c.Czcionka(8, false, Qt::black);
    int yl = Tg + 4;
    for (const auto& l : linie) {
        c.Pioro(l.kolor, 3);
        c.Linia(R + 16, yl + 8, R + 46, yl + 8);
        c.Tekst(R + 52, yl, QStringLiteral("p ") + l.nazwa);
        yl += 22;
    }

    c.Czcionka(8, false, kOsie);
    c.Tekst(L, H - 18, JedX);
    c.Tekst(6, Tg - 20, JedOsi);
}

void TrasaWykresu(int odcinek, int& od, int& doW)
{
    // Sets both ends. The search below replaces only the far end, so od stays the default start
    // whichever segment is asked for.
    DomyslnaTrasa(od, doW);
    if (odcinek < 0 || odcinek >= Odcinki.size() || CzyOdcinekNaTrasie(od, doW, odcinek)) return;
    for (const TSciezkaRV& c : Sciezki)
        if (CzyOdcinekNaTrasie(od, c.Lisc, odcinek)) {
            doW = c.Lisc;
            return;
        }
}

QString OpisWykresuCisnien()
{
    QString t = T(u"  p statyczne = (H − z)·ρ·g liczone z wysokości piezometrycznej węzła;  p dynamiczne = ρ·v²/2 (stałe na odcinku, skacze przy zmianie przekroju);  p całkowite = suma. Wartości są nadciśnieniami względem węzła odniesienia.",
                  u"  static p = (H − z)·ρ·g from the nodal piezometric head;  dynamic p = ρ·v²/2 (constant along a segment, steps at a size change);  total p = their sum. Values are gauge pressures relative to the reference node.");
    // The index may be stale or unset, so the zero point sentence is added only when it names an
    // existing node.
    const int r = WezelOdniesienia;
    if (r >= 0 && r < Wezly.size()) {
        const TWezelRV& w = Wezly[r];
        const QString z = w.Rodzaj == rwZrodlo ? NazwaTypuZrodla(w.TypZr) + T(u" z zadanym ciśnieniem", u" with set pressure")
                                               : T(u"odbiornik krytyczny", u"critical receiver");
        t += T(u"  Punkt zerowy: węzeł nr ", u"  Zero point: node no. ") + QString::number(w.Numer) + QStringLiteral(" (") + z +
             T(u") – nie zmienia się z wyborem trasy.", u") – independent of the route pick.");
    }
    return t;
}

QString OpisWezlaWykresu(int i)
{
    if (i < 0 || i >= Wezly.size()) return QString();
    const TWezelRV& w = Wezly[i];
    // Number 0 means the node has none; the index then stands in, so the unnumbered node at index
    // 4 reads "#5".
    QString t = w.Numer != 0 ? QString::number(w.Numer) : QStringLiteral("#") + QString::number(i + 1);
    t += QStringLiteral(" – ");
    if (w.Rodzaj == rwZrodlo) t += T(u"źródło", u"source");
    else if (w.Rodzaj == rwOdplyw) t += T(u"odbiornik", u"receiver");
    else t += T(u"węzeł", u"node");
    if (!w.Nazwa.isEmpty()) t += QStringLiteral(" (") + w.Nazwa + QStringLiteral(")");
    return t;
}

}  // namespace network
