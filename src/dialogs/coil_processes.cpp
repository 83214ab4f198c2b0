// The coil calculator's processes. Each kind follows its process line from the
// start state: in closed form where the line gives the end state directly, else
// by stepping the humidity ratio on the running value until a stop rule holds,
// then closing on a target relative humidity by 60 halvings of the last step.
#include "dialogs/coil_processes.h"

#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace dialogs {

namespace {

// Specific heat of dry air [kJ/(kg·K)], latent heat at 0 °C [kJ/kg], vapour specific heat.
constexpr double kCp = 1.005, kR0 = 2501, kCpv = 1.84;
// kg of water per kg of dry air at most on the chart; an upward scan stops there.
constexpr double kXMaks = 0.2;

// Goes through the saturation pressure at t, so the result depends on x, t and p together. Values
// above 1 are returned as they are, and the scans use them as a sign of passed saturation.
double WilgotnoscWStanie(double x, double t, double p) { return wilgotnosc(x, cisnienie_nasycenia(t), p); }

// Sets ps2 and RH2 of the end state (t2, x2).
void UstawStan(TKoniecPrzemiany& k, double t2, double x2, double p)
{
    // Only the four state fields are written; `wartosc` and `linia` keep what the caller put
    // there. rh2 is not limited to 1, which is what lets the callers recognise an end state past
    // saturation.
    k.t2 = t2;
    k.x2 = x2;
    k.ps2 = cisnienie_nasycenia(t2);
    k.rh2 = wilgotnosc(x2, k.ps2, p);
}

// The state fields stay 0 in such an end, so a caller must look at `linia` before using t2, x2 or
// `wartosc`.
TKoniecPrzemiany Komunikat(int linia)
{
    TKoniecPrzemiany k;
    k.linia = linia;
    return k;
}

// Cooling power [kW] of an end state of enthalpy h.
double MocChlodzenia(const TStanStartu& s, double V, double h) { return (s.h1 - h) * s.ro1 * V / 3600; }

// Leaves shr, tc and xc at 0, which suits the isenthalpic, steam and sorption lines. The other two
// kinds need LiniaSHR or LiniaCewki, which fill in the missing parameters.
TLinia Linia(TLiniaPrzemiany rodzaj, const TStanStartu& s, double p)
{
    TLinia l;
    l.rodzaj = rodzaj;
    l.s = s;
    l.p = p;
    return l;
}
TLinia LiniaSHR(const TStanStartu& s, double p, double shr)
{
    TLinia l = Linia(TLiniaPrzemiany::SHR, s, p);
    l.shr = shr;
    return l;
}
TLinia LiniaCewki(const TStanStartu& s, double p, double tc)
{
    TLinia l = Linia(TLiniaPrzemiany::Chlodnica, s, p);
    l.tc = tc;
    // Humidity ratio of air saturated (relative humidity 1) at the coil temperature: the far end
    // of the straight line.
    l.xc = wilgoc_x(1, cisnienie_nasycenia(tc), p);
    return l;
}

// Meant for kinds 8, 9 and 10. Any kind other than steam and desiccant gets the isenthalpic line.
TLiniaPrzemiany LiniaRodzaju(int rodzaj)
{
    if (rodzaj == KalkNawilzaniePara) return TLiniaPrzemiany::Para;
    if (rodzaj == KalkOsuszanieSorpcyjne) return TLiniaPrzemiany::Sorpcja;
    return TLiniaPrzemiany::Izentalpa;
}

}  // namespace

// ObliczKalkulator asks this first, so the list has to agree with the cases of its switch: a kind
// missing here is never computed, and one missing there ends without a result or a message.
bool CzyRodzajKalkulatora(int rodzaj)
{
    switch (rodzaj) {
    case KalkChlodzenieBF: case KalkGrzanie: case KalkChlodzenieSHR: case KalkChlodzenieAdiabatyczne:
    case KalkNawilzanieWoda: case KalkNawilzaniePara: case KalkOsuszanieSorpcyjne: case KalkOsuszanieKondensacyjne:
        return true;
    default:
        return false;
    }
}

QString KomunikatBrakPunktuStartu()
{
    // The text of the language file wins; the built-in Polish or English sentence serves only when
    // that line is blank.
    return core::TekstJezyka(LiniaBrakPunktuStartu, core::CzyPolski() ? QStringLiteral("Wczytaj punkt poczatkowy.")
                                                                      : QStringLiteral("Load the start point first."));
}

