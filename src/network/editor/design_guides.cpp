/*
 * Builds a self-contained HTML design guide for one kind of installation, in Polish or English,
 * and writes it to disk. ZapiszPoradnik takes the file name from SciezkaPoradnika and the page
 * from BudujPoradnikHTML, which joins a picture, a velocity chart, the design rules and the
 * balancing advice. Pictures are SVG strings put together from small shape helpers, and the words
 * come from constant tables indexed by kind. There is no shared mutable state; what ties the parts
 * together is the class names, written by the helpers and styled in StylPoradnika. Texts go into
 * the page as ready markup, without escaping.
 */
#include "network/editor/design_guides.h"

#include "network/engine/installation_kinds.h"
#include "platform/numtext.h"
#include "platform/save_file.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace network {

namespace {

// Brings a kind number into the index range of the tables below, so an out-of-range number picks
// the nearest kind instead of reading past an array. With the nine kinds listed here, -3 becomes 0
// and 12 becomes 8. Each table access by kind in this code goes through it.
int Rodzaj(int r) { return std::clamp(r, 0, LiczbaRodzajowInstalacji - 1); }

// One word per kind, in the order of the kind numbers. The words become part of a file name in
// SciezkaPoradnika and are read as Latin-1 there, so keep them plain ASCII without Polish letters.
// Changing a word changes the name under which that guide is saved.
const char* const kSlowaPlikow[LiczbaRodzajowInstalacji] = {"woda",       "glikol", "para",      "sprezone", "proznia",
                                                            "wentylacja", "gaz",    "tryskacze", "scieki"};

// Decodes a literal that may hold Polish letters, dashes or signs such as ≈. Those take several
// bytes in UTF-8, and reading them with fromLatin1, as the helpers do for colours and attributes,
// would turn each byte into a character of its own.
QString U(const char* tekst) { return QString::fromUtf8(tekst); }

// ---- SVG ------------------------------------------------------------------

QString Svg(int h, const QString& tresc)
{
    // The single arg(h) fills both places marked %1, the viewBox and the background. The content
    // is appended only after that, so a percent sign in a drawn text is not taken for a place
    // marker. The background comes first because SVG paints in document order and a later
    // rectangle would cover the drawing. All coordinates in the pictures are in this 640 by h
    // system; the page style stretches it to the width of the column.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 %1\" class=\"ilu\">"
                          "<rect x=\"0\" y=\"0\" width=\"640\" height=\"%1\" fill=\"#fbfcfd\"/>")
               .arg(h) +
           tresc + QStringLiteral("</svg>");
}

// Places a text with its left end at x and its baseline, not its top, at y. The class selects font
// and colour in StylPoradnika; the element carries neither itself. The text goes in as markup, so
// a literal < or & has to be passed as an entity. The extra attributes in dodatek follow the
// closing quote directly and must begin with a space.
QString T(double x, double y, const char* klasa, const QString& tekst, const char* dodatek = "")
{
    // The coordinates go in first, one by one, and the three strings in a single call. That call
    // replaces its markers in one pass, so a label such as "50–70% – dobrze" is not searched again
    // for markers. Without %L the numbers use a decimal point whatever the locale, as SVG
    // requires.
    return QStringLiteral("<text x=\"%1\" y=\"%2\" class=\"%3\"%4>%5</text>")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(klasa), QString::fromLatin1(dodatek), tekst);
}
// Lets the drawings pass literals directly. The text is decoded with U and handed to the QString
// version above, which the argument type selects, so the call does not come back here.
QString T(double x, double y, const char* klasa, const char* tekst, const char* dodatek = "")
{
    return T(x, y, klasa, U(tekst), dodatek);
}

// Each arg call fills the lowest marker still left, so the calls must stay in the order of the
// numbers in the template. As in T, the extra attributes need their own leading space, which
// kPrzerywana has.
QString Linia(double x1, double y1, double x2, double y2, const char* kolor, double grubosc, const char* dodatek = "")
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"%7/>")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(QString::fromLatin1(kolor))
        .arg(grubosc)
        .arg(QString::fromLatin1(dodatek));
}

// The corner (x, y) is the top left one. The stroke is centred on the edge, so half of its width
// lies outside the given size; the gas picture insets its bands for that reason. Tinted zones pass
// "none" with width 0 and an opacity in dodatek, which leaves a fill without a border.
QString Prost(double x, double y, double w, double h, const char* wypelnienie, const char* obrys, double grubosc = 1,
              const char* dodatek = "")
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" "
                          "stroke-width=\"%7\"%8/>")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(QString::fromLatin1(wypelnienie), QString::fromLatin1(obrys))
        .arg(grubosc)
        .arg(QString::fromLatin1(dodatek));
}

// The stroke is centred on radius r, so with width 2 the drawn circle reaches r + 1. Przekroj
// passes "none" and 0 to get a plain disc.
QString Kolo(double x, double y, double r, const char* wypelnienie, const char* obrys, double grubosc = 2)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>")
        .arg(x)
        .arg(y)
        .arg(r)
        .arg(QString::fromLatin1(wypelnienie), QString::fromLatin1(obrys))
        .arg(grubosc);
}

