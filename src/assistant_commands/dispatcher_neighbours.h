#pragma once
// The routines the input dispatcher hands lines to, each in its least form
// until its own work lands: the model request keeps the questions it is given and the key-list
// download does nothing. The console commands (console_commands.cpp) run
// here too, and every line they receive is noted for the dispatcher's tests.
#include "assistant/learning/learned_examples.h"
#include "assistant/learning/training_report.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace assistant {

// Model request: one runs at a time; a request made meanwhile waits in one slot.
extern bool OdrzucOdpowiedz;     // the running request's reply will be discarded
extern QString KolejkaWypowiedzi;  // the line waiting for the running request
// Asks the model (model_queue.cpp); every question asked is also kept here.
void AsystentZapytajLLM(const QString& pytanie);
const QStringList& ZapytaniaDoModelu();
void ZapytaniaDoModeluZapisz(const QString& pytanie);


// The pending proposal (proposal_answer.h judges the answer to it): the
// prepared analysis command, the task sentence it was made for, and the
// assumptions text last shown.
extern QString OczekujacaPropozycja;
extern QString ZdaniePropozycji;
extern QString OstatniTekstZalozen;
// Console commands (key, model, show llm, menu; console_commands.cpp) and the
// lines they received, in order.
void KomendaKonsoli(const QString& linia, bool zModelu);
void ZanotujKomendeKonsoli(const QString& linia);
const QStringList& KomendyKonsoli();

// Forgets everything above (tests).
void WyczyscSasiadowDyspozytora();

}  // namespace assistant
