// Whole balance runs on a small AHU and a constant synthetic year: section energies
// against hand calculations, the checks that stop a run, the guard, and what a run
// leaves behind.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <cmath>

#include "energy_fixture.h"
#include "core/interface_state.h"

using namespace energy;
using energytest::Kalkulator;

namespace {

// One constant day, 1 January, all 24 hours.
struct Dzien : Kalkulator {
    // The base part is built first and the constant climate is set after it. The climate year sits
    // in globals, so building a second Dzien replaces the year of the first one as well; a test
    // that uses two must finish checking the first before it builds the next.
    Dzien(double t, double rh)
    {
        energytest::UstawKlimat(t, rh);
    }
};

// The same day with the program in inch-pound units: the unit's temperatures in
// °F (room 68 °F, end of heating 59 °F) and 1000 m³/h as cfm; back to SI afterwards.
struct DzienIP : Dzien {
    // The fields hold plain text, so the values are typed again as inch-pound figures once the
    // unit system is switched. (68 - 32) / 1.8 gives 20 °C, (59 - 32) / 1.8 gives 15 °C, and
    // 588,58 cfm, written with a decimal comma, is 1000 m³/h. A run on this unit should therefore
    // match the SI one.
    DzienIP(double t, double rh) : Dzien(t, rh)
    {
        // InterfaceState is one shared instance, so this setting reaches the whole test program
        // and not only this object.
        core::InterfaceState::instance().setUnitSystem(1);
        for (int n : {13, 31, 9, 23, 24, 380, 2, 8}) okno.SetEditText(n, QStringLiteral("68"));
        okno.SetEditText(22, QStringLiteral("59"));
        for (int n : {1, 28, 30}) okno.SetEditText(n, QStringLiteral("588,58"));
    }
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early; otherwise
    // the tests that follow would read their SI fields as inch-pound values.
    ~DzienIP() { core::InterfaceState::instance().setUnitSystem(0); }
};

}  // namespace

// The day is constant, so one hand-calculated hour is enough: 24 hours of 6.73089 kW add up to
// 161.541 kWh. The run must also clear the old memo text and publish the flow, pressure and
// recirculation share it worked with.
TEST(Balance, HeaterOnlyConstantDay)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    // Text left from before the run, so that the empty memo checked below proves the run clears
    // it.
    k.okno.Memo1 << QStringLiteral("an earlier run");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_TRUE(k.zapis.komunikaty.isEmpty());
    EXPECT_TRUE(k.okno.Memo1.isEmpty());
    for (int nr = 1; nr <= 24; ++nr) EXPECT_NEAR(TabeleGodzinowe21.EhU[nr], 6.73089, 1e-5) << nr;
    // Record 25 is the first hour of 2 January, past the stop day, and must stay at zero.
    EXPECT_DOUBLE_EQ(TabeleGodzinowe21.EhU[25], 0);
    EXPECT_NEAR(SumyRoczne21.EhU, 161.541, 1e-3);
    EXPECT_NEAR(SumyRoczne21.EhE, 161.541, 1e-3);  // efficiency 100 %
    // The emission factor of 500 g/kWh is kept as 500e-6 t/kWh, so 161.541 kWh give about 0.0808
    // t.
    EXPECT_NEAR(SumyRoczne21.CO2h, 161.541 * 500e-6, 1e-6);
    EXPECT_DOUBLE_EQ(SumyRoczne21.EcU, 0);
    EXPECT_TRUE(WynikiGotowe);
    EXPECT_DOUBLE_EQ(CisnienieObliczen, 101325);
    EXPECT_DOUBLE_EQ(StrumienNawiewu, 1000);
    EXPECT_DOUBLE_EQ(UdzialRecyrkulacji, 0);
}

// Outdoor air at 30 °C and 50 % is cooled far enough for water to condense on the coil, so both
// the cooling power and the condensate are checked by the hour. 24 hours of 8.22948 kW give
// 197.507 kWh.
TEST(Balance, CoolerOnlyConstantDayWithCondensate)
{
    Dzien k(30, 50);
    k.okno.SetCheckBox(16, true);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    for (int nr = 1; nr <= 24; ++nr) {
        EXPECT_NEAR(TabeleGodzinowe21.EcU[nr], 8.22948, 1e-5) << nr;
        EXPECT_NEAR(TabeleGodzinowe21.Kondensat[nr], 4.97966, 1e-5) << nr;
    }
    EXPECT_NEAR(SumyRoczne21.EcU, 197.507, 1e-3);
    EXPECT_NEAR(SumyRoczne21.Kondensat, 24 * 4.97966, 1e-3);
    EXPECT_DOUBLE_EQ(SumyRoczne21.EhU, 0);
    // The adiabatic cooler's water is counted per hour but its total only when ticked.
    EXPECT_GT(TabeleGodzinowe21.WodaAC[1], 0);
    EXPECT_DOUBLE_EQ(SumyRoczne21.Woda, 0);
}

