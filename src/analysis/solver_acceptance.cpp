// The tail of each solve pass: the supply temperature ceiling of a heating
// sizing, the acceptance of a sized airflow (enough air, supply on the side the
// load needs), and when it is not usable yet the repairs: an outlet for a coil
// that has only an ADP, a cooling coil added or taken over for heat gains, the
// heat-loss repairs for losses, or a question when nothing can be repaired.
// Every repair runs once per analysis, the ceiling at most three times.
#include "analysis/chain.h"
#include "analysis/checks.h"
#include "analysis/inference.h"
#include "analysis/readers.h"
#include "analysis/solver.h"
#include "analysis/solver_rule_parts.h"

#include <cmath>

namespace analysis {

namespace {

using regula::D;
using regula::N;
using regula::Q;
using regula::T;

constexpr int kMaksSufitu = 3;
constexpr double kTscDodanej = 7;  // [C] wall of a coil the engine adds or takes over
constexpr double kMinStrumien = 10;  // [m3/h] smallest sized airflow accepted

// A heater's outlet the command states ("nagrzewnica t=" or "nagrzewnica q=5 t=35"):
// the ceiling must not move it.
bool TNagrzewnicyZKomendy(const TKontekstAnalizy& k)
{
    static const QStringList koniec = {
        QStringLiteral("zewnetrze"), QStringLiteral("czerpnia"),    QStringLiteral("odzysk"),
        QStringLiteral("mieszanie"), QStringLiteral("chlodnica"),   QStringLiteral("nagrzewnica"),
        QStringLiteral("nawilzacz"), QStringLiteral("nawiew"),      QStringLiteral("wywiew"),
        QStringLiteral("zyski"),     QStringLiteral("pomieszczenie"),
    };
    const QString& t = k.KomendaPelna;
    if (t.contains(QStringLiteral("nagrzewnica t=")))
        return true;
    const QString slowo = QStringLiteral("nagrzewnica");
    for (qsizetype p = t.indexOf(slowo); p >= 0; p = t.indexOf(slowo, p + 1)) {
        const int start = static_cast<int>(p) + 1;
        if (!PoczatekSlowa(t, start))
            continue;
        const int od = start + static_cast<int>(slowo.size());
        const int dalej = ZnajdzNajwczesniejsze(t, koniec, od);
        const QString klauzula = t.mid(od - 1, dalej > 0 ? dalej - od : -1);
        if (Podana(OdczytajWartoscKlucza(klauzula, QStringLiteral("t"))))
            return true;
    }
    return false;
}

// Rule 1: a heating supply too far above the room stratifies under the ceiling.
bool SufitNawiewu(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    if (!k.VNawiewDobierany || !k.ZyskiPodane || k.Lato || !(k.QZyski < -0.05) || S.LicznikSufitu >= kMaksSufitu
        || !(k.TNawiewu - k.TPom > k.DtNawiewuMax + 0.05) || TNagrzewnicyZKomendy(k))
        return false;
    const int h = regula::OstatniaRodzaju(k, kNagrzewnica);
    if (h == 0)
        return false;
    ++S.LicznikSufitu;
    const double nadmiar = NieMniejNiz(k.Sekcje[h].TWylotu - k.TNawiewu, 0);
    const double ponad = k.TNawiewu - k.TPom;
    k.Sekcje[h][Par::T] = k.TPom + k.DtNawiewuMax + nadmiar;
    if (S.LicznikSufitu == 1)
        DodajUwage(k, Wybierz("SUFIT dt (grzanie): nawiew wychodzil ", "SUPPLY dt CEILING (heating): the supply came out ")
                          + D(ponad) + Wybierz(" nad pomieszczeniem, a granica to ", " above the room, the limit is ")
                          + D(k.DtNawiewuMax)
                          + Wybierz(" - cieplejsze powietrze zawisa pod sufitem i nie ogrzewa strefy przebywania. "
                                    "Obnizylem cel nagrzewnicy tak, aby PO nawilzaniu nawiew mial ok. ",
                                    " - warmer air stratifies under the ceiling and does not heat the occupied zone. I "
                                    "lowered the heater target so that AFTER humidification the supply is about ")
                          + T(k.TPom + k.DtNawiewuMax)
                          + Wybierz(", a strumien dobralem do tej roznicy. Chcesz inaczej? Napisz ",
                                    " and sized the airflow to that difference. Want it different? Write ")
                          + Q("dtnaw=<K>") + Wybierz(" albo ", " or ") + Q("nagrzewnica t=..") + ".");
    return true;
}

// Rule 3: a sized airflow is usable when there is enough of it and the supply
// lies on the side of the room that the load needs.
bool StrumienPrzyjety(const TKontekstAnalizy& k)
{
    if (!(k.VNawiew >= kMinStrumien))
        return false;
    if (k.QZyski > 0)
        return k.HNawiewu < k.HPom - 0.01;
    if (k.QZyski < 0)
        return k.HNawiewu > k.HPom + 0.01;
    return true;
}

void SladPytania(const TKontekstAnalizy& k)
{
    QString etykiety;
    for (int i = 1; i <= k.IleSekcji; ++i)
        etykiety += k.Sekcje[i].Etykieta + u',';
    SladSolvera(k, true,
                QStringLiteral("  ask-scianka: Vn=%1 Qc=%2 hsup=%3 iw=%4 tsup=%5 nSek=%6 [%7] solveTcc=%8 solveRhpom=%9")
                    .arg(LiczbaSladu(k.VNawiew, 0), LiczbaSladu(k.QZyski, 2), LiczbaSladu(k.HNawiewu, 2),
                         LiczbaSladu(k.HPom, 2), LiczbaSladu(k.TNawiewu, 2))
                    .arg(k.IleSekcji)
                    .arg(etykiety)
                    .arg(k.CelRHChlodnica ? 1 : 0)
                    .arg(k.CelRHWilgotnosc ? 1 : 0));
}

// Rule 5: a coil with only an ADP gets its outlet just above it.
bool WylotChlodnicyADP(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    if (!(k.QZyski > 0) || S.WylotADPUstawiony)
        return false;
    for (int i = k.IleSekcji; i >= 1; --i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kChlodnica || !Podana(s[Par::TSc]) || Podana(s[Par::TChl])
            || (k.CelRHChlodnica && i == k.SekcjaCeluRH))
            continue;
        s[Par::TChl] = s[Par::TSc] + 1;
        s[Par::RhPom] = kBrak;
        S.WylotADPUstawiony = true;
        DodajUwage(k, Wybierz("Chlodnica z samym ADP (tsc=", "The coil with only an ADP (tsc=") + T(s[Par::TSc])
                          + Wybierz(") nie miala okreslonego wylotu - przyjeto t=", ") had no outlet set - assumed t=")
                          + T(s[Par::TChl]) + Wybierz(" (tuz nad ADP). Podaj ", " (just above the ADP). Give ")
                          + Q("chlodnica tsc=.. t=..")
                          + Wybierz(", jesli ma chlodzic plycej.", " for shallower cooling."));
        return true;
    }
    return false;
}

QString ChceszInaczejChlodnica()
{
    return Wybierz(". Chcesz inaczej? Napisz np. ", ". Want it different? Write e.g. ")
           + Q(QStringLiteral("chlodnica tsc=") + N(5)) + Wybierz(" albo ", " or ")
           + Q(QStringLiteral("chlodnica t=") + N(14)) + Wybierz(" - przelicze.", " - I will recompute.");
}

// The coil holds the room RH target from now on.
void ChlodnicaTrzymaRH(TKontekstAnalizy& k, int c, double cel)
{
    k.Sekcje[c][Par::RhPom] = cel;
    k.CelRHWilgotnosc = false;
    k.CelRHChlodnica = true;
    k.SekcjaCeluRH = c;
    k.CelRH = cel;
}

// Rule 7.1: gains with no cooling coil: one is appended.
bool DodajChlodnice(TKontekstAnalizy& k, double cel)
{
    if (k.Solver.NaprawaChlodzenia || regula::OstatniaRodzaju(k, kChlodnica) > 0 || k.IleSekcji >= kMaksSekcji)
        return false;
    k.Solver.NaprawaChlodzenia = true;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj == kNawilzacz && Podana(s[Par::RhPom])) {
            s[Par::RhPom] = kBrak;
            s[Par::X] = 0.01;
        }
    }
    WstawSekcjeZEtykieta(k.IleSekcji + 1, kChlodnica, k);
    const int c = k.IleSekcji;
    k.Sekcje[c][Par::TSc] = kTscDodanej;
    if (Podana(cel))
        ChlodnicaTrzymaRH(k, c, cel);
    DodajUwage(k, Wybierz("ZALOZENIE: przy zyskach ciepla nawiew musi byc CHLODNIEJSZY od pomieszczenia, a w ukladzie nie "
                          "bylo chlodnicy - dodalem chlodnice o temperaturze scianki (ADP) tsc=",
                          "ASSUMPTION: with heat gains the supply must be COLDER than the room and there was no cooling "
                          "coil - added a coil with a wall (ADP) temperature tsc=")
                      + N(kTscDodanej)
                      + (Podana(cel) ? Wybierz(" z iteracyjnym doborem glebokosci chlodzenia pod zadane RH pomieszczenia",
                                               " and iterative cooling depth matched to the requested room RH")
                                     : QString())
                      + ChceszInaczejChlodnica());
    return true;
}

