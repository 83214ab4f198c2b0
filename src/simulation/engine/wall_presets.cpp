// Wall presets in the settings store: written value by value in the order the
// registry layout of the preset lists them, read back tolerating missing values.
#include "simulation/engine/wall_presets.h"

#include "platform/settings_store.h"

#include <QByteArray>

#include <cctype>
#include <cstdint>
#include <cstring>

namespace simulation {

namespace {

// Stores a wall record as named values under a key of its own and rebuilds it from them. Saving,
// loading and deleting first pass the name through the same check, then build the key path here.
// Save and load walk the same two field tables and layer names, which keeps both directions in
// step. Doubles travel as hex text of their bytes, so no decimal rounding occurs.
QString Klucz(const QString& name)
{
    return QString::fromUtf16(kKluczPresetowScian) + QLatin1Char('\\') + name;
}

struct PoleDouble {
    const char* nazwa;
    // A pointer to member lets one loop read or write the field in whichever record it is given.
    double TWallData::*pole;
};
// These names are the stored value names. Renaming one makes presets saved earlier load that field
// as 0.
const PoleDouble kPolaDouble[] = {
    {"Rsi", &TWallData::Rsi},         {"Rse", &TWallData::Rse},         {"alpha_ze", &TWallData::alpha_ze},
    {"alpha_zi", &TWallData::alpha_zi}, {"U", &TWallData::U},         {"d_eq", &TWallData::d_eq},
    {"lambda_eq", &TWallData::lambda_eq}, {"ro_eq", &TWallData::ro_eq}, {"c_eq", &TWallData::c_eq},
};
struct PoleWarstwy {
    const char* nazwa;
    double TWallLayer::*pole;
};
const PoleWarstwy kPolaWarstwy[] = {
    {"d", &TWallLayer::d}, {"lambda", &TWallLayer::lambda}, {"c", &TWallLayer::c},
    {"ro", &TWallLayer::ro}, {"delta", &TWallLayer::delta},
};

// k counts from 1, so thickness of the outermost layer, Layers[0], is "Layer1_d".
QString NazwaWarstwy(int k, const char* pole)
{
    return QStringLiteral("Layer%1_%2").arg(k).arg(QString::fromLatin1(pole));
}

}  // namespace

QString BajtyDouble(double v)
{
    std::uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    QByteArray b(8, '\0');
    // Shifting takes the lowest byte first whatever the byte order of the machine: 1.0 is
    // 0x3FF0000000000000 and becomes "000000000000f03f".
    for (int i = 0; i < 8; ++i) b[i] = char((u >> (8 * i)) & 0xff);
    return QString::fromLatin1(b.toHex());
}

std::optional<double> DoubleZBajtow(const QString& hex)
{
    const QString t = hex.trimmed();
    if (t.size() != 16) return std::nullopt;
    // QByteArray::fromHex skips characters that are not hex digits, so they must be rejected
    // beforehand. A character outside Latin-1 turns into 0 here and fails the test too.
    for (QChar ch : t)
        if (!std::isxdigit(static_cast<unsigned char>(ch.toLatin1()))) return std::nullopt;
    const QByteArray b = QByteArray::fromHex(t.toLatin1());
    if (b.size() != 8) return std::nullopt;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= std::uint64_t(static_cast<unsigned char>(b[i])) << (8 * i);
    double v = 0;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

QString NazwaPresetu(const QString& name)
{
    const QString t = name.trimmed();
    // A separator anywhere in the name makes it unusable; spaces inside the name are kept.
    if (t.contains(QLatin1Char('/')) || t.contains(QLatin1Char('\\'))) return {};
    return t;
}

QStringList NazwyPresetowScian()
{
    platform::SettingsStore s;
    if (!s.OpenKeyReadOnly(QString::fromUtf16(kKluczPresetowScian))) return {};
    return s.GetKeyNames();
}

ZapisPresetu ZapiszPresetSciany(const QString& name, const TWallData& wall)
{
    const QString n = NazwaPresetu(name);
    if (n.isEmpty()) return ZapisPresetu::BezNazwy;
    platform::SettingsStore s;
    if (!s.OpenKey(Klucz(n), true)) return ZapisPresetu::Blad;
    bool ok = s.WriteInteger(QStringLiteral("IsExternal"), wall.IsExternal ? 1 : 0);
    // The write stands left of && so that it still runs after an earlier failure; swapping the
    // operands would skip the remaining values.
    ok = s.WriteInteger(QStringLiteral("IsRoof"), wall.IsRoof ? 1 : 0) && ok;
    ok = s.WriteInteger(QStringLiteral("IsFloor"), wall.IsFloor ? 1 : 0) && ok;
    for (const PoleDouble& p : kPolaDouble) ok = s.WriteString(QString::fromLatin1(p.nazwa), BajtyDouble(wall.*p.pole)) && ok;
    for (int k = 1; k <= 5; ++k) {
        const TWallLayer& l = wall.Layers[std::size_t(k - 1)];
        ok = s.WriteInteger(NazwaWarstwy(k, "Enabled"), l.Enabled ? 1 : 0) && ok;
        ok = s.WriteInteger(NazwaWarstwy(k, "MaterialIdx"), l.MaterialIdx) && ok;
        for (const PoleWarstwy& p : kPolaWarstwy) ok = s.WriteString(NazwaWarstwy(k, p.nazwa), BajtyDouble(l.*p.pole)) && ok;
    }
    // Closing comes before && as well, so the key is closed even when a write failed, and a failed
    // close turns the result into Blad.
    ok = s.CloseKey() && ok;
    return ok ? ZapisPresetu::Zapisany : ZapisPresetu::Blad;
}

std::optional<TWallData> WczytajPresetSciany(const QString& name)
{
    const QString n = NazwaPresetu(name);
    if (n.isEmpty()) return std::nullopt;
    platform::SettingsStore s;
    // Opening read-only separates an absent preset, which gives nothing, from a preset with
    // missing values, which loads with zeros.
    if (!s.OpenKeyReadOnly(Klucz(n))) return std::nullopt;
    auto liczba = [&s](const QString& v) { return s.ReadInteger(v).value_or(0); };
    // Text that is not exactly 16 hex digits after trimming also reads as 0, so one damaged value
    // does not stop the load.
    auto dbl = [&s](const QString& v) { return DoubleZBajtow(s.ReadString(v)).value_or(0.0); };
    TWallData w;
    w.IsExternal = liczba(QStringLiteral("IsExternal")) != 0;
    w.IsRoof = liczba(QStringLiteral("IsRoof")) != 0;
    w.IsFloor = liczba(QStringLiteral("IsFloor")) != 0;
    for (const PoleDouble& p : kPolaDouble) w.*p.pole = dbl(QString::fromLatin1(p.nazwa));
    for (int k = 1; k <= 5; ++k) {
        TWallLayer& l = w.Layers[std::size_t(k - 1)];
        // Enabled is taken as stored, not derived again from the material row and thickness.
        l.Enabled = liczba(NazwaWarstwy(k, "Enabled")) != 0;
        l.MaterialIdx = liczba(NazwaWarstwy(k, "MaterialIdx"));
        for (const PoleWarstwy& p : kPolaWarstwy) l.*p.pole = dbl(NazwaWarstwy(k, p.nazwa));
    }
    return w;
}

bool UsunPresetSciany(const QString& name)
{
    const QString n = NazwaPresetu(name);
    if (n.isEmpty()) return false;
    platform::SettingsStore s;
    // Deleting a preset that does not exist counts as success, so a repeated delete returns true.
    if (!s.KeyExists(Klucz(n))) return true;
    return s.DeleteKey(Klucz(n));
}

}  // namespace simulation
