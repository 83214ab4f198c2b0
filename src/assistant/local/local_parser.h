#pragma once
// The local request parser: a plain request to select an air-handling unit
// ("dobierz centrale na zime, 28000 m3/h, ...") becomes one analysis command
// without the language model, or a reason why the model should read it. It is
// conservative: an unexplained number, a question, a negated section, an
// unusual section order, two seasons or two outdoor states make it decline.
#include <QString>

namespace assistant {

// The command for `zdanie` (lower case, Polish letters folded, dashes kept), or
// the reason to hand it to the model: exactly one of the two is non-empty.
// `kodJezyka` picks the word lists; with `ip` every number of the command is in
// inch-pound units (°F, cfm, Btu/h, lb/h). Never throws.
void RozbiorLokalny(const QString& zdanie, const QString& kodJezyka, QString& powod, QString& komenda, bool ip);

// Whether a (folded) text asks why the design is as it is.
bool CzyPytanieOPowod(const QString& tekst);
// Whether a section is negated ("bez odzysku", "without a heater"); a harmless
// "without" (the section is named nowhere else) is blanked out of the text.
bool CzyPrzeczenieSekcji(QString& tekst);
// Folds accented letters, superscripts, dashes, arrows and delta to plain text.
QString ZwinZnakiSpecjalne(const QString& tekst);
// Removes thousands separators ("12 000", "28,000" in English, "28.000" otherwise).
QString NormalizujTysiace(const QString& tekst, bool angielski);
// The Polish city named after "miasto ..." when the text also names Poland,
// blanking the phrase; empty otherwise.
QString MiastoZeZdania(QString& tekst);

}  // namespace assistant
