#pragma once
// Shared pieces of the answer's notes and advisories: the inlet of a section,
// the room RH the command asks for, and the two humidity-control hints (reheat
// after the coil, winter humidifier) that the block diagram and the notes both use.
// Units: t [C], x [kg/kg], rh [%], power [kW], moisture [kg/h].
#include "analysis/chain.h"
#include "analysis/context.h"
#include "analysis/formatters.h"
#include "platform/numtext.h"

#include <QString>

namespace analysis {

// A note that stays in the paragraph before it, and one that becomes a
// numbered paragraph of its own.
inline void PoSpacji(QString& odpowiedz, const QString& nota)
{
    odpowiedz += u' ' + nota;
}
inline void PoNowejLinii(QString& odpowiedz, const QString& nota)
{
    odpowiedz += QStringLiteral("\r\n") + nota;
}
// A name between two quotation marks.
inline QString WCudzyslowie(const QString& nazwa)
{
    return u'"' + nazwa + u'"';
}

// A humidity ratio [kg/kg] as the formatter's g/kg (gr/lb in IP) text.
inline QString GKg(double x)
{
    return FormatujZawartoscWilgociSIIP(x * 1000);
}
// A figure rounded to an integer, halves to even (percentages, rh).
inline QString Calk(double v)
{
    return numtext::FixedStr(v, 0);
}

// The room RH asked for in the "pomieszczenie" clause [%]; NaN when none.
double RhZadanaPomieszczenia(const TKontekstAnalizy& k);

// The humidity-control hints of a solved system.
struct TPodpowiedziUkladu {
    // Reheat after the last cooling coil: its figures hold (summer, RH met
    // within 1.5 points, the coil dries); a reheat already follows the coil.
    bool Podgrzew = false;
    bool JestPodgrzew = false;
    int Chlodnica = 0;  // the coil
    double Tx = 0;      // cooling line at the room humidity ratio [C]
    double Qhc2 = 0;    // reheat power up to the room temperature [kW]
    // Winter: the moisture gains alone hold the room RH; the humidifier
    // capacity that would hold it without them [kg/h].
    bool Nawilzanie = false;
    double Whu = 0;

    // The "HC?" hint: the reheat figures hold and no reheat exists.
    bool PodpowiedzNagrzewnicy() const { return Podgrzew && !JestPodgrzew; }
};
TPodpowiedziUkladu OcenPodpowiedzi(const TKontekstAnalizy& k);
// The hints of the last drawing, evaluated once when its block list is built.
extern TPodpowiedziUkladu PodpowiedziUkladu;

}  // namespace analysis