// Each row starts from a unit that would compute and breaks one thing. A stop must show exactly
// one message, identified by its first line number and its title, and must leave the result labels
// as they were. That is what separates a stop from a failure caught by the guard, which sets them
// to 0.
TEST(Balance, StopsShowTheirLineAndLeaveEarlierLabels)
{
    struct Wiersz {
        const char* znaczenie;
        std::function<void(Kalkulator&)> ustaw;
        int linia;
        const char* tytul;
    };
    const Wiersz wiersze[] = {
        {"no city", [](Kalkulator& k) { k.okno.ComboBox1.clear(); }, 1191, "VY GRAF"},
        {"no section", [](Kalkulator& k) { k.okno.SetCheckBox(15, false); }, 1192, "VY GRAF"},
        {"supply fan without nominal flow", [](Kalkulator& k) { k.okno.SetCheckBox(18, true); k.okno.SetEditText(1, "0"); }, 1597, "VY-GRAF INFO"},
        {"exhaust fan without nominal flow", [](Kalkulator& k) { k.okno.SetCheckBox(19, true); k.okno.SetEditText(30, "0"); }, 1598, "VY-GRAF INFO"},
        {"stop day before start day", [](Kalkulator& k) { k.okno.SetEditText(3, "10"); k.okno.SetEditText(5, "9"); }, 823, "VY GRAF"},
        {"Xdr below the coil point", [](Kalkulator& k) { k.okno.SetCheckBox(30, true); k.okno.SetRadioButton(11); k.okno.SetEditText(388, "5"); }, 1599, "VY GRAF INFO"},
        {"reheat above the summer room", [](Kalkulator& k) { k.okno.SetCheckBox(30, true); k.okno.SetEditText(380, "25"); }, 1498, "VY-GRAF INFO"},
        {"no hour ticked", [](Kalkulator& k) { for (int d = 1; d <= 7; ++d) k.okno.CheckListBox[d].fill(false); }, 1189, "VY GRAF"},
        {"no station chosen", [](Kalkulator& k) { IleGodzinKlimatu21 = 0; (void)k; }, 2452, "VY GRAF"},
    };
    for (const Wiersz& w : wiersze) {
        Dzien k(0, 80);
        k.okno.SetCheckBox(15, true);
        // Set to true so that the check at the end proves the stopped run withdraws it.
        WynikiGotowe = true;
        // A marker standing for a result already on screen; a stopped run must not overwrite it.
        k.okno.Label[71] = QStringLiteral("123,4");
        // The row's change comes last because it may undo what was set above, such as the heater's
        // tick or the number of climate hours.
        w.ustaw(k);
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zatrzymany) << w.znaczenie;
        // This has to be an ASSERT, since the next lines index the first message and would read
        // past an empty list.
        ASSERT_EQ(k.zapis.komunikaty.size(), 1) << w.znaczenie;
        EXPECT_EQ(k.zapis.komunikaty[0].Linie.first(), w.linia) << w.znaczenie;
        EXPECT_EQ(k.zapis.komunikaty[0].Tytul, QString::fromLatin1(w.tytul)) << w.znaczenie;
        EXPECT_EQ(k.okno.Label[71], QStringLiteral("123,4")) << w.znaczenie;
        EXPECT_FALSE(WynikiGotowe) << w.znaczenie;
    }
}

TEST(Balance, StopMessagesCarryTheirDetails)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, false);
    k.Oblicz();
    EXPECT_TRUE(k.zapis.komunikaty.at(0).PrzewinNaDol);  // no section: the window scrolls down

    Dzien x(0, 80);
    x.okno.SetCheckBox(16, true);
    x.okno.SetCheckBox(30, true);
    x.okno.SetRadioButton(11);
    // 5 g/kg is drier than the 6.65 g/kg the coil can reach, so the target cannot be met. The run
    // stops, and its message carries that limit after the line number.
    x.okno.SetEditText(388, "5");
    x.Oblicz();
    // xccs at 8 °C and 101325 Pa: 6.65 g/kg.
    EXPECT_EQ(x.zapis.komunikaty.at(0).Tekst, QStringLiteral("[1599]6,65"));
}

// With just the last hour of each day ticked, seven days give the records 24, 48 and so on up to
// 168. This checks both ends of the indexing: list entry 23 is the 24th hour of a day, and record
// 168 closes the week.
TEST(Balance, LastHourAloneOnEveryDayComputes)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    k.okno.SetEditText(5, "07");
    for (int d = 1; d <= 7; ++d) {
        k.okno.CheckListBox[d].fill(false);
        // The same hour is ticked on every weekday, so the result does not depend on which weekday
        // 1 January falls on.
        k.okno.CheckListBox[d][23] = true;
    }
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(StanObliczen21.LiczbaGodzinObliczen, 7);
    EXPECT_GT(TabeleGodzinowe21.EhU[168], 0);
    EXPECT_DOUBLE_EQ(TabeleGodzinowe21.EhU[167], 0);
}

TEST(Balance, FieldErrorOrTrappedFailureGoesThroughTheGuard)
{
    struct Wiersz {
        const char* znaczenie;
        std::function<void(Kalkulator&)> ustaw;
    };
    const Wiersz wiersze[] = {
        {"empty end-of-heating temperature", [](Kalkulator& k) { k.okno.SetEditText(22, ""); }},
        {"frost-protection source efficiency 0, section unticked", [](Kalkulator& k) { k.okno.SetEditText(381, "0"); }},
        {"cooling source efficiency 0, section unticked", [](Kalkulator& k) { k.okno.SetEditText(371, "0"); }},
        {"fan source efficiency 0, fans unticked", [](Kalkulator& k) { k.okno.SetEditText(373, "0"); }},
        {"steam humidifier source efficiency 0, humidifier unticked", [](Kalkulator& k) { k.okno.SetEditText(372, "0"); }},
        {"supply fan efficiency 0, fan unticked", [](Kalkulator& k) { k.okno.SetEditText(18, "0"); }},
        {"curve field not a number", [](Kalkulator& k) { k.okno41.SetEditText(13, "abc"); }},
        {"two curve points at the outdoor temperature", [](Kalkulator& k) {
             k.okno.SetCheckBox(21, true);
             // Both points now lie at 0 °C, the outdoor temperature of this day, so the segment
             // between them has no width and no slope can be formed.
             k.okno41.SetEditText(1, "0");
             k.okno41.SetEditText(2, "0");
         }},
    };
    for (const Wiersz& w : wiersze) {
        Dzien k(0, 80);
        k.okno.SetCheckBox(15, true);
        k.okno.Label[71] = QStringLiteral("123,4");
        WynikiGotowe = true;  // an earlier run's results, about to be replaced
        w.ustaw(k);
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Blad) << w.znaczenie;
        ASSERT_EQ(k.zapis.komunikaty.size(), 1) << w.znaczenie;
        // The whole list is compared, not just its first entry, so a further line number in the
        // message would fail the test.
        EXPECT_EQ(k.zapis.komunikaty[0].Linie, QList<int>{1373}) << w.znaczenie;
        EXPECT_EQ(k.zapis.komunikaty[0].Tytul, QStringLiteral("VY GRAF INFO"));
        for (int n : kEtykietyWynikow) EXPECT_EQ(k.okno.Label[n], QStringLiteral("0")) << w.znaczenie << n;
        EXPECT_FALSE(WynikiGotowe) << w.znaczenie;
    }
}

