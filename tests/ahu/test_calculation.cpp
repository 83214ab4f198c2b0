// The five-pass calculation: inputs, flow check, switches, sections and the room balance.
#include <cmath>

#include "ahu/psychro14.h"
#include "ahu_fixture.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

namespace ahu::test {
namespace {

// The same case is run in SI and then in IP, so the second half checks the unit conversion against
// the first. Results are compared as text because the fields hold rounded strings with a decimal
// comma.
TEST_F(AhuTest, ReheaterAloneInSiAndIp)
{
    Wlacz("CheckBox3");
    f.Button1Click();
    EXPECT_EQ(T("Edit21"), "6,73");
    EXPECT_EQ(T("Edit18"), "0,00302");
    EXPECT_EQ(T("Edit19"), "20,96");
    EXPECT_EQ(T("Edit20"), "1,202");
    EXPECT_EQ(T("Edit6"), "20");

    core::InterfaceState::instance().setUnitSystem(1);
    // The inputs are retyped in the new units: 32 °F, 68 °F and 588,58 cfm are again 0 °C, 20 °C
    // and 1000 m³/h. The heat is therefore the same, and 22954,85 Btu/h divided by 3412,14 gives
    // the 6,73 kW seen above.
    Wpisz({{"Edit2", "32"}, {"Edit17", "68"}, {"Edit23", "68"}, {"Edit16", "588,58"}, {"Edit22", "588,58"}});
    f.Button1Click();
    EXPECT_EQ(T("Edit21"), "22954,85");
    EXPECT_EQ(T("Edit6"), "68");
}

// The flow check compares the two airflows before the sections are computed. Against a supply of
// 1000 m³/h an extract of 3004 is refused while 3000 is accepted, so a ratio of exactly 3 still
// passes.
TEST_F(AhuTest, FlowCheckWithUserAirflows)
{
    Wlacz("CheckBox3");
    f.Button1Click();
    // If the field were empty already, the later check that a refused run empties it would prove
    // nothing.
    ASSERT_FALSE(T("Edit21").isEmpty());
    Wpisz({{"Edit22", "3004"}});
    // A marker that this heating case cannot produce; finding it unchanged afterwards shows that
    // the refused run stopped before the re-heater was computed.
    WynikiKCW.MocHC2 = -1;
    f.Button1Click();
    for (int n : {1, 3, 5, 7, 18, 19, 20, 21, 24, 55, 58, 69, 101, 103}) EXPECT_TRUE(T(qPrintable("Edit" + QString::number(n))).isEmpty()) << n;
    EXPECT_EQ(WynikiKCW.MocHC2, -1);  // nothing computed
    Wpisz({{"Edit22", "3000"}});
    f.Button1Click();
    EXPECT_EQ(T("Edit21"), "6,73");
    // With the balance the check does nothing.
    Wpisz({{"Edit22", "3004"}, {"Edit59", "1"}, {"Edit60", "0,5"}});
    f.M.SetRadio(4);
    f.Button1Click();
    EXPECT_FALSE(T("Edit21").isEmpty());
}

TEST_F(AhuTest, ReadingRules)
{
    Wlacz("CheckBox2");
    Wpisz({{"Edit36", "100"}});
    f.Button1Click();
    // A share of 100 % is held just below 1, so the outdoor airflow never becomes zero here: 1000
    // × (1 − 0.999999) = 0.001 m³/h.
    EXPECT_DOUBLE_EQ(WynikiKCW.Recyrkulacja, 0.999999);
    EXPECT_NEAR(WynikiKCW.Vsw, 0.001, 1e-9);
    Wpisz({{"Edit36", "abc"}});
    f.Button1Click();
    // Text that is no number gives a share of 0; the 0.999999 of the previous run is not kept.
    EXPECT_DOUBLE_EQ(WynikiKCW.Recyrkulacja, 0);

    // Blank supply target: the outdoor temperature.
    f.M.SetChecked("CheckBox2", false);
    Wlacz("CheckBox3");
    Wpisz({{"Edit17", ""}, {"Edit2", "5"}});
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.Ts, 5);
    EXPECT_EQ(T("Edit6"), "5");

