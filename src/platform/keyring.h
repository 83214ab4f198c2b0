#pragma once
// The user's protected secrets (the model keys), kept in the desktop keyring
// (Secret Service through QtKeychain). Where no keyring runs, writes fail and
// callers keep the value for this run only; nothing is ever written in the clear.
#include <QString>

#include <optional>

namespace platform {

// Whether secrets can be stored at all (asked of the keyring once per run).
bool SejfDostepny();
// The stored secret of that name; nothing when absent or when no keyring runs.
std::optional<QString> CzytajSekret(const QString& nazwa);
// Stores (an empty value removes) a secret; false when it could not be stored.
bool ZapiszSekret(const QString& nazwa, const QString& wartosc);

// Tests: an empty keyring held in memory in place of the desktop's (switching
// it on or off empties it), and whether a keyring is there at all.
void UstawSejfTestowy(bool wlaczony);
void UstawSejfDostepny(bool dostepny);

}  // namespace platform
