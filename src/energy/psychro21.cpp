// Humid-air routines of the energy calculator (Magnus saturation pressure, forwards
// to the chart's property routines), curve lookup, ε-NTU efficiency correction and
// the bisections for the exchanger's exhaust temperature and frost limit.
#include "energy/psychro21.h"

#include <algorithm>
#include <cmath>

#include "physics/humid_air.h"

namespace energy {

double cisnienie_nasycenia21(double t)
{
    if (t < 0) return 611.2 * std::exp(22.46 * t / (272.62 + t));
    return 611.2 * std::exp(17.62 * t / (243.12 + t));  // t ≥ 0 and NaN
}

double wilgotnosc21(double x, double ps, double p) { return wilgotnosc(x, ps, p); }
double wilgoc_x21(double fi, double ps, double p) { return wilgoc_x(fi, ps, p); }
double gestosc21(double x, double t, double p) { return gestosc(x, t, p); }
double entalpia21(double x, double t) { return entalpia(x, t); }
double cieplo_wlasciwe21(double x) { return 1.005 + 1.84 * x; }

double temp_mokra21(double x, double t, double p)
{
    const double h0 = entalpia21(x, t);
    double tp = t;
    // The saturation test ends the descent long before absolute zero for any
    // physical state; the floor only keeps a non-physical input from looping.
    while (tp > -273.15) {
        tp -= 0.01;
        const double xp = (h0 - 1.005 * tp) / (1.84 * tp + 2501.0);
        const double fi = p / cisnienie_nasycenia21(tp) * xp / (xp + 0.621945);
        if (!(fi < 1.0)) break;  // φ' ≥ 1, or not a number
    }
    return tp + 0.01;
}

double temp_wyrzutu21(double t_out, double t_room, double x_room, double eta, double m_sup,
                      double m_exh, double x_out, double p)
{
    if (m_exh <= 0 || eta <= 0) return t_room;
    const double q = cieplo_wlasciwe21(x_out) * (m_sup / 3600.0) * eta * (t_room - t_out);
    const double hGwiazdka = entalpia21(x_room, t_room) - q * 3600.0 / m_exh;
    double lo = -60.0;
    double hi = t_room + 1.0;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double xs = wilgoc_x21(1.0, cisnienie_nasycenia21(mid), p);
        const double xm = std::min(x_room, xs);
        const double hm = (1.84 * mid + 2501.0) * xm + 1.005 * mid;
        if (hGwiazdka > hm || std::isnan(hGwiazdka) || std::isnan(hm)) lo = mid;
        else hi = mid;
    }
    return (lo + hi) / 2.0;
}

double granica_szronu21(double t_room, double x_room, double eta, double m_sup, double m_exh,
                        double x_out, double p)
{
    if (m_exh <= 0 || eta <= 0 || m_sup <= 0) return -60.0;
    if (temp_wyrzutu21(-60.0, t_room, x_room, eta, m_sup, m_exh, x_out, p) > 0) return -60.0;
    double lo = -60.0;
    double hi = t_room;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double tw = temp_wyrzutu21(mid, t_room, x_room, eta, m_sup, m_exh, x_out, p);
        if (!(tw >= 0)) lo = mid;  // below 0 °C, or not a number
        else hi = mid;
    }
    return (lo + hi) / 2.0;
}

double KorektaSprawnosci21(double eta, double V_exh, double V_sup)
{
    if (eta <= 0 || V_sup <= 0.01 || V_exh <= 0.01) return eta;
    const double R = V_exh / V_sup;
    const double C = R <= 1 ? R : 1.0 / R;
    double eps;
    if (C > 0.999) {
        eps = eta;
    } else {
        const double etaC = eta < 0.98 ? eta : 0.98;
        const double ntu = etaC / (1.0 - etaC);
        const double e = std::exp(-ntu * (1.0 - C));
        eps = (1.0 - e) / (1.0 - C * e);
    }
    double wynik = R >= 1 ? eps : eps * R;
    if (std::isnan(wynik)) return 1.0;
    return std::clamp(wynik, 0.0, 1.0);
}

double OdczytajKrzywa21(const TKrzywa& k, double t)
{
    for (int i = 0; i + 1 < kPunktowKrzywej; ++i) {
        if (k[i].te <= t && t <= k[i + 1].te)
            return k[i].t + (t - k[i].te) / (k[i + 1].te - k[i].te) * (k[i + 1].t - k[i].t);
    }
    return kPozaKrzywa;
}

double OdczytajKrzywaMalejaca21(const TKrzywa& k, double t)
{
    for (int i = 0; i + 1 < kPunktowKrzywej; ++i) {
        if (k[i + 1].te <= t && t <= k[i].te)
            return k[i].t + (t - k[i].te) / (k[i + 1].te - k[i].te) * (k[i + 1].t - k[i].t);
    }
    return kPozaKrzywa;
}

}  // namespace energy
