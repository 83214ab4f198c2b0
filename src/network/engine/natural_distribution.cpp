// Natural distribution. Every receiver becomes pressure-dependent and its flow
// is relaxed until the pressure available at it equals what it needs; each
// relaxation pass is one full network solve at the fixed source pressure.
#include "network/engine/natural_distribution.h"

#include "network/engine/catalogues.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/network_solve.h"
#include "network/engine/solver.h"
#include "network/engine/units.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

// Puts the saved model back on every way out of the run.
class PrzywrocModel {
public:
    explicit PrzywrocModel(const TModelRV& zapis) : zapis_(zapis) {}
    ~PrzywrocModel() { Model = zapis_; }
    PrzywrocModel(const PrzywrocModel&) = delete;
    PrzywrocModel& operator=(const PrzywrocModel&) = delete;

private:
    const TModelRV& zapis_;
};

struct TWynikRozplywu {
    bool ok = false;
    QVector<double> qNat;           // per node [m³/h]
    QVector<double> przeplywy;      // per segment [m³/h]
    QVector<bool> kierunki;
    QString opis;
};

TWynikRozplywu Iteruj(int S)
{
    TWynikRozplywu w;
    const double rhoG = GestoscPlynu * GrawitacjaRV;
    TWezelRV& zr = Wezly[S];
    const double p = CzyZrodloPasywne(zr.TypZr) ? WymaganeCisnienieWezla(S)
                                                 : WymaganeCisnienieWezla(S) + WymaganeCisnienieZrodla;
    zr.Przeplyw = 0;
    zr.PwlZadane = false;
    zr.Pwl = 0;
    CisnienieZasilaniaTryskaczy = p;

    for (TOdcinekRV& o : Odcinki) {
        if (o.Ksztalt == ksOkragly && o.DNmm <= 0 && o.DN > 0) o.DNmm = o.DN;
        o.AutoKanal = false;
        for (int a = 0; a < std::clamp(o.IleArm, 0, 8); ++a) {
            TArmaturaRV& f = o.Arm[a];
            if (!f.AutoReg || f.TypStraty != 2) continue;
            if (f.Wartosc <= 1) {
                f.Wartosc = 0;
            } else if (o.Q > 1e-6) {
                const double kv = std::sqrt(GestoscPlynu / 1000) * o.Q / std::sqrt(f.Wartosc / 100000);
                f.TypStraty = 1;
                f.Wartosc = kv;
            } else {
                f.Wartosc = 0;
            }
        }
    }
    QVector<double> projekt(Wezly.size(), 0);
    for (int i = 0; i < Wezly.size(); ++i) {
        TWezelRV& u = Wezly[i];
        projekt[i] = u.Przeplyw;
        if (u.Rodzaj == rwOdplyw && !u.Charakt && u.PwlZadane && u.Pwl > 0 && u.Przeplyw > 1e-9) {
            u.Charakt = true;
            u.QKat = u.Przeplyw;
            u.DpKat = u.Pwl;
            u.PwlZadane = false;
            u.Pwl = 0;
        }
    }
    TrybObliczen = 0;

    const double tolerancja = std::max(0.005 * std::max(p, 1.0), 0.5);
    int przebieg = 1;
    double maksR = 0;
    bool blad = false;
    for (; przebieg <= 24; ++przebieg) {
        if (CzyAnulowano()) return w;
        ZglosPostep(eoPrzebiegRelaksacji, przebieg);
        if (!PoliczSiec()) {
            if (CzyAnulowano()) return w;
            w.opis = KomunikatObliczen + QStringLiteral(" ");
            blad = true;
            break;
        }
        maksR = 0;
        for (int i = 0; i < Wezly.size(); ++i) {
            TWezelRV& u = Wezly[i];
            const double q = u.Przeplyw;
            if (u.Rodzaj != rwOdplyw || u.MaRegulator || !(q > 1e-9)) continue;
            double B = p - (Wezly[S].H - u.H) * rhoG;
            if (UkladOtwarty) B -= rhoG * (u.Z - Wezly[S].Z);
            double G = 0;
            if (u.Charakt && u.QKat > 1e-9 && u.DpKat > 0) G = u.DpKat * (q / u.QKat) * (q / u.QKat);
            else if (u.PwlZadane) G = u.Pwl;
            const double r = B - G;
            maksR = std::max(maksR, std::fabs(r));
            const double nachylenie = 2 * (std::max(G, 0.0) + std::max(p - B, 0.0) + 1) / std::max(q, 1e-6);
            u.Przeplyw = std::max(q + 0.7 * r / nachylenie, 0.001 * projekt[i] + 1e-9);
        }
        if (maksR < tolerancja) break;
    }
    w.ok = !blad;
    if (przebieg > 24) przebieg = 25;
    w.opis += QStringLiteral("it=") + QString::number(przebieg) + QStringLiteral(" maxR=") + FormatujLiczbeRV(2, maksR) +
              QStringLiteral(" pSrc=") + FormatujLiczbeRV(1, p) + (w.ok ? QStringLiteral(" wyn=1") : QStringLiteral(" wyn=0"));
    if (!w.ok) return w;
    w.qNat.resize(Wezly.size());
    for (int i = 0; i < Wezly.size(); ++i) w.qNat[i] = Wezly[i].Przeplyw;
    for (const TOdcinekRV& o : Odcinki) {
        w.przeplywy.append(o.Q);
        w.kierunki.append(o.Kier1do2);
    }
    return w;
}

}  // namespace

