// The process outlet calculator and the physics test of the drawn processes.
// The outlet follows each kind's line on the chart (constant x, the coil line
// to the apparatus dew point, mass-weighted mixing, effectiveness, constant h)
// and drops the water that cannot stay in the air as vapour; the test measures
// the drawn end states against the invariants of each kind.
#include "assistant_commands/process_outlet.h"

#include "assistant/chart_services.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant_commands/protocol.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace assistant {

namespace {

QString L(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca); }

// The part of the water that cannot stay in the air as vapour is removed: x
// falls to saturation at t; a negative x becomes 0.
double OgraniczDoNasycenia(double t, double x, double p)
{
    // Works at the temperature given and leaves it alone: x is compared with its saturation value
    // at t and pressure p, so callers pass the outlet temperature, not the inlet's.
    const double ps = cisnienie_nasycenia(t);
    const double fi = wilgotnosc(x, ps, p);
    // The negated comparison also sends a NaN humidity to the saturation value; a plain fi > 1
    // would let it through.
    if (!(fi <= 1)) x = wilgoc_x(1, ps, p);
    return x < 0 ? 0 : x;
}

// An effectiveness given in percent as a fraction 0..1; absent, unreadable or
// negative gives 0.
double Sprawnosc(const QString& linia, const char* klucz)
{
    double e = 0;
    if (!ParametrLiczba(linia, klucz, e)) return 0;
    // eta_t=75 gives 0.75, and 130 is cut to 1, so the outlet cannot pass the state it is moving
    // towards.
    e /= 100;
    if (!(e >= 0)) return 0;
    return std::min(e, 1.0);
}

// A state of air: t in °C and x in kg of water per kg of dry air. Humidity and enthalpy are worked
// out from this pair whenever they are needed, so they cannot get out of step with it.
struct TStan {
    double t = 0, x = 0;
};

// No outlet: the reply is the text.
std::optional<TStan> Brak(QString& blad, const QString& tekst)
{
    blad = tekst;
    return std::nullopt;
}

