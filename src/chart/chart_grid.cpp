// The chart's background pass. Relative-humidity lines are walked along x in
// steps of about 2 px and inverted through the Magnus form; enthalpy lines run
// straight from x = 0 to the saturation curve found in 1 K steps and halving;
// density lines join x = 0 to their saturated end found by 40 halvings; wet-bulb
// lines follow the isenthalp through their saturation point.
#include "chart/chart_grid.h"

#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {



// Takes the moisture content in g/kg, while the line functions calculate in kg/kg; that is why
// their calls multiply x by 1000.
QPoint P(double t, double xg)
{
    int px = 0, py = 0;
    WykresNaEkranOgraniczony(t, xg, px, py);
    return {px, py};
}

// Text that is no number, or a number that is not finite, gives a width of 1, so a half-typed
// setting still draws a line.
float GruboscZTekstu(const QString& tekst)
{
    double w = 0;
    if (!numtext::TryStrToFloat(tekst, w) || !std::isfinite(w)) return 1;
    return float(w);
}

// Writes text with its top-left corner at (x, y) in the given colour.
void Napisz(QPainter& p, int x, int y, const QString& tekst, int kolor)
{
    p.setPen(KolorQt(kolor));
    const QFont& f = p.font();
    const QFontMetrics fm(f);
    // drawText clips to the rectangle it is given, so the 4 and 2 px added to the measured size
    // leave room for glyphs that reach past their advance width.
    p.drawText(QRect(x, y, SzerokoscTekstuWykresu(f, tekst) + 4, fm.height() + 2), Qt::AlignLeft | Qt::AlignTop,
               tekst);
}

// Widths measured for one font.
struct TSzerokosciCzcionki {
    QFont czcionka;
    QHash<QString, int> szerokosci;
};

QString Liczba(double v) { return numtext::FloatToStr(v); }

// Going through an integer removes any decimals and turns a rounded -0.0 into a plain "0".
QString LiczbaCalkowita(double v) { return QString::number(qint64(numtext::RoundHalfEven(v, 0))); }

}  // namespace

// Names are compared without regard to case. The listed ones and an empty name are replaced by a
// substitute family, and other names pass through unchanged. The height is in pixels and at least
// 1, which also lets SzerokoscTekstuWykresu cache the widths of these fonts.
QFont CzcionkaWykresu(const QString& nazwa, int wysokosc, bool pogrubiona)
{
    QString rodzina = nazwa;
    const QString n = nazwa.toLower();
    if (n == u"tahoma" || n == u"ms sans serif" || n == u"segoe ui" || n == u"trebuchet ms" || n.isEmpty())
        rodzina = QStringLiteral("DejaVu Sans");
    else if (n == u"arial") rodzina = QStringLiteral("Liberation Sans");
    QFont f(rodzina);
    f.setPixelSize(std::max(1, wysokosc));
    f.setBold(pogrubiona);
    return f;
}

int SzerokoscTekstuWykresu(const QFont& f, const QString& tekst)
{
    // A font sized in points measures at the screen's resolution, which may change: measured each time.
    if (f.pixelSize() <= 0) return QFontMetrics(f).horizontalAdvance(tekst);
    static std::vector<TSzerokosciCzcionki> pamiec;
    auto it = std::find_if(pamiec.begin(), pamiec.end(), [&f](const TSzerokosciCzcionki& c) {
        // Fonts can compare equal and still differ in which attributes were set explicitly, so the
        // resolve mask must match too before an entry is reused.
        return c.czcionka == f && c.czcionka.resolveMask() == f.resolveMask();
    });
    if (it == pamiec.end()) {
        // Both levels are bounded by dropping everything: the 33rd font empties the list, and a
        // font that has reached 20000 texts loses its widths before the next is added. The only
        // cost is measuring again.
        if (pamiec.size() >= 32) pamiec.clear();
        pamiec.push_back({f, {}});
        // push_back may move the vector's storage, so the iterator has to be taken anew.
        it = pamiec.end() - 1;
    }
    QHash<QString, int>& szerokosci = it->szerokosci;
    const auto znana = szerokosci.constFind(tekst);
    if (znana != szerokosci.constEnd()) return *znana;
    const int w = QFontMetrics(f).horizontalAdvance(tekst);
    if (szerokosci.size() >= 20000) szerokosci.clear();
    szerokosci.insert(tekst, w);
    return w;
}

