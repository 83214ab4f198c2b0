// The chart pictures' bitmap cache and the rebuilding of picture entries.
#include "chart/chart_pictures.h"

#include "chart/chart_document.h"
#include "platform/gui/bitmap_draw.h"

#include <QPainter>

#include <vector>

namespace {

std::vector<QImage>& Bitmapy()
{
    static std::vector<QImage> bitmapy;
    return bitmapy;
}

}  // namespace

int ZapamietajBitmapeObrazu(const QImage& bitmapa)
{
    if (bitmapa.isNull() || int(Bitmapy().size()) >= MaksBitmapObrazow) return 0;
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
    wynik.fill(Qt::transparent);
    QPainter p(&wynik);
    platform::RysujBitmapeGDIPlus(bitmapa, p, QRect(0, 0, w, h));
    return wynik;
}

void OdtworzObrazyWykresu(const TStanObrazu* stany, int ile)
{
    for (int i = 1; i <= MaksObrazow; ++i) {
        QObject* kontrolka = Obrazy[i].Obraz;
        Obrazy[i] = TObrazNaWykresie{};
        IndeksBitmapy[i] = 0;
        ZwolnijKontrolkeObrazu(kontrolka);
    }
    IleObrazow = 0;
    for (int k = 0; k < ile && IleObrazow < MaksObrazow; ++k) {
        const TStanObrazu& s = stany[k];
        if (!s.Jest || s.IndeksBitmapy < 1 || s.Granice.width() <= 0 || s.Granice.height() <= 0) continue;
        const QImage bitmapa = BitmapaObrazu(s.IndeksBitmapy);
        if (bitmapa.isNull()) continue;
        const int n = ++IleObrazow;
        Obrazy[n].Jest = true;
        Obrazy[n].Granice = s.Granice;
        Obrazy[n].Bitmapa = PrzeskalujBitmape(bitmapa, s.Granice.width(), s.Granice.height());
        Obrazy[n].X = s.X;
        Obrazy[n].Y = s.Y;
        IndeksBitmapy[n] = s.IndeksBitmapy;
    }
}

void OdznaczObraz()
{
    WybranyObraz = 0;
}
