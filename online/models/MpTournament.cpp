/*
 * Serializes the tournament on top of the answer it derives from, finds a franchise's ranking and
 * works out the calendar week shown to players.
 */
#include "online/models/MpTournament.h"

#include <algorithm>
#include <chrono>

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType MpTournament::RECORD_TYPE =
    serial::RecordType::Of<MpTournament>("TorvekEngine20.Models.MpTournament");

// Returns a copy, so changing it leaves franchisePoints as it was.
MpTournamentFranchiseRanking MpTournament::GetRankingOf(int franchiseId) const {
    const auto found = std::ranges::find(franchisePoints, franchiseId, &MpTournamentFranchiseRanking::id);
    return found != franchisePoints.end() ? *found : MpTournamentFranchiseRanking();
}

int MpTournament::GetShownWeek() const {
    // The end is the first moment of the next week, so the week is the one of the moment before.
    return endDate > 0 ? WeekOfTheYear(endDate - 1) : week;
}

void MpTournament::Fields(serial::Visitor& field) {
    MpApiResponse::Fields(field);
    field("title", title);
    field("modifiers", modifiers);
    field("isEnabled", isEnabled);
    field("lastFranchiseWinner", lastFranchiseWinner);
    field("franchisePoints", franchisePoints);
    field("endDate", endDate);
    field("week", week);
    field("BattlePassMessage", BattlePassMessage);
}

int WeekOfTheYear(std::int64_t unixMillis) {
    using namespace std::chrono;
    // floor rounds towards the past, so a moment before 1970 still falls on its own day.
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(unixMillis)));
    // A week belongs to the year of its Thursday. For Friday 2021-01-01 this steps back 4 days to
    // Monday and on 3 to 2020-12-31; 365 days after 2020-01-01, divided by 7, is 52, so the week
    // is 53.
    const sys_days thursday = day - days(weekday(day).iso_encoding() - 1) + days(3);
    const sys_days firstOfItsYear = year_month_day(thursday).year() / January / 1;
    return static_cast<int>((thursday - firstOfItsYear).count() / 7) + 1;
}

}  // namespace torvek
