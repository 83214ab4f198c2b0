// Humidity advisories of the answer: the room RH against the one asked for and
// what would reach it (a coil outlet found by bisection on the cooling line to
// the ADP, more fresh air, sensible-only recovery, a shallower coil, a
// humidifier, desiccant drying), then a humidifier rh meant for the room, over-
// drying by a desiccant dehumidifier (walking back from the supply to the
// moisture it must deliver) and the energy of drying then humidifying.
#include "analysis/answer_notes.h"
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/messages.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

using powietrze::P;

// The room against the requested RH.
struct TWilgoc {
    // kBrak means that no RH was requested. XCel and HCel then stay at 0 and have no meaning, so
    // Podana(RhZad) must be checked before they are used.
    double RhZad = kBrak;  // [%]
    double RhPom = 0;      // [%]
    double XCel = 0;       // room humidity ratio at the requested RH [kg/kg]
    double HCel = 0;       // its enthalpy [kJ/kg]
    // Differences up to and including 3 percentage points count as met. For a request of 50%, a
    // room at 53% is fine, 53.1% is too humid and 46.9% is too dry. At most one of the two tests
    // can hold.
    bool ZaWilgotno() const { return RhPom > RhZad + 3; }
    bool ZaSucho() const { return RhPom < RhZad - 3; }
};
TWilgoc Wilgoc(const TKontekstAnalizy& k)
{
    TWilgoc w;
    w.RhZad = RhZadanaPomieszczenia(k);
    // The context keeps the room RH as a fraction while the request is in percent, so it is scaled
    // here once and compared in percent from then on.
    w.RhPom = k.RhPomieszczenia * 100;
    if (Podana(w.RhZad)) {
        // The target state is taken at the actual room temperature, and wilgoc_x expects RH as a
        // fraction, hence the division by 100.
        w.XCel = wilgoc_x(w.RhZad / 100, cisnienie_nasycenia(k.TPom), P());
        w.HCel = entalpia_hx(w.XCel, k.TPom);
    }
    return w;
}

// Searches from the end, so with several sections of a kind the one nearest the supply wins. The
// result 0 means none, which cannot clash with a real section because numbering starts at 1.
int OstatniaSekcja(const TKontekstAnalizy& k, int rodzaj)
{
    for (int i = k.IleSekcji; i >= 1; --i)
        if (k.Sekcje[i].Rodzaj == rodzaj)
            return i;
    return 0;
}

// Step A: the coil outlet on the cooling line to the ADP that gives the requested RH.
void ChlodnicaDlaRH(const TKontekstAnalizy& k, const TWilgoc& w, QString& odp)
{
    // Picks the last coil that has both an outlet temperature and a surface temperature given.
    // Both are needed: the surface fixes the cooling line, and the outlet is what the advice is
    // compared with. Without such a coil no advice is written.
    int c = 0;
    for (int i = k.IleSekcji; i >= 1 && c == 0; --i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj == kChlodnica && Podana(s[Par::TChl]) && Podana(s[Par::TSc]))
            c = i;
    }
    if (c == 0)
        return;
    double tIn, xIn;
    WlotSekcji(k, c, tIn, xIn);
    const double tsc = k.Sekcje[c][Par::TSc];
    const double tChl = k.Sekcje[c][Par::TChl];
    // The wall cannot add moisture, so its saturation humidity is capped at the inlet value. When
    // the wall is above the inlet dew point the two become equal, and the next test finds that
    // there is no drying to gain.
    const double xAdp = std::min(powietrze::XNas(tsc), xIn);
    // At least 0.5 K and 0.3 g/kg must lie between inlet and ADP for a usable cooling line. The
    // test also protects the division by tIn - tsc in xNaLinii, so it has to stay ahead of the
    // lambdas.
    if (tIn - tsc <= 0.5 || xIn - xAdp <= 0.0003) {
        PoSpacji(odp, Wybierz("Zadanego RH nie da sie osiagnac nawet chlodzac do samego punktu ADP (tsc=",
                              "The requested RH is unreachable even cooling all the way to the ADP (tsc=")
                          + FormatujTemperatureSIIP(tsc)
                          + Wybierz(") - obniz temperature scianki chlodnicy (ADP, tsc=) albo dodaj osuszacz.",
                                    ") - lower the coil wall (ADP) temperature tsc= or add a dehumidifier."));
        return;
    }
    // Straight line in t and x from the ADP to the coil inlet. With tIn=30, tsc=10, xIn=12 g/kg
    // and xAdp=8 g/kg, an outlet of 15 C lies a quarter of the way up, so x=9 g/kg.
    const auto xNaLinii = [&](double t) { return xAdp + (t - tsc) / (tIn - tsc) * (xIn - xAdp); };
    // Air mass flow that removes the heat gains at outlet temperature t, from the enthalpy
    // difference between target room and supply: 10 kW over 10 kJ/kg gives 3600 kg/h. The floor of
    // 0.05 keeps the flow positive and finite when the supply enthalpy comes near or above that of
    // the room.
    const auto masa = [&](double t) {
        const double dh = std::max(w.HCel - entalpia_hx(xNaLinii(t), t), 0.05);
        return 3600 * k.QZyski / dh;
    };
    // Bisection for the warmest outlet that still meets the target. The search starts just above
    // the wall, where the air is driest, and ends at the present outlet or the inlet, whichever is
    // colder. Forty halvings shrink a 20 K interval to far below any displayed digit.
    double a = tsc + 0.1, b = std::min(tChl, tIn), t = 0;
    for (int n = 0; n < 40; ++n) {
        t = (a + b) / 2;
        // Room moisture balance: the supply humidity plus the pickup from the moisture gains must
        // not exceed the target. A gain of 6 kg/h in 3000 kg/h of air adds 2 g/kg. When the
        // balance holds, the outlet may be warmer, so the lower end moves up; otherwise the upper
        // end moves down.
        if (w.XCel >= xNaLinii(t) + k.MwZyski / masa(t))
            a = t;
        else
            b = t;
    }
    // A result stuck near the wall means that the balance was not met along the line, and one less
    // than 0.2 K below the present outlet would not be useful advice. Because the condition is
    // negated, a NaN also ends here without a note.
    if (!(t >= tsc + 0.25 && t < tChl - 0.2))
        return;
    // Mass flow divided by the supply density gives the volume flow for the text. The floor of 0.5
    // prevents a division by zero when the density has not been set.
    const double v = masa(t) / std::max(k.GestoscNawiewu, 0.5);
    const QString rh = Calk(w.RhZad);
    PoSpacji(odp, Wybierz("Aby pomieszczenie osiagnelo RH=", "To reach room RH=") + rh
                      + Wybierz("%, chlodnica powinna schlodzic powietrze do ok. ",
                                "%, the coil should cool the air to about ")
                      + FormatujTemperatureSIIP(t)
                      + Wybierz(" (na linii chlodzenia do ADP tsc=", " (on the cooling line to the ADP tsc=")
                      + FormatujTemperatureSIIP(tsc) + Wybierz(" - glebsze OSUSZENIE do x=", " - deeper DRYING to x=")
                      + GKg(xNaLinii(t)) + Wybierz("; strumien wyjdzie wtedy ok. ", "; the airflow then becomes about ")
                      + FormatujPrzeplywSIIP(v)
                      + Wybierz("). Moge tez dobrac ja sam - napisz: chlodnica tsc=",
                                "). I can also size it myself - write: chlodnica tsc=")
                      + FormatujLiczbeTemperaturySIIP(tsc) + QStringLiteral(" rhpom=") + rh + u'.');
}

