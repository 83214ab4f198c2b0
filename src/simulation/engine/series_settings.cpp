// Series colours in the settings store and the settings window's series table.
#include "simulation/engine/series_settings.h"

#include "platform/settings_store.h"

namespace simulation {

// Loads and saves the series colours as integers under one settings key and supplies the fixed
// tables that label them. Loading and saving build their value names with the same function, so a
// colour is read back under the name it was written to. Series numbers run from 1, array slots
// from 0.
QString KluczSymulatora() { return QStringLiteral("Software\\TERVALIS_SIMULATOR"); }

QString NazwaKoloruSerii(int nr) { return QStringLiteral("SeriesColor") + QString::number(nr); }

std::array<std::optional<int>, kLiczbaSeriiKolorow> WczytajKolorySerii()
{
    std::array<std::optional<int>, kLiczbaSeriiKolorow> kolory{};
    platform::SettingsStore rejestr;
    if (!rejestr.OpenKeyReadOnly(KluczSymulatora())) return kolory;
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) kolory[std::size_t(nr - 1)] = rejestr.ReadInteger(NazwaKoloruSerii(nr));
    return kolory;
}

bool ZapiszKolorySerii(const std::array<int, kLiczbaSeriiKolorow>& kolory)
{
    platform::SettingsStore rejestr;
    if (!rejestr.OpenKey(KluczSymulatora(), true)) return false;
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr)
        if (!rejestr.WriteInteger(NazwaKoloruSerii(nr), kolory[std::size_t(nr - 1)])) return false;
    // The result of closing is the result of the save, so a failed close also reports false.
    return rejestr.CloseKey();
}

int NumerPanelu(const QString& nazwa)
{
    static const QString przedrostek = QStringLiteral("Panel");
    if (!nazwa.startsWith(przedrostek)) return 0;
    const QString cyfry = nazwa.mid(przedrostek.size());
    // At most nine digits keeps toInt in range: 999999999 still fits a 32-bit int.
    if (cyfry.isEmpty() || cyfry.size() > 9) return 0;
    // toInt alone would accept a sign, so "Panel-3" is stopped here; leading zeros pass, and
    // "Panel007" gives 7.
    for (const QChar c : cyfry)
        if (c < u'0' || c > u'9') return 0;
    return cyfry.toInt();
}

const std::array<GrupaKolorowSerii, 7>& GrupyKolorowSerii()
{
    // The ranges join without gap or overlap from 1 to 44; a new series must keep them so.
    static const std::array<GrupaKolorowSerii, 7> grupy{{
        {"Ustawienia kolorów- Wykres temepratury pomieszczenia", 1, 4},
        {"Ustawienia kolorów- Wykres RH pomieszczenia", 5, 7},
        {"Ustawienia kolorów- Wykres X pomieszczenia", 8, 10},
        {"Bilans ciepła pomieszczenia", 11, 22},
        {"Straty/zyski przez przegrody", 23, 29},
        {"Bilans wilgoci", 30, 36},
        {"Temperatury przegród", 37, 44},
    }};
    return grupy;
}

QString SymbolSerii(int nr)
{
    // Position is nr - 1. Symbols repeat ("ti" is series 1 and 44), so a symbol cannot serve as a
    // key.
    static const char* const symbole[kLiczbaSeriiKolorow] = {
        "ti",  "te",    "ts",   "tsd", "RHi", "RHe",   "RHs", "Xi",  "Xe",    "Xs",  "Qc",  "Qh",  "Qo",  "Qw",  "Qa",
        "Qg",  "Qs",    "Qinf", "Qg,l", "Qv", "Qh-d",  "Qh-t", "QN", "QS",    "QE",  "QW",  "QR",  "QF",  "Qo",  "m h-d",
        "mgw", "m inf", "m a",  "Xe",  "Xi",  "Xs",    "TpN", "TpS", "TpE",   "TpW", "TpR", "TpF", "te",  "ti"};
    return nr >= 1 && nr <= kLiczbaSeriiKolorow ? QString::fromLatin1(symbole[nr - 1]) : QString();
}

}  // namespace simulation