// The outlet of `typ` from the inlet; a text instead when a parameter is
// missing or the kind is unknown. `v` may be raised (mixing without an airflow).
std::optional<TStan> Wylot(const QString& linia, const QString& typ, TStan we, double p, double& v, QString& blad)
{
    double to_t = 0, to_rh = 0, tsc = 0, tgrunt = 0;
    // Presence is kept apart from the value, because 0 °C is a valid target and could not double
    // as "not given".
    const bool jestT = ParametrLiczba(linia, "to_t", to_t);
    if (typ == u"heat") {
        if (!jestT) return Brak(blad, QStringLiteral("calc_process heat: brak to_t="));
        return TStan{to_t, we.x};
    }
    // x stays at the inlet's value while to_t is above the dew point. Below it the saturation
    // limit takes over, and the difference in x is the condensate.
    if (typ == u"cool_dry") {
        if (!jestT) return Brak(blad, QStringLiteral("calc_process cool_dry: brak to_t="));
        return TStan{to_t, OgraniczDoNasycenia(to_t, we.x, p)};
    }
    if (typ == u"cool_adp") {
        if (!ParametrLiczba(linia, "tsc", tsc))
            return Brak(blad, QStringLiteral("calc_process cool_adp: brak tsc= (temp. scianki/ADP)"));
        // The outlet never reaches the coil surface itself.
        double t2 = jestT ? to_t : tsc + 0.05;
        // A target colder than the coil is raised: with tsc=10 and to_t=8 the outlet becomes
        // 10.05.
        if (t2 < tsc + 0.05) t2 = tsc + 0.05;
        // When the coil is warmer than the inlet's dew point, saturation at tsc holds more water
        // than the inlet. Taking the smaller x turns this into dry cooling instead of letting the
        // coil add moisture.
        const double xa = std::min(wilgoc_x(1, cisnienie_nasycenia(tsc), p), we.x);
        // Linear interpolation between the coil state (tsc, xa) and the inlet: with inlet 30, tsc
        // 10 and t2 15, x lies a quarter of the way from xa to the inlet's x. The 0.001 test
        // avoids dividing by almost zero when the inlet is at coil temperature.
        const double x = std::fabs(we.t - tsc) <= 0.001 ? xa : xa + (t2 - tsc) / (we.t - tsc) * (we.x - xa);
        // The straight line can run above the curved saturation line near the coil, so the result
        // still needs the limit.
        return TStan{t2, OgraniczDoNasycenia(t2, x, p)};
    }
    if (typ == u"mix") {
        const QString n2 = ParametrTekst(linia, "p2");
        const int k = ZnajdzPunktPoNazwie(n2);
        if (k < 1 || k > MaksPunktow)
            return Brak(blad, WybierzTekstJezyka(QStringLiteral("calc_process mix: nie znam punktu p2="),
                                             QStringLiteral("calc_process mix: unknown point p2=")) + n2);
        const TPunktWykresu& b = Wykres.Punkty[k];
        double v1 = 1, v2 = 1;
        ParametrLiczba(linia, "v1", v1);
        ParametrLiczba(linia, "v2", v2);
        // Volume flows become mass flows through each stream's own density, because mass is what
        // mixing conserves; equal volumes of cold and warm air do not weigh the same.
        const double m1 = v1 * gestosc(we.x, we.t, p);
        const double m2 = v2 * gestosc(b.X, b.T, p);
        // Guards the divisions below, and being negated it also rejects a NaN sum.
        if (!(m1 + m2 > 0)) return Brak(blad, QStringLiteral("calc_process mix: zerowe strumienie"));
        const double x = (m1 * we.x + m2 * b.X) / (m1 + m2);
        // Enthalpy and x are averaged by mass and the temperature is then derived from them, which
        // keeps the energy balance exact. With equal masses, x of 0.004 and 0.010 give 0.007.
        const double h = (m1 * entalpia(we.x, we.t) + m2 * entalpia(b.X, b.T)) / (m1 + m2);
        const double t2 = temperatura_z_entalpii(h, x);
        if (!(v > 0)) v = v1 + v2;
        // Two streams close to saturation at different temperatures can mix to a state beyond the
        // curve, hence the limit here.
        return TStan{t2, OgraniczDoNasycenia(t2, x, p)};
    }
    if (typ == u"recovery") {
        const int k = ZnajdzPunktPoNazwie(ParametrTekst(linia, "p2"));
        if (k < 1 || k > MaksPunktow)
            return Brak(blad, WybierzTekstJezyka(QStringLiteral("calc_process recovery: podaj p2= (punkt wywiewu)"),
                                             QStringLiteral("calc_process recovery: give p2= (exhaust point)")));
        const TPunktWykresu& b = Wykres.Punkty[k];
        // The signed difference serves heating and cooling alike: -10 °C outside, 20 °C exhaust
        // and eta_t=75 give 12.5 °C. Without eta_x the factor is 0 and no moisture is exchanged.
        const double t2 = we.t + (b.T - we.t) * Sprawnosc(linia, "eta_t");
        const double x = we.x + (b.X - we.x) * Sprawnosc(linia, "eta_x");
        return TStan{t2, OgraniczDoNasycenia(t2, x, p)};
    }
    if (typ == u"gwc") {
        if (!ParametrLiczba(linia, "tgrunt", tgrunt))
            return Brak(blad, QStringLiteral("calc_process gwc: brak tgrunt="));
        // Same effectiveness rule as for recovery, with the ground temperature as the other side.
        // x has no exchange of its own and can only drop by condensation.
        const double t2 = we.t + (tgrunt - we.t) * Sprawnosc(linia, "eta");
        return TStan{t2, OgraniczDoNasycenia(t2, we.x, p)};
    }
    if (typ == u"humid_steam") {
        if (!ParametrLiczba(linia, "to_rh", to_rh))
            return Brak(blad, QStringLiteral("calc_process humid_steam: brak to_rh="));
        // The temperature is held, and the larger x wins, so a target drier than the inlet leaves
        // the moisture as it was instead of drying the air.
        const double x = std::max(wilgoc_x(to_rh / 100, cisnienie_nasycenia(we.t), p), we.x);
        return TStan{we.t, OgraniczDoNasycenia(we.t, x, p)};
    }
    if (typ == u"humid_adiab") {
        if (!ParametrLiczba(linia, "to_rh", to_rh))
            return Brak(blad, QStringLiteral("calc_process humid_adiab: brak to_rh="));
        // Above 100 % the target is never reached: the walk ends at adiabatic
        // saturation instead of running down the isenthalp to x = 0.2.
        const double cel = std::min(to_rh, 100.0) / 100;
        const double h0 = entalpia(we.x, we.t);
        double x = we.x, t = we.t;
        // Walks along constant enthalpy in steps of 0.001 g/kg, recomputing the temperature each
        // time, until the target humidity is met; going from 5 to 8 g/kg takes about 3000 steps.
        // The break at x = 0.2 bounds the loop if the target is never met.
        do {
            if (x >= 0.2) break;
            x += 0.000001;
            t = temperatura_z_entalpii(h0, x);
        } while (wilgotnosc(x, cisnienie_nasycenia(t), p) < cel);
        // The last step may land slightly past saturation, and the limit takes that excess back.
        return TStan{t, OgraniczDoNasycenia(t, x, p)};
    }
    blad = QStringLiteral("calc_process: type= heat|cool_dry|cool_adp|mix|recovery|gwc|humid_steam|humid_adiab");
    return std::nullopt;
}

}  // namespace

