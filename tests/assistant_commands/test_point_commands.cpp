// The interpreter's point insertion commands: from two properties, on a process
// segment, on a slope line; replies, units and what the chart keeps.
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant/session/session.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"

#include <cmath>

namespace {

using namespace assistant;

// Feeds command lines to the assistant's interpreter and checks the reply, the return value and
// what the chart tables hold afterwards. wykonaj clears the session, runs one line and hands back
// its single reply, so a test can send several lines in a row while the chart keeps growing. New
// points land in Wykres.Punkty, which is indexed from 1 up to IlePunktow, and rh recomputes a
// stored point's humidity from its T and X. SetUp selects English replies and SI units; a test
// that needs other settings switches them itself.
class PointCommands : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        LiniaOdUzytkownika = true;
        // Counts redraws, so a test can show that an accepted line redraws once and a refused one
        // not at all. The lambda captures this, so the hook is usable only while the test object
        // lives.
        ChartHooks.przerysuj = [this] { ++przerysowania; };
    }
    void TearDown() override
    {
        // Session, sender flag, units and language are globals that outlive the test object, so
        // they are put back here, before the base class tears down.
        WyczyscSesje();
        LiniaOdUzytkownika = false;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        ChartTest::TearDown();
    }
    // Runs the line and returns the one reply (empty when none).
    QString wykonaj(const char* linia, bool moznaLLM = false, bool* wynik = nullptr)
    {
        WyczyscSesje();
        const bool w = AsystentWykonajLokalnie(QString::fromUtf8(linia), moznaLLM);
        if (wynik) *wynik = w;
        EXPECT_LE(OdpowiedziAsystenta().size(), 1) << linia;
        // value(0) yields a default-constructed string when the list is empty, so "no reply" needs
        // no separate path.
        return OdpowiedziAsystenta().value(0);
    }
    // wilgotnosc returns a fraction, hence the factor 100. The pressure is fixed at 101325 Pa, the
    // same value the expected x is computed with.
    static double rh(int n) { return 100 * wilgotnosc(Wykres.Punkty[n].X, cisnienie_nasycenia(Wykres.Punkty[n].T), 101325); }
    int przerysowania = 0;
};

TEST_F(PointCommands, PointFromTwoProperties)
{
    core::InterfaceState::instance().setLanguageNumber(1);
    EXPECT_EQ(wykonaj("t=20 rh=50"), QStringLiteral("Wstawiono punkt \"P1\": t=20,0°C, rh=50,0%, x=7,24 g/kg, h=38,48 kJ/kg"));
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(przerysowania, 1);
    core::InterfaceState::instance().setLanguageNumber(2);

    // Solves h = 1.005 t + x (2501 + 1.84 t) for x at 20 °C and 40 kJ/kg: 19.9 / 2537.8 = 0.00784
    // kg/kg. Case D below solves the same equation for t, which gives about 19.6 °C.
    const double xTh = (40 - 1.005 * 20) / (2501 + 1.84 * 20);
    struct Case {
        const char* linia;
        double t, x;  // °C, kg/kg; NaN: checked by relative humidity below
    } cases[] = {
        {"wstaw punkt t=20 rh=50 x=8 nazwa=A", 20, wilgoc_x(0.5, cisnienie_nasycenia(20), 101325)},
        {"wstaw punkt x=8 t=20 h=40 nazwa=B", 20, 0.008},
        {"dodaj punkt t=20 h=40 nazwa=C", 20, xTh},
        {"add point x=8 h=40 nazwa=D", (40 - 2501 * 0.008) / (1.005 + 1.84 * 0.008), 0.008},
        {"x=8 rh=50 nazwa=E", NAN, 0.008},
        {"h=40 rh=50 nazwa=F", NAN, NAN},
    };
    // The first two cases give three properties to fix the precedence: t with rh wins over x=8, so
    // A gets the x of 50 % humidity, and t with x wins over h=40, so B keeps 0.008.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        const int przed = IlePunktow;
        EXPECT_TRUE(wykonaj(c.linia).startsWith(QStringLiteral("Inserted point ")));
        // Must be fatal, because the lines below read the newest slot and would otherwise judge
        // the point of the previous case.
        ASSERT_EQ(IlePunktow, przed + 1);
        const TPunktWykresu& p = Wykres.Punkty[IlePunktow];
        if (!std::isnan(c.t)) { EXPECT_NEAR(p.T, c.t, 1e-9); }
        if (!std::isnan(c.x)) { EXPECT_NEAR(p.X, c.x, 1e-12); }
        if (std::isnan(c.t)) {
            // The scan's first temperature (0.05 K steps from −60 °C) at or below the wanted humidity.
            EXPECT_LE(rh(IlePunktow), 50);
            // One step earlier, x is unchanged if the line gave it. With h given, x has to be
            // recomputed at the lower temperature, since it varies along a line of constant
            // enthalpy.
            const double xWczesniej = std::isnan(c.x) ? (40 - 1.005 * (p.T - 0.05)) / (2501 + 1.84 * (p.T - 0.05)) : p.X;
            // Humidity falls as the scan warms up, so a value still above 50 one step earlier
            // proves that the scan stopped at its first match.
            EXPECT_GT(100 * wilgotnosc(xWczesniej, cisnienie_nasycenia(p.T - 0.05), 101325), 50);
        }
        if (std::isnan(c.x)) { EXPECT_NEAR(p.H, 40, 1e-6); }
    }
    // Slot 2 is the first case, since slot 1 holds the P1 inserted before the loop. The line says
    // nazwa=A, yet the stored name is lower case.
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), QStringLiteral("a"));  // the request's name, as the line gives it
}

