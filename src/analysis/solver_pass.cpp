// One pass of the solver over the chain: the exhaust side from the room to the
// recoveries, the supply side from the outdoor air to the supply point, and the
// exhaust air carried back through the recoveries to the discharge. Every
// request physics cannot meet is turned into the nearest physical outlet and
// recorded as the section's physics flag; every walk is bounded.
#include "analysis/chain.h"
#include "analysis/solver.h"
#include "analysis/solver_air.h"
#include "physics/humid_air.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

// Air travels as a temperature t and a humidity ratio x that the sections change in place.
// PrzejscieWywiewu takes it from the room through the exhaust sections, PrzejscieNawiewu from
// outdoors through the supply sections, and PrzejsciePowrotne sends the exhaust back through the
// recoveries, last one first. That third step needs the other two done: the exhaust state before
// recovery and the exhaust changes stored by Odzysk. It writes the exhaust inlet states that
// Odzysk reads on the next supply pass, and returns how far their temperatures moved.
constexpr double kKrokWilgoci = 2e-5;      // [kg/kg] step of the humidity walks
constexpr double kXMaks = 0.05;            // [kg/kg] upper end of a humidifying walk
constexpr double kXMin = 2e-4;             // [kg/kg] lower end of a drying walk

using powietrze::H;
using powietrze::P;
using powietrze::RH;
using powietrze::TzH;
using powietrze::XNas;

// A given outlet T takes precedence; moisture then follows from X, the surface temperature TSc or
// a relative humidity, in that order. Without T, the load Q or the drop Delta decides how far the
// air gets: towards the surface state when TSc is known, by a plain balance when not.
void WywiewChlodnica(const TSekcjaWywiewu& w, double m, double& t, double& x, TKontekstAnalizy& k)
{
    if (Podana(w.T)) {
        const double t0 = t;
        const double x0 = x;
        t = w.T;
        if (Podana(w.X)) {
            x = w.X / 1000;
        } else if (Podana(w.TSc)) {
            // Capped at the inlet humidity, because a surface warmer than the dew point removes
            // nothing and must not add moisture.
            const double xw = std::min(XNas(w.TSc), x0);
            if (t < w.TSc + 0.05)
                t = w.TSc + 0.05;
            // The outlet lies on the straight line from the inlet to the surface state. With t0 =
            // 26, TSc = 10 and t = 14, x is xw plus a quarter of (x0 - xw). An inlet at the
            // surface temperature would divide by zero, hence the separate case.
            x = std::abs(t0 - w.TSc) <= 0.001 ? xw : xw + (t - w.TSc) / (t0 - w.TSc) * (x0 - xw);
        } else {
            const double r = Podana(w.Rh) ? w.Rh / 100 : 0.95;
            x = std::min(x, wilgoc_x(r, cisnienie_nasycenia(t), P()));
        }
        return;
    }
    if (!Podana(w.TSc)) {
        if (Podana(w.Q)) {
            // The load is tried as dry cooling first. If that crosses saturation, part of it goes
            // into condensation: the walk lowers x at the fixed outlet enthalpy, which warms the
            // air step by step until it is back on the saturation line or x reaches kXMin.
            const double tp = t - std::abs(w.Q) * 3600 / ((1.005 + 1.84 * x) * m);
            if (RH(tp, x) > 1) {
                const double h = H(t, x) - std::abs(w.Q) * 3600 / m;
                double xx = x;
                double tt = TzH(h, xx);
                while (RH(tt, xx) > 1 && xx > kXMin) {
                    xx -= kKrokWilgoci;
                    tt = TzH(h, xx);
                }
                t = tt;
                x = xx;
            } else {
                t = tp;
            }
        } else if (Podana(w.Delta)) {
            t -= std::abs(w.Delta);
            if (RH(t, x) > 1)
                x = XNas(t);
        }
        return;
    }
    const double xs = std::min(XNas(w.TSc), x);
    // The floor keeps the division finite when the air is already at the surface state. f is the
    // share of the way to that state: a load of 4 at m = 1200 takes 12 from the enthalpy, and dh =
    // 24 makes f = 0.5. With neither Q nor Delta the air goes the whole way.
    const double dh = NieMniejNiz(H(t, x) - H(w.TSc, xs), 0.001);
    double f = 1;
    if (Podana(w.Q))
        f = std::abs(w.Q) * 3600 / m / dh;
    else if (Podana(w.Delta))
        f = std::abs(w.Delta) / NieMniejNiz(t - w.TSc, 0.01);
    if (f > 1) {
        f = 1;
        k.PrzeciazenieChlodnicy = true;
    }
    t += f * (w.TSc - t);
    x += f * (xs - x);
}