QString ObliczPrzemianeProtokolu(const QString& linia)
{
    const QString typ = ParametrTekst(linia, "type").trimmed().toLower();
    const QString n1 = ParametrTekst(linia, "p1");
    const int k = ZnajdzPunktPoNazwie(n1);
    if (k < 1 || k > MaksPunktow)
        return WybierzTekstJezyka(QStringLiteral("calc_process: nie znam punktu p1="),
                                  QStringLiteral("calc_process: unknown point p1=")) + n1;
    const double p = PodajCisnienieWykresu();
    const TStan we{Wykres.Punkty[k].T, Wykres.Punkty[k].X};
    double v = 0;
    ParametrLiczba(linia, "v", v);
    QString blad;
    // The inlet is passed by value, so the chart point stays untouched; v goes by reference
    // because mixing may fill it in, and that decides whether the Q and mw part appears below.
    const std::optional<TStan> wy = Wylot(linia, typ, we, p, v, blad);
    if (!wy) return blad;

    const double h1 = entalpia(we.x, we.t);
    const double h2 = entalpia(wy->x, wy->t);
    const double rh2 = std::min(wilgotnosc(wy->x, cisnienie_nasycenia(wy->t), p) * 100, 100.0);
    QString s;
    if (core::CzyIP())
        s = QStringLiteral("wylot: t=") + L(T2F(wy->t), 1) + QStringLiteral("F, rh=") + L(rh2, 1)
            + QStringLiteral("%, x=") + L(X2W(wy->x) * 1000, 2) + QStringLiteral("gr/lb, h=") + L(I2H(h2), 2)
            + QStringLiteral("BTU/lb");
    else
        s = QStringLiteral("wylot: t=") + L(wy->t, 1) + QStringLiteral("C, rh=") + L(rh2, 1) + QStringLiteral("%, x=")
            + L(wy->x * 1000, 2) + QStringLiteral("g/kg, h=") + L(h2, 2) + QStringLiteral("kJ/kg");
    if (v > 0) {
        const double ro1 = gestosc(we.x, we.t, p);
        // kJ/kg times m³/h times kg/m³ gives kJ/h, and 3600 turns that into kW: a rise of 10 kJ/kg
        // at 3000 m³/h and 1.2 kg/m³ is 10 kW. Cooling gives a negative Q, and drying a negative
        // mw.
        const double q = (h2 - h1) * v * ro1 / 3600;
        const double mw = v * ro1 * (wy->x - we.x);
        s += QStringLiteral("; Q=") + L(q, 2) + QStringLiteral("kW; mw=") + L(mw, 3) + QStringLiteral("kg/h");
    }
    return s;
}