// General advice to add drying equipment, shared by the two exits of ZaWilgotnoBezOsuszania that
// cannot offer a fresh-air figure.
QString NotaOsuszania()
{
    return Wybierz(
        "UWAGA: aby osiagnac zadana RH pomieszczenia, uklad wymaga OSUSZANIA - chlodnicy (np. \"chlodnica "
        "t=.. rh=95\") albo osuszacza sorpcyjnego (np. \"osuszacz x=3\").",
        "WARNING: to reach the requested room RH the system needs DEHUMIDIFICATION - a cooling coil (e.g. "
        "\"chlodnica t=.. rh=95\") or a desiccant dehumidifier (e.g. \"osuszacz x=3\").");
}

// Step B: too humid with nothing that dries.
void ZaWilgotnoBezOsuszania(const TKontekstAnalizy& k, const TWilgoc& w, QString& odp)
{
    // Fresh air can dry the room only if there is a moisture gain to carry away and the outdoor
    // air is more than 0.3 g/kg drier than the target. Otherwise the system needs equipment that
    // dries, and the flow calculation below would have no meaning.
    if (!(k.MwZyski > 0) || !(k.XZew < w.XCel - 0.0003)) {
        PoSpacji(odp, NotaOsuszania());
        return;
    }
    const int r = OstatniaSekcja(k, kOdzysk);
    // A moisture efficiency that was not given counts as 0, that is, as recovery of heat alone.
    const double eW = Podana(k.EtaWilgociUkladu) ? k.EtaWilgociUkladu : 0;
    // If the air leaving the recovery already holds the target humidity, within 0.05 g/kg, more of
    // it cannot carry moisture out of the room. This is checked before the flow is computed, since
    // asking for more air would be useless advice here.
    if (r > 0 && eW > 0.001 && k.Sekcje[r].XWylotu >= w.XCel - 0.00005) {
        // Whole percentages for the suggested command: with efficiencies 0.8 and 0.6 the note
        // proposes "odzysk=80" in place of "odzysk=80/60".
        const QString e = Calk(k.EtaOdzyskuUkladu * 100), m = Calk(eW * 100);
        PoNowejLinii(
            odp,
            Wybierz("UWAGA: pomieszczenie wychodzi ZA WILGOTNE, a rekuperator z odzyskiem WILGOCI "
                    "(entalpiczny/sorpcyjny) oddaje ja z powrotem: po odzysku X=",
                    "WARNING: the room comes out TOO HUMID and the MOISTURE-recovery (enthalpy/sorption) exchanger "
                    "returns the moisture: after recovery X=")
                + GKg(k.Sekcje[r].XWylotu)
                + Wybierz(", czyli NIE MNIEJ niz docelowe X pomieszczenia (",
                          ", i.e. NOT LESS than the target room X (")
                + GKg(w.XCel)
                + Wybierz("). Takiego rekuperatora NIE MOZNA tu zastosowac - nie da sie uzyskac zadanych "
                          "parametrow. Zastosuj odzysk SAMEGO ciepla (np. \"odzysk=",
                          "). Such an exchanger CANNOT be used here - the room targets are unreachable. Use "
                          "SENSIBLE-only recovery (e.g. \"odzysk=")
                + e + Wybierz("\" zamiast \"odzysk=", "\" instead of \"odzysk=") + e + u'/' + m
                + Wybierz("\") albo dodaj osuszanie.", "\") or add dehumidification."));
        return;
    }
    // Moisture recovery brings the outdoor air closer to the room, so only the share 1 - e of the
    // humidity difference is left for drying. With a target of 9 g/kg, outdoor air at 5 g/kg and
    // e=0.5, each kilogram can take up 2 g. The cap at 0.999 keeps that share above zero.
    const double e = std::min(eW, 0.999);
    const double dx = (1 - e) * (w.XCel - k.XZew);
    // Keeps the division below away from a vanishing dx. With e at its cap, even a difference of
    // 0.9 g/kg leaves only 0.0009 g/kg, and the general advice is given instead of a huge airflow.
    if (dx <= 0.000001 || !(k.GestoscZew > 0.1)) {
        PoSpacji(odp, NotaOsuszania());
        return;
    }
    // Moisture gain over the uptake per kilogram gives the dry-air mass flow, and dividing by the
    // dry-air density gives the volume. For example 6 kg/h over 0.002 kg/kg is 3000 kg/h, or 2500
    // m3/h at 1.2 kg/m3.
    const double vSwieze = k.MwZyski / dx / gestosc_sucha(k.XZew, k.TZew, P());
    QString n = Wybierz(
                    "UWAGA: pomieszczenie wychodzi ZA WILGOTNE, bo strumien powietrza SWIEZEGO jest za maly, by "
                    "wyniesc zyski wilgoci (",
                    "WARNING: the room comes out TOO HUMID because the FRESH-air flow is too small to carry away "
                    "the moisture gains (")
                + FormatujStrumienWodySIIP(k.MwZyski) + Wybierz("). Powietrze zewnetrzne (X=", "). The outdoor air (X=")
                + GKg(k.XZew)
                + Wybierz(") jest SUCHSZE od docelowego pomieszczenia (X=", ") is DRIER than the target room (X=")
                + GKg(w.XCel)
                + Wybierz(") - to ONO jest tu osuszaczem. Trzeba ZMIENIC UDZIALY powietrza: swieze co najmniej ok. ",
                          ") - it IS the dehumidifier here. The air fractions must CHANGE: fresh air at least about ")
                + FormatujPrzeplywSIIP(vSwieze) + Wybierz(" (teraz ", " (now ") + FormatujPrzeplywSIIP(k.VCzerpni)
                + QStringLiteral("). ");
    // With a mixing chamber the user can raise the fresh-air part alone and let the program set
    // the ratio. Without one, supply air and outdoor air are the same stream, so the whole supply
    // has to grow.
    if (k.MaMieszanie)
        n += Wybierz("Zgadzasz sie? Powtorz analize ze \"swieze=", "Agree? Re-run the analysis with \"swieze=")
             + FormatujLiczbePrzeplywuSIIP(vSwieze)
             + Wybierz("\" - stopien zmieszania dobiore wtedy sam, zeby utrzymac zadane parametry.",
                       "\" - I will then set the mixing ratio myself to hold the room targets.");
    else
        n += Wybierz("Zgadzasz sie? Powtorz analize z nawiewem co najmniej ",
                     "Agree? Re-run the analysis with a supply of at least ")
             + FormatujPrzeplywSIIP(vSwieze) + QStringLiteral(" (") + Wybierz("np.", "e.g.")
             + QStringLiteral(" \"nawiew v=") + FormatujLiczbePrzeplywuSIIP(vSwieze)
             + Wybierz("\") - uklad bez mieszania musi cala te ilosc czerpac z zewnatrz.",
                       "\") - without mixing the whole amount must be outdoor air.");
    PoNowejLinii(odp, n);
}