    // A non-number ends the reading: later inputs keep their previous values.
    Wpisz({{"Edit17", "20"}, {"Edit16", "x"}, {"Edit22", "5000"}});
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.Vs, 1000);
    EXPECT_DOUBLE_EQ(WynikiKCW.Ve, 1000);
    // Edit17 now says 20, yet the target is still the 5 of the run before: the supply airflow is
    // read ahead of the target, so its "x" stops the reading first.
    EXPECT_DOUBLE_EQ(WynikiKCW.Ts, 5);
}

// SetChecked changes the box in the model, and the test then calls the click handler itself.
// Without the re-heater the cooler's outlet of 12 °C is what the supply gets, so the field
// displays that value and is locked; switching the heater on again brings back the user's 20.
TEST_F(AhuTest, ReheaterOffShowsCoolerOutletRedAndReadOnly)
{
    Wlacz("CheckBox13");
    Wlacz("CheckBox3");
    Wpisz({{"Edit2", "30"}, {"Edit4", "50"}, {"Edit51", "10"}, {"Edit50", "12"}});
    f.Button1Click();
    f.M.SetChecked("CheckBox3", false);
    f.CheckBox3Click();
    EXPECT_EQ(T("Edit17"), "12");
    EXPECT_TRUE(f.M["Edit17"].ReadOnly);
    EXPECT_EQ(f.M["Edit17"].Kolor, TKolorPola::Czerwony);
    EXPECT_FALSE(f.M["GroupBox6"].Visible);
    // The section's box and its replacement picture are exchanged: when GroupBox6 goes, Image5
    // appears in the scheme.
    EXPECT_TRUE(f.M["Image5"].Visible);
    f.M.SetChecked("CheckBox3", true);
    f.CheckBox3Click();
    EXPECT_EQ(T("Edit17"), "20");
    EXPECT_FALSE(f.M["Edit17"].ReadOnly);
    EXPECT_EQ(f.M["Edit17"].Kolor, TKolorPola::Limonka);
}

// The click handlers fill a section's field from the values stored in Uzytkownika when it is
// switched on, and write 0 when it is switched off. The stored values are set first so that they
// differ from the zeros the fixture typed.
TEST_F(AhuTest, SwitchesRestoreStoredValuesOrZero)
{
    f.Uzytkownika.SprawnoscT = "70";
    f.Uzytkownika.Recyrkulacja = "30";
    Wlacz("CheckBox1");
    f.CheckBox1Click();
    EXPECT_EQ(T("Edit34"), "70");
    EXPECT_TRUE(f.M["RadioButton5"].Checked && f.M["RadioButton9"].Visible);
    f.M.SetChecked("CheckBox1", false);
    f.CheckBox1Click();
    EXPECT_EQ(T("Edit34"), "0");
    EXPECT_EQ(T("Edit35"), "0");
    EXPECT_FALSE(f.M["RadioButton6"].Visible);
    EXPECT_TRUE(f.M["Image11"].Visible && f.M["Image17"].Visible);

    Wlacz("CheckBox17");
    Wlacz("CheckBox2");
    f.CheckBox2Click();
    EXPECT_EQ(T("Edit36"), "30");
    EXPECT_TRUE(f.M["BitBtn9"].Visible);
    f.M.SetChecked("CheckBox2", false);
    f.CheckBox2Click();
    // BitBtn9 goes when the recirculation is switched off, although the test leaves CheckBox17
    // ticked.
    EXPECT_FALSE(f.M["BitBtn9"].Visible);
    EXPECT_EQ(T("Edit36"), "0");

    f.M.SetChecked("CheckBox11", false);
    f.CheckBox11Click();
    // CheckBox12 depends on CheckBox11: when the latter is switched off, the former is both
    // cleared and disabled.
    EXPECT_FALSE(f.M["CheckBox12"].Checked);
    EXPECT_FALSE(f.M["CheckBox12"].Enabled);
}

