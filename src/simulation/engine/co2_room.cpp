#include "simulation/engine/co2_room.h"

#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace simulation {

double WspolczynnikMET(int indeks)
{
    static constexpr std::array<double, 24> kMET = {0.7, 0.8, 1.0, 1.0, 1.2, 1.1, 1.2, 1.2, 1.6, 1.6, 1.8, 1.8,
                                                    2.0, 2.3, 2.5, 3.0, 3.0, 2.5, 3.0, 5.0, 6.0, 8.0, 6.0, 10.0};
    return indeks >= 0 && indeks < int(kMET.size()) ? kMET[std::size_t(indeks)] : 1.2;
}

double EmisjaCO2Osoby(double met)
{
    // Litres per second of CO2 for 1.8 m2 of body surface and a respiratory
    // quotient of 0.83, kept as a double before turning it into milligrams.
    const double litry = 0.00276 * met * 1.8 * 0.83 / 0.9609;
    return litry * 1964;
}

ProfilCO2 CzytajProfilCO2(const std::function<QString(int, int, int)>& komorka)
{
    ProfilCO2 p;
    auto liczba = [&](int s, int w, int h, double dom) { return numtext::StrToFloatDef(komorka(s, w, h), dom); };
    auto minuta = [&](int s, int w, int h, double dom) { return std::clamp(liczba(s, w, h, dom), 0.0, 60.0); };
    for (int h = 0; h < 24; ++h) {
        const auto i = std::size_t(h);
        p.np[i] = liczba(0, 1, h, 0);
        p.ps[i] = minuta(0, 2, h, 0);
        p.pe[i] = minuta(0, 3, h, 60);
        if (p.pe[i] < p.ps[i]) p.ps[i] = p.pe[i];
        p.vs[i] = liczba(1, 1, h, 0);
        p.vs0[i] = minuta(1, 2, h, 0);
        p.vs1[i] = minuta(1, 3, h, 60);
        if (p.vs1[i] < p.vs0[i]) p.vs0[i] = p.vs1[i];
    }
    return p;
}

GodzinaMinuta GodzinaIMinutaCO2(double t)
{
    // The hour count outgrows 32 bits long before a run's time does.
    const auto hr = static_cast<std::int64_t>(std::trunc(t / 3600));
    GodzinaMinuta g;
    g.godzina = int(hr % 24);
    g.minuta = int(std::trunc((t - double(hr) * 3600) / 60));
    return g;
}

ObsadaCO2 ObsadaProfilu(const ProfilCO2& p, double t)
{
    const GodzinaMinuta g = GodzinaIMinutaCO2(t);
    const auto h = std::size_t(g.godzina);
    const double m = g.minuta;
    ObsadaCO2 o;
    if (p.ps[h] <= m && m < p.pe[h]) o.n = p.np[h];
    if (p.vs0[h] <= m && m < p.vs1[h]) o.vs = p.vs[h];
    return o;
}

double KrokCO2(double c, double cs, double vs, double e, double v, double dt)
{
    return ((cs - c) * vs / 3600 + e) / v * dt;
}

std::int64_t LiczbaKrokowCO2(double tt, double dt)
{
    const double n = std::nearbyint(tt / dt);  // default rounding mode: halves to even
    // Not positive (or not a number) is a run that cannot start; the caller
    // refuses a huge count by its memory before it matters.
    if (!(n > 0)) return 0;
    if (n >= 9.2e18) return INT64_MAX;
    return static_cast<std::int64_t>(n);
}

std::int64_t CoIleKrokowCO2(std::int64_t n)
{
    return std::max<std::int64_t>(1, n / 100);
}

}  // namespace simulation
