// Drawing elements: shapes go through one pass of the antialiased drawing layer,
// texts and bubbles are written straight on the chart image over them; anchors
// are turned into pixels at every use, so elements follow every zoom. The hit
// test runs from the newest element down; the rubber band selects in window or
// crossing mode by the drag direction.
#include "chart/drawing_elements.h"

#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/theme.h"
#include "chart/view.h"

#include <QFontMetrics>
#include <QVariant>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Keeps the drawing elements of the chart: adds and removes them, paints them, finds the one under
// a pixel and maintains the selection. Elements sit in slots 1..IleElementow without gaps, with
// their anchors as chart coordinates that Piksel converts at each use. The selection flags run
// parallel to the elements, points, processes and pictures, and IleZaznaczonych is their count, so
// code that changes flags or removes an element has to recount. RysujElementyRysunku paints in a
// fixed order: shapes in the layer, then texts and bubbles, then handles and selection marks. The
// variables below are the style that DodajElementRysunku gives to a new element.
int KolorRysowania = 255;
int GruboscRysowania = 2;
QString CzcionkaRysowania = QStringLiteral("Tahoma");
int RozmiarCzcionkiRysowania = 14;
bool PogrubienieRysowania = false;
bool KursywaRysowania = false;
// Styles looked up by the bubble's text in DodajDymekPunktu, used when no earlier bubble with that
// text passes on its own style.
TStylDymka StylDymkowEkstremow[2];

namespace {

// A picture takes part in the selection only while it is shown: a hidden
// picture control leaves it out. Slots without a control are drawn from their
// bitmap at their bounds, so they count as shown.
bool ObrazPokazany(const TObrazNaWykresie& o)
{
    if (!o.Jest) return false;
    return !o.Obraz || o.Obraz->property("visible").toBool();
}

}  // namespace

