// Heat-loss repairs of a sizing pass: with losses the supply must be warmer
// than the room. First the outdoor air is checked as the room's dehumidifier
// (a moisture-returning recovery cannot be used; the fresh air must carry the
// moisture gains away), then the chain gets a heater that brings the supply to
// the room plus the band's ceiling: a free heater before a humidifier sized for
// the state after humidification, a free heater set, or a heater inserted.
// Once per analysis; a second need is a question.
#include "analysis/chain.h"
#include "analysis/checks.h"
#include "analysis/solver.h"
#include "analysis/solver_air.h"
#include "analysis/solver_rule_parts.h"
#include "platform/numtext.h"

#include <algorithm>

namespace analysis {

namespace {

using powietrze::H;
using powietrze::P;
using regula::D;
using regula::N;
using regula::Q;
using regula::T;

// Takes the humidity ratio in g/kg, while the analysis holds it in kg/kg, so callers multiply by
// 1000 first.
QString X(double gkg)
{
    return FormatujZawartoscWilgociSIIP(gkg);
}

// Step 3: the outdoor air dries the room. Returns true when it stopped the run.
bool PowietrzeZewnetrzneOsusza(TKontekstAnalizy& k, double xCel)
{
    const double mw = k.MwZyski;
    // The check applies only with a known target, real moisture gains and outdoor air drier than
    // the target by more than 0.3 g/kg; a smaller difference would make the airflow computed below
    // explode. The negated comparisons also leave here when a value is NaN.
    if (!Podana(xCel) || !(mw > 0) || !(k.XZew < xCel - 0.0003) || !(k.GestoscZew > 0.1))
        return false;
    const int r = regula::OstatniaRodzaju(k, kOdzysk);
    // The r > 0 test must come before the section is read, because positions count from 1. The
    // exchanger is rejected when air leaves it no more than 0.05 g/kg below the target, since it
    // then has practically no drying capacity left.
    if (k.EtaWilgociUkladu > 0.001 && r > 0 && k.Sekcje[r].XWylotu >= xCel - 0.00005) {
        const QString po = X(1000 * k.Sekcje[r].XWylotu);
        const QString cel = X(1000 * xCel);
        // The suggested command keeps the present heat recovery, turned from a fraction into a
        // whole percentage: 0.75 gives odzysk=75.
        const QString odzysk = Q(QStringLiteral("odzysk=") + numtext::FixedStr(100 * k.EtaOdzyskuUkladu, 0));
        ZatrzymajZPytaniem(Wybierz(
            QStringLiteral("Przy tych zyskach wilgoci osuszaczem jest powietrze zewnetrzne, ale rekuperator z odzyskiem "
                           "WILGOCI oddaje ja z powrotem: po odzysku X=")
                + po + QStringLiteral(", nie mniej niz docelowe X pomieszczenia (") + cel
                + QStringLiteral("). Takiego rekuperatora NIE MOZNA tu zastosowac - napisz np. ") + odzysk
                + QStringLiteral(" (sam odzysk ciepla, bez wilgoci)."),
            QStringLiteral("With these moisture gains the outdoor air is the dehumidifier, but the MOISTURE-recovery "
                           "exchanger returns the moisture: after recovery X=")
                + po + QStringLiteral(", not less than the target room X (") + cel
                + QStringLiteral("). Such an exchanger CANNOT be used here - write e.g. ") + odzysk
                + QStringLiteral(" (sensible-only recovery).")));
        return true;
    }
    // Without a moisture efficiency nothing is returned to the fresh air, so e is 0. The cap at
    // 0.999 keeps the divisor below from reaching zero.
    const double e = Podana(k.EtaWilgociUkladu) ? std::min(k.EtaWilgociUkladu, 0.999) : 0;
    // Each kilogram of fresh dry air removes only the part of the humidity difference that
    // recovery does not return. With mw = 10 kg/h and a difference of 0.004 kg/kg, e = 0 needs
    // 2500 kg/h and e = 0.5 needs 5000 kg/h.
    const double M = mw / ((1 - e) * (xCel - k.XZew));                // [kg/h] dry air
    // The density is taken at the outdoor state, so the result can be compared with the intake
    // airflow.
    const double vPotrzebne = M / gestosc_sucha(k.XZew, k.TZew, P());  // [m3/h]
    // Half a cubic metre per hour of slack keeps rounding from raising the question. When the
    // intake already suffices, the run goes on to the heater repair.
    if (!(k.VCzerpni < vPotrzebne - 0.5))
        return false;
    const QString F = numtext::FloatToStrFixed(mw, 8, 1);
    const QString xz = X(1000 * k.XZew);
    const QString xc = X(1000 * xCel);
    const QString v = FormatujPrzeplywSIIP(vPotrzebne);
    const QString vn = FormatujLiczbePrzeplywuSIIP(vPotrzebne);
    ZatrzymajZPytaniem(
        Wybierz(QStringLiteral("Przy tak duzych zyskach wilgoci (") + F
                    + QStringLiteral(" kg/h) osuszaczem jest POWIETRZE ZEWNETRZNE (X=") + xz
                    + QStringLiteral(", suchsze od docelowego pomieszczenia X=") + xc
                    + QStringLiteral("). Obecny udzial powietrza swiezego jest ZA MALY, by wyniesc te wilgoc - trzeba "
                                     "zmienic udzialy: "),
                QStringLiteral("With such large moisture gains (") + F
                    + QStringLiteral(" kg/h) the OUTDOOR AIR is the dehumidifier (X=") + xz
                    + QStringLiteral(", drier than the target room X=") + xc
                    + QStringLiteral("). The current fresh-air share is TOO SMALL to carry the moisture away - the "
                                     "fractions must change: "))
        + Wybierz(QStringLiteral("powietrze swieze co najmniej ok. ") + v + QStringLiteral(". Zgadzasz sie? Napisz ")
                      + Q(QStringLiteral("swieze=") + vn)
                      + QStringLiteral(" (z komora mieszania sam dobiore stopien zmieszania), a bez mieszania: ")
                      + Q(QStringLiteral("nawiew v=") + vn) + QStringLiteral("."),
                  QStringLiteral("fresh air at least about ") + v + QStringLiteral(". Agree? Write ")
                      + Q(QStringLiteral("swieze=") + vn)
                      + QStringLiteral(" (with a mixing chamber I will set the mixing ratio myself), or without mixing: ")
                      + Q(QStringLiteral("nawiew v=") + vn) + QStringLiteral(".")));
    return true;
}

QString PlusDt(const TKontekstAnalizy& k)
{
    return QStringLiteral(" (+") + D(k.DtNawiewuMax) + Wybierz(" nad pomieszczenie)", " above the room)");
}

// Step 7: a free heater before a humidifier, sized for the state after it.
void NagrzewnicaPrzedNawilzaczem(TKontekstAnalizy& k, int h, int u, double tCel)
{
    // Expects u to lie behind h in the chain. Only values inside sections change here, so the
    // positions stay valid.
    const TSekcjaAnalizy& hu = k.Sekcje[u];
    const bool para = hu.Para;
    const double xWlot = regula::XNaWlocie(k, h);
    double xPo = k.XPom;
    const double m = ObliczStrumienMasyPowietrza(k);
    // The supply must enter drier than the room by what the gains add on the way: a room at 0.008
    // kg/kg with 5 kg/h of gains and 5000 kg/h of air needs 0.007. Negative gains raise the figure
    // instead. The m > 1 test avoids dividing by a vanishing flow.
    if (Podana(k.MwZyski) && m > 1)
        xPo = k.XPom - k.MwZyski / m;
    // An outlet humidity set on a steam humidifier (in g/kg) overrides the moisture balance; an
    // adiabatic one keeps the balance value.
    if (para && Podana(hu[Par::X]))
        xPo = hu[Par::X] / 1000;
    // Large gains at a small airflow can push the balance below zero, e.g. 0.008 - 20 / 2000 =
    // -0.002, which is no physical humidity.
    xPo = std::max(xPo, 0.0);
    TSekcjaAnalizy& hc = k.Sekcje[h];
    // Works backwards: the state wanted after the humidifier is fixed by tCel and xPo, and its
    // enthalpy gives the heater outlet that leads there from the inlet humidity.
    hc[Par::T] = ObliczTPrzedNawilzaczem(!para, para, xWlot, xPo, H(tCel, xPo));
    DodajUwage(k, Wybierz("ZALOZENIE: nawilzacz ", "ASSUMPTION: the ")
                      + (para ? Wybierz("PAROWY", "STEAM") : Wybierz("adiabatyczny", "adiabatic"))
                      + Wybierz(" zostawilem ZA nagrzewnica (Twoja kolejnosc). Nagrzewnice ",
                                " humidifier stays AFTER the heater (your order). I sized the heater ")
                      + Q(EtykietaWUwadze(hc))
                      + Wybierz(" dobralem tak, aby PO nawilzaniu nawiew mial ok. ",
                                " so that AFTER humidification the supply is about ")
                      + T(tCel) + PlusDt(k) + Wybierz(" i pokryl straty", " and covers the losses")
                      + (para ? Wybierz(" - entalpie dolozona przez pare ODJALEM od nagrzewnicy",
                                        " - the enthalpy added by the steam has been SUBTRACTED from the heater")
                              : Wybierz(" - adiabat zachowuje entalpie, wiec nagrzewnica grzeje z zapasem",
                                        " - adiabatic humidification keeps enthalpy, so the heater runs higher"))
                      + Wybierz(". Chcesz inna temperature? Napisz ", ". Want another temperature? Write ")
                      + Q("nagrzewnica t=..") + ".");
}

QString ChceszInaczejNagrzewnica()
{
    return Wybierz(". Chcesz inaczej? Napisz np. ", ". Want it different? Write e.g. ")
           + Q(QStringLiteral("nagrzewnica t=") + N(35)) + Wybierz(" - przelicze.", " - I will recompute.");
}

// Step 8: no free heater: one is inserted before the first humidifier (or at
// the end); every index the analysis holds moves with the sections behind it.
void WstawNagrzewnice(TKontekstAnalizy& k, double tCel)
{
    const int u = regula::PierwszaRodzajuPo(k, kNawilzacz, 0);
    // Without a humidifier the position is one past the end, so a chain of four sections gets its
    // heater as the fifth.
    const int p = u > 0 ? u : k.IleSekcji + 1;
    if (!WstawSekcjeZEtykieta(p, kNagrzewnica, k))
        return;
    // Runs only after a successful insertion. With p = 3 an index of 3 becomes 4 while 2 stays,
    // and so does 0, because p is at least 1.
    for (int* indeks : IndeksySekcji(k))
        if (*indeks >= p)
            ++*indeks;
    k.Sekcje[p][Par::T] = tCel;
    DodajUwage(k, Wybierz("ZALOZENIE: przy stratach ciepla nawiew musi byc CIEPLEJSZY od pomieszczenia, a w ukladzie nie "
                          "bylo skutecznej nagrzewnicy - dodalem nagrzewnice z nawiewem ",
                          "ASSUMPTION: with heat losses the supply must be WARMER than the room and there was no effective "
                          "heater - added a heater with a ")
                      + T(tCel) + Wybierz("", " supply") + PlusDt(k) + ChceszInaczejNagrzewnica());
}

}  // namespace

WynikReguly NaprawyStratCiepla(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    // Uses the stated room values, not the ones the solve works with. If either is absent the
    // target is kBrak, and the outdoor-air check then does not apply.
    const double xCel = Podana(k.RhPomPodana) && Podana(k.TPomPodana)
                            ? wilgoc_x(k.RhPomPodana / 100, cisnienie_nasycenia(k.TPomPodana), P())
                            : kBrak;
    // Comes before the once-only test, so it is repeated on every pass that gets here and its
    // question takes precedence.
    if (PowietrzeZewnetrzneOsusza(k, xCel))
        return WynikReguly::Stop;
    // A full chain ends in the same question, since there is no place for another section.
    if (S.NaprawaStratCiepla || k.IleSekcji >= kMaksSekcji) {
        ZatrzymajZPytaniem(
            Wybierz("Przy stratach ciepla (q<0) powietrze nawiewane musi byc CIEPLEJSZE od pomieszczenia - inaczej zaden "
                    "strumien nie pokryje strat. ",
                    "With heat LOSSES (q<0) the supply air must be WARMER than the room - no airflow can cover the losses "
                    "otherwise. ")
            + Wybierz(QStringLiteral("Podaj temperature nawiewu, np. ") + Q("nagrzewnica t=30") + QStringLiteral("."),
                      QStringLiteral("Give the supply temperature, e.g. ") + Q("nagrzewnica t=30") + QStringLiteral(".")));
        return WynikReguly::Stop;
    }
    // Set before any repair, so that a restarted solve that still needs one asks the user instead
    // of looping.
    S.NaprawaStratCiepla = true;
    const double tCel = k.TPom + k.DtNawiewuMax;
    int h = 0;
    // Searches from the end for the last free heater, one with no temperature, power or
    // temperature rise given. A heater with any of these is the user's setting and is not
    // overwritten; if all have one, h stays 0 and a new heater is inserted.
    for (int i = k.IleSekcji; i >= 1 && h == 0; --i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj == kNagrzewnica && !Podana(s[Par::T]) && !Podana(s[Par::Q]) && !Podana(s[Par::Delta]))
            h = i;
    }
    // Only a humidifier behind the heater matters, because it changes the air the heater has
    // already warmed.
    const int u = h > 0 ? regula::PierwszaRodzajuPo(k, kNawilzacz, h) : 0;
    if (h > 0 && u > 0) {
        NagrzewnicaPrzedNawilzaczem(k, h, u, tCel);
    } else if (h == 0) {
        WstawNagrzewnice(k, tCel);
    } else {
        TSekcjaAnalizy& hc = k.Sekcje[h];
        // No humidifier follows, so the heater outlet takes the supply target without correction,
        // e.g. 20 + 10 = 30 C.
        hc[Par::T] = tCel;
        DodajUwage(k, Wybierz("ZALOZENIE: przy stratach ciepla nawiew musi byc CIEPLEJSZY od pomieszczenia - nagrzewnica ",
                              "ASSUMPTION: with heat losses the supply must be WARMER than the room - the heater ")
                          + Q(EtykietaWUwadze(hc))
                          + Wybierz(" z ukladu nie miala parametrow, wiec ustawilem ja na nawiew ",
                                    " in the system had no parameters, so I set it to a ")
                          + T(tCel) + Wybierz("", " supply") + PlusDt(k) + ChceszInaczejNagrzewnica());
    }
    // The sections have new targets, so earlier results no longer hold. If the insertion failed,
    // the flag set above leads the next arrival here to a question.
    return WynikReguly::OdNowa;
}

}  // namespace analysis