TEST(Balance, WorkingPressureFromTheFieldAndTheHours)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    // 25000 Pa is below the accepted range, so the run falls back to 101300 Pa. That differs from
    // the 101325 Pa which the untouched field gives in HeaterOnlyConstantDay, so the two cases
    // cannot be confused.
    k.okno.SetEditText(374, "25000");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(CisnienieObliczen, 101300);

    // Hourly pressures are taken only strictly inside 30000..120000 Pa.
    for (double brzeg : {30000.0, 120000.0}) {
        Dzien h(0, 80);
        h.okno.SetCheckBox(15, true);
        // Set after h is built, together with the pressures below, so that the run takes the
        // pressure from the climate hours instead of the field.
        CisnienieZKlimatu21 = true;
        for (int nr = 1; nr <= 8760; ++nr) GodzinyKlimatu21[nr].P = 95000;
        // Record 24 is the last hour of the run. If the edge value were accepted,
        // CisnienieObliczen would end on it; being refused, it leaves the 95000 Pa of the hours
        // before.
        GodzinyKlimatu21[24].P = brzeg;
        ASSERT_EQ(h.Oblicz(), TWynikPrzebiegu::Zakonczony);
        EXPECT_DOUBLE_EQ(CisnienieObliczen, 95000) << brzeg;
    }
}

// 101300 in.Hg would be about 3.4e8 Pa, so the value is rejected after conversion. The expected
// 101300 is the fallback in Pa and only happens to have the same digits as the typed text.
TEST(Balance, PressureFieldInInchPoundIsConvertedThenRangeChecked)
{
    DzienIP k(0, 80);
    k.okno.SetCheckBox(15, true);
    k.okno.SetEditText(374, "101300");  // read as in.Hg: far out of range
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(CisnienieObliczen, 101300);
    // The tolerance is wider than in the SI test because the pressure here is 101300 Pa and not
    // 101325 Pa, which shifts the air density slightly.
    EXPECT_NEAR(TabeleGodzinowe21.EhU[1], 6.73, 0.01);
}

TEST(Balance, InchPoundInputsAreReadInTheirUnitsAndKeptInSI)
{
    DzienIP k(0, 80);
    for (int n : {15, 18, 19}) k.okno.SetCheckBox(n, true);
    // Each row pairs a field and its typed text with the member that receives it and the SI value
    // expected there. Prices convert the opposite way to quantities: 1 kWh is 3.412 kBtu, so a
    // price of 1 per kBtu becomes 3.412 per kWh. Likewise 70 gr/lb is 70 / 7000 = 0.010, or 10
    // g/kg.
    const struct {
        int pole;
        const char* tekst;
        double TDaneWejsciowe::*wartosc;
        double si;
    } wiersze[] = {
        {374, "29,92", &TDaneWejsciowe::pb, 29.92 * 3386.389},      // in.Hg
        {9, "77", &TDaneWejsciowe::tsc, 25},                         // °F
        {17, "1", &TDaneWejsciowe::dps, 249.0889},                   // in.WG
        {20, "2", &TDaneWejsciowe::dpex, 2 * 249.0889},
        {388, "70", &TDaneWejsciowe::XdrGkg, 10},                    // gr/lb
        {10, "1", &TDaneWejsciowe::Ch, 3.412},                       // price per kBtu
        {387, "2", &TDaneWejsciowe::Caf, 2 * 3.412},
        {26, "1", &TDaneWejsciowe::CH2O, 35.3146667},                // price per ft³
        {370, "300", &TDaneWejsciowe::etaH, 3},                      // % in both systems
        {376, "250", &TDaneWejsciowe::fh, 250e-6},                   // g/kWh in both systems
        {1, "588,58", &TDaneWejsciowe::VsNom, 1000},                 // cfm
        {30, "294,29", &TDaneWejsciowe::VexNom, 500},
    };
    // The fields are typed before one common run, so every row is read under the same unit system
    // and in the same pass.
    for (const auto& w : wiersze) k.okno.SetEditText(w.pole, QString::fromLatin1(w.tekst));
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    // The tolerance is relative for values above 1 and a flat 1e-9 below that, which still
    // resolves the smallest one, 250e-6.
    for (const auto& w : wiersze)
        EXPECT_NEAR(WejscieBilansu21.*w.wartosc, w.si, 1e-9 * std::max(1.0, w.si)) << "Edit" << w.pole;
    EXPECT_NEAR(StrumienNawiewu, 1000, 1e-9);
    // The curve tables are read afresh from the curve windows, in °F.
    EXPECT_NEAR(KrzywaGrzewcza[0].te, (-30 - 32) / 1.8, 1e-12);
    // DzienIP does not retype the curve windows, so their default digits are taken as °F: 30
    // becomes (30 - 32) / 1.8 = -1.11 °C and 20 becomes -6.67 °C.
    EXPECT_NEAR(KrzywaGrzewcza[0].t, (30 - 32) / 1.8, 1e-12);
    EXPECT_NEAR(KrzywaChlodnicza[10].t, (20 - 32) / 1.8, 1e-12);
}

TEST(Balance, FrostProtectionPreheatsOnlyTheHoursCopy)
{
    // The arguments tick frost protection and heat recovery. The comparison needs three runs:
    // recovery alone, both together, and protection without an exchanger.
    auto policz = [](bool af, bool hr) {
        Dzien k(-20, 80);
        k.okno.SetCheckBox(15, true);
        k.okno.SetCheckBox(36, af);
        k.okno.SetCheckBox(35, hr);
        k.okno.SetEditText(7, "80");
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
        EXPECT_DOUBLE_EQ(GodzinyKlimatu21[1].T, -20);  // the climate year is never changed
        // Returned by value, because the next run overwrites the global totals that are compared
        // later.
        return SumyRoczne21;
    };
    const TSumyRoczne bezAF = policz(false, true);
    const TSumyRoczne zAF = policz(true, true);
    EXPECT_GT(zAF.EafU, 0);
    EXPECT_LT(zAF.EhU, bezAF.EhU);  // the heater sees the preheated air
    // With a source efficiency of 100 % the final energy equals the useful energy.
    EXPECT_NEAR(zAF.EafE, zAF.EafU, 1e-9);
    const TSumyRoczne bezHR = policz(true, false);
    EXPECT_DOUBLE_EQ(bezHR.EafU, 0);  // no exchanger, nothing to protect
}

