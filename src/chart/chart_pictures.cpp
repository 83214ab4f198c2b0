// The chart pictures: the bitmap cache, the photo reader, insertion fitted
// into a box, the chart anchor of each picture (its top-left corner in chart
// coordinates, so it keeps its place through zoom and layout), the handle
// resize, the zoom of all pictures, copy and the undo rebuild.
#include "chart/chart_pictures.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/view.h"
#include "core/language_table.h"
#include "platform/gui/bitmap_draw.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

// Keeps chart pictures in parallel 1-based tables: Obrazy holds what is drawn, IndeksBitmapy links
// the slot to its full-size source in the cache, and ZrodlaSkalowania holds the source for the
// zoom steps. Inserting, copying and the undo rebuild all append through DopiszObraz, so the used
// slots stay contiguous. Resizing draws from a kept source instead of the bitmap on show, so
// repeated changes do not pile up blur. Bounds are in pixels; ZapiszPozycjeObrazu turns their
// corner into chart coordinates and PolozenieObrazu turns it back, so the anchor has to be stored
// again after a move.
TTablica<QImage, MaksObrazow> ZrodlaSkalowania;

namespace {

std::vector<QImage>& Bitmapy()
{
    // Entries are only appended or cleared all together, so an index held by a slot or an undo
    // state keeps meaning the same bitmap until WyczyscBitmapyObrazow.
    static std::vector<QImage> bitmapy;
    return bitmapy;
}

// [v]: the nearest integer, halves to even.
int R(double v)
{
    // NaN and infinity become 0, and the clamp keeps the conversion to int in range. Under the
    // default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v)) return 0;
    return int(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

int IleUzytych()
{
    // Keeps loops and slot checks inside the table even if IleObrazow is out of range.
    return std::clamp(IleObrazow, 0, int(MaksObrazow));
}

// Appends a picture showing `bitmapa` at bounds g with its cache index and
// makes its control; the slot, 0 when the table is full.
int DopiszObraz(const QImage& bitmapa, const QRect& g, int indeks, double x, double y)
{
    if (IleObrazow >= MaksObrazow) return 0;
    const int n = ++IleObrazow;
    Obrazy[n] = TObrazNaWykresie{};
    Obrazy[n].Jest = true;
    Obrazy[n].Bitmapa = bitmapa;
    Obrazy[n].Granice = g;
    Obrazy[n].X = x;
    Obrazy[n].Y = y;
    IndeksBitmapy[n] = indeks;
    ZrodlaSkalowania[n] = QImage();
    ZaznaczoneObrazy[n] = false;
    // Runs last because the hook receives only the slot number, so the entry must already be
    // filled.
    UtworzKontrolkeObrazu(n);
    return n;
}

}  // namespace

int ZapamietajBitmapeObrazu(const QImage& bitmapa)
{
    if (bitmapa.isNull() || int(Bitmapy().size()) >= MaksBitmapObrazow) return 0;
    // The index returned is the new count, so the first bitmap gets 1 and 0 stays free to mean
    // none. Equal bitmaps are not merged; each call takes an entry.
    Bitmapy().push_back(bitmapa.copy());
    return int(Bitmapy().size());
}

QImage BitmapaObrazu(int indeks)
{
    if (indeks < 1 || indeks > int(Bitmapy().size())) return {};
    return Bitmapy()[size_t(indeks - 1)];
}

void WyczyscBitmapyObrazow() { Bitmapy().clear(); }

QImage PrzeskalujBitmape(const QImage& bitmapa, int w, int h)
{
    if (w <= 0 || h <= 0) return {};
    QImage wynik(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the source may be partly transparent, so the target
    // is cleared before drawing.
    wynik.fill(Qt::transparent);
    QPainter p(&wynik);
    platform::RysujBitmapeGDIPlus(bitmapa, p, QRect(0, 0, w, h));
    return wynik;
}

void UtworzKontrolkeObrazu(int n)
{
    if (n < 1 || n > MaksObrazow || !Obrazy[n].Jest) return;
    Obrazy[n].Obraz = ChartHooks.utworzObraz ? ChartHooks.utworzObraz(n) : nullptr;
}

void OdtworzObrazyWykresu(const TStanObrazu* stany, int ile)
{
    if (ChartHooks.ukryjUchwytyObrazu) ChartHooks.ukryjUchwytyObrazu();
    WybranyObraz = 0;
    for (int i = 1; i <= MaksObrazow; ++i) {
        // The pointer is saved before the entry is reset, and the control is released only once no
        // slot refers to it.
        QObject* kontrolka = Obrazy[i].Obraz;
        Obrazy[i] = TObrazNaWykresie{};
        IndeksBitmapy[i] = 0;
        ZrodlaSkalowania[i] = QImage();
        ZaznaczoneObrazy[i] = false;
        ZwolnijKontrolkeObrazu(kontrolka);
    }
    IleObrazow = 0;
    // Rejected states leave no gap: if the second of three has no cached bitmap, the third lands
    // in slot 2. With ile 0 the array is not read, so a null pointer is allowed. The stored anchor
    // is taken as it is, not recomputed.
    for (int k = 0; k < ile && IleObrazow < MaksObrazow; ++k) {
        const TStanObrazu& s = stany[k];
        if (!s.Jest || s.IndeksBitmapy < 1 || s.Granice.width() <= 0 || s.Granice.height() <= 0) continue;
        const QImage bitmapa = BitmapaObrazu(s.IndeksBitmapy);
        if (bitmapa.isNull()) continue;
        DopiszObraz(PrzeskalujBitmape(bitmapa, s.Granice.width(), s.Granice.height()), s.Granice, s.IndeksBitmapy, s.X,
                    s.Y);
    }
}

void OdznaczObraz()
{
    if (WybranyObraz == 0) return;
    WybranyObraz = 0;
    if (ChartHooks.ukryjUchwytyObrazu) ChartHooks.ukryjUchwytyObrazu();
}

QImage WczytajZdjecie(const QByteArray& dane)
{
    if (dane.isEmpty()) return {};
    QByteArray kopia = dane;
    QBuffer bufor(&kopia);
    if (!bufor.open(QIODevice::ReadOnly)) return {};
    QImageReader czytnik(&bufor);
    // The buffer has no file name, so the format comes from the content of the bytes.
    const QByteArray format = czytnik.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "bmp") return {};
    // The size is checked before decoding, so an oversized picture is refused without its pixels
    // being read.
    const QSize rozmiar = czytnik.size();
    if (!rozmiar.isValid() || rozmiar.isEmpty() || rozmiar.width() > MaksBokZdjecia ||
        rozmiar.height() > MaksBokZdjecia)
        return {};
    QImage obraz;
    if (!czytnik.read(&obraz) || obraz.isNull()) return {};
    return obraz.convertToFormat(obraz.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QSize RozmiarWstawianegoObrazu(int w, int h, int maxW, int maxH)
{
    if (w <= 0 || h <= 0) return {};
    // The factor 1.0 in the minimum prevents enlarging. A 4000 × 3000 picture in an 800 × 800 box
    // gets min(0.2, 0.267, 1) = 0.2, so 800 × 600. A 1000 × 1 strip in 100 × 100 would round to
    // height 0 and is held at 1.
    const double s = std::min({double(maxW) / w, double(maxH) / h, 1.0});
    return {std::max(1, R(w * s)), std::max(1, R(h * s))};
}

int WstawObrazNaWykres(const QImage& bitmapa, int maxW, int maxH, int lewa, int gora)
{
    if (bitmapa.isNull() || bitmapa.width() <= 0 || bitmapa.height() <= 0) return 0;
    // Checked before anything is cached, so a refused picture uses no cache entry.
    if (IleObrazow >= MaksObrazow) {
        if (ChartHooks.ostrzezenieObrazu)
            ChartHooks.ostrzezenieObrazu(
                core::TekstJezyka(2433, QStringLiteral("Osiagnieto maksymalna liczbe obrazow na wykresie (50).")));
        return 0;
    }
    const QSize r = RozmiarWstawianegoObrazu(bitmapa.width(), bitmapa.height(), maxW, maxH);
    const QImage pokazany = PrzeskalujBitmape(bitmapa, r.width(), r.height());
    const int indeks = ZapamietajBitmapeObrazu(bitmapa);
    const int n = DopiszObraz(pokazany, QRect(QPoint(lewa, gora), r), indeks, 0, 0);
    // The zeros passed above are placeholders; the anchor can be computed only once the slot has
    // its bounds.
    ZapiszPozycjeObrazu(n);
    WybranyObraz = 0;
    if (ChartHooks.ukryjUchwytyObrazu) ChartHooks.ukryjUchwytyObrazu();
    WykresZmieniony = true;
    return n;
}

void ZapiszPozycjeObrazu(int n)
{
    if (n < 1 || n > IleUzytych() || !Obrazy[n].Jest) return;
    // A zero scale would divide by zero, so the anchor keeps its previous value.
    if (SkalaPozioma == 0 || SkalaPionowa == 0) return;
    const TZakresOsi& z = ZakresOsi;
    const double lewa = Obrazy[n].Granice.left(), gora = Obrazy[n].Granice.top(), h = WysokoscWykresu;
    if (UkladMolliera()) {
        // Mollier layout: x runs to the right from a 20 px margin and t upwards from 20 px above
        // the bottom. With 10 px per g/kg and XMin 0, a left edge at 220 gives (200 / 10 + 0) /
        // 1000 = 0.020 kg/kg.
        Obrazy[n].X = ((lewa - 20) / SkalaPozioma + z.XMin) / 1000;
        Obrazy[n].Y = z.TMin + (h - 20 - gora) / SkalaPionowa;
    } else {
        // In the other layout the axes swap, and the horizontal one, now t, has no 20 px margin.
        Obrazy[n].Y = z.TMin + lewa / SkalaPozioma;
        Obrazy[n].X = ((h - 20 - gora) / SkalaPionowa + z.XMin) / 1000;
    }
}

QPoint PolozenieObrazu(double x, double t)
{
    const TZakresOsi& z = ZakresOsi;
    // Undoes the anchor step by step: 0.020 kg/kg at 10 px per g/kg gives 200 + 20 = 220. Any
    // change to the margins must be made in both functions.
    if (UkladMolliera())
        return {R((1000 * x - z.XMin) * SkalaPozioma) + 20, OdwrocYWykresu(R((t - z.TMin) * SkalaPionowa) + 20)};
    return {R((t - z.TMin) * SkalaPozioma), OdwrocYWykresu(R((1000 * x - z.XMin) * SkalaPionowa) + 20)};
}

int IndeksObrazu(const QObject* kontrolka)
{
    // Slots made without the hook hold a null control, which a null argument would otherwise
    // match.
    if (!kontrolka) return 0;
    for (int n = 1; n <= IleUzytych(); ++n)
        if (Obrazy[n].Obraz == kontrolka) return n;
    return 0;
}

void OdswiezObrazZPamieci(int n)
{
    if (n < 1 || n > IleUzytych()) return;
    const QImage zrodlo = BitmapaObrazu(IndeksBitmapy[n]);
    const QRect& g = Obrazy[n].Granice;
    if (zrodlo.isNull() || g.width() < 10 || g.height() < 10) return;
    Obrazy[n].Bitmapa = PrzeskalujBitmape(zrodlo, g.width(), g.height());
}

int KopiujObraz(int n)
{
    if (n < 1 || n > IleUzytych()) return 0;
    const QImage zrodlo = BitmapaObrazu(IndeksBitmapy[n]);
    if (zrodlo.isNull()) return 0;
    const QRect g = Obrazy[n].Granice;
    const int k = WstawObrazNaWykres(zrodlo, g.width(), g.height(), g.left() + 10, g.top() + 10);
    if (k == 0) return 0;
    // The insertion fits the source in its own proportions, but the picture may have been
    // stretched by a handle. A 400 × 200 source shown at 100 × 100 comes back as 100 × 50, so the
    // exact bounds are set here and the bitmap is redrawn to them.
    Obrazy[k].Granice = QRect(g.left() + 10, g.top() + 10, g.width(), g.height());
    OdswiezObrazZPamieci(k);
    ZapiszPozycjeObrazu(k);
    WykresZmieniony = true;
    OdznaczObraz();
    return k;
}

void SkalujWszystkieObrazy(int krok)
{
    for (int n = 1; n <= IleUzytych(); ++n) {
        TObrazNaWykresie& o = Obrazy[n];
        if (!o.Jest || o.Bitmapa.isNull()) continue;
        const int w = o.Granice.width(), h = o.Granice.height();
        if (krok < 0 && (w <= 35 || h <= 35)) continue;
        // Taken once from the bitmap on show, so a stretched picture keeps its present proportions
        // through the later steps.
        if (ZrodlaSkalowania[n].isNull()) ZrodlaSkalowania[n] = o.Bitmapa.copy();
        const QImage& zrodlo = ZrodlaSkalowania[n];
        if (zrodlo.width() <= 0) continue;
        const int w2 = w + krok;
        // Computed from the source, not from the last height, so rounding does not add up: for a
        // 200 × 100 source, width 205 gives 102.5, rounded to 102, and width 210 gives exactly
        // 105.
        const int h2 = R(double(zrodlo.height()) * w2 / zrodlo.width());
        if (w2 < 30 || h2 < 30) continue;
        o.Bitmapa = PrzeskalujBitmape(zrodlo, w2, h2);
        // setSize leaves the top-left corner in place, so the stored anchor still holds.
        o.Granice.setSize(QSize(w2, h2));
    }
}

QRect RamkaObrazuWokol(const QRect& g)
{
    return {g.left() - 1, g.top() - 1, g.width() + 2, g.height() + 2};
}

std::array<QRect, 8> UchwytyObrazuWokol(const QRect& g)
{
    const int l = g.left(), t = g.top(), w = g.width(), h = g.height();
    const QPoint rogi[8] = {{l, t},         {l + w / 2, t},     {l + w, t}, {l + w, t + h / 2},
                            {l + w, t + h}, {l + w / 2, t + h}, {l, t + h}, {l, t + h / 2}};
    std::array<QRect, 8> u;
    // Centres each 8 × 8 square on its point; element i belongs to handle i + 1. Bounds at (100,
    // 50) sized 200 × 80 put handle 5 around (300, 130), so its square starts at (296, 126).
    for (int i = 0; i < 8; ++i) u[size_t(i)] = QRect(rogi[i] - QPoint(4, 4), QSize(8, 8));
    return u;
}

QRect GraniceZUchwytu(int uchwyt, const QRect& start, int dx, int dy)
{
    const int l0 = start.left(), t0 = start.top(), w0 = start.width(), h0 = start.height();
    int l = l0, t = t0, w = w0, h = h0;
    // Corner handles belong to one horizontal and one vertical group, so they change both sides; 2
    // and 6 leave the width alone, 4 and 8 the height.
    const bool lewa = uchwyt == 1 || uchwyt == 7 || uchwyt == 8, prawa = uchwyt >= 3 && uchwyt <= 5;
    const bool gorna = uchwyt >= 1 && uchwyt <= 3, dolna = uchwyt >= 5 && uchwyt <= 7;
    if (lewa) {
        l = l0 + dx;
        w = w0 - dx;
    }
    if (prawa) w = w0 + dx;
    if (gorna) {
        t = t0 + dy;
        h = h0 - dy;
    }
    if (dolna) h = h0 + dy;
    // A left handle also moves the left edge back, or the right edge would drift. From left 100
    // and width 200, handle 8 with dx 190 gives left 290 and width 10; the limit makes that 270
    // and 30, with the right edge still at 300.
    if (w < 30) {
        w = 30;
        if (lewa) l = l0 + w0 - 30;
    }
    if (h < 30) {
        h = 30;
        if (gorna) t = t0 + h0 - 30;
    }
    return {l, t, w, h};
}
