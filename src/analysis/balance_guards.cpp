// The drawn system tested against its balances: the airflows of the mixing box
// and of the building, the energy and mass balance of the mixing point as it
// stands on the chart, and the heat and moisture the supply removes from the
// room against the stated gains. A failed test appends a note; a supply that
// misses the heat gains also leaves a correction request for the command layer.
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/messages.h"
#include "analysis/notes.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

// While this is set, a supply that misses the gains still gets its note and its stored correction,
// but BilansEnergiiNawiewu does not raise BilansDoPoprawy.
bool DoborDwusezonowyTrwa = false;

namespace {

using powietrze::P;

// One decimal after rounding to 6 significant digits, the program's comma.
QString E(double v)
{
    // For example 48.2666 becomes 48,3. With six significant digits, a value of 100000 or more
    // loses its decimals before formatting.
    return numtext::FloatToStrFixed(v, 6, 1);
}

// The first chart point of that name: letter case ignored, or counted.
const TPunktWykresu* PunktONazwie(const QString& nazwa, Qt::CaseSensitivity wielkosc)
{
    // Points are numbered from 1. The count is capped at MaksPunktow so that a larger IlePunktow
    // cannot lead past the table. With duplicate names the lowest number wins. The pointer
    // returned refers to the chart's own entry, so it must not be freed or kept across changes to
    // the points.
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i)
        if (Wykres.Punkty[i].Nazwa.view().compare(nazwa, wielkosc) == 0)
            return &Wykres.Punkty[i];
    // Callers have to expect this: BilansPunktuMieszania then works with its default state or with
    // the mixing point's own enthalpy.
    return nullptr;
}

// Both ends are included. A NaN fails both comparisons and counts as outside, which sends the
// callers to their fallback density.
bool WPrzedziale(double v, double od, double doo)
{
    return v >= od && v <= doo;
}

// Dry-air density of a chart point: its stored density when plausible, else
// 1.2 kg/m3, replaced by the dry-air density of its state when that is plausible.
double GestoscSuchaPunktu(const TPunktWykresu& p)
{
    // Three levels of trust: 1.2 as the last resort, the stored density above it, and the density
    // computed from the point's state above both. With a stored 1.2 and a computed 1.39 the result
    // is 1.39; a computed value outside 0.3 to 2 leaves 1.2 in place.
    double ro = p.Ro > 0.3 && p.Ro < 2 ? p.Ro : 1.2;
    const double sucha = gestosc_sucha(p.X, p.T, P());
    if (WPrzedziale(sucha, 0.3, 2))
        ro = sucha;
    return ro;
}

// Steps 1 and 2: intake plus recirculation is the supply; recirculation plus discharge is the extract.
void StrumienieKomory(TKontekstAnalizy& k)
{
    const double v = k.VNawiew, vf = k.VCzerpni, vr = k.VRecyrkulacji, vd = k.VWyrzutu, ve = k.VWywiew;
    // Tolerance is 2% of the supply. For a supply of 5000 m3/h that is 100, so an intake of 2000
    // with a recirculation of 3500 is 500 over and is reported. Tiny supplies are skipped because
    // a percentage of them means nothing. Each text added to UwagiBilansu ends with a space, so
    // the guards can append one after another without a separator.
    if (v > 1 && std::abs(vf + vr - v) > 0.02 * v)
        k.UwagiBilansu += Wybierz(QStringLiteral("STRAZNIK BILANSU: czerpnia (") + R0(vf) + QStringLiteral(") + recyrkulacja (")
                                      + R0(vr) + QStringLiteral(") <> nawiew (") + FormatujPrzeplywSIIP(v)
                                      + QStringLiteral(") - zadana recyrkulacja nie miesci sie w nawiewie; zmniejsz "
                                                       "stopien zmieszania albo zwieksz nawiew. "),
                                  QStringLiteral("MASS-BALANCE GUARD: intake (") + R0(vf) + QStringLiteral(") + recirculation (")
                                      + R0(vr) + QStringLiteral(") <> supply (") + FormatujPrzeplywSIIP(v)
                                      + QStringLiteral(") - the requested recirculation does not fit the supply; reduce "
                                                       "the mixing ratio or increase the supply. "));
    // The same test on the extract side, with the tolerance taken from the extract. An extract of
    // 4500 that splits into 3500 recirculated and 1000 discharged passes.
    if (ve > 1 && std::abs(vr + vd - ve) > 0.02 * ve)
        k.UwagiBilansu += Wybierz(QStringLiteral("STRAZNIK BILANSU: recyrkulacja (") + R0(vr) + QStringLiteral(") + wyrzut (")
                                      + R0(vd) + QStringLiteral(") <> wywiew (") + FormatujPrzeplywSIIP(ve)
                                      + QStringLiteral(") - recyrkulacja przekracza strumien wywiewany. "),
                                  QStringLiteral("MASS-BALANCE GUARD: recirculation (") + R0(vr)
                                      + QStringLiteral(") + discharge (") + R0(vd) + QStringLiteral(") <> exhaust (")
                                      + FormatujPrzeplywSIIP(ve)
                                      + QStringLiteral(") - the recirculation exceeds the exhaust stream. "));
}

