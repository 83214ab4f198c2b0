// Standard comfort zones: envelope outlines from dew-point / RH limits sampled at
// 15 temperatures, PMV outlines from a bisection on the air temperature at 15
// humidity ratios, both appended as predefined user zones.
#include "chart/standard_zones.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/user_zones.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns comfort limits into closed outlines of 30 vertices and appends them to the user zone
// table. Envelope edges are humidity ratios computed at fixed temperatures; PMV edges are
// temperatures searched for at fixed humidity ratios, with StrefaPMV evaluated at each step of the
// search. Both builders read the pressure afresh, fill one edge forwards and the other backwards
// so that the outline does not cross itself, and hand it to DodajStrefe.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Appends the predefined zone of 30 vertices (t[k], x[k]).
bool DodajStrefe(const QString& nazwa, int kolor, const double* t, const double* x, int ile)
{
    if (IleStref >= MaksStref) return false;
    // IleStref is both the count and the index of the last zone, so zones occupy 1..MaksStref. The
    // vertices copied below are likewise numbered from 1.
    const int n = ++IleStref;
    TStrefaUzytkownika& s = Strefy[n];
    // The slot is reset first so that nothing of a zone that used it earlier remains.
    s = TStrefaUzytkownika{};
    s.Widoczna = true;
    s.Nazwa = nazwa.left(60);
    s.Kolor = kolor;
    s.Ile = ile;
    for (int k = 0; k < ile; ++k) {
        s.X[k + 1] = t[k];
        s.Y[k + 1] = x[k];
    }
    StrefyPredefiniowane[n] = true;
    WykresZmieniony = true;
    return true;
}

}  // namespace

const std::array<TObwiedniaTC99, 9> ObwiednieTC99 = {{
    {"ASHRAE 2015 Recommended (A1-A4)", 18, 27, -9, 0, 15, 60, Rgb(128, 255, 128), 0, 2015},
    {"ASHRAE 2021 Recommended (A1-A4)", 18, 27, -9, 0, 15, 70, Rgb(128, 255, 128), 0, 2021},
    {"ASHRAE A1 Allowable", 15, 32, -12, 8, 17, 80, Rgb(128, 192, 255), 300, 0},
    {"ASHRAE A2 Allowable", 10, 35, -12, 8, 21, 80, Rgb(160, 224, 255), 300, 0},
    {"ASHRAE A3 Allowable", 5, 40, -12, 8, 24, 85, Rgb(255, 224, 192), 175, 0},
    {"ASHRAE A4 Allowable", 5, 45, -12, 8, 24, 90, Rgb(255, 192, 160), 125, 0},
    {"ASHRAE 2021 H1 Recommended", 18, 22, -9, 0, 15, 70, Rgb(255, 128, 255), 0, 2021},
    {"ASHRAE 2021 H1 Allowable", 15, 25, -12, 8, 17, 80, Rgb(255, 160, 255), 500, 2021},
    {"ASHRAE B Allowable", 5, 35, -12, 8, 28, 80, Rgb(208, 208, 208), 300, 0},
}};

const std::array<TKategoriaEN16798, 3> KategorieEN16798 = {{
    {"I", "< 6%", 0.2},
    {"II", "< 10%", 0.5},
    {"III", "< 15%", 0.7},
}};

double XZWilgotnosciWzglednej(double t, double rh, double p)
{
    double pv = rh / 100.0 * cisnienie_nasycenia(t);
    // Near boiling the vapour pressure can reach p; the cap leaves a divisor of 1 Pa instead of
    // zero or a negative number. The factor 621.945 makes the result g/kg.
    if (p - pv < 1) pv = p - 1;
    return 621.945 * pv / (p - pv);
}

double XZPunktuRosy(double td, double p)
{
    // Air at its dew point is saturated, so the saturation pressure at td is the vapour pressure
    // itself.
    double ps = cisnienie_nasycenia(td);
    if (p - ps < 1) ps = p - 1;
    return 621.945 * ps / (p - ps);
}

double WilgotnoscProcentowa(double t, double x, double p)
{
    const double xk = x / 1000.0;
    // Inverts the humidity ratio formula with x in kg/kg. The divisor is kept at 1 Pa or more, and
    // air holding more than saturation is reported as 100 %.
    const double rh = 100.0 * p * xk / (xk + kMolarMassRatio) / std::max(cisnienie_nasycenia(t), 1.0);
    return std::clamp(rh, 0.0, 100.0);
}

