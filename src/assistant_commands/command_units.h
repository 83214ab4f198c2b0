#pragma once
// What the interpreter's chart families share: the request's numbers in SI
// (IP input: °F, gr/lb, Btu/lb, kBtu/h, lb/h), the state relations at the chart
// pressure, and the reply in the interface language.
#include "assistant_commands/command_analysis.h"

#include "assistant/language.h"
#include "assistant/session/session.h"
#include "physics/converters.h"
#include "physics/humid_air.h"

namespace assistant {

// t [°C] from °C or, in IP, °F.
inline double TemperaturaPolecenia(const RozbiorPolecenia& r, double v) { return r.IP ? F2T(v) : v; }
// x [kg/kg] from g/kg or, in IP, gr/lb.
inline double WilgocPolecenia(const RozbiorPolecenia& r, double v) { return (r.IP ? v / 7 : v) / 1000; }
// h [kJ/kg] from kJ/kg or, in IP, Btu/lb.
inline double EntalpiaPolecenia(const RozbiorPolecenia& r, double v) { return r.IP ? H2I(v) : v; }
// Capacity [kW] from kW or, in IP, kBtu/h.
inline double MocPolecenia(const RozbiorPolecenia& r, double v) { return r.IP ? v * 0.29307 : v; }
// Water flow [kg/h] from kg/h or, in IP, lb/h.
inline double WodaPolecenia(const RozbiorPolecenia& r, double v) { return r.IP ? v / 2.204623 : v; }

// Relative humidity [fraction] of (t [°C], x [kg/kg]) at the chart pressure.
inline double RHStanu(double t, double x) { return wilgotnosc(x, cisnienie_nasycenia(t), CisnienieBarometryczne); }
// Saturation humidity ratio [kg/kg] at t [°C] and the chart pressure.
inline double XNasycenia(double t) { return wilgoc_x(1, cisnienie_nasycenia(t), CisnienieBarometryczne); }

// Answers the pair in the interface language; true: the line was handled.
inline bool OdpowiedzPara(const QString& pl, const QString& en)
{
    AsystentOdpowiedz(WybierzTekstJezyka(pl, en));
    return true;
}

}  // namespace assistant
