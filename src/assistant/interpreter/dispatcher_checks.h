#pragma once
// What the dispatcher decides about a line before the interpreter acts on it:
// the input gate and the consent to a destructive command. The dispatcher with
// its dialog builds both out; until then the gate lets every line pass and
// consent is the user's own line.
#include <QString>

namespace assistant {

// Set by the dispatcher for every line: true when the user typed or spoke it,
// false when the model produced it.
extern bool LiniaOdUzytkownika;

// The input gate: true when the line may stay with the local interpreter.
bool AsystentBramka(const QString& linia);

// One decision for every destructive command (clear, delete, new project, open
// over unsaved work, overwrite): yes for the user's own line; a model's line is
// refused with a cancel reply.
bool ZgodaNaKomendeNiszczaca(const QString& linia);

}  // namespace assistant
