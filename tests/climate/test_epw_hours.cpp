// The in-memory climate year: clearing it, and no cached station before the
// climate services exist.
#include "climate/epw_hours.h"

#include <gtest/gtest.h>

namespace {

TEST(ClimateHours, ClearingEmptiesEverySlot)
{
    climate::GodzinyEPW[1].T = 12;
    climate::GodzinyEPW[climate::kMaxGodzinEPW].RH = 50;
    climate::IleGodzinEPW = 8760;
    climate::WyczyscGodzinyEPW();
    EXPECT_EQ(climate::IleGodzinEPW, 0);
    EXPECT_EQ(climate::GodzinyEPW[1].T, 0);
    EXPECT_EQ(climate::GodzinyEPW[climate::kMaxGodzinEPW].RH, 0);
}

TEST(ClimateHours, NoCachedStationYet)
{
    EXPECT_FALSE(climate::WczytajZapisanyEPW("WARSZAWA"));
    EXPECT_EQ(climate::IleGodzinEPW, 0);
}

}  // namespace
