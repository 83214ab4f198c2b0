// Direction lines. A line of slope e through (tp, xp) is the exact curve of
// constant Δh/Δx: t(x) = (hp − 2501·x + e·(x − xp)) / (1.005 + 1.84·x), walked in
// steps of 0.00001 kg/kg both ways from its point until it leaves the shown range.
#include "chart/direction_lines.h"

#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Draws the direction lines and their labels, and converts between a slope and its direction on
// the screen. RysujLinieKierunkowe rebuilds PolilinieKierunkowe from the document's lines, strokes
// them in the drawing layer and then paints the labels on the chart image.
// ZnajdzLinieKierunkowaPodKursorem reads those stored polylines, so its answer matches the last
// drawing and not a view changed since. The slope conversions linearise the enthalpy at the mean
// temperature of the shown range, while the drawn lines follow the exact curve. The SHR labels
// share the label routine with the direction lines but take their slope from the two ends of an
// element.
TTablica<std::vector<QPoint>, MaksWspolczynnikow> PolilinieKierunkowe;

namespace {



double SredniaTemperatura() { return (ZakresOsi.TMin + ZakresOsi.TMax) / 2.0; }

// Scales to unit length and turns the vector down the screen (dy ≥ 0), since a line has no sense
// of direction. A vector shorter than 0.000001 is not divided by its length, so zero stays zero.
void Normuj(double vx, double vy, double& dx, double& dy)
{
    double l = std::hypot(vx, vy);
    if (l < 0.000001) l = 1;
    dx = vx / l;
    dy = vy / l;
    if (dy < 0) {
        dx = -dx;
        dy = -dy;
    }
}

// Takes x in kg/kg; WykresNaEkran is given g/kg, hence the factor of 1000.
QPoint Piksel(double t, double x)
{
    int px, py;
    WykresNaEkran(t, 1000 * x, px, py);
    return {px, py};
}

// Drops a point less than 2 px from the last kept one on both axes, so thousands of tiny steps
// leave a short polyline. The last point of a walk may be dropped too, so the stored end can lie a
// pixel short of it.
void DodajPunktPolilinii(std::vector<QPoint>& l, const QPoint& p)
{
    if (!l.empty() && std::abs(p.x() - l.back().x()) < 2 && std::abs(p.y() - l.back().y()) < 2) return;
    l.push_back(p);
}

// Steps of 0.00001 kg/kg one walk along a direction line may take: the widest
// chart spans 0.2 kg/kg, so only an anchor far off any chart (or one so large
// that a step no longer changes it) walks further.
constexpr size_t kNajwiecejKrokow = 40000;

int KolorTekstu() { return CiemnyMotyw ? 0xFFFFFF : 0x000000; }

}  // namespace

// From h = 1.005·t + x·(2501 + 1.84·t), g is the temperature change in K per g/kg along the slope.
// At a mean of 20 °C the bracket is 2537.8, so eps = 2537.8 gives g = 0, an isotherm, and eps = 0
// gives about −2.53 K per g/kg. Screen y grows downwards, hence the minus on whichever quantity is
// vertical.
void KierunekLiniiEpsilon(double eps, double& dx, double& dy)
{
    const double g = (eps - (2501 + 1.84 * SredniaTemperatura())) * 0.001 / 1.005;
    if (UkladMolliera()) Normuj(SkalaPozioma, -g * SkalaPionowa, dx, dy);
    else Normuj(g * SkalaPozioma, -SkalaPionowa, dx, dy);
}

void KierunekLiniiSHR(double shr, double& dx, double& dy)
{
    double dt = -1, dxw = 0;
    if (shr > 0.999) {
        dt = -1;
        dxw = 0;
    } else if (shr < 0.001) {
        dt = 0;
        dxw = -0.001;
    } else {
        dxw = -(1 - shr) / shr * 1.005 / 2501;
    }
    if (UkladMolliera()) Normuj(1000 * dxw * SkalaPozioma, -dt * SkalaPionowa, dx, dy);
    else Normuj(dt * SkalaPozioma, -1000 * dxw * SkalaPionowa, dx, dy);
}

// Searches instead of inverting: 399 slopes spread evenly in angle are run through
// KierunekLiniiEpsilon, and the one with the largest dot product wins. The result is therefore one
// of those slopes and not an exact inverse. At a mean of 20 °C, i = 200 gives 2537.8 and i = 300
// gives 3537.8.
double EpsilonZKierunku(double dx, double dy)
{
    const double l = std::hypot(dx, dy);
    if (l < 0.000001) return 0;
    double ux = dx / l, uy = dy / l;
    // The candidates come from Normuj with dy ≥ 0, so the wanted direction must be turned the same
    // way before they are compared.
    if (uy < 0) {
        ux = -ux;
        uy = -uy;
    }
    const double baza = 2501 + 1.84 * SredniaTemperatura();
    double najlepszy = 0, wynik = 0;
    bool jest = false;
    for (int i = 1; i <= 399; ++i) {
        const double eps = std::tan(i * M_PI / 400 - M_PI / 2) * 1000 + baza;
        double cx, cy;
        KierunekLiniiEpsilon(eps, cx, cy);
        const double ocena = cx * ux + cy * uy;
        if (!jest || ocena > najlepszy) {
            najlepszy = ocena;
            wynik = eps;
            jest = true;
        }
    }
    return wynik;
}