// The mixing point's flows as drawn: the inflows' mass and energy, the outflow's mass [kg/h, kJ/h].
struct TBilansPunktuMieszania {
    // Enthalpy of the mixing point in kJ/kg; it stays 0 when the point is not on the chart.
    double HMA = 0;
    // No outgoing energy is kept: the air leaves with the enthalpy HMA, so comparing EWe / MWe
    // with HMA is already the energy balance.
    double MWe = 0, EWe = 0, MWy = 0;
};

// Rebuilds the balance from the chart, not from the solver's flows, so it can reveal a drawing
// that disagrees with the calculation. It first settles the mixing point's state and density, then
// goes through the processes, adding those that end at the point as inflows and those that start
// there as outflows.
TBilansPunktuMieszania BilansPunktuMieszania(const QString& nazwa)
{
    TBilansPunktuMieszania b;
    // Stand-by state for a mixing point that is not found: dry air at 20 degrees, density 1.2. It
    // lets the density below be computed in either case.
    double xMA = 0, tMA = 20, roPunktu = 1.2;
    // The mixing point is matched regardless of letter case, here and at both ends of the
    // processes, so the three searches agree on which point is meant.
    if (const TPunktWykresu* ma = PunktONazwie(nazwa, Qt::CaseInsensitive)) {
        b.HMA = ma->H;
        xMA = ma->X;
        tMA = ma->T;
        // The stored density is kept merely as a fallback; an implausible one leaves 1.2 in place.
        if (ma->Ro > 0.3 && ma->Ro < 2)
            roPunktu = ma->Ro;
    }
    // The density that follows from the state is preferred, as in GestoscSuchaPunktu, so inflows
    // and outflow are converted to mass in the same way. Mixing two methods would show up as a
    // false mass difference.
    double roMA = gestosc_sucha(xMA, tMA, P());
    if (!WPrzedziale(roMA, 0.3, 2))
        roMA = roPunktu;
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[n];
        // Processes that are not drawn do not take part, since the balance is that of the visible
        // chart.
        if (!p.Rysuj)
            continue;
        if (p.Punkt2.view().compare(nazwa, Qt::CaseInsensitive) == 0) {
            // A start point missing from the chart counts with the mixing point's own enthalpy.
            double ro = 1.2, h = b.HMA;
            // The start point is matched with letter case counted, so two points whose names
            // differ only in case remain separate sources with their own enthalpies. If it is
            // missing, using HMA keeps that stream from pulling the average away from the mixing
            // point.
            if (const TPunktWykresu* s = PunktONazwie(p.Punkt1.str(), Qt::CaseSensitive)) {
                ro = GestoscSuchaPunktu(*s);
                h = s->H;
            }
            // Volume flow times dry-air density gives mass: 1000 m3/h at 1.2 kg/m3 is 1200 kg/h,
            // and at 50 kJ/kg it carries 60000 kJ/h. Weighting by mass is needed because cold and
            // warm streams of equal volume do not weigh the same.
            b.MWe += p.V * ro;
            b.EWe += p.V * ro * h;
        }
        // A separate test and not an else, so each end of the process is judged by itself. The
        // outflow takes the mixing point's density, because that is the state in which the air
        // leaves.
        if (p.Punkt1.view().compare(nazwa, Qt::CaseInsensitive) == 0)
            b.MWy += p.V * roMA;
    }
    return b;
}

