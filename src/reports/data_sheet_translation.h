#pragma once
// The data sheet in the interface language: while the interface is neither
// Polish nor English the sheet is written in English and every filtered text
// is replaced by its cached machine translation; texts not cached yet are
// queued for the assistant's background translator, and the sheet is then
// written a second time once the translator is done (or after 45 s).
#include <QString>

#include <functional>

namespace reports {

// Texts of the current pass passed on untranslated; the export zeroes it.
extern int NieprzetlumaczoneTeksty;
// 0 for a normal export, 2 while its second, translated pass runs.
extern int TrybKarty;

// The PDF text filter of the sheet: a text of 4 or more characters holding a
// run of 4 ASCII letters goes through the assistant's translation cache in a
// foreign interface language; every such text left as it was is counted.
QString TlumaczTekstKarty(const QString& tekst);

// After the first pass: a second one follows (a foreign interface, texts left
// untranslated, translation not stopped).
bool DrugiPrzebiegKarty();

// The waiting between the passes: its clock [ms, monotonic] and its pause,
// which lets deliveries and painting through (tests put their own here).
extern std::function<qint64()> ZegarKarty;
extern std::function<void(int ms)> PauzaKarty;
// Set when Esc was pressed during the wait.
extern bool CzekanieKartyPrzerwane;
// Waits in 120-ms steps until 45 s have passed, translation was stopped, or no
// batch runs and no text waits. No user input reaches the windows meanwhile
// except Esc, which ends the wait: false then (the sheet stays in English).
bool CzekajNaTlumaczenieKarty();

}  // namespace reports