std::vector<double> WartosciEntalpii()
{
    const TZakresOsi& z = ZakresOsi;
    // This is the enthalpy at 200 °C and the largest x: 201 is 1.005 * 200, and 2869 is 2501 +
    // 1.84 * 200, as in the formula of RysujLinieTermometruMokrego. XMax = 25 gives 201 + 71.725,
    // rounded to 273.
    const double hmax = RndPx(201 + 2869.0 * z.XMax / 1000);
    std::vector<double> w;
    if (core::CzyIP()) {
        // Every even Btu/lb from −10 up, placed where its label says.
        for (int v = -10;; v += 2) {
            const double h = H2I(v);
            w.push_back(h);
            // The test follows the push, so the list ends with the first value at or above hmax
            // and is never empty. The size test ends the loop even if h never reaches the limit.
            if (h >= hmax || w.size() > 10000) break;
        }
        return w;
    }
    const int rozpietosc = z.TMax - z.TMin;
    // The step follows the temperature span: 1 kJ/kg below 16 K, 2 from 16 to 40 K, 5 from 41 K.
    const double d = rozpietosc < 16 ? 1 : (rozpietosc >= 41 ? 5 : 2);
    // The start is the multiple of the step nearest to the enthalpy of dry air at TMin. For
    // -30..50 °C the step is 5, and -30.15 / 5 = -6.03 rounds to -6, so the lines begin at -30.
    const double start = d * RndPx(1.005 * z.TMin / d);
    for (int k = 0;; ++k) {
        // Each value is computed from k and not by repeated adding, so no rounding error builds up
        // and the labels stay whole numbers.
        const double h = start + k * d;
        w.push_back(h);
        if (h >= hmax + d || w.size() > 10000) break;
    }
    return w;
}

std::vector<double> WartosciWilgotnosci()
{
    std::vector<double> w;
    // The checkbox governs the 10 to 100 % lines, the saturation curve among them. The 5 % line is
    // always in the list, and the drier ones depend on TMax: at 60 °C the 4 and 3 % lines join it,
    // from 80 °C also 2 and 1 %.
    if (UstawieniaWykresu.CheckBox1)
        for (int i = 1; i <= 10; ++i) w.push_back(i / 10.0);
    w.push_back(0.05);
    if (ZakresOsi.TMax >= 55) {
        w.push_back(0.04);
        w.push_back(0.03);
    }
    if (ZakresOsi.TMax >= 80) {
        w.push_back(0.02);
        w.push_back(0.01);
    }
    return w;
}

std::vector<double> WartosciGestosci()
{
    const double p = CisnienieBarometryczne;
    double rmin = 0, rmax = 0;
    bool pierwszy = true;
    // Density falls as either temperature or moisture rises, so the four corners of the range hold
    // both extremes. The warm side is fixed at 200 °C, not TMax.
    for (double x : {0.0, ZakresOsi.XMax / 1000.0}) {
        for (double t : {200.0, double(ZakresOsi.TMin)}) {
            const double r = gestosc(x, t, p);
            if (pierwszy || r < rmin) rmin = r;
            if (pierwszy || r > rmax) rmax = r;
            pierwszy = false;
        }
    }
    std::vector<double> w;
    // The margin is two steps of 0.02 at either end. A lowest density of 0.746 rounds to 0.75, and
    // the list starts at 0.71.
    const double koniec = numtext::RoundHalfEven(rmax, 2) + 0.04;
    for (double r = numtext::RoundHalfEven(rmin, 2) - 0.04; r <= koniec && w.size() < 10000; r += 0.02) w.push_back(r);
    return w;
}

