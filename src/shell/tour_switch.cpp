// The tour switch in the settings store.
#include "shell/tour_switch.h"

#include "platform/settings_store.h"

namespace shell {

bool CzyNiePokazywacSamouczka()
{
    try {
        platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
        if (!s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF"))) return false;
        if (!s.ValueExists(QStringLiteral("SamouczekNiePokazuj"))) return false;
        return s.ReadString(QStringLiteral("SamouczekNiePokazuj")) == QLatin1String("1");
    } catch (...) {
        return false;
    }
}

void UstawSamouczekNiePokazuj(bool niePokazuj)
{
    try {
        platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
        if (!s.OpenKey(QStringLiteral("Software\\VY GRAF"), true)) return;
        s.WriteString(QStringLiteral("SamouczekNiePokazuj"), niePokazuj ? QStringLiteral("1") : QStringLiteral("0"));
        s.CloseKey();
    } catch (...) {
    }
}

}  // namespace shell
