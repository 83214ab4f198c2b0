// The chart image and its drawing layer. The overlay is a premultiplied ARGB
// image of the chart's size, drawn with antialiasing and blended source-over
// onto the chart image only inside the dirty rectangle of the pass; the next
// pass clears only that block again. Without a pass the same primitives draw
// aliased straight onto the chart image.
#include "chart/drawing_layer.h"

#include "chart/theme.h"
#include "chart/view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>

QImage ObrazWykresu;
TPlotnoWykresu PlotnoWykresu;
QImage BitmapaWarstwy;
// Non-null exactly while a pass is open, and the drawing functions pick their target by that. It
// paints into BitmapaWarstwy, so that image must not be replaced before the painter is reset.
// Being defined after the image, it is also destroyed before it at program exit.
std::unique_ptr<QPainter> GrafikaWarstwy;
// Union of what the current pass has drawn, margins included. It is not clipped and may run past
// the image until the pass ends.
TObszar ObszarWarstwy;
// The clipped block blended by the last pass. Its pixels are still in the overlay, and the next
// pass uses this rectangle to clear them.
TObszar OstatniObszarWarstwy;
bool BezGDIPlus = false;
bool KompozycjaGDIPlus = false;
// RysujPodgladKsztaltu copies this back before each preview, and does nothing while it is null.
QImage TloPodgladuRysowania;

