// Supply temperature difference alignment: a room RH target held by a coil
// fixes how dry the supply is, not how cold. When a summer sizing gives a
// supply-to-room difference outside the room type's band, the coil outlet is
// fixed at the room less the nearer band limit and the RH target goes to the
// coil's wall temperature (its ADP), which the solver then searches. Once.
#include "analysis/inference.h"
#include "analysis/solver.h"
#include "analysis/solver_rule_parts.h"

#include <cmath>

namespace analysis {

namespace {

using regula::D;
using regula::Q;
using regula::T;

constexpr double kPasmo = 0.05;  // [K] tolerance of the band test

QString NotaKrotka(const TKontekstAnalizy& k, double dt, double A)
{
    const bool klasa = !k.KlasaPomieszczenia.isEmpty();
    const QString K = klasa ? Wybierz(" (klasa: ", " (class: ") + k.KlasaPomieszczenia + QStringLiteral(")") : QString();
    return Wybierz("Roznice temperatur nawiewu wyrownalem z ", "Supply temperature difference aligned from ") + D(dt)
           + Wybierz(" do przyjetych ", " to the applied ") + D(A) + K
           + Wybierz("; wilgotnosc pomieszczenia utrzymana przez dobor scianki (ADP) chlodnicy.",
                     "; room humidity kept by sizing the coil surface (ADP).");
}

QString NotaDluga(const TKontekstAnalizy& k, double dt, double A, bool zaMala)
{
    const bool klasa = !k.KlasaPomieszczenia.isEmpty();
    QString C;
    if (klasa)
        C = Wybierz(" wg rozpoznanej klasy obiektu (", " for the recognised building class (") + k.KlasaPomieszczenia
            + Wybierz(") - to ZALOZENIE z praktyki projektowej, nie cytat z normy; jesli masz wlasna wytyczna, napisz ",
                      ") - a design-practice ASSUMPTION, not a quote from a standard; if you have your own guideline, "
                      "write ")
            + Q("dtnaw=<K>");
    else
        C = Wybierz(" typowa dla chlodzenia (obiekt nieokreslony)", "");
    return Wybierz("ZALOZENIE: sam cel RH nie okresla, JAK GLEBOKO chlodzic - wychodzil nawiew ",
                   "ASSUMPTION: the room RH target alone does not fix HOW DEEP to cool - the supply came out ")
           + (zaMala ? Wybierz("zaledwie ", "only ") : Wybierz("az ", "as much as ")) + D(dt)
           + Wybierz(" ponizej pomieszczenia, a to ", " below the room, which ")
           + (zaMala ? Wybierz("niepotrzebnie powieksza strumien", "needlessly inflates the airflow")
                     : Wybierz("oznacza przeciag i skraplanie na nawiewnikach",
                               "means draught and condensation on the diffusers"))
           + Wybierz(". Przyjalem roznice ", ". I assumed the usual cooling difference of ") + D(A) + C
           + Wybierz(", czyli nawiew ", ", i.e. a supply of ") + T(k.TPom - A)
           + Wybierz(". Zadana wilgotnosc pomieszczenia jest przy tym utrzymana - dobieram GLEBOKOSC SCIANKI chlodnicy "
                     "(ADP), a nie temperature wylotu: plytsza scianka wykrapla mniej, wiec i moc chlodnicza wychodzi "
                     "mniejsza. Chcesz inaczej? Napisz ",
                     ". The requested room humidity is still met - I size the coil SURFACE temperature (ADP) instead of "
                     "the outlet temperature: a shallower surface condenses less, so the cooling capacity comes out "
                     "lower. Want it different? Write ")
           + Q("dtnaw=10") + Wybierz(" albo ", " or ") + Q("chlodnica t=..") + ".";
}

}  // namespace

WynikReguly WyrownanieRoznicyNawiewu(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    const int c = k.SekcjaCeluRH;
    const double dt = k.TPom - k.TNawiewu;
    const bool zaMala = dt < k.DtNawiewuMin - kPasmo;
    const bool zaDuza = dt > k.DtNawiewuMax + kPasmo;
    const double A = zaMala ? k.DtNawiewuMin : k.DtNawiewuMax;
    if (!k.VNawiewDobierany || !k.ZyskiPodane || !k.Lato || !k.CelRHChlodnica || !regula::WLancuchu(k, c)
        || k.Sekcje[c].Rodzaj != kChlodnica || S.RoznicaNawiewuWyrownana || !(k.QZyski > 0.05) || !(zaMala || zaDuza))
        return WynikReguly::Dalej;
    TSekcjaAnalizy& cc = k.Sekcje[c];
    const double tsc = cc[Par::TSc];
    // The wall must still be able to reach the new outlet.
    if (Podana(tsc) && !(tsc + 0.5 < k.TPom - A))
        return WynikReguly::Dalej;

    S.RoznicaNawiewuWyrownana = true;
    cc[Par::TChl] = k.TPom - A;
    k.CelRHChlodnica = false;
    const double cel = CelRhPomieszczenia(k);
    if (Podana(cel)) {
        S.CelRHScianka = true;
        k.SekcjaCeluRH = c;
        k.CelRH = cel;
        S.DolnaScianka = 3;
        S.GornaScianka = k.TPom - A - 0.3;
    }
    cc[Par::RhPom] = kBrak;
    DodajUwage(k, std::abs(dt - A) < 1 ? NotaKrotka(k, dt, A) : NotaDluga(k, dt, A, zaMala));
    return WynikReguly::OdNowa;
}

}  // namespace analysis