// Evaporating water cools the air, and the heat to make up for that is booked on the heater by the
// hour even when the unit has none. The final energy EhE therefore gets a yearly total while the
// useful total EhU stays at 0. Code that compares the two totals must allow for this.
TEST(Balance, AdiabaticHumidifierChargesTheHeaterEvenWhenItIsUnticked)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(17, true);
    k.okno.SetRadioButton(9);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_GT(TabeleGodzinowe21.EhU[1], 0);
    EXPECT_GT(SumyRoczne21.EhE, 0);
    EXPECT_DOUBLE_EQ(SumyRoczne21.EhU, 0);  // no heater in the unit: its useful total shows 0
    EXPECT_DOUBLE_EQ(SumyRoczne21.EmU, 0);
    EXPECT_DOUBLE_EQ(TabeleGodzinowe21.EmE[1], 0);
    // In this mode the hourly EmU repeats the heat already entered under EhU, and EmE stays 0 so
    // that the same energy is not charged twice.
    EXPECT_DOUBLE_EQ(TabeleGodzinowe21.EmU[1], TabeleGodzinowe21.EhU[1]);
}

TEST(Balance, SteamHumidifierUpToTheSetHumidity)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(17, true);  // steam, reference RHs: tsw 20 °C, 50 %
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_GT(SumyRoczne21.EmU, 0);
    // The steam source works at 100 % here, so the emission follows from the useful energy without
    // a division.
    EXPECT_NEAR(SumyRoczne21.CO2m, SumyRoczne21.EmU * 500e-6, 1e-9);
    Dzien sucho(0, 80);
    sucho.okno.SetCheckBox(17, true);
    // Air at 0 °C and 80 % carries about 3.0 g/kg, while 20 °C and 10 % needs only about 1.4 g/kg.
    // There is nothing to add, and the difference must not turn into negative energy.
    sucho.okno.SetEditText(385, "10");  // outdoor air already holds more
    ASSERT_EQ(sucho.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_DOUBLE_EQ(SumyRoczne21.EmU, 0);
}

TEST(Balance, ReheaterInTdrMode)
{
    Dzien k(30, 50);
    k.okno.SetCheckBox(16, true);
    k.okno.SetCheckBox(30, true);  // tdr 18 °C above tss 16 °C
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    // cp(xcc)·ms/3600·2 K for 1000 m³/h of summer room air: about 0.67 kW an hour.
    EXPECT_NEAR(TabeleGodzinowe21.EdrU[1], 0.67, 0.02);
    EXPECT_NEAR(SumyRoczne21.EdrU, 24 * TabeleGodzinowe21.EdrU[1], 1e-9);
}

// When the year goes beyond a design temperature, the run moves that temperature one degree past
// the rounded extreme and writes it to the curve window. The first curve point moves along with
// it. Each end is handled separately, so a cold year leaves the cooling window alone and a hot one
// leaves the heating window alone.
TEST(Balance, ColderYearMovesTheHeatingDesignTemperature)
{
    Dzien k(-35.5, 80);
    k.okno.SetCheckBox(15, true);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(k.okno41.EditText(24), QStringLiteral("-37"));  // round(-35,5) = -36, halves to even
    EXPECT_EQ(k.okno41.EditText(1), QStringLiteral("-37"));
    EXPECT_EQ(k.okno42.EditText(24), QStringLiteral("40"));   // not hotter than the cooling design

    Dzien goraco(45.5, 20);
    goraco.okno.SetCheckBox(15, true);
    ASSERT_EQ(goraco.Oblicz(), TWynikPrzebiegu::Zakonczony);
    // 45.5 rounds to the even 46, and one degree more gives 47.
    EXPECT_EQ(goraco.okno42.EditText(24), QStringLiteral("47"));
    EXPECT_EQ(goraco.okno41.EditText(24), QStringLiteral("-30"));
}

TEST(Balance, PackageNamesCannotLeaveTheClimateFolder)
{
    QTemporaryDir tmp;
    for (const char* kraj : {"../x", "POLSKA"}) {
        for (const char* miasto : {"WARSZAWA", "..\\..\\etc", "a/b"}) {
            Dzien k(0, 80);
            // Without a loaded year the run has to read the package chosen by button 13, which is
            // the step under test.
            KlimatWczytany = false;
            k.okno.SetCheckBox(15, true);
            k.okno.SetRadioButton(13);
            k.okno.ComboBox6 = QString::fromLatin1(kraj);
            k.okno.ComboBox1 = QString::fromLatin1(miasto);
            k.uslugi.FolderDanych = tmp.path();
            EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zatrzymany) << kraj << " " << miasto;
            EXPECT_EQ(k.zapis.pierwszeLinie(), QList<int>{822}) << kraj << " " << miasto;
            EXPECT_FALSE(WynikiGotowe);
        }
    }
}

TEST(Balance, ProjectClimateIsUsedAsLoaded)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    k.okno.SetRadioButton(13);  // the package would be read, but the project's year is current
    KlimatWczytany = true;
    // A length no full year has: if the package were read after all, 48 would not survive into
    // IleGodzinWykresu.
    IleGodzinKlimatu21 = 48;
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(IleGodzinWykresu, 48);
}

// Supply flows sit in fields 34 to 201 and exhaust flows in 202 to 369, one for each hour of the
// week. The entry is the record number modulo 168, so record 168 takes entry 0 and record 1 takes
// entry 1. The list of ticked hours counts from 0 instead, which makes the two easy to mix up.
TEST(Balance, VavTakesTheWeekTableEntryOfTheHourNumber)
{
    auto vsOstatni = [](const char* dzienStop, int godzina) {
        Dzien k(0, 80);
        k.okno.SetCheckBox(15, true);
        k.okno.SetRadioButton(2);
        k.okno.SetEditText(34, "2000");
        k.okno.SetEditText(202, "1900");
        k.okno.SetEditText(35, "3000");
        k.okno.SetEditText(203, "2900");
        k.okno.SetEditText(5, QString::fromLatin1(dzienStop));
        for (int d = 1; d <= 7; ++d) {
            k.okno.CheckListBox[d].fill(false);
            // One ticked hour a day leaves no doubt about which record was computed last, and it
            // is that record's flows which VsOstatni and VexOstatni keep.
            k.okno.CheckListBox[d][godzina] = true;
        }
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
        return std::pair{WejscieBilansu21.VsOstatni, WejscieBilansu21.VexOstatni};
    };
    EXPECT_EQ(vsOstatni("07", 23), (std::pair{2000.0, 1900.0}));  // record 168: entry 0
    EXPECT_EQ(vsOstatni("01", 0), (std::pair{3000.0, 2900.0}));   // record 1: entry 1
}

