// The calculation period over the climate year and the week table.
#include <gtest/gtest.h>

#include <numeric>

#include "energy/schedule.h"
#include "energy_fixture.h"

using namespace energy;

namespace {

// Sets up a window model with a period and an hourly climate, runs the hour selection on it and
// compares the record numbers it returns, counted from 1, with runs worked out by hand. The
// selection reads the window each time Wybierz is called, so a test may change fields or boxes
// between two calls on one Okres. The week table test needs no climate and reads its grid straight
// from a fresh model.
struct Okres {
    Okres(const char* d1, const char* m1, const char* d2, const char* m2)
    {
        energytest::UstawPelneDane(okno);
        okno.SetEditText(3, d1);
        okno.SetEditText(4, m1);
        okno.SetEditText(5, d2);
        okno.SetEditText(6, m2);
        energytest::UstawKlimat(5, 50);
        klimat.assign(GodzinyKlimatu21.begin(), GodzinyKlimatu21.end());
    }
    TWyborGodzin Wybierz() const { return WybierzGodziny(okno, klimat, energytest::TekstZNumerem); }
    TForm21Model okno;
    std::vector<TGodzinaKlimatu21> klimat;
};

// The second argument is a count, not an end: Kolejne(49, 24) holds 49 to 72, the hours of day 3.
std::vector<int> Kolejne(int od, int ile)
{
    std::vector<int> v(ile);
    std::iota(v.begin(), v.end(), od);
    return v;
}

}  // namespace

TEST(Schedule, WholeYearAllTickedIsEveryHourInCalendarOrder)
{
    Okres o("01", "01", "31", "12");
    EXPECT_EQ(o.Wybierz().Rekordy, Kolejne(1, 8760));
}

TEST(Schedule, PeriodShorterThanAWeekTakesItsWholeDays)
{
    // Both end days belong to the period: day 1 to day 5 gives 5 * 24 = 120 records, and equal
    // dates still give 24.
    Okres o("1", "1", "5", "1");
    EXPECT_EQ(o.Wybierz().Rekordy, Kolejne(1, 120));
    Okres jedenDzien("1", "1", "1", "1");
    EXPECT_EQ(jedenDzien.Wybierz().Rekordy.size(), 24u);
}

TEST(Schedule, WeekdaysCountFromTheStartDay)
{
    // Box 1 stands for the start day whatever its date. Day 3 begins at record 2 * 24 + 1 = 49,
    // and seven days hold just one such day.
    Okres o("3", "1", "9", "1");
    for (int d = 2; d <= 7; ++d) o.okno.SetCheckBox(d, false);
    EXPECT_EQ(o.Wybierz().Rekordy, Kolejne(49, 24));  // 3 January is "PONIEDZIAŁEK"

    Okres niedziela("01", "01", "31", "12");
    for (int d = 1; d <= 6; ++d) niedziela.okno.SetCheckBox(d, false);
    const auto r = niedziela.Wybierz().Rekordy;
    EXPECT_EQ(r.size(), 52u * 24u);  // 52 whole weeks, the 365th day is a "Monday"
    EXPECT_EQ(r.front(), 6 * 24 + 1);
}

TEST(Schedule, HourTicksAndDayBoxesBothCount)
{
    Okres o("1", "1", "2", "1");
    o.okno.CheckListBox[1].fill(false);
    // The list index is the day counted from 1, the inner index the hour counted from 0: day 1,
    // hour 23 is record 24, and day 2, hour 0 is record 25.
    o.okno.CheckListBox[1][23] = true;
    o.okno.CheckListBox[2].fill(false);
    o.okno.CheckListBox[2][0] = true;
    EXPECT_EQ(o.Wybierz().Rekordy, (std::vector<int>{24, 25}));
    o.okno.SetCheckBox(2, false);
    EXPECT_EQ(o.Wybierz().Rekordy, (std::vector<int>{24}));
}

TEST(Schedule, StopBeforeStartAndMissingDates)
{
    Okres odwrotny("10", "1", "9", "1");
    const TWyborGodzin w = odwrotny.Wybierz();
    EXPECT_TRUE(w.OkresOdwrocony);
    EXPECT_TRUE(w.Rekordy.empty());

    // 30 February is in no record: the stop is record 8760, and the last,
    // partial day of the period is not used.
    Okres brak("1", "12", "30", "2");
    const TWyborGodzin b = brak.Wybierz();
    EXPECT_FALSE(b.OkresOdwrocony);
    EXPECT_EQ(b.Koniec, 8760);
    // December starts after 334 days, so its first record is 334 * 24 + 1 = 8017, and 744 records
    // reach 8760.
    EXPECT_EQ(b.Rekordy, Kolejne(8017, 744));
}

TEST(Schedule, PeriodFieldsAreCheckedAndRounded)
{
    // Halves round to the even number, so both 1,5 and 2,5 become 2.
    Okres o("1,5", "1", "2,5", "1");  // day 2 to day 2
    EXPECT_EQ(o.Wybierz().Rekordy, Kolejne(25, 24));
    o.okno.SetEditText(5, "");
    try {
        o.Wybierz();
        ADD_FAILURE();
    } catch (const EBladPola& e) {
        EXPECT_EQ(e.Pole, QStringLiteral("Edit5"));
    }
}

TEST(Schedule, WeekTableReadsTheGridWithNonNumbersAsZero)
{
    TForm21Model o;
    // Edit34 to Edit201 hold Vs for the 168 hours and Edit202 to Edit369 hold Vex, so these four
    // fields are the two ends of each column.
    o.SetEditText(34, "1200,5");
    o.SetEditText(202, "abc");
    o.SetEditText(201, "300.25");
    o.SetEditText(369, "");
    const THarmonogramTygodnia h = WczytajHarmonogramTygodnia(o);
    EXPECT_DOUBLE_EQ(h[0].Vs, 1200.5);
    EXPECT_DOUBLE_EQ(h[0].Vex, 0);
    EXPECT_DOUBLE_EQ(h[167].Vs, 300.25);
    EXPECT_DOUBLE_EQ(h[167].Vex, 0);
    EXPECT_DOUBLE_EQ(h[1].Vs, 1000);  // the window's start value
    EXPECT_EQ(WpisHarmonogramu(168), 0);
    EXPECT_EQ(WpisHarmonogramu(1), 1);
    // 8760 is 52 * 168 + 24, so the last record of the year uses entry 24.
    EXPECT_EQ(WpisHarmonogramu(8760), 8760 % 168);
}
