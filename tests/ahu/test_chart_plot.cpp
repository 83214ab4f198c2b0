// The AHU selection on the chart: the physics guard's lines, the plot's points,
// processes and slope line, the axis ranges, and the design points of a year.
#include "ahu/chart_plot.h"
#include "ahu/selection_window_logic.h"
#include "ahu_fixture.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "climate/epw_hours.h"
#include "physics/humid_air.h"

namespace ahu::test {
namespace {

// Fixture for plotting. The chart tables, chart settings and weather hours are globals that
// outlive a test, so they are cleared around each one; the two helpers turn the tables into lists
// of names that a test can compare in one line.
class WykresKCW : public AhuTest {
protected:
    void SetUp() override
    {
        AhuTest::SetUp();
        // Has to follow the base set-up, which selects language 1.
        core::InterfaceState::instance().setLanguageNumber(2);  // English guard texts
        WyczyscTabeleWykresu();
        CisnienieBarometryczne = 101325;
        UstawieniaWykresu = TUstawieniaWykresu{};
    }
    void TearDown() override
    {
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        climate::WyczyscGodzinyEPW();
        AhuTest::TearDown();
    }
    QStringList Punkty() const
    {
        QStringList l;
        // The tables count from 1, and the counter is the index of the last entry in use.
        for (int i = 1; i <= IlePunktow; ++i)
            l << Wykres.Punkty[i].Nazwa.str();
        return l;
    }
    QStringList Przemiany() const
    {
        QStringList l;
        for (int i = 1; i <= IlePrzemian; ++i)
            l << Wykres.Przemiany[i].Nazwa.str();
        return l;
    }
    // Draws only the points whose boxes are given, OA and EA with their defaults.
    void TylkoPunkty(std::initializer_list<const char*> pola)
    {
        // The design values are loaded first so that the box choices below win over theirs. A test
        // that needs other field values sets them after this call, as the recovery test does with
        // Edit34.
        UstawWartosciProjektoweKCW(f);
        for (const char* c : {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10",
                              "CheckBox14", "CheckBox19", "CheckBox20", "CheckBox21", "CheckBox25", "CheckBox16",
                              "CheckBox18"})
            f.M.SetChecked(c, false);
        for (const char* c : pola)
            f.M.SetChecked(c, true);
        f.M.SetChecked("CheckBox11", true);
        f.M.SetChecked("CheckBox12", true);
    }
};

// The guard judges the results of the last calculation together with the fields, and its error
// lines stop the drawing. Each line ends with CR LF, and the message builder puts a heading and a
// closing advice around them.
TEST_F(WykresKCW, GuardLines)
{
    // A heater asked for less than the air reaching it.
    Wpisz({{"Edit2", "22"}, {"Edit4", "40"}, {"Edit17", "18"}});
    Wlacz("CheckBox3");
    f.Button1Click();
    TWynikStraznikaKCW w = StraznikFizykiKCW(f);
    // The calculation itself accepts a re-heater that cools; it is the guard that rejects it for
    // the chart.
    EXPECT_EQ(w.Bledy, QStringLiteral("- Heater COOLS the air: t 22 C -> 18 C\r\n"));
    EXPECT_EQ(KomunikatBledowStraznika(w),
              QStringLiteral("PHYSICS GUARD - errors detected. The chart has NOT been drawn:\r\n\r\n- Heater COOLS the "
                             "air: t 22 C -> 18 C\r\n\r\nCorrect the section settings or the order of components and "
                             "draw again."));

    // No supply airflow: that line alone.
    f.M.SetChecked("CheckBox3", false);
    // Written straight into the results with no new calculation, so the guard alone is tested.
    WynikiKCW.Vs = 0;
    w = StraznikFizykiKCW(f);
    EXPECT_EQ(w.Bledy, QStringLiteral("- Supply air flow is zero or negative\r\n"));
    EXPECT_TRUE(w.Ostrzezenia.isEmpty());

    // A pre-cooler whose required outlet lies 0.04 K above the inlet is within the tolerance.
    WynikiKCW.Vs = 1000;
    Wlacz("CheckBox13");
    WynikiKCW.OA.T = 22;
    // Inlet and outlet get the same humidity ratio, so that the temperature alone decides. The
    // results are set by hand, and the required outlet is taken from Edit50.
    WynikiKCW.OA.X = 0.008;
    WynikiKCW.CC1.X = 0.008;
    f.M.SetText("Edit50", "22,04");
    EXPECT_TRUE(StraznikFizykiKCW(f).Bledy.isEmpty());
    f.M.SetText("Edit50", "22,06");
    // An excess of 0.06 K is an error where 0.04 K was not. The message rounds to one decimal,
    // hence 22,1.
    EXPECT_EQ(StraznikFizykiKCW(f).Bledy, QStringLiteral("- Pre-cooler HEATS the air: t 22 C -> 22,1 C\r\n"));
    f.M.SetText("Edit50", "abc");  // a temperature that is no number is an error
    EXPECT_FALSE(StraznikFizykiKCW(f).Bledy.isEmpty());
}

// No calculation is run here: the results are filled in by hand so that each limit can be
// approached separately. Humidity ratios are in kg/kg, while the messages give g/kg.
TEST_F(WykresKCW, DesiccantGuardWarnsAndErrs)
{
    Wlacz("CheckBox24");
    WynikiKCW.Vs = 1000;
    WynikiKCW.OA = {20, 0.010};
    WynikiKCW.DHxr = 0.006;
    WynikiKCW.DH.T = 40;
    WynikiKCW.DHmix = {35, 0.007};
    WynikiKCW.DHtReg = 120;
    // Edit88 takes a fraction or a percentage. The 0,2 here raises no warning, so it is read as
    // 0.2, while the 35 in the table below is reported as 0,35.
    Wpisz({{"Edit97", "90"}, {"Edit88", "0,2"}, {"Edit96", "40"}});
    TWynikStraznikaKCW w = StraznikFizykiKCW(f);
    EXPECT_TRUE(w.Bledy.isEmpty());
    // 40 % lies inside the share's limits 10..50: only the efficiency warns.
    EXPECT_EQ(w.Ostrzezenia,
              QStringLiteral("- Regeneration efficiency 90 % is very high - up to 85 % in practice (with heat recovery)\r\n"));
    EXPECT_TRUE(KomunikatOstrzezenStraznika(w).startsWith(QStringLiteral("PHYSICS GUARD - data outside the typical range:")));

    struct Przypadek {
        const char* pole;
        const char* wartosc;
        const char* linia;
        // Tells in which list the line is expected: true for the errors, which block the drawing,
        // false for the warnings.
        bool blad;
    };
    const Przypadek przypadki[] = {
        {"Edit97", "101", "- Regeneration efficiency above 100 % is impossible", true},
        {"Edit97", "0", "- Regeneration efficiency must be greater than zero", true},
        {"Edit88", "35", "- Heat of adsorption coefficient 0,35 is outside the typical range 0.10-0.25", false},
        {"Edit96", "0", "- The regeneration air share must be greater than zero", true},
        {"Edit96", "100", "- The regeneration air share cannot reach 100 %", true},
        {"Edit96", "8", "- Regeneration air share 8 % is outside the typical range 25-33 %", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.linia);
        // The good values are typed again in each round, so one bad field cannot add its line to
        // the next case. The whole list is compared, so a second line in it would fail the test.
        Wpisz({{"Edit97", "80"}, {"Edit88", "0,2"}, {"Edit96", "30"}});
        f.M.SetText(p.pole, QString::fromLatin1(p.wartosc));
        w = StraznikFizykiKCW(f);
        EXPECT_EQ(p.blad ? w.Bledy : w.Ostrzezenia, QString::fromLatin1(p.linia) + QStringLiteral("\r\n"));
    }
    Wpisz({{"Edit97", "80"}, {"Edit88", "0,2"}, {"Edit96", "30"}});
    // The regeneration temperature has two limits: 190 °C is an error, 150 °C a warning, and the
    // 120 °C used before passes without a line.
    WynikiKCW.DHtReg = 190;
    EXPECT_TRUE(StraznikFizykiKCW(f).Bledy.startsWith(QStringLiteral("- Calculated regeneration temperature 190 C exceeds")));
    WynikiKCW.DHtReg = 150;
    EXPECT_TRUE(StraznikFizykiKCW(f).Ostrzezenia.contains(QStringLiteral("150 C is high - typically 90-140 C")));
    // Back to an accepted temperature, because the next check looks at the start of the error
    // list.
    WynikiKCW.DHtReg = 120;
    // The wheel's outlet is now 0.6 g/kg wetter than the 10 g/kg reaching it.
    WynikiKCW.DHxr = 0.0106;
    EXPECT_TRUE(StraznikFizykiKCW(f).Bledy.startsWith(
        QStringLiteral("- Desiccant wheel HUMIDIFIES the air: X 10 g/kg -> 10,6 g/kg")));
}

// The results are calculated before the boxes are chosen, since the choice also loads the design
// values. Points are drawn first, then the processes, whose names are pairs of point names.
TEST_F(WykresKCW, PlotOfOutdoorHeaterAndExtract)
{
    Wpisz({{"Edit2", "0"}, {"Edit4", "80"}, {"Edit17", "25"}});
    Wlacz("CheckBox3");
    f.Button1Click();
    TylkoPunkty({"CheckBox5", "CheckBox9", "CheckBox10"});
    f.M.SetText("ComboBox1", kWywiewDolem);
    RysujPunktyKCW(f);
    RysujPrzemianyKCW(f);
    // With the extract at the bottom, the extract and the room share one point, named EA=R.
    EXPECT_EQ(Punkty(), QStringList({"OA", "HC2", "EA=R"}));
    EXPECT_EQ(Przemiany(), QStringList({"OA-HC2", "HC2-EA=R"}));
    EXPECT_EQ(Wykres.Punkty[3].Opis.str(), QStringLiteral("EXHOUST"));
    EXPECT_EQ(Wykres.Punkty[2].KodPrzemiany.str(), QStringLiteral("GRZANIE"));
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), QStringLiteral("_D"));
    // The airflow of a process depends on its place in the chain: the one starting at the outdoor
    // point carries Vcz, the one into the room the whole supply Vs.
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[1].V, WynikiKCW.Vcz);
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[2].V, WynikiKCW.Vs);

    // The extract at the top: the room point halfway between the last supply point and EA, no process to it.
    WyczyscTabeleWykresu();
    f.M.SetText("ComboBox1", kWywiewGora);
    // Chooses another position for the descriptions, which moves the outdoor label from _D to _G.
    UstawieniaWykresu.RadioButton1 = false;
    UstawieniaWykresu.RadioButton3 = true;
    RysujPunktyKCW(f);
    RysujPrzemianyKCW(f);
    EXPECT_EQ(Punkty(), QStringList({"OA", "HC2", "EA", "R"}));
    EXPECT_EQ(Przemiany(), QStringList({"OA-HC2", "HC2-EA"}));
    EXPECT_NEAR(Wykres.Punkty[4].T, (WynikiKCW.HC2.T + WynikiKCW.EA.T) / 2, 1e-12);
    EXPECT_NEAR(Wykres.Punkty[4].X, (WynikiKCW.HC2.X + WynikiKCW.EA.X) / 2, 1e-12);
    EXPECT_EQ(Wykres.Punkty[4].Opis.str(), QStringLiteral("ROOM"));
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), QStringLiteral("_G"));

    // Plotting onto a kept chart that holds the names already.
    RysujPunktyKCW(f);
    EXPECT_TRUE(Punkty().contains(QStringLiteral("OA_2")));
    EXPECT_TRUE(Punkty().contains(QStringLiteral("HC2_2")));
}