// Takes the path data as Latin-1 and copies it into the returned string, so the pointer d has to
// stay valid only during the call. IlustracjaTryskaczy relies on that when it passes a buffer
// built on the spot.
QString Sciezka(const char* d, const char* wypelnienie, const char* obrys, double grubosc, const char* dodatek = "")
{
    return QStringLiteral("<path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"%5/>")
        .arg(QString::fromLatin1(d), QString::fromLatin1(wypelnienie), QString::fromLatin1(obrys))
        .arg(grubosc)
        .arg(QString::fromLatin1(dodatek));
}

// An arrow head at (x, y) pointing in direction (dx, dy) (a unit vector).
QString Grot(double x, double y, double dx, double dy, const char* kolor)
{
    // (px, py) is the direction turned by 90 degrees. The tip is the given point and the two base
    // corners lie 10 units behind it, 5 to each side. For Grot(600, 60, 1, 0, ...) the normal is
    // (0, 1) and the corners are 600,60, then 590,65 and 590,55. A vector longer than 1 would
    // enlarge the head in proportion.
    const double px = -dy, py = dx;
    return QStringLiteral("<polygon points=\"%1,%2 %3,%4 %5,%6\" fill=\"%7\"/>")
        .arg(x)
        .arg(y)
        .arg(x - 10 * dx + 5 * px)
        .arg(y - 10 * dy + 5 * py)
        .arg(x - 10 * dx - 5 * px)
        .arg(y - 10 * dy - 5 * py)
        .arg(QString::fromLatin1(kolor));
}

// A disc of radius 16 around (x, y) with a diagonal arrow; the direction (0.707, -0.707) points up
// and to the right because y grows downwards in SVG. The disc is filled, so a pump added after its
// pipe hides the pipe under it. The dark blue is written out since kGranat is declared only below;
// a change of that colour has to be made here as well.
QString Pompa(double x, double y)
{
    return Kolo(x, y, 16, "#dbe7f0", "#0a3d62") + Linia(x - 8, y + 8, x + 10, y - 10, "#0a3d62", 2) +
           Grot(x + 12, y - 12, 0.707, -0.707, "#0a3d62");
}

// The shared colours of the drawings. This blue, the red and the green also stand as literals in
// StylPoradnika, where they colour the hd, zle and ok texts. Change both places together, or
// labels and the shapes they describe will no longer match.
const char* kGranat = "#0a3d62";
const char* kCzerwony = "#c0392b";
const char* kZielony = "#1e8449";
const char* kUrzadzenie = "#dbe7f0";
const char* kCiecz = "#aed6f1";
// An extra attribute for the dodatek argument of the shape helpers. The leading space separates it
// from the attribute before it.
const char* kPrzerywana = " stroke-dasharray=\"6 4\"";

// Puts the closed loop on the left and the open system on the right, so that the reader sees why
// the water column loads the pump only in the open one. Coordinates are fixed, and the order of
// the appended parts decides what covers what.
QString IlustracjaObiegu()
{
    QString s = T(20, 26, "hd", "obieg zamknięty") + T(340, 26, "hd", "układ otwarty");
    // Closed loop: pump and boiler on a rectangle.
    s += Prost(50, 60, 220, 120, "none", kGranat, 6);
    // The loop spans x 50 to 270 and y 60 to 180, so (50, 120) is the middle of its left side. The
    // boiler box, 230 to 310 by 95 to 145, is centred in the same way on the right side at (270,
    // 120). Both follow the loop so that their fills cover the pipe.
    s += Pompa(50, 120);
    s += Prost(230, 95, 80, 50, kUrzadzenie, kGranat, 2);
    s += T(248, 125, "lb", "kocioł");
    s += T(30, 220, "ok", "słup wody wraca – pompa go NIE dźwiga");
    // Open system: a riser from the pump up and across to an outlet.
    s += Linia(370, 190, 370, 60, kGranat, 6) + Linia(370, 60, 560, 60, kGranat, 6);
    s += Pompa(370, 190);
    // The base of the arrow head is at x = 590 and the shaft runs to 592. The overlap of 2 units
    // keeps a gap from showing between them; the arrow in the vacuum picture is built the same
    // way.
    s += Grot(600, 60, 1, 0, kGranat) + Linia(560, 60, 592, 60, kGranat, 3);
    s += Linia(580, 70, 580, 190, "#b0bcc6", 2, kPrzerywana);
    s += T(470, 130, "zle", "pompa dźwiga cały słup H");
    s += T(340, 236, "sm", "tu „układ otwarty” MUSI być włączony");
    return Svg(250, s);
}

// Draws a steam pipe falling to the right with a correct branch from the top, a drain pocket at
// the low end and a wrong branch from the bottom. The wall drops 40 units over 520, far more than
// the 1–2‰ of the label, because a true slope would not be visible. The branch foot at (150, 98)
// lies on the upper wall: 90 + 110 · 40 / 520 ≈ 98.5.
QString IlustracjaPary()
{
    QString s = Sciezka("M40,90 L560,130 L560,150 L40,110 Z", kCiecz, kGranat, 2);
    // (0.997, 0.077) is the unit vector along the pipe: (520, 40) divided by its length of about
    // 521.5. If the slope of the outline is changed, this direction has to be worked out again.
    // The head is placed by hand, apart from the shaft.
    s += Grot(330, 115, 0.997, 0.077, kGranat) + Linia(200, 103, 322, 113, kGranat, 2);
    s += T(210, 96, "lb", "para");
    // A branch from the top.
    s += Linia(150, 98, 150, 40, kZielony, 5) + Linia(150, 40, 230, 40, kZielony, 5);
    s += T(160, 32, "ok", "odgałęzienie z GÓRY");
    // The drain pocket with its trap at the low end.
    s += Prost(540, 150, 20, 50, kUrzadzenie, kGranat, 2) + Kolo(550, 214, 12, "#fff", kGranat, 2);
    s += Linia(542, 206, 558, 222, kGranat, 2);
    s += T(440, 244, "lb", "kieszeń + odwadniacz");
    // A dashed level line and the slope.
    s += Linia(40, 90, 560, 90, "#b0bcc6", 1.5, kPrzerywana);
    s += T(300, 82, "sm", "spadek 1–2‰ zgodnie z przepływem");
    // A wrong branch from the bottom.
    s += Linia(380, 140, 380, 200, kCzerwony, 5);
    s += T(250, 222, "zle", "z dołu popłynie kondensat");
    return Svg(250, s);
}

// Compares three consumers on a dead-end main with three on a ring. The last consumer, i == 2, is
// red on the left and green on the right, which carries the message of the picture. The factor of
// 4 in the label follows from the loss growing with about the square of the flow: half the flow
// from each side gives about a quarter of the loss.
QString IlustracjaSprezonego()
{
    QString s = T(20, 26, "hd", "promieniowa") + T(340, 26, "hd", "pierścieniowa");
    s += Linia(30, 70, 290, 70, kGranat, 5);
    for (int i = 0; i < 3; ++i) {
        // The consumers stand at x = 90, 180 and 270, and the boxes are 30 wide, so x - 15 centres
        // each one under its branch. The second loop does the same at 400, 480 and 560, starting
        // from the lower side of the ring at y = 120.
        const double x = 90 + i * 90;
        s += Linia(x, 70, x, 150, kGranat, 3);
        s += Prost(x - 15, 150, 30, 24, i == 2 ? "#f5b7b1" : kUrzadzenie, i == 2 ? kCzerwony : kGranat, 2);
    }
    s += T(30, 210, "zle", "ostatni odbiornik – cała strata");
    s += Prost(350, 60, 260, 60, "none", kGranat, 5);
    for (int i = 0; i < 3; ++i) {
        const double x = 400 + i * 80;
        s += Linia(x, 120, x, 160, kGranat, 3);
        s += Prost(x - 15, 160, 30, 24, i == 2 ? "#a9dfbf" : kUrzadzenie, i == 2 ? kZielony : kGranat, 2);
    }
    s += T(340, 222, "ok", "zasilanie z dwóch stron – strata ok. 4× mniejsza");
    return Svg(250, s);
}

// Five discs show one mass of gas taking more room as the pressure falls from 1000 to 200 mbar
// towards the pump. The radii grow in equal steps, 16 to 64, as a picture of the trend and not as
// a scale of the volume.
QString IlustracjaProzni()
{
    QString s = T(20, 26, "hd", "ta sama masa gazu przy spadającym ciśnieniu");
    for (int i = 0; i <= 4; ++i) {
        // The spacing of 118 just holds the two largest discs apart, as their radii 52 and 64 add
        // up to 116. The last one ends at 562 + 64 = 626, inside the width of 640. A larger step
        // in the radius needs a larger spacing, and then the row no longer fits.
        s += Kolo(90 + 118 * i, 120, 16 + 12 * i, kCiecz, kGranat, 2);
        s += T(68 + 118 * i, 188, "sm", QString::number(1000 - 200 * i) + QStringLiteral(" mbar"));
    }
    s += Linia(60, 210, 580, 210, kGranat, 2) + Grot(600, 210, 1, 0, kGranat) + Linia(580, 210, 592, 210, kGranat, 2);
    s += T(150, 204, "lb", "kierunek do pompy – średnice muszą rosnąć");
    return Svg(230, s);
}

// Draws a velocity axis from 0 to 10 m/s with a bar for each section of a duct system. The
// positions are worked out by hand from one scale of 54 units per m/s starting at x = 60, so a
// change of the scale affects the zone, the ticks and the bars alike.
QString IlustracjaWentylacji()
{
    QString s = T(20, 26, "hd", "prędkość w kanale [m/s]");
    // The noise zone starts at 384 = 60 + 54 · 6, the place of 6 m/s, and runs to the right edge,
    // 384 + 256 = 640. It is added before the axis and the bars so that its tint lies beneath
    // them.
    s += Prost(384, 40, 256, 150, kCzerwony, "none", 0, " opacity=\"0.07\"");
    s += T(440, 56, "zle", "powyżej 6 m/s – hałas");
    s += Linia(60, 180, 600, 180, kGranat, 2);
    for (int i = 0; i <= 10; ++i) {
        // One tick per whole m/s, from x = 60 to 600. The number is moved 4 units to the left so
        // that a single digit stands about centred under its tick.
        const double x = 60 + 54 * i;
        s += Linia(x, 176, x, 184, kGranat, 1.5) + T(x - 4, 198, "sm", QString::number(i));
    }
    // Bars at x(v) = 60 + 54 v.
    s += Prost(141, 70, 81, 24, "#a9dfbf", kZielony, 1.5) + T(232, 87, "lb", "podejście do nawiewnika 1,5–3");
    // This bar covers 3 to 4 m/s: it starts at 60 + 54 · 3 = 222 and is 54 · 1 wide. The next one,
    // 4 to 6 m/s, starts at 276 and is 54 · 2 = 108 wide. The range in the label is separate text,
    // so a new range means changing the position, the width and the label.
    s += Prost(222, 106, 54, 24, "#aed6f1", kGranat, 1.5) + T(286, 123, "lb", "rozdział 3–4");
    s += Prost(276, 142, 108, 24, "#f9e79f", "#b7950b", 1.5) + T(394, 159, "lb", "magistrala 4–6");
    return Svg(230, s);
}

// Shows two rooms side by side with a red band where the gas gathers: under the ceiling for the
// lighter one, at the floor for the heavier one. Each band is inset by 2 units to leave the
// outline free. In the left room that gives 32 = 30 + 2 and 266 = 270 - 4; the lower band ends at
// 164 + 24 = 188, which is 2 above the floor line at 190.
QString IlustracjaGazu()
{
    QString s = Prost(30, 40, 270, 150, "#fff", kGranat, 2) + Prost(340, 40, 270, 150, "#fff", kGranat, 2);
    s += T(40, 32, "hd", "gaz ziemny (lżejszy)") + T(350, 32, "hd", "propan-butan (cięższy)");
    s += Prost(32, 42, 266, 24, kCzerwony, "none", 0, " opacity=\"0.25\"");
    s += T(44, 86, "lb", "detektor pod stropem") + T(44, 170, "zle", "piwnice i kanały – zakaz");
    s += Prost(342, 164, 266, 24, kCzerwony, "none", 0, " opacity=\"0.25\"");
    s += T(354, 150, "lb", "detektor przy podłodze") + T(354, 70, "zle", "nigdy poniżej poziomu terenu");
    s += T(30, 222, "sm", "miejsce gromadzenia się gazu decyduje o detektorach i o dopuszczalnej trasie");
    return Svg(240, s);
}

// Draws four sprinkler heads on one pipe with pressure and flow falling along it; the last head is
// red because it governs the design. The figures are typed in, not computed, and agree with Q =
// K·√p for K = 80: 80 · √0.94 ≈ 77.6, shown as 78, and 80 · √0.50 ≈ 56.6, shown as 57. Change a
// pressure and its flow together.
QString IlustracjaTryskaczy()
{
    QString s = T(20, 26, "hd", "Q = K·√p – każda głowica leje tyle, ile pozwoli ciśnienie");
    s += Linia(40, 60, 600, 60, kGranat, 5);
    const char* const cisnienia[] = {"0,94 bar", "0,76 bar", "0,58 bar", "0,50 bar"};
    const char* const wydatki[] = {"78 l/min", "70 l/min", "61 l/min", "57 l/min"};
    for (int i = 0; i < 4; ++i) {
        const double x = 110 + i * 140;
        const bool ostatnia = i == 3;
        s += Linia(x, 60, x, 110, ostatnia ? kCzerwony : kGranat, 3);
        // The triangle under the pipe; for the first head, x = 110, the path is "M100,110 L120,110
        // L110,124 Z". The Latin-1 buffer is a temporary that lives until the end of this
        // statement, long enough for Sciezka to copy it. Keeping the constData() pointer in a
        // variable for a later statement would leave it dangling.
        s += Sciezka(QStringLiteral("M%1,110 L%2,110 L%3,124 Z").arg(x - 10).arg(x + 10).arg(x).toLatin1().constData(),
                     ostatnia ? kCzerwony : kUrzadzenie, ostatnia ? kCzerwony : kGranat, 2);
        s += T(x - 30, 146, ostatnia ? "zle" : "lb", cisnienia[i]) + T(x - 30, 164, ostatnia ? "zle" : "sm", wydatki[i]);
    }
    s += T(20, 204, "zle", "miarodajna jest NAJGORSZA głowica – ona ustala ciśnienie zasilania");
    s += T(20, 230, "ok", "bliższe głowice leją więcej niż wymagane – nadwyżka obciąża pompę");
    return Svg(250, s);
}

// A pipe section of radius 56 at (x, 110) filled to `napelnienie` (0..1).
QString Przekroj(double x, double napelnienie)
{
    // h is the water depth as a share of the diameter of 112. A filling of 0.12 gives h = 13.44;
    // the water line then lies at y = 110 + 56 - 13.44 = 152.56 and reaches about 36.4 to each
    // side of the centre. The max with 0 below keeps the root real when rounding makes the
    // difference slightly negative.
    const double r = 56, y = 110, h = 2 * r * napelnienie;
    QString s = Kolo(x, y, r, "#fff", kGranat, 3);
    // A full pipe needs its own branch. Its water line shrinks to a single point at the top, and
    // SVG draws nothing for an arc whose two ends coincide. A smaller disc takes its place, with
    // radius r - 2 so that the pipe wall stays visible.
    if (napelnienie >= 1) return s + Kolo(x, y, r - 2, kCiecz, "none", 0);
    // The wetted segment below the chord at height h.
    const double yc = y + r - h, pol = std::sqrt(std::max(0.0, r * r - (yc - y) * (yc - y)));
    // Two arcs join the ends of the water line, and this flag chooses between them. Above half
    // filling the wetted arc is longer than a half circle, so 0.6 needs 1 while 0.12 needs 0. The
    // fixed 0 after it in the path is the sweep direction, which leads from the left end through
    // the bottom to the right end.
    const int duzy = napelnienie > 0.5 ? 1 : 0;
    s += QStringLiteral("<path d=\"M%1,%2 A%3,%3 0 %4,0 %5,%2 Z\" fill=\"%6\" stroke=\"none\"/>")
             .arg(x - pol)
             .arg(yc)
             .arg(r - 2)
             .arg(duzy)
             .arg(x + pol)
             .arg(QString::fromLatin1(kCiecz));
    return s;
}

// Shows three pipe sections: well filled, nearly empty and full. The drawn fillings 0.6, 0.12 and
// 1 are chosen apart from the labels, so new limits in the text do not move the water. The value 1
// takes the full-disc branch of Przekroj.
QString IlustracjaKanalizacji()
{
    QString s = T(20, 26, "hd", "napełnienie przewodu");
    s += Przekroj(120, 0.6) + T(70, 190, "ok", "50–70% – dobrze");
    s += Przekroj(320, 0.12) + T(270, 190, "zle", "za mało – osady");
    s += Przekroj(520, 1) + T(460, 190, "zle", "pełny – zrywa syfony");
    s += T(20, 218, "sm", "prędkość samooczyszczania ≈ 0,7 m/s; powyżej ok. 3 m/s ścierają się ścianki");
    return Svg(230, s);
}

// Gives the range and axis labels of the velocity chart one common number format. Coordinates do
// not pass through here but through QString::arg, which keeps the decimal point that SVG needs.
QString Liczba(double v) { return numtext::FormatFloat(QStringLiteral("0.#"), v); }

// ---- design rules ---------------------------------------------------------------

struct TZasady {
    // The arrays have fixed sizes and the count beside each one tells how many entries are
    // printed. Entries left out of an initialiser are null pointers, which U turns into empty
    // strings. A count that is too high therefore prints empty bullets, and one that is too low
    // drops the last texts without a message. More than seven rules do not compile until this size
    // is raised.
    const char* zasady[7];
    int ileZasad;
    const char* naglowek;  // the criteria table's header row, cells split by '|'
    // Rows in the same '|' form as naglowek. Give each row as many cells as the header has, with
    // an empty one where there is nothing to say, or the columns of the table will not line up.
    const char* wiersze[6];
    int ileWierszy;
    const char* poTabeli;  // a paragraph or note after the table, or nullptr
    const char* bledy[5];
    int ileBledow;
    // Goes into a framed paragraph of its own without a null test, in contrast to poTabeli. An
    // entry without an example would still show the heading above an empty frame.
    const char* przyklad;
};

// The three-column header shared by the entries of kZasady, except for kinds 5 and 7, which bring
// their own. Sprinklers use four columns, so their rows have four cells too.
const char* const kNaglowekTypowy = "Wielkość|Wartość typowa|Uwagi";

// The Polish rules, criteria, mistakes and worked example for each kind. The position is the kind
// number, so entries must not be reordered, and initialisers follow the field order of TZasady.
// After adding or removing a text, adjust the count right behind its list. The texts are HTML: <b>
// works, but a plain < has to be written as an entity. Figures in the examples are text and do not
// follow changes in the calculation.
const TZasady kZasady[LiczbaRodzajowInstalacji] = {
    // 0 water / heating
    {{"Najpierw rozstrzygnij, czy instalacja jest <b>obiegiem zamkniętym</b>, czy <b>układem otwartym</b> – ta jedna "
      "decyzja zmienia wynik o dziesiątki kPa.",
      "Właściwości wody przyjmuj w <b>temperaturze pracy</b>: woda 80 °C ma 971,8 kg/m³ i 0,000355 Pa·s, wobec 998,2 "
      "kg/m³ i 0,001002 Pa·s w 20 °C.",
      "Prędkość utrzymuj w granicach 0,5–2,0 m/s: poniżej 0,3 m/s powietrze nie jest wynoszone z instalacji, powyżej "
      "2 m/s pojawia się hałas i erozja rur miedzianych.",
      "Jako kryterium wyjściowe przyjmij spadek jednostkowy 100–200 Pa/m.",
      "Zrównoważ obiegi – bez tego najbliższy odbiornik zabiera przepływ dalszym.",
      "Sprawdź NPSH pompy i ciśnienie w najwyższym punkcie instalacji."},
     6,
     kNaglowekTypowy,
     {"Prędkość w magistrali|0,8–2,0 m/s|hałas i erozja", "Prędkość w podejściu|0,3–1,0 m/s|poniżej 0,3 – zapowietrzanie",
      "Spadek jednostkowy|100–200 Pa/m|instalacje budynkowe",
      "Nadwyżka do zdławienia|≤ 3 kPa|powyżej – zawór regulacyjny"},
     4,
     nullptr,
     {"Doliczanie hydrostatyki w obiegu zamkniętym – pompa wychodzi o wysokość budynku za duża.",
      "Właściwości wody z 20 °C w instalacji pracującej w 80 °C.",
      "Pominięcie oporów zaworów, wymienników i filtrów.",
      "Brak równoważenia – odległe grzejniki niedogrzane, bliskie przegrzane.",
      "Średnice dobrane na zbyt małą prędkość – powietrze zostaje w instalacji."},
     5,
     "Obieg 30 kW przy Δt = 20 K: Q = 30 / (4,19 × 20) = 0,358 kg/s ≈ 1,29 m³/h. W DN25 prędkość wynosi 0,73 m/s; w "
     "DN20 1,14 m/s, ale opory jednostkowe są ok. 2,7 raza większe."},
    // 1 glycol
    {{"Licz w <b>najniższej temperaturze pracy</b> – wtedy lepkość roztworu jest największa.",
      "Dobierz stężenie glikolu bez nadmiaru: każdy procent ponad potrzebę podnosi opory i obniża pojemność cieplną.",
      "Sprawdź liczbę Reynoldsa – przy przepływie laminarnym λ = 64/Re i opory rosną skokowo.",
      "Zwiększ przepływ o 5–15 % względem wody, bo roztwór ma mniejsze ciepło właściwe.",
      "Stosuj materiały odporne na glikol oraz inhibitory korozji."},
     5,
     kNaglowekTypowy,
     {"Prędkość|0,5–2,0 m/s|jak dla wody", "Wzrost oporów|1,2–2,0 ×|względem wody, zależnie od temperatury",
      "Spadek pojemności cieplnej|5–15%|trzeba zwiększyć przepływ"},
     3,
     nullptr,
     {"Obliczenia dla wody zamiast dla roztworu glikolu.", "Lepkość z temperatury 20 °C przy pracy w −10 °C.",
      "Pompa dobrana bez zapasu na większe opory roztworu.", "Rury ocynkowane w kontakcie z glikolem."},
     4,
     "Glikol etylenowy 35 % w −10 °C ma lepkość ok. 8 mPa·s, woda w 10 °C ok. 1,3 mPa·s. W DN25 przy 0,5 m/s liczba "
     "Re spada z ok. 9600 do 1600; λ = 64/1600 = 0,04, czyli ok. 1,3 raza więcej niż przy przepływie burzliwym."},
    // 2 steam
    {{"Dobieraj przewody według <b>prędkości</b>: para nasycona 15–25 m/s w rozdziale, do 40 m/s na krótkich "
      "magistralach.",
      "Prowadź przewody ze spadkiem 1–2‰ zgodnie z przepływem, z kieszeniami odwadniającymi co 30–50 m oraz przed "
      "wzniesieniami, zaworami i na końcach.",
      "Odgałęzienia wyprowadzaj z <b>góry</b> przewodu.",
      "Za odwadniaczami pracującymi na wspólny ciśnieniowy powrót kondensatu montuj zawory zwrotne.",
      "Uwzględnij kondensat rozruchowy – przy nagrzewaniu rurociągu jest go wielokrotnie więcej niż w pracy ustalonej.",
      "Zapewnij kompensację wydłużeń cieplnych."},
     6,
     kNaglowekTypowy,
     {"Prędkość pary nasyconej|15–40 m/s|niżej przy długich trasach",
      "Spadek jednostkowy|200–500 Pa/m|ograniczany przez dopuszczalny spadek całkowity",
      "Spadek rurociągu|1–2‰|zawsze zgodnie z przepływem", "Rozstaw odwadniaczy|30–50 m|oraz przed każdą przeszkodą"},
     4,
     nullptr,
     {"Odgałęzienia z dołu przewodu – do odbiornika płynie kondensat.", "Brak kieszeni odwadniających przed wzniesieniami.",
      "Dobór średnic według spadku ciśnienia jak dla wody.", "Pominięcie kondensatu rozruchowego przy doborze odwadniaczy.",
      "Brak kompensacji wydłużeń."},
     5,
     "Para 6 bar(g), 500 kg/h, gęstość ≈ 3,6 kg/m³: ≈ 139 m³/h. Przy 25 m/s potrzeba 0,00154 m², czyli ≈ 44 mm → DN50; "
     "rzeczywista prędkość ≈ 19,8 m/s."},
    // 3 compressed air
    {{"Rozdziel budżet strat: magistrala ≈ 0,03 bara, rozdział ≈ 0,03 bara, przyłącze ≈ 0,04 bara – razem najwyżej 0,1 "
      "bara.",
      "Licz przy <b>ciśnieniu roboczym</b>: przy 7 bar(g) gęstość powietrza wynosi ok. 9,6 kg/m³.",
      "Preferuj <b>magistralę pierścieniową</b> – każda gałąź niesie połowę przepływu, a strata spada do ok. jednej "
      "czwartej.",
      "Odgałęzienia wyprowadzaj z góry, magistralę prowadź ze spadkiem 1–2‰.",
      "Dobierz uzdatnianie: osuszacz ziębniczy daje punkt rosy ok. +3 °C, adsorpcyjny do −40 °C; na zewnątrz tylko "
      "adsorpcyjny.",
      "Dolicz opory filtrów, osuszaczy i szybkozłączy.",
      "Zapotrzebowanie narzędzi podawane jest w l/min FAD lub Nm³/h – ustaw przepływy w warunkach normalnych w oknie "
      "„Warunki”."},
     7,
     kNaglowekTypowy,
     {"Prędkość w magistrali|6–10 m/s|przy dłuższych trasach 6 m/s", "Prędkość w przyłączu|do 15 m/s|krótkie odcinki",
      "Strata na całej sieci|≤ 0,1 bara|0,1 bara ≈ 0,7% energii sprężarki",
      "Spadek rurociągu|1–2‰|do punktów spustowych"},
     4,
     nullptr,
     {"Przepływ w Nm³/h wpisany jako rzeczywisty – średnice o dwa rozmiary za duże.",
      "Sieć promieniowa z długą trasą do ostatniego odbiornika.", "Pominięcie oporów filtrów i osuszaczy.",
      "Odgałęzienia z dołu magistrali – do narzędzi płynie woda.", "Podnoszenie ciśnienia sprężarki zamiast usunięcia nieszczelności."},
     5,
     "7 bar(g), 600 m³/h w warunkach normalnych: 600 / 8 = 75 m³/h rzeczywistych. Przy 8 m/s potrzeba 0,0026 m², czyli "
     "≈ 58 mm → DN65; 120 m rury DN65 traci ok. 0,02 bara."},
    // 4 vacuum
    {{"Bilans zacznij od <b>nieszczelności</b> – to one często są największym odbiornikiem.",
      "Średnice muszą <b>rosnąć w kierunku pompy</b>, bo ta sama masa gazu zajmuje coraz większą objętość.",
      "Wzory dla płynu nieściśliwego stosuj tylko przy małych stratach.",
      "Sprawdź rodzaj przepływu – w przepływie molekularnym wzór Darcy’ego nie obowiązuje.",
      "Największa możliwa różnica ciśnień to ciśnienie atmosferyczne.",
      "Nie prowadź długich cienkich przewodów przy pompie."},
     6,
     kNaglowekTypowy,
     {"Prędkość|5–20 m/s|wyżej przy niskich ciśnieniach",
      "Dopuszczalna strata|≤ 10 % ciśnienia bezwzględnego|powyżej – rachunek ściśliwy",
      "Granica przepływu lepkiego|ok. 1 mbar|zależna od średnicy"},
     3,
     nullptr,
     {"Stała średnica od odbiornika do pompy.", "Strata liczona przy ciśnieniu atmosferycznym zamiast bezwzględnym.",
      "Pominięcie nieszczelności w bilansie.", "Wzór Darcy’ego w zakresie przepływu molekularnego."},
     4,
     "Przy 200 mbar bezwzględnych gęstość powietrza spada z 1,2 do 0,24 kg/m³, a objętość rośnie pięciokrotnie: "
     "przewód Ø100 staje się odpowiednikiem ok. Ø224."},
    // 5 ventilation
    {{"O doborze decyduje <b>prędkość</b> (hałas); spadek 0,8–1,2 Pa/m jest tylko pomocniczy.",
      "Kanały prostokątne licz średnicą hydrauliczną Dh = 2AB/(A+B): kanał 400×100 działa jak Ø160, choć jego pole "
      "odpowiada Ø225.",
      "Stosunek boków nie gorszy niż 1:4.",
      "Kolana z R/D ≥ 1,0 – ζ spada z ok. 1,2 do ok. 0,2; w kolanach ostrych stosuj kierownice.",
      "Zaplanuj równoważenie instalacji.", "Tłumiki dobieraj po ustaleniu prędkości."},
     6,
     "Odcinek|Prędkość|Uwagi",
     {"<b>Budynki mieszkalne i biurowe</b>: czerpnia / wyrzutnia|2–4 m/s|hałas i opory",
      "Magistrala|4–6 m/s|", "Rozdział|3–4 m/s|", "Podejście do nawiewnika|1,5–3 m/s|",
      "<b>Hale przemysłowe</b>: magistrala / odgałęzienia|8–12 / 6–10 m/s|",
      "<b>Odciągi miejscowe i transport pyłów</b> (prędkości MINIMALNE): gazy, pyły lekkie, średnie, ciężkie lub "
      "wilgotne, transport pneumatyczny|≥ 5–10, ≥ 15–18, ≥ 18–20, ≥ 20–23, 18–30 m/s|poniżej – pył osiada"},
     6,
     "<p class=\"pr\">W odpylaniu kryterium działa odwrotnie: prędkość nie może spaść poniżej minimum. Granice ustaw w "
     "oknie „Prędkości”; wartości ustawiane przy zmianie płynu są wartościami dla budynków mieszkalnych.</p>",
     {"Kanał prostokątny liczony polem przekroju zamiast średnicą hydrauliczną.", "Zbyt duże prędkości przy nawiewnikach – hałas.",
      "Kolana ostre bez kierownic.", "Brak przepustnic regulacyjnych na odgałęzieniach.",
      "Odpylanie liczone jak wentylacja – pył osiada w przewodach."},
     5,
     "3600 m³/h = 1,0 m³/s przy 5 m/s: 0,2 m², Ø505 → Ø500 (5,1 m/s). Kanał 600×350 ma 0,21 m², ale Dh = 0,44 m i "
     "większe opory jednostkowe niż Ø500."},
    // 6 gas
    {{"Licz na <b>szczytowe jednoczesne</b> zapotrzebowanie.",
      "Dopuszczalny spadek ciśnienia jest mały – łącznie setki Pa.",
      "Prowadź trasę tak, aby nieszczelność znalazła ujście: gaz ziemny ku górze, propan nigdy do zagłębień.",
      "Dolicz kurek, filtr, gazomierz i reduktor.", "Przejścia przez ściany prowadź w tulejach ochronnych.",
      "Prędkość utrzymuj poniżej ok. 10 m/s.",
      "Zapotrzebowanie podawaj w m³/h w warunkach normalnych (0 °C, 101,325 kPa); ciśnienie źródła 2,0 kPa, przy "
      "urządzeniu co najmniej 1,7 kPa (PN-EN 437)."},
     7,
     kNaglowekTypowy,
     {"Prędkość w instalacji budynku|2–6 m/s|do 10 m/s na krótkich odcinkach",
      "Spadek jednostkowy|10–30 Pa/m|zależny od budżetu całości", "Gęstość gazu ziemnego|≈ 0,72 kg/m³|lżejszy od powietrza",
      "Gęstość propanu|≈ 1,9 kg/m³|cięższy od powietrza"},
     4,
     nullptr,
     {"Suma mocy urządzeń bez współczynnika jednoczesności.", "Pominięcie oporu gazomierza i reduktora.",
      "Przewody propanu w piwnicach i kanałach.", "Brak tulei ochronnych w przejściach przez ściany.",
      "Zapotrzebowanie w warunkach rzeczywistych wpisane jako normalne."},
     5,
     "Kocioł 24 kW przy ≈ 9,97 kWh/m³: 2,4 m³/h. Rura o średnicy wewnętrznej 20 mm: 2,1 m/s; 15 mm: 3,8 m/s."},
    // 7 sprinklers
    {{"Klasa zagrożenia wyznacza gęstość zraszania, powierzchnię działania i powierzchnię na głowicę.",
      "Wydatek głowicy = gęstość × powierzchnia na głowicę; ciśnienie p = (Q/K)², lecz nie mniej niż minimum normowe.",
      "Licz <b>najbardziej niekorzystną hydraulicznie</b> powierzchnię działania.",
      "Bliższe głowice leją więcej niż wymagane.",
      "Systemy suche i wstępnie sterowane powiększają powierzchnię działania (zwykle o 25 %).",
      "Dolicz zawór alarmowy, filtry i wodomierz – często dziesiątki kPa."},
     6,
     "Klasa|Gęstość|Powierzchnia działania|Pow. na głowicę",
     {"LH|2,25 mm/min|84 m²|21 m²", "OH1|5,0 mm/min|72 m²|12 m²", "OH2|5,0 mm/min|144 m²|12 m²",
      "OH3|5,0 mm/min|216 m²|12 m²", "HHP1|7,5 mm/min|260 m²|9 m²"},
     5,
     "<p class=\"sm\">Wartości wg EN 12845 – potwierdź z aktualnym wydaniem normy.</p>",
     {"Obliczenia dla najdalszej zamiast najniekorzystniejszej powierzchni.", "Pominięcie nadwyżki wydatku bliższych głowic.",
      "Brak powiększenia powierzchni w systemie suchym.", "Pominięcie oporu zaworu alarmowego.",
      "Ciśnienie głowicy poniżej minimum normowego."},
     5,
     "OH2: 5,0 × 12 = 60 l/min; K = 80 daje p = (60/80)² = 0,56 bar (powyżej minimum 0,5 bar); 144 m² / 12 m² = 12 "
     "głowic, co najmniej 720 l/min = 43,2 m³/h."},
    // 8 gravity drainage
    {{"Projektuj na <b>częściowe napełnienie</b> 50–70 %.", "Zapewnij prędkość samooczyszczania ≈ 0,7 m/s.",
      "Przewymiarowanie jest gorsze niż niedowymiarowanie – przy małym napełnieniu osadzają się zanieczyszczenia.",
      "Odpowietrz piony kanalizacyjne.", "Zapewnij dostęp do czyszczenia."},
     5,
     kNaglowekTypowy,
     {"Prędkość minimalna|0,7 m/s|samooczyszczanie", "Prędkość maksymalna|ok. 3 m/s|wyżej – ścieranie",
      "Napełnienie|50–70%|zależnie od rodzaju przewodu"},
     3,
     nullptr,
     {"Przewód dobrany za duży – osady.", "Pion bez odpowietrzenia – zrywanie syfonów.",
      "Zbyt mały spadek.", "Brak rewizji do czyszczenia."},
     4,
     "DN110 przy spadku 2 % i napełnieniu 60 % prowadzi ok. 6,5 l/s przy prawie 1,0 m/s; w DN160 ten sam przepływ daje "
     "napełnienie ok. 30 % i prędkość ok. 0,8 m/s."},
};

// Turns one '|'-separated string into a table row, with "th" or "td" as the tag of its cells. The
// separator cannot be escaped, so a cell cannot contain the character '|'.
QString Wiersz(const char* komorki, const char* znacznik)
{
    QString w = QStringLiteral("<tr>");
    // split keeps empty parts, so "Magistrala|4–6 m/s|" still gives three cells, the last one
    // empty. Tag and cell text are filled in by one two-argument call, which does not search the
    // inserted text again; this matters for cells holding a percent sign, such as "5–15%".
    for (const QString& k : U(komorki).split(u'|'))
        w += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(znacznik), k);
    return w + QStringLiteral("</tr>");
}

