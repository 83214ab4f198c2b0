// Gains from an open water surface by the Nawrocki–Lipska method: room air
// state, wet bulb by an upward search, the liquid's surface temperature, the
// transfer coefficients, the evaporating water and its heat.
#include "calculators/water/water_surface_gains.h"

#include "calculators/water/result_text.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/number_errors.h"

#include <cmath>

namespace water {

// Marches upward instead of solving: l is the room enthalpy minus that of saturated air at tt, so
// the first l at or below zero marks the crossing, found to within one 0.001 K step. On failure t
// keeps the caller's value and blad holds the message.
bool TemperaturaTermometruMokrego(double h, double p, double& t, QString& blad)
{
    double tt = -30;
    for (int k = 0; k < kKrokiTermometruMokrego; ++k) {
        // The step comes before the test, so the first temperature tried is −29.999 °C.
        tt += 0.001;
        const double ps = cisnienie_nasycenia(tt);
        const double l = h - (ps / (p - ps)) * 0.621945 * (2501 + 1.84 * tt) - 1.005 * tt;
        // A NaN must leave here: it fails the l <= 0 test below, so the loop would go on stepping.
        if (!Skonczona(l, blad)) return false;
        if (l <= 0) {
            t = tt;
            return true;
        }
    }
    blad = QStringLiteral("Nie znaleziono temperatury termometru mokrego");
    return false;
}

TWynikWody ZyskiOdPowierzchniWody(const std::array<QString, kIleDanychWody>& dane)
{
    TWynikWody r;
    std::array<double, kIleDanychWody> v{};
    // The first unreadable field ends the run, so zlePole is the lowest bad index.
    for (int i = 0; i < kIleDanychWody; ++i) {
        if (!numtext::TryStrToFloat(dane[i], v[i])) {
            r.stan = TStanWody::ZlyTekst;
            r.zlePole = i;
            r.blad = numtext::BladKonwersjiLiczby(dane[i]);
            return r;
        }
    }
    const double F = v[0], ti = v[1], fi = v[2] / 100, p = v[3], tw = v[4], w = v[5];
    const auto blad = [&r](const QString& tekst) {
        r.stan = TStanWody::Blad;
        r.blad = tekst;
        return r;
    };
    QString tekst;
    // 2. Room air.
    const double psi = cisnienie_nasycenia(ti);
    const double x = wilgoc_x(fi, psi, p);
    const double h = entalpia(x, ti);
    const double pv = fi * psi;
    const double rho = gestosc(x, ti, p);
    const double pg = p - pv;
    for (double d : {x, rho})
        if (!Skonczona(d, tekst)) return blad(tekst);
    // 3, 4. Wet bulb and dew point.
    double tmo = 0;
    if (!TemperaturaTermometruMokrego(h, p, tmo, tekst)) return blad(tekst);
    const double tr = punkt_rosy(x, p);
    // 5 .. 8. Surface temperature and the transfer coefficients.
    const double alfa = 5.7 + 4.07 * w;
    // The surface lies an eighth of the way from water to wet bulb: tw = 20 and tmo = 12 give 19
    // °C.
    const double upc = tw - (tw - tmo) * 0.125;
    const double pspc = cisnienie_nasycenia(upc);
    double a = 0.0068 + 0.0005 * upc;
    // The floor applies while upc is below 30.4 °C, where 0.0068 + 0.0005 · 30.4 = 0.022.
    if (a < 0.022) a = 0.022;
    const double sigma = (0.017 * w + a) * 2.1e-6;
    // 9, 10. Evaporation (pressure in hPa) and heat [W].
    const double mp = (pspc - pv) * sigma * F * 1000 / (p / 100);
    // Only a non-finite mp is refused. A negative one, when the room's vapour pressure exceeds
    // pspc, passes on and makes Qm negative.
    if (!Skonczona(mp, tekst)) return blad(tekst);
    const double Qs = alfa * F * (upc - ti);
    const double Qm = (2501 + 1.84 * upc) * mp * 1000;
    const double Qc = Qs + Qm;
    // 11.
    r.wyniki = {Pokaz(tmo, 2),  Pokaz(upc, 2),  Pokaz(tr, 1),       Pokaz(pspc, 1), Pokaz(psi, 1), Pokaz(pg, 1),
                Pokaz(alfa, 2), Pokaz(a, 10),   Pokaz(sigma, 16),   Pokaz(mp, 10),  Pokaz(x * 1000, 2),
                Pokaz(h, 2),    Pokaz(rho, 2),  Pokaz(Qs, 3),       Pokaz(Qm, 3),   Pokaz(Qc, 3)};
    return r;
}

}  // namespace water
