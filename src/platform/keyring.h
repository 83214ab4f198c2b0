#pragma once
// The user's protected secrets (the model keys). The desktop keyring library is
// not available on this system, so the secrets live in a file readable and
// writable by the owner only, in the user's config folder, read into memory on
// first use. Without a usable folder (or when a test switches it off) there is
// no keyring: writes fail and callers keep the value for this run only.
#include <QString>

#include <optional>

namespace platform {

// Whether secrets can be stored at all.
bool SejfDostepny();
// The stored secret of that name; nothing when absent.
std::optional<QString> CzytajSekret(const QString& nazwa);
// Stores (an empty value removes) a secret; false when it could not be stored.
bool ZapiszSekret(const QString& nazwa, const QString& wartosc);

// Tests: the folder of the secrets file (empty: the default), and whether the
// keyring is there at all.
void UstawFolderSejfu(const QString& folder);
void UstawSejfDostepny(bool dostepny);

}  // namespace platform