// Polish balancing advice by kind, with up to seven points each; kIleRegulacjiPL holds how many
// are filled. Water and glycol carry the same seven points written out twice, so an edit to one of
// them has to be repeated in the other.
const char* const kRegulacjaPL[LiczbaRodzajowInstalacji][7] = {
    {"Na każdej gałęzi i każdym pionie montuj zawory równoważące z nastawą wstępną; nastawy wynikają z kolumn „Δp "
     "dławienia” i „kv wym.”.",
     "Zawory statyczne stosuj przy stałym przepływie, dynamiczne (PIBCV) przy zmiennym.",
     "U podstaw pionów montuj regulatory różnicy ciśnień.", "Zawory termostatyczne z nastawą wstępną.",
     "Charakterystyka pompy: Δp-v przy zaworach dwudrogowych, Δp-c przy stałym przepływie.",
     "Rozstrzygnij, czy przepływ jest stały (zawory trójdrogowe), czy zmienny (dwudrogowe); przy wielu obiegach pomp "
     "stosuj sprzęgło hydrauliczne.",
     "Uruchomienie metodą proporcjonalną z pomiarem przepływów."},
    {"Na każdej gałęzi i każdym pionie montuj zawory równoważące z nastawą wstępną; nastawy wynikają z kolumn „Δp "
     "dławienia” i „kv wym.”.",
     "Zawory statyczne stosuj przy stałym przepływie, dynamiczne (PIBCV) przy zmiennym.",
     "U podstaw pionów montuj regulatory różnicy ciśnień.", "Zawory termostatyczne z nastawą wstępną.",
     "Charakterystyka pompy: Δp-v przy zaworach dwudrogowych, Δp-c przy stałym przepływie.",
     "Rozstrzygnij, czy przepływ jest stały (zawory trójdrogowe), czy zmienny (dwudrogowe); przy wielu obiegach pomp "
     "stosuj sprzęgło hydrauliczne.",
     "Uruchomienie metodą proporcjonalną z pomiarem przepływów."},
    {"Ciśnienie obniżaj stacją redukcyjną, a nie dławieniem średnicą; przy dużym stosunku ciśnień redukcja "
     "dwustopniowa.",
     "Wymienniki reguluj ciśnieniem pary, a nie zalewaniem kondensatem.", "Typ odwadniacza dobierz do warunków pracy.",
     "Przewidź obejście na czas rozruchu."},
    {"Przy każdym narzędziu zestaw filtr–reduktor–smarownica.",
     "Każdy bar ponad potrzebę kosztuje ok. 6–7 % energii sprężarki.", "Zbiornik wyrównawczy i magistrala pierścieniowa.",
     "Sterowanie sprężarek: napęd o zmiennej prędkości, praca obciążenie/odciążenie, kaskada.",
     "Nieszczelności to odbiornik pracujący 8760 h w roku – usuwaj je w pierwszej kolejności."},
    {"Dław w punktach poboru, nigdy na ssaniu pompy.", "Zbiornik próżni pokrywa szczytowy pobór.",
     "Przed pompą separator i filtr; straty licz przy ciśnieniu BEZWZGLĘDNYM.",
     "Szczelność instalacji jest ważniejsza niż dokładność doboru średnic."},
    {"Przepustnice równoważące na odgałęzieniach (wielopłaszczyznowe przeciwbieżne o charakterystyce liniowej, "
     "jednopłaszczyznowe w małych kanałach), co najmniej 3–5 średnic za kształtką.",
     "Regulatory CAV tam, gdzie przepływ musi być pewny; VAV z wentylatorem na przetwornicy utrzymującym ciśnienie w "
     "kanale.",
     "Przepustnica przy nawiewniku służy tylko do korekty końcowej.", "Równoważenie metodą proporcjonalną.",
     "Akustyka: tłumik za przepustnicą; program sprawdza dopuszczalną prędkość według roli odcinka."},
    {"Ciśnienie obniżaj stopniowo reduktorami, nie dławieniem.",
     "Reduktor przy urządzeniu utrzymuje ciśnienie znamionowe palnika (np. 20 mbar dla G20).",
     "Dopuszczalny spadek za reduktorem jest mały (ok. 1 mbar) – średnice dobieraj według spadku ciśnienia.",
     "Kurki odcinające, próba szczelności i odpowietrzenie instalacji."},
    {"Instalacji tryskaczowej nigdy się nie dławi.", "Równoważy się ją średnicami i doborem pompy.",
     "Zawory odcinające muszą być nadzorowane.", "Zawór alarmowy i próba przepływu – odbiór na podstawie POMIARU."},
    {"Kanalizacji się nie dławi – o jej pracy decydują spadek, średnica i wentylacja.",
     "Napełnienie obliczeniowe 0,5–0,7, prędkość samooczyszczania ≥ 0,7 m/s.", "Wentylacja pionów.",
     "Przepompownie: sterowanie pływakowe lub sondowe, pompy pracujące naprzemiennie, zawory zwrotne i odcinające, "
     "zabezpieczenie przed cofką.",
     "Dostępne rewizje do czyszczenia."},
};
// The number of filled points in each row of kRegulacjaPL, in the same order of kinds. Keep it in
// step with that table: the unused places are null and would print as empty bullets.
const int kIleRegulacjiPL[LiczbaRodzajowInstalacji] = {7, 7, 4, 5, 4, 5, 4, 4, 5};

