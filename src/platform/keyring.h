#pragma once
// The user's protected secrets (the model keys, the FTP and mail passwords,
// the geocoding key, the key-list scrambling key), kept in the desktop keyring
// (Secret Service through QtKeychain). Where no keyring runs, writes fail and
// callers keep the value for this run only; nothing is ever written in the clear.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Whether secrets can be stored at all (asked of the keyring once per run).
bool SejfDostepny();
// The stored secret of that name; nothing when absent or when no keyring runs.
std::optional<QString> CzytajSekret(const QString& nazwa);
// Stores (an empty value removes) a secret; false when it could not be stored.
bool ZapiszSekret(const QString& nazwa, const QString& wartosc);

// A secret setting: the keyring's entry first; else a plain value still in the
// user's settings file under `klucz` moves to the keyring and leaves the file
// (it stays there, and works for this run, only when no keyring takes it).
// Machine-wide settings are never read for a secret. The keyring entry is the
// value's path below "Software\VY GRAF" ("FTP\Haslo"; directly under it, the
// value name alone). Every secret found is remembered for MaskujSekrety.
QString CzytajSekretUstawienia(const QString& klucz, const QString& nazwa);
// The keyring entry of a setting (see above).
QString NazwaSekretu(const QString& klucz, const QString& nazwa);

// Remembers a secret that came from elsewhere (a download, a test) so that
// MaskujSekrety hides it too.
void ZnanySekret(const QString& wartosc);
// The text with every secret of this run, and `dodatkowe`, replaced by "***",
// each also in its URL-coded forms ("%XX", a blank as "+" or "%20"); the
// longest first, so a secret holding another is hidden whole. Secrets shorter
// than four characters are left alone: hiding them would garble the text.
QString MaskujSekrety(const QString& tekst, const QStringList& dodatkowe = {});
QByteArray MaskujSekrety(const QByteArray& tekst, const QStringList& dodatkowe = {});

// Tests: an empty keyring held in memory in place of the desktop's (switching
// it on or off empties it and forgets the secrets seen), and whether a keyring
// is there at all.
void UstawSejfTestowy(bool wlaczony);
void UstawSejfDostepny(bool dostepny);

}  // namespace platform