std::vector<double> WartosciTermometruMokrego()
{
    std::vector<double> w;
    // The first line lies 5 K above the multiple of 5 nearest to TMin: both -30 and -28 start at
    // -25. The last one is the first value at or above TMax.
    double t = 5.0 * RndPx(ZakresOsi.TMin / 5.0) + 5;
    for (;;) {
        w.push_back(t);
        if (t >= ZakresOsi.TMax || w.size() > 10000) break;
        t += 5;
    }
    return w;
}

QString OpisEntalpii(double h)
{
    // The values were made from whole Btu/lb by H2I, so rounding the conversion back restores the
    // exact label.
    if (core::CzyIP()) return LiczbaCalkowita(I2H(h)) + QStringLiteral(" Btu/lb");
    return Liczba(h) + QStringLiteral(" kJ/kg");
}

QString OpisGestosci(double rho)
{
    if (core::CzyIP()) return Liczba(numtext::RoundHalfEven(RO2D(rho), 3)) + QString::fromUtf8(" lb/ft³");
    // WartosciGestosci adds 0.02 over and over, and the rounding hides the small error this
    // collects.
    return Liczba(numtext::RoundHalfEven(rho, 2)) + QString::fromUtf8(" kg/m³");
}

// Tick steps in axis units (g/kg or °C) and tick counts for the present layout, written by
// ObliczPodzialkiOsi and read by RysujOpisyOsi.
double KrokSiatkiPoziomej = 1, KrokSiatkiPionowej = 5;
int LiczbaPodzialekPoziomych = 0, LiczbaPodzialekPionowych = 0;

void ObliczPodzialkiOsi()
{
    const TZakresOsi& z = ZakresOsi;
    const bool mollier = UkladMolliera();
    // The threshold of 50 g/kg must stay the same as in OpisPodzialki, which works out the step on
    // its own; otherwise the labels would not match the tick positions. With -30..50 °C and 0..25
    // g/kg there are 16 temperature ticks and 25 moisture ticks.
    const double krokX = z.XMax < 50 ? 1 : 2;
    const double krokT = 5;
    const double spanX = z.XMax - z.XMin, spanT = z.TMax - z.TMin;
    KrokSiatkiPoziomej = mollier ? krokX : krokT;
    KrokSiatkiPionowej = mollier ? krokT : krokX;
    LiczbaPodzialekPoziomych = RndPx((mollier ? spanX : spanT) / KrokSiatkiPoziomej);
    LiczbaPodzialekPionowych = RndPx((mollier ? spanT : spanX) / KrokSiatkiPionowej);
}

