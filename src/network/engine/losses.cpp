// Friction and local losses of the network's segments: Colebrook–White friction,
// loss coefficients from the drawing's geometry, fitting losses by type, and the
// square-law resistance R and head offset hp used by the nodal solver.
#include "network/engine/losses.h"

#include "network/engine/engine_seams.h"

#include "network/engine/model.h"
#include "network/engine/sizing.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

bool PoprawnyWezel(int i) { return i >= 0 && i < Wezly.size(); }

// ρ·g for dividing a pressure into a head; a density that is no positive number
// is floored so that the head stays finite.
double RhoG()
{
    const double rho = GestoscPlynu > 1e-9 ? GestoscPlynu : 1e-9;
    return rho * GrawitacjaRV;
}

}  // namespace

double LambdaColebrook(double D, double k, double Re)
{
    if (!(Re > 0)) return 0;
    if (Re < 2300) return 64 / Re;
    const double wzgledna = (D > 0 && k > 0) ? k / (3.7 * D) : 0;
    double lam = 0.02;
    double nowa = lam;
    for (int i = 0; i < 60; ++i) {
        const double arg = 2.51 / (Re * std::sqrt(lam)) + wzgledna;
        if (!(arg > 0) || !std::isfinite(arg)) return lam;
        const double m = -2 * std::log10(arg);
        nowa = 1 / (m * m);
        if (!std::isfinite(nowa) || !(nowa > 0)) return lam;
        if (std::fabs(nowa - lam) < 1e-10) return lam;
        lam = nowa;
    }
    return nowa;
}

int WezelPoczatkowyPrzeplywu(int s)
{
    if (s < 0 || s >= Odcinki.size()) return -1;
    return Odcinki[s].Kier1do2 ? Odcinki[s].W1 : Odcinki[s].W2;
}

int WezelKoncowyPrzeplywu(int s)
{
    if (s < 0 || s >= Odcinki.size()) return -1;
    return Odcinki[s].Kier1do2 ? Odcinki[s].W2 : Odcinki[s].W1;
}

bool KierunekOdcinka(int s, int w, double& x, double& y, double& z)
{
    if (s < 0 || s >= Odcinki.size()) return false;
    const TOdcinekRV& o = Odcinki[s];
    if (!PoprawnyWezel(o.W1) || !PoprawnyWezel(o.W2)) return false;
    const TWezelRV& od = Wezly[w == o.W2 ? o.W2 : o.W1];
    const TWezelRV& dokad = Wezly[w == o.W2 ? o.W1 : o.W2];
    const double dx = dokad.X - od.X, dy = dokad.Y - od.Y, dz = dokad.Z - od.Z;
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(l >= 1e-9)) return false;
    x = dx / l;
    y = dy / l;
    z = dz / l;
    return true;
}

void OporyOdcinkow(bool dobor, KontekstObliczen& k)
{
    DopasujKontekst(k);
    const double rho = GestoscPlynu, mu = LepkoscPlynu, chrop = ChropowatoscM();
    const double rhoG = RhoG();
    for (int s = 0; s < Odcinki.size(); ++s) {
        UstalDlugoscIRozmiar(s, dobor, k);
        TOdcinekRV& o = Odcinki[s];
        if (!(o.Dh > 0) || !(o.Pole > 0)) {
            k.R[s] = 1e12;
            continue;
        }
        o.V = std::fabs(k.q[s]) / o.Pole;
        o.Re = rho * o.V * o.Dh / mu;
        if (!(o.Re >= 1)) o.Re = 1;
        o.Lam = std::max(LambdaColebrook(o.Dh, chrop, o.Re), 1e-4);

        double zeta = 0.5 * (o.KolankaAuto + o.KolankaDod) + o.TrojnikZeta + o.RedukcjaZeta + o.ZetaDod;
        if (o.Zawor != zwBrak) zeta += o.ZetaZaworu;
        zeta += ZetaWezla(o.W1) + ZetaWezla(o.W2);
        const int ile = std::clamp(o.IleArm, 0, 8);
        for (int a = 0; a < ile; ++a)
            if (o.Arm[a].TypStraty == 0) zeta += o.Arm[a].Wartosc;
        o.ZetaSuma = zeta;

        double rx = 0, hp = 0;
        for (int a = 0; a < ile; ++a) {
            const TArmaturaRV& arm = o.Arm[a];
            if (arm.TypStraty == 1) {
                // Δp [bar] = (Q/kvs)²·ρ/1000 as a head: the density cancels.
                if (arm.Wartosc > 1e-9) rx += 1.296e12 / (arm.Wartosc * arm.Wartosc * 1000 * GrawitacjaRV);
            } else if (arm.TypStraty == 2) {
                if (arm.Krzywa) {
                    hp -= std::max(arm.A, 0.0) / rhoG;
                    rx += std::max(arm.B, 0.0) * 1.296e7 / rhoG;
                } else if (arm.Wartosc >= 0) {
                    hp += arm.Wartosc / rhoG * (k.Znak[s] < 0 ? -1 : 1);
                } else {
                    hp += arm.Wartosc / rhoG;
                }
            }
        }
        double R = (zeta + o.Lam * o.Dlug / o.Dh) / (o.Pole * o.Pole * 19.6133) + rx;
        if (!(R >= 1e-6)) R = std::isnan(R) ? 1e12 : 1e-6;
        k.R[s] = R;
        k.hp[s] = std::isfinite(hp) ? hp : 0;
    }
}