// Step C: too dry with nothing that adds or removes moisture on purpose.
void ZaSucho(const TKontekstAnalizy& k, const TWilgoc& w, QString& odp)
{
    // Three cases, from the most specific to the most general: a coil whose surface was matched to
    // the RH target, another coil, and no coil at all. The first two advise condensing less before
    // adding a humidifier; the last has no condensation to reduce.
    const QString rhPom = Calk(w.RhPom), rhZad = Calk(w.RhZad);
    // This must be tested before the general coil case, which also matches. Here the surface was
    // already chosen as shallow as possible, so advice to raise tsc would not help and the supply
    // temperature is the next thing to change. The range check on SekcjaCeluRH protects the array
    // access in the message.
    if (k.MaChlodnice && k.Solver.CelRHScianka && k.SekcjaCeluRH > 0 && k.SekcjaCeluRH <= k.IleSekcji) {
        PoNowejLinii(odp,
                     Wybierz("UWAGA: RH pomieszczenia (", "NOTE: the room RH (") + rhPom
                         + Wybierz("%) wyszlo PONIZEJ zadanych ", "%) came out BELOW the requested ") + rhZad
                         + Wybierz("% mimo dobrania mozliwie PLYTKIEJ scianki chlodnicy (ADP=",
                                   "% even with the SHALLOWEST possible coil surface (ADP=")
                         + FormatujTemperatureSIIP(k.Sekcje[k.SekcjaCeluRH][Par::TSc])
                         + Wybierz("). Przy tej temperaturze nawiewu wilgoci wnoszonej z powietrzem zewnetrznym nie "
                                   "da sie juz utrzymac. Opcje: 1) LEPSZA ENERGETYCZNIE - podnies temperature "
                                   "nawiewu, np. \"dtnaw=6\": chlodnica wykropli mniej. 2) dodac nawilzacz parowy "
                                   "(\"nawilzacz para\") - ale to energia na nawilzanie tego, co chlodnica wlasnie "
                                   "wykroplila.",
                                   "). At this supply temperature the moisture brought in with the outdoor air "
                                   "can no longer be held. Options: 1) BETTER FOR ENERGY - raise the supply "
                                   "temperature, e.g. \"dtnaw=6\": the coil will condense less. 2) add a steam "
                                   "humidifier (\"nawilzacz para\") - but that spends energy re-adding what the "
                                   "coil just removed."));
    } else if (k.MaChlodnice) {
        // The coil surface was not matched to the RH target, so a warmer tsc is still open as a
        // remedy and is offered first; dropping the outlet temperature hands the choice of surface
        // to the program.
        PoNowejLinii(odp, Wybierz("UWAGA: RH pomieszczenia (", "NOTE: the room RH (") + rhPom
                              + Wybierz("%) wyszlo PONIZEJ zadanych ", "%) came out BELOW the requested ") + rhZad
                              + Wybierz("% - chlodnica wykropla wiecej wilgoci, niz trzeba. NAJTANSZA energetycznie "
                                        "droga to PLYTSZA SCIANKA: napisz \"chlodnica tsc=\" z wartoscia wyzsza niz "
                                        "obecna - mniej wykroplin to mniejsza moc chlodzenia. Mozesz tez usunac z "
                                        "polecenia temperature ZA chlodnica, a program dobierze scianke SAM: utrzyma "
                                        "zalozona roznice temperatur nawiewu i pod nia dopasuje ADP tak, aby wyszlo "
                                        "zadane RH. Ostatecznoscia jest nawilzacz parowy (\"nawilzacz para\") - dodaje "
                                        "energie na nawilzanie tego, co wlasnie wykroplono.",
                                        "% - the cooling coil condenses more moisture than needed. The CHEAPEST route "
                                        "is a SHALLOWER SURFACE: write \"chlodnica tsc=\" with a value higher than the "
                                        "current one - less condensate means lower cooling capacity. You can also drop "
                                        "the outlet temperature from the command and let the program size the surface "
                                        "ITSELF: it keeps the assumed supply temperature difference and matches the "
                                        "ADP to it so the requested RH is met. A steam humidifier (\"nawilzacz para\") "
                                        "is the last resort - it spends energy re-adding what was just removed."));
    } else {
        // With neither a coil nor a dehumidifier in the system, nothing was dried too far, so only
        // adding moisture can raise the room RH.
        PoSpacji(odp, Wybierz("UWAGA: aby osiagnac zadana RH pomieszczenia, uklad wymaga NAWILZACZA (np. \"nawilzacz "
                              "para\") - narysowano bez nawilzania.",
                              "WARNING: to reach the requested room RH the system needs a HUMIDIFIER (e.g. \"nawilzacz "
                              "para\") - drawn without humidification."));
    }
}

