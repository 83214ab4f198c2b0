// Fitting masses: each body adds its steel volume × ρs and insulation volume ×
// ρi. The bodies place the wall differently (inside the nominal size, on both
// sides of it, or as a thin sheet of perimeter × t); each keeps its own form so
// a stored mass always reads the same.
#include "calculators/duct/fitting_mass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace duct {

namespace {

constexpr double kPi = std::numbers::pi;

// Area of the annulus between diameters p and q [m²].
double Pierscien(double p, double q) { return kPi * (p * p - q * q) / 4; }

double Masa(double stal, double izolacja, const TScianka& w) { return stal * w.rhoS + izolacja * w.rhoI; }

double Radiany(double alfa) { return alfa * kPi / 180; }

// tan 15° as a single-precision constant, as the hood's height has always been taken.
const double kTan15 = static_cast<double>(static_cast<float>(std::tan(15 * kPi / 180)));

}  // namespace

double MasaRuryOkraglej(double d, double l, const TScianka& w)
{
    return Masa(Pierscien(d, d - 2 * w.t) * l, Pierscien(d + 2 * w.s, d) * l, w);
}

double MasaLukuOkraglego(double D1, double alfa, double r, const TScianka& w)
{
    const double luk = r * D1 * kPi * alfa / 180;
    return Masa(Pierscien(D1 + 2 * w.t, D1 - 2 * w.t) * luk, Pierscien(D1 + 2 * w.t + 2 * w.s, D1 + 2 * w.t) * luk, w);
}

double MasaTrojnikaOkraglego(double D1, double D2, double L, const TScianka& w)
{
    const double dm = std::min(D1, D2);
    const double t = w.t, s = w.s;
    const double stal = Pierscien(D1 + 2 * t, D1 - 2 * t) * L + Pierscien(dm + 2 * t, dm - 2 * t) * L / 4;
    const double izol = Pierscien(D1 + 2 * t + 2 * s, D1 + 2 * t) * L + Pierscien(dm + 2 * t + 2 * s, dm + 2 * t) * L / 4;
    return Masa(stal, izol, w);
}

double MasaCzerpniOkraglej(double D1, const TScianka& w)
{
    const double t = w.t, s = w.s;
    const double h = 1.5 * D1 * kTan15;
    const auto kw = [](double x) { return x * x; };
    const double stal = Pierscien(D1 + 2 * t, D1 - 2 * t) * 1.5 * D1 +
                        kPi / 3 * h * (kw((3 * D1 + 2 * t) / 2) - kw((3 * D1 - 2 * t) / 2));
    const double izol = Pierscien(D1 + 2 * t + 2 * s, D1 + 2 * t) * 1.5 * D1 +
                        kPi / 3 * h * (kw((3 * D1 + 2 * t + 2 * s) / 2) - kw((3 * D1 + 2 * t) / 2));
    return Masa(stal, izol, w);
}

double MasaTrojnikaOrlowegoOkraglego(double D1, double D2, double L, double alfa, const TScianka& w)
{
    const double t = w.t, s = w.s;
    const double u = (D1 + 2 * t) / 2, v = (D1 - 2 * t) / 2, b = (D2 + 2 * t) / 2, c = (D2 - 2 * t) / 2;
    const double sinA = std::sin(Radiany(alfa));
    const double stal = Pierscien(D1 + 2 * t, D1 - 2 * t) * L +
                        kPi / 3 * L * sinA * ((u * u + u * b + b * b) - (v * v + v * c + c * c));
    const double zew = (D2 + 2 * t + 2 * s) / 2;
    const double izol = Pierscien(D1 + 2 * t + 2 * s, D1 + 2 * t) * L + kPi / 3 * L * sinA * (zew * zew - b * b);
    return Masa(stal, izol, w);
}

double MasaPrzejscia(double D1, double C, double D, double L, const TScianka& w)
{
    const double t = w.t, s = w.s;
    const double stal = Pierscien(D1 + 2 * t, D1 - 2 * t) * L / 2 + (C * D - (C - 2 * t) * (D - 2 * t)) * L / 2;
    const double izol = Pierscien(D1 + 2 * t + 2 * s, D1 + 2 * t) * L / 2 + ((C + 2 * s) * (D + 2 * s) - C * D) * L / 2;
    return Masa(stal, izol, w);
}