bool PoliczZnamZrodla()
{
    const TModelRV przed = Model;
    OdchylkaRozplywu = 0;
    WezelMaksOdchylenia = -1;
    for (TWezelRV& u : Wezly) u.QNat = 0;
    if (!InstalacjaPoliczona) return false;
    const int S = IndeksZrodla();
    if (S < 0) {
        ZapamietanePrzeplywy.clear();
        ZapamietaneKierunki.clear();
        return false;
    }
    TWynikRozplywu w;
    {
        const TModelRV zapis = Model;
        PrzywrocModel straz(zapis);
        w = Iteruj(S);
    }
    if (CzyAnulowano()) {
        Model = przed;
        return false;
    }
    OpisRozplywu = w.opis;
    for (TWezelRV& u : Wezly) u.QNat = 0;
    ZapamietanePrzeplywy.clear();
    ZapamietaneKierunki.clear();
    if (!w.ok) return false;
    ZapamietanePrzeplywy = w.przeplywy;
    ZapamietaneKierunki = w.kierunki;
    double D = 0;
    for (const TWezelRV& u : Wezly)
        if (u.Rodzaj == rwOdplyw) D += std::max(u.Przeplyw, 0.0);
    for (int i = 0; i < Wezly.size(); ++i) {
        TWezelRV& u = Wezly[i];
        if (u.Rodzaj != rwOdplyw) continue;
        u.QNat = u.MaRegulator ? u.Przeplyw : w.qNat[i];
        const double h = u.Przeplyw;
        if (u.MaRegulator || !(h > 0.01 * D) || !(h > 1e-9)) continue;
        const double odch = std::fabs(u.QNat / h - 1) * 100;
        if (odch > OdchylkaRozplywu) {
            OdchylkaRozplywu = odch;
            WezelMaksOdchylenia = i;
        }
    }
    return true;
}

double ProgIstotnegoPrzeplywu() { return ProgIstotnegoPrzeplywu(Model); }

double ProgIstotnegoPrzeplywu(const TModelRV& m)
{
    double q = 0;
    for (const TOdcinekRV& o : m.Odcinki) q = std::max(q, o.Q);
    return std::max(0.005 * q, 1e-6);
}

bool CzyKierunekOdwrocony(int s) { return CzyKierunekOdwrocony(Model, s); }

bool CzyKierunekOdwrocony(const TModelRV& m, int s)
{
    if (s < 0 || s >= m.Odcinki.size()) return false;
    if (m.ZapamietanePrzeplywy.size() != m.Odcinki.size() || m.ZapamietaneKierunki.size() != m.Odcinki.size())
        return false;
    return m.ZapamietanePrzeplywy[s] > ProgIstotnegoPrzeplywu(m) && m.Odcinki[s].Kier1do2 != m.ZapamietaneKierunki[s];
}

bool CzyPrzeplywZmieniony(int s) { return CzyPrzeplywZmieniony(Model, s); }

bool CzyPrzeplywZmieniony(const TModelRV& m, int s)
{
    if (s < 0 || s >= m.Odcinki.size()) return false;
    if (m.ZapamietanePrzeplywy.size() != m.Odcinki.size() || m.ZapamietaneKierunki.size() != m.Odcinki.size())
        return false;
    const double prog = ProgIstotnegoPrzeplywu(m), q = m.Odcinki[s].Q, z = m.ZapamietanePrzeplywy[s];
    if (q <= prog && z <= prog) return false;
    return std::fabs(z - q) > 0.1 * std::max(q, 1e-6) || CzyKierunekOdwrocony(m, s);
}

}  // namespace network