namespace {

QColor Kolor(int kolor) { return KolorQt(kolor); }

// The rectangle clipped to the overlay; not `jest` when nothing is left.
TObszar Przytnij(TObszar o, const QImage& obraz)
{
    // All four bounds are inclusive, hence the -1 on the right and bottom. On an image 100 px
    // wide, -5..120 becomes 0..99, while 110..120 becomes 110..99 and counts as empty.
    o.lewa = std::max(o.lewa, 0);
    o.gora = std::max(o.gora, 0);
    o.prawa = std::min(o.prawa, obraz.width() - 1);
    o.dol = std::min(o.dol, obraz.height() - 1);
    o.jest = o.jest && o.lewa <= o.prawa && o.gora <= o.dol;
    return o;
}

// Writes whole 32-bit pixels without a bounds check, so the area must already have gone through
// Przytnij against the same image.
void Wyzeruj(QImage& obraz, const TObszar& o)
{
    for (int y = o.gora; y <= o.dol; ++y) {
        auto* wiersz = reinterpret_cast<quint32*>(obraz.scanLine(y));
        std::fill(wiersz + o.lewa, wiersz + o.prawa + 1, 0u);
    }
}

// A plain painter on the chart image with a pen of rnd(width), at least 1 px.
void PioroGDI(QPainter& p, int kolor, float grubosc)
{
    QPen pioro(Kolor(kolor));
    pioro.setWidth(std::max(1, RndPx(grubosc)));
    p.setPen(pioro);
    p.setBrush(Qt::NoBrush);
}

QPen PioroWarstwy(int kolor, float grubosc)
{
    QPen pioro(Kolor(kolor), double(grubosc), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pioro;
}

}  // namespace

void UstawRozmiarObrazuWykresu(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    // An unchanged size keeps the present picture; only a new size gives a fresh image filled with
    // the background. A zero side yields a null image, which the drawing functions test for.
    if (ObrazWykresu.width() == w && ObrazWykresu.height() == h && !ObrazWykresu.isNull()) return;
    ObrazWykresu = QImage(w, h, QImage::Format_RGB32);
    ObrazWykresu.fill(Kolor(KolorTlaWykresu));
}

void DolaczDoObszaruWarstwy(int lewa, int gora, int prawa, int dol, int margines)
{
    const TObszar nowy{lewa - margines, gora - margines, prawa + margines, dol + margines, true};
    // Only the flag is reset between passes, so the old bounds may be stale. The first rectangle
    // therefore replaces them instead of being united with them.
    if (!ObszarWarstwy.jest) {
        ObszarWarstwy = nowy;
        return;
    }
    ObszarWarstwy.lewa = std::min(ObszarWarstwy.lewa, nowy.lewa);
    ObszarWarstwy.gora = std::min(ObszarWarstwy.gora, nowy.gora);
    ObszarWarstwy.prawa = std::max(ObszarWarstwy.prawa, nowy.prawa);
    ObszarWarstwy.dol = std::max(ObszarWarstwy.dol, nowy.dol);
}

// Packs alpha, red, green and blue from the top byte down, without multiplying the colour by
// alpha. Components 255, 0, 0 with alpha 255 give 0xFFFF0000.
unsigned int KolorARGB(int kolor, unsigned char alfa)
{
    const QColor c = Kolor(kolor);
    return (unsigned(alfa) << 24) | (unsigned(c.red()) << 16) | (unsigned(c.green()) << 8) | unsigned(c.blue());
}

void RozpocznijWarstweGDIPlus()
{
    // A call during an open pass changes nothing, so drawing goes on into the same overlay and the
    // first ZakonczWarstweGDIPlus closes it for everyone.
    if (GrafikaWarstwy) return;
    if (ObrazWykresu.width() < 1 || ObrazWykresu.height() < 1) return;
    // After a resize the old overlay is dropped whole. The remembered block goes with it, as its
    // coordinates belong to the old image.
    if (!BitmapaWarstwy.isNull() && BitmapaWarstwy.size() != ObrazWykresu.size()) {
        BitmapaWarstwy = QImage();
        OstatniObszarWarstwy.jest = false;
    }
    if (BitmapaWarstwy.isNull()) {
        BitmapaWarstwy = QImage(ObrazWykresu.size(), QImage::Format_ARGB32_Premultiplied);
        BitmapaWarstwy.fill(0u);
        OstatniObszarWarstwy.jest = false;
    } else if (OstatniObszarWarstwy.jest) {
        const TObszar o = Przytnij(OstatniObszarWarstwy, BitmapaWarstwy);
        if (o.jest) Wyzeruj(BitmapaWarstwy, o);
        OstatniObszarWarstwy.jest = false;
    }
    GrafikaWarstwy = std::make_unique<QPainter>(&BitmapaWarstwy);
    GrafikaWarstwy->setRenderHint(QPainter::Antialiasing, true);
    ObszarWarstwy.jest = false;
}

void ZakonczWarstweGDIPlus()
{
    if (!GrafikaWarstwy) return;
    // The painter has to finish with the overlay before the overlay is read as the source of the
    // blend below.
    GrafikaWarstwy.reset();
    if (!BitmapaWarstwy.isNull() && ObszarWarstwy.jest) {
        const TObszar o = Przytnij(ObszarWarstwy, BitmapaWarstwy);
        if (o.jest) {
            // Inclusive bounds need +1 for a size: 10..19 is 10 px wide.
            const QRect blok(o.lewa, o.gora, o.prawa - o.lewa + 1, o.dol - o.gora + 1);
            QPainter p(&ObrazWykresu);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.drawImage(blok.topLeft(), BitmapaWarstwy, blok);
            // Set only when something was blended. Otherwise the flag stays false from the start
            // of the pass and the next pass has nothing to clear.
            OstatniObszarWarstwy = o;
        }
    }
    ObszarWarstwy.jest = false;
}

void RysujLinieWarstwy(int x1, int y1, int x2, int y2, int kolor, float grubosc)
{
    if (GrafikaWarstwy) {
        GrafikaWarstwy->setPen(PioroWarstwy(kolor, grubosc));
        GrafikaWarstwy->drawLine(QPointF(x1, y1), QPointF(x2, y2));
        // The margin covers half the pen width and the antialiased fringe. Pixels outside the
        // recorded area would be neither blended now nor cleared by the next pass.
        DolaczDoObszaruWarstwy(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                               RndPx(grubosc) + 3);
        return;
    }
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    PioroGDI(p, kolor, grubosc);
    p.drawLine(x1, y1, x2, y2);
}

void RysujLamanaWarstwy(const QPoint* punkty, int ile, int kolor, float grubosc)
{
    if (!punkty || ile < 2) return;
    if (GrafikaWarstwy) {
        QPen pioro = PioroWarstwy(kolor, grubosc);
        // A mitred corner at a sharp angle can stick out well past its vertex, while a round join
        // stays within half the pen width and so inside the margin below.
        pioro.setJoinStyle(Qt::RoundJoin);
        GrafikaWarstwy->setPen(pioro);
        GrafikaWarstwy->setBrush(Qt::NoBrush);
        GrafikaWarstwy->drawPolyline(punkty, ile);
        const int m = RndPx(grubosc) + 3;
        // The box around the vertices also holds every segment between them, so adding the points
        // alone is enough.
        for (int i = 0; i < ile; ++i) DolaczDoObszaruWarstwy(punkty[i].x(), punkty[i].y(), punkty[i].x(), punkty[i].y(), m);
        return;
    }
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    PioroGDI(p, kolor, grubosc);
    p.drawPolyline(punkty, ile);
}

void RysujElipseWarstwy(int lewa, int gora, int szerokosc, int wysokosc, int kolor, float grubosc)
{
    if (szerokosc < 1 || wysokosc < 1) return;
    if (GrafikaWarstwy) {
        GrafikaWarstwy->setPen(PioroWarstwy(kolor, grubosc));
        GrafikaWarstwy->setBrush(Qt::NoBrush);
        GrafikaWarstwy->drawEllipse(QRectF(lewa, gora, szerokosc, wysokosc));
        DolaczDoObszaruWarstwy(lewa, gora, lewa + szerokosc, gora + wysokosc, RndPx(grubosc) + 3);
        return;
    }
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    PioroGDI(p, kolor, grubosc);
    p.drawEllipse(QRect(lewa, gora, szerokosc, wysokosc));
}

// Paints over whatever already lies in the strips along the left and bottom edges, so anything
// meant to show there must be drawn afterwards.
void WypelnijMarginesyWykresu()
{
    if (ObrazWykresu.isNull()) return;
    const int w = ObrazWykresu.width(), h = ObrazWykresu.height();
    QPainter p(&ObrazWykresu);
    const QColor tlo = Kolor(KolorTlaWykresu);
    p.fillRect(QRect(0, 0, 20, h - 20), tlo);
    p.fillRect(QRect(0, h - 19, w, 19), tlo);
}

namespace {

void PioroXOR(QPainter& p, const QColor& kolor)
{
    // The result is (NOT source) XOR destination, so a black pen inverts what is under it. Drawing
    // the same shape again with the same pen restores the picture, provided nothing else was drawn
    // there in between.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen pioro(kolor);
    pioro.setWidth(2);
    pioro.setJoinStyle(Qt::MiterJoin);
    p.setPen(pioro);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

void RysujProstokatXOR(const QRect& prostokat)
{
    try {
        // A rectangle with a width or height below 1 is skipped, so corners taken from a drag must
        // be normalised by the caller first.
        if (prostokat.isEmpty() || ObrazWykresu.isNull()) return;
        QPainter p(&ObrazWykresu);
        PioroXOR(p, Qt::black);
        p.drawRect(prostokat);
    } catch (...) {
    }
}

void RysujLinieXOR(int x1, int y1, int x2, int y2)
{
    try {
        if (ObrazWykresu.isNull()) return;
        QPainter p(&ObrazWykresu);
        // The erasing call must find the same kolorPiora as the drawing call, or the line will not
        // cancel out.
        PioroXOR(p, Kolor(PlotnoWykresu.kolorPiora));
        p.drawLine(x1, y1, x2, y2);
    } catch (...) {
    }
}

// The box spans from (bx, by) to the midpoint between it and the tail tip, and grows right or down
// to at least 60 by 30. Tip (0, 0) and corner (100, 80) give x 50..100, widened to 110, and y
// 40..80. It draws straight onto the chart image even during a pass, so the overlay is later
// blended over it.
TKsztaltDymka RysujKsztaltDymka(int ax, int ay, int bx, int by, int kolor, int grubosc, bool wypelniony)
{
    TKsztaltDymka k{};
    const int gx = (ax + bx) / 2;
    k.lewa = std::min(bx, gx);
    k.prawa = std::max(bx, gx);
    const int gy = (ay + by) / 2;
    k.gora = std::min(by, gy);
    k.dol = std::max(by, gy);
    if (k.prawa - k.lewa < 60) k.prawa = k.lewa + 60;
    if (k.dol - k.gora < 30) k.dol = k.gora + 30;
    k.cx = (k.lewa + k.prawa) / 2;
    k.cy = (k.gora + k.dol) / 2;

    QPoint a, b;
    // The tail leaves the side facing the tip, with its 20 px base set 2 px inside the box. In the
    // example above the tip is higher than the box, so the base runs from (70, 42) to (90, 42).
    if (ay > k.dol) {
        a = QPoint(k.cx - 10, k.dol - 2);
        b = QPoint(k.cx + 10, k.dol - 2);
    } else if (ay < k.gora) {
        a = QPoint(k.cx - 10, k.gora + 2);
        b = QPoint(k.cx + 10, k.gora + 2);
    } else {
        // The tip is level with the box here. The right side is used only if the tip lies beyond
        // it; a tip inside the box gets the left side.
        const int ex = k.prawa < ax ? k.prawa - 2 : k.lewa + 2;
        a = QPoint(ex, k.cy - 10);
        b = QPoint(ex, k.cy + 10);
    }
    // The geometry is returned even when there is no image to draw on.
    if (ObrazWykresu.isNull()) return k;
    QPainter p(&ObrazWykresu);
    QPen pioro(Kolor(kolor));
    pioro.setWidth(std::max(1, grubosc));
    p.setPen(pioro);
    p.setBrush(wypelniony ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    const QPoint ogon[3] = {a, b, QPoint(ax, ay)};
    // The tail goes first so that a filled box covers its base and the two read as one shape.
    p.drawPolygon(ogon, 3);
    p.drawRoundedRect(QRect(k.lewa, k.gora, k.prawa - k.lewa, k.dol - k.gora), 8, 8);
    return k;
}

void RysujPodgladKsztaltu(int rodzaj, int x1, int y1, int x2, int y2, int kolor, int grubosc)
{
    try {
        if (TloPodgladuRysowania.isNull() || ObrazWykresu.isNull()) return;
        {
            // This painter lives in its own block because RysujKsztaltDymka opens another on the
            // same image, and Qt allows only one active painter per image.
            QPainter p(&ObrazWykresu);
            // Putting the saved picture back removes the previous preview. A kind without a case
            // below therefore just restores the chart.
            p.drawImage(0, 0, TloPodgladuRysowania);
            QPen pioro(Kolor(kolor));
            pioro.setWidth(std::max(1, grubosc));
            p.setPen(pioro);
            p.setBrush(Qt::NoBrush);
            const auto kropka = [&](int x, int y) {
                p.save();
                p.setPen(Kolor(kolor));
                p.setBrush(Kolor(kolor));
                p.drawEllipse(QPoint(x, y), 3, 3);
                p.restore();
            };
            switch (rodzaj) {
            case 2:
                p.drawLine(x1, y1, x2, y2);
                kropka(x1, y1);
                kropka(x2, y2);
                break;
            // QRect built from two points includes both, and drawRect outlines one pixel more than
            // the width. With -1, points x 10 and 30 give edges at exactly 10 and 30.
            case 3: p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1)); break;
            case 4: p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1)); break;
            case 5:
                p.drawLine(x1, y1, x2, y2);
                RysujGrotStrzalki(p, QPointF(x1, y1), QPointF(x2, y2), 14, 6, kolor);
                kropka(x1, y1);
                break;
            default: break;
            }
        }
        if (rodzaj == 7) RysujKsztaltDymka(x1, y1, x2, y2, kolor, grubosc, false);
    } catch (...) {
    }
}

