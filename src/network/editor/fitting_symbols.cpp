// The symbols as data: one short program of primitives per kind (L line,
// C circle, FC filled circle, P polygon, FP filled polygon, B box, V valve body,
// A actuator, Z zigzag), read once and mapped point by point at drawing time.
#include "network/editor/fitting_symbols.h"

#include "network/editor/view.h"
#include "network/engine/model.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace network {

namespace {

// The symbol of each kind, in the order its primitives are drawn.
constexpr std::array<const char*, LiczbaRodzajowArm> kSymbole = {
    "C 8 0 0; FP -4 -4 6 0 -4 4",                                   // 0 pump
    "V",                                                            // 1
    "V; C 3.2 0 0",                                                 // 2
    "V; L 7 6 7 -6",                                                // 3
    "V; FC 3.2 0 0",                                                // 4
    "V; P 0 0 -4 10 4 10; A",                                       // 5
    "V; A",                                                         // 6
    "P -7 -6 0 0 -7 6; L 0 -8 0 0; L 3 -8 -3 -8; L 3 -11 -3 -11; L 0 -11 0 -8",   // 7
    "B 7 6; L 7 -6 -7 6; L 7 0 -2 6",                               // 8
    "B 6 8; L 6 -3 -6 -3",                                          // 9
    "B 8 6; L 8 6 -8 -6; L 8 -6 -8 6",                              // 10
    "C 7 0 0; L 7 0 -7 0",                                          // 11
    "C 7 0 0; L 7 0 -7 0; L 0 7 0 -7",                              // 12
    "L 0 -8 0 0; C 4 0 -11; L 3 -15 -3 -15",                        // 13 vent
    "L -5 0 -9 0; Z 4 6 5; L 9 0 5 0",                              // 14
    "B 10 4; L -5 9 -5 4; L 0 9 0 4; L 5 9 5 4",                    // 15
    "B 5 9; L 0 9 0 -9",                                            // 16
    "C 6 0 -4; L 6 -4 -6 -4; L 0 8 0 2",                            // 17
    "C 8 0 0; FP -5 -5 5 -1 -5 3; FP 5 5 -5 1 5 -3",                // 18 fan
    "B 5 7; L 4 -6 -4 6",                                           // 19
    "B 7 7; L -3 7 -3 -7; L 1 7 1 -7; L 5 7 5 -7",                  // 20
    "B 8 7; Z 3 4 6; L 0 -4 0 -7; L 2 -5.5 -2 -5.5",                // 21
    "B 8 7; Z 3 4 6; L 2 -5.5 -2 -5.5",                             // 22
    "B 9 7; L 9 -3 -9 -3; L 9 3 -9 3",                              // 23
    "L 0 0 -8 0; P 0 -7 8 -9 8 9 0 7",                              // 24
    "B 4 8; L 4 -4 -4 -4; L 4 0 -4 0; L 4 4 -4 4",                  // 25
    "B 6 7; L 4 -6 -4 6; L 6 0 -6 0",                               // 26
    "B 8 7; L 4 -6 -4 6; L 0 -11 0 -7; P -4 -11 4 -11 4 -15 -4 -15",   // 27
    "B 4 8; L 4 -8 -4 -5; L 4 -3 -4 0; L 4 2 -4 5; FP 6 -3 11 0 6 3",   // 28
    "B 4 8; L 4 -8 -4 -5; L 4 -3 -4 0; L 4 2 -4 5; FP 11 -3 6 0 11 3",  // 29
    "C 8 0 0; L 6 6 -6 -6",                                         // 30
    "B 7 7; FC 1.6 -3 2; FC 1.6 1 -1; FC 1.6 4 3",                  // 31
    "C 8 0 0; P -5 -5 5 -2 5 2 -5 5",                               // 32 compressor
    "L -6 0 -9 0; Z 5 5 6; L 9 0 6 0",                              // 33
    "L 0 0 8 0; P 0 -7 -8 -9 -8 9 0 7",                             // 34
    "B 5 7; L 4 -2 -4 6; L 4 7 4 -7",                               // 35
    "L 0 0 0 -8; FC 2.5 0 1; L 6 5 -6 5",                           // 36 heads
    "L 0 0 0 8; FC 2.5 0 -1; L 6 -5 -6 -5",                         // 37
    "L 0 0 -8 0; FC 2.5 1 0; L 5 6 5 -6",                           // 38
    "L 0 -3 0 -8; C 4 0 0; L 6 4 -6 4",                             // 39
    "V; C 4 0 -11; L 0 -7 0 0",                                     // 40
    "V; C 4 0 -11; L 0 -7 0 0; L 4 6 -4 6",                         // 41
    "V; C 4 0 -11; L 0 -7 0 0; L 5 8 -5 8",                         // 42
    "C 8 0 0; FP -4 -4 6 0 -4 4; C 3 0 -12",                        // 43
    "C 8 0 0; FP -4 -4 6 0 -4 4",                                   // 44
    "V; L 0 -11 0 0; L 5 -11 -5 -11",                               // 45
    "C 6 0 0; L 4 0 -4 0; FP 4 -3 7 0 4 3; L 0 -11 0 -6",           // 46
    "V; L 0 9 0 0; P -3 9 3 9 0 13",                                // 47
    "B 4 7; L 10 -4 4 -4; L 10 4 4 4; C 2 11 -4; C 2 11 4",         // 48
    "B 6 9; L 6 -3 -6 -3",                                          // 49
    "B 8 7; Z 3 4 6; L 2 -5.5 -2 -5.5",                             // 50
    "B 6 9; C 3 0 0",                                               // 51
    "B 7 8; Z 3 4 5; FC 1.5 0 -6",                                  // 52
    "B 7 8; L -3 8 -3 -8; L 3 8 3 -8",                              // 53
    "B 6 8; L 6 -8 -6 8",                                           // 54
    "B 6 8; L 6 -8 -6 8; L 6 -2 -2 8",                              // 55
    "B 6 8; L 6 -8 -6 8; FC 2.5 0 0",                               // 56
    "B 6 8; L 6 2 -6 2; L 0 11 0 2; P -3 11 3 11 0 15",             // 57
    "C 5 0 0; L 0 11 0 5; FP -3 11 3 11 0 15",                      // 58
    "B 5 8; FC 2 0 3; L 5 -2 -5 -2",                                // 59
    "B 11 8; L -4 8 -4 -8; L 4 8 4 -8; FC 2 8 0",                   // 60
    "P -8 -5 -1 -5 -1 5 -8 5; P 1 -5 8 -5 8 5 1 5",                 // 61
    "L 0 0 0 -8; V",                                                // 62
    "V; L 0 -10 0 0; L 6 -10 -6 -10",                               // 63
    "B 6 8; L 6 -8 -6 8; L 6 0 -6 0",                               // 64
    "V; P -6 -7 6 -7 0 -14",                                        // 65
    "V; P -5 -8 5 -8 5 -14 -5 -14; L 0 -8 0 0",                     // 66
    "P -7 -6 0 0 -7 6; L 0 -8 0 0; P -4 -8 4 -8 0 -14",             // 67
    "C 7 0 0; L 7 0 -7 0; L 4 -4 0 0",                              // 68
    "V; P -5 -8 5 -8 5 -14 -5 -14; L 0 -8 0 0; L 5 -11 -5 -11",     // 69
    "V; P -5 -8 5 -8 5 -14 -5 -14; L 0 -8 0 0",                     // 70
    "C 5 0 -9; L 0 0 0 -4; L 3 -9 -3 -9",                           // 71
    "L -6 0 -9 0; Z 5 5 6; L 9 0 6 0",                              // 72
    "B 11 8; L 0 8 0 -8; P -8 -4 -2 -4 -5 -8; C 3 5 0",             // 73
    "B 6 6; FC 3.5 0 0; L 0 11 0 6; P -3 11 3 11 0 15",             // 74
    "B 6 8; L 6 2 -6 2; L 0 11 0 2; P -3 11 3 11 0 15",             // 75
    "V; P -6 -7 6 -7 0 -14",                                        // 76
    "B 11 8; L 0 8 0 -8; P -8 -4 -2 -4 -5 -8; C 3 5 0",             // 77
    "B 6 9; C 3 0 0",                                               // 78
    "C 8 0 0; FP -4 -4 6 0 -4 4",                                   // 79
    "B 5 6; C 4 0 0; L 3 3 -3 -3",                                  // 80
    "V; P -6 -7 6 -7 0 -14",                                        // 81
    "L 0 -8 0 0; C 5 0 -12; L 3 -15 0 -12",                         // 82
    "C 7 0 0; L 7 0 -7 0; L 4 -4 0 0",                              // 83
    "L 0 -8 0 0; C 5 0 -12; L 0 -8 0 -16",                          // 84
    "V; L 0 -9 0 0; L 4 -9 -4 -9",                                  // 85
    "L 0 -12 0 -4; P -5 -12 5 -12 5 -16 -5 -16; V",                 // 86
    "L 0 -6 0 8; P -5 -6 5 -6 5 -13 -5 -13; L -5 -9 -9 -9; L 9 -9 5 -9; L 6 8 -6 8",   // 87
    "L 0 -2 0 6; C 5 0 -5; L 7 -10 -7 -10",                         // 88
    "C 9 0 0; C 4 0 0; L 4 0 -4 0",                                 // 89
    "C 9 0 0; L 9 0 -9 0",                                          // 90
    "C 9 0 0; L 9 -3 -9 -3; L 0 9 0 -3",                            // 91
    "B 7 5; L -4 5 -4 -5; L 0 5 0 -5; L 4 5 4 -5",                  // 92
    "L 9 0 -9 0; P -4 -3 4 -3 4 3 -4 3; L 0 -10 0 -3; V",           // 93
    "L 9 0 -9 0; P -4 -3 4 -3 4 3 -4 3; L 0 -10 0 -3",              // 94
    "L 0 -8 0 8; L 6 -8 0 -8; P 6 -8 9 -6 6 -4; L 5 8 -5 8",        // 95
    "L -6 0 -10 0; Z 3 7 6; L 10 0 6 0",                            // 96
    "L 10 -6 -10 -6; L 10 6 -10 6; L 10 -2 -10 -2; L 10 2 -10 2",   // 97
    "L 0 0 -8 0; P 0 -5 6 -5 6 5 0 5; C 3 9 0",                     // 98
    "B 10 8; P -7 -3 -1 -3 -4 -8; C 3 5 0; L 5 3 5 -3",             // 99
    "L 0 -8 0 4; C 3 0 -11; L 4 -14 -4 -14",                        // 100
    "V; L 0 -9 0 0; L 4 -9 -4 -9; FC 2 0 -12",                      // 101
    "L 0 -8 0 8; P -4 -8 4 -8 4 -14 -4 -14",                        // 102
    "C 9 0 0; B 9 7",                                               // 103
    "L 10 -6 -10 -6; L 10 6 -10 6; L 10 -2 -10 -2; L 10 2 -10 2; L -2 8 -2 -8; L 2 8 2 -8",   // 104
    "B 10 8; L 10 -2 -10 -2; L -3 8 -3 -8; L 4 8 4 -8",             // 105
    "B 10 8; L 10 -2 -10 -2; P -6 8 6 8 3 3 -3 3",                  // 106
    "B 11 8; L 11 -2 -11 -2; L 8 3 -8 3",                           // 107
    "C 9 0 0; FP -4 -4 6 0 -4 4",                                   // 108
    "L 0 -7 0 0; C 5 0 -11; P -3 -15 3 -15 0 -19; V",               // 109
    "V; L 0 9 0 0; FP -3 9 3 9 0 14",                               // 110
    "B 10 5; L -6 5 -6 -5; L -2 5 -2 -5; L 2 5 2 -5; L 6 5 6 -5",   // 111
    "B 8 8; P -4 5 0 -5 4 5; FP -1.5 5 0 1 1.5 5",                  // 112
    "B 13 7; L -9 7 -9 -7; L -6 7 -6 -7; C 4.5 4 0; L 4 4.5 4 -4.5; L 8.5 0 -0.5 0",   // 113
    "L 12 0 -12 0; L -12 3 -12 -3; L 12 3 12 -3; FP 2 -4 9 0 2 4; C 3 -6 0",   // 114
    "B 8 8; C 3.5 0 1; FC 1.2 0 1; L 0 -12 0 -8; P -3 -12 3 -12 0 -15",        // 115
    "B 8 7; P -3 4 0 -4 3 4; FP -1 4 0 0 1 4; L -12 0 -8 0",        // 116
    "L 0 -8 0 0; L 6 -8 -5 -8; L 6 -4 6 -8; L -3 -12 -3 -8; L 0 -12 -6 -12; FP 4 -3 8 -3 6 1",   // 117
    "P -8 -3 2 -3 6 -1 6 1 2 3 -8 3; L 13 -5 6 0; L 13 0 6 0; L 13 5 6 0",   // 118
};

// One primitive of a symbol: the letter that selects the drawing call and the numbers that follow
// it. A row of kSymbole becomes a TProgram, a list of these steps in drawing order. Czytaj builds
// it from the text, Programy keeps all the rows, and RysujSymbolArm walks through the steps and
// hands the numbers to TRamkaSymbolu, which turns local units into canvas pixels.
struct TKrok {
    QString Op;
    // The meaning depends on Op. L holds u1 v1 u2 v2, C and FC hold radius then centre u v, P and
    // FP hold u v pairs, B holds the half length along u and the half width across it, and Z holds
    // tooth count, tooth height and half length. V and A take no numbers, so the list stays empty
    // for them.
    QVector<double> L;
};
using TProgram = QVector<TKrok>;

// Splits one row at the semicolons, then each piece at the spaces. "V; C 3.2 0 0" gives two steps:
// V with no numbers, and C with 3.2, 0, 0. The numbers are not checked here; RysujSymbolArm tests
// their count before it uses them.
TProgram Czytaj(const char* tekst)
{
    TProgram p;
    // Empty pieces are skipped, so a trailing semicolon adds no step, and the space after a
    // semicolon does not become an empty first word below.
    for (const QString& czesc : QString::fromLatin1(tekst).split(QChar(';'), Qt::SkipEmptyParts)) {
        const QStringList slowa = czesc.split(QChar(' '), Qt::SkipEmptyParts);
        if (slowa.isEmpty()) continue;
        TKrok k;
        k.Op = slowa[0];
        for (int i = 1; i < slowa.size(); ++i) k.L.append(slowa[i].toDouble());
        p.append(k);
    }
    return p;
}

// The parsed table, indexed by kind. The position of a row in kSymbole is its kind, so a row
// inserted or removed in the middle shifts the symbols of all later kinds. A table with fewer rows
// than LiczbaRodzajowArm still compiles; the kinds at its end would then have empty programs and
// draw nothing.
const QVector<TProgram>& Programy()
{
    // Filled on the first call and kept until the program ends, so the texts are parsed once and
    // not at each drawing. Callers get a const reference to this one copy.
    static const QVector<TProgram> programy = [] {
        QVector<TProgram> v;
        for (const char* t : kSymbole) v.append(Czytaj(t));
        return v;
    }();
    return programy;
}

// Local frame of one symbol: every primitive passes its points through P, so position, turn and
// scale are applied in a single place. It keeps a reference to the canvas and must not outlive it;
// RysujSymbolArm makes one for the length of a call. The pen is set by the caller, while the
// filled primitives set the brush themselves and clear it again.
class TRamkaSymbolu {
public:
    TRamkaSymbolu(TPlotnoRV& c, int X, int Y, double dx, double dy, const QColor& kolor, double s)
        : c_(c), X_(X), Y_(Y), dx_(dx), dy_(dy), kolor_(kolor), s_(s)
    {
    }
    // Turns and scales a local point, then adds the centre. With direction (1, 0), scale 1 and
    // centre (100, 50), the point u = 7, v = -6 lands at (107, 56); with direction (0, 1) it lands
    // at (94, 57). The length of (dx, dy) also multiplies the result, which is why a unit vector
    // is needed.
    QPoint P(double u, double v) const
    {
        // The offset is rounded before the whole-pixel centre is added, so a symbol keeps the same
        // pixel shape wherever it stands on the canvas.
        return QPoint(X_ + ZaokraglijRV(s_ * (u * dx_ + v * dy_)), Y_ + ZaokraglijRV(s_ * (u * dy_ - v * dx_)));
    }
    void Linia(double u1, double v1, double u2, double v2)
    {
        const QPoint a = P(u1, v1), b = P(u2, v2);
        c_.Linia(a.x(), a.y(), b.x(), b.y());
    }
    // A circle does not change when turned, so only its centre goes through P and the radius is
    // just scaled. Radius and centre are rounded separately, which keeps the box of the ellipse
    // square and symmetric about the centre: r = 3.2 at scale 1 gives R = 3, a box 6 px wide.
    void Okrag(double r, double u, double v, bool pelny)
    {
        const QPoint o = P(u, v);
        const int R = ZaokraglijRV(r * s_);
        if (pelny) c_.Pedzel(kolor_);
        c_.Elipsa(o.x() - R, o.y() - R, o.x() + R, o.y() + R);
        // Clears the fill again, because the outline primitives that may follow in the same
        // program draw with whatever brush is set.
        if (pelny) c_.Pedzel(QColor());
    }
    // Reads u v pairs from index `od` on and draws them as one polygon, filled with the symbol's
    // colour when `pelny` is set. The loop stops when no full pair is left, so an odd number at
    // the end is ignored.
    void Wielokat(const QVector<double>& l, int od, bool pelny)
    {
        QVector<QPoint> pk;
        for (int i = od; i + 1 < l.size(); i += 2) pk.append(P(l[i], l[i + 1]));
        if (pelny) c_.Pedzel(kolor_);
        c_.Wielokat(pk);
        if (pelny) c_.Pedzel(QColor());
    }
    // The arguments are half sizes about the centre: "B 7 6" is a box 14 units long in the given
    // direction and 12 units across it.
    void Skrzynka(double a, double b) { Wielokat({-a, -b, a, -b, a, b, -a, b}, 0, false); }
    // Two triangles that touch with their tips at the centre, 14 units long and 12 wide in total.
    // Steps after V in a row are drawn on top of them.
    void Korpus()
    {
        Wielokat({-7, -6, 0, 0, -7, 6}, 0, false);
        Wielokat({7, -6, 0, 0, 7, 6}, 0, false);
    }
    // A stem from the centre to v = -9 and a box 8 units wide from there to v = -13, so it stays
    // outside the valve body, which reaches only to v = -6.
    void Naped()
    {
        Linia(0, -9, 0, 0);
        Wielokat({-4, -9, 4, -9, 4, -13, -4, -13}, 0, false);
    }
    // Draws n teeth along the axis from u = -h to u = h, alternately to -a and +a, each starting
    // and ending at v = 0. For "Z 4 6 5" a tooth is 2.5 long: the first peaks at (-3.75, -6) and
    // ends at (-2.5, 0), the second peaks at (-1.25, 6) and ends at (0, 0). The last one ends at u
    // = 5, where the connecting line of that row begins.
    void Zygzak(int n, double a, double h)
    {
        // Keeps the division by n below from running with zero.
        if (n <= 0) return;
        double u0 = -h, v0 = 0;
        const double krok = 2 * h / n;
        for (int k = 0; k < n; ++k) {
            const double us = -h + (k + 0.5) * krok, vs = k % 2 == 0 ? -a : a;
            const double ue = -h + (k + 1) * krok;
            Linia(u0, v0, us, vs);
            Linia(us, vs, ue, 0);
            u0 = ue;
            v0 = 0;
        }
    }

private:
    TPlotnoRV& c_;
    int X_, Y_;
    double dx_, dy_;
    QColor kolor_;
    // Pixels per local unit; it scales offsets and radii alike.
    double s_;
};

}  // namespace

