/*
 * Keeps a career's lasting progress: the daily bonus cycle, the rival's level and reputation,
 * friendship points and unlocks. HasNewDailyBonus only asks, while UpdateDailyChallengeTime stamps
 * the time and moves the cycle on without checking, so the question has to come first. The methods
 * change only this object in memory, and Fields lists its state for serialization.
 */
#include "engine/core/model/PlayerProfile.h"

#include <algorithm>
#include <utility>

#include "engine/core/model/TeamData.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/TimeUtils.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int XP_FOR_A_WIN = 1;
constexpr int XP_FOR_A_PLAYOFF_WIN = 3;
constexpr int BASE_XP_FOR_A_LEVEL = 5;
constexpr int FRIENDSHIP_POINTS_PER_DRAFT = 5;

}  // namespace

const serial::RecordType PlayerProfile::RECORD_TYPE =
    serial::RecordType::Of<PlayerProfile>("TorvekEngine20.Models.Game.PlayerProfile");

// The wait is a full day since the last bonus, not a change of calendar date, and at exactly one
// day the answer is still false.
bool PlayerProfile::HasNewDailyBonus() const {
    return LastDailyBonus + TimeUtils::MILLISECONDS_PER_DAY < TimeUtils::GetCurrentTimestamp();
}

bool PlayerProfile::UpdateDailyChallengeTime() {
    LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    // Worked out before the counter moves. The days run from 0 to 9, so taking the bonus on day 9
    // returns true and goes back to day 0.
    const bool endsCycle = CurrentDailyBonusDay == DAILY_BONUS_CYCLE_DAYS - 1;
    CurrentDailyBonusDay = endsCycle ? 0 : CurrentDailyBonusDay + 1;
    return endsCycle;
}

bool PlayerProfile::OnVoskarGamePlayed(int reputation, bool hasWon, bool isPlayoffs) {
    // Reputation changes whether or not the game was won, and it stops at 0: 20 with a change of
    // -30 gives 0.
    voskarReputation = std::max(0, AddSaturated(voskarReputation, reputation));
    if (!hasWon) return false;

    voskarXp = AddSaturated(voskarXp, isPlayoffs ? XP_FOR_A_PLAYOFF_WIN : XP_FOR_A_WIN);
    // Each level needs one point more than the last. Level 1 needs 1 + 5 = 6, which is six regular
    // wins or two playoff wins.
    if (voskarXp < voskarLevel + BASE_XP_FOR_A_LEVEL) return false;

    // Points above the threshold are dropped: at level 2, which needs 7, three playoff wins make 9
    // and the surplus 2 is lost. One call therefore raises the level by one at most.
    voskarXp = 0;
    ++voskarLevel;
    return true;
}

void PlayerProfile::OnDraftEnd() {
    FriendshipPoints = AddSaturated(FriendshipPoints, FRIENDSHIP_POINTS_PER_DRAFT);
}

void PlayerProfile::AddCollectedLegend(std::string uniqueId) {
    ListLegendaryPlayersCollected.push_back(std::move(uniqueId));
}

// Logos are recorded by team name, so entries with the same name share one unlock.
bool PlayerProfile::HasUnlockedLogo(const TeamName& teamName) const {
    return ListExtensions::Contains(ListUnlockedLogos, teamName.name);
}

void PlayerProfile::UnlockLogo(const TeamName& teamName) {
    // The check keeps each name in the list once when a logo is unlocked again.
    if (!HasUnlockedLogo(teamName)) ListUnlockedLogos.push_back(teamName.name);
}

void PlayerProfile::Fields(serial::Visitor& field) {
    field("TeamId", TeamId);
    field("SeasonsCount", SeasonsCount);
    field("LastDailyChallengesGen", LastDailyChallengesGen);
    field("LastWeeklyChallengesGen", LastWeeklyChallengesGen);
    field("LastDailyBonus", LastDailyBonus);
    field("CurrentDailyBonusDay", CurrentDailyBonusDay);
    field("RemainingRewardedAds", RemainingRewardedAds);
    field("FavoriteStatsDisplay", FavoriteStatsDisplay);
    field("CurrentChapter", CurrentChapter);
    field("LastSentPlotMessageId", LastSentPlotMessageId);
    field("LastSentRivalMessageId", LastSentRivalMessageId);
    field("voskarXp", voskarXp);
    field("voskarLevel", voskarLevel);
    field("voskarReputation", voskarReputation);
    field("ListUnlockedSecrets", ListUnlockedSecrets);
    field("listReceivedVoskarMessages", listReceivedVoskarMessages);
    field("isVoskarBeaten", isVoskarBeaten);
    field("isVoskarDisabled", isVoskarDisabled);
    field("FriendshipPoints", FriendshipPoints);
    field("PlayersReputation", PlayersReputation);
    field("PressReputation", PressReputation);
    field("ListUniqueEvents", ListUniqueEvents);
    field("ListSavedEventsData", ListSavedEventsData);
    field("HasPassedWelcomeMessage", HasPassedWelcomeMessage);
    field("ListLegendaryPlayersCollected", ListLegendaryPlayersCollected);
    field("ListUnlockedLogos", ListUnlockedLogos);
    field("HasPlayedProdigy", HasPlayedProdigy);
}

}  // namespace torvek
