// One whole-year VAV balance run with every section of the unit ticked (frost
// protection, heat recovery, mixing, fans, heater, cooler, reheater, humidifier,
// adiabatic cooler) on a synthetic climate year with daily and seasonal swings;
// the reference is the same run on the step-by-step searches the program had.
// The run with the air-state series, monthly sums, result labels and pies is
// reported beside the same run without the series (the part of them that grows
// with the hours).
// The year reaches the balance as a chosen station's year does: an EPW file in
// the station cache (a private data folder of this run) picked in the
// calculator's station list, so each run reads it as the calculate button does.
// Beside it, the reading of the same year alone: from the local climate package
// (8760 scrambled lines) against the EPW file's read, in the same run.
#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>

#include "climate/epw_fixture.h"
#include "climate/epw_services.h"
#include "climate/package_fixture.h"
#include "energy/balance.h"
#include "energy/climate_year.h"
#include "energy/package_reader.h"
#include "platform/numtext.h"
#include "reference21.h"

using namespace energy;

namespace {

// The synthetic year, hour by hour: dry bulb [°C] with a seasonal and a daily
// swing, RH [%] with a daily swing, pressure [Pa] with a seasonal swing.
template <class F>
void GodzinyRoku(F&& godzina)
{
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int nr = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= dni[m - 1]; ++d)
            for (int h = 1; h <= 24; ++h) {
                ++nr;
                const double rok = 2 * M_PI * (nr - 480) / 8760.0;
                const double doba = 2 * M_PI * (h - 9) / 24.0;
                const double t = 8 - 16 * std::cos(rok) + 5 * std::sin(doba);
                const double rh = 70 - 20 * std::sin(doba);
                const double p = 100000 + 500 * std::sin(rok);
                godzina(nr, m, d, h, numtext::FixedStr(t, 1, u'.'), numtext::FixedStr(rh, 0, u'.'),
                        numtext::FixedStr(p, 0, u'.'));
            }
}

// The year as EPW text.
QByteArray RokEPW()
{
    QByteArray epw = epwtest::Naglowek(QStringLiteral("Syntetyczna"));
    GodzinyRoku([&](int, int m, int d, int h, const QString& t, const QString& rh, const QString& p) {
        epw += epwtest::Wiersz(m, d, h, t, rh, p);
    });
    return epw;
}

const QString kKrajPakietu = QStringLiteral("POLSKA");

// The year as a file of the local climate package of the country kKrajPakietu.
QByteArray RokPakietu()
{
    QStringList linie;
    GodzinyRoku([&](int nr, int, int, int, const QString& t, const QString& rh, const QString&) {
        linie << pakiettest::Linia(nr, t, rh);
    });
    return pakiettest::Plik(linie, kKrajPakietu);
}

// Caches the year as station "POL_Syntetyczna" in a data folder of this run and
// chooses it in the calculator's station list as the window does after the
// country's page has been read. False when the cache cannot be written.
bool WybierzStacje(TForm21Model& o)
{
    static QTemporaryDir dane;
    if (!dane.isValid()) return false;
    qputenv("XDG_DATA_HOME", dane.path().toUtf8());
    const TStacjeEPW21 stacje = UporzadkujStacjeEPW21(
        {QStringLiteral("https://repozytorium.invalid/WMO_Region_6_Europe/POL_Poland/POL_Syntetyczna.zip")});
    QSaveFile plik(climate::FolderEPW() + stacje.Nazwy.value(0) + QStringLiteral(".epw"));
    if (!plik.open(QIODevice::WriteOnly) || plik.write(RokEPW()) < 0 || !plik.commit()) return false;
    LinkiStacjiEPW21 = std::make_unique<QStringList>(stacje.Linki);
    o.ComboBox1Items = stacje.Nazwy;
    o.ComboBox1 = stacje.Nazwy.value(0);
    o.ComboBox1Index = 0;
    o.SetRadioButton(12);  // climate years from the repository
    return true;
}

