// The process outlet calculator behind "calc_process" and the physics test of
// the drawn processes.
#include "assistant_commands/process_outlet.h"
#include "assistant_commands/protocol.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

namespace {

using namespace assistant;

// Texts compared as std::string, so a failure shows them.
std::string S(const QString& s) { return s.toStdString(); }

// Checks two calculations that work on chart points: the outlet state computed for a calc_process
// request, and the test of drawn processes against the physics of their kind. Outlet requests go
// through oblicz, which adds the command prefix, and come back as one line of text that is
// compared whole, rounding included. The requests refer to the inlet and the second air stream by
// point name, so SetUp places OA, P1 and EX first. The physics checks use a fixture of their own,
// which draws coded processes straight into the tables.
class ProcessOutlet : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        punkt("OA", 30, 0.012);
        punkt("P1", 20, wilgoc_x(0.5, cisnienie_nasycenia(20), CisnienieBarometryczne));
        punkt("EX", 22, 0.008);
    }
    void TearDown() override
    {
        // A test here switches to imperial units, and that global setting would otherwise reach
        // the next test.
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
    static QString oblicz(const QString& reszta)
    {
        return ObliczPrzemianeProtokolu(QStringLiteral("cmd=calc_process ") + reszta);
    }
};

TEST_F(ProcessOutlet, OutletTexts)
{
    // Heating to the inlet's own temperature returns the inlet itself. The text is pinned once
    // here and then serves as the expected "nothing changes" answer.
    const QString wlotOA = oblicz(QStringLiteral("type=heat p1=OA to_t=30"));
    ASSERT_EQ(S(wlotOA), "wylot: t=30,0C, rh=45,3%, x=12,00g/kg, h=60,82kJ/kg");
    const QString wlotP1 = oblicz(QStringLiteral("type=heat p1=P1 to_t=20"));
    // The cool_adp outlet lies on the straight line from the inlet to saturated air at tsc. For
    // to_t=19 the share left is (19 − 8) / (30 − 8) = 0.5, so x is halfway between 12 g/kg and the
    // surface value. Recovery efficiencies count as 0 when absent, negative or not a number, and
    // are capped at 100, where the outlet equals EX. Steam humidifying towards 30 % leaves air
    // that already has 50 % unchanged.
    struct Case {
        const char* reszta;
        QString odpowiedz;
    } cases[] = {
        {"type=cool_dry p1=OA to_t=10", QStringLiteral("wylot: t=10,0C, rh=100,0%, x=7,62g/kg, h=29,24kJ/kg")},
        // The coil outlet never comes below the surface temperature + 0.05 K.
        {"type=cool_adp p1=OA tsc=8 to_t=5", QStringLiteral("wylot: t=8,1C, rh=99,8%, x=6,66g/kg, h=24,84kJ/kg")},
        {"type=cool_adp p1=OA tsc=8 to_t=19", QStringLiteral("wylot: t=19,0C, rh=68,3%, x=9,32g/kg, h=42,74kJ/kg")},
        // A surface at the inlet temperature: the saturation x at tsc, limited by x1.
        {"type=cool_adp p1=P1 tsc=20.0005", QStringLiteral("wylot: t=20,1C, rh=49,8%, x=7,24g/kg, h=38,53kJ/kg")},
        {"type=mix p1=OA p2=P1 v1=0 v2=0", QStringLiteral("calc_process mix: zerowe strumienie")},
        {"type=mix p1=OA p2=ZZ", QStringLiteral("calc_process mix: nie znam punktu p2=ZZ")},
        {"type=recovery p1=OA", QStringLiteral("calc_process recovery: podaj p2= (punkt wywiewu)")},
        {"type=recovery p1=OA p2=EX", wlotOA},
        {"type=recovery p1=OA p2=EX eta_t=-20 eta_x=abc", wlotOA},
        {"type=recovery p1=OA p2=EX eta_t=150 eta_x=100", oblicz(QStringLiteral("type=heat p1=EX to_t=22"))},
        {"type=gwc p1=OA tgrunt=8", wlotOA},
        {"type=gwc p1=OA", QStringLiteral("calc_process gwc: brak tgrunt=")},
        {"type=humid_steam p1=P1 to_rh=30", wlotP1},
        {"type=humid_steam p1=P1 to_rh=60", QStringLiteral("wylot: t=20,0C, rh=60,0%, x=8,71g/kg, h=42,21kJ/kg")},
        {"type=humid_steam p1=P1", QStringLiteral("calc_process humid_steam: brak to_rh=")},
        {"type=humid_adiab p1=P1", QStringLiteral("calc_process humid_adiab: brak to_rh=")},
        {"type=heat p1=OA", QStringLiteral("calc_process heat: brak to_t=")},
        {"type=cool_dry p1=OA", QStringLiteral("calc_process cool_dry: brak to_t=")},
        {"type=cool_adp p1=OA to_t=12", QStringLiteral("calc_process cool_adp: brak tsc= (temp. scianki/ADP)")},
        {"type=boil p1=OA", QStringLiteral("calc_process: type= heat|cool_dry|cool_adp|mix|recovery|gwc|humid_steam|humid_adiab")},
        // p1 is looked up before the type is checked.
        {"type=boil p1=XX", QStringLiteral("calc_process: nie znam punktu p1=XX")},
        {"type=heat to_t=20", QStringLiteral("calc_process: nie znam punktu p1=")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reszta);
        EXPECT_EQ(S(oblicz(QString::fromUtf8(c.reszta))), S(c.odpowiedz));
    }
}