// English advice, two points for each kind. RegulacjaHTML walks the whole row without a count, so
// both places have to be filled; a row with a single text would end in an empty bullet.
const char* const kRegulacjaEN[LiczbaRodzajowInstalacji][2] = {
    {"Balancing valves with presetting and PIBCV; Δp controllers in tall buildings.",
     "Thermostatic valves with presetting, the right pump curve and proportional commissioning with measurement."},
    {"Balancing valves with presetting and PIBCV; Δp controllers in tall buildings.",
     "Thermostatic valves with presetting, the right pump curve and proportional commissioning with measurement."},
    {"Reduce pressure in a reducing station and control heat exchangers by steam pressure.",
     "Match the trap to the duty and provide for start-up condensate."},
    {"Filter–regulator–lubricator sets at the tools and the lowest compressor pressure that serves them.",
     "A receiver, a ring main and variable-speed compressors; fix leaks first."},
    {"Throttle at the tapping points and keep a vacuum receiver for peak demand.",
     "Compute losses at absolute pressure and test for leaks before refining sizes."},
    {"Balancing dampers 3–5 diameters downstream of fittings; CAV or VAV terminals.",
     "Grille dampers only for final trim, proportional commissioning and silencers downstream of dampers."},
    {"Staged pressure regulators with relief and venting.", "Size on the small permissible pressure drop."},
    {"Sprinkler systems are never throttled: balance with pipe sizes and the pump.",
     "Supervised isolating valves and acceptance by a flow test."},
    {"Gradient, size and venting are the controls of a drainage system.",
     "Filling 0,5–0,7, self-cleansing above 0,7 m/s, vented stacks and pumping stations with alternating pumps."},
};

}  // namespace

