// The rules that run after each solve, in their order: the ADP note and the
// condensing limit of a cooling coil here; the convergence guards, the imposed
// airflow, the supply temperature alignment and the sizing-loop rules in files
// of their own. A rule that changes the chain or the search asks for a new
// solve; every such rule is one-shot or counted.
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/notes.h"
#include "analysis/solver.h"
#include "analysis/solver_air.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace analysis {

namespace {

// Rules that look at a solved chain sit in a fixed table, handed out by RegulyPoRozwiazaniu; their
// result says whether to go on or to solve anew. NotaADP only reads the solution and adds a note.
// RegulaGranicyKondensacji may insert a sorption dehumidifier, alone or with a cooler or heater,
// move the room humidity target to it and ask for a new solve. IndeksySekcji supports such inserts
// by listing stored section positions that have to shift. The decisions are kept in k.Solver,
// which is how a later call knows that the insertion is done.
constexpr double kADPNadWoda = 2.5;  // [K] coil wall above the chilled-water supply

using powietrze::H;
using powietrze::P;
using powietrze::TzH;
using powietrze::XNas;

QString T(double v)
{
    return FormatujTemperatureSIIP(v);
}
QString D(double v)
{
    return FormatujRozniceTemperaturSIIP(v);
}
QString Q(const char* s)
{
    return Cudzyslow(QString::fromLatin1(s));
}
// The coldest surface the chilled water allows: supply water at 6 gives 8.5. Without a water
// temperature the result is kBrak, so callers test it with Podana first.
double ADPzWody(const TKontekstAnalizy& k)
{
    return Podana(k.TWodyZasilanie) ? k.TWodyZasilanie + kADPNadWoda : kBrak;
}

// The heat-loss repairs run from inside the acceptance rule, where a sized
// airflow with losses turns out not usable.
constexpr std::array<RegulaPoRozwiazaniu, 6> kReguly = {
    NotaADP,
    RegulaGranicyKondensacji,
    StrazeZbieznosci,
    RegulyNarzuconegoPrzeplywu,
    WyrownanieRoznicyNawiewu,
    AkceptacjaDoboru,
};

}  // namespace

// The span refers to a constant with static storage, so it stays valid after the call.
std::span<const RegulaPoRozwiazaniu> RegulyPoRozwiazaniu()
{
    return kReguly;
}

// The pointers lead into k itself: a caller shifts the positions in place, and they are valid only
// while k exists. A stored section position that is missing from this list would point at the
// wrong section after an insert.
std::vector<int*> IndeksySekcji(TKontekstAnalizy& k)
{
    return {&k.SekcjaCeluRH, &k.SekcjaTNawiewu, &k.Solver.SekcjaGranicy5g, &k.Solver.SekcjaNagrzewnicyZBilansu,
            &k.Solver.SekcjaOstatniejTemperatury};
}

// Lets the remaining rules run whatever it finds. The note needs a surface chosen for the humidity
// target and a target section inside the chain with a solved outlet.
WynikReguly NotaADP(TKontekstAnalizy& k)
{
    const int c = k.SekcjaCeluRH;
    if (!k.Solver.CelRHScianka || c < 1 || c > k.IleSekcji || !Podana(k.Sekcje[c].TWylotu))
        return WynikReguly::Dalej;
    const double tin = c > 1 ? k.Sekcje[c - 1].TWylotu : k.TZew;
    const double tsc = k.Sekcje[c][Par::TSc];
    // The bypass factor divides by this difference, so a surface that is not clearly colder than
    // the entering air ends the rule.
    if (!(tin - tsc > 0.05))
        return WynikReguly::Dalej;
    const double tout = k.Sekcje[c].TWylotu;
    // The share of the way to the surface temperature that the air did not cover: entering at 26
    // and leaving at 14 over a surface at 10 gives 4 / 16 = 0.25.
    const double bf = std::clamp((tout - tsc) / (tin - tsc), 0.0, 1.0);
    const double adpw = ADPzWody(k);
    // With water at 6 the limit is 8.5, so a surface at 11 counts as shallower and the note
    // explains why. The 0.05 keeps rounding from triggering it.
    const bool plytsza = Podana(adpw) && tsc > adpw + 0.05;
    QString tekst = Wybierz("ADP DOBRANE: scianka efektywna chlodnicy ", "ADP SELECTED: effective coil surface ") + T(tsc)
                    + Wybierz(" (wspolczynnik obejscia ", " (bypass factor ") + Wzor("0.00", bf)
                    + Wybierz(", wlot ", ", entering ") + T(tin) + Wybierz(", wylot ", ", leaving ") + T(tout) + ")";
    if (plytsza)
        tekst += Wybierz(" - PLYTSZA niz ", " - SHALLOWER than ") + T(adpw)
                 + Wybierz(" z wody lodowej: zawor dlawi przeplyw wody, chlodnica pracuje z mniejszym zwilzeniem, bo "
                           "glebsza scianka wykroplalaby ponad potrzebe i przesuszyla pomieszczenie. Woda wyznacza DOLNA "
                           "granice ADP, nie stala.",
                           " from the chilled water: the valve throttles the water flow and the coil runs partly wet, "
                           "because a deeper surface would condense more than needed and overdry the room. The water "
                           "sets the LOWER bound of the ADP, not a fixed value.");
    else
        tekst += ".";
    DodajUwage(k, tekst);
    return WynikReguly::Dalej;
}

