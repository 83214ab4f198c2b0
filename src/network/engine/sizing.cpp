// Sizing of the network's segments: length, the smallest circular size of the
// series or the lowest rectangular duct meeting the role's velocity and the unit
// pressure-loss limits, the neighbour rule that keeps a branch at least half the
// size of the main it leaves, and the main / branch / terminal-branch roles.
#include "network/engine/sizing.h"

#include "network/engine/catalogues.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"

#include <algorithm>
#include <cmath>

namespace network {

bool TrwaBalansowanie = false;

namespace {

constexpr double kPi = 3.14159265358979323846;

bool PoprawnyWezel(int i) { return i >= 0 && i < Wezly.size(); }

// Unit pressure loss [Pa/m] at velocity V [m/s] in a conduit of hydraulic diameter Dh [m].
double SpadekJednostkowy(double V, double Dh, bool reMin1)
{
    double Re = GestoscPlynu * V * Dh / LepkoscPlynu;
    if (reMin1 && !(Re >= 1)) Re = 1;
    const double lam = LambdaColebrook(Dh, ChropowatoscM(), Re);
    return lam / Dh * GestoscPlynu * V * V / 2;
}

double Przeplyw(const KontekstObliczen& k, int s)
{
    return s >= 0 && s < k.q.size() ? k.q[s] : 0.0;
}

void DobierzKanalOdcinka(TOdcinekRV& o, double q)
{
    const double v = KryteriumPredkosci ? PredkoscDopuszczalna(o.Rola) : 0.0;
    const double rLim = KryteriumR ? RMaks : 1e12;
    const bool bezBoku = !(o.Amm > 0) || !(o.Bmm > 0);
    if (KryteriumR || KryteriumPredkosci) {
        double A = 0, B = 0;
        if (DobierzKanal(A, B, ProporcjaKanalu, HMaks, rLim, v, std::fabs(q))) {
            o.Amm = A;
            o.Bmm = B;
            o.AutoKanal = true;
        } else if (bezBoku) {
            o.Amm = 2000;
            o.Bmm = std::min(2000.0, HMaks);
            o.AutoKanal = true;
        }
    } else if (bezBoku) {
        o.Amm = 2000;
        o.Bmm = std::min(2000.0, HMaks);
    }
}

double RozmiarOkraglego(int s, bool dobor, const KontekstObliczen& k)
{
    const TOdcinekRV& o = Odcinki[s];
    if (o.DNmm > 0) return o.DNmm;
    if (!dobor && o.DN > 0 && CzyRozmiarWSzeregu(o.DN)) return o.DN;
    const int ile = LiczbaRozmiarow();
    double rozmiar = RozmiarZSzeregu(ile - 1);
    if (KryteriumR || KryteriumPredkosci) {
        const double aq = std::fabs(Przeplyw(k, s));
        const double vLim = PredkoscDopuszczalna(o.Rola);
        for (int i = 0; i < ile; ++i) {
            const double d = RozmiarZSzeregu(i);
            double Dh = 0, Pole = 0;
            SrednicaHydraulicznaIPole(s, d, Dh, Pole);
            if (!(Pole > 0)) continue;
            const double V = aq / Pole;
            if (V < 1e-9) {
                rozmiar = d;
                break;
            }
            if (KryteriumPredkosci && !TrwaBalansowanie && vLim > 0 && V > vLim) continue;
            if (!KryteriumR || SpadekJednostkowy(V, Dh, false) <= RMaks) {
                rozmiar = d;
                break;
            }
        }
    } else if (o.DN > 0 && CzyRozmiarWSzeregu(o.DN)) {
        rozmiar = o.DN;
    }
    const double r = RozmiarSasiadaGlownego(s, k);
    if (r > 0 && rozmiar < 0.5 * r) {
        for (int i = 0; i < ile; ++i)
            if (RozmiarZSzeregu(i) >= 0.5 * r) {
                rozmiar = RozmiarZSzeregu(i);
                break;
            }
    }
    return rozmiar;
}

}  // namespace

void UstalDlugoscIRozmiar(int s, bool dobor, const KontekstObliczen& k)
{
    if (s < 0 || s >= Odcinki.size()) return;
    TOdcinekRV& o = Odcinki[s];
    if (o.DlugoscReczna > 0)
        o.Dlug = o.DlugoscReczna;
    else if (PoprawnyWezel(o.W1) && PoprawnyWezel(o.W2))
        o.Dlug = Odleglosc3D(Wezly[o.W1], Wezly[o.W2]);
    else
        o.Dlug = 0;

    if (o.Ksztalt == ksProstokatny) {
        if (dobor && (!(o.Amm > 0) || !(o.Bmm > 0) || o.AutoKanal)) DobierzKanalOdcinka(o, Przeplyw(k, s));
        SrednicaHydraulicznaIPole(s, 0, o.Dh, o.Pole);
        o.DN = o.Dh * 1000;
        return;
    }
    const double rozmiar = RozmiarOkraglego(s, dobor, k);
    o.DN = rozmiar;
    SrednicaHydraulicznaIPole(s, rozmiar, o.Dh, o.Pole);
}

bool DobierzKanal(double& A, double& B, double proporcja, double hMaksMm, double rMaks, double vMaks,
                  double przeplyw)
{
    A = 0;
    B = 0;
    for (int h = 0; h < LiczbaBokowKanalu; ++h) {
        const double b = BokKanalu(h);
        if (!(b <= hMaksMm + 1e-9)) break;
        for (int w = 0; w < LiczbaBokowKanalu; ++w) {
            const double a = BokKanalu(w);
            if (a < b) continue;
            if (proporcja > 0 && a / b > proporcja + 1e-9) break;
            const double pole = a * b / 1e6;
            const double Dh = 2 * a * b / (a + b) / 1000;
            const double V = przeplyw / pole;
            if (vMaks > 0 && V > vMaks) continue;
            if (!(V <= 1e-9) && rMaks > 0 && SpadekJednostkowy(V, Dh, true) > rMaks) continue;
            A = a;
            B = b;
            return true;
        }
    }
    return false;
}

void SrednicaHydraulicznaIPole(int s, double rozmiarMm, double& Dh, double& Pole)
{
    Dh = 0;
    Pole = 0;
    if (s < 0 || s >= Odcinki.size()) return;
    const TOdcinekRV& o = Odcinki[s];
    if (o.Ksztalt == ksProstokatny) {
        const double a = o.Amm / 1000, b = o.Bmm / 1000;
        if (a > 0 && b > 0) {
            Dh = 2 * a * b / (a + b);
            Pole = a * b;
        }
        return;
    }
    const double D = SrednicaWewnetrzna(rozmiarMm) / 1000;
    Dh = D;
    Pole = kPi * D * D / 4;
}

double RozmiarSasiadaGlownego(int s, const KontekstObliczen& k)
{
    if (s < 0 || s >= Odcinki.size()) return 0;
    const bool listy = k.Incydentne.size() == Wezly.size();
    double najQ = -1, dn = 0;
    const int konce[2] = {Odcinki[s].W1, Odcinki[s].W2};
    for (int w : konce) {
        if (!PoprawnyWezel(w)) continue;
        auto rozwaz = [&](int j) {
            if (j == s || Odcinki[j].DN <= 0) return;
            const double aq = std::fabs(Przeplyw(k, j));
            if (aq > najQ) {
                najQ = aq;
                dn = Odcinki[j].DN;
            }
        };
        if (listy) {
            for (int j : k.Incydentne[w])
                if (j >= 0 && j < Odcinki.size()) rozwaz(j);
        } else {
            for (int j = 0; j < Odcinki.size(); ++j)
                if (Odcinki[j].W1 == w || Odcinki[j].W2 == w) rozwaz(j);
        }
    }
    return dn;
}

void UstalRoleOdcinkow()
{
    const int n = Wezly.size(), ns = Odcinki.size();
    for (TOdcinekRV& o : Odcinki) {
        if (o.RolaReczna) continue;
        const bool odb = (PoprawnyWezel(o.W1) && CzyOdbiornik(Wezly[o.W1].Rodzaj)) ||
                         (PoprawnyWezel(o.W2) && CzyOdbiornik(Wezly[o.W2].Rodzaj));
        o.Rola = odb ? roPodejscie : roOdgalezienie;
    }
    int w = IndeksZrodla();
    if (w < 0) return;
    QVector<bool> naTrasie(ns, false);
    const QVector<QVector<int>> listy = ListyIncydencji();
    for (int krok = 0; krok < ns && w >= 0 && w < n; ++krok) {
        int wybrany = -1;
        double miara = 0;
        for (int j : listy[w]) {
            if (naTrasie[j]) continue;
            const TOdcinekRV& o = Odcinki[j];
            double m = std::fabs(o.Q);
            if (!(m >= 1e-9)) m = std::max(o.DNmm, 0.001 * o.Amm + 0.001 * o.Bmm);
            if (wybrany < 0 || m > miara) {
                wybrany = j;
                miara = m;
            }
        }
        if (wybrany < 0) break;
        naTrasie[wybrany] = true;
        w = DrugiKoniecOdcinka(wybrany, w);
        if (!PoprawnyWezel(w) || CzyOdbiornik(Wezly[w].Rodzaj)) break;
    }
    for (int j = 0; j < ns; ++j) {
        TOdcinekRV& o = Odcinki[j];
        if (naTrasie[j] && !o.RolaReczna && o.Rola != roPodejscie) o.Rola = roMagistrala;
    }
}

}  // namespace network