// Switching the humidifier off reads the extract humidity from its field, so bad text there must
// be reported without a calculation and without overwriting the stored value.
TEST_F(AhuTest, HumidifierOffWithExtractRhNotANumber)
{
    Wlacz("CheckBox3");
    Wlacz("CheckBox4");
    f.Uzytkownika.RHWywiewu = 45.678;
    f.CheckBox4Click();
    // The field shows two decimals while the stored 45.678 keeps full precision, which is why the
    // last comparison below is made with the unrounded number.
    EXPECT_EQ(T("Edit25"), "45,68");
    Wpisz({{"Edit25", "abc"}});
    WynikiKCW.MocHC2 = -1;
    f.M.SetChecked("CheckBox4", false);
    f.CheckBox4Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Tytul, "VY GRAF");
    EXPECT_TRUE(komunikaty[0].Tekst.contains("'abc'"));
    EXPECT_EQ(WynikiKCW.MocHC2, -1);
    EXPECT_DOUBLE_EQ(f.Uzytkownika.RHWywiewu, 45.678);
    // The pictures are exchanged even though reading the humidity failed.
    EXPECT_TRUE(f.M["Image28"].Visible);
    EXPECT_FALSE(f.M["Image25"].Visible);
}

TEST_F(AhuTest, PreCoolerTheoreticalAdjustDryAndBelowTheSurface)
{
    Wlacz("CheckBox13");
    Wpisz({{"Edit2", "30"}, {"Edit4", "50"}, {"Edit51", "10"}, {"Edit50", "15"}});
    f.Button1Click();
    // The bypass factor is (outlet − surface) / (inlet − surface) = (15 − 10) / (30 − 10) = 0.25.
    // The same factor then places the outlet humidity between saturation at the surface and the
    // inlet.
    EXPECT_EQ(T("Edit101"), "0,25");
    const double xs = wilgoc_x(1, cisnienie_nasycenia14(10), 101325);
    EXPECT_NEAR(WynikiKCW.CC1.X, xs + 0.25 * (WynikiKCW.OA.X - xs), 1e-12);
    EXPECT_DOUBLE_EQ(WynikiKCW.CC1.T, 15);
    EXPECT_GT(WynikiKCW.CC1Skropliny, 0);

    // At 30 °C and 20 % the air holds about 5 g/kg, less than the roughly 7.6 g/kg of saturation
    // at the 10 °C surface. Nothing can condense, so the humidity ratio must stay exactly that of
    // the inlet.
    Wpisz({{"Edit4", "20"}});  // dry inlet
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.CC1.X, WynikiKCW.OA.X);

    Wpisz({{"Edit50", "8"}});  // outlet below the surface: the air passes, figures stay
    // Taken from the dry run just before, so that the comparison below detects any rewriting of
    // the cooler's figures.
    const double staraMoc = WynikiKCW.CC1Calkowita;
    f.Button1Click();
    EXPECT_EQ(T("Edit6"), "30");
    EXPECT_EQ(WynikiKCW.CC1Calkowita, staraMoc);

    Wpisz({{"Edit50", "15"}});
    f.M.SetRadio(11);
    f.Button1Click();
    // With the other choice of this radio group no bypass factor is shown, and a dash takes its
    // place.
    EXPECT_EQ(T("Edit101"), "-");

    // A blank surface temperature is not read as 0 °C: the cooler shows zeros and the air leaves
    // at its inlet temperature.
    Wpisz({{"Edit51", ""}});
    f.Button1Click();
    EXPECT_EQ(T("Edit55"), "0");
    EXPECT_EQ(T("Edit56"), "0");
    EXPECT_EQ(T("Edit6"), "30");
}

// The two heaters treat a target below the inlet differently. The pre-heater leaves 15 °C air
// alone when asked for 10 °C, while the re-heater goes from 22 to 18 °C and reports a negative
// power.
TEST_F(AhuTest, HeatersPreHeaterNeverCoolsReHeaterAlsoCools)
{
    Wlacz("CheckBox22");
    Wpisz({{"Edit2", "15"}, {"Edit70", "10"}});
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.HC1.T, 15);
    EXPECT_EQ(T("Edit74"), "0");

    f.M.SetChecked("CheckBox22", false);
    Wlacz("CheckBox3");
    Wpisz({{"Edit2", "22"}, {"Edit17", "18"}});
    f.Button1Click();
    EXPECT_EQ(T("Edit6"), "18");
    EXPECT_LT(WynikiKCW.MocHC2, 0);
}

