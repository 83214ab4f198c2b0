// The room acoustic calculation: per band the source weighted to dB(A) and
// lowered by the silencer and the duct run, summed by energy with the
// self-noise of both and the terminal; the room constant from the room's
// surface and absorption; the level at the listener after the diffuse-field
// formula Lp = Lw + 10 · log10(Q / (4π r²) + 4 / Rc); NR and NC of the result.
#include "calculators/acoustics/room_acoustics.h"

#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace acoustics {

namespace {


// Reads the fields in order; false at the first text that is not a number,
// with its position in `zle`.
class TCzytnik {
public:
    bool Czytaj(const QString& tekst, double& v)
    {
        if (zle >= 0) return false;
        if (!numtext::TryStrToFloat(tekst, v)) {
            zle = pozycja;
            return false;
        }
        ++pozycja;
        return true;
    }
    bool Czytaj(const TPasma& teksty, std::array<double, PasmaOceny>& v)
    {
        for (int k = 0; k < PasmaOceny; ++k)
            if (!Czytaj(teksty[size_t(k)], v[size_t(k)])) return false;
        return true;
    }
    int zle = -1;

private:
    int pozycja = 0;
};

// A loss entered as a positive number lowers the level as its negative does.
double Strata(double v) { return v > 0 ? -v : v; }

}  // namespace

double SumaEnergetyczna(std::span<const double> poziomy)
{
    double s = 0;
    for (double L : poziomy) s += std::pow(10.0, L / 10.0);
    return 10.0 * std::log10(s);
}

QString Dziesiate(double v)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, 1));
}

TWynikAkustyki ObliczAkustykePomieszczenia(const TWejscieAkustyki& we)
{
    using TPasmaLiczb = std::array<double, PasmaOceny>;
    TWynikAkustyki w;
    double L = 0, W = 0, H = 0, r = 0, alfa = 0, Q = 0;
    TPasmaLiczb zrodlo{}, tlumikTl{}, tlumikSzum{}, kanalyTl{}, kanalySzum{}, nawiewnik{};
    TCzytnik c;
    const bool wszystko = c.Czytaj(we.L, L) && c.Czytaj(we.W, W) && c.Czytaj(we.H, H) && c.Czytaj(we.r, r) &&
                          c.Czytaj(we.alfa, alfa) && c.Czytaj(we.Q, Q) && c.Czytaj(we.zrodlo, zrodlo) &&
                          c.Czytaj(we.tlumikTlumienie, tlumikTl) && c.Czytaj(we.tlumikSzum, tlumikSzum) &&
                          c.Czytaj(we.kanalyTlumienie, kanalyTl) && c.Czytaj(we.kanalySzum, kanalySzum) &&
                          c.Czytaj(we.nawiewnik, nawiewnik);
    if (!wszystko) {
        w.zlePole = c.zle;
        return w;
    }
    for (int k = 0; k < PasmaOceny; ++k) {
        const double aw = AWeighting[size_t(k)];
        tlumikTl[size_t(k)] = Strata(tlumikTl[size_t(k)]);
        kanalyTl[size_t(k)] = Strata(kanalyTl[size_t(k)]);
        tlumikSzum[size_t(k)] += aw;
        kanalySzum[size_t(k)] += aw;
    }
    w.nawiewnikSuma = Dziesiate(SumaEnergetyczna(nawiewnik));
    w.zrodloSuma = Dziesiate(SumaEnergetyczna(zrodlo));
    if (we.zrodloWdB)
        for (int k = 0; k < PasmaOceny; ++k) zrodlo[size_t(k)] += AWeighting[size_t(k)];

    TPasmaLiczb LwA{};
    for (size_t k = 0; k < size_t(PasmaOceny); ++k) {
        const double S = zrodlo[k] + tlumikTl[k] + kanalyTl[k];
        const double skladniki[] = {S, kanalySzum[k], tlumikSzum[k], nawiewnik[k]};
        LwA[k] = SumaEnergetyczna(skladniki);
        w.LwA[k] = Dziesiate(LwA[k]);
    }
    w.LwASuma = Dziesiate(SumaEnergetyczna(LwA));

    // The room: a zero divisor or a logarithm of a non-positive number stops
    // here, as the arithmetic error it is.
    const double A = (2 * L * W + 2 * L * H + 2 * W * H) * alfa;
    if (A == 0 || 1 - alfa == 0 || r == 0) {
        w.bladPomieszczenia = numtext::BladDzieleniaPrzezZero();
        return w;
    }
    const double Rc = A / (1 - alfa);
    const double argument = Q / (4 * std::numbers::pi * r * r) + 4 / Rc;
    if (!(argument > 0) || !std::isfinite(argument)) {
        w.bladPomieszczenia = numtext::BladOperacjiBezWartosci();
        return w;
    }
    const double poprawka = 10 * std::log10(argument);
    TPasmaLiczb LpA{};
    for (size_t k = 0; k < size_t(PasmaOceny); ++k) {
        LpA[k] = LwA[k] + poprawka;
        w.LpA[k] = Dziesiate(LpA[k]);
        w.widmo[k] = numtext::RoundHalfEven(LpA[k], 0) - AWeighting[k];
    }
    w.LpASuma = Dziesiate(SumaEnergetyczna(LpA));
    w.ocena = OcenWidmo(w.widmo);
    return w;
}

TSumaZrodel SumujZrodla(std::span<const QString> poziomy)
{
    TSumaZrodel w;
    std::vector<double> v(poziomy.size());
    for (size_t i = 0; i < poziomy.size(); ++i)
        if (!numtext::TryStrToFloat(poziomy[i], v[i])) {
            w.zlePole = int(i);
            return w;
        }
    w.suma = Dziesiate(SumaEnergetyczna(v));
    return w;
}

TPoziomWOdleglosci PoziomWOdleglosci(const QString& Lw, const QString& R, int Q)
{
    TPoziomWOdleglosci w;
    double lw = 0, r = 0;
    if (!numtext::TryStrToFloat(Lw, lw)) {
        w.zlePole = 0;
        return w;
    }
    if (!numtext::TryStrToFloat(R, r) || r == 0) {
        w.zlePole = 1;
        return w;
    }
    // 12.566368 is the surface factor of a sphere as the calculator has always used it.
    w.Lp = Dziesiate(lw + 10 * std::log10(double(Q) / (12.566368 * r * r)));
    return w;
}

}  // namespace acoustics