// With a mean of 20 °C, eps = 5075.6 gives 1 − 2537.8 / 5075.6 = 0.5. An |eps| below 1 returns 0
// with `wazne` false; a ratio out of range is still returned, so callers must look at the flag.
double ObliczSHRZEpsilon(double eps, bool& wazne)
{
    wazne = false;
    if (std::fabs(eps) < 1) return 0;
    const double shr = 1 - (2501 + 1.84 * SredniaTemperatura()) / eps;
    wazne = shr >= -1.0001 && shr <= 1.0001;
    return shr;
}

QString TekstOpisuLiniiKierunkowej(const QString& nazwa, double eps, double t)
{
    QString tekst = nazwa;
    // Guards the division for a slope near 0. For eps = 5000 at 20 °C the ratio is 1 − 2537.8 /
    // 5000, shown as 0.49.
    if (std::fabs(eps) > 0.001) {
        const double shr = 1 - (2501 + 1.84 * t) / eps;
        if (shr >= 0 && shr <= 1) tekst += QStringLiteral("  SHR=") + numtext::FixedStr(shr, 2);
    }
    const bool ip = core::CzyIP();
    const QString wartosc = numtext::FloatToStr(numtext::RoundHalfEven(ip ? eps / 2.326 : eps, 2)) +
                            (ip ? QStringLiteral(" Btu/lb") : QStringLiteral(" kJ/kg"));
    return tekst.isEmpty() ? wartosc : tekst + QStringLiteral(" = ") + wartosc;
}

void RysujTekstObrocony(QPainter& plotno, int x, int y, const QString& tekst, double kat, int kolor,
                        double wspolczynnik, bool wysrodkowany)
{
    int wysokosc = PlotnoWykresu.wysokoscCzcionki;
    if (wysokosc == 0) wysokosc = 13;
    const QFont f = CzcionkaWykresu(PlotnoWykresu.czcionka, RndPx(std::abs(wysokosc) * wspolczynnik));
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(tekst), h = fm.height();
    const double a = kat * M_PI / 180;
    // Moves the start so that the middle of the rotated box lands on (x, y). For 90° with w = 80
    // and h = 20 the start goes 10 px left and 40 px down, and the text then runs upwards.
    if (wysrodkowany) {
        x -= RndPx(std::cos(a) * w / 2 + std::sin(a) * h / 2);
        y -= RndPx(-std::sin(a) * w / 2 + std::cos(a) * h / 2);
    }
    plotno.save();
    plotno.setFont(f);
    plotno.setPen(KolorQt(kolor));
    plotno.translate(x, y);
    // QPainter turns clockwise for positive angles, so the counter-clockwise angle is negated.
    plotno.rotate(-kat);
    plotno.drawText(QRect(0, 0, w + 2, h), Qt::AlignLeft | Qt::AlignTop, tekst);
    plotno.restore();
}

