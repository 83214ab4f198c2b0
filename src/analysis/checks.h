#pragma once
// Input checks of the analysis command: keys outside the accepted list, the
// range checks with their bilingual messages, the refusal, and the request for
// data the analysis still needs. Values are in SI (after the unit conversion);
// temperatures, airflows and powers show in the selected unit system.
#include "analysis/context.h"

#include <QString>

namespace analysis {

// Each check appends one message (DolaczKomunikat) for a value outside its
// range; NaN is never reported.
// t [C] outside -60..200.
void SprawdzZakresTemperatury(QString& lista, const QString& etykieta, double t);
// rh [%] outside 0..100.
void SprawdzZakresWilgotnosci(QString& lista, const QString& etykieta, double rh);
// V [m3/h] not above 0, or outside 1..1000000.
void SprawdzZakresPrzeplywu(QString& lista, const QString& etykieta, double v);
// x [g/kg] outside 0..1000.
void SprawdzZakresZawartosciWilgoci(QString& lista, const QString& etykieta, double x);
// |Q| [kW] above 100000.
void SprawdzZakresMocy(QString& lista, const QString& etykieta, double q);
// dp [Pa] outside 0..20000.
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
