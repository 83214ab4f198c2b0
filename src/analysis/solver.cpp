// The solver's loops around the section pass: the restart loop with its
// post-solve rules, the search for the one quantity that holds a room target,
// the room balance between the passes, the flow loop that settles (or sizes)
// the airflows, and the coupling of two or more recoveries through the exhaust
// air. Every loop has a fixed bound and ends with the values of its last pass.
#include "analysis/chain.h"
#include "analysis/inference.h"
#include "analysis/solver.h"
#include "analysis/run_end.h"
#include "assistant/thinking_animation.h"
#include "analysis/solver_air.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "selftest/batch_mode.h"
#include "selftest/test_trace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace analysis {

namespace {

constexpr int kPrzejsciaStrumienia = 12;
constexpr int kPrzejsciaSprzezenia = 16;

using powietrze::H;
using powietrze::P;
using powietrze::RH;
using powietrze::TzH;

bool IndeksSekcji(int i)
{
    return i >= 1 && i <= kMaksSekcji;
}

// The search intervals of one start of the restart loop.
struct TPrzedzialy {
    double DolX = 0.05, GoraX = 40;
    double DolTChl = 4, GoraTChl = 20;
    double DolRec = 0, GoraRec = 0.95;
    double DolUdz = 0, GoraUdz = 1;
    double DolTPom = 5, GoraTPom = 45;
};

bool TrybRH(const TKontekstAnalizy& k)
{
    return k.CelRHWilgotnosc || k.CelRHChlodnica || k.CelRHMieszanie || k.CelRHUdzialOsuszacza
           || k.Solver.CelRHScianka;
}
bool PrzeplywPodany(const TKontekstAnalizy& k)
{
    return !k.VNawiewDobierany;
}

// Room state from its temperature and humidity ratio.
void StanPomieszczenia(TKontekstAnalizy& k)
{
    k.GestoscPom = gestosc(k.XPom, k.TPom, P());
    k.HPom = H(k.TPom, k.XPom);
}

// The room humidity ratio on the room process line through the supply state.
double XNaLiniiProcesu(const TKontekstAnalizy& k)
{
    return ((1.84 * k.TNawiewu + 2501 - k.EpsPom) * k.XNawiewu + 1.005 * (k.TNawiewu - k.TPom))
           / (2501 - k.EpsPom + 1.84 * k.TPom);
}

double CapSwiezego(const TKontekstAnalizy& k)
{
    const double c = k.VWywiew > 1 ? (k.VNawiew - k.VSwieze) / k.VWywiew : 1 - k.VSwieze / k.VNawiew;
    return NieMniejNiz(c, 0);
}

// Step 3: the airflows settle (or the supply airflow is sized).
void PetlaStrumienia(TKontekstAnalizy& k)
{
    double vPoprzedni = -1;
    double vPrzedostatni = -1;
    int bezZmian = 0;
    for (int j = 1; j <= kPrzejsciaStrumienia; ++j) {
        k.PrzejsciaStrumienia = j;
        if (k.PWywiew > 0)
            k.VWywiew = k.PWywiew * k.VNawiew / 100;
        if (k.VSwieze > 0 && k.MaMieszanie && k.VNawiew > 1 && !k.CelRHMieszanie) {
            k.Recyrkulacja = CapSwiezego(k);
            if (k.etaRecCap > 0)
                k.Recyrkulacja = NieWiecejNiz(k.Recyrkulacja, k.etaRecCap);
            k.Recyrkulacja = NieWiecejNiz(k.Recyrkulacja, 0.95);
        }
        const double rec = Podana(k.Recyrkulacja) ? k.Recyrkulacja : 0;
        k.VRecyrkulacji = rec * k.VWywiew;
        if (!Podana(k.VRecyrkulacji))
            k.VRecyrkulacji = 0;
        if (k.VRecyrkulacji > k.VNawiew) {
            k.VRecyrkulacjiZadana = k.VRecyrkulacji;
            k.VRecyrkulacji = k.VNawiew;
        }
        k.VCzerpni = NieMniejNiz(k.VNawiew - k.VRecyrkulacji, 0.01);
        k.VWyrzutu = NieMniejNiz(k.VWywiew - k.VRecyrkulacji, 0.01);

        k.GestoscPom = gestosc(k.XPom, k.TPom, P());
        k.VCzerpniZew = ObliczStrumienMasy(k.TPom, k.XPom, k.VCzerpni) / gestosc_sucha(k.XZew, k.TZew, P());

        PrzejscieWywiewu(k);
        for (int i = 1; i <= k.IleSekcji; ++i) {
            TSekcjaAnalizy& s = k.Sekcje[i];
            if (s.Rodzaj == kOdzysk) {
                s.TWywiewuWlot = k.TWywiewuPrzedOdzyskiem;
                s.XWywiewuWlot = k.XWywiewuPrzedOdzyskiem;
                s.DhWywiewu = 0;
                s.DxWywiewu = 0;
            }
        }
        for (int r = 1; r <= kPrzejsciaSprzezenia; ++r) {
            PrzejscieNawiewu(k);
            const double zmiana = PrzejsciePowrotne(k);
            if (!(k.IleOdzyskow >= 2 && zmiana >= 0.02))
                break;
        }

        if (k.VNawiewDobierany) {
            k.XPom = NieMniejNiz(XNaLiniiProcesu(k), 1e-5);
            StanPomieszczenia(k);
            const double dh = k.HPom - k.HNawiewu;
            const double m = std::abs(dh) < 0.001 ? 0 : std::abs(k.QZyski / dh * 3600);
            k.VNawiew = NieMniejNiz(m / gestosc_sucha(k.XPom, k.TPom, P()), 0.01);
            if (k.PWywiew > 0)
                k.VWywiew = k.PWywiew * k.VNawiew / 100;
            else if (!k.WywiewPodany)
                k.VWywiew = k.VNawiew;
        }

        if (PodgladPrzejsciaStrumienia)
            PodgladPrzejsciaStrumienia(k);

        const double tol = std::max(NieMniejNiz(k.VNawiew, 1), 1.0) * 1e-9;
        if (j > 1 && std::abs(k.VNawiew - vPoprzedni) <= tol) {
            if (++bezZmian >= 2) {
                k.StrumienZbiegl = true;
                return;
            }
        } else {
            bezZmian = 0;
        }
        vPrzedostatni = vPoprzedni;
        vPoprzedni = k.VNawiew;
    }
    if (k.VNawiewDobierany && std::abs(k.VNawiew - vPrzedostatni) <= NieMniejNiz(k.VNawiew, 1) * 1e-4)
        k.StrumienZbiegl = true;
}

// Step 2.6: the room state that the supply meets after the flow loop.
void BilansPomieszczenia(TKontekstAnalizy& k, int it)
{
    auto slad = [&](const char* nazwa, const QString& dalej) {
        SladSolvera(k, false,
                    QStringLiteral("  %1 %2: Xeps=%3 Xw=%4 mflow=%5")
                        .arg(QLatin1String(nazwa))
                        .arg(it)
                        .arg(LiczbaSladu(1000 * k.XNawiewu, 3), LiczbaSladu(1000 * k.XPom, 3),
                             LiczbaSladu(k.MasaNawiewu, 0))
                        + dalej);
    };
    const double m = NieMniejNiz(ObliczStrumienMasyPowietrza(k), 0.01);
    k.MasaNawiewu = m;
    const double xs = k.XNawiewu;
    const double hs = k.HNawiewu;
    const double mw = Podana(k.MwZyski) ? k.MwZyski : 0;
    const bool podany = PrzeplywPodany(k);
    if (k.TPomZZyskow) {
        k.XPom = NieMniejNiz(k.MwZyski / m + xs, 0);
        k.TPom = TzH(k.QZyski * 3600 / m + hs, k.XPom);
        StanPomieszczenia(k);
    } else if (k.RhPomSwobodna) {
        k.XPom = NieMniejNiz(mw / m + xs, 0);
        StanPomieszczenia(k);
        slad("fw-iter", {});
    } else if (k.TNawiewuZBilansu) {
        k.XPom = NieMniejNiz(mw / m + xs, 0);
        StanPomieszczenia(k);
        k.Solver.TNawiewuCel = TzH(k.HPom - k.QZyski * 3600 / m, xs);
        slad("tnaw-iter", QStringLiteral(" tnawCel=%1 tw=%2")
                              .arg(LiczbaSladu(k.Solver.TNawiewuCel, 2), LiczbaSladu(k.TPom, 2)));
    } else if (podany && std::abs(2501 - k.EpsPom + 1.84 * k.TPom) > 0.01 && (k.ZyskiPodane || Podana(k.SHR))) {
        if (k.ZyskiPodane && Podana(k.MwZyski) && !Podana(k.SHR))
            k.XPom = k.MwZyski / m + xs;
        else
            k.XPom = XNaLiniiProcesu(k);
        k.XPom = NieMniejNiz(k.XPom, 0);
        StanPomieszczenia(k);
        slad("eps-iter", QStringLiteral(" (bilans wilgoci)"));
    } else if (podany && !k.ZyskiPodane && !Podana(k.SHR)) {
        if (TrybRH(k) || k.WilgocPomZObiegu) {
            k.XPom = xs;
            StanPomieszczenia(k);
        }
    }
}

// One start of the restart loop: steps 1.1 to 2.12 and 4.
void JednoRozwiazanie(TKontekstAnalizy& k)
{
    auto& S = k.Solver;
    k.StrumienZbiegl = false;

    TPrzedzialy p;
    const int c = k.SekcjaCeluRH;
    S.T5 = -99;
    if (k.CelRHChlodnica && IndeksSekcji(c)) {
        const double tsc = k.Sekcje[c][Par::TSc];
        if (Podana(tsc) && p.DolTChl < tsc + 0.1)
            p.DolTChl = tsc + 0.1;
        if (Podana(k.TPomPodana) && p.GoraTChl > k.TPomPodana - 0.3) {
            p.GoraTChl = k.TPomPodana - 0.3;
            if (Podana(tsc) && p.DolTChl < tsc + 0.1)
                p.DolTChl = tsc + 0.1;
            if (p.DolTChl > p.GoraTChl - 0.5)
                p.DolTChl = NieMniejNiz(p.GoraTChl - 6, 0.2);
        }
        S.T5 = TemperaturaGranicy5g(k, c);
        if (S.T5 > p.DolTChl)
            p.DolTChl = S.T5;
        if (p.GoraTChl < p.DolTChl)
            p.GoraTChl = p.DolTChl + 0.05;
    }

    const bool podany = PrzeplywPodany(k);
    k.OdzyskWilgociObecny = k.EtaWilgociUkladu > 0.001;
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Rodzaj == kOdzysk && k.Sekcje[i][Par::EtaWilgoci] > 0.001)
            k.OdzyskWilgociObecny = true;
    const bool mieszanieCzynne = k.MaMieszanie && k.Recyrkulacja > 0.001;
    k.WilgocPomZObiegu = false;
    if (!TrybRH(k) && !k.TPomZZyskow && !k.TPomZSHR && !k.RhPomSwobodna && !k.TNawiewuZBilansu) {
        const bool a = podany && k.ZyskiPodane && Podana(k.MwZyski) && !Podana(k.SHR) && mieszanieCzynne;
        const bool b = podany && !k.ZyskiPodane && !Podana(k.SHR) && Podana(k.TPomPodana) && Podana(k.RhPomPodana)
                       && (k.OdzyskWilgociObecny || mieszanieCzynne);
        k.WilgocPomZObiegu = a || b;
    }
    const bool iteracjaWilgoci = k.TNawiewuZBilansu || k.RhPomSwobodna || k.WilgocPomZObiegu;
    const bool szuka = TrybRH(k) || k.TPomZSHR || k.TPomZZyskow || k.RhPomSwobodna || k.TNawiewuZBilansu;
    int n = 1;
    if (iteracjaWilgoci)
        n = k.CelRHMieszanie ? 150 : 24;
    else if (TrybRH(k) || k.TPomZSHR || k.TPomZZyskow)
        n = 26;

