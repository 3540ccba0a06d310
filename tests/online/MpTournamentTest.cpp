/*
 * Checks the week number worked out from a time in milliseconds, and which week a tournament shows
 * for its end. The cases sit on both sides of Monday midnight and of the new year, where an error
 * of one millisecond or one day changes the result.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "online/models/MpTournament.h"

namespace torvek {
namespace {

using namespace std::chrono;

// Days before 1970 give negative counts: the last moment of 1969-12-31 is -86400000 + 86399999 =
// -1.
std::int64_t MillisOf(sys_days day, milliseconds sinceMidnight = {}) {
    return duration_cast<milliseconds>(day.time_since_epoch() + sinceMidnight).count();
}

TEST(WeekOfTheYear, StartsOnMondayAndBelongsToTheYearOfItsThursday) {
    struct Case {
        sys_days day;
        milliseconds sinceMidnight;
        int week;
    };
    constexpr milliseconds LAST_MOMENT = days(1) - milliseconds(1);
    const Case cases[] = {
        {2026y / January / 4, LAST_MOMENT, 1},  // a Sunday
        {2026y / January / 5, {}, 2},
        {2025y / December / 29, {}, 1},  // its Thursday is 2026-01-01
        {2026y / December / 28, {}, 53},
        {2027y / January / 3, LAST_MOMENT, 53},
        {2027y / January / 4, {}, 1},
        {2021y / January / 3, {}, 53},
        {2024y / December / 30, {}, 1},
        {1970y / January / 1, {}, 1},
        {1969y / December / 31, LAST_MOMENT, 1},  // before the epoch, in the same week
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekOfTheYear(MillisOf(c.day, c.sinceMidnight)), c.week)
            << "day " << c.day.time_since_epoch().count();
    }
}

TEST(WeekOfTheYear, ATournamentShowsTheWeekThatItsEndCloses) {
    MpTournament tournament;
    tournament.week = 2973;  // the server's own count, which the pass stores
    // This end is midnight on a Monday, which itself opens week 1 of 2027. The tournament ran in
    // the week before it, so 53 is shown.
    tournament.endDate = MillisOf(2027y / January / 4);
    EXPECT_EQ(tournament.GetShownWeek(), 53);

    tournament.endDate = 0;
    EXPECT_EQ(tournament.GetShownWeek(), 2973) << "without an end, the count is all there is";
}

}  // namespace
}  // namespace torvek
