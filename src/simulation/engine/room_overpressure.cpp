// Room overpressure: supply volume in, isentropic orifice outflow out, and the
// ideal-gas pressure change of the room air, one explicit step at a time.
#include "simulation/engine/room_overpressure.h"

#include "platform/number_errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace simulation {

double WyplywNieszczelnosci(double p, double pe, double F, double rho)
{
    // NaN compares false: no outflow, as a pressure that is not a number gives none.
    if (!(pe < p)) return 0;
    const double k = kKappaPowietrza;
    const double r = pe / p;
    // Mass flux [kg/(s·m²)] of the orifice law at every pressure ratio: the
    // flow is deliberately not limited at the critical ratio.
    const double g = std::sqrt(2 * k / (k - 1) * p * rho * (std::pow(r, 2 / k) - std::pow(r, (k + 1) / k)));
    return g * F / rho;
}

std::int64_t LiczbaKrokowNadcisnienia(double tt, double dt)
{
    const double n = std::nearbyint(tt / dt);  // default rounding mode: halves to even
    if (!(n >= 1)) return 1;                   // also a time that is not a number
    // A count this large is refused by its memory before it matters.
    if (n >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(n);
}

std::int64_t CoIleKrokowNadcisnienia(std::int64_t n)
{
    return std::max<std::int64_t>(1, (n / 1000) * 10);
}

PunktNadcisnienia PunktTrybu(double p, double pi0, double pe, bool nadcisnienie)
{
    if (nadcisnienie) return {p - pi0, pe - pi0 + p};
    return {pi0 - p, pe + (pi0 - p)};
}

SymulacjaNadcisnienia::SymulacjaNadcisnienia(const WejscieNadcisnienia& w)
    : FW(w), FVs(std::abs(w.Vs) / 3600), FV(w.A * w.B * w.H), FP(w.pi0)
{
}

double SymulacjaNadcisnienia::Krok()
{
    const double vin = FW.dt * FVs;
    const double vout = WyplywNieszczelnosci(FP, FW.pe, FW.F, FW.rho) * FW.dt;
    const double dp = (vin - vout) * FW.rho * kStalaGazowaPowietrza * (FW.ti + 273.15) / FV;
    if (std::isfinite(dp)) FP += dp;
    return dp;
}

QString BladZmiennoprzecinkowy(double wynik)
{
    return std::isnan(wynik) ? numtext::BladOperacjiBezWartosci() : numtext::BladDzieleniaPrzezZero();
}

bool BiegNadcisnienia(const WejscieNadcisnienia& w, std::int64_t n, bool nadcisnienie,
                      const std::function<void(double, const PunktNadcisnienia&)>& punkt, QString* blad)
{
    SymulacjaNadcisnienia s(w);
    for (std::int64_t i = 0; i <= n; ++i) {
        const double dp = s.Krok();
        if (!std::isfinite(dp)) {
            if (blad) *blad = BladZmiennoprzecinkowy(dp);
            return false;
        }
        if (punkt) punkt(double(i) * w.dt, s.Punkt(nadcisnienie));
    }
    return true;
}

}  // namespace simulation
