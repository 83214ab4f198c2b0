/*
 * Keeps named facts as text values under one settings key. Writing trims and cuts the name and
 * hands a blank text over to deletion, and reading joins the values into one line for the model
 * requests.
 */
#include "assistant/knowledge/memory.h"

#include "platform/settings_store.h"

namespace assistant {

namespace {

const QString kKlucz = QStringLiteral("Software\\VY GRAF\\ASYSTENT_PAMIEC");

// Storing and forgetting share this cut, so a 70-character name is found again under its first 64.
QString NazwaFaktu(const QString& nazwa) { return nazwa.trimmed().left(MaksNazwyFaktu); }

}  // namespace

void PamiecZapisz(const QString& nazwa, const QString& wartosc)
{
    const QString n = NazwaFaktu(nazwa);
    if (n.isEmpty()) return;
    if (wartosc.trimmed().isEmpty()) return PamiecUsun(nazwa);
    platform::SettingsStore s;
    if (!s.OpenKey(kKlucz, true)) return;
    s.WriteString(n, wartosc.left(MaksTekstuFaktu));
    s.CloseKey();
}

void PamiecUsun(const QString& nazwa)
{
    const QString n = NazwaFaktu(nazwa);
    if (n.isEmpty()) return;
    platform::SettingsStore s;
    if (!s.OpenKey(kKlucz, false) || !s.ValueExists(n)) return;
    s.DeleteValue(n);
    s.CloseKey();
}

QString PamiecWszystko()
{
    platform::SettingsStore s;
    if (!s.OpenKeyReadOnly(kKlucz)) return {};
    QString wynik;
    for (const QString& n : s.GetValueNames()) {
        // Tested before a fact is added: at 3990 characters one more still goes in whole.
        if (wynik.size() > MaksPamieci) break;
        const QString tekst = s.ReadString(n);
        if (tekst.isEmpty()) continue;
        if (!wynik.isEmpty()) wynik += QStringLiteral("; ");
        wynik += n + QStringLiteral(": ") + tekst;
    }
    return wynik;
}

}  // namespace assistant
