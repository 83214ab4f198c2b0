// The year in a station item's name and the elevation of an EPW file's
// LOCATION line.
#include "climate/station_text.h"

#include <gtest/gtest.h>

namespace {

TEST(StationText, YearInTheName)
{
    const std::pair<const char*, int> wiersze[] = {
        {"KATOWICE 2021", 2021},     {"X_1949", 0},      {"12021", 0},  {"A 2100 B", 2100},
        {"Katowice.2009-2021", 2021},  // the largest year
        {"KATOWICE 2101 1950", 1950}, {"", 0},           {"123", 0},
    };
    for (const auto& [tekst, rok] : wiersze) EXPECT_EQ(climate::RokWNazwieStacji(QString::fromUtf8(tekst)), rok) << tekst;
}

TEST(StationText, ElevationOnlyFromALocationLine)
{
    const std::pair<const char*, std::optional<double>> wiersze[] = {
        {"LOCATION,KATOWICE,-,POL,SRC,125600,50.24,19.03,1.0,300.0", 300.0},
        {"location,A,-,POL,SRC,1,50,19,1, -12.5 ", -12.5},
        {"LOCATION,KATOWICE,-,POL,SRC,125600,50.24,19.03,1.0", std::nullopt},  // no tenth field
        {"LOCATION,KATOWICE,-,POL,SRC,125600,50.24,19.03,1.0,abc", std::nullopt},
        {"DESIGN CONDITIONS,KATOWICE,-,POL,SRC,125600,50.24,19.03,1.0,300.0", std::nullopt},
    };
    for (const auto& [linia, z] : wiersze) EXPECT_EQ(climate::WysokoscStacjiZLinii(QString::fromUtf8(linia)), z) << linia;
}

}  // namespace
