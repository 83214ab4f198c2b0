// What a finished run shows: the result and scheme labels from given totals (SI
// and IP), the monthly sums from the hourly arrays, the pies, the currency of a
// country, and whole runs that fill them.
#include <gtest/gtest.h>

#include <cmath>

#include "energy/currency.h"
#include "energy/later_steps.h"
#include "energy_fixture.h"

using namespace energy;
using energytest::Kalkulator;

namespace {

// Labels from totals and inputs set by `ustaw`.
std::map<int, QString> Etykiety(bool ip, const std::function<void(TSumyRoczne&, TDaneWejsciowe&)>& ustaw)
{
    // Every call starts from a fresh object, so a label depends only on the unit flag and on what
    // `ustaw` writes. The inputs must be in place before PokazWyniki21 turns them into texts. The
    // map is returned by value and outlives the object.
    auto d = std::make_unique<TDaneKalkulatora>();
    d->IP = ip;
    ustaw(d->Sumy, d->Wejscie);
    PokazWyniki21(*d);
    return d->Okno.Label;
}

}  // namespace

TEST(AnnualResults, LabelsFromTotals)
{
    // `etykieta` is the number of the label to look up, and `tekst` is its full text, including
    // any prefix and unit.
    struct Wiersz {
        const char* znaczenie;
        bool ip;
        std::function<void(TSumyRoczne&, TDaneWejsciowe&)> ustaw;
        int etykieta;
        const char* tekst;
    };
    // Energies are held in kWh, CO2 in tonnes and water in kg. The heating cost is 100 × 0.35 + 10
    // × 0.5 = 40; the reheater's price of 7 adds nothing because its energy is 0. Water is priced
    // per m³: 10 × 1 + 2000 / 1000 × 5 = 20. Halves go to the even digit, so 1250 kg shows as 1,2
    // m³. In IP, 1.5 t of CO2 is 3307 lb, while money is only rounded: 12.6 becomes 13.
    const Wiersz wiersze[] = {
        {"useful heat of heater, frost protection and reheater", false,
         [](TSumyRoczne& s, TDaneWejsciowe&) { s.EhU = 150; s.EafU = 11.5; s.EdrU = 0.041; }, 71, "161,5"},
        {"IP heat in kBtu, whole", true, [](TSumyRoczne& s, TDaneWejsciowe&) { s.EhU = 1000; }, 71, "3412"},
        {"CO2 of 4 kg rounds to 0 t", false, [](TSumyRoczne& s, TDaneWejsciowe&) { s.CO2 = 0.004; }, 196, "0"},
        {"CO2 in lb in IP", true, [](TSumyRoczne& s, TDaneWejsciowe&) { s.CO2 = 1.5; }, 196, "3307"},
        {"heating cost with frost protection and reheater at their prices", false,
         [](TSumyRoczne& s, TDaneWejsciowe& w) {
             s.EhE = 100; s.EafE = 10; w.Ch = 0.35; w.Caf = 0.5; w.Cdr = 7;
         }, 79, "40"},
        {"total cost with water per m³", false,
         [](TSumyRoczne& s, TDaneWejsciowe& w) { s.EcE = 10; w.Cc = 1; s.Woda = 2000; w.CH2O = 5; }, 106, "20"},
        {"IP cost unconverted and whole", true, [](TSumyRoczne& s, TDaneWejsciowe& w) { s.EcE = 10; w.Cc = 1.26; }, 80, "13"},
        {"water in m³", false, [](TSumyRoczne& s, TDaneWejsciowe&) { s.Woda = 1250; }, 136, "1,2"},
        {"IP water in lb, one decimal", true, [](TSumyRoczne& s, TDaneWejsciowe&) { s.Woda = 10; }, 136, "22"},
        {"IP condensate in lb", true, [](TSumyRoczne& s, TDaneWejsciowe&) { s.Kondensat = 1; }, 151, "2,2"},
        {"scheme frost protection with one decimal", false, [](TSumyRoczne& s, TDaneWejsciowe&) { s.EafE = 10.46; }, 298, "Eaf(e)=10,5kWh"},
        {"scheme heater whole, halves to even", false, [](TSumyRoczne& s, TDaneWejsciowe&) { s.EhE = 2.5; }, 335, "Ehc(e)=2kWh"},
        {"IP scheme heater", true, [](TSumyRoczne& s, TDaneWejsciowe&) { s.EhE = 1000; }, 335, "Eh(e)=3412kBtu"},
        {"IP scheme humidifier", true, [](TSumyRoczne&, TDaneWejsciowe&) {}, 338, "En(e)=0kBtu"},
        {"water on the scheme in kg", false, [](TSumyRoczne& s, TDaneWejsciowe&) { s.Woda = 12.34; }, 303, "mw=12,3kg"},
        {"IP water on the scheme in lb", true, [](TSumyRoczne& s, TDaneWejsciowe&) { s.Woda = 10; }, 303, "mw=22lb"},
    };
    // A label that was never written reads as an empty string here and fails the comparison.
    for (const Wiersz& w : wiersze)
        EXPECT_EQ(Etykiety(w.ip, w.ustaw)[w.etykieta], QString::fromUtf8(w.tekst)) << w.znaczenie;
}

