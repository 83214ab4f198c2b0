#pragma once
// The end of an analysis run once the solver has settled: the hygroscopic-rotor
// estimate (every run), then either the trial run's summary line and short
// answer, or the drawing of the system on the chart and the numbered answer.
// The consistency pass, the post-solve notes and balance guards and the
// answer's advisories are hooks at their places in this order.
#include "analysis/context.h"

#include <QString>

namespace analysis {

// ---- the trial run's hand-over to the command layer ----
extern QString WynikProbnyAnalizy;  // summary line of the last trial run
extern bool CzekaWynikProbny;       // a trial result waits for the agent step
// The supply of the last run does not cover the stated heat gains; the command
// layer may correct the heater with the values below.
extern bool BilansDoPoprawy;
extern QString KomendaBilansu;     // the command whose balance failed, trimmed
extern double WymaganaTNawiewu;    // supply temperature that balances the gains [C, or F in IP]
extern QString PodpowiedzBilansu;  // "wymagana temperatura nawiewu = .. C (lancuch dal .. C)"
// Raised while a two-season command runs: its runs leave no correction request.
extern bool DoborDwusezonowyTrwa;
// Lowers BilansDoPoprawy and empties its three companions.
void WyczyscKorekteBilansu();

// The supply's energy balance against the stated heat gains: the heat it
// removes [kW], whether it misses them, and the supply temperature that would
// meet them at the supply's humidity ratio [C].
struct TBilansNawiewu {
    bool Chybiony = false;
    double QNawiewu = kBrak;
    double TWymagana = kBrak;
};
TBilansNawiewu BilansNawiewu(const TKontekstAnalizy& k);
// The gains, the user's own airflow and the room temperature all stated, while
// the supply temperature is not left to the balance: over-determined input.
bool NadmiarDanych(const TKontekstAnalizy& k);
// Writes the three companions of BilansDoPoprawy for a supply that should be at
// tWymagana [C]; the hint's temperatures rounded to `precyzja` significant digits first.
void ZapiszKorekteBilansu(const TKontekstAnalizy& k, double tWymagana, int precyzja);
// The room type of the air-change band: the task card's, else the one the task
// sentence names; -1 when none.
int TypPomieszczenia();

// What a hygroscopic rotor would add to a sensible-only recovery: assumed
// moisture effectiveness [fraction], the humidity-ratio difference it returns
// [kg/kg], the moisture flow [kg/h] and its latent power [kW].
struct TSzacunekRotora {
    bool Jest = false;
    double EtaX = 0;
    double Dx = 0;
    double M = 0;
    double Q = 0;
};
extern TSzacunekRotora SzacunekRotora;
void SzacujRotor(const TKontekstAnalizy& k);

// The summary line of the solved system (no side effects).
QString LiniaPodsumowania(const TKontekstAnalizy& k);
// The trial run's end: headline values, the line, the balance hand-over, the short answer.
void ZakonczProbnaAnalize(TKontekstAnalizy& k);

// Consistency pass after the solve (drawn runs only).
void PrzejscieSpojnosci(TKontekstAnalizy& k);
// Puts the solved system on the chart, fills the block-diagram state, logs the
// balance line and redraws once.
void RysujAnalizowanyUklad(TKontekstAnalizy& k);
// The SHR slope line through the room, when asked for; its sentence is added to the answer.
void DodajLinieSHR(TKontekstAnalizy& k, QString& odpowiedz);
// Builds, numbers and shows the answer, and stores the last analysis.
void OdpowiedzAnalizy(TKontekstAnalizy& k);
// Numbers the answer's paragraphs: the first line as it is, every later line
// after an empty line, the layout, legend and offer lines without a number.
QString PonumerujOdpowiedz(const QString& odpowiedz);
// A supply-and-exhaust unit: not under full recirculation; recovery, mixing,
// exhaust-side sections, or the command speaks of the exhaust.
bool UkladNawiewnoWywiewny(const TKontekstAnalizy& k);
// SHR of the room process at the supply temperature: 1 - (2501 + 1.84 t_supply) / eps,
// 0 when there is no room process slope (|eps| <= 0.001).
double SHRNawiewu(const TKontekstAnalizy& k);
// Whether section i of the solved chain changes nothing (never for recovery and mixing).
bool SekcjaBezczynnaPoRozwiazaniu(const TKontekstAnalizy& k, int i);

// ---- hooks of the rules, guards and advisories, at their places ----
void RegulaPunktuADP(TKontekstAnalizy& k);        // after the ADP points
void RegulaWyrzutu(TKontekstAnalizy& k);          // after the discharge state is stored
void RegulyPoRysowaniu(TKontekstAnalizy& k);      // after the process airflows
void StraznikiBilansu(TKontekstAnalizy& k);       // after those rules
void NotaWymian(const TKontekstAnalizy& k, QString& naglowek, QString& uwagiWiarygodnosci);
void NotyParametrow(TKontekstAnalizy& k, QString& odpowiedz);
void NotyNadmiaruIOdzysku(TKontekstAnalizy& k, QString& odpowiedz);
void PoradyWilgotnosciPomieszczenia(TKontekstAnalizy& k, QString& odpowiedz);
void PoradyNawilzaniaIOsuszania(TKontekstAnalizy& k, QString& odpowiedz);
void PoradyTemperaturyIStrumienia(TKontekstAnalizy& k, QString& odpowiedz);
void PodpowiedziChlodnicyIKomfortu(TKontekstAnalizy& k, QString& odpowiedz);
void NotyKorektISekcjiBezczynnych(TKontekstAnalizy& k, QString& odpowiedz);

}  // namespace analysis