TStanStartu StanStartuZPunktu(const TPunktWykresu& punkt)
{
    // The values are matched by position, so their order must follow the fields of TStanStartu:
    // t1, x1, h1, ro1, rh1, tm1.
    return {punkt.T, punkt.X, punkt.H, punkt.Ro, punkt.RH, punkt.TM};
}

// Not limited to the span a1..a2: outside it the line is extended. With a1 equal to a2 the
// division gives an infinity or NaN. Example: (30, 0.012, 10, 0.008) at a = 20 gives 0.012 + 0.5 ×
// (−0.004) = 0.010.
double Interpoluj(double a1, double b1, double a2, double b2, double a)
{
    return b1 + (a - a1) / (a2 - a1) * (b2 - b1);
}

double TemperaturaNaLinii(const TLinia& l, double x)
{
    const TStanStartu& s = l.s;
    // The enthalpy formula h = cp·t + x·(r0 + cpv·t) solved for t; the first three kinds differ
    // only in the enthalpy they pass in.
    const auto zEntalpii = [x](double h) { return (h - kR0 * x) / (kCp + kCpv * x); };
    switch (l.rodzaj) {
    case TLiniaPrzemiany::Izentalpa:
        return zEntalpii(s.h1);
    case TLiniaPrzemiany::Para:
        // The start enthalpy is rebuilt from t1 and x1 instead of taken from h1. Adding 0.002
        // kg/kg of steam raises it by 2685 × 0.002 = 5.37 kJ/kg.
        return zEntalpii(kCp * s.t1 + s.x1 * (kR0 + kCpv * s.t1) + 2685 * (x - s.x1));
    case TLiniaPrzemiany::Sorpcja:
        // Drying makes x1 − x positive, so the enthalpy grows: removing 0.002 kg/kg adds about 1.0
        // kJ/kg, and the air leaves warmer.
        return zEntalpii(s.h1 + 500.2 * (s.x1 - x));
    case TLiniaPrzemiany::SHR:
        // Follows from cp·(t1 − t) = shr·(h1 − h) with h written out in t and x, then solved for
        // t. The sensible part counts dry air only. As t is on both sides, the denominator depends
        // on x too: for shr = 0.7 and x = 0.01 it is 1.005 − 0.7 × 1.0234 = 0.2886.
        return (kCp * s.t1 + l.shr * (kR0 * x - s.h1)) / (kCp - l.shr * (kCp + kCpv * x));
    case TLiniaPrzemiany::Chlodnica:
        // Humidity ratio is the independent variable here, so a coil with xc equal to x1 has no
        // defined temperature on this line.
        return Interpoluj(s.x1, s.t1, l.xc, l.tc, x);
    }
    // All kinds return inside the switch; this only gives the function a value for anything
    // outside the enumeration.
    return 0;
}

// Expects the target to be crossed between xa and xb. xa is the side before the crossing and may
// be the larger number, as in the drying scans. f(xb) is never checked: without a crossing xa
// moves every time and the result converges to xb.
double SzukajXDlaRH(const TLinia& l, double xa, double xb, double cel, double& t2, double& ps2)
{
    const auto f = [&](double x) { return WilgotnoscWStanie(x, TemperaturaNaLinii(l, x), l.p) - cel; };
    const auto stronaZera = [](double v) { return v > 0; };
    double fa = f(xa);
    // A fixed count instead of a tolerance: the bracket shrinks by 2^60, so a step of 0.0001 ends
    // near 1e-22, finer than a double resolves at usual humidity ratios.
    for (int i = 0; i < 60; ++i) {
        const double m = (xa + xb) / 2;
        const double fm = f(m);
        // The midpoint lies on the same side as xa, so the crossing is in the other half. A value
        // of exactly 0 counts as the lower side.
        if (stronaZera(fm) == stronaZera(fa)) {
            xa = m;
            fa = fm;
        } else {
            xb = m;
        }
    }
    const double x = (xa + xb) / 2;
    t2 = TemperaturaNaLinii(l, x);
    ps2 = cisnienie_nasycenia(t2);
    return x;
}