void RysujSiatkeWykresu()
{
    // Done before the image test, so the steps and counts are up to date even when there is
    // nothing to draw on.
    ObliczPodzialkiOsi();
    if (ObrazWykresu.isNull()) return;
    const int w = SzerokoscWykresu, h = WysokoscWykresu;
    QPainter p(&ObrazWykresu);
    p.fillRect(ObrazWykresu.rect(), KolorQt(KolorTlaWykresu));
    QPen pioro(KolorQt(KolorTekstuWykresu), 2);
    p.setPen(pioro);
    const QPoint ramka[5] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    p.drawPolyline(ramka, 5);
    p.setPen(QPen(KolorQt(KolorTekstuWykresu), 1));
    // The axes meet at (20, h - 20). That point stands for the lower limits of both ranges, and
    // the grid and tick positions are counted from it.
    p.drawLine(20, h - 20, w - 10, h - 20);
    p.drawLine(w - 10, h - 20, w - 20, h - 25);
    p.drawLine(w - 10, h - 20, w - 20, h - 15);
    p.drawLine(20, h - 20, 20, 10);
    p.drawLine(20, 10, 15, 20);
    p.drawLine(20, 10, 25, 20);

    // The grid leaves the canvas with its font height and pen for the
    // isoline labels that follow.
    PlotnoWykresu.wysokoscCzcionki = 15;
    PlotnoWykresu.kolorPiora = KolorSiatki;
    PlotnoWykresu.gruboscPiora = 1;
    p.setPen(QPen(KolorQt(KolorSiatki), 1));
    const TZakresOsi& z = ZakresOsi;
    const bool mollier = UkladMolliera();
    const int poziomo = mollier ? z.XMax - z.XMin : z.TMax - z.TMin;
    const int pionowo = mollier ? z.TMax - z.TMin : z.XMax - z.XMin;
    // There is one line per 1 °C or 1 g/kg, finer than the labelled ticks. The extra 3 and 7 lines
    // go on past the range to cover the rest of the image.
    for (int i = 1; i <= poziomo + 3; ++i) {
        const int px = 20 + RndPx(i * SkalaPozioma);
        p.drawLine(px, h - 25, px, 0);
    }
    for (int i = 1; i <= pionowo + 7; ++i) {
        const int py = h - 20 - RndPx(i * SkalaPionowa);
        p.drawLine(25, py, w, py);
    }
}

void RysujLinieStalejWilgotnosci(double phi)
{
    UstawCisnienieZUstawien();
    const double p = CisnienieBarometryczne;
    const TZakresOsi& z = ZakresOsi;
    const bool mollier = UkladMolliera();
    const int w = SzerokoscWykresu, h = WysokoscWykresu;

    // The step in x starts at 0.05 g/kg and shrinks when that would exceed 2 px. At 50 px per g/kg
    // it would be 2.5 px, so d becomes 2 / 50000 = 0.00004. The floor below keeps the number of
    // steps finite at extreme scales.
    double d = 0.00005;
    const double s = mollier ? SkalaPozioma : SkalaPionowa;
    if (s > 0 && 1000 * s * d > 2) d = 2 / (1000 * s);
    if (d < 0.0000005) d = 0.0000005;

    double x = wilgoc_x(phi, cisnienie_nasycenia(z.TMin), p);
    std::vector<QPoint> punkty;
    punkty.reserve(4096);
    const QPoint pierwszy = P(z.TMin, 1000 * x);
    // The first point is set exactly on the axis where TMin lies, the bottom one in the Mollier
    // layout and the left one otherwise, so rounding cannot leave a gap there.
    punkty.push_back(mollier ? QPoint(pierwszy.x(), h - 20) : QPoint(20, pierwszy.y()));
    double t = z.TMin;
    for (long kroki = 1;; ++kroki) {
        x += d;
        // The vapour pressure at x is x * p / (kMolarMassRatio + x). Divided by phi it is the
        // saturation pressure of the wanted temperature, which the dew-point function then turns
        // into t without a search.
        const double ps = x * p / (phi * (kMolarMassRatio + x));
        t = WyznaczTempRosyZCisnieniaPary(ps);
        const QPoint v = P(t, 1000 * x);
        punkty.push_back(v);
        const bool wspolne = t >= 200 || x >= 0.2 || kroki > 200000;
        // The Mollier layout walks until the line leaves the image on the right or at the top, the
        // other until it is just past the axis ranges. The shared limits of 200 °C, 0.2 kg/kg and
        // 200000 steps end the walk in both.
        if (mollier ? (v.x() >= w || v.y() <= 0 || wspolne) : (t >= z.TMax + 2 || 1000 * x >= z.XMax + 1 || wspolne))
            break;
    }
    const int kolor = UstawieniaWykresu.ColorBox1;
    // The line goes to the drawing layer, so it is recorded even without a chart image; only the
    // label below needs the image.
    RysujLamanaWarstwy(punkty.data(), int(punkty.size()), kolor, GruboscZTekstu(UstawieniaWykresu.Edit6));

    if (ObrazWykresu.isNull()) return;
    QPoint opis = punkty.back();
    if (mollier) {
        if (opis.x() >= w) opis.setX(w - 35);
        if (opis.y() <= 0) opis.setY(1);
    } else {
        opis = QPoint(20 + OgraniczPiksel(RndPx((t - z.TMin - 0.5) * SkalaPozioma)),
                      h + 2 - OgraniczPiksel(RndPx((1000 * x - z.XMin) * SkalaPionowa)));
    }
    QPainter pl(&ObrazWykresu);
    pl.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), PlotnoWykresu.wysokoscCzcionki));
    Napisz(pl, opis.x(), opis.y(), Liczba(phi * 100) + QStringLiteral("%"), kolor);
}