void UstawJednostke(TForm21Model& o)
{
    const std::pair<int, const char*> pola[] = {
        {374, "101325"}, {27, "30"},  {9, "20"},   {13, "24"},   {14, "40"},   {31, "20"},   {29, "50"},
        {18, "70"},      {21, "70"},  {17, "600"}, {20, "400"},  {22, "15"},   {23, "8"},    {24, "26"},
        {380, "18"},     {388, "9"},  {25, "80"},  {10, "0,3"},  {11, "0,5"},  {16, "0,6"},  {19, "0,8"},
        {387, "0,3"},    {386, "0,3"}, {26, "12"}, {370, "95"},  {371, "350"}, {372, "100"}, {373, "100"},
        {381, "100"},    {383, "95"}, {376, "250"}, {377, "700"}, {378, "700"}, {379, "700"}, {382, "700"},
        {384, "250"},    {1, "5000"}, {28, "3500"}, {30, "5000"}, {2, "20"},   {8, "16"},    {7, "75"},
        {12, "70"},      {15, "50"},  {385, "45"},  {3, "01"},    {4, "01"},    {5, "31"},    {6, "12"}};
    for (const auto& [n, t] : pola) o.SetEditText(n, QString::fromLatin1(t));
    for (int d = 1; d <= 7; ++d) {
        o.SetCheckBox(d, true);
        o.CheckListBox[d].fill(true);
    }
    // Working days at full flow, nights and weekends at half.
    for (int k = 0; k < 168; ++k) {
        const bool dzien = k % 24 >= 6 && k % 24 < 20 && k / 24 < 5;
        o.SetEditText(34 + k, dzien ? "5000" : "2500");
        o.SetEditText(202 + k, dzien ? "4800" : "2400");
    }
    for (int n : {15, 16, 17, 18, 19, 20, 23, 30, 35, 36}) o.SetCheckBox(n, true);
    o.SetRadioButton(2);   // VAV
    o.SetRadioButton(9);   // adiabatic humidifier
    o.SetRadioButton(11);  // reheater in the Xdr mode
}

void Rok(benchmark::State& state, const TUslugiBilansu& uslugi)
{
    TForm21Model okno;
    UstawJednostke(okno);
    if (!WybierzStacje(okno)) {
        state.SkipWithError("the climate year could not be cached");
        return;
    }
    TFormKrzywejModel okno41(TFormKrzywejModel::Rodzaj::Grzewcza);
    TFormKrzywejModel okno42(TFormKrzywejModel::Rodzaj::Chlodnicza);
    for (auto _ : state) {
        auto d = PrzygotujBilans(okno, okno41, okno42);
        const TWynikPrzebiegu w = ObliczBilans(*d, uslugi);
        if (w != TWynikPrzebiegu::Zakonczony || !d->Komunikaty.isEmpty()) {
            const QString powod = d->Komunikaty.isEmpty() ? QString() : QStringLiteral(": ") + d->Komunikaty[0].Tekst;
            state.SkipWithError((QStringLiteral("the run did not finish") + powod.simplified()).toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(d->Sumy.EhU);
        benchmark::DoNotOptimize(d->TGodz[9][kGodzinRoku]);
        benchmark::DoNotOptimize(d->BilansMiesieczny[8][11]);
    }
    state.SetItemsProcessed(state.iterations() * 8760);
}

void BM_RokVavWszystkieSekcje(benchmark::State& state) { Rok(state, TUslugiBilansu{}); }

void BM_RokVavWszystkieSekcje_Reference(benchmark::State& state)
{
    TUslugiBilansu u;
    u.Wyszukiwania.GranicaSzronu = ref21::granica_szronu21;
    u.Wyszukiwania.TempMokra = ref21::temp_mokra21;
    Rok(state, u);
}

// The year without the air-state series, and (its "reference") with them.
void BM_RokBezSeriiStanow(benchmark::State& state)
{
    TUslugiBilansu u;
    u.SerieStanow = false;
    Rok(state, u);
}

void BM_RokBezSeriiStanow_Reference(benchmark::State& state) { Rok(state, TUslugiBilansu{}); }

// The package read of a whole year, from the file's bytes as the reader has them.
void BM_OdczytPakietu(benchmark::State& state)
{
    const QByteArray dane = RokPakietu();
    TDaneKalkulatora d;
    d.Okno.ComboBox6 = kKrajPakietu;
    d.Okno.ComboBox1 = QStringLiteral("Syntetyczna");
    for (auto _ : state) {
        try {
            WczytajPakietKlimatuZDanych(d, dane);
        } catch (const EBladObliczen& e) {
            state.SkipWithError(e.Tresc().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(d.Klimat[kGodzinRoku].T);
    }
    state.SetItemsProcessed(state.iterations() * kGodzinRoku);
}

// Its peer: the calculator's EPW read of the same year (the pair's "reference").
void BM_OdczytPakietu_Reference(benchmark::State& state)
{
    const QByteArray dane = RokEPW();
    TDaneKalkulatora d;
    for (auto _ : state) {
        if (!WczytajEPW21(d, dane)) {
            state.SkipWithError("the EPW year was not read");
            break;
        }
        benchmark::DoNotOptimize(d.Klimat[kGodzinRoku].T);
    }
    state.SetItemsProcessed(state.iterations() * kGodzinRoku);
}

BENCHMARK(BM_RokVavWszystkieSekcje)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RokVavWszystkieSekcje_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RokBezSeriiStanow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RokBezSeriiStanow_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdczytPakietu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdczytPakietu_Reference)->Unit(benchmark::kMillisecond);

}  // namespace