bool SprawdzFizykePrzemian(QString& komunikat)
{
    komunikat.clear();
    const double p = CisnienieBarometryczne;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        double t1 = 0, x1 = 0, t2 = 0, x2 = 0;
        // Processes store the names of their ends, so the states are looked up afresh for each
        // one.
        if (!PodajTXPunktu(Wykres.Przemiany[i].Punkt1.str(), t1, x1)
            || !PodajTXPunktu(Wykres.Przemiany[i].Punkt2.str(), t2, x2))
            continue;
        const QString kod = PodajKodPrzemiany(i);
        if (kod.isEmpty()) continue;
        const double h1 = entalpia(x1, t1), h2 = entalpia(x2, t2);
        const QString xy = L(x1 * 1000, 3) + QStringLiteral(" -> ") + L(x2 * 1000, 3);
        QString blad;
        if (kod == u"GRZANIE") {
            // The tolerance is 0.005 g/kg, so 5.000 -> 5.004 passes as rounding and 5.000 -> 5.010
            // is reported.
            if (std::fabs(x2 - x1) > 0.000005)
                blad = QStringLiteral("nagrzewnica ZMIENIA zawartosc wilgoci (") + xy
                       + QStringLiteral(" g/kg) - ogrzewanie musi biec po linii pionowej X=const");
        } else if (kod == u"NAWILZ_PARA") {
            // Each kg of steam brings 2676 kJ: raising x by 0.003 must raise h by 8.028 kJ/kg,
            // within 0.05.
            const double oczekiwana = h1 + (x2 - x1) * 2676;
            if (std::fabs(h2 - oczekiwana) > 0.05)
                blad = QStringLiteral("nawilzacz parowy nie niesie entalpii pary: h2=") + L(h2, 3)
                       + QStringLiteral(" kJ/kg, a powinno byc ") + L(oczekiwana, 3)
                       + QStringLiteral(" (para nasycona 100 C dodaje 2676 kJ na kg wody)");
        } else if (kod == u"NAWILZ_WODA") {
            if (std::fabs(h2 - h1) > 0.05)
                blad = QStringLiteral("nawilzacz wodny (adiabatyczny) ZMIENIA entalpie: ") + L(h1, 3)
                       + QStringLiteral(" -> ") + L(h2, 3)
                       + QStringLiteral(" kJ/kg - nawilzanie adiabatyczne biegnie po h=const");
        } else if (kod == u"OSUSZ_SORP" || kod == u"OSUSZ_KOND") {
            // Only a rise is an error; an unchanged x passes.
            if (x2 > x1 + 0.000005)
                blad = QStringLiteral("osuszacz PODNOSI zawartosc wilgoci (") + xy + QStringLiteral(" g/kg)");
        } else if (kod == u"WENTYLATOR") {
            if (std::fabs(x2 - x1) > 0.000005)
                blad = QStringLiteral("wentylator ZMIENIA zawartosc wilgoci - moze tylko podgrzac");
            else if (t2 < t1 - 0.001)
                blad = QStringLiteral("wentylator CHLODZI powietrze (") + L(t1, 2) + QStringLiteral(" -> ") + L(t2, 2)
                       + QStringLiteral(" C) - praca wentylatora moze tylko podnosic temperature");
        }
        // Runs only when the kind's own rule held, so the more specific message is never
        // overwritten. It also covers coded kinds that have no branch above.
        if (blad.isEmpty()) {
            const double rh2 = wilgotnosc(x2, cisnienie_nasycenia(t2), p);
            // The margin lets 100.04 % pass as rounding while 100.1 % fails; NaN fails too.
            if (!(rh2 <= 1.0005))
                blad = QStringLiteral("stan ZA krzywa nasycenia: RH=") + L(rh2 * 100, 1) + QStringLiteral(" % przy ")
                       + L(t2, 1) + QStringLiteral(" C - taki punkt nie istnieje");
        }
        if (!blad.isEmpty()) {
            komunikat = blad;
            return false;
        }
    }
    return true;
}

}  // namespace assistant
