// Notes of the answer on what the engine did with the command: unknown keys,
// IP input, multi-stage recovery, the chart limit, fans and their rises, the
// wrap-around heat pipe, ground exchangers; then the over-determined inputs,
// the exhaust side, the recovery's figures and its apparent effectiveness.
#include "analysis/answer_notes.h"
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/messages.h"
#include "analysis/readers.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

// Walks the chain once for the fan sections, then adds up to three more notes from flags in the
// context. The section loop covers fans that are sections of the supply chain; the exhaust fan is
// reported from its own flags and its own temperature rise.
void NotyWentylatorow(const TKontekstAnalizy& k, QString& odp)
{
    // Sections are numbered from 1 up to and including IleSekcji. OstatniOdzysk relies on this
    // when it returns 0 for "no such section".
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kWentylator)
            continue;
        // The plus sign is fixed text, not taken from the value, so the wording counts on Delta
        // being a rise.
        QString n = Wybierz("Wentylator ", "Fan ") + WCudzyslowie(PodajNazweSekcji(i, k))
                    + Wybierz(": przyrost +", ": rise of +") + FormatujRozniceTemperaturSIIP(s[Par::Delta]);
        // The pressure drop is quoted as the source of the rise when the section has one;
        // otherwise the sentence just ends. Both branches supply the full stop, so n is a finished
        // sentence before it is appended.
        if (Podana(s[Par::Dp]))
            n += Wybierz(" (z dp=", " (from dp=") + FormatujSpadekCisnieniaSIIP(s[Par::Dp]) + QStringLiteral(").");
        else
            n += u'.';
        PoSpacji(odp, n);
    }
    // The quoted word stays Polish in the English text too, because it is what the user has to
    // type in the command.
    if (k.WentylatorDomyslny)
        PoSpacji(odp, Wybierz("Wentylator nawiewny wstawiono w DOMYSLNYM miejscu (za odzyskiem/mieszaniem, przed "
                              "sekcjami obrobki) - wspomniano o wentylatorach bez wskazania miejsca. Chcesz inaczej? "
                              "Umiesc slowo \"wentylator\" w wybranym miejscu komendy.",
                              "The supply fan was placed at the DEFAULT spot (after recovery/mixing, before the "
                              "treatment sections) - fans were mentioned without a position. Want it elsewhere? Put "
                              "the word \"wentylator\" at the chosen place in the command."));
    // This note and the last one in this function share WentylatorWywiewu and split on MaOdzysk,
    // so a requested exhaust fan gets exactly one of them: its rise at EHA, or the reason it was
    // left out.
    if (k.WentylatorWywiewu && k.MaOdzysk)
        PoSpacji(odp, Wybierz("Wentylator wywiewny (EF) za odzyskiem: punkt EHA podniesiony o +",
                              "Exhaust fan (EF) after recovery: the EHA point raised by +")
                          + FormatujRozniceTemperaturSIIP(k.PrzyrostWentylatoraWywiewu)
                          + Wybierz(" (bez wplywu na odzysk).", " (no effect on the recovery)."));
    // Tests a separate flag, so it can follow the note above: that one gives the rise, this one
    // tells the user that the fan was an assumption and how to drop or change it.
    if (k.WentylatorWywiewuDodany && k.MaOdzysk)
        PoSpacji(odp, Wybierz("Wentylator wywiewny dodano DOMYSLNIE (w ukladzie jest odzysk). \"bez wentylatorow\" "
                              "pomija go, \"wyw_wentylator dp=<Pa> sprawnosc=<%>\" zmienia zalozenie.",
                              "The exhaust fan was added by DEFAULT (recovery present). \"bez wentylatorow\" skips "
                              "it, \"wyw_wentylator dp=<Pa> sprawnosc=<%>\" changes the assumption."));
    // EHA is the exhaust state behind the recovery. Without recovery there is no such point for
    // the fan to raise, so the user is told that the fan had no effect on the drawing.
    if (k.WentylatorWywiewu && !k.MaOdzysk)
        PoSpacji(odp, Wybierz("Wentylator wywiewny POMINIETY - w ukladzie nie ma odzysku, wiec nie ma strony "
                              "wywiewnej (EHA) na wykresie.",
                              "The exhaust fan was SKIPPED - the system has no heat recovery, so there is no exhaust "
                              "side (EHA) on the chart."));
}

