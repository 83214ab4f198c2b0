// The tour switches in the settings store.
#include "shell/tour_switch.h"

#include "platform/settings_store.h"

namespace shell {

// Keeps one "1" or "0" text per tour in the user's settings. A missing key, a missing value or an
// exception reads as false, so an unreadable store counts as a tour not switched off. The
// overloads without a name use the main window's value.
bool CzyNiePokazywacSamouczka(const QString& wartosc)
{
    try {
        platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
        if (!s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF"))) return false;
        if (!s.ValueExists(wartosc)) return false;
        return s.ReadString(wartosc) == QLatin1String("1");
    } catch (...) {
        return false;
    }
}

void UstawSamouczekNiePokazuj(const QString& wartosc, bool niePokazuj)
{
    try {
        platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
        if (!s.OpenKey(QStringLiteral("Software\\VY GRAF"), true)) return;
        // Switching back stores "0" instead of deleting the value; the reader treats both alike.
        s.WriteString(wartosc, niePokazuj ? QStringLiteral("1") : QStringLiteral("0"));
        s.CloseKey();
    } catch (...) {
    }
}

bool CzyNiePokazywacSamouczka() { return CzyNiePokazywacSamouczka(QStringLiteral("SamouczekNiePokazuj")); }

void UstawSamouczekNiePokazuj(bool niePokazuj)
{
    UstawSamouczekNiePokazuj(QStringLiteral("SamouczekNiePokazuj"), niePokazuj);
}

}  // namespace shell
