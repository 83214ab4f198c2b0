#pragma once
// Drawing elements on the chart (texts, lines, rectangles, ellipses, arrows,
// comment bubbles) anchored in chart coordinates: drawing with selection marks,
// hit test, adding and deleting, automatic bubbles beside named points, and the
// multiple selection over elements, points, processes and pictures.
// Anchors: X temperature [°C], Y humidity ratio [g/kg]; pixels are those of the
// chart image.
#include <QRect>
#include <QString>

struct TElementRysunku;

// Defaults given to every new element; they start again with every run.
extern int KolorRysowania;             // Windows colour, red
extern int GruboscRysowania;           // pen width [px]
extern QString CzcionkaRysowania;
extern int RozmiarCzcionkiRysowania;   // [pt]
extern bool PogrubienieRysowania;
extern bool KursywaRysowania;

// The style of an automatic extreme-point bubble the climate map removed:
// entry 0 for a text with "Summer", entry 1 for any other.
struct TStylDymka {
    QString Tekst;
    int Kolor = 0;
    QString Czcionka;
    int RozmiarCzcionki = 0;
    bool Pogrubienie = false;
    bool Kursywa = false;
};
extern TStylDymka StylDymkowEkstremow[2];

// Appends an element of kind `rodzaj` from (t1, x1) to (t2, x2) with the
// drawing defaults; its number, or 0 (nothing changed) when 200 exist.
int DodajElementRysunku(int rodzaj, double t1, double x1, double t2, double x2);
// Deletes element n with its selection flag; later elements move down and
// WybranyElement follows. Numbers outside 1..IleElementow are ignored.
void UsunElementRysunku(int n);
// A comment bubble beside the point named exactly `nazwaPunktu` (mode 1 up the
// screen, 2 to the right, other toward the centre of the shown ranges), marked
// 777; an older bubble with the same text is replaced and hands on its style.
void DodajDymekPunktu(const QString& nazwaPunktu, const QString& tekst, int tryb, double odleglosc);

// The point size a text element of stored size `rozmiar` [pt] is drawn at for
// the present temperature span: rnd(80·size/span) within size..4·size.
int RozmiarTekstuElementu(int rozmiar);

void RysujElementyRysunku();
void RysujElementRysunku(const TElementRysunku& e);
// Draws a bubble with its tail at (ax, ay) and its box's top-left corner at
// (bx, by); returns the box.
QRect RysujDymekKomentarza(const TElementRysunku& e, int ax, int ay, int bx, int by);
void RysujUchwytyElementu(const TElementRysunku& e);
void RysujUchwytElementu(int x, int y);
void RysujRamkeZaznaczeniaElementu(const TElementRysunku& e);

// Hit test of one element at a pixel: part 1 / 2 the handle at P1 / P2, 3 the body.
bool TrafionyElement(const TElementRysunku& e, int x, int y, int& czesc);
// The topmost (newest) element under the pixel, 0 when none.
int ZnajdzElementPodKursorem(int x, int y, int& czesc);
// Distance [px] of (px, py) from the segment (x1, y1)–(x2, y2).
double OdlegloscOdOdcinkaPikseli(int px, int py, int x1, int y1, int x2, int y2);

void WyczyscZaznaczenie();
void PoliczZaznaczone();
void PrzelaczZaznaczenieElementu(int n);
// Rubber band from the press pixel (x1, y1) to the release pixel (x2, y2):
// window mode when x1 ≤ x2, crossing mode otherwise; `dodaj` keeps the earlier
// selection.
void ZaznaczWProstokacie(int x1, int y1, int x2, int y2, bool dodaj);