// Reports the wrap-around pair first, then each ground exchanger with its outlet. The outlet
// temperatures are read from the sections, so the chain has to be solved before this runs.
void NotyRuryIGwc(const TKontekstAnalizy& k, QString& odp)
{
    // The test for an inserted pair must come first. RuraCiepla alone stands for a pair that was
    // asked for but not placed, and testing it first would print the "skipped" note for a pair
    // that is in the chain. The absolute value is shown because one side cools and the other heats
    // by the same step, so one unsigned figure serves both.
    if (k.RuraCieplaWstawiona)
        PoSpacji(odp, Wybierz("Rura ciepla / kolo pasywne (wrap-around): wstawiono pare sekcji o rownym |dt|=",
                              "Wrap-around heat pipe / passive wheel: a matched pair with equal |dt|=")
                          + FormatujRozniceTemperaturSIIP(std::abs(k.DtRuryCiepla))
                          + Wybierz(" - schlodzenie wstepne PRZED chlodnica i odgrzew ZA nia; bilans pary domyka sie "
                                    "z definicji (obie strony przenosza to samo cieplo).",
                                    " was inserted - pre-cooling BEFORE the coil and re-heat AFTER it; the pair "
                                    "balance closes by construction (both sides carry the same heat)."));
    else if (k.RuraCiepla)
        PoSpacji(odp, Wybierz("UWAGA: rura ciepla (wrap-around) wymaga CHLODNICY w lancuchu - pare sekcji POMINIETO. "
                              "Dodaj sekcje chlodnica i powtorz analize.",
                              "NOTE: a wrap-around heat pipe needs a COOLING COIL in the chain - the pair was SKIPPED. "
                              "Add a chlodnica section and repeat the analysis."));
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kGwc)
            continue;
        QString n = Wybierz("GWC ", "GHE ") + WCudzyslowie(PodajNazweSekcji(i, k)) + Wybierz(": wylot ", ": outlet ")
                    + FormatujTemperatureSIIP(s.TWylotu);
        // An explicit outlet temperature makes efficiency and ground temperature irrelevant, so
        // they are listed as assumptions in the other case only. Sprawnosc is printed with a
        // percent sign and no scaling, so here it is held in percent, unlike the fraction used for
        // the recovery in NotyOdzysku.
        if (Podana(s[Par::T]))
            n += Wybierz(" (zadany wprost).", " (given explicitly).");
        else
            n += QStringLiteral(" (eta=") + numtext::FixedStr(s[Par::Sprawnosc], 0)
                 + Wybierz("%, tgrunt=", "%, ground temp=") + FormatujTemperatureSIIP(s[Par::TGrunt])
                 + Wybierz(" - zalozenia; podaj tgrunt=/eta= albo jawne t=, by je zmienic).",
                           " - assumptions; give tgrunt=/eta= or an explicit t= to change them).");
        PoSpacji(odp, n);
    }
}

// The recovery stage that meets the exhaust first: the last one on the supply
// side (the stages are counter-connected); the system's figures are its own.
int OstatniOdzysk(const TKontekstAnalizy& k)
{
    // Searching from the end makes the first hit the last stage: with recovery at sections 2 and 5
    // the result is 5.
    for (int i = k.IleSekcji; i >= 1; --i)
        if (k.Sekcje[i].Rodzaj == kOdzysk)
            return i;
    // Zero cannot be a real section number, so NotyOdzysku can test for it before indexing.
    return 0;
}

