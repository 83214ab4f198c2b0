// Mixing of two streams by mass, the mixing dialog's private saturation
// pressure (Magnus over water and ice, no clamp), dew-point and wet-bulb scans,
// and OK writing the mixed point, its record and the two processes.
#include "dialogs/mixing.h"

#include "chart/point_commands.h"
#include "core/language_table.h"
#include "dialogs/slope_lines.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <cmath>

namespace dialogs {

// Volumes are weighted by density, so the units cancel and V1 and V2 only have to share one unit.
// With 1000 and 500 at equal densities, s = 1 − 1000/1500 = 1/3, and streams of 0 °C and 30 °C mix
// to 10 °C.
bool MieszajStrumienie(const TPunktWykresu& a, double V1, const TPunktWykresu& b, double V2, double& t, double& x)
{
    const double s = 1 - V1 * a.Ro / (V1 * a.Ro + V2 * b.Ro);
    const double tt = a.T + s * (b.T - a.T);
    const double xx = a.X + s * (b.X - a.X);
    // Two zero airflows give 0/0 in s, which ends here as not a number. The outputs are assigned
    // only after this test, so on false t and x keep the caller's values.
    if (!std::isfinite(tt) || !std::isfinite(xx)) return false;
    t = tt;
    x = xx;
    return true;
}

// The scans below and PunktMieszania all take the pressure through this one function, so φ, dew
// point and wet bulb of a mixed point rest on the same formula.
double cisnienie_nasycenia_mieszania(double t) { return cisnienie_nasycenia_double(t); }

// At fixed x, φ falls as the saturation pressure rises with t', so the first step below 1 marks
// the dew point, up to one step above the exact crossing. The step is added before the test, which
// makes −39.9 the first value tried.
double punkt_rosy_mieszania(double x, double p)
{
    double t = -40;
    for (;;) {
        t += 0.1;
        const double fi = wilgotnosc(x, cisnienie_nasycenia_mieszania(t), p);
        // The negated comparison also stops the scan when φ is not a number; a plain fi < 1 would
        // then loop forever.
        if (!(fi >= 1)) return t;
    }
}

// Going down the isenthalp, xp grows while the saturation pressure falls, so φ' climbs towards 1.
// The step that reaches saturation is undone in the return value, so air already saturated at t
// answers about t itself.
double temp_mokra_mieszania(double x, double t, double p)
{
    const double h0 = entalpia(x, t);
    double tp = t;
    for (;;) {
        tp -= 0.01;
        const double xp = wilgoc_z_entalpii(h0, tp);
        const double fi = p / cisnienie_nasycenia_mieszania(tp) * xp / (xp + kMolarMassRatio);
        if (!(fi < 1)) return tp + 0.01;
    }
}

bool CisnienieZEtykiety(const QString& tekst, bool ip, double& p)
{
    double v = 0;
    if (!numtext::TryStrToFloat(tekst.trimmed(), v)) return false;
    // The SI label is in hPa, so 1013 becomes 101300 Pa. On a text that is not a number p is left
    // as it was.
    p = ip ? INHG2PA(v) : v * 100;
    return true;
}

TPunktWykresu PunktMieszania(const QString& nazwa, double t, double x, double p, double pRosy)
{
    TPunktWykresu w;
    w.Nazwa = nazwa;
    w.T = t;
    w.X = x;
    const double ps = cisnienie_nasycenia_mieszania(t);
    double fi = wilgotnosc(x, ps, p);
    // Mixing can end in the fog region, where φ comes out above 1. Only φ is limited; X and H keep
    // the mixed values, so the point stays on the mixing line.
    if (!(fi < 1)) fi = 1;
    w.RH = fi;
    w.H = entalpia(x, t);
    w.Ro = gestosc(x, t, p);
    // Uses the limited φ, so the vapour pressure does not exceed saturation, and Pg then takes the
    // rest of p. Both lines must follow the limit above.
    w.Pp = fi * ps;
    w.Pg = p - w.Pp;
    w.TR = punkt_rosy_mieszania(x, pRosy);
    w.TM = temp_mokra_mieszania(x, t, p);
    w.PolozenieOpisu = "_P";
    return w;
}

// Works in two phases: every test that can refuse the input comes first, in the order the messages
// should win, and the tables are touched only afterwards. A new test belongs before the first
// counter is raised, otherwise a refused OK would leave a half-written mixing.
TWynikZapisuMieszania ZapiszPunktMieszania(const TPolaMieszania& pola, bool ip, double pRosy)
{
    const auto komunikat = [](const QString& s) { return TWynikZapisuMieszania{TBladMieszania::Komunikat, s}; };
    const auto linia = [&](int n) { return komunikat(core::TekstJezyka(n, QString())); };
    if (pola.nazwa.isEmpty()) return linia(470);
    // A source name that matches no point counts as no source.
    const int a = pola.punkt1.isEmpty() ? 0 : OstatniPunktONazwie(pola.punkt1);
    // Slots are counted from 1, so 0 is free to mean that no point was found.
    if (a == 0) return linia(463);
    const int b = pola.punkt2.isEmpty() ? 0 : OstatniPunktONazwie(pola.punkt2);
    if (b == 0) return linia(464);
    double V1 = 0, V2 = 0;
    if (pola.v1.isEmpty() || !numtext::TryStrToFloat(pola.v1, V1)) return linia(471);
    if (pola.v2.isEmpty() || !numtext::TryStrToFloat(pola.v2, V2)) return linia(472);
    // Compares the first 10 characters, so two long names differing only later count as
    // duplicates: "Mieszanie-1" clashes with an existing "Mieszanie-".
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == pola.nazwa.left(10)) return linia(448);
    const QString nazwa1 = (pola.punkt1 + QLatin1Char('-') + pola.nazwa).left(20);
    const QString nazwa2 = (pola.punkt2 + QLatin1Char('-') + pola.nazwa).left(20);
    if (pola.przemiany)
        for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
            if (Wykres.Przemiany[i].Nazwa == nazwa1 || Wykres.Przemiany[i].Nazwa == nazwa2) return linia(1258);
    if (IlePunktow >= MaksPunktow) return komunikat(KomunikatLimituPunktow());
    if (IleMieszan >= MaksMieszan) return komunikat(KomunikatLimituMieszan());
    // Both processes are added together, so two free slots are needed; with just one left the
    // whole OK is refused.
    if (pola.przemiany && IlePrzemian + 2 > MaksPrzemian) return komunikat(KomunikatLimituPrzemian());