void RysujSymbolArm(TPlotnoRV& c, int X, int Y, double dx, double dy, int rodzaj, const QColor& kolor, double s)
{
    // The line grows with the scale but never falls below one pixel: scale 1.5 gives 3 px, while
    // scale 0.2 rounds to 0 and is raised to 1.
    c.Pioro(kolor, std::max(1, ZaokraglijRV(2 * s)));
    // The outline primitives do not touch the brush, so a fill left by earlier drawing would show
    // inside them without this.
    c.Pedzel(QColor());
    TRamkaSymbolu r(c, X, Y, dx, dy, kolor, s);
    // The range test must come before Programy() is indexed; an unknown kind gets a box of 14 by
    // 12 units instead.
    if (rodzaj < 0 || rodzaj >= LiczbaRodzajowArm) {
        r.Skrzynka(7, 6);
    } else {
        // Each step runs only when it has at least the numbers its primitive reads, and extra
        // numbers are ignored. Polygons need no such test because Wielokat takes just the full
        // pairs it finds. A letter not listed here draws nothing, so a new primitive needs a
        // branch here as well as its method in TRamkaSymbolu.
        for (const TKrok& k : Programy()[rodzaj]) {
            const QVector<double>& l = k.L;
            if (k.Op == u"L" && l.size() >= 4) r.Linia(l[0], l[1], l[2], l[3]);
            else if ((k.Op == u"C" || k.Op == u"FC") && l.size() >= 3) r.Okrag(l[0], l[1], l[2], k.Op == u"FC");
            else if (k.Op == u"P" || k.Op == u"FP") r.Wielokat(l, 0, k.Op == u"FP");
            else if (k.Op == u"B" && l.size() >= 2) r.Skrzynka(l[0], l[1]);
            else if (k.Op == u"V") r.Korpus();
            else if (k.Op == u"A") r.Naped();
            else if (k.Op == u"Z" && l.size() >= 3) r.Zygzak(int(l[0]), l[1], l[2]);
        }
    }
    c.Pioro(kolor, 1);
    c.Pedzel(QColor());
}

}  // namespace network