TEST_F(AhuTest, DesiccantWheel)
{
    Wlacz("CheckBox24");
    // Outdoor state with x = 10 g/kg at 25 °C.
    const double rh = wilgotnosc(0.010, cisnienie_nasycenia14(25), 101325);
    // The humidity is computed back from x and typed as a percentage, so that the outdoor state
    // read from the fields comes out at 10 g/kg. Edit87 is the target in g/kg, and the 20 in
    // Edit88 is a percentage.
    Wpisz({{"Edit2", "25"}, {"Edit4", qPrintable(numtext::FloatToStr(rh * 100))}, {"Edit88", "20"}, {"Edit87", "6"},
           {"Edit100", "150"}, {"Edit96", "30"}});
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.DHk, 0.2);
    EXPECT_NEAR(WynikiKCW.DH.X, 0.006, 1e-12);
    EXPECT_NEAR(WynikiKCW.DH.H - WynikiKCW.OA.H, 0.2 * 2501 * (WynikiKCW.OA.X - 0.006), 1e-9);
    // The wheel's enthalpy rise is 0.2 × 2501 × (0.010 − 0.006), about 2.0 kJ/kg.
    EXPECT_NEAR(WynikiKCW.DH.H - WynikiKCW.OA.H, 2.0, 0.01);
    EXPECT_DOUBLE_EQ(WynikiKCW.DHBypass, 99);
    // The regeneration air is 30 % of the 1000 m³/h supply.
    EXPECT_EQ(T("Edit99"), "300");
    EXPECT_FALSE(T("Edit95").isEmpty());

    // A planted text that no calculation would write, so it survives only if the switched-off
    // wheel leaves its field alone.
    f.M.SetText("Edit95", "stary");
    f.M.SetChecked("CheckBox24", false);
    f.Button1Click();
    EXPECT_EQ(T("Edit95"), "stary");  // off: its fields keep what they showed
    EXPECT_TRUE(std::isnan(WynikiKCW.Regen.T));
}

TEST_F(AhuTest, HumidifierSteamAndAdiabatic)
{
    // A target of 30 % lies below the inlet's 50 %, and the humidifier does not dry the air:
    // humidity ratio unchanged, zero shown.
    Wlacz("CheckBox4");
    Wpisz({{"Edit2", "20"}, {"Edit4", "50"}, {"Edit66", "30"}});
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.HA.X, WynikiKCW.OA.X);
    EXPECT_EQ(T("Edit38"), "0");
    Wpisz({{"Edit66", "60"}});
    f.Button1Click();
    EXPECT_GT(WynikiKCW.MasaNawilzania, 0);

    f.M.SetRadio(8);
    Wpisz({{"Edit66", "120"}});
    f.Button1Click();
    ASSERT_EQ(komunikaty.size(), 1u);  // once for the five passes
    EXPECT_EQ(komunikaty[0].Linia, 1516);
    EXPECT_TRUE(komunikaty[0].OkAnuluj);
    EXPECT_EQ(T("Edit6"), "20");  // the air passes unchanged

    Wpisz({{"Edit66", "70"}});
    komunikaty.clear();
    f.Button1Click();
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_LT(WynikiKCW.HA.T, 20);
    // In the adiabatic mode water evaporates at constant enthalpy, so the air cools as it gets
    // wetter.
    EXPECT_NEAR(WynikiKCW.HA.H, WynikiKCW.OA.H, 1e-9);
}

