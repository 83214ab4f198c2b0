// The coil calculator's processes without windows: each kind and direction from
// the typed fields to the shown texts and the end state, the messages of the
// fields and of the process lines, and DRAW PROCESS on the chart tables.
#include "chart/chart_document.h"
#include "dialogs/coil_processes.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dialogs;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr double kP = 101300;

TStanStartu Start(double t, double rh, double ro = 0)
{
    TPunktWykresu p;
    p.T = t;
    p.X = wilgoc_x(rh, cisnienie_nasycenia(t), kP);
    PrzeliczWlasnosciPunktu(p, kP);
    if (ro > 0) p.Ro = ro;
    return StanStartuZPunktu(p);
}

TPolaKalkulatora Pola(const QString& dana, bool drugi = false, const QString& v = QStringLiteral("1000"))
{
    TPolaKalkulatora f;
    f.v = v;
    (drugi ? f.dane2 : f.dane1) = dana;
    f.drugi = drugi;
    f.shr = QStringLiteral("75");
    return f;
}

double Liczba(const QString& s) { return numtext::StrToFloatDef(s, NAN); }

class Coil : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        ChartHooks = ChartViewHooks{};
        WykresZmieniony = false;
        core::InterfaceState::instance().setLanguageNumber(2);
        for (int n = 1; n <= core::IleTekstowJezyka; ++n) core::TekstyJezyka[n].clear();
        for (int n : {1000, 1245, 1258, 1262, 1263, 1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273,
                      1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329})
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
    }
    void TearDown() override
    {
        for (QString& s : core::TekstyJezyka) s.clear();
    }
    TStanStartu s = Start(26, 0.5);
    TWynikKalkulatora Licz(int rodzaj, const TPolaKalkulatora& f, bool ip = false)
    {
        return ObliczKalkulator(rodzaj, f, ip, &s, kP);
    }
};

TEST_F(Coil, HeatingBothDirectionsAndIpAirflow)
{
    s = Start(20, 0.5, 1.2);
    auto w = Licz(KalkGrzanie, Pola("30"));
    ASSERT_TRUE(w.obliczono);
    EXPECT_EQ(w.wynik, "3,35");
    EXPECT_EQ(w.x2, s.x1);
    EXPECT_EQ(w.edit11, "30");

    w = Licz(KalkGrzanie, Pola("0", true));
    EXPECT_EQ(w.t2, s.t1);
    EXPECT_EQ(w.wynik, "20");
    // A cooler end gives a negative power without a message.
    EXPECT_EQ(Licz(KalkGrzanie, Pola("10")).wynik, "-3,35");

    // IP: airflow in cfm, temperature in °F, power in Btu/h.
    w = Licz(KalkGrzanie, Pola(numtext::FloatToStr(T2F(30)), false, "1000"), true);
    ASSERT_TRUE(w.obliczono);
    EXPECT_DOUBLE_EQ(w.V, CFM2V(1000));
    EXPECT_NEAR(Liczba(w.wynik), Q2BTU(CFM2V(1000) / 3600 * 1.2 * 1.005 * 10), 0.01);
    EXPECT_EQ(w.edit11, "86");
}

TEST_F(Coil, AdiabaticCooling)
{
    auto w = Licz(KalkChlodzenieAdiabatyczne, Pola("100", true));
    ASSERT_TRUE(w.obliczono);
    EXPECT_DOUBLE_EQ(w.t2, s.tm1);
    EXPECT_NEAR(entalpia(w.x2, w.t2), s.h1, 1e-9);
    EXPECT_DOUBLE_EQ(Licz(KalkChlodzenieAdiabatyczne, Pola("0", true)).t2, s.t1);
    // Beyond 100 % the end lies below the wet bulb, without a message.
    w = Licz(KalkChlodzenieAdiabatyczne, Pola("120", true));
    ASSERT_TRUE(w.obliczono);
    EXPECT_GT(w.rh2, 1);

    // First direction: η from the end temperature, 1 decimal of a percent.
    const double t2 = s.t1 - 0.5 * (s.t1 - s.tm1);
    EXPECT_EQ(Licz(KalkChlodzenieAdiabatyczne, Pola(numtext::FloatToStr(t2))).wynik, "50");
    // Below the wet bulb: line 1263 with the wet bulb in °C, in IP too.
    for (bool ip : {false, true}) {
        const double tEnd = s.tm1 - 1;
        w = Licz(KalkChlodzenieAdiabatyczne, Pola(numtext::FloatToStr(ip ? T2F(tEnd) : tEnd)), ip);
        EXPECT_FALSE(w.obliczono);
        EXPECT_EQ(w.komunikat, "L1263" + numtext::FloatToStr(s.tm1)) << ip;
    }
}