TKoniecPrzemiany GrzanieMoc(const TStanStartu& s, double p, double V, double t2)
{
    TKoniecPrzemiany k;
    // V / 3600 × ro1 is the mass flow in kg/s. Example: 3600 m³/h at 1.2 kg/m³ heated by 10 K
    // takes 1.2 × 1.005 × 10 = 12.06 kW. The humidity ratio stays x1, and an end temperature below
    // the start gives a negative power.
    k.wartosc = V / 3600 * s.ro1 * kCp * (t2 - s.t1);
    UstawStan(k, t2, s.x1, p);
    return k;
}

TKoniecPrzemiany GrzanieTemperatura(const TStanStartu& s, double p, double V, double Q)
{
    TKoniecPrzemiany k;
    // The inverse of GrzanieMoc. Zero airflow divides by zero; ObliczKalkulator catches the
    // non-finite result.
    const double t2 = Q / (s.ro1 * V / 3600 * kCp) + s.t1;
    k.wartosc = t2;
    UstawStan(k, t2, s.x1, p);
    return k;
}

namespace {
// The same enthalpy formula as in TemperaturaNaLinii, solved for x because here the end
// temperature is known.
double XNaIzentalpie(const TStanStartu& s, double t2) { return (s.h1 - kCp * t2) / (kR0 + kCpv * t2); }
}  // namespace

TKoniecPrzemiany AdiabatycznaSprawnosc(const TStanStartu& s, double p, double, double t2)
{
    TKoniecPrzemiany k;
    // Share of the way from the dry bulb to the wet bulb: from 30 °C with a wet bulb of 20 °C down
    // to 22 °C gives 8 / 10 = 0.8. A saturated start, with t1 equal to tm1, divides by zero.
    k.wartosc = (s.t1 - t2) / (s.t1 - s.tm1);
    UstawStan(k, t2, XNaIzentalpie(s, t2), p);
    // Evaporation cannot cool the air below its wet bulb, so such an end temperature gets a
    // message that ends with the lowest reachable value.
    if (s.tm1 > t2 || k.rh2 > 1) {
        TKoniecPrzemiany b = Komunikat(1263);
        // The wet bulb is written in °C whatever the unit system.
        b.dopisek = numtext::FloatToStr(s.tm1);
        return b;
    }
    return k;
}

TKoniecPrzemiany AdiabatycznaTemperatura(const TStanStartu& s, double p, double, double eta)
{
    TKoniecPrzemiany k;
    // The efficiency formula turned round: 30 − (30 − 20) × 0.8 = 22 °C.
    const double t2 = s.t1 - (s.t1 - s.tm1) * eta;
    k.wartosc = t2;
    UstawStan(k, t2, XNaIzentalpie(s, t2), p);
    return k;
}

TKoniecPrzemiany WodaWilgotnosc(int rodzaj, const TStanStartu& s, double p, double V, double mw)
{
    // Mass flow in kg/h, not kg/s, because the water flow is per hour as well.
    const double m = s.ro1 * V;
    // Known water gives the end humidity ratio directly, with no scan: 12 kg/h into 6000 kg/h of
    // air changes x by 0.002. The sorption kind subtracts it.
    const double x2 = rodzaj == KalkOsuszanieSorpcyjne ? s.x1 - mw / m : s.x1 + mw / m;
    TKoniecPrzemiany k;
    UstawStan(k, TemperaturaNaLinii(Linia(LiniaRodzaju(rodzaj), s, p), x2), x2, p);
    if (k.rh2 > 1 && rodzaj == KalkNawilzanieWoda) return Komunikat(1264);
    if (k.rh2 > 1 && rodzaj == KalkNawilzaniePara) return Komunikat(1265);
    k.wartosc = k.rh2;
    return k;
}