// Steps 3 to 7: the mixing box, as solved and as drawn.
void KomoraMieszania(TKontekstAnalizy& k)
{
    const double v = k.VNawiew, vf = k.VCzerpni, vr = k.VRecyrkulacji, ve = k.VWywiew;
    // Reads the chart, so the mixing point and its processes must already be drawn when the guards
    // run.
    const TBilansPunktuMieszania b = BilansPunktuMieszania(k.NazwaPunktuMieszania);
    // The point may be up to 2 kJ/kg off. With 3000 kg/h at 50 and 1000 kg/h at 70 the average is
    // 220000 / 4000 = 55: an HMA of 54 passes, 58 is reported. The test on MWe also keeps the
    // division away from zero.
    if (b.MWe > 1 && std::abs(b.EWe / b.MWe - b.HMA) > 2)
        k.UwagiBilansu += Wybierz(QStringLiteral("STRAZNIK BILANSU ENERGII: entalpia punktu zmieszania (") + E(b.HMA)
                                      + QStringLiteral(" kJ/kg) odbiega od sredniej wazonej doplywow (") + E(b.EWe / b.MWe)
                                      + QStringLiteral(" kJ/kg) - punkt MA nie lezy na bilansie energii komory. "),
                                  QStringLiteral("ENERGY-BALANCE GUARD: the mixing point enthalpy (") + E(b.HMA)
                                      + QStringLiteral(" kJ/kg) deviates from the mass-weighted average of the inflows (")
                                      + E(b.EWe / b.MWe)
                                      + QStringLiteral(" kJ/kg) - the MA point is off the mixing energy balance. "));
    // A positive VRecyrkulacjiZadana is itself the sign that the request was cut, while
    // VRecyrkulacji holds what was actually used. The field must therefore stay at zero when the
    // request fits, or the note would announce a limit that did not occur.
    if (k.VRecyrkulacjiZadana > 0)
        k.UwagiBilansu += Wybierz(
            QStringLiteral("UWAGA: zadany stopien zmieszania oznacza ") + R0(k.VRecyrkulacjiZadana)
                + QStringLiteral(" m3/h recyrkulatu, a caly nawiew to ") + R0(v)
                + QStringLiteral(" m3/h - recyrkulat ograniczono do ") + R0(vr)
                + QStringLiteral(". Przy wywiewie WIEKSZYM od nawiewu wysoki stopien zmieszania nie miesci sie w "
                                 "nawiewie; zmniejsz go albo zwieksz nawiew. "),
            QStringLiteral("NOTE: the requested mixing ratio means ") + R0(k.VRecyrkulacjiZadana)
                + QStringLiteral(" m3/h of recirculation while the whole supply is only ") + R0(v)
                + QStringLiteral(" m3/h - recirculation was limited to ") + R0(vr)
                + QStringLiteral(". When the extract exceeds the supply, a high mixing ratio does not fit into the "
                                 "supply; lower it or raise the supply. "));
    // Explains percentages that look contradictory. With a supply of 5000, an extract of 4000,
    // 2000 recirculated and 3000 fresh, the recirculation is 50% of the extract and the fresh air
    // 60% of the supply, which do not add up to 100. The tests on v and ve also guard the two
    // divisions.
    if (v > 1 && ve > 1 && std::abs(v - ve) > 0.005 * v)
        k.UwagiBilansu += Wybierz(
            QStringLiteral("KOMORA MIESZANIA (uklad niezbilansowany): recyrkulacja ") + R0(vr) + QStringLiteral(" m3/h = ")
                + E(100 * vr / ve) + QStringLiteral("% WYWIEWU (jak zadano), a swieze ") + R0(vf)
                + QStringLiteral(" m3/h = ") + E(100 * vf / v)
                + QStringLiteral("% NAWIEWU (wynik). Te dwa procenty roznia sie, bo nawiew i wywiew nie sa rowne. "),
            QStringLiteral("MIXING BOX (unbalanced system): recirculation ") + R0(vr) + QStringLiteral(" m3/h = ")
                + E(100 * vr / ve) + QStringLiteral("% of the EXTRACT (as requested), while outdoor air is ") + R0(vf)
                + QStringLiteral(" m3/h = ") + E(100 * vf / v)
                + QStringLiteral("% of the SUPPLY (result). The two percentages differ because supply and extract are "
                                 "not equal. "));
    // Applies when a minimum of fresh air is set. The 0.5% margin absorbs rounding: for a minimum
    // of 1000 m3/h, 996 passes and 990 is reported.
    if (k.VSwieze > 0 && vf < 0.995 * k.VSwieze)
        k.UwagiBilansu += Wybierz(QStringLiteral("UWAGA: swieze powietrze ") + R0(vf)
                                      + QStringLiteral(" m3/h jest PONIZEJ zadanego minimum ") + R0(k.VSwieze)
                                      + QStringLiteral(" m3/h. Zmniejsz stopien zmieszania albo zwieksz nawiew. "),
                                  QStringLiteral("NOTE: outdoor air ") + R0(vf)
                                      + QStringLiteral(" m3/h is BELOW the requested minimum ") + R0(k.VSwieze)
                                      + QStringLiteral(" m3/h. Lower the mixing ratio or raise the supply. "));
    // Compared in kg/h because volumes need not add up when temperatures differ: 1000 m3/h at 1.4
    // plus 3000 at 1.2 is 5000 kg/h, and so is an outflow of 4000 m3/h at 1.25. Both sides must
    // exceed 1 kg/h, so a chart showing just the inflows or just the outflow raises no alarm.
    if (b.MWe > 1 && b.MWy > 1 && std::abs(b.MWe - b.MWy) > 0.005 * b.MWy)
        k.UwagiBilansu += Wybierz(QStringLiteral("STRAZNIK BILANSU: masa doplywow do komory mieszania (") + R0(b.MWe)
                                      + QStringLiteral(" kg/h) rozni sie od masy wyplywu (") + R0(b.MWy)
                                      + QStringLiteral(" kg/h) - opisy strumieni na wykresie moga byc niespojne. "),
                                  QStringLiteral("MASS-BALANCE GUARD: the mass into the mixing box (") + R0(b.MWe)
                                      + QStringLiteral(" kg/h) differs from the mass out (") + R0(b.MWy)
                                      + QStringLiteral(" kg/h) - the airflow labels on the chart may be inconsistent. "));
}

