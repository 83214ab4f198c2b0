// Gains from people: the activity table and its linear interpolation in air
// temperature, scaled by the number of people and their simultaneity.
#include "calculators/internal_gains/people_gains.h"

#include "calculators/ventilation/air_balance.h"
#include "platform/numtext.h"

namespace gains {

// Sensible heat [W] and moisture [kg/h] per person at 15, 18, 20, 23, 26, 29 °C.
const std::array<TAktywnosc, 9> kAktywnosci = {{
    {"Odpoczynek w postawie siedzącej",
     {{94.4, 90.7, 86.1, 74.4, 66.3, 46.5}, {0.026, 0.033, 0.040, 0.058, 0.070, 0.098}}},
    {"Odpoczynek w postawie stojącej",
     {{105.8, 98.8, 90.7, 79.1, 66.3, 46.5}, {0.031, 0.042, 0.054, 0.072, 0.091, 0.122}}},
    {"Praca biurowa, praca krawiecka (aktywność umiarkowana) - Praca lekka",
     {{116.3, 107.0, 96.5, 81.4, 66.3, 46.5}, {0.042, 0.056, 0.072, 0.095, 0.117, 0.147}}},
    {"Pracownik w postawie stojącej, aktywność mała - Praca lekka",
     {{130.3, 115.1, 101.2, 80.2, 66.3, 46.5}, {0.067, 0.089, 0.110, 0.142, 0.163, 0.200}}},
    {"Pracownik w postawie stojącej, aktywność duża - Praca lekka",
     {{134.9, 119.8, 108.2, 81.9, 66.3, 46.5}, {0.088, 0.110, 0.128, 0.163, 0.191, 0.227}}},
    {"Praca siedząca w fabryce - Praca lekka",
     {{151.2, 133.7, 120.9, 93.0, 73.3, 51.2}, {0.109, 0.135, 0.154, 0.196, 0.226, 0.260}}},
    {"Mechanik, Malarz pokojowy - Praca średnio ciężka",
     {{165.1, 145.4, 130.3, 101.2, 81.4, 58.3}, {0.130, 0.160, 0.182, 0.226, 0.256, 0.300}}},
    // Two blanks after "Obsługa", as the list has always shown it.
    {"Obsługa  w restauracji, praca bardzo aktywna - Praca ciężka",
     {{181.5, 158.2, 140.0, 111.6, 95.4, 69.8}, {0.168, 0.204, 0.230, 0.274, 0.298, 0.337}}},
    {"Osoby w tańcu prędkim - Praca bardzo ciężka",
     {{238.4, 203.5, 180.3, 151.2, 133.7, 102.3}, {0.255, 0.307, 0.342, 0.386, 0.412, 0.460}}},
}};

namespace {

// Linear on nodes k-1..k, written from node k as the table has always been read.
double NaOdcinku(const std::array<double, kWezlyLudzi>& y, int k, double t)
{
    const auto& T = kTemperaturyWezlow;
    return y[size_t(k)] + (t - T[size_t(k)]) * (y[size_t(k - 1)] - y[size_t(k)]) / (T[size_t(k - 1)] - T[size_t(k)]);
}

QString Wynik(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

}  // namespace

void NaOsobe(const TWierszLudzi& wiersz, double t, double& s, double& l)
{
    int k = 1;
    while (k < kWezlyLudzi - 1 && !(kTemperaturyWezlow[size_t(k)] >= t)) ++k;
    s = NaOdcinku(wiersz.S, k, t);
    l = NaOdcinku(wiersz.L, k, t);
}

TZyskiLudzi ZyskiOdLudzi(const TWierszLudzi& wiersz, double t, double n, double f)
{
    double s = 0, l = 0;
    NaOsobe(wiersz, t, s, l);
    TZyskiLudzi z;
    z.Wc = l * n * f;
    z.Qs = s * n * f;
    z.Qc = z.Wc / 3600 * kCieploParowania * 1000 + z.Qs;
    z.Qm = z.Qc - z.Qs;
    return z;
}

TWynikLudzi ObliczZyskiLudzi(const TWierszLudzi& wiersz, const QString& t, const QString& n, const QString& f)
{
    TWynikLudzi w;
    double vn = 0, vf = 0, vt = 0;
    if (!ventilation::LiczbaRzeczywista(n, vn, w.blad) || !ventilation::LiczbaRzeczywista(f, vf, w.blad) ||
        !ventilation::LiczbaRzeczywista(t, vt, w.blad))
        return w;
    const TZyskiLudzi z = ZyskiOdLudzi(wiersz, vt, vn, vf);
    w.policzony = true;
    w.Qc = Wynik(z.Qc, 1);
    w.Qs = Wynik(z.Qs, 1);
    w.Qm = Wynik(z.Qm, 1);
    w.Wc = Wynik(z.Wc, 7);
    return w;
}

}  // namespace gains
