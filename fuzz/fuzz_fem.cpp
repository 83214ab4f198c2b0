// The .fem project reader on any bytes over controls held in memory: it stays
// inside the grid and the list, keeps the climate hour count within a year, and
// what it read of the elements and the first hours of the climate year is
// written and read back unchanged. The write-back is held to those first hours
// so that the reader, not the writing of a whole year, takes the time.
#include "fem_fixture.h"

#include "simulation/engine/climate_state.h"
#include "simulation/engine/walls.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool TeSameWarstwy(const simulation::TWallLayer& a, const simulation::TWallLayer& b)
{
    return a.Enabled == b.Enabled && a.MaterialIdx == b.MaterialIdx && a.d == b.d && a.lambda == b.lambda &&
           a.c == b.c && a.ro == b.ro && a.delta == b.delta;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace simulation;
    std::memset(static_cast<void*>(KlimatSymulacji), 0, sizeof KlimatSymulacji);  // one call, not 8761
    IleGodzinKlimatu = 0;  // a year only where the input gives one
    SciezkaEPW48.clear();
    femfuzz::Okna okna;
    WczytajProjektFEM(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), femfuzz::Rejestr(okna));
    if (IleGodzinKlimatu < 0 || IleGodzinKlimatu > kGodzinRoku) std::abort();
    constexpr int kGodzinZapisu = 48;
    IleGodzinKlimatu = std::min(IleGodzinKlimatu, kGodzinZapisu);

    const auto sciany = Walls;
    const auto zdefiniowane = WallDefined;
    const int ile = IleGodzinKlimatu;
    const bool klimat = ile > 0 && KlimatSymulacji[1].Miesiac > 0;
    const std::vector<climate::TGodzinaEPW> godziny(KlimatSymulacji + 1, KlimatSymulacji + 1 + ile);
    const std::vector<double> cisnienia(CisnieniaKlimatu + 1, CisnieniaKlimatu + 1 + ile);

    const QByteArray zapis = BajtyProjektuFEM(LinieProjektuFEM(femfuzz::Rejestr(okna)));
    femfuzz::Okna drugie;
    WczytajProjektFEM(zapis, femfuzz::Rejestr(drugie));
    for (int e = 0; e < kLiczbaPrzegrod; ++e) {
        // A Meta line after a layer line may undefine an element the layer defined;
        // written back, the Meta line comes first, so only "defined" must survive.
        if (zdefiniowane[std::size_t(e)] && !WallDefined[std::size_t(e)]) std::abort();
        for (int n = 0; n < 5; ++n)
            if (!TeSameWarstwy(Walls[std::size_t(e)].Layers[std::size_t(n)], sciany[std::size_t(e)].Layers[std::size_t(n)]))
                std::abort();
    }
    if (klimat) {
        if (IleGodzinKlimatu != ile) std::abort();
        for (int h = 1; h <= ile; ++h) {
            const climate::TGodzinaEPW& a = KlimatSymulacji[h];
            const climate::TGodzinaEPW& b = godziny[std::size_t(h - 1)];
            if (a.Miesiac != b.Miesiac || a.Dzien != b.Dzien || a.Godzina != b.Godzina || a.T != b.T || a.RH != b.RH ||
                CisnieniaKlimatu[h] != cisnienia[std::size_t(h - 1)])
                std::abort();
        }
    }
    if (drugie.lista != okna.lista) std::abort();
    for (const char* n : {"CheckBox4", "RadioButton2", "CheckBox2"})
        if (drugie.stany.value(QString::fromLatin1(n)) != okna.stany.value(QString::fromLatin1(n))) std::abort();
    return 0;
}
