// Units: number text, pressure units by fluid kind, gas reference flows.
#include "network/engine/units.h"

#include "model_fixture.h"

using namespace network;

namespace {

using Units = ModelFixture;

TEST_F(Units, ReadingNumbersAcceptsBothSeparators)
{
    struct Row { const char* text; double value; };
    // The default passed in is -7, so a row expecting -7 means that the text was refused. Text
    // with both separators is refused as a whole, not read as 1234.5, while "-3" shows that a
    // negative number is valid input.
    const Row rows[] = {{"12.5", 12.5}, {"12,5", 12.5}, {" 12,5 ", 12.5}, {"1.234,5", -7}, {"", -7}, {"abc", -7},
                        {"-3", -3}};
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(CzytajLiczbeRV(r.text, -7), r.value) << r.text;
}

TEST_F(Units, FormattingFixedDecimalsWithTheDecimalComma)
{
    struct Row { int d; double v; const char* text; };
    // 2.5 and 0.125 are exact in binary, so they are true ties; rounding halves to even would give
    // "2" and "0,12" instead.
    const Row rows[] = {
        {2, 250, "250,00"}, {0, 202, "202"}, {1, -1234567.26, "-1234567,3"},
        {4, 123456789.123456, "123456789,1230"},   // 12 significant digits, then zeros
        {0, 2.5, "3"}, {0, -2.5, "-3"}, {2, 0.125, "0,13"},   // halves away from zero, as the fields show
        {0, 1234.0, "1234"},   // no thousands separator
    };
    for (const Row& r : rows) EXPECT_EQ(FormatujLiczbeRV(r.d, r.v), r.text) << r.v;
}

TEST_F(Units, PressureUnitsFollowTheFluidKind)
{
    // Density alone makes this a liquid, shown in kPa with bar as the second unit. 250000 Pa is
    // therefore 250 kPa or 2.5 bar, and the same 2.5 typed in converts to 2500 Pa or 250000 Pa
    // depending on the unit.
    GestoscPlynu = 998.2;
    EXPECT_FALSE(CzyGaz());
    EXPECT_EQ(JednostkaCisnienia(), "kPa");
    EXPECT_EQ(JednostkaCisnieniaDruga(), "bar");
    EXPECT_EQ(FormatujCisnienie(250000), "250,00");
    EXPECT_DOUBLE_EQ(PaNaJednostkeDruga(250000), 2.5);
    EXPECT_DOUBLE_EQ(JednostkaNaPa(2.5), 2500);
    EXPECT_DOUBLE_EQ(JednostkaDrugaNaPa(2.5), 250000);
    EXPECT_EQ(OpisPolaStraty(2), "Δp [kPa]");

    // At air density the main unit becomes Pa, so its conversion changes nothing and the text has
    // no decimals.
    GestoscPlynu = 1.204;
    EXPECT_TRUE(CzyGaz());
    EXPECT_EQ(JednostkaCisnienia(), "Pa");
    EXPECT_EQ(JednostkaCisnieniaDruga(), "kPa");
    EXPECT_EQ(FormatujCisnienie(250), "250");
    EXPECT_DOUBLE_EQ(PaNaJednostke(250), 250);
    EXPECT_EQ(OpisPolaStraty(0), "ζ [-]");
    EXPECT_EQ(OpisPolaStraty(1), "kvs [m³/h]");

    // The liquid density is restored first, so that only the normal density can account for the
    // switch to gas.
    GestoscPlynu = 998.2;
    GestoscNormalna = 0.8;   // a normal density makes it a gas
    EXPECT_TRUE(CzyGaz());
}

TEST_F(Units, NaturalGasAtNormalConditions)
{
    GestoscPlynu = 0.717;
    CisnienieRoboczeGazu = 2000;
    TemperaturaCzynnika = 20;
    WarunkiPrzeplywuGazu = 1;
    // The factor is the pressure ratio times the temperature ratio: 101325 / (101325 + 2000) is
    // about 0.9806, and 293.15 / 273.15 is about 1.0732, giving 1.0524. A reference flow of 10 is
    // thus 10.52 m³/h in the pipe.
    const double f = 101325.0 / 103325.0 * 293.15 / 273.15;
    EXPECT_NEAR(WspolczynnikPrzeplywuRzeczywistego(), f, 1e-12);
    EXPECT_NEAR(f, 1.0524, 1e-4);
    EXPECT_EQ(FormatujPrzeplywOdniesiony(1, 10), "10,0 Nm³/h (10,52 m³/h)");
    // The same text is reached from the other side: the actual flow is divided by the factor,
    // 10.524 / 1.0524 = 10.0.
    EXPECT_EQ(FormatujPrzeplywRzeczywisty(1, 10.524), "10,0 Nm³/h (10,52 m³/h)");
    EXPECT_EQ(FormatujPrzeplywOdniesionyZSymbolem(1, 10), "Qn=10,0 Nm³/h (10,52 m³/h)");
    EXPECT_EQ(LiczbaKolumnPrzeplywuOdniesienia(), 1);
    EXPECT_NEAR(PrzeplywOdniesiony(PrzeplywRzeczywisty(7)), 7, 1e-12);

    // The reference temperature is now 288.15 K, so the factor drops to about 0.9977.
    WarunkiPrzeplywuGazu = 5;   // above 2 counts as standard
    EXPECT_NEAR(WspolczynnikPrzeplywuRzeczywistego(), 101325.0 / 103325.0 * 293.15 / 288.15, 1e-12);
    EXPECT_EQ(SymbolPrzeplywu(), "Q");   // the unit texts name only modes 1 and 2
}

TEST_F(Units, ActualFlowsOrALiquidGiveFactorOne)
{
    // Two separate conditions each give a factor of exactly 1: a gas whose flows are already
    // actual, and below, a liquid even though normal conditions are selected.
    GestoscPlynu = 0.717;
    WarunkiPrzeplywuGazu = 0;
    EXPECT_EQ(WspolczynnikPrzeplywuRzeczywistego(), 1.0);
    EXPECT_EQ(FormatujPrzeplywOdniesiony(1, 10), "10,0 m³/h");
    GestoscPlynu = 998.2;
    WarunkiPrzeplywuGazu = 1;
    EXPECT_EQ(WspolczynnikPrzeplywuRzeczywistego(), 1.0);
    EXPECT_EQ(FormatujPrzeplywRzeczywisty(2, 3), "3,00 m³/h");
    EXPECT_EQ(JednostkaPrzeplywuGazu(), "m³/h");
}

TEST_F(Units, AbsolutePressureDensityAndVapourPressure)
{
    // The input is relative to 101325 Pa and the result has a floor of 1000 Pa: -200000 would give
    // -98675, so the floor applies, while 1000 gives 102325.
    EXPECT_DOUBLE_EQ(CisnienieBezwzgledne(-200000), 1000);
    EXPECT_DOUBLE_EQ(CisnienieBezwzgledne(1000), 102325);
    EXPECT_NEAR(GestoscGazuRobocza(0, 0, 0.717), 0.717, 1e-12);
    // -500 °C would be a negative absolute temperature. With the limit of 100 K the density is 1 ·
    // 273.15 / 100 = 2.7315.
    EXPECT_NEAR(GestoscGazuRobocza(-500, 0, 1), 2.7315, 1e-12);   // T limited to 100 K
    EXPECT_NEAR(CisnienieParyNasyconej(100), 104100, 300);
    EXPECT_NEAR(CisnienieParyNasyconej(20), 2330, 10);
}

TEST_F(Units, ReferenceConditionTexts)
{
    EXPECT_EQ(OpisWarunkowOdniesienia(1), "normalne (0 °C, 101,325 kPa) - Nm³/h");
    English();
    EXPECT_EQ(OpisWarunkowOdniesienia(2), "standard (15 °C, 101.325 kPa) - Sm³/h");
    EXPECT_EQ(OpisWarunkowOdniesienia(0), "actual, in the pipe (p and T in the duct) - m³/h");
}

TEST_F(Units, TemperatureFromTheFluidName)
{
    struct Row { const char* name; bool found; double t; };
    // The number that counts is the one before the unit, not the first in the name: "40% -10 °C"
    // gives -10. A plain "C" is accepted as well, but a unit without a number is not.
    const Row rows[] = {
        {"Woda 80 °C (c.o. zasil.)", true, 80}, {"Glikol etylenowy 40% -10 °C", true, -10},
        {"Gaz ziemny (n)", false, 20},         {"Własny (wpisz ρ i μ)", false, 20},
        {"Woda 7,5 C", true, 7.5},             {"°C", false, 20},
        {"Woda x°C", false, 20},               {"Powietrze -20 °C", true, -20},
    };
    for (const Row& r : rows) {
        // Starts at a value no row expects, so the rows with 20 prove that the function writes its
        // default even when it returns false.
        double t = -999;
        EXPECT_EQ(TemperaturaZNazwyPlynu(QString::fromUtf8(r.name), t), r.found) << r.name;
        EXPECT_DOUBLE_EQ(t, r.t) << r.name;
    }
}

}  // namespace
