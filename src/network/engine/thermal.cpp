// Heat loss of the network's pipes: a steady exponential temperature decay
// along each segment through the outer film and a cylindrical insulation layer,
// a breadth-first walk along the flow from the sources with mixing by mass flow,
// and the choice of a standard insulation thickness by loss, surface temperature
// or condensation.
#include "network/engine/thermal.h"

#include "network/engine/engine_seams.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"

#include <algorithm>
#include <cmath>

namespace network {

double SumaStratCiepla = 0;
double SumaKondensatu = 0;
double DlugoscIzolacji = 0;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Izolacja {
    const char16_t* pl;
    const char16_t* en;
    double lambda, tmax;
};

const Izolacja kIzolacje[6] = {
    {u"Wełna mineralna", u"Mineral wool", 0.04, 600},
    {u"Pianka PUR/PIR", u"PUR/PIR foam", 0.026, 120},
    {u"Kauczuk syntetyczny", u"Elastomeric rubber", 0.036, 110},
    {u"Pianka polietylenowa", u"Polyethylene foam", 0.038, 95},
    {u"Szkło piankowe", u"Cellular glass", 0.045, 430},
    {u"Silikat wapienny", u"Calcium silicate", 0.06, 650},
};

// Conductivity of material i without building the names: the pass asks for it per segment.
double LambdaIzolacji(int i) { return kIzolacje[std::clamp(i, 0, 5)].lambda; }

const double kGrubosci[11] = {13, 19, 20, 25, 30, 40, 50, 60, 80, 100, 120};

bool SpelniaKryterium(int kryterium, double x, double TsMaks, double qMaks, double alfa, double lambda, double d,
                      double Td, double Ta, double Tf)
{
    const double R = OporCieplnyRury(alfa, lambda, x / 1000, d);
    const double q = StrataCieplaNaMetr(R, Ta, Tf);
    const double Ts = TemperaturaPowierzchni(alfa, d + 2 * x / 1000, q, Ta);
    switch (kryterium) {
    case 0: return std::fabs(q) <= qMaks;
    case 1: return Ts <= TsMaks;
    default: return Ts >= Td + 0.5;
    }
}

}  // namespace

int LiczbaIzolacji() { return 6; }

TIzolacja PobierzIzolacje(int i)
{
    const Izolacja& z = kIzolacje[std::clamp(i, 0, 5)];
    TIzolacja t;
    t.NazwaPL = QString::fromUtf16(z.pl);
    t.NazwaEN = QString::fromUtf16(z.en);
    t.Lambda = z.lambda;
    t.Tmax = z.tmax;
    return t;
}

int LiczbaGrubosciIzolacji() { return 11; }

double GruboscIzolacjiZSzeregu(int i) { return kGrubosci[std::clamp(i, 0, 10)]; }

double OporCieplnyRury(double alfa, double lambda, double s, double d)
{
    const double d1 = d > 0.001 ? d : 0.001;
    const double s1 = s > 0 ? s : 0.0;
    const double l1 = lambda > 0.005 ? lambda : 0.005;
    const double a1 = alfa > 0.5 ? alfa : 0.5;
    const double D = d1 + 2 * s1;
    if (D <= d1 + 1e-9) return 1 / (kPi * D * a1);
    return 1 / (kPi * D * a1) + std::log(D / d1) / (2 * kPi * l1);
}

double StrataCieplaNaMetr(double R, double Ta, double T)
{
    if (!(R >= 1e-9)) return 0;
    return (T - Ta) / R;
}

double TemperaturaPowierzchni(double alfa, double D, double q, double Ta)
{
    return Ta + q / (kPi * std::max(D, 0.001) * std::max(alfa, 0.5));
}

double TemperaturaKoncaOdcinka(double W, double R, double L, double Ta, double Tin)
{
    if (!(R >= 1e-9) || !(L > 0)) return Tin;
    if (!(W >= 1e-12)) return Ta;
    const double x = -L / (R * W);
    if (x < -50) return Ta;
    return Ta + std::exp(x) * (Tin - Ta);
}

double PunktRosy(double fi, double t)
{
    const double f = std::clamp(fi, 1.0, 100.0);
    const double g = std::log(f / 100) + 17.62 * t / (243.12 + t);
    return 243.12 * g / (17.62 - g);
}

double CieploParowania(double t)
{
    const double x = std::clamp(t, 0.0, 370.0);
    const double r = (2501 - 2.5616 * x + 0.00365 * x * x - 2.4335e-5 * x * x * x) * 1000;
    return r >= 100000 ? r : 100000;
}

double TemperaturaNasycenia(double p)
{
    const double x = std::clamp(p, 1000.0, 16000000.0);
    return 1730.63 / (8.07131 - std::log10(x / 133.322)) - 233.426;
}

double DobierzGruboscIzolacji(int kryterium, double TsMaks, double qMaks, double alfa, double lambda, double d,
                              double fi, double Ta, double Tf)
{
    const double Td = PunktRosy(fi, Ta);
    if (SpelniaKryterium(kryterium, 0, TsMaks, qMaks, alfa, lambda, d, Td, Ta, Tf)) return 0;
    for (double x : kGrubosci)
        if (SpelniaKryterium(kryterium, x, TsMaks, qMaks, alfa, lambda, d, Td, Ta, Tf)) return x;
    return -1;
}

