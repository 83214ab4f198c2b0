// The own-photo reader on any bytes: a file that reads is a BMP, JPEG or PNG
// of at most 16384 px a side, and it goes on the chart fitted into the
// own-photo box (300 × 200 px, never enlarged, each side at least 1 px).
#include "chart_fuzz.h"

#include "chart/chart_pictures.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzchart::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzchart::Empty(0);
    WyczyscBitmapyObrazow();
    const QImage zdjecie = WczytajZdjecie(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (zdjecie.isNull()) return 0;
    if (zdjecie.width() < 1 || zdjecie.height() < 1 || zdjecie.width() > MaksBokZdjecia ||
        zdjecie.height() > MaksBokZdjecia)
        std::abort();
    SkalaPozioma = SkalaPionowa = 10;
    WysokoscWykresu = 180;
    const int n = WstawObrazNaWykres(zdjecie, 300, 200, 40, 40);
    if (n != 1) std::abort();
    const QSize r = Obrazy[1].Granice.size();
    if (r.width() < 1 || r.height() < 1 || r.width() > 300 || r.height() > 200 ||
        r.width() > zdjecie.width() || r.height() > zdjecie.height() || Obrazy[1].Bitmapa.size() != r)
        std::abort();
    return 0;
}
