// Temperature, airflow and fresh-air advisories of the answer, then the coil,
// comfort and humidity-control hints: frost, sub-zero ADP, the supply
// temperature difference against the room kind's limit, reheat for RH control
// (the point of the cooling line at the room humidity ratio), the moisture a
// hygroscopic wheel would return, and the winter humidifier capacity.
#include "analysis/answer_notes.h"
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/messages.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

// Default-constructed, so every flag is false and PodpowiedziWilgoci prints no reheat or
// humidifier hint until an OcenPodpowiedzi result has been stored here. The notes read this stored
// copy instead of evaluating again, which keeps the text and the drawn "HC?" and "HU?" blocks in
// agreement. The stored result must therefore belong to the same system as the context later
// passed to the notes.
TPodpowiedziUkladu PodpowiedziUkladu;

namespace {

// Leaves its opening bracket unclosed on purpose: each caller continues with a text that starts
// with ")". A new caller has to close it the same way.
QString StanNawiewu(const TKontekstAnalizy& k)
{
    return QStringLiteral("(t=") + FormatujTemperatureSIIP(k.TNawiewu) + QStringLiteral(", x=") + GKg(k.XNawiewu);
}

void BrakChlodnicyLubNagrzewnicy(const TKontekstAnalizy& k, QString& odp)
{
    // A humidifier that is not a steam one counts as cooling, because evaporating water lowers the
    // air temperature. Steam adds moisture without that effect, so a system with only a steam
    // humidifier still has no means of cooling.
    const bool chlodzi = k.MaChlodnice || (k.MaNawilzacz && !k.MaNawilzaczParowy);
    // Either sign is enough: the room is more than 0.1 C below the outdoor air, or the supply is
    // more than 0.1 C above the room. With 32 C outdoors and a 24 C room, 24 < 31.9 holds and the
    // warning appears. The 0.1 C margin keeps rounding in the solved temperatures from triggering
    // it.
    if (k.Lato && !chlodzi && (k.TPom < k.TZew - 0.1 || k.TNawiewu > k.TPom + 0.1))
        PoSpacji(odp, Wybierz("UWAGA: pomieszczenie (", "WARNING: the room (") + FormatujTemperatureSIIP(k.TPom)
                          + Wybierz(") jest CHLODNIEJSZE od powietrza czerpanego/nawiewanego, a w ukladzie NIE MA "
                                    "chlodnicy - takich parametrow nie da sie osiagnac zadnym strumieniem. Dodaj "
                                    "chlodnice (lub nawilzacz adiabatyczny).",
                                    ") is COLDER than the intake/supply air and there is NO cooler - no airflow can "
                                    "reach it. Add a cooler (or an adiabatic humidifier)."));
    // Winter mirror of the test above, with both comparisons reversed. Only a heater clears it; no
    // humidifier type is accepted as a substitute. As the two tests need opposite values of Lato,
    // at most one of the warnings is written.
    if (!k.Lato && !k.MaNagrzewnice && (k.TPom > k.TZew + 0.1 || k.TNawiewu < k.TPom - 0.1))
        PoSpacji(odp, Wybierz("UWAGA: pomieszczenie (", "WARNING: the room (") + FormatujTemperatureSIIP(k.TPom)
                          + Wybierz(") jest CIEPLEJSZE od powietrza czerpanego/nawiewanego, a w ukladzie NIE MA "
                                    "nagrzewnicy - takich parametrow nie da sie osiagnac zadnym strumieniem. Dodaj "
                                    "nagrzewnice.",
                                    ") is WARMER than the intake/supply air and there is NO heater - no airflow can "
                                    "reach it. Add a heater."));
}

void StrumienNarzucony(const TKontekstAnalizy& k, QString& odp)
{
    // Formatted once because all the messages below quote the final supply airflow, after any
    // fixing or lowering, next to the airflow that the balance alone would have given.
    const QString v = FormatujPrzeplywSIIP(k.VNawiew);
    if (k.StrumienNarzucony) {
        // Two situations fix the airflow and need different explanations. Here the fresh-air
        // minimum exceeded what the gains require, so the supply became all fresh air; otherwise
        // the flow was imposed by the two-season sizing.
        if (k.Solver.StrumienZeSwiezego)
            PoNowejLinii(odp,
                         Wybierz("MINIMUM SWIEZEGO WIEKSZE NIZ POTRZEBY: z bilansu zyskow wystarczaloby ",
                                 "FRESH MINIMUM ABOVE THE NEED: the gain balance alone would need ")
                             + FormatujPrzeplywSIIP(k.Solver.VNawiewZZyskow)
                             + Wybierz(" nawiewu, ale swiezego musi byc co najmniej ", " of supply, but at least ")
                             + FormatujPrzeplywSIIP(k.VSwieze)
                             + Wybierz(". Przyjalem nawiew = ", " of fresh air is required. I set the supply to ") + v
                             + Wybierz(" w 100% swiezy (komora mieszania BEZCZYNNA, recyrkulacja 0% - mozna ja "
                                       "usunac) i przeliczylem WYMAGANY (plytszy) stan nawiewu ",
                                       " of 100% fresh air (mixing box IDLE, recirculation 0% - you may remove it) "
                                       "and recomputed the REQUIRED (shallower) supply state ")
                             + StanNawiewu(k)
                             + Wybierz("), aby pomieszczenie trzymalo zadane parametry przy tym strumieniu.",
                                       ") so the room holds its targets at that airflow."));
        else
            PoNowejLinii(odp, Wybierz("DOBOR DWUSEZONOWY: narzucono strumien nawiewu = ",
                                      "TWO-SEASON SIZING: the supply airflow was fixed at ")
                                  + v
                                  + Wybierz(" (vmin) i przeliczono WYMAGANY stan nawiewu ",
                                            " (vmin) and the REQUIRED supply state recomputed ")
                                  + StanNawiewu(k)
                                  + Wybierz("), aby pomieszczenie trzymalo zadane parametry przy tym strumieniu.",
                                            ") so the room holds its targets at that airflow."));
    }
    // Tested separately from the fixed-airflow case, not as its alternative, so a context with
    // both flags set gets both paragraphs. Here the supply went down, which is why the text speaks
    // of a deeper supply state, while the fresh-minimum case above raised it and speaks of a
    // shallower one.
    if (k.PriorytetSwiezego)
        PoNowejLinii(odp, Wybierz("PRIORYTET SWIEZEGO: naturalny strumien nawiewu (",
                                  "FRESH-AIR PRIORITY: the natural supply airflow (")
                              + FormatujPrzeplywSIIP(k.Solver.VNawiewNaturalny)
                              + Wybierz(") wymagalby czerpni WIEKSZEJ niz zadane swieze, bo recyrkulacja jest "
                                        "ograniczona wywiewem (",
                                        ") would force MORE fresh air than requested, because recirculation is limited "
                                        "by the exhaust (")
                              + FormatujPrzeplywSIIP(k.VWywiew)
                              + Wybierz("). Obnizylem nawiew do ", "). I lowered the supply to ") + v
                              + Wybierz(" i przeliczylem WYMAGANY (glebszy) stan nawiewu ",
                                        " and recomputed the REQUIRED (deeper) supply state ")
                              + StanNawiewu(k) + Wybierz("), aby utrzymac swieze = ", ") to hold fresh air = ")
                              + FormatujPrzeplywSIIP(k.VSwieze)
                              + Wybierz(" i parametry pomieszczenia.", " and the room targets."));
}

// The room RH is held as a fraction and is scaled to percent here, so 0.503 gives "50.3%.". One
// decimal is kept, unlike the whole-number shares around it, so that a small miss of the target
// stays visible.
QString RhOsiagnieta(const TKontekstAnalizy& k)
{
    return Wybierz("Osiagnieta RH pomieszczenia: ", "Achieved room RH: ")
           + numtext::FixedStr(k.RhPomieszczenia * 100, 1) + QStringLiteral("%.");
}

void OsuszaczIMieszanie(const TKontekstAnalizy& k, QString& odp)
{
    // Sections are numbered from 1 to IleSekcji, so the index is checked against both ends before
    // it is used. If it is out of range, the else branch still looks for a bypassed dehumidifier
    // and reports its share as a requested one.
    if (k.CelRHUdzialOsuszacza && k.SekcjaCeluRH >= 1 && k.SekcjaCeluRH <= k.IleSekcji) {
        const TSekcjaAnalizy& s = k.Sekcje[k.SekcjaCeluRH];
        // The section parameter X goes to the formatter unscaled because it is already in g/kg.
        // Passing it through GKg, which is meant for kg/kg values, would make it a thousand times
        // too large.
        PoNowejLinii(odp, Wybierz("OSUSZACZ Z OBEJSCIEM: udzial strumienia przez rotor dobrano ITERACYJNIE: ",
                                  "BYPASS DEHUMIDIFIER: the rotor share was ITERATED: ")
                              + Calk(s[Par::Udzial]) + Wybierz("% (rotor suszy do x=", "% (the rotor dries to x=")
                              + FormatujZawartoscWilgociSIIP(s[Par::X])
                              + Wybierz(", reszta plynie obejsciem). ", ", the rest bypasses). ") + RhOsiagnieta(k));
    } else {
        for (int i = 1; i <= k.IleSekcji; ++i) {
            const TSekcjaAnalizy& s = k.Sekcje[i];
            // A share of 99.999% or more counts as full flow through the rotor, which leaves no
            // bypass to report. The negated comparison also skips a NaN share, which a plain >=
            // test would let through.
            if (s.Rodzaj != kOsuszacz || !(s[Par::Udzial] < 99.999))
                continue;
            PoNowejLinii(odp, Wybierz("OSUSZACZ Z OBEJSCIEM: przez rotor plynie ", "BYPASS DEHUMIDIFIER: ")
                                  + Calk(s[Par::Udzial])
                                  + Wybierz("% strumienia (zadane), reszta obejsciem - wylot sekcji to mieszanka obu "
                                            "strumieni.",
                                            "% of the airflow passes the rotor (as requested), the rest bypasses - the "
                                            "section outlet is the mixture."));
            // One paragraph is enough, so only the first dehumidifier with a bypass in section
            // order is described.
            break;
        }
    }
    // A recirculation that was not given is treated as zero, so the notes below print 0% and not
    // an undefined number. The value is a fraction and is multiplied by 100 where it is shown.
    const double rec = Podana(k.Recyrkulacja) ? k.Recyrkulacja : 0;
    if (k.CelRHMieszanie) {
        // The bracket opened before the intake airflow stays open until the paragraph is appended,
        // so that the optional fresh-air minimum can be placed inside it.
        QString n =
            Wybierz("STOPIEN ZMIESZANIA DOBRANY POD RH POMIESZCZENIA: ", "MIXING DEGREE SOLVED FOR THE ROOM RH: ")
            + Calk(rec * 100) + Wybierz("% recyrkulacji (czerpnia ", "% recirculation (intake ")
            + FormatujPrzeplywSIIP(k.VCzerpni);
        if (k.VSwieze > 0)
            n += Wybierz(", minimum swiezego ", ", fresh-air minimum ") + FormatujPrzeplywSIIP(k.VSwieze)
                 + Wybierz(" ZACHOWANE", " KEPT");
        PoNowejLinii(odp, n + QStringLiteral("). ") + RhOsiagnieta(k));
        // The mixing ratio was chosen for the room RH here, so the general fresh-air note below,
        // which says it was iterated to reach the fresh-air minimum, must not follow.
        return;
    }
    // Written as a negation so that zero, negative and NaN minimums all end the function: without
    // a required amount there is nothing to compare the intake with.
    if (!(k.VSwieze > 0))
        return;
    QString n = Wybierz("Powietrze swieze (czerpnia): ", "Fresh air (intake): ") + FormatujPrzeplywSIIP(k.VCzerpni)
                + Wybierz(" (zadane minimum ", " (required minimum ") + FormatujLiczbePrzeplywuSIIP(k.VSwieze)
                + Wybierz(") - stopien zmieszania dobrano ITERACYJNIE: ", ") - the mixing ratio was ITERATED: ")
                + Calk(rec * 100) + QStringLiteral("%.");
    // Converts the intake volume from room density to outdoor density at equal mass. With 1000
    // m3/h at 1.200 kg/m3 and outdoor air at 1.320 kg/m3, the actual volume is 1000 * 1.2 / 1.32 =
    // 909 m3/h. The 0.3 limits reject unset densities and protect the division; a difference of
    // 0.005 or less is too small to be worth explaining.
    const double roPom = k.GestoscPom, roZew = k.GestoscZew;
    if (roPom > 0.3 && roZew > 0.3 && std::abs(roPom - roZew) > 0.005)
        n +=
            Wybierz(" Ta objetosc jest liczona przy GESTOSCI POMIESZCZENIA (",
                    " This volume is stated at ROOM AIR DENSITY (")
            + numtext::FixedStr(roPom, 3)
            + Wybierz(
                " kg/m3) - tak liczy sie caly bilans i wzgledem tej bazy minimum jest spelnione. Ta sama masa "
                "powietrza W CZERPNI, przy gestosci powietrza zewnetrznego (",
                " kg/m3) - the whole balance uses that base and the minimum is met on it. The same air mass AT "
                "THE INTAKE, at the outdoor-air density (")
            + numtext::FixedStr(roZew, 3) + Wybierz(" kg/m3), zajmuje ", " kg/m3), occupies ")
            + FormatujPrzeplywSIIP(k.VCzerpni * roPom / roZew)
            + Wybierz(" rzeczywistych - i to jest liczba do porownania z katalogiem centrali albo pomiarem na czerpni.",
                      " actual - that is the figure to compare with an AHU catalogue or an intake measurement.");
    // Explains why the intake ended above the requested minimum. This makes sense only with a
    // mixing section and a stated exhaust flow, since the exhaust is what limits recirculation.
    // The margin of 1 keeps an intake that merely rounds above the minimum from being reported.
    if (k.VCzerpni > k.VSwieze + 1 && k.MaMieszanie && k.WywiewPodany && k.VWywiew > 1) {
        // The largest share of the exhaust that may be recirculated: the system's own cap when it
        // lies between 0 and 0.95, otherwise 0.95. With supply 5000, exhaust 4000, fresh minimum
        // 1000 and s = 0.95, the lowest intake is 5000 - 0.95 * 4000 = 1200. Reaching 1000 would
        // take an exhaust of (5000 - 1000) / 0.95, about 4211.
        const double s = (k.etaRecCap > 0 && k.etaRecCap < 0.95) ? k.etaRecCap : 0.95;
        // The required exhaust is divided by s, so a cap close to zero would give a meaninglessly
        // large figure; the remark is then left out.
        if (s > 0.01)
            n += QStringLiteral(" ") + Wybierz("UWAGA: przy nawiewie ", "NOTE: with supply ")
                 + FormatujLiczbePrzeplywuSIIP(k.VNawiew) + Wybierz(" i wywiewie ", " and exhaust ")
                 + FormatujPrzeplywSIIP(k.VWywiew)
                 + Wybierz(" czerpnia NIE MOZE zejsc do ", " the intake CANNOT drop to ")
                 + FormatujPrzeplywSIIP(k.VSwieze)
                 + Wybierz(" - recyrkulacja czerpana jest z wywiewu i przy jego pelnym dopuszczalnym udziale (",
                           " - recirculation is drawn from the exhaust stream and at its maximum allowed share (")
                 + Calk(s * 100) + Wybierz("%) minimum czerpni wynosi ", "%) the minimum intake is ")
                 + FormatujPrzeplywSIIP(k.VNawiew - s * k.VWywiew)
                 + Wybierz(". Aby utrzymac swieze = ", ". To hold fresh air = ") + FormatujPrzeplywSIIP(k.VSwieze)
                 + Wybierz(", wywiew musi wyniesc co najmniej ", " the exhaust must be at least ")
                 + FormatujPrzeplywSIIP((k.VNawiew - k.VSwieze) / s)
                 + Wybierz(" (albo zaakceptuj wieksza ilosc swiezego).", " (or accept the larger fresh-air amount).");
    }
    // The density and exhaust remarks were added to the same string, so the whole fresh-air
    // explanation forms one numbered paragraph.
    PoNowejLinii(odp, n);
}

void SzronIKomfort(const TKontekstAnalizy& k, QString& odp)
{
    // Reports a correction that the solver has already made; nothing is recalculated here. The
    // coil figures in the context are those obtained after the wall was raised to 0 C.
    if (k.Solver.ScianaPodniesionaDoZera)
        PoNowejLinii(odp,
                     Wybierz("UWAGA SZRONIENIE: chlodnica z ADP PONIZEJ 0 C wykraplala wilgoc - przy ujemnej "
                             "sciance lamele pokrylyby sie szronem/lodem. Podnioslem ADP do 0 C i przeliczylem "
                             "uklad. ADP < 0 C jest dopuszczalne tylko przy chlodzeniu SUCHYM (punkt rosy wlotu "
                             "ponizej temperatury scianki - np. powietrze wstepnie osuszone).",
                             "FROST NOTE: a coil with the ADP BELOW 0 C was condensing moisture - with a sub-zero "
                             "wall the fins would frost/ice over. I raised the ADP to 0 C and recomputed the "
                             "system. ADP < 0 C is admissible only for DRY cooling (inlet dew point below the wall "
                             "temperature - e.g. pre-dried air)."));
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        // Only the sign of the wall temperature is read, so the dry-cooling wording depends on
        // condensing coils having been raised to 0 C before this runs. A wall at exactly 0 C is
        // not reported, which keeps this note from appearing for a coil that was just corrected.
        if (s.Rodzaj == kChlodnica && s[Par::TSc] < 0) {
            PoNowejLinii(odp, QStringLiteral("ADP ") + FormatujTemperatureSIIP(s[Par::TSc])
                                  + Wybierz(" (PONIZEJ ZERA) zaakceptowane: chlodzenie SUCHE - punkt rosy wlotu lezy "
                                            "ponizej scianki, X bez zmian, wiec brak wykraplania i szronienia.",
                                            " (BELOW ZERO) accepted: DRY cooling - the inlet dew point lies below the "
                                            "wall, X is unchanged, so no condensation and no frosting."));
            break;
        }
    }
    // The absolute difference lets one limit serve both cooling and heating; the direction is
    // decided further down.
    const double dt = std::abs(k.TPom - k.TNawiewu);
    const double lim = k.DtNawiewuMax;
    // The 0.05 C tolerance keeps a design sized exactly to the limit quiet: with a limit of 8, a
    // difference of 8.04 passes and 8.10 is reported. Because this returns from the function, a
    // note that does not depend on the comfort limit has to be placed above it.
    if (!(dt > lim + 0.05))
        return;
    // The direction comes from the temperatures and not from the season, so a winter system that
    // supplies cool air gets the draught warning. In the heating text, the 8 C difference is the
    // fixed figure quoted with ASHRAE 62.1 and does not follow the applied limit.
    if (k.TNawiewu < k.TPom)
        PoNowejLinii(
            odp,
            Wybierz("UWAGA KOMFORT (chlodzenie): nawiew jest o ", "COMFORT NOTE (cooling): the supply air is ")
                + FormatujRozniceTemperaturSIIP(dt)
                + Wybierz(" chlodniejszy od pomieszczenia (przyjeta granica ", " colder than the room (applied limit ")
                + FormatujRozniceTemperaturSIIP(lim)
                + Wybierz(" dla typowych nawiewnikow). W pomieszczeniach stalego przebywania ludzi "
                          "prawdopodobny DYSKOMFORT (zimny przeciag) - rozwaz wyzsza temperature nawiewu "
                          "i wiekszy strumien albo nawiewniki o duzej indukcji.",
                          " for typical diffusers). In permanently occupied rooms DISCOMFORT is likely "
                          "(cold draught) - consider a higher supply temperature and a larger airflow, or "
                          "high-induction diffusers."));
    else
        PoNowejLinii(odp,
                     Wybierz("UWAGA KOMFORT (grzanie): nawiew jest o ", "COMFORT NOTE (heating): the supply air is ")
                         + FormatujRozniceTemperaturSIIP(dt)
                         + Wybierz(" cieplejszy od pomieszczenia - ponad przyjeta granice ",
                                   " warmer than the room - above the applied limit of ")
                         + FormatujRozniceTemperaturSIIP(lim)
                         + Wybierz(". Cieplejsze powietrze zawisa pod sufitem (stratyfikacja) i nie ogrzewa strefy "
                                   "przebywania; ASHRAE 62.1 przy nawiewie SUFITOWYM z wywiewem pod sufitem zaleca "
                                   "<= ",
                                   ". Warmer air stratifies under the ceiling and does not heat the occupied zone; "
                                   "ASHRAE 62.1 recommends <= ")
                         + FormatujRozniceTemperaturSIIP(8)
                         + Wybierz(", a powyzej kaze zwiekszyc powietrze wentylacyjne o 25% (Ez=0,8). Przy nawiewie "
                                   "dolnym/podlogowym wieksze dt jest dopuszczalne.",
                                   " with CEILING supply and ceiling return, and above that requires 25% more "
                                   "ventilation air (Ez=0.8). With low-level/floor supply a larger dt is "
                                   "acceptable."));
}

