// The annual energy chart in use: the middle-button pan over the view and its
// double press back to the whole year, the read-out of one hour in the unit
// system in force, the wheel's scroll step and the window fitted to a screen.
#include "energy/annual_chart_controls.h"

#include <algorithm>
#include <cstdlib>

#include "energy/shared_values.h"
#include "physics/converters.h"
#include "platform/numtext.h"

namespace energy {

bool PrzesuwanieWykresu = false;
int PrzesuwanieStartX = 0;
int PrzesuwanieStartOd = 1;
std::uint32_t OstatnieKlikniecieCzas = 0;
int OstatnieKlikniecieX = 0;
int OstatnieKlikniecieY = 0;

namespace {

// Series (table order) → read-out label, and whether IP shows it in lb instead of Btu/h.
const int kEtykietyOdczytu[kSeriiWykresu] = {61, 258, 64, 261, 129, 264, 134, 240, 270, 237};

}  // namespace

bool WcisniecieSrodkowe21(std::uint32_t teraz, int x, int y, std::uint32_t czasDwukliku)
{
    if (OstatnieKlikniecieCzas != 0 && std::uint32_t(teraz - OstatnieKlikniecieCzas) <= czasDwukliku &&
        std::abs(x - OstatnieKlikniecieX) <= 4 && std::abs(y - OstatnieKlikniecieY) <= 4) {
        UstawCalyRok();
        PrzesuwanieWykresu = false;
        OstatnieKlikniecieCzas = 0;
        return true;
    }
    OstatnieKlikniecieCzas = teraz;
    OstatnieKlikniecieX = x;
    OstatnieKlikniecieY = y;
    PrzesuwanieWykresu = true;
    PrzesuwanieStartX = x;
    PrzesuwanieStartOd = PierwszaGodzinaWykresu;
    return false;
}

void KoniecPrzesuwania21() { PrzesuwanieWykresu = false; }

bool PrzesunWidokWykresu(int x)
{
    const int n = IleGodzinWykresu;
    const int L = OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1;
    if (WykresSzerokosc < 1 || L <= 0 || L >= n) return false;
    int s = int(numtext::RoundHalfEven(double(PrzesuwanieStartX - x) / WykresSzerokosc * L, 0)) + PrzesuwanieStartOd;
    s = std::max(s, 1);
    if (s + L - 1 > n) s = n - L + 1;
    s = std::max(s, 1);
    PierwszaGodzinaWykresu = s;
    OstatniaGodzinaWykresu = s + L - 1;
    return true;
}

int EtykietaOdczytu(int k) { return k >= 0 && k < kSeriiWykresu ? kEtykietyOdczytu[k] : 0; }

std::map<int, QString> OdczytGodzinyWykresu(int h, bool ip, const std::array<bool, kSeriiWykresu>& zaznaczone)
{
    std::map<int, QString> l;
    h = std::clamp(h, 1, kGodzinRoku);
    const TGodzinaKlimatu21& g = GodzinyKlimatu21[h];
    l[5] = numtext::FloatToStr(h);
    l[6] = numtext::FloatToStr(ip ? ::T2F(g.T) : g.T);
    l[54] = numtext::FloatToStr(g.RH);
    for (int k = 0; k < kSeriiWykresu; ++k) {
        if (!zaznaczone[k]) continue;
        double v = WartoscSeriiWykresu(k, h);
        if (!ip) {
            l[kEtykietyOdczytu[k]] = numtext::FloatToStr(numtext::RoundHalfEven(v, 2));
            continue;
        }
        if (k == 6) v = ::KGH2LBH(v);
        else if (k != 9) v = ::Q2BTU(v);
        l[kEtykietyOdczytu[k]] = numtext::FloatToStr(numtext::RoundHalfEven(v, 0));
    }
    return l;
}

int PozycjaPoKolku(int pozycja, int delta) { return pozycja - delta / 2; }

QRect DopasujDoObszaru21(const QRect& okno, const QRect& obszar)
{
    const int w = std::min(okno.width(), obszar.width() - 20);
    const int h = std::min(okno.height(), obszar.height() - 20);
    return {obszar.left() + (obszar.width() - w) / 2, obszar.top() + (obszar.height() - h) / 2, w, h};
}

QString NazwaZrzutuKZE(int n) { return QStringLiteral("KZE") + numtext::FloatToStr(n) + QStringLiteral(".jpg"); }

}  // namespace energy