// Returns the style sheet that goes into the head of the page. It also styles the drawings,
// because the SVG stands inline in the same document: .ilu is the class written by Svg, and
// text.hd, .lb, .sm, .ok and .zle are those passed to T. Renaming one here leaves its labels in
// the browser's default font and colour. Sizes of the text.* rules are in drawing units, so labels
// grow and shrink with the picture.
QString StylPoradnika()
{
    return QStringLiteral(
        "@page { size: A4; margin: 14mm }"
        "body { font: 11.5pt 'Segoe UI', Arial, sans-serif; color: #20262b; margin: 0; background: #eef2f5 }"
        ".pg { max-width: 900px; margin: 0 auto; background: #fff; padding: 28px 36px 40px; "
        "box-shadow: 0 1px 4px rgba(0,0,0,.12) }"
        "h1 { font-size: 20pt; color: #0a3d62; margin: 0 0 2px }"
        ".pod { color: #6b7a86; font-size: 10pt; margin-bottom: 18px }"
        "h2 { font-size: 13pt; color: #0a3d62; border-bottom: 2px solid #0a3d62; padding-bottom: 4px; margin: 26px 0 10px }"
        "ul { margin: 6px 0 0 0; padding-left: 20px }"
        "li { margin-bottom: 7px; line-height: 1.45 }"
        "ul.zle li { color: #8b2f22 }"
        "table { border-collapse: collapse; width: 100%; font-size: 10pt; margin-top: 8px }"
        "th { background: #0a3d62; color: #fff; padding: 6px 8px; text-align: left }"
        "td { border-bottom: 1px solid #dde3e8; padding: 5px 8px }"
        "tr:nth-child(even) td { background: #f6f9fb }"
        ".ilu { width: 100%; height: auto; border: 1px solid #dde3e8; border-radius: 5px; margin: 10px 0 4px }"
        ".pr { background: #f6f9fb; border-left: 4px solid #0a3d62; padding: 10px 14px; line-height: 1.5 }"
        ".uw { font-size: 9.5pt; color: #6b7a86; margin-top: 26px; border-top: 1px solid #dde3e8; padding-top: 10px }"
        "text.hd { font: bold 13px 'Segoe UI', Arial; fill: #0a3d62 }"
        "text.lb { font: 12px 'Segoe UI', Arial; fill: #20262b }"
        "text.sm { font: 11px 'Segoe UI', Arial; fill: #6b7a86 }"
        "text.ok { font: bold 12px 'Segoe UI', Arial; fill: #1e8449 }"
        "text.zle { font: bold 12px 'Segoe UI', Arial; fill: #c0392b }"
        "h3 { font-size: 11.5pt; color: #20262b; margin: 18px 0 6px }"
        "nav { background: #f6f9fb; border: 1px solid #dde3e8; border-radius: 5px; padding: 12px 18px; "
        "margin: 0 0 22px; columns: 2; column-gap: 32px }"
        "nav a { color: #0a3d62; text-decoration: none; display: block; padding: 3px 0; font-size: 10.5pt; "
        "break-inside: avoid }"
        "nav a:hover { text-decoration: underline }"
        "nav b { display: block; margin: 8px 0 4px; color: #20262b; font-size: 10pt }"
        "kbd { background: #20262b; color: #fff; border-radius: 3px; padding: 1px 7px; "
        "font: 10pt Consolas, monospace; white-space: nowrap }"
        ".krok { list-style: none; counter-reset: krok; padding-left: 0 }"
        ".krok li { counter-increment: krok; position: relative; padding-left: 34px; margin-bottom: 9px }"
        ".krok li::before { content: counter(krok); position: absolute; left: 0; top: 0; width: 23px; height: 23px; "
        "border-radius: 50%; background: #0a3d62; color: #fff; font-weight: bold; font-size: 10pt; "
        "text-align: center; line-height: 23px }"
        ".wsk { background: #eaf5ec; border-left: 4px solid #1e8449; padding: 9px 14px; margin: 10px 0; line-height: 1.5 }"
        ".ostrz { background: #fdeeec; border-left: 4px solid #c0392b; padding: 9px 14px; margin: 10px 0; "
        "line-height: 1.5 }"
        "@media print { nav { columns: 1 } }");
}