void WywiewNawilzacz(const TSekcjaWywiewu& w, double& t, double& x)
{
    // Water evaporates at constant enthalpy, so a gain in x is paid for by a fall in t. A target X
    // at or below the present humidity leaves the air as it is.
    const double h = H(t, x);
    if (Podana(w.X)) {
        if (x < w.X / 1000) {
            x = w.X / 1000;
            t = TzH(h, x);
        }
    } else if (Podana(w.Rh)) {
        double tt = TzH(h, x);
        while (RH(tt, x) < w.Rh / 100 && x <= kXMaks) {
            x += kKrokWilgoci;
            tt = TzH(h, x);
        }
        t = tt;
    } else {
        // With no target the section works by its efficiency in percent, 85 when absent and at
        // most 100. The walk finds the temperature ts where the air would saturate along h; the
        // air covers the share e of the way there, and x is recomputed to keep the enthalpy.
        double e = (Podana(w.Liczba) && w.Liczba > 0) ? w.Liczba / 100 : 0.85;
        e = std::min(e, 1.0);
        double xs = x;
        double ts = TzH(h, xs);
        while (RH(ts, xs) < 0.999 && xs <= kXMaks) {
            xs += kKrokWilgoci;
            ts = TzH(h, xs);
        }
        t -= (t - ts) * e;
        x = wilgoc_z_entalpii(h, t);
    }
}

// Heat recovery: counterflow effectiveness at the flow ratio, moisture by the
// recovery's own figure, and what it takes from the exhaust air.
void Odzysk(TKontekstAnalizy& k, TSekcjaAnalizy& s, double tin, double xin, double& t, double& x)
{
    const double te = s.TWywiewuWlot;
    const double xe = s.XWywiewuWlot;
    double e0 = Podana(s[Par::EtaOdzysku]) ? s[Par::EtaOdzysku] : k.EtaOdzyskuUkladu;
    double ex0 = Podana(s[Par::EtaWilgoci]) ? s[Par::EtaWilgoci] : k.EtaWilgociUkladu;
    if (!Podana(e0))
        e0 = 0;
    if (!Podana(ex0))
        ex0 = 0;
    t = tin;
    x = xin;
    if (Podana(te)) {
        const double a = k.VCzerpni > 0.01 ? k.VWyrzutu / k.VCzerpni : 1;
        const double R = std::min(a, 1 / a);
        double e = e0;
        if (!(R > 0.999)) {
            const double ec = std::min(e0, 0.98);
            // e0 is the effectiveness at equal flows, where counterflow gives NTU = e / (1 - e);
            // the cap of 0.98 keeps that finite. For e0 = 0.8 NTU is 4, and at R = 0.5 e rises to
            // about 0.927. R close to 1 is kept out because the quotient would become 0 / 0.
            const double NTU = ec / (1 - ec);
            const double E = std::exp(-NTU * (1 - R));
            e = (1 - E) / (1 - R * E);
        }
        // e belongs to the smaller flow. When that is the exhaust, the supply gets only a times as
        // much: a = 0.5, e = 0.927, tin = -10 and te = 22 give a rise of about 14.8 K.
        t = a >= 1 ? tin + e * (te - tin) : tin + a * e * (te - tin);
        if ((te >= tin && t > te) || (te < tin && t < te))
            t = te;
    }
    if (ex0 != 0 && Podana(xe)) {
        // The supply side's share of the nominal figure at the flows of both sides.
        const double exr = PrzeliczSprawnoscOdzysku(k.VCzerpni, k.VWyrzutu, ex0);
        x = xin + exr * (xe - xin);
        x = std::clamp(x, std::min(xin, xe), std::max(xin, xe));
    }
    // Past saturation the air keeps what the saturation line holds at t: the
    // highest x with RH <= 1, in one step rather than a walk down to it (a room
    // of a few m3/h can sit kilograms per kilogram above the line).
    if (RH(t, x) > 1) {
        const double xs = XNas(t);
        x = xs > 0 ? std::min(xs, x) : 0;
    }
    // After mixing the whole supply passes the recovery, before it the intake alone. The changes
    // are expressed per unit of exhaust flow and are positive when the supply gains, so
    // PrzejsciePowrotne subtracts them.
    const double vs = k.PoMieszaniu ? k.VNawiew : k.VCzerpni;
    if (k.VWyrzutu > 0.01) {
        s.DhWywiewu = (H(t, x) - H(tin, xin)) * vs / k.VWyrzutu;
        s.DxWywiewu = (x - xin) * vs / k.VWyrzutu;
    } else {
        s.DhWywiewu = 0;
        s.DxWywiewu = 0;
    }
}

