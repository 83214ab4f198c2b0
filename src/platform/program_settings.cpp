// The program's settings key read root by root, first non-empty value wins.
#include "platform/program_settings.h"

namespace platform {

QString UstawienieProgramu(const QString& nazwa, std::initializer_list<SettingsRoot> korzenie)
{
    for (const SettingsRoot r : korzenie) {
        SettingsStore s(r);
        if (!s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\SETTINGS"))) continue;
        const QString v = s.ReadString(nazwa).trimmed();
        if (!v.isEmpty()) return v;
    }
    return {};
}

QString AdresWwwProgramu()
{
    const QString adres = UstawienieProgramu(QStringLiteral("ADRESWWW"), {SettingsRoot::LocalMachine});
    return adres.isEmpty() ? QStringLiteral("www.vy-graf.com") : adres;
}

}  // namespace platform