// Step 8: the air the building gains or loses through its envelope.
void BilansBudynku(TKontekstAnalizy& k)
{
    const double v = k.VNawiew, ve = k.VWywiew;
    // An extract that was not stated by the user says nothing about the building, so there is no
    // note. For a supply of 5000 m3/h, differences up to 25 count as balanced.
    if (!k.WywiewPodany || !(v > 1) || !(std::abs(v - ve) > 0.005 * v))
        return;
    // Equal flows have already returned above. Each branch subtracts the smaller flow from the
    // larger, so the printed difference is positive.
    if (v <= ve)
        k.UwagiBilansu += Wybierz(QStringLiteral("Bilans budynku: wywiew wiekszy od nawiewu o ") + FormatujPrzeplywSIIP(ve - v)
                                      + QStringLiteral(" - niedobor uzupelnia INFILTRACJA (podcisnienie). "),
                                  QStringLiteral("Building balance: exhaust exceeds supply by ") + FormatujPrzeplywSIIP(ve - v)
                                      + QStringLiteral(" - the shortfall is made up by INFILTRATION (underpressure). "));
    else
        k.UwagiBilansu += Wybierz(QStringLiteral("Bilans budynku: nawiew wiekszy od wywiewu o ") + FormatujPrzeplywSIIP(v - ve)
                                      + QStringLiteral(" - nadwyzka opuszcza budynek EKSFILTRACJA (nadcisnienie). "),
                                  QStringLiteral("Building balance: supply exceeds exhaust by ") + FormatujPrzeplywSIIP(v - ve)
                                      + QStringLiteral(" - the excess leaves the building by EXFILTRATION (overpressure). "));
}