// Step D: the ADP of the coil holding the RH target is too high to dry enough.
void ADPZaWysokie(const TKontekstAnalizy& k, QString& odp)
{
    // The caller must have checked that SekcjaCeluRH is a valid section and that its surface
    // temperature is given. The limit quoted in the note is the saturation humidity at that
    // temperature, which is the driest state a condensing coil can approach.
    const double tsc = k.Sekcje[k.SekcjaCeluRH][Par::TSc];
    PoNowejLinii(odp, Wybierz("UWAGA: przy ADP = ", "WARNING: with ADP = ") + FormatujTemperatureSIIP(tsc)
                          + Wybierz(" chlodnica kondensacyjna nie osuszy powietrza ponizej ok. ",
                                    " a condensing coil cannot dry the air below about ")
                          + GKg(powietrze::XNas(tsc))
                          + Wybierz(" (zawartosc wilgoci punktu ADP) - to za malo, by pomieszczenie osiagnelo zadana "
                                    "RH. Zastosuj osuszanie SORPCYJNE i chlodzenie suche, np.: \"chlodnica t=",
                                    " (the ADP moisture content) - not enough for the requested room RH. Use DESICCANT "
                                    "drying plus dry cooling, e.g.: \"chlodnica t=")
                          + FormatujLiczbeTemperaturySIIP(10)
                          + Wybierz(" osuszacz x=<wymagane g/kg> chlodnica t=<t nawiewu>\" (wstepne schlodzenie "
                                    "kondensacyjne -> osuszacz sorpcyjny -> suche dochlodzenie do temperatury "
                                    "nawiewu).",
                                    " osuszacz x=<required g/kg> chlodnica t=<supply t>\" (condensing pre-cool -> "
                                    "desiccant dehumidifier -> dry after-cooling to the supply temperature)."));
}