    std::array<double, 3> historia{};
    int ileHistorii = 0;
    for (int it = 1; it <= n; ++it) {
        k.PrzejsciaSzukania = it;
        if (szuka)
            assistant::AnimujMyslenie(it);
        const bool mieszanieTeraz = !(k.TNawiewuZBilansu || k.RhPomSwobodna) || it % 6 == 1;
        const bool mieszanieBisekcja = !(k.TNawiewuZBilansu || k.RhPomSwobodna) || it % 6 == 0;
        if (k.CelRHWilgotnosc && IndeksSekcji(c))
            k.Sekcje[c][Par::X] = (p.DolX + p.GoraX) / 2;
        if (k.CelRHChlodnica && IndeksSekcji(c))
            k.Sekcje[c][Par::TChl] = (p.DolTChl + p.GoraTChl) / 2;
        if (S.CelRHScianka && IndeksSekcji(c)) {
            double tsc = (S.DolnaScianka + S.GornaScianka) / 2;
            if (Podana(k.Sekcje[c][Par::TChl]) && tsc > k.Sekcje[c][Par::TChl] - 0.3)
                tsc = k.Sekcje[c][Par::TChl] - 0.3;
            k.Sekcje[c][Par::TSc] = tsc;
        }
        if (k.CelRHMieszanie && mieszanieTeraz) {
            k.Recyrkulacja = (p.DolRec + p.GoraRec) / 2;
            if (k.VSwieze > 0 && k.VNawiew > 1) {
                const double cap = CapSwiezego(k);
                if (k.Recyrkulacja > cap) {
                    k.Recyrkulacja = cap;
                    p.GoraRec = cap;
                }
            }
            if (k.etaRecCap > 0)
                k.Recyrkulacja = NieWiecejNiz(k.Recyrkulacja, k.etaRecCap);
            k.Recyrkulacja = NieWiecejNiz(k.Recyrkulacja, 0.95);
        }
        if (k.CelRHUdzialOsuszacza && IndeksSekcji(c))
            k.Sekcje[c][Par::Udzial] = 100 * (p.DolUdz + p.GoraUdz) / 2;
        if (k.TNawiewuZBilansu && IndeksSekcji(k.SekcjaTNawiewu)) {
            TSekcjaAnalizy& s = k.Sekcje[k.SekcjaTNawiewu];
            s[s.Rodzaj == kNagrzewnica ? Par::T : Par::TChl] = S.TNawiewuCel;
        }

        bool odbuduj = TrybRH(k);
        if (!odbuduj) {
            const bool zostaje =
                !Podana(k.TPomPodana) || !Podana(k.RhPomPodana)
                || (it > 1
                    && (iteracjaWilgoci
                        || (podany && k.ZyskiPodane && Podana(k.MwZyski) && !Podana(k.SHR))));
            odbuduj = !zostaje;
        }
        if (odbuduj) {
            k.XPom = wilgoc_x(k.RhPomieszczenia, cisnienie_nasycenia(k.TPom), P());
            StanPomieszczenia(k);
        }
        if (k.TPomZSHR)
            k.TPom = (p.DolTPom + p.GoraTPom) / 2;
        const double tStart = k.TPom;
        const double xStart = k.XPom;
        S.TPomNaStarcieObiegu = tStart;

        PetlaStrumienia(k);
        BilansPomieszczenia(k, it);
        if (PodgladPrzejsciaSzukania)
            PodgladPrzejsciaSzukania(k);

        if (iteracjaWilgoci) {
            historia[static_cast<std::size_t>(ileHistorii++)] = k.XPom;
            if (ileHistorii == 3) {
                const double d = (historia[2] - historia[1]) - (historia[1] - historia[0]);
                if (std::abs(d) > 1e-15) {
                    const double xa = historia[2] - (historia[2] - historia[1]) * (historia[2] - historia[1]) / d;
                    if (xa > 0 && xa < 0.1) {
                        k.XPom = xa;
                        StanPomieszczenia(k);
                    }
                }
                ileHistorii = 0;
            }
        }
        k.RhPomieszczenia = NieWiecejNiz(RH(k.TPom, k.XPom), 1);

        if (!TrybRH(k) && !k.TPomZZyskow && !k.TPomZSHR && !k.RhPomSwobodna && !k.TNawiewuZBilansu
            && !k.WilgocPomZObiegu)
            break;
        if (k.WilgocPomZObiegu && it > 3 && std::abs(k.XPom - xStart) < 5e-6)
            break;
        if (k.TPomZZyskow && std::abs(k.TPom - tStart) < 0.05)
            break;

        const double cel = k.CelRH;
        const double osiagniete = 100 * k.RhPomieszczenia;
        const bool wyzej = cel >= osiagniete;
        if (k.CelRHWilgotnosc && IndeksSekcji(c)) {
            SladSolvera(k, true,
                        QStringLiteral("  bis %1: X=%2 rhroom=%3 cel=%4 [%5..%6]")
                            .arg(it)
                            .arg(LiczbaSladu(k.Sekcje[c][Par::X], 3), LiczbaSladu(osiagniete, 1), LiczbaSladu(cel, 1),
                                 LiczbaSladu(p.DolX, 3), LiczbaSladu(p.GoraX, 3)));
            (wyzej ? p.DolX : p.GoraX) = k.Sekcje[c][Par::X];
        }
        if (k.CelRHChlodnica && IndeksSekcji(c))
            (wyzej ? p.DolTChl : p.GoraTChl) = k.Sekcje[c][Par::TChl];
        if (S.CelRHScianka && IndeksSekcji(c))
            (wyzej ? S.DolnaScianka : S.GornaScianka) = k.Sekcje[c][Par::TSc];
        if (k.CelRHMieszanie && mieszanieBisekcja)
            (wyzej ? p.DolRec : p.GoraRec) = k.Recyrkulacja;
        if (k.CelRHUdzialOsuszacza && IndeksSekcji(c))
            (wyzej ? p.GoraUdz : p.DolUdz) = k.Sekcje[c][Par::Udzial] / 100;
        if (k.TPomZSHR)
            (k.RhPomPodana >= osiagniete ? p.GoraTPom : p.DolTPom) = k.TPom;

        if (TrybRH(k) && std::abs(osiagniete - cel) < 0.25) {
            if (it == 1) {
                S.RhPierwszegoObiegu = k.RhPomieszczenia;
            } else {
                k.CelOsiagnietyOdRazu = it == 2 && S.RhPierwszegoObiegu > 0
                                        && std::abs(k.RhPomieszczenia - S.RhPierwszegoObiegu) < 1e-6;
                break;
            }
        }
        if (k.TPomZSHR && std::abs(osiagniete - k.RhPomPodana) < 0.25)
            break;
    }
    if (szuka)
        assistant::SkrocMyslenie();
}

}  // namespace

