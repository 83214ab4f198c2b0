#pragma once
// Pictures on the chart: the cache of the pictures' original bitmaps (at most
// 200, indexed from 1), the smooth stretch drawing of a bitmap into a rectangle,
// and the rebuilding of the picture entries from saved picture states.
#include <QImage>
#include <QRect>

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
// a width and a height above 0 and a cached bitmap, each drawn from the cache at its stored bounds; sets
// IleObrazow. The previous picture controls are freed.
void OdtworzObrazyWykresu(const TStanObrazu* stany, int ile);

// Releases the picked chart picture (WybranyObraz 0); the picture's own
// selection frame goes with the next refresh.
void OdznaczObraz();