// Step 3 of the over-drying: the humidity the dehumidifier must deliver so the
// sections after it bring the supply to xSupply.
struct TDrogaWstecz {
    // Humidity ratio in kg/kg at the dehumidifier outlet. It is a usable target only while Wazne
    // is true and Przypinajaca is 0, because in the other cases the walk stopped before reaching
    // the dehumidifier.
    double XPotrzebne = 0;
    // Becomes false when a section after the dehumidifier is of a kind whose effect on humidity
    // cannot be traced backwards here.
    bool Wazne = true;
    int Przypinajaca = 0;  // a coil after the dehumidifier fixes the supply humidity
    int Szroniaca = 0;     // a coil that would condense near 0 C
};
// Starts with the humidity wanted at the supply and undoes the sections one by one towards the
// dehumidifier, using the temperatures of the finished run. The result is therefore an estimate:
// changing the drying would also change those temperatures.
TDrogaWstecz IdzWstecz(const TKontekstAnalizy& k, int osuszacz, double xSupply)
{
    TDrogaWstecz d;
    d.XPotrzebne = xSupply;
    // Runs from the last section down to the one right after the dehumidifier, which is itself
    // left out. If the dehumidifier is last, the result is xSupply, subject to the floor at the
    // end.
    for (int j = k.IleSekcji; j > osuszacz; --j) {
        const TSekcjaAnalizy& s = k.Sekcje[j];
        // Sections carrying these flags are stepped over and leave the required humidity as it is.
        if ((s.FlagaFizyki >= 1 && s.FlagaFizyki <= 4) || s.FlagaFizyki == 8)
            continue;
        // Heaters and fans do not change the humidity ratio. A humidifier does, but the advice is
        // to manage without it, so the target is worked out as if it added nothing.
        if (s.Rodzaj == kNagrzewnica || s.Rodzaj == kNawilzacz || s.Rodzaj == kWentylator)
            continue;
        // Any other kind, such as a mixing chamber or a second dehumidifier, ends the walk, and
        // the value found so far is marked as not valid for the dehumidifier.
        if (s.Rodzaj != kChlodnica) {
            d.Wazne = false;
            break;
        }
        double tIn, xIn;
        WlotSekcji(k, j, tIn, xIn);
        if (!Podana(s[Par::TSc])) {
            // Without a surface temperature the cooling line is unknown. If such a coil removed or
            // changed more than 0.03 g/kg, it is taken to set the supply humidity itself; if not,
            // it ran dry and the requirement passes through unchanged.
            if (std::abs(s.XWylotu - xIn) > 0.00003) {
                d.Przypinajaca = j;
                break;
            }
            continue;
        }
        const double tsc = s[Par::TSc];
        const double xAdp = powietrze::XNas(tsc);
        // A coil condenses only air that is more humid than saturation at its surface. If the
        // required value is not above that, the coil would stay dry and needs no correction: a
        // surface at 10 C, with about 7.6 g/kg, does not affect a requirement of 6 g/kg.
        if (!(d.XPotrzebne > xAdp + 0.00003))
            continue;
        // Share of the distance to the ADP that is still left at the coil outlet. Air cooled from
        // 26 to 14 C on a 10 C surface gives 4/16 = 0.25. A coil with almost no temperature
        // difference gets 0 and is handled by the next test.
        const double b = tIn - tsc <= 0.2 ? 0 : (s.TWylotu - tsc) / (tIn - tsc);
        // The outlet sits practically at the ADP, so the coil delivers nearly the same humidity
        // whatever enters it. The dehumidifier then has no say in the supply, and dividing by such
        // a small b would give an absurd requirement.
        if (b < 0.02) {
            d.Przypinajaca = j;
            break;
        }
        // Inverts the cooling line to find the inlet humidity that leaves the coil at the required
        // value. With xAdp=7.6, a requirement of 8.6 g/kg and b=0.25, the inlet may have 7.6 +
        // 1/0.25 = 11.6 g/kg.
        d.XPotrzebne = xAdp + (d.XPotrzebne - xAdp) / b;
        // This coil would now be condensing on a surface at 1 C or below. The walk goes on, so
        // with several such coils the one nearest the dehumidifier is remembered.
        if (tsc <= 1)
            d.Szroniaca = j;
    }
    // Keeps the result at 0.2 g/kg or more, the same floor as for the required supply humidity.
    d.XPotrzebne = std::max(d.XPotrzebne, 0.0002);
    return d;
}