void RysujOpisLiniiKierunkowej(QPainter& plotno, int x1, int y1, int x2, int y2, const QString& nazwa, double eps,
                               double t, int /*kolor: labels take the theme's text colour*/, double wspolczynnik,
                               bool cwierc, int rozmiarCzcionki)
{
    const QString tekst = TekstOpisuLiniiKierunkowej(nazwa, eps, t);
    if (x1 == x2 && y1 == y2) return;
    double kat = std::atan2(double(y1 - y2), double(x2 - x1)) * 180 / M_PI;
    // Folds the angle into −90..90 so that the text is never upside down; 135° becomes −45°.
    if (kat > 90) kat -= 180;
    if (kat < -90) kat += 180;
    const double l = std::max(1.0, std::hypot(double(x2 - x1), double(y2 - y1)));
    double nx = (y1 - y2) / l, ny = (x2 - x1) / l;
    // Picks the normal that points up the screen, so the label sits above its line whichever end
    // comes first.
    if (ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    const double d = rozmiarCzcionki > 0 ? rozmiarCzcionki : 22 * wspolczynnik / 1.5;
    QPoint baza;
    // The quarter is measured from the upper end on the screen, so swapping the ends does not move
    // the label.
    if (cwierc) {
        const bool pierwszyWyzej = y1 <= y2;
        const int ax = pierwszyWyzej ? x1 : x2, ay = pierwszyWyzej ? y1 : y2;
        const int bx = pierwszyWyzej ? x2 : x1, by = pierwszyWyzej ? y2 : y1;
        baza = QPoint(RndPx(ax + (bx - ax) / 4.0), RndPx(ay + (by - ay) / 4.0));
    } else {
        baza = QPoint((x1 + x2) / 2, (y1 + y2) / 2);
    }
    const QPoint srodek = baza + QPoint(RndPx(nx * d), RndPx(ny * d));
    // RysujTekstObrocony reads its font height from PlotnoWykresu, so a size in points is put
    // there for one call and the old state restored after it. 12 points become 16 px, and the
    // factor is set to 1 so that the size is not scaled again.
    const TPlotnoWykresu zapamietane = PlotnoWykresu;
    double f = wspolczynnik;
    if (rozmiarCzcionki > 0) {
        PlotnoWykresu.wysokoscCzcionki = RndPx(rozmiarCzcionki * 96.0 / 72.0);
        f = 1;
    }
    RysujTekstObrocony(plotno, srodek.x(), srodek.y(), tekst, kat, KolorTekstu(), f, true);
    PlotnoWykresu = zapamietane;
}

void RysujLinieKierunkowe()
{
    // Clears every polyline before the early return, so lines that are removed, hidden or without
    // an anchor point can no longer be hit.
    for (int i = 1; i <= MaksWspolczynnikow; ++i) PolilinieKierunkowe[i].clear();
    if (IleWspolczynnikow < 1) return;
    static int ostatnia = 2;  // the designed width
    const int w = GruboscPioraUstawien(UstawieniaWykresu.Edit11, ostatnia);
    const int podswietlenie = CiemnyMotyw ? KolorRGB(255, 255, 0) : KolorRGB(255, 0, 0);
    const TZakresOsi& z = ZakresOsi;
    std::array<QPoint, MaksWspolczynnikow + 1> poczatki{}, konce{};
    std::array<double, MaksWspolczynnikow + 1> temperatury{};

    RozpocznijWarstweGDIPlus();
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i) {
        const TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[i];
        if (!l.Rysuj) continue;
        const int kotwica = OstatniPunktONazwie(l.PunktPrzeciecia);
        if (kotwica == 0) continue;
        // Limits only the slope used for the curve; the label below prints the stored value.
        const double e = std::clamp(l.Wartosc, -1500000.0, 1500000.0);
        const double tp = Wykres.Punkty[kotwica].T, xp = Wykres.Punkty[kotwica].X;
        const double hp = 1.005 * tp + xp * (2501 + 1.84 * tp);
        const auto tx = [&](double x) { return (hp - 2501 * x + e * (x - xp)) / (1.005 + 1.84 * x); };
        // Tells which way the temperature runs: for a low slope it rises towards drier air, so the
        // dry walk ends near TMax, otherwise near TMin.
        const bool niskie = e <= 2552.5;
        const QPoint a = Piksel(tp, xp);

        // The walk towards drier air. A point is stored before the limits are tested, so the line
        // reaches one step past them.
        std::vector<QPoint> walk1{a};
        for (double x = xp;;) {
            x -= 0.00001;
            const double t = tx(x);
            walk1.push_back(Piksel(t, x));
            const bool dalej = niskie ? (t <= z.TMax - 1 && x >= 0.001) : (t > z.TMin + 3 && x > 0.001);
            if (!dalej || walk1.size() > kNajwiecejKrokow) break;
        }
        // Scans down from XMax for the moistest point whose temperature is inside the shown range,
        // and this becomes the target of the second walk. If there is none, the target stays at
        // the anchor.
        double xKoniec = xp, tKoniec = tp;
        size_t kroki = 0;
        for (double x = z.XMax / 1000.0;;) {
            x -= 0.00001;
            if (x <= xp || ++kroki > kNajwiecejKrokow) break;
            const double t = tx(x);
            if (t > z.TMin + 3 && t < z.TMax - 1) {
                xKoniec = x;
                tKoniec = t;
                break;
            }
        }
        std::vector<QPoint>& linia = PolilinieKierunkowe[i];
        // The dry walk is added in reverse, so the polyline runs from the dry end through the
        // anchor to the moist end.
        for (auto it = walk1.rbegin(); it != walk1.rend(); ++it) DodajPunktPolilinii(linia, *it);
        QPoint b = a;
        kroki = 0;
        for (double x = xp;;) {
            x += 0.00001;
            const double t = tx(x);
            b = Piksel(t, x);
            DodajPunktPolilinii(linia, b);
            // The temperature moves towards tKoniec from above for a low slope and from below
            // otherwise; reaching it or passing xKoniec ends the walk.
            const bool dalej = (niskie ? t > tKoniec : t < tKoniec) && x <= xKoniec;
            if (!dalej || ++kroki > kNajwiecejKrokow) break;
        }
        poczatki[size_t(i)] = a;
        konce[size_t(i)] = b;
        temperatury[size_t(i)] = tp;
        // Line colours are stored plus one, so that 0 can mean none: 1 is black, and 0 falls back
        // to ColorBox6.
        const int kolor = KoloryWspolczynnikow[i] > 0 ? KoloryWspolczynnikow[i] - 1 : UstawieniaWykresu.ColorBox6;
        if (linia.size() >= 2) {
            // The highlight is drawn first and is 6 px wider, so it shows as a 3 px border on both
            // sides of the line.
            if (i == WybranyWspolczynnik)
                RysujLamanaWarstwy(linia.data(), int(linia.size()), podswietlenie, float(w + 6));
            RysujLamanaWarstwy(linia.data(), int(linia.size()), kolor, float(w));
        }
    }
    ZakonczWarstweGDIPlus();

    // Without an image the labels are skipped, but the polylines are already filled for the hit
    // test.
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i) {
        const std::vector<QPoint>& linia = PolilinieKierunkowe[i];
        if (linia.size() < 2) continue;
        // The label is placed between the anchor and the moist end, not over the whole line.
        const QPoint a = poczatki[size_t(i)], b = konce[size_t(i)];
        RysujOpisLiniiKierunkowej(p, a.x(), a.y(), b.x(), b.y(), Wykres.Wspolczynniki[i].Nazwa.str(),
                                  Wykres.Wspolczynniki[i].Wartosc, temperatury[size_t(i)], 0, 1.5, false,
                                  RozmiaryCzcionekWspolczynnikow[i]);
        if (i == WybranyWspolczynnik) {
            p.setPen(KolorQt(podswietlenie));
            p.setBrush(KolorQt(podswietlenie));
            for (const QPoint& q : {a, linia.front(), linia.back()}) p.drawRect(QRect(q.x() - 4, q.y() - 4, 8, 8));
        }
    }
}