namespace {


// Takes x in g/kg, as the elements store it, so there is no factor of 1000 here.
QPoint Piksel(double t, double x)
{
    int px = 0, py = 0;
    WykresNaEkran(t, x, px, py);
    return {px, py};
}

// A font of `punkty` points (96 px to the inch), bold and italic as asked.
QFont Czcionka(const QString& nazwa, int punkty, bool pogrubiona, bool kursywa)
{
    QFont f = CzcionkaWykresu(nazwa, RndPx(punkty * 96.0 / 72.0), pogrubiona);
    f.setItalic(kursywa);
    return f;
}

// Lines are separated by a carriage return; an empty text still gives one empty line.
QStringList Linie(const TElementRysunku& e) { return e.Tekst.str().split(u'\r'); }

// A process names its points, so the ends are looked up by name at each call. Returns false and
// leaves `a` and `b` alone when either name has no point.
bool KoncePrzemiany(int n, QPoint& a, QPoint& b)
{
    const TPrzemianaWykresu& p = Wykres.Przemiany[n];
    const int s = OstatniPunktONazwie(p.Punkt1), e = OstatniPunktONazwie(p.Punkt2);
    if (s == 0 || e == 0) return false;
    int x, y;
    PunktNaEkran(Wykres.Punkty[s], x, y);
    a = {x, y};
    PunktNaEkran(Wykres.Punkty[e], x, y);
    b = {x, y};
    return true;
}

// Both corners belong to the rectangle, as QRect counts them: (10, 10) and (30, 20) give a width
// of 21 and a height of 11. Code that outlines it with drawRect has to allow for that extra pixel.
QRect Uporzadkowany(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// `p1` is the top left corner of the first line, and the following lines go down by the font
// height. The size comes from RozmiarTekstuElementu, so these texts grow when the chart is zoomed
// in.
void RysujTekstElementu(const TElementRysunku& e, QPoint p1)
{
    if (e.Tekst.str().isEmpty() || ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    p.setFont(Czcionka(e.Czcionka.str(), RozmiarTekstuElementu(e.RozmiarCzcionki), e.Pogrubienie, e.Kursywa));
    p.setPen(KolorQt(e.Kolor));
    p.setBrush(Qt::NoBrush);
    const QFontMetrics fm(p.font());
    const int h = fm.height();
    const QStringList linie = Linie(e);
    for (int k = 0; k < linie.size(); ++k)
        p.drawText(QRect(p1.x(), p1.y() + k * h, fm.horizontalAdvance(linie[k]) + 4, h + 2),
                   Qt::AlignLeft | Qt::AlignTop, linie[k]);
}

QPen PioroKropkowane()
{
    QPen pioro(QColor(0, 0, 255), 1, Qt::DotLine);
    return pioro;
}

}  // namespace

// Scales text with the zoom, taking a temperature span of 80 K as 1:1 and keeping the result
// between one and four times the given size. Size 14 becomes 28 at a span of 40 K, stops at 56 for
// 10 K and stays 14 for 100 K. A span of zero or less leaves the size unchanged.
int RozmiarTekstuElementu(int rozmiar)
{
    const double s = ZakresOsi.TMax - ZakresOsi.TMin;
    int r = s > 0 ? RndPx(80.0 * rozmiar / s) : rozmiar;
    if (r < rozmiar) r = rozmiar;
    if (r > 4 * rozmiar) r = 4 * rozmiar;
    return r;
}

// Returns the new element's index, or 0 when all slots are taken, which callers must check before
// using it.
int DodajElementRysunku(int rodzaj, double t1, double x1, double t2, double x2)
{
    if (IleElementow >= MaksElementow) return 0;
    const int n = ++IleElementow;
    TElementRysunku& e = Elementy[n];
    // The slot is reset first, so fields not set below start from their defaults.
    e = TElementRysunku{};
    e.Rodzaj = rodzaj;
    // Despite their names, the X fields hold the temperature and the Y fields the moisture content
    // in g/kg.
    e.X1 = t1;
    e.Y1 = x1;
    e.X2 = t2;
    e.Y2 = x2;
    e.Kolor = KolorRysowania;
    e.Grubosc = GruboscRysowania;
    e.Czcionka = CzcionkaRysowania;
    e.RozmiarCzcionki = RozmiarCzcionkiRysowania;
    e.Pogrubienie = PogrubienieRysowania;
    e.Kursywa = KursywaRysowania;
    return n;
}

// Moves the later elements down one slot together with their selection flags, so every index above
// n changes. A loop that removes elements must therefore run from the end, and references into
// Elementy then show a different element.
void UsunElementRysunku(int n)
{
    if (n < 1 || n > IleElementow || IleElementow > MaksElementow) return;
    for (int i = n; i < IleElementow; ++i) {
        Elementy[i] = Elementy[i + 1];
        ZaznaczoneElementy[i] = ZaznaczoneElementy[i + 1];
    }
    Elementy[IleElementow] = TElementRysunku{};
    ZaznaczoneElementy[IleElementow] = false;
    --IleElementow;
    // Counted after IleElementow has dropped, because the count covers slots up to it.
    PoliczZaznaczone();
    // Keeps the chosen element the same one: with 5 chosen, removing 3 makes it 4, and removing 5
    // itself leaves none chosen.
    if (WybranyElement == n) WybranyElement = 0;
    else if (WybranyElement > n) --WybranyElement;
}

// Puts a bubble at the first point with the given name. The text acts as its key: earlier bubbles
// with the same text are removed, whatever point they were at, and their style is carried over. An
// empty name or text, or an unknown point, changes nothing.
void DodajDymekPunktu(const QString& nazwaPunktu, const QString& tekst, int tryb, double odleglosc)
{
    if (nazwaPunktu.trimmed().isEmpty() || tekst.trimmed().isEmpty()) return;
    const int punkt = PierwszyPunktONazwie(nazwaPunktu);
    if (punkt == 0) return;

    bool jestStyl = false;
    TElementRysunku styl;
    // Runs downwards because UsunElementRysunku shifts the later slots. If several bubbles match,
    // the style kept is that of the lowest index.
    for (int i = IleElementow; i >= 1; --i)
        if (Elementy[i].Rodzaj == 7 && Elementy[i].Tekst == tekst) {
            styl = Elementy[i];
            jestStyl = true;
            UsunElementRysunku(i);
        }

    const TPunktWykresu& p = Wykres.Punkty[punkt];
    const double t = p.T, x = 1000 * p.X;
    const TZakresOsi& z = ZakresOsi;
    double st = z.TMax - z.TMin, sx = z.XMax - z.XMin;
    // A degenerate range would give an offset of zero and put the bubble on its point, so a span
    // of 1 is used instead.
    if (st < 0.01) st = 1;
    if (sx < 0.01) sx = 1;
    // The offset is a share of the shown span, so it looks alike at any zoom: distance 1 on a span
    // of 60 K is 9.6 K.
    const double s = 0.16 * odleglosc;
    const bool mollier = UkladMolliera();
    double dt = 0, dx = 0;
    // Mode 1 shifts the bubble along the vertical screen axis and mode 2 along the horizontal one.
    // Which quantity that is depends on the layout: temperature is vertical in the Mollier layout,
    // moisture in the other.
    if (tryb == 1) {
        if (mollier) dt = s * st;
        else dx = s * sx;
    } else if (tryb == 2) {
        if (mollier) dx = s * sx;
        else dt = s * st;
    } else {
        const double ct = (z.TMin + z.TMax) / 2.0, cx = (z.XMin + z.XMax) / 2.0;
        // Other modes move 22 % of the way to the chart's centre: a point at 40 °C with the centre
        // at 20 °C gets −4.4 K. A point already at the centre would get no offset, hence the fixed
        // 1.1 K.
        if (std::fabs(ct - t) < 0.01 && std::fabs(cx - x) < 0.01) {
            dt = 1.1;
        } else {
            dt = 0.22 * (ct - t);
            dx = 0.22 * (cx - x);
        }
    }
    const int n = DodajElementRysunku(7, t, x, t + dt, x + dx);
    if (n == 0) return;
    TElementRysunku& e = Elementy[n];
    e.Tekst = tekst;
    e.Podkreslenie = true;
    e.Grubosc = 2;
    // RysujElementyRysunku leaves out elements with this mark while TrybBialejKartki is on.
    e.Znacznik = 777;
    // The style of a removed bubble goes before the table of styles, so a changed font or colour
    // survives when the bubble is made again.
    if (jestStyl && !styl.Czcionka.str().isEmpty()) {
        e.Czcionka = styl.Czcionka;
        e.RozmiarCzcionki = styl.RozmiarCzcionki;
        e.Pogrubienie = styl.Pogrubienie;
        e.Kursywa = styl.Kursywa;
        e.Kolor = styl.Kolor;
        return;
    }
    e.Czcionka = "Tahoma";
    e.RozmiarCzcionki = 14;
    e.Pogrubienie = e.Kursywa = false;
    // A matching entry sets the colour even when it names no font. Without a match the colour
    // stays KolorRysowania from DodajElementRysunku.
    for (const TStylDymka& w : StylDymkowEkstremow) {
        if (w.Tekst != tekst) continue;
        e.Kolor = w.Kolor;
        if (!w.Czcionka.isEmpty()) {
            e.Czcionka = w.Czcionka;
            e.RozmiarCzcionki = w.RozmiarCzcionki;
            e.Pogrubienie = w.Pogrubienie;
            e.Kursywa = w.Kursywa;
        }
    }
}

void RysujElementyRysunku()
{
    // Points, processes and pictures can be selected without any element, so an empty element list
    // alone does not end the drawing.
    if (IleElementow < 1 && IleZaznaczonych == 0) return;
    const int ile = std::min(IleElementow, MaksElementow);
    const auto pominiety = [](const TElementRysunku& e) { return TrybBialejKartki && e.Znacznik == 777; };
    RozpocznijWarstweGDIPlus();
    for (int i = 1; i <= ile; ++i) {
        const TElementRysunku& e = Elementy[i];
        if (e.Rodzaj != 0 && e.Rodzaj != 1 && e.Rodzaj != 7 && !pominiety(e)) RysujElementRysunku(e);
    }
    ZakonczWarstweGDIPlus();
    // Texts and bubbles wait until the layer is closed, because they are painted straight on the
    // image and must lie over the shapes.
    for (int i = 1; i <= ile; ++i) {
        const TElementRysunku& e = Elementy[i];
        if ((e.Rodzaj == 1 || e.Rodzaj == 7) && !pominiety(e)) RysujElementRysunku(e);
    }
    if (WybranyElement >= 1 && WybranyElement <= ile) RysujUchwytyElementu(Elementy[WybranyElement]);
    if (IleZaznaczonych <= 0) return;
    for (int i = 1; i <= ile; ++i)
        if (ZaznaczoneElementy[i] && Elementy[i].Rodzaj > 0) RysujRamkeZaznaczeniaElementu(Elementy[i]);
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    p.setPen(PioroKropkowane());
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i) {
        if (!ZaznaczonePunkty[i]) continue;
        int px, py;
        PunktNaEkran(Wykres.Punkty[i], px, py);
        p.drawEllipse(QRect(px - 9, py - 9, 17, 17));  // the outline stays inside (px − 9)..(px + 9), right/bottom excluded
    }
    for (int i = 1; i <= std::min(IlePrzemian, MaksPrzemian); ++i) {
        QPoint a, b;
        if (!ZaznaczonePrzemiany[i] || !Wykres.Przemiany[i].Rysuj || !KoncePrzemiany(i, a, b)) continue;
        p.drawRect(QRect(a.x() - 6, a.y() - 6, 11, 11));
        p.drawRect(QRect(b.x() - 6, b.y() - 6, 11, 11));
        p.drawLine(a, b);
    }
    for (int i = 1; i <= MaksObrazow; ++i) {
        const TObrazNaWykresie& o = Obrazy[i];
        if (!ZaznaczoneObrazy[i] || !ObrazPokazany(o)) continue;
        const QRect& g = o.Granice;
        // QPainter's outline reaches left + width, so adding 7 puts the frame 4 px outside the
        // picture on all sides.
        p.drawRect(QRect(g.left() - 4, g.top() - 4, g.width() + 7, g.height() + 7));
    }
}

// The kind selects the shape: 1 text, 2 line, 3 rectangle, 4 ellipse, 5 arrow, 7 bubble; other
// values draw nothing. Rectangles and ellipses also work without an open layer.
void RysujElementRysunku(const TElementRysunku& e)
{
    if (e.Rodzaj == 0) return;
    const QPoint a = Piksel(e.X1, e.Y1), b = Piksel(e.X2, e.Y2);
    const float w = float(e.Grubosc);
    const auto gdi = [&](bool elipsa) {
        if (ObrazWykresu.isNull()) return;
        QPainter p(&ObrazWykresu);
        p.setPen(QPen(KolorQt(e.Kolor), std::max(1, e.Grubosc)));
        p.setBrush(Qt::NoBrush);
        // Takes off the extra pixel of the inclusive rectangle: drawRect outlines one pixel past
        // the width, so the outline ends exactly on the anchors.
        const QRect r = Uporzadkowany(a, b).adjusted(0, 0, -1, -1);
        if (elipsa) p.drawEllipse(r);
        else p.drawRect(r);
    };
    switch (e.Rodzaj) {
    case 1: RysujTekstElementu(e, a); break;
    case 2: RysujLinieWarstwy(a.x(), a.y(), b.x(), b.y(), e.Kolor, w); break;
    case 3:
        if (GrafikaWarstwy) {
            RysujLinieWarstwy(a.x(), a.y(), b.x(), a.y(), e.Kolor, w);
            RysujLinieWarstwy(b.x(), a.y(), b.x(), b.y(), e.Kolor, w);
            RysujLinieWarstwy(b.x(), b.y(), a.x(), b.y(), e.Kolor, w);
            RysujLinieWarstwy(a.x(), b.y(), a.x(), a.y(), e.Kolor, w);
        } else {
            gdi(false);
        }
        break;
    case 4:
        if (GrafikaWarstwy)
            RysujElipseWarstwy(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
                               std::abs(b.y() - a.y()), e.Kolor, w);
        else
            gdi(true);
        break;
    case 5:
        RysujLinieWarstwy(a.x(), a.y(), b.x(), b.y(), e.Kolor, w);
        if (!ObrazWykresu.isNull()) {
            QPainter p(&ObrazWykresu);
            RysujGrotStrzalki(p, a, b, 14, 6, e.Kolor);
        }
        break;
    case 7: RysujDymekKomentarza(e, a.x(), a.y(), b.x(), b.y()); break;
    default: break;
    }
}

// (ax, ay) is the tip of the tail and (bx, by) the top left corner of the box, whose size follows
// from the text. Two lines of 17 px with a widest line of 100 px give a box of 124 by 58 px, with
// 12 px of padding on each side. The frame is returned even when there is no image to draw on.
QRect RysujDymekKomentarza(const TElementRysunku& e, int ax, int ay, int bx, int by)
{
    QColor tlo = CiemnyMotyw ? KolorQt(KolorTlaOpisu) : QColor(Qt::white);
    QColor tekst = KolorQt(e.Kolor);
    // Dark colours would vanish on the dark background: (0, 0, 128) adds up to 128 and turns
    // white, while pure red at 255 stays. The frame keeps the element's colour.
    if (CiemnyMotyw && tekst.red() + tekst.green() + tekst.blue() < 200) tekst = Qt::white;
    const QFont f = e.RozmiarCzcionki > 0
                        ? Czcionka(e.Czcionka.str(), e.RozmiarCzcionki, e.Pogrubienie, e.Kursywa)
                        : [&] {
                              QFont c = CzcionkaWykresu(e.Czcionka.str(), PlotnoWykresu.wysokoscCzcionki, e.Pogrubienie);
                              c.setItalic(e.Kursywa);
                              return c;
                          }();
    const QFontMetrics fm(f);
    const QStringList linie = Linie(e);
    const int h = fm.height();
    int szer = 40;
    for (const QString& l : linie) szer = std::max(szer, fm.horizontalAdvance(l));
    const int lewa = bx, gora = by, prawa = bx + szer + 24;
    const int dol = by + std::max(int(linie.size()), 1) * h + 24;
    const int mx = (lewa + prawa) / 2, my = (gora + dol) / 2;
    QPoint b1, b2;
    // The tail leaves from the side facing its tip, with below and above tested before right and
    // left. A tip inside the box falls to the left side. The 20 px base lies 2 px inside the
    // frame, so the box painted afterwards covers the join.
    if (ay > dol) b1 = {mx - 10, dol - 2}, b2 = {mx + 10, dol - 2};
    else if (ay < gora) b1 = {mx - 10, gora + 2}, b2 = {mx + 10, gora + 2};
    else if (ax > prawa) b1 = {prawa - 2, my - 10}, b2 = {prawa - 2, my + 10};
    else b1 = {lewa + 2, my - 10}, b2 = {lewa + 2, my + 10};
    const QRect ramka(QPoint(lewa, gora), QPoint(prawa, dol));
    if (ObrazWykresu.isNull()) return ramka;

    QPainter p(&ObrazWykresu);
    p.setPen(QPen(KolorQt(e.Kolor), std::max(1, e.Grubosc)));
    p.setBrush(tlo);
    const QPoint ogon[3] = {b1, b2, QPoint(ax, ay)};
    if (BezGDIPlus) {
        p.drawPolygon(ogon, 3);
        p.drawRoundedRect(QRect(lewa, gora, prawa - lewa - 1, dol - gora - 1), 8, 8);
    } else {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawPolygon(ogon, 3);
        QPainterPath sciezka;
        // Without this move the path would begin with a line from (0, 0). The arcs then go
        // clockwise from the left edge in 16 px squares, which gives the same 8 px corner radius
        // as the plain branch.
        sciezka.arcMoveTo(QRectF(lewa, gora, 16, 16), 180);
        sciezka.arcTo(QRectF(lewa, gora, 16, 16), 180, -90);
        sciezka.arcTo(QRectF(prawa - 16, gora, 16, 16), 90, -90);
        sciezka.arcTo(QRectF(prawa - 16, dol - 16, 16, 16), 0, -90);
        sciezka.arcTo(QRectF(lewa, dol - 16, 16, 16), 270, -90);
        sciezka.closeSubpath();
        p.drawPath(sciezka);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setFont(f);
    p.setPen(tekst);
    p.setBrush(Qt::NoBrush);
    // An empty line draws nothing but still takes up its row.
    for (int k = 0; k < linie.size(); ++k)
        if (!linie[k].isEmpty())
            p.drawText(QRect(lewa + 12, gora + 12 + k * h, fm.horizontalAdvance(linie[k]) + 4, h + 2),
                       Qt::AlignLeft | Qt::AlignTop, linie[k]);
    return ramka;
}

void RysujUchwytElementu(int x, int y)
{
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(x - 4, y - 4, 7, 7));
}

void RysujUchwytyElementu(const TElementRysunku& e)
{
    if (e.Rodzaj == 0) return;
    const QPoint a = Piksel(e.X1, e.Y1);
    RysujUchwytElementu(a.x(), a.y());
    // A text has a single anchor, so it gets no second handle.
    if (e.Rodzaj != 1) {
        const QPoint b = Piksel(e.X2, e.Y2);
        RysujUchwytElementu(b.x(), b.y());
    }
}

void RysujRamkeZaznaczeniaElementu(const TElementRysunku& e)
{
    if (e.Rodzaj == 0 || ObrazWykresu.isNull()) return;
    const QPoint a = Piksel(e.X1, e.Y1);
    // A text's frame is a fixed 40 by 16 px from its anchor and does not follow the length of the
    // text.
    const QRect r = e.Rodzaj == 1 ? QRect(a, QPoint(a.x() + 40, a.y() + 16)) : Uporzadkowany(a, Piksel(e.X2, e.Y2));
    QPainter p(&ObrazWykresu);
    p.setPen(PioroKropkowane());
    p.setBrush(Qt::NoBrush);
    // The −1 makes up for the outline's extra pixel, so the margin is 6 px on all four sides.
    p.drawRect(QRect(QPoint(r.left() - 6, r.top() - 6), QPoint(r.right() + 6 - 1, r.bottom() + 6 - 1)));
}

// Projects the point on the segment and limits the foot to its ends. For (13, 4) and the segment
// (0, 0)–(10, 0), u = 1.3 becomes 1 and the distance is 5. A segment without length counts as a
// point.
double OdlegloscOdOdcinkaPikseli(int px, int py, int x1, int y1, int x2, int y2)
{
    const double dx = double(x2) - x1, dy = double(y2) - y1, l2 = dx * dx + dy * dy;
    if (l2 < 0.0001) return std::hypot(double(px) - x1, double(py) - y1);
    const double u = std::clamp(((double(px) - x1) * dx + (double(py) - y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - (x1 + u * dx), py - (y1 + u * dy));
}

// Sets `czesc` to 1 or 2 for the anchors, 3 for the body and 0 for a miss. Anchors are tested
// first, so an end can be grabbed although it also lies on the body.
bool TrafionyElement(const TElementRysunku& e, int x, int y, int& czesc)
{
    czesc = 0;
    if (e.Rodzaj == 0) return false;
    const QPoint a = Piksel(e.X1, e.Y1), b = Piksel(e.X2, e.Y2);
    if (std::abs(x - a.x()) <= 6 && std::abs(y - a.y()) <= 6) {
        czesc = 1;
        return true;
    }
    if (e.Rodzaj != 1 && std::abs(x - b.x()) <= 6 && std::abs(y - b.y()) <= 6) {
        czesc = 2;
        return true;
    }
    bool cialo = false;
    const double tolerancja = e.Grubosc + 4;
    switch (e.Rodzaj) {
    case 1: {
        const int l = 1 + int(e.Tekst.str().count(u'\r'));
        // The area is estimated and not measured: 240 px to the right and 40 px for each line of
        // text.
        cialo = x >= a.x() - 4 && x <= a.x() + 240 && y >= a.y() - 4 && y <= a.y() + 4 + 40 * l;
        break;
    }
    case 2:
    case 5: cialo = OdlegloscOdOdcinkaPikseli(x, y, a.x(), a.y(), b.x(), b.y()) <= tolerancja; break;
    // Only the four edges count, so a click inside a rectangle passes through to what lies below
    // it.
    case 3:
        cialo = OdlegloscOdOdcinkaPikseli(x, y, a.x(), a.y(), b.x(), a.y()) <= tolerancja ||
                OdlegloscOdOdcinkaPikseli(x, y, b.x(), a.y(), b.x(), b.y()) <= tolerancja ||
                OdlegloscOdOdcinkaPikseli(x, y, b.x(), b.y(), a.x(), b.y()) <= tolerancja ||
                OdlegloscOdOdcinkaPikseli(x, y, a.x(), b.y(), a.x(), a.y()) <= tolerancja;
        break;
    case 4: {
        const double pa = std::abs(b.x() - a.x()) / 2.0, pb = std::abs(b.y() - a.y()) / 2.0;
        const double cx = (a.x() + b.x()) / 2.0, cy = (a.y() + b.y()) / 2.0;
        // Hits a ring around the outline. q is the squared relative radius, so 0.75..1.3 means
        // about 0.87..1.14 of the radius, or 87..114 px for a half-axis of 100 px. Ellipses with a
        // half-axis of 2 px or less can be hit at their anchors only.
        if (pa > 2 && pb > 2) {
            const double q = std::pow((x - cx) / pa, 2) + std::pow((y - cy) / pb, 2);
            cialo = q >= 0.75 && q <= 1.3;
        }
        break;
    }
    // A fixed area around the box's corner stands for the bubble; neither its real size nor its
    // tail is considered.
    case 7: cialo = x >= b.x() - 6 && x <= b.x() + 180 && y >= b.y() - 6 && y <= b.y() + 90; break;
    default: break;
    }
    if (cialo) czesc = 3;
    return cialo;
}

int ZnajdzElementPodKursorem(int x, int y, int& czesc)
{
    czesc = 0;
    for (int n = std::min(IleElementow, MaksElementow); n >= 1; --n)
        if (TrafionyElement(Elementy[n], x, y, czesc)) return n;
    czesc = 0;
    return 0;
}

// Clears the whole arrays and not just the slots in use, so no old flag comes back when a slot is
// filled later.
void WyczyscZaznaczenie()
{
    for (int i = 1; i <= MaksElementow; ++i) ZaznaczoneElementy[i] = false;
    for (int i = 1; i <= MaksPunktow; ++i) ZaznaczonePunkty[i] = false;
    for (int i = 1; i <= MaksPrzemian; ++i) ZaznaczonePrzemiany[i] = false;
    for (int i = 1; i <= MaksObrazow; ++i) ZaznaczoneObrazy[i] = false;
    IleZaznaczonych = 0;
}

// Flags beyond the present counts, and flags of empty picture slots, are left out.
void PoliczZaznaczone()
{
    int ile = 0;
    for (int i = 1; i <= std::min(IleElementow, MaksElementow); ++i) ile += ZaznaczoneElementy[i];
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i) ile += ZaznaczonePunkty[i];
    for (int i = 1; i <= std::min(IlePrzemian, MaksPrzemian); ++i) ile += ZaznaczonePrzemiany[i];
    for (int i = 1; i <= MaksObrazow; ++i) ile += ZaznaczoneObrazy[i] && Obrazy[i].Jest;
    IleZaznaczonych = ile;
}

void PrzelaczZaznaczenieElementu(int n)
{
    if (n < 1 || n > MaksElementow) return;
    ZaznaczoneElementy[n] = !ZaznaczoneElementy[n];
    PoliczZaznaczone();
}

// Dragging to the right selects what lies wholly inside, and dragging to the left also what is
// merely touched. With a band from 100 to 200, an element from 150 to 250 is taken only by a
// leftward drag. Flags are only set here and never toggled; without `dodaj` the old selection is
// cleared first.
void ZaznaczWProstokacie(int x1, int y1, int x2, int y2, bool dodaj)
{
    const QRect r = Uporzadkowany({x1, y1}, {x2, y2});
    const bool okno = x1 <= x2;
    if (!dodaj) WyczyscZaznaczenie();
    // Compares bounding boxes, so a slanted line can be taken by a leftward drag that meets its
    // box but not the line itself.
    const auto przechodzi = [&](const QRect& b) {
        if (okno) return b.left() >= r.left() && b.right() <= r.right() && b.top() >= r.top() && b.bottom() <= r.bottom();
        return b.left() <= r.right() && b.right() >= r.left() && b.top() <= r.bottom() && b.bottom() >= r.top();
    };
    for (int i = 1; i <= std::min(IleElementow, MaksElementow); ++i) {
        const TElementRysunku& e = Elementy[i];
        if (e.Rodzaj == 0) continue;
        const QPoint a = Piksel(e.X1, e.Y1);
        // A text counts as its anchor pixel alone, so its written length does not matter.
        const QRect b = e.Rodzaj == 1 ? QRect(a, a) : Uporzadkowany(a, Piksel(e.X2, e.Y2));
        if (przechodzi(b)) ZaznaczoneElementy[i] = true;
    }
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i) {
        if (Wykres.Punkty[i].Nazwa.str().isEmpty()) continue;
        int px, py;
        PunktNaEkran(Wykres.Punkty[i], px, py);
        // A point has no extent, so both drag directions treat it alike.
        if (r.contains(px, py)) ZaznaczonePunkty[i] = true;
    }
    for (int i = 1; i <= std::min(IlePrzemian, MaksPrzemian); ++i) {
        QPoint a, b;
        if (Wykres.Przemiany[i].Rysuj && KoncePrzemiany(i, a, b) && przechodzi(Uporzadkowany(a, b)))
            ZaznaczonePrzemiany[i] = true;
    }
    for (int i = 1; i <= MaksObrazow; ++i) {
        const TObrazNaWykresie& o = Obrazy[i];
        if (!ObrazPokazany(o)) continue;
        const QRect& g = o.Granice;
        if (przechodzi(QRect(g.topLeft(), QPoint(g.left() + g.width(), g.top() + g.height()))))
            ZaznaczoneObrazy[i] = true;
    }
    PoliczZaznaczone();
}