// The tip is at `do_`; the base centre lies `dlugosc` back along the line, with a corner
// `polSzerokosc` to either side. From (0, 0) to (100, 0) with 14 and 6 the corners are (100, 0),
// (86, 6) and (86, -6).
QPolygon TrojkatGrotu(QPointF od, QPointF do_, int dlugosc, int polSzerokosc)
{
    const double dx = do_.x() - od.x(), dy = do_.y() - od.y();
    const double l = std::hypot(dx, dy);
    // Coinciding points have no direction and give an empty polygon, which RysujGrotStrzalki
    // skips. The negated test also catches NaN.
    if (!(l >= 0.000001)) return {};
    const double ux = dx / l, uy = dy / l;
    const double nx = -uy, ny = ux;
    const double bx = do_.x() - dlugosc * ux, by = do_.y() - dlugosc * uy;
    QPolygon t;
    t << QPoint(RndPx(do_.x()), RndPx(do_.y()))
      << QPoint(RndPx(bx + polSzerokosc * nx), RndPx(by + polSzerokosc * ny))
      << QPoint(RndPx(bx - polSzerokosc * nx), RndPx(by - polSzerokosc * ny));
    return t;
}

void RysujGrotStrzalki(QPainter& plotno, QPointF od, QPointF do_, int dlugosc, int polSzerokosc, int kolor)
{
    const QPolygon t = TrojkatGrotu(od, do_, dlugosc, polSzerokosc);
    if (t.isEmpty()) return;
    plotno.save();
    // The save and restore around this keep the hint, pen and brush from leaking into the caller's
    // further drawing.
    plotno.setRenderHint(QPainter::Antialiasing, !BezGDIPlus);
    plotno.setPen(QPen(Kolor(kolor), 1));
    plotno.setBrush(Kolor(kolor));
    plotno.drawPolygon(t);
    plotno.restore();
}

