#pragma once
// The windows' guided tours start by themselves at a window's first showing on
// a fresh account (as on a CI machine), and the room simulation's loads its
// example project, whose mode notice waits for an answer. Tests that are not
// about the tours mark them as already shown in the settings they use.
#include "platform/settings_store.h"

namespace testhelpers {

inline void TouryJuzPokazane()
{
    try {
        platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
        if (!s.OpenKey(QStringLiteral("Software\\VY GRAF"), true)) return;
        for (const char* nazwa : {"Samouczek21NiePokazuj", "Samouczek48NiePokazuj", "Samouczek57NiePokazuj", "SamouczekKCWNiePokazuj"}) {
            const QString w = QString::fromLatin1(nazwa);
            if (!s.ValueExists(w) || s.ReadString(w) != QLatin1String("1")) s.WriteString(w, QStringLiteral("1"));
        }
        s.CloseKey();
    } catch (...) {
    }
}

}  // namespace testhelpers
