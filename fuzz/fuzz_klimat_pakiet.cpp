// The two readers of a local climate package file on any bytes, under a fixed
// country key: the energy calculator's fills at most the year's 8760 hours,
// numbered by their line, and leaves a year only when it read all of them; the
// room simulation's loads a year only when every hour has its line, else
// leaves every hour cleared; a year the first accepts, the second accepts too.
#include "energy/package_reader.h"
#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const QString kKraj = QStringLiteral("POLSKA");

// True when the energy reader kept a whole year.
bool CzytnikEnergii(const QByteArray& bytes)
{
    using namespace energy;
    static const std::unique_ptr<TDaneKalkulatora> d = [] {
        auto p = std::make_unique<TDaneKalkulatora>();
        p->Okno.ComboBox6 = kKraj;
        p->Okno.ComboBox1 = QStringLiteral("WARSZAWA");
        return p;
    }();
    bool ok = true;
    try {
        WczytajPakietKlimatuZDanych(*d, bytes);
    } catch (const EBladObliczen&) {
        ok = false;
    }
    if (d->IleGodzinWykresu != kGodzinRoku || d->CisnienieZKlimatu) std::abort();
    if (d->IleGodzinKlimatu != (ok ? kGodzinRoku : 0)) std::abort();
    if (d->Klimat.size() != std::size_t(kGodzinRoku + 1)) std::abort();
    // The hours stored are 1..n, each numbered by its line; none after a gap.
    int n = 0;
    while (n < kGodzinRoku && d->Klimat[std::size_t(n + 1)].Nr == n + 1) ++n;
    for (int i = n + 1; i <= kGodzinRoku; ++i)
        if (d->Klimat[std::size_t(i)].Nr != 0) std::abort();
    if (ok && n != kGodzinRoku) std::abort();
    return ok;
}

// True when the simulation's reader loaded a year.
bool CzytnikSymulacji(const QByteArray& bytes)
{
    using namespace simulation;
    KlimatZProjektu = false;
    WczytajKlimatLokalny48ZDanych(bytes, kKraj);
    if (CisnienieZPliku) std::abort();
    if (!KlimatWczytany)
        for (int i = 1; i <= kGodzinRoku; ++i) {
            const auto& g = KlimatSymulacji[i];
            if (g.Nr || g.Miesiac || g.Dzien || g.Godzina || g.T != 0 || g.RH != 0) std::abort();
        }
    return KlimatWczytany;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool energia = CzytnikEnergii(bytes);
    const bool symulacja = CzytnikSymulacji(bytes);
    if (energia && !symulacja) std::abort();
    return 0;
}