// An hour with zero flow must cost exactly 0 and must not put NaN or infinity into the yearly
// totals, where a single such hour would spoil the sum. The hours after it have to compute as
// usual.
TEST(Balance, VavHourWithoutAirCostsNothing)
{
    // Without the mixing box: mixing no air at all fails the run (see the air-state tests).
    Dzien k(30, 50);
    for (int n : {15, 16, 17, 20, 35}) k.okno.SetCheckBox(n, true);
    k.okno.SetRadioButton(2);
    // Text that is not a number counts as no flow in the week table, whereas in a curve window it
    // fails the run.
    k.okno.SetEditText(35, "x");  // record 1 of the year: no flow
    k.okno.SetEditText(203, "0");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    const TTabeleGodzinowe& g = TabeleGodzinowe21;
    for (double v : {g.EhU[1], g.EcU[1], g.EmU[1], g.Kondensat[1], g.WodaAC[1], g.CO2[1]}) EXPECT_EQ(v, 0);
    // The second hour takes the next table entry and has air again, so the zero in hour 1 comes
    // from the flow and not from the unit as a whole.
    EXPECT_GT(g.EcU[2], 0);
    const TSumyRoczne& s = SumyRoczne21;
    for (double v : {s.EhU, s.EcU, s.EmU, s.Kondensat, s.Woda, s.Erek, s.Erec, s.CO2, s.TOE})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(Balance, FanEnergyInCavAndVav)
{
    Dzien k(10, 60);
    k.okno.SetCheckBox(18, true);
    k.okno.SetCheckBox(19, true);
    k.okno.SetEditText(17, "360");
    k.okno.SetEditText(20, "180");
    k.okno.SetEditText(18, "50");
    k.okno.SetEditText(21, "50");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    // 360 Pa · 1000 m³/h / 3600 / 0.5 = 0.2 kW; exhaust 0.1 kW.
    EXPECT_NEAR(TabeleGodzinowe21.EfU[1], 0.3, 1e-12);
    EXPECT_NEAR(SumyRoczne21.EsfU, 24 * 0.2, 1e-9);
    EXPECT_NEAR(SumyRoczne21.CO2f, 24 * 0.3 * 500e-6, 1e-12);

    // VAV at half the nominal flow: (1/2)² of the pressure, half the flow.
    k.okno.SetRadioButton(2);
    // Only the 168 supply entries are filled, so only the supply fan is checked below: 24 · 0.2 /
    // 8 = 0.6 kWh. The total must also start from zero and not add to the 4.8 kWh of the first
    // run.
    for (int h = 0; h < 168; ++h) k.okno.SetEditText(34 + h, "500");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_NEAR(SumyRoczne21.EsfU, 24 * 0.2 / 8, 1e-9);
}

// Progress is reported with the hour just done and the number of hours to do. A cancelled run
// returns Przerwany without a message and leaves the results marked as not ready.
TEST(Balance, CancelEndsSilentlyAndProgressCountsHours)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    int ostatnia = 0, ile = 0;
    k.uslugi.Postep = [&](int i, int n) { ostatnia = i; ile = n; };
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(ostatnia, 24);
    EXPECT_EQ(ile, 24);

    std::atomic<bool> anuluj{false};
    k.uslugi.Anuluj = &anuluj;
    // The flag is raised while hour 3 is being reported, so hour 3 is kept and hour 4 is never
    // computed. Hour 4 held a value from the full run above, so its zero also shows that the
    // tables are cleared at the start.
    k.uslugi.Postep = [&](int i, int) { if (i == 3) anuluj = true; };
    EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Przerwany);
    EXPECT_TRUE(k.zapis.komunikaty.isEmpty());
    EXPECT_FALSE(WynikiGotowe);
    EXPECT_GT(TabeleGodzinowe21.EhU[3], 0);
    EXPECT_DOUBLE_EQ(TabeleGodzinowe21.EhU[4], 0);
}

// The three steps a run consists of: PrzygotujBilans copies the windows into d, ObliczBilans works
// on d alone, and ZakonczBilans publishes the results and writes back what the run changed. Before
// the last step the global totals and WynikiGotowe do not move, which lets the user go on typing
// meanwhile.
TEST(Balance, RunWorksOnItsCopyUntilWrittenBack)
{
    Dzien k(-35.5, 80);  // colder than the heating design temperature
    k.okno.SetCheckBox(15, true);
    auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
    k.okno.SetCheckBox(15, false);  // typed meanwhile: not seen by the run
    k.okno42.SetEditText(1, QStringLiteral("39"));
    ASSERT_EQ(ObliczBilans(*d, k.uslugi), TWynikPrzebiegu::Zakonczony);
    EXPECT_FALSE(WynikiGotowe);
    EXPECT_DOUBLE_EQ(SumyRoczne21.EhU, 0);
    ZakonczBilans(*d, k.okno, k.okno41, k.okno42, &k.zapis);
    EXPECT_TRUE(WynikiGotowe);
    // 161.541 kWh is the heat for a day at 0 °C; at -35.5 °C it must be more. It also shows that
    // the heater was still ticked in the copy.
    EXPECT_GT(SumyRoczne21.EhU, 161.541);
    // The user's edits survive the write-back; what the run changed arrives.
    EXPECT_FALSE(k.okno.CheckBox(15));
    EXPECT_EQ(k.okno42.EditText(1), QStringLiteral("39"));
    EXPECT_EQ(k.okno41.EditText(1), QStringLiteral("-37"));
}

