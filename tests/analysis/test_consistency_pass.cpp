// The solved chain made consistent before drawing, on chains built by hand: the
// mixing point recomputed from its two streams (fog cut to saturation), each
// kind's impossible changes undone from its inlet, and the supply taken from
// the last section.
#include "analysis/chain.h"
#include "analysis/run_end.h"

#include "analysis_fixture.h"

#include <cmath>

using namespace analysis;

namespace {

class ConsistencyPassTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
    }
};

double XNas(double t)
{
    return wilgoc_x(1, cisnienie_nasycenia(t), 101325);
}

// Room air 22 C / 60 % recirculated into outdoor air through one mixing box.
TKontekstAnalizy Mieszanie(double tZew, double xZew, double vRec, double vSwieze)
{
    TKontekstAnalizy k;
    k.TZew = tZew;
    k.XZew = xZew;
    k.TPom = 22;
    k.XPom = wilgoc_x(0.6, cisnienie_nasycenia(22), 101325);
    k.VRecyrkulacji = vRec;
    k.VCzerpni = vSwieze;
    k.IleSekcji = 1;
    k.Sekcje[1].Rodzaj = kMieszanie;
    k.Sekcje[1].Etykieta = QStringLiteral("MA");
    return k;
}

TEST_F(ConsistencyPassTest, MixingPointAboveSaturationIsCutToIt)
{
    for (const int flaga : {0, 12}) {
        SCOPED_TRACE(flaga);
        TKontekstAnalizy k = Mieszanie(-20, 0.0006345, 400, 600);
        k.Sekcje[1].FlagaFizyki = flaga;
        k.Sekcje[1].TWylotu = -3;
        k.Sekcje[1].XWylotu = 0.00433;
        // Straight mix: 4.33 g/kg, far above the 2.93 g/kg air holds at -3 C.
        EXPECT_NEAR(0.4 * k.XPom + 0.6 * 0.0006345, 0.00433, 5e-5);
        PrzejscieSpojnosci(k);
        const TSekcjaAnalizy& s = k.Sekcje[1];
        EXPECT_NEAR(s.TWylotu, -3.03, 0.005);
        EXPECT_NEAR(s.XWylotu * 1000, 2.928, 0.001);
        EXPECT_DOUBLE_EQ(s.XWylotu, XNas(s.TWylotu));
        EXPECT_EQ(s.FlagaFizyki, flaga == 0 ? 11 : flaga);
        EXPECT_EQ(k.TNawiewu, s.TWylotu);
        EXPECT_EQ(k.XNawiewu, s.XWylotu);
        EXPECT_DOUBLE_EQ(k.HNawiewu, entalpia(s.XWylotu, s.TWylotu));
        EXPECT_DOUBLE_EQ(k.GestoscNawiewu, gestosc(s.XWylotu, s.TWylotu, 101325));
    }
}

// A solver's mixing point slightly off the straight mix is moved quietly; one
// 0.4 K away is moved with a note. No recirculated or intake mass: left alone.
TEST_F(ConsistencyPassTest, MixingPointIsMovedOntoTheStraightMix)
{
    const double xZew = 0.010;
    TKontekstAnalizy wzor = Mieszanie(30, xZew, 1000, 3000);
    const double x = 0.25 * wzor.XPom + 0.75 * xZew;
    const double t = (0.25 * entalpia(wzor.XPom, 22) + 0.75 * entalpia(xZew, 30) - 2501 * x) / (1.005 + 1.84 * x);
    struct Przypadek {
        double dt, dx;
        bool nota;
    };
    for (const Przypadek& p : {Przypadek{0.2, 0.0001, false}, Przypadek{0.4, 0, true}, Przypadek{0, 0.0004, true}}) {
        SCOPED_TRACE(p.dt);
        TKontekstAnalizy k = wzor;
        k.Sekcje[1].TWylotu = t + p.dt;
        k.Sekcje[1].XWylotu = x + p.dx;
        PrzejscieSpojnosci(k);
        EXPECT_NEAR(k.Sekcje[1].TWylotu, t, 1e-9);
        EXPECT_NEAR(k.Sekcje[1].XWylotu, x, 1e-12);
        EXPECT_EQ(k.Sekcje[1].FlagaFizyki, 0);
        EXPECT_EQ(k.UwagiAnalizy, p.nota ? QStringLiteral("The mixing point \"MA\" was recomputed from the FINAL states "
                                                          "of both streams - it lies exactly on the segment joining the "
                                                          "air before the chamber and the room air.")
                                         : QString());
    }
    TKontekstAnalizy k = Mieszanie(30, xZew, 0, 0);
    k.Sekcje[1].TWylotu = 27;
    k.Sekcje[1].XWylotu = 0.009;
    PrzejscieSpojnosci(k);
    EXPECT_EQ(k.Sekcje[1].TWylotu, 27);
    EXPECT_EQ(k.Sekcje[1].XWylotu, 0.009);
}