TKoniecPrzemiany WodaStrumien(int rodzaj, const TStanStartu& s, double p, double V, double cel)
{
    const TLinia l = Linia(LiniaRodzaju(rodzaj), s, p);
    const bool wDol = rodzaj == KalkOsuszanieSorpcyjne;
    // The step sets the width of the bracket handed to SzukajXDlaRH; for targets below 1 the
    // accuracy comes from the halving, not from the step.
    const double krok = rodzaj == KalkNawilzanieWoda ? 0.00001 : 0.0001;
    double x = s.x1, t = s.t1, ps = 0, rh = 0;
    for (;;) {
        if (wDol) x -= krok;
        else x += krok;
        t = TemperaturaNaLinii(l, x);
        ps = cisnienie_nasycenia(t);
        rh = wilgotnosc(x, ps, p);
        if (wDol) {
            // Drying lowers the humidity, so the comparison is reversed; running out of water ends
            // the scan when the target is not met.
            if (rh <= cel || x <= 0) break;
        } else {
            if (rh >= cel || rh >= 1) break;
            // Above the chart's humidity limit the steam line may never reach saturation.
            if (x > kXMaks) return Komunikat(rodzaj == KalkNawilzanieWoda ? 1264 : 1265);
        }
    }
    TKoniecPrzemiany k;
    k.t2 = t;
    k.ps2 = ps;
    k.x2 = x;
    // The last step crossed the target, so the crossing lies between the previous x and this one.
    // A target of 1 skips the halving and keeps the x of the scan.
    if (!wDol && rh >= cel && cel < 1) k.x2 = SzukajXDlaRH(l, x - krok, x, cel, k.t2, k.ps2);
    else if (wDol && rh <= cel && x > 0) k.x2 = SzukajXDlaRH(l, x + krok, x, cel, k.t2, k.ps2);
    const double m = s.ro1 * V;
    if (rodzaj == KalkNawilzanieWoda) k.wartosc = std::fabs(m * (s.x1 - k.x2));
    else if (rodzaj == KalkNawilzaniePara) k.wartosc = m * (k.x2 - s.x1);
    else k.wartosc = m * (s.x1 - k.x2);
    // The end point keeps the relative humidity asked for.
    k.rh2 = cel;
    return k;
}

namespace {
// Applied to kind 6 only, so a typed 100 % is computed as 0.991. The dehumidification routines
// take shr as given and refuse values above 1.
double TrzymajSHR(double shr) { return std::clamp(shr, 0.009, 0.991); }
}  // namespace

TKoniecPrzemiany ChlodzenieSHRMoc(const TStanStartu& s, double p, double V, double shr, double tKonca)
{
    const TLinia l = LiniaSHR(s, p, TrzymajSHR(shr));
    // With no halving afterwards the step alone sets the accuracy. It is costly: a fall of 0.005
    // kg/kg takes 500,000 passes.
    constexpr double krok = 0.00000001;
    double x2 = s.x1, t = 0, rh = 0, h = 0;
    for (;;) {
        t = TemperaturaNaLinii(l, x2);
        rh = WilgotnoscWStanie(x2, t, p);
        h = entalpia(x2, t);
        // Lowered after t, rh and h are computed, so the start state itself is tested first and x2
        // leaves the loop one step below the state they describe.
        x2 -= krok;
        if (t <= tKonca || x2 <= 0 || rh >= 1) break;
    }
    if (x2 < 0 || rh > 1) return Komunikat(1270);
    TKoniecPrzemiany k;
    UstawStan(k, t, x2, p);
    // Puts back the humidity belonging to t and h; UstawStan has just computed it from the x2 that
    // is one step lower.
    k.rh2 = rh;
    k.wartosc = MocChlodzenia(s, V, h);
    return k;
}

TKoniecPrzemiany ChlodzenieSHRTemperatura(const TStanStartu& s, double p, double V, double shr, double QKonca)
{
    const TLinia l = LiniaSHR(s, p, TrzymajSHR(shr));
    constexpr double krok = 0.00000001;
    TKoniecPrzemiany k;
    double x2 = s.x1;
    for (;;) {
        // Here the step comes before the state, so k describes x2 itself when the loop ends. The
        // result is the first step at which the power reaches QKonca.
        x2 -= krok;
        UstawStan(k, TemperaturaNaLinii(l, x2), x2, p);
        const double Q = MocChlodzenia(s, V, entalpia(x2, k.t2));
        if (x2 <= 0 || k.rh2 >= 1 || Q >= QKonca) break;
    }
    if (x2 <= 0 || k.rh2 >= 1) return Komunikat(1271);
    k.wartosc = k.t2;
    return k;
}

// The end temperature is given, so x is interpolated over t and no scan is needed. A coil warmer
// than the dew point has xc above x1; the limit to x1 then turns the process into cooling at
// constant humidity ratio.
TKoniecPrzemiany ChlodzenieCewkaMoc(const TStanStartu& s, double p, double V, double tc, double t2)
{
    const TLinia l = LiniaCewki(s, p, tc);
    // The coil line never humidifies.
    const double x2 = std::min(Interpoluj(s.t1, s.x1, tc, l.xc, t2), s.x1);
    TKoniecPrzemiany k;
    UstawStan(k, t2, x2, p);
    if (k.rh2 > 1) return Komunikat(1272);
    k.wartosc = MocChlodzenia(s, V, entalpia(x2, t2));
    return k;
}

