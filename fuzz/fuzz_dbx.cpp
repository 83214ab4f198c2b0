// The point library reader (biblioteka.dbx) on any bytes. The records read are
// written back as a library image; that image must read to the same records
// and write to the same bytes.
#include "chart_fuzz.h"

#include "chart/chart_file.h"
#include "chart/point_library.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzchart::Start();
    return 0;
}

namespace {

QByteArray Obraz(const std::vector<TPunktWykresu>& punkty)
{
    QByteArray b(qsizetype(punkty.size()) * RozmiarRekorduPunktu, '\0');
    for (size_t i = 0; i < punkty.size(); ++i) PiszRekordPunktu(b, int(i) * RozmiarRekorduPunktu, punkty[i]);
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<TPunktWykresu> punkty = PunktyZObrazuBiblioteki(bytes);
    if (punkty.size() > size / RozmiarRekorduPunktu) std::abort();
    const QByteArray zapis = Obraz(punkty);
    const std::vector<TPunktWykresu> znowu = PunktyZObrazuBiblioteki(zapis);
    if (znowu.size() != punkty.size()) std::abort();
    if (Obraz(znowu) != zapis) std::abort();
    return 0;
}