void ZetaZGeometrii(KontekstObliczen& k)
{
    DopasujKontekst(k);
    for (TOdcinekRV& o : Odcinki) {
        o.KolankaAuto = 0;
        o.TrojnikZeta = 0;
        o.RedukcjaZeta = 0;
    }
    for (int j = 0; j < k.N; ++j) {
        const QVector<int>& przy = k.Incydentne[j];
        int wplyw = -1, ile = 0;
        for (int s : przy)
            if (WezelKoncowyPrzeplywu(s) == j) {
                wplyw = s;
                ++ile;
            }
        if (ile != 1) continue;
        double ix, iy, iz;
        if (!KierunekOdcinka(wplyw, WezelPoczatkowyPrzeplywu(wplyw), ix, iy, iz)) continue;
        for (int b : przy) {
            if (b == wplyw || WezelPoczatkowyPrzeplywu(b) != j) continue;
            double ox, oy, oz;
            if (!KierunekOdcinka(b, j, ox, oy, oz)) continue;
            const double c = ix * ox + iy * oy + iz * oz;
            TOdcinekRV& ob = Odcinki[b];
            if (przy.size() != 2)
                ob.TrojnikZeta += c > 0.98 ? 0.3 : szwy::ZetaOdgalezieniaTrojnika;
            else if (c < 0.98)
                ob.KolankaAuto += 1;
            const double as = Odcinki[wplyw].Pole, ab = ob.Pole;
            if (as > 1e-9 && ab > 1e-9 && std::fabs(as - ab) > 0.01 * std::min(as, ab)) {
                if (as > ab) {
                    ob.RedukcjaZeta = 0.5 * (1 - ab / as);
                } else {
                    const double r = 1 - as / ab, w = ab / as;
                    ob.RedukcjaZeta = r * r * w * w;
                }
            }
        }
    }
}

void WynikiStratOdcinka(int s, double q)
{
    if (s < 0 || s >= Odcinki.size()) return;
    TOdcinekRV& o = Odcinki[s];
    const double rho = GestoscPlynu, mu = LepkoscPlynu;
    const double aq = std::fabs(q);
    o.Q = aq * 3600;
    o.V = o.Pole > 0 ? aq / o.Pole : 0;
    o.Re = o.Dh > 0 ? o.Dh * rho * o.V / mu : 0;
    o.Lam = LambdaColebrook(o.Dh > 1e-6 ? o.Dh : 1e-6, ChropowatoscM(), std::max(o.Re, 1.0));
    const double dyn = rho * o.V * o.V / 2;
    o.Rjed = o.Dh > 0 ? o.Lam / o.Dh * dyn : 0;
    o.DpLin = o.Rjed * o.Dlug;
    const double zv = o.Zawor != zwBrak ? o.ZetaZaworu : 0;
    o.DpMiejsc = (o.ZetaSuma - zv) * dyn;
    o.DpZawor = zv * dyn;
    const int pocz = WezelPoczatkowyPrzeplywu(s), kon = WezelKoncowyPrzeplywu(s);
    o.DpHydro = (PoprawnyWezel(pocz) && PoprawnyWezel(kon)) ? (Wezly[kon].Z - Wezly[pocz].Z) * rho * GrawitacjaRV : 0;
    double arm = 0;
    const int ile = std::clamp(o.IleArm, 0, 8);
    for (int a = 0; a < ile; ++a) {
        TArmaturaRV& f = o.Arm[a];
        if (f.TypStraty == 1) {
            if (f.Wartosc > 1e-9) {
                const double r = o.Q / f.Wartosc;
                arm += r * r * 100000 * (szwy::KvsBezGestosci ? 1000 : rho) / 1000;
            }
        } else if (f.TypStraty == 2) {
            if (f.Krzywa) f.Wartosc = -(std::max(f.A, 0.0) - std::max(f.B, 0.0) * o.Q * o.Q);
            arm += f.Wartosc;
        }
    }
    o.DpArm = arm;
    o.DpRazem = o.DpLin + o.DpMiejsc + o.DpZawor + o.DpArm;
}

}  // namespace network
