// Point insertion commands. The state (t [°C], x [kg/kg]) is computed here from
// the request in the user's units (IP: °F, gr/lb, Btu/lb; rh always in %, shr
// and eps never converted); the point services own the limits, the naming and
// the reply of an insertion. Relations: h = 1.005 t + x (2501 + 1.84 t).
#include "assistant_commands/point_commands.h"

#include "assistant/chart_services.h"
#include "assistant_commands/command_units.h"
#include "assistant/language.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "physics/converters.h"
#include "physics/humid_air.h"

#include <cmath>

namespace assistant {

namespace {

// Turns a parsed chat request into a new chart point, or moves an existing one. Each handler
// converts the typed values, works out the missing half of the state (t, x), and hands it to the
// insertion service or writes it into the shared Wykres arrays, whose entries are numbered from 1.
// The service fills in the reply text, and the handler sends it and redraws after a change. A
// handler returns false, having said nothing, to leave the line to others; a refusal that has been
// answered counts as handled.
double Temperatura(const RozbiorPolecenia& r, double v) { return TemperaturaPolecenia(r, v); }
double Wilgoc(const RozbiorPolecenia& r, double v) { return WilgocPolecenia(r, v); }
double Entalpia(const RozbiorPolecenia& r, double v) { return EntalpiaPolecenia(r, v); }
// Relative humidity as a fraction, so callers scale by 100 to compare it with the % the user
// types.
double RH(double t, double x) { return RHStanu(t, x); }
// Takes h first and t second, the reverse of RH, where t comes first.
double XzH(double h, double t) { return wilgoc_z_entalpii(h, t); }

bool Odpowiedz(const QString& pl, const QString& en) { return OdpowiedzPara(pl, en); }

bool BrakStanu()
{
    return Odpowiedz(QStringLiteral("Nie znalazlem stanu o podanych parametrach (t do 240 C)."),
                     QStringLiteral("No air state with these parameters (t up to 240 C)."));
}

// The temperature scan from −60 °C by 0.05 K while t ≤ 240: the first t whose
// state (x from `xPrzyT`, a negative one skipped when asked) has rh ≤ the
// target [fraction]; false when none.
template <class F>
bool SkanujTemperature(double rhCel, F xPrzyT, bool pomijajUjemne, double& t)
{
    // About 6000 steps, so the answer is exact to one step of 0.05 K at best. At a fixed x, rh
    // falls as t rises, which makes the first hit the crossing point.
    for (double tt = -60; tt <= 240; tt += 0.05) {
        const double x = xPrzyT(tt);
        // A negative x would give a negative rh and pass the test below at once. An enthalpy under
        // about -60.3 kJ/kg gives x < 0 already at -60 °C, so such a scan finds nothing.
        if (pomijajUjemne && x < 0) continue;
        if (RH(tt, x) <= rhCel) {
            t = tt;
            return true;
        }
    }
    return false;
}

// Inserts the point and answers with the service's message; true on success.
bool Wstaw(const QString& nazwa, double t, double x, QString& komunikat)
{
    // The service takes the message before t and x. Nothing is redrawn here; the callers do that
    // after success.
    return WstawPunktNaWykres(nazwa, komunikat, t, x);
}

}  // namespace

// Works on the first usable pair and ignores further parameters. It returns true even when the
// service refuses the point, because the refusal has been shown in the chat.
bool PolecenieWstawPunkt(RozbiorPolecenia& r, bool MoznaLLM)
{
    if (r.IleParametrowStanu() < 2) {
        if (MoznaLLM) return false;
        return Odpowiedz(QStringLiteral("Potrzebuje DWOCH niezaleznych parametrow z: t, rh, x, h."),
                         QStringLiteral("I need TWO independent parameters of: t, rh, x, h."));
    }
    // The zeros only stand in for values not given; the branch chosen below replaces whichever of
    // t and x is missing.
    double t = r.T.podany ? Temperatura(r, r.T.wartosc) : 0;
    double x = r.X.podany ? Wilgoc(r, r.X.wartosc) : 0;
    const double h = r.H.podany ? Entalpia(r, r.H.wartosc) : 0;
    const double rh = r.RH.wartosc;
    // Checked even when rh is not in the pair used: x, h and rh=0 together are refused although
    // x+h alone would do. Written as a negation so that NaN is refused too.
    if (r.RH.podany && !(rh > 0 && rh <= 100))
        return Odpowiedz(QStringLiteral("Wilgotnosc wzgledna musi byc w zakresie 0-100%."),
                         QStringLiteral("Relative humidity must be within 0-100%."));

    if (r.T.podany && r.RH.podany) {
        // The saturation pressure depends on t alone, so x follows directly; rh=50 enters as 0.5.
        x = wilgoc_x(rh / 100, cisnienie_nasycenia(t), CisnienieBarometryczne);
    } else if (r.T.podany && r.X.podany) {
        // both as given
    } else if (r.T.podany && r.H.podany) {
        // For t=20 and h=40: x = (40 - 20.1) / (2501 + 36.8) = 0.00784 kg/kg.
        x = XzH(h, t);
    } else if (r.X.podany && r.H.podany) {
        // For x=0.008 and h=40: t = (40 - 20.008) / (1.005 + 0.01472), about 19.6 °C.
        t = temperatura_z_entalpii(h, x);
    } else if (r.X.podany && r.RH.podany) {
        if (!SkanujTemperature(rh / 100, [x](double) { return x; }, false, t)) return BrakStanu();
    } else {  // h and rh
        if (!SkanujTemperature(rh / 100, [h](double tt) { return XzH(h, tt); }, true, t)) return BrakStanu();
        // The scan hands back only t, so x is worked out again for it.
        x = std::max(0.0, XzH(h, t));
    }

    QString komunikat;
    const bool ok = Wstaw(r.Nazwa, t, x, komunikat);
    AsystentOdpowiedz(komunikat);
    if (ok) PrzerysujWykres();
    return true;
}

// Needs two names in NazwanePunkty and one of t, x or rh, with t taking precedence over x and x
// over rh. An unknown end returns false without a reply.
bool PoleceniePunktNaPrzemianie(RozbiorPolecenia& r, bool)
{
    const QString& nazwaA = r.NazwanePunkty[0];
    const QString& nazwaB = r.NazwanePunkty[1];
    const int a = ZnajdzPunktPoNazwie(nazwaA);
    const int b = ZnajdzPunktPoNazwie(nazwaB);
    if (a <= 0 || b <= 0) return false;
    const double tA = Wykres.Punkty[a].T, xA = Wykres.Punkty[a].X;
    const double tB = Wykres.Punkty[b].T, xB = Wykres.Punkty[b].X;

    // Position along A-B: 0 at A, 1 at B. With tA=20 and tB=30, t=24 gives 0.4 and t=35 gives 1.5,
    // which lies beyond B.
    double s = 0;
    if (r.T.podany) {
        // Equal end temperatures would make the division below meaningless; the x branch has the
        // same guard for equal moisture.
        if (std::fabs(tB - tA) <= 1e-9)
            return Odpowiedz(QStringLiteral("Ta przemiana jest izotermiczna - podaj x zamiast temperatury."),
                             QStringLiteral("That process is isothermal - give x instead of temperature."));
        s = (Temperatura(r, r.T.wartosc) - tA) / (tB - tA);
    } else if (r.X.podany) {
        if (std::fabs(xB - xA) < 1e-12)
            return Odpowiedz(QStringLiteral("Ta przemiana ma stale x - podaj temperature zamiast x."),
                             QStringLiteral("That process has constant x - give temperature instead of x."));
        s = (Wilgoc(r, r.X.wartosc) - xA) / (xB - xA);
    } else {
        // Fractions 0, 0.001, ... accumulated as a running sum, which passes 1
        // right after 0.999; the earliest of equally close fractions wins.
        double najlepsza = -1;
        // rh does not change linearly along the segment, hence a search instead of a formula. It
        // stays between A and B and takes the closest state even when the requested rh does not
        // occur there.
        for (double f = 0; f <= 1; f += 0.001) {
            const double roznica = std::fabs(100 * RH(tA + f * (tB - tA), xA + f * (xB - xA)) - r.RH.wartosc);
            if (najlepsza < 0 || roznica < najlepsza) {
                najlepsza = roznica;
                s = f;
            }
        }
    }
    const double t = tA + s * (tB - tA);
    const double x = xA + s * (xB - xA);
    const bool zaczep = r.ma(fZaczep);
    const int k = zaczep ? ZnajdzPrzemianeMiedzy(nazwaA, nazwaB) : 0;

    const int c = r.Nazwa.isEmpty() ? 0 : ZnajdzPunktPoNazwie(r.Nazwa);
    // Only a third point is moved. Moving A or B would change the very line the position was
    // computed on, so those names go on to the insertion service.
    if (c > 0 && c != a && c != b) {
        // The fraction may exceed saturation by 0.1% to absorb rounding. A moved point bypasses
        // the insertion service, so the limit is checked here.
        if (RH(t, x) > 1.001)
            return Odpowiedz(QStringLiteral("Taki stan lezalby POWYZEJ krzywej nasycenia (rh>100%)."),
                             QStringLiteral("That state would lie ABOVE the saturation curve (rh>100%)."));
        TPunktWykresu& pc = Wykres.Punkty[c];
        pc.T = t;
        pc.X = x;
        PrzeliczPunkt(c);
        if (k > 0) {
            pc.NaPrzemianie = true;
            pc.Przemiana = Wykres.Przemiany[k].Nazwa.str().left(20);
            pc.NaWspolczynniku = false;
        }
        WykresZmieniony = true;
        PrzerysujWykres();
        const QString cel = QStringLiteral("\"") + pc.Nazwa.str() + QStringLiteral("\"");
        const QString odcinek = nazwaA + QStringLiteral("-") + nazwaB + QStringLiteral(".");
        return Odpowiedz(QStringLiteral("Przesunieto punkt ") + cel + QStringLiteral(" na przemiane ") + odcinek,
                         QStringLiteral("Moved point ") + cel + QStringLiteral(" onto process ") + odcinek);
    }

    QString komunikat;
    if (!Wstaw(r.Nazwa, t, x, komunikat)) {
        AsystentOdpowiedz(komunikat);
        return true;
    }
    // The same small tolerance keeps rounding at the ends from adding the note; a point outside
    // the segment is still inserted.
    if (s < -0.001 || s > 1.001)
        komunikat += QStringLiteral(" ") + WybierzTekstJezyka(
                         QStringLiteral("(uwaga: poza odcinkiem przemiany - przedluzenie linii)"),
                         QStringLiteral("(note: outside the process segment - line extension)"));
    if (k > 0) {
        // After a successful insertion the new point is taken to be the last one, at index
        // IlePunktow.
        TPunktWykresu& nowy = Wykres.Punkty[IlePunktow];
        nowy.NaPrzemianie = true;
        nowy.Przemiana = Wykres.Przemiany[k].Nazwa.str().left(20);
        komunikat += QStringLiteral(" ") + WybierzTekstJezyka(QStringLiteral("(zaczepiony na przemianie)"),
                                                             QStringLiteral("(anchored to the process)"));
    }
    AsystentOdpowiedz(komunikat);
    PrzerysujWykres();
    return true;
}

// Solves h - hA = eps (x - xA) for x at the given t, with h written out in t and x. For A at 20 °C
// and 0.007 kg/kg, shr=0.9 gives eps = 2537.8 / 0.1 = 25378; at t=40 that yields x = -179.98 /
// -22803.4, about 0.00789.
bool PoleceniePunktNaLiniiKierunkowej(RozbiorPolecenia& r, bool)
{
    const QString& nazwaA = r.NazwanePunkty[0];
    const int a = ZnajdzPunktPoNazwie(nazwaA);
    if (a <= 0) return false;
    const double t = Temperatura(r, r.T.wartosc);
    const double tA = Wykres.Punkty[a].T, xA = Wykres.Punkty[a].X, hA = Wykres.Punkty[a].H;

    double eps = r.Eps.wartosc;  // kJ per kg of water
    if (r.SHR.podany) {
        const double shr = r.SHR.wartosc;
        // Catches a percentage such as 90 typed for 0.9. When both are given, shr overrides eps.
        if (shr < -5 || shr > 5)
            return Odpowiedz(
                QStringLiteral("SHR poza sensownym zakresem (-5..5) - sprawdz, czy nie podano procentow zamiast ulamka."),
                QStringLiteral("SHR outside a sensible range (-5..5) - check you did not pass a percentage instead of a fraction."));
        if (std::fabs(1 - shr) < 0.001)
            return Odpowiedz(
                QStringLiteral("SHR bliskie 1 daje linie pionowa (samo cieplo jawne) - nie da sie na niej osadzic "
                               "punktu wg temperatury. Podaj punkt inaczej."),
                QStringLiteral("SHR near 1 gives a vertical line (sensible only) - a point cannot be placed on it by "
                               "temperature. Specify the point differently."));
        eps = (1.84 * tA + 2501) / (1 - shr);
    }
    const double d = 1.84 * t + 2501 - eps;
    // d vanishes when the line runs along the isotherm of t, as with shr=0 and t equal to tA; no
    // single x can then be computed.
    if (std::fabs(d) < 0.01)
        return Odpowiedz(QStringLiteral("Ta linia nie osiaga zadanej temperatury."),
                         QStringLiteral("That line does not reach the given temperature."));
    const double x = std::max(0.0, (hA - eps * xA - 1.005 * t) / d);

    QString komunikat;
    if (Wstaw(r.Nazwa, t, x, komunikat)) {
        TPunktWykresu& nowy = Wykres.Punkty[IlePunktow];
        if (r.ma(fNawiew)) nowy.KodPrzemiany = QStringLiteral("NAWIEW");
        QString pomijany;
        // Uses the name stored in the new point, since r.Nazwa may be empty. The process service's
        // own message is not shown; only the insertion reply is.
        DodajPrzemiane(Wykres.Punkty[a].Nazwa.str(), nowy.Nazwa.str(), pomijany, r.PrzeplywNowychPrzemian);
        AsystentOdpowiedz(komunikat);
        PrzerysujWykres();
    } else {
        AsystentOdpowiedz(komunikat);
    }
    return true;
}

bool NicNiePasuje(RozbiorPolecenia&, bool) { return false; }

}  // namespace assistant
