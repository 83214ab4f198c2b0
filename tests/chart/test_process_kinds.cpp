// Process kinds and capacities: names, stamping, result texts in SI and IP, the
// automatic airflow, the apparatus dew point and the section colours.
#include "chart/chart_fixture.h"
#include "chart/process_kinds.h"
#include "core/interface_state.h"

namespace {

// Language and unit system live in one shared object, so the fixture sets both before each test
// and puts them back afterwards. Language 2 gives the English names and 1 the Polish ones; unit
// system 0 is SI and 1 is IP.
class ProcessKinds : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
    // Wet cooling S (26 °C, 0.0105) → E (13 °C, 0.0090) at 1000 m³/h.
    void mokreChlodzenie()
    {
        punkt("S", 26, 0.0105);
        punkt("E", 13, 0.0090);
        // The kind of a process is stored on its end point, not on the process itself. Points are
        // numbered from 1 in the order they are added, so 2 is E.
        Wykres.Punkty[2].KodPrzemiany = "CHLODZENIE";
        przemiana("S", "E", 1000);
    }
    QStringList wyniki(int n) const
    {
        const TWynikPrzemiany& w = WynikiPrzemian[n];
        return {w.Qt.str(), w.Qs.str(), w.Ql.str(), w.W.str()};
    }
};

TEST_F(ProcessKinds, WetCoolingInSiAndIp)
{
    mokreChlodzenie();
    EXPECT_EQ(PodajNazwePrzemiany(1), "WET COOLING");
    PrzeliczWynikiPrzemian();
    // The order is total, sensible and latent heat, then moisture, with cooling and drying
    // negative. The total is the sum of the two parts: −4,29 − 1,22 = −5,51.
    EXPECT_EQ(wyniki(1), (QStringList{"-5,51", "-4,29", "-1,22", "-1,74"}));
    core::InterfaceState::instance().setUnitSystem(1);
    // The results are stored texts, so a unit change shows only after recalculating, whereas the
    // name below follows the language at once. The conversion starts from the unrounded value:
    // 5,51 kW times 3412 would give about 18801, not 18810,65.
    PrzeliczWynikiPrzemian();
    EXPECT_EQ(wyniki(1), (QStringList{"-18810,65", "-14645,25", "-4165,4", "-3,84"}));
    core::InterfaceState::instance().setLanguageNumber(1);
    EXPECT_EQ(PodajNazwePrzemiany(1), QString::fromUtf8("CHŁODZENIE MOKRE"));
}

TEST_F(ProcessKinds, HeatingAtConstantHumidityIsSensibleOnly)
{
    punkt("A", 20, 0.0072422);
    punkt("B", 30, 0.0072422);
    przemiana("A", "B", 1000);
    // The drop is 4 mg/kg. It yields plain "0" for latent heat and moisture, and the same texts as
    // the process with no drop at all.
    punkt("C", 30, 0.0072422 - 0.000004);  // a drop too small to count as drying
    przemiana("A", "C", 1000);
    PrzeliczWynikiPrzemian();
    EXPECT_EQ(wyniki(1), (QStringList{"3,37", "3,37", "0", "0"}));
    EXPECT_EQ(wyniki(2), (QStringList{"3,37", "3,37", "0", "0"}));
}

TEST_F(ProcessKinds, DryAndWetCoolingSplitAtTwentyMilligrams)
{
    punkt("S", 26, 0.0105);
    // Humidity is in kg/kg, so this is a drop of 10 mg/kg and the next point has 30 mg/kg, one on
    // either side of the split.
    punkt("D", 20, 0.0105 - 0.00001);
    punkt("W", 20, 0.0105 - 0.00003);
    Wykres.Punkty[2].KodPrzemiany = "CHLODZENIE";
    Wykres.Punkty[3].KodPrzemiany = "CHLODZENIE";
    przemiana("S", "D");
    przemiana("S", "W");
    przemiana("X", "W");
    EXPECT_EQ(PodajNazwePrzemiany(1), "DRY COOLING");
    EXPECT_EQ(PodajNazwePrzemiany(2), "WET COOLING");
    EXPECT_EQ(PodajNazwePrzemiany(3), "COOLING");  // no start point: the plain name
    EXPECT_EQ(PodajNazwePrzemiany(4), "");
    PrzeliczWynikiPrzemian();
    EXPECT_TRUE(WynikiPrzemian[2].W.str().startsWith("-"));
}