// Writes up to three notes, from general to specific: the exhaust sections ahead of the recovery,
// the figures the recovery was computed with, and a warning when the effectiveness seen on the
// supply side departs from the nominal one. The last is worked out backwards from the solved
// temperatures. Each early return drops the notes that would lack meaning or a valid divisor.
void NotyOdzysku(const TKontekstAnalizy& k, QString& odp)
{
    // The exhaust state after any exhaust-side sections and before the recovery. It is printed in
    // the first two notes and is the reference temperature for the apparent effectiveness.
    const double tW = k.TWywiewuPrzedOdzyskiem, xW = k.XWywiewuPrzedOdzyskiem;
    if (k.IleSekcjiWywiewu > 0)
        PoNowejLinii(odp, Wybierz("Uwzgledniono sekcje na WYWIEWIE (", "Included exhaust-side section(s) (")
                              + QString::number(k.IleSekcjiWywiewu)
                              + Wybierz(") przed odzyskiem: powietrze wywiewane doprowadzone do ",
                                        ") before recovery: the exhaust air brought to ")
                              + FormatujTemperatureSIIP(tW) + QStringLiteral(" / ")
                              + numtext::FixedStr(100 * powietrze::RH(tW, xW), 0)
                              + Wybierz("% RH zasila rekuperator.", "% RH feeds the recovery."));
    // With several stages the figures below describe one stage, the one that receives the exhaust
    // in the state held in tW and xW. Pairing that exhaust state with another stage's supply
    // temperatures would give a ratio that belongs to no exchanger.
    const int r = OstatniOdzysk(k);
    // The r == 0 test keeps the code below from reading slot 0 as a section, even if MaOdzysk is
    // set.
    if (!k.MaOdzysk || r == 0)
        return;
    double tCz, xCz;
    // Both variables are uninitialised until this call fills them with the inlet state of section
    // r, so nothing may read them earlier.
    WlotSekcji(k, r, tCz, xCz);
    const double tZa = k.Sekcje[r].TWylotu, xZa = k.Sekcje[r].XWylotu;
    // The nominal effectiveness as a fraction: 0.75 is printed as 75%. A missing value counts as
    // 0, which keeps the "not given" marker out of the arithmetic and the text.
    const double e = Podana(k.EtaOdzyskuUkladu) ? k.EtaOdzyskuUkladu : 0;
    if (k.IleSekcjiWywiewu > 0) {
        // Exhaust to intake ratio, for example 2000 / 2500 = 0.80. The intake is floored at 0.01
        // so that a zero flow does not divide by zero.
        const double stosunek = k.VWyrzutu / (k.VCzerpni <= 0.01 ? 0.01 : k.VCzerpni);
        PoNowejLinii(odp, Wybierz("ODZYSK - przyjete parametry: czerpnia ", "RECOVERY - assumed parameters: intake ")
                              + FormatujTemperatureSIIP(tCz) + QStringLiteral(" / ") + GKg(xCz)
                              + Wybierz("; wywiew PO sekcjach ", "; exhaust AFTER sections ")
                              + FormatujTemperatureSIIP(tW) + QStringLiteral(" / ") + GKg(xW)
                              + Wybierz("; sprawnosc t=", "; efficiency t=") + Calk(100 * e)
                              + QStringLiteral("% (Vwy/Vcz=") + numtext::FixedStr(stosunek, 2)
                              + Wybierz(") -> za odzyskiem ", ") -> after recovery ") + FormatujTemperatureSIIP(tZa)
                              + QStringLiteral(" / ") + GKg(xZa) + u'.');
    }
    // The second test protects the division below: with intake and exhaust within 0.1 degree of
    // each other the ratio would be mostly rounding noise. Both tests are written as negated
    // "greater than", so a NaN also leaves here instead of reaching the text.
    if (!(k.VCzerpni > 1) || !(std::abs(tW - tCz) > 0.1))
        return;
    // Share of the available temperature difference that the supply air picked up. Winter: intake
    // -20, after recovery 10, exhaust 20 gives 30 / 40 = 0.75. In summer both differences turn
    // negative and the signs cancel: intake 32, after recovery 27, exhaust 24 gives -5 / -8 =
    // 0.625.
    const double a = (tZa - tCz) / (tW - tCz);
    // Differences up to three percentage points pass without a note. With a nominal 0.75, an
    // apparent 0.73 is silent and 0.60 is reported.
    if (!(std::abs(a - e) > 0.03))
        return;
    // Shared ending of both notes below, built after the returns so that it is composed only when
    // one of them will be written. The formula quoted in it comes from counterflow with equal
    // flows, where eps = NTU / (1 + NTU).
    const QString ntu = Wybierz(
        "NTU (Number of Transfer Units) to bezwymiarowa \"wielkosc\" wymiennika (powierzchnia wymiany x wspolczynnik "
        "przenikania / pojemnosc cieplna strumienia); wyznaczam ja z nominalnej sprawnosci przy strumieniach rownych "
        "(NTU = eps/(1-eps), np. 75% -> NTU=3) i przeliczam sprawnosc dla nierownych strumieni wzorem "
        "przeciwpradowym. Ten sam model stosuje sie do odzysku WILGOCI.",
        "NTU (Number of Transfer Units) is the dimensionless \"size\" of the exchanger (transfer area x heat-transfer "
        "coefficient / stream heat capacity); it is derived from the nominal effectiveness at equal flows (NTU = "
        "eps/(1-eps), e.g. 75% -> NTU=3) and the unequal-flow effectiveness follows the counterflow formula. The same "
        "model is applied to MOISTURE recovery.");
    const QString vWy = FormatujPrzeplywSIIP(k.VWyrzutu), vCz = FormatujPrzeplywSIIP(k.VCzerpni);
    // The choice rests on the two effectivenesses; the flows are printed as the explanation.
    // Equality cannot reach this point, because the tolerance above has already returned, so the
    // else branch means a is clearly greater.
    if (a < e)
        PoNowejLinii(
            odp, Wybierz("UWAGA ODZYSK: przez rekuperator plynie tylko ", "RECOVERY NOTE: only ") + vWy
                     + Wybierz(" wywiewu przy ", " of exhaust passes through the recuperator vs ") + vCz
                     + Wybierz(" czerpni, wiec POZORNA sprawnosc temperaturowa po stronie nawiewu to ",
                               " of intake, so the APPARENT supply-side temperature effectiveness is ")
                     + Calk(100 * a) + Wybierz("% (nominalna wymiennika: ", "% (exchanger nominal: ") + Calk(100 * e)
                     + Wybierz("%). To fizyka strumieni (model eps-NTU), nie blad. Aby odzysk pracowal pelniej: "
                               "mniejsza recyrkulacja albo wiekszy wywiew. ",
                               "%). This is flow physics (eps-NTU model), not an error. For fuller recovery: "
                               "less recirculation or more exhaust. ")
                     + ntu);
    else
        PoNowejLinii(odp, Wybierz("UWAGA ODZYSK: strumien wywiewny przez rekuperator (",
                                  "RECOVERY NOTE: the exhaust flow through the recuperator (")
                              + vWy + Wybierz(") jest WIEKSZY niz czerpnia (", ") EXCEEDS the intake (") + vCz
                              + Wybierz("), wiec POZORNA sprawnosc po stronie nawiewu rosnie do ",
                                        "), so the apparent supply-side effectiveness rises to ")
                              + Calk(100 * a) + Wybierz("% (nominalna: ", "% (nominal: ") + Calk(100 * e)
                              + Wybierz("%). Wzrost liczony modelem eps-NTU wymiennika (asymptota ok. 95%, nie 100%). ",
                                        "%). The rise follows the exchanger eps-NTU model (asymptote about 95%, not "
                                        "100%). ")
                              + ntu);
}

}  // namespace

