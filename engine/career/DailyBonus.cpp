/*
 * Pays training points to the coach's team, for the daily bonus or for a watched ad, and reports
 * each payment to analytics under its source. Both ways go through one helper, which changes the
 * team in memory only; the save is the last step of each. A claim that ends the cycle also draws
 * two legends before that save, one for the coach's team and one for another team picked at
 * random.
 */
#include "engine/career/DailyBonus.h"

#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/ICareer.h"

namespace torvek::DailyBonus {
namespace {

PlayerProfile& Coach() {
    return Require(DataContainer::Instance().GetPlayer(), "the coach's profile");
}

void Grant(SportsTeam& coachTeam, int points, std::string_view source) {
    coachTeam.AddTrainingPoints(points);
    DataContainer::Instance().GetAnalyticsSender().OnTrainingPointsEarned(points, source);
}

void AddLegendaryPlayerToSecondTeam(Season& season, const SportsTeam& coachTeam) {
    const auto others =
        ListExtensions::Where(season.Teams(), [&](const auto& team) { return team->id != coachTeam.id; });
    // The sample is null when the league has no team but the coach's; nobody else then gets a
    // legend.
    if (const auto team = ListExtensions::Sample(others)) TorvekEngine::AddLegendaryPlayerToTeam(*team);
}

// The league stays fair: whenever the coach gets a legend, so does somebody else.
std::shared_ptr<SportsPlayer> AddLegendaryPlayer(Season& season, SportsTeam& coachTeam) {
    auto legend = TorvekEngine::AddLegendaryPlayerToTeam(coachTeam);
    AddLegendaryPlayerToSecondTeam(season, coachTeam);
    return legend;
}

}  // namespace

std::optional<Reward> Claim(Season& season, SportsTeam& coachTeam) {
    PlayerProfile& coach = Coach();
    if (!coach.HasNewDailyBonus() || ICareer::Current().HasGameInProgress()) return std::nullopt;

    // Worked out from the day as it stands before UpdateDailyChallengeTime is called below: day 0
    // pays (0 + 1) * 50 = 50 points, day 9 pays 500.
    Reward reward{.points = PointsOfDay(coach.CurrentDailyBonusDay)};
    Grant(coachTeam, reward.points, "daily_bonus");
    const bool endsCycle = coach.UpdateDailyChallengeTime();
    if (endsCycle) reward.legend = AddLegendaryPlayer(season, coachTeam);
    TorvekEngine::SaveSeasonAndPlayer(season, false);  // after the legend, who also enters the coach's collection
    return reward;
}

Task<> PayForAd(const Season& season, SportsTeam& coachTeam) {
    Grant(coachTeam, POINTS_FOR_AN_AD, "ads");
    --Coach().RemainingRewardedAds;  // a tally only: it limits nothing
    return TorvekEngine::SaveSeasonAndPlayerAsync(season, true);
}

}  // namespace torvek::DailyBonus