// Each kind of section, fed by 20 C / 6 g/kg air, with a solved outlet the pass mends.
TEST_F(ConsistencyPassTest, EachKindKeepsWhatItCannotChange)
{
    const double tWl = 20, xWl = 0.006;
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        bool para;
        int flaga;
        double t, x;        // solved outlet
        double tOcz, xOcz;  // after the pass (NaN: computed below)
    };
    const double hWl = entalpia(xWl, tWl);
    const Przypadek przypadki[] = {
        {"heater ending colder than its inlet", kNagrzewnica, false, 0, 18, 0.007, tWl, xWl},
        {"heater warming keeps its outlet temperature", kNagrzewnica, false, 0, 30, 0.007, 30, xWl},
        {"heater flagged as cooling", kNagrzewnica, false, 1, 25, xWl, tWl, xWl},
        {"heater with no solved outlet", kNagrzewnica, false, 0, kBrak, kBrak, tWl, xWl},
        {"water humidifier at the inlet's enthalpy", kNawilzacz, false, 0, 20, 0.008, kBrak, 0.008},
        {"steam humidifier by the steam's enthalpy", kNawilzacz, true, 0, 20, 0.008, kBrak, 0.008},
        {"humidifier flagged as drying", kNawilzacz, false, 3, 15, 0.005, tWl, xWl},
        {"humidifier drying the air", kNawilzacz, true, 0, 22, 0.005, tWl, xWl},
        {"dehumidifier flagged as humidifying", kOsuszacz, false, 4, 25, 0.007, tWl, xWl},
        {"dehumidifier adding moisture", kOsuszacz, false, 0, 25, 0.007, 25, xWl},
        {"dehumidifier drying", kOsuszacz, false, 0, 25, 0.004, 25, 0.004},
        {"fan cooling and drying", kWentylator, false, 0, 19, 0.005, tWl, xWl},
        {"fan warming", kWentylator, false, 0, 21, 0.005, 21, xWl},
        {"ground exchanger adding moisture", kGwc, false, 0, 15, 0.007, 15, xWl},
        {"cooling coil above saturation", kChlodnica, false, 0, 10, 0.009, 10, XNas(10)},
        {"recovery unchanged", kOdzysk, false, 0, 25, 0.007, 25, 0.007},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TKontekstAnalizy k;
        k.TZew = tWl;
        k.XZew = xWl;
        k.IleSekcji = 1;
        TSekcjaAnalizy& s = k.Sekcje[1];
        s.Rodzaj = p.rodzaj;
        s.Para = p.para;
        s.FlagaFizyki = p.flaga;
        s.TWylotu = p.t;
        s.XWylotu = p.x;
        PrzejscieSpojnosci(k);
        double tOcz = p.tOcz;
        if (std::isnan(tOcz))
            tOcz = p.para ? ObliczTPoNawilzaniuPara(0.008, xWl, tWl) : (hWl - 2501 * 0.008) / (1.005 + 1.84 * 0.008);
        EXPECT_NEAR(s.TWylotu, tOcz, 1e-9);
        EXPECT_NEAR(s.XWylotu, p.xOcz, 1e-12);
        if (p.rodzaj == kNawilzacz && !p.para && p.flaga == 0 && p.x > xWl) {
            EXPECT_NEAR(entalpia(s.XWylotu, s.TWylotu), hWl, 1e-9);
        }
        EXPECT_EQ(k.TNawiewu, s.TWylotu);
        EXPECT_EQ(k.XNawiewu, s.XWylotu);
    }
}

// Each inlet is the previous outlet as mended so far: a fan after a heater that
// gained moisture gets the heater's mended humidity ratio, and the supply is the fan's.
TEST_F(ConsistencyPassTest, InletsFollowTheMendedChain)
{
    TKontekstAnalizy k;
    k.TZew = 5;
    k.XZew = 0.004;
    k.IleSekcji = 2;
    k.Sekcje[1].Rodzaj = kNagrzewnica;
    k.Sekcje[1].TWylotu = 20;
    k.Sekcje[1].XWylotu = 0.005;
    k.Sekcje[2].Rodzaj = kWentylator;
    k.Sekcje[2].TWylotu = 19.5;
    k.Sekcje[2].XWylotu = 0.005;
    PrzejscieSpojnosci(k);
    EXPECT_EQ(k.Sekcje[1].XWylotu, 0.004);
    EXPECT_EQ(k.Sekcje[2].TWylotu, 20);
    EXPECT_EQ(k.Sekcje[2].XWylotu, 0.004);
    EXPECT_EQ(k.TNawiewu, 20);
    EXPECT_EQ(k.XNawiewu, 0.004);
}

}  // namespace
