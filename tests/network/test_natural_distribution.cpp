// Natural distribution at the source pressure of a known-receivers calculation.
#include "network/engine/model.h"
#include "network/engine/natural_distribution.h"
#include "network/engine/network_solve.h"
#include "network/engine/sizing.h"
#include "network/engine/solver.h"

#include "model_fixture.h"

#include <cmath>

using namespace network;

namespace {

// Sets up a solved design and then asks how the flow would really divide at the pressure found for
// the source. PoliczSiec has to succeed first. PoliczZnamZrodla then works on the same model,
// leaves its findings in QNat, the remembered flows and directions, the largest deviation and the
// description, and puts everything else back. The two segment queries compare the remembered flows
// and directions with the design ones. Because the run borrows the live model, the tests compare
// snapshots of it after both success and cancellation.
class Rozplyw : public ModelFixture {
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        TrwaBalansowanie = false;
        // Source 0 — tee 1 — near outlet 2; tee 1 — 60 m — far outlet 3. Same flow and need.
        const double xy[4][2] = {{0, 0}, {20, 0}, {20, 2}, {80, 0}};
        // Node index decides the role: 0 is the source, 1 the tee, 2 and 3 the outlets. The
        // outlets have equal flow and pressure needs, so a difference between their results comes
        // from the 2 m and 60 m branches.
        for (int i = 0; i < 4; ++i) {
            TWezelRV w;
            w.X = xy[i][0];
            w.Y = xy[i][1];
            w.Rodzaj = i == 0 ? rwZrodlo : i == 1 ? rwWezel : rwOdplyw;
            if (i >= 2) {
                w.Przeplyw = 2;
                w.Pwl = 20000;
                w.PwlZadane = true;
            }
            Wezly.append(w);
        }
        const int konce[3][2] = {{0, 1}, {1, 2}, {1, 3}};
        for (const auto& k : konce) {
            TOdcinekRV o;
            o.W1 = k[0];
            o.W2 = k[1];
            o.DNmm = 25;
            Odcinki.append(o);
        }
    }
};