// Expects a valid dehumidifier index dh and a given RH request; hu may be 0. It works out the
// supply humidity that would be enough and then writes one of four notes: a later coil fixes the
// supply, the dehumidifier prevents frost, it is not needed, or it should dry less.
void Przesuszenie(const TKontekstAnalizy& k, const TWilgoc& w, int dh, int hu, QString& odp)
{
    // The rise in humidity from supply to room found in this run is kept, and the target room is
    // moved back by it. With a room at 6 g/kg, a supply at 4.5 and a target of 8, the supply needs
    // 8 - 1.5 = 6.5 g/kg. The floor avoids a zero or negative value when the rise exceeds the
    // target.
    const double xsReq = std::max(w.XCel - (k.XPom - k.XNawiewu), 0.0002);
    // RH of that moisture at the present supply temperature. It may come out above 95% or even
    // above 100%, which means the temperature has to rise as well; the text below covers that
    // case.
    const double rhsReq = 100 * powietrze::RH(k.TNawiewu, xsReq);
    const QString tS = FormatujTemperatureSIIP(k.TNawiewu), rhZad = Calk(w.RhZad);
    QString kawalek1;
    if (rhsReq > 95)
        kawalek1 = Wybierz("Uwaga: przy temperaturze nawiewu ", "Note: at a supply temperature of ") + tS
                   + Wybierz(" taka wilgoc to juz ", " that moisture is already ") + Calk(rhsReq)
                   + Wybierz(
                       "% RH - chlodnica i tak osuszy powietrze, wiec trzeba podniesc temperature za chlodnica "
                       "(albo dodac nagrzewnice wtorna). ",
                       "% RH - the cooling coil would strip it anyway, so raise the temperature after the coil "
                       "(or add a reheat). ");
    // Both variants are the start of a sentence that the final note continues with "write ...", so
    // they must keep their trailing space and open ending.
    const QString kawalek2 = hu == 0 ? Wybierz("Zamiast dokladac nawilzacz ", "Instead of adding a humidifier ")
                                     : Wybierz("Usun nawilzacz i ", "Remove the humidifier and ");
    const TDrogaWstecz d = IdzWstecz(k, dh, xsReq);
    double tInDh, xInDh;
    WlotSekcji(k, dh, tInDh, xInDh);
    const TSekcjaAnalizy& s = k.Sekcje[dh];

    // Checked first, because a pinning coil makes the dehumidifier setting irrelevant and the walk
    // stopped at that coil, so d.XPotrzebne says nothing about the dehumidifier.
    if (d.Przypinajaca > 0) {
        PoNowejLinii(
            odp, Wybierz("PRZESUSZENIE: to nie nastawa osuszacza jest problemem - chlodnica \"",
                         "OVER-DRYING: the dehumidifier setting is not the problem - the cooling coil \"")
                     + PodajNazweSekcji(d.Przypinajaca, k)
                     + Wybierz("\" stojaca ZA osuszaczem sama narzuca X nawiewu (ok. ",
                               "\" placed AFTER it pins the supply X (about ")
                     + GKg(k.XNawiewu) + Wybierz("), a do utrzymania ", "), while holding ") + rhZad
                     + Wybierz("% RH w pomieszczeniu potrzeba nawiewu o X=", "% RH in the room needs a supply of X=")
                     + GKg(xsReq)
                     + Wybierz(". Podnies ADP/temperature tej chlodnicy (np. zadaj jej \"rhpom=",
                               ". Raise the ADP/temperature of that coil (e.g. give it \"rhpom=")
                     + rhZad
                     + Wybierz("\") - zmiana samej nastawy osuszacza NIC tu nie da.",
                               "\") - changing the dehumidifier setting alone will NOT help."));
        return;
    }
    // The dehumidifier has no work left when its inlet already meets the required humidity, within
    // 0.05 g/kg: an inlet at 9 g/kg against a requirement of 9.2 g/kg, for example. This holds
    // only if the walk got through all the sections after it.
    const bool zbedny = d.Wazne && d.XPotrzebne >= xInDh - 0.00005;
    // Has to come before the plain case below: removing the dehumidifier would move the drying to
    // a coil with a surface near freezing, so the advice is to dry less and not to remove it.
    if (zbedny && d.Szroniaca > 0) {
        PoNowejLinii(odp, Wybierz("PRZESUSZENIE: osuszacz sorpcyjny osusza ZA MOCNO - do utrzymania ",
                                  "OVER-DRYING: the desiccant dehumidifier dries TOO DEEP - holding ")
                              + rhZad + Wybierz("% RH wystarczy nawiew o X=", "% RH needs a supply of only X=")
                              + GKg(xsReq)
                              + Wybierz(". Osuszacz NIE jest jednak zbedny: bez niego osuszanie przejalaby NA MOKRO "
                                        "chlodnica \"",
                                        ". The dehumidifier is NOT redundant though: without it the drying would fall "
                                        "WET onto coil \"")
                              + PodajNazweSekcji(d.Szroniaca, k) + Wybierz("\" o sciance ", "\" with a ")
                              + FormatujTemperatureSIIP(k.Sekcje[d.Szroniaca][Par::TSc])
                              + Wybierz(" - wykraplanie przy ~0 C oznacza SZRON i odszranianie. Napisz \"osuszacz "
                                        "rhpom=",
                                        " wall - condensing near 0 C means FROST and defrosting. Write \"osuszacz "
                                        "rhpom=")
                              + rhZad
                              + Wybierz("\" - dobiore glebokosc osuszania iteracyjnie, a chlodnica pozostanie sucha.",
                                        "\" - I will iterate the drying depth and the coil stays dry."));
        return;
    }
    if (zbedny) {
        PoNowejLinii(
            odp, Wybierz("PRZESUSZENIE: osuszacz wyglada na ZBEDNY - na jego wlocie jest juz X=",
                         "OVER-DRYING: the dehumidifier looks UNNECESSARY - its inlet already has X=")
                     + GKg(xInDh)
                     + Wybierz(", a sekcje ZA nim same doprowadza nawiew do wymaganego X=",
                               " and the sections AFTER it bring the supply to the required X=")
                     + GKg(xsReq) + Wybierz(" (tj. ", " (i.e. ") + Calk(rhsReq) + Wybierz("% RH przy ", "% RH at ") + tS
                     + Wybierz("); oszacowano z temperatur tego przebiegu. Usun osuszacz albo napisz \"osuszacz "
                               "rhpom=",
                               "); estimated from the temperatures of this run. Remove the dehumidifier or "
                               "write \"osuszacz rhpom=")
                     + rhZad
                     + Wybierz("\" - program dobierze osuszanie iteracyjnie (jesli wyjdzie zerowe, sekcja jest "
                               "do usuniecia).",
                               "\" - the program will iterate the drying (if it comes out as zero, the section "
                               "can be removed)."));
        return;
    }
    // The remaining case: the dehumidifier is useful but set too deep. The text is put together in
    // pieces because some of them appear only under conditions.
    QString n = Wybierz("PRZESUSZENIE: powietrze osuszono do X=", "OVER-DRYING: the air is dried to X=")
                + GKg(s.XWylotu) + Wybierz(", a zeby w pomieszczeniu bylo ", ", while to hold ")
                + FormatujTemperatureSIIP(k.TPom) + QStringLiteral(" / ") + rhZad
                + Wybierz("% RH wystarczy nawiew o X=", "% RH in the room a supply of X=") + GKg(xsReq)
                + Wybierz(" (tj. ", " is enough (i.e. ") + Calk(rhsReq) + Wybierz("% RH przy ", "% RH at ") + tS
                + QStringLiteral("). ");
    // A separate target for the dehumidifier is given only when it differs from the supply target
    // by more than 0.15 g/kg. A smaller difference would look like the same number twice, and
    // without a valid walk the number is not known.
    if (d.Wazne && std::abs(d.XPotrzebne - xsReq) > 0.00015)
        n += Wybierz("Celem dla OSUSZACZA jest przy tym X=", "The DEHUMIDIFIER itself should then target X=")
             + GKg(d.XPotrzebne)
             + Wybierz(
                 ", bo chlodnica ZA nim i tak dossusza powietrze do X nawiewu (oszacowano z temperatur tego "
                 "przebiegu). ",
                 ", because the coil AFTER it re-dries the air to the supply X anyway (estimated from this "
                 "run). ");
    n += Wybierz(
        "Osuszanie glebsze niz potrzeba, a potem nawilzanie, to podwojny koszt energii (regeneracja rotora + "
        "para/woda). ",
        "Drying deeper than needed and then re-humidifying costs energy twice (rotor regeneration + "
        "steam/water). ");
    n += kawalek1 + kawalek2;
    // The command to be replaced shows the present outlet in g/kg with one decimal, so 0.0042
    // kg/kg is written as 4.2.
    n += Wybierz("napisz \"osuszacz rhpom=", "write \"osuszacz rhpom=") + rhZad
         + Wybierz("\" zamiast \"osuszacz x=", "\" instead of \"osuszacz x=") + numtext::FixedStr(s.XWylotu * 1000, 1)
         + Wybierz("\" - program sam dobierze iteracyjnie wymagane X.",
                   "\" - the program will iterate the required X itself.");
    PoNowejLinii(odp, n);
}

}  // namespace

