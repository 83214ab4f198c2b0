#include "calculators/duct/duct_heat.h"

#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <cmath>
#include <numbers>

namespace duct {

namespace {

// Arithmetic that stops at the first operation without a value, as the
// general error handler reports it; later operations keep the first error.
class TRachunek {
public:
    QString blad;

    double Liczba(const QString& tekst)
    {
        double v = 0;
        if (blad.isEmpty() && !numtext::TryStrToFloat(tekst, v))
            blad = numtext::BladKonwersjiLiczby(tekst);
        return v;
    }
    double Dziel(double a, double b)
    {
        if (!blad.isEmpty()) return 0;
        if (b == 0 || std::isnan(b) || std::isnan(a)) {
            blad = a == 0 || std::isnan(a) || std::isnan(b) ? numtext::BladOperacjiBezWartosci() : numtext::BladDzieleniaPrzezZero();
            return 0;
        }
        return Sprawdz(a / b);
    }
    double Ln(double x)
    {
        if (!blad.isEmpty()) return 0;
        if (!(x > 0)) {
            blad = numtext::BladOperacjiBezWartosci();
            return 0;
        }
        return Sprawdz(std::log(x));
    }
    double Potega(double a, double wykladnik)
    {
        if (!blad.isEmpty()) return 0;
        if (a < 0 || std::isnan(a)) {
            blad = numtext::BladOperacjiBezWartosci();
            return 0;
        }
        return Sprawdz(std::pow(a, wykladnik));
    }
    double Sprawdz(double v)
    {
        if (blad.isEmpty() && !std::isfinite(v)) blad = std::isnan(v) ? numtext::BladOperacjiBezWartosci() : QStringLiteral("Floating point overflow");
        return v;
    }
};

}  // namespace

TWynikKanaluCieplo ObliczKanalCieplo(const TDaneKanaluCieplo& dane)
{
    TRachunek r;
    const double tip = r.Liczba(dane.tip), te = r.Liczba(dane.te), v = r.Liczba(dane.v);
    const double lambda1 = r.Liczba(dane.lambda1), delta1 = r.Liczba(dane.delta1) / 1000;
    const double lambda2 = r.Liczba(dane.lambda2), delta2 = r.Liczba(dane.delta2) / 1000;
    const double l = r.Liczba(dane.l), d = r.Liczba(dane.d) / 1000, b = r.Liczba(dane.b) / 1000;
    const double fip = r.Liczba(dane.fip) / 100, fe = r.Liczba(dane.fe) / 100;
    const double pb = r.Liczba(dane.pb), we = r.Liczba(dane.we);
    TWynikKanaluCieplo w;
    if (!r.blad.isEmpty()) {
        w.blad = r.blad;
        return w;
    }
    constexpr double pi = std::numbers::pi;
    const double promien = d / 2;

    // Geometry: hydraulic diameter, perimeter, velocity.
    double dh = 0, obwod = 0;
    if (dane.okragly) {
        dh = d;
        obwod = pi * d;
        w.w = r.Dziel(v, pi * d * d / 4 * 3600);
    } else {
        dh = r.Dziel(4 * d * b, 2 * d + 2 * b);
        obwod = 2 * d + 2 * b;
        w.w = r.Dziel(v, d * b * 3600);
    }
    // Velocities referred to 0 °C give the convection coefficients.
    const double w0 = r.Dziel(w.w * 273.15, tip + 273.15);
    const double we0 = r.Dziel(we * 273.15, te + 273.15);
    w.alfaI = r.Dziel(4.4 * r.Potega(w0, 0.75), r.Potega(dh, 0.25));
    w.alfaE = r.Dziel(4.8 * r.Potega(we0, 0.61), r.Potega(dh, 0.39));

    const double rs = promien + delta1, ri = promien + delta1 + delta2;
    if (dane.okragly)
        w.u = r.Dziel(1, r.Dziel(r.Ln(r.Dziel(rs, promien)), 2 * lambda1) + r.Dziel(1, 2 * promien * w.alfaI) +
                             r.Dziel(r.Ln(r.Dziel(ri, rs)), 2 * lambda2) + r.Dziel(1, 2 * w.alfaE * ri));
    else
        w.u = r.Dziel(1, r.Dziel(1, w.alfaI) + r.Dziel(delta1, lambda1) + r.Dziel(delta2, lambda2) + r.Dziel(1, w.alfaE));

    const double xi = wilgoc_x(fip, cisnienie_nasycenia(tip), pb);
    w.rhoI = r.Sprawdz(gestosc(xi, tip, pb));
    const double m = w.rhoI * v / 3600;
    w.tik = r.Sprawdz(te - (te - tip) * std::exp(-r.Dziel(w.u * obwod * l, m * 1000)));
    w.q = r.Sprawdz(m * 1000 * (w.tik - tip));
    w.tri = r.Sprawdz(punkt_rosy(xi, pb));

    const auto scianka = [&](double tPowietrza) {
        TScianka s;
        const double q = (tPowietrza - te) * w.u;
        if (dane.okragly) {
            s.t1 = tPowietrza - r.Dziel(q, 2 * w.alfaI * promien);
            s.t2 = s.t1 - r.Ln(r.Dziel(rs, promien)) * r.Dziel(q, 2 * lambda1);
            s.t3 = s.t2 - r.Ln(r.Dziel(ri, rs)) * r.Dziel(q, 2 * lambda2);
        } else {
            s.t1 = tPowietrza - r.Dziel(q, w.alfaI);
            s.t2 = s.t1 - r.Dziel(q * delta1, lambda1);
            s.t3 = s.t2 - r.Dziel(q * delta2, lambda2);
        }
        return s;
    };
    w.poczatek = scianka(tip);
    w.koniec = scianka(w.tik);

    const double xe = wilgoc_x(fe, cisnienie_nasycenia(te), pb);
    w.tre = r.Sprawdz(punkt_rosy(xe, pb));
    if (!r.blad.isEmpty()) {
        TWynikKanaluCieplo blad;
        blad.blad = r.blad;
        return blad;
    }

    // A comparison without a value warns: !(a < b) is true for NaN as well.
    w.wykroplenieZewnatrz = !(w.tre < w.poczatek.t3) || !(w.tre < w.koniec.t3);
    w.wykroplenieWewnatrz = !(w.tri < w.poczatek.t1) || !(w.tri < w.koniec.t1);
    return w;
}

}  // namespace duct
