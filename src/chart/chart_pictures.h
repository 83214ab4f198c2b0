#pragma once
// Pictures on the chart: the cache of the pictures' original bitmaps (at most
// 200, indexed from 1), the smooth stretch drawing of a bitmap into a rectangle,
// and the rebuilding of the picture entries from saved picture states.
#include "chart/chart_document.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

class QPainter;

inline constexpr int MaksBitmapObrazow = 200;

// Stores a copy of the bitmap in the cache: its 1-based index, or 0 for an
// empty bitmap or a full cache.
int ZapamietajBitmapeObrazu(const QImage& bitmapa);
// The cached bitmap of an index; a null image outside 1..count.
QImage BitmapaObrazu(int indeks);
// Empties the cache.
void WyczyscBitmapyObrazow();

// The bitmap scaled smoothly to w × h in a new 32-bit image.
QImage PrzeskalujBitmape(const QImage& bitmapa, int w, int h);

// A picture as an undo snapshot keeps it.
struct TStanObrazu {
    bool Jest = false;
    QRect Granice;                 // control bounds [px]
    int IndeksBitmapy = 0;         // index in the cache; 0 = none
    double X = 0, Y = 0;           // chart coordinates
    bool operator==(const TStanObrazu&) const = default;
};

// Replaces the chart's pictures by those of the states that are present, have
// a width and a height above 0 and a cached bitmap, each drawn from the cache at
// its stored bounds and given its control; sets IleObrazow. The previous
// picture controls are freed, their zoom sources dropped, nothing stays picked.
void OdtworzObrazyWykresu(const TStanObrazu* stany, int ile);

// Makes the control of picture n through ChartHooks.utworzObraz (none without
// the hook); the chart file's reader runs it for each picture it restores.
void UtworzKontrolkeObrazu(int n);

// Releases the picked chart picture (WybranyObraz 0) and hides its handles
// through ChartHooks.ukryjUchwytyObrazu.
void OdznaczObraz();

// ---- placed pictures: insert, anchor, resize, zoom, copy ----------------------

// Each picture's zoom source: the copy its first "+" or "-" step took, null
// until then. It moves with its picture and goes with it.
extern TTablica<QImage, MaksObrazow> ZrodlaSkalowania;

// The largest side [px] a picture file may have; larger ones are refused.
inline constexpr int MaksBokZdjecia = 16384;
// The photo reader: a BMP, JPEG or PNG file's bytes decoded at full size into a
// 32-bit bitmap; null for anything else, for a side above MaksBokZdjecia and
// for a picture over the reader's allocation limit.
QImage WczytajZdjecie(const QByteArray& dane);

// Places a picture fitted into maxW × maxH [px] (never enlarged, halves to
// even, each side at least 1) with its top-left corner at chart-image pixel
// (lewa, gora): its full-size source goes to the cache, its control is made
// through ChartHooks.utworzObraz, it is anchored, nothing is picked and the
// chart is marked changed. Returns its slot 1..50, or 0 when nothing was
// placed (no bitmap, an empty one, or 50 pictures already: then the warning
// 2433 goes through ChartHooks.ostrzezenie). The caller refreshes.
int WstawObrazNaWykres(const QImage& bitmapa, int maxW, int maxH, int lewa, int gora);
// The size a w × h picture takes fitted into maxW × maxH (never enlarged).
QSize RozmiarWstawianegoObrazu(int w, int h, int maxW, int maxH);

// Recomputes the chart anchor of picture n (X [kg/kg], Y [°C]) from its
// bounds' top-left corner at the current scales and layout; nothing for a
// slot outside 1..IleObrazow.
void ZapiszPozycjeObrazu(int n);
// The chart-image pixel of a picture's top-left corner for its anchor
// (x [kg/kg], t [°C]) at the current scales and layout: the inverse of the anchor.
QPoint PolozenieObrazu(double x, double t);
// The slot 1..IleObrazow whose control this is; 0 for none of them.
int IndeksObrazu(const QObject* kontrolka);

// Redraws picture n at its present size from its cached source; nothing
// without a cached source or for a picture under 10 × 10 px.
void OdswiezObrazZPamieci(int n);
// Copies picture n: the same size from its cached source at +10/+10 px,
// anchored, the chart marked changed, nothing picked. Returns the copy's slot,
// 0 when n has no cached source or no room is left.
int KopiujObraz(int n);
// "+" (krok 5) or "-" (krok −5) on every picture: the width changes by krok,
// the height follows the picture's zoom source; a picture under 30 px either
// way is left as it is, and "-" takes only pictures above 35 × 35. No anchor,
// no change mark.
void SkalujWszystkieObrazy(int krok);

// The selection frame and the eight 8 × 8 handles around bounds g; handle 1 is
// the top-left corner, then clockwise (2 top, 3 top right, 4 right, 5 bottom
// right, 6 bottom, 7 bottom left, 8 left).
QRect RamkaObrazuWokol(const QRect& g);
std::array<QRect, 8> UchwytyObrazuWokol(const QRect& g);
// The bounds after handle `uchwyt` (1..8) moved by (dx, dy) [px] from the
// bounds it was pressed at; each side at least 30 with the opposite edge kept.
QRect GraniceZUchwytu(int uchwyt, const QRect& start, int dx, int dy);
