#pragma once
// The record of the last analysis: its headline values for the data sheet, the
// variant bank and the two-season sizing, and the season it was run for, which
// decides whether the next analysis may reuse its outdoor air.
#include "analysis/context.h"
#include "assistant/session/session.h"

#include <QString>

namespace analysis {

enum class TSezon { Brak, Lato, Zima };

struct TOstatniaAnaliza {
    bool Jest = false;         // the values below exist
    double V = kBrak;          // supply airflow [m3/h]
    double TPom = kBrak;       // room temperature [C]
    double RhPom = kBrak;      // room relative humidity reached [%]
    double TNawiewu = kBrak;   // supply temperature [C]
    double SHR = kBrak;        // 1 - (2501 + 1.84 supply t) / eps, 0 when |eps| <= 0.001
    QString Prosba;            // the request text
    QString Odpowiedz;         // the numbered answer
    double Q = 0;              // heat gains [kW], 0 when not given
    double Mw = 0;             // moisture gains [kg/h], 0 when not given
};

extern TOstatniaAnaliza OstatniaAnaliza;
// The data sheet's description of the request, derived again when empty.
extern QString ZadanieZredagowane;
// Set around a run made only for its numbers (two-season sizing, self-tests):
// no quip, no speech, no bubble, no waiting trial result. One flag with the
// assistant's answer path, which keeps such runs off the chat.
using assistant::AnalizaCicha;

// What the assistant tells the language model about the last drawn analysis.
struct TWynikOstatniejAnalizy {
    bool Jest = false;
    bool Lato = true;
    bool ZyskiPodane = false;  // gains given with both q and mw known
    double Q = 0;              // [kW]
    double Mw = 0;             // [kg/h]
    double VNawiew = 0, VWywiew = 0, VCzerpni = 0, VRecyrkulacji = 0;  // [m3/h]
    double VCzerpniZew = 0;     // intake at the outdoor density [m3/h]
    double GestoscPom = 0, GestoscZew = 0, GestoscNawiewu = 0;  // [kg/m3]
    double GestoscSuchaPom = 0, GestoscSuchaNawiewu = 0;        // dry-air part [kg/m3]
    double TZew = 0, RhZew = 0;  // [C], [%]
    double TPom = 0, RhPom = 0;  // [C], [%]
    double TNawiewu = 0, XNawiewu = 0;  // [C], [kg/kg]
    QString Uklad;   // the section layout line
    QString Uwagi;   // the engine's balance and analysis notes
    QString OstrzezeniaFizyki;  // the contradictions and corrections of the run (Polish, flattened)
    // Supply state that would meet the gains exactly [kJ/kg, kg/kg, C], valid
    // only when the gains were given and -80 < t < 150 C.
    bool WymaganyNawiewJest = false;
    double HWymagane = 0, XWymagane = 0, TWymagane = 0;
};
extern TWynikOstatniejAnalizy WynikOstatniejAnalizy;
// Season of the last analysis; Brak before any analysis.
extern TSezon SezonOstatniejAnalizy;

// Forgets the last analysis and its season.
void WyczyscOstatniaAnalize();

}  // namespace analysis
