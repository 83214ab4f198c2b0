// Convergence guards after each solve: a search that had nothing to search for,
// a room balance that did not settle, a sized airflow that did not settle; and
// the hand-overs of the room RH target when the section holding it cannot reach
// it (dehumidifier to a coil, target given up, humidifier to the mixing degree),
// plus the frost guard of a condensing coil wall. Each hand-over runs once.
#include "analysis/solver.h"
#include "analysis/solver_rule_parts.h"
#include "assistant/session/session.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

using regula::Q;

constexpr double kRuchPomieszczenia = 0.5;  // [K] room temperature drift that means no convergence

// The opening both contradiction notes share: the section's target and the
// room humidity stated beside it.
QString GlowaSprzecznosci(const TKontekstAnalizy& k)
{
    const QString v = Q(QStringLiteral("rhpom=") + numtext::FloatToStrFixed(k.CelRH, 15, 0) + QStringLiteral("%"));
    return Wybierz("UWAGA - DANE SPRZECZNE: sekcja z celem ", "WARNING - CONTRADICTORY DATA: a section carries the target ")
           + v
           + Wybierz(" ma DOBRAC nastawe tak, aby pomieszczenie osiagnelo te wilgotnosc, ale wilgotnosc pomieszczenia "
                     "zostala JEDNOCZESNIE podana wprost (",
                     ", meaning the program should SIZE it so the room reaches that humidity - but the room humidity "
                     "was ALSO given directly (")
           + Q("pomieszczenie rh=");
}

void NotaSprzecznosci(TKontekstAnalizy& k)
{
    const QString pom = Q("pomieszczenie rh=");
    DodajUwage(
        k, GlowaSprzecznosci(k)
               + Wybierz("). Dobor nie mial wtedy czego szukac - warunek konca byl spelniony od pierwszego obiegu, a "
                         "nastawa sekcji zostala PRZYPADKOWA (srodek przedzialu szukania), NIE wyliczona. Podaj albo cel "
                         "rhpom= BEZ ",
                         "). The solver then had nothing to search for: its stop condition was met on the very first "
                         "pass and the section setting is ARBITRARY (the middle of the search range), NOT computed. Give "
                         "either rhpom= WITHOUT ")
               + pom
               + Wybierz(" (wilgotnosc pomieszczenia bedzie wynikiem), albo nastawe sekcji wprost (nawilzacz x=/mw=, "
                         "chlodnica t=) - wtedy rhpom= jest zbedne.",
                         " (the room humidity becomes a RESULT), or the section setting directly (nawilzacz x=/mw=, "
                         "chlodnica t=) - then rhpom= is unnecessary."));
    assistant::ZapiszLogAsystenta(QStringLiteral("ANALIZA"),
                                  QStringLiteral("solver rhpom= zbiegl w 1. obiegu - nastawa sekcji NIE zostala dobrana"));
}

void NotaBilansuPomieszczenia(TKontekstAnalizy& k)
{
    DodajUwage(k, Wybierz("STRAZNIK ZBIEZNOSCI: stan pomieszczenia liczony z bilansu NIE ZBIEGL - najpewniej zadna sekcja "
                          "nie odbiera zyskow/strat (np. chlodnica bez okreslonego wylotu), a recyrkulacja i odzysk "
                          "zapetlaja bilans. Wynik na wykresie jest NIEFIZYCZNY - okresl wylot sekcji chlodzacej/grzejacej "
                          "(np. ",
                          "CONVERGENCE GUARD: the room state computed from the balance did NOT CONVERGE - most likely no "
                          "section removes the gains/losses (e.g. a coil with no outlet set) and recirculation plus "
                          "recovery loop the balance. The plotted result is UNPHYSICAL - set the cooling/heating outlet "
                          "(e.g. ")
                      + Q("chlodnica tsc=7 t=8")
                      + Wybierz(") albo podaj stan pomieszczenia (pomieszczenie t=.. rh=..).",
                                ") or give the room state (pomieszczenie t=.. rh=..)."));
}