TEST_F(Coil, HumidificationFirstDirection)
{
    const double m = s.ro1 * 1000;
    struct Row { int rodzaj; double mw; double dx; int linia; } rows[] = {
        {KalkNawilzanieWoda, 2, 2 / m, 0},
        {KalkNawilzaniePara, 2, 2 / m, 0},
        {KalkOsuszanieSorpcyjne, 2, -2 / m, 0},
        {KalkNawilzanieWoda, 50, 0, 1264},
        {KalkNawilzaniePara, 50, 0, 1265},
    };
    for (const Row& r : rows) {
        const auto w = Licz(r.rodzaj, Pola(numtext::FloatToStr(r.mw)));
        EXPECT_EQ(w.linia, r.linia) << r.rodzaj;
        if (r.linia) continue;
        EXPECT_NEAR(w.x2, s.x1 + r.dx, 1e-15) << r.rodzaj;
        EXPECT_EQ(w.wynik, w.edit10);
    }
    // The steam line warms the air, the desiccant line too, the water line cools it.
    EXPECT_GT(Licz(KalkNawilzaniePara, Pola("2")).t2, s.t1);
    EXPECT_GT(Licz(KalkOsuszanieSorpcyjne, Pola("2")).t2, s.t1);
    EXPECT_LT(Licz(KalkNawilzanieWoda, Pola("2")).t2, s.t1);
    // IP: lb/h in.
    const auto w = Licz(KalkNawilzanieWoda, Pola("2", false, "1000"), true);
    EXPECT_NEAR(w.x2, s.x1 + 2 / 2.204623 / (s.ro1 * CFM2V(1000)), 1e-15);
}

TEST_F(Coil, HumidificationSecondDirection)
{
    const double m = s.ro1 * 1000;
    // To 100 %: the first step at or beyond saturation, without halving; RH stored as typed.
    auto w = Licz(KalkNawilzanieWoda, Pola("100", true));
    ASSERT_TRUE(w.obliczono);
    EXPECT_EQ(w.rh2, 1);
    EXPECT_EQ(w.edit10, "100");
    EXPECT_GE(wilgotnosc(w.x2, cisnienie_nasycenia(w.t2), kP), 1);

    // A target reached inside the scan is closed on by halving.
    w = Licz(KalkNawilzanieWoda, Pola("70", true));
    EXPECT_NEAR(wilgotnosc(w.x2, cisnienie_nasycenia(w.t2), kP), 0.7, 1e-9);
    EXPECT_NEAR(Liczba(w.wynik), m * (w.x2 - s.x1), 0.006);
    w = Licz(KalkOsuszanieSorpcyjne, Pola("30", true));
    EXPECT_NEAR(wilgotnosc(w.x2, cisnienie_nasycenia(w.t2), kP), 0.3, 1e-9);
    EXPECT_GT(Liczba(w.wynik), 0);

    // Below the start RH: one step, the halving ends at its far end.
    for (int rodzaj : {KalkNawilzanieWoda, KalkNawilzaniePara}) {
        const double krok = rodzaj == KalkNawilzanieWoda ? 0.00001 : 0.0001;
        w = Licz(rodzaj, Pola("40", true));
        EXPECT_NEAR(w.x2, s.x1 + krok, 1e-15) << rodzaj;
        EXPECT_EQ(w.edit10, "40");
    }
    // Steam to 500 % ends at saturation silently.
    w = Licz(KalkNawilzaniePara, Pola("500", true));
    ASSERT_TRUE(w.obliczono);
    EXPECT_GE(wilgotnosc(w.x2, cisnienie_nasycenia(w.t2), kP), 1);

    // Along the steam line above about 100 °C saturation never comes: the scan
    // stops at the chart's humidity limit.
    s = Start(95, 0.01);
    EXPECT_EQ(Licz(KalkNawilzaniePara, Pola("100", true)).linia, 1265);
}

