// Sun position, incidence angle and beam irradiance of the room simulation's
// envelope surfaces.
#include "simulation/engine/solar.h"

#include "simulation/engine/routines.h"

#include <algorithm>
#include <cmath>

namespace simulation {

namespace {

// Turns a date, hour, latitude and surface orientation into an incidence angle or an irradiance.
// Both paths compute declination and hour angle in radians and share one cosine formula; the
// azimuth text is first mapped to degrees from south. The irradiance path adds the sun's altitude
// and cuts off at the horizon, while the angle path has no such cut-off. The functions keep no
// state between calls.
constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

// cos θ of a surface of tilt β and azimuth γ (radians) for declination δ,
// latitude φ and hour angle ω (radians).
double CosPadania(double d, double f, double b, double g, double w)
{
    // With tilt 0 the terms in sin(b) vanish and the rest is the sine of the sun's altitude. The
    // last term is positive for a west surface (g > 0) in the afternoon (w > 0).
    return std::sin(d) * std::sin(f) * std::cos(b) - std::sin(d) * std::cos(f) * std::sin(b) * std::cos(g) +
           std::cos(d) * std::cos(f) * std::cos(b) * std::cos(w) +
           std::cos(d) * std::sin(f) * std::sin(b) * std::cos(g) * std::cos(w) +
           std::cos(d) * std::sin(b) * std::sin(g) * std::sin(w);
}

}  // namespace

double AzymutStopnie48(const QString& azimuth)
{
    const QString a = azimuth.trimmed().toUpper();
    struct Pozycja { const char* nazwa; double kat; };
    static const Pozycja tabela[] = {{"N", 180}, {"NE", -135}, {"E", -90}, {"SE", -45},
                                     {"S", 0},   {"SW", 45},   {"W", 90},  {"NW", 135}};
    for (const Pozycja& p : tabela)
        if (a == QLatin1String(p.nazwa)) return p.kat;
    // Unknown text gives the same 0 as "S", so a caller cannot tell the two apart.
    return 0;
}

double Naslonecznienie48(int month, int day, int hour, const QString& azimuth, double tilt, double latitude)
{
    const double g = AzymutStopnie48(azimuth) * kRad;
    const int n = DzienRoku48(month, day);
    // The factor is 360/365 degrees per day; n = 81 gives declination 0.
    const double d = 23.45 * std::sin(0.98630136986301369863 * (n - 81) * kRad) * kRad;
    const double G = 1367.0 * (1 + 0.033 * std::cos(360.0 * n / 365.0 * kRad));
    // 15 degrees per hour from noon: hour 12 gives 0, hour 15 gives 45 degrees.
    const double w = (15.0 * hour - 180.0) * kRad;
    const double f = latitude * kRad;
    const double sinAlfa = std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(w);
    // Rounding may push the sine just past 1, where asin would return NaN.
    const double alfa = std::asin(std::clamp(sinAlfa, -1.0, 1.0));
    // Needed before the incidence test, because a surface can face the sun's direction while the
    // sun is below the horizon.
    if (alfa <= 0) return 0;
    const double cosT = CosPadania(d, f, tilt * kRad, g, w);
    return cosT > 0 ? cosT * std::sin(alfa) * G * 0.8 : 0.0;
}

double KatPadania48(int n, double gamma, double beta, double hour, double latitude)
{
    const double d = 0.40927970959267027888 * std::sin((n + 284) * 2 * kPi / 365.0);
    const double w = (hour - 12) * 15 * kRad;
    // Hour is fractional here, so 12.5 gives 7.5 degrees. The clamp keeps acos defined; a sun
    // behind the surface gives an angle above 90.
    const double cosT = std::clamp(CosPadania(d, latitude * kRad, beta * kRad, gamma * kRad, w), -1.0, 1.0);
    return std::acos(cosT) * 57.29577951308232;
}

double KatPadaniaAzymutu48(int n, const QString& azimuth, double beta, double hour, double latitude)
{
    return KatPadania48(n, AzymutStopnie48(azimuth), beta, hour, latitude);
}

double KatPadaniaDaty48(int month, int day, const QString& azimuth, double beta, double hour, double latitude)
{
    return KatPadaniaAzymutu48(DzienRoku48(month, day), azimuth, beta, hour, latitude);
}

double TiltRB35(bool sze, double katPadania, double tiltPoprawny)
{
    return sze ? tiltPoprawny : katPadania;
}

}  // namespace simulation
