// The annual chart's view: the visible stretch of hours, its zoom about an hour
// and the mapping of plot pixels to hours (nearest hour, halves to even).
#include "energy/annual_chart.h"

#include <algorithm>
#include <cmath>

#include "energy/shared_values.h"
#include "platform/numtext.h"

namespace energy {

int PierwszaGodzinaWykresu = 1;
int OstatniaGodzinaWykresu = kGodzinRoku;
int WykresLewaKrawedz = 0;
int WykresSzerokosc = 1;

namespace {

int Zaokraglij(double v) { return int(numtext::RoundHalfEven(v, 0)); }

}  // namespace

double LadnyKrokOsi(int n, double zakres)
{
    if (!(zakres > 0) || n < 1) return 1;
    const double v = zakres / n;
    const double m = std::pow(10.0, std::floor(std::log10(v)));
    const double c = v / m;
    if (c <= 1) return m;
    if (c <= 2) return 2 * m;
    if (c <= 5) return 5 * m;
    return 10 * m;
}

std::uint32_t KolorArgb(std::uint32_t rgb, int alfa)
{
    return (std::uint32_t(std::clamp(alfa, 0, 255)) << 24) | (rgb & 0xFFFFFFu);
}

void UstawCalyRok()
{
    PierwszaGodzinaWykresu = 1;
    OstatniaGodzinaWykresu = IleGodzinWykresu;
}

bool ZmienWidokWykresu(int godzina, bool przybliz)
{
    const int n = IleGodzinWykresu;
    if (!WynikiGotowe || n < 1) return false;
    godzina = std::clamp(godzina, 1, n);
    const int od = PierwszaGodzinaWykresu;
    const int rozpietosc = OstatniaGodzinaWykresu - od + 1;
    if (rozpietosc < 1) return false;
    const double f = std::clamp(double(godzina - od) / rozpietosc, 0.0, 1.0);
    int nowa = Zaokraglij(przybliz ? rozpietosc / 1.35 : rozpietosc * 1.35);
    nowa = std::min(std::max(nowa, 24), n);
    int pierwsza = std::max(godzina - Zaokraglij(nowa * f), 1);
    if (pierwsza + nowa - 1 > n) pierwsza = std::max(n - nowa + 1, 1);
    PierwszaGodzinaWykresu = pierwsza;
    OstatniaGodzinaWykresu = pierwsza + nowa - 1;
    return true;
}

int GodzinaZPiksela(int x)
{
    const int n = IleGodzinWykresu;
    if (n < 1 || WykresSzerokosc < 1) return 1;
    int od = std::max(PierwszaGodzinaWykresu, 1);
    int doGodz = std::min(OstatniaGodzinaWykresu, n);
    if (doGodz < od) doGodz = od;
    const int h = od + Zaokraglij(double(x - WykresLewaKrawedz) / WykresSzerokosc * (doGodz - od));
    return std::clamp(std::clamp(h, od, doGodz), 1, n);
}

}  // namespace energy
