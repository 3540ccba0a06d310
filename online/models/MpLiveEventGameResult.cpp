/*
 * Takes the two final scores out of a finished game's score and reads single values from a stats
 * map without adding the missing key.
 */
#include "online/models/MpLiveEventGameResult.h"

#include "engine/basketball/match/BasketballGameScore.h"

namespace torvek {

MpLiveEventGameResult::MpLiveEventGameResult(const BasketballGameScore& gameScore)
    : HomeScore(gameScore.finalHomeTeamScore), VisitorScore(gameScore.finalVisitorTeamScore) {}

int MpLiveEventGameResult::GetStatsValue(const OrderedMap<int, int>& stats, int key) {
    const auto found = stats.find(key);
    return found != stats.end() ? found->second : 0;
}

}  // namespace torvek
