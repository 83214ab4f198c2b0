// The sun mascot: one frame from its arguments and the theme, drawn without
// antialiasing with the raster conventions of the original canvas (boxes
// exclude their right and bottom edge, polylines omit their last point, arcs
// and pies run counter-clockwise from the start point to the end point).
#include "shell/mascot.h"

#include "chart/theme.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <cmath>
#include <initializer_list>

namespace {

// Paints one 52 by 52 frame of a sun face, its pose chosen by a state number and its motion worked
// out from a tick counter. RysujMaskote clears the picture and then has the body, eyes, mouth and
// extras drawn in that order, so later parts lie over earlier ones; state 20 replaces them with a
// scene of two small suns. The helpers draw through one canvas object whose pen, brush and font
// settings last from call to call, so a helper starts with whatever the one before it left. No
// animation state is kept between frames.
constexpr double kPi = 3.14159265358979323846;
constexpr int kTwarz = 0x303030;

int Zaokr(double v) { return int(numtext::RoundHalfEven(v, 0)); }

// Red sits in the lowest byte: 0x00D7FF gives red 255, green 215 and blue 0.
QColor Kolor(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A canvas with the pen, brush and font state of the original's drawing calls.
class Plotno {
public:
    // The painter stays open on the image for the life of this object, so the image must have its
    // final size before this and must outlive the canvas.
    explicit Plotno(QImage& obraz) : p_(&obraz) { p_.setRenderHint(QPainter::Antialiasing, false); }

    void Pioro(int kolor) { pioro_ = kolor; }
    void Grubosc(int w) { grubosc_ = w; }
    // Choosing a colour also switches filling back on; PelnyPedzel does that with the colour
    // chosen last.
    void Pedzel(int kolor) { pedzel_ = kolor; pusty_ = false; }
    void PustyPedzel() { pusty_ = true; }
    void PelnyPedzel() { pusty_ = false; }
    void Czcionka(int rozmiar, bool gruba, int kolor) { rozmiar_ = rozmiar; gruba_ = gruba; kolorTekstu_ = kolor; }

    void E(int x1, int y1, int x2, int y2) { Ustaw(); p_.drawEllipse(Pudlo(x1, y1, x2, y2)); }
    void R(int x1, int y1, int x2, int y2) { Ustaw(); p_.drawRect(Pudlo(x1, y1, x2, y2)); }
    void RR(int x1, int y1, int x2, int y2, int c)
    {
        Ustaw();
        // `c` is the full width of the corner's ellipse while Qt expects radii, hence the halving:
        // 4 gives a radius of 2.
        p_.drawRoundedRect(Pudlo(x1, y1, x2, y2), c / 2.0, c / 2.0);
    }
    // A polyline through the points, its last point not drawn.
    void L(std::initializer_list<QPoint> punkty)
    {
        p_.setPen(PioroQt());
        const QPoint* a = nullptr;
        for (const QPoint& b : punkty) {
            if (a) {
                // Shorten the last segment by its end pixel.
                QPoint koniec = b;
                // The last point is recognised by its address, not its value, so a polyline that
                // passes through the same point twice is still shortened only at its end.
                if (&b == punkty.end() - 1) {
                    const int dx = b.x() - a->x(), dy = b.y() - a->y();
                    const int n = std::max(std::abs(dx), std::abs(dy));
                    // Steps back one pixel along the longer axis and by the rounded slope along
                    // the other. From 16,13 to 23,16 the longer side is 7 and the slope 3/7 rounds
                    // to 0, so the line stops at 22,16.
                    if (n > 0) koniec = QPoint(b.x() - Zaokr(double(dx) / n), b.y() - Zaokr(double(dy) / n));
                }
                // A segment one pixel long shrinks to its own start, which still has to be painted
                // as a dot.
                if (koniec == *a) p_.drawPoint(*a);
                else p_.drawLine(*a, koniec);
            }
            a = &b;
        }
    }
    // `s` and `e` need not lie on the ellipse, as only their directions from the centre count.
    // `wycinek` selects a filled sector instead of an open arc.
    void Luk(int x1, int y1, int x2, int y2, QPoint s, QPoint e, bool wycinek)
    {
        Ustaw();
        const QRect box = Pudlo(x1, y1, x2, y2);
        // The centre comes from the full box, not from the one Pudlo shortens: 18 to 34 gives 26.
        const QPointF c = QRectF(x1, y1, x2 - x1, y2 - y1).center();
        // The y difference is negated because rows grow downwards while Qt counts angles
        // counter-clockwise from three o'clock.
        const double a0 = std::atan2(-(s.y() - c.y()), s.x() - c.x()) * 180 / kPi;
        const double a1 = std::atan2(-(e.y() - c.y()), e.x() - c.x()) * 180 / kPi;
        // Qt runs counter-clockwise only for a positive span, so a negative one gains a full turn.
        // The usual mouth starts near 175.9 degrees and ends near 4.1; -171.8 becomes 188.2, which
        // leads through the bottom and gives a smile.
        double rozpietosc = a1 - a0;
        while (rozpietosc <= 0) rozpietosc += 360;
        // Qt takes both angles in sixteenths of a degree.
        if (wycinek) p_.drawPie(box, Zaokr(a0 * 16), Zaokr(rozpietosc * 16));
        else p_.drawArc(box, Zaokr(a0 * 16), Zaokr(rozpietosc * 16));
    }
    void P(const QPolygon& w) { Ustaw(); p_.drawPolygon(w); }
    void T(int x, int y, const QString& tekst)
    {
        QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
        // Points are turned into pixels at a fixed 96 dpi, so the lettering does not depend on the
        // screen: size 9 gives 12 pixels. The lower bound is there because Qt accepts no pixel
        // size below 1.
        f.setPixelSize(std::max(1, Zaokr(rozmiar_ * 96.0 / 72.0)));
        f.setBold(gruba_);
        f.setStyleStrategy(QFont::NoAntialias);
        p_.setFont(f);
        p_.setPen(Kolor(kolorTekstu_));
        p_.drawText(QRect(x, y, 60, 40), Qt::AlignLeft | Qt::AlignTop, tekst);
    }
    // Builds a disc around 26,26 from one-pixel rows, which gives the clip a hard pixel edge. With
    // r = 26 the row 10 below the centre reaches 24 to each side, so it is 49 pixels wide. The
    // clip stays in force until BezPrzyciecia.
    void PrzytnijDoKola(int r)
    {
        QRegion obszar;
        for (int y = -r; y <= r; ++y) {
            const int w = int(std::floor(std::sqrt(double(r * r - y * y))));
            obszar += QRect(26 - w, 26 + y, 2 * w + 1, 1);
        }
        p_.setClipRegion(obszar);
    }
    void BezPrzyciecia() { p_.setClipping(false); }
    void Wypelnij(int kolor) { p_.fillRect(QRect(0, 0, 52, 52), Kolor(kolor)); }

private:
    // Qt's one-pixel outline reaches one pixel past the rectangle's width, so one more is taken
    // off: 11 to 41 gives a width of 29 and paints columns 11 to 40.
    static QRect Pudlo(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }
    QPen PioroQt() const
    {
        QPen pen(Kolor(pioro_));
        // Width 0 is Qt's cosmetic pen, drawn one pixel wide.
        pen.setWidth(grubosc_ <= 1 ? 0 : grubosc_);
        // Wide pens of the original canvas have round ends and joins.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    // The setters only store values; this hands them to the painter just before a shape is drawn.
    // L and T can therefore set the painter's pen for themselves without upsetting the next shape.
    void Ustaw()
    {
        p_.setPen(PioroQt());
        if (pusty_) p_.setBrush(Qt::NoBrush);
        else p_.setBrush(Kolor(pedzel_));
    }

    QPainter p_;
    int pioro_ = 0, grubosc_ = 1, pedzel_ = 0xFFFFFF;
    bool pusty_ = false;
    int rozmiar_ = 8;
    bool gruba_ = false;
    int kolorTekstu_ = 0;
};

void Rozmowa(Plotno& c, int takt, int k, bool ciemny)
{
    // The turn to speak changes after 60 ticks: 0 to 59 is the left sun, 60 to 119 the right one.
    const int mowi = (takt / 60) % 2;
    for (int i = 0; i <= 1; ++i) {
        const int cx = i == 0 ? 12 : 40;
        if (ciemny) {
            c.Pioro(0x20A0F0);
            c.Grubosc(1);
            // The far ends are one pixel longer because L leaves out its last point; both arms
            // then reach 10 pixels from the centre.
            c.L({{cx - 10, 16}, {cx + 11, 16}});
            c.L({{cx, 6}, {cx, 27}});
            c.Pedzel(0x60D8FF);
            c.E(cx - 7, 9, cx + 8, 24);
        } else {
            c.Pioro(0x00A5FF);
            c.Grubosc(1);
            for (int j = 0; j <= 7; ++j) {
                // The rays stand 45 degrees apart and turn 0.02 radians a tick; adding `i` sets
                // the second sun one radian ahead, so the two do not look like copies.
                const double a = j * kPi / 4 + 0.02 * takt + i;
                c.L({{cx + Zaokr(8 * std::cos(a)), 16 + Zaokr(8 * std::sin(a))},
                     {cx + Zaokr(11 * std::cos(a)), 16 + Zaokr(11 * std::sin(a))}});
            }
            c.Pedzel(0x00D7FF);
            c.E(cx - 7, 9, cx + 8, 24);
        }
        c.Pioro(kTwarz);
        c.Pedzel(kTwarz);
        c.Grubosc(1);
        c.E(cx - 4, 12, cx - 1, 15);
        c.E(cx + 1, 12, cx + 4, 15);
        if (i == mowi) {
            // The open mouth switches between two heights after 8 ticks, while the sun whose turn
            // it is not shows a still smile.
            const int m = (takt / 8) % 2 + 1;
            c.E(cx - 1, 18, cx + 2, 19 + m);
        } else {
            c.PustyPedzel();
            c.Luk(cx - 3, 16, cx + 4, 21, {cx - 3, 19}, {cx + 4, 19}, false);
            c.PelnyPedzel();
        }
    }
    c.PustyPedzel();
    c.Czcionka(6, true, k);
    for (int j = 0; j <= 2; ++j) {
        // Three digits share a 24-pixel track, 8 pixels apart, and move 2 pixels in 3 ticks. At
        // tick 30 the offsets are 20, 4 and 12.
        const int q = ((2 * takt) / 3 + 8 * j) % 24;
        // The digits run away from the speaker: leftwards from 36 when the right sun talks,
        // otherwise rightwards from 12.
        const int x = mowi == 1 ? 36 - q : 12 + q;
        const int y = 28 + 3 * (((takt / 16) + j) % 2);
        c.T(x, y, ((takt / 10) + j) % 2 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    c.Czcionka(6, false, k);
    c.PelnyPedzel();
}

void Slonce(Plotno& c, int takt, bool ozywiony, bool swieto, int stan, bool ciemny)
{
    // Radians a tick; at 0.015 a full turn takes about 419 ticks. The tests below run in rising
    // priority, so state 5 or 9 overrides the speed of a celebration.
    double v = 0.015;
    if (swieto) v = 0.06;
    if (stan == 9) v = 0.003;
    if (stan == 5) v = 0.05;
    if (ciemny) {
        c.Grubosc(1);
        for (int j = 0; j <= 5; ++j) {
            const double a = j * kPi / 3 + takt * v * 0.5;
            // The radius swings between 19 and 23, and the phase 1.7 * j keeps the six sparkles
            // from swelling together.
            double r = 2 * std::sin(0.06 * takt + 1.7 * j) + 21;
            if (ozywiony) r += 2;
            if (stan == 9) r -= 1;
            const int x = 26 + Zaokr(r * std::cos(a)), y = 26 + Zaokr(r * std::sin(a));
            int g = ((takt / 7) + j) % 3 + 2;
            if (ozywiony) g += 1;
            if (swieto) g += 1;
            // Comes after the additions so that state 9 keeps the smallest sparkle whatever the
            // other flags say.
            if (stan == 9) g = 1;
            // A sparkle is white for 5 ticks out of 35, at a different moment for each `j`.
            c.Pioro(((takt / 5) + 2 * j) % 7 == 0 ? 0xFFFFFF : 0xF0E0A0);
            c.L({{x - g, y}, {x + g + 1, y}});
            c.L({{x, y - g}, {x, y + g + 1}});
            if (g >= 3) {
                c.L({{x - 2, y - 2}, {x + 3, y + 3}});
                c.L({{x + 2, y - 2}, {x - 3, y + 3}});
            }
        }
        const double w = 0.13 * std::sin(0.035 * takt);
        double R = 1.6 * std::sin(0.07 * takt) + 22;
        if (ozywiony) R += 2;
        if (swieto) R += 1.5;
        if (stan == 9) R -= 2.5;
        // The additions can bring the radius to 27.1, past the 26 pixels from the centre to the
        // edge, so the tips are held at 25.
        R = std::min(R, 25.0);
        QPolygon gwiazda;
        for (int k = 0; k <= 9; ++k) {
            const double a = k * kPi / 5 + w - kPi / 2;
            // Ten corners alternate between the tip radius and 15, which makes a five-pointed
            // star; the -kPi / 2 above points its first tip upwards.
            const double rr = k % 2 == 0 ? R : 15;
            gwiazda << QPoint(26 + Zaokr(rr * std::cos(a)), 26 + Zaokr(rr * std::sin(a)));
        }
        c.Pedzel(0x60D8FF);
        c.Pioro(0x20A0F0);
        c.Grubosc(2);
        // The outline of a tip at the largest radius stays inside 26 px.
        c.PrzytnijDoKola(26);
        c.P(gwiazda);
        c.BezPrzyciecia();
        c.Pedzel(0xA0ECFF);
        c.Pioro(0xA0ECFF);
        c.Grubosc(1);
        c.E(13, 13, 39, 39);
    } else {
        c.Pioro(0x00A5FF);
        c.Grubosc(2);
        for (int j = 0; j <= 7; ++j) {
            const double a = j * kPi / 4 + takt * v;
            double r = 2 * std::sin(0.08 * takt + j) + 23;
            if (ozywiony) r += 3;
            if (swieto) r += 1.5;
            if (stan == 9) r -= 2;
            if (stan == 5) r += 3;
            // The rays start at radius 18, outside the disc of radius 15 drawn after them. In a
            // lively state `r` can pass 26, and the tips are then cut off by the picture's edge.
            c.L({{26 + Zaokr(18 * std::cos(a)), 26 + Zaokr(18 * std::sin(a))},
                 {26 + Zaokr(r * std::cos(a)), 26 + Zaokr(r * std::sin(a))}});
        }
        c.Pedzel(0x00D7FF);
        c.Pioro(0x00A5FF);
        c.Grubosc(2);
        c.E(11, 11, 41, 41);
    }
}

// States 2, 4, 21 and the ordinary open eyes set no pen width and take the one Slonce left: 1 in
// the dark theme, 2 in the light one. Changing the last width there changes these eyes.
void Oczy(Plotno& c, int takt, bool ozywiony, int stan, int k, bool ciemny)
{
    c.Pioro(kTwarz);
    c.Pedzel(kTwarz);
    switch (stan) {
    case 1:
        c.Grubosc(2);
        c.L({{17, 22}, {23, 22}});
        c.E(29, 18, 34, 24);
        break;
    case 2: {
        const int d = (takt / 40) % 2 == 1 ? -3 : 3;
        c.E(18 + d, 18, 23 + d, 24);
        c.E(29 + d, 18, 34 + d, 24);
        break;
    }
    case 4:
        c.E(17, 17, 24, 25);
        c.E(28, 17, 35, 25);
        c.PustyPedzel();
        c.Czcionka(9, true, k);
        c.T(38, 1, QStringLiteral("?"));
        c.Czcionka(9, false, k);
        c.Pedzel(kTwarz);
        break;
    case 5:
        c.Grubosc(2);
        c.L({{17, 24}, {20, 19}, {23, 24}});
        c.L({{29, 24}, {32, 19}, {35, 24}});
        c.PustyPedzel();
        c.Czcionka(9, true, k);
        c.T(38, 1, QStringLiteral("!"));
        c.Czcionka(9, false, k);
        c.Pedzel(kTwarz);
        break;
    case 6:
        if (ciemny) {
            c.Grubosc(2);
            c.E(18, 18, 23, 24);
            c.E(29, 18, 34, 24);
            // Takes the values 13, 12, 11 and 10, one step after 8 ticks. The tip of the triangle
            // and the white ball both use it, so they swing together.
            const int s = 13 - ((takt / 8) % 4);
            c.Pioro(0x703038);
            c.Pedzel(0x903848);
            c.Grubosc(1);
            c.P(QPolygon({QPoint(13, 15), QPoint(39, 15), QPoint(26 + s, 3)}));
            c.Pioro(0xD0D0D0);
            c.Pedzel(0xF4F4F4);
            c.RR(12, 11, 40, 16, 4);
            c.E(22 + s, 0, 29 + s, 7);
            c.Pioro(kTwarz);
            c.Pedzel(kTwarz);
        } else {
            c.Grubosc(2);
            c.RR(15, 17, 25, 25, 4);
            c.RR(27, 17, 37, 25, 4);
            c.L({{25, 19}, {27, 19}});
            c.L({{15, 18}, {12, 17}});
            c.L({{37, 18}, {40, 17}});
            c.Pioro(0xFFFFFF);
            c.Grubosc(1);
            c.L({{17, 19}, {20, 19}});
            c.L({{29, 19}, {32, 19}});
            c.Pioro(kTwarz);
        }
        break;
    case 9:
        c.Grubosc(2);
        c.L({{17, 23}, {23, 22}});
        c.L({{29, 22}, {35, 23}});
        c.PustyPedzel();
        c.Czcionka(6, false, k);
        c.T(36, 4, QStringLiteral("z"));
        c.Czcionka(8, false, k);
        c.T(40, 7, QStringLiteral("Z"));
        c.Pedzel(kTwarz);
        break;
    case 16: {
        const int d = (takt / 30) % 2 == 1 ? 2 : -2;
        c.E(18 + d, 18, 22 + d, 22);
        c.E(30 + d, 18, 34 + d, 22);
        c.Grubosc(2);
        c.L({{16, 13}, {23, 16}});
        c.L({{36, 13}, {29, 16}});
        break;
    }
    case 17: {
        // The eyes swell by 1 or 2 pixels on all four sides in turn; the white highlights below
        // use fixed places and do not move with them.
        const int d = (takt / 6) % 2 + 1;
        c.Grubosc(1);
        c.E(15 - d, 16 - d, 25 + d, 28 + d);
        c.E(27 - d, 16 - d, 37 + d, 28 + d);
        c.Pedzel(0xFFFFFF);
        c.Pioro(0xFFFFFF);
        c.E(17, 18, 21, 22);
        c.E(31, 18, 35, 22);
        c.E(20, 23, 22, 25);
        c.E(30, 23, 32, 25);
        c.Pedzel(kTwarz);
        c.Pioro(kTwarz);
        c.Grubosc(2);
        c.L({{15, 15}, {22, 13}});
        c.L({{37, 15}, {30, 13}});
        break;
    }
    case 18: {
        const int d = (takt / 45) % 2 == 1 ? 2 : -1;
        c.Grubosc(1);
        c.E(18 + d, 16, 22 + d, 20);
        c.E(30 + d, 16, 34 + d, 20);
        // The rings must be unfilled, as they are drawn after the pupils and would hide them.
        c.PustyPedzel();
        c.Grubosc(2);
        c.E(15, 14, 25, 24);
        c.E(27, 14, 37, 24);
        c.L({{25, 18}, {27, 18}});
        c.L({{15, 18}, {12, 16}});
        c.L({{37, 18}, {40, 16}});
        c.PelnyPedzel();
        break;
    }
    case 19: {
        c.Grubosc(2);
        c.L({{16, 21}, {22, 21}});
        // One offset of at most 3 pixels either way moves the eye, the ring around it, the handle
        // and the glint, so they stay together.
        const int d = Zaokr(3 * std::sin(0.06 * takt));
        c.E(30 + d, 18, 35 + d, 24);
        c.PustyPedzel();
        c.E(25 + d, 14, 40 + d, 29);
        c.Grubosc(3);
        c.L({{38 + d, 27}, {43 + d, 34}});
        c.Grubosc(1);
        c.L({{28 + d, 17}, {31 + d, 15}});
        c.Czcionka(7, false, k);
        c.T(2, 2, QStringLiteral("x=?"));
        c.Pedzel(kTwarz);
        c.Pioro(kTwarz);
        c.Grubosc(2);
        break;
    }
    case 21: {
        c.E(17, 17, 23, 23);
        c.E(29, 17, 35, 23);
        c.PustyPedzel();
        // The three question marks take turns at their larger size, 12 ticks apiece.
        const int m = (takt / 12) % 3;
        c.Czcionka(m == 0 ? 8 : 6, true, k);
        c.T(6, 2, QStringLiteral("?"));
        c.Czcionka(m == 1 ? 10 : 8, true, k);
        c.T(22, -3, QStringLiteral("?"));
        c.Czcionka(m == 2 ? 12 : 9, true, k);
        c.T(38, 0, QStringLiteral("?"));
        c.Czcionka(8, false, k);
        c.Pedzel(kTwarz);
        break;
    }
    default: {
        // Only state 0 without animation blinks, for the first 6 ticks out of 160; other states
        // that land in this branch keep their eyes open.
        const bool mruga = stan == 0 && !ozywiony && takt % 160 < 6;
        if (mruga) {
            c.Grubosc(2);
            c.L({{17, 22}, {23, 22}});
            c.L({{29, 22}, {35, 22}});
        } else if (!ozywiony) {
            c.E(18, 18, 23, 24);
            c.E(29, 18, 34, 24);
        } else {
            c.E(17, 17, 24, 25);
            c.E(28, 17, 35, 25);
        }
        break;
    }
    }
}

void Usta(Plotno& c, int takt, bool swieto, int stan)
{
    c.Pioro(kTwarz);
    c.Grubosc(2);
    c.PustyPedzel();
    switch (stan) {
    case 4:
        c.Pedzel(kTwarz);
        c.E(23, 29, 29, 35);
        break;
    case 5:
        c.Pedzel(kTwarz);
        // Both ends lie level with the centre, so the sector is the lower half of the disc, a
        // filled open mouth.
        c.Luk(18, 22, 34, 38, {18, 30}, {34, 30}, true);
        break;
    case 9: c.Luk(21, 28, 31, 35, {22, 32}, {30, 32}, false); break;
    case 16: c.L({{21, 32}, {29, 31}, {31, 33}}); break;
    case 17: {
        const int d = (takt / 4) % 2;
        c.L({{21, 34 + d}, {25, 32 + d}, {28, 34 + d}, {31, 32 + d}});
        break;
    }
    case 18: c.L({{21, 33}, {27, 32}, {30, 34}}); break;
    // The ends are given right to left, so the counter-clockwise arc passes over the top and the
    // mouth turns down.
    case 19: c.Luk(21, 30, 30, 36, {30, 33}, {21, 33}, false); break;
    case 21: c.L({{21, 33}, {27, 33}, {31, 30}}); break;
    default:
        if (swieto || stan == 3) c.Luk(16, 23, 36, 39, {17, 32}, {35, 32}, false);
        else c.Luk(18, 24, 34, 37, {19, 30}, {33, 30}, false);
        break;
    }
}

void Kolo(Plotno& c, int cx, int cy, int r, double faza, int wypelnienie, int obrys)
{
    QPolygon w;
    for (int i = 0; i <= 23; ++i) {
        const double a = i * kPi / 12 + faza;
        // Of four neighbouring points two lie on the full radius and two at 0.58 of it; 24 points
        // thus give six teeth. With r = 7 the gaps lie about 4 pixels from the centre.
        const double d = (i % 4 == 0 || i % 4 == 1) ? r : 0.58 * r;
        w << QPoint(cx + Zaokr(d * std::cos(a)), cy + Zaokr(d * std::sin(a)));
    }
    c.Pedzel(wypelnienie);
    c.Pioro(obrys);
    c.P(w);
    c.Pedzel(obrys);
    c.E(cx - 2, cy - 2, cx + 3, cy + 3);
}

// Draws the props that go with a state, over the finished face. States 13, 14 and 15 have theirs
// only in the dark theme, below the early return.
void Dodatki(Plotno& c, int takt, int stan, int k, bool ciemny)
{
    if (stan >= 10 && stan <= 12) {
        c.Grubosc(1);
        c.Pioro(ciemny ? 0xA09890 : 0x808080);
        c.Pedzel(stan == 12 ? (ciemny ? 0x403C38 : 0x707070) : (ciemny ? 0x686058 : 0xE4E4E4));
        c.E(10, 2, 21, 9);
        c.E(17, 0, 32, 9);
        c.E(27, 1, 41, 9);
        c.R(12, 6, 39, 9);
        if (stan == 10) {
            c.Pioro(0xE0A000);
            c.Grubosc(2);
            for (int j = 0; j <= 3; ++j) {
                // Four drops fall 2 pixels a tick through 16 rows, 5 rows out of step. At tick 3
                // the second one is at 9 + (6 + 5) % 16 = 20.
                const int x = 15 + 8 * j, y = 9 + ((2 * takt + 5 * j) % 16);
                c.L({{x, y}, {x - 3, y + 5}});
            }
        } else if (stan == 11) {
            c.Pioro(0xFFFFFF);
            c.Pedzel(0xFFFFFF);
            for (int j = 0; j <= 3; ++j) {
                const int x = 15 + 8 * j, y = 9 + ((7 * j + takt) % 18);
                c.E(x - 1, y - 1, x + 2, y + 2);
            }
        } else if ((takt / 6) % 2 == 0) {
            // The bolt is lit for 6 ticks and dark for the next 6.
            c.Pioro(0x00D7FF);
            c.Grubosc(2);
            c.L({{29, 9}, {24, 16}, {28, 16}, {23, 24}});
        }
        c.PustyPedzel();
    }
    if (stan == 16) {
        c.Grubosc(1);
        const int wyp = ciemny ? 0xA8B0B8 : 0xDEC4B0, obr = ciemny ? 0x505860 : 0x908070;
        Kolo(c, 41, 8, 7, 0.05 * takt, wyp, obr);
        // The smaller wheel turns the other way and faster, roughly as two meshed wheels of radius
        // 7 and 4 would.
        Kolo(c, 28, 5, 4, -0.08 * takt, wyp, obr);
        // One step lasts 3 ticks and a cycle 40 steps; the drop is drawn for the first 14 of them,
        // falling a pixel a step, and is absent for the rest.
        const int p = (takt / 3) % 40;
        if (p < 14) {
            c.Pedzel(0xF0C040);
            c.Pioro(0xF0C040);
            c.E(7, 18 + p, 11, 23 + p);
        }
        c.PustyPedzel();
        c.Grubosc(2);
    }
    if (stan == 17) {
        c.Pedzel(0x302C28);
        c.Pioro(0xA0A0A0);
        c.Grubosc(1);
        c.R(2, 2, 12, 17);
        c.Pioro(0x787068);
        c.L({{3, 7}, {11, 7}});
        c.L({{3, 12}, {11, 12}});
        const int o = (takt / 12) % 2;
        c.Pedzel(0xF4F4F4);
        c.Pioro(0x909090);
        c.R(14 + o, 3, 18 + o, 17);
        c.Pioro(0x606060);
        c.L({{16 + o, 8}, {16 + o, 11}});
        // The heart climbs from row 14 to row 6 in nine steps of 8 ticks, then stays away for five
        // steps.
        const int h = (takt / 8) % 14;
        if (h < 9) {
            const int y = 14 - h;
            c.Pedzel(0x3040F0);
            c.Pioro(0x3040F0);
            c.E(39, y - 2, 43, y + 2);
            c.E(43, y - 2, 47, y + 2);
            c.P(QPolygon({QPoint(39, y), QPoint(47, y), QPoint(43, y + 5)}));
        }
        c.PustyPedzel();
        c.Grubosc(2);
    }
    if (stan == 18) {
        c.Pedzel(0x504840);
        c.Pioro(0x202020);
        c.Grubosc(1);
        c.RR(34, 34, 50, 51, 3);
        c.Pedzel(0x80E0A0);
        c.R(36, 36, 48, 41);
        c.Pioro(0x104020);
        for (int j = 0; j <= 3; ++j) {
            // Bars of 2 to 4 pixels; as L omits its end point, `h` is exactly the number of pixels
            // drawn.
            const int x = 38 + 3 * j, h = (j + takt / 5) % 3 + 2;
            c.L({{x, 40}, {x, 40 - h}});
        }
        c.Pedzel(0xC8C0B8);
        c.Pioro(0x202020);
        for (int j = 0; j <= 5; ++j) {
            const int x = 37 + 4 * (j % 3), y = 43 + 4 * (j / 3);
            c.R(x, y, x + 3, y + 3);
        }
        c.Pedzel(k);
        c.Pioro(k);
        // One, two, then three dots are shown, the later ones further up and to the left.
        const int n = (takt / 10) % 3;
        for (int i = 0; i <= n; ++i) c.E(12 - 4 * i, 10 - 4 * i, 15 - 4 * i, 13 - 4 * i);
        c.PustyPedzel();
        c.Grubosc(2);
    }
    if (!ciemny) return;
    if (stan == 13) {
        // Runs from -10 to 62 in steps of 2, so a pass takes 37 ticks and begins outside the left
        // edge.
        const int p = (2 * takt % 74) - 10;
        const int x = p, y = p / 6 + 1;  // truncating towards zero
        c.Pioro(0xC0F0FF);
        c.Grubosc(2);
        c.L({{x, y}, {x - 7, y - 2}});
        c.Pioro(0x806048);
        c.Grubosc(1);
        c.L({{x - 7, y - 2}, {x - 16, y - 4}});
        c.Pioro(0xFFFFFF);
        c.Pedzel(0xFFFFFF);
        c.E(x - 1, y - 2, x + 3, y + 2);
        c.PustyPedzel();
    } else if (stan == 14) {
        const double a = 0.02 * takt - kPi / 2;
        // The arm length pulses between 5 and 10 pixels; the diagonals below take half of it.
        const double kk = 5 * std::fabs(std::sin(0.05 * takt)) + 5;
        const int x = 26 + Zaokr(16 * std::cos(a)), y = 26 + Zaokr(16 * std::sin(a));
        const int q = Zaokr(kk);
        c.Pioro(0xFFFFFF);
        c.Grubosc(2);
        c.L({{x - q, y}, {x + q + 1, y}});
        c.L({{x, y - q}, {x, y + q + 1}});
        c.Grubosc(1);
        const int b = Zaokr(0.5 * kk);
        c.L({{x - b, y - b}, {x + b + 1, y + b + 1}});
        c.L({{x + b, y - b}, {x - b - 1, y + b + 1}});
        c.PustyPedzel();
        c.Pioro(0xF0E0A0);
        for (int i = 0; i <= 1; ++i) {
            // The two rings grow from radius 17 to 25, a pixel in 2 ticks, and start again; at
            // tick 0 they stand at 17 and 22.
            const int r = ((takt / 2) + 5 * i) % 9 + 17;
            c.E(26 - r, 26 - r, 26 + r, 26 + r);
        }
    } else if (stan == 15) {
        // Moves leftwards from 60 to -18 in 40 ticks, so it enters and leaves beyond the picture's
        // edges.
        const int x = 60 - (2 * takt % 80), y = 20 + Zaokr(3 * std::sin(0.12 * takt));
        // Puts the middle of both wings 1 pixel below the body's centre or 5 above it, changing
        // after 3 ticks.
        const int f = (takt / 3) % 2 == 1 ? -1 : 5;
        c.Pioro(0x302828);
        c.Grubosc(2);
        c.Pedzel(0x302828);
        c.E(x - 2, y - 2, x + 3, y + 3);
        c.L({{x - 2, y}, {x - 6, y - f}, {x - 10, y + 1}});
        c.L({{x + 2, y}, {x + 6, y - f}, {x + 10, y + 1}});
        c.PustyPedzel();
    }
}

}  // namespace

// `takt` is expected to count up from zero: the remainders that time the motion turn negative for
// a negative tick, and comparisons such as `i == mowi` may then match nothing.
void RysujMaskote(QImage& obraz, int kolorTla, int takt, int ozywienie, bool swietowanie, int stan)
{
    // Replaces the image only when its size or format differs, so a caller can reuse one image
    // from frame to frame. It has to happen before the canvas opens its painter on it.
    if (obraz.size() != QSize(52, 52) || obraz.format() != QImage::Format_RGB32)
        obraz = QImage(52, 52, QImage::Format_RGB32);
    const bool ciemny = CiemnyMotyw;
    Plotno c(obraz);
    c.Wypelnij(kolorTla);
    const int k = ciemny ? 0xF0E0A0 : 0x303030;
    const bool ozywiony = ozywienie >= 1;
    if (stan == 20) {
        Rozmowa(c, takt, k, ciemny);
        return;
    }
    Slonce(c, takt, ozywiony, swietowanie, stan, ciemny);
    Oczy(c, takt, ozywiony, stan, k, ciemny);
    Usta(c, takt, swietowanie, stan);
    Dodatki(c, takt, stan, k, ciemny);
}
