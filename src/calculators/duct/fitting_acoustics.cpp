// Fitting acoustics: duct attenuation from the unlined sheet-metal duct
// equations in feet, elbow attenuation by frequency × size steps, the power
// split of tees by area, flexible ducts and air terminals from their tables,
// and flow noise from velocity and area.
#include "calculators/duct/fitting_acoustics.h"

#include "calculators/duct/loss_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace duct {

std::array<double, PasmaOktawowe> TlumienieKsztaltki{};
std::array<double, PasmaOktawowe> SzumWlasnyKsztaltki{};

namespace {

constexpr double kStopyNaMetr = 3.28084;
constexpr double kCaleNaMm = 0.03937007874015748;

double Kroki(double x)
{
    if (x < 1.9) return 0;
    if (x < 3.8) return -1;
    if (x < 7.5) return -2;
    return -3;
}

double Tabela(const QString& plik, double p1, double p2)
{
    QString blad;
    if (!WczytajTabeleStrat(plik, &blad)) throw BladKsztaltki{blad};
    return InterpolujTabele(p1, p2);
}

}  // namespace

double TlumienieKanaluOkraglego(double f, double L)
{
    double c = 0;
    if (f == 63 || f == 125 || f == 250) c = 0.03;
    else if (f == 500) c = 0.05;
    else if (f == 1000 || f == 2000 || f == 4000 || f == 8000) c = 0.07;
    return -c * kStopyNaMetr * L;
}

double TlumienieKanaluProstokatnego(double a, double b, double f, double L)
{
    a *= kStopyNaMetr;
    b *= kStopyNaMetr;
    L *= kStopyNaMetr;
    const double PS = 2 * (a + b) / (a * b);
    if (f > 250) return -0.02 * std::pow(PS, 0.8) * L;
    if (PS < 3) return -1.64 * std::pow(PS, 0.73) * std::pow(f, -0.58) * L;
    return -17 * std::pow(PS, -0.25) * std::pow(f, -0.85) * L;
}

double TlumienieKolanaOkraglego(double alfa, double dMm, double f)
{
    if (alfa <= 60) return 0;
    return Kroki(f / 1000 * (dMm / 25.4));
}

double TlumienieKolanaProstokatnego(double aMm, double bMm, double f, double alfa)
{
    if (alfa <= 60) return 0;
    return Kroki(f / 1000 * (2 * aMm * bMm / (aMm + bMm)) * kCaleNaMm);
}

double PodzialMocy(double dm, double db, int przelot)
{
    const double m = dm * dm, b = db * db;
    return 10 * std::log10((przelot == 1 ? b : m) / (m + b));
}

double PodzialMocyProstokatny(double A, double B, double C, double D, int przelot)
{
    const double m = A * B, b = C * D;
    return 10 * std::log10((przelot == 1 ? b : m) / (m + b));
}

QString PlikFleksu(double d)
{
    if (!(d > 0)) return {};
    static const double granice[] = {125, 160, 180, 200, 225, 250, 315, 355, 400};
    static const char* const pliki[] = {"flex100.txt", "flex125.txt", "flex160.txt", "flex180.txt", "flex200.txt",
                                        "flex225.txt", "flex250.txt", "flex315.txt", "flex355.txt", "flex400.txt"};
    int i = 0;
    while (i < 9 && d >= granice[i]) ++i;
    return QString::fromLatin1(pliki[i]);
}

double TlumienieFleksu(double dMm, double L, double f)
{
    const QString plik = PlikFleksu(dMm);
    // A duct without a diameter has no table and carries no sound.
    if (plik.isEmpty()) return 0;
    return -Tabela(plik, L, f);
}

double TlumienieNawiewnika(double f, double dMm)
{
    return -Tabela(QStringLiteral("nawiewnik.txt"), f, dMm);
}

double HalasWlasnyKsztaltki(double w, double F)
{
    if (!(w > 0) || !(F > 0)) return 0;
    return std::max(0.0, 10 + 50 * std::log10(w) + 10 * std::log10(F));
}

TAkustyka ObliczAkustykeKsztaltki(int rodzaj, const TPolaKsztaltki& p)
{
    const auto m = [](const QString& t) { return LiczbaPola(t) / 1000; };
    const double L = m(p.dlugosc);
    const double D1 = m(p.srednica1), D2 = m(p.srednica2);
    const double A = m(p.wymiarA), B = m(p.wymiarB), C = m(p.wymiarC), D = m(p.wymiarD);
    const double alfa = LiczbaPola(p.kat);
    const double wc = p.predkoscC.isEmpty() ? 0 : LiczbaPola(p.predkoscC);
    const int przelot = p.przelot == 1 ? 1 : 0;
    const double Fr = std::numbers::pi * D1 * D1 / 4, Fab = A * B, Fcd = C * D;
    const auto hydr = [](double a, double b) { return 2 * a * b / (a + b); };

    const bool tlumikLubWentylator = rodzaj >= 21 && rodzaj <= 24;
    std::array<double, PasmaOktawowe> tl{}, szum{};
    if (tlumikLubWentylator) tl = TlumienieKsztaltki;
    double pole = 0;  // the self-noise area
    for (int k = 0; k < PasmaOktawowe; ++k) {
        const double f = PasmaHz[size_t(k)];
        double& t = tl[size_t(k)];
        switch (rodzaj) {
        case 1: case 3: case 7: case 8: case 37: t = TlumienieKanaluOkraglego(f, L); pole = Fr; break;
        case 2: t = TlumienieKolanaOkraglego(alfa, D1 * 1000, f); pole = Fr; break;
        case 4: case 6: t = PodzialMocy(D1, D2, przelot); pole = Fr; break;
        case 29: t = PodzialMocy(D1, hydr(C, D), przelot); pole = Fr; break;
        case 30: t = PodzialMocy(hydr(C, D), D1, przelot); pole = Fr; break;
        case 9: case 39: t = TlumienieNawiewnika(f, D1 * 1000); pole = Fr; break;
        case 18: t = TlumienieNawiewnika(f, hydr(A, B) * 1000); pole = Fab; break;
        case 19: t = TlumienieFleksu(D1 * 1000, L, f); pole = Fr; break;
        case 10: case 12: case 17: case 38: t = TlumienieKanaluProstokatnego(A, B, f, L); pole = Fab; break;
        case 16: t = TlumienieKanaluProstokatnego(C, D, f, L); pole = Fcd; break;
        case 11: t = TlumienieKolanaProstokatnego(A * 1000, B * 1000, f, alfa); pole = Fab; break;
        case 13: case 15: t = PodzialMocyProstokatny(A, B, C, D, przelot); pole = Fab; break;
        default: break;  // silencers and fans keep their row; the others have no rule
        }
        szum[size_t(k)] = tlumikLubWentylator ? 0 : HalasWlasnyKsztaltki(wc, pole);
    }
    TlumienieKsztaltki = tl;
    SzumWlasnyKsztaltki = szum;

    TAkustyka wynik;
    if (!tlumikLubWentylator) {
        wynik.tlumienie.emplace();
        for (int k = 0; k < PasmaOktawowe; ++k) (*wynik.tlumienie)[size_t(k)] = TekstPola(tl[size_t(k)], 1);
    }
    for (int k = 0; k < PasmaOktawowe; ++k) wynik.szumWlasny[size_t(k)] = TekstPola(szum[size_t(k)], 1);
    return wynik;
}

}  // namespace duct