TEST_F(ProcessOutlet, CapacitiesAndWalks)
{
    // Heating to a lower temperature is plain sensible cooling: negative Q, no moisture.
    EXPECT_EQ(S(oblicz(QStringLiteral("type=heat p1=OA to_t=20 v=1000"))),
              "wylot: t=20,0C, rh=82,2%, x=12,00g/kg, h=50,55kJ/kg; Q=-3,30kW; mw=0,000kg/h");
    // Mixing equal volumes without an airflow reports for 2 m³/h.
    const QString bezV = oblicz(QStringLiteral("type=mix p1=OA p2=EX"));
    EXPECT_TRUE(bezV.contains(QStringLiteral("; Q="))) << bezV.toStdString();
    EXPECT_EQ(bezV, oblicz(QStringLiteral("type=mix p1=OA p2=EX v=2 v1=1 v2=1")));
    const QString rowne = oblicz(QStringLiteral("type=mix p1=OA p2=EX v1=500 v2=500"));
    // Only the text before the first semicolon is compared: equal shares give the same state, but
    // the capacity after it grows with the airflow.
    EXPECT_EQ(bezV.left(bezV.indexOf(u';')), rowne.left(rowne.indexOf(u';')));
    // An adiabatic target above 100 % ends at adiabatic saturation near the wet bulb, not far below zero.
    EXPECT_EQ(S(oblicz(QStringLiteral("type=humid_adiab p1=P1 to_rh=150"))),
              "wylot: t=13,7C, rh=100,0%, x=9,77g/kg, h=38,48kJ/kg");
    EXPECT_EQ(S(oblicz(QStringLiteral("type=humid_adiab p1=P1 to_rh=80"))),
              "wylot: t=15,8C, rh=80,0%, x=8,93g/kg, h=38,48kJ/kg");
    // IP units: the numbers stay SI on input, the reply is in IP.
    core::InterfaceState::instance().setUnitSystem(1);
    // to_t=20 is still read as °C and shown as 68,0F. That is also the inlet temperature, so the
    // capacity is zero despite the airflow, and it is given in kW even here.
    EXPECT_EQ(S(oblicz(QStringLiteral("type=heat p1=P1 to_t=20 v=100"))),
              "wylot: t=68,0F, rh=50,0%, x=50,70gr/lb, h=24,22BTU/lb; Q=0,00kW; mw=0,000kg/h");
}

