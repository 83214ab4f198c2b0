#pragma once
// The single entry of every assistant line: typed or spoken by the user,
// replayed, or produced by the model. It honours the user's own words (pending
// proposal, task card, cancel words, answers to pending questions, report
// words), splits ";" lists, runs console commands, and routes the rest: the
// local interpreter, follow-ups to the model, learned examples, the local
// request parser, and last the model.
#include "assistant/session/session.h"  // ZdanieZadania

#include <QString>

namespace assistant {

// The per-request conversation state kept here (the rest lives in the session).
extern int LicznikNapraw;                // RETRY/REPAIR requests sent for the current user request
extern int LicznikProb;                  // agent trials of the current request
extern bool PonownyOdczytWykonany;       // the line was re-sent after the engine's own question
extern QString PoprzedniePytanieModelu;  // the model's last question
extern int LicznikPowtorzenPytania;      // and how often it came again
// The balance correction and the trial result are the engine's (analysis::BilansDoPoprawy and its
// companions, analysis::CzekaWynikProbny).
extern bool NaprawaBilansuWyslana;       // balance and physics repair state
extern bool NaprawaFizykiWyslana;

// Dispatches one line; zModelu: the model (or the program) produced it.
void AsystentWejscie(const QString& linia, bool zModelu);

// Resets the state above (tests).
void WyczyscStanDyspozytora();

}  // namespace assistant