TEST_F(Coil, CoolingOnShrLine)
{
    // SHR held to 0.009..0.991.
    auto f100 = Pola("22"), f991 = Pola("22"), f0 = Pola("22"), f09 = Pola("22");
    f100.shr = "100"; f991.shr = "99,1"; f0.shr = "0"; f09.shr = "0,9";
    EXPECT_EQ(Licz(KalkChlodzenieSHR, f100).wynik, Licz(KalkChlodzenieSHR, f991).wynik);
    EXPECT_EQ(Licz(KalkChlodzenieSHR, f0).wynik, Licz(KalkChlodzenieSHR, f09).wynik);

    // At or above t1 the first evaluation stops: the start state and Q 0.
    auto w = Licz(KalkChlodzenieSHR, Pola("30"));
    ASSERT_TRUE(w.obliczono);
    EXPECT_EQ(w.wynik, "0");
    EXPECT_DOUBLE_EQ(w.t2, s.t1);

    // 22 °C at SHR 75 %: the sensible share of the removed enthalpy is 75 %.
    w = Licz(KalkChlodzenieSHR, Pola("22"));
    ASSERT_TRUE(w.obliczono);
    const double q = Liczba(w.wynik);
    const double qs = s.ro1 * 1000 / 3600 * 1.005 * (s.t1 - w.t2);
    EXPECT_NEAR(qs / q, 0.75, 0.01);
    EXPECT_LE(w.t2, 22);
    EXPECT_GT(w.t2, 22 - 0.001);

    // Back: the power gives that temperature.
    w = Licz(KalkChlodzenieSHR, Pola(numtext::FloatToStr(q), true));
    EXPECT_NEAR(Liczba(w.wynik), 22, 0.02);

    // Saturation before the end temperature or the power.
    EXPECT_EQ(Licz(KalkChlodzenieSHR, Pola("10")).linia, 1270);
    EXPECT_EQ(Licz(KalkChlodzenieSHR, Pola("20", true)).linia, 1271);
}

TEST_F(Coil, CoolingOnCoilLineAndByBypassFactor)
{
    auto cewka = [](const QString& dana, const QString& tc, bool drugi = false) {
        auto f = Pola(dana, drugi);
        f.liniaSHR = false;
        f.tcLinii = tc;
        return f;
    };
    auto w = Licz(KalkChlodzenieSHR, cewka("26", "8"));
    EXPECT_EQ(w.wynik, "0");
    // A coil above the dew point cools dry.
    w = Licz(KalkChlodzenieSHR, cewka("20", "18"));
    EXPECT_EQ(w.x2, s.x1);
    // Wet cooling on the straight line towards the coil state; back by the power.
    w = Licz(KalkChlodzenieSHR, cewka("16", "8"));
    const double xc = wilgoc_x(1, cisnienie_nasycenia(8), kP);
    EXPECT_NEAR(w.x2, s.x1 + (16 - 26) * (xc - s.x1) / (8 - 26), 1e-15);
    const auto back = Licz(KalkChlodzenieSHR, cewka(w.wynik, "8", true));
    EXPECT_NEAR(Liczba(back.wynik), 16, 0.05);
    EXPECT_EQ(Licz(KalkChlodzenieSHR, cewka("5", "8")).linia, 1272);
    EXPECT_EQ(Licz(KalkChlodzenieSHR, cewka("1000", "8", true)).linia, 1273);

    auto bf = [](const QString& dana, bool drugi) {
        auto f = Pola(dana, drugi);
        f.tcBF = "10";
        return f;
    };
    w = Licz(KalkChlodzenieBF, bf("0", false));
    EXPECT_EQ(w.wynik, "10");
    EXPECT_DOUBLE_EQ(w.x2, wilgoc_x(1, cisnienie_nasycenia(10), kP));
    w = Licz(KalkChlodzenieBF, bf("100", true));
    EXPECT_DOUBLE_EQ(w.t2, s.t1);
    EXPECT_DOUBLE_EQ(w.x2, s.x1);
    EXPECT_EQ(w.wynik, "0");
}

TEST_F(Coil, CondensingDehumidification)
{
    auto f = Pola("1");
    f.shr = "120";
    EXPECT_EQ(Licz(KalkOsuszanieKondensacyjne, f).linia, 1245);
    f.shr = "60";
    auto w = Licz(KalkOsuszanieKondensacyjne, f);
    ASSERT_TRUE(w.obliczono);
    const double m = s.ro1 * 1000;
    EXPECT_NEAR(m * (s.x1 - w.x2), 1, m * 0.0000001);

    // Second direction back to the same RH gives the same water.
    auto g = Pola(w.edit10, true);
    g.shr = "60";
    EXPECT_NEAR(Liczba(Licz(KalkOsuszanieKondensacyjne, g).wynik), 1, 0.02);
    EXPECT_EQ(Licz(KalkOsuszanieKondensacyjne, Pola("20")).linia, 1266);

    auto cewka = [](const QString& dana, const QString& tc, bool drugi = false) {
        auto f = Pola(dana, drugi);
        f.liniaSHR = false;
        f.tcLinii = tc;
        return f;
    };
    w = Licz(KalkOsuszanieKondensacyjne, cewka("2", "8"));
    ASSERT_TRUE(w.obliczono);
    EXPECT_LT(w.t2, s.t1);
    const auto back = Licz(KalkOsuszanieKondensacyjne, cewka(w.edit10, "8", true));
    EXPECT_NEAR(Liczba(back.wynik), 2, 0.05);
    // A coil above the dew point: drying warms the air along the line.
    EXPECT_EQ(Licz(KalkOsuszanieKondensacyjne, cewka("2", "20")).linia, 1268);
    // ... and the RH target is never met: the scan ends at no humidity.
    EXPECT_EQ(Licz(KalkOsuszanieKondensacyjne, cewka("90", "20", true)).linia, 1269);
}