TEST_F(WykresKCW, RecoveryOfZeroIsNotDrawnAndTheSlopeLine)
{
    Wlacz("CheckBox1");
    Wlacz("CheckBox3");
    f.Button1Click();
    TylkoPunkty({"CheckBox5", "CheckBox7", "CheckBox9", "CheckBox16"});
    // The recovery and its point are both switched on, yet an efficiency of 0 would put the point
    // on top of the outdoor one, so it is left out. These lines follow TylkoPunkty because it
    // loads the design values.
    f.M.SetChecked("CheckBox1", true);
    f.M.SetText("Edit34", "0");
    // Values with more digits than the chart shows, to check the rounding: 0.876 becomes 0,88 and
    // 12345.6 becomes 12346.
    WynikiKCW.PomSHR = 0.876;
    WynikiKCW.PomEps = 12345.6;
    WynikiKCW.ZyskiQ = 2.5;
    WynikiKCW.ZyskiW = 1.8;
    RysujPunktyKCW(f);
    RysujPrzemianyKCW(f);
    EXPECT_EQ(Punkty(), QStringList({"OA", "HC2"}));
    ASSERT_EQ(IleWspolczynnikow, 1);
    const TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[1];
    EXPECT_EQ(l.Nazwa.str(), QStringLiteral("SHR=0,88 DFP"));
    EXPECT_EQ(l.Wartosc, 12346);
    EXPECT_EQ(l.PunktPrzeciecia.str(), QStringLiteral("OA"));  // the point before the last one
    EXPECT_EQ(l.ZyskiCiepla.str(), QStringLiteral("2,5"));
    // Moisture gains go onto the chart in kg/s: 1.8 kg/h / 3600 = 0.0005.
    EXPECT_EQ(l.ZyskiWilgoci.str(), QStringLiteral("0,0005"));
}

