/*
 * Decides when the two reward tracks start over, by comparing the server's week number and the
 * device's calendar week with the stored ones, and serializes the progress.
 */
#include "engine/core/model/BattlePassProgression.h"

#include "platform/Clock.h"
#include "platform/serial/Visitor.h"

namespace torvek {

namespace {

constexpr std::int64_t MILLIS_A_DAY = 86'400'000;
constexpr std::int64_t DAYS_A_WEEK = 7;
constexpr std::int64_t THURSDAY_TO_MONDAY = 3;  // 1970-01-01 was a Thursday

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    // C++ division truncates toward zero, so a negative inexact quotient is lowered by one: -1 by
    // 7 gives -1, not 0.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

const serial::RecordType BattlePassProgression::RECORD_TYPE =
    serial::RecordType::Of<BattlePassProgression>("TorvekEngine20.Models.BattlePassProgression");

std::int64_t CalendarWeekOf(std::int64_t unixMillis) {
    // Day 0 becomes 3 and falls in week 0; day 4, Monday 1970-01-05, becomes 7 and starts week 1.
    return FloorDivide(FloorDivide(unixMillis, MILLIS_A_DAY) + THURSDAY_TO_MONDAY, DAYS_A_WEEK);
}

void BattlePassProgression::CheckCurrentWeek(int weekFromServer) {
    const std::int64_t now = Clock::Now().count();
    const bool isWeekKnown = CurrentWeek != NONE && CurrentWeekSince != 0;
    if (weekFromServer == CurrentWeek || (isWeekKnown && CalendarWeekOf(CurrentWeekSince) == CalendarWeekOf(now))) {
        // A matching week without a time is stamped now, which starts the once-a-week limit for
        // it.
        if (CurrentWeekSince == 0) CurrentWeekSince = now;
        return;
    }
    CurrentWeek = weekFromServer;
    CurrentWeekSince = now;
    LastClaimedFreeRewardLevel = NONE;
    LastClaimedPremiumRewardLevel = NONE;
}

void BattlePassProgression::OnRewardClaimed(int id, bool isPremium) {
    (isPremium ? LastClaimedPremiumRewardLevel : LastClaimedFreeRewardLevel) = id;
}

void BattlePassProgression::Fields(serial::Visitor& field) {
    field("CurrentWeek", CurrentWeek);
    field("LastClaimedFreeRewardLevel", LastClaimedFreeRewardLevel);
    field("LastClaimedPremiumRewardLevel", LastClaimedPremiumRewardLevel);
    field("ListSeasonTitles", ListSeasonTitles);
    field("CurrentWeekSince", CurrentWeekSince);
}

}  // namespace torvek
