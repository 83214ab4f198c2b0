// Point from two properties: the humidity ratio at a known temperature in closed
// form, the temperature (or, with the wet bulb, the humidity ratio) by a fixed
// scan and bisection without tolerances, as every search of the chart does.
#include "analysis/point_from_properties.h"

#include "physics/humid_air.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace analysis {

namespace {

const QString BrakParyBezTemperatury = QStringLiteral("Nieobslugiwana para bez temperatury.");
const QString BrakParyZTemperatura = QStringLiteral("Nieobslugiwana para z temperatura.");

// Two residual values bracket a root when their product is not positive; a
// non-finite residual never brackets one.
bool Obejmuje(double fa, double fb)
{
    return fa * fb <= 0;
}

double Polowienie(const std::function<double(double)>& f, double a, double b, double fa)
{
    for (int i = 0; i < 80; ++i) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if (fa * fm > 0) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// Bisection started from the end whose residual is not zero, so that a zero end
// lying on a flat stretch ends on the edge where the residual leaves zero.
double PolowienieOdNiezerowego(const std::function<double(double)>& f, double a, double b, double fa, double fb)
{
    if (fa == 0 && fb != 0) return Polowienie(f, b, a, fb);
    return Polowienie(f, a, b, fa);
}

}  // namespace

bool NazwaWlasnosci(const QString& nazwa, TWlas& w)
{
    const QString n = nazwa.trimmed().toLower();
    static const std::pair<const char*, TWlas> nazwy[] = {
        {"t", TWlas::wT}, {"rh", TWlas::wRH}, {"x", TWlas::wX},
        {"i", TWlas::wI}, {"tm", TWlas::wTM}, {"tr", TWlas::wTR},
    };
    for (const auto& [tekst, rodzaj] : nazwy) {
        if (n == QLatin1String(tekst)) {
            w = rodzaj;
            return true;
        }
    }
    return false;
}

bool PoliczXZWlasnosci(TWlas w, double& x, double t, double wartosc, double pb)
{
    switch (w) {
    case TWlas::wRH:
        x = wilgoc_x(wartosc / 100, cisnienie_nasycenia(t), pb);
        return true;
    case TWlas::wX:
        x = wartosc / 1000;
        return true;
    case TWlas::wI:
        x = wilgoc_z_entalpii(wartosc, t);
        return true;
    case TWlas::wTR:
        x = wilgoc_x(1, cisnienie_nasycenia(wartosc), pb);
        return true;
    case TWlas::wT:
    case TWlas::wTM:
        break;
    }
    x = 0;
    return false;
}

double SzukajPierwiastka(const std::function<double(double)>& f, double lo, double hi, bool* znaleziony)
{
    if (znaleziony) *znaleziony = true;
    // A zero at an end is a root only when the residual moves off zero a step
    // inside: a residual that stays zero there is flat (the base property pins
    // the state to dry air or to the dew-point floor) and fixes no state.
    const double krok = std::min(0.25, (hi - lo) / 2);
    const double fl = f(lo);
    if (fl == 0 && f(lo + krok) != 0) return lo;
    const double fh = f(hi);
    if (fh == 0 && f(hi - krok) != 0) return hi;
    if (fl == 0 && fh == 0) {
        if (znaleziony) *znaleziony = false;
        return lo;
    }
    if (Obejmuje(fl, fh)) return PolowienieOdNiezerowego(f, lo, hi, fl, fh);

    // No sign change over the whole interval: look for the smallest residual.
    double najlepszy = lo;
    double najmniejszy = std::fabs(fl);
    for (double v = lo + 0.25; v <= hi; v += 0.25) {
        const double r = std::fabs(f(v));
        if (r < najmniejszy || (std::isnan(najmniejszy) && !std::isnan(r))) {
            najmniejszy = r;
            najlepszy = v;
        }
    }
    const double a = std::max(lo, najlepszy - 0.5);
    const double b = std::min(hi, najlepszy + 0.5);
    const double fa = f(a), fb = f(b);
    if (!Obejmuje(fa, fb)) {
        // Without a sign change only a residual that reaches zero is a root.
        if (znaleziony) *znaleziony = najmniejszy == 0;
        return najlepszy;
    }
    return PolowienieOdNiezerowego(f, a, b, fa, fb);
}

bool DomknijPunkt(TWlas w1, TWlas w2, double val1, double val2, double pb, double& t, double& x,
                  QString& msg)
{
    msg.clear();
    t = 0;
    x = 0;
    if (w1 == w2) {
        msg = QStringLiteral("Wybierz dwie ROZNE wlasciwosci.");
        return false;
    }
    if (int(w2) < int(w1)) {
        std::swap(w1, w2);
        std::swap(val1, val2);
    }

    if (w1 != TWlas::wT) {
        // The humidity ratio and the dew point are one piece of information: the
        // residual would not depend on the temperature at all.
        if (w1 == TWlas::wX && w2 == TWlas::wTR) {
            msg = BrakParyBezTemperatury;
            return false;
        }
        TWlas baza = w1, druga = w2;
        double bazaVal = val1, drugaVal = val2;
        if (w1 == TWlas::wTM) {  // with the dew point: the dew point is the base
            baza = TWlas::wTR;
            bazaVal = val2;
            druga = TWlas::wTM;
            drugaVal = val1;
        }
        const auto reszta = [&](double tp) {
            double xb = 0;
            PoliczXZWlasnosci(baza, xb, tp, bazaVal, pb);
            switch (druga) {
            case TWlas::wX: return drugaVal / 1000 - xb;
            case TWlas::wI: return entalpia(xb, tp) - drugaVal;
            case TWlas::wTM: return temp_mokra(xb, tp, pb) - drugaVal;
            case TWlas::wTR: return punkt_rosy(xb, pb) - drugaVal;
            default: return 0.0;
            }
        };
        bool znaleziony = false;
        const double tw = SzukajPierwiastka(reszta, -40, 90, &znaleziony);
        if (!znaleziony) {
            msg = BrakParyBezTemperatury;
            return false;
        }
        double xw = 0;
        PoliczXZWlasnosci(baza, xw, tw, bazaVal, pb);
        t = tw;
        x = std::max(xw, 0.0);
        return true;
    }

    // The dry bulb is given.
    const double tval = val1;
    double xw = 0;
    if (PoliczXZWlasnosci(w2, xw, tval, val2, pb)) {
        t = tval;
        x = std::max(xw, 0.0);
        return true;
    }
    // With the wet bulb: search x between almost dry air and saturation.
    const double tmVal = val2;
    double xs = wilgoc_x(1, cisnienie_nasycenia(tval), pb);
    if (xs < 0.001) xs = 0.001;
    bool znaleziony = false;
    xw = SzukajPierwiastka([&](double xp) { return temp_mokra(xp, tval, pb) - tmVal; }, 0.00001, xs,
                           &znaleziony);
    if (!znaleziony) {
        msg = BrakParyZTemperatura;
        return false;
    }
    t = tval;
    x = std::max(xw, 0.0);
    return true;
}

bool PunktZNazwWlasnosci(const QString& nazwa1, const QString& nazwa2, double val1, double val2,
                         double pb, double& t, double& x, QString& msg)
{
    TWlas w1{}, w2{};
    if (!NazwaWlasnosci(nazwa1, w1)) {
        t = 0;
        x = 0;
        msg = QStringLiteral("nieznana wlasciwosc: ") + nazwa1;
        return false;
    }
    if (!NazwaWlasnosci(nazwa2, w2)) {
        t = 0;
        x = 0;
        msg = QStringLiteral("nieznana wlasciwosc: ") + nazwa2;
        return false;
    }
    return DomknijPunkt(w1, w2, val1, val2, pb, t, x, msg);
}

}  // namespace analysis