TEST_F(ProcessKinds, LongTextsAreCutAndMissingPointsKeepTheirTexts)
{
    punkt("A", -40, 0.0001);
    punkt("B", 150, 0.0001);
    // The huge airflow makes a load of tens of millions of kW, whose text with decimals no longer
    // fits in ten characters.
    przemiana("A", "B", 1e9);
    przemiana("A", "NONE", 1000);
    WynikiPrzemian[2].Qt = "old";
    PrzeliczWynikiPrzemian();
    EXPECT_EQ(WynikiPrzemian[1].Qt.length(), 10);
    // A process without its end point is skipped, not cleared, so the earlier text survives the
    // recalculation.
    EXPECT_EQ(WynikiPrzemian[2].Qt.str(), "old");
}

TEST_F(ProcessKinds, ResultsUseTheLastPointOfAName)
{
    punkt("A", 20, 0.005);
    punkt("B", 25, 0.005);
    punkt("B", 30, 0.005);
    przemiana("A", "B", 1000);
    PrzeliczWynikiPrzemian();
    const QString zOstatnim = WynikiPrzemian[1].Qt.str();
    // Only the second B changes, so a different result proves that the lookup took the last point
    // of that name. PrzeliczPunkt has to run before the results, to bring the point's other values
    // in line with its new temperature.
    Wykres.Punkty[3].T = 25;
    PrzeliczPunkt(3);
    PrzeliczWynikiPrzemian();
    EXPECT_NE(WynikiPrzemian[1].Qt.str(), zOstatnim);
}

TEST_F(ProcessKinds, CodesNamesAndColours)
{
    struct {
        int rodzaj;
        const char* kod;
    } kody[] = {{2, "MIESZANIE"}, {3, "CHLODZENIE"}, {5, "GRZANIE"},     {6, "CHLODZENIE"}, {7, "CHL_ADIAB"},
                {8, "NAWILZ_WODA"}, {9, "NAWILZ_PARA"}, {10, "OSUSZ_SORP"}, {11, "OSUSZ_KOND"}, {4, ""}, {1, ""}};
    for (const auto& k : kody) EXPECT_EQ(KodPrzemianyDlaRodzaju(k.rodzaj), k.kod) << k.rodzaj;

    EXPECT_EQ(NazwaKoduPrzemiany("GWC"), "GROUND HEAT EXCHANGER");
    // The lookup is case-sensitive, and an unknown code gives an empty text.
    EXPECT_EQ(NazwaKoduPrzemiany("gwc"), "");
    EXPECT_EQ(NazwaKoduPrzemiany(""), "");
    core::InterfaceState::instance().setLanguageNumber(1);
    EXPECT_EQ(NazwaKoduPrzemiany("NAWILZ_PARA"), QString::fromUtf8("NAWILŻANIE PAROWE"));

    EXPECT_EQ(KolorSekcji(3), 24 | (88 << 8) | (232 << 16));
    EXPECT_EQ(KolorSekcji(13), 153 | (102 << 8) | (51 << 16));
    // 10 and 11 give white although 13 has a colour of its own, so the gap lies inside the range
    // and a plain bounds check would not cover it.
    for (int k : {10, 11, -1, 14}) EXPECT_EQ(KolorSekcji(k), 0xFFFFFF) << k;
}

TEST_F(ProcessKinds, StampingMarksNewEndPointsAndRedrawsOnlyWhenThereAreAny)
{
    int przerysowania = 0;
    ChartHooks.przerysuj = [&] { ++przerysowania; };
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.005);
    przemiana("A", "B");
    // The first argument is the number of processes that existed before; only later ones count as
    // new. Passing the current count leaves nothing to stamp and causes no redraw, while 0 makes
    // the first process new. Its end point is stamped and its start point is left alone.
    OznaczPunktyKoncowePrzemian(IlePrzemian, "GRZANIE");
    EXPECT_EQ(przerysowania, 0);
    EXPECT_TRUE(Wykres.Punkty[2].KodPrzemiany.isEmpty());
    OznaczPunktyKoncowePrzemian(0, "GRZANIE");
    EXPECT_EQ(przerysowania, 1);
    EXPECT_EQ(Wykres.Punkty[2].KodPrzemiany.str(), "GRZANIE");
    EXPECT_TRUE(Wykres.Punkty[1].KodPrzemiany.isEmpty());
}