double MasaRedukcjiOkraglej(double D1, double D2, double L, const TScianka& w)
{
    const double t = w.t, s = w.s;
    const double m1 = (D1 + 2 * t) / 2, m2 = (D2 + 2 * t) / 2, q1 = (D1 - 2 * t) / 2, q2 = (D2 - 2 * t) / 2;
    const double stal = kPi / 3 * L * ((m1 * m1 + m1 * m2 + m2 * m2) - (q1 * q1 + q1 * q2 + q2 * q2));
    const double z1 = (D1 + 2 * t + 2 * s) / 2, z2 = (D2 + 2 * t + 2 * s) / 2;
    const double izol = kPi * (z1 * z1 - m1 * m1) * L / 2 + kPi * (z2 * z2 - m2 * m2) * L / 2;
    return Masa(stal, izol, w);
}

double MasaKratkiOkraglej(double D1, const TScianka& w)
{
    const double t = w.t;
    const double r = D1 / 2;
    const double rama = kPi * (r * r - (r - t) * (r - t));
    const double lopatki = 5 * (2 * kPi * (r - t) / 5) * t * t;
    return (rama + lopatki) * w.rhoS;
}

double MasaKanaluProstokatnego(double a, double b, double L, const TScianka& w)
{
    const double t = w.t, s = w.s;
    const double stal = ((a + 2 * t) * (b + 2 * t) - (a - 2 * t) * (b - 2 * t)) * L;
    const double izol = ((a + 2 * t + 2 * s) * (b + 2 * t + 2 * s) - (a + 2 * t) * (b + 2 * t)) * L;
    return Masa(stal, izol, w);
}

double MasaLukuProstokatnego(double A, double B, double alfa, double r, const TScianka& w)
{
    const double t = w.t, s = w.s;
    const double luk = r * B * kPi * alfa / 180;
    return Masa((A * B - (A - 2 * t) * (B - 2 * t)) * luk, ((A + 2 * s) * (B + 2 * s) - A * B) * luk, w);
}

double MasaOdsadzkiProstokatnej(double A, double B, double L, const TScianka& w)
{
    const double t = w.t, s = w.s;
    return Masa((A * B - (A - 2 * t) * (B - 2 * t)) * L, ((A + 2 * s) * (B + 2 * s) - A * B) * L, w);
}

double MasaTrojnikaProstokatnego(double A, double B, double C, double D, double L, const TScianka& w)
{
    const double t = w.t, g = 2 * (w.t + w.s);
    const double stal = 2 * (A + B) * t * L + 2 * (C + D) * t * L / 4;
    const double izol = ((A + g) * (B + g) - A * B) * L + ((C + g) * (D + g) - C * D) * L / 4;
    return Masa(stal, izol, w);
}

double MasaRedukcjiProstokatnej(double A, double B, double C, double D, double L, const TScianka& w)
{
    const double t = w.t, g = 2 * (w.t + w.s);
    const double stal = (2 * (A + B) * t + 2 * (C + D) * t) * L - 2 * t * t * L;
    const double izol = (((A + g) * (B + g) + (C + g) * (D + g)) / 2 -
                         ((A + 2 * t) * (B + 2 * t) + (C + 2 * t) * (D + 2 * t)) / 2) *
                        L;
    return Masa(stal, izol, w);
}

double MasaCzerpniProstokatnej(double A, double B, double L, const TScianka& w)
{
    const double t = w.t, g = 2 * (w.t + w.s);
    const double Ak = A + 0.3, Bk = B + 0.3;  // the hood
    const double stal = 2 * (A + B) * t * L + 2 * (Ak + Bk) * t * L / 2;
    const double izol = ((A + g) * (B + g) - (A + 2 * t) * (B + 2 * t)) * L +
                        ((Ak + g) * (Bk + g) - (Ak + 2 * t) * (Bk + 2 * t)) * L / 2;
    return Masa(stal, izol, w);
}

double MasaTrojnikaOrlowegoProstokatnego(double A, double B, double C, double D, double L, double alfa,
                                         const TScianka& w)
{
    const double t = w.t, g = 2 * (w.t + w.s);
    const double sinA = std::sin(Radiany(alfa));
    const double stal = 2 * (A + B) * t * L + sinA * 2 * (C + D) * t * L;
    const double izol = ((A + g) * (B + g) - (A + 2 * t) * (B + 2 * t)) * L +
                        sinA * ((C + g) * (D + g) - (C + 2 * t) * (D + 2 * t)) * L;
    return Masa(stal, izol, w);
}

double MasaKratkiProstokatnej(double a, double b, const TScianka& w)
{
    const double t = w.t;
    const double lopatki = std::trunc((b - 2 * t) / 0.05);
    return (2 * t * (a + b - 4 * t) + lopatki * t * (a - 2 * t) * 0.05) * w.rhoS;
}