TEST(AnnualResults, FlowsOfTheLastHour)
{
    // Here r is a fraction, not a percentage. Recirculation is 0.3 × 800 = 240, which leaves 1000
    // - 240 = 760 of outdoor air and 800 - 240 = 560 of exhausted air.
    const auto przeplywy = [](TSumyRoczne&, TDaneWejsciowe& w) {
        w.r = 0.3;
        w.VsOstatni = 1000;
        w.VexOstatni = 800;
    };
    auto si = Etykiety(false, przeplywy);
    EXPECT_EQ(si[313], QStringLiteral("Vs=1000m³/h"));
    EXPECT_EQ(si[314], QStringLiteral("Vex=800m³/h"));
    EXPECT_EQ(si[320], QStringLiteral("Voa=760m³/h"));
    EXPECT_EQ(si[321], QStringLiteral("Veha=560m³/h"));
    EXPECT_EQ(si[309], QStringLiteral("Vrec=240m³/h"));
    auto ip = Etykiety(true, przeplywy);
    // Unlike the summary of the typed fields, these flows are held in m³/h and converted: 1000
    // m³/h is about 588.6 cfm.
    EXPECT_EQ(ip[313], QStringLiteral("Vs=589cfm"));
    for (int n : {314, 320, 321, 309}) EXPECT_TRUE(ip[n].endsWith(QStringLiteral("cfm"))) << n;
}

TEST(AnnualResults, MonthlySumsByCalendarHour)
{
    auto d = std::make_unique<TDaneKalkulatora>();
    TTabeleGodzinowe& g = d->Godzinowe;
    // Hours count from 1, so January is 1..744 (31 × 24). August follows 212 days, or 5088 hours,
    // and starts at 5089. Values on both sides of a boundary catch a shift by one hour.
    g.EhU[744] = 1;   // last hour of January
    g.EafU[745] = 2;  // first of February
    g.EdrU[8760] = 4;
    g.CO2h[1] = 0.1;
    g.CO2af[1] = 0.2;
    g.CO2c[1] = 0.4;
    g.CO2m[2] = 0.8;
    g.CO2f[744] = 1.6;
    g.EfE[5089] = 3;  // first hour of August
    PoliczSumyMiesieczne21(*d);
    const TBilansMiesieczny& b = d->BilansMiesieczny;
    // The first index is the quantity and the second the month from 0. Row 0 gathers the useful
    // heat of heater, frost protection and reheater, which is why three different arrays feed it.
    EXPECT_EQ(b[0][0], 1);
    EXPECT_EQ(b[0][1], 2);
    EXPECT_EQ(b[0][11], 4);
    EXPECT_EQ(b[7][7], 3);
    EXPECT_DOUBLE_EQ(b[9][0], 0.3);
    // Row 8 is the total CO2, and row 9 is its heating part, 0.1 + 0.2. The hour 744 value must
    // still fall in January.
    EXPECT_DOUBLE_EQ(b[8][0], 0.3 + 0.4 + 0.8 + 1.6);
    EXPECT_EQ(b[8][1], 0);
}

TEST(AnnualResults, RunsFillMonthsAndLabels)
{
    // 1–5 January: only January holds anything.
    Kalkulator k;
    energytest::UstawKlimat(0, 80);
    k.okno.SetCheckBox(15, true);
    // Field 5 is the last day of the run and field 6, set further down, its month.
    k.okno.SetEditText(5, "05");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_GT(BilansMiesieczny21[0][0], 0);
    // The monthly table is shared between runs, so the other eleven months must be zero in all 13
    // rows.
    for (int r = 0; r < 13; ++r)
        for (int m = 1; m < 12; ++m) EXPECT_EQ(BilansMiesieczny21[r][m], 0) << r << " " << m;
    // A heater-only unit shows nothing for the other sections.
    for (int n : {72, 125, 80, 95, 181, 96, 110, 182, 111, 136, 137, 151, 187, 188, 189})
        EXPECT_EQ(k.okno.Label[n], QStringLiteral("0")) << n;
    EXPECT_NE(k.okno.Label[71], QStringLiteral("0"));

    // The whole year: the months add up to the annual totals.
    Kalkulator rok;
    energytest::UstawKlimat(5, 60);
    for (int n : {15, 16, 18, 19, 35, 36}) rok.okno.SetCheckBox(n, true);
    rok.okno.SetEditText(5, "31");
    rok.okno.SetEditText(6, "12");
    ASSERT_EQ(rok.Oblicz(), TWynikPrzebiegu::Zakonczony);
    double rzad1 = 0;
    for (int m = 0; m < 12; ++m) {
        rzad1 += BilansMiesieczny21[0][m];
        double co2 = 0;
        for (int r = 9; r < 13; ++r) co2 += BilansMiesieczny21[r][m];
        // Rows 9 to 12 split the CO2 by use and must add up to row 8 in each month.
        EXPECT_DOUBLE_EQ(BilansMiesieczny21[8][m], co2) << m;
    }
    const TSumyRoczne& s = SumyRoczne21;
    const double roczna = s.EhU + s.EafU + s.EdrU;
    // A positive total is required first, since the tolerance below is relative and would shrink
    // to nothing at 0.
    ASSERT_GT(roczna, 0);
    // The monthly and annual sums add the same hours in a different grouping, so they may differ
    // in the last digits.
    EXPECT_NEAR(rzad1, roczna, 1e-9 * roczna);
}

