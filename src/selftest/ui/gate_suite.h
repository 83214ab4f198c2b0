#pragma once
// The input-gate suite: fixed sentences whose verdict the assistant's input
// gate (prose to the model, commands to the local interpreter) and its
// catalogue test must give, written to "testy_bramka_wynik.txt" with the
// summary at the end. It asks the two routines only; no command runs.
#include "selftest/unit_checks.h"

#include <QString>
#include <QStringList>

namespace selftest::bramka {

// The suite's lines and counts.
using TStanBramki = jednostki::TRaport;

// "LOKALNIE" for a line that stays local, "DO MODELU" for one sent to the model.
QString NazwaWerdyktu(bool lokalnie);
// One gate case: its check line.
void SprawdzBramke(const QString& etykieta, const QString& zdanie, bool oczekiwany, TStanBramki& s);
// One case of the catalogue test.
void SprawdzKatalog(const QString& zdanie, bool oczekiwany, TStanBramki& s);
// Every case in order with the title, the explanations and the summary at the end.
QStringList LinieTestuBramki();

}  // namespace selftest::bramka