// The message callback asks for a calculation while one is still running. The inner request must
// be remembered and run afterwards; a nested run would work on results that are half computed, and
// a dropped one would leave the air at 20 °C.
TEST_F(AhuTest, CalculationAskedWhileAMessageIsOpenRunsOnceAfterIt)
{
    Wlacz("CheckBox4");
    f.M.SetRadio(8);
    Wpisz({{"Edit2", "20"}, {"Edit4", "50"}, {"Edit66", "120"}});
    int wywolan = 0;
    f.Pokaz = [&](const TKomunikatKCW&) {
        if (++wywolan == 1) {
            // 70 % can be reached, so the deferred run raises no second message and the count
            // stays at 1.
            f.M.SetText("Edit66", "70");
            f.Button1Click();  // a key while the box is open
        }
    };
    f.Button1Click();
    EXPECT_EQ(wywolan, 1);
    EXPECT_LT(WynikiKCW.HA.T, 20);  // the deferred calculation ran
}

// Base for the room balance tests: the room state follows from the gains in Edit59 (kW) and Edit60
// (kg/h). The shared set-up runs first, because the values typed here replace some of its own.
class BilansTest : public AhuTest {
protected:
    void SetUp() override
    {
        AhuTest::SetUp();
        Wlacz("CheckBox3");
        f.M.SetRadio(4);
        Wpisz({{"Edit2", "30"}, {"Edit4", "40"}, {"Edit17", "16"}, {"Edit23", "24"}, {"Edit59", "5"}, {"Edit60", "1"}});
    }
};

TEST_F(BilansTest, RoomStateAndAutomaticAirflow)
{
    Wlacz("CheckBox15");
    f.Button1Click();
    EXPECT_DOUBLE_EQ(WynikiKCW.EA.T, 24);
    EXPECT_NE(T("Edit16"), "1000");
    EXPECT_EQ(T("Edit22"), T("Edit16"));
    // The slope of the room process is 3600 × 5 kW / 1 kg/h = 18000 kJ/kg.
    EXPECT_EQ(T("Edit58"), "18000");
    EXPECT_NEAR(WynikiKCW.PomCalkowite, 5, 0.01);  // the sized airflow carries the gains

    // Once the user has set the extract himself, automatic sizing keeps its hands off that field.
    // The gains are raised as well, so that the sizing has something new to compute.
    WywiewNarzucony = true;
    Wpisz({{"Edit22", "777"}, {"Edit59", "6"}});
    f.Button1Click();
    EXPECT_EQ(T("Edit22"), "777");
}

TEST_F(BilansTest, DivisionsByZeroAreSkipped)
{
    // eps = 2501 + 1.84 t_R: the balance is skipped, the calculation goes on.
    const double eps = 2501 + 1.84 * 24;
    // The gain is chosen backwards from the slope: eps / 3600 kW with 1 kg/h gives exactly the
    // slope at which the balance would divide by zero.
    Wpisz({{"Edit60", "1"}, {"Edit59", qPrintable(numtext::FloatToStr(eps / 3600))}});
    f.Button1Click();
    EXPECT_FALSE(T("Edit21").isEmpty());
    EXPECT_TRUE(OstatniBladKCW.isEmpty());

    // Supply enthalpy equal to the room's: both airflows stay.
    Wlacz("CheckBox15");
    // With the re-heater off the supply is the outdoor air at 24 °C, the room's own temperature,
    // and no gains separate the two states.
    f.M.SetChecked("CheckBox3", false);
    Wpisz({{"Edit2", "24"}, {"Edit59", "0"}, {"Edit60", "0"}});
    f.Button1Click();
    EXPECT_EQ(T("Edit16"), "1000");
    EXPECT_EQ(T("Edit22"), "1000");
}

TEST_F(BilansTest, NoValidRoomStateFails)
{
    // Moisture gains only, with a supply colder than the room and nearly dry: x_R ≤ 0.
    Wpisz({{"Edit4", "1"}, {"Edit59", "0"}, {"Edit60", "1"}});
    f.Button1Click();
    EXPECT_EQ(OstatniBladKCW, "zyski puste (lang 224)");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Tytul, "VY GRAF info");
    EXPECT_EQ(komunikaty[0].Tekst, "linia 224");
    EXPECT_TRUE(T("Edit21").isEmpty());  // no results written

    // Read quietly (a project, a self-test): no box, the text kept for the self-test.
    komunikaty.clear();
    BladObliczenKCW.clear();
    // The flag is global and turns message boxes into stored text, so it is put back right after
    // the run.
    WczytywanieKCW = true;
    f.Button1Click();
    WczytywanieKCW = false;
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(BladObliczenKCW, "linia 224");
}