void RysujOpisyLiniiSHR()
{
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i) {
        const TElementRysunku& e = Elementy[i];
        // Takes line elements whose text is SHR. In an element X1 and X2 hold t [°C], and Y1 and
        // Y2 hold x [g/kg].
        if (e.Rodzaj != 2 || !(e.Tekst == "SHR")) continue;
        int x1, y1, x2, y2;
        WykresNaEkran(e.X1, e.Y1, x1, y1);
        WykresNaEkran(e.X2, e.Y2, x2, y2);
        const int f = e.RozmiarCzcionki > 0 ? e.RozmiarCzcionki : 12;
        // With no change in moisture the slope would divide by zero, so the label is the fixed
        // text for a purely sensible change.
        if (std::fabs(e.Y2 - e.Y1) / 1000 <= 0.000000001) {
            const TPlotnoWykresu zapamietane = PlotnoWykresu;
            PlotnoWykresu.wysokoscCzcionki = RndPx(f * 96.0 / 72.0);
            RysujTekstObrocony(p, (x1 + x2) / 2 - f, std::min(y1, y2) + std::abs(y2 - y1) / 4,
                               QStringLiteral("SHR=1.00"), 90, KolorTekstu(), 1, true);
            PlotnoWykresu = zapamietane;
            continue;
        }
        // The slope is Δh/Δx between the ends. From 30 °C, 12 g/kg to 15 °C, 8 g/kg the enthalpies
        // are 60.82 and 35.30, so eps is about 6380, and at the mean of 22.5 °C the label shows
        // SHR=0.60.
        const double h1 = (e.Y1 / 1000) * (2501 + 1.84 * e.X1) + 1.005 * e.X1;
        const double h2 = (e.Y2 / 1000) * (2501 + 1.84 * e.X2) + 1.005 * e.X2;
        const double eps = (h2 - h1) / ((e.Y2 - e.Y1) / 1000);
        RysujOpisLiniiKierunkowej(p, x1, y1, x2, y2, QString(), eps, (e.X1 + e.X2) / 2, e.Kolor, 1, true, f);
    }
}

// Where lines cross, the lowest index wins. Lines that were not drawn have empty polylines and are
// passed over.
int ZnajdzLinieKierunkowaPodKursorem(int x, int y)
{
    for (int i = 1; i <= MaksWspolczynnikow; ++i) {
        const std::vector<QPoint>& l = PolilinieKierunkowe[i];
        for (size_t k = 1; k < l.size(); ++k)
            if (OdlegloscOdOdcinka(x, y, l[k - 1].x(), l[k - 1].y(), l[k].x(), l[k].y()) <= 6) return i;
    }
    return 0;
}