void PoradyWilgotnosciPomieszczenia(TKontekstAnalizy& k, QString& odp)
{
    // All the advice here compares the room with a request, so without a requested RH the function
    // adds nothing.
    const TWilgoc w = Wilgoc(k);
    if (!Podana(w.RhZad))
        return;
    if (std::abs(w.RhPom - w.RhZad) > 3) {
        PoSpacji(odp, Wybierz("(uwaga: RH pomieszczenia wychodzi z bilansu wilgoci i rozni sie od zadanej - to "
                              "informacja projektowa)",
                              "(note: room RH follows from the moisture balance and differs from the requested value "
                              "- design info)"));
        // The coil calculation sizes the airflow from the heat gains, so they must be given and
        // positive; with zero gains the flow, by which it divides, would be zero.
        if (w.ZaWilgotno() && k.ZyskiPodane && k.QZyski > 0)
            ChlodnicaDlaRH(k, w, odp);
    }
    // These two notes are for systems in which nothing was set up to correct the humidity in the
    // needed direction. A coil rules out the first but not the second, since it may be the very
    // cause of the dryness.
    if (w.ZaWilgotno() && !k.MaChlodnice && !k.MaOsuszacz)
        ZaWilgotnoBezOsuszania(k, w, odp);
    else if (w.ZaSucho() && !k.MaNawilzacz && !k.MaOsuszacz)
        ZaSucho(k, w, odp);
    // Independent of the notes above. The index is checked before the section is read, and
    // ADPZaWysokie relies on these conditions.
    if (w.ZaWilgotno() && k.CelRHChlodnica && k.SekcjaCeluRH >= 1 && k.SekcjaCeluRH <= k.IleSekcji
        && Podana(k.Sekcje[k.SekcjaCeluRH][Par::TSc]))
        ADPZaWysokie(k, odp);
}