// Step 9: the heat the supply removes against the stated gains.
void BilansEnergiiNawiewu(TKontekstAnalizy& k)
{
    // BilansNawiewu does the calculation and decides whether the gains are missed; this function
    // turns the result into a note and, where allowed, a request to correct the supply.
    const TBilansNawiewu b = BilansNawiewu(k);
    // On a match the correction globals are left as they were. A request from an earlier run
    // therefore persists until WyczyscKorekteBilansu is called.
    if (!b.Chybiony)
        return;
    const bool nadmiar = NadmiarDanych(k);
    // The request is raised only when the engine may choose. With over-determined data any
    // correction would override one of the user's own inputs, and during a two-season selection
    // the flag is held back too.
    if (!nadmiar && !DoborDwusezonowyTrwa)
        BilansDoPoprawy = true;
    // Stored even when the flag above was not raised, so a filled KomendaBilansu alone does not
    // mean that a correction is requested; BilansDoPoprawy has to be checked.
    ZapiszKorekteBilansu(k, b.TWymagana, 7);
    const QString v = FormatujPrzeplywSIIP(k.VNawiew);
    const QString qNaw = FormatujMocSIIP(b.QNawiewu), q = FormatujMocSIIP(k.QZyski);
    const QString tWym = FormatujTemperatureSIIP(b.TWymagana);
    // The over-determined text offers the user a choice instead of an instruction. It prints
    // TPomPodana, the requested room temperature, and calls it a target because this airflow does
    // not hold it against the gains.
    if (nadmiar) {
        k.UwagiBilansu += Wybierz(
            QStringLiteral("BILANS PRZY DANYCH NADMIAROWYCH: przy strumieniu ") + v + QStringLiteral(" nawiew odbiera z pomieszczenia ")
                + qNaw + QStringLiteral(", a zadane zyski ciepla to ") + q
                + QStringLiteral(". Obu tych warunkow NIE DA SIE spelnic naraz - i tego NIE poprawiam sam, bo to Twoja "
                                 "decyzja. UWAGA: stan pomieszczenia pokazany wyzej (")
                + FormatujTemperatureSIIP(k.TPomPodana)
                + QStringLiteral(") to Twoj CEL, a nie stan, ktory ten uklad utrzyma - przy tym strumieniu temperatura w "
                                 "pomieszczeniu bedzie sie PODNOSIC, bo nawiew odprowadza mniej, niz wynosza zyski. Zeby "
                                 "pokryc cale obciazenie, nawiew musialby miec ")
                + tWym
                + QStringLiteral(" - ale wtedy chlodnica osuszy glebiej i RH pomieszczenia SPADNIE ponizej zadanego. "
                                 "Wybierz jedno: zdejmij z polecenia strumien (")
                + Cudzyslow(QStringLiteral("-nawiew.v"))
                + QStringLiteral("), a dobiore go sam pod oba parametry; albo zostaw strumien i przyjmij WYNIKOWE RH; "
                                 "albo zwieksz strumien. "),
            QStringLiteral("BALANCE WITH OVER-DETERMINED DATA: at ") + v + QStringLiteral(" the supply removes ") + qNaw
                + QStringLiteral(" from the room while the stated gains are ") + q
                + QStringLiteral(". Both cannot hold at once - and I am NOT fixing this on my own, because it is your "
                                 "decision. NOTE: the room state shown above (")
                + FormatujTemperatureSIIP(k.TPomPodana)
                + QStringLiteral(") is your TARGET, not what this system will hold - at this airflow the room "
                                 "temperature will RISE, because the supply removes less than the gains. To cover the "
                                 "whole load the supply would need ")
                + tWym
                + QStringLiteral(" - but then the coil dries deeper and the room RH will DROP below the target. Pick "
                                 "one: drop the airflow from the request (")
                + Cudzyslow(QStringLiteral("-nawiew.v"))
                + QStringLiteral(") and I will size it for both targets; or keep the airflow and accept the RESULTING "
                                 "RH; or increase the airflow. "));
    } else {
        const QString tNaw = FormatujTemperatureSIIP(k.TNawiewu);
        // Names both the required and the delivered supply temperature, so the user can see how
        // far to move the heater. The warning about the adiabatic humidifier matters because the
        // required value applies at the room inlet, not at the heater outlet.
        k.UwagiBilansu += Wybierz(
            QStringLiteral("UWAGA - STRAZNIK BILANSU ENERGII: nawiew odbiera z pomieszczenia ") + qNaw
                + QStringLiteral(", a zadane zyski ciepla to ") + q
                + QStringLiteral(". Aby bilans sie zgadzal, nawiew musi miec ") + tWym + QStringLiteral(" (lancuch dal ")
                + tNaw
                + QStringLiteral("). Ustaw nagrzewnice na te temperature - a jesli ZA nia jest nawilzacz ADIABATYCZNY, "
                                 "nagrzewnica musi grzac WYZEJ, bo nawilzanie adiabatyczne oziebia powietrze. "),
            QStringLiteral("WARNING - ENERGY-BALANCE GUARD: the supply removes ") + qNaw
                + QStringLiteral(" from the room while the stated heat gains are ") + q
                + QStringLiteral(". To balance it, the supply must be at ") + tWym + QStringLiteral(" (the chain delivered ")
                + tNaw
                + QStringLiteral("). Set the heater to that temperature - and if an ADIABATIC humidifier follows it, the "
                                 "heater must go HIGHER, because adiabatic humidification cools the air. "));
    }
}