// Uses Kalkulator directly because this climate varies by the hour. With the sections ticked
// together, the test checks relations between totals rather than hand-calculated values.
TEST(Balance, EverySectionTickedGivesFiniteTotalsAndConsistentEmissions)
{
    Kalkulator k;
    // A January that swings from frost to a warm, humid afternoon every day.
    energytest::UstawKlimat(0, 50);
    for (int nr = 1; nr <= 744; ++nr) {
        // nr % 24 runs from 0 to 23, so each day climbs from -15 °C and 90 % to 30 °C and 50 %.
        // Record 24 gives 0 again and is the coldest. This way the heating and cooling sections
        // both get work in one run.
        GodzinyKlimatu21[nr].T = -15 + 45 * ((nr % 24) / 23.0);
        GodzinyKlimatu21[nr].RH = 90 - 40 * ((nr % 24) / 23.0);
    }
    k.okno.SetEditText(5, "31");
    for (int n : {15, 16, 17, 18, 19, 20, 23, 30, 35, 36}) k.okno.SetCheckBox(n, true);
    for (const auto& [n, t] : {std::pair{27, "30"}, {17, "500"}, {20, "300"}, {18, "70"}, {21, "70"},
                               {15, "40"}, {14, "40"}, {372, "90"}, {371, "300"}})
        k.okno.SetEditText(n, QString::fromLatin1(t));
    k.okno.SetRadioButton(11);
    k.okno.SetEditText(388, "9");
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_TRUE(k.zapis.komunikaty.isEmpty());
    const TSumyRoczne& s = SumyRoczne21;
    for (double v : {s.EhU, s.EhE, s.EafU, s.EdrU, s.EcU, s.EcE, s.EmU, s.EsfU, s.ErfU, s.Woda, s.Kondensat,
                     s.CO2, s.TOE}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(v, 0);
    }
    EXPECT_GT(s.EhU, 0);
    EXPECT_GT(s.EcU, 0);
    EXPECT_GT(s.Erek, 0);
    // Field 371 holds 300 %, so the cooling source delivers three units of cold for each unit of
    // energy.
    EXPECT_NEAR(s.EcE, s.EcU / 3.0, 1e-9);
    EXPECT_NEAR(s.CO2, s.CO2h + s.CO2c + s.CO2m + s.CO2f, 1e-12);
    // One tonne of oil equivalent is 11630 kWh, and it is counted from final energy.
    EXPECT_NEAR(s.TOE, (s.EhE + s.EafE + s.EdrE + s.EcE + s.EmE + s.EfE) / 11630.0, 1e-12);
    double co2Godzin = 0;
    // The sum covers the whole year although only January is computed, so a value left in a later
    // hour would show up as a difference.
    for (int nr = 1; nr <= 8760; ++nr) co2Godzin += TabeleGodzinowe21.CO2[nr];
    // The hourly CO2 uses each source's final energy; the annual split counts the
    // cooler and fans from useful energy over efficiency, which is the same thing.
    EXPECT_NEAR(co2Godzin, s.CO2, 1e-9);
    EXPECT_EQ(StanObliczen21.LiczbaGodzinObliczen, 744);
}

// Each row is a limit where a section must give exactly zero, or just start to work. The checks
// read the global totals and hourly tables, so they have to be called right after that row's run.
TEST(Balance, SectionEdgeCases)
{
    struct Wiersz {
        const char* znaczenie;
        double t, rh;
        std::function<void(Kalkulator&)> ustaw;
        std::function<bool()> sprawdz;
    };
    const Wiersz wiersze[] = {
        {"supply set point below the mixed air: no negative heat", 0, 80,
         [](Kalkulator& k) { k.okno.SetCheckBox(15, true); k.okno.SetEditText(2, "-5"); },
         [] { return SumyRoczne21.EhU == 0 && TabeleGodzinowe21.EhU[1] == 0; }},
        {"supply fan heat larger than the heater demand leaves 0", 19, 50,
         [](Kalkulator& k) {
             // 1000 m³/h against 3000 Pa takes at least 0.83 kW, while warming the air from 19 to
             // 20 °C needs only about 0.34 kW. The surplus must be cut at 0 and not appear as
             // negative heating. The end-of-heating temperature is raised to 20 °C so that 19 °C
             // counts as a heating hour at all.
             for (int n : {15, 18, 37}) k.okno.SetCheckBox(n, true);
             k.okno.SetEditText(22, "20");
             k.okno.SetEditText(17, "3000");
         },
         [] { return SumyRoczne21.EhU == 0 && SumyRoczne21.EsfU > 0; }},
        {"no recirculation: mixing reclaims nothing", 0, 80,
         [](Kalkulator& k) { for (int n : {15, 35}) k.okno.SetCheckBox(n, true); },
         [] { return SumyRoczne21.Erec == 0 && SumyRoczne21.Erek > 0; }},
        {"heat recovery without a heater puts nothing on record", 0, 80,
         [](Kalkulator& k) { for (int n : {16, 35}) k.okno.SetCheckBox(n, true); },
         [] { return SumyRoczne21.Erek == 0 && SumyRoczne21.Erec == 0; }},
        {"heat recovery outside the heating hours puts nothing on record", 19, 50,
         [](Kalkulator& k) { for (int n : {15, 35}) k.okno.SetCheckBox(n, true); },
         [] { return SumyRoczne21.Erek == 0 && SumyRoczne21.EhU == 0; }},
        {"recirculation reclaims heat by mixing", 0, 80,
         [](Kalkulator& k) { for (int n : {15, 35, 23}) k.okno.SetCheckBox(n, true); k.okno.SetEditText(27, "50"); },
         [] { return SumyRoczne21.Erec > 0; }},
        {"end-of-heating temperature equal to outdoor: a heating hour", 15, 50,
         [](Kalkulator& k) { k.okno.SetCheckBox(15, true); },
         [] { return TabeleGodzinowe21.EhU[1] > 0; }},
        {"humid air below the cooling start without reheater: no cooling", 19, 100,
         [](Kalkulator& k) { k.okno.SetCheckBox(16, true); },
         [] { return SumyRoczne21.EcU == 0 && SumyRoczne21.Kondensat == 0; }},
        {"humid air below the cooling start with reheater in Xdr mode: dehumidified", 19, 100,
         [](Kalkulator& k) {
             // Saturated air at 19 °C carries about 13.8 g/kg, well above the 8 g/kg target. The
             // humidity alone has to start the coil here, since the temperature does not.
             for (int n : {16, 30}) k.okno.SetCheckBox(n, true);
             k.okno.SetRadioButton(11);
         },
         [] { return SumyRoczne21.EcU > 0 && SumyRoczne21.Kondensat > 0; }},
        {"dry coil: cooling without condensate", 30, 20,
         [](Kalkulator& k) { k.okno.SetCheckBox(16, true); },
         [] { return SumyRoczne21.EcU > 0 && SumyRoczne21.Kondensat == 0; }},
        {"reheater in tdr mode with tss above tdr: no reheat", 30, 50,
         [](Kalkulator& k) { for (int n : {16, 30}) k.okno.SetCheckBox(n, true); k.okno.SetEditText(380, "15"); },
         [] { return SumyRoczne21.EcU > 0 && SumyRoczne21.EdrU == 0; }},
        {"adiabatic cooler efficiency 0: no water", 30, 50,
         [](Kalkulator& k) { k.okno.SetCheckBox(20, true); k.okno.SetEditText(25, "0"); },
         [] { return SumyRoczne21.Woda == 0 && TabeleGodzinowe21.WodaAC[1] == 0; }},
        {"adiabatic cooler above tac: water counted", 30, 50,
         [](Kalkulator& k) { k.okno.SetCheckBox(20, true); },
         [] { return SumyRoczne21.Woda > 0; }},
        {"adiabatic humidifier: its source efficiency is never divided by", 0, 80,
         [](Kalkulator& k) {
             k.okno.SetCheckBox(17, true);
             k.okno.SetRadioButton(9);
             // The same zero fails the run in the guard test, where the humidifier is left in
             // steam mode; in adiabatic mode this efficiency must not be used.
             k.okno.SetEditText(372, "0");
         },
         [] { return TabeleGodzinowe21.EhE[1] > 0 && SumyRoczne21.EmE == 0; }},
        {"Xdr mode with the mixture already below Xdr: no reheat", 30, 40,
         [](Kalkulator& k) {
             for (int n : {16, 30}) k.okno.SetCheckBox(n, true);
             k.okno.SetRadioButton(11);
             // Air at 30 °C and 40 % carries about 10.6 g/kg, already under 12, so the target asks
             // for no deeper cooling and leaves nothing to reheat. The cooler still works for the
             // supply temperature and still condenses water.
             k.okno.SetEditText(388, "12");
         },
         [] { return SumyRoczne21.EcU > 0 && SumyRoczne21.Kondensat > 0 && SumyRoczne21.EdrU == 0; }},
    };
    for (const Wiersz& w : wiersze) {
        Dzien k(w.t, w.rh);
        w.ustaw(k);
        ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony) << w.znaczenie;
        EXPECT_TRUE(w.sprawdz()) << w.znaczenie;
    }
}

