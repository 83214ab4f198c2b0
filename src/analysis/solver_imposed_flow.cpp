// The airflow rules after each solve: a sized airflow below the minimum the
// command asks for (vmin=, else swieze=) or far above it is replaced by it, and
// one above what the fresh-air minimum allows with the largest recirculation is
// lowered; the last coil or heater is then re-targeted to the supply state that
// holds the room at that airflow (a reheater added when the coil must dry
// deeper). At a given airflow a free heater is sized from the energy balance and
// corrected; a zero load with a sized airflow ends the run with a question.
#include "analysis/chain.h"
#include "analysis/checks.h"
#include "analysis/solver.h"
#include "analysis/solver_air.h"
#include "analysis/solver_rule_parts.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

using powietrze::H;
using powietrze::P;
using powietrze::TzH;
using regula::Q;
using regula::T;

constexpr int kMaksPowtorzen = 6;
constexpr double kEntalpiaPary = 2676.0;  // saturated steam at 100 C [kJ/kg]

// The supply state that holds the room at the current airflow.
struct TCelNawiewu {
    double m = 1;      // supply dry-air mass flow [kg/h], at least 1
    double xNeed = 0;  // [kg/kg]
    double hNeed = 0;  // [kJ/kg]
    double tNeed = 0;  // [C]
};

// The room RH the supply is sized to hold: the stated one when the command
// gives it. The working value is what the last solve reached; after a sized
// solve that missed the target it would size the supply for the missed room.
double RhDoUtrzymania(const TKontekstAnalizy& k)
{
    return Podana(k.RhPomPodana) ? k.RhPomPodana / 100 : k.RhPomieszczenia;
}

TCelNawiewu CelNawiewu(const TKontekstAnalizy& k)
{
    TCelNawiewu c;
    c.m = NieMniejNiz(ObliczStrumienMasyPowietrza(k), 1);
    const double xPom = wilgoc_x(RhDoUtrzymania(k), cisnienie_nasycenia(k.TPom), P());
    const double mw = Podana(k.MwZyski) ? k.MwZyski : 0;
    c.xNeed = NieMniejNiz(xPom - mw / c.m, 2e-4);
    c.hNeed = H(k.TPom, xPom) - k.QZyski * 3600 / c.m;
    c.tNeed = TzH(c.hNeed, c.xNeed);
    return c;
}

// The last temperature section: the last coil or heater (0 when none).
int OstatniaTemperatury(const TKontekstAnalizy& k)
{
    for (int i = k.IleSekcji; i >= 1; --i)
        if (k.Sekcje[i].Rodzaj == kChlodnica || k.Sekcje[i].Rodzaj == kNagrzewnica)
            return i;
    return 0;
}

// The outlet temperature L must deliver so that the humidifier after it (if
// any) reaches the needed supply state.
double TDlaSekcji(const TKontekstAnalizy& k, int L, const TCelNawiewu& c)
{
    const int u = regula::PierwszaRodzajuPo(k, kNawilzacz, L);
    if (u == 0)
        return TzH(c.hNeed, c.xNeed);
    const bool para = k.Sekcje[u].Para;
    return ObliczTPrzedNawilzaczem(!para, para, k.Sekcje[L].XWylotu, c.xNeed, c.hNeed);
}

double& CelSekcji(TSekcjaAnalizy& s)
{
    return s[s.Rodzaj == kNagrzewnica ? Par::T : Par::TChl];
}

void PrzestawSekcje(TKontekstAnalizy& k, int L, double tL, const TCelNawiewu& c)
{
    k.Solver.SekcjaOstatniejTemperatury = L;
    if (L > 0) {
        TSekcjaAnalizy& s = k.Sekcje[L];
        CelSekcji(s) = tL;
        if (s.Rodzaj == kChlodnica)
            s[Par::RhPom] = kBrak;
    }
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj == kNawilzacz) {
            s[Par::X] = 1000 * c.xNeed;
            s[Par::Rh] = kBrak;
            s[Par::RhPom] = kBrak;
        }
    }
}

// The coil mode stays only while its coil exists and is not the re-targeted section.
void ZostawCelChlodnicy(TKontekstAnalizy& k, int L)
{
    const int c = k.SekcjaCeluRH;
    k.CelRHWilgotnosc = false;
    k.CelRHChlodnica =
        k.CelRHChlodnica && regula::WLancuchu(k, c) && k.Sekcje[c].Rodzaj == kChlodnica && c != L;
}

void UstawWywiew(TKontekstAnalizy& k)
{
    if (k.PWywiew > 0)
        k.VWywiew = k.PWywiew * k.VNawiew / 100;
    else if (!k.WywiewPodany)
        k.VWywiew = k.VNawiew;
}