void Mieszanie(TKontekstAnalizy& k, TSekcjaAnalizy& s, double tin, double xin, double& t, double& x)
{
    double mr = ObliczStrumienMasy(k.TPom, k.XPom, k.VRecyrkulacji);
    double mf = ObliczStrumienMasy(k.TPom, k.XPom, k.VCzerpni);
    // Without flow the weights would give 0 / 0, so the outlet takes the room's humidity and
    // enthalpy. The negated test also catches a NaN sum.
    if (!(mr + mf >= 0.001)) {
        mr = 1;
        mf = 0;
    }
    // Moisture and enthalpy are averaged by mass, and the temperature is derived from both. With
    // mr = 3000 at 8 g/kg and mf = 1000 at 4 g/kg, x is 7 g/kg.
    x = (mr * k.XPom + mf * xin) / (mr + mf);
    const double h = (mr * k.HPom + mf * H(tin, xin)) / (mr + mf);
    t = TzH(h, x);
    // Two unsaturated streams can mix to a state past saturation, as cold outdoor air and warm
    // humid room air may do.
    if (RH(t, x) > 1) {
        x = XNas(t);
        s.FlagaFizyki = 11;
    }
    k.PoMieszaniu = true;
}

void Nagrzewnica(TSekcjaAnalizy& s, double tin, double xin, double m, double& t)
{
    // The first of T, Q and Delta that is given sets the target; with none the air passes
    // unchanged. A target more than 0.05 K below the inlet would mean cooling, so it is refused
    // and flagged.
    double cel = kBrak;
    if (Podana(s[Par::T]))
        cel = s[Par::T];
    else if (Podana(s[Par::Q]))
        cel = tin + std::abs(s[Par::Q]) * 3600 / ((1.005 + 1.84 * xin) * m);
    else if (Podana(s[Par::Delta]))
        cel = tin + std::abs(s[Par::Delta]);
    if (!Podana(cel))
        return;
    if (cel >= tin - 0.05)
        t = cel;
    else
        s.FlagaFizyki = 1;
}