TEST(Balance, RunsOnAWorkerThreadAndIsWrittenBackAfterwards)
{
    Dzien k(0, 80);
    k.okno.SetCheckBox(15, true);
    auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
    // Atomic, because it is written on the worker thread while it belongs to the test's thread.
    std::atomic<int> postep{0};
    TUslugiBilansu u = k.uslugi;
    u.Postep = [&](int i, int) { postep = i; };
    TWynikPrzebiegu wynik = TWynikPrzebiegu::Blad;
    std::thread watek([&] { wynik = ObliczBilans(*d, u); });
    // Joining first makes it correct to read wynik and d here: the worker writes to both without a
    // lock. The write-back to the windows then runs on the test's own thread.
    watek.join();
    EXPECT_EQ(wynik, TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(postep.load(), 24);
    ZakonczBilans(*d, k.okno, k.okno41, k.okno42, &k.zapis);
    EXPECT_NEAR(SumyRoczne21.EhU, 161.541, 1e-3);
}

TEST(Balance, ReheaterInXdrModeCoolsToTheTargetAndReheatsToTheSupply)
{
    // Saturated 19 °C air, below the cooling start: only the Xdr target starts the
    // coil. Summer room 24 °C/50 %, coil 8 °C, tss 16 °C, Xdr 8 g/kg; by hand the
    // coil line reaches 8 g/kg at 10.0946 °C.
    Dzien k(19, 100);
    for (int n : {16, 30}) k.okno.SetCheckBox(n, true);
    k.okno.SetRadioButton(11);
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_NEAR(TabeleGodzinowe21.EcU[1], 7.76752, 1e-5);
    // The reheater lifts the air from 10.0946 °C to 16 °C, that is 5.9054 K at about 0.3346 kW per
    // kelvin.
    EXPECT_NEAR(TabeleGodzinowe21.EdrU[1], 1.97608, 1e-5);
    EXPECT_NEAR(TabeleGodzinowe21.Kondensat[1], 6.79634, 1e-5);
    EXPECT_NEAR(SumyRoczne21.EdrU, 24 * 1.97608, 1e-3);
    EXPECT_NEAR(TabeleGodzinowe21.CO2dr[1], 1.97608 * 500e-6, 1e-9);
}

TEST(Balance, FanHeatGoesToTheSectionsItIsTickedFor)
{
    // Supply fan 0.2 kW, exhaust fan 0.1 kW (360 and 180 Pa at 50 %), half the
    // exhaust recirculated: the heater is relieved and the cooler loaded by them.
    struct Wiersz {
        const char* znaczenie;
        double t, rh;
        int sekcja;                 // 15 heater, 16 cooler
        std::vector<int> zaznacz;   // fans and their heat boxes
        double roznica;             // change of the section's useful power [kW]
    };
    const Wiersz wiersze[] = {
        {"supply fan heat relieves the heater", 0, 80, 15, {18, 37}, -0.2},
        {"recirculated share of the exhaust fan heat relieves the heater", 0, 80, 15, {19, 39}, -0.05},
        {"fans without their heat boxes change nothing", 0, 80, 15, {18, 19}, 0},
        {"supply fan heat loads the cooler", 30, 50, 16, {18, 38}, 0.2},
        {"recirculated share of the exhaust fan heat loads the cooler", 30, 50, 16, {19, 40}, 0.05},
    };
    // Both runs share the recirculation, fan pressures and efficiencies; only the ticks differ.
    // The difference between them is therefore the fan heat alone. For the exhaust fan, half of
    // its 0.1 kW returns with the recirculated air, which gives 0.05 kW.
    auto moc = [](const Wiersz& w, bool zWentylatorami) {
        Dzien k(w.t, w.rh);
        k.okno.SetCheckBox(w.sekcja, true);
        k.okno.SetCheckBox(23, true);
        k.okno.SetEditText(27, "50");
        for (const auto& [n, tekst] : {std::pair{17, "360"}, {20, "180"}, {18, "50"}, {21, "50"}})
            k.okno.SetEditText(n, QString::fromLatin1(tekst));
        if (zWentylatorami)
            for (int n : w.zaznacz) k.okno.SetCheckBox(n, true);
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony) << w.znaczenie;
        return w.sekcja == 15 ? TabeleGodzinowe21.EhU[1] : TabeleGodzinowe21.EcU[1];
    };
    for (const Wiersz& w : wiersze) {
        const double bez = moc(w, false);
        // The section must need clearly more than the fan heat, or the result would be cut at 0
        // and the difference would come out too small.
        ASSERT_GT(bez, 1) << w.znaczenie;
        EXPECT_NEAR(moc(w, true) - bez, w.roznica, 1e-9) << w.znaczenie;
    }
}

