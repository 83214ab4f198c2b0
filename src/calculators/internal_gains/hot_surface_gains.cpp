// Gains from hot surfaces: air properties at the film temperature, the Nusselt
// number of a plate or cylinder in free or forced convection, and the
// radiative exchange with the room at the surface's emissivity.
#include "calculators/internal_gains/hot_surface_gains.h"

#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gains {

namespace {

constexpr double kStefanBoltzmann = 5.67e-8;  // W/(m2·K4)
constexpr double kZeroBezwzgledne = 273.15;   // K at 0 °C
constexpr double kG = 9.81;                   // m/s2
constexpr double kPredkoscWymuszona = 0.1;    // m/s: forced convection from here on
constexpr double kMinimalnaRoznica = 0.1;     // K

struct TPowietrze {
    double dT, lambda, nu, Pr, beta;
};

TPowietrze Powietrze(double ti, double ts)
{
    const double tf = (ts + ti) / 2;
    return {std::max(std::fabs(ts - ti), kMinimalnaRoznica), PrzewodnoscPowietrza(tf), LepkoscPowietrza(tf),
            LiczbaPrandtla(tf), RozszerzalnoscPowietrza(tf)};
}

double Rayleigh(const TPowietrze& p, double x)
{
    return p.Pr * (kG * p.beta * p.dT * x * x * x) / (p.nu * p.nu);
}

TZyskiPowierzchni Zyski(double alfa, double pole, double eps, double ti, double ts)
{
    TZyskiPowierzchni z;
    // Signed like the radiation: a surface colder than the room takes heat by both.
    z.Qk = alfa * pole * (ts - ti);
    z.Qr = pole * eps * kStefanBoltzmann *
           (std::pow(ts + kZeroBezwzgledne, 4) - std::pow(ti + kZeroBezwzgledne, 4));
    z.Qt = z.Qk + z.Qr;
    return z;
}

}  // namespace

double PrzewodnoscPowietrza(double tf) { return 0.0241 + 7.5e-5 * tf; }
double LepkoscPowietrza(double tf) { return (13.3 + 0.098 * tf) * 1e-6; }
double LiczbaPrandtla(double tf) { return 0.715 - 1e-4 * tf; }
double RozszerzalnoscPowietrza(double tf) { return 1 / (tf + kZeroBezwzgledne); }

double AlfaPlyty(int rodzaj, double w, double L, double ti, double ts)
{
    const TPowietrze p = Powietrze(ti, ts);
    double Nu = 0;
    if (w >= kPredkoscWymuszona) {
        const double Re = w * L / p.nu;
        Nu = Re < 5e5 ? 0.664 * std::sqrt(Re) * std::cbrt(p.Pr) : 0.037 * std::pow(Re, 0.8) * std::cbrt(p.Pr);
    } else {
        const double Ra = Rayleigh(p, L);
        Nu = rodzaj == 1 ? 0.68 + 0.67 * std::pow(Ra, 0.25) / std::pow(1 + std::pow(0.492 / p.Pr, 9.0 / 16), 4.0 / 9)
                         : 0.54 * std::pow(Ra, 0.25);
    }
    return Nu * p.lambda / L;
}

double AlfaWalca(double w, double D, double ti, double ts)
{
    const TPowietrze p = Powietrze(ti, ts);
    double Nu = 0;
    if (w >= kPredkoscWymuszona) {
        // Churchill and Bernstein, cross flow over a cylinder.
        const double Re = w * D / p.nu;
        Nu = 0.3 + 0.62 * std::sqrt(Re) * std::cbrt(p.Pr) / std::pow(1 + std::pow(0.4 / p.Pr, 2.0 / 3), 0.25) *
                       std::pow(1 + std::pow(Re / 282000, 5.0 / 8), 0.8);
    } else {
        Nu = 0.36 + 0.518 * std::pow(Rayleigh(p, D), 0.25);
    }
    return Nu * p.lambda / D;
}

TZyskiPowierzchni ZyskiPlyty(int rodzaj, double eps, double w, double ti, double ts, double W, double L)
{
    return Zyski(AlfaPlyty(rodzaj, w, std::max(L, W), ti, ts), L * W, eps, ti, ts);
}

TZyskiPowierzchni ZyskiWalca(double eps, double w, double ti, double ts, double L, double D)
{
    return Zyski(AlfaWalca(w, D, ti, ts), std::numbers::pi * D * L, eps, ti, ts);
}

double EmisyjnoscKoloru(int kod)
{
    switch (kod) {
    case 1: return 0.95;
    case 2: return 0.88;
    case 3: return 0.05;
    case 5: return 0.85;
    case 6: return 0.92;
    default: return 0.90;
    }
}

TWynikPowierzchni ObliczZyskiPowierzchni(int typ, const TPolaPowierzchni& teksty, const TPolaPowierzchni& pola)
{
    TWynikPowierzchni w;
    double ts = 0, ti = 0, v = 0, eps = 0, L = 0, W = 0;
    const auto liczba = [&w](const QString& tekst, const QString& pole, double& wynik) {
        if (numtext::TryStrToFloat(tekst, wynik)) return true;
        w.blad = numtext::BladKonwersjiLiczby(tekst) + QStringLiteral(" (%1)").arg(pole);
        return false;
    };
    if (!liczba(teksty.ts, pola.ts, ts) || !liczba(teksty.ti, pola.ti, ti) || !liczba(teksty.w, pola.w, v) ||
        !liczba(teksty.eps, pola.eps, eps))
        return w;
    TZyskiPowierzchni z;
    if (typ == 0 || typ == 1) {
        if (!liczba(teksty.L, pola.L, L) || !liczba(teksty.W, pola.W, W)) return w;
        z = ZyskiPlyty(typ, eps, v, ti, ts, W, L);
    } else if (typ == 2 || typ == 3) {
        if (!liczba(teksty.W, pola.W, W) || !liczba(teksty.L, pola.L, L)) return w;
        z = ZyskiWalca(eps, v, ti, ts, L, W);
    }
    // A division without value (a zero dimension) ends the calculation without a word.
    if (!std::isfinite(z.Qk) || !std::isfinite(z.Qr) || !std::isfinite(z.Qt)) return w;
    w.policzony = true;
    w.Qk = numtext::FormatFloat(QStringLiteral("0.00"), z.Qk);
    w.Qr = numtext::FormatFloat(QStringLiteral("0.00"), z.Qr);
    w.Qt = numtext::FormatFloat(QStringLiteral("0.00"), z.Qt);
    return w;
}

}  // namespace gains