void Nawilzacz(TKontekstAnalizy& k, TSekcjaAnalizy& s, double tin, double xin, double m, double& t, double& x)
{
    const double hin = H(tin, xin);
    const bool para = s.Para;
    auto woda = [&](double xcel) {
        if (xin < xcel) {
            x = xcel;
            t = TzH(hin, x);
        }
    };
    if (Podana(s[Par::Mw]) && !Podana(s[Par::X]) && !Podana(s[Par::Rh]) && !Podana(s[Par::RhPom])) {
        // The water rate counts only when no humidity target is given. A rate of 12 at m = 6000
        // adds 2 g/kg.
        const double xcel = std::abs(s[Par::Mw]) / m + xin;
        if (para) {
            x = xcel;
            t = ObliczTPoNawilzaniuPara(x, xin, tin);
            if (RH(t, x) > 1)
                x = XNas(t);
        } else {
            woda(xcel);  // a water spray past saturation is left to the consistency pass
        }
    } else if (para) {
        double xo = xin;
        if (Podana(s[Par::X])) {
            xo = s[Par::X] / 1000;
        } else if (Podana(s[Par::Rh])) {
            double xx = xin;
            // Steam also warms the air, and warmer air needs more moisture for the same relative
            // humidity, so x and t are iterated until x moves by less than 1e-7, for 20 rounds at
            // most.
            for (int i = 0; i < 20; ++i) {
                const double t2 = ObliczTPoNawilzaniuPara(xx, xin, tin);
                const double xn = wilgoc_x(s[Par::Rh] / 100, cisnienie_nasycenia(t2), P());
                if (std::abs(xn - xx) < 1e-7)
                    break;
                xx = xn;
            }
            xo = std::max(xin, xx);
        } else if (k.RhPomZnana) {
            // The supply must be drier than the room by what the moisture gains add: 9 g/kg in the
            // room, gains of 3 and msup = 6000 ask for 8.5 g/kg.
            double xreq = wilgoc_x(k.RhPomieszczenia, cisnienie_nasycenia(k.TPom), P());
            const double msup = ObliczStrumienMasyPowietrza(k);
            if (Podana(k.MwZyski) && msup > 1)
                xreq -= k.MwZyski / msup;
            xo = std::max(xin, xreq);
        }
        x = xo;
        t = ObliczTPoNawilzaniuPara(x, xin, tin);
        if (RH(t, x) > 1) {
            NawilzaczNasycony = true;
            // Taken before x is cut, because it belongs to the humidity that was requested. The
            // cut also reduces the steam heating and so lowers t, which can put the air past
            // saturation again; hence the second check.
            TMinNawilzacza = WyznaczTempRosyBisekcja(x, P());
            x = XNas(t);
            t = ObliczTPoNawilzaniuPara(x, xin, tin);
            if (RH(t, x) > 1)
                x = XNas(t);
        }
    } else if (Podana(s[Par::X])) {
        woda(s[Par::X] / 1000);
    } else if (Podana(s[Par::Rh])) {
        double xx = xin;
        double tt = TzH(hin, xx);
        while (RH(tt, xx) < s[Par::Rh] / 100 && xx <= kXMaks) {
            xx += kKrokWilgoci;
            tt = TzH(hin, xx);
        }
        x = xx;
        t = tt;
    }
    if (!para && t > tin + 0.05) {
        t = tin;
        x = xin;
        s.FlagaFizyki = 8;
    }
    // A steam target X below the inlet humidity ends here, since a humidifier cannot dry: the
    // inlet state is restored. A difference of up to one walk step is tolerated.
    if (x < xin - kKrokWilgoci) {
        t = tin;
        x = xin;
        s.FlagaFizyki = 3;
    }
}

void Osuszacz(TSekcjaAnalizy& s, double tin, double xin, double& t, double& x)
{
    const double hin = H(tin, xin);
    // Values above 3 are read as percent, so 25 becomes 0.25, while 2 is simply cut to 1.
    double kads = (Podana(s[Par::KAds]) && s[Par::KAds] > 0) ? s[Par::KAds] : 0.2;
    if (kads > 3)
        kads /= 100;
    kads = std::min(kads, 1.0);
    if (s.Kondensacyjny) {
        double xcel = xin;
        if (Podana(s[Par::X]))
            xcel = s[Par::X] / 1000;
        else if (Podana(s[Par::T]))
            xcel = XNas(s[Par::T]);
        else if (Podana(s[Par::Rh]))
            xcel = wilgoc_x(s[Par::Rh] / 100, cisnienie_nasycenia(punkt_rosy(xin, P())), P());
        x = NieMniejNiz(std::min(xcel, xin), 0);
        t = Podana(s[Par::T]) ? s[Par::T] : punkt_rosy(x, P());
        t = std::min(t, tin);
    } else {
        // The outlet keeps the inlet enthalpy plus kads times the condensation heat of the
        // moisture removed. Taking out 1 g/kg at kads = 0.2 frees about 3.0 as sensible heat, a
        // rise of roughly 2.9 K.
        auto bilans = [&](double xx) { return (kads * 2501 * (xin - xx) + hin - 2501 * xx) / (1.005 + 1.84 * xx); };
        double xcel = xin;
        if (Podana(s[Par::X])) {
            xcel = s[Par::X] / 1000;
        } else if (Podana(s[Par::Rh])) {
            double xx = xin;
            while (RH(bilans(xx), xx) > s[Par::Rh] / 100 && xx > kXMin)
                xx -= kKrokWilgoci;
            xcel = xx;
        }
        x = NieMniejNiz(std::min(xcel, xin), 0);
        const double tb = bilans(x);
        t = Podana(s[Par::T]) ? s[Par::T] : tb;
        // Sorption cannot cool the air, so a requested T below the inlet gives way to the balance
        // temperature.
        if (t < tin - 0.05) {
            t = tb;
            s.FlagaFizyki = 10;
        }
    }
    // Only the share Udzial of the air is dried and the rest is mixed back in. At 60%, with 10
    // g/kg entering and 4 g/kg after drying, the outlet has 6.4 g/kg.
    if (Podana(s[Par::Udzial]) && s[Par::Udzial] < 99.999) {
        const double u = std::max(s[Par::Udzial] / 100, 0.0);
        t = u * t + (1 - u) * tin;
        x = u * x + (1 - u) * xin;
    }
    if (RH(t, x) > 1)
        x = XNas(t);
    if (x > xin + kKrokWilgoci) {
        t = tin;
        x = xin;
        s.FlagaFizyki = 4;
    }
}