void RysujIkonePinezki(QPainter& plotno, const QRect& r, bool wypelniona, int kolor)
{
    plotno.save();
    plotno.setPen(QPen(Kolor(kolor), 1));
    plotno.setBrush(wypelniona ? QBrush(Kolor(kolor)) : QBrush(Qt::NoBrush));
    // left + width is one more than QRect::right(), so `prawa` and `dol` are exclusive edges. An
    // 18 by 18 square at (0, 0) puts the head's centre at (9, 6) and the needle from y 10 to 17.
    const int lewa = r.left(), prawa = r.left() + r.width(), gora = r.top(), dol = r.top() + r.height();
    const int cx = (lewa + prawa) / 2, cy = gora + (dol - gora) / 3;
    plotno.drawEllipse(QRect(cx - 4, cy - 4, 8, 8));
    plotno.drawLine(cx, cy + 4, cx, dol - 1);
    plotno.restore();
}

void RysujIkoneZwijania(QPainter& plotno, const QRect& r, bool podswietlona, int kolor)
{
    plotno.save();
    plotno.setBrush(Qt::NoBrush);
    plotno.setPen(QPen(Kolor(kolor), 1));
    if (podswietlona) plotno.drawRect(r.adjusted(0, 0, -1, -1));
    plotno.setPen(QPen(Kolor(kolor), podswietlona ? 2 : 1));
    const int lewa = r.left(), prawa = r.left() + r.width(), gora = r.top(), dol = r.top() + r.height();
    // Two chevrons pointing left, scaled by a quarter of the width. A 16 by 16 square at (0, 0)
    // gives a = b = 8 and c = 4, so their points are at (4, 8) and (8, 8).
    const int a = (lewa + prawa) / 2, b = (gora + dol) / 2, c = (prawa - lewa) / 4;
    const QPoint pierwszy[3] = {{a, b - c}, {a - c, b}, {a, b + c}};
    const QPoint drugi[3] = {{a + c, b - c}, {a, b}, {a + c, b + c}};
    plotno.drawPolyline(pierwszy, 3);
    plotno.drawPolyline(drugi, 3);
    plotno.restore();
}

// The size is fixed at 46 by 18 and only the position is chosen; the returned rectangle tells the
// caller which area the handle takes.
QRect RysujUchwytPanelu(QPainter& plotno, int x, int y, int kolorWypelnienia, int kolorLinii)
{
    const QRect r(x, y, 46, 18);
    plotno.save();
    plotno.setBrush(Kolor(kolorWypelnienia));
    plotno.setPen(QPen(Kolor(kolorLinii), 1));
    plotno.drawRoundedRect(r, 3, 3);
    plotno.setPen(QPen(Kolor(kolorLinii), 2));
    const int cx = x + 23, cy = y + 9;
    // These chevrons point right, opposite to RysujIkoneZwijania. For x = y = 0 their points are
    // at (19, 9) and (27, 9).
    const QPoint pierwszy[3] = {{cx - 8, cy - 4}, {cx - 4, cy}, {cx - 8, cy + 4}};
    const QPoint drugi[3] = {{cx, cy - 4}, {cx + 4, cy}, {cx, cy + 4}};
    plotno.drawPolyline(pierwszy, 3);
    plotno.drawPolyline(drugi, 3);
    plotno.restore();
    return r;
}