// Rule 4: a dehumidifier holding the RH leaves the room too dry even idle,
// because a coil after it condenses more than needed: that coil takes the target.
bool OsuszaczDoChlodnicy(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    const int c = k.SekcjaCeluRH;
    if (S.OsuszaczZbedny || !k.CelRHWilgotnosc || !regula::WLancuchu(k, c) || k.Sekcje[c].Rodzaj != kOsuszacz
        || !(100 * k.RhPomieszczenia < k.CelRH - 0.5))
        return false;
    int cc = 0;
    for (int i = k.IleSekcji; i > c && cc == 0; --i)
        if (k.Sekcje[i].Rodzaj == kChlodnica && Podana(k.Sekcje[i][Par::TSc]))
            cc = i;
    if (cc == 0)
        return false;
    S.OsuszaczZbedny = true;
    k.Sekcje[c][Par::RhPom] = kBrak;
    k.Sekcje[c][Par::X] = 999;  // dries nothing
    k.Sekcje[cc][Par::RhPom] = k.CelRH;
    k.Sekcje[cc][Par::TChl] = kBrak;
    k.CelRHWilgotnosc = false;
    k.CelRHChlodnica = true;
    k.SekcjaCeluRH = cc;
    DodajUwage(k, Wybierz("OSUSZACZ okazal sie ZBEDNY przy tych warunkach: nawet bez osuszania pomieszczenie bylo ZA SUCHE, "
                          "bo chlodnica za osuszaczem wykrapla ponad potrzebe. Wilgotnosc pomieszczenia reguluje wiec "
                          "TEMPERATURA tej chlodnicy - dobralem ja iteracyjnie pod zadana RH; osuszacz zostal w ukladzie "
                          "jako bezczynny (mozna go usunac).",
                          "The DEHUMIDIFIER turned out UNNECESSARY at these conditions: even with no drying the room was "
                          "TOO DRY, because the coil after it condenses more than needed. The room humidity is therefore "
                          "controlled by that coil TEMPERATURE - I iterated it for the requested RH; the dehumidifier stays "
                          "in the layout as idle (you may remove it)."));
    return true;
}

// The same over-determination when the room humidity follows the supply: the
// search cannot settle on the stated figure, rule 5 drops the target, and the
// user must learn that the stated room RH is not what the system delivers.
void NotaPorzuconegoCelu(TKontekstAnalizy& k)
{
    const QString rh = numtext::FloatToStrFixed(100 * k.RhPomieszczenia, 15, 0);
    DodajUwage(k, GlowaSprzecznosci(k)
                      + Wybierz("). Przy zadanym strumieniu wilgotnosc pomieszczenia wynika z nawiewu, a szukanie nastawy "
                                "sekcji nie doszlo do celu (pomieszczenie " + rh + "% RH) - cel porzucilem, sekcja zostala "
                                "na ostatniej nastawie szukania, a wilgotnosc pomieszczenia jest WYNIKIEM bilansu wilgoci, "
                                "NIE podana wartoscia. Podaj albo cel rhpom= BEZ ",
                                "). At the given airflow the room humidity follows from the supply, and the search for the "
                                "section setting did not reach the target (room " + rh + "% RH) - the target was dropped, "
                                "the section keeps its last search setting and the room humidity is the RESULT of the "
                                "moisture balance, NOT the given figure. Give either rhpom= WITHOUT ")
                      + Q("pomieszczenie rh=")
                      + Wybierz(" (wilgotnosc pomieszczenia bedzie wynikiem), albo nastawe sekcji wprost (nawilzacz x=/mw=, "
                                "chlodnica t=).",
                                " (the room humidity becomes a RESULT), or the section setting directly (nawilzacz x=/mw=, "
                                "chlodnica t=)."));
}