// Acts when the coil holding the room humidity target has reached its condensing limit S.T5, or
// when that limit is too warm for the supply. It decides which second section is needed, makes
// room in the chain, fills the new sections, hands the target over and writes the matching note.
// The early returns leave the chain untouched.
WynikReguly RegulaGranicyKondensacji(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    const int c = k.SekcjaCeluRH;
    // Once the dehumidifier is in, the rule is done and its flags stay as the
    // insertion set them for the rest of the analysis.
    if (S.RatunekOsuszacza)
        return WynikReguly::Dalej;
    // The supply has to be at least DtNawiewuMin colder than the room; if even the limit outlet is
    // not, a dry cooler is needed. With a room at 8 and a minimum of 4, a limit of 4.1 is above
    // 4.05 and sets the flag. S.T5 at -90 or below counts as not set.
    S.OsuszaczZSucha = k.CelRHChlodnica && S.T5 > -90 && Podana(k.TPomPodana)
                       && S.T5 >= k.TPomPodana - k.DtNawiewuMin + 0.05;
    if (k.CelRHChlodnica)
        SladSolvera(k, true,
                    QStringLiteral("  5g/kg: tWall=%1 twZad=%2 dtMin=%3 rhroom=%4 cel=%5 tcc=%6 sucha=%7 ratunek=%8 nSek=%9")
                        .arg(LiczbaSladu(S.T5, 2), LiczbaSladu(k.TPomPodana, 2), LiczbaSladu(k.DtNawiewuMin, 1),
                             LiczbaSladu(100 * k.RhPomieszczenia, 1), LiczbaSladu(k.CelRH, 1),
                             LiczbaSladu(c >= 1 && c <= k.IleSekcji ? k.Sekcje[c][Par::TChl] : kBrak, 2))
                        .arg(S.OsuszaczZSucha ? 1 : 0)
                        .arg(S.RatunekOsuszacza ? 1 : 0)
                        .arg(k.IleSekcji));
    if (!k.CelRHChlodnica || S.RatunekOsuszacza || c < 1 || c > k.IleSekcji || !(S.T5 > -90) || !Podana(k.CelRH))
        return WynikReguly::Dalej;
    // The room humidity is a fraction and the target a percentage: 0.52 against 50 is compared as
    // 52 > 50.5. Both conditions are needed, since a coil still above its limit could dry further
    // by running colder.
    const bool naGranicy = 100 * k.RhPomieszczenia > k.CelRH + 0.5 && k.Sekcje[c][Par::TChl] <= S.T5 + 0.15;
    if (!S.OsuszaczZSucha && !naGranicy)
        return WynikReguly::Dalej;

    bool maOsuszacz = false;
    for (int i = 1; i <= k.IleSekcji; ++i)
        maOsuszacz = maOsuszacz || k.Sekcje[i].Rodzaj == kOsuszacz;
    // Cleared first, so that a result from an earlier call cannot steer the choice of the cooler
    // temperature below.
    S.SuchaZBilansu = false;
    double tNeed = kBrak;
    double xNeed = kBrak;
    const double mSup = ObliczStrumienMasyPowietrza(k);
    // With an imposed airflow the supply temperature follows from the gains, so a dry cooler may
    // be needed even though the first test did not ask for one. The check on mSup protects the
    // divisions.
    if (!S.OsuszaczZSucha && !k.VNawiewDobierany && k.ZyskiPodane && Podana(k.TPomPodana) && Podana(k.QZyski)
        && mSup > 1) {
        const double xCel = wilgoc_x(k.CelRH / 100, cisnienie_nasycenia(k.TPomPodana), P());
        // Room humidity at the target, less what the gains add per kg of supply: gains of 3 at
        // mSup = 6000 lower it by 0.5 g/kg. The floor stops large gains from asking for a negative
        // humidity.
        xNeed = NieMniejNiz(Podana(k.MwZyski) ? xCel - k.MwZyski / mSup : xCel, 0);
        // The same balance for heat: gains of 10 at mSup = 3600 put the supply enthalpy 10 below
        // that of the room, and the temperature follows from it and xNeed.
        tNeed = TzH(H(k.TPomPodana, xCel) - k.QZyski * 3600 / mSup, xNeed);
        const TSekcjaAnalizy& ch = k.Sekcje[c];
        double tStart = S.T5;
        double xStart = XNas(S.T5);
        // The solved coil outlet is the preferred start; the saturated state at the limit serves
        // when the outlet holds no plausible values.
        if (ch.TWylotu > -50 && ch.XWylotu > 0) {
            tStart = ch.TWylotu;
            xStart = ch.XWylotu;
        }
        // A desiccant warms the air by about 2.9 K for every g/kg it removes.
        const double tDH = tStart + 2.9 * 1000 * std::max(xStart - xNeed, 0.0);
        // Starting at 4 with 5 g/kg and needing 3 g/kg, the dried air arrives at 4 + 2.9 * 2 =
        // 9.8. If the room needs 9, that is more than 0.3 too warm and a dry cooler follows.
        if (tDH > tNeed + 0.3) {
            S.OsuszaczZSucha = true;
            S.SuchaZBilansu = true;
        }
    }
    // The opposite case, a limit outlet too cold for the room: 22 less at most 10 gives 12, far
    // above a limit of 4, so the air must be reheated. The two cases exclude each other, so n is 1
    // or 2.
    S.OsuszaczZPodgrzewem =
        !S.OsuszaczZSucha && Podana(k.TPomPodana) && k.TPomPodana - k.DtNawiewuMax > S.T5 + 1;
    int n = 1 + (S.OsuszaczZSucha ? 1 : 0) + (S.OsuszaczZPodgrzewem ? 1 : 0);
    // The flags worked out above stay set even when the insertion is refused, because a
    // dehumidifier is already present or the chain would exceed kMaksSekcji.
    if (maOsuszacz || k.IleSekcji + n > kMaksSekcji)
        return WynikReguly::Dalej;

    SladSolvera(k, true,
                QStringLiteral("  5g/kg: DODAJE DH za sekcja %1 (sucha=%2, HC=%3), nSek %4 -> %5")
                    .arg(c)
                    .arg(S.OsuszaczZSucha ? 1 : 0)
                    .arg(S.OsuszaczZPodgrzewem ? 1 : 0)
                    .arg(k.IleSekcji)
                    .arg(k.IleSekcji + n));
    // Makes the insertion happen once: with this set, later calls return near the top.
    S.RatunekOsuszacza = true;
    const double xPrzed = c > 1 ? k.Sekcje[c - 1].XWylotu : k.XZew;
    // Air entering below 6.5 g/kg leaves a condensing coil next to nothing to remove. The coil is
    // dropped only when a dry cooler is coming, which then takes over the cooling.
    S.ChlodnicaPominieta = S.OsuszaczZSucha && xPrzed > 0 && xPrzed < 0.0065;
    // A dropped coil gives its slot to the dehumidifier, so one slot fewer is needed. With c = 3
    // and n = 2 the new sections go to 3 and 4 and the rest moves by 1; with the coil kept they go
    // to 4 and 5 and the rest moves by 2.
    const int p = S.ChlodnicaPominieta ? c : c + 1;
    const int przesun = S.ChlodnicaPominieta ? n - 1 : n;
    // Runs from the end, because going upwards would overwrite sections before they are copied.
    // The section count must still be the old one here.
    for (int i = k.IleSekcji; i > c; --i)
        k.Sekcje[i + przesun] = k.Sekcje[i];
    // Positions behind the coil follow their sections. SekcjaCeluRH equals c, so it is not shifted
    // here and gets its new value at the end.
    for (int* indeks : IndeksySekcji(k))
        if (*indeks > c)
            *indeks += przesun;
    k.IleSekcji += przesun;
    // These slots still hold the sections that were moved or dropped; resetting them keeps old
    // parameters out of the new ones.
    for (int i = p; i < p + n; ++i)
        k.Sekcje[i] = TSekcjaAnalizy();

    // Later inserts number on from these (their labels below stay as they are).
    for (int i = p; i < p + n; ++i)
        ++k.LicznikRodzaju[static_cast<std::size_t>(i == p ? kOsuszacz : S.OsuszaczZSucha ? kChlodnica : kNagrzewnica)];
    TSekcjaAnalizy& dh = k.Sekcje[p];
    dh.Rodzaj = kOsuszacz;
    dh[Par::RhPom] = k.CelRH;
    dh.Etykieta = QStringLiteral("DH");
    dh.KodPrzemiany = QStringLiteral("OSUSZ_SORP");
    UstawObecnoscRodzaju(kOsuszacz, false, k);

    if (S.OsuszaczZSucha) {
        TSekcjaAnalizy& cc = k.Sekcje[p + 1];
        cc.Rodzaj = kChlodnica;
        // From the balance the cooler aims at tNeed, but at least 0.3 above the limit; otherwise
        // it aims at the room less DtNawiewuMin. Both are then raised where necessary to stay
        // above the dew point, by 0.5 or 1 K, so that the cooler works dry.
        double tchl = S.SuchaZBilansu ? std::max(S.T5 + 0.3, tNeed) : k.TPomPodana - k.DtNawiewuMin;
        if (!S.SuchaZBilansu) {
            const double xCel = wilgoc_x(k.CelRH / 100, cisnienie_nasycenia(k.TPomPodana), P());
            if (xCel > 0 && tchl < punkt_rosy(xCel, P()) + 1)
                tchl = punkt_rosy(xCel, P()) + 1;
        } else if (xNeed > 0 && tchl < punkt_rosy(xNeed, P()) + 0.5) {
            tchl = punkt_rosy(xNeed, P()) + 0.5;
        }
        cc[Par::TChl] = tchl;
        QString etykieta;
        // Takes the first number from 2 upwards whose label is not found on another of the
        // compared sections; the new section itself is left out of the comparison.
        for (int nr = 2; nr <= 20; ++nr) {
            etykieta = QStringLiteral("CC%1").arg(nr);
            bool zajeta = false;
            for (int i = 1; i <= std::min(8, k.IleSekcji); ++i)
                zajeta = zajeta || (i != p + 1 && k.Sekcje[i].Etykieta.trimmed() == etykieta);
            if (!zajeta)
                break;
        }
        cc.Etykieta = etykieta;
        cc.KodPrzemiany = QStringLiteral("CHLODZENIE");
        k.MaChlodnice = true;
        if (Podana(ADPzWody(k)))
            cc[Par::TSc] = ADPzWody(k);
    } else if (S.OsuszaczZPodgrzewem) {
        TSekcjaAnalizy& hc = k.Sekcje[p + 1];
        hc.Rodzaj = kNagrzewnica;
        // The coldest supply the room allows, for example 22 - 10 = 12.
        hc[Par::T] = k.TPomPodana - k.DtNawiewuMax;
        // The new heater is counted too, since its kind is already set: a lone heater is labelled
        // HC, the second one HC2.
        int grzejnice = 0;
        for (int i = 1; i <= k.IleSekcji; ++i)
            grzejnice += k.Sekcje[i].Rodzaj == kNagrzewnica ? 1 : 0;
        hc.Etykieta = grzejnice <= 1 ? QStringLiteral("HC") : QStringLiteral("HC%1").arg(grzejnice);
        hc.KodPrzemiany = QStringLiteral("GRZANIE");
        k.MaNagrzewnice = true;
    }

    // A dropped coil leaves no section at the limit, hence 0. A kept coil is fixed at S.T5 and
    // loses its own humidity target; otherwise two sections would hold the same room target.
    if (S.ChlodnicaPominieta) {
        S.SekcjaGranicy5g = 0;
    } else {
        k.Sekcje[c][Par::TChl] = S.T5;
        k.Sekcje[c][Par::RhPom] = kBrak;
        S.SekcjaGranicy5g = c;
    }
    // These three change together: the humidity target now belongs to the dehumidifier at p and no
    // longer to a coil.
    k.CelRHChlodnica = false;
    k.CelRHWilgotnosc = true;
    k.SekcjaCeluRH = p;

    const bool druga = n > 1;
    const QString L = druga ? k.Sekcje[p + 1].Etykieta : QString();
    // The notes quote the temperature the second section was given, which is stored as TChl for a
    // cooler and as T for a heater.
    const double tL = !druga ? kBrak
                      : (k.Sekcje[p + 1].Rodzaj == kChlodnica ? k.Sekcje[p + 1][Par::TChl] : k.Sekcje[p + 1][Par::T]);
    // The dropped coil is tested first, because OsuszaczZSucha is set in that case too and its
    // note describes a coil kept at the limit. The last branch is for a dehumidifier inserted
    // alone.
    if (S.ChlodnicaPominieta) {
        DodajUwage(k, Wybierz("ZALOZENIE: powietrze przed chlodnica ma juz ", "ASSUMPTION: the air before the coil already has ")
                          + Wzor("0.0", 1000 * xPrzed)
                          + Wybierz(" g/kg, czyli lezy w pasie 5-6,5 g/kg, gdzie osuszanie kondensacyjne sie konczy - "
                                    "chlodnica wstepna chlodzilaby na sucho i nie ma uzasadnienia, wiec ja POMINALEM. "
                                    "Osuszanie od razu SORPCYJNE: osuszacz ",
                                    " g/kg, i.e. it lies in the 5-6.5 g/kg band where condensing dehumidification ends - "
                                    "a precooler would only cool dry and has no justification, so I SKIPPED it. Drying is "
                                    "sorptive right away: the dehumidifier ")
                          + Q("DH")
                          + Wybierz(" (cel RH pomieszczenia) w jej miejscu, a temperature nawiewu dowozi sucha chlodnica ",
                                    " (room RH target) takes its place and the dry coil ")
                          + Cudzyslow(L) + Wybierz(" do ", " delivers the supply temperature ") + T(tL)
                          + Wybierz(". Chcesz inaczej? Napisz ", ". Want it different? Write ") + Q("chlodnica t=<C>")
                          + Wybierz(" przed osuszaczem.", " before the dehumidifier."));
    } else if (S.ScianaGranica) {
        const TSekcjaAnalizy& ch = k.Sekcje[c];
        const QString e = druga ? Wybierz(" oraz sekcje ", " plus section ") + Cudzyslow(L) + Wybierz(" do ", " to ") + T(tL)
                                : QString();
        DodajUwage(k, Wybierz("ZALOZENIE: chlodnica na linii do ADP ", "ASSUMPTION: on the line to its ADP ")
                          + T(ch[Par::TSc])
                          + Wybierz(" nie zejdzie ponizej ", " the coil cannot get below ")
                          + Wzor("0.0", 1000 * XNas(ch[Par::TSc])) + Wybierz(" g/kg (wylot ", " g/kg (outlet ") + T(S.T5)
                          + Wybierz("), a zadana RH pomieszczenia wymaga suchszego nawiewu. Dolozylem za chlodnica osuszacz "
                                    "sorpcyjny ",
                                    "), and the requested room RH needs drier supply air. I added a desiccant dehumidifier ")
                          + Q("DH") + Wybierz(" z celem RH", " with the RH target after the coil") + e
                          + Wybierz(". Chcesz inaczej? Zimniejszy czynnik (glikol, nizsze tsc= / woda=) albo ",
                                    ". Want it different? Colder coolant (glycol, lower tsc= / woda=) or ")
                          + Q("osuszacz x=<g/kg>") + ".");
    } else if (S.OsuszaczZPodgrzewem) {
        DodajUwage(k, Wybierz("ZALOZENIE: chlodnica kondensacyjna osusza najnizej do 5 g/kg (wylot ",
                              "ASSUMPTION: a condensing coil dries the air no further than 5 g/kg (outlet ")
                          + T(S.T5)
                          + Wybierz(") - to za malo dla zadanej RH pomieszczenia. Ponizej 5 g/kg osusza sie SORPCYJNIE, "
                                    "wiec zbudowalem uklad: chlodnica na granicy -> osuszacz sorpcyjny ",
                                    ") - not enough for the requested room RH. Below 5 g/kg drying is SORPTIVE, so I built: "
                                    "coil at the limit -> desiccant dehumidifier ")
                          + Q("DH") + Wybierz(" (cel RH pomieszczenia) -> nagrzewnica ", " (room RH target) -> heater ")
                          + Cudzyslow(L) + Wybierz(" do ", " to ") + T(tL)
                          + Wybierz(" (pomieszczenie minus sufit dt ", " (room minus the dt ceiling ") + D(k.DtNawiewuMax)
                          + Wybierz(", bez niej nawiew bylby za zimny). Chcesz inaczej? Napisz np. ",
                                    "; without it the supply would be too cold). Want it different? Write e.g. ")
                          + Cudzyslow(Wybierz("osuszacz x=<g/kg> nagrzewnica t=<t nawiewu>",
                                              "osuszacz x=<g/kg> nagrzewnica t=<supply t>"))
                          + ".");
    } else if (S.OsuszaczZSucha) {
        // Has to name the same source of the cooler temperature that was used when tchl was chosen
        // above.
        const QString b = S.SuchaZBilansu
                              ? Wybierz(" (z bilansu ciepla przy narzuconym strumieniu)",
                                        " (from the energy balance at the imposed airflow)")
                              : Wybierz(" (pomieszczenie minus podloga dt ", " (room minus the dt floor ")
                                    + D(k.DtNawiewuMin) + Wybierz(", nad punktem rosy)", ", above the dew point)");
        DodajUwage(k, Wybierz("ZALOZENIE: chlodnica kondensacyjna osusza najnizej do 5 g/kg (wylot ",
                              "ASSUMPTION: a condensing coil dries the air no further than 5 g/kg (outlet ")
                          + T(S.T5)
                          + Wybierz("), a to za malo i za cieplo dla pomieszczenia ", ") - too little and too warm for a ")
                          + T(k.TPomPodana)
                          + Wybierz(". Ponizej 5 g/kg osusza sie SORPCYJNIE, wiec zbudowalem uklad: chlodnica na granicy "
                                    "-> osuszacz sorpcyjny ",
                                    " room. Below 5 g/kg drying is SORPTIVE, so I built: coil at the limit -> desiccant "
                                    "dehumidifier ")
                          + Q("DH") + Wybierz(" (cel RH pomieszczenia) -> SUCHA chlodnica ", " (room RH target) -> DRY cooler ")
                          + Cudzyslow(L) + Wybierz(" do ", " to ") + T(tL) + b
                          + Wybierz(". Chcesz inaczej? Napisz np. ", ". Want it different? Write e.g. ")
                          + Cudzyslow(Wybierz("osuszacz x=<g/kg> chlodnica t=<t nawiewu>",
                                              "osuszacz x=<g/kg> chlodnica t=<supply t>"))
                          + ".");
    } else {
        DodajUwage(k, Wybierz("ZALOZENIE: chlodnica kondensacyjna osusza najnizej do 5 g/kg (wylot ",
                              "ASSUMPTION: a condensing coil dries the air no further than 5 g/kg (outlet ")
                          + T(S.T5)
                          + Wybierz(") - to za malo dla zadanej RH pomieszczenia. Ponizej 5 g/kg osusza sie SORPCYJNIE, "
                                    "wiec dodalem za chlodnica osuszacz sorpcyjny ",
                                    ") - not enough for the requested room RH. Below 5 g/kg drying is SORPTIVE, so I added a "
                                    "desiccant dehumidifier ")
                          + Q("DH")
                          + Wybierz(" i jemu przypisalem cel RH; chlodnice zatrzymalem na granicy. Jesli nawiew wyjdzie za "
                                    "cieply (cieplo adsorpcji), doloz sucha chlodnice za osuszaczem, np. ",
                                    " after the coil and gave it the RH target; the coil stays at the limit. If the supply "
                                    "comes out too warm (adsorption heat), add a dry cooler after the dehumidifier, e.g. ")
                          + Q("osuszacz rhpom=.. chlodnica t=..") + ".");
    }
    // The solved outlets no longer match the changed chain, so it has to be solved again.
    return WynikReguly::OdNowa;
}

}  // namespace analysis