class PhysicsTest : public ChartTest {
protected:
    // Process from (t1, x1) to (t2, x2) with the end point's process code.
    void proces(double t1, double x1, double t2, double x2, const char* kod)
    {
        // Both names are built before either point is added, so the first call gives A1 and B2 and
        // the next A3 and B4. They match the table numbers and do not repeat within a test.
        const QString a = QStringLiteral("A%1").arg(IlePunktow + 1), b = QStringLiteral("B%1").arg(IlePunktow + 2);
        punkt(a, t1, x1);
        const int k = punkt(b, t2, x2);
        // The kind of a process is stored at its end point, not in the process record.
        Wykres.Punkty[k].KodPrzemiany = QString::fromLatin1(kod);
        przemiana(a, b);
    }
};

TEST_F(PhysicsTest, EachKindOfProcessKeepsItsInvariant)
{
    // Heating tolerates a small drift in x: 0.004 g/kg passes, 0.010 does not. Steam must bring
    // its own enthalpy: 40.402 + 0.002 · 2676 = 45.754 kJ/kg is expected, while a purely
    // isothermal step reaches 45.478. Adding water must keep h, a sorption dryer must not raise x,
    // and a fan may neither cool nor change x.
    struct Case {
        double t1, x1, t2, x2;
        const char* kod;
        const char* komunikat;  // empty: passes
    } cases[] = {
        {20, 0.008, 30, 0.00801, "GRZANIE",
         "nagrzewnica ZMIENIA zawartosc wilgoci (8,000 -> 8,010 g/kg) - ogrzewanie musi biec po linii pionowej X=const"},
        {20, 0.008, 30, 0.008004, "GRZANIE", ""},
        {20, 0.008, 20, 0.010, "NAWILZ_PARA",
         "nawilzacz parowy nie niesie entalpii pary: h2=45,478 kJ/kg, a powinno byc 45,754 (para nasycona 100 C "
         "dodaje 2676 kJ na kg wody)"},
        {20, 0.008, 10, 0.010, "NAWILZ_WODA",
         "nawilzacz wodny (adiabatyczny) ZMIENIA entalpie: 40,402 -> 35,244 kJ/kg - nawilzanie adiabatyczne biegnie po h=const"},
        {20, 0.008, 25, 0.009, "OSUSZ_SORP", "osuszacz PODNOSI zawartosc wilgoci (8,000 -> 9,000 g/kg)"},
        {20, 0.008, 15, 0.007, "OSUSZ_KOND", ""},
        {20, 0.008, 19, 0.008, "WENTYLATOR",
         "wentylator CHLODZI powietrze (20,00 -> 19,00 C) - praca wentylatora moze tylko podnosic temperature"},
        {20, 0.008, 21, 0.0081, "WENTYLATOR", "wentylator ZMIENIA zawartosc wilgoci - moze tylko podgrzac"},
        {20, 0.012, 5, 0.012, "CHLODZENIE", "stan ZA krzywa nasycenia: RH=220,0 % przy 5,0 C - taki punkt nie istnieje"},
        // Without a code nothing is measured.
        {20, 0.012, 5, 0.012, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " " + c.komunikat);
        WyczyscTabeleWykresu();
        proces(c.t1, c.x1, c.t2, c.x2, c.kod);
        // Starts non-empty, so a passing case also proves that the check clears the message.
        QString m = QStringLiteral("x");
        EXPECT_EQ(SprawdzFizykePrzemian(m), *c.komunikat == 0);
        EXPECT_EQ(S(m), c.komunikat);
    }
}

TEST_F(PhysicsTest, SkipsMissingEndsAndStopsAtTheFirstFailure)
{
    proces(20, 0.008, 30, 0.009, "GRZANIE");
    // The first process would fail as well, since its x rises by 1 g/kg. It is skipped because its
    // end can no longer be found.
    Wykres.Przemiany[1].Punkt2 = QStringLiteral("b2");  // names match exactly: the end is missing
    proces(20, 0.008, 19, 0.008, "WENTYLATOR");
    proces(20, 0.008, 25, 0.009, "OSUSZ_SORP");
    QString m;
    EXPECT_FALSE(SprawdzFizykePrzemian(m));
    // The third process breaks its rule too, but the message describes the fan, the first failure
    // in table order.
    EXPECT_TRUE(m.startsWith(QStringLiteral("wentylator CHLODZI"))) << m.toStdString();
}

}  // namespace