// Walks the line by falling x, which leads towards the coil only when xc is below x1. Otherwise
// the temperature rises along the way, and the test x2 <= 0 bounds the loop.
TKoniecPrzemiany ChlodzenieCewkaTemperatura(const TStanStartu& s, double p, double V, double tc, double QKonca)
{
    const TLinia l = LiniaCewki(s, p, tc);
    constexpr double krok = 0.00001;
    TKoniecPrzemiany k;
    double x2 = s.x1;
    for (;;) {
        x2 -= krok;
        UstawStan(k, TemperaturaNaLinii(l, x2), x2, p);
        const double Q = MocChlodzenia(s, V, entalpia(x2, k.t2));
        if (x2 <= 0 || k.rh2 >= 1 || Q >= QKonca) break;
    }
    if (x2 <= 0 || k.rh2 >= 1) return Komunikat(1273);
    k.wartosc = k.t2;
    return k;
}

TKoniecPrzemiany ChlodzenieBF(const TStanStartu& s, double p, double V, double bf, double tc, bool drugi)
{
    const double xc = wilgoc_x(1, cisnienie_nasycenia(tc), p);
    // The share bf of the air keeps its start state and the rest takes the coil state: with tc =
    // 10, t1 = 30 and bf = 0.2 the mix is 14 °C. The humidity ratio is mixed the same way, limited
    // to x1.
    const double t2 = tc + bf * (s.t1 - tc);
    const double x2 = std::min(xc + bf * (s.x1 - xc), s.x1);
    TKoniecPrzemiany k;
    UstawStan(k, t2, x2, p);
    // Both directions compute the same end state from bf; `drugi` only chooses which quantity is
    // reported.
    k.wartosc = drugi ? MocChlodzenia(s, V, entalpia(x2, t2)) : t2;
    return k;
}

TKoniecPrzemiany OsuszanieSHRWilgotnosc(const TStanStartu& s, double p, double V, double shr, double mw)
{
    if (shr > 1) return Komunikat(1245);
    const TLinia l = LiniaSHR(s, p, shr);
    const double m = s.ro1 * V;
    constexpr double krok = 0.0000001;
    TKoniecPrzemiany k;
    double x2 = s.x1;
    for (;;) {
        x2 -= krok;
        UstawStan(k, TemperaturaNaLinii(l, x2), x2, p);
        // x1 − mw / m would give the end directly, but stepping also notices saturation met before
        // the requested water is removed. Removing 6 kg/h from 6000 kg/h takes 0.001 kg/kg, about
        // 10,000 steps.
        if (x2 <= 0 || k.rh2 >= 1 || m * (s.x1 - x2) >= mw) break;
    }
    if (x2 <= 0 || k.rh2 >= 1) return Komunikat(1266);
    k.wartosc = k.rh2;
    return k;
}

TKoniecPrzemiany OsuszanieSHRStrumien(const TStanStartu& s, double p, double V, double shr, double cel)
{
    if (shr > 1) return Komunikat(1245);
    const TLinia l = LiniaSHR(s, p, shr);
    constexpr double krok = 0.0000001;
    TKoniecPrzemiany k;
    double x2 = s.x1;
    for (;;) {
        x2 -= krok;
        UstawStan(k, TemperaturaNaLinii(l, x2), x2, p);
        if (k.rh2 >= cel || x2 <= 0 || k.rh2 >= 1) break;
    }
    // The state is set again from the refined x before the test below. Otherwise a step that
    // overshot a target close to 1 could be refused although the target itself is reachable.
    if (k.rh2 >= cel && x2 > 0 && cel < 1) {
        double t2 = 0, ps2 = 0;
        const double x = SzukajXDlaRH(l, x2 + krok, x2, cel, t2, ps2);
        UstawStan(k, t2, x, p);
        x2 = x;
    }
    if (x2 <= 0 || k.rh2 > 1) return Komunikat(1267);
    k.wartosc = s.ro1 * V * (s.x1 - x2);
    return k;
}