void PoradyNawilzaniaIOsuszania(TKontekstAnalizy& k, QString& odp)
{
    const TWilgoc w = Wilgoc(k);
    const int dh = OstatniaSekcja(k, kOsuszacz);
    const int hu = OstatniaSekcja(k, kNawilzacz);
    // A dehumidifier with its own rhpom target is already sized for the room RH, so advice about
    // its depth would be pointless.
    const bool dhBezCelu = dh > 0 && !Podana(k.Sekcje[dh][Par::RhPom]);
    // The note is meant for a humidifier with an outlet rh and no room target of its own, in a
    // system where the last dehumidifier has none either. It appears only if the room misses the
    // request by more than 3 points, because otherwise the outlet rh did what was wanted.
    if (Podana(w.RhZad) && hu > 0 && !Podana(k.Sekcje[hu][Par::RhPom]) && !(dh > 0 && Podana(k.Sekcje[dh][Par::RhPom]))
        && Podana(k.Sekcje[hu][Par::Rh]) && std::abs(w.RhPom - w.RhZad) > 3) {
        const TSekcjaAnalizy& s = k.Sekcje[hu];
        const QString rhZad = Calk(w.RhZad);
        PoNowejLinii(odp,
                     Wybierz("UWAGA - rh na NAWILZACZU to nie RH pomieszczenia: \"rh=",
                             "NOTE - rh on the HUMIDIFIER is not the room RH: \"rh=")
                         + Calk(s[Par::Rh])
                         + Wybierz("\" oznacza wilgotnosc wzgledna NA WYLOCIE NAWILZACZA (tu przy ",
                                   "\" is the relative humidity AT THE HUMIDIFIER OUTLET (here, at ")
                         + FormatujTemperatureSIIP(s.TWylotu) + Wybierz(" daje to X=", ", that is X=") + GKg(s.XWylotu)
                         + Wybierz("), a w pomieszczeniu (", "), while in the room (") + FormatujTemperatureSIIP(k.TPom)
                         + Wybierz(") ta sama wilgoc daje juz tylko ", ") the same moisture is only ") + Calk(w.RhPom)
                         + Wybierz("% RH. Zeby program SAM dobral nawilzanie pod RH POMIESZCZENIA, napisz "
                                   "\"nawilzacz para rhpom=",
                                   "% RH. To let the program SOLVE the humidification for the ROOM RH write "
                                   "\"nawilzacz para rhpom=")
                         + rhZad + Wybierz("\" - dojdzie do tego iteracyjnie.", "\" - it will iterate it."));
    }
    // The same limit as ZaSucho. dhBezCelu already implies dh > 0, which Przesuszenie needs, while
    // hu may be 0 and only changes the wording.
    if (Podana(w.RhZad) && dhBezCelu && w.RhZad - 3 > w.RhPom)
        Przesuszenie(k, w, dh, hu, odp);
    // The humidity part is the exact opposite of the condition above, so the two notes never
    // appear together. Przesuszenie already mentions the double energy cost in its general case;
    // this note serves systems with no RH request or with a room that is not too dry.
    if (dhBezCelu && hu > 0 && (!Podana(w.RhZad) || !(w.RhZad - 3 > w.RhPom)))
        PoNowejLinii(odp,
                     Wybierz("UWAGA ENERGETYCZNA: uklad najpierw OSUSZA (DH), a zaraz potem NAWILZA (HU) to samo "
                             "powietrze - energia idzie dwa razy (regeneracja osuszacza + nawilzanie). Sprawdz, "
                             "czy plytsze osuszanie (\"osuszacz rhpom=...\") nie zalatwia sprawy bez nawilzacza.",
                             "ENERGY NOTE: the system first DEHUMIDIFIES (DH) and then re-HUMIDIFIES (HU) the same "
                             "air - energy is spent twice (desiccant regeneration + humidification). Check whether "
                             "shallower drying (\"osuszacz rhpom=...\") removes the need for the humidifier."));
}

}  // namespace analysis
