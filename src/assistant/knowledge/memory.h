#pragma once
// The facts the user asked the assistant to remember, one named text each, in
// the settings store under "Software\VY GRAF\ASYSTENT_PAMIEC". Every model
// request carries them, so a stored fact is bounded: its name to 64 and its
// text to 500 characters, and the joined text stops growing past 4000. Store
// errors are swallowed: the memory then stays as it was.
#include <QString>

namespace assistant {

inline constexpr int MaksNazwyFaktu = 64;
inline constexpr int MaksTekstuFaktu = 500;
inline constexpr int MaksPamieci = 4000;

// Stores the fact under the trimmed name (names match without case); a blank
// name does nothing, a blank text forgets the fact.
void PamiecZapisz(const QString& nazwa, const QString& wartosc);
// Forgets the fact of the trimmed name; nothing when there is none.
void PamiecUsun(const QString& nazwa);
// "name: text" of every fact joined by "; " in the store's order, empty texts
// skipped, no more facts once the text passes 4000 characters; empty when
// nothing is stored.
QString PamiecWszystko();

}  // namespace assistant