void (*PodgladPrzejsciaSzukania)(const TKontekstAnalizy& k) = nullptr;
void (*PodgladPrzejsciaStrumienia)(TKontekstAnalizy& k) = nullptr;

void SladSolvera(const TKontekstAnalizy& k, bool wProbnym, const QString& tekst)
{
    if (!selftest::TrybWsadowy || (k.Probny && !wProbnym))
        return;
    selftest::ZapiszSladTestu(tekst);
}

QString LiczbaSladu(double v, int miejsca)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    return numtext::FixedStr(v, miejsca);
}

bool RozwiazUklad(TKontekstAnalizy& k)
{
    for (int start = 0; start < kMaksRestartow; ++start) {
        k.Solver.Restarty = start;
        JednoRozwiazanie(k);
        bool ponownie = false;
        for (RegulaPoRozwiazaniu regula : RegulyPoRozwiazaniu()) {
            const WynikReguly w = regula(k);
            if (w == WynikReguly::Stop)
                return true;
            if (w == WynikReguly::OdNowa) {
                ponownie = true;
                break;
            }
        }
        if (!ponownie)
            break;
    }
    SzacujRotor(k);
    if (k.Probny) {
        ZakonczProbnaAnalize(k);
        return true;
    }
    PrzejscieSpojnosci(k);
    RysujAnalizowanyUklad(k);
    OdpowiedzAnalizy(k);
    return true;
}

}  // namespace analysis
