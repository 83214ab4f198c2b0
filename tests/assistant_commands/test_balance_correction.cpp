// The balance correction a drawn analysis leaves for the command layer is one
// state, the engine's: the dispatcher lowers it and empties its companions when
// the user starts a new request, and keeps it through the model's own lines.
#include "analysis/analysis_fixture.h"
#include "analysis/chain.h"
#include "analysis/run_end.h"
#include "assistant_commands/dispatcher.h"
#include "selftest/batch_mode.h"

using namespace analysis;

namespace {

class BalanceCorrection : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
        assistant::WyczyscStanDyspozytora();
        selftest::TrybWsadowy = true;  // model requests are recorded, never sent
    }
    void TearDown() override
    {
        selftest::TrybWsadowy = false;
        assistant::WyczyscStanDyspozytora();
        AnalysisTest::TearDown();
    }

    // A drawn summer system whose supply removes 10.6 kW from a room with 10 kW of stated gains.
    static void ChybionyBilans()
    {
        TKontekstAnalizy k;
        k.TPom = 24;
        k.XPom = 0.0093;
        k.HPom = entalpia(k.XPom, k.TPom);
        k.VNawiew = 5000;
        k.VNawiewDobierany = true;
        k.ZyskiPodane = true;
        k.QZyski = 10;
        k.MwZyski = 0;
        k.KomendaWejsciowa = QStringLiteral("analiza system lato chlodnica zyski q=10 mw=0");
        k.XNawiewu = k.XPom;
        k.HNawiewu = k.HPom - 10.6 * 3600 / ObliczStrumienMasyPowietrza(k);
        k.TNawiewu = (k.HNawiewu - 2501 * k.XNawiewu) / (1.005 + 1.84 * k.XNawiewu);
        StraznikiBilansu(k);
    }
};

TEST_F(BalanceCorrection, ANewUserRequestLowersTheEnginesFlag)
{
    ChybionyBilans();
    ASSERT_TRUE(BilansDoPoprawy);
    ASSERT_FALSE(KomendaBilansu.isEmpty());

    // A line of the model's own keeps the correction for the reply handling.
    assistant::AsystentWejscie(QStringLiteral("lista punktow"), true);
    EXPECT_TRUE(BilansDoPoprawy);

    assistant::AsystentWejscie(QStringLiteral("lista punktow"), false);
    EXPECT_FALSE(BilansDoPoprawy);
    EXPECT_TRUE(KomendaBilansu.isEmpty());
    EXPECT_TRUE(PodpowiedzBilansu.isEmpty());
    EXPECT_TRUE(std::isnan(WymaganaTNawiewu));

    ChybionyBilans();
    ASSERT_TRUE(BilansDoPoprawy);
    assistant::WyczyscStanDyspozytora();
    EXPECT_FALSE(BilansDoPoprawy);
}

}  // namespace
