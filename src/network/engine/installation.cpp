// The whole-installation calculation, balancing by diameters and automatic
// regulation. Balancing and regulation run the whole calculation again and
// again; the guard flags keep those inner calculations from undoing their work
// or starting them once more.
#include "network/engine/installation.h"

#include "network/engine/catalogues.h"
#include "network/engine/engine_seams.h"
#include "network/engine/installation_kinds.h"
#include "network/engine/natural_distribution.h"
#include "network/engine/network_solve.h"
#include "network/engine/routes.h"
#include "network/engine/sizing.h"
#include "network/engine/solver.h"
#include "network/engine/units.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace network {

// Solves the network held in the global model and then adapts it: machine rises, diameters and
// regulating elements. A full run first takes back what earlier runs added, solves with the
// machines to be sized at zero rise, reads their rise from the circuits in Sciezki, and solves
// again. Warnings follow, then throttling by diameters, then regulation; both call
// ObliczInstalacje in turn under TrwaBalansowanie or TrwaAutoRegulacja. The public entry functions
// that calculate pass through Zewnetrznie, so one copy of the model covers a whole nested run. The
// routines share Odcinki, Wezly, Sciezki and KomunikatObliczen, so their order matters.
int LiczbaMaszynDoDoboru = 0;
// Tells a computed BrakCisnienia from the zero written at the start of a run: it turns true for a
// passive source in mode 0, even when nothing is short.
bool DeficytPoliczony = false;
// When set, CisnienieZasilaniaTryskaczy is taken as an input and DobierzCisnienieZrodla solves
// once instead of searching for it.
bool ZadaneCisnienieZasilania = false;
// While set, ObliczInstalacjeWewn leaves the inserted regulating elements and the narrowed
// diameters in place and starts neither balancing nor regulation.
bool TrwaAutoRegulacja = false;