// Chooses the picture of a kind. Water and glycol share the loop drawing, since the question of
// closed or open circuit is the same for both. After the clamp the default branch stands for
// drainage, the last kind, and numbers above the range end there too.
QString IlustracjaRodzaju(int rodzaj)
{
    switch (Rodzaj(rodzaj)) {
    case 0:
    case 1: return IlustracjaObiegu();
    case 2: return IlustracjaPary();
    case 3: return IlustracjaSprezonego();
    case 4: return IlustracjaProzni();
    case 5: return IlustracjaWentylacji();
    case 6: return IlustracjaGazu();
    case 7: return IlustracjaTryskaczy();
    default: return IlustracjaKanalizacji();
    }
}

// Maps a velocity to a whole x coordinate: 0 lies at 70 and osMaks at 590. With osMaks = 6.9, a
// velocity of 6 gives 6 · 520 / 6.9 ≈ 452.2 and so x = 522. The caller must pass an osMaks above
// zero; GeometriaWykresuPredkosci keeps it at 1 or more.
int XPredkosci(double v, double osMaks) { return 70 + int(std::nearbyint(v * (520.0 / osMaks))); }

// A bar is at least 4 units wide, here and for the branches below. A range whose limits round to
// the same x would otherwise vanish, and one with its limits swapped would give a negative width,
// which is not valid in SVG.
int TGeometriaWykresuPredkosci::SzerokoscSieci() const { return std::max(xSiecMax - xSiecMin, 4); }
int TGeometriaWykresuPredkosci::SzerokoscPodejsc() const { return std::max(xPodMax - xPodMin, 4); }