// Step 10: the moisture the supply removes against the stated moisture gains.
void BilansWilgociNawiewu(TKontekstAnalizy& k)
{
    const double mw = k.MwZyski;
    // The mass flow is floored at 1, so a missing or zero flow still gives a defined result.
    const double m = std::max(ObliczStrumienMasyPowietrza(k), 1.0);
    // Positive when the room air is more humid than the supply, that is, when the supply carries
    // moisture away. A flow of 6000 with a difference of 0.001 removes 6.
    const double wNaw = m * (k.XPom - k.XNawiewu);
    // Gains within 0.02 of zero are not tested. Beyond that the tolerance is 5% plus a fixed 0.02:
    // for gains of 5 it is 0.27, so a removal of 6 is reported. Absolute values let negative
    // gains, a room that loses moisture, go through the same test.
    if (!(std::abs(mw) > 0.02) || !(std::abs(wNaw - mw) > 0.05 * std::abs(mw) + 0.02))
        return;
    // Unlike the heat balance, this one ends with the note and leaves no correction request.
    k.UwagiBilansu += Wybierz(QStringLiteral("STRAZNIK BILANSU WILGOCI: nawiew odbiera ") + FormatujStrumienWodySIIP(wNaw)
                                  + QStringLiteral(" wilgoci, a zadane zyski wilgoci to ") + FormatujStrumienWodySIIP(mw)
                                  + QStringLiteral(" - RH pomieszczenia odbiega od bilansu (patrz nota o RH). "),
                              QStringLiteral("MOISTURE-BALANCE GUARD: the supply removes ") + FormatujStrumienWodySIIP(wNaw)
                                  + QStringLiteral(" of moisture while the stated moisture gains are ")
                                  + FormatujStrumienWodySIIP(mw)
                                  + QStringLiteral(" - the room RH departs from the balance (see the RH note). "));
}

}  // namespace

// Resets the four globals of the correction request together, so that no part of an old request
// can be combined with a new one. Nothing else in the guards lowers BilansDoPoprawy.
void WyczyscKorekteBilansu()
{
    BilansDoPoprawy = false;
    KomendaBilansu.clear();
    // kBrak marks the temperature as absent; 0 would be a possible supply temperature.
    WymaganaTNawiewu = kBrak;
    PodpowiedzBilansu.clear();
}

// Fills in the command, the target and the hint, but does not touch BilansDoPoprawy, which stays
// the caller's decision. The target comes in degrees C; precyzja is the number of significant
// digits in the hint.
void ZapiszKorekteBilansu(const TKontekstAnalizy& k, double tWymagana, int precyzja)
{
    KomendaBilansu = k.KomendaWejsciowa.trimmed();
    // In IP mode the parameters of a command are read as F, so the target is stored in the unit
    // the command uses: 15 C becomes 59 F.
    WymaganaTNawiewu = k.JednostkiIP ? tWymagana * 1.8 + 32 : tWymagana;
    // The hint stays in degrees C in both modes, unlike the value stored above, so the two must
    // not be compared directly in IP mode.
    PodpowiedzBilansu = QStringLiteral("wymagana temperatura nawiewu = ")
                        + numtext::FloatToStrFixed(tWymagana, precyzja, 1) + QStringLiteral(" C (lancuch dal ")
                        + numtext::FloatToStrFixed(k.TNawiewu, precyzja, 1) + QStringLiteral(" C)");
}

// Runs the guards in a fixed order, which is also the order of their texts in UwagiBilansu: flows,
// mixing box, building, then heat and moisture in the room. It needs the solved flows and room
// state as well as the drawn chart.
void StraznikiBilansu(TKontekstAnalizy& k)
{
    // Without mixing, recovery or a stated extract there is no second stream to compare the supply
    // with.
    if (k.MaMieszanie || k.MaOdzysk || k.WywiewPodany) {
        StrumienieKomory(k);
        // The name is the key by which the point and its processes are found on the chart, so an
        // unnamed mixing point cannot be checked.
        if (k.MaMieszanie && !k.NazwaPunktuMieszania.isEmpty())
            KomoraMieszania(k);
        BilansBudynku(k);
    }
    // Both room balances compare with stated gains and need a real airflow. They stand outside the
    // block above, so a plain supply system with no extract is tested as well.
    if (k.ZyskiPodane && k.VNawiew > 1) {
        BilansEnergiiNawiewu(k);
        BilansWilgociNawiewu(k);
    }
}

}  // namespace analysis