// Rule 2's reheater after the RH coil at the end of the chain; its label counts
// the heaters in the chain. Returns its position, 0 when none was added.
int DodajPodgrzew(TKontekstAnalizy& k, int L, const TCelNawiewu& c)
{
    if (!k.CelRHChlodnica || k.SekcjaCeluRH != L || L != k.IleSekcji || k.IleSekcji >= kMaksSekcji
        || !Podana(k.RhPomPodana) || !(wilgoc_x(0.95, cisnienie_nasycenia(c.tNeed), P()) > c.xNeed + 2e-4))
        return 0;
    if (!WstawSekcjeZEtykieta(k.IleSekcji + 1, kNagrzewnica, k))
        return 0;
    const int h = k.IleSekcji;
    int grzejnice = 0;
    for (int i = 1; i <= k.IleSekcji; ++i)
        grzejnice += k.Sekcje[i].Rodzaj == kNagrzewnica ? 1 : 0;
    k.Sekcje[h].Etykieta = EtykietaRodzaju(kNagrzewnica, grzejnice);
    const QString et = k.Sekcje[h].Etykieta;
    DodajUwage(k, Wybierz("Aby przy narzuconym strumieniu utrzymac ROWNOCZESNIE temperature i RH pomieszczenia, chlodnica "
                          "musi chlodzic GLEBIEJ (osuszac), a temperature nawiewu koryguje podgrzew. DODALEM nagrzewnice "
                          "wtorna ",
                          "To hold BOTH the room temperature and RH at the imposed airflow the coil must cool DEEPER "
                          "(dehumidify) while a reheat corrects the supply temperature. I ADDED the reheat coil ")
                      + Q(et)
                      + Wybierz(" za chlodnica i dobralem ja z bilansu (parametry polecono dobrac samodzielnie).",
                                " after the cooling coil and sized it from the balance (sizing was left to me)."));
    return h;
}

// Rules 1 and 2: the minimum airflow (vmin=, else the fresh-air minimum).
bool MinimalnyStrumien(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    if (k.StrumienNarzucony || !k.VNawiewDobierany || !k.ZyskiPodane)
        return false;
    if (!(k.VMin > 0) && k.VSwieze > 0 && k.VNawiew < k.VSwieze - 0.5) {
        S.StrumienZeSwiezego = true;
        k.VMin = k.VSwieze;
    }
    if (!(k.VMin > 0) || !(k.VNawiew < k.VMin - 0.5 || k.VNawiew > 3 * k.VMin))
        return false;
    k.StrumienNarzucony = true;
    S.VNawiewZZyskow = k.VNawiew;
    k.VNawiew = k.VMin;
    UstawWywiew(k);
    k.VNawiewDobierany = false;
    // The next solve starts from the room the supply is sized for: its air is
    // what the mixing box recirculates.
    k.RhPomieszczenia = RhDoUtrzymania(k);
    const TCelNawiewu c = CelNawiewu(k);
    int L = OstatniaTemperatury(k);
    if (const int h = DodajPodgrzew(k, L, c); h > 0)
        L = h;
    PrzestawSekcje(k, L, L > 0 ? TDlaSekcji(k, L, c) : kBrak, c);
    ZostawCelChlodnicy(k, L);
    return true;
}

// Rule 3: the imposed airflow's target follows the last solve, at most six times.
bool PonownyCel(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    if (!k.StrumienNarzucony || S.PowtorzeniaNarzuconego >= kMaksPowtorzen || !k.ZyskiPodane
        || !Podana(k.TPomPodana) || !(k.VNawiew > 1) || !Podana(k.QZyski) || !Podana(k.MwZyski))
        return false;
    const TCelNawiewu c = CelNawiewu(k);
    const int L = OstatniaTemperatury(k);
    if (L == 0)
        return false;
    const double tL = TDlaSekcji(k, L, c);
    const double teraz = CelSekcji(k.Sekcje[L]);
    if (!Podana(teraz) || !(std::abs(tL - teraz) > 0.05) || !(tL > -80 && tL < 200))
        return false;
    ++S.PowtorzeniaNarzuconego;
    PrzestawSekcje(k, L, tL, c);
    return true;
}