// Rule 7.2: with the room RH given, the first coil without parameters takes it.
bool PrzejmijChlodnice(TKontekstAnalizy& k, double cel)
{
    if (k.Solver.NaprawaChlodzenia || !Podana(cel) || k.CelRHChlodnica)
        return false;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kChlodnica)
            continue;
        bool pusta = true;
        for (Par p : {Par::TChl, Par::RhChl, Par::TSc, Par::Bf, Par::RhPom, Par::Q, Par::Delta})
            pusta = pusta && !Podana(s[p]);
        if (!pusta)
            continue;
        k.Solver.NaprawaChlodzenia = true;
        s[Par::TSc] = kTscDodanej;
        ChlodnicaTrzymaRH(k, i, cel);
        DodajUwage(k, Wybierz("ZALOZENIE: chlodnica ", "ASSUMPTION: the cooling coil ") + Q(EtykietaWUwadze(s))
                          + Wybierz(" nie miala parametrow, a RH pomieszczenia jest zadane - dobieram wiec jej glebokosc "
                                    "chlodzenia ITERACYJNIE pod te wilgotnosc (start od scianki tsc=",
                                    " had no parameters and the room RH is given - so I size its cooling depth "
                                    "ITERATIVELY for that humidity (starting from a wall tsc=")
                          + N(kTscDodanej) + QStringLiteral(")") + ChceszInaczejChlodnica());
        return true;
    }
    return false;
}

}  // namespace