void PodpowiedziWilgoci(const TKontekstAnalizy& k, QString& odp)
{
    // Combines stored figures (Tx, Qhc2, Whu) with room and supply values taken from k, so both
    // must describe the same solved system or the sentences would contradict themselves.
    const TPodpowiedziUkladu& p = PodpowiedziUkladu;
    if (p.Podgrzew) {
        const QString q = FormatujMocSIIP(p.Qhc2), tx = FormatujTemperatureSIIP(p.Tx), xp = GKg(k.XPom),
                      tp = FormatujTemperatureSIIP(k.TPom);
        // The same power has two meanings. Without a reheat it is a rough size for a coil that
        // could be added, and this branch matches the condition for the "HC?" block. With a reheat
        // present it is the least capacity that coil should have.
        if (!p.JestPodgrzew)
            PoNowejLinii(odp,
                         Wybierz("WSKAZOWKA (kontrola wilgoci): pomieszczenie trzyma parametry bez nagrzewnicy "
                                 "wtornej. Jesli RH ma byc kontrolowane przy zmiennych zyskach, doloz podgrzew za "
                                 "chlodnica (chlodnica osusza glebiej, podgrzew koryguje temperature): "
                                 "orientacyjnie Qhc2 = ",
                                 "HINT (humidity control): the room holds its targets without a reheat coil. If RH "
                                 "must be controlled under variable gains, add a reheat after the cooling coil (the "
                                 "coil dehumidifies deeper, the reheat corrects the temperature): roughly Qhc2 = ")
                             + q + Wybierz(", od ", ", from ") + tx
                             + Wybierz(" (linia chlodzenia x X=", " (cooling line x room X=") + xp
                             + Wybierz(" pomieszczenia) do ", ") to ") + tp
                             + Wybierz(". Na schemacie: pusty blok \"HC?\" z przerywana ramka; \"usun sugestie\" "
                                       "go zdejmuje.",
                                       ". On the diagram: empty \"HC?\" block with a dashed frame; \"usun "
                                       "sugestie\" removes it."));
        else
            PoNowejLinii(odp,
                         Wybierz("NAGRZEWNICA WTORNA (kontrola wilgoci): w ukladzie JEST podgrzew za chlodnica. "
                                 "Zyski wilgoci moga byc ZMIENNE, wiec dla PELNEJ kontroli RH w calym zakresie pracy "
                                 "nagrzewnica wtorna powinna miec moc co najmniej: Qhc2 = ",
                                 "REHEAT COIL (humidity control): the system DOES include reheat after the cooling "
                                 "coil. Moisture gains can VARY, so for FULL RH control over the whole operating "
                                 "range the reheat coil should provide at least: Qhc2 = ")
                             + q + Wybierz(" - podgrzew od t=", " - heating from t=") + tx
                             + Wybierz(" (przeciecie linii chlodzenia z linia stalej wilgoci X=",
                                       " (intersection of the cooling line with the constant-moisture line X=")
                             + xp
                             + Wybierz(" poprowadzona z punktu pomieszczenia; chlodnica chlodzi wtedy najglebiej - "
                                       "pelne osuszanie) do temperatury pomieszczenia (",
                                       " drawn from the room point; the coil then cools deepest - full "
                                       "dehumidification) up to the room temperature (")
                             + tp
                             + Wybierz("). Jesli dobrana nagrzewnica ma mniejsza moc, przy szczytowych zyskach "
                                       "wilgoci RH pomieszczenia wzrosnie.",
                                       "). With a smaller reheat capacity the room RH will rise at peak moisture "
                                       "gains."));
    }
    // The wheel estimate is also prepared before this point. It is independent of the reheat and
    // humidifier hints, so it can appear together with them or alone.
    const TSzacunekRotora& r = SzacunekRotora;
    if (r.Jest) {
        // Both effectiveness values are fractions turned into whole percentages, because they are
        // reused in the command suggested at the end: 0.75 and 0.60 give "odzysk=75/60". The
        // direction of the moisture transfer in the text follows from comparing outdoor and room
        // humidity ratios, not from the season.
        const QString nom = Calk(k.EtaOdzyskuUkladu * 100), ex = Calk(r.EtaX * 100);
        PoNowejLinii(
            odp,
            Wybierz("WSKAZOWKA (odzysk WILGOCI): odzysk liczy tylko cieplo jawne (odzysk=",
                    "HINT (MOISTURE recovery): the recovery counts sensible heat only (odzysk=")
                + nom
                + Wybierz("). Rotor higroskopijny odebralby dodatkowo ",
                          "). A hygroscopic wheel would recover a further ")
                + FormatujMocSIIP(r.Q) + QStringLiteral(" (") + FormatujStrumienWodySIIP(r.M)
                + (k.XZew >= k.XPom ? Wybierz(" wilgoci z nawiewu - mniej osuszania na chlodnicy",
                                              " of moisture out of the supply - less dehumidification on the coil")
                                    : Wybierz(" wilgoci do nawiewu - mniej pracy nawilzacza",
                                              " of moisture into the supply - less humidifier duty"))
                + Wybierz(") przy zalozonej sprawnosci wilgotnosciowej ", ") at an assumed moisture effectiveness of ")
                + ex + Wybierz("%. Sprawdz: \"odzysk=", "%. Try: \"odzysk=") + nom + u'/' + ex + QStringLiteral("\"."));
    }
    // This flag is set only when no humidifier section adds moisture, which is what makes the
    // statement about an existing but idle humidifier true. MaNawilzacz then merely chooses
    // between that statement and the pointer to the dashed "HU?" block.
    if (p.Nawilzanie)
        PoNowejLinii(
            odp,
            Wybierz("WSKAZOWKA (kontrola wilgoci, zima): uklad osiaga zadane t/RH pomieszczenia BEZ "
                    "nawilzania - wilgoc pokrywaja ZYSKI WILGOCI (",
                    "HINT (humidity control, winter): the system reaches the room t/RH WITHOUT "
                    "humidification - the moisture is covered by the MOISTURE GAINS (")
                + FormatujStrumienWodySIIP(k.MwZyski)
                + Wybierz("), ktore moga wystepowac tylko OKRESOWO. Jesli RH pomieszczenia ma byc trzymane "
                          "takze bez zyskow, zaleca sie NAWILZACZ PAROWY. Orientacyjna wydajnosc: Whu = ",
                          "), which may be only INTERMITTENT. If the room RH must hold also without the "
                          "gains, a STEAM humidifier is recommended. Approximate capacity: Whu = ")
                + FormatujStrumienWodySIIP(p.Whu)
                + Wybierz(" - przy ZEROWYCH zyskach nawiew (strumien ", " - with ZERO gains the supply (airflow ")
                + FormatujPrzeplywSIIP(k.VNawiew)
                + Wybierz(") musi niesc X pomieszczenia = ", ") must carry the room X = ") + GKg(k.XPom)
                + Wybierz(", a bez nawilzania niesie ", ", while without humidification it carries ") + GKg(k.XNawiewu)
                + QStringLiteral(". ")
                + (k.MaNawilzacz ? Wybierz("Sekcja nawilzacza JEST juz w ukladzie, ale przy tych zyskach NIC nie "
                                           "dodaje - powyzsza wydajnosc pozwala ja dobrac.",
                                           "A humidifier section IS already in the system, but with these gains it "
                                           "adds NOTHING - the capacity above lets you size it.")
                                 : Wybierz("Na schemacie blokowym zaznaczono go pustym blokiem \"HU?\" z PRZERYWANA "
                                           "ramka. Aby usunac sugestie ze schematu, napisz \"usun sugestie\".",
                                           "On the block diagram it is marked as an empty \"HU?\" block with a "
                                           "DASHED frame. To remove the suggestion from the diagram write \"usun "
                                           "sugestie\".")));
}

}  // namespace