TEST_F(Coil, FieldMessagesAndNothingComputed)
{
    struct Row { int rodzaj; bool drugi; bool shr; int linia; } rows[] = {
        {KalkGrzanie, false, true, 1328}, {KalkGrzanie, true, true, 1318},
        {KalkChlodzenieAdiabatyczne, false, true, 1329}, {KalkChlodzenieAdiabatyczne, true, true, 1319},
        {KalkNawilzanieWoda, false, true, 1320}, {KalkNawilzaniePara, false, true, 1320},
        {KalkOsuszanieSorpcyjne, false, true, 1322}, {KalkOsuszanieSorpcyjne, true, true, 1321},
        {KalkChlodzenieSHR, false, true, 1325}, {KalkChlodzenieSHR, true, false, 1326},
        {KalkChlodzenieBF, true, true, 1327},
        {KalkOsuszanieKondensacyjne, false, true, 1322}, {KalkOsuszanieKondensacyjne, true, false, 1321},
    };
    for (const Row& r : rows) {
        auto f = Pola(QString(), r.drugi);
        f.liniaSHR = r.shr;
        f.tcLinii = f.tcBF = "10";
        EXPECT_EQ(Licz(r.rodzaj, f).komunikat, QStringLiteral("L%1").arg(r.linia)) << r.rodzaj << r.drugi;
    }
    auto f = Pola("20");
    f.shr = "x";
    EXPECT_EQ(Licz(KalkChlodzenieSHR, f).linia, 1323);
    f.liniaSHR = false;
    EXPECT_EQ(Licz(KalkChlodzenieSHR, f).linia, 1324);
    EXPECT_EQ(Licz(KalkChlodzenieBF, f).linia, 1324);
    EXPECT_EQ(Licz(KalkGrzanie, Pola("30", false, "abc")).linia, 1262);

    // No start point yet; a kind outside the table computes nothing silently.
    const auto b = ObliczKalkulator(KalkGrzanie, Pola("30"), false, nullptr, kP);
    EXPECT_EQ(b.linia, LiniaBrakPunktuStartu);
    EXPECT_EQ(b.komunikat, "Load the start point first.");
    const auto n = Licz(4, Pola("30"));
    EXPECT_FALSE(n.obliczono);
    EXPECT_TRUE(n.komunikat.isEmpty());
}

TEST_F(Coil, DrawProcessAddsPointAndProcessOrNothing)
{
    TPunktWykresu a;
    a.Nazwa = "A";
    a.T = 26;
    a.X = s.x1;
    PrzeliczWlasnosciPunktu(a, kP);
    Wykres.Punkty[++IlePunktow] = a;
    const auto w = Licz(KalkGrzanie, Pola("30"));
    EXPECT_EQ(ZapiszPrzemianeKalkulatora(KalkGrzanie, "A", "2", w, kP), QString());
    ASSERT_EQ(IlePunktow, 2);
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_TRUE(WykresZmieniony);
    const TPunktWykresu& p = Wykres.Punkty[2];
    EXPECT_EQ(p.Nazwa, QStringView(u"2"));
    EXPECT_EQ(p.Przemiana, QStringView(u"A-2"));
    EXPECT_EQ(p.PolozenieOpisu, QStringView(u"_G"));
    EXPECT_DOUBLE_EQ(p.T, 30);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa, QStringView(u"A-2"));
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[1].V, 1000);

    // The end name taken, or the process name taken: nothing is added.
    EXPECT_EQ(ZapiszPrzemianeKalkulatora(KalkGrzanie, "A", "2", w, kP), "L1000");
    Wykres.Punkty[2].Nazwa = "B";
    EXPECT_EQ(ZapiszPrzemianeKalkulatora(KalkGrzanie, "A", "2", w, kP), "L1258");
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(IlePrzemian, 1);
}

}  // namespace
