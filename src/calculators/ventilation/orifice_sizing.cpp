/*
 * Works back from the pressure to be lost to the opening that loses it. DobierzElement parses the
 * texts, finds the air velocity and from it the required loss coefficient; StopienOtwarcia then
 * searches for the free-area ratio by trying ZetaElementu on a grid. The ratio becomes a blade
 * angle, a bore or, through BokiKryzy, two sides. Divisors in DobierzElement that depend on the
 * fields pass through Dziel, and a failure returns through Brak with the results at zero.
 */
#include "calculators/ventilation/orifice_sizing.h"

#include "calculators/ventilation/air_balance.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <cmath>
#include <numbers>

namespace ventilation {

namespace {

constexpr int kKrokiOtwarcia = 100000;

// Floating division as the general error handler reports it.
bool Dziel(double licznik, double mianownik, double& wynik, QString& blad)
{
    if (mianownik == 0) {
        // Zero or NaN over zero is reported as an invalid operation, any other numerator as
        // division by zero.
        blad = licznik == 0 || std::isnan(licznik) ? numtext::BladOperacjiBezWartosci()
                                                   : numtext::BladDzieleniaPrzezZero();
        return false;
    }
    wynik = licznik / mianownik;
    return true;
}

TDobor Brak(TBrakDoboru b, const QString& blad = QString())
{
    TDobor d;
    d.brak = b;
    d.blad = blad;
    return d;
}

double Calkowite(double v)
{
    return numtext::RoundHalfEven(v, 0);
}

}  // namespace

double ZetaElementu(double m)
{
    // Valid for 0 < m <= 1: zero would divide by zero and a larger m would take the root of a
    // negative number. m = 0.5 gives about 4, m = 1 gives 0.
    const double z = (1 + 0.707 * std::sqrt(1 - m)) / m - 1;
    return z * z;
}

double StopienOtwarcia(double zetaWymagana)
{
    // The ratio from the step count, not summed: a sum of 0.00001 drifts and
    // would miss m = 1 at the last step.
    for (int k = 1; k < kKrokiOtwarcia; ++k) {
        const double m = double(k) / kKrokiOtwarcia;
        // The coefficient falls as m grows, so the first hit is the smallest sufficient opening.
        if (ZetaElementu(m) <= zetaWymagana) return m;
    }
    return 1.0;
}

void BokiKryzy(double a, double b, double m, double& bokA, double& bokB)
{
    const double pole = m * a * b;
    // The steps keep the ratio A:B. For 0.4 x 0.2 m and m = 0.25 the area is 0.02 m2, reached
    // after about 1000 steps at 0.2 x 0.1 m.
    const double krokB = 0.0001, krokA = 0.0001 * a / b;
    // About 10 000 * B * sqrt(m) steps; the bound only guards against a NaN area.
    const long long granica = (long long)(std::ceil(std::sqrt(std::max(pole, 0.0) * b / a) / krokB)) + 2;
    long long j = 0;
    while (double(j) * krokA * (double(j) * krokB) < pole && j < granica) ++j;
    bokA = double(j) * krokA;
    bokB = double(j) * krokB;
}

TDobor DobierzElement(TPrzekroj przekroj, TElement element, const QString& cisnienie, const QString& przeplyw,
                      const QString& gestosc, const QString& wymiar1, const QString& wymiar2)
{
    const bool okragly = przekroj == TPrzekroj::Okragly;
    if (cisnienie.isEmpty()) return Brak(TBrakDoboru::Cisnienie);
    if (przeplyw.isEmpty()) return Brak(TBrakDoboru::Przeplyw);
    if (wymiar1.isEmpty()) return Brak(okragly ? TBrakDoboru::Srednica : TBrakDoboru::BokA);
    if (!okragly && wymiar2.isEmpty()) return Brak(TBrakDoboru::BokB);

    QString blad;
    double rho = 0, dp = 0, v = 0, x1 = 0, x2 = 0;
    if (!LiczbaRzeczywista(gestosc, rho, blad) || !LiczbaRzeczywista(cisnienie, dp, blad) ||
        !LiczbaRzeczywista(przeplyw, v, blad) || !LiczbaRzeczywista(wymiar1, x1, blad) ||
        (!okragly && !LiczbaRzeczywista(wymiar2, x2, blad)))
        return Brak(TBrakDoboru::Blad, blad);

    constexpr double pi = std::numbers::pi;
    double a = x1 / 1000, b = x2 / 1000, dh = 0, w = 0;
    if (okragly) {
        dh = a;
        if (!Dziel(4 * v, 3600 * pi * a * a, w, blad)) return Brak(TBrakDoboru::Blad, blad);
    } else {
        if (!Dziel(2 * a * b, a + b, dh, blad) || !Dziel(v, 3600 * a * b, w, blad))
            return Brak(TBrakDoboru::Blad, blad);
    }
    const double k = 1.055 + 0.125 * std::cos(pi * ((w * dh - 0.3) / 1.2 - 1));
    double zeta = 0;
    // A zero airflow makes w zero and ends here with an error.
    if (!Dziel(2 * k * dp, rho * w * w, zeta, blad)) return Brak(TBrakDoboru::Blad, blad);

    TDobor d;
    d.m = StopienOtwarcia(zeta);
    if (element == TElement::Przepustnica) {
        // m = 1 gives 0 degrees and m = 0.5 gives 30.
        d.wynik1 = Calkowite(std::asin(1 - d.m) * 360 / (2 * pi));
    } else if (okragly) {
        // Area goes with the square of the diameter, hence the root: 400 mm at m = 0.25 gives a
        // 200 mm bore.
        d.wynik1 = Calkowite(a * std::sqrt(d.m) * 1000);
    } else {
        double bokA = 0, bokB = 0;
        BokiKryzy(a, b, d.m, bokA, bokB);
        d.wynik1 = Calkowite(bokA * 1000);
        d.wynik2 = Calkowite(bokB * 1000);
    }
    return d;
}

}  // namespace ventilation