// Tests the reheat and the winter humidifier independently on a solved system and returns the
// figures without touching the shared copy. The two need opposite seasons, so one call sets at
// most one of them. A field keeps its zero default unless its flag is set, so callers must check
// the flag first.
TPodpowiedziUkladu OcenPodpowiedzi(const TKontekstAnalizy& k)
{
    TPodpowiedziUkladu p;
    const double rhZad = RhZadanaPomieszczenia(k);
    // Both hints are about holding a requested room RH. Without such a request, or without
    // sections, the untouched defaults are returned.
    if (!Podana(rhZad) || k.IleSekcji < 1)
        return p;
    const double rhPom = k.RhPomieszczenia * 100;
    // Air mass flow in kg/h, which is why the power below is divided by 3600 to give kW while the
    // humidifier capacity is not.
    const double mPom = ObliczStrumienMasyPowietrza(k);
    const double xPom = k.XPom, tPom = k.TPom;

    int c = 0;
    // Searching from the end finds the last cooling coil, the one after which a reheat would
    // stand. The loop stops as soon as c is set, and 0 can mean "no coil" because section numbers
    // start at 1.
    for (int i = k.IleSekcji; i >= 1 && c == 0; --i)
        if (k.Sekcje[i].Rodzaj == kChlodnica)
            c = i;
    // The achieved RH must lie within 1.5 points of the request; otherwise the room point would
    // not be the intended one and the reheat figures would describe a different state.
    if (k.Lato && c > 0 && std::abs(rhPom - rhZad) < 1.5) {
        double tIn, xIn;
        WlotSekcji(k, c, tIn, xIn);
        const double tC = k.Sekcje[c].TWylotu, xC = k.Sekcje[c].XWylotu;
        bool podgrzew = false;
        // Reheat is recognised by its effect: any later section whose outlet is more than 0.1 C
        // warmer than the coil outlet counts, whatever its kind.
        for (int j = c + 1; j <= k.IleSekcji; ++j)
            podgrzew = podgrzew || k.Sekcje[j].TWylotu > tC + 0.1;
        // The coil must remove more than 0.05 g/kg, which also keeps the divisor in the next step
        // away from zero. The room may not be more humid than the coil inlet. Without reheat it
        // may not be drier than the coil outlet either, so the point stays on the cooling line;
        // with reheat that lower limit is dropped and the line may be extended past the outlet.
        if (xIn - xC > 0.00005 && xPom <= xIn + 0.00001 && (podgrzew || xPom >= xC - 0.00001)) {
            // Linear interpolation along the straight line from coil inlet to outlet, solved for
            // the room humidity ratio. With inlet 30 C and 0.012, outlet 14 C and 0.009, and a
            // room at 0.010, the result is 30 + (-0.002) * (-16) / (-0.003) = 19.3 C.
            const double tx = tIn + (xPom - xIn) * (tC - tIn) / (xC - xIn);
            // A gap of 0.3 C or less to the room temperature would give a negligible reheat power,
            // and a negative one would mean no heating is needed, so neither yields a hint.
            if (tPom - tx > 0.3) {
                p.Podgrzew = true;
                p.JestPodgrzew = podgrzew;
                p.Chlodnica = c;
                p.Tx = tx;
                // Sensible heat of moist air from tx to the room temperature, using 1.005 for dry
                // air and 1.84 for vapour in kJ/(kg K). For 6000 kg/h, a room at 24 C and 0.010,
                // and tx = 19.33 C: 6000 * 1.0234 * 4.67 / 3600 is about 8.0 kW.
                p.Qhc2 = mPom * (1.005 + 1.84 * xPom) * (tPom - tx) / 3600;
            }
        }
    }

    // The gains matter only if they were given, are positive and really lift the air: the room has
    // to be more than 0.1 g/kg above the supply. The RH tolerance is 3 points here, wider than in
    // the summer test.
    if (!k.Lato && k.ZyskiPodane && k.MwZyski > 0 && std::abs(rhPom - rhZad) <= 3 && xPom - k.XNawiewu > 0.0001) {
        bool nawilza = false;
        for (int i = 1; i <= k.IleSekcji; ++i) {
            if (k.Sekcje[i].Rodzaj != kNawilzacz)
                continue;
            double t, x;
            WlotSekcji(k, i, t, x);
            // A humidifier counts as working only if it raises the humidity ratio by more than
            // 0.03 g/kg between its inlet and outlet. One that is present but idle therefore does
            // not suppress the hint, and one working section among several is enough to do so.
            nawilza = nawilza || k.Sekcje[i].XWylotu - x > 0.00003;
        }
        if (!nawilza) {
            p.Nawilzanie = true;
            // Without gains the supply itself must carry the room humidity ratio, so the capacity
            // is the mass flow times the missing difference. For 6000 kg/h, a room at 0.007 and a
            // supply at 0.005, that is 6000 * 0.002 = 12 kg/h.
            p.Whu = mPom * (xPom - k.XNawiewu);
        }
    }
    return p;
}

// The order matters: the missing-coil warning continues the paragraph already at the end of odp,
// while the other two steps open new ones. Run later, the warning would be attached to an
// unrelated airflow note.
void PoradyTemperaturyIStrumienia(TKontekstAnalizy& k, QString& odp)
{
    BrakChlodnicyLubNagrzewnicy(k, odp);
    StrumienNarzucony(k, odp);
    OsuszaczIMieszanie(k, odp);
}

// Every note from these two steps starts its own paragraph, so their order sets only the
// numbering. The second step reads the shared hints, so they must have been evaluated for this
// system before the call.
void PodpowiedziChlodnicyIKomfortu(TKontekstAnalizy& k, QString& odp)
{
    SzronIKomfort(k, odp);
    PodpowiedziWilgoci(k, odp);
}

}  // namespace analysis