void RysujLinieStalejEntalpii(double h)
{
    UstawCisnienieZUstawien();
    const double p = CisnienieBarometryczne;
    const TZakresOsi& z = ZakresOsi;
    const int kolor = UstawieniaWykresu.ColorBox3;
    // At x = 0 the enthalpy is 1.005 * t, so this is where the line meets the dry-air axis. Going
    // down from here at constant h, x grows and the air comes closer to saturation.
    const double t0 = h / 1.005;
    const auto xt = [h](double t) { return wilgoc_z_entalpii(h, t); };
    const auto nasycone = [&](double t) {
        const double x = xt(t);
        return x >= 0 && wilgotnosc(x, cisnienie_nasycenia(t), p) >= 1;
    };
    const double tL = z.TMin - 5 < -50 ? z.TMin - 5 : -50;

    // Without a crossing above tL the line simply ends at tL; `przeciecie` stays false and the
    // line is not lengthened at its end.
    double ts = tL;
    bool przeciecie = false;
    double poprzednia = t0;
    for (int k = 1;; ++k) {
        const double t = t0 - k;
        if (!(t > tL)) break;
        if (nasycone(t)) {
            // `dolna` is always a saturated temperature and `gorna` one that is not, so the
            // crossing stays between them. Starting 1 K apart, seven halvings bring the gap to
            // 0.0078 K, under the limit of 0.01.
            double gorna = poprzednia, dolna = t, srodek = t;
            for (;;) {
                srodek = (gorna + dolna) / 2;
                if (gorna - dolna <= 0.01) break;
                if (nasycone(srodek)) dolna = srodek;
                else gorna = srodek;
            }
            ts = srodek;
            przeciecie = true;
            break;
        }
        poprzednia = t;
    }
    const double xe = std::max(0.0, xt(ts));
    if (std::fabs(ts - t0) < 0.001 && xe < 0.000001) return;

    const QPoint a = P(t0, 0);
    QPoint b = P(ts, 1000 * xe);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double dl = std::hypot(dx, dy);
    double ux = 0, uy = 0;
    // Both ends can fall on the same pixel; the direction then stays (0, 0), which avoids a
    // division by zero.
    if (dl > 0.001) {
        ux = dx / dl;
        uy = dy / dl;
        // A line that reaches saturation runs 30 px further along its own direction, so that its
        // label stands beyond the curve.
        if (przeciecie) b += QPoint(RndPx(30 * ux), RndPx(30 * uy));
    }
    RysujLinieWarstwy(a.x(), a.y(), b.x(), b.y(), kolor, GruboscZTekstu(UstawieniaWykresu.Edit8));

    if (ObrazWykresu.isNull()) return;
    QPainter pl(&ObrazWykresu);
    pl.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), PlotnoWykresu.wysokoscCzcionki));
    const QString tekst = OpisEntalpii(h);
    const QFontMetrics fm(pl.font());
    QPoint kotwica = b + QPoint(RndPx(6 * ux), RndPx(6 * uy));
    // The anchor is the top-left corner of the text, so for a line heading left or up it moves
    // back by the text's width or height; otherwise the label would cover the line.
    if (ux < 0) kotwica.rx() -= fm.horizontalAdvance(tekst);
    if (uy < 0) kotwica.ry() -= fm.height();
    Napisz(pl, kotwica.x(), kotwica.y(), tekst, kolor);
    ProstokatyOpisowEntalpii.push_back(QRect(kotwica, QSize(SzerokoscTekstuWykresu(pl.font(), tekst) + 4, fm.height() + 2)));
}

