// The air along the unit hour by hour: ten points from the outdoor air to the
// supply air, each the running state after one section (frost protection, heat
// recovery, mixing, supply fan, heater, cooler, reheater, humidifier). A section
// that is not in the unit, or idle this hour, passes the state on unchanged.
#include <algorithm>

#include "energy/balance.h"
#include "energy/field_input.h"
#include "energy/later_steps.h"

namespace energy {

namespace {

enum Punkt { kZewnetrzne = 0, kAF, kHR, kMA, kSF, kHC, kCC, kDR, kHA, kNawiew };

// The air at one point: t [°C], RH [%], x [kg/kg].
struct TStan {
    double t = 0, RH = 0, x = 0;
};

class Punkty {
public:
    Punkty(TDaneKalkulatora& d, int i) : d_(d), i_(i) {}

    TStan Czytaj(int k) const { return {d_.TGodz[k][i_], d_.RHGodz[k][i_], d_.XGodz[k][i_]}; }
    void Zapisz(int k, const TStan& s)
    {
        d_.TGodz[k][i_] = s.t;
        d_.RHGodz[k][i_] = s.RH;
        d_.XGodz[k][i_] = s.x;
    }
    // A section's point from its t and x: RH computed and capped at 100.
    TStan Policzony(double t, double x) const
    {
        const double rh = 100.0 * wilgotnosc21(x, cisnienie_nasycenia21(t), d_.CisnienieObliczen);
        return {t, std::min(rh, 100.0), x};
    }
    double X(double fi, double t) const { return wilgoc_x21(fi, cisnienie_nasycenia21(t), d_.CisnienieObliczen); }

private:
    TDaneKalkulatora& d_;
    int i_;
};

}  // namespace

void WyczyscSerieStanow21(TDaneKalkulatora& d)
{
    for (TSeriaStanow* s : {&d.TGodz, &d.RHGodz, &d.XGodz})
        for (std::vector<double>& v : *s) v.assign(kGodzinRoku + 1, 0.0);
}

void ZapiszPunktZero21(TDaneKalkulatora& d, const TStanGodziny& g)
{
    if (g.i < 1 || g.i > kGodzinRoku) return;
    Punkty p(d, g.i);
    p.Zapisz(kZewnetrzne, {g.t0, g.RH0, p.X(g.RH0 / 100.0, g.t0)});
}

void ZapiszPunktyGodziny21(TDaneKalkulatora& d, const TStanGodziny& g, const TTekstJezyka& tekst)
{
    if (g.i < 1 || g.i > kGodzinRoku) return;
    const TForm21Model& o = d.Okno;
    Punkty p(d, g.i);
    const double t0 = g.t0;

    // Point 1: the record as frost protection left it, its RH as given.
    const TStan p1{g.t, g.RH, p.X(g.RH / 100.0, g.t)};
    p.Zapisz(kAF, p1);
    for (int k = kHR; k <= kHA; ++k) p.Zapisz(k, p1);
    // The running state carries the outdoor humidity ratio on.
    double T = g.t, X = p.Czytaj(kZewnetrzne).x;
    const auto dalej = [&](int k, const TStan& s) {
        p.Zapisz(k, s);
        T = s.t;
        X = s.x;
    };
    // Every later point starts as the copy of the one before it.
    const auto kopia = [&](int k) { p.Zapisz(k, p.Czytaj(k - 1)); };

    // Heat recovery: the summer formula wins when both seasons hold.
    if (o.CheckBox(35)) {
        double t2 = T, x2 = X;
        if (g.teh >= T) {
            t2 = T + g.etaTW * (g.tiw - T);
            x2 = X + g.etaX * (g.xiw - X);
        }
        if (T >= g.tsc) {
            t2 = T + g.etaTS * (g.tis - T);
            x2 = X + g.etaX * (g.xis - X);
        }
        dalej(kHR, p.Policzony(t2, x2));
    }

    // Mixing with the room air, warmed by the exhaust fan where its heat is credited.
    kopia(kMA);
    if (o.CheckBox(23)) {
        const double dTrf = o.CheckBox(19) ? Dziel(g.Prf * g.r, cieplo_wlasciwe21(X) * g.rhoW * g.Vs / 3600.0) : 0.0;
        double t3 = T, x3 = X;
        const auto mieszaj = [&](double ti, double xi, bool zCieplem) {
            const double V = g.Voa + g.Vrec;
            t3 = Dziel(T * g.Voa + ti * g.Vrec, V) + (zCieplem ? dTrf : 0.0);
            x3 = Dziel(X * g.Voa + xi * g.Vrec, V);
        };
        const double Tprzed = T;
        if (g.teh > Tprzed) mieszaj(g.tiw, g.xiw, o.CheckBox(39));
        if (Tprzed > g.tsc) mieszaj(g.tis, g.xis, o.CheckBox(40));
        dalej(kMA, p.Policzony(t3, x3));
    }

    // Supply fan: its heat warms the air where a coil is credited with it.
    kopia(kSF);
    if (o.CheckBox(18)) {
        const double dTsf = (o.CheckBox(37) || o.CheckBox(38))
                                ? Dziel(g.Psf, cieplo_wlasciwe21(X) * g.rhoW * g.Vs / 3600.0)
                                : 0.0;
        dalej(kSF, p.Policzony(T + dTsf, X));
    }

    // Heater, in heating hours, up to the winter supply temperature.
    kopia(kHC);
    if (o.CheckBox(15) && t0 < g.teh) dalej(kHC, p.Policzony(g.tsw > T ? g.tsw : T, X));

    // Cooler along its coil line; in the Xdr mode it may stop where the line meets Xdr.
    kopia(kCC);
    const bool DR = o.CheckBox(30), trybXdr = o.RadioButton(11);
    double L = g.Xdr;
    if (o.CheckBox(16) && (t0 > g.tsc || X > g.Xdr)) {
        const double xcl =
            (X > g.xccs && T > g.tccs) ? g.xccs + (X - g.xccs) * Dziel(g.tss - g.tccs, T - g.tccs) : X;
        double t6 = g.tss, x6 = xcl;
        if (DR && trybXdr && X > g.Xdr) {
            const double tcc = g.tccs + (g.Xdr - g.xccs) * Dziel(T - g.tccs, X - g.xccs);
            if (tcc < g.tss) {
                t6 = tcc;
                x6 = g.Xdr;
            }
        }
        dalej(kCC, p.Policzony(t6, x6));
        L = x6;
    }

    // Reheater after dehumidification.
    kopia(kDR);
    if (DR && p.Czytaj(kHC).x > L) {
        const double tMin = trybXdr ? g.tss : g.tdr;
        dalej(kDR, p.Policzony(T > tMin ? T : tMin, X));
    }

    // Humidifier, up to its set point at the winter supply temperature.
    kopia(kHA);
    if (o.CheckBox(17) && g.xref > X && t0 <= g.teh) {
        const int pole = o.RadioButton(3) ? 385 : 14;
        const double fiHA = WartoscPola(o.Edit(pole), tekst);
        if (o.RadioButton(9)) {
            // Adiabatic: the air cools along its enthalpy and the heater, cooler and
            // reheater points carry the heat that brings it back.
            const double xo = p1.x;
            double x1 = (g.etaX > 0 && g.moa > 0)
                            ? xo + g.etaX * (g.xiw * g.mex * (1 - g.r) - g.moa * xo) / g.moa
                            : xo;
            x1 = Dziel(x1 * g.moa + g.xiw * g.mex * g.r, g.ms);
            const double h1 = entalpia21(x1, g.tref);
            double dTad = 0;
            if (g.xref > x1) dTad = g.tref - (h1 - 2501.0 * g.xref) / (1.84 * g.xref + 1.005);
            d.TGodz[kHC][g.i] += dTad;
            if (o.CheckBox(16)) d.TGodz[kCC][g.i] += dTad;
            if (DR) d.TGodz[kDR][g.i] += dTad;
        }
        dalej(kHA, {g.tsw, std::min(fiHA, 100.0), p.X(fiHA / 100.0, g.tsw)});
    }

    // The capped points, then the supply air as the heater point left it.
    for (int k = kHR; k <= kHA; ++k) d.RHGodz[k][g.i] = std::min(d.RHGodz[k][g.i], 100.0);
    p.Zapisz(kNawiew, p.Czytaj(kHC));
}

}  // namespace energy