// Rule 5: at a given airflow with recirculation or moisture recovery and no
// gains, a target the section misses by more than a point is given up; with
// the room humidity stated as well, the user is told the data contradict.
bool CelPorzucony(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    const int c = k.SekcjaCeluRH;
    if (S.CelRHPorzucony || k.VNawiewDobierany || k.ZyskiPodane || !(k.MaMieszanie || k.OdzyskWilgociObecny)
        || !(k.CelRHChlodnica || k.CelRHWilgotnosc) || !Podana(k.CelRH) || !regula::WLancuchu(k, c)
        || !(std::abs(100 * k.RhPomieszczenia - k.CelRH) > 1))
        return false;
    S.CelRHPorzucony = true;
    if (Podana(k.RhPomPodana))
        NotaPorzuconegoCelu(k);
    k.Sekcje[c][Par::RhPom] = kBrak;
    k.CelRHChlodnica = false;
    k.CelRHWilgotnosc = false;
    k.RhPomSwobodna = true;
    return true;
}

// Rule 6: a humidifier that leaves the room too humid even switched off hands
// the target to the recirculated share of the mixing box.
bool NawilzaczDoMieszania(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    const int c = k.SekcjaCeluRH;
    if (S.NawilzaczBezczynny || !k.CelRHWilgotnosc || !k.MaMieszanie || !regula::WLancuchu(k, c)
        || k.Sekcje[c].Rodzaj != kNawilzacz || !(100 * k.RhPomieszczenia > k.CelRH + 0.5))
        return false;
    S.NawilzaczBezczynny = true;
    TSekcjaAnalizy& hu = k.Sekcje[c];
    hu[Par::RhPom] = kBrak;
    hu[Par::X] = 0.01;  // adds nothing
    hu.Para = false;
    k.CelRHWilgotnosc = false;
    k.CelRHMieszanie = true;
    DodajUwage(k, Wybierz("NAWILZACZ nie mogl OBNIZYC wilgotnosci: nawet wylaczony zostawial pomieszczenie ponad zadana RH. "
                          "Jedyna galka jest wtedy udzial powietrza swiezego - cel RH przejal wiec STOPIEN ZMIESZANIA "
                          "(dobralem go iteracyjnie), a zadane swieze= pozostaje MINIMUM higienicznym. Nawilzacz zostal w "
                          "ukladzie jako bezczynny (mozna go usunac).",
                          "The HUMIDIFIER could not LOWER the humidity: even switched off it left the room above the target "
                          "RH. The only knob left is the fresh-air fraction - the RH goal was taken over by the MIXING "
                          "DEGREE (iterated), and the given swieze= remains the hygienic MINIMUM. The humidifier stays in "
                          "the layout as idle (you may remove it)."));
    return true;
}

// Rule 7: a coil wall below 0 C that condenses would frost: raised to 0 C.
bool StrazSzronu(TKontekstAnalizy& k)
{
    if (k.Solver.ScianaPodniesionaDoZera)
        return false;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj == kChlodnica && s[Par::TSc] < 0 && s.XWylotu < regula::XNaWlocie(k, i) - 5e-5) {
            s[Par::TSc] = 0;
            k.Solver.ScianaPodniesionaDoZera = true;
        }
    }
    return k.Solver.ScianaPodniesionaDoZera;
}

}  // namespace

WynikReguly StrazeZbieznosci(TKontekstAnalizy& k)
{
    if (k.CelOsiagnietyOdRazu)
        NotaSprzecznosci(k);
    if (k.TPomZZyskow && std::abs(k.TPom - k.Solver.TPomNaStarcieObiegu) > kRuchPomieszczenia)
        NotaBilansuPomieszczenia(k);
    if (k.VNawiewDobierany && !k.StrumienZbiegl)
        assistant::ZapiszLogAsystenta(QStringLiteral("ANALIZA"),
                                      QStringLiteral("petla strumienia NIE zbiegla w 12 obiegach - Vn=")
                                          + numtext::FloatToStrFixed(k.VNawiew, 15, 2));
    if (OsuszaczDoChlodnicy(k) || CelPorzucony(k) || NawilzaczDoMieszania(k) || StrazSzronu(k))
        return WynikReguly::OdNowa;
    return WynikReguly::Dalej;
}

}  // namespace analysis