// A range that does not hold a point is widened to the next multiple of 5: 41 °C moves the top
// from 40 to 45, −33 °C the bottom from −30 to −35, and 43.2 g/kg the humidity limit from 35 to
// 45.
TEST_F(WykresKCW, AxisRangesTakeEveryPoint)
{
    IlePunktow = 2;
    Wykres.Punkty[1].T = 41;
    Wykres.Punkty[1].X = 0.010;
    Wykres.Punkty[2].T = -33;
    Wykres.Punkty[2].X = 0.0432;
    UstawieniaWykresu.UpDown1.Position = -30;
    UstawieniaWykresu.UpDown2.Position = 40;
    UstawieniaWykresu.UpDown3.Position = 35;
    DopasujZakresyOsiKCW();
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 45);
    EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, -35);
    EXPECT_EQ(UstawieniaWykresu.UpDown3.Position, 45);
}

TEST_F(WykresKCW, DesignPointsOfAYear)
{
    climate::WyczyscGodzinyEPW();
    WyznaczPunktyProjektoweKCW();
    // With no hours loaded the starting values of the search remain: 100 for the minimum, 0 for
    // the maxima.
    EXPECT_EQ(WynikiKCW.ZimaT, 100);
    EXPECT_EQ(WynikiKCW.ZimaRH, 100);
    EXPECT_EQ(WynikiKCW.LatoT, 0);
    EXPECT_EQ(WynikiKCW.LatoRH, 0);
    EXPECT_EQ(WynikiKCW.LatoH, 0);

    const auto godzina = [](double t, double rh, double x) {
        climate::TGodzinaEPW g;
        g.T = t;
        g.RH = rh;
        g.X = x;
        return g;
    };
    climate::IleGodzinEPW = 4;
    climate::GodzinyEPW[1] = godzina(-10, 70, 0.001);
    climate::GodzinyEPW[2] = godzina(30, 40, 0.011);
    climate::GodzinyEPW[3] = godzina(-10, 90, 0.0012);  // as cold as the first: the first wins
    climate::GodzinyEPW[4] = godzina(28, 60, 0.014);    // the largest enthalpy
    WyznaczPunktyProjektoweKCW();
    EXPECT_EQ(WynikiKCW.ZimaT, -10);
    EXPECT_EQ(WynikiKCW.ZimaRH, 70);
    EXPECT_EQ(WynikiKCW.LatoT, 28);
    EXPECT_EQ(WynikiKCW.LatoRH, 60);
    // Summer is chosen by enthalpy, not temperature: 28 °C with 14 g/kg holds about 64 kJ/kg, more
    // than the 58 of the hotter but drier 30 °C hour.
    EXPECT_DOUBLE_EQ(WynikiKCW.LatoH, entalpia(0.014, 28));
}

}  // namespace
}  // namespace ahu::test

namespace ahu::test {
namespace {

// The window's own design values, with every section on as a new window has
// them: the winter chain passes the guard and neither cooler cools the air
// that the heater then has to warm again.
TEST_F(WykresKCW, DesignDefaultsPassTheGuardWithoutCoolingInWinter)
{
    UstawWartosciProjektoweKCW(f);
    // The sections are switched on after the design values are loaded, so that none is left off by
    // them.
    for (const char* w : kWlaczniki) f.M.SetChecked(w, true);
    f.Button1Click();
    const TWynikiKCW& w = WynikiKCW;
    EXPECT_TRUE(StraznikFizykiKCW(f).Bledy.isEmpty()) << StraznikFizykiKCW(f).Bledy.toStdString();
    // Each cooler is compared with the air that reaches it, the pre-heater's outlet for the first
    // and the mixture after the wheel for the second. The 0.05 K allows for rounding.
    EXPECT_GE(w.CC1.T, w.HC1.T - 0.05);
    EXPECT_GE(w.CC2.T, w.DHmix.T - 0.05);
    EXPECT_GT(w.HC2.T, w.OA.T);
}

}  // namespace
}  // namespace ahu::test