void Wentylator(TSekcjaAnalizy& s, double tin, double xin, double& t)
{
    double dt = 1;
    if (Podana(s[Par::Delta])) {
        dt = s[Par::Delta];
    } else if (Podana(s[Par::Dp])) {
        double eta = (Podana(s[Par::Sprawnosc]) && s[Par::Sprawnosc] > 0) ? s[Par::Sprawnosc] : 65;
        eta = std::min(eta, 100.0);
        // Divided by 1 + xin to get the mass of dry air, which the heat capacity below refers to.
        // With 1000 Pa, rho = 1.2, xin near 0 and 65%, dt is about 1.28 K.
        const double rho = NieMniejNiz(gestosc(xin, tin, P()) / (1 + xin), 0.3);
        dt = std::abs(s[Par::Dp]) / ((1005 + 1840 * xin) * rho * eta / 100);
    }
    dt = NieWiecejNiz(std::abs(dt), 8);
    s[Par::Delta] = dt;
    t = tin + dt;
}

void Gwc(TSekcjaAnalizy& s, double tin, double& t, double& x)
{
    if (!Podana(s[Par::TGrunt]))
        s[Par::TGrunt] = 8;
    if (Podana(s[Par::T])) {
        t = s[Par::T];
    } else {
        double eta = (Podana(s[Par::Sprawnosc]) && s[Par::Sprawnosc] > 0) ? s[Par::Sprawnosc] : 70;
        eta = std::min(eta, 100.0);
        s[Par::Sprawnosc] = eta;
        // With tin = -10, TGrunt = 8 and 70% the air covers 12.6 of the 18 K and leaves at 2.6.
        // Warm air can be cooled below its dew point here, so saturation is checked next.
        t = tin + eta / 100 * (s[Par::TGrunt] - tin);
    }
    if (RH(t, x) > 1)
        x = XNas(t);
}

}  // namespace

void PrzejscieWywiewu(TKontekstAnalizy& k)
{
    double t = k.TPom;
    double x = k.XPom;
    for (int i = 1; i <= k.IleSekcjiWywiewu; ++i) {
        const TSekcjaWywiewu& w = k.SekcjeWywiewu[i];
        // Recomputed for each section, because the exhaust volume is fixed while the state of the
        // air changes. The floor of 1 protects the divisions by m.
        const double m = NieMniejNiz(ObliczStrumienMasy(t, x, k.VWyrzutu), 1);
        switch (w.Rodzaj) {
        case kChlodnica:
            WywiewChlodnica(w, m, t, x, k);
            break;
        case kNagrzewnica:
            if (Podana(w.T))
                t = w.T;
            else if (Podana(w.Q))
                t += std::abs(w.Q) * 3600 / ((1.005 + 1.84 * x) * m);
            else if (Podana(w.Delta))
                t += std::abs(w.Delta);
            break;
        case kNawilzacz:
            WywiewNawilzacz(w, t, x);
            break;
        default:
            break;
        }
    }
    k.TWywiewuPrzedOdzyskiem = t;
    k.XWywiewuPrzedOdzyskiem = x;
}