// Rule 4: with a mixing box, a given extract and a fresh-air minimum, the
// supply may not exceed what the largest recirculation leaves for fresh air.
bool PriorytetSwiezego(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    if (k.PriorytetSwiezego || k.StrumienNarzucony || !k.VNawiewDobierany || !k.ZyskiPodane || !k.MaMieszanie
        || !k.WywiewPodany || !(k.VSwieze > 0) || !(k.VWywiew > 1))
        return false;
    const double r = (k.etaRecCap > 0 && k.etaRecCap < 0.95) ? k.etaRecCap : 0.95;
    if (!(k.PWywiew > 0)) {
        S.VNawiewMaxSwiezego = r * k.VWywiew + k.VSwieze;
    } else {
        const double f = 1 - k.PWywiew * r / 100;
        S.VNawiewMaxSwiezego = f > 0.05 ? k.VSwieze / f : 20 * k.VSwieze;
    }
    if (!(k.VNawiew > S.VNawiewMaxSwiezego + 1))
        return false;
    k.PriorytetSwiezego = true;
    S.VNawiewNaturalny = k.VNawiew;
    k.VNawiew = S.VNawiewMaxSwiezego;
    k.VNawiewDobierany = false;
    if (k.PWywiew > 0)
        k.VWywiew = k.PWywiew * k.VNawiew / 100;
    k.RhPomieszczenia = RhDoUtrzymania(k);
    const TCelNawiewu c = CelNawiewu(k);
    const int L = OstatniaTemperatury(k);
    PrzestawSekcje(k, L, L > 0 ? TDlaSekcji(k, L, c) : kBrak, c);
    ZostawCelChlodnicy(k, L);
    return true;
}

// The supply carries the load in its direction and meets it within 5 % + 0.05 kW.
bool NawiewPokrywa(const TKontekstAnalizy& k, double m)
{
    const bool kierunek = k.QZyski > 0 ? k.HNawiewu < k.HPom - 0.01 : k.HNawiewu > k.HPom + 0.01;
    return kierunek
           && std::abs(m * (k.HPom - k.HNawiewu) / 3600 - k.QZyski) <= 0.05 * std::abs(k.QZyski) + 0.05;
}

// Rule 5: at a given airflow the free heater's outlet follows from the balance.
// Returns true when it restarts the solve.
bool NagrzewnicaZBilansu(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    if (k.VNawiewDobierany || !k.ZyskiPodane || S.NagrzewnicaZBilansu || !Podana(k.QZyski)
        || !(std::abs(k.QZyski) > 0.05))
        return false;
    const double m = ObliczStrumienMasyPowietrza(k);
    if (NawiewPokrywa(k, m))
        return false;
    int h = 0;
    for (int i = k.IleSekcji; i >= 1 && h == 0; --i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj == kNagrzewnica && !Podana(s[Par::T]) && !Podana(s[Par::Q]) && !Podana(s[Par::Delta]))
            h = i;
    }
    // Without a free heater nothing can change: the heater correction follows.
    if (h == 0 || !(m > 1))
        return false;
    S.NagrzewnicaZBilansu = true;
    S.SekcjaNagrzewnicyZBilansu = h;
    const double hReq = k.HPom - k.QZyski * 3600 / m;
    const double xReq = NieMniejNiz(Podana(k.MwZyski) ? k.XPom - k.MwZyski / m : k.XPom, 0);
    const double xH = regula::XNaWlocie(k, h);
    const int u = regula::PierwszaRodzajuPo(k, kNawilzacz, h);
    TSekcjaAnalizy& hc = k.Sekcje[h];
    const bool woda = u > 0 && !k.Sekcje[u].Para;
    if (woda) {
        hc[Par::T] = TzH(hReq, xH);
    } else if (u > 0) {
        // Steam brings its own enthalpy from the heater's humidity ratio up to the supply's.
        const double xs = std::min(xH, xReq);
        hc[Par::T] = (hReq - (xReq - xs) * kEntalpiaPary - 2501 * xs) / (1.005 + 1.84 * xs);
    } else {
        hc[Par::T] = TzH(hReq, xReq);
    }
    const QString n = EtykietaWUwadze(hc);
    DodajUwage(k, Wybierz("ZALOZENIE: przy ZADANYM strumieniu nawiewu temperature nagrzewnicy ",
                          "ASSUMPTION: with a FIXED supply airflow the heater ")
                      + Q(n)
                      + Wybierz(" wyznacza BILANS - ustawilem ja na ", " temperature follows from the ENERGY BALANCE - set to ")
                      + T(hc[Par::T])
                      + Wybierz(", bo tylko taki nawiew pokryje podane obciazenie",
                                ", as only such supply air can cover the given load")
                      + (woda ? Wybierz(" (z zapasem na oziebienie w nawilzaczu adiabatycznym)",
                                        " (allowing for the cooling in the adiabatic humidifier)")
                              : QString())
                      + Wybierz(". Chcesz inaczej? Podaj ", ". Want it different? Give ") + Q("nagrzewnica t=..")
                      + Wybierz(" albo zdejmij ", " or drop ") + Q("nawiew v=..")
                      + Wybierz(", a dobiore strumien sam.", " and I will size the airflow myself."));
    const int c = k.SekcjaCeluRH;
    if (k.CelRHChlodnica && regula::WLancuchu(k, c) && h == c + 1 && k.Sekcje[c][Par::TChl] > hc[Par::T] + 0.05) {
        TSekcjaAnalizy& cc = k.Sekcje[c];
        cc[Par::TChl] = hc[Par::T];
        cc[Par::RhPom] = kBrak;
        k.CelRHChlodnica = false;
        DodajUwage(k, Wybierz("UWAGA: zadanej RH pomieszczenia nie da sie utrzymac przy tym strumieniu i tej sciance "
                              "chlodnicy bez przechlodzenia - nagrzewnica musialaby CHLODZIC. Chlodnica ",
                              "NOTE: the requested room RH cannot be held with this airflow and this coil wall without "
                              "overcooling - the heater would have to COOL. The coil ")
                          + Q(EtykietaWUwadze(cc))
                          + Wybierz(" schodzi wiec do temperatury z bilansu ciepla (",
                                    " therefore goes to the energy-balance temperature (")
                          + T(cc[Par::TChl])
                          + Wybierz("), a RH pomieszczenia jest WYNIKOWE. Chcesz inaczej? Nizsze ADP (tsc= / zimniejsza "
                                    "woda) albo zdejmij ",
                                    ") and the room RH is a RESULT. Want it different? Lower ADP (tsc= / colder water) or "
                                    "drop ")
                          + Q("nawiew v=..") + ".");
    }
    return true;
}

