#pragma once
// How fast supply air pressurises a room through its leaks: the room air is an
// ideal gas of fixed volume and temperature, the leaks one equivalent orifice
// with isentropic outflow (no choked-flow limit), stepped explicitly in time.
// QtCore only; the window drives the run and draws its points.
#include <QString>

#include <cstdint>
#include <functional>

namespace simulation {

// Isentropic exponent of air [-] and its gas constant [J/(kg·K)].
inline constexpr double kKappaPowietrza = 1.4;
inline constexpr double kStalaGazowaPowietrza = 287;

// The entries of a run as the window reads them.
struct WejscieNadcisnienia {
    double A = 10;         // room length [m]
    double B = 10;         // room width [m]
    double pi0 = 101300;   // initial absolute room pressure [Pa]
    double Vs = 1000;      // supply flow [m³/h]; its sign is ignored
    double H = 4;          // room height [m]
    double pe = 101300;    // outside absolute pressure [Pa]
    double F = 0.05;       // equivalent leakage area [m²]
    double rho = 1.2;      // air density [kg/m³], fixed for the whole run
    double dt = 0.001;     // time step [s]
    double ti = 20;        // room air temperature [°C]
};

// Volume flow [m³/s] leaving a room at p [Pa] through orifice F [m²] into the
// outside at pe [Pa], air of density rho [kg/m³]; 0 unless pe < p (nothing
// comes in through the leaks, and a pressure that is not a number lets nothing out).
double WyplywNieszczelnosci(double p, double pe, double F, double rho);

// Steps of a run of Tt [s] at dt [s]: Tt/dt to the nearest integer, halves to
// even, at least 1 (steps 0..N are computed).
std::int64_t LiczbaKrokowNadcisnienia(double tt, double dt);
// Steps between two chances for the window to repaint: (N div 1000) × 10, at least 1.
std::int64_t CoIleKrokowNadcisnienia(std::int64_t n);

// One point of a run as the chosen mode shows it: the pressure difference and
// the absolute room pressure [Pa]; underpressure mirrors the same computation.
struct PunktNadcisnienia {
    double dp = 0;
    double pi = 0;
};
PunktNadcisnienia PunktTrybu(double p, double pi0, double pe, bool nadcisnienie);

// The run's state: the room pressure after each step.
class SymulacjaNadcisnienia {
public:
    explicit SymulacjaNadcisnienia(const WejscieNadcisnienia& w);
    // One step: supply in, leak out, pressure change of the ideal gas; returns Δp [Pa].
    // A non-finite Δp (no room volume, a leak law beyond its domain) leaves the
    // pressure as it was: the caller reports it and stops.
    double Krok();
    double Cisnienie() const { return FP; }
    PunktNadcisnienia Punkt(bool nadcisnienie) const { return PunktTrybu(FP, FW.pi0, FW.pe, nadcisnienie); }

private:
    WejscieNadcisnienia FW;
    double FVs;   // supply [m³/s]
    double FV;    // room volume [m³]
    double FP;    // room pressure [Pa]
};

// The platform's text of a trapped floating-point fault for a non-finite
// result: division by zero for an infinity, invalid operation for NaN.
QString BladZmiennoprzecinkowy(double wynik);

// A whole run of steps 0..n without a window (tests, the benchmark): `punkt`
// (t [s], point of the mode) after each step. Returns false at the first
// non-finite Δp, with its message in `blad`.
bool BiegNadcisnienia(const WejscieNadcisnienia& w, std::int64_t n, bool nadcisnienie,
                      const std::function<void(double t, const PunktNadcisnienia&)>& punkt, QString* blad = nullptr);

}  // namespace simulation
