// The component charts' series: hour by hour from the hourly state series of
// the last run (zeros past its last computed hour), the humidity ratio in g/kg.
#include "energy/component_series.h"

namespace energy {

namespace {

QList<QPointF> Seria(const std::vector<double>& v, double skala)
{
    QList<QPointF> p;
    p.reserve(kGodzinRoku);
    for (int i = 1; i <= kGodzinRoku; ++i) p << QPointF(i, (i < static_cast<int>(v.size()) ? v[i] : 0.0) * skala);
    return p;
}

}  // namespace

std::array<TSeriaSkladnika, 6> SerieWykresuSkladnika(int tryb, const TSeriaStanow& t, const TSeriaStanow& rh,
                                                     const TSeriaStanow& x)
{
    const int k = tryb >= 0 && tryb < kPunktowStanu ? tryb : 0;
    std::array<TSeriaSkladnika, 6> s;
    const TSeriaStanow* zrodla[3] = {&t, &rh, &x};
    for (int j = 0; j < 3; ++j) {
        const double skala = j == 2 ? 1000 : 1;
        TSeriaSkladnika& kolor = s[2 * j];
        TSeriaSkladnika& szara = s[2 * j + 1];
        kolor.Punkty = Seria((*zrodla[j])[k], skala);
        kolor.TytulOd = 3 * k + j;
        if (k > 0) {
            szara.Punkty = Seria((*zrodla[j])[0], skala);
            szara.TytulOd = j;
        }
    }
    return s;
}

}  // namespace energy