// Takes the room humidity from the text of the full command, not from the solved room state, so it
// yields what was requested even where the balance led to another RH.
double RhZadanaPomieszczenia(const TKontekstAnalizy& k)
{
    // The section and key names are words of the command language and are not translated with the
    // interface.
    return OdczytajParametrSekcji(k.KomendaPelna, QStringLiteral("pomieszczenie"), QStringLiteral("rh"));
}

// Adds the notes on how the command was understood, before those on what the engine inserted by
// itself. The context is only read here; odp is what grows. The order of the blocks is the order
// the user reads, with unknown keys first because they can put the whole result in doubt.
void NotyParametrow(TKontekstAnalizy& k, QString& odp)
{
    // The list follows the colon directly, so NieznaneKlucze has to bring its own leading space.
    if (!k.NieznaneKlucze.isEmpty())
        PoSpacji(odp, Wybierz("UWAGA - NIEROZPOZNANE PARAMETRY KOMENDY:", "WARNING - UNRECOGNISED COMMAND PARAMETERS:")
                          + k.NieznaneKlucze
                          + Wybierz(" - silnik ICH NIE UZYL (nie zna takich kluczy), a mimo to policzyl reszte. Jesli "
                                    "ta wartosc miala wplynac na wynik, podaj ja pod znanym kluczem albo zglos to "
                                    "poleceniem \"zle\".",
                                    " - the engine did NOT use them (it does not know these keys), yet it computed the "
                                    "rest. If such a value was meant to affect the result, restate it under a known "
                                    "key or report it with the command \"zle\"."));
    // Tells the user which units the numbers in the command were taken in, since the same figure
    // means something quite different in SI. The conversion itself is not done here.
    if (k.JednostkiIP)
        PoSpacji(odp, Wybierz("(Tryb IP: parametry komendy odczytano jako F / CFM / Btu/h / lb/h / gr/lb / in. w.g., "
                              "wyniki podano w jednostkach IP.)",
                              "(IP mode: command parameters were read as F / CFM / Btu/h / lb/h / gr/lb / in. w.g.; "
                              "results are shown in IP units.)"));
    // MaOdzysk tells whether there is recovery but not how many stages, so they are counted. A
    // single stage needs no remark on how stages are connected; with two, the number 2 goes into
    // the sentence.
    int odzyski = 0;
    for (int i = 1; i <= k.IleSekcji; ++i)
        odzyski += k.Sekcje[i].Rodzaj == kOdzysk ? 1 : 0;
    if (odzyski > 1)
        PoSpacji(odp, Wybierz("UWAGA: odzysk jest ", "NOTE: heat recovery has ") + QString::number(odzyski)
                          + Wybierz("-stopniowy - stopnie sa polaczone PRZECIWBIEZNIE (nawiew A->B, wywiew B->A, jak "
                                    "w realnych centralach dwustopniowych): pobory stopni bilansowane sa kaskadowo po "
                                    "stronie wywiewu, a punkt EHA to stan wywiewu za calym blokiem odzysku.",
                                    " stages - the stages are counter-connected (supply A->B, exhaust B->A, as in real "
                                    "two-stage units): the stage draws are balanced in a cascade on the exhaust side, "
                                    "and the EHA point is the exhaust state after the whole recovery block."));
    // The 49 and 20 are typed into both texts, so a change of the chart's limits has to be
    // repeated here.
    if (k.LimitWykresu)
        PoSpacji(odp, Wybierz("UWAGA: osiagnieto LIMIT punktow (49) lub przemian (20) wykresu - czesc ukladu NIE "
                              "zostala narysowana. Usun stare punkty i przemiany (np. \"wyczysc wykres\") i powtorz "
                              "analize.",
                              "NOTE: the chart LIMIT of points (49) or processes (20) was reached - part of the system "
                              "was NOT drawn. Remove old points and processes (e.g. \"clear the chart\") and repeat "
                              "the analysis."));
    // The remaining two groups are independent of each other; their order decides only the order
    // of the text.
    NotyWentylatorow(k, odp);
    NotyRuryIGwc(k, odp);
}