// Works out the scale and the bar ends separately from the drawing. Both ranges use one axis, so
// their bars can be compared. For a main range of 2 to 6 and a branch range of 1.5 to 3, osMaks is
// 6.9, the main bar runs from 221 to 522 and the branch bar from 183 to 296.
TGeometriaWykresuPredkosci GeometriaWykresuPredkosci(double sieciMin, double sieciMax, double podejsciaMin,
                                                     double podejsciaMax)
{
    TGeometriaWykresuPredkosci g;
    // The axis ends 15 % above the higher of the two upper limits, which leaves the longest bar
    // short of the end. The lower bound of 1.0 prevents a division by zero in XPredkosci when all
    // limits are 0; both bars then start at x = 70 with their minimum width.
    g.osMaks = std::max(1.15 * std::max(sieciMax, podejsciaMax), 1.0);
    g.xSiecMin = XPredkosci(sieciMin, g.osMaks);
    g.xSiecMax = XPredkosci(sieciMax, g.osMaks);
    g.xPodMin = XPredkosci(podejsciaMin, g.osMaks);
    g.xPodMax = XPredkosci(podejsciaMax, g.osMaks);
    return g;
}

// Draws the two velocity ranges as bars above a common axis. Positions come from
// GeometriaWykresuPredkosci, so drawing and scale share one source, while the height of the bars
// and the text lines are fixed here.
QString WykresPredkosciSVG(double sieciMin, double sieciMax, double podejsciaMin, double podejsciaMax, bool polski)
{
    const TGeometriaWykresuPredkosci g = GeometriaWykresuPredkosci(sieciMin, sieciMax, podejsciaMin, podejsciaMax);
    const double gora = std::max(sieciMax, podejsciaMax);
    QString s = T(20, 26, "hd", polski ? "zalecane prędkości [m/s]" : "recommended velocities [m/s]");
    s += Linia(70, 130, 610, 130, kGranat, 2);
    s += Prost(g.xSiecMin, 52, g.SzerokoscSieci(), 26, "#f9e79f", "#b7950b");
    // The label starts 8 units to the right of the upper limit. It prints the limits as passed in,
    // not the rounded coordinates, so it still tells the range when the bar has only its minimum
    // width.
    s += T(g.xSiecMax + 8, 70, "lb",
           U(polski ? "sieć główna " : "main network ") + Liczba(sieciMin) + QStringLiteral("–") + Liczba(sieciMax));
    s += Prost(g.xPodMin, 88, g.SzerokoscPodejsc(), 26, "#a9dfbf", kZielony);
    s += T(g.xPodMax + 8, 106, "lb",
           U(polski ? "podejście " : "branch ") + Liczba(podejsciaMin) + QStringLiteral("–") + Liczba(podejsciaMax));
    s += T(70, 152, "sm", QStringLiteral("0")) + T(560, 152, "sm", Liczba(1.15 * gora));
    return Svg(170, s);
}

