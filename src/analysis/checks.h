#pragma once
// Input checks of the analysis command: keys outside the accepted list, the
// range checks with their bilingual messages, the refusal, and the request for
// data the analysis still needs. Values are in SI (after the unit conversion);
// temperatures, airflows and powers show in the selected unit system.
#include "analysis/context.h"

#include <QString>

namespace analysis {

// The declared ranges in which psychrometrics makes sense. A value equal to a
// limit is inside. The checks below and the boundary-readings self-test read
// these, so the limits the program keeps and the ones it reports are one.
inline constexpr double ZAKRES_T_MIN = -60;       // temperature [C]
inline constexpr double ZAKRES_T_MAX = 200;
inline constexpr double ZAKRES_RH_MIN = 0;        // relative humidity [%]
inline constexpr double ZAKRES_RH_MAX = 100;
inline constexpr double ZAKRES_V_MIN = 1;         // airflow [m3/h]; zero and below are refused on their own
inline constexpr double ZAKRES_V_MAX = 1e6;
inline constexpr double ZAKRES_Q_MIN = -1e5;      // power, heat gains [kW]
inline constexpr double ZAKRES_Q_MAX = 1e5;
inline constexpr double ZAKRES_X_MIN = 0;         // humidity ratio [g/kg]
inline constexpr double ZAKRES_X_MAX = 1000;
inline constexpr double ZAKRES_DP_MIN = 0;        // pressure rise [Pa]
inline constexpr double ZAKRES_DP_MAX = 20000;

// Each check appends one message (DolaczKomunikat) for a value outside its
// range; NaN is never reported.
// t [C] outside ZAKRES_T_MIN..ZAKRES_T_MAX.
void SprawdzZakresTemperatury(QString& lista, const QString& etykieta, double t);
// rh [%] outside ZAKRES_RH_MIN..ZAKRES_RH_MAX.
void SprawdzZakresWilgotnosci(QString& lista, const QString& etykieta, double rh);
// V [m3/h] not above 0, or outside ZAKRES_V_MIN..ZAKRES_V_MAX.
void SprawdzZakresPrzeplywu(QString& lista, const QString& etykieta, double v);
// x [g/kg] outside ZAKRES_X_MIN..ZAKRES_X_MAX.
void SprawdzZakresZawartosciWilgoci(QString& lista, const QString& etykieta, double x);
// Q [kW] outside ZAKRES_Q_MIN..ZAKRES_Q_MAX.
void SprawdzZakresMocy(QString& lista, const QString& etykieta, double q);
// dp [Pa] outside ZAKRES_DP_MIN..ZAKRES_DP_MAX.
void SprawdzZakresSpadkuCisnienia(QString& lista, const QString& etykieta, double dp);

// Collects every "key=" of the working command whose key is not accepted into
// NieznaneKlucze, each once, as " key=".
void ZbierzNieznaneKlucze(TKontekstAnalizy& k);
// Runs the range checks of the whole run in their fixed order into BledyZakresu.
void SprawdzZakresyAnalizy(TKontekstAnalizy& k);
// The data the analysis still needs (without the leading "Do analizy ..."),
// judged on the room values as stated; empty when nothing is missing.
QString BrakujaceDaneAnalizy(const TKontekstAnalizy& k);

// The run stops with a refusal or a question: the answer goes out, and the
// command layer learns that the engine asked and which line it asked about;
// AnalizaOdrzucona keeps the run from being recorded as a drawn analysis.
void ZatrzymajZPytaniem(const QString& odpowiedz);

// The checks step of a run: unknown keys, range checks and missing data. Returns
// false when the run ends here (refused or data requested), after answering the
// user and setting the flags for the command layer.
bool SprawdzDaneAnalizy(TKontekstAnalizy& k);

}  // namespace analysis