TEST_F(PointCommands, ImperialUnitsAreConverted)
{
    // 68 °F is 20 °C, and 56 gr/lb divided by 7000 gr/lb is 0.008 kg/kg. The enthalpy of 20 BTU/lb
    // is compared through H2I, so that check covers the use of the converter, not its factor.
    core::InterfaceState::instance().setUnitSystem(1);
    EXPECT_FALSE(wykonaj("wstaw punkt t=68 x=56 nazwa=A").isEmpty());
    EXPECT_NEAR(Wykres.Punkty[1].T, 20, 1e-9);
    EXPECT_NEAR(Wykres.Punkty[1].X, 0.008, 1e-12);
    EXPECT_FALSE(wykonaj("wstaw punkt t=68 h=20 nazwa=B").isEmpty());
    EXPECT_NEAR(Wykres.Punkty[2].H, H2I(20), 1e-6);
}

TEST_F(PointCommands, RefusalsChangeNothing)
{
    // With moznaLLM set, an incomplete line returns false without a reply instead of giving the
    // hint, but an impossible humidity is still answered. For h=-100 the scan finds nothing
    // because it starts at −60 °C, where dry air already has about −60 kJ/kg.
    struct Case {
        const char* linia;
        bool moznaLLM;
        bool wynik;
        const char* odpowiedz;  // nullptr: no reply
    } cases[] = {
        {"wstaw punkt t=20", false, true, "I need TWO independent parameters of: t, rh, x, h."},
        {"wstaw punkt t=20", true, false, nullptr},
        {"wstaw punkt rh=0 t=20", false, true, "Relative humidity must be within 0-100%."},
        {"wstaw punkt rh=101 t=20", true, true, "Relative humidity must be within 0-100%."},
        {"wstaw punkt x=500 rh=1", false, true, "No air state with these parameters (t up to 240 C)."},
        {"wstaw punkt h=-100 rh=50", false, true, "No air state with these parameters (t up to 240 C)."},
        {"wstaw punkt t=20 x=30", false, true,
         "This state lies ABOVE the saturation curve (rh>100%) - physically impossible."},
        {"wykres jest ladny", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        bool wynik = false;
        const QString odp = wykonaj(c.linia, c.moznaLLM, &wynik);
        EXPECT_EQ(wynik, c.wynik);
        EXPECT_EQ(odp, c.odpowiedz ? QString::fromUtf8(c.odpowiedz) : QString());
        EXPECT_EQ(IlePunktow, 0);
        EXPECT_FALSE(WykresZmieniony);
        EXPECT_EQ(przerysowania, 0);
    }
}

TEST_F(PointCommands, PointOnAProcessSegment)
{
    punkt("P1", 20, 0.010);
    punkt("P2", 30, 0.010);
    punkt("P3", 20, 0.006);
    punkt("P4", 25, 0.012);
    przemiana("P1", "P2");

    // At 50 °C the point lies 20 K past P2, yet it is inserted with a note: x stays 10 g/kg and h
    // = 50.25 + 0.010 · 2593 = 76.18 kJ/kg.
    EXPECT_EQ(wykonaj("wstaw punkt na przemianie P1 P2 t=50").toStdString(),
              std::string("Inserted point \"P5\": t=50,0°C, rh=13,0%, x=10,00 g/kg, h=76,18 kJ/kg "
                             "(note: outside the process segment - line extension)"));
    // Temperature cannot place a point where both ends have 20 °C, and x cannot where both have 10
    // g/kg. Both lines are refused, so P5 remains the last point.
    EXPECT_EQ(wykonaj("wstaw punkt na przemianie P1 P3 t=24"),
              QStringLiteral("That process is isothermal - give x instead of temperature."));
    EXPECT_EQ(wykonaj("wstaw punkt na przemianie P1 P2 x=9"),
              QStringLiteral("That process has constant x - give temperature instead of x."));
    EXPECT_EQ(IlePunktow, 5);

    // P1 and P3 are not joined by a process in the table; the two point names are enough to define
    // the segment.
    EXPECT_TRUE(wykonaj("wstaw punkt na przemianie P1 P3 x=9").startsWith(QStringLiteral("Inserted point \"P6\"")));
    EXPECT_NEAR(Wykres.Punkty[6].T, 20, 1e-9);
    EXPECT_NEAR(Wykres.Punkty[6].X, 0.009, 1e-12);

    // The ends are given in reverse, and the anchor still stores the process under its table name
    // P1-P2.
    const QString zaczepiony = wykonaj("wstaw punkt na przemianie P2 P1 t=25 zaczep");
    EXPECT_TRUE(zaczepiony.endsWith(QStringLiteral("kJ/kg (anchored to the process)"))) << zaczepiony.toStdString();
    EXPECT_TRUE(Wykres.Punkty[7].NaPrzemianie);
    EXPECT_EQ(Wykres.Punkty[7].Przemiana.str(), QStringLiteral("P1-P2"));

    // An existing point named by nazwa= is moved, not copied; the best rh on the segment wins.
    EXPECT_EQ(wykonaj("wstaw punkt na przemianie P1 P2 rh=50 nazwa=P4 zaczep"),
              QStringLiteral("Moved point \"P4\" onto process P1-P2."));
    EXPECT_EQ(IlePunktow, 7);
    EXPECT_NEAR(rh(4), 50, 0.2);
    EXPECT_NEAR(Wykres.Punkty[4].X, 0.010, 1e-12);
    EXPECT_TRUE(Wykres.Punkty[4].NaPrzemianie);
    EXPECT_TRUE(WykresZmieniony);
    // Three insertions and one move; the two refusals did not redraw.
    EXPECT_EQ(przerysowania, 4);

    // A moved point may not end above saturation.
    punkt("P8", 10, 0.0125);
    punkt("P9", 30, 0.0125);
    // At a constant 12.5 g/kg, 12 °C is far beyond saturation. P4 keeps the 50 % state from the
    // previous move, which the next check confirms.
    EXPECT_EQ(wykonaj("wstaw punkt na przemianie P8 P9 t=12 nazwa=P4"),
              QStringLiteral("That state would lie ABOVE the saturation curve (rh>100%)."));
    EXPECT_NEAR(rh(4), 50, 0.2);
}

TEST_F(PointCommands, PointOnASlopeLine)
{
    punkt("P1", 24, 0.009);
    // The slope is eps = (1.84 t + 2501) / (1 − SHR), so SHR = 1 would divide by zero. The third
    // case uses eps = 2501 + 1.84 · 10 = 2519.4, the slope of the 10 °C isotherm itself: a
    // parallel line from P1 at 24 °C never meets it.
    struct Case {
        const char* linia;
        const char* odpowiedz;
    } cases[] = {
        {"wstaw punkt t=40 shr=1 od P1",
         "SHR near 1 gives a vertical line (sensible only) - a point cannot be placed on it by temperature. Specify "
         "the point differently."},
        {"wstaw punkt t=40 shr=70 od P1",
         "SHR outside a sensible range (-5..5) - check you did not pass a percentage instead of a fraction."},
        {"wstaw punkt t=10 eps=2519.4 od P1", "That line does not reach the given temperature."},
    };
    for (const Case& c : cases) EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz)) << c.linia;
    EXPECT_EQ(IlePunktow, 1);

    EXPECT_TRUE(wykonaj("wstaw punkt nawiewu t=16 shr=0.8 od P1").startsWith(QStringLiteral("Inserted point \"P2\"")));
    const TPunktWykresu& a = Wykres.Punkty[1];
    const TPunktWykresu& n = Wykres.Punkty[2];
    // Gives 2545.16 / 0.2 = 12725.8 kJ/kg. Solved together with t = 16, it puts the supply point
    // near 8.2 g/kg.
    const double eps = (1.84 * 24 + 2501) / (1 - 0.8);
    EXPECT_NEAR(n.T, 16, 1e-9);
    EXPECT_NEAR(n.H - a.H, eps * (n.X - a.X), 1e-6);
    EXPECT_EQ(n.KodPrzemiany.str(), QStringLiteral("NAWIEW"));
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), QStringLiteral("P1"));
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), QStringLiteral("P2"));
    // The airflow a new process gets when the line has no v=.
    EXPECT_EQ(Wykres.Przemiany[1].V, 1000);

    // Without a supply word no code; a negative x becomes 0; v= sets the airflow.
    EXPECT_FALSE(wykonaj("wstaw punkt t=60 eps=-100 od P1 v=2500").isEmpty());
    EXPECT_EQ(Wykres.Punkty[3].X, 0);
    EXPECT_TRUE(Wykres.Punkty[3].KodPrzemiany.str().isEmpty());
    EXPECT_EQ(Wykres.Przemiany[2].V, 2500);
}

}  // namespace
