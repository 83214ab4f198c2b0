#pragma once
// First-run settings: when the program's settings key does not exist yet, it
// is created with the defaults a new user starts with. An existing key is
// never touched, however few values it holds.
#include <QString>
#include <QStringList>

namespace shell {

// The key under the current user's settings that holds the program settings.
inline constexpr const char* KluczUstawien = "Software\\VY GRAF\\SETTINGS";

// The value names written on first run, in the order they are written; each
// with its text.
QStringList DomyslneUstawieniaNazwy();
QString DomyslneUstawienie(const QString& nazwa);

// Writes the first-run defaults when the settings key cannot be opened.
// Returns true when it wrote them; false when the key existed (`blad` left
// empty) or the store could not be written (`blad` tells why).
bool ZapiszDomyslneUstawienia(QString* blad = nullptr);

}  // namespace shell
