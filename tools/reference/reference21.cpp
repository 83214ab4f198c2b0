#include "reference21.h"

#include <algorithm>
#include <cmath>

namespace ref21 {

using namespace energy;

double temp_mokra21(double x, double t, double p)
{
    return temp_mokra21_z(x, t, p, [](double tp) { return cisnienie_nasycenia21(tp); });
}

double temp_wyrzutu21(double t_out, double t_room, double x_room, double eta, double m_sup, double m_exh,
                      double x_out, double p)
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

double granica_szronu21(double t_room, double x_room, double eta, double m_sup, double m_exh, double x_out,
                        double p)
{
    if (m_exh <= 0 || eta <= 0 || m_sup <= 0) return -60.0;
    if (temp_wyrzutu21(-60.0, t_room, x_room, eta, m_sup, m_exh, x_out, p) > 0) return -60.0;
    double lo = -60.0;
    double hi = t_room;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double tw = temp_wyrzutu21(mid, t_room, x_room, eta, m_sup, m_exh, x_out, p);
        if (!(tw >= 0)) lo = mid;
        else hi = mid;
    }
    return (lo + hi) / 2.0;
}

}  // namespace ref21