void RysujLinieStalejGestosci(double rho)
{
    UstawCisnienieZUstawien();
    const double p = CisnienieBarometryczne;
    const int kolor = UstawieniaWykresu.ColorBox2;
    // The gas equation solved for temperature at a given density, in °C. As x grows, this
    // temperature falls and the relative humidity rises, so saturation is crossed once and halving
    // can find it.
    const auto tx = [&](double x) { return p * (1 + x) / (462 * rho * (kMolarMassRatio + x)) - 273.15; };
    const double t0 = tx(0);
    double dolna = 0, gorna = 0.2;
    for (int i = 0; i < 40; ++i) {
        const double m = (dolna + gorna) / 2;
        // `gorna` remains the saturated side. After 40 halvings of 0.2 the gap is about 2e-13
        // kg/kg; if no x up to 0.2 is saturated, the line ends at 0.2.
        if (wilgotnosc(m, cisnienie_nasycenia(tx(m)), p) < 1) dolna = m;
        else gorna = m;
    }
    const double xs = gorna, ts = tx(xs);
    const QPoint a = P(t0, 0), b = P(ts, 1000 * xs);
    RysujLinieWarstwy(a.x(), a.y(), b.x(), b.y(), kolor, GruboscZTekstu(UstawieniaWykresu.Edit7));

    if (ObrazWykresu.isNull()) return;
    QPainter pl(&ObrazWykresu);
    pl.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), PlotnoWykresu.wysokoscCzcionki));
    const QPoint opis = UkladMolliera() ? QPoint(30, a.y() - 26) : QPoint(a.x() + 5, WysokoscWykresu - 51);
    Napisz(pl, opis.x(), opis.y(), OpisGestosci(rho), kolor);
}

void RysujLinieTermometruMokrego(double t)
{
    UstawCisnienieZUstawien();
    const double p = CisnienieBarometryczne;
    const double ps = cisnienie_nasycenia(t);
    // At or above the boiling point ps is no longer below p, and the saturated moisture content on
    // the next line would be infinite or negative. The negated test also stops a pressure that is
    // not a number.
    if (!(p > ps) || ObrazWykresu.isNull()) return;
    const double xs = kMolarMassRatio * ps / (p - ps);
    const double h = 1.005 * t + xs * (2501 + 1.84 * t);
    bool ok = false;
    int grubosc = UstawieniaWykresu.Edit13->trimmed().toInt(&ok);
    if (!ok) grubosc = 1;
    QPainter pl(&ObrazWykresu);
    QPen pioro(KolorQt(UstawieniaWykresu.ColorBox7));
    pioro.setWidth(std::max(1, grubosc));
    pioro.setStyle(Qt::DashLine);
    pl.setPen(pioro);
    QPoint poprzedni;
    bool pierwszy = true;
    // The line starts on the saturation curve and goes up in 1 K steps at constant enthalpy while
    // x falls. For t = 20 °C at 101325 Pa, xs is about 0.0147 and h about 57.4 kJ/kg, so x runs
    // out near 57 °C unless TMax + 2 comes first.
    for (double tt = t;; tt += 1) {
        const double x = wilgoc_z_entalpii(h, tt);
        if (x < 0) break;
        const QPoint v = P(tt, 1000 * x);
        if (!pierwszy) pl.drawLine(poprzedni, v);
        poprzedni = v;
        pierwszy = false;
        if (!(tt + 1 <= ZakresOsi.TMax + 2)) break;
    }
}

