// The text trailer of the chart project file on any text: the input follows
// a record image of a small chart and is closed by a valid end mark, so every
// input reaches the trailer reader. A chart that loads is saved, and the saved
// bytes load again and save to the same bytes (the reader apart from the
// drawing, which the zone targets and the chart tests cover).
#include "chart_fuzz.h"

#include "chart/chart_file.h"

#include <QtEndian>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzchart::Start();
    return 0;
}

namespace {

QByteArray Rekord()
{
    TRekordWykresu r;
    r.Punkty[1].Nazwa = "A";
    r.Punkty[1].T = 20;
    r.Punkty[1].X = 0.008;
    r.Punkty[2].Nazwa = "B";
    r.Punkty[2].T = 30;
    r.Punkty[2].X = 0.01;
    r.Przemiany[1].Nazwa = "A-B";
    r.Przemiany[1].Punkt1 = "A";
    r.Przemiany[1].Punkt2 = "B";
    r.Przemiany[1].Rysuj = true;
    r.Przemiany[1].V = 1000;
    r.Cisnienie = 101325;
    return ObrazRekorduWykresu(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray rekord = Rekord();
    fuzzchart::Empty(size > 0 ? data[0] : 0);
    QByteArray plik = rekord;
    plik.append(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray koniec("VYCEND!!", 8);
    koniec.resize(16);
    qToLittleEndian<qint64>(rekord.size(), koniec.data() + 8);
    plik += koniec;
    if (!WczytajWykresZBajtow(plik)) return 0;
    const QByteArray zapis = BajtyPlikuWykresu(Wykres.Cisnienie);
    fuzzchart::Empty(size > 0 ? data[0] : 0);
    if (!WczytajWykresZBajtow(zapis)) std::abort();
    if (BajtyPlikuWykresu(Wykres.Cisnienie) != zapis) std::abort();
    return 0;
}
