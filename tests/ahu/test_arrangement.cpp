// Section order from the box positions, and the drag of a box onto another slot.
#include "ahu_fixture.h"

namespace ahu::test {
namespace {

using Kolejnosc = std::array<int, 8>;

TEST_F(AhuTest, UntouchedTableAndUnbuiltTableComputeInDesignOrder)
{
    EXPECT_EQ(f.KolejnoscSekcjiKCW(), (Kolejnosc{1, 2, 3, 4, 5, 6, 7, 8}));
    TKalkulatorKCW nowy;  // table not built yet
    EXPECT_EQ(nowy.KolejnoscSekcjiKCW(), (Kolejnosc{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(f.Sloty(), (Kolejnosc{233, 395, 558, 720, 883, 1047, 1209, 1371}));
}

TEST_F(AhuTest, EqualLeftEdgesKeepTableOrder)
{
    f.M.SetLeft("GroupBox6", 395);  // HC2 on MA's edge
    EXPECT_EQ(f.KolejnoscSekcjiKCW(), (Kolejnosc{1, 2, 7, 3, 4, 5, 6, 8}));
}

TEST_F(AhuTest, ReheaterDroppedNearestTheFirstSlotSwapsWithRecoveryAndWorksOnOutdoorAir)
{
    Wlacz("CheckBox3");
    Wlacz("CheckBox1");
    Wpisz({{"Edit34", "75"}});
    f.SekcjaMouseDown(6, 10, true);
    f.SekcjaMouseMove(10 - (1209 - 240), true);
    EXPECT_EQ(f.M["GroupBox6"].Left, 240);
    EXPECT_EQ(f.M["Image5"].Left, 250);  // its pictures follow
    f.SekcjaMouseUp();
    EXPECT_EQ(f.KolejnoscSekcjiKCW(), (Kolejnosc{7, 2, 3, 4, 5, 6, 1, 8}));
    EXPECT_EQ(f.M["GroupBox6"].Left, 233);
    EXPECT_EQ(f.M["GroupBox3"].Left, 1209);
    // The re-heater heats outdoor air to 20 °C; the recovery after it works on that.
    EXPECT_DOUBLE_EQ(WynikiKCW.HC2.T, 20);
    EXPECT_NEAR(WynikiKCW.MocHC2, 6.73, 0.01);
    EXPECT_NEAR(WynikiKCW.HR.T, 20, 1e-9);  // extract is 20 °C too: nothing to recover
}

TEST_F(AhuTest, DragIsClampedAndEndsWithoutTheButton)
{
    f.SekcjaMouseDown(0, 0, true);
    f.SekcjaMouseMove(-5000, true);
    EXPECT_EQ(f.M["GroupBox3"].Left, 222);  // right edge of the exhaust box + 2
    f.SekcjaMouseMove(5000, true);
    EXPECT_EQ(f.M["GroupBox3"].Left, 1539 - 160);
    f.SekcjaMouseMove(0, false);  // button released outside: the drag ends in place
    f.SekcjaMouseUp();
    EXPECT_EQ(f.M["GroupBox3"].Left, 1379);
    f.SekcjaMouseDown(1, 0, false);  // right button: no drag
    f.SekcjaMouseMove(100, true);
    EXPECT_EQ(f.M["GroupBox4"].Left, 395);
}

TEST_F(AhuTest, DropNearOwnSlotLaysTheBoxBack)
{
    f.SekcjaMouseDown(3, 0, true);
    f.SekcjaMouseMove(50, true);
    f.SekcjaMouseUp();
    EXPECT_EQ(f.M["GroupBox5"].Left, 720);
    EXPECT_EQ(f.KolejnoscSekcjiKCW(), (Kolejnosc{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace ahu::test

namespace ahu::test {
namespace {

TEST_F(AhuTest, SlotsOfBoxesSharingAnEdgeTakeTheLastEqualSlot)
{
    TKalkulatorKCW g;
    g.M.SetLeft("GroupBox6", 395);
    g.UstawSekcje();
    EXPECT_EQ(g.Sloty(), (std::array<int, 8>{233, 395, 395, 558, 720, 883, 1047, 1371}));
    EXPECT_EQ(g.Sekcje()[1].Slot, 2);
    EXPECT_EQ(g.Sekcje()[6].Slot, 2);
    EXPECT_EQ(g.Sekcje()[7].Slot, 7);
}

TEST(AhuModel, ChangesAreToldOnceAndRadioGroupsExclude)
{
    TForm14Model m;
    QStringList zmiany;
    m.PoZmianie = [&](const QString& n) { zmiany << n; };
    m.SetText("Edit2", "5");
    m.SetText("Edit2", "5");
    m.SetRadio(11);
    EXPECT_EQ(zmiany, (QStringList{"Edit2", "RadioButton10", "RadioButton11"}));
    EXPECT_TRUE(m.Checked("RadioButton11"));
    EXPECT_FALSE(m.Checked("RadioButton10"));
    EXPECT_TRUE(m.Checked("RadioButton5"));  // other groups untouched
    EXPECT_EQ(m.Text("Edit86"), "DH");
    EXPECT_FALSE(m.Checked("CheckBox25"));
    EXPECT_TRUE(m.Checked("CheckBox21"));
}

}  // namespace
}  // namespace ahu::test