TEST(AnnualResults, VavShowsTheLastSelectedHoursFlow)
{
    Kalkulator k;
    energytest::UstawKlimat(0, 80);
    k.okno.SetCheckBox(15, true);
    k.okno.SetRadioButton(2);
    // The week has 7 × 24 = 168 entries: supply flows start at field 34 and exhaust flows at field
    // 202. All are equal at first, so a single changed hour can be recognised in the labels.
    for (int h = 0; h < 168; ++h) {
        k.okno.SetEditText(34 + h, "500");
        k.okno.SetEditText(202 + h, "500");
    }
    // Calendar hour 24, the last of 1 January, is entry 24 of the week.
    k.okno.SetEditText(34 + 24, "900");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(k.okno.Label[313], QStringLiteral("Vs=900m³/h"));
    // Only the supply entry was changed, so the exhaust keeps 500.
    EXPECT_EQ(k.okno.Label[314], QStringLiteral("Vex=500m³/h"));
}

TEST(AnnualResults, PiesFromTotals)
{
    auto d = std::make_unique<TDaneKalkulatora>();
    d->Sumy.EhE = 100;
    d->Sumy.EafE = 10;
    d->Sumy.EdrE = 1;
    d->Sumy.CO2f = 0.5;
    d->Wejscie.Cfan = 2;
    d->Sumy.EfE = 3;
    // A leftover point from an earlier run: filling must replace the series, otherwise this pie
    // would hold five points instead of four.
    d->WykresyKolowe[0] << TPunktKolowy{QStringLiteral("old"), 0, 1};
    WypelnijWykresyKolowe21(*d, energytest::TekstZNumerem);
    for (const TSeriaKolowa& s : d->WykresyKolowe) ASSERT_EQ(s.size(), 4);
    const TPunktKolowy& p = d->WykresyKolowe[1][0];
    EXPECT_EQ(p.Etykieta, QStringLiteral("[2648] Eh(e)"));
    EXPECT_EQ(p.Kolor, 0xFFA500u);
    // The heating slice joins heater, frost protection and reheater: 100 + 10 + 1.
    EXPECT_DOUBLE_EQ(p.Wartosc, 111);
    EXPECT_EQ(d->WykresyKolowe[0][0].Kolor, 0xFF0000u);
    EXPECT_EQ(d->WykresyKolowe[2][3].Etykieta, QStringLiteral("[2655] wCO2f"));
    EXPECT_DOUBLE_EQ(d->WykresyKolowe[2][3].Wartosc, 0.5);
    EXPECT_EQ(d->WykresyKolowe[3][3].Etykieta, QStringLiteral("[2651] Kf"));
    // A cost slice is price times energy, 2 × 3.
    EXPECT_DOUBLE_EQ(d->WykresyKolowe[3][3].Wartosc, 6);
}

TEST(AnnualResults, CurrencyOfACountry)
{
    // Lookup ignores case, surrounding spaces, underscores and a closing dot, and accepts a
    // country code before the name. Question marks stand where accented letters were lost. An
    // unknown or empty name gives an empty code.
    const std::pair<const char*, const char*> wiersze[] = {
        {"POLAND", "PLN"},           {"POL Poland", "PLN"},     {"POL_Poland", "PLN"},
        {"united_kingdom.", "GBP"},  {"  germany ", "EUR"},     {"CROATIA", "HRK"},
        {"S?O TOM? AND PR?NCIPE", "STN"}, {"SRI LANKA", "LKR"}, {"VENEZUELA", "VES"},
        {"ATLANTIS", ""},            {"", ""},
    };
    for (const auto& [kraj, kod] : wiersze) EXPECT_EQ(WalutaKraju(QString::fromUtf8(kraj)), QString::fromLatin1(kod)) << kraj;
    // The count is asserted before the loop, which then checks that every entry has a three-letter
    // code and names the country when one does not.
    ASSERT_EQ(IleWalut(), 227);
    for (int i = 0; i < IleWalut(); ++i) EXPECT_EQ(KodWaluty(i).size(), 3) << KrajWaluty(i).toStdString();
}