// Label areas in image pixels, in drawing order. RysujLinieStalejEntalpii only appends and
// RysujIzolinie clears, so drawing a line outside that pass adds to the old list.
std::vector<QRect> ProstokatyOpisowEntalpii;

void RysujIzolinie()
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    ProstokatyOpisowEntalpii.clear();
    // The pressure has to be set before the value lists are built, because WartosciGestosci reads
    // CisnienieBarometryczne without setting it.
    UstawCisnienieZUstawien();
    if (u.CheckBox3)
        for (double h : WartosciEntalpii()) RysujLinieStalejEntalpii(h);
    for (double phi : WartosciWilgotnosci()) RysujLinieStalejWilgotnosci(phi);
    if (u.CheckBox2)
        for (double rho : WartosciGestosci()) RysujLinieStalejGestosci(rho);
    if (u.CheckBox26)
        for (double t : WartosciTermometruMokrego()) RysujLinieTermometruMokrego(t);
    // Each family writes its labels in its own colour; the canvas goes back to the text colour.
    PlotnoWykresu.kolorCzcionki = KolorTekstuWykresu;
}

QString TytulOsiPoziomej()
{
    const bool ip = core::CzyIP();
    if (UkladMolliera()) return ip ? QStringLiteral("W [gr/lb]") : QStringLiteral("X [g/kg]");
    return ip ? QString::fromUtf8("DBT [°F]") : QString::fromUtf8("t (DBT) [°C]");
}

QString TytulOsiPionowej()
{
    const bool ip = core::CzyIP();
    if (UkladMolliera()) return ip ? QString::fromUtf8("DB [°F]") : QString::fromUtf8("t (DBT) [°C]");
    return ip ? QStringLiteral("W [gr/lb]") : QStringLiteral("X [g/kg]");
}

QString OpisPodzialki(bool temperatura, int i)
{
    const TZakresOsi& z = ZakresOsi;
    const bool ip = core::CzyIP();
    if (temperatura) {
        // Ticks stay at every 5 K in IP units, and only the label is converted: with TMin = -30
        // the second tick is -20 °C, shown as -4 °F.
        if (ip) return LiczbaCalkowita(T2F(z.TMin + 5.0 * i)) + QString::fromUtf8("°F");
        return QString::number(z.TMin + RndPx(5.0 * i)) + QString::fromUtf8("°C");
    }
    const int krok = z.XMax >= 50 ? 2 : 1;
    // A pound has 7000 grains, so 1 g/kg equals 7 gr/lb and the tick at 10 g/kg reads 70.
    if (ip) return QString::number(RndPx(7.0 * (z.XMin + krok * i))) + QStringLiteral(" gr/lb");
    return QString::number(z.XMin + RndPx(double(krok) * i)) + QStringLiteral(" g/kg");
}