// Rule 6: the sized heater is corrected until the supply meets the load within
// 2 % + 0.02 kW, at most six times.
bool PoprawkaNagrzewnicy(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    const double m = ObliczStrumienMasyPowietrza(k);
    const int h = S.SekcjaNagrzewnicyZBilansu;
    if (!S.NagrzewnicaZBilansu || S.PoprawkiNagrzewnicy >= kMaksPowtorzen || !Podana(k.QZyski)
        || !(std::abs(k.QZyski) > 0.05) || !(m > 1) || !regula::WLancuchu(k, h))
        return false;
    if (!(std::abs((k.HPom - k.HNawiewu) * m / 3600 - k.QZyski) > 0.02 * std::abs(k.QZyski) + 0.02))
        return false;
    const double tReq = TzH(k.HPom - k.QZyski * 3600 / m, k.XNawiewu);
    double& t = k.Sekcje[h][Par::T];
    const double nowa = t + tReq - k.TNawiewu;
    if (!(std::abs(tReq - k.TNawiewu) > 0.02) || !(nowa > -80 && nowa < 200))
        return false;
    t = nowa;
    ++S.PoprawkiNagrzewnicy;
    return true;
}

// Rule 7: nothing to size the airflow from.
bool ZeroweObciazenie(const TKontekstAnalizy& k)
{
    return k.VNawiewDobierany && k.ZyskiPodane && std::abs(k.QZyski) < 0.05
           && (!Podana(k.MwZyski) || std::abs(k.MwZyski) < 0.05);
}

}  // namespace

WynikReguly RegulyNarzuconegoPrzeplywu(TKontekstAnalizy& k)
{
    if (MinimalnyStrumien(k) || PonownyCel(k) || PriorytetSwiezego(k) || NagrzewnicaZBilansu(k)
        || PoprawkaNagrzewnicy(k))
        return WynikReguly::OdNowa;
    if (ZeroweObciazenie(k)) {
        ZatrzymajZPytaniem(Wybierz(QStringLiteral("Podane obciazenie jest ZEROWE (q=0 i mw=0) - nie ma czego "
                                                  "kompensowac, wiec strumienia nawiewu nie da sie z niego wyliczyc. "
                                                  "Podaj zyski/straty (np. ")
                                       + Q("zyski q=30") + QStringLiteral(") albo strumien wprost (np. ")
                                       + Q("nawiew v=5000") + QStringLiteral(")."),
                                   QStringLiteral("The given load is ZERO (q=0 and mw=0) - there is nothing to "
                                                  "compensate, so the airflow cannot be derived from it. Give the load "
                                                  "(e.g. ")
                                       + Q("zyski q=30") + QStringLiteral(") or the airflow directly (e.g. ")
                                       + Q("nawiew v=5000") + QStringLiteral(").")));
        return WynikReguly::Stop;
    }
    return WynikReguly::Dalej;
}

}  // namespace analysis