double ObliczMaseKsztaltki(int rodzaj, const TPolaKsztaltki& p)
{
    const auto m = [](const QString& t) { return LiczbaPola(t) / 1000; };
    TScianka w;
    w.t = m(p.gruboscScianki);
    w.s = m(p.gruboscIzolacji);
    w.rhoS = LiczbaPola(p.gestoscScianki);
    w.rhoI = LiczbaPola(p.gestoscIzolacji);
    const double L = m(p.dlugosc);
    const double D1 = m(p.srednica1), D2 = m(p.srednica2);
    const double A = m(p.wymiarA), B = m(p.wymiarB), C = m(p.wymiarC), D = m(p.wymiarD);
    const double alfa = LiczbaPola(p.kat);
    const double r = LiczbaPola(p.rd);
    switch (rodzaj) {
    case 1: case 3: case 29: return MasaRuryOkraglej(D1, L, w);
    case 2: return MasaLukuOkraglego(D1, alfa, r, w);
    case 4: return MasaTrojnikaOkraglego(D1, D2, L, w);
    case 5: return MasaCzerpniOkraglej(D1, w);
    case 6: return MasaTrojnikaOrlowegoOkraglego(D1, D2, L, alfa, w);
    case 7: case 16: return MasaPrzejscia(D1, C, D, L, w);
    case 8: return MasaRedukcjiOkraglej(D1, D2, L, w);
    case 9: return MasaKratkiOkraglej(D1, w);
    case 10: return MasaKanaluProstokatnego(A, B, L, w);
    case 11: return MasaLukuProstokatnego(A, B, alfa, r, w);
    case 12: return MasaOdsadzkiProstokatnej(A, B, L, w);
    case 13: return MasaTrojnikaProstokatnego(A, B, C, D, L, w);
    case 14: return MasaCzerpniProstokatnej(A, B, L, w);
    case 15: return MasaTrojnikaOrlowegoProstokatnego(A, B, C, D, L, alfa, w);
    case 17: return MasaRedukcjiProstokatnej(A, B, C, D, L, w);
    case 18: case 20: return MasaKratkiProstokatnej(A, B, w);
    case 19: return MasaRuryOkraglej(D1, L, w) * 0.5;
    case 21: case 25: return MasaRuryOkraglej(D1, L, w) * 3;
    case 22: case 26: return MasaKanaluProstokatnego(A, B, L, w) * 3;
    case 23: case 31: case 33: case 35: return MasaRuryOkraglej(D1, L, w) * 4;
    case 24: case 32: case 34: case 36: return MasaKanaluProstokatnego(A, B, L, w) * 4;
    case 27: case 37: return MasaRuryOkraglej(D1, L, w) * 2;
    case 28: case 38: return MasaKanaluProstokatnego(A, B, L, w) * 2;
    case 30: return MasaKanaluProstokatnego(C, D, L, w);
    default: return 0;  // 39, 40: no body; a stale mass would be stored and summed
    }
}

QString UstawGruboscScianki(const TPolaKsztaltki& p)
{
    const double wymiary[] = {LiczbaPola(p.wymiarA), LiczbaPola(p.wymiarB), LiczbaPola(p.wymiarC),
                              LiczbaPola(p.wymiarD), LiczbaPola(p.srednica1), LiczbaPola(p.srednica2)};
    const auto ktorykolwiek = [&wymiary](auto warunek) {
        return std::any_of(std::begin(wymiary), std::end(wymiary), [&](double v) { return warunek(v / 1000); });
    };
    QString t = p.gruboscScianki;
    if (ktorykolwiek([](double v) { return v <= 0.25; })) t = QStringLiteral("0,63");
    if (ktorykolwiek([](double v) { return v > 0.25; })) t = QStringLiteral("0,75");
    if (ktorykolwiek([](double v) { return v > 0.5; })) t = QStringLiteral("0,88");
    if (ktorykolwiek([](double v) { return v > 1.0; })) t = QStringLiteral("1,0");
    return t;
}

TMaterialPrzewodu MaterialPrzewodu(int pozycja)
{
    switch (pozycja) {
    case -1:
    case 0: return {QStringLiteral("0,15"), false, QStringLiteral("7350")};
    case 1: return {QStringLiteral("0,007"), false, QStringLiteral("1430")};
    case 2: return {std::nullopt, true, std::nullopt};
    default: return {};
    }
}

std::optional<QString> GestoscIzolacji(int pozycja)
{
    switch (pozycja) {
    case 0: return QStringLiteral("37");
    case 1: return QStringLiteral("40");
    case 2: return QStringLiteral("60");
    default: return std::nullopt;
    }
}

}  // namespace duct