TKoniecPrzemiany OsuszanieCewkaWilgotnosc(const TStanStartu& s, double p, double V, double tc, double mw)
{
    const TLinia l = LiniaCewki(s, p, tc);
    const double x2 = s.x1 - mw / (s.ro1 * V);
    TKoniecPrzemiany k;
    // No scan is needed, as the water removed fixes x2 and the coil line gives the temperature at
    // it.
    UstawStan(k, Interpoluj(s.x1, s.t1, l.xc, tc, x2), x2, p);
    // When xc is above x1, drying leads away from the coil and the extended line gives t2 above
    // t1, so the second test refuses a coil too warm to condense water.
    if (k.rh2 >= 1 || k.t2 > s.t1) return Komunikat(1268);
    k.wartosc = k.rh2;
    return k;
}

TKoniecPrzemiany OsuszanieCewkaStrumien(const TStanStartu& s, double p, double V, double tc, double cel)
{
    const TLinia l = LiniaCewki(s, p, tc);
    constexpr double krok = 0.00001;
    TKoniecPrzemiany k;
    double x2 = s.x1;
    for (;;) {
        x2 -= krok;
        UstawStan(k, TemperaturaNaLinii(l, x2), x2, p);
        // A coil above the start's dew point never saturates the air: the scan
        // ends where the humidity runs out.
        if (k.rh2 >= cel || k.rh2 >= 1 || x2 <= 0) break;
    }
    if (k.rh2 >= cel && x2 > 0 && cel < 1) {
        double t2 = 0, ps2 = 0;
        const double x = SzukajXDlaRH(l, x2 + krok, x2, cel, t2, ps2);
        UstawStan(k, t2, x, p);
        x2 = x;
    }
    // Accepts only an end that lost water and whose relative humidity did not fall below the
    // start's; a scan that moved away from the coil is refused here.
    if (k.rh2 > 1 || x2 >= s.x1 || k.rh2 < s.rh1) return Komunikat(1269);
    k.wartosc = s.ro1 * V * (s.x1 - x2);
    return k;
}

namespace {

QString Tekst2(double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v, 2)); }
// Takes a fraction and writes percent with one decimal: 0.4567 becomes 45.7.
QString Procent1(double fr) { return numtext::FloatToStr(numtext::RoundHalfEven(fr * 100, 1)); }

// The computed quantity's kind, for its unit and rounding.
enum class TJednostka { Temperatura, Moc, Woda, Procent };

}  // namespace