namespace {

// Nesting of the calculation routines on this thread: only the outermost one
// keeps the copy that a cancel puts back.
thread_local int Zaglebienie = 0;

// Runs one outermost-aware calculation: on a cancel the model is put back as it
// was at the outermost call and only the diagnostics say so.
template <class F>
bool Zewnetrznie(F&& praca)
{
    // A nested call takes no copy and undoes nothing; a failure travels up as false or as the
    // exception, and the outermost call puts back the state from before the whole run.
    if (Zaglebienie > 0) {
        ++Zaglebienie;
        // The destructor lowers the depth after the return value is ready and also when praca
        // throws. A depth left too high would make later outermost calls skip their copy.
        struct Wyjscie {
            ~Wyjscie() { --Zaglebienie; }
        } w;
        return praca();
    }
    // Taken before any work, because the calculation writes settings as well as results into the
    // model: machine values, diameters, turned segments.
    const TModelRV przed = Model;
    ++Zaglebienie;
    bool wynik = false;
    try {
        wynik = praca();
    } catch (...) {
        // The depth goes down before the rethrow, and the restored model is marked as not
        // calculated so that nobody reads its results as current.
        --Zaglebienie;
        Model = przed;
        InstalacjaPoliczona = false;
        throw;
    }
    --Zaglebienie;
    // A cancel gives false even if praca had already returned true, since its results are gone
    // with the restored model.
    if (CofnijGdyAnulowano(przed)) return false;
    return wynik;
}

// Sets a flag for one scope and puts back what it was, also on an exception.
class Flaga {
public:
    // Keeping the former value makes nesting work: when ObliczInstalacjeWewn sets
    // TrwaAutoRegulacja and AutoRegulacjaWewn sets it again, the inner object puts back true, not
    // false.
    explicit Flaga(bool& f) : f_(f), bylo_(f) { f_ = true; }
    ~Flaga() { f_ = bylo_; }
    // Ends the flag before the scope does; the destructor later writes the same old value once
    // more, which changes nothing.
    void Zwolnij() { f_ = bylo_; }
    Flaga(const Flaga&) = delete;
    Flaga& operator=(const Flaga&) = delete;

private:
    bool& f_;
    bool bylo_;
};

QString T(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
QString P(double pa) { return FormatujCisnienie(pa); }
QString U() { return JednostkaCisnienia(); }
// The first message stays, so the order of the checks in ObliczInstalacjeWewn is also their order
// of importance.
void Ostrzez(const QString& t)
{
    if (KomunikatObliczen.isEmpty()) KomunikatObliczen = t;
}

// Pressure in Pa that a circuit asks for: losses, static part and the pressure its receiver must
// be given. The seam drops the last term during balancing only, so machine sizing outside
// balancing keeps it.
double SumaObwodu(const TSciezkaRV& c)
{
    const bool bezCisnien = szwy::BalansBezCisnienOdbiornikow && TrwaBalansowanie;
    return c.DpPa + c.DpHydroPa + (bezCisnien ? 0 : c.DpCisnPa);
}

// Segment indices on the way between two nodes. A failed search gives an empty list, which callers
// recognise by isEmpty or by contains answering false.
QVector<int> Trasa(int od, int doW)
{
    QVector<int> t;
    if (!ZnajdzTrase(od, doW, t)) t.clear();
    return t;
}

// Number of segments between the source and the start node W1 of segment s: 0 when s leaves the
// source, 2 for the third segment in a row. An unreachable machine gets INT_MAX and so sorts last.
// The count relies on W1 being the upstream end.
int Odleglosc(int S, int s)
{
    if (Odcinki[s].W1 == S) return 0;
    QVector<int> t;
    if (!ZnajdzTrase(S, Odcinki[s].W1, t)) return INT_MAX;
    return int(t.size());
}

bool CzyMaszynaDoDoboru(const TArmaturaRV& a) { return a.Dobierz && CzyMaszyna(a.Rodzaj); }

// Machines drawn against the flow are turned, their node marker with them.
void ObrocMaszynyPodPrad(const QVector<TMaszAuto>& maszyny)
{
    for (const TMaszAuto& m : maszyny) {
        TOdcinekRV& o = Odcinki[m.Odc];
        // Kier1do2 true means the flow already runs from W1 to W2, so nothing needs turning.
        if (o.Kier1do2) continue;
        // Swapping the ends and setting the flag together leaves the real flow direction as it
        // was; doing one without the other would reverse it.
        const int O = o.W1, Pw = o.W2;
        std::swap(o.W1, o.W2);
        o.Kier1do2 = true;
        // The marker sits on the start node and MaszynaTl names the end node. A segment 3 to 7
        // with flow towards 3 becomes 7 to 3, so node 7 takes the marker with MaszynaTl 3 and node
        // 3 loses it.
        if (O >= 0 && O < Wezly.size() && Pw >= 0 && Pw < Wezly.size() && Wezly[O].MaMaszyne &&
            Wezly[O].MaszynaTl == Pw) {
            Wezly[Pw].MaMaszyne = true;
            Wezly[Pw].Maszyna = Wezly[O].Maszyna;
            Wezly[Pw].MaszynaTl = O;
            Wezly[Pw].RolaReczna = true;
            Wezly[O].MaMaszyne = false;
            Wezly[O].MaszynaTl = -1;
        }
        Ostrzez(CzyPolskiRV() ? QStringLiteral("Maszyna na odcinku %1 była narysowana POD PRĄD - obrócono ją zgodnie "
                                               "z kierunkiem przepływu.").arg(m.Odc + 1)
                              : QStringLiteral("The machine on segment %1 was drawn AGAINST the flow - it has been "
                                               "turned to match the flow direction.").arg(m.Odc + 1));
    }
}

// Runs in fixed phases: reset, first solution, machine sizing with a second solution, warnings,
// comparison distribution, balancing and regulation. It returns false at once when a solution
// fails or the run is cancelled, so the later phases work on a complete solution.
bool ObliczInstalacjeWewn()
{
    LiczbaMaszynDoDoboru = 0;
    PrzyrostDobrany = 0;
    BrakCisnienia = 0;
    DeficytPoliczony = false;
    // An outermost run starts from automatic diameters and without inserted regulators. Within
    // balancing or regulation this would wipe out the step just made, so either flag suppresses
    // both calls.
    if (!TrwaBalansowanie && !TrwaAutoRegulacja) {
        PrzywrocDoborSrednic();
        UsunAutoRegulacjeRV();
    }

    QVector<TMaszAuto> maszyny;
    for (int s = 0; s < Odcinki.size(); ++s) {
        TOdcinekRV& o = Odcinki[s];
        // IleArm is limited to the eight slots of Arm, so a bad count in the model cannot lead
        // past the array.
        for (int k = 0; k < std::clamp(o.IleArm, 0, 8); ++k) {
            TArmaturaRV& a = o.Arm[k];
            if (!CzyMaszynaDoDoboru(a)) continue;
            // Type 2 is a fixed pressure difference in Pa, where a negative value is a rise.
            // Starting at 0 with the curve off makes the first solution show the demand without
            // the machine, and drops the rise sized by an earlier run.
            a.TypStraty = 2;
            a.Krzywa = false;
            a.Wartosc = 0;
            maszyny.append(TMaszAuto{s, k, 0, 0});
        }
    }
    LiczbaMaszynDoDoboru = int(maszyny.size());

    bool ok = DobierzCisnienieZrodla();
    if (!ok) return false;

    const int S = IndeksZrodla();
    const bool tryskacze = CzySaCzynneTryskacze();
    if (!maszyny.isEmpty() && S >= 0) {
        // With the sprinkler supply pressure still to be found, the search has already put the
        // whole demand into one number, so the other branch sizes from that instead of from the
        // circuits.
        if (!tryskacze || ZadaneCisnienieZasilania) {
            if (TrybObliczen == 1) {
                Ostrzez(T(u"Maszyna w trybie „dobierz\" liczy się tylko przy zadanych odbiornikach („znam odbiorniki\"). "
                          u"Tu podaj przyrost albo charakterystykę.",
                          u"A machine in \"size\" mode works only with given receivers (\"known receivers\". Here enter "
                          u"a rise or a curve."));
            } else {
                // Turning comes before the distances, because Odleglosc measures to W1 and a swap
                // changes which node that is.
                ObrocMaszynyPodPrad(maszyny);
                for (TMaszAuto& m : maszyny) m.Odl = Odleglosc(S, m.Odc);
                // Nearest to the source first: a machine upstream takes the demand of the circuits
                // it feeds, and those further on get what is left.
                for (int i = 0; i < maszyny.size(); ++i)
                    for (int j = i + 1; j < maszyny.size(); ++j)
                        if (maszyny[j].Odl < maszyny[i].Odl) std::swap(maszyny[i], maszyny[j]);
                QVector<QVector<int>> trasy;
                for (const TSciezkaRV& c : Sciezki) trasy.append(Trasa(S, c.Lisc));
                // Rise in Pa already given to each circuit by the machines handled so far on its
                // route.
                QVector<double> dostarczone(Sciezki.size(), 0.0);
                // A machine must satisfy the most demanding circuit that runs through it. Circuits
                // of 30000 and 50000 Pa behind one pump give it Wartosc −50000; a second machine
                // further along the 50000 Pa route is left with 50000 − 50000 = 0. Starting
                // potrzeba at 0 keeps a machine from becoming a resistance.
                for (TMaszAuto& m : maszyny) {
                    double potrzeba = 0;
                    for (int c = 0; c < Sciezki.size(); ++c)
                        if (trasy[c].contains(m.Odc))
                            potrzeba = std::max(potrzeba, SumaObwodu(Sciezki[c]) - dostarczone[c]);
                    m.Potrzeba = potrzeba;
                    Odcinki[m.Odc].Arm[m.Arm].Wartosc = -potrzeba;
                    for (int c = 0; c < Sciezki.size(); ++c)
                        if (trasy[c].contains(m.Odc)) dostarczone[c] += potrzeba;
                    // The sum over the machines, not the rise of the largest one.
                    PrzyrostDobrany += potrzeba;
                }
                // The circuits and node pressures still describe the network with machines at
                // zero, so it is solved again with the rises in place.
                ok = DobierzCisnienieZrodla();
                if (!ok) return false;
            }
        } else {
            // The machine covers what the source node does not provide itself: 450000 Pa needed
            // with 100000 Pa at the source gives a rise of 350000 Pa. A source that already
            // suffices gives 0.
            const double L = std::max(CisnienieZasilaniaTryskaczy - WymaganeCisnienieWezla(S), 0.0);
            for (TMaszAuto& m : maszyny) m.Odl = Odleglosc(S, m.Odc);
            int najblizsza = 0;
            // The whole rise goes to the machine nearest the source; the others keep the 0 set
            // above. On equal distance the earlier one in the list wins.
            for (int i = 1; i < maszyny.size(); ++i)
                if (maszyny[i].Odl < maszyny[najblizsza].Odl) najblizsza = i;
            Odcinki[maszyny[najblizsza].Odc].Arm[maszyny[najblizsza].Arm].Wartosc = -L;
            PrzyrostDobrany = L;
            // The supply falls to the source's own pressure, otherwise the rise would count twice.
            // PoliczSiec is called directly because DobierzCisnienieZrodla would start its
            // pressure search again.
            CisnienieZasilaniaTryskaczy = WymaganeCisnienieWezla(S);
            if (!PoliczSiec()) return false;
            WymaganeCisnienieZrodla = CisnienieZasilaniaTryskaczy;
            maszyny.clear();
        }
    }

    // Warnings; the first one found is the one shown.
    if (S >= 0 && CzyZrodloPasywne(Wezly[S].TypZr) && TrybObliczen == 0) {
        // A positive balance means missing pressure; a surplus is stored as 0. Shortages up to 1
        // Pa, here and per receiver, raise no warning.
        BrakCisnienia = std::max(BilansCisnieniaZrodla, 0.0);
        DeficytPoliczony = true;
        if (BrakCisnienia > 1) {
            int K = 0;
            for (const TWezelRV& w : Wezly)
                if (CzyOdbiornik(w.Rodzaj) && w.DeficytPa > 1) ++K;
            // The name is joined with +, and arg acts on the last literal alone, so a percent sign
            // in the name or the numbers cannot be taken for a place marker.
            const QString t = NazwaTypuZrodla(Wezly[S].TypZr);
            if (maszyny.isEmpty())
                Ostrzez(CzyPolskiRV()
                            ? QStringLiteral("Źródło pasywne (") + t + QStringLiteral(") ma za mało ciśnienia: brakuje ") +
                                  P(BrakCisnienia) + QChar(' ') + U() + QStringLiteral(" dla %1 odbiorników. Wstaw pompę / "
                                  "wentylator / sprężarkę z palety (tryb „dobierz\") albo podnieś ciśnienie "
                                  "dyspozycyjne.").arg(K)
                            : QStringLiteral("Passive source (") + t + QStringLiteral(") lacks pressure: short by ") +
                                  P(BrakCisnienia) + QChar(' ') + U() + QStringLiteral(" for %1 receivers. Insert a pump / "
                                  "fan / compressor from the palette (\"size\" mode) or raise the available "
                                  "pressure.").arg(K));
            else
                Ostrzez(CzyPolskiRV()
                            ? QStringLiteral("Źródło pasywne (") + t + QStringLiteral("): maszyna dobrana na ") +
                                  P(PrzyrostDobrany) + QChar(' ') + U() + QStringLiteral(", a mimo to brakuje ") +
                                  P(BrakCisnienia) + QChar(' ') + U() +
                                  QStringLiteral(" (%1 odb. z deficytem) - maszyna stoi poza trasą krytyczną.").arg(K)
                            : QStringLiteral("Passive source (") + t + QStringLiteral("): machine sized to ") +
                                  P(PrzyrostDobrany) + QChar(' ') + U() + QStringLiteral(", still short by ") +
                                  P(BrakCisnienia) + QChar(' ') + U() +
                                  QStringLiteral(" (%1 receivers in deficit) - the machine is off the critical route.")
                                      .arg(K));
        }
    }

    // Compares each passive source with a set pressure to the first such source, L. Differences up
    // to 1 Pa count as equal, and the first differing pair ends the search, as one message is
    // enough.
    if (TrybObliczen == 0) {
        int L = -1;
        for (int i = 0; i < Wezly.size(); ++i) {
            const TWezelRV& w = Wezly[i];
            if (w.Rodzaj != rwZrodlo || !w.PwlZadane || !CzyZrodloPasywne(w.TypZr)) continue;
            if (L < 0) {
                L = i;
            } else if (std::fabs(WymaganeCisnienieWezla(i) - WymaganeCisnienieWezla(L)) > 1) {
                const int nl = Wezly[L].Numer, nm = w.Numer;
                Ostrzez(CzyPolskiRV()
                            ? QStringLiteral("Dwa źródła pasywne o różnych ciśnieniach (węzły %1 i %2): przy zadanych "
                                             "odbiornikach rozpływ honoruje tylko ciśnienie węzła %1. Różnicę ciśnień "
                                             "źródeł uwzględnia tryb „znam źródła\".").arg(nl).arg(nm)
                            : QStringLiteral("Two passive sources with different pressures (nodes %1 and %2): with given "
                                             "receivers the distribution honours only node %1. Use the \"known sources\" "
                                             "mode to account for the source pressure difference.").arg(nl).arg(nm));
                break;
            }
        }
    }

    // Looks for the lowest pressure among nodes with a positive number and warns below −80000 Pa.
    // Gas is left out, since the warning concerns liquids.
    if (InstalacjaPoliczona && !CzyGaz()) {
        int min = -1;
        for (int i = 0; i < Wezly.size(); ++i)
            if (Wezly[i].Numer > 0 && (min < 0 || CisnienieWezla(i) < CisnienieWezla(min))) min = i;
        if (min >= 0 && CisnienieWezla(min) < -80000) {
            const QString nr = QString::number(Wezly[min].Numer), p = P(CisnienieWezla(min));
            Ostrzez(CzyPolskiRV() ? QStringLiteral("UWAGA: w węźle nr ") + nr + QStringLiteral(" podciśnienie ") + p +
                                        QChar(' ') + U() + QStringLiteral(" (poniżej −80 kPa): kawitacja / zapadnięcie "
                                        "rury. W układzie syfonicznym zwiększ średnicę w GÓRNEJ części spadu.")
                                  : QStringLiteral("NOTE: node no. ") + nr + QStringLiteral(" is at ") + p + QChar(' ') +
                                        U() + QStringLiteral(" (below −80 kPa): cavitation / pipe collapse. In a "
                                        "siphonic stack enlarge the UPPER part of the drop."));
        }
    }
    if (!CzyGaz() && !szwy::BezOstrzezeniaNPSH) {
        for (const TWezelRV& w : Wezly) {
            // Passes over values of −500 and below as well as 1 m and above; the comparison is
            // also false for a NaN. The first pump in the range is reported.
            if (!w.MaMaszyne || !(w.NPSHa > -500 && w.NPSHa < 1)) continue;
            const QString nr = QString::number(w.Numer), n = FormatujLiczbeRV(2, w.NPSHa),
                          a = FormatujLiczbeRV(1, CisnienieAtmosferyczne / 1000), t = FormatujLiczbeRV(0, TemperaturaCzynnika);
            Ostrzez(CzyPolskiRV()
                        ? QStringLiteral("Pompa w węźle ") + nr + QStringLiteral(": NPSH dostępne ") + n +
                              QStringLiteral(" m - groźba kawitacji (p_atm ") + a + QStringLiteral(" kPa, ") + t +
                              QStringLiteral(" °C). Obniż pompę, skróć ssanie lub podnieś zbiornik.")
                        : QStringLiteral("Pump at node ") + nr + QStringLiteral(": NPSH available ") + n +
                              QStringLiteral(" m - cavitation risk (p_atm ") + a + QStringLiteral(" kPa, ") + t +
                              QStringLiteral(" °C). Lower the pump, shorten the suction or raise the tank."));
            break;
        }
    }
    if (TrybObliczen == 1) {
        double suma = 0;
        for (const TOdcinekRV& o : Odcinki) suma += o.Q;
        if (suma < 1e-6)
            Ostrzez(T(u"Przepływ zerowy: nic nie napędza płynu (brak wydajności źródła, maszyny ani różnicy ciśnień).",
                      u"Zero flow: nothing drives the fluid (no source capacity, machine or pressure difference)."));
    }

    // Comparison with the distribution the network would take by itself. Where it does not apply,
    // its old results are cleared so that they do not outlive the run. During balancing both paths
    // are skipped, and DlawienieSrednicamiWewn makes the comparison once at its end.
    if (ok && TrybObliczen == 0 && !InstalacjaSsaca && !CzySaCzynneTryskacze() && !TrwaBalansowanie) {
        PoliczZnamZrodla();
    } else if (!TrwaBalansowanie) {
        OdchylkaRozplywu = 0;
        WezelMaksOdchylenia = -1;
        for (TWezelRV& w : Wezly) w.QNat = 0;
        ZapamietanePrzeplywy.clear();
        ZapamietaneKierunki.clear();
    }
    if (CzyAnulowano()) return false;

    // Diameters come first, and regulation then takes up the excess they leave. Regulation runs
    // with its flag set, so its inner calculations do not give the narrowed segments back to
    // automatic sizing.
    if (ok && !TrwaBalansowanie && !TrwaAutoRegulacja) {
        if (BalansowanieSrednicami) DlawienieSrednicami();
        if (CzyAnulowano()) return false;
        if (RegulacjaAuto) {
            Flaga f(TrwaAutoRegulacja);
            int ile = 0;
            QString tekst;
            AutoRegulacja(ile, tekst);
        }
    }
    return ok;
}

// The measure balancing tries to lower: the gap in Pa between the most demanding circuit and the
// least demanding one. Circuits of 50000, 42000 and 30000 give 20000; a single circuit or none
// gives 0.
double NajwiekszaNadwyzkaObwodow()
{
    double W = 0;
    for (const TSciezkaRV& c : Sciezki) W = std::max(W, SumaObwodu(c));
    double e = 0;
    for (const TSciezkaRV& c : Sciezki) e = std::max(e, W - SumaObwodu(c));
    return e;
}

// Greedy search: each step narrows one segment by one size, calculates the whole installation and
// keeps the change only if the largest gap shrinks. It ends when no candidate is left or after 60
// steps.
bool DlawienieSrednicamiWewn()
{
    if (TrybObliczen == 1) {
        KomunikatObliczen = T(u"Dobór dławiący średnicami działa w trybie \"znam odbiorniki\".",
                              u"Diameter balancing works in \"known receivers\" mode.");
        return false;
    }
    // Must be set before the first calculation below, which would otherwise start balancing or
    // regulation itself.
    Flaga balans(TrwaBalansowanie);
    // Starting from automatic sizes keeps a repeated run from narrowing on top of the last one.
    PrzywrocDoborSrednic();
    int zwezone = 0, odrzucone = 0;
    // Marks segments whose narrowing was rejected, so that the search does not pick them again and
    // again. An accepted segment stays open and may be narrowed further.
    QVector<bool> probowany(Odcinki.size(), false);
    if (!ObliczInstalacje()) return false;
    const int S = IndeksZrodla();
    for (int krok = 1; krok <= 60; ++krok) {
        if (CzyAnulowano()) return false;
        ZglosPostep(eoKrokDlawienia, krok);
        double W = 0;
        int krytyczny = -1;
        for (int c = 0; c < Sciezki.size(); ++c)
            if (krytyczny < 0 || SumaObwodu(Sciezki[c]) > W) {
                W = SumaObwodu(Sciezki[c]);
                krytyczny = c;
            }
        const QVector<int> trasaKrytyczna = krytyczny >= 0 ? Trasa(S, Sciezki[krytyczny].Lisc) : QVector<int>{};
        double eNaj = 0;
        int wybrany = -1;
        for (const TSciezkaRV& c : Sciezki) {
            const double e = W - SumaObwodu(c);
            // The critical circuit has e = 0 and never passes, nor does one within 1 Pa of it.
            // eNaj rises only when a segment was found, so a circuit with nothing to narrow does
            // not shut out one with a smaller excess.
            if (!(e > eNaj + 1)) continue;
            const QVector<int> trasa = Trasa(S, c.Lisc);
            if (trasa.isEmpty()) continue;
            int naj = -1;
            double zapasNaj = -1;
            for (const int s : trasa) {
                // A segment on the critical route would raise the very demand the others are
                // compared with. An index outside the list reads as already tried.
                if (trasaKrytyczna.contains(s) || probowany.value(s, true) || !CzyMoznaZwezic(s)) continue;
                // The segment with the most velocity in reserve is chosen. As zapasNaj starts at
                // −1, one that exceeds its permitted velocity by 1 or more is not picked, even if
                // CzyMoznaZwezic allows it.
                const double zapas = PredkoscDopuszczalna(Odcinki[s].Rola) - Odcinki[s].V;
                if (zapas > zapasNaj) {
                    zapasNaj = zapas;
                    naj = s;
                }
            }
            if (naj >= 0) {
                wybrany = naj;
                eNaj = e;
            }
        }
        if (wybrany < 0) break;
        const double przed = NajwiekszaNadwyzkaObwodow();
        ZmienRozmiarOdcinka(wybrany, false);
        if (!ObliczInstalacje()) return false;
        const double po = NajwiekszaNadwyzkaObwodow();
        // A gain of 0.5 Pa or less counts as none: going from 12000 to 11999.8 is rejected, and
        // the segment is widened again.
        if (po >= przed - 0.5) {
            ZmienRozmiarOdcinka(wybrany, true);
            // A failed calculation after widening must not be reported as success.
            if (!ObliczInstalacje()) return false;
            probowany[wybrany] = true;
            ++odrzucone;
        } else {
            ++zwezone;
        }
    }
    // Balancing ends here, so the comparison skipped by the inner calculations runs with the flag
    // put back.
    balans.Zwolnij();
    if (InstalacjaPoliczona && TrybObliczen == 0 && !InstalacjaSsaca && !CzySaCzynneTryskacze()) PoliczZnamZrodla();
    // The summary gives way to a warning that the calculation has already left.
    if (KomunikatObliczen.isEmpty()) {
        double r = 0;
        for (const TSciezkaRV& c : Sciezki) r = std::max(r, c.NadwyzkaPa);
        KomunikatObliczen =
            CzyPolskiRV()
                ? QStringLiteral("Dławienie średnicami: zwężono %1 odc., odrzucono %2 prób; pozostała nadwyżka ")
                          .arg(zwezone)
                          .arg(odrzucone) +
                      P(r) + QChar(' ') + U() +
                      (zwezone > 0 ? QStringLiteral(".")
                                   : QStringLiteral(" - nie było czego zwęzić (limit prędkości albo najmniejsza średnica)."))
                : QStringLiteral("Diameter throttling: %1 segments narrowed, %2 attempts rejected; residual excess ")
                          .arg(zwezone)
                          .arg(odrzucone) +
                      P(r) + QChar(' ') + U() +
                      (zwezone > 0 ? QStringLiteral(".")
                                   : QStringLiteral(" - nothing could be narrowed (velocity ceiling or smallest size)."));
    }
    return true;
}

// Takes up excess pressure with inserted elements: first one shared element per branch-off, then
// one on the last segment of each circuit, then up to three calculations that correct the
// settings. ile counts insertions; raising an existing element does not add to it.
bool AutoRegulacjaWewn(int& ile, QString& tekst)
{
    ile = 0;
    tekst.clear();
    Flaga regulacja(TrwaAutoRegulacja);
    UsunAutoRegulacjeRV();
    ZglosPostep(eoPrzebiegRegulacji, 0);
    if (!ObliczInstalacje()) {
        tekst = KomunikatObliczen;
        return false;
    }
    if (TrybObliczen == 1) {
        tekst = T(u"Auto-regulacja działa przy zadanych odbiornikach (tryb „znam odbiorniki\").",
                  u"Auto-regulation works with given receivers (\"known receivers\" mode).");
        return false;
    }
    // Excess in Pa worth a setting; gas networks work with far smaller pressures than liquid ones.
    const double prog = CzyGaz() ? 5 : 500;
    const int S = IndeksZrodla();
    auto bezRegulatora = [](const TSciezkaRV& c) {
        return !(c.Lisc >= 0 && c.Lisc < Wezly.size() && Wezly[c.Lisc].MaRegulator);
    };
    QVector<double> e;
    QVector<QVector<int>> trasy;
    double M = 0;
    for (const TSciezkaRV& c : Sciezki) {
        // A circuit whose end node has its own regulator counts as having no excess. This also
        // stops a shared element on its route, as the smallest excess there becomes 0.
        e.append(bezRegulatora(c) ? c.NadwyzkaPa : 0);
        trasy.append(S >= 0 ? Trasa(S, c.Lisc) : QVector<int>{});
        M = std::max(M, e.last());
    }
    if (M <= prog) {
        tekst = CzyPolskiRV() ? QStringLiteral("Instalacja jest już zrównoważona (największa nadwyżka ") + P(M) + QChar(' ') +
                                    U() + QStringLiteral(" poniżej progu nastawy).")
                              : QStringLiteral("The installation is already balanced (largest excess ") + P(M) +
                                    QChar(' ') + U() + QStringLiteral(" below the setting threshold).");
        return true;
    }
    // A shared element may take only what every circuit behind it can spare, hence the minimum.
    // With a threshold of 500, excesses of 8000 and 5000 pass the 2000 limit; the element takes
    // 5000 and leaves 3000 and 0. Lowering e at once lets later branch-offs see the remainder.
    for (int s = 0; s < Odcinki.size(); ++s) {
        if (Odcinki[s].Rola != roOdgalezienie) continue;
        int n = 0;
        double m = 0;
        for (int c = 0; c < trasy.size(); ++c)
            if (trasy[c].contains(s)) {
                m = n == 0 ? e[c] : std::min(m, e[c]);
                ++n;
            }
        if (n > 1 && m >= 4 * prog && WstawElementRegulacji(s, 0.35, m)) {
            ++ile;
            for (int c = 0; c < trasy.size(); ++c)
                if (trasy[c].contains(s)) e[c] -= m;
        }
    }
    // The rest goes to the last segment of the route. If that segment already carries an element,
    // its setting is raised instead of adding a second one.
    for (int c = 0; c < trasy.size(); ++c) {
        if (e[c] < prog || trasy[c].isEmpty()) continue;
        const int s = trasy[c].last();
        const int k = IndeksElementuAutoRegulacji(s);
        if (k < 0) {
            if (WstawElementRegulacji(s, 0.72, e[c])) {
                ++ile;
                e[c] = 0;
            }
        } else {
            Odcinki[s].Arm[k].Wartosc += e[c];
            e[c] = 0;
        }
    }
    double R = 0;
    // The third pass ends before correcting, so the last settings are always calculated ones and
    // the results in the model match them.
    for (int k = 1; k <= 3; ++k) {
        ZglosPostep(eoPrzebiegRegulacji, k);
        if (!ObliczInstalacje()) {
            tekst = KomunikatObliczen;
            return false;
        }
        R = 0;
        for (const TSciezkaRV& c : Sciezki)
            if (bezRegulatora(c)) R = std::max(R, c.NadwyzkaPa);
        if (R <= prog || k == 3) break;
        // Corrections add to a setting and do not lower one; a circuit that had no element on its
        // last segment may get it here.
        for (const TSciezkaRV& c : Sciezki) {
            if (!bezRegulatora(c) || !(c.NadwyzkaPa > prog)) continue;
            const QVector<int> trasa = S >= 0 ? Trasa(S, c.Lisc) : QVector<int>{};
            if (trasa.isEmpty()) continue;
            const int s = trasa.last();
            const int i = IndeksElementuAutoRegulacji(s);
            if (i >= 0)
                Odcinki[s].Arm[i].Wartosc += c.NadwyzkaPa;
            else if (WstawElementRegulacji(s, 0.72, c.NadwyzkaPa))
                ++ile;
        }
        InstalacjaPoliczona = false;
    }
    double suma = 0, najw = 0;
    int odcNajw = -1;
    for (int s = 0; s < Odcinki.size(); ++s)
        for (int k = 0; k < std::clamp(Odcinki[s].IleArm, 0, 8); ++k) {
            const TArmaturaRV& a = Odcinki[s].Arm[k];
            if (!a.AutoReg) continue;
            suma += a.Wartosc;
            if (odcNajw < 0 || a.Wartosc > najw) {
                najw = a.Wartosc;
                odcNajw = s;
            }
        }
    const QString nazwa = NazwaArm(RodzajElementuRegulacji());
    const bool pl = CzyPolskiRV();
    tekst = (pl ? QStringLiteral("Auto-regulacja: %1 × ") : QStringLiteral("Auto-regulation: %1 × ")).arg(ile) + nazwa +
            (pl ? QStringLiteral(", łącznie ") : QStringLiteral(", total ")) + P(suma) + QChar(' ') + U() +
            (pl ? QStringLiteral("; największa nastawa ") : QStringLiteral("; largest setting ")) + P(najw) + QChar(' ') +
            U() +
            (odcNajw >= 0 ? (pl ? QStringLiteral(" (odc. %1)") : QStringLiteral(" (seg. %1)")).arg(odcNajw + 1)
                          : QString()) +
            (pl ? QStringLiteral("; pozostała nadwyżka ≤ ") : QStringLiteral("; residual excess <= ")) + P(R) +
            QChar(' ') + U() + QStringLiteral(".");
    return true;
}

// Position in the size series, matched within 0.01 mm because the sizes are floating-point. A size
// outside the series gives −1 and cannot be stepped up or down.
int IndeksWSzeregu(double rozmiar)
{
    for (int i = 0; i < LiczbaRozmiarow(); ++i)
        if (std::fabs(RozmiarZSzeregu(i) - rozmiar) < 0.01) return i;
    return -1;
}

int IndeksBoku(double bok)
{
    for (int i = 0; i < LiczbaBokowKanalu; ++i)
        if (std::fabs(BokKanalu(i) - bok) < 0.01) return i;
    return -1;
}

}  // namespace

// Smallest surplus of outlet pressure over the required one among active sprinklers; a negative
// result means at least one gets too little. A negative Pmin counts as 0, and without active
// sprinklers the answer is 0.
double NajmniejszyZapasTryskaczy()
{
    double m = 1e30;
    for (int i = 0; i < Wezly.size(); ++i)
        if (CzyCzynnyTryskacz(i)) m = std::min(m, Wezly[i].Pwyn - std::max(Wezly[i].Pmin, 0.0));
    return m > 1e29 ? 0 : m;
}

// Without active sprinklers, or with a given supply pressure, one solution is enough. Otherwise
// the supply is bracketed by doubling and narrowed by bisection, with every trial solving the
// whole network. This relies on the sprinkler reserve growing with the supply pressure.
bool DobierzCisnienieZrodla()
{
    return Zewnetrznie([] {
        if (!CzySaCzynneTryskacze() || ZadaneCisnienieZasilania) {
            const bool ok = PoliczSiec();
            if (ok && CzySaCzynneTryskacze()) WymaganeCisnienieZrodla = CisnienieZasilaniaTryskaczy;
            return ok;
        }
        int proba = 0;
        double lo = 0, hi = 100000;
        // Doubles hi from 100000 Pa until no sprinkler is short, with the last insufficient value
        // as lo. If 200000 is too little and 400000 enough, bisection starts between these two.
        for (int podwojenia = 0;; ++podwojenia) {
            CisnienieZasilaniaTryskaczy = hi;
            ZglosPostep(eoSzukanieCisnienia, ++proba);
            if (!PoliczSiec()) return false;
            if (NajmniejszyZapasTryskaczy() >= 0) break;
            lo = hi;
            hi = 2 * hi;
            if (hi > 4000000 || podwojenia + 1 >= 12) break;
        }
        for (int krok = 0; krok < 40; ++krok) {
            const double mid = (lo + hi) / 2;
            CisnienieZasilaniaTryskaczy = mid;
            ZglosPostep(eoSzukanieCisnienia, ++proba);
            if (!PoliczSiec()) return false;
            const double m = NajmniejszyZapasTryskaczy();
            if (std::fabs(m) < 1e-5) break;
            if (m > 0)
                hi = mid;
            else
                lo = mid;
        }
        // The last trial ran at mid, so the network is solved once more for the pressure that is
        // reported.
        CisnienieZasilaniaTryskaczy = hi;
        ZglosPostep(eoSzukanieCisnienia, ++proba);
        const bool ok = PoliczSiec();
        if (ok) WymaganeCisnienieZrodla = hi;
        return ok;
    });
}

bool ObliczInstalacje() { return Zewnetrznie(ObliczInstalacjeWewn); }

bool DlawienieSrednicami() { return Zewnetrznie(DlawienieSrednicamiWewn); }

bool AutoRegulacja(int& ile, QString& tekst)
{
    ile = 0;
    tekst.clear();
    return Zewnetrznie([&] { return AutoRegulacjaWewn(ile, tekst); });
}

// Takes back what ZmienRozmiarOdcinka wrote. Segments without the DNzBalansu mark keep their
// sizes.
void PrzywrocDoborSrednic()
{
    for (TOdcinekRV& o : Odcinki) {
        if (!o.DNzBalansu) continue;
        o.DNmm = 0;
        o.AutoKanal = true;
        o.DNzBalansu = false;
    }
}

// Closes the gaps in place and keeps the order of the remaining fittings. With an automatic
// element in slot 1 of three, the fitting from slot 2 moves to 1, slot 2 is cleared and IleArm
// becomes 2. Results are declared out of date only if something was removed.
void UsunAutoRegulacjeRV()
{
    bool usunieto = false;
    for (TOdcinekRV& o : Odcinki) {
        int j = 0;
        const int ile = std::clamp(o.IleArm, 0, 8);
        for (int k = 0; k < ile; ++k) {
            if (o.Arm[k].AutoReg) {
                usunieto = true;
                continue;
            }
            o.Arm[j++] = o.Arm[k];
        }
        for (int k = j; k < ile; ++k) o.Arm[k] = TArmaturaRV{};
        o.IleArm = j;
    }
    if (usunieto) InstalacjaPoliczona = false;
}

// Estimates the velocity after one step down and allows up to 2.5 times the permitted one. The
// smallest size and sizes outside the series are refused.
bool CzyMoznaZwezic(int s)
{
    if (s < 0 || s >= Odcinki.size()) return false;
    const TOdcinekRV& o = Odcinki[s];
    const double vMaks = 2.5 * PredkoscDopuszczalna(o.Rola);
    if (o.Ksztalt == ksProstokatny) {
        const double m = std::max(o.Amm, o.Bmm);
        const int i = IndeksBoku(m);
        if (i < 1) return false;
        if (BokKanalu(i - 1) < 0.01) return false;
        // With one side shortened the area falls in proportion, so the velocity rises by the ratio
        // of the sides.
        return BokKanalu(i) / BokKanalu(i - 1) * o.V <= vMaks;
    }
    const int i = IndeksWSzeregu(o.DN);
    if (i < 1) return false;
    const double mniejszy = RozmiarZSzeregu(i - 1);
    if (mniejszy < 0.01) return false;
    // The area of a round pipe goes with the square of its diameter. From 100 to 80 mm the
    // velocity grows 1.5625 times, so 2 becomes 3.125, which passes at a permitted 1.5 (limit
    // 3.75).
    return (o.DN / mniejszy) * (o.DN / mniejszy) * o.V <= vMaks;
}

// Moves a segment one size along its series and stops at either end. A size outside the series
// leaves the segment untouched and unmarked.
void ZmienRozmiarOdcinka(int s, bool wGore)
{
    if (s < 0 || s >= Odcinki.size()) return;
    TOdcinekRV& o = Odcinki[s];
    const int krok = wGore ? 1 : -1;
    if (o.Ksztalt == ksProstokatny) {
        const bool bWiekszy = o.Bmm >= o.Amm;
        const int i = IndeksBoku(bWiekszy ? o.Bmm : o.Amm);
        if (i < 0) return;
        const double nowy = BokKanalu(std::clamp(i + krok, 0, LiczbaBokowKanalu - 1));
        // Equal sides change together, so a square duct stays square; otherwise the longer side
        // alone is stepped.
        if (std::fabs(o.Amm - o.Bmm) < 0.01) {
            o.Amm = o.Bmm = nowy;
        } else if (bWiekszy) {
            o.Bmm = nowy;
        } else {
            o.Amm = nowy;
        }
        o.AutoKanal = false;
    } else {
        const int i = IndeksWSzeregu(o.DN);
        if (i < 0) return;
        // Reads the size in use, DN, but writes DNmm, so the new size shows in the results only
        // after the next calculation.
        o.DNmm = RozmiarZSzeregu(std::clamp(i + krok, 0, LiczbaRozmiarow() - 1));
    }
    // Without this mark PrzywrocDoborSrednic could not find the segment to undo the change.
    o.DNzBalansu = true;
}

// Chooses the element by the kind of installation worked out from the fluid's names and the
// current density GestoscPlynu. Kinds not listed get the ordinary regulating valve.
TRodzajArm RodzajElementuRegulacji()
{
    const TPlynRV p = PobierzPlyn(IndeksPlynu);
    switch (RodzajInstalacjiZPlynu(p.NazwaPL, p.NazwaEN, GestoscPlynu)) {
    case 2: return arZawRedukPary;
    case 3: return arReduktorCisn;
    case 4:
    case 5: return arPrzepustnica;
    case 6: return arReduktorGazu;
    default: return arZawRegulacyjny;
    }
}

// Adds an element with a fixed drop of dpPa. It relies on WstawArm putting the new fitting last; a
// refusal leaves the settings unchanged and returns false. AutoReg is what later lets
// UsunAutoRegulacjeRV remove it without touching the user's own fittings.
bool WstawElementRegulacji(int s, double pozycja, double dpPa)
{
    if (!WstawArm(s, RodzajElementuRegulacji())) return false;
    TArmaturaRV& a = Odcinki[s].Arm[Odcinki[s].IleArm - 1];
    a.TypStraty = 2;
    a.Wartosc = dpPa;
    a.AutoReg = true;
    a.PozycjaReczna = true;
    a.Pozycja = pozycja;
    InstalacjaPoliczona = false;
    return true;
}

// Slot of the first automatic element on the segment, or −1 when there is none or s is out of
// range. Callers use it to raise an existing setting rather than insert another element.
int IndeksElementuAutoRegulacji(int s)
{
    if (s < 0 || s >= Odcinki.size()) return -1;
    for (int k = 0; k < std::clamp(Odcinki[s].IleArm, 0, 8); ++k)
        if (Odcinki[s].Arm[k].AutoReg) return k;
    return -1;
}

}  // namespace network