TEST_F(ProcessKinds, AutomaticAirflowCarriesTheLineGainsThroughEveryProcess)
{
    punkt("S", 26, 0.0105);
    const double hs = Wykres.Punkty[1].H;
    punkt("E", 16, 0.0105);
    Wykres.Punkty[2].H = hs - 10;  // an enthalpy drop of 10 kJ/kg
    przemiana("S", "E", 1);
    przemiana("X", "Y", 2);
    Wykres.Wspolczynniki[20].Nazwa = "eps";  // any of the twenty slots
    Wykres.Wspolczynniki[20].ZyskiCiepla = "12,5";
    AutomatPrzeplywu = automat{"S-E", "eps", true};
    UstawAutomatycznyStrumienPowietrza();
    // 12,5 kW over a drop of 10 kJ/kg is 1.25 kg/s, or 4500 kg/h. At about 0.862 m³ per kg of dry
    // air in state S that makes 3878 m³/h. The second process gets the same flow although neither
    // of its points exists.
    EXPECT_EQ(Wykres.Przemiany[1].V, 3878);
    EXPECT_EQ(Wykres.Przemiany[2].V, 3878);

    for (const char* zyski : {"abc", ""}) {
        Wykres.Wspolczynniki[20].ZyskiCiepla = zyski;
        // 5 is a marker value: gains that are empty or not a number must leave the airflow as it
        // was. The same marker then serves for the switched-off automatic and for an unknown
        // coefficient name.
        Wykres.Przemiany[1].V = 5;
        UstawAutomatycznyStrumienPowietrza();
        EXPECT_EQ(Wykres.Przemiany[1].V, 5) << zyski;
    }
    Wykres.Wspolczynniki[20].ZyskiCiepla = "12,5";
    AutomatPrzeplywu._check = false;
    UstawAutomatycznyStrumienPowietrza();
    EXPECT_EQ(Wykres.Przemiany[1].V, 5);
    AutomatPrzeplywu = automat{"S-E", "missing", true};
    UstawAutomatycznyStrumienPowietrza();
    EXPECT_EQ(Wykres.Przemiany[1].V, 5);
    AutomatPrzeplywu = automat{};
}

TEST_F(ProcessKinds, ApparatusDewPoint)
{
    mokreChlodzenie();
    const TPunktWykresu& s = Wykres.Punkty[1];
    const TPunktWykresu& e = Wykres.Punkty[2];
    double t = -1, x = -1;
    // The line from S through E is extended until it meets saturation. It loses 0.0015 kg/kg over
    // 13 K, about 0.000115 per K, so 0.64 K below E the humidity is 0.0090 − 0.000074 = 0.008926.
    ASSERT_TRUE(WyznaczPunktADP(s, e, t, x, 101325));
    EXPECT_NEAR(t, 12.36, 0.01);
    EXPECT_NEAR(x, 0.008926, 0.000002);
    EXPECT_NEAR(wilgotnosc(x, cisnienie_nasycenia(t), 101325), 1, 1e-6);

    // An end point at saturation is its own dew point.
    TPunktWykresu nasycony = e;
    // A relative humidity of 0.996 already counts as saturated, so the end point itself is
    // returned unchanged and exact comparison is possible.
    nasycony.X = wilgoc_x(0.996, cisnienie_nasycenia(13), 101325);
    ASSERT_TRUE(WyznaczPunktADP(s, nasycony, t, x, 0));
    EXPECT_EQ(t, 13);
    EXPECT_EQ(x, nasycony.X);

    TPunktWykresu rowna = e;
    rowna.T = s.T;
    EXPECT_FALSE(WyznaczPunktADP(s, rowna, t, x, 101325));
    // On failure both outputs are set to 0, so the values of the preceding successful call do not
    // linger.
    EXPECT_EQ(t, 0);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(WyznaczPunktADP(e, s, t, x, 101325));  // heating and humidifying

    // A line so flat it never reaches saturation within ten lengths.
    TPunktWykresu sucha = s, prawie = s;
    // The line falls 0.1 K and 0.03 g/kg per length. Ten lengths lead only to about 25 °C and 1.7
    // g/kg, still very dry air.
    sucha.X = 0.002;
    prawie.T = 25.9;
    prawie.X = 0.00197;
    EXPECT_FALSE(WyznaczPunktADP(sucha, prawie, t, x, 101325));
}

}  // namespace