void PrzejscieNawiewu(TKontekstAnalizy& k)
{
    double t = k.TZew;
    double x = k.XZew;
    // Both marks are only ever set during the walk, so values from an earlier pass have to be
    // cleared first.
    k.PoMieszaniu = false;
    NawilzaczNasycony = false;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        s.FlagaFizyki = 0;
        const double mm = k.PoMieszaniu ? ObliczStrumienMasyPowietrza(k) : ObliczStrumienMasy(k.TPom, k.XPom, k.VCzerpni);
        const double m = NieMniejNiz(mm, 1);
        // The inlet is kept apart because t and x are overwritten by the section. One that has
        // nothing to do leaves them alone, and the air passes on unchanged.
        const double tin = t;
        const double xin = x;
        switch (s.Rodzaj) {
        case kOdzysk:
            Odzysk(k, s, tin, xin, t, x);
            break;
        case kMieszanie:
            Mieszanie(k, s, tin, xin, t, x);
            break;
        case kChlodnica:
            ObliczChlodnice(k, i, tin, xin, m, t, x);
            break;
        case kNagrzewnica:
            Nagrzewnica(s, tin, xin, m, t);
            break;
        case kNawilzacz:
            Nawilzacz(k, s, tin, xin, m, t, x);
            break;
        case kOsuszacz:
            Osuszacz(s, tin, xin, t, x);
            break;
        case kWentylator:
            Wentylator(s, tin, xin, t);
            break;
        case kGwc:
            Gwc(s, tin, t, x);
            break;
        default:
            break;
        }
        s.TWylotu = t;
        s.XWylotu = x;
        SladSolvera(k, false,
                    QStringLiteral("    sek %1 %2 typ%3: %4 C / %5 g/kg -> %6 C / %7 g/kg  (tcc=%8 tn=%9 xn=%10)")
                        .arg(i)
                        .arg(s.Etykieta)
                        .arg(s.Rodzaj)
                        .arg(LiczbaSladu(tin, 2), LiczbaSladu(1000 * xin, 2), LiczbaSladu(t, 2),
                             LiczbaSladu(1000 * x, 2), LiczbaSladu(s[Par::TChl], 2), LiczbaSladu(s[Par::T], 2))
                        .arg(LiczbaSladu(s[Par::X], 2)));
    }
    k.TNawiewu = t;
    k.XNawiewu = x;
    k.HNawiewu = H(t, x);
    k.GestoscNawiewu = gestosc(x, t, P());
}

double PrzejsciePowrotne(TKontekstAnalizy& k)
{
    double t = k.TWywiewuPrzedOdzyskiem;
    double x = k.XWywiewuPrzedOdzyskiem;
    k.KondensacjaWOdzysku = false;
    double zmiana = 0;
    for (int i = k.IleSekcji; i >= 1; --i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kOdzysk)
            continue;
        // Measured before the stored inlet is overwritten; the largest difference over the
        // recoveries is returned.
        const double d = std::abs(s.TWywiewuWlot - t);
        if (d > zmiana)
            zmiana = d;
        s.TWywiewuWlot = t;
        s.XWywiewuWlot = x;
        double x2 = NieMniejNiz(x - s.DxWywiewu, 0);
        const double h2 = H(t, x) - s.DhWywiewu;
        double t2 = TzH(h2, x2);
        if (RH(t2, x2) > 1) {
            // The exhaust air condenses: its state runs down the saturation line.
            double lo = -35;
            // Enthalpy along the saturation line rises with temperature, so halving the range
            // closes in on the saturated state with enthalpy h2. Forty halvings of -35 to 20 leave
            // less than 1e-9 K.
            double hi = s.TWywiewuWlot;
            double tm = lo;
            for (int j = 0; j < 40; ++j) {
                tm = (lo + hi) / 2;
                if (H(tm, XNas(tm)) <= h2)
                    lo = tm;
                else
                    hi = tm;
            }
            t2 = tm;
            x2 = XNas(t2);
            k.KondensacjaWOdzysku = true;
        }
        t = t2;
        x = x2;
    }
    k.TWyrzutu = t;
    k.XWyrzutu = x;
    k.HWyrzutu = H(t, x);
    return zmiana;
}

}  // namespace analysis
