#pragma once
// The simulator's own settings that outlive a run: the colours of the 44
// result series under the simulator's key, and what the settings window shows
// of each series (its group and symbol).
#include <QString>

#include <array>
#include <optional>

namespace simulation {

inline constexpr int kLiczbaSeriiKolorow = 44;

// The settings key of the simulator; a leading backslash names the same key.
QString KluczSymulatora();

// "SeriesColor" + n, n in decimal without leading zeros.
QString NazwaKoloruSerii(int nr);

// Stored colours (0x00BBGGRR) of series 1..44, index nr - 1; a missing key or
// value, or one that is no integer, gives nothing for that series.
std::array<std::optional<int>, kLiczbaSeriiKolorow> WczytajKolorySerii();
// Writes every series' colour, creating the key when missing; false (and
// nothing written) when the key cannot be opened or the store not saved.
bool ZapiszKolorySerii(const std::array<int, kLiczbaSeriiKolorow>& kolory);

// The number a colour panel's name carries ("Panel12" → 12); 0 unless the
// text after "Panel" is all digits forming a positive number.
int NumerPanelu(const QString& nazwa);

// The settings window's colour groups, as the charts group their series.
struct GrupaKolorowSerii {
    const char* tytul;  // the group box caption (UTF-8)
    int pierwsza;       // first and last series number
    int ostatnia;
};
const std::array<GrupaKolorowSerii, 7>& GrupyKolorowSerii();
// The symbol naming series 1..44 beside its panel ("ti", "Qg,l"); empty outside.
QString SymbolSerii(int nr);

}  // namespace simulation
