#pragma once
// Named wall presets in the current user's settings, one key per preset under
// "Software\TERVALIS_SIMULATOR\WallPresets": flags as integers 0/1, material rows
// as integers, every Double as its 8 bytes (written as 16 hex digits, little
// endian, as a binary registry value holds them), so a preset reads back bit-equal.

#include "simulation/engine/walls.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace simulation {

inline constexpr const char16_t* kKluczPresetowScian = u"Software\\TERVALIS_SIMULATOR\\WallPresets";

// The trimmed name, or empty when it cannot name a preset: empty, or holding
// '/' or '\' (either would reach outside the preset's own key).
QString NazwaPresetu(const QString& name);

// The presets in the order the store lists them; empty when the key is missing.
QStringList NazwyPresetowScian();

enum class ZapisPresetu { Zapisany, BezNazwy, Blad };
// Writes `wall` as preset `name` (overwriting value by value). BezNazwy when the
// name is unusable (nothing written), Blad when the key could not be opened or
// the settings file could not be written.
ZapisPresetu ZapiszPresetSciany(const QString& name, const TWallData& wall);

// The record of preset `name` as stored (a missing value reads as 0); nothing
// when the name is unusable or no such preset exists. Equivalents and U are those
// stored; the caller recomputes them.
std::optional<TWallData> WczytajPresetSciany(const QString& name);

// Deletes preset `name`; false when the name is unusable or the delete failed.
bool UsunPresetSciany(const QString& name);

// A Double's 8 bytes as 16 hex digits and back (nothing for any other text).
QString BajtyDouble(double v);
std::optional<double> DoubleZBajtow(const QString& hex);

}  // namespace simulation