TEST_F(Rozplyw, NearTakesMoreFarLessAndTheModelIsPutBack)
{
    ASSERT_TRUE(PoliczSiec()) << KomunikatObliczen.toStdString();
    // Taken after the design run, so it holds the state that has to come back. It is not const
    // because the run's own results are copied into it below.
    TModelRV przed = Model;
    ASSERT_TRUE(PoliczZnamZrodla()) << OpisRozplywu.toStdString();
    EXPECT_GT(Wezly[2].QNat, 2);
    EXPECT_LT(Wezly[3].QNat, 2);
    EXPECT_TRUE(OpisRozplywu.startsWith(QStringLiteral("it="))) << OpisRozplywu.toStdString();
    EXPECT_TRUE(OpisRozplywu.endsWith(QStringLiteral(" wyn=1")));
    // The deviation is a percentage of the design flow 2, without sign. A natural flow of 2.5
    // would give 25.
    const double odch2 = std::fabs(Wezly[2].QNat / 2 - 1) * 100, odch3 = std::fabs(Wezly[3].QNat / 2 - 1) * 100;
    EXPECT_DOUBLE_EQ(OdchylkaRozplywu, std::max(odch2, odch3));
    EXPECT_EQ(WezelMaksOdchylenia, odch2 > odch3 ? 2 : 3);
    ASSERT_EQ(ZapamietanePrzeplywy.size(), 3);
    // Segment 1 feeds outlet 2 alone, so its remembered flow has to agree with that outlet's flow,
    // within a small tolerance.
    EXPECT_NEAR(ZapamietanePrzeplywy[1], Wezly[2].QNat, 0.05);

    // Every field other than the run's own results is as before.
    for (int i = 0; i < Wezly.size(); ++i) przed.Wezly[i].QNat = Wezly[i].QNat;
    // With the results copied over, the whole-model comparison below covers everything the run had
    // to restore.
    przed.ZapamietanePrzeplywy = ZapamietanePrzeplywy;
    przed.ZapamietaneKierunki = ZapamietaneKierunki;
    przed.OdchylkaRozplywu = OdchylkaRozplywu;
    przed.WezelMaksOdchylenia = WezelMaksOdchylenia;
    przed.OpisRozplywu = OpisRozplywu;
    EXPECT_TRUE(przed == Model);
    // Repeats part of the comparison field by field, so that a failure shows which value was left
    // changed.
    for (int i = 0; i < Wezly.size(); ++i) {
        const TWezelRV &a = przed.Wezly[i], &b = Wezly[i];
        EXPECT_EQ(a.Przeplyw, b.Przeplyw);
        EXPECT_EQ(a.Pwl, b.Pwl);
        EXPECT_EQ(a.PwlZadane, b.PwlZadane);
        EXPECT_EQ(a.Charakt, b.Charakt);
        EXPECT_EQ(a.H, b.H);
        EXPECT_EQ(a.QWyn, b.QWyn);
        EXPECT_EQ(a.Rodzaj, b.Rodzaj);
    }
    for (int s = 0; s < Odcinki.size(); ++s) {
        EXPECT_EQ(przed.Odcinki[s].Q, Odcinki[s].Q);
        EXPECT_EQ(przed.Odcinki[s].DN, Odcinki[s].DN);
        EXPECT_EQ(przed.Odcinki[s].DNmm, Odcinki[s].DNmm);
    }
    EXPECT_EQ(przed.KomunikatObliczen, KomunikatObliczen);
    EXPECT_EQ(przed.Ustawienia.TrybObliczen, TrybObliczen);
    EXPECT_EQ(przed.CisnienieZasilaniaTryskaczy, CisnienieZasilaniaTryskaczy);
    EXPECT_EQ(przed.WymaganeCisnienieZrodla, WymaganeCisnienieZrodla);
    EXPECT_EQ(przed.LiczbaIteracji, LiczbaIteracji);
    EXPECT_EQ(przed.CisnienieBazowe, CisnienieBazowe);
    EXPECT_EQ(przed.Sciezki.size(), Sciezki.size());

    // The near branch carries well over 10 % more than designed.
    EXPECT_TRUE(CzyPrzeplywZmieniony(1));
    EXPECT_FALSE(CzyKierunekOdwrocony(1));
    // Turning the design direction makes it disagree with the remembered one. The flow query must
    // not react, since it concerns the amount.
    Odcinki[1].Kier1do2 = !Odcinki[1].Kier1do2;
    EXPECT_TRUE(CzyKierunekOdwrocony(1));
    EXPECT_TRUE(CzyPrzeplywZmieniony(1));
    EXPECT_FALSE(CzyPrzeplywZmieniony(7));
    // Without remembered flows there is nothing to compare, so both queries return false although
    // the direction is still turned.
    ZapamietanePrzeplywy.clear();
    EXPECT_FALSE(CzyKierunekOdwrocony(1));
    EXPECT_FALSE(CzyPrzeplywZmieniony(1));
}

TEST_F(Rozplyw, RegulatedReceiverKeepsItsDesignFlow)
{
    Wezly[2].MaRegulator = true;
    ASSERT_TRUE(PoliczSiec());
    ASSERT_TRUE(PoliczZnamZrodla());
    // Compared exactly: a regulated outlet takes its design flow itself, not a value that
    // converges towards it.
    EXPECT_EQ(Wezly[2].QNat, 2);
    // Outlet 2 has no deviation, so the largest one can belong only to outlet 3; -1 stands for no
    // node.
    EXPECT_EQ(WezelMaksOdchylenia, OdchylkaRozplywu > 0 ? 3 : -1);
}

TEST_F(Rozplyw, NeedsASolvedModel)
{
    EXPECT_FALSE(PoliczZnamZrodla());
    EXPECT_EQ(WezelMaksOdchylenia, -1);
}

}  // namespace

namespace {

TEST_F(Rozplyw, CancelLeavesTheModelAsItWas)
{
    ASSERT_TRUE(PoliczSiec());
    // Recognisable values in the result fields, so that a cancelled run which cleared or overwrote
    // them would be noticed.
    ZapamietanePrzeplywy = {1, 2, 3};
    ZapamietaneKierunki = {true, false, true};
    const TModelRV przed = Model;
    TPostepObliczen p;
    p.Raport = [&](TEtapObliczen e, int nr) {
        // Cancels in the second relaxation pass, when the run is already under way and has a model
        // to put back.
        if (e == eoPrzebiegRelaksacji && nr == 2) p.Anuluj = true;
    };
    // Set after PoliczSiec, so the cancellation affects the second calculation alone. The pointer
    // refers to a local object and is cleared right after the call, before the checks.
    PostepObliczen = &p;
    const bool wynik = PoliczZnamZrodla();
    PostepObliczen = nullptr;
    EXPECT_FALSE(wynik);
    EXPECT_TRUE(przed == Model);
}

}  // namespace
