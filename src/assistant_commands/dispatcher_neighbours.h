#pragma once
// The routines the input dispatcher hands lines to, each in its least form
// until its own work lands: the model request keeps the questions it is given,
// the key-list download, the training report and the proposal answer do
// nothing, learned examples keep what they are taught, and the console
// commands keep the line. Their state is plain, for the
// dispatcher and the tests.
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


// Learned examples: the command of a stored request matching the sentence, and
// that request; both empty when none fits.
void NaukaDopasujWzorzec(const QString& zdanie, QString& komenda, QString& wzorzec);
// Learns a request and the command lines that answered it ("|" between lines);
// the pairs learned are kept in order.
void NaukaZapamietaj(const QString& zapytanie, const QString& komenda);
const QList<QPair<QString, QString>>& NaukaZapamietane();

// The pending proposal and the answer to it: true when the line accepted or
// rejected it (the call ends), false for any other reply.
extern QString OczekujacaPropozycja;
extern QString ZdaniePropozycji;
extern QString OstatniTekstZalozen;
bool OcenOdpowiedzNaPropozycje(const QString& linia, bool zModelu);
// Training report offer and report words: true when the line was taken.
bool ObsluzZgloszenie(const QString& linia);
// Console commands (key, model, show llm, menu): the lines received, in order.
void KomendaKonsoli(const QString& linia, bool zModelu);
const QStringList& KomendyKonsoli();

// Forgets everything above (tests).
void WyczyscSasiadowDyspozytora();

}  // namespace assistant