TEST_F(AhuTest, RoomLoadsWithoutMoistureOrHeat)
{
    // Supply at the room's humidity ratio: eps 10,000,000.
    Wlacz("CheckBox3");
    Wpisz({{"Edit2", "10"}, {"Edit4", "50"}, {"Edit23", "20"}});
    const double x = wilgoc_x(0.5, cisnienie_nasycenia14(10), 101325);
    Wpisz({{"Edit25", qPrintable(numtext::FloatToStr(wilgotnosc(x, cisnienie_nasycenia14(20), 101325) * 100))}});
    f.Button1Click();
    EXPECT_NEAR(WynikiKCW.EA.X, x, 1e-15);
    // The humidity went through text and back, so a rounding remainder may leave a tiny moisture
    // load; the label is checked when the load is exactly zero.
    if (WynikiKCW.PomWilgoc == 0) {
        EXPECT_EQ(T("Label163"), "10000000");
    }
    // Supply equal to the room: total 0, SHR 1.
    Wpisz({{"Edit2", "20"}, {"Edit4", "50"}, {"Edit25", "50"}});
    f.Button1Click();
    // Both loads are zero, so the ratio would be 0 / 0; fixed values are shown instead.
    EXPECT_EQ(T("Label160"), "1");
    EXPECT_EQ(T("Label163"), "10000000");
}

}  // namespace
}  // namespace ahu::test

namespace ahu::test {
namespace {

// Absurd or broken input never hangs, crashes or traps: every section on, one field
// at a time set to a bad value, the calculation ends and what it shows is text.
TEST_F(AhuTest, BadInputEndsQuietly)
{
    for (const char* w : kWlaczniki) Wlacz(w);
    Wpisz({{"Edit34", "75"}, {"Edit35", "90"}, {"Edit36", "30"}, {"Edit70", "15"}, {"Edit51", "8"}, {"Edit50", "12"},
           {"Edit87", "5"}, {"Edit96", "30"}, {"Edit77", "14"}, {"Edit78", "9"}, {"Edit66", "45"}});
    const std::pair<const char*, const char*> zle[] = {
        {"Edit2", "1000000"}, {"Edit2", "-1e300"}, {"Edit25", "4343,9"}, {"Edit4", "4343,9"}, {"Edit4", "-1e9"},
        {"Edit16", "0"},      {"Edit22", "0"},     {"Edit16", "-500"},   {"Edit36", "-1e308"}, {"Edit34", "1e308"},
        {"Edit66", "1e9"},    {"Edit87", "-1e308"}, {"Edit17", "1e308"}, {"Edit23", "-300"},   {"Edit100", "nan"},
    };
    for (const auto& [pole, tekst] : zle) {
        // The good value is kept and typed back at the end of the round, so that each bad value is
        // tried alone.
        const QString stary = T(pole);
        Wpisz({{pole, tekst}});
        f.Button1Click();
        // The bad value goes through the adiabatic humidifier, then through the balance with
        // automatic airflow, since these take other paths through the calculation.
        f.M.SetRadio(8);
        f.Button1Click();
        f.M.SetRadio(4);
        Wlacz("CheckBox15");
        Wpisz({{"Edit59", "3"}, {"Edit60", "1"}});
        f.Button1Click();
        f.M.SetRadio(3);
        f.M.SetRadio(7);
        f.M.SetText(pole, stary);
        // Automatic sizing may have overwritten both airflows, so they are typed again before the
        // closing run, which must give a heater power as if nothing had happened.
        Wpisz({{"Edit16", "1000"}, {"Edit22", "1000"}});
        f.Button1Click();
        EXPECT_FALSE(T("Edit21").isEmpty()) << pole << " " << tekst;
    }
}

}  // namespace
}  // namespace ahu::test