WynikReguly AkceptacjaDoboru(TKontekstAnalizy& k)
{
    if (SufitNawiewu(k))
        return WynikReguly::OdNowa;
    if (!k.VNawiewDobierany || !k.ZyskiPodane || StrumienPrzyjety(k))
        return WynikReguly::Dalej;
    SladPytania(k);
    if (WylotChlodnicyADP(k))
        return WynikReguly::OdNowa;
    if (k.QZyski < 0)
        return NaprawyStratCiepla(k);
    const double cel = CelRhPomieszczenia(k);
    if (DodajChlodnice(k, cel) || PrzejmijChlodnice(k, cel))
        return WynikReguly::OdNowa;
    // Two pieces, each picked on its own.
    ZatrzymajZPytaniem(Wybierz("Przy zyskach ciepla powietrze nawiewane musi byc CHLODNIEJSZE od pomieszczenia. ",
                               "With heat GAINS the supply air must be COLDER than the room. ")
                       + Wybierz(QStringLiteral("Podaj parametry SCIANKI chlodnicy (ADP, tsc=), np. ") + Q("chlodnica tsc=8")
                                     + QStringLiteral(", albo konkretne parametry powietrza ZA chlodnica, np. ")
                                     + Q("chlodnica t=14 rh=95") + QStringLiteral("."),
                                 QStringLiteral("Give the coil WALL parameters (ADP, tsc=), e.g. ") + Q("chlodnica tsc=8")
                                     + QStringLiteral(", or the specific air state AFTER the coil, e.g. ")
                                     + Q("chlodnica t=14 rh=95") + QStringLiteral(".")));
    return WynikReguly::Stop;
}

}  // namespace analysis
