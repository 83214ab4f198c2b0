// The scheme's airflow summary and recirculation update read their fields as
// shown (decimal comma) and round halves to even; the barometric pair uses the
// standard atmosphere's lapse rate with a 1013 hPa sea level, written so that
// one formula is the exact inverse of the other.
#include "energy/airflow_site.h"

#include <cmath>

#include "physics/converters.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

namespace energy {

namespace {

// Turns the text of airflow and site fields into numbers and formatted results. Each function
// reads its input through Liczba, which also rejects infinite and NaN values, and reports failure
// in its result or an output argument instead of showing a message. The barometric pair works in
// hPa, while the field functions around it work in Pa or inHg.
bool Liczba(const QString& t, double& v) { return numtext::TryStrToFloat(t, v) && std::isfinite(v); }

QString BladKonwersji(const QString& t) { return numtext::BladKonwersjiLiczby(t); }

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
QString Calkowita(double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v)); }

}  // namespace

double CisnienieZWysokosci21(double h)
{
    const double podstawa = 1 - (-0.0065) * h / 288.15;
    if (!(podstawa > 0)) return 0;
    const double p = 1013 * std::pow(podstawa, -5.255781292873009);
    return std::isfinite(p) ? p : 0;
}

// The constants are 288.15 / 0.0065 and 1 / 5.25578 from the function above, so a change in one
// needs the same change in the other. A pressure of zero or less, or NaN, returns 0.
double WysokoscZCisnienia21(double p)
{
    const double podstawa = p / 1013;
    if (!(podstawa > 0)) return 0;
    const double h = -44330.769230769234 * (1 - std::pow(podstawa, -0.19026666907849246));
    return std::isfinite(h) ? h : 0;
}

// Vs and r are required, and an unreadable one ends the call with its error. With Vs 1000, Vex 800
// and r 30, Vrec is 240, Veha 560 and Voa 760. The ip flag changes only the unit text.
TPodsumowaniePrzeplywow PodsumowaniePrzeplywow(const TPolaPrzeplywow& pola, bool ip)
{
    TPodsumowaniePrzeplywow w;
    double vs = 0, proc = 0;
    if (!Liczba(pola.Vs, vs)) {
        w.BladKonwersji = BladKonwersji(pola.Vs);
        return w;
    }
    if (!Liczba(pola.r, proc)) {
        w.BladKonwersji = BladKonwersji(pola.r);
        return w;
    }
    w.Vs = vs;
    w.r = proc / 100;
    double vex = 0;
    const bool exOk = Liczba(pola.Vex, vex);
    // An unreadable Vex counts as 0, so Edit28 receives Vs while the four labels that depend on
    // Vex show 0.
    if (!exOk) vex = 0;
    const double veha = (1 - w.r) * vex, voa = vs - w.r * vex, vrec = w.r * vex;
    w.Edit28 = numtext::FloatToStr(voa);
    const QString j = ip ? QStringLiteral("cfm") : QStringLiteral("m³/h");
    if (exOk && voa < 0) {
        w.Komunikat1652 = true;
        return w;
    }
    w.Voa320 = QStringLiteral("Voa=") + Calkowita(exOk ? voa : 0) + j;
    w.Veha321 = QStringLiteral("Veha=") + Calkowita(exOk ? veha : 0) + j;
    w.Vex314 = QStringLiteral("Vex=") + Calkowita(exOk ? vex : 0) + j;
    w.Vs313 = QStringLiteral("Vs=") + Calkowita(vs) + j;
    w.Vrec309 = QStringLiteral("Vrec=") + Calkowita(exOk ? vrec : 0) + j;
    return w;
}

// An unreadable percentage keeps the previous share. Edit28 is filled only when both flows can be
// read.
TRecyrkulacja AktualizujRecyrkulacje(const TPolaPrzeplywow& pola, double poprzedniUdzial)
{
    TRecyrkulacja w;
    double proc = 0;
    w.r = Liczba(pola.r, proc) ? proc / 100 : poprzedniUdzial;
    double vs = 0, vex = 0;
    if (Liczba(pola.Vs, vs) && Liczba(pola.Vex, vex)) w.Edit28 = Calkowita(vs - w.r * vex);
    return w;
}

QString WysokoscZPola21(const QString& cisnienie, bool ip, QString& blad)
{
    blad.clear();
    double p = 0;
    if (!Liczba(cisnienie, p)) {
        blad = BladKonwersji(cisnienie);
        return {};
    }
    if (ip) p = INHG2PA(p);
    return numtext::FloatToStr(numtext::RoundHalfEven(WysokoscZCisnienia21(p / 100), 1));
}

// On a conversion error cisnienie and tekst stay untouched. Otherwise cisnienie is in Pa and
// unrounded in both unit systems; height 0 gives 101300.
bool CisnienieZPola21(const QString& wysokosc, bool ip, double& cisnienie, QString& tekst, QString& blad)
{
    blad.clear();
    double h = 0;
    if (!Liczba(wysokosc, h)) {
        blad = BladKonwersji(wysokosc);
        return false;
    }
    cisnienie = CisnienieZWysokosci21(h) * 100;
    tekst = ip ? numtext::FloatToStr(numtext::RoundHalfEven(PA2INHG(cisnienie), 4))
               : numtext::FloatToStr(numtext::RoundHalfEven(cisnienie));
    return true;
}

}  // namespace energy