// Checks go in a fixed order: kind, start point, airflow, then the fields of the kind. The first
// failure decides the message. The routines work in SI; conversion happens only on the way in and
// on the way out.
TWynikKalkulatora ObliczKalkulator(int rodzaj, const TPolaKalkulatora& pola, bool ip, const TStanStartu* start, double p)
{
    TWynikKalkulatora w;
    if (!CzyRodzajKalkulatora(rodzaj)) return w;
    // The default text is empty, so without a loaded language line the message is blank and only
    // `linia` tells what happened.
    const auto blad = [&](int linia) {
        TWynikKalkulatora b;
        b.linia = linia;
        b.komunikat = core::TekstJezyka(linia, QString());
        return b;
    };
    if (!start) {
        TWynikKalkulatora b;
        b.linia = LiniaBrakPunktuStartu;
        b.komunikat = KomunikatBrakPunktuStartu();
        return b;
    }
    const TStanStartu& s = *start;
    double V = 0;
    if (!numtext::TryStrToFloat(pola.v, V)) return blad(1262);
    // From here V is in m³/h, also for w.V, which is later stored with the process.
    if (ip) V = CFM2V(V);

    const bool drugi = pola.drugi;
    double dana = 0;
    const auto czytaj = [&](const QString& tekst, double& v) { return numtext::TryStrToFloat(tekst, v); };
    // Only the field of the chosen direction is read; whatever stands in the other one cannot
    // cause an error.
    const QString& poleDanej = drugi ? pola.dane2 : pola.dane1;
    // Conversions of IP input to SI.
    const auto temp = [ip](double v) { return ip ? F2T(v) : v; };
    const auto moc = [ip](double v) { return ip ? BTU2Q(v) : v; };
    const auto woda = [ip](double v) { return ip ? v / 2.204623 : v; };

    TKoniecPrzemiany k;
    TJednostka jedn = TJednostka::Moc;
    switch (rodzaj) {
    case KalkGrzanie:
        if (!czytaj(poleDanej, dana)) return (drugi ? blad(1318) : blad(1328));
        k = drugi ? GrzanieTemperatura(s, p, V, moc(dana)) : GrzanieMoc(s, p, V, temp(dana));
        // The unit follows the computed quantity, which is the opposite of the one typed in.
        jedn = drugi ? TJednostka::Temperatura : TJednostka::Moc;
        break;
    case KalkChlodzenieAdiabatyczne:
        if (!czytaj(poleDanej, dana)) return (drugi ? blad(1319) : blad(1329));
        k = drugi ? AdiabatycznaTemperatura(s, p, V, dana / 100) : AdiabatycznaSprawnosc(s, p, V, temp(dana));
        jedn = drugi ? TJednostka::Temperatura : TJednostka::Procent;
        break;
    case KalkNawilzanieWoda: case KalkNawilzaniePara: case KalkOsuszanieSorpcyjne:
        if (!czytaj(poleDanej, dana))
            return (drugi ? blad(1321) : rodzaj == KalkOsuszanieSorpcyjne ? blad(1322) : blad(1320));
        k = drugi ? WodaStrumien(rodzaj, s, p, V, dana / 100) : WodaWilgotnosc(rodzaj, s, p, V, woda(dana));
        jedn = drugi ? TJednostka::Woda : TJednostka::Procent;
        break;
    case KalkChlodzenieSHR: {
        // The given quantity is checked before the line's parameter here, while kind 11 checks the
        // parameter first. With both fields wrong the two kinds therefore report different ones.
        if (!czytaj(poleDanej, dana)) return (drugi ? blad(1326) : blad(1325));
        double par = 0;
        if (pola.liniaSHR) {
            if (!czytaj(pola.shr, par)) return blad(1323);
            k = drugi ? ChlodzenieSHRTemperatura(s, p, V, par / 100, moc(dana))
                      : ChlodzenieSHRMoc(s, p, V, par / 100, temp(dana));
        } else {
            if (!czytaj(pola.tcLinii, par)) return blad(1324);
            k = drugi ? ChlodzenieCewkaTemperatura(s, p, V, temp(par), moc(dana))
                      : ChlodzenieCewkaMoc(s, p, V, temp(par), temp(dana));
        }
        jedn = drugi ? TJednostka::Temperatura : TJednostka::Moc;
        break;
    }
    case KalkChlodzenieBF: {
        if (!czytaj(poleDanej, dana)) return blad(1327);
        double tc = 0;
        if (!czytaj(pola.tcBF, tc)) return blad(1324);
        // The given quantity is the bypass percentage in both directions, so it gets no unit
        // conversion.
        k = ChlodzenieBF(s, p, V, dana / 100, temp(tc), drugi);
        jedn = drugi ? TJednostka::Moc : TJednostka::Temperatura;
        break;
    }
    case KalkOsuszanieKondensacyjne: {
        double par = 0;
        if (pola.liniaSHR) {
            if (!czytaj(pola.shr, par)) return blad(1323);
        } else if (!czytaj(pola.tcLinii, par)) {
            return blad(1324);
        }
        if (!czytaj(poleDanej, dana)) return (drugi ? blad(1321) : blad(1322));
        if (pola.liniaSHR)
            k = drugi ? OsuszanieSHRStrumien(s, p, V, par / 100, dana / 100)
                      : OsuszanieSHRWilgotnosc(s, p, V, par / 100, woda(dana));
        else
            k = drugi ? OsuszanieCewkaStrumien(s, p, V, temp(par), dana / 100)
                      : OsuszanieCewkaWilgotnosc(s, p, V, temp(par), woda(dana));
        jedn = drugi ? TJednostka::Woda : TJednostka::Procent;
        break;
    }
    default:
        return w;
    }
    // Has to come before the test for finite numbers: a message end holds zeros, which are finite
    // and would pass as a result.
    if (k.linia != 0) {
        TWynikKalkulatora b = blad(k.linia);
        b.komunikat += k.dopisek;
        return b;
    }
    // A division by zero on the way (a saturated start, a coil at the start
    // temperature) ends as the program's error for an invalid operation.
    if (!std::isfinite(k.t2) || !std::isfinite(k.x2) || !std::isfinite(k.wartosc)) {
        TWynikKalkulatora b;
        // `linia` stays 0 for this error, so callers must go by `obliczono` or the text, not by
        // the line number.
        b.komunikat = numtext::BladOperacjiBezWartosci();
        return b;
    }
    w.obliczono = true;
    // The state is kept unrounded and in SI for drawing; only the texts below are converted and
    // rounded.
    w.t2 = k.t2;
    w.x2 = k.x2;
    w.rh2 = k.rh2;
    w.ps2 = k.ps2;
    w.V = V;
    // IP conversion comes before rounding, so the two decimals apply to the unit shown.
    switch (jedn) {
    case TJednostka::Temperatura: w.wynik = Tekst2(ip ? T2F(k.wartosc) : k.wartosc); break;
    case TJednostka::Moc: w.wynik = Tekst2(ip ? Q2BTU(k.wartosc) : k.wartosc); break;
    case TJednostka::Woda: w.wynik = Tekst2(ip ? KGH2LBH(k.wartosc) : k.wartosc); break;
    case TJednostka::Procent: w.wynik = Procent1(k.wartosc); break;
    }
    w.edit11 = Tekst2(ip ? T2F(k.t2) : k.t2);
    w.edit10 = Procent1(k.rh2);
    return w;
}

