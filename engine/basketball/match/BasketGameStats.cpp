/*
 * Derives points, shooting accuracy and participation from the raw counters of a box score, and
 * names its fields for saving; the totals are worked out on each call and not stored.
 */
#include "engine/basketball/match/BasketGameStats.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BasketGameStats::RECORD_TYPE =
    serial::RecordType::Of<BasketGameStats>("TorvekEngine20.Models.BasketGameStats");

int BasketGameStats::PointsMade() const {
    // Four twos and two threes make 8 points here and 14 in a league game, where free throws are
    // added.
    if (IsBlacktopMode) return twoPointsFGMade + 2 * threePointsFGMade;
    return 3 * threePointsFGMade + 2 * twoPointsFGMade + freeThrowsMade;
}

float BasketGameStats::GetFieldGoalPercentage() const {
    const int attempts = GetFieldGoalsAttempts();
    // A fraction, not a percentage: 3 of 4 gives 0.75. Without attempts it is 0.
    return attempts == 0 ? 0 : static_cast<float>(GetFieldGoals()) / static_cast<float>(attempts);
}

bool BasketGameStats::HasPlayed() const {
    // The running score can come back to 0 after pluses and minuses, so counters are checked
    // beside it. Steals, turnovers and missed field goals count only through that score.
    return GameSuccess != 0 || freeThrowsAttempts > 0 || ReboundsMade() > 0 || PointsMade() > 0 || assists > 0 ||
           blocks > 0;
}

void BasketGameStats::Fields(serial::Visitor& field) {
    field("IsStarter", IsStarter);
    field("twoPointsFGAttempts", twoPointsFGAttempts);
    field("twoPointsFGMade", twoPointsFGMade);
    field("threePointsFGAttempts", threePointsFGAttempts);
    field("threePointsFGMade", threePointsFGMade);
    field("offensiveRebounds", offensiveRebounds);
    field("defensiveRebounds", defensiveRebounds);
    field("steals", steals);
    field("turnovers", turnovers);
    field("fouls", fouls);
    field("freeThrowsAttempts", freeThrowsAttempts);
    field("freeThrowsMade", freeThrowsMade);
    field("assists", assists);
    field("blocks", blocks);
    field("GameSuccess", GameSuccess);
    field("ShotBonus", ShotBonus);
    field("ShotAssistBonus", ShotAssistBonus);
    field("IsBlacktopMode", IsBlacktopMode);
}

}  // namespace torvek