double StrefaPMV(double ta, double tr, double speed, double rh, double met, double clo)
{
    // Vapour pressure in Pa: the exponential gives kPa, and rh / 100 * 1000 is rh * 10. At 25 °C
    // and 50 % this is about 1584 Pa.
    const double pa = rh * 10 * std::exp(16.6536 - 4030.183 / (ta + 235));
    const double icl = 0.155 * clo;
    const double m = 58.15 * met;
    const double fcl = icl <= 0.078 ? 1 + 1.29 * icl : 1.05 + 0.645 * icl;
    const double hcf = 12.1 * std::sqrt(speed);
    const double taa = ta + 273, tra = tr + 273;

    const double tcla = taa + (35.5 - ta) / (3.5 * icl + 0.1);
    const double p1 = icl * fcl;
    const double p2 = 3.96 * p1;
    const double p3 = 100 * p1;
    const double p4 = p1 * taa;
    const double p5 = 308.7 - 0.028 * m + p2 * std::pow(tra / 100, 4);
    // xn and xf are the clothing surface temperature in hundreds of kelvin. Each pass averages the
    // last two estimates, which damps the swings of the fourth-power radiation term, and stops
    // when they agree within 0.015 K. After 150 passes the latest value is used as it is.
    double xn = tcla / 100, xf = tcla / 50, hc = hcf;
    for (int n = 0; n < 150; ++n) {
        xf = (xf + xn) / 2;
        hc = std::max(hcf, 2.38 * std::pow(std::fabs(100 * xf - taa), 0.25));
        xn = (p5 + p4 * hc - p2 * std::pow(xf, 4)) / (100 + p3 * hc);
        if (std::fabs(xn - xf) <= 0.00015) break;
    }
    const double tcl = 100 * xn - 273;
    const double hl1 = 0.00305 * (5733 - 6.99 * m - pa);
    const double hl2 = m > 58.15 ? 0.42 * (m - 58.15) : 0;
    const double hl3 = 0.000017 * m * (5867 - pa);
    const double hl4 = 0.0014 * m * (34 - ta);
    const double hl5 = 3.96 * fcl * (std::pow(xn, 4) - std::pow(tra / 100, 4));
    const double hl6 = fcl * hc * (tcl - ta);
    // The bracket is the heat produced less the losses by skin diffusion, sweating, breathing
    // (latent and dry), radiation and convection.
    return (0.303 * std::exp(-0.036 * m) + 0.028) * (m - hl1 - hl2 - hl3 - hl4 - hl5 - hl6);
}

double TemperaturaGranicyPMV(double target, double x, double met, double clo, double speed, double p)
{
    double lo = 10, hi = 40;
    // The halving relies on the PMV rising with temperature. If the target is not reached within
    // the range, the result runs to 10 or 40; a NaN counts as too cold and moves the search
    // upwards.
    for (int i = 0; i < 60; ++i) {
        const double t = (lo + hi) / 2;
        // The humidity ratio is held fixed, so the relative humidity has to be recomputed for each
        // trial temperature.
        const double pmv = StrefaPMV(t, t, speed, WilgotnoscProcentowa(t, x, p), met, clo);
        if (std::isnan(pmv) || pmv < target) lo = t;
        else hi = t;
    }
    return (lo + hi) / 2;
}

double CisnienieStrefStandardowych()
{
    double p = 0;
    // Written as a negated >= so that a NaN is refused too.
    if (!numtext::TryStrToFloat(UstawieniaWykresu.Edit1, p) || !(p >= 30000)) return 101325;
    return p;
}

bool DodajStrefeObwiedni(const QString& nazwa, int kolor, double tmin, double tmax, double tdmin, double rhmin,
                         double tdmax, double rhmax)
{
    if (IleStref >= MaksStref) return false;
    const double p = CisnienieStrefStandardowych();
    double t[30], x[30];
    for (int i = 0; i <= 14; ++i) {
        const double ti = tmin + i * (tmax - tmin) / 14;
        // The stricter limit wins on each edge: the higher of the two lower limits, the lower of
        // the two upper ones.
        double dol = XZPunktuRosy(tdmin, p);
        if (rhmin > 0) dol = std::max(dol, XZWilgotnosciWzglednej(ti, rhmin, p));
        const double gora = std::min(XZPunktuRosy(tdmax, p), XZWilgotnosciWzglednej(ti, rhmax, p));
        t[i] = ti;
        x[i] = dol;
        // The upper edge is stored from the back: i = 14 fills vertices 14 and 15, both at tmax,
        // and i = 0 fills 0 and 29 at tmin, which closes the outline.
        t[29 - i] = ti;
        x[29 - i] = gora;
    }
    return DodajStrefe(nazwa, kolor, t, x, 30);
}

bool DodajStrefePMV(const QString& nazwa, int kolor, double met, double clo, double speed, double limit)
{
    if (IleStref >= MaksStref) return false;
    const double p = CisnienieStrefStandardowych();
    double t[30], x[30];
    for (int i = 0; i <= 14; ++i) {
        // Humidity ratios run from 0 to 12 g/kg in 14 steps. Vertices 14 and 15 meet at the dry
        // end, 0 and 29 at 12 g/kg.
        const double xi = i * 12.0 / 14;
        // Cold edge from the top down, then the warm edge from the bottom up.
        t[14 - i] = TemperaturaGranicyPMV(-limit, xi, met, clo, speed, p);
        x[14 - i] = xi;
        t[15 + i] = TemperaturaGranicyPMV(limit, xi, met, clo, speed, p);
        x[15 + i] = xi;
    }
    return DodajStrefe(nazwa, kolor, t, x, 30);
}

double TMaxObwiedni(const TObwiedniaTC99& o, bool derating, double wysokosc)
{
    // For the A1 row at 1500 m: 32 - 600 / 300 = 30 °C. The test of Derating also keeps a zero
    // rate out of the division.
    if (derating && o.Derating > 0 && wysokosc > 900) return o.TMax - (wysokosc - 900) / o.Derating;
    return o.TMax;
}