TPunktWykresu PunktKoncaPrzemiany(const QString& nazwa, const QString& start, const TWynikKalkulatora& w, double p,
                                  int rodzaj)
{
    TPunktWykresu pt;
    pt.Nazwa = nazwa.left(10);
    pt.X = w.x2;
    pt.T = w.t2;
    pt.H = entalpia(w.x2, w.t2);
    pt.Ro = gestosc(w.x2, w.t2, p);
    pt.RH = w.rh2;
    // Relies on ps2 being the saturation pressure at t2. Example: 2339 Pa at humidity 0.5 gives
    // 1169.5 Pa of vapour, and at p = 101325 Pa leaves 100155.5 Pa for the dry air.
    pt.Pp = w.ps2 * w.rh2;
    pt.Pg = p - pt.Pp;
    pt.TR = punkt_rosy(w.x2, p);
    pt.TM = temp_mokra(w.x2, w.t2, p);
    // Two names of 10 characters with the dash make 21, so the last character is cut.
    pt.Przemiana = (start + QLatin1Char('-') + nazwa).left(20);
    if (rodzaj == KalkGrzanie) pt.PolozenieOpisu = "_G";
    else if (rodzaj == KalkChlodzenieBF || rodzaj == KalkChlodzenieSHR || rodzaj == KalkChlodzenieAdiabatyczne)
        pt.PolozenieOpisu = "_D";
    return pt;
}

QString ZapiszPrzemianeKalkulatora(int rodzaj, const QString& start, const QString& koniec,
                                   const TWynikKalkulatora& w, double p)
{
    // The second condition keeps the index inside the table whatever the counter holds.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == QStringView(koniec)) return core::TekstJezyka(1000, QString());
    // Cut to the stored length before the search, so that it is compared in the form in which the
    // names are saved.
    const QString nazwa = (start + QLatin1Char('-') + koniec).left(20);
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
        if (Wykres.Przemiany[i].Nazwa == QStringView(nazwa)) return core::TekstJezyka(1258, QString());
    if (IlePunktow >= MaksPunktow) return KomunikatLimituPunktow();
    // Both limits are tested before either counter moves; otherwise a full process table would
    // leave behind a point without its process.
    if (IlePrzemian >= MaksPrzemian) return KomunikatLimituPrzemian();

    // Entries are numbered from 1, so the raised counter is also the index of the new one.
    const int n = ++IlePunktow;
    Wykres.Punkty[n] = PunktKoncaPrzemiany(koniec, start, w, p, rodzaj);
    // Kinds 8 to 11 got no fixed label position from PunktKoncaPrzemiany. The call takes the
    // point's number, so the point must already be in the table.
    if (rodzaj >= KalkNawilzanieWoda) UstawPolozenieOpisuPunktu(n);
    const int k = ++IlePrzemian;
    TPrzemianaWykresu& pr = Wykres.Przemiany[k];
    // Clears whatever the slot held before, so fields not set below start from their defaults.
    pr = TPrzemianaWykresu{};
    pr.Nazwa = nazwa;
    pr.Punkt1 = start.left(10);
    pr.Punkt2 = koniec.left(10);
    pr.Rysuj = true;
    pr.V = w.V;
    // Colour and selection live in separate arrays under the same index as the process and have to
    // be reset together with it.
    KoloryPrzemian[k] = 0;
    ZaznaczonePrzemiany[k] = false;
    WykresZmieniony = true;
    return {};
}

}  // namespace dialogs