void PoliczTermike()
{
    SumaStratCiepla = SumaKondensatu = DlugoscIzolacji = 0;
    for (TOdcinekRV& o : Odcinki) {
        o.Twe = o.Twy = TemperaturaCzynnika;
        o.StrataW = 0;
        o.KondensatKgH = 0;
        o.Tpow = TemperaturaOtoczenia;
        o.GrubDobrana = 0;
    }
    const int n = Wezly.size(), ns = Odcinki.size();
    if (!TermikaWlaczona || n == 0 || ns == 0) return;

    QVector<double> T(n, TemperaturaCzynnika), C(n, 0.0);
    QVector<bool> obsluzony(n, false);
    QVector<int> stopien(n, 0);
    // Segments whose flow starts at node u, in index order: wychodzace[poczatek[u] .. poczatek[u + 1]).
    QVector<int> poczatek(n + 1, 0), wychodzace;
    for (int s = 0; s < ns; ++s) {
        const int u = WezelPoczatkowyPrzeplywu(s), v = WezelKoncowyPrzeplywu(s);
        if (u < 0 || u >= n || v < 0 || v >= n) continue;
        ++stopien[v];
        ++poczatek[u + 1];
    }
    for (int i = 0; i < n; ++i) poczatek[i + 1] += poczatek[i];
    wychodzace.resize(poczatek[n]);
    {
        QVector<int> wolne(poczatek.begin(), poczatek.end() - 1);
        for (int s = 0; s < ns; ++s) {
            const int u = WezelPoczatkowyPrzeplywu(s), v = WezelKoncowyPrzeplywu(s);
            if (u < 0 || u >= n || v < 0 || v >= n) continue;
            wychodzace[wolne[u]++] = s;
        }
    }
    QVector<int> kolejka;
    for (int i = 0; i < n; ++i)
        if (stopien[i] == 0) {
            obsluzony[i] = true;
            kolejka.append(i);
        }
    if (kolejka.isEmpty()) {
        const int z = IndeksZrodla();
        if (z >= 0) {
            obsluzony[z] = true;
            kolejka.append(z);
        }
    }
    const double cp = CieploWlasciwe >= 1 ? CieploWlasciwe : 1.0;
    const int kryterium = std::clamp(KryteriumIzolacji, 0, 2);

    for (int h = 0; h < kolejka.size(); ++h) {
        const int u = kolejka[h];
        for (int e = poczatek[u]; e < poczatek[u + 1]; ++e) {
            const int s = wychodzace[e];
            TOdcinekRV& o = Odcinki[s];
            const int v = WezelKoncowyPrzeplywu(s);
            const double Ta = o.TotoczWl ? o.Totocz : TemperaturaOtoczenia;
            const double lambda = LambdaIzolacji(o.IzolWl ? o.IzolMat : MaterialIzolacji);
            double s_m = (o.IzolWl ? o.IzolGrub : GruboscIzolacji) / 1000;
            const double d = o.Dh >= 0.005 ? o.Dh : 0.005;
            if (DobierzIzolacje) {
                o.GrubDobrana = DobierzGruboscIzolacji(kryterium, DopuszczalnaTPowierzchni, DopuszczalnaStrata,
                                                       AlfaPowierzchni, lambda, d, WilgotnoscOtoczenia, Ta,
                                                       TemperaturaCzynnika);
                if (o.GrubDobrana >= 0) s_m = o.GrubDobrana / 1000;
            } else {
                o.GrubDobrana = s_m * 1000;
            }
            const double R = OporCieplnyRury(AlfaPowierzchni, lambda, s_m, d);
            const double D = d + 2 * s_m;
            o.Twe = T[u];
            const double m = std::fabs(o.Q) / 3600 * GestoscPlynu;
            double q;
            if (ParaNasycona) {
                o.Twy = o.Twe;
                q = StrataCieplaNaMetr(R, Ta, o.Twe);
                o.StrataW = q * o.Dlug;
                o.KondensatKgH = std::max(o.StrataW, 0.0) / CieploParowania(szwy::KondensatPrzy100C ? 100 : o.Twe) * 3600;
            } else {
                o.Twy = TemperaturaKoncaOdcinka(m * cp, R, o.Dlug, Ta, o.Twe);
                o.StrataW = m * cp * (o.Twe - o.Twy);
                o.KondensatKgH = 0;
                q = StrataCieplaNaMetr(R, Ta, (o.Twe + o.Twy) / 2);
            }
            o.Tpow = TemperaturaPowierzchni(AlfaPowierzchni, D, q, Ta);
            SumaStratCiepla += o.StrataW;
            SumaKondensatu += o.KondensatKgH;
            if (s_m > 0) DlugoscIzolacji += o.Dlug;
            if (m > 1e-12) {
                T[v] = (T[v] * C[v] + o.Twy * m) / (C[v] + m);
                C[v] += m;
            }
            if (--stopien[v] == 0 && !obsluzony[v]) {
                obsluzony[v] = true;
                kolejka.append(v);
            }
        }
    }

    // Nodes inside loops or unreachable along the flow take the temperature of a
    // handled upstream node: the first segment, in index order, that brings flow
    // from one.
    for (bool zmiana = true; zmiana;) {
        zmiana = false;
        for (int v = 0; v < n; ++v) {
            if (obsluzony[v]) continue;
            for (int s = 0; s < ns; ++s) {
                if (WezelKoncowyPrzeplywu(s) != v) continue;
                const int u = WezelPoczatkowyPrzeplywu(s);
                if (u < 0 || u >= n || !obsluzony[u]) continue;
                T[v] = T[u];
                obsluzony[v] = true;
                zmiana = true;
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) Wezly[i].Ttemp = T[i];
}

}  // namespace network