// Notes that need the finished calculation: conflicts between the given inputs, the comparison of
// SHR values, and the recovery's figures. It has to run after the chain is solved, because
// NotyOdzysku reads section outlets.
void NotyNadmiaruIOdzysku(TKontekstAnalizy& k, QString& odp)
{
    // The set is over-determined only if nothing was left to follow from the gains. If the airflow
    // was sized by the engine, or the supply temperature or the heater came from the balance, that
    // quantity absorbs the gains and there is no conflict. A single such flag is enough to
    // suppress the note, so a new way of solving from the balance needs its own exclusion here.
    if (k.ZyskiPodane && !k.VNawiewDobierany && !k.StrumienNarzucony && !k.PriorytetSwiezego && Podana(k.TPomPodana)
        && !k.TNawiewuZBilansu && !k.Solver.NagrzewnicaZBilansu)
        PoSpacji(odp, Wybierz("UWAGA: podano JEDNOCZESNIE zyski ciepla, strumien powietrza i temperature "
                              "pomieszczenia - to zestaw NADMIAROWY (wzajemnie sprzeczny). Albo podaj zyski (wtedy "
                              "licze strumien nawiewu), albo strumien (wtedy licze WYNIKOWE t i RH pomieszczenia na "
                              "linii SHR z zyskow). Uzylem podanego strumienia i temperatury - sprawdz spojnosc.",
                              "NOTE: heat gains, airflow AND room temperature were ALL given - this set is "
                              "OVER-DETERMINED (mutually exclusive). Either give the gains (I compute the supply "
                              "airflow) OR the airflow (I compute the RESULTING room t and RH on the SHR line from the "
                              "gains). I used the given airflow and temperature - check consistency."));
    // Independent of the test above and based on QZyski itself. With moisture gains taken as zero,
    // the balance makes the room's moisture content equal to that of the supply, and the room RH
    // follows from this and the given temperature.
    if (k.RhPomSwobodna && Podana(k.QZyski))
        PoSpacji(odp,
                 Wybierz("UWAGA: podano zyski ciepla (q) razem ze strumieniem i temperatura pomieszczenia, ale bez "
                         "zyskow wilgoci. RH pomieszczenia policzylem z bilansu wilgoci (mw=0); zyskow ciepla NIE "
                         "uzylem, bo temperatura pomieszczenia jest zadana. Aby zyski ciepla wyznaczaly "
                         "temperature nawiewu - podaj je jako moc nagrzewnicy/chlodnicy, albo pomin strumien "
                         "(dobiore go z zyskow).",
                         "NOTE: heat gains (q) were given together with the airflow and the room temperature, but "
                         "without moisture gains. The room RH was computed from the moisture balance (mw=0); the "
                         "heat gains were NOT used, because the room temperature is fixed. To let the heat gains "
                         "set the supply temperature, give them as a heater/cooler capacity, or omit the airflow "
                         "(I will size it from the gains)."));
    // The comparison needs gains, a given SHR and an EpsPom distinguishable from zero. When any of
    // them is missing, SHRNawiewu is not called at all.
    if (k.ZyskiPodane && Podana(k.SHR) && std::abs(k.EpsPom) > 0.001) {
        const double s = SHRNawiewu(k);
        // With a given 0.80 and a computed 0.74 the gap is 0.06 and the note appears. A gap above
        // 0.03 also stays visible once both values are rounded to two decimals, so the note cannot
        // show two equal numbers.
        if (std::abs(s - k.SHR) > 0.03)
            PoSpacji(odp, Wybierz("UWAGA: podany SHR=", "NOTE: the given SHR=") + numtext::FixedStr(k.SHR, 2)
                              + Wybierz(" rozni sie od SHR=", " differs from SHR=") + numtext::FixedStr(s, 2)
                              + Wybierz(" wynikajacego z podanych zyskow ciepla i wilgoci. Przyjalem SHR z zyskow.",
                                        " implied by the given heat and moisture gains. I used the SHR from the "
                                        "gains."));
    }
    // Written after the input conflicts, so the user learns which inputs were used before reading
    // the figures they produced.
    NotyOdzysku(k, odp);
    if (k.StopnieF)
        PoSpacji(odp, Wybierz("(temperatury podane w stopniach F przeliczylem na C)",
                              "(temperatures given in deg F converted to C)"));
}

}  // namespace analysis