// Takes the limits from the recommended velocities of the kind: a and b become the main range, c
// and d the branch range. The kind is clamped first, like everywhere else here.
QString WykresPredkosciSVG(int rodzaj, bool polski)
{
    double a = 0, b = 0, c = 0, d = 0;
    ZalecanePredkosci(Rodzaj(rodzaj), a, b, c, d);
    return WykresPredkosciSVG(a, b, c, d, polski);
}

// The Polish version is specific to the kind and built from kZasady. The English one is a single
// general text that comes back before the table is touched, so rodzaj has no effect on it and
// edits to kZasady do not reach it.
QString ZasadyProjektowaniaHTML(int rodzaj, bool polski)
{
    if (!polski)
        return QStringLiteral(
            "<h2>Design rules</h2><ul>"
            "<li>Start from the decision that changes everything: is the system a <b>closed loop</b> (hydrostatics "
            "cancels) or <b>open</b> (the column loads the pump)?</li>"
            "<li>Take fluid properties at the <b>operating temperature</b>, not at 20 °C.</li>"
            "<li>Size on the criterion that actually governs the medium – velocity for air, pressure budget for gas "
            "and compressed air, required head pressure for sprinklers.</li>"
            "<li>Add the local losses and the equipment resistances; on a branched network they often exceed all the "
            "pipe friction.</li>"
            "<li>Balance the circuits, or the nearest terminal takes the flow from the farthest one.</li></ul>"
            "<h2>Common mistakes</h2><ul class=\"zle\">"
            "<li>Adding hydrostatics inside a closed loop.</li>"
            "<li>Sizing a rectangular duct by cross-section area instead of hydraulic diameter.</li>"
            "<li>Ignoring the resistance of filters, meters and station valves.</li>"
            "<li>Assuming the farthest terminal is always the worst one.</li></ul>");
    const TZasady& z = kZasady[Rodzaj(rodzaj)];
    QString s = QStringLiteral("<h2>Zasady projektowania</h2><ul>");
    for (int i = 0; i < z.ileZasad; ++i) s += QStringLiteral("<li>") + U(z.zasady[i]) + QStringLiteral("</li>");
    // The header row goes through the same Wiersz as the data rows and differs only in the tag, so
    // the style sheet can give it the dark background.
    s += QStringLiteral("</ul><h2>Kryteria</h2><table>") + Wiersz(z.naglowek, "th");
    for (int i = 0; i < z.ileWierszy; ++i) s += Wiersz(z.wiersze[i], "td");
    s += QStringLiteral("</table>");
    // Only some kinds have a note after the table. It is inserted without a wrapper because the
    // texts bring their own <p> with a class, unlike rules and mistakes, which get their <li>
    // here.
    if (z.poTabeli) s += U(z.poTabeli);
    s += QStringLiteral("<h2>Najczęstsze błędy</h2><ul class=\"zle\">");
    for (int i = 0; i < z.ileBledow; ++i) s += QStringLiteral("<li>") + U(z.bledy[i]) + QStringLiteral("</li>");
    s += QStringLiteral("</ul><h2>Przykład</h2><p class=\"pr\">") + U(z.przyklad) + QStringLiteral("</p>");
    return s;
}

// Lists the balancing and control advice for the kind. The kind is clamped once and the result
// indexes all three tables. The Polish list stops at its count, while the English one always
// prints both of its points.
QString RegulacjaHTML(int rodzaj, bool polski)
{
    const int r = Rodzaj(rodzaj);
    QString s = polski ? QStringLiteral("<h2>Regulacja i równoważenie</h2><ul>") : QStringLiteral("<h2>Balancing and control</h2><ul>");
    if (polski)
        for (int i = 0; i < kIleRegulacjiPL[r]; ++i) s += QStringLiteral("<li>") + U(kRegulacjaPL[r][i]) + QStringLiteral("</li>");
    else
        for (const char* p : kRegulacjaEN[r]) s += QStringLiteral("<li>") + U(p) + QStringLiteral("</li>");
    return s + QStringLiteral("</ul>");
}

// Puts the whole page together: head with title and embedded style, heading, picture, velocity
// chart, rules, balancing advice and a closing note. Style and drawings are part of the text, so
// the saved file needs nothing beside it. The blocks open and close their own tags; only the outer
// container opened here is closed at the very end.
QString BudujPoradnikHTML(int rodzaj, bool polski)
{
    const int r = Rodzaj(rodzaj);
    QString nazwa;
    // Fills nazwa through the reference. The name goes into the title and the heading as it is,
    // without escaping.
    NazwaRodzajuInstalacji(r, polski, nazwa);
    // arg is applied to this short opening alone, before anything else is joined on. Calling it on
    // the finished page would search the style sheet and the guide texts, which contain percent
    // signs, for place markers.
    QString s = QStringLiteral("<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\"><title>")
                    .arg(polski ? QStringLiteral("pl") : QStringLiteral("en"));
    s += nazwa + QStringLiteral(" – VY-GRAF</title><style>") + StylPoradnika() +
         QStringLiteral("</style></head><body><div class=\"pg\">");
    s += QStringLiteral("<h1>") + nazwa + QStringLiteral("</h1>");
    s += QStringLiteral("<div class=\"pod\">VY-GRAF · RUROVIA · ") +
         (polski ? QStringLiteral("poradnik projektowy") : QStringLiteral("design guide")) + QStringLiteral("</div>");
    s += IlustracjaRodzaju(r) + WykresPredkosciSVG(r, polski) + ZasadyProjektowaniaHTML(r, polski) + RegulacjaHTML(r, polski);
    s += QStringLiteral("<div class=\"uw\">") +
         (polski ? U("Materiał ma charakter poradnikowy i porządkuje typowe zasady projektowe. Nie zastępuje "
                     "obowiązujących norm, przepisów ani wytycznych producentów – wartości graniczne każdorazowo "
                     "potwierdź w aktualnym wydaniu właściwego dokumentu.")
                 : U("This is guidance material summarising typical design practice. It does not replace the "
                     "applicable standards, regulations or manufacturer instructions – always confirm limiting values "
                     "against the current edition of the relevant document.")) +
         QStringLiteral("</div></div></body></html>");
    return s;
}

// Builds the file name from kind and language. Folder "out", kind 2 and Polish give
// "out/poradnik_para_pl.html". The same kind and language lead to the same name each time, and an
// out-of-range kind gets the name of the kind it is clamped to.
QString SciezkaPoradnika(int rodzaj, bool polski, const QString& folder)
{
    QString f = folder;
    // Accepts a folder with or without a separator at its end. The second test covers the
    // backslash on Windows, where Qt takes both forms; elsewhere both tests look for the same
    // character.
    if (!f.endsWith(u'/') && !f.endsWith(QDir::separator())) f += u'/';
    return f + QStringLiteral("poradnik_") + QString::fromLatin1(kSlowaPlikow[Rodzaj(rodzaj)]) +
           (polski ? QStringLiteral("_pl.html") : QStringLiteral("_en.html"));
}

// Writes any finished page, not only the guides of this unit. It returns the path it was given on
// success and an empty string on failure, so callers tell the two apart by isEmpty. A relative
// path is resolved against the current directory for the folder check.
QString ZapiszStroneHTML(const QString& sciezka, const QString& strona)
{
    // The folder is the caller's: a missing one is a failure, not created here.
    if (!QFileInfo(QFileInfo(sciezka).absolutePath()).isDir()) return {};
    // The byte order mark marks the file as UTF-8 and agrees with the charset declared in the
    // page, so Polish letters come out right in programs that look only at the first bytes. The
    // text ends with one line break.
    const QByteArray bajty = QByteArray("\xEF\xBB\xBF") + strona.toUtf8() + "\r\n";
    return platform::SaveFile(sciezka, bajty) ? sciezka : QString();
}

// Builds and saves a guide in one step. Kind and language go to both the name and the content,
// which keeps the two in agreement. The folder must exist already; if it does not, or if saving
// fails, the result is an empty string.
QString ZapiszPoradnik(int rodzaj, bool polski, const QString& folder)
{
    return ZapiszStroneHTML(SciezkaPoradnika(rodzaj, polski, folder), BudujPoradnikHTML(rodzaj, polski));
}

}  // namespace network