    // From here on the airflows are in m³/h, the unit in which the mixing record and the processes
    // keep them.
    if (ip) {
        V1 = CFM2V(V1);
        V2 = CFM2V(V2);
    }
    double t = 0, x = 0;
    if (!MieszajStrumienie(Wykres.Punkty[a], V1, Wykres.Punkty[b], V2, t, x))
        return {TBladMieszania::Liczba, numtext::BladOperacjiBezWartosci()};

    const double p = CisnienieBarometryczne;
    const int n = ++IlePunktow;
    Wykres.Punkty[n] = PunktMieszania(pola.nazwa, t, x, p, pRosy);
    const int r = ++IleMieszan;
    TMieszanie& m = Mieszania[r];
    m = TMieszanie{};
    // The record names the point as its slot holds it, so the refresh finds it.
    m.PunktWynikowy = pola.nazwa.left(10);
    m.Punkt1 = pola.punkt1;
    m.Punkt2 = pola.punkt2;
    m.V1 = V1;
    m.V2 = V2;
    if (pola.przemiany) {
        // Each process runs from its source to the mixed point and carries the airflow of its own
        // stream, not the sum.
        const struct { QString nazwa, zrodlo; double V; } nowe[] = {{nazwa1, pola.punkt1, V1}, {nazwa2, pola.punkt2, V2}};
        for (const auto& z : nowe) {
            const int k = ++IlePrzemian;
            TPrzemianaWykresu& pr = Wykres.Przemiany[k];
            pr = TPrzemianaWykresu{};
            pr.Nazwa = z.nazwa;
            pr.Punkt1 = z.zrodlo;
            pr.Punkt2 = pola.nazwa;
            pr.Rysuj = true;
            pr.V = z.V;
            // Colour and selection live in arrays parallel to the process table; without the reset
            // a new process could take over what an earlier one left in the slot.
            KoloryPrzemian[k] = 0;
            ZaznaczonePrzemiany[k] = false;
        }
    }
    WykresZmieniony = true;
    return {};
}

}  // namespace dialogs