void RysujOpisyOsi()
{
    if (ObrazWykresu.isNull()) return;
    const int w = SzerokoscWykresu, h = WysokoscWykresu;
    const bool mollier = UkladMolliera(), ip = core::CzyIP();
    QPainter p(&ObrazWykresu);
    const int tekst = KolorTekstuWykresu;

    const QString poziomy = TytulOsiPoziomej();
    const QString pionowy = TytulOsiPionowej();
    // The titles use the font height RysujSiatkeWykresu left on the canvas, so they must be
    // written before it is lowered to 13 for the tick labels, and the grid must be drawn first.
    p.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), PlotnoWykresu.wysokoscCzcionki, true));
    // The metric temperature title is the longest of the horizontal ones and starts 20 px further
    // left to fit.
    const int xTytulu = (!mollier && !ip) ? w - 100 : w - 80;
    Napisz(p, xTytulu, h - 40, poziomy, tekst);
    Napisz(p, 65, 5, pionowy, tekst);

    PlotnoWykresu.wysokoscCzcionki = 13;
    PlotnoWykresu.kolorPiora = tekst;
    PlotnoWykresu.kolorCzcionki = tekst;
    p.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), PlotnoWykresu.wysokoscCzcionki));
    ObliczPodzialkiOsi();
    const auto opisT = [](int i) { return OpisPodzialki(true, i); };
    const auto opisX = [](int i) { return OpisPodzialki(false, i); };
    // Horizontal axis: x in the Mollier layout, t in the Carrier layout.
    const int nPoziomo = LiczbaPodzialekPoziomych;
    const double krokPoziomo = KrokSiatkiPoziomej;
    for (int i = 1; i <= nPoziomo; ++i) {
        // Each tick is placed from its index and the unrounded step, so it falls on the same pixel
        // as the matching grid line.
        const int o = RndPx(i * krokPoziomo * SkalaPozioma);
        p.setPen(KolorQt(tekst));
        p.drawLine(20 + o, h - 20, 20 + o, h - 10);
        Napisz(p, 15 + o, h - 14, mollier ? opisX(i) : opisT(i), tekst);
    }
    const int nPionowo = LiczbaPodzialekPionowych;
    const double krokPionowo = KrokSiatkiPionowej;
    for (int i = 1; i <= nPionowo; ++i) {
        const int o = RndPx(i * krokPionowo * SkalaPionowa);
        p.setPen(KolorQt(tekst));
        p.drawLine(10, h - 20 - o, 20, h - 20 - o);
        Napisz(p, 1, h - 25 - o, mollier ? opisT(i) : opisX(i), tekst);
    }
}

QPolygon WielokatKomorkiMapy(bool mollier, double t1, double t2, double x1, double x2, double p)
{
    const double xs1 = ObliczXNasyceniaGkg(t1, p), xs2 = ObliczXNasyceniaGkg(t2, p);
    // A cell lying above saturation at both temperatures has no visible part and gives an empty
    // polygon, as does one whose saturation values are not numbers.
    if (!(x1 < xs1 || x1 < xs2)) return {};
    const auto pk = [mollier](double t, double x) {
        int px = 0, py = 0;
        // The layout is passed on explicitly, so the cell follows the caller's choice and not the
        // layout now set for the chart.
        WykresNaEkranOgraniczony(t, x, px, py, mollier);
        return QPoint(px, py);
    };
    QPolygon w;
    if (x2 <= xs1 && x2 <= xs2) {
        w << pk(t1, x1) << pk(t2, x1) << pk(t2, x2) << pk(t1, x2);
        return w;
    }
    w << pk(t1, x1) << pk(t2, x1);
    for (int k = 0; k <= 6; ++k) {
        // The upper edge is traced from t2 back to t1, because the lower edge ended at t2; the
        // other direction would make the outline cross itself. Between 20 and 23 °C the seven
        // points lie 0.5 K apart.
        const double tk = t2 - (t2 - t1) * k / 6;
        // Where the curve is above the cell the point stays on the edge x2, and where it is below,
        // the point falls onto x1 and the cell narrows to nothing there.
        const double xk = std::clamp(ObliczXNasyceniaGkg(tk, p), x1, x2);
        w << pk(tk, xk);
    }
    return w;
}

void RysujKomorkeMapy(QPainter& plotno, bool mollier, double t1, double t2, double x1, double x2, double p)
{
    const QPolygon w = WielokatKomorkiMapy(mollier, t1, t2, x1, x2, p);
    if (w.isEmpty()) return;
    plotno.save();
    // The outline takes the colour of the brush, which the caller must have set, so that rounded
    // corners leave no gaps between neighbouring cells. The caller's own pen comes back with
    // restore.
    plotno.setPen(QPen(plotno.brush().color(), 1));
    plotno.drawPolygon(w);
    plotno.restore();
}
