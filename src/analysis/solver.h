#pragma once
// The solver of the completed system: one pass over the chain (exhaust side,
// supply side, back through the recoveries), the cooling-coil model, and the
// condensing limit of a coil. Works on the run context in place at the chart
// pressure; humidity ratios in kg/kg, section parameters in their command units.
#include "analysis/context.h"

#include <span>
#include <vector>

namespace analysis {

// A floor and a ceiling that also replace a NaN by the bound (std::max and
// std::min would pass it through).
inline double NieMniejNiz(double v, double dol)
{
    return (std::isnan(v) || v < dol) ? dol : v;
}
inline double NieWiecejNiz(double v, double gora)
{
    return (std::isnan(v) || v > gora) ? gora : v;
}

// Called, when set, with the context after each search pass's flow loop (before
// the pass's own bisection), so tests can follow the searched settings.
extern void (*PodgladPrzejsciaSzukania)(const TKontekstAnalizy& k);
// Called, when set, at the end of each flow pass before its settle test, so
// tests can follow the pass and move the airflow to drive the end rules.
extern void (*PodgladPrzejsciaStrumienia)(TKontekstAnalizy& k);

// A solver trace line to the test trace, only while a batch test runs; lines
// that are not wanted in a trial run ("probny") pass wProbnym false.
void SladSolvera(const TKontekstAnalizy& k, bool wProbnym, const QString& tekst);
// A real of a trace line with the program's decimal comma.
QString LiczbaSladu(double v, int miejsca);

// The exhaust side from the room state through SekcjeWywiewu; the end state is
// the exhaust air before the recoveries (TWywiewuPrzedOdzyskiem, XWywiewuPrzedOdzyskiem).
void PrzejscieWywiewu(TKontekstAnalizy& k);

// The supply side from the outdoor air through every section: outlets, flags
// and the recoveries' draw on the exhaust air.
void PrzejscieNawiewu(TKontekstAnalizy& k);

// The exhaust air back through the recoveries, last to first, to the discharge
// state. Returns the largest change of a recovery's exhaust inlet temperature [K].
double PrzejsciePowrotne(TKontekstAnalizy& k);

// The cooling coil s with inlet (tin, xin) and dry-air mass flow m [kg/h]:
// outlet (t, x), its physics flag and the pass-wide overload flag.
void ObliczChlodnice(TKontekstAnalizy& k, int s, double tin, double xin, double m, double& t, double& x);

// The coil outlet temperature at which the coil s's outlet RH holds 5 g/kg
// (40 halvings on [-30, 40] C), raised to its wall + 0.1 when below it; sets
// ScianaGranica. -99 for an index outside the chain.
double TemperaturaGranicy5g(TKontekstAnalizy& k, int s);

// What a post-solve rule asks for: go on to the next rule, solve again from
// the start, or stop the solve here (a question or a refusal was given).
enum class WynikReguly { Dalej, OdNowa, Stop };
using RegulaPoRozwiazaniu = WynikReguly (*)(TKontekstAnalizy&);

// The post-solve rules in the order they run after each solve.
std::span<const RegulaPoRozwiazaniu> RegulyPoRozwiazaniu();

// Starts of the restart loop at most; a guard only, as every rule that
// restarts the solve is one-shot or counted.
inline constexpr int kMaksRestartow = 64;

// The ADP found by the wall-temperature search, as a note.
WynikReguly NotaADP(TKontekstAnalizy& k);
// A condensing coil that cannot dry far enough gets a desiccant dehumidifier
// (with a dry cooler or a reheater when needed); once per analysis.
WynikReguly RegulaGranicyKondensacji(TKontekstAnalizy& k);

// Convergence guards and hand-overs of the RH target.
WynikReguly StrazeZbieznosci(TKontekstAnalizy& k);
// Minimum and fresh-air airflows, re-targets at an imposed airflow, a heater
// sized at a given airflow, and the zero-load question.
WynikReguly RegulyNarzuconegoPrzeplywu(TKontekstAnalizy& k);
// Supply temperature difference brought into the room type's band (once).
WynikReguly WyrownanieRoznicyNawiewu(TKontekstAnalizy& k);
// Supply dt ceiling, acceptance of a sized airflow and the repairs for gains;
// losses go to NaprawyStratCiepla.
WynikReguly AkceptacjaDoboru(TKontekstAnalizy& k);
// Heat-loss repairs of a sized airflow that cannot cover losses yet.
WynikReguly NaprawyStratCiepla(TKontekstAnalizy& k);

// Every section index the analysis holds, so that a section inserted into the
// chain moves all of them that point behind it.
std::vector<int*> IndeksySekcji(TKontekstAnalizy& k);

}  // namespace analysis
