#pragma once
// Drawing on the chart image: the antialiased overlay that collects lines,
// polylines and ellipses of one drawing pass and is blended onto the image in
// one step (only inside the area actually drawn), with plain aliased drawing
// straight on the image when no pass is open; the margin painter; XOR rubber
// bands; the live preview of a shape being drawn; comment-bubble outlines;
// arrowheads; the small icons of the floating boxes on the chart.
// Coordinates are pixels of the chart image; colours Windows colour values.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

// The chart image's picture (TForm25.Image1): 32-bit RGB, the size the view
// update takes from the main window. The main window shows it.
extern QImage ObrazWykresu;
// Makes the chart image w × h [px] (kept when it already has that size).
void UstawRozmiarObrazuWykresu(int w, int h);

// The chart image's current pen, brush and font colour, as later drawing calls
// leave them (the XOR line uses the pen colour).
struct TPlotnoWykresu {
    int kolorPiora = 0x000000;
    int kolorPedzla = 0xFFFFFF;
    bool pedzelPusty = false;
    QString czcionka = QStringLiteral("Tahoma");  // font name of the program
    int wysokoscCzcionki = 12;                    // [px]
    int kolorCzcionki = 0x000000;
    int gruboscPiora = 1;
};
extern TPlotnoWykresu PlotnoWykresu;

// ---- the overlay -------------------------------------------------------------

// A rectangle with inclusive edges and a recorded/valid flag.
struct TObszar {
    int lewa = 0, gora = 0, prawa = -1, dol = -1;
    bool jest = false;
    bool operator==(const TObszar&) const = default;
};

extern QImage BitmapaWarstwy;                    // premultiplied ARGB, the chart image's size
extern std::unique_ptr<QPainter> GrafikaWarstwy; // antialiased painter on it; the pass is open while it exists
extern TObszar ObszarWarstwy;                    // drawn since the pass started
extern TObszar OstatniObszarWarstwy;             // blended at the end of the previous pass
extern bool BezGDIPlus;                          // arrowheads, markers, bubbles drawn aliased
extern bool KompozycjaGDIPlus;                   // overlay copied by the painter instead of blending

// Starts a pass; nothing while one is open or while the chart image is empty.
void RozpocznijWarstweGDIPlus();
// Ends the pass and blends what it drew onto the chart image.
void ZakonczWarstweGDIPlus();
void RysujLinieWarstwy(int x1, int y1, int x2, int y2, int kolor, float grubosc);
void RysujLamanaWarstwy(const QPoint* punkty, int ile, int kolor, float grubosc);
void RysujElipseWarstwy(int lewa, int gora, int szerokosc, int wysokosc, int kolor, float grubosc);
// Widens (l, t, r, b) by the margin on every side and merges it into ObszarWarstwy.
void DolaczDoObszaruWarstwy(int lewa, int gora, int prawa, int dol, int margines);
// alpha·2^24 + red·2^16 + green·2^8 + blue, system colours resolved.
unsigned int KolorARGB(int kolor, unsigned char alfa);

// ---- on the chart image -------------------------------------------------------

// Repaints the left and bottom margins in the chart background colour.
void WypelnijMarginesyWykresu();
// Draws, or erases when drawn again, a rectangle outline / a line (2 px).
void RysujProstokatXOR(const QRect& prostokat);
void RysujLinieXOR(int x1, int y1, int x2, int y2);

// The chart image copied when a shape drawing or an element drag started;
// null until then.
extern QImage TloPodgladuRysowania;
// The live preview of a drawing element of kind 2..7 being drawn.
void RysujPodgladKsztaltu(int rodzaj, int x1, int y1, int x2, int y2, int kolor, int grubosc);

// A comment-bubble outline from the anchor (ax, ay) to the opposite corner (bx, by).
struct TKsztaltDymka {
    int lewa, gora, prawa, dol, cx, cy;
};
TKsztaltDymka RysujKsztaltDymka(int ax, int ay, int bx, int by, int kolor, int grubosc, bool wypelniony);

// ---- on any canvas ---------------------------------------------------------------

// The triangle of an arrowhead with its tip at `do_` pointing along od → do_;
// empty for a segment shorter than 0.000001 px.
QPolygon TrojkatGrotu(QPointF od, QPointF do_, int dlugosc, int polSzerokosc);
void RysujGrotStrzalki(QPainter& plotno, QPointF od, QPointF do_, int dlugosc, int polSzerokosc, int kolor);
void RysujIkonePinezki(QPainter& plotno, const QRect& prostokat, bool wypelniona, int kolor);
void RysujIkoneZwijania(QPainter& plotno, const QRect& prostokat, bool podswietlona, int kolor);
// Draws the handle of a collapsed box at (x, y) and returns its rectangle (46 × 18).
QRect RysujUchwytPanelu(QPainter& plotno, int x, int y, int kolorWypelnienia, int kolorLinii);