TEST(Balance, SupplySetPointsFollowTheCurvesAndTheOutdoorAirOutsideThem)
{
    // The window's default curves: heating 24 °C at 0 °C outdoor, cooling 15 °C at 30 °C.
    struct Wiersz {
        const char* znaczenie;
        double t, rh;
        int sekcja, krzywa, pole;
        const char* stala;  // the fixed set point the curve must match; "" outside the curve
    };
    const Wiersz wiersze[] = {
        {"heating curve inside its range", 0, 80, 15, 21, 2, "24"},
        {"cooling curve inside its range", 30, 50, 16, 22, 8, "15"},
        {"heating curve below its coldest point: supply at the outdoor temperature", -35, 80, 15, 21, 2, ""},
    };
    // The same day is computed with the set point from the curve or typed as a fixed value. If the
    // curve is read correctly, the two runs go through the same arithmetic and agree to the last
    // digits.
    auto moc = [](const Wiersz& w, bool zKrzywej) {
        Dzien k(w.t, w.rh);
        k.okno.SetCheckBox(w.sekcja, true);
        k.okno.SetEditText(22, "20");
        if (zKrzywej) k.okno.SetCheckBox(w.krzywa, true);
        else k.okno.SetEditText(w.pole, QString::fromLatin1(w.stala));
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony) << w.znaczenie;
        return w.sekcja == 15 ? SumyRoczne21.EhU : SumyRoczne21.EcU;
    };
    for (const Wiersz& w : wiersze) {
        const double zKrzywej = moc(w, true);
        if (*w.stala) {
            // Without this, two runs that both gave zero would pass as a match.
            EXPECT_GT(zKrzywej, 0) << w.znaczenie;
            EXPECT_DOUBLE_EQ(zKrzywej, moc(w, false)) << w.znaczenie;
        } else {
            // The supply temperature equals the -35 °C outside, so there is no rise left for the
            // heater to deliver.
            EXPECT_DOUBLE_EQ(zKrzywej, 0) << w.znaczenie;
        }
    }
}

TEST(Balance, SectionsTakeTheRoomAirAtTheHoursOwnPressure)
{
    // A steam humidifier up to the winter room state, half the air recirculated:
    // the room humidity it mixes in must be that of the hour's pressure. A year
    // with its own 90000 Pa hours therefore matches a run whose pressure field says
    // 90000 Pa, up to the mass balance, which keeps the field's room density.
    auto wilgoc = [](bool godzinowe) {
        Dzien k(0, 80);
        k.okno.SetCheckBox(17, true);
        k.okno.SetRadioButton(4);
        k.okno.SetCheckBox(23, true);
        k.okno.SetEditText(27, "50");
        if (godzinowe) {
            // The pressure field keeps its default in this branch, so the 90000 Pa checked below
            // can only have come from the hours.
            CisnienieZKlimatu21 = true;
            for (int nr = 1; nr <= 8760; ++nr) GodzinyKlimatu21[nr].P = 90000;
        } else {
            k.okno.SetEditText(374, "90000");
        }
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
        EXPECT_DOUBLE_EQ(CisnienieObliczen, 90000);
        return SumyRoczne21.EmU;
    };
    const double zPola = wilgoc(false);
    ASSERT_GT(zPola, 0);
    // The ratio is allowed 0.2 % because the two runs use different room densities in the mass
    // balance; a room humidity taken at the wrong pressure is what this is meant to catch.
    EXPECT_NEAR(wilgoc(true) / zPola, 1.0, 2e-3);
}

// The summer room at 24 °C and 50 % holds about 9.3 g/kg. Outdoor air at 35 °C and 20 % holds
// about 7.0, so an exchange would moisten the supply and load the cooler. At 30 °C and 70 % it
// holds about 18.8 and gives moisture away.
TEST(Balance, SummerMoistureRecoveryCountsOnlyWhenItLowersTheEnthalpy)
{
    // Moisture recovery alone (ηts 0, ηx 70 %) against the same unit without it:
    // dry outdoor air would take up the room's moisture, humid air gives it off.
    struct Wiersz { const char* znaczenie; double t, rh; bool mniej; };
    const Wiersz wiersze[] = {
        {"dry outdoor air: the recovery would raise the enthalpy and is ignored", 35, 20, false},
        {"humid outdoor air: the recovery relieves the cooler", 30, 70, true},
    };
    auto chlod = [](const Wiersz& w, const char* etaX) {
        Dzien k(w.t, w.rh);
        for (int n : {16, 35}) k.okno.SetCheckBox(n, true);
        // With no heat recovered, a change in cooling energy can come only from the moisture.
        k.okno.SetEditText(12, "0");
        k.okno.SetEditText(15, QString::fromLatin1(etaX));
        EXPECT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony) << w.znaczenie;
        return SumyRoczne21.EcU;
    };
    for (const Wiersz& w : wiersze) {
        const double bez = chlod(w, "0");
        const double z = chlod(w, "70");
        ASSERT_GT(bez, 0) << w.znaczenie;
        // A real gain must exceed 1 kWh over the day, while an ignored recovery has to leave the
        // result the same, not just close.
        if (w.mniej) EXPECT_LT(z, bez - 1) << w.znaczenie;
        else EXPECT_DOUBLE_EQ(z, bez) << w.znaczenie;
    }
}
